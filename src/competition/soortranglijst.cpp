// The kind of standings list of a competition.
#include "soortranglijst.h"
#include "app/values/competitiecodes.h"

namespace club {

// Turns a competition's scoring system and its first two sort criteria into one layout number.
// Keizer, Alkmaar and Beunder return at once; otherwise the first criterion picks a column and the
// second a row of the table. The result is an ordinal that selects a stored layout, so a changed
// cell shows another list's title and columns.
TRanglijst BepaalSoortRanglijst(const TGroepgegRij& c)
{
    using enum TRanglijst;
    switch (PuntenSysteem(c.PuntenSysteem)) {
    case PuntenSysteem::Keizer: return RanglijstKeizer;
    case PuntenSysteem::Alkmaar: return RanglijstAlkmaar;
    case PuntenSysteem::Beunder: return RanglijstBeunder;
    default: break;
    }
    const bool borden = c.AantalBordenPerpartij > 1;
    const bool subgroepen = c.AantalSubgroepen > 1;

    // Rows: the second sort criterion, Weerstandspunten to StartRating; columns: points, percentage, board points (with boards),
    // sub-group (without boards), sub-group then percentage.
    static constexpr TRanglijst tabel[9][5] = {
        {RanglijstOpPunten_WP, RanglijstOpPerc_WP, RanglijstOpBordPunten_WP, RanglijstOpSubgroep_WP,
         RanglijstOpSubgroepPct_WP},
        {RanglijstOpPunten_SB, RanglijstOpPerc_SB, RanglijstOpBordpunten_SB, RanglijstOpSubgroep_SB,
         RanglijstOpSubgroepPct_SB},
        {RanglijstOpPunten_Rating, RanglijstOpPerc_Rating, RanglijstOpBordPunten_Rating, RanglijstOpSubgroep_Rating,
         RanglijstOpSubgroepPct_Rating},
        {RanglijstOpPunten_Stijging, RanglijstOpPerc_Stijging, RanglijstOpBordpunten_Stijging,
         RanglijstOpSubgroep_Stijging, RanglijstOpSubgroepPct_Stijging},
        {RanglijstOpPunten_Perc, RanglijstOpPerc_Punten, RanglijstOpBordPunten_Perc, RanglijstOpSubgroep_Perc,
         RanglijstOpSubgroepPct_Punten},
        {RanglijstOpPunten_RangNr, RanglijstOpPerc_RangNr, RanglijstOpBordpunten_RangNr, RanglijstOpSubgroep_RangNr,
         RanglijstOpSubgroepPct_RangNr},
        {RanglijstOpPunten_AantGesp, RanglijstOpPerc_AantGesp, RanglijstOpBordpunten_AantGesp,
         RanglijstOpSubgroep_AantGesp, RanglijstOpSubgroepPct_AantGesp},
        {RanglijstOpPunten_Volgnr, RanglijstOpPerc_Volgnr, RanglijstOpBordpunten_Volgnr, RanglijstOpSubgroep_Volgnr,
         RanglijstOpSubgroepPct_Volgnr},
        {RanglijstOpPunten_StartRating, RanglijstOpPerc_StartRating, RanglijstOpBordPunten_StartRating,
         RanglijstOpSubgroep_StartRating, RanglijstOpSubgroepPct_Startrating},
    };

    // The column stays -1 only until the switch below: an unknown first criterion returns there,
    // so the table is not indexed with it.
    int kolom = -1;
    switch (EersteSortering(c.SorterenOp)) {
    case EersteSortering::Punten: kolom = 0; break;
    case EersteSortering::Percentage: kolom = 1; break;
    // One code serves two meanings: with more than one board per game it sorts on board points,
    // otherwise on sub-group.
    case EersteSortering::BordpuntenOfSubgroep: kolom = borden ? 2 : 3; break;
    case EersteSortering::SubgroepEnPercentage: kolom = 4; break;
    default: return RanglijstOnbekend;
    }
    // Sorteren2Op is itself the row index, so this test must come before the lookup. Percentage
    // first and the fifth row second, for example, gives RanglijstOpPerc_Punten.
    if (IsEigenWaardeCriterium(c.Sorteren2Op))
        return tabel[c.Sorteren2Op][kolom];
    if (c.Sorteren2Op == Sorteercriterium::BordpuntenSubgroepOfOnderling) {
        // Boards go before sub-groups, and the mutual result is what remains when there are
        // neither.
        if (kolom == 0)
            return borden ? RanglijstOpPunten_BordPunten
                 : subgroepen ? RanglijstOpPunten_Subgroep
                              : RanglijstOpPunten_OnderlingResultaat;
        // Percentage has no kind for the mutual result, so without boards it is the sub-group
        // kind, also when there are no sub-groups. The other columns end as RanglijstOnbekend.
        if (kolom == 1)
            return borden ? RanglijstOpPerc_BordPunten : RanglijstOpPerc_Subgroep;
    }
    return RanglijstOnbekend;
}

} // namespace club
