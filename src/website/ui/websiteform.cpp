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

namespace club {

TWebsiteForm::TWebsiteForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("WebsiteForm"));
    setWindowTitle(QStringLiteral("Maak bestanden voor de website"));
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };
    auto knop = [&](QWidget* ouder, int nr, QStyle::StandardPixmap icoon, QRect r) {
        QPushButton* b = benoemd::Knop(ouder, nr, icoon);
        b->setGeometry(S(r.x()), S(r.y()), S(r.width()), S(r.height()));
        return b;
    };
    BitBtn1 = knop(this, 1, QStyle::SP_DialogCloseButton, {8, 6, 110, 30});
    BitBtn2 = knop(this, 2, QStyle::SP_DialogHelpButton, {124, 6, 100, 30});
    BitBtn3 = knop(this, 3, QStyle::SP_DirOpenIcon, {230, 6, 170, 30});

    auto* label1 = new QLabel(QStringLiteral("Competitie:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(S(10), S(48), S(90), S(24));
    BitBtn4 = knop(this, 4, QStyle::SP_ArrowLeft, {104, 46, 28, 28});
    MyComboBox1 = new TCompetitieKeuze(this);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    MyComboBox1->setGeometry(S(136), S(47), S(320), S(26));
    label1->setBuddy(MyComboBox1);
    BitBtn5 = knop(this, 5, QStyle::SP_ArrowRight, {460, 46, 28, 28});

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(S(8), S(84), S(484), S(330));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QStringLiteral("&Website"));
    PageControl1->addTab(TabSheet2, QStringLiteral("&E-mail"));

    // Label n stands before its box.
    auto regel = [&](QWidget* pagina, int labelNr, int editNr, const char* tekst, int y, int breedte = 270) {
        auto* l = new QLabel(QString::fromUtf8(tekst), pagina);
        l->setObjectName(QStringLiteral("Label%1").arg(labelNr));
        l->setGeometry(S(10), S(y), S(120), S(24));
        auto* e = new QLineEdit(pagina);
        e->setObjectName(QStringLiteral("Edit%1").arg(editNr));
        e->setGeometry(S(135), S(y), S(breedte), S(24));
        l->setBuddy(e);
        return e;
    };
    Edit5 = regel(TabSheet1, 3, 5, "Gebruikersnaam:", 15);
    Edit6 = regel(TabSheet1, 4, 6, "Wachtwoord:", 50);
    Edit6->setEchoMode(QLineEdit::Password);
    Edit7 = regel(TabSheet1, 5, 7, "FTP host adres:", 85);
    Edit8 = regel(TabSheet1, 6, 8, "Directory:", 120);
    BitBtn9 = knop(TabSheet1, 9, QStyle::SP_ArrowUp, {330, 250, 130, 32});

    Edit1 = regel(TabSheet2, 7, 1, "Naar:", 15);
    Edit2 = regel(TabSheet2, 8, 2, "BCC:", 50);
    Edit3 = regel(TabSheet2, 9, 3, "Afzender:", 85);
    Edit4 = regel(TabSheet2, 10, 4, "Onderwerp:", 120);
    BitBtn6 = knop(TabSheet2, 6, QStyle::SP_FileDialogContentsView, {410, 14, 30, 26});
    BitBtn7 = knop(TabSheet2, 7, QStyle::SP_FileDialogContentsView, {410, 49, 30, 26});
    auto* bericht = new QLabel(QStringLiteral("Bericht:"), TabSheet2);
    bericht->setObjectName(QStringLiteral("Label11"));
    bericht->setGeometry(S(10), S(155), S(120), S(24));
    Memo1 = new QPlainTextEdit(TabSheet2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(S(135), S(155), S(305), S(85));
    Memo1->setTabChangesFocus(true);
    bericht->setBuddy(Memo1);
    BitBtn8 = knop(TabSheet2, 8, QStyle::SP_ArrowRight, {330, 250, 130, 32});

    connect(BitBtn1, &QPushButton::clicked, this, &TWebsiteForm::accept);
    HelpBij(BitBtn2, d_, HelpOnderwerp::CompBestMaakWebsite);
    connect(BitBtn3, &QPushButton::clicked, this, &TWebsiteForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TWebsiteForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TWebsiteForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> a = KiesAdressen(Edit1->text()))
            Edit1->setText(*a);
    });
    connect(BitBtn7, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> a = KiesAdressen(Edit2->text()))
            Edit2->setText(*a);
    });
    connect(BitBtn8, &QPushButton::clicked, this, &TWebsiteForm::BitBtn8Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TWebsiteForm::BitBtn9Click);
    connect(MyComboBox1, &TCompetitieKeuze::Gekozen, this, &TWebsiteForm::KiesGroep);
    // "Email" and "Upload" are both default buttons: Enter presses the one of the page shown.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TWebsiteForm::ZetStandaardKnop);
    setFixedSize(S(500), S(422));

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
    groep_ = p_.sel.HuidigeGroep;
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
    const TAlgemeen& a = p_.AlgemeneGegevens;
    Edit5->setText(a.Gebruiker);
    Edit6->setText(a.Wachtwoord);
    Edit7->setText(a.WebsiteURL);
    Edit8->setText(a.ServerDir);
    Edit1->setText(a.EmailAdressen);
    Edit2->clear();
    Edit3->setText(a.EigenEmail);
    Edit4->clear();
    Memo1->clear();
    MyComboBox1->Vul(p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen, groep_);
    PageControl1->setCurrentWidget(TabSheet1);
    ZetStandaardKnop(PageControl1->currentIndex());
    MyComboBox1->setFocus();
}

