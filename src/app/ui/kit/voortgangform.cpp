// The one progress dialog and its bar.
#include "voortgangform.h"
#include "messageboxui.h"
#include "schaal.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace club {

TVoortgangsBalk::TVoortgangsBalk(QWidget* parent) : QProgressBar(parent)
{
    setObjectName(QStringLiteral("ProgressBar1"));
    setTextVisible(false);
    setRange(0, 1);
    setValue(0);
}

void TVoortgangsBalk::Zet(int positie, int maximum)
{
    const int eind = std::max(maximum, 0);
    if (minimum() != 0 || this->maximum() != eind)
        setRange(0, eind);
    setValue(std::clamp(positie, 0, eind));
    if (isHidden())
        show();
    if (!isVisible())
        return;
    // Painting after every step would cost more than many a job; a few times a second is enough for a
    // bar that moves, and its end is always shown.
    if (!geschilderd_.isValid() || geschilderd_.elapsed() >= 40 || positie >= maximum) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        geschilderd_.restart();
    }
}

Progress TVoortgangsBalk::Voortgang()
{
    return [this](int positie, int maximum) { Zet(positie, maximum); };
}

// The panel and the bar at 96 pixels per inch: their left edge and width, the panel's top and height,
// the bar's top and height, and the dialog's height.
namespace voortgangmaat {
constexpr int Links = 25, Breedte = 220, PaneelBoven = 20, PaneelHoogte = 50;
constexpr int BalkBoven = 86, BalkHoogte = 18, Hoogte = 126;
} // namespace voortgangmaat

namespace {

// The line above the bar that tells the step under way ("Label1"), as typed.
QLabel* StapRegel(const QString& stap, QWidget* ouder)
{
    auto* l = new QLabel(stap, ouder);
    l->setObjectName(QStringLiteral("Label1"));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

} // namespace

TVoortgangVenster::TVoortgangVenster(QWidget* parent, const QString& titel, const QString& stap, bool stoppable,
                                     const QString& stopTekst)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), stoppable_(stoppable)
{
    setObjectName(QStringLiteral("TVoortgangVenster"));
    setWindowTitle(titel);
    setModal(true);
    const Schaal S(*this);
    auto* laag = new QVBoxLayout(this);
    laag->setContentsMargins(S(voortgangmaat::Links), S(16), S(voortgangmaat::Links), S(16));
    Stap = StapRegel(stap, this);
    laag->addWidget(Stap);
    Balk = new TVoortgangsBalk(this);
    Balk->setMinimumWidth(S(voortgangmaat::Breedte));
    laag->addWidget(Balk);
    StopKnop = new QPushButton(stopTekst, this);
    StopKnop->setObjectName(QStringLiteral("StopKnop"));
    StopKnop->setVisible(stoppable_);
    laag->addWidget(StopKnop, 0, Qt::AlignCenter);
    connect(StopKnop, &QPushButton::clicked, this, [this] { stop_ = true; });
}

bool TVoortgangVenster::Zet(int positie, int maximum)
{
    Balk->Zet(positie, maximum);
    // The stop button is heard a few times a second; the window is modal, so no other window takes a
    // key or click meanwhile.
    if (stoppable_ && isVisible() && (!gehoord_.isValid() || gehoord_.elapsed() >= 40)) {
        QCoreApplication::processEvents();
        gehoord_.restart();
    }
    return !stop_;
}

void TVoortgangVenster::ZetStap(const QString& stap)
{
    if (!stap.isEmpty())
        Stap->setText(stap);
}

void TVoortgangVenster::closeEvent(QCloseEvent* e)
{
    // The window goes when the job ends; closing it asks the stop a job that may be stopped allows.
    e->ignore();
    if (stoppable_)
        stop_ = true;
}

void TVoortgangVenster::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        if (stoppable_)
            stop_ = true;
        return;
    }
    QDialog::keyPressEvent(e);
}

BalkVoorTaken::BalkVoorTaken(UserInterface& ui, TVoortgangsBalk* balk)
{
    if (!balk)
        return;
    ui_ = dynamic_cast<MessageBoxUi*>(&ui);
    if (!ui_)
        return;
    vorige_ = ui_->EigenBalk();
    ui_->setEigenBalk(balk);
}

BalkVoorTaken::~BalkVoorTaken()
{
    if (ui_)
        ui_->setEigenBalk(vorige_);
}

TVoortgangForm::TVoortgangForm(QWidget* parent, const QString& naam, const QString& titel, const QString& stap)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(naam);
    setWindowTitle(titel);
    setModal(true);
    namespace m = voortgangmaat;
    const Schaal S(*this);

    paneel_ = new QFrame(this);
    paneel_->setObjectName(QStringLiteral("Panel1"));
    paneel_->setFrameShape(QFrame::StyledPanel);
    paneel_->setFrameShadow(QFrame::Sunken);
    paneel_->setGeometry(S(m::Links), S(m::PaneelBoven), S(m::Breedte), S(m::PaneelHoogte));
    auto* binnen = new QVBoxLayout(paneel_);
    binnen->setContentsMargins(6, 4, 6, 4);
    Stap = StapRegel(stap, paneel_);
    binnen->addWidget(Stap);

    Balk = new TVoortgangsBalk(this);
    Balk->setGeometry(S(m::Links), S(m::BalkBoven), S(m::Breedte), S(m::BalkHoogte));
    setFixedSize(S(m::Breedte + 2 * m::Links), S(m::Hoogte));
}

bool TVoortgangForm::Voer()
{
    begonnen_ = true;
    bool gelukt = false;
    try {
        gelukt = Werk(Voortgang());
    } catch (...) {
        // The dialog ends as after a failure the job told; the program's handler tells this one.
        klaar_ = true;
        done(Rejected);
        throw;
    }
    klaar_ = true;
    done(gelukt ? Accepted : Rejected);
    return gelukt;
}

void TVoortgangForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (begonnen_)
        return;
    begonnen_ = true;
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    // The window is painted first; then the job runs and closes it, unless the dialog was ended
    // before (the end of the program).
    QTimer::singleShot(startNa_, this, [this] {
        if (isVisible() && !klaar_)
            Voer();
    });
}

void TVoortgangForm::closeEvent(QCloseEvent* e)
{
    if (klaar_)
        QDialog::closeEvent(e);
    else
        e->ignore();
}

void TVoortgangForm::keyPressEvent(QKeyEvent* e)
{
    // Escape would close the dialog before its job has run or while it runs.
    if (e->key() == Qt::Key_Escape && !klaar_) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace club

#include "moc_voortgangform.cpp"
