#include "deelnemereditors.h"

#include "ledenui.h"

#include "app/state/diensten.h"
#include "competition/participants/poorten.h"
#include "competition/standings/competitiewaarden.h"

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
        if (NaDeelnemerEditor(FoutMelding{p.ui, {}}, o, i, *r == DeelnemerAfloop::Geannuleerd)
            && *r == DeelnemerAfloop::StartwaardenGewijzigd)
            startwaarden.insert(i.groep);
    }
}

void MaakStartWaardenOpnieuw(Programma& p, std::set<int>& startwaarden)
{
    for (int groep : startwaarden)
        standings::BepaalStartWaarden(FoutMelding{p.ui, {}}, p.db, p.sel, p.Competitiegegevens, p.Jaargegevens.AantalGroepen, groep, 0);
    startwaarden.clear();
}

} // namespace club
