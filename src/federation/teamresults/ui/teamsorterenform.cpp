#include "teamsorterenform.h"

#include "teamuitslagui.h"

#include "app/ui/kit/formteksten.h"
#include "federation/teamresults/teamsorteren.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace club {

TTeamsSorterenForm::TTeamsSorterenForm(Programma& p, Diensten&, QWidget* parent) : QDialog(parent), p_(p)
{
    setObjectName(QStringLiteral("TeamsSorterenForm"));
    setWindowTitle(QStringLiteral("Externe teams sorteren."));
    auto* v = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Sorteren bondsteams..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setMinimumWidth(220);
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    v->addWidget(Label1);
    v->addWidget(ProgressBar1);
    LeesObjectTekst(p_, 4, 1, 5, 0, this);
}

bool TTeamsSorterenForm::Sorteren()
{
    TeamUitslagOmgeving o = TeamUitslagOmgevingVan(p_);
    const bool gelukt = SorteerTeams(o.kern(), p_.Jaargegevens, p_.Poulegegevens, [this](int positie, int maximum) {
        ProgressBar1->setRange(0, maximum);
        ProgressBar1->setValue(positie);
    });
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(1);
    return gelukt;
}

void TTeamsSorterenForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (gestart_)
        return;
    gestart_ = true;
    // Drawn first, then the work; the dialog closes itself.
    QTimer::singleShot(0, this, [this] { done(Sorteren() ? QDialog::Accepted : QDialog::Rejected); });
}

} // namespace club
