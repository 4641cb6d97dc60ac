// The name a list of a competition shows for it.
#include "lijstnaam.h"

#include "seasons/tabellen/cyclusgeg.h"
#include "tekst/appcore.h"

namespace club {

QString LijstNaam(const Omgeving& kern, const TGroepgegRij& groep, bool* cyclusGenoemd)
{
    const Selectie& sel = kern.sel;
    // Cleared first, so that each path to another name leaves it false.
    if (cyclusGenoemd)
        *cyclusGenoemd = false;
    if (groep.AantalCycli > 1 && groep.CompetitiePerCyclus) {
        // The cycle name is looked up by the selection's numbers, not by `groep`, so both must
        // mean the same competition.
        const QString naam = LeesCyclusnaam(kern.db, sel.HuidigJaar, sel.HuidigeGroep, sel.HuidigeCyclus);
        // A blank cycle name falls through to the competition's own name.
        if (!naam.trimmed().isEmpty()) {
            if (cyclusGenoemd)
                *cyclusGenoemd = true;
            return naam;
        }
    }
    if (!groep.CompetitieNaam.isEmpty())
        return groep.CompetitieNaam;
    return kern.Bericht(tekst::Woorden::Competitie) + QLatin1Char(' ') + QString::number(sel.HuidigeGroep);
}

} // namespace club
