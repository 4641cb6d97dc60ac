// The kind of standings list of a competition. It follows from the scoring system and the first two
// sort criteria, and it is also the number (Prog) of the standings list's layout in the list-layout
// tables: each kind keeps a layout, a title and column headings of its own.
#pragma once

#include "app/values/groepgegrij.h"

#include <cstdint>

namespace club {

// In this order: the ordinal is the layout's Prog.
enum class TRanglijst : std::uint8_t {
    RanglijstOnbekend,
    RanglijstOpPunten_Stijging,
    RanglijstOpPunten_WP,
    RanglijstOpPunten_Rating,
    RanglijstOpPerc_Punten,
    RanglijstKeizer,
    RanglijstBeunder,
    RanglijstOpPunten_Perc,
    RanglijstOpPerc_Stijging,
    RanglijstOpPerc_WP,
    RanglijstOpPerc_Rating,
    RanglijstOpBordpunten_Stijging,
    RanglijstOpBordPunten_WP,
    RanglijstOpBordPunten_Rating,
    RanglijstOpBordPunten_Perc,
    RanglijstOpSubgroep_Stijging,
    RanglijstOpSubgroep_WP,
    RanglijstOpSubgroep_Rating,
    RanglijstOpSubgroep_Perc,
    RanglijstOpPunten_RangNr,
    RanglijstOpPerc_RangNr,
    RanglijstOpBordpunten_RangNr,
    RanglijstOpSubgroep_RangNr,
    RanglijstOpPunten_AantGesp,
    RanglijstOpPerc_AantGesp,
    RanglijstOpBordpunten_AantGesp,
    RanglijstOpSubgroep_AantGesp,
    RanglijstOpPunten_SB,
    RanglijstOpPerc_SB,
    RanglijstOpBordpunten_SB,
    RanglijstOpSubgroep_SB,
    RanglijstOpPunten_Volgnr,
    RanglijstOpPerc_Volgnr,
    RanglijstOpBordpunten_Volgnr,
    RanglijstOpSubgroep_Volgnr,
    RanglijstOpPunten_BordPunten,
    RanglijstOpPerc_BordPunten,
    RanglijstOpPunten_Subgroep,
    RanglijstOpPerc_Subgroep,
    RanglijstOpPunten_StartRating,
    RanglijstOpPerc_StartRating,
    RanglijstOpBordPunten_StartRating,
    RanglijstOpSubgroep_StartRating,
    RanglijstAlkmaar,
    RanglijstOpSubgroepPct_Stijging,
    RanglijstOpSubgroepPct_WP,
    RanglijstOpSubgroepPct_Rating,
    RanglijstOpSubgroepPct_Punten,
    RanglijstOpSubgroepPct_RangNr,
    RanglijstOpSubgroepPct_AantGesp,
    RanglijstOpSubgroepPct_SB,
    RanglijstOpSubgroepPct_Volgnr,
    RanglijstOpSubgroepPct_Startrating,
    RanglijstOpPunten_OnderlingResultaat,
};

inline constexpr int AantalSoortenRanglijst = 54;

// Keizer, Alkmaar and Beunder competitions have a kind of their own. A Swiss competition's kind
// follows from its first sort criterion (SorterenOp, an EersteSortering) and its second
// (Sorteren2Op, a Sorteercriterium); any other combination is RanglijstOnbekend.
TRanglijst BepaalSoortRanglijst(const TGroepgegRij& competitie);

// The same for competition Groep of the season's competitions (TCompetitiegeg, whose record this
// layer does not know); RanglijstOnbekend for a number outside 1..99.
template <class Competities>
TRanglijst BepaalSoortRanglijst(const Competities& competities, int Groep)
{
    if (Groep < 1 || Groep > Competities::MaxGroepen)
        return TRanglijst::RanglijstOnbekend;
    return BepaalSoortRanglijst(competities.Gegevens[Groep]);
}

} // namespace club
