/*
 * Shows a dialog that makes the web pages of one competition and cycle and hands them to a folder
 * copy, an FTP upload or an e-mail. The choice lives in sel_, the dialog's own selection, and the
 * pages made for it are kept in site_. Choosing another competition or cycle changes sel_ and
 * clears site_, so the two stay in step. Each of the three actions asks Versturen for a fresh
 * sender and Pagina for the pages, which are made only when site_ is empty, and hides the progress
 * bar when it is done.
 */
#include "websiteform.h"

#include "app/lists/emailadressen.h"
#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "tekst/standingslists.h"
#include "tekst/website.h"
#include "app/ui/kit/navigatietoetsen.h"
#include "app/ui/lists/emailadressenform.h"
#include "competition/ronden.h"
#include "competition/standings/ui/competitiekeuze.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/schaal.h"
#include "platform/folders.h"
#include "platform/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>

namespace club {

// Builds and connects the controls but leaves the competition and cycle boxes empty; FormShow
// fills them at the first show. The measures are for 96 pixels per inch and go through S, so a new
// control needs the same treatment to keep its place on other screens.
TWebsiteForm::TWebsiteForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("WebsiteForm"));
    setWindowTitle(QStringLiteral("Maak bestanden voor de website"));
    const Schaal S(*this);
    // A button at its place at 96 pixels per inch.
    const auto zet = [&](QPushButton* b, QRect r) {
        b->setGeometry(S(r.x()), S(r.y()), S(r.width()), S(r.height()));
        return b;
    };
    sluitKnop = zet(benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton), {8, 6, 110, 30});
    helpKnop = zet(benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton), {124, 6, 100, 30});
    kopieerKnop = zet(benoemd::Knop(this, 3, QStyle::SP_DirOpenIcon), {230, 6, 170, 30});

    auto* label1 = new QLabel(QStringLiteral("Competitie:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(S(10), S(48), S(90), S(24));
    vorigeCompetitieKnop = zet(benoemd::Knop(this, 4, QStyle::SP_ArrowLeft), {104, 46, 28, 28});
    competitieKeuze = new TCompetitieKeuze(this);
    competitieKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    competitieKeuze->setGeometry(S(136), S(47), S(320), S(26));
    label1->setBuddy(competitieKeuze);
    volgendeCompetitieKnop = zet(benoemd::Knop(this, 5, QStyle::SP_ArrowRight), {460, 46, 28, 28});

    // The cycle on the row below, the progress bar in the space left of it.
    cyclusLabel = new QLabel(QStringLiteral("Cyclus:"), this);
    cyclusLabel->setObjectName(QStringLiteral("Label2"));
    cyclusLabel->setGeometry(S(10), S(84), S(90), S(24));
    vorigeCyclusKnop = zet(benoemd::Knop(this, 10, QStyle::SP_ArrowLeft), {104, 82, 28, 28});
    cyclusKeuze = new TMyComboBox(this);
    cyclusKeuze->setObjectName(QStringLiteral("MyComboBox2"));
    cyclusKeuze->setGeometry(S(136), S(83), S(60), S(26));
    cyclusLabel->setBuddy(cyclusKeuze);
    volgendeCyclusKnop = zet(benoemd::Knop(this, 11, QStyle::SP_ArrowRight), {200, 82, 28, 28});
    voortgangsbalk = new TVoortgangsBalk(this);
    voortgangsbalk->setGeometry(S(240), S(85), S(248), S(22));
    voortgangsbalk->hide();

    // The pages' controls under the names of this dialog's form texts.
    const Verzendnamen namen{{"Label3", "Edit5"},
                             {"Label4", "Edit6"},
                             {nullptr, nullptr},
                             {"Label5", "Edit7"},
                             {"Label6", "Edit8"},
                             "BitBtn9",
                             {"Label7", "Edit1", "BitBtn6"},
                             {"Label8", "Edit2", "BitBtn7"},
                             {"Label9", "Edit3"},
                             {"Label10", "Edit4"},
                             {nullptr, nullptr},
                             {"Label11", "Memo1"},
                             "BitBtn8"};
    Paginas = new TVerzendPaginas(this, namen, 330);
    Paginas->move(S(8), S(118));

    connect(sluitKnop, &QPushButton::clicked, this, &TWebsiteForm::reject);
    HelpBij(helpKnop, d_, HelpOnderwerp::CompBestMaakWebsite);
    connect(kopieerKnop, &QPushButton::clicked, this, &TWebsiteForm::KopieerNaarMap);
    // The step helper gets two functions rather than values: one reads the current group at the
    // moment of the step, the other goes through KiesGroep, so that buttons, keys and the box
    // itself all follow the same route.
    competitieStap = CompetitieStap(competitieKeuze, [this] { return sel_.HuidigeGroep; }, [this](int groep) { KiesGroep(groep); });
    competitieStap.Verbind(vorigeCompetitieKnop, volgendeCompetitieKnop);
    connect(Paginas->VerstuurKnop, &QPushButton::clicked, this, &TWebsiteForm::VerstuurEmail);
    connect(Paginas->UploadKnop, &QPushButton::clicked, this, &TWebsiteForm::UploadPaginas);
    connect(competitieKeuze, &TCompetitieKeuze::Gekozen, this, &TWebsiteForm::KiesGroep);
    connect(vorigeCyclusKnop, &QPushButton::clicked, this, &TWebsiteForm::VorigeCyclus);
    connect(volgendeCyclusKnop, &QPushButton::clicked, this, &TWebsiteForm::VolgendeCyclus);
    // QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so
    // KiesCyclus can put the box on another line without being called again.
    connect(cyclusKeuze, &QComboBox::activated, this, [this](int index) {
        if (const std::optional<int> c = GekozenNummer(cyclusKeuze, index))
            KiesCyclus(*c);
    });
    setFixedSize(S(500), S(456));

    // getExistingDirectory gives an empty string when the user cancels, and KopieerNaarMap stops
    // on that; a replacement must keep to the same answer.
    KiesMap = [this](const QString& start) {
        return QFileDialog::getExistingDirectory(this, p_.Bericht(tekst::Website::KiesMap), start);
    };
    // No value means the address dialog was cancelled, which stays distinct from an accepted but
    // empty list of addresses.
    KiesAdressen = [this](const QString& adressen) -> std::optional<QString> {
        TEmailadressenForm f(p_, d_, this);
        f.Adressen = adressen;
        if (f.exec() != QDialog::Accepted)
            return std::nullopt;
        return f.Adressen;
    };
    // Calls the member at the time of use instead of copying it, so a KiesAdressen replaced after
    // construction also takes effect on the pages.
    Paginas->KiesAdressen = [this](const QString& adressen) { return KiesAdressen(adressen); };
    // A copy, so that stepping through competitions and cycles here leaves the program's own
    // selection alone.
    sel_ = p_.sel;
    BepaalStartenEindronde(p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep], sel_);
}

