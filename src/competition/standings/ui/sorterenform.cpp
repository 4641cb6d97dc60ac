// The recalculation dialog.
#include "sorterenform.h"

#include "competition/standings/herberekening.h"

#include "app/state/programma.h"
#include "competition/standings/ui/standui.h"
#include "app/texts/teksten.h"
#include "app/ui/kit/formteksten.h"
#include "tekst/standings.h"

#include <QLabel>
#include <QProgressBar>

namespace club {

namespace {
namespace sorteren = tekst::SorterenIntern;
}

// Without a selection from the caller, the dialog copies the program's at this moment, so a later
// change of p.sel does not reach this recalculation.
TSorterenForm::TSorterenForm(Programma& p, int Groep, QWidget* parent, const Selectie* selectie, Rangschikking wie)
    : TVoortgangForm(parent, QStringLiteral("SorterenForm")), p_(p), groep_(Groep), sel_(selectie ? *selectie : p.sel), wie_(wie)
{
    setWindowTitle(QStringLiteral("Interne spelers sorteren."));
    Stap->setText(QStringLiteral("Sorteren..."));
    Balk->setRange(0, 1000);
    // Each competition of a recalculation of all shows its dialog a moment.
    StartNa(100);
    // The competition number goes on after the texts are read: put on the title earlier, it would
    // be lost when the text table sets one.
    LeesObjectTekst(p, sorteren::plaats, this);
    setWindowTitle(windowTitle() + QLatin1Char(' ') + QString::number(Groep));
}

bool TSorterenForm::Werk(const Progress& voortgang)
{
    BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
    p_.ui.status(p_.Statustekst(sorteren::HerberekenenCompetitie) + QLatin1Char(' ') + QString::number(groep_) + QStringLiteral("..."));
    Stap->setText(p_.Statustekst(sorteren::PuntenBerekenen));
    StandOmgeving o = StandOmgevingVan(p_, sel_, wie_);
    // The callback compares the reported maximum with the bar's own before it passes the step on.
    // With the bar at 1000, a step 250 of 1000 leaves the line alone and a step 3 of 40 changes it
    // to the storing text.
    const bool gelukt = SorteerCompetitieKern(o, groep_, [this, &voortgang](int positie, int maximum) {
        // The ranking's steps follow the recalculation's: the line tells which one is under way.
        if (Balk->maximum() != maximum)
            Stap->setText(p_.Statustekst(sorteren::UitslagenOpslaan));
        voortgang(positie, maximum);
    });
    Stap->setText(p_.Statustekst(sorteren::Gereed));
    return gelukt;
}

} // namespace club
