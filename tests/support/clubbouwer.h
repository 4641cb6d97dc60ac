// The club builder: the rows a test's club is made of (a season, its competitions, persons, members,
// tournament players, teams, participants, pairings, results and standings; the federation's teams,
// matches and board results; the books' relations, accounts, day books and booking lines), written in
// a few calls instead of row by row.
//
//     ClubBouwer club(db, 2024);
//     club.seizoen(2).competitie(1, CompetitieInstellingen(QStringLiteral("Interne competitie"), PuntenSysteem::Keizer))
//         .spelers(8).deelnemers(1, 8);
//
// Rows go through their owner's typed writes where the owner has one (the member rows, the participant
// rows, the pairing lines, the settings records, the federation's and the books' rows) and through the
// data layer for the rest. A row holds
// the columns the call names and nothing else: a column left out stays empty, as a test's own row would.
// Columns no option names go in `overige`, which also wins over an option or key of the call. Headless: a test of any layer may link it.
#pragma once

#include "app/records/competitiecodes.h"
#include "app/records/competitiegeg.h"
#include "federation/tabellen/bordspelers.h"
#include "federation/tabellen/teamronden.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/relaties.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace club::test {

// A person (Spelers); the number is also the member number of `ClubBouwer::speler`.
struct NieuwePersoon {
    int nummer = 0;
    std::optional<QString> voornaam;
    QString naam;
    std::optional<QString> voorvoegsel;
    std::optional<QString> email;
    std::optional<int> bondsRating;
    db::Values overige;
};

// A member row (Leden) of the builder's season unless `jaar` says another; the person is the member's
// own number unless `spelernummer` says another.
struct NieuwLid {
    int lidnr = 0;
    std::optional<int> spelernummer;
    std::optional<int> jaar;
    int typeLid = 0; // 0 member, 1 tournament player, 2 team
    int soortLid = 0;
    bool speeltIntern = false;
    bool speeltExtern = false;
    bool opgezegd = false;
    std::optional<int> teamnummer; // the team a team's row (typeLid 2) stands for
    db::Values overige;
};

// A participant row (LedenGrp) of competition `groep` of the builder's season; the columns not given
// stay empty.
struct NieuweDeelnemer {
    int lidnr = 0;
    int groep = 1;
    std::optional<bool> speelt;
    std::optional<int> volgnummer;
    std::optional<int> startRating;
    std::optional<QString> subgroep;
    std::optional<int> rondeVanStartPunten;
    std::optional<int> speeltInTeam;
    std::optional<double> beginPuntenKeizer;
    std::optional<int> jaar;
    db::Values overige;
};

// A result row (RndUitsl): member `lidnr` in round `ronde`; the columns not given stay empty.
struct NieuweUitslag {
    int lidnr = 0;
    int groep = 1;
    int ronde = 1;
    std::optional<WedstrijdType> soort;
    std::optional<int> tegenstander;
    std::optional<QString> kleur; // "W" or "Z"
    std::optional<int> score;     // 2 won, 1 draw, 0 lost
    std::optional<double> bordPunten;
    std::optional<int> nr;
    std::optional<int> jaar;
    db::Values overige;
};

// A standings row (Afgelint) of member `lidnr` in competition `groep`; the columns not given stay empty.
struct NieuweStand {
    int lidnr = 0;
    int groep = 1;
    std::optional<int> rang; // RangNummerIntern
    std::optional<double> totaalPunten;
    std::optional<int> rating;
    std::optional<int> jaar;
    db::Values overige;
};

// The settings of a competition as most tests want them: `systeem`, `methode`, a win worth 1 and a draw
// ½ (also under Keizer), nine rounds, one board per game.
TGroepgegRij CompetitieInstellingen(const QString& naam, PuntenSysteem systeem = PuntenSysteem::Zwitsers,
                                    IndelingsMethode methode = IndelingsMethode::Ranglijst,
                                    SoortCompetitie soort = SoortCompetitie::Clubcompetitie);

class ClubBouwer {
public:
    explicit ClubBouwer(db::Database& db, int jaar = 2024) : db_(db), jaar_(jaar) {}

    int jaar() const { return jaar_; }
    db::Database& db() { return db_; }

    // Opens `pad` as a new database with every table of the schema and no rows.
    static void NieuweDatabase(db::Database& db, const QString& pad);
    // Makes `pad` a new installation's database (every table, the first rows, the shipped texts and list
    // layouts of the program folder `programmaMap`) and closes it.
    static void NieuweInstallatie(const QString& pad, const QString& programmaMap);

    // Runs `stappen(*this)` in one transaction: many rows at once, or none when a step fails.
    template <typename Stappen>
    ClubBouwer& samen(Stappen&& stappen)
    {
        db::Transaction t(db_);
        stappen(*this);
        t.commit();
        return *this;
    }

    // The season's settings row with `competities` competitions, the first the default one.
    ClubBouwer& seizoen(int competities = 1);
    // Competition `groep`'s settings row (written over when it is there).
    ClubBouwer& competitie(int groep, const TGroepgegRij& instellingen);
    // A new settings row of competition `groep` from a whole row's values (the others empty).
    ClubBouwer& competitie(int groep, QVariantMap rij);
    // The season's settings row names `n` competitions.
    ClubBouwer& competities(int n);
    // Every competition of the season is marked for recalculation.
    ClubBouwer& teSorteren();

