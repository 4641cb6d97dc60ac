#include "sorterenform.h"

#include "app/state/programma.h"
#include "app/ui/kit/formteksten.h"
#include "federation/players/herberekenen.h"
#include "federation/players/ui/bondsui.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace club {

TExtSpelersSorterenForm::TExtSpelersSorterenForm(Programma& p, Diensten&, QWidget* parent) : QDialog(parent), p_(p)
{
    setObjectName(QStringLiteral("ExtSpelersSorterenForm"));
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(25), S(15), S(25), S(15));
    stap = new QLabel(this);
    stap->setObjectName(QStringLiteral("Label1"));
    stap->setTextFormat(Qt::PlainText);
    v->addWidget(stap);
    voortgang = new QProgressBar(this);
    voortgang->setObjectName(QStringLiteral("ProgressBar1"));
    voortgang->setMinimumWidth(S(220));
    voortgang->setRange(0, 1);
    voortgang->setValue(0);
    v->addWidget(voortgang);
    LeesObjectTekst(p, 4, 1, 2, 0, this);
}

bool TExtSpelersSorterenForm::Sorteren()
{
    const bond::BondsSpelersOmgeving o = bond::BondsSpelersVan(p_);
    const auto v = bond::HerberekenBondsspelers(o, [this](int positie, int maximum) {
        voortgang->setRange(0, maximum);
        voortgang->setValue(positie);
    });
    if (!v)
        return false;
    p_.ui.status(p_.Bericht(4, 1, 2, 0, 2).arg(v->spelers).arg(v->gerangschikt));
    return true;
}

void TExtSpelersSorterenForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (begonnen_)
        return;
    begonnen_ = true;
    // The window is painted first; then the work runs and closes it.
    QTimer::singleShot(0, this, [this] { done(Sorteren() ? Accepted : Rejected); });
}

} // namespace club
