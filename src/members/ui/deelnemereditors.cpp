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
        try {
            if (NaDeelnemerEditor(o, i, *r))
                startwaarden.insert(i.groep);
        } catch (const db::DbError& e) {
            p.ui.message(MessageKind::Error, e.message());
        }
    }
}

void MaakStartWaardenOpnieuw(Programma& p, std::set<int>& startwaarden)
{
    for (int groep : startwaarden) {
        try {
            standings::BepaalStartWaarden(p.db, p.sel, p.Competitiegegevens, p.Jaargegevens.AantalGroepen, groep, 0);
        } catch (const db::DbError& e) {
            p.ui.message(MessageKind::Error, e.message());
        }
    }
    startwaarden.clear();
}

} // namespace club
