// The general settings dialog.
#include "algemeenform.h"


#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/ui/lists/emailadressenform.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace club {

namespace {

constexpr int Hmnu = 1, Mnu = 1, Smnu = 1, Prog = 0;

// The picture types the main window shows, in both letter cases: the file systems here tell them apart.
const QString VoorplaatFilter = QStringLiteral(
    "All files (*.BMP *.JPG *.ICO *.bmp *.jpg *.jpeg *.ico);;Bitmap files (*.BMP *.bmp);;"
    "JPEG Image files (*.JPG *.jpg *.jpeg);;Icon files (*.ICO *.ico)");

// Which control edits which field of the general settings, with the chooser button beside it and
// the swatch of a colour: the one place where the dialog's control names (by which the text table
// knows them) meet the record's fields and the folders.
struct VeldRegel {
    const Field<TAlgemeen>& veld;
    const char* besturing;
    const char* kiezer = nullptr;
    const char* staal = nullptr;
};
template <auto M>
VeldRegel Regel(const char* besturing, const char* kiezer = nullptr, const char* staal = nullptr)
{
    return VeldRegel{fieldOf<M>(), besturing, kiezer, staal};
}

const std::vector<VeldRegel>& VeldRegels()
{
    static const std::vector<VeldRegel> regels{
        Regel<&TAlgemeen::Maand>("Edit3"),
        Regel<&TAlgemeen::LeeftijdSeniorenVanaf>("Edit27"),
        Regel<&TAlgemeen::JaargegVergrendeld>("CheckBox6"),
        Regel<&TAlgemeen::ExportXML>("CheckBox7"),
        Regel<&TAlgemeen::Ledenregistratie>("CheckBox2"),
        Regel<&TAlgemeen::Internecompetitie>("CheckBox3"),
        Regel<&TAlgemeen::Externecompetitie>("CheckBox4"),
        Regel<&TAlgemeen::Financieleregistratie>("CheckBox5"),
        Regel<&TAlgemeen::Taal>("MyComboBox1"),

        Regel<&TAlgemeen::Voorplaat>("Edit11", "BitBtn4"),
        Regel<&TAlgemeen::AantalSchermRegels>("Edit26"),

        Regel<&TAlgemeen::LetterGrootte>("Edit1", "BitBtn13"),
        Regel<&TAlgemeen::LetterGrootteKop>("Edit5", "BitBtn14"),
        Regel<&TAlgemeen::AantalRegels>("Edit2"),
        Regel<&TAlgemeen::AantalRegelsPerGroep>("Edit4"),
        Regel<&TAlgemeen::Printvoorbeeld>("CheckBox1"),
        Regel<&TAlgemeen::AlleenPartijenPrinten>("CheckBox11"),
        Regel<&TAlgemeen::AllePartijenVanDatumPrinten>("CheckBox17"),
        Regel<&TAlgemeen::SoortIndelingOpPrintout>("CheckBox21"),
        Regel<&TAlgemeen::AantalKolommen>("Edit6"),
        Regel<&TAlgemeen::AantalMMBovenmarge>("Edit7"),
        Regel<&TAlgemeen::AantalMMLinkermarge>("Edit8"),
        Regel<&TAlgemeen::AantalMMHoogte>("Edit9"),
        Regel<&TAlgemeen::LetterGrootteEtiket>("Edit10"),

        Regel<&TAlgemeen::AlleenPartijenInHTML>("CheckBox12"),
        Regel<&TAlgemeen::GeenKopInHTML>("CheckBox13"),
        Regel<&TAlgemeen::HTMLCharsetUTF8>("CheckBox14"),
        Regel<&TAlgemeen::AllePartijenVanDatumInHTML>("CheckBox18"),
        Regel<&TAlgemeen::KruistabelMetBordpunten>("CheckBox25"),
        Regel<&TAlgemeen::HTMLWebsiteBackgrnd>("Edit33", "BitBtn12", "Edit34"),
        Regel<&TAlgemeen::AantalUitslagenRondenPerRegel>("Edit40"),
        Regel<&TAlgemeen::Scoretabelopwebsite>("CheckBox15"),
        Regel<&TAlgemeen::Kruistabelopwebsite>("CheckBox16"),
        Regel<&TAlgemeen::Indelingopwebsite>("CheckBox19"),
        Regel<&TAlgemeen::VoorlopigeIndelingopwebsite>("CheckBox20"),
        Regel<&TAlgemeen::InclRedenAfwezig>("CheckBox23"),
        Regel<&TAlgemeen::RanglijstPerRondeOpWebsite>("CheckBox26"),
        Regel<&TAlgemeen::RuimteTussenCellen>("Edit39"),
        Regel<&TAlgemeen::HTMLBorder>("CheckBox9"),
        Regel<&TAlgemeen::HTMLTransparant>("CheckBox8"),
        Regel<&TAlgemeen::HTMLHeaderBackgrnd>("Edit28", "BitBtn8", "Edit29"),
        Regel<&TAlgemeen::HTMLHeaderKleurisLijstKleur>("CheckBox10"),
        Regel<&TAlgemeen::HTMLHeaderLetterGrootte>("Edit30", "BitBtn9"),
        Regel<&TAlgemeen::HTMLBackgrnd>("Edit14", "BitBtn5", "Edit15"),
        Regel<&TAlgemeen::HTMLEvenBackgrnd>("Edit31", "BitBtn11", "Edit32"),
        Regel<&TAlgemeen::LetterGrootteHTML>("Edit16", "BitBtn10"),

        Regel<&TAlgemeen::AcceptGiroTekst>("Memo1"),
        Regel<&TAlgemeen::AantalMMBovenmargeAccept>("Edit12"),
        Regel<&TAlgemeen::AantalMMLinkermargeAccept>("Edit13"),

        Regel<&TAlgemeen::SMTPServer>("Edit21"),
        Regel<&TAlgemeen::EmailAdressen>("Edit22", "BitBtn6"),
        Regel<&TAlgemeen::EigenEmail>("Edit23"),

        Regel<&TAlgemeen::Gebruiker>("Edit18"),
        Regel<&TAlgemeen::Wachtwoord>("Edit19"),
        Regel<&TAlgemeen::WebsiteURL>("Edit20"),
        Regel<&TAlgemeen::ServerDir>("Edit24"),
        Regel<&TAlgemeen::ToonWachtwoord>("CheckBox24"),
        Regel<&TAlgemeen::FTPTLSVerplicht>("CheckBox27"),

        Regel<&TAlgemeen::DataBaseVersie>("Edit17"),
        Regel<&TAlgemeen::BackupHistorisch>("CheckBox22"),
    };
    return regels;
}

struct MapRegel {
    AlgemeenMap map;
    const char* besturing;
    const char* kiezer;
};
constexpr MapRegel mapRegels[] = {
    {AlgemeenMap::DBPath, "Edit25", "BitBtn7"},       {AlgemeenMap::DBBackupPath, "Edit38", "BitBtn18"},
    {AlgemeenMap::FilePath, "Edit35", "BitBtn15"},    {AlgemeenMap::ExportPath, "Edit36", "BitBtn16"},
    {AlgemeenMap::WebsitePath, "Edit37", "BitBtn17"},
};

const VeldRegel& RegelVan(const Field<TAlgemeen>& veld)
{
    for (const VeldRegel& r : VeldRegels())
        if (&r.veld == &veld)
            return r;
    throw std::logic_error("a field of the general settings without its control");
}

const VeldRegel* RegelVanKiezer(int knop)
{
    const QString naam = QStringLiteral("BitBtn%1").arg(knop);
    for (const VeldRegel& r : VeldRegels())
        if (r.kiezer && naam == QLatin1String(r.kiezer))
            return &r;
    return nullptr;
}

} // namespace

