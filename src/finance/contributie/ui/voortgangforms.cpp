/*
 * Runs a task that needs no input behind a small progress window. The base class builds the
 * window, calls the derived class's Voer once after the first show, and closes with Accepted or
 * Rejected by its result. The contribution run moves the bar through a callback and puts its
 * counts in the status bar; the rebuild of the totals shows a busy bar instead.
 */
#include "voortgangforms.h"

#include "app/state/programma.h"
#include "app/ui/kit/formteksten.h"
#include "finance/contributie/kontributie.h"
#include "finance/contributie/prolongeren.h"
#include "finance/contributie/relatietotalen.h"
#include "finance/ui/financieui.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace club::financien {

namespace k = kontributie;

TVoortgangForm::TVoortgangForm(Programma& p, QWidget* parent, const QString& naam, int smnu) : QDialog(parent), p_(p)
{
    setObjectName(naam);
    const double schaal = logicalDpiX() / 96.0;
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(qRound(25 * schaal), qRound(15 * schaal), qRound(25 * schaal), qRound(15 * schaal));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    v->addWidget(Label1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setMinimumWidth(qRound(220 * schaal));
    // Range 0 to 1 with value 0 draws an empty bar; 0 to 0 would make Qt show a busy one.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    v->addWidget(ProgressBar1);
    LeesObjectTekst(p, k::Hmnu, k::Mnu, smnu, 0, this);
    Label1->setText(p.teksten.LeesStatusBarTekst(p.sel.HuidigeTaal, k::Hmnu, k::Mnu, smnu, 0, 1));
}

void TVoortgangForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (begonnen_)
        return;
    // Set before the work is queued, so a later show event, as after hiding and showing again,
    // does not start it twice.
    begonnen_ = true;
    // The window is painted first; then the work runs and closes it.
    QTimer::singleShot(0, this, [this] { done(Voer() ? Accepted : Rejected); });
}

TProlongerenForm::TProlongerenForm(Programma& p, Diensten&, QWidget* parent)
    : TVoortgangForm(p, parent, QStringLiteral("ProlongerenForm"), k::RunSmnu)
{
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Aanmaken verplichtingen"));
}

bool TProlongerenForm::Voer()
{
    const std::optional<Prolongatie> u = Prolongeer(FinancieOmgevingVan(p_), [this](int positie, int maximum) {
        // A maximum of 0 is raised to 1, since Qt takes the range 0 to 0 as busy.
        ProgressBar1->setRange(0, std::max(maximum, 1));
        ProgressBar1->setValue(positie);
    });
    if (!u)
        return false;
    // Each arg fills the lowest place marker left, so this order must match %1, %2 and %3 of
    // StatusKlaar.
    p_.ui.status(p_.teksten.LeesStatusBarTekst(p_.sel.HuidigeTaal, k::Hmnu, k::Mnu, k::RunSmnu, 0, k::runbericht::StatusKlaar)
                     .arg(u->kontributies)
                     .arg(u->relaties)
                     .arg(u->boekstukken));
    return true;
}

TDCAdminForm::TDCAdminForm(Programma& p, Diensten&, QWidget* parent)
    : TVoortgangForm(p, parent, QStringLiteral("DCAdminForm"), k::TotalenSmnu)
{
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Bijwerken debiteuren/crediteuren administratie"));
    ProgressBar1->setRange(0, 0); // one statement: no steps to show
}

bool TDCAdminForm::Voer()
{
    // An empty result closes the dialog with Rejected; the value itself is not used here.
    return HerbouwTotalen(FinancieOmgevingVan(p_)).has_value();
}

} // namespace club::financien
