#include "opslaanform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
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

namespace t = opslaantekst;

QString OpslaanMap(Programma& p, SoortBestand soort)
{
    QString& map = soort == SoortBestand::Export ? p.mappen.ExportPath : p.mappen.FilePath;
    if (map.isEmpty() || !QDir(map).exists())
        map = p.mappen.DocumentenMap;
    return map;
}

void OnthoudMap(Programma& p, SoortBestand soort, const QString& gekozenBestand)
{
    const QString map = WithSlash(QFileInfo(gekozenBestand).absolutePath());
    const bool export_ = soort == SoortBestand::Export;
    QString& huidig = export_ ? p.mappen.ExportPath : p.mappen.FilePath;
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
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };

    auto knop = [&](QWidget* ouder, int nr, QStyle::StandardPixmap icoon, QRect r) {
        QPushButton* b = benoemd::Knop(ouder, nr, icoon);
        b->setGeometry(S(r.x()), S(r.y()), S(r.width()), S(r.height()));
        return b;
    };
    BitBtn1 = knop(this, 1, QStyle::SP_DialogCloseButton, {8, 6, 100, 30});
    BitBtn2 = knop(this, 2, QStyle::SP_DialogHelpButton, {114, 6, 100, 30});
    BitBtn3 = knop(this, 3, QStyle::SP_DialogSaveButton, {220, 6, 100, 30});

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(S(8), S(44), S(484), S(378));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QStringLiteral("&Website"));
    PageControl1->addTab(TabSheet2, QStringLiteral("&Email"));

    // Label n stands before Edit n.
    auto regel = [&](QWidget* pagina, int nr, const char* tekst, int y, int breedte = 270) {
        auto* l = new QLabel(QString::fromUtf8(tekst), pagina);
        l->setObjectName(QStringLiteral("Label%1").arg(nr));
        l->setGeometry(S(10), S(y), S(120), S(24));
        auto* e = new QLineEdit(pagina);
        e->setObjectName(QStringLiteral("Edit%1").arg(nr));
        e->setGeometry(S(135), S(y), S(breedte), S(24));
        l->setBuddy(e);
        return e;
    };
    Edit6 = regel(TabSheet1, 6, "Gebruikersnaam:", 15);
    Edit7 = regel(TabSheet1, 7, "Wachtwoord:", 50);
    Edit7->setEchoMode(QLineEdit::Password);
    Edit8 = regel(TabSheet1, 8, "Bestandsnaam:", 85);
    Edit9 = regel(TabSheet1, 9, "FTP host adres:", 120);
    Edit10 = regel(TabSheet1, 10, "Directory:", 155);
    BitBtn8 = knop(TabSheet1, 8, QStyle::SP_DirOpenIcon, {410, 84, 30, 26});
    BitBtn9 = knop(TabSheet1, 9, QStyle::SP_ArrowUp, {330, 300, 110, 32});

    Edit1 = regel(TabSheet2, 1, "Naar:", 15);
    Edit2 = regel(TabSheet2, 2, "CC:", 50);
    Edit3 = regel(TabSheet2, 3, "Afzender:", 85);
    Edit4 = regel(TabSheet2, 4, "Onderwerp:", 120);
    Edit5 = regel(TabSheet2, 5, "Bestandsnaam:", 155);
    BitBtn4 = knop(TabSheet2, 4, QStyle::SP_FileDialogContentsView, {410, 14, 30, 26});
    BitBtn5 = knop(TabSheet2, 5, QStyle::SP_FileDialogContentsView, {410, 49, 30, 26});
    BitBtn6 = knop(TabSheet2, 6, QStyle::SP_DirOpenIcon, {410, 154, 30, 26});
    auto* bericht = new QLabel(QStringLiteral("Bericht:"), TabSheet2);
    bericht->setObjectName(QStringLiteral("Label11"));
    bericht->setGeometry(S(10), S(190), S(120), S(24));
    Memo1 = new QPlainTextEdit(TabSheet2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(S(135), S(190), S(305), S(100));
    Memo1->setTabChangesFocus(true);
    bericht->setBuddy(Memo1);
    BitBtn7 = knop(TabSheet2, 7, QStyle::SP_ArrowRight, {330, 300, 110, 32});
    setTabOrder(Edit6, Edit7);
    setTabOrder(Edit7, Edit8);
    setTabOrder(Edit8, Edit9);
    setTabOrder(Edit9, Edit10);
    setTabOrder(Edit10, BitBtn9);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);
    setTabOrder(Edit4, Edit5);
    setTabOrder(Edit5, Memo1);
    setTabOrder(Memo1, BitBtn7);

    connect(BitBtn1, &QPushButton::clicked, this, &TOpslaanForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TOpslaanForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TOpslaanForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TOpslaanForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TOpslaanForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TOpslaanForm::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TOpslaanForm::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TOpslaanForm::BitBtn8Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TOpslaanForm::BitBtn9Click);
    // "Email" and "Upload" are both default buttons: Enter presses the one of the page shown.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TOpslaanForm::ZetStandaardKnop);

    setFixedSize(S(500), S(430));

    KiesOpslaanBestand = [this](const QString& start, const QString& filter) {
        return QFileDialog::getSaveFileName(this, QString(), start, filter, nullptr, QFileDialog::DontConfirmOverwrite);
    };
    KiesBestand = [this](const QString& start, const QString& filter) {
        return QFileDialog::getOpenFileName(this, QString(), start, filter);
    };
    KiesAdressen = [this](const QString& adressen) -> std::optional<QString> {
        TEmailadressenForm f(p_, d_, this);
        f.Adressen = adressen;
        if (f.exec() != QDialog::Accepted)
            return std::nullopt;
        return f.Adressen;
    };
}