AlgemeenKiezers AlgemeenKiezers::Standaard()
{
    AlgemeenKiezers k;
    k.kleur = [](QWidget* eigenaar, const QColor& begin) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(begin, eigenaar);
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    };
    k.letter = [](QWidget* eigenaar, const QFont& begin) -> std::optional<QFont> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, begin, eigenaar);
        return ok ? std::optional<QFont>(f) : std::nullopt;
    };
    k.map = [](QWidget* eigenaar, const QString& titel, const QString& begin) {
        return QFileDialog::getExistingDirectory(eigenaar, titel, begin);
    };
    k.bestand = [](QWidget* eigenaar, const QString& begin, const QString& filter) {
        return QFileDialog::getOpenFileName(eigenaar, QString(), begin, filter);
    };
    return k;
}

TAlgemeenForm::TAlgemeenForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("AlgemeenForm"));
    setWindowTitle(QStringLiteral("Algemeen")); // not a table: the dialog's caption
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(Schaal(8), Schaal(6), Schaal(8), Schaal(8));
    hoofd->setSpacing(Schaal(6));

    // The top panel: save, help, cancel.
    auto* paneel = new QHBoxLayout;
    paneel->setSpacing(Schaal(4));
    using benoemd::Knop;
    QPushButton* opslaan = Knop(this, 1, QStyle::SP_DialogSaveButton, QString(), QStringLiteral("Sla op en sluit af"));
    QPushButton* help = Knop(this, 2, QStyle::SP_DialogHelpButton, QString(), QStringLiteral("Help"));
    QPushButton* annuleer = Knop(this, 3, QStyle::SP_DialogCancelButton, QString(), QStringLiteral("Annuleer"));
    for (QPushButton* b : {opslaan, help, annuleer}) {
        b->setFixedSize(Schaal(34), Schaal(30));
        controls_[b->objectName()] = b;
        paneel->addWidget(b);
    }
    opslaan->setDefault(true);
    paneel->addStretch(1);
    hoofd->addLayout(paneel);
    connect(opslaan, &QPushButton::clicked, this, &TAlgemeenForm::SlaOpEnSluit);
    connect(help, &QPushButton::clicked, this, &TAlgemeenForm::Help);
    connect(annuleer, &QPushButton::clicked, this, &TAlgemeenForm::Annuleer);

    paginas = new QTabWidget(this);
    paginas->setObjectName(QStringLiteral("PageControl1"));
    paginas->setUsesScrollButtons(false);
    hoofd->addWidget(paginas);

    MaakPaginaAlgemeen();
    MaakPaginaScherm();
    MaakPaginaPrinter();
    MaakPaginaHtml();
    MaakPaginaFacturen();
    MaakPaginaEmail();
    MaakPaginaWebsite();
    MaakPaginaDatabase();

    FormCreate();
}

TAlgemeenForm::~TAlgemeenForm() = default;

int TAlgemeenForm::Schaal(int pixels) const
{
    return qRound(pixels * logicalDpiX() / 96.0);
}

QLineEdit* TAlgemeenForm::Edit(int nr) const
{
    const auto it = controls_.find(QStringLiteral("Edit%1").arg(nr));
    return it == controls_.end() ? nullptr : qobject_cast<QLineEdit*>(it->second);
}

QCheckBox* TAlgemeenForm::CheckBox(int nr) const
{
    const auto it = controls_.find(QStringLiteral("CheckBox%1").arg(nr));
    return it == controls_.end() ? nullptr : qobject_cast<QCheckBox*>(it->second);
}

QPushButton* TAlgemeenForm::BitBtn(int nr) const
{
    const auto it = controls_.find(QStringLiteral("BitBtn%1").arg(nr));
    return it == controls_.end() ? nullptr : qobject_cast<QPushButton*>(it->second);
}

QLabel* TAlgemeenForm::Label(int nr) const
{
    const auto it = controls_.find(QStringLiteral("Label%1").arg(nr));
    return it == controls_.end() ? nullptr : qobject_cast<QLabel*>(it->second);
}

QGroupBox* TAlgemeenForm::GroupBox(int nr) const
{
    const auto it = controls_.find(QStringLiteral("GroupBox%1").arg(nr));
    return it == controls_.end() ? nullptr : qobject_cast<QGroupBox*>(it->second);
}

QWidget* TAlgemeenForm::TabSheet(int nr) const
{
    const auto it = controls_.find(QStringLiteral("TabSheet%1").arg(nr));
    return it == controls_.end() ? nullptr : it->second;
}

// Building the pages ----------------------------------------------------------------------------

namespace {

// A page's or group's grid: labels right-aligned in the first column, their boxes 3 design pixels to
// the right, choosers beside the boxes, and a last column that takes what is left.
class Raster {
public:
    Raster(QWidget* ouder, std::map<QString, QWidget*>& controls, std::function<int(int)> S)
        : ouder_(ouder), controls_(controls), S_(std::move(S)), grid_(new QGridLayout)
    {
        grid_->setHorizontalSpacing(S_(3));
        grid_->setVerticalSpacing(S_(5));
        grid_->setContentsMargins(S_(10), S_(8), S_(10), S_(8));
        grid_->setColumnStretch(kolommen, 1);
    }
    QGridLayout* grid() const { return grid_; }

    template <class W> W* maak(const QString& naam)
    {
        auto* w = new W(ouder_);
        w->setObjectName(naam);
        controls_[naam] = w;
        return w;
    }

    QLineEdit* edit(int nr, int breedte, bool alleenLezen = false)
    {
        auto* e = maak<QLineEdit>(QStringLiteral("Edit%1").arg(nr));
        e->setFixedWidth(S_(breedte));
        e->setReadOnly(alleenLezen);
        return e;
    }

