#include "websiteform.h"

#include "app/lists/emailadressen.h"
#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/navigatietoetsen.h"
#include "app/ui/lists/emailadressenform.h"
#include "competition/ronden.h"
#include "competition/standings/herberekening.h"
#include "competition/standings/ui/competitiekeuze.h"
#include "competition/standings/ui/standui.h"
#include "app/ui/kit/mycontrols.h"
#include "platform/folders.h"
#include "platform/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

namespace club {

TWebsiteForm::TWebsiteForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("WebsiteForm"));
    setWindowTitle(QStringLiteral("Maak bestanden voor de website"));
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };
    // A button at its place at 96 pixels per inch.
    const auto zet = [&](QPushButton* b, QRect r) {
        b->setGeometry(S(r.x()), S(r.y()), S(r.width()), S(r.height()));
        return b;
    };
    BitBtn1 = zet(benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton), {8, 6, 110, 30});
    BitBtn2 = zet(benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton), {124, 6, 100, 30});
    BitBtn3 = zet(benoemd::Knop(this, 3, QStyle::SP_DirOpenIcon), {230, 6, 170, 30});

    auto* label1 = new QLabel(QStringLiteral("Competitie:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(S(10), S(48), S(90), S(24));
    BitBtn4 = zet(benoemd::Knop(this, 4, QStyle::SP_ArrowLeft), {104, 46, 28, 28});
    MyComboBox1 = new TCompetitieKeuze(this);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    MyComboBox1->setGeometry(S(136), S(47), S(320), S(26));
    label1->setBuddy(MyComboBox1);
    BitBtn5 = zet(benoemd::Knop(this, 5, QStyle::SP_ArrowRight), {460, 46, 28, 28});

    // The cycle on the row below, the progress bar in the space left of it.
    Label2 = new QLabel(QStringLiteral("Cyclus:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(S(10), S(84), S(90), S(24));
    BitBtn10 = zet(benoemd::Knop(this, 10, QStyle::SP_ArrowLeft), {104, 82, 28, 28});
    MyComboBox2 = new TMyComboBox(this);
    MyComboBox2->setObjectName(QStringLiteral("MyComboBox2"));
    MyComboBox2->setGeometry(S(136), S(83), S(60), S(26));
    Label2->setBuddy(MyComboBox2);
    BitBtn11 = zet(benoemd::Knop(this, 11, QStyle::SP_ArrowRight), {200, 82, 28, 28});
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(S(240), S(85), S(248), S(22));
    ProgressBar1->hide();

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

    connect(BitBtn1, &QPushButton::clicked, this, &TWebsiteForm::reject);
    HelpBij(BitBtn2, d_, HelpOnderwerp::CompBestMaakWebsite);
    connect(BitBtn3, &QPushButton::clicked, this, &TWebsiteForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TWebsiteForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TWebsiteForm::BitBtn5Click);
    connect(Paginas->VerstuurKnop, &QPushButton::clicked, this, &TWebsiteForm::VerstuurEmail);
    connect(Paginas->UploadKnop, &QPushButton::clicked, this, &TWebsiteForm::UploadPaginas);
    connect(MyComboBox1, &TCompetitieKeuze::Gekozen, this, &TWebsiteForm::KiesGroep);
    connect(BitBtn10, &QPushButton::clicked, this, &TWebsiteForm::BitBtn10Click);
    connect(BitBtn11, &QPushButton::clicked, this, &TWebsiteForm::BitBtn11Click);
    connect(MyComboBox2, &QComboBox::activated, this, [this](int index) {
        if (const std::optional<int> c = GekozenNummer(MyComboBox2, index))
            KiesCyclus(*c);
    });
    setFixedSize(S(500), S(456));

    KiesMap = [this](const QString& start) {
        return QFileDialog::getExistingDirectory(this, Versturen().Tekst(website::tekst::KiesMap), start);
    };
    KiesAdressen = [this](const QString& adressen) -> std::optional<QString> {
        TEmailadressenForm f(p_, d_, this);
        f.Adressen = adressen;
        if (f.exec() != QDialog::Accepted)
            return std::nullopt;
        return f.Adressen;
    };
    Paginas->KiesAdressen = [this](const QString& adressen) { return KiesAdressen(adressen); };
    sel_ = p_.sel;
    BepaalStartenEindronde(p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep], sel_);
}

TWebsiteForm::~TWebsiteForm() = default;

void TWebsiteForm::showEvent(QShowEvent* e)
{
    if (!getoond_)
        FormShow();
    QDialog::showEvent(e);
}

void TWebsiteForm::FormShow()
{
    getoond_ = true;
    LeesObjectTekst(p_, website::Hmnu, website::Mnu, website::Smnu, website::Prog, this);
    Paginas->Toon(UploadVoorstel(p_.AlgemeneGegevens));
    Paginas->Toon(EmailVoorstel(p_.AlgemeneGegevens));
    MyComboBox1->Vul(p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen, sel_.HuidigeGroep);
    VulCycli();
    Paginas->ToonWebsite();
    MyComboBox1->setFocus();
}

void TWebsiteForm::keyPressEvent(QKeyEvent* e)
{
    switch (NavigatieStap(e)) {
    case Stap::VorigeCompetitie: BitBtn4Click(); return;
    case Stap::VolgendeCompetitie: BitBtn5Click(); return;
    case Stap::Terug:
        if (MyComboBox2->isVisible()) {
            BitBtn10Click();
            return;
        }
        break;
    case Stap::Verder:
        if (MyComboBox2->isVisible()) {
            BitBtn11Click();
            return;
        }
        break;
    default: break;
    }
    QDialog::keyPressEvent(e);
}

void TWebsiteForm::KiesGroep(int groep)
{
    if (groep < 1 || groep > p_.Jaargegevens.AantalGroepen || groep == sel_.HuidigeGroep)
        return;
    Herstel();
    sel_.HuidigeGroep = groep;
    BepaalStartenEindronde(p_.Competitiegegevens.Gegevens[groep], sel_);
    site_.reset(); // the pages of another competition are made anew when they are sent
    MyComboBox1->Kies(groep);
    VulCycli();
}

void TWebsiteForm::BitBtn4Click()
{
    KiesGroep(sel_.HuidigeGroep - 1);
}

void TWebsiteForm::BitBtn5Click()
{
    KiesGroep(sel_.HuidigeGroep + 1);
}

void TWebsiteForm::VulCycli()
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    const bool tonen = c.AantalCycli > 1 && c.CompetitiePerCyclus;
    VulCyclusKeuze(MyComboBox2, c);
    MyComboBox2->setCurrentIndex(MyComboBox2->findText(QString::number(sel_.HuidigeCyclus)));
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, MyComboBox2, BitBtn10, BitBtn11})
        w->setVisible(tonen);
}

