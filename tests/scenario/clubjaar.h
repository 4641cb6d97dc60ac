// The club's year over the season scenario's installation, through the program's own operations: an
// old installation's Paradox database converted and upgraded at the start; the open tournament's
// players, one of whom becomes a member; the books from their opening balance; the federation team
// competition of two club teams over nine rounds with their board results, one round's boards copied
// into the Keizer competition, the team and player standings with their lists; the season's end with
// the books carried into the next season; the exchange documents into a new installation, the
// federation files and the website after every round. After every step the database is sound, the
// books balance and every HTML page written reads without errors.
#pragma once

#include "seizoen.h"

namespace club::test {

// Two club teams, each in a poule of its own of `teams` teams of `borden` boards, with the season's
// points, stored as the season settings' federation page stores them.
bool ZetBondscompetitie(Programma& p, int teams, int borden);

// Writes into `map` the Paradox tables of an old installation (version 6,0) with season `jaar`: four
// persons, their members (one resigned), a competition and its first round. False when pxlib failed.
bool SchrijfOudeClub(const QString& map, int jaar);

class Clubjaar {
public:
    explicit Clubjaar(Seizoen& s) : s_(s) {}

    static constexpr int BondsRonden = 9;
    static constexpr int TeamsPerPoule = 10;
    static constexpr int Borden = 4;

    // The federation competition: its settings, teams, schedule, players, nine rounds with their board
    // results and lists, and round `kopieRonde`'s boards of club team 1 copied into the Keizer
    // competition's next round.
    void Bondscompetitie(int kopieRonde);

    // Whether the HTML pages are read by tidy.
    bool tidy = true;

    // Before the start: the old installation's Paradox database in the database folder, which the start
    // converts and upgrades. After the start: what the old club held is there.
    void OudeClub();
    void NaConversie();

    // The open tournament's new tournament players, a tournament player who becomes a club member
    // with his results, and the tournament teams' list.
    void Toernooi();

    // Before the books: the opening balances of the equipment and the equity, a creditor and an other
    // debtor, and the creditor's invoice.
    void Beginbalans();
    // The season's end: the next season made from this one carries the books (day books, relations,
    // the balance accounts' closing balances with the year's result in the equity, the planned
    // payments); the new season's opening balance is the old closing balance and balances, also after a
    // document booked there. The old season is current again afterwards.
    void NieuwSeizoen();

    // Every exchange document of the season exported and imported into a new installation (the member
    // document through the command line), whose tables then hold what this one's hold and which
    // exports the same files; the pairing program's file of the Keizer competition and the tournament
    // report of the open tournament written.
    void Uitwisseling();

    // The website of every competition after round `r`; the first run's pages read by tidy.
    void Website(int r);
    // The last site made uploaded to an FTP server on 127.0.0.1 (skipped without one on the machine).
    void Upload();

    // Every editing session of the year opened, changed and cancelled: afterwards it holds what it
    // read, shows no change, and a session opened anew reads the same (nothing was written).
    void Annuleren();

    // The database is sound, the books balance and the HTML pages written since the last check read.
    void Controleer(const char* stap);

private:
    Seizoen& s_;
    size_t getoetst_ = 0;
    std::vector<int> bondsspelers_; // the members who play for the club teams
    std::array<int, 3> clubBondsteam_{}; // club team 1 and 2: their federation team
    int crediteur_ = 0, debiteur_ = 0;
    int oudePersonen_ = 0; // persons of the old installation, no member of the year
    std::vector<std::pair<QString, QByteArray>> site_; // the last site's pages: name, contents

    void BondsInstellingen();
    void Bondsteams();
    void Bondsspelers();
    void BondsRonde(int r);
    // The board results of club team `team` in round `r`; its board points at home or away back.
    double Borduitslagen(int team, int r, bool thuis);
    void BondsLijsten(int r);
    void KopieerNaarIntern(int bondsRonde);
};

} // namespace club::test