    // A row: label `labelNr` with its design caption, the box and the widgets beside it.
    QLabel* regel(int labelNr, const char* tekst, QWidget* veld, std::initializer_list<QWidget*> naast = {})
    {
        auto* l = maak<QLabel>(QStringLiteral("Label%1").arg(labelNr));
        l->setText(QString::fromUtf8(tekst));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setBuddy(veld);
        grid_->addWidget(l, rij_, 0);
        grid_->addWidget(veld, rij_, 1, Qt::AlignLeft);
        // Swatches and choosers stand right beside their box, 3 pixels apart, and follow it when
        // tabbing (the order in which a call's arguments were made is not the order on screen).
        if (naast.size() > 0) {
            auto* h = new QHBoxLayout;
            h->setSpacing(S_(3));
            QWidget* vorige = veld;
            for (QWidget* w : naast) {
                h->addWidget(w);
                if (w->focusPolicy() == Qt::NoFocus)
                    continue; // a swatch
                QWidget::setTabOrder(vorige, w);
                vorige = w;
            }
            h->addStretch(1);
            grid_->addLayout(h, rij_, 2, 1, kolommen - 1);
        }
        ++rij_;
        return l;
    }

    QCheckBox* vinkje(int nr, const char* tekst, int inspringen = 0)
    {
        auto* c = maak<QCheckBox>(QStringLiteral("CheckBox%1").arg(nr));
        c->setText(QString::fromUtf8(tekst));
        if (inspringen > 0) {
            auto* h = new QHBoxLayout;
            h->setContentsMargins(S_(inspringen), 0, 0, 0);
            h->addWidget(c);
            grid_->addLayout(h, rij_++, 0, 1, kolommen + 1);
        } else {
            grid_->addWidget(c, rij_++, 0, 1, kolommen + 1);
        }
        return c;
    }

    // A check box under the boxes, in their column.
    QCheckBox* veldVinkje(int nr, const char* tekst)
    {
        auto* c = maak<QCheckBox>(QStringLiteral("CheckBox%1").arg(nr));
        c->setText(QString::fromUtf8(tekst));
        grid_->addWidget(c, rij_++, 1, 1, kolommen);
        return c;
    }

    void widget(QWidget* w, Qt::Alignment a = {})
    {
        grid_->addWidget(w, rij_++, 0, 1, kolommen + 1, a);
    }

    void rek() { grid_->setRowStretch(rij_++, 1); }

    static constexpr int kolommen = 4;

private:
    QWidget* ouder_;
    std::map<QString, QWidget*>& controls_;
    std::function<int(int)> S_;
    QGridLayout* grid_;
    int rij_ = 0;
};

} // namespace

namespace {

QWidget* NieuwePagina(QTabWidget* tabs, std::map<QString, QWidget*>& controls, int nr, const char* caption,
                      QStyle::StandardPixmap icoon)
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheet%1").arg(nr));
    tabs->addTab(pagina, tabs->style()->standardIcon(icoon), QString::fromUtf8(caption));
    controls[pagina->objectName()] = pagina;
    return pagina;
}

QGroupBox* NieuweGroep(QWidget* ouder, std::map<QString, QWidget*>& controls, int nr, const char* titel)
{
    auto* g = new QGroupBox(QString::fromUtf8(titel), ouder);
    g->setObjectName(QStringLiteral("GroupBox%1").arg(nr));
    controls[g->objectName()] = g;
    return g;
}

} // namespace

