/*
 * Two progress dialogs, one for the contribution run and one for the relations' totals. The
 * constructors set the texts; Werk does the run with the finance surroundings taken at that moment
 * and returns false when it failed, which the run itself has told.
 */
#include "voortgangforms.h"

#include "app/state/programma.h"
#include "app/ui/kit/formteksten.h"
#include "finance/kontributie/kontributie.h"
#include "finance/kontributie/prolongeren.h"
#include "finance/kontributie/relatietotalen.h"
#include "finance/ui/financieui.h"

#include <QLabel>
#include <QProgressBar>

namespace club::financien {

namespace {

// The texts of a run at `plaats`: the form's own, and its first status text `stap` as the step under way.
void LeesRunTeksten(Programma& p, TVoortgangForm& f, tekst::Plaats plaats, tekst::Status stap)
{
    LeesObjectTekst(p, plaats, &f);
    f.Stap->setText(p.Statustekst(stap));
}

} // namespace

TProlongerenForm::TProlongerenForm(Programma& p, Diensten&, QWidget* parent)
    : TVoortgangForm(parent, QStringLiteral("ProlongerenForm")), p_(p)
{
    LeesRunTeksten(p, *this, tekst::Prolongeren::plaats, tekst::Prolongeren::StatusBoekstukken);
    // Checked after the texts are read, so this title serves only when they gave none.
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Aanmaken verplichtingen"));
}

bool TProlongerenForm::Werk(const Progress& voortgang)
{
    const std::optional<Prolongatie> u = Prolongeer(FinancieOmgevingVan(p_), voortgang);
    if (!u)
        return false;
    // Set after Prolongeer, which clears the status line at its end. The counts fill the text in
    // order: contributions, relations, documents.
    p_.ui.status(p_.Statustekst(tekst::Prolongeren::StatusKlaar)
                     .arg(u->kontributies)
                     .arg(u->relaties)
                     .arg(u->boekstukken));
    return true;
}

TDCAdminForm::TDCAdminForm(Programma& p, Diensten&, QWidget* parent)
    : TVoortgangForm(parent, QStringLiteral("DCAdminForm")), p_(p)
{
    LeesRunTeksten(p, *this, tekst::DCAdmin::plaats, tekst::DCAdmin::StatusBezig);
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Bijwerken debiteuren/crediteuren administratie"));
    Balk->setRange(0, 0); // one statement: no steps to show
}

bool TDCAdminForm::Werk(const Progress&)
{
    // Stray relation numbers still count as success; only a failed run gives no value.
    return HerbouwTotalen(FinancieOmgevingVan(p_)).has_value();
}

} // namespace club::financien
