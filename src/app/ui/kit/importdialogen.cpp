// The text and list-layout import dialogs.
#include "importdialogen.h"

#include "app/state/programma.h"
#include "app/texts/importeren.h"
#include "formteksten.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>
#include <cmath>

namespace club {

namespace {
// The dialog's own text coordinates are (1,6,7,Prog).
constexpr int ImportHmnu = 1, ImportMnu = 6, ImportSmnu = 7;
constexpr int Hoogte = 150;
constexpr int Links = 25;
} // namespace

TImportForm::TImportForm(Programma& p, int Prog, int maximum, const QString& titel, const QString& label, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), p_(p), Prog_(Prog), maximum_(maximum)
{
    setWindowTitle(titel);
    setModal(true);

    kader_ = new QFrame(this);
    kader_->setObjectName(QStringLiteral("Panel1"));
    kader_->setFrameShape(QFrame::StyledPanel);
    kader_->setFrameShadow(QFrame::Sunken);
    auto* binnen = new QVBoxLayout(kader_);
    binnen->setContentsMargins(6, 4, 6, 4);
    uitleg_ = new QLabel(label, kader_);
    uitleg_->setObjectName(QStringLiteral("Label1"));
    uitleg_->setAlignment(Qt::AlignCenter);
    uitleg_->setWordWrap(true);
    binnen->addWidget(uitleg_);

    voortgangsbalk_ = new QProgressBar(this);
    voortgangsbalk_->setObjectName(QStringLiteral("ProgressBar1"));
    voortgangsbalk_->setTextVisible(false);
}

void TImportForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (gestart_)
        return;
    gestart_ = true;

    // The panel is 220 pixels wide at 96 dots per inch and grows with the screen's resolution.
    const QScreen* s = screen();
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    const int breedte = int(std::lround(220.0 * dpi / 96.0));
    kader_->setGeometry(Links, 20, breedte, 50);
    voortgangsbalk_->setGeometry(Links, 86, breedte, 18);
    setFixedSize(breedte + 2 * Links, Hoogte - 24);
    if (s) {
        const QRect scherm = s->availableGeometry();
        move(scherm.center() - rect().center());
    }

    LeesObjectTekst(p_, ImportHmnu, ImportMnu, ImportSmnu, Prog_, this);

    voortgangsbalk_->setRange(0, maximum_);
    voortgangsbalk_->setValue(0);
    // The work starts once the dialog has had its chance to paint.
    QTimer::singleShot(0, this, &TImportForm::werk);
}

void TImportForm::voortgang(int positie, int maximum)
{
    if (voortgangsbalk_->maximum() != maximum)
        voortgangsbalk_->setRange(0, qMax(0, maximum));
    voortgangsbalk_->setValue(qBound(0, positie, qMax(0, maximum)));
    // Painting after every record would cost more than the import; a few times a second is enough
    // for a bar that moves. The user's keys and clicks wait: the dialog cannot be closed mid-way.
    if (!geschilderd_.isValid() || geschilderd_.elapsed() >= 40 || positie >= maximum) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        geschilderd_.restart();
    }
}

void TImportForm::werk()
{
    bool gelukt = false;
    try {
        gelukt = Importeer([this](int positie, int maximum) { voortgang(positie, maximum); });
    } catch (const std::exception& e) {
        qWarning("Import stopped: %s", e.what());
    }
    klaar_ = true;
    done(gelukt ? Accepted : Rejected);
}

void TImportForm::closeEvent(QCloseEvent* e)
{
    if (klaar_)
        QDialog::closeEvent(e);
    else
        e->ignore();
}

void TImportForm::keyPressEvent(QKeyEvent* e)
{
    // Escape would close the dialog while the import still runs.
    if (e->key() == Qt::Key_Escape && !klaar_) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

TImportTekstenForm::TImportTekstenForm(Programma& p, int VorigeTekstVersie, QWidget* parent)
    : TImportForm(p, ImportTekstenProg, ImportTekstenMaximum, QStringLiteral("Importeren van teksten"),
                  QStringLiteral("De teksten worden geimporteerd..."), parent),
      V_(VorigeTekstVersie)
{
    setObjectName(QStringLiteral("TImportTekstenForm"));
}

bool TImportTekstenForm::Importeer(const Progress& voortgang)
{
    return ImporteerTeksten(p_.db, p_.mappen.ProgrammaMap + QStringLiteral("Teksten.xml"), p_.sel.HuidigeTaal, V_, p_.ui,
                            voortgang);
}

TImportLijstenForm::TImportLijstenForm(Programma& p, QWidget* parent)
    : TImportForm(p, ImportLijstenProg, ImportLijstenMaximum, QStringLiteral("Importeren van lijsten"),
                  QStringLiteral("De lijsten worden geimporteerd..."), parent)
{
    setObjectName(QStringLiteral("TImportLijstenForm"));
}

bool TImportLijstenForm::Importeer(const Progress& voortgang)
{
    return ImporteerLijsten(p_.db, p_.mappen.ProgrammaMap + QStringLiteral("Lijsten.xml"), p_.sel.HuidigeTaal, p_.ui, voortgang);
}

} // namespace club

#include "moc_importdialogen.cpp"