void TAlgemeenForm::MaakPaginaAlgemeen()
{
    auto S = [this](int px) { return Schaal(px); };
    QWidget* pagina = NieuwePagina(paginas, controls_, 1, "&Algemeen", QStyle::SP_FileDialogInfoView);
    auto* kolommen = new QHBoxLayout(pagina);
    kolommen->setContentsMargins(S(20), S(10), S(10), S(10));
    kolommen->setSpacing(S(10));

    auto* links = new QVBoxLayout;
    links->setSpacing(S(10));
    kolommen->addLayout(links);

    QGroupBox* seizoen = NieuweGroep(pagina, controls_, 1, "Seizoen");
    Raster r1(seizoen, controls_, S);
    seizoen->setLayout(r1.grid());
    r1.regel(1, "Eerste maand van het seizoen:", r1.edit(3, 40));
    r1.regel(2, "Senior vanaf de leeftijd van:", r1.edit(27, 40));
    r1.vinkje(6, "Jaargegevens vergrendeld");
    r1.vinkje(7, "Uitwisselingsbestanden in XML");
    // Kept for the text table's sake; the dialog never shows it.
    verborgenKeuze = r1.maak<TMyComboBox>(QStringLiteral("MyComboBox2"));
    verborgenKeuze->hide();
    QLabel* label28 = r1.maak<QLabel>(QStringLiteral("Label28"));
    label28->hide();
    r1.rek();
    links->addWidget(seizoen);

    QGroupBox* taal = NieuweGroep(pagina, controls_, 3, "Taal");
    Raster r3(taal, controls_, S);
    taal->setLayout(r3.grid());
    taalKeuze = r3.maak<TMyComboBox>(QStringLiteral("MyComboBox1"));
    taalKeuze->setFixedWidth(S(180));
    r3.widget(taalKeuze, Qt::AlignLeft);
    links->addWidget(taal);
    links->addStretch(1);

    QGroupBox* modules = NieuweGroep(pagina, controls_, 2, "Bijgehouden in dit programma");
    Raster r2(modules, controls_, S);
    modules->setLayout(r2.grid());
    r2.vinkje(2, "Ledenregistratie");
    r2.vinkje(3, "Interne competitie");
    verantwoordelijkeCompetities = r2.maak<TCheckListBox>(QStringLiteral("CheckListBox1"));
    auto* inspringen = new QHBoxLayout;
    inspringen->setContentsMargins(S(15), 0, 0, 0);
    inspringen->addWidget(verantwoordelijkeCompetities);
    inspringen->addStretch(1);
    r2.grid()->addLayout(inspringen, 2, 0, 1, Raster::kolommen + 1);
    // Rows 0 and 1 hold the first two check boxes, row 2 the list.
    auto* vier = new QCheckBox(modules);
    vier->setObjectName(QStringLiteral("CheckBox4"));
    vier->setText(QStringLiteral("Externe competitie"));
    controls_[vier->objectName()] = vier;
    r2.grid()->addWidget(vier, 3, 0, 1, Raster::kolommen + 1);
    auto* vijf = new QCheckBox(modules);
    vijf->setObjectName(QStringLiteral("CheckBox5"));
    vijf->setText(QStringLiteral("Financiele registratie"));
    controls_[vijf->objectName()] = vijf;
    r2.grid()->addWidget(vijf, 4, 0, 1, Raster::kolommen + 1);
    r2.grid()->setRowStretch(5, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(modules);
    rechts->addStretch(1);
    kolommen->addLayout(rechts);
    kolommen->setStretch(0, 1);
    kolommen->setStretch(1, 1);

    connect(CheckBox(3), &QCheckBox::clicked, this, &TAlgemeenForm::CompetitiesVinkGeklikt);
    connect(taalKeuze, &QComboBox::currentIndexChanged, this, [this] {
        if (!vullen_)
            KiesTaal();
    });
}

void TAlgemeenForm::MaakPaginaScherm()
{
    auto S = [this](int px) { return Schaal(px); };
    QWidget* pagina = NieuwePagina(paginas, controls_, 2, "&Scherm", QStyle::SP_DesktopIcon);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(S(20), S(10), S(10), S(10));
    v->setSpacing(S(10));

    QGroupBox* hoofdvenster = NieuweGroep(pagina, controls_, 4, "Hoofdvenster");
    Raster r(hoofdvenster, controls_, S);
    hoofdvenster->setLayout(r.grid());
    auto* kies = r.maak<QPushButton>(QStringLiteral("BitBtn4"));
    kies->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    kies->setFixedSize(S(30), S(26));
    kies->setAutoDefault(false);
    r.regel(3, "Voorplaat:", r.edit(11, 360), {kies});
    v->addWidget(hoofdvenster);

    QGroupBox* lijsten = NieuweGroep(pagina, controls_, 5, "Lijsten op het scherm");
    Raster r2(lijsten, controls_, S);
    lijsten->setLayout(r2.grid());
    r2.regel(4, "Aantal regels:", r2.edit(26, 40));
    v->addWidget(lijsten);
    v->addStretch(1);

    connect(kies, &QPushButton::clicked, this, &TAlgemeenForm::KiesVoorplaat);
}

void TAlgemeenForm::MaakPaginaPrinter()
{
    auto S = [this](int px) { return Schaal(px); };
    QWidget* pagina = NieuwePagina(paginas, controls_, 3, "&Printer", QStyle::SP_FileDialogDetailedView);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(S(20), S(10), S(10), S(10));
    auto* h = new QHBoxLayout;
    h->setSpacing(S(10));
    v->addLayout(h);
    v->addStretch(1);

    auto letterKnop = [&](Raster& r, int nr, const char* tekst) {
        auto* b = r.maak<QPushButton>(QStringLiteral("BitBtn%1").arg(nr));
        b->setText(QString::fromUtf8(tekst));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, nr] { LetterKnopClick(nr); });
        return b;
    };

    QGroupBox* lijsten = NieuweGroep(pagina, controls_, 6, "Lijsten"); // not a table: a group's caption
    Raster r(lijsten, controls_, S);
    lijsten->setLayout(r.grid());
    r.regel(5, "Lettergrootte:", r.edit(1, 40, true), {letterKnop(r, 13, "Lettertype...")});
    r.regel(6, "Lettergrootte kop:", r.edit(5, 40, true), {letterKnop(r, 14, "Lettertype kop...")});
    r.regel(7, "Regels per pagina:", r.edit(2, 40));
    r.regel(8, "Lege regel na elke:", r.edit(4, 40));
    r.vinkje(1, "Printvoorbeeld");
    r.vinkje(11, "Alleen partijen printen");
    r.vinkje(17, "Alle partijen van de datum printen");
    r.vinkje(21, "Soort indeling op printout");
    r.rek();
    h->addWidget(lijsten, 1);

    QGroupBox* etiketten = NieuweGroep(pagina, controls_, 7, "Etiketten");
    Raster r2(etiketten, controls_, S);
    etiketten->setLayout(r2.grid());
    r2.regel(9, "Aantal kolommen:", r2.edit(6, 40));
    r2.regel(10, "Bovenmarge (mm):", r2.edit(7, 40));
    r2.regel(11, "Linkermarge (mm):", r2.edit(8, 40));
    r2.regel(12, "Hoogte etiket (mm):", r2.edit(9, 40));
    r2.regel(13, "Lettergrootte:", r2.edit(10, 40));
    r2.rek();
    h->addWidget(etiketten, 1);
}