void TWebsiteForm::ZetStandaardKnop(int pagina)
{
    const bool website = PageControl1->widget(pagina) == TabSheet1;
    BitBtn9->setDefault(website);
    BitBtn8->setDefault(!website);
}

void TWebsiteForm::keyPressEvent(QKeyEvent* e)
{
    switch (NavigatieStap(e)) {
    case Stap::VorigeCompetitie: BitBtn4Click(); return;
    case Stap::VolgendeCompetitie: BitBtn5Click(); return;
    default: break;
    }
    QDialog::keyPressEvent(e);
}

void TWebsiteForm::KiesGroep(int groep)
{
    if (groep < 1 || groep > p_.Jaargegevens.AantalGroepen || groep == groep_)
        return;
    groep_ = groep;
    site_.reset(); // the pages of another competition are made anew when they are sent
    MyComboBox1->Kies(groep);
}

void TWebsiteForm::BitBtn4Click()
{
    KiesGroep(groep_ - 1);
}

void TWebsiteForm::BitBtn5Click()
{
    KiesGroep(groep_ + 1);
}

website::WebsiteVersturen TWebsiteForm::Versturen() const
{
    website::WebsiteVersturen v(LijstOmgeving::Van(p_));
    v.FtpCaBestand = FtpCaBestand;
    // The windows keep being painted while a network call waits; what the user does meanwhile waits
    // until the action is done, so no second action can start inside the first.
    v.Voortgang = [](qint64, qint64) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    };
    return v;
}

const website::Site& TWebsiteForm::Pagina()
{
    if (!site_) {
        // The competition's current cycle up to its last entered round, as the lists show it; the
        // program's own selection stays as it is.
        LijstOmgeving o = LijstOmgeving::Van(p_);
        o.kern.sel.HuidigeGroep = groep_;
        BepaalStartenEindronde(p_.Competitiegegevens.Gegevens[groep_], o.kern.sel);
        p_.ui.status(Versturen().Tekst(website::tekst::StatusMaken));
        site_ = website::MaakSite(o, QDateTime::currentDateTime());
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
}

void TWebsiteForm::BitBtn8Click()
{
    website::EmailVelden v;
    v.Naar = Edit1->text();
    v.BCC = Edit2->text();
    v.Afzender = Edit3->text();
    v.Onderwerp = Edit4->text();
    v.Bericht = Memo1->toPlainText();
    Versturen().Email(Pagina(), v);
}

void TWebsiteForm::BitBtn9Click()
{
    website::FtpVelden v{Edit5->text(), Edit6->text(), Edit7->text(), Edit8->text()};
    Versturen().Upload(Pagina(), v);
    Edit8->setText(v.Directory);
}

} // namespace club

#include "moc_websiteform.cpp"
