// Changing one tournament player: in which open tournaments of the season he plays, and whether he
// takes part in the club's competitions at all. The session reads once, keeps the changes in memory
// and writes them in one transaction when stored; dropping it writes nothing.
#pragma once

#include "platform/bewerksessie.h"
#include "toernooiomgeving.h"

#include "members/lidtoevoegen.h" // Inschrijving
#include "tekst/tournaments.h"

#include <QString>
#include <optional>
#include <vector>

namespace club::toernooien {

// The messages of changing a tournament player: the question before stepping to another player (Yes,
// No, Yes to all) and before closing (Yes, No, Cancel).
namespace wijzigbericht = tekst::ToernooiSpelerWijzigen;

// An open tournament of the season as the player's check list shows it.
struct Deelname {
    int groep = 0;
    QString naam;         // "3. Zomertoernooi"
    bool heeftRij = false; // the player has a participant row there
    bool speelt = false;   // ... and plays
    int startRating = 0;   // of that row
    bool gekozen = false;  // ticked on screen
};

class ToernooiSpelerSessie : public BewerkSessie {
public:
    ToernooiSpelerSessie(const ToernooiOmgeving& o, int lid);

    bool Gevonden() const { return gevonden_; }
    int Lid() const { return lid_; }
    int Spelernummer() const { return spelernummer_; }
    QString Naam() const { return naam_; }
    const std::vector<Deelname>& Deelnames() const { return deelnames_; }
    bool SpeeltIntern() const { return speeltIntern_; }

    // Ticked: every open tournament he plays in is ticked; cleared: none is.
    void ZetSpeeltIntern(bool aan);
    void Kies(int index, bool aan);

    // Whether the screen differs from what is stored.
    bool Gewijzigd() const override;
    // Writes the changes in one transaction: clearing "plays" takes him out of every competition
    // of the season (the rows go when he has no result at all, else they stay, not playing); a newly
    // ticked tournament enters him (the start rating of the last tournament he has a row in, else the
    // edition's default), an unticked one he played in takes him out (the row goes without results
    // there). A tournament left as it was is not touched. False when the database failed (told;
    // nothing written). The session then holds what is stored.
    bool Opslaan() override;
    // The entries the last store made or set playing again, for the participant editor.
    const std::vector<Inschrijving>& Inschrijvingen() const { return inschrijvingen_; }
    // Drops the changes.
    void Annuleer() override;

private:
    void Lees();

    ToernooiOmgeving o_;
    int lid_ = 0;
    bool gevonden_ = false;
    int spelernummer_ = 0;
    QString naam_;
    bool opgeslagenIntern_ = false;
    bool speeltIntern_ = false;
    std::vector<Deelname> deelnames_;
    std::vector<Inschrijving> inschrijvingen_;
};

// After the participant editor on an entry the session made: a cancelled entry stays, not playing.
void NaWijzigInschrijving(const ToernooiOmgeving& o, const Inschrijving& i, bool geannuleerd);

} // namespace club::toernooien
