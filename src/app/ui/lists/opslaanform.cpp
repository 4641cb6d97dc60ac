/*
 * Runs the dialog around one finished file. Showing it fills the two pages from the general
 * settings and builds the BestandVersturen that does the work; each action button then hands that
 * object the chosen file name or what the pages hold at the click. The start folder per kind of
 * file is kept in p.mappen, which OpslaanMap reads and OnthoudMap updates. The caller sets
 * SourceFile and DestinationFile first, because FormShow passes them on. Verstuurd collects the
 * outcome of the three actions, and no later failure clears it.
 */
#include "opslaanform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/schaal.h"
#include "emailadressenform.h"
#include "platform/folders.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QDir>

namespace club {

namespace t = tekst::OpslaanVersturen;

QString OpslaanMap(Programma& p, SoortBestand soort)
{
    // A reference, so the fallback below replaces the kind's folder in p.mappen itself, while the
    // settings file keeps the old path. The test for empty comes first because QDir takes an empty
    // path as the current directory, which would pass as existing.
    QString& map = soort == SoortBestand::Export ? p.mappen.ExportPath : p.mappen.FilePath;
    if (map.isEmpty() || !QDir(map).exists())
        map = p.mappen.DocumentenMap;
    return map;
}

void OnthoudMap(Programma& p, SoortBestand soort, const QString& gekozenBestand)
{
    // The folder is kept with its closing slash because SlaKopieOp puts the file name straight
    // behind it.
    const QString map = WithSlash(QFileInfo(gekozenBestand).absolutePath());
    const bool export_ = soort == SoortBestand::Export;
    QString& huidig = export_ ? p.mappen.ExportPath : p.mappen.FilePath;
    // Compared as text: the same folder spelled in another way counts as new and is stored again.
    if (map == huidig)
        return;
    huidig = map;
    // A settings file that cannot be written keeps its value; the folder still holds for this run.
    if (p.instellingen)
        p.instellingen->setValue(export_ ? SettingsFile::ExportPath : SettingsFile::FilePath, map);
}

TOpslaanForm::TOpslaanForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("OpslaanForm"));
    setWindowTitle(QStringLiteral("Opslaan en versturen van het  bestand"));
    // No close box: the dialog closes by its own button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const Schaal S(*this);

    sluitKnop = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton);
    helpKnop = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    opslaanKnop = benoemd::Knop(this, 3, QStyle::SP_DialogSaveButton);
    sluitKnop->setGeometry(S(8), S(6), S(100), S(30));
    helpKnop->setGeometry(S(114), S(6), S(100), S(30));
    opslaanKnop->setGeometry(S(220), S(6), S(100), S(30));

    // Label n stands before Edit n.
    const Verzendnamen namen{{"Label6", "Edit6"},
                             {"Label7", "Edit7"},
                             {"Label8", "Edit8", "BitBtn8"},
                             {"Label9", "Edit9"},
                             {"Label10", "Edit10"},
                             "BitBtn9",
                             {"Label1", "Edit1", "BitBtn4"},
                             {"Label2", "Edit2", "BitBtn5"},
                             {"Label3", "Edit3"},
                             {"Label4", "Edit4"},
                             {"Label5", "Edit5", "BitBtn6"},
                             {"Label11", "Memo1"},
                             "BitBtn7"};
    // The pages place themselves at 0,0, so the move comes after. From top 44 a height of 378 ends
    // at 422, and from left 8 their width of 484 ends at 492, which leaves an edge of 8 inside the
    // fixed 500 by 430.
    Paginas = new TVerzendPaginas(this, namen, 378);
    Paginas->move(S(8), S(44));

    connect(sluitKnop, &QPushButton::clicked, this, &TOpslaanForm::SluitAf);
    connect(helpKnop, &QPushButton::clicked, this, &TOpslaanForm::Help);
    connect(opslaanKnop, &QPushButton::clicked, this, &TOpslaanForm::SlaKopieOp);
    connect(Paginas->VerstuurKnop, &QPushButton::clicked, this, &TOpslaanForm::VerstuurEmail);
    connect(Paginas->UploadKnop, &QPushButton::clicked, this, &TOpslaanForm::UploadBestand);

    setFixedSize(S(500), S(430));

    KiesOpslaanBestand = [this](const QString& start, const QString& filter) {
        // Qt does not ask about a file that already exists, so such a name comes back like any
        // other choice.
        return QFileDialog::getSaveFileName(this, QString(), start, filter, nullptr, QFileDialog::DontConfirmOverwrite);
    };
    KiesBestand = [this](const QString& start, const QString& filter) {
        return QFileDialog::getOpenFileName(this, QString(), start, filter);
    };
    KiesAdressen = [this](const QString& adressen) -> std::optional<QString> {
        TEmailadressenForm f(p_, d_, this);
        f.Adressen = adressen;
        // Nothing and an empty text differ: nothing leaves the box as it was, an empty text clears
        // it.
        if (f.exec() != QDialog::Accepted)
            return std::nullopt;
        return f.Adressen;
    };
    // The pages ask through the dialog's own choices, which a test replaces.
    Paginas->KiesAdressen = [this](const QString& adressen) { return KiesAdressen(adressen); };
    Paginas->Blader = [this](const QString& naam) { return KiesBestand(naam, BladerFilter(Omgeving::Van(p_), naam)); };
}

