// A participant's figures in one competition, read only: his own settings there and what the last
// recalculation of the standings gave him.
#pragma once

#include "deelnemers.h"

#include "omgeving.h"

namespace club::participants {

// The values of the overview, in the order of its two columns.
enum OverzichtVeld : int {
    OvCompetitie = 0,
    OvSubgroep,
    OvPunten,
    OvBarriereOfWaarde,   // Swiss: barrier points; other systems: value points
    OvRating,
    OvStijging,
    OvToernooiprestatie,
    OvStartpunten,
    OvStartrating,
    OvStartAfzeggingen,
    OvStartrondeOneven,
    OvBeginronde,
    OvWeerstandOfStartwaarde, // Swiss: resistance points; other systems: start value
    OvSonnebornBerger,        // Swiss only
    OvAantalIntern,
    OvAantalMetWit,
    OvScoreWit,
    OvScoreZwart,
    OvAantalAfzeggingen,
    OvAantalAfgebroken,
    OvRondeOneven,
    OvAantalVrijstellingen,
    OvAantalNietGespeeld,
    OvAantalExtern,
    OvRang,
    OvRangRating,
    OvRangStijging,
    OvRangTPR,
    AantalOverzichtVelden
};

struct Overzicht {
    bool lidBekend = false;
    QString naam;           // the person's full name or the team's name
    bool zwitsers = false;  // the captions of the Swiss system
    bool gevuld = false;    // a playing participant with a standings row: every value is filled
    QString waarden[AantalOverzichtVelden];
};

// The overview of member `lid` in competition `groep`. Without a standings row, or for a member
// who does not play, only the competition and the name are given.
Overzicht LeesOverzicht(const DeelnemersOmgeving& om, int lid, int groep);

// Whether member `lid` plays in competition `groep`: the list shows his overview only then.
bool SpeeltIn(const DeelnemersOmgeving& om, int lid, int groep);

} // namespace club::participants
