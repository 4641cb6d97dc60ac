// The recalculation dialog.
#include "sorterenform.h"

#include "competition/standings/herberekening.h"

#include "app/state/programma.h"
#include "competition/standings/ui/standui.h"
#include "app/texts/teksten.h"
#include "app/ui/kit/formteksten.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace club {

namespace {

QString statusTekst(Programma& p, int nr)
{
    return p.teksten.LeesStatusBarTekst(p.sel.HuidigeTaal, 3, 1, 12, 0, nr);
}

} // namespace

TSorterenForm::TSorterenForm(Programma& p, int Groep, QWidget* parent, const Selectie* selectie)
    : QDialog(parent), p_(p), groep_(Groep), sel_(selectie ? *selectie : p.sel)
{
    setObjectName(QStringLiteral("SorterenForm"));
    setWindowTitle(QStringLiteral("Interne spelers sorteren."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const int breedte = qRound(logicalDpiX() * 220 / 96.0);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(25, 12, 25, 12);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(breedte);
    auto* paneel = new QVBoxLayout(Panel1);
    Label1 = new QLabel(QStringLiteral("Sorteren..."), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    paneel->addWidget(Label1);
    v->addWidget(Panel1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setFixedWidth(breedte);
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    v->addWidget(ProgressBar1);
    setFixedSize(breedte + 50, 150);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TSorterenForm::Timer1Timer);

    LeesObjectTekst(p, 3, 1, 12, 0, this);
    setWindowTitle(windowTitle() + QLatin1Char(' ') + QString::number(Groep));
}

void TSorterenForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Timer1->start();
}

void TSorterenForm::Timer1Timer()
{
    Timer1->stop();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    p_.ui.status(statusTekst(p_, 8) + QLatin1Char(' ') + QString::number(groep_) + QStringLiteral("..."));
    Label1->setText(statusTekst(p_, 2));
    StandOmgeving o = StandOmgevingVan(p_, sel_);
    const bool gelukt = SorteerCompetitieKern(o, groep_, [this](int positie, int maximum) {
        if (ProgressBar1->maximum() != maximum) {
            Label1->setText(statusTekst(p_, 7));
            ProgressBar1->setRange(0, std::max(1, maximum));
        }
        ProgressBar1->setValue(positie);
    });
    Label1->setText(statusTekst(p_, 9));
    p_.ui.status(QString());
    QApplication::restoreOverrideCursor();
    if (gelukt)
        accept();
    else
        reject();
}

} // namespace club

#include "moc_sorterenform.cpp"