void TAlgemeenForm::MaakPaginaHtml()
{
    auto S = [this](int px) { return Schaal(px); };
    QWidget* pagina = NieuwePagina(paginas, controls_, 4, "&HTML", QStyle::SP_FileIcon);
    auto* h = new QHBoxLayout(pagina);
    h->setContentsMargins(S(10), S(8), S(10), S(8));
    h->setSpacing(S(10));

    auto kleurKnop = [&](Raster& r, int nr) {
        auto* b = r.maak<QPushButton>(QStringLiteral("BitBtn%1").arg(nr));
        b->setText(QStringLiteral("Kleur..."));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, nr] { KleurKnopClick(nr); });
        return b;
    };
    auto letterKnop = [&](Raster& r, int nr) {
        auto* b = r.maak<QPushButton>(QStringLiteral("BitBtn%1").arg(nr));
        b->setText(QStringLiteral("Lettertype..."));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, nr] { LetterKnopClick(nr); });
        return b;
    };
    auto staal = [&](Raster& r, int nr) {
        QLineEdit* e = r.edit(nr, 25, true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAutoFillBackground(true);
        return e;
    };

    // Left: the page's own check boxes above the website group.
    auto* links = new QVBoxLayout;
    links->setSpacing(S(6));
    Raster r0(pagina, controls_, S);
    r0.grid()->setContentsMargins(0, 0, 0, 0);
    r0.vinkje(12, "Alleen partijen in HTML");
    r0.vinkje(13, "Geen kop in HTML");
    r0.vinkje(14, "Tekenset UTF-8");
    r0.vinkje(18, "Alle partijen van de datum");
    r0.vinkje(25, "Kruistabel met bordpunten");
    links->addLayout(r0.grid());

    QGroupBox* website = NieuweGroep(pagina, controls_, 8, "Website");
    Raster rw(website, controls_, S);
    website->setLayout(rw.grid());
    rw.regel(14, "Achtergrond:", rw.edit(33, 60), {staal(rw, 34), kleurKnop(rw, 12)});
    rw.regel(15, "Rondes per regel:", rw.edit(40, 40));
    rw.vinkje(15, "Scoretabel op website");
    rw.vinkje(16, "Kruistabel op website");
    rw.vinkje(19, "Indeling op website");
    rw.vinkje(20, "Voorlopige indeling op website");
    rw.vinkje(23, "Inclusief reden afwezig");
    rw.vinkje(26, "Ranglijst per ronde op website");
    rw.rek();
    links->addWidget(website, 1);
    h->addLayout(links, 1);

    // Right: the list group with the heading and list groups at its bottom.
    QGroupBox* lijsten = NieuweGroep(pagina, controls_, 9, "Lijsten"); // not a table: a group's caption
    auto* lv = new QVBoxLayout(lijsten);
    lv->setContentsMargins(S(6), S(4), S(6), S(6));
    lv->setSpacing(S(4));
    Raster rl(lijsten, controls_, S);
    rl.grid()->setContentsMargins(S(4), 0, S(4), 0);
    rl.regel(16, "Ruimte tussen cellen:", rl.edit(39, 40));
    rl.vinkje(9, "Randen");
    rl.vinkje(8, "Transparant");
    lv->addLayout(rl.grid());
    lv->addStretch(1);

    QGroupBox* kop = NieuweGroep(lijsten, controls_, 10, "Header");
    Raster rk(kop, controls_, S);
    rk.grid()->setVerticalSpacing(S(3));
    rk.grid()->setContentsMargins(S(8), S(4), S(8), S(4));
    kop->setLayout(rk.grid());
    rk.regel(17, "Achtergrond:", rk.edit(28, 60), {staal(rk, 29), kleurKnop(rk, 8)});
    rk.vinkje(10, "Kleur is lijstkleur");
    rk.regel(18, "Lettergrootte:", rk.edit(30, 40, true), {letterKnop(rk, 9)});
    lv->addWidget(kop);

    QGroupBox* lijst = NieuweGroep(lijsten, controls_, 11, "Lijst");
    Raster rj(lijst, controls_, S);
    rj.grid()->setVerticalSpacing(S(3));
    rj.grid()->setContentsMargins(S(8), S(4), S(8), S(4));
    lijst->setLayout(rj.grid());
    rj.regel(19, "Achtergrond:", rj.edit(14, 60), {staal(rj, 15), kleurKnop(rj, 5)});
    rj.regel(20, "Even regels:", rj.edit(31, 60), {staal(rj, 32), kleurKnop(rj, 11)});
    rj.regel(21, "Lettergrootte:", rj.edit(16, 40, true), {letterKnop(rj, 10)});
    lv->addWidget(lijst);
    h->addWidget(lijsten, 1);

    for (const VeldRegel& r : VeldRegels()) {
        if (!r.staal)
            continue;
        QWidget* staal = controls_.at(QString::fromLatin1(r.staal));
        connect(qobject_cast<QLineEdit*>(controls_.at(QString::fromLatin1(r.besturing))), &QLineEdit::textChanged, this,
                [this, staal](const QString& tekst) {
                    // A swatch follows a complete code only: five typed digits leave it as it was.
                    if (tekst.size() == 6)
                        ZetStaal(staal, tekst);
                });
    }
    connect(CheckBox(8), &QCheckBox::clicked, this, &TAlgemeenForm::AchtergrondVinkGeklikt);
    connect(CheckBox(10), &QCheckBox::clicked, this, &TAlgemeenForm::KopAchtergrondVinkGeklikt);
}

void TAlgemeenForm::MaakPaginaFacturen()
{
    auto S = [this](int px) { return Schaal(px); };
    QWidget* pagina = NieuwePagina(paginas, controls_, 5, "&Facturen", QStyle::SP_FileDialogContentsView);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(S(20), S(10), S(10), S(10));

    QGroupBox* groep = NieuweGroep(pagina, controls_, 12, "Facturen en acceptgiro's");
    Raster r(groep, controls_, S);
    groep->setLayout(r.grid());
    acceptgiroTekst = r.maak<QPlainTextEdit>(QStringLiteral("Memo1"));
    acceptgiroTekst->setTabChangesFocus(true);
    acceptgiroTekst->setFixedSize(S(460), S(120));
    acceptgiroTekst->setLineWrapMode(QPlainTextEdit::NoWrap);
    QLabel* l = r.regel(22, "Tekst:", acceptgiroTekst);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    r.grid()->setAlignment(l, Qt::AlignRight | Qt::AlignTop);
    r.regel(23, "Bovenmarge (mm):", r.edit(12, 40));
    r.regel(24, "Linkermarge (mm):", r.edit(13, 40));
    v->addWidget(groep);
    v->addStretch(1);
}

void TAlgemeenForm::MaakPaginaEmail()
{
    auto S = [this](int px) { return Schaal(px); };
    QWidget* pagina = NieuwePagina(paginas, controls_, 6, "&Email", QStyle::SP_MessageBoxInformation);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(S(20), S(10), S(10), S(10));

    QGroupBox* groep = NieuweGroep(pagina, controls_, 13, "E-mail");
    Raster r(groep, controls_, S);
    groep->setLayout(r.grid());
    auto* kies = r.maak<QPushButton>(QStringLiteral("BitBtn6"));
    kies->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    kies->setFixedSize(S(30), S(26));
    kies->setAutoDefault(false);
    r.regel(25, "SMTP-server:", r.edit(21, 250));
    r.regel(26, "E-mailadressen:", r.edit(22, 250), {kies});
    r.regel(27, "Eigen e-mailadres:", r.edit(23, 250));
    v->addWidget(groep);
    v->addStretch(1);

    connect(kies, &QPushButton::clicked, this, &TAlgemeenForm::WijzigEmailadressen);
}

void TAlgemeenForm::MaakPaginaWebsite()
{
    auto S = [this](int px) { return Schaal(px); };
    QWidget* pagina = NieuwePagina(paginas, controls_, 7, "&Website", QStyle::SP_DriveNetIcon);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(S(20), S(10), S(10), S(10));

    QGroupBox* groep = NieuweGroep(pagina, controls_, 14, "FTP-server van de website");
    Raster r(groep, controls_, S);
    groep->setLayout(r.grid());
    r.regel(29, "Gebruiker:", r.edit(18, 250));
    QLineEdit* wachtwoord = r.edit(19, 250);
    // The password shows as asterisks, whatever the style's own mask character.
    wachtwoord->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    r.regel(30, "Wachtwoord:", wachtwoord);
    QCheckBox* toon = r.veldVinkje(24, "Toon wachtwoord");
    r.regel(31, "FTP-server:", r.edit(20, 250));
    r.regel(32, "Map op de server:", r.edit(24, 250));
    r.veldVinkje(27, "Alleen versleuteld (TLS)");
    // What unticking means, in one line under the tick.
    auto* uitleg = r.maak<QLabel>(QStringLiteral("Label39"));
    uitleg->setText(QStringLiteral("Zonder vinkje gaat het wachtwoord onversleuteld naar een server die geen TLS biedt."));
    r.grid()->addWidget(uitleg, r.grid()->rowCount(), 1, 1, -1);
    v->addWidget(groep);
    v->addStretch(1);

    connect(toon, &QCheckBox::clicked, this, &TAlgemeenForm::ToonWachtwoordGeklikt);
}

