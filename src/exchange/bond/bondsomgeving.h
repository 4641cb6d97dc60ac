// What the federation's files work on: the core's context and the settings records they read or
// change. The dialogs build it from the program's state (exchange/bond/ui/bondsbestandenui.h).
#pragma once

#include "app/records/algemeen.h"
#include "app/records/clubgeg.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/state/omgeving.h"

namespace club::bondsbestand {

// The text coordinates of the three dialogs: program 0 of main menu 1.
inline constexpr int LedenMenu = 6, LedenSub = 9;   // the member file import
inline constexpr int RatingMenu = 6, RatingSub = 8; // the rating import
inline constexpr int RapportMenu = 5, RapportSub = 7; // the tournament report
inline constexpr int KeizerImportMenu = 6, KeizerImportSub = 6; // the pairing program's import

struct BondsOmgeving {
    Omgeving kern;
    const TAlgemeen& algemeen;
    TJaargeg& jaar;             // the pairing program's import sets its rating settings
    TCompetitiegeg& competities; // the recalculation marks are set here
    const TClubgeg& club;

    int AantalGroepen() const { return qBound(0, jaar.AantalGroepen, TCompetitiegeg::MaxGroepen); }
    QString Bericht(int m, int s, int nr) const { return kern.Bericht(1, m, s, 0, nr); }
};

} // namespace club::bondsbestand