void TWebsiteForm::KiesCyclus(int cyclus)
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    // A cycle that has not begun has no rounds to show: refused as a number out of range.
    if (!CyclusBegonnen(c, cyclus)) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(3, 2, 11, 0, 2) + QLatin1Char(' ') + QString::number(c.AantalCycli));
        MyComboBox2->setCurrentIndex(MyComboBox2->findText(QString::number(sel_.HuidigeCyclus)));
        return;
    }
    if (cyclus == sel_.HuidigeCyclus)
        return;
    Herbereken(ZetCyclus(c, sel_, cyclus));
    site_.reset(); // the pages of the cycle chosen are made when they are sent
    MyComboBox2->setCurrentIndex(MyComboBox2->findText(QString::number(sel_.HuidigeCyclus)));
}

void TWebsiteForm::BitBtn10Click()
{
    if (sel_.HuidigeCyclus > 1)
        KiesCyclus(sel_.HuidigeCyclus - 1);
}

void TWebsiteForm::BitBtn11Click()
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    if (sel_.HuidigeCyclus < c.AantalCycli && CyclusBegonnen(c, sel_.HuidigeCyclus + 1))
        KiesCyclus(sel_.HuidigeCyclus + 1);
}

void TWebsiteForm::Herbereken(int ronde)
{
    StandOmgeving o = StandOmgevingVan(p_, sel_);
    HerberekenTotRonde(o, ronde);
    sel_.HuidigeRonde = o.kern.sel.HuidigeRonde;
}

void TWebsiteForm::Herstel()
{
    const int laatste = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep].LaatstIngevoerdeRonde;
    if (sel_.HuidigeRonde != laatste)
        Herbereken(laatste);
}

void TWebsiteForm::done(int r)
{
    Herstel();
    QDialog::done(r);
}

void TWebsiteForm::Stap(int gedaan, int totaal)
{
    ProgressBar1->setRange(0, std::max(1, totaal));
    ProgressBar1->setValue(std::min(gedaan, totaal));
    ProgressBar1->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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
    v.Stappen = [this](int gedaan, int totaal) { Stap(gedaan, totaal); };
    return v;
}

const website::Site& TWebsiteForm::Pagina()
{
    if (!site_) {
        // The competition's current cycle up to its last entered round, as the lists show it; the
        // program's own selection stays as it is.
        LijstOmgeving o = LijstOmgeving::Van(p_);
        o.kern.sel = sel_;
        p_.ui.status(Versturen().Tekst(website::tekst::StatusMaken));
        site_ = website::MaakSite(o, QDateTime::currentDateTime(), [this](int gedaan, int totaal) { Stap(gedaan, totaal); });
        ProgressBar1->hide();
        p_.ui.status(QString());
    }
    return *site_;
}

void TWebsiteForm::BitBtn3Click()
{
    QString map = KiesMap(p_.mappen.WebsitePath.isEmpty() ? p_.mappen.DocumentenMap : p_.mappen.WebsitePath);
    if (map.isEmpty())
        return;
    map = WithSlash(map);
    if (map != p_.mappen.WebsitePath) {
        p_.mappen.WebsitePath = map;
        if (p_.instellingen)
            p_.instellingen->setValue(SettingsFile::WebsitePath, map);
    }
    Versturen().Kopieer(Pagina(), map);
    ProgressBar1->hide();
}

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
    ProgressBar1->hide();
}

void TWebsiteForm::UploadPaginas()
{
    WebsiteVelden u = Paginas->Upload();
    website::FtpVelden v{u.Gebruiker, u.Wachtwoord, u.Host, u.Directory};
    Versturen().Upload(Pagina(), v);
    ProgressBar1->hide();
    // The server's path of the folder, as the upload found it.
    u.Directory = v.Directory;
    Paginas->Toon(u);
}

} // namespace club

#include "moc_websiteform.cpp"
