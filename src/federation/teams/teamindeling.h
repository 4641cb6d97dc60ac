// The team pairing of a pool: which federation team plays at home against which away team in each
// round, and on what date. A session reads one round of one pool, keeps the lines in memory while the
// user takes teams, removes lines and types dates, and stores the round in one transaction (its old
// rows, the new rows and the pool's last paired round together), so a failure leaves the round as it
// was. The schedule writes a single round robin of the pool at once; "delete all" empties the pool's
// pairing while it has no results.
#pragma once

#include "platform/bewerksessie.h"
#include "app/listkit/listdescription.h"
#include "federation/teams/omgeving.h"
#include "federation/tabellen/teamronden.h"

#include <QDate>
#include <optional>
#include <vector>

namespace club {

namespace bondsteams {

// A line of the round: the home team, the away team (0 while the line is open) and the date (null:
// none).
struct IndelingsRegel {
    int thuis = 0;
    int uit = 0;
    QDate datum;

    friend bool operator==(const IndelingsRegel&, const IndelingsRegel&) = default;
};

class TeamIndelingSessie : public BewerkSessie {
public:
    // Opens on the current club team's pool, on its last round with results (round 1 when it has none).
    explicit TeamIndelingSessie(const BondsteamsOmgeving& om);

    int Poule() const { return poule_; }
    int Ronde() const { return ronde_; }
    // The teams of the pool by number.
    const std::vector<bond::BondsTeam>& Teams() const { return teams_; }
    QString TeamNaam(int TeamNummer) const;
    const std::vector<IndelingsRegel>& Regels() const { return regels_; }
    bool Gewijzigd() const override { return gewijzigd_; }
    // Whether the next team taken is the away team of the last, open line.
    bool WachtOpUitTeam() const { return wachtOpUit_; }
    // The pool's last paired round and its last round with results.
    int LaatstIngedeeld() const;
    int LaatstIngevoerd() const;
    // The rounds of a single round robin of the pool (by its size in the pool settings).
    int RondenEnkeleCompetitie() const;
    // The rounds the round choice offers: 1 to this.
    int HoogsteRonde() const;
    // Whether the round on screen is not stored yet.
    bool NieuweRonde() const { return ronde_ > LaatstIngedeeld(); }

    // Shows round `ronde` of pool `poule` as stored; unsaved lines go. False (nothing changed) for a
    // pool outside the season's.
    bool Toon(int poule, int ronde);
    // Shows the first round of `poule` without results (at least round 1).
    bool ToonPoule(int poule);

    // Takes team `TeamNummer` into the round: as the home team of a new line, or as the away team of
    // the open line. A team that stands in the round already is refused (told); a home team that met
    // this opponent at home in another round is asked about. True when taken.
    bool NeemTeam(int TeamNummer);
    // Removes line `index`; the next team taken is a home team.
    void VerwijderRegel(int index);
    // Gives line `index` the date, and every line without a date too.
    void ZetDatum(int index, QDate datum);

    // Whether `thuis` plays at home against `uit` in a stored round other than the one on screen.
    bool ThuisGespeeld(int thuis, int uit) const;
    // The first team of the pool left without a match when the round has lines but fewer matches than
    // half the teams (a bye for an odd count is expected); 0 when there is none.
    int OngepaardTeam() const;

    // Stores the round: its old rows go, its lines are written (an open line with opponent 0), and the
    // pool's last paired round follows (raised to this round, lowered by one when the last paired
    // round is stored empty); one transaction. False after a failure, which was told; the data stay as
    // they were.
    bool Opslaan() override;
    // The round on screen as stored.
    void Annuleer() override { LeesRonde(); }

    // Writes the single round robin of the pool with schedule round `startRonde` as round 1. Refused
    // (told) when the pool has a paired round or rows of a pairing already. One transaction; afterwards
    // the first round without results is shown. False when nothing was written.
    bool MaakSchema(int startRonde);
    // Deletes every round of the pool after asking; refused (told) when the pool has results. Both
    // round counters become 0 and round 1 is shown. False when nothing was deleted.
    bool VerwijderAlle();

    // The pool's pairing as the kit writes it: every stored round and, when the round on screen is
    // new, its lines; a heading row per round.
    listkit::ListDescription IndelingLijst(const QString& titel, const QStringList& koppen) const;
    // The proposed file name without extension: "P" + pool + "indeling".
    QString LijstNaam() const;

private:
    void LeesRonde();
    // Inside a transaction: the pool's counters as `rij` holds them; the settings record takes them
    // once the transaction is committed.
    TPoulegeg MetPoule(const TPoulegegRij& rij) const;
    BondsteamsOmgeving om_;
    int poule_ = 0;
    int ronde_ = 1;
    std::vector<bond::BondsTeam> teams_;
    std::vector<IndelingsRegel> regels_;
    bool gewijzigd_ = false;
    bool wachtOpUit_ = false;
};

} // namespace bondsteams
} // namespace club
