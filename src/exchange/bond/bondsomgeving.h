// What the federation's files work on: the core's context and the settings records they read or
// change. The dialogs build it from the program's state (exchange/bond/ui/bondsbestandenui.h).
#pragma once

#include "app/records/algemeen.h"
#include "app/records/clubgeg.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/state/omgeving.h"
#include "tekst/bondsbestanden.h"

namespace club::bondsbestand {

struct BondsOmgeving {
    Omgeving kern;
    const TAlgemeen& algemeen;
    TJaargeg& jaar;             // the pairing program's import sets its rating settings
    TCompetitiegeg& competities; // the recalculation marks are set here
    const TClubgeg& club;

    int AantalGroepen() const { return qBound(0, jaar.AantalGroepen, TCompetitiegeg::MaxGroepen); }
};

} // namespace club::bondsbestand
