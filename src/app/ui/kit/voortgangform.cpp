// The progress dialog of a job that asks nothing.
#include "voortgangform.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace club {

TVoortgangForm::TVoortgangForm(QWidget* parent, const QString& naam, int breedte) : QDialog(parent)
{
    setObjectName(naam);
    // No close box: the dialog closes itself when the job ends.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const double schaal = logicalDpiX() / 96.0;
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(qRound(25 * schaal), qRound(15 * schaal), qRound(25 * schaal), qRound(15 * schaal));
    Stap = new QLabel(this);
    Stap->setObjectName(QStringLiteral("Label1"));
    Stap->setTextFormat(Qt::PlainText);
    Stap->setAlignment(Qt::AlignCenter);
    v->addWidget(Stap);
    Balk = new QProgressBar(this);
    Balk->setObjectName(QStringLiteral("ProgressBar1"));
    Balk->setMinimumWidth(qRound(breedte * schaal));
    Balk->setTextVisible(false);
    Balk->setRange(0, 1);
    Balk->setValue(0);
    v->addWidget(Balk);
}

Progress TVoortgangForm::Voortgang()
{
    return [this](int positie, int maximum) {
        Balk->setRange(0, std::max(maximum, 0));
        Balk->setValue(std::clamp(positie, 0, std::max(maximum, 0)));
    };
}

bool TVoortgangForm::Voer()
{
    begonnen_ = true;
    const bool gelukt = Werk(Voortgang());
    done(gelukt ? Accepted : Rejected);
    return gelukt;
}

void TVoortgangForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (begonnen_)
        return;
    begonnen_ = true;
    // The window is painted first; then the job runs and closes it.
    QTimer::singleShot(startNa_, this, [this] { Voer(); });
}

} // namespace club