TWebsiteForm::~TWebsiteForm() = default;

// Qt sends a show event each time the window appears, also when it is restored from minimised. The
// flag lets FormShow run only the first time; a second run would put the proposed values over what
// the user has typed.
void TWebsiteForm::showEvent(QShowEvent* e)
{
    if (!getoond_)
        FormShow();
    QDialog::showEvent(e);
}

void TWebsiteForm::FormShow()
{
    getoond_ = true;
    LeesObjectTekst(p_, tekst::Website::plaats, this);
    Paginas->Toon(UploadVoorstel(p_.AlgemeneGegevens));
    Paginas->Toon(EmailVoorstel(p_.AlgemeneGegevens));
    // The box must be filled before PlaatsCompetitieKeuze, which takes its width from the size
    // hint of the filled box.
    competitieKeuze->Vul(p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen, sel_.HuidigeGroep);
    PlaatsCompetitieKeuze();
    VulCycli();
    Paginas->ToonWebsite();
    competitieKeuze->setFocus();
}

// QRect::right() is the last pixel inside the rectangle, hence the + 1. At 96 pixels per inch a
// box of 320 from x = 136 puts the button at 136 + 320 + 4 = 460 and the dialog at 460 + 28 + 12 =
// 500, the constructor's layout. A size hint of 400 moves the button to 540 and widens the dialog
// to 580.
void TWebsiteForm::PlaatsCompetitieKeuze()
{
    const Schaal S(*this);
    QRect plek = competitieKeuze->geometry();
    plek.setWidth(std::max(S(320), competitieKeuze->sizeHint().width()));
    competitieKeuze->setGeometry(plek);
    volgendeCompetitieKnop->move(plek.right() + 1 + S(4), volgendeCompetitieKnop->y());
    setFixedSize(std::max(S(500), volgendeCompetitieKnop->geometry().right() + 1 + S(12)), S(456));
}

