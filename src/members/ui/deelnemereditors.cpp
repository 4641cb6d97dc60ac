/*
 * Opens the participant editor for the entries one after another and gathers the groups whose
 * start values must be made again. The set carries them from the first function to the second,
 * which works it off and empties it, so a group touched by several entries is done once.
 */
#include "deelnemereditors.h"

#include "ledenui.h"

#include "app/state/diensten.h"
#include "competition/participants/poorten.h"

namespace club {

void ToonDeelnemerEditors(Programma& p, Diensten& d, QWidget* eigenaar, const std::vector<Inschrijving>& inschrijvingen,
                          std::set<int>& startwaarden)
{
    using participants::DeelnemerAfloop;
    if (!Heeft(d, participants::WijzigDeelnemer))
        return;
    for (const Inschrijving& i : inschrijvingen) {
        Selectie sel = p.sel;
        sel.HuidigeGroep = i.groep;
        const std::optional<DeelnemerAfloop> r = Open(d, participants::WijzigDeelnemer, eigenaar, Lidnummer{i.lid}, sel);
        if (!r)
            continue;
        LedenOmgeving o = LedenVan(p);
        // NaDeelnemerEditor stands first because it must run after every outcome, a cancelled one
        // too; the group is noted only if it returns true.
        if (NaDeelnemerEditor(FoutMelding{p.ui, {}}, o, i, *r == DeelnemerAfloop::Geannuleerd)
            && *r == DeelnemerAfloop::StartwaardenGewijzigd)
            startwaarden.insert(i.groep);
    }
}

void MaakStartWaardenOpnieuw(Programma& p, std::set<int>& startwaarden)
{
    LedenOmgeving o = LedenVan(p);
    // Calls the overload for a single group, not this function.
    for (int groep : startwaarden)
        MaakStartWaardenOpnieuw(FoutMelding{p.ui, {}}, o, groep);
    startwaarden.clear();
}

} // namespace club