TOpslaanForm::~TOpslaanForm() = default;

void TOpslaanForm::showEvent(QShowEvent* e)
{
    // Only the first show fills the fields; a later one would overwrite what the user has typed.
    if (!getoond_)
        FormShow();
    QDialog::showEvent(e);
}

void TOpslaanForm::FormShow()
{
    // Also set when an action called FormShow before the dialog was visible, so that the show that
    // follows does not fill the pages again.
    getoond_ = true;
    LeesObjectTekst(p_, t::plaats, this);
    const TAlgemeen& a = p_.AlgemeneGegevens;
    Paginas->Toon(UploadVoorstel(a, DestinationFile));
    Paginas->Toon(EmailVoorstel(a, DestinationFile));

    versturen_ = std::make_unique<BestandVersturen>(LijstOmgeving::Van(p_), SourceFile, DestinationFile);
    versturen_->SMTPServer = a.SMTPServer;
    // The windows keep being painted while a network call waits; what the user does meanwhile waits
    // until the action is done, so no second action can start inside the first.
    versturen_->Voortgang = [](qint64, qint64) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    };
    Paginas->ToonWebsite();
}

void TOpslaanForm::SluitAf()
{
    // The result is Accepted whether or not anything was sent; Verstuurd tells that.
    accept();
}

void TOpslaanForm::Help()
{
    ToonHelp(d_, HelpOnderwerp::Opslaan);
}

void TOpslaanForm::SlaKopieOp()
{
    // An action can be called on a dialog that was never shown; versturen_ is then still null and
    // the pages are empty.
    if (!versturen_)
        FormShow();
    const SoortBestand soort = versturen_->Soort();
    const QString map = OpslaanMap(p_, soort);
    // The name of the e-mail page's file in the kind's folder, also when the user browsed to a file.
    const QString gekozen = KiesOpslaanBestand(map + QFileInfo(Paginas->Email().Bestandsnaam).fileName(), OpslaanFilter(Omgeving::Van(p_), soort));
    if (gekozen.isEmpty())
        return;
    // The call stands left of || on purpose: with Verstuurd in front, a second copy would be
    // skipped once the first had succeeded.
    Verstuurd = versturen_->SlaKopieOp(gekozen) || Verstuurd;
    // The folder is remembered even when the copy failed, since the user did confirm it.
    OnthoudMap(p_, soort, gekozen);
}

void TOpslaanForm::VerstuurEmail()
{
    if (!versturen_)
        FormShow();
    Verstuurd = versturen_->VerstuurEmail(Paginas->Email()) || Verstuurd;
}

void TOpslaanForm::UploadBestand()
{
    if (!versturen_)
        FormShow();
    // A copy that the upload may change; it is shown again below whether or not the upload
    // succeeded.
    WebsiteVelden v = Paginas->Upload();
    Verstuurd = versturen_->Upload(v) || Verstuurd;
    // The server's path of the folder, as the upload found it.
    Paginas->Toon(v);
}

} // namespace club

#include "moc_opslaanform.cpp"