// The competition step has first call on the key. The cycle steps count only while the cycle box
// is visible; otherwise the key goes on to QDialog, which also handles Escape.
void TWebsiteForm::keyPressEvent(QKeyEvent* e)
{
    const Stap stap = NavigatieStap(e);
    if (competitieStap.Toets(stap))
        return;
    switch (stap) {
    case Stap::Terug:
        if (cyclusKeuze->isVisible()) {
            VorigeCyclus();
            return;
        }
        break;
    case Stap::Verder:
        if (cyclusKeuze->isVisible()) {
            VolgendeCyclus();
            return;
        }
        break;
    default: break;
    }
    QDialog::keyPressEvent(e);
}

// Groups are numbered from 1. A number out of range is ignored, and so is the group already shown,
// which thereby keeps its pages.
void TWebsiteForm::KiesGroep(int groep)
{
    if (groep < 1 || groep > p_.Jaargegevens.AantalGroepen || groep == sel_.HuidigeGroep)
        return;
    sel_.HuidigeGroep = groep;
    BepaalStartenEindronde(p_.Competitiegegevens.Gegevens[groep], sel_);
    site_.reset(); // the pages of another competition are made anew when they are sent
    competitieKeuze->Kies(groep);
    VulCycli();
}

void TWebsiteForm::VulCycli()
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    const bool tonen = c.AantalCycli > 1 && c.CompetitiePerCyclus;
    VulCyclusKeuze(cyclusKeuze, c);
    // Looked up by its text, not by position. When the current cycle is not in the list, findText
    // gives -1 and the box shows no choice.
    cyclusKeuze->setCurrentIndex(cyclusKeuze->findText(QString::number(sel_.HuidigeCyclus)));
    for (QWidget* w : std::initializer_list<QWidget*>{cyclusLabel, cyclusKeuze, vorigeCyclusKnop, volgendeCyclusKnop})
        w->setVisible(tonen);
}

// Refuses a cycle that has not begun and leaves sel_ and site_ untouched. With 4 cycles of which 2
// have begun, asking for 3 gives a warning that ends in 4, the number of cycles, and the box
// returns to the current one. Choosing the cycle already shown does nothing, so its pages are
// kept.
void TWebsiteForm::KiesCyclus(int cyclus)
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    // A cycle that has not begun has no rounds to show: refused as a number out of range.
    if (!CyclusBegonnen(c, cyclus)) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::Scoretabel::BuitenBereik) + QLatin1Char(' ') + QString::number(c.AantalCycli));
        // The user's pick has already changed the box, so it has to be put back to agree with
        // sel_.
        cyclusKeuze->setCurrentIndex(cyclusKeuze->findText(QString::number(sel_.HuidigeCyclus)));
        return;
    }
    if (cyclus == sel_.HuidigeCyclus)
        return;
    // The pages of the cycle chosen are made when they are sent, an earlier cycle's standings worked out
    // in memory.
    sel_.HuidigeRonde = ZetCyclus(c, sel_, cyclus);
    site_.reset();
    cyclusKeuze->setCurrentIndex(cyclusKeuze->findText(QString::number(sel_.HuidigeCyclus)));
}