void TAlgemeenForm::MaakPaginaDatabase()
{
    auto S = [this](int px) { return Schaal(px); };
    QWidget* pagina = NieuwePagina(paginas, controls_, 8, "&Database", QStyle::SP_DriveHDIcon);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(S(20), S(10), S(10), S(10));
    v->setSpacing(S(10));

    auto mapKnop = [&](Raster& r, int nr) {
        auto* b = r.maak<QPushButton>(QStringLiteral("BitBtn%1").arg(nr));
        b->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        b->setFixedSize(S(30), S(26));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, nr] { MapKnopClick(nr); });
        return b;
    };

    QGroupBox* database = NieuweGroep(pagina, controls_, 15, "Database");
    Raster r(database, controls_, S);
    database->setLayout(r.grid());
    r.regel(33, "Versie:", r.edit(17, 40, true));
    r.regel(34, "Databasemap:", r.edit(25, 360), {mapKnop(r, 7)});
    r.regel(35, "Backupmap:", r.edit(38, 360), {mapKnop(r, 18)});
    r.vinkje(22, "Historische backups");
    v->addWidget(database);

    QGroupBox* overige = NieuweGroep(pagina, controls_, 16, "Overige mappen");
    Raster r2(overige, controls_, S);
    overige->setLayout(r2.grid());
    r2.regel(36, "Lijsten:", r2.edit(35, 360), {mapKnop(r2, 15)});
    r2.regel(37, "Export en import:", r2.edit(36, 360), {mapKnop(r2, 16)});
    r2.regel(38, "Websitebestanden:", r2.edit(37, 360), {mapKnop(r2, 17)});
    v->addWidget(overige);
    v->addStretch(1);
}

// Filling and texts ----------------------------------------------------------------------------

namespace {

// Labels that stand above one another in different groups share one width, so that their boxes line up.
const std::vector<std::vector<int>> labelKolommen = {
    {3, 4}, {17, 18, 19, 20, 21}, {33, 34, 35, 36, 37, 38},
};

} // namespace

std::vector<std::pair<const Field<TAlgemeen>*, QWidget*>> TAlgemeenForm::Velden() const
{
    std::vector<std::pair<const Field<TAlgemeen>*, QWidget*>> uit;
    for (const VeldRegel& r : VeldRegels())
        uit.emplace_back(&r.veld, Besturing(r.besturing));
    return uit;
}

void TAlgemeenForm::FormCreate()
{
    invoer_ = VulAlgemeenInvoer(p_);
    const AlgemeenInvoer& w = invoer_;
    vullen_ = true;

    taalKeuze->clear();
    taalKeuze->addItems({QStringLiteral("Kies een taal"), QStringLiteral("Nederlands"), QStringLiteral("English")});
    LeesObjectTekst(p_, Hmnu, Mnu, Smnu, Prog, this);

    verantwoordelijkeCompetities->hide();
    VulCompetitieLijst(w.VerantwoordelijkVoorGroep);

    // Every field's control from its value, with what its description asks of it; a box that
    // refuses a character as it is typed says so at once with the save's message.
    for (const VeldRegel& r : VeldRegels()) {
        QWidget* c = Besturing(r.besturing);
        BeperkInvoer(c, r.veld, r.kiezer != nullptr);
        if (auto* e = qobject_cast<QLineEdit*>(c)) {
            const Field<TAlgemeen>* f = &r.veld;
            new Invoerbewaker(e, [this, f](const QString&) { return AlgemeenWeigering(p_, *f); });
        }
        ToonVeld(c, r.veld, w);
    }
    for (const MapRegel& r : mapRegels)
        ToonTekst(Besturing(r.besturing), w.Map(r.map));
    ZetWachtwoordWeergave();

    // Swatches and the switches that turn colours off.
    for (const VeldRegel& r : VeldRegels())
        if (r.staal)
            ZetStaal(Besturing(r.staal), w.Tekst(r.veld).tekst);
    AchtergrondVinkGeklikt();
    KopAchtergrondVinkGeklikt();

    paginas->setCurrentIndex(0);
    vullen_ = false;
    SchikCompetitieLijst();
    ZetGrootte();
    // The dialog opens in the first box of its first page, never on its save button.
    BeginInEersteVak(*this, [this] {
        std::vector<QWidget*> vakken;
        for (const VeldRegel& r : VeldRegels())
            vakken.push_back(Besturing(r.besturing));
        return vakken;
    });
}

void TAlgemeenForm::LeesTeksten()
{
    // The text pass refills the list and the combo; the user's ticks and choice stay.
    const std::vector<bool> vinkjes = CompetitieVinkjes();
    const int taal = taalKeuze->currentIndex();
    vullen_ = true;
    LeesObjectTekst(p_, Hmnu, Mnu, Smnu, Prog, this);
    VulCompetitieLijst(vinkjes);
    taalKeuze->setCurrentIndex(taal);
    vullen_ = false;
    SchikCompetitieLijst();
    ZetGrootte();
}

void TAlgemeenForm::VulCompetitieLijst(const std::vector<bool>& vinkjes)
{
    const QSignalBlocker stil(verantwoordelijkeCompetities);
    verantwoordelijkeCompetities->clear();
    for (int k = 0; k < invoer_.CompetitieRegels.size(); ++k)
        verantwoordelijkeCompetities->addCheckItem(invoer_.CompetitieRegels[k], size_t(k) < vinkjes.size() && vinkjes[size_t(k)]);
    if (verantwoordelijkeCompetities->count() > 0)
        verantwoordelijkeCompetities->setCurrentRow(0);
    // Four lines high, 180 wide.
    const int regel = verantwoordelijkeCompetities->count() > 0 ? verantwoordelijkeCompetities->sizeHintForRow(0)
                                                 : verantwoordelijkeCompetities->fontMetrics().height() + Schaal(4);
    verantwoordelijkeCompetities->setFixedSize(Schaal(180), 4 * regel + Schaal(5) + 2 * verantwoordelijkeCompetities->frameWidth());
}

std::vector<bool> TAlgemeenForm::CompetitieVinkjes() const
{
    std::vector<bool> vinkjes;
    for (int k = 0; k < verantwoordelijkeCompetities->count(); ++k)
        vinkjes.push_back(verantwoordelijkeCompetities->Checked(k));
    return vinkjes;
}