TOpslaanForm::~TOpslaanForm() = default;

void TOpslaanForm::showEvent(QShowEvent* e)
{
    if (!getoond_)
        FormShow();
    QDialog::showEvent(e);
}

void TOpslaanForm::FormShow()
{
    getoond_ = true;
    LeesObjectTekst(p_, t::Hmnu, t::Mnu, t::Smnu, t::Prog, this);
    const TAlgemeen& a = p_.AlgemeneGegevens;
    Edit6->setText(a.Gebruiker);
    Edit7->setText(a.Wachtwoord);
    Edit8->setText(DestinationFile);
    Edit9->setText(a.WebsiteURL);
    Edit10->setText(a.ServerDir);
    Edit1->setText(a.EmailAdressen);
    Edit2->clear();
    Edit3->setText(a.EigenEmail);
    Edit4->clear();
    Edit5->setText(DestinationFile);
    Memo1->clear();

    versturen_ = std::make_unique<BestandVersturen>(LijstOmgeving::Van(p_), SourceFile, DestinationFile);
    versturen_->SMTPServer = a.SMTPServer;
    // The windows keep being painted while a network call waits; what the user does meanwhile waits
    // until the action is done, so no second action can start inside the first.
    versturen_->Voortgang = [](qint64, qint64) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    };
    PageControl1->setCurrentWidget(TabSheet1);
    ZetStandaardKnop(PageControl1->currentIndex());
}

void TOpslaanForm::ZetStandaardKnop(int pagina)
{
    const bool website = PageControl1->widget(pagina) == TabSheet1;
    BitBtn9->setDefault(website);
    BitBtn7->setDefault(!website);
}

void TOpslaanForm::BitBtn1Click()
{
    accept();
}

void TOpslaanForm::BitBtn2Click()
{
    ToonHelp(d_, HelpOnderwerp::Opslaan);
}

void TOpslaanForm::BitBtn3Click()
{
    if (!versturen_)
        FormShow();
    const SoortBestand soort = versturen_->Soort();
    const QString map = OpslaanMap(p_, soort);
    // The name of the e-mail page's file in the kind's folder, also when the user browsed to a file.
    const QString gekozen = KiesOpslaanBestand(map + QFileInfo(Edit5->text()).fileName(), OpslaanFilter(Omgeving::Van(p_), soort));
    if (gekozen.isEmpty())
        return;
    Verstuurd = versturen_->SlaKopieOp(gekozen) || Verstuurd;
    OnthoudMap(p_, soort, gekozen);
}

void TOpslaanForm::KiesAdressenVoor(QLineEdit* veld)
{
    if (const std::optional<QString> adressen = KiesAdressen(veld->text()))
        veld->setText(*adressen);
}

void TOpslaanForm::BitBtn4Click()
{
    KiesAdressenVoor(Edit1);
}

void TOpslaanForm::BitBtn5Click()
{
    KiesAdressenVoor(Edit2);
}

void TOpslaanForm::Blader(QLineEdit* veld)
{
    const QString gekozen = KiesBestand(veld->text(), BladerFilter(Omgeving::Van(p_), veld->text()));
    if (!gekozen.isEmpty())
        veld->setText(QFileInfo(gekozen).absoluteFilePath());
}

void TOpslaanForm::BitBtn6Click()
{
    Blader(Edit5);
}

void TOpslaanForm::BitBtn8Click()
{
    Blader(Edit8);
}

void TOpslaanForm::BitBtn7Click()
{
    if (!versturen_)
        FormShow();
    EmailVelden v;
    v.Naar = Edit1->text();
    v.CC = Edit2->text();
    v.Afzender = Edit3->text();
    v.Onderwerp = Edit4->text();
    v.Bestandsnaam = Edit5->text();
    v.Bericht = Memo1->toPlainText();
    Verstuurd = versturen_->VerstuurEmail(v) || Verstuurd;
}

void TOpslaanForm::BitBtn9Click()
{
    if (!versturen_)
        FormShow();
    WebsiteVelden v;
    v.Gebruiker = Edit6->text();
    v.Wachtwoord = Edit7->text();
    v.Bestandsnaam = Edit8->text();
    v.Host = Edit9->text();
    v.Directory = Edit10->text();
    Verstuurd = versturen_->Upload(v) || Verstuurd;
    Edit10->setText(v.Directory);
}

} // namespace club

#include "moc_opslaanform.cpp"