    ClubBouwer& persoon(const NieuwePersoon& p);
    ClubBouwer& lid(const NieuwLid& l);
    // A person and his member row under one number.
    ClubBouwer& speler(int nr, const QString& voornaam, const QString& naam, NieuwLid l = {});
    // Persons and members `van`..`tot` named "Anna Speler1", "Bram Speler2", … (first names from a list of
    // eight, "Voornaam<n>" beyond).
    ClubBouwer& spelers(int tot, int van = 1);
    // A tournament player (TypeLid 1): a person and his member row, playing internally.
    ClubBouwer& toernooiSpeler(int nr, const QString& voornaam, const QString& naam);
    // A membership period of person `speler` from `begin` (still running when `eind` is null).
    ClubBouwer& lidmaatschap(int speler, const QDate& begin, const QDate& eind = {});
    // A team of the team competitions (CompetitieTeams, once per number) and, when `lidnr` is not 0, the
    // team's member row (a team member who plays internally).
    ClubBouwer& team(int teamnr, const QString& naam, int lidnr, int borden = 4, std::optional<int> jaar = std::nullopt,
                     const db::Values& teamOverige = {});
    // A team row with its name alone (no boards, no first season).
    ClubBouwer& teamNaam(int teamnr, const QString& naam);
    // The member row of team `teamnr` (a team member, no person).
    ClubBouwer& teamLid(int lidnr, int teamnr, bool speeltIntern = true, std::optional<int> jaar = std::nullopt);

    ClubBouwer& deelnemer(const NieuweDeelnemer& d);
    // Members `van`..`tot` play in competition `groep`, each with his own number as sequence number.
    ClubBouwer& deelnemers(int groep, int tot, int van = 1);

    // A pairing line of round `ronde`.
    ClubBouwer& indeling(int groep, int ronde, int nr, int wit, int zwart, WedstrijdType soort = WedstrijdType::Partij);
    ClubBouwer& uitslag(const NieuweUitslag& u);
    // A game of round `ronde` in both players' rows: white's score `scoreWit` (2, 1 or 0), black's the rest,
    // board points half the score.
    ClubBouwer& partij(int groep, int ronde, int nr, int wit, int zwart, int scoreWit);
    ClubBouwer& stand(const NieuweStand& s);

    // An absence announced for round `ronde` with reason `reden` (a game kind or an own reason's code);
    // without a reason, the row alone.
    ClubBouwer& afwezig(int lid, int groep, int ronde, std::optional<int> reden);
    // A forbidden pair of competition `groep`: `lid` may not meet `tegen` (one row, one direction).
    ClubBouwer& verboden(int groep, int lid, int tegen, std::optional<bool> eerste = std::nullopt);
    // The date (and description) of round `ronde`.
    ClubBouwer& rondeDatum(int groep, int ronde, const QDate& datum, const QString& omschrijving = {});
    // An own absence reason of competition `groep`.
    ClubBouwer& afwReden(int groep, int nr, const QString& omschrijving, const db::Values& overige = {});

    // The federation competition. A row whose Jaar is 0 is of the builder's season.
    // A team of pool `poule`.
    ClubBouwer& bondsTeam(int teamnr, const QString& naam, int poule = 1);
    // A match of round `ronde` of pool `poule`: its pairing row, held by the home team.
    ClubBouwer& teamWedstrijd(int poule, int ronde, int thuis, int uit, const QDate& datum = {});
    // One team's result of a match.
    ClubBouwer& teamUitslag(bond::TeamUitslag u);
    // A board result of a club team's match.
    ClubBouwer& bordUitslag(bond::BordUitslag b);
    // A member's federation teams (LedenExt) of the builder's season.
    ClubBouwer& bondsLid(int lidnr, int teamBond, int teamClub);
    // The row of poule `poule` (of `teams` teams of `borden` boards) and of club team `team` (in poule `poule`,
    // playing as federation team `bondsteam` and led by person `teamleider`, 0: none) of the builder's season, as
    // the season settings store them; the season's counts are left as they are (a row beyond them is one the
    // season kept).
    ClubBouwer& poule(int poule, int teams, int borden);
    ClubBouwer& clubTeam(int team, int poule, int bondsteam = 0, int teamleider = 0);
    // A member's stored federation standing (Afgelext) of the builder's season: the given columns,
    // the others 0.
    ClubBouwer& bondsStand(int lidnr, int rang, const db::Values& overige = {});
    // A member's stored games for club team `team` (ParPTeam).
    ClubBouwer& partijenPerTeam(int lidnr, int team, int partijen);

    // The books, of the builder's season (a relation whose Jaar is 0 too).
    ClubBouwer& relatie(financien::Relatie r);
    ClubBouwer& rekening(const financien::Rekening& r);
    ClubBouwer& dagboek(const financien::Dagboek& d);
    ClubBouwer& boeking(const financien::Boekingsregel& b);

private:
    db::Database& db_;
    int jaar_;
};

} // namespace club::test