void TAlgemeenForm::SchikCompetitieLijst()
{
    AlgemeenInvoer nu = invoer_;
    const Field<TAlgemeen>& intern = fieldOf<&TAlgemeen::Internecompetitie>();
    LeesVeld(Besturing(RegelVan(intern).besturing), intern, nu);
    verantwoordelijkeCompetities->setVisible(CompetitieLijstZichtbaar(nu));
}

void TAlgemeenForm::ZetGrootte()
{
    for (const std::vector<int>& kolom : labelKolommen) {
        int breedte = 0;
        for (int nr : kolom) {
            Label(nr)->setMinimumWidth(0);
            breedte = std::max(breedte, Label(nr)->sizeHint().width());
        }
        for (int nr : kolom)
            Label(nr)->setMinimumWidth(breedte);
    }
    // The dialog keeps one size for every page: as high as the highest page needs, with room for the
    // competition list even while it is hidden, so that ticking the internal competition moves nothing out.
    const bool zichtbaar = verantwoordelijkeCompetities->isVisibleTo(this);
    verantwoordelijkeCompetities->setVisible(verantwoordelijkeCompetities->count() > 1);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->activate();
    const QSize nodig = layout()->totalMinimumSize();
    verantwoordelijkeCompetities->setVisible(zichtbaar);
    setFixedSize(std::max(Schaal(800), nodig.width()), std::max(Schaal(410), nodig.height()));
}

// Swatches -------------------------------------------------------------------------------------

void TAlgemeenForm::ZetStaalKleur(QWidget* staal, const QColor& kleur)
{
    QPalette pal = staal->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(g, QPalette::Base, kleur);
    staal->setPalette(pal);
}

void TAlgemeenForm::ZetStaal(QWidget* staal, const QString& rgb)
{
    int r = 0, g = 0, b = 0;
    // A text that is no colour code leaves the swatch as it was; the save refuses such a code.
    if (LeesKleurCode(rgb, r, g, b))
        ZetStaalKleur(staal, QColor(r, g, b));
}

void TAlgemeenForm::ZetKleurSchakelaar(bool uit, std::initializer_list<const Field<TAlgemeen>*> kleuren)
{
    for (const Field<TAlgemeen>* veld : kleuren) {
        const VeldRegel& r = RegelVan(*veld);
        QWidget* box = Besturing(r.besturing);
        QWidget* staal = Besturing(r.staal);
        box->setEnabled(!uit);
        Besturing(r.kiezer)->setEnabled(!uit);
        if (uit) {
            ZetStaalKleur(staal, palette().color(QPalette::Window));
            continue;
        }
        // Switched on again, the swatch shows the colour of the box beside it (the code that will be
        // saved); a box without a valid code shows the window colour until it gets one.
        int rood = 0, groen = 0, blauw = 0;
        if (LeesKleurCode(LeesTekst(box).tekst, rood, groen, blauw))
            ZetStaalKleur(staal, QColor(rood, groen, blauw));
        else
            ZetStaalKleur(staal, palette().color(QPalette::Window));
    }
}

void TAlgemeenForm::AchtergrondVinkGeklikt()
{
    ZetKleurSchakelaar(CheckBox(8)->isChecked(),
                       {&fieldOf<&TAlgemeen::HTMLBackgrnd>(), &fieldOf<&TAlgemeen::HTMLEvenBackgrnd>()});
}

void TAlgemeenForm::KopAchtergrondVinkGeklikt()
{
    ZetKleurSchakelaar(CheckBox(10)->isChecked(), {&fieldOf<&TAlgemeen::HTMLHeaderBackgrnd>()});
}

// Handlers -------------------------------------------------------------------------------------

AlgemeenInvoer TAlgemeenForm::LeesInvoer() const
{
    AlgemeenInvoer in = invoer_;
    for (const VeldRegel& r : VeldRegels())
        LeesVeld(Besturing(r.besturing), r.veld, in);
    for (const MapRegel& r : mapRegels)
        in.Map(r.map) = LeesTekst(Besturing(r.besturing));
    in.VerantwoordelijkVoorGroep = CompetitieVinkjes();
    return in;
}

void TAlgemeenForm::SlaOpEnSluit()
{
    if (Opslaan())
        accept();
}

bool TAlgemeenForm::Opslaan()
{
    const AlgemeenOpslag uitkomst = SlaAlgemeenOp(p_, d_, LeesInvoer());
    if (!uitkomst.Sluiten)
        ToonWeigering(uitkomst);
    return uitkomst.Sluiten;
}

QLineEdit* TAlgemeenForm::Box(const Field<TAlgemeen>& veld) const
{
    return qobject_cast<QLineEdit*>(Besturing(RegelVan(veld).besturing));
}

QWidget* TAlgemeenForm::BesturingVan(const AlgemeenDoel& doel) const
{
    if (doel.Veld)
        return Besturing(RegelVan(*doel.Veld).besturing);
    if (doel.Map)
        for (const MapRegel& r : mapRegels)
            if (r.map == *doel.Map)
                return Besturing(r.besturing);
    if (doel.CompetitieLijst)
        return verantwoordelijkeCompetities;
    return BitBtn(1); // a database error: nothing to correct
}

void TAlgemeenForm::ToonWeigering(const AlgemeenOpslag& uitkomst)
{
    // The message has been shown; the user sees the control it is about, on its page.
    QWidget* c = BesturingVan(uitkomst.Doel);
    int pagina = 0;
    for (int i = 0; i < paginas->count(); ++i)
        if (paginas->widget(i)->isAncestorOf(c))
            pagina = i;
    paginas->setCurrentIndex(pagina);
    if (auto* e = qobject_cast<QLineEdit*>(c); e && uitkomst.Herstel) {
        e->setText(*uitkomst.Herstel);
        e->setModified(false);
    }
    if (auto* v = qobject_cast<QCheckBox*>(c); v && uitkomst.VinkUit)
        v->setChecked(false);
    if (c == CheckBox(3) || uitkomst.VinkUit)
        SchikCompetitieLijst();
    c->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(c))
        e->selectAll();
}

void TAlgemeenForm::Help()
{
    ToonHelp(d_, HelpOnderwerp::Algemeen);
}

void TAlgemeenForm::Annuleer()
{
    reject();
}

void TAlgemeenForm::reject()
{
    SluitMetVraag(*this, p_.ui, LeesInvoer().Gewijzigd(invoer_), Bericht(39), [this] { return Opslaan(); });
}

void TAlgemeenForm::done(int r)
{
    // Closed without saving: a language tried in the dialog goes back to the one it opened with.
    if (r == QDialog::Rejected)
        HerstelTaal(p_, d_, invoer_.TaalBijOpenen);
    QDialog::done(r);
}

