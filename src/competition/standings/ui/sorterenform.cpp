// The recalculation dialog.
#include "sorterenform.h"

#include "competition/standings/herberekening.h"

#include "app/state/programma.h"
#include "competition/standings/ui/standui.h"
#include "app/texts/teksten.h"
#include "app/ui/kit/formteksten.h"

#include <QLabel>
#include <QProgressBar>

namespace club {

TSorterenForm::TSorterenForm(Programma& p, int Groep, QWidget* parent, const Selectie* selectie)
    : TVoortgangForm(parent, QStringLiteral("SorterenForm")), p_(p), groep_(Groep), sel_(selectie ? *selectie : p.sel)
{
    setWindowTitle(QStringLiteral("Interne spelers sorteren."));
    Stap->setText(QStringLiteral("Sorteren..."));
    Balk->setRange(0, 1000);
    // Each competition of a recalculation of all shows its dialog a moment.
    StartNa(100);
    LeesObjectTekst(p, 3, 1, 12, 0, this);
    setWindowTitle(windowTitle() + QLatin1Char(' ') + QString::number(Groep));
}

QString TSorterenForm::StatusTekst(int nr) const
{
    return p_.teksten.LeesStatusBarTekst(p_.sel.HuidigeTaal, 3, 1, 12, 0, nr);
}

bool TSorterenForm::Werk(const Progress& voortgang)
{
    BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
    p_.ui.status(StatusTekst(8) + QLatin1Char(' ') + QString::number(groep_) + QStringLiteral("..."));
    Stap->setText(StatusTekst(2));
    StandOmgeving o = StandOmgevingVan(p_, sel_);
    const bool gelukt = SorteerCompetitieKern(o, groep_, [this, &voortgang](int positie, int maximum) {
        // The ranking's steps follow the recalculation's: the line tells which one is under way.
        if (Balk->maximum() != maximum)
            Stap->setText(StatusTekst(7));
        voortgang(positie, maximum);
    });
    Stap->setText(StatusTekst(9));
    return gelukt;
}

} // namespace club
