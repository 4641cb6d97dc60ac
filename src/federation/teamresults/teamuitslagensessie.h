// The session of the team results entry: one poule and one round at a time, read once, changed in
// memory (matches paired by hand, board points by the score keys, dates), checked, and stored in one
// transaction with the poule's last entered round. Its messages are the entry dialog's
// (tekst::BondsTeamUitslagen).
#pragma once

#include "platform/bewerksessie.h"
#include "bordpunten.h"
#include "teamomgeving.h"

#include "federation/tabellen/teamuitslagen.h"

#include <QDate>
#include <QString>
#include <vector>

namespace club {

// A team of the poule shown.
struct UitslagTeam {
    int TeamNummer = 0;
    QString Teamnaam;
};

// A match of the round shown: home team, away team (0 while it waits for one), date and result.
struct TeamMatch {
    QDate datum;
    int thuis = 0;
    int uit = 0;
    teamuitslag::Uitslag uitslag;

    friend bool operator==(const TeamMatch&, const TeamMatch&) = default;
};

class TeamUitslagenSessie : public BewerkSessie {
public:
    // Opens on the poule of the context's selection (kept within the season's poules) at its last
    // entered round, round 1 when none.
    explicit TeamUitslagenSessie(TeamUitslagOmgeving& o);

    // Reads poule `poule`, round `ronde`: the entered results, or for a round after the last entered
    // one its pairing. Drops what was changed.
    void Open(int poule, int ronde);
    int Poule() const { return poule_; }
    int Ronde() const { return ronde_; }
    // Whether the round shown comes after the last entered round (shown from its pairing).
    bool NieuweRonde() const { return ronde_ > LaatsteRonde(); }
    int LaatsteRonde() const;
    // The rounds of one round robin of the poule (an odd number of teams counts one more).
    int RondenPerCyclus() const;
    // The highest round the round selector offers.
    int AantalRonden() const;
    QString Klasse() const;

    const std::vector<UitslagTeam>& Teams() const { return teams_; }
    const std::vector<TeamMatch>& Wedstrijden() const { return wedstrijden_; }
    QString Naam(int team) const;
    QString UitslagTekst(const TeamMatch& m) const;
    bool Decimaal() const { return decimaal_; }
    const teamuitslag::Bordwaarden& Waarden() const { return waarden_; }

    // Whether the last match waits for its away team.
    bool WachtOpUitTeam() const { return !wedstrijden_.empty() && wedstrijden_.back().uit == 0; }
    // Whether `team1` received `team2` at home in another entered round of the poule.
    bool Gespeeld(int team1, int team2) const;
    bool Ingedeeld(int team) const;

    enum class Keuze { NieuweWedstrijd, Compleet, AlIngedeeld, NietGekozen };
    // Picks a team: it opens a new match at home, or completes the waiting match as its away team. A team
    // that already plays in the round is refused (SpeeltAl); a repeat of a home match asks first (AlThuisGespeeld).
    Keuze Kies(int team);
    // Removes match `index`; a match still waiting for its away team keeps waiting.
    void Verwijder(int index);
    // Applies a score key to match `index`; refused (KiesUitteam, false) while a match waits for its away team.
    bool Toets(int index, teamuitslag::Toets t);
    void ZetDatum(int index, const QDate& datum);

    bool Gewijzigd() const override { return uitslagenGewijzigd_ || datumGewijzigd_; }
    // Whether a round was stored since the session opened: the standings are to be made again.
    bool Opgeslagen() const { return opgeslagen_; }
    // The check before storing on OK: with fewer matches than half the teams, asks about the first team
    // without a match (GeenWedstrijd); false when the answer is No.
    bool Compleet();
    // Whether moving to round `ronde` may go on: beyond the next round to enter it may not (NietVerderDan);
    // past one round robin from the last entered round only on Yes (VoorbijEnkeleCompetitie).
    bool MagNaarRonde(int ronde);
    // Stores the round shown in one transaction: every team's row of the round is replaced by the two
    // rows of each match, and the poule's last entered round follows. A match without away team refuses
    // the store (GeenUitteam); a database failure is told (NietOpgeslagen). Either way nothing is written
    // and the session keeps its changes.
    bool Opslaan() override;
    // Drops the changes of the round shown.
    void Annuleer() override { Open(poule_, ronde_); }

private:
    void Lees();
    void SchrijfRonde(db::Database& db, TPoulegegRij& poule) const;

    TeamUitslagOmgeving& o_;
    int poule_ = 1;
    int ronde_ = 1;
    bool decimaal_ = false;
    teamuitslag::Bordwaarden waarden_;
    std::vector<UitslagTeam> teams_;
    std::vector<bond::BondsTeam> seizoensteams_;
    std::vector<bond::TeamUitslag> poule_uitslagen_; // every stored result of the poule, for repeated pairings
    std::vector<TeamMatch> wedstrijden_;
    bool uitslagenGewijzigd_ = false;
    bool datumGewijzigd_ = false;
    bool opgeslagen_ = false;
};

} // namespace club