void TAlgemeenForm::KiesVoorplaat()
{
    QLineEdit* box = Box(fieldOf<&TAlgemeen::Voorplaat>());
    const QString nu = box->text().trimmed();
    const QString begin = nu.isEmpty() ? p_.mappen.ProgrammaMap : nu;
    const QString bestand = kiezers.bestand(this, begin, VoorplaatFilter);
    if (bestand.isEmpty())
        return;
    // The same file chosen again counts as a choice too.
    box->setText(bestand);
    box->setModified(true);
}

void TAlgemeenForm::WijzigEmailadressen()
{
    QLineEdit* box = Box(fieldOf<&TAlgemeen::EmailAdressen>());
    TEmailadressenForm adressen(p_, d_, this);
    adressen.Adressen = box->text();
    if (adressen.exec() == QDialog::Accepted) {
        box->setText(adressen.Adressen);
        box->setModified(true);
    }
}

void TAlgemeenForm::KleurKnopClick(int knop)
{
    const VeldRegel* k = RegelVanKiezer(knop);
    if (!k || !k->staal)
        return;
    auto* box = qobject_cast<QLineEdit*>(Besturing(k->besturing));
    int r = 255, g = 255, b = 255;
    LeesKleurCode(box->text(), r, g, b);
    const std::optional<QColor> kleur = kiezers.kleur(this, QColor(r, g, b));
    if (!kleur)
        return;
    box->setText(KleurCode(kleur->red(), kleur->green(), kleur->blue()));
    box->setModified(true);
    ZetStaalKleur(Besturing(k->staal), *kleur);
}

void TAlgemeenForm::LetterKnopClick(int knop)
{
    const VeldRegel* regel = RegelVanKiezer(knop);
    const Lettertype* l = regel ? LettertypeVan(regel->veld) : nullptr;
    if (!l)
        return;
    // The size box, the font chosen in this visit, the stored name, style and colour.
    auto* box = qobject_cast<QLineEdit*>(Besturing(regel->besturing));
    const TAlgemeen& a = p_.AlgemeneGegevens;
    const LettertypeKeuze opgeslagen{l->naam.value(a, l->naam).toString(), l->stijl.value(a, l->stijl).toInt(),
                                     l->kleur ? l->kleur->value(a, *l->kleur).toString() : QString()};
    const bool metKleur = l->kleur != nullptr;
    const auto eerder = invoer_.Lettertypen.find(&l->grootte);
    const LettertypeKeuze nu = eerder != invoer_.Lettertypen.end() ? eerder->second : opgeslagen;

    QFont begin(nu.naam.trimmed());
    const GeheelGetal grootte = LeesGeheelGetal(box->text());
    if (grootte.geldig && grootte.waarde > 0 && grootte.waarde < 1000)
        begin.setPointSize(int(grootte.waarde));
    begin.setBold(nu.stijl & 1);
    begin.setItalic(nu.stijl & 2);
    begin.setUnderline(nu.stijl & 4);
    begin.setStrikeOut(nu.stijl & 8);
    const std::optional<QFont> letter = kiezers.letter(this, begin);
    if (!letter)
        return;

    LettertypeKeuze keuze;
    keuze.naam = letter->family().trimmed();
    keuze.stijl = (letter->bold() ? 1 : 0) | (letter->italic() ? 2 : 0) | (letter->underline() ? 4 : 0)
                  | (letter->strikeOut() ? 8 : 0);
    const int punten = letter->pointSize() > 0 ? letter->pointSize() : qRound(letter->pointSizeF());

    if (metKleur) {
        // Qt's font dialog has no colour: the colour dialog follows it. Cancelling that one keeps the
        // font colour as it was.
        int r = 0, g = 0, b = 0;
        LeesKleurCode(nu.kleur, r, g, b);
        const std::optional<QColor> kleur = kiezers.kleur(this, QColor(r, g, b));
        keuze.kleur = kleur ? KleurCode(kleur->red(), kleur->green(), kleur->blue()) : nu.kleur;
        const bool kop = &l->grootte == &fieldOf<&TAlgemeen::HTMLHeaderLetterGrootte>();
        const int vraag = LettertypeVraag(LeesInvoer(), kop ? HTMLLettertype::Kop : HTMLLettertype::Lijst, keuze.kleur);
        if (vraag != 0
            && !Bericht.Bevestigd(MessageKind::Warning, vraag))
            return;
    }
    invoer_.Lettertypen[&l->grootte] = keuze;
    box->setText(QString::number(punten));
    box->setModified(true);
}

void TAlgemeenForm::MapKnopClick(int knop)
{
    const QString naam = QStringLiteral("BitBtn%1").arg(knop);
    const MapRegel* regel = nullptr;
    for (const MapRegel& r : mapRegels)
        if (naam == QLatin1String(r.kiezer))
            regel = &r;
    if (!regel)
        return;
    auto* box = qobject_cast<QLineEdit*>(Besturing(regel->besturing));
    // Whether the folder can be used is the save's question; the browser starts where the box points.
    const QString map = kiezers.map(this, Bericht(22), box->text());
    if (map.isEmpty())
        return;
    QString tekst = QDir::fromNativeSeparators(map);
    if (!tekst.endsWith(QLatin1Char('/')))
        tekst += QLatin1Char('/');
    box->setText(tekst);
    box->setModified(true);
}

void TAlgemeenForm::CompetitiesVinkGeklikt()
{
    SchikCompetitieLijst();
}

void TAlgemeenForm::ToonWachtwoordGeklikt()
{
    ZetWachtwoordWeergave();
}

void TAlgemeenForm::ZetWachtwoordWeergave()
{
    const bool toon = LeesVink(Besturing(RegelVan(fieldOf<&TAlgemeen::ToonWachtwoord>()).besturing));
    Box(fieldOf<&TAlgemeen::Wachtwoord>())->setEchoMode(toon ? QLineEdit::Normal : QLineEdit::Password);
}

void TAlgemeenForm::KiesTaal()
{
    const int taal = taalKeuze->currentIndex();
    if (WijzigTaal(p_, d_, taal)) {
        LeesTeksten();
        const QSignalBlocker stil(taalKeuze);
        taalKeuze->setCurrentIndex(p_.sel.HuidigeTaal);
        return;
    }
    // A language whose texts could not be imported is not current: the combo says so. "Kies een
    // taal" stays chosen, for the save to refuse.
    if (taal > 0 && taal != p_.sel.HuidigeTaal) {
        const QSignalBlocker stil(taalKeuze);
        taalKeuze->setCurrentIndex(p_.sel.HuidigeTaal);
    }
}

} // namespace club

#include "moc_algemeenform.cpp"
