#include "deelnemereditors.h"

#include "ledenui.h"

#include "app/state/diensten.h"
#include "competition/standings/competitiewaarden.h"

namespace club {

namespace {
const QString DeelnemerEditor = QStringLiteral("TWijzigIntSpelerForm");
}

void ToonDeelnemerEditors(Programma& p, Diensten& d, QWidget* eigenaar, const std::vector<Inschrijving>& inschrijvingen,
                          std::set<int>& startwaarden)
{
    if (!d.HeeftDialoog(DeelnemerEditor))
        return;
    const int groep = p.sel.HuidigeGroep;
    for (const Inschrijving& i : inschrijvingen) {
        p.sel.HuidigeGroep = i.groep;
        const std::optional<int> r = d.ToonDialoog(DeelnemerEditor, eigenaar, i.lid);
        p.sel.HuidigeGroep = groep;
        if (!r)
            continue;
        LedenOmgeving o = Omgeving(p);
        if (NaDeelnemerEditor(FoutMelding{p.ui, {}}, o, i, *r).value_or(false))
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
