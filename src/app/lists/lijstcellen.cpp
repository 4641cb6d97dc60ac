// The cell texts of the configurable lists.
#include "lijstcellen.h"
#include "app/records/competitiecodes.h"

namespace club {

LijstCellen::LijstCellen(LijstOmgeving o, const LijstKolommen& kolommen)
    : o_(std::move(o)), kolommen_(kolommen), comp_(HuidigeCompetitie(o_))
{
}

QString LijstCellen::LeesListViewItem(const db::Row& rij, int ItemGeg, bool PrintSubgroepen, bool Html,
                                      int SubgroepRangCorrectie) const
{
    // A column number outside the configured columns gives an empty text, not an error.
    if (ItemGeg < 0 || ItemGeg >= kolommen_.AantalLijstKolommen())
        return {};
    return Cel(rij, kolommen_.Kolommen[size_t(ItemGeg)], PrintSubgroepen, Html, SubgroepRangCorrectie);
}

QString LijstCellen::Cel(const db::Row& rij, const LijstItemRec& kolom, bool PrintSubgroepen, bool Html,
                         int SubgroepRangCorrectie) const
{
    // The correction counts only when sub-groups are printed; otherwise it is 0 and ranks stay
    // those of the whole list.
    const CelOmgeving c{o_, comp_, kolommen_, kolom, Html, PrintSubgroepen ? SubgroepRangCorrectie : 0};
    auto schrijf = [&](const LijstItem* item) { return item ? item->Tekst(c, rij, item->Veld) : QString(); };
    const int n = kolom.VolgNr;
    // Competition items are looked up first and hold for team rows too; the rules below concern
    // only numbers not found there.
    if (const LijstItem* item = ZoekItem(CompetitieItems(), n))
        return schrijf(item);
    // The teams of a Swiss team competition: only the name columns show something.
    const bool teamRij = kolommen_.Lijst.HoofdMenu == 3 && IsTeamCompetitie(comp_);
    if (!teamRij)
        return schrijf(ZoekItem(PersoonItems(), n));
    // A team row has no person behind it, so the other person columns stay empty.
    if (n != lijstitem::Naam && n != lijstitem::VolledigeNaam)
        return {};
    // Under TeamSpelers both name columns show the full-name item; under any other ranking they
    // show the row's TeamNaam.
    return o_.rangschikking == Rangschikking::TeamSpelers ? schrijf(ZoekItem(PersoonItems(), lijstitem::VolledigeNaam)) : VeldTekst(rij, u"TeamNaam");
}

LijstRijen::LijstRijen(LijstOmgeving o, const LijstKolommen& kolommen, std::vector<db::Row> rijen)
    : cellen_(std::move(o), kolommen), rijen_(std::move(rijen))
{
    // The count per sub-group starts again at every rank 1 and at every change of sub-group.
    QString VorigeSubgroep;
    // The number to take off a rank to count within its sub-group. Ranks 1 to 5 in sub-groups A,
    // A, B, B, C get 0, 0, 2, 2, 4, which leaves 1, 2, 1, 2, 1. This needs rows in the order of
    // the list, with each sub-group together.
    int SubgroepRangCorrectie = 0;
    correcties_.reserve(rijen_.size());
    for (const db::Row& r : rijen_) {
        const int rang = cellen_.Rang(r);
        const QString sub = VeldTekst(r, u"Subgroep");
        // Rank 1 starts a new count even when the sub-group has the same name as the one before.
        if (rang == 1) {
            VorigeSubgroep = sub;
            SubgroepRangCorrectie = 0;
        } else if (sub != VorigeSubgroep) {
            SubgroepRangCorrectie = rang - 1;
            VorigeSubgroep = sub;
        }
        // One entry per row, in the same order, because LeesListViewItem uses a single index for
        // rijen_ and correcties_.
        correcties_.push_back(SubgroepRangCorrectie);
    }
}

QString LijstRijen::Subgroep(int rij) const
{
    return VeldTekst(Rij(rij), u"Subgroep");
}

QString LijstRijen::LeesListViewItem(int rij, int ItemGeg, bool PrintSubgroepen, bool Html) const
{
    // Checked before both vectors are indexed; a row outside the list gives an empty text.
    if (rij < 0 || rij >= Aantal())
        return {};
    return cellen_.LeesListViewItem(rijen_[size_t(rij)], ItemGeg, PrintSubgroepen, Html, correcties_[size_t(rij)]);
}

} // namespace club