void TWebsiteForm::VorigeCyclus()
{
    if (sel_.HuidigeCyclus > 1)
        KiesCyclus(sel_.HuidigeCyclus - 1);
}

// Tests for itself whether the next cycle exists and has begun, so stepping past the last one does
// nothing, where a direct call of KiesCyclus would show the warning. The count is compared first,
// so CyclusBegonnen is not asked about a cycle beyond it.
void TWebsiteForm::VolgendeCyclus()
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    if (sel_.HuidigeCyclus < c.AantalCycli && CyclusBegonnen(c, sel_.HuidigeCyclus + 1))
        KiesCyclus(sel_.HuidigeCyclus + 1);
}

website::WebsiteVersturen TWebsiteForm::Versturen()
{
    website::WebsiteVersturen v(LijstOmgeving::Van(p_));
    v.FtpCaBestand = FtpCaBestand;
    // The windows keep being painted while a network call waits; what the user does meanwhile waits
    // until the action is done, so no second action can start inside the first.
    v.Wachten = [](qint64, qint64) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    };
    v.Stappen = voortgangsbalk->Voortgang();
    return v;
}

// The result refers into site_ and is valid until KiesGroep or KiesCyclus clears it. Until then a
// second action sends the same pages, made with the date and time of the first.
const website::Site& TWebsiteForm::Pagina()
{
    if (!site_) {
        // The competition's current cycle up to its last entered round, as the lists show it; the
        // program's own selection stays as it is.
        LijstOmgeving o = LijstOmgeving::Van(p_);
        o.kern.sel = sel_;
        p_.ui.status(p_.Bericht(tekst::Website::StatusMaken));
        site_ = website::MaakSite(o, QDateTime::currentDateTime(), voortgangsbalk->Voortgang());
        voortgangsbalk->hide();
        p_.ui.status(QString());
    }
    return *site_;
}

void TWebsiteForm::KopieerNaarMap()
{
    QString map = KiesMap(p_.mappen.WebsitePath.isEmpty() ? p_.mappen.DocumentenMap : p_.mappen.WebsitePath);
    if (map.isEmpty())
        return;
    // The slash is added before the comparison, since the path is stored here with one; otherwise
    // the same folder could count as a new one.
    map = WithSlash(map);
    if (map != p_.mappen.WebsitePath) {
        p_.mappen.WebsitePath = map;
        // Without a settings file the folder is remembered only in memory.
        if (p_.instellingen)
            p_.instellingen->setValue(SettingsFile::WebsitePath, map);
    }
    Versturen().Kopieer(Pagina(), map);
    voortgangsbalk->hide();
}

// Copies the fields from the kit's EmailVelden to the website's own type of the same name. What
// was entered as CC goes into the BCC field.
void TWebsiteForm::VerstuurEmail()
{
    const EmailVelden e = Paginas->Email();
    website::EmailVelden v;
    v.Naar = e.Naar;
    v.BCC = e.CC;
    v.Afzender = e.Afzender;
    v.Onderwerp = e.Onderwerp;
    v.Bericht = e.Bericht;
    Versturen().Email(Pagina(), v);
    voortgangsbalk->hide();
}

void TWebsiteForm::UploadPaginas()
{
    WebsiteVelden u = Paginas->Upload();
    // Filled by position, so the order here must follow that of the fields in FtpVelden. It is a
    // named variable because its Directory is read back after the upload.
    website::FtpVelden v{u.Gebruiker, u.Wachtwoord, u.Host, u.Directory};
    Versturen().Upload(Pagina(), v);
    voortgangsbalk->hide();
    // The server's path of the folder, as the upload found it.
    u.Directory = v.Directory;
    // The whole set read at the start is shown again, so only the folder can differ from what the
    // user entered.
    Paginas->Toon(u);
}

} // namespace club

#include "moc_websiteform.cpp"
