// The sessions of what is stored beforehand for the pairing of one member: the members he may never be
// paired with, and the rounds he will not play with their reasons. Each reads once what its dialog
// shows, keeps the ticks in memory and stores them in one transaction.
#pragma once

#include "verboden.h"

#include "app/records/competitiecodes.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/state/omgeving.h"
#include "platform/bewerksessie.h"

#include <map>
#include <set>
#include <vector>

namespace club::pairing {

// What a member's registrations work on: the core's context, whose selection names the season and the
// competition, and the settings of the competitions and of the season they read.
struct RegistratieOmgeving {
    Omgeving kern;
    const TCompetitiegeg& competities;
    const TJaargeg& jaar;

    int Groep() const { return kern.sel.HuidigeGroep; }
    const TGroepgegRij& Competitie() const { return competities.Gegevens[kern.sel.HuidigeGroep]; }
};

// What both registrations hold: the member, his name, and the ticks as read and as the dialog holds
// them (`Vinken`: a set of members, or rounds with their reasons).
template <class Vinken>
class LidVinken {
public:
    int Groep() const { return o_.Groep(); }
    // The member's name as a dialog shows it whole.
    const QString& Naam() const { return naam_; }
    const Vinken& Aangevinkt() const { return aangevinkt_; }
    void ZetAangevinkt(Vinken v) { aangevinkt_ = std::move(v); }

protected:
    LidVinken(RegistratieOmgeving o, int lid)
        : o_(std::move(o)), lid_(lid), naam_(LidNaam(o_.kern.db, lid, IsTeamCompetitie(o_.Competitie())))
    {
    }
    // The ticks as read; they count as unchanged.
    void Gelezen(Vinken v)
    {
        gelezen_ = std::move(v);
        aangevinkt_ = gelezen_;
    }

    RegistratieOmgeving o_;
    int lid_;
    QString naam_;
    Vinken gelezen_;
    Vinken aangevinkt_;
};

// The forbidden pairings of one member in the competition: every other participant who plays
// internally, ticked where the pair is stored. The ticks are the candidates' member numbers.
class VerbodenSessie : public BewerkSessie, public LidVinken<std::set<int>> {
public:
    VerbodenSessie(RegistratieOmgeving o, int lid);

    const std::vector<Kandidaat>& Kandidaten() const { return kandidaten_; }

    bool Gewijzigd() const override { return aangevinkt_ != gelezen_; }
    // Stores the ticks in the competition, or in every competition of the season when it has more than
    // one and the user says so. False when the database refused (the user has been told).
    bool Opslaan() override;
    void Annuleer() override { aangevinkt_ = gelezen_; }

private:
    std::vector<Kandidaat> kandidaten_;
};

// The announced absences of one member in the competition: the rounds after the last entered one, each
// ticked with the code of its reason. The ticks map round -> code; a stored code that no reason carries
// any more reads as a tick without a reason (0).
class AfwezigheidSessie : public BewerkSessie, public LidVinken<std::map<int, int>> {
public:
    AfwezigheidSessie(RegistratieOmgeving o, int lid);

    // The rounds after the last entered one up to the competition's number of rounds, with their dates.
    const std::vector<AfwRonde>& Rondes() const { return rondes_; }
    // The reasons that can be chosen: the four standard ones, then the competition's own.
    const std::vector<AfwRedenKeuze>& Redenen() const { return redenen_; }

    bool Gewijzigd() const override { return aangevinkt_ != gelezen_; }
    // Stores the ticked rounds with their reasons. A round ticked without a reason is not stored: the
    // user is told of each, and it is ticked no more. False when the database refused (told).
    bool Opslaan() override;
    void Annuleer() override { aangevinkt_ = gelezen_; }

private:
    std::vector<AfwRonde> rondes_;
    std::vector<AfwRedenKeuze> redenen_;
};

} // namespace club::pairing
