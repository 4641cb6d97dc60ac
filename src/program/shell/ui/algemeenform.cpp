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
#include "app/ui/kit/schaal.h"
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
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>
#include <tuple>

namespace club {

// One row of the dialog's table: what a control edits (a field of the general settings or a folder),
// its name as the text table knows it, where it stands and how, and what stands beside it. The
// control's kind follows from the field's (a check box for yes/no, a choice list, a memo for lines,
// else an edit box that the field's description limits); the design captions are the texts the
// text table replaces in the program's language.
struct AlgemeenVak {
    // The group (or the page without a group) a control stands in.
    enum class Plek {
        Seizoen, Taal, Modules,           // general
        Hoofdvenster, SchermLijsten,      // screen
        PrintLijsten, Etiketten,          // printer
        Html, Website, HtmlLijsten, Kop, Lijst, // HTML: the page's own check boxes and its groups
        Facturen, Email, Ftp, Database, Mappen,
    };
    // How it stands in its group's grid.
    enum class Plaatsing {
        Regel,       // its label, the box, and the swatch and chooser beside it
        Vink,        // a check box across the group
        OnderVakken, // a check box under the boxes, in their column
        Alleen,      // the control alone, at the left of the group
        Lijst,       // the competition list, indented across the group
        Uitleg,      // a line of explanation under the boxes
    };
    // The chooser beside a box.
    enum class Kiezer { Geen, Voorplaat, Adressen, Kleur, Letter, Map };

    Plek plek;
    Plaatsing plaatsing;
    const char* naam;
    const Field<TAlgemeen>* veld = nullptr;
    std::optional<AlgemeenMap> map;
    int label = 0;                // the label (LabelN) before the box
    const char* opschrift = "";   // the design caption of the label, check box or explanation
    int breedte = 0;              // the box, in design pixels
    int hoogte = 0;               // a memo's height
    bool alleenLezen = false;
    int uitlijning = 0;           // labels of the same column in different groups share one width
    Kiezer kiezer = Kiezer::Geen;
    int knop = 0;                 // the chooser (BitBtnN)
    const char* knopTekst = "";   // its design caption; the folder, picture and address choosers show a picture
    const char* staal = nullptr;  // the swatch of a colour

    AlgemeenVak& Label(int nr, const char* tekst, int kolom = 0)
    {
        label = nr;
        opschrift = tekst;
        uitlijning = kolom;
        return *this;
    }
    AlgemeenVak& Kies(Kiezer k, int nr, const char* tekst = "")
    {
        kiezer = k;
        knop = nr;
        knopTekst = tekst;
        // A size is chosen with its font, never typed.
        alleenLezen = alleenLezen || k == Kiezer::Letter;
        return *this;
    }
    AlgemeenVak& Staal(const char* naam) { return staal = naam, *this; }
    AlgemeenVak& AlleenLezen() { return alleenLezen = true, *this; }
    AlgemeenVak& Hoog(int h) { return hoogte = h, *this; }
};

namespace {

using Plek = AlgemeenVak::Plek;
using Plaatsing = AlgemeenVak::Plaatsing;
using Kiezer = AlgemeenVak::Kiezer;

// The picture types the main window shows, in both letter cases: the file systems here tell them apart.
const QString VoorplaatFilter = QStringLiteral(
    "All files (*.BMP *.JPG *.ICO *.bmp *.jpg *.jpeg *.ico);;Bitmap files (*.BMP *.bmp);;"
    "JPEG Image files (*.JPG *.jpg *.jpeg);;Icon files (*.ICO *.ico)");

// The box of field M, `breedte` design pixels wide.
template <auto M>
AlgemeenVak InstellingVak(Plek plek, const char* naam, int breedte = 0)
{
    return AlgemeenVak{plek, Plaatsing::Regel, naam, &fieldOf<M>(), std::nullopt, 0, "", breedte};
}
// The check box of field M.
template <auto M>
AlgemeenVak InstellingVink(Plek plek, const char* naam, const char* tekst, Plaatsing plaatsing = Plaatsing::Vink)
{
    return AlgemeenVak{plek, plaatsing, naam, &fieldOf<M>(), std::nullopt, 0, tekst};
}
// The box of a folder, with its chooser.
AlgemeenVak InstellingMap(Plek plek, AlgemeenMap map, const char* naam, int knop)
{
    return AlgemeenVak{plek, Plaatsing::Regel, naam, nullptr, map, 0, "", 360}.Kies(Kiezer::Map, knop);
}

// The dialog's table, page by page, each group's controls in their order on screen (which is the
// order of the tab key): the one place where the control names (by which the text table knows them)
// meet the record's fields and the folders.
const std::vector<AlgemeenVak>& AlgemeenVakken()
{
    using A = TAlgemeen;
    static const std::vector<AlgemeenVak> vakken{
        InstellingVak<&A::Maand>(Plek::Seizoen, "Edit3", 40).Label(1, "Eerste maand van het seizoen:"),
        InstellingVak<&A::LeeftijdSeniorenVanaf>(Plek::Seizoen, "Edit27", 40).Label(2, "Senior vanaf de leeftijd van:"),
        InstellingVink<&A::JaargegVergrendeld>(Plek::Seizoen, "CheckBox6", "Jaargegevens vergrendeld"),
        InstellingVink<&A::ExportXML>(Plek::Seizoen, "CheckBox7", "Uitwisselingsbestanden in XML"),
        InstellingVink<&A::Taal>(Plek::Taal, "MyComboBox1", "", Plaatsing::Alleen),
        InstellingVink<&A::Ledenregistratie>(Plek::Modules, "CheckBox2", "Ledenregistratie"),
        InstellingVink<&A::Internecompetitie>(Plek::Modules, "CheckBox3", "Interne competitie"),
        AlgemeenVak{Plek::Modules, Plaatsing::Lijst, "CheckListBox1"},
        InstellingVink<&A::Externecompetitie>(Plek::Modules, "CheckBox4", "Externe competitie"),
        InstellingVink<&A::Financieleregistratie>(Plek::Modules, "CheckBox5", "Financiele registratie"),

        InstellingVak<&A::Voorplaat>(Plek::Hoofdvenster, "Edit11", 360).Label(3, "Voorplaat:", 1).Kies(Kiezer::Voorplaat, 4),
        InstellingVak<&A::AantalSchermRegels>(Plek::SchermLijsten, "Edit26", 40).Label(4, "Aantal regels:", 1),

        InstellingVak<&A::LetterGrootte>(Plek::PrintLijsten, "Edit1", 40).Label(5, "Lettergrootte:").Kies(Kiezer::Letter, 13, "Lettertype..."),
        InstellingVak<&A::LetterGrootteKop>(Plek::PrintLijsten, "Edit5", 40).Label(6, "Lettergrootte kop:").Kies(Kiezer::Letter, 14, "Lettertype kop..."),
        InstellingVak<&A::AantalRegels>(Plek::PrintLijsten, "Edit2", 40).Label(7, "Regels per pagina:"),
        InstellingVak<&A::AantalRegelsPerGroep>(Plek::PrintLijsten, "Edit4", 40).Label(8, "Lege regel na elke:"),
        InstellingVink<&A::Printvoorbeeld>(Plek::PrintLijsten, "CheckBox1", "Printvoorbeeld"),
        InstellingVink<&A::AlleenPartijenPrinten>(Plek::PrintLijsten, "CheckBox11", "Alleen partijen printen"),
        InstellingVink<&A::AllePartijenVanDatumPrinten>(Plek::PrintLijsten, "CheckBox17", "Alle partijen van de datum printen"),
        InstellingVink<&A::SoortIndelingOpPrintout>(Plek::PrintLijsten, "CheckBox21", "Soort indeling op printout"),
        InstellingVak<&A::AantalKolommen>(Plek::Etiketten, "Edit6", 40).Label(9, "Aantal kolommen:"),
        InstellingVak<&A::AantalMMBovenmarge>(Plek::Etiketten, "Edit7", 40).Label(10, "Bovenmarge (mm):"),
        InstellingVak<&A::AantalMMLinkermarge>(Plek::Etiketten, "Edit8", 40).Label(11, "Linkermarge (mm):"),
        InstellingVak<&A::AantalMMHoogte>(Plek::Etiketten, "Edit9", 40).Label(12, "Hoogte etiket (mm):"),
        InstellingVak<&A::LetterGrootteEtiket>(Plek::Etiketten, "Edit10", 40).Label(13, "Lettergrootte:"),

        InstellingVink<&A::AlleenPartijenInHTML>(Plek::Html, "CheckBox12", "Alleen partijen in HTML"),
        InstellingVink<&A::GeenKopInHTML>(Plek::Html, "CheckBox13", "Geen kop in HTML"),
        InstellingVink<&A::HTMLCharsetUTF8>(Plek::Html, "CheckBox14", "Tekenset UTF-8"),
        InstellingVink<&A::AllePartijenVanDatumInHTML>(Plek::Html, "CheckBox18", "Alle partijen van de datum"),
        InstellingVink<&A::KruistabelMetBordpunten>(Plek::Html, "CheckBox25", "Kruistabel met bordpunten"),
        InstellingVak<&A::HTMLWebsiteBackgrnd>(Plek::Website, "Edit33", 60).Label(14, "Achtergrond:").Staal("Edit34").Kies(Kiezer::Kleur, 12, "Kleur..."),
        InstellingVak<&A::AantalUitslagenRondenPerRegel>(Plek::Website, "Edit40", 40).Label(15, "Rondes per regel:"),
        InstellingVink<&A::Scoretabelopwebsite>(Plek::Website, "CheckBox15", "Scoretabel op website"),
        InstellingVink<&A::Kruistabelopwebsite>(Plek::Website, "CheckBox16", "Kruistabel op website"),
        InstellingVink<&A::Indelingopwebsite>(Plek::Website, "CheckBox19", "Indeling op website"),
        InstellingVink<&A::VoorlopigeIndelingopwebsite>(Plek::Website, "CheckBox20", "Voorlopige indeling op website"),
        InstellingVink<&A::InclRedenAfwezig>(Plek::Website, "CheckBox23", "Inclusief reden afwezig"),
        InstellingVink<&A::RanglijstPerRondeOpWebsite>(Plek::Website, "CheckBox26", "Ranglijst per ronde op website"),
        InstellingVak<&A::RuimteTussenCellen>(Plek::HtmlLijsten, "Edit39", 40).Label(16, "Ruimte tussen cellen:"),
        InstellingVink<&A::HTMLBorder>(Plek::HtmlLijsten, "CheckBox9", "Randen"),
        InstellingVink<&A::HTMLTransparant>(Plek::HtmlLijsten, "CheckBox8", "Transparant"),
        InstellingVak<&A::HTMLHeaderBackgrnd>(Plek::Kop, "Edit28", 60).Label(17, "Achtergrond:", 2).Staal("Edit29").Kies(Kiezer::Kleur, 8, "Kleur..."),
        InstellingVink<&A::HTMLHeaderKleurisLijstKleur>(Plek::Kop, "CheckBox10", "Kleur is lijstkleur"),
        InstellingVak<&A::HTMLHeaderLetterGrootte>(Plek::Kop, "Edit30", 40).Label(18, "Lettergrootte:", 2).Kies(Kiezer::Letter, 9, "Lettertype..."),
        InstellingVak<&A::HTMLBackgrnd>(Plek::Lijst, "Edit14", 60).Label(19, "Achtergrond:", 2).Staal("Edit15").Kies(Kiezer::Kleur, 5, "Kleur..."),
        InstellingVak<&A::HTMLEvenBackgrnd>(Plek::Lijst, "Edit31", 60).Label(20, "Even regels:", 2).Staal("Edit32").Kies(Kiezer::Kleur, 11, "Kleur..."),
        InstellingVak<&A::LetterGrootteHTML>(Plek::Lijst, "Edit16", 40).Label(21, "Lettergrootte:", 2).Kies(Kiezer::Letter, 10, "Lettertype..."),

        InstellingVak<&A::AcceptGiroTekst>(Plek::Facturen, "Memo1", 460).Hoog(120).Label(22, "Tekst:"),
        InstellingVak<&A::AantalMMBovenmargeAccept>(Plek::Facturen, "Edit12", 40).Label(23, "Bovenmarge (mm):"),
        InstellingVak<&A::AantalMMLinkermargeAccept>(Plek::Facturen, "Edit13", 40).Label(24, "Linkermarge (mm):"),

        InstellingVak<&A::SMTPServer>(Plek::Email, "Edit21", 250).Label(25, "SMTP-server:"),
        InstellingVak<&A::EmailAdressen>(Plek::Email, "Edit22", 250).Label(26, "E-mailadressen:").Kies(Kiezer::Adressen, 6),
        InstellingVak<&A::EigenEmail>(Plek::Email, "Edit23", 250).Label(27, "Eigen e-mailadres:"),

        InstellingVak<&A::Gebruiker>(Plek::Ftp, "Edit18", 250).Label(29, "Gebruiker:"),
        InstellingVak<&A::Wachtwoord>(Plek::Ftp, "Edit19", 250).Label(30, "Wachtwoord:"),
        InstellingVink<&A::ToonWachtwoord>(Plek::Ftp, "CheckBox24", "Toon wachtwoord", Plaatsing::OnderVakken),
        InstellingVak<&A::WebsiteURL>(Plek::Ftp, "Edit20", 250).Label(31, "FTP-server:"),
        InstellingVak<&A::ServerDir>(Plek::Ftp, "Edit24", 250).Label(32, "Map op de server:"),
        InstellingVink<&A::FTPTLSVerplicht>(Plek::Ftp, "CheckBox27", "Alleen versleuteld (TLS)", Plaatsing::OnderVakken),
        // What unticking means, in one line under the tick.
        AlgemeenVak{Plek::Ftp, Plaatsing::Uitleg, "Label39", nullptr, std::nullopt, 0,
                    "Zonder vinkje gaat het wachtwoord onversleuteld naar een server die geen TLS biedt."},

        InstellingVak<&A::DataBaseVersie>(Plek::Database, "Edit17", 40).Label(33, "Versie:", 3).AlleenLezen(),
        InstellingMap(Plek::Database, AlgemeenMap::DBPath, "Edit25", 7).Label(34, "Databasemap:", 3),
        InstellingMap(Plek::Database, AlgemeenMap::DBBackupPath, "Edit38", 18).Label(35, "Backupmap:", 3),
        InstellingVink<&A::BackupHistorisch>(Plek::Database, "CheckBox22", "Historische backups"),
        InstellingMap(Plek::Mappen, AlgemeenMap::FilePath, "Edit35", 15).Label(36, "Lijsten:", 3),
        InstellingMap(Plek::Mappen, AlgemeenMap::ExportPath, "Edit36", 16).Label(37, "Export en import:", 3),
        InstellingMap(Plek::Mappen, AlgemeenMap::WebsitePath, "Edit37", 17).Label(38, "Websitebestanden:", 3),
    };
    return vakken;
}

} // namespace

// A group's grid: labels right-aligned in the first column, their boxes 3 design pixels to the right,
// choosers beside the boxes, and a last column that takes what is left. It holds the rows of the
// dialog's table that stand in its place.
class AlgemeenRaster {
public:
    AlgemeenRaster(Plek plek, QWidget* ouder, std::function<int(int)> S)
        : plek(plek), ouder(ouder), S_(std::move(S)), grid_(new QGridLayout)
    {
        grid_->setHorizontalSpacing(S_(3));
        grid_->setVerticalSpacing(S_(5));
        grid_->setContentsMargins(S_(10), S_(8), S_(10), S_(8));
        grid_->setColumnStretch(kolommen, 1);
    }
    const Plek plek;
    QWidget* const ouder;
    QGridLayout* grid() const { return grid_; }

    // A row: the label, the box and the widgets beside it.
    void regel(QLabel* label, QWidget* veld, const std::vector<QWidget*>& naast)
    {
        const bool memo = qobject_cast<QPlainTextEdit*>(veld) != nullptr;
        label->setAlignment(Qt::AlignRight | (memo ? Qt::AlignTop : Qt::AlignVCenter));
        grid_->addWidget(label, rij_, 0, memo ? Qt::AlignRight | Qt::AlignTop : Qt::Alignment());
        grid_->addWidget(veld, rij_, 1, Qt::AlignLeft);
        // Swatches and choosers stand right beside their box, 3 pixels apart, and follow it when
        // tabbing.
        if (!naast.empty()) {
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
    }
    // A control across the group.
    void over(QWidget* w, Qt::Alignment a = {}) { grid_->addWidget(w, rij_++, 0, 1, kolommen + 1, a); }
    // A control across the group, indented by `inspringen` design pixels.
    void ingesprongen(QWidget* w, int inspringen)
    {
        auto* h = new QHBoxLayout;
        h->setContentsMargins(S_(inspringen), 0, 0, 0);
        h->addWidget(w);
        h->addStretch(1);
        grid_->addLayout(h, rij_++, 0, 1, kolommen + 1);
    }
    // A control under the boxes, in their column.
    void onderVakken(QWidget* w) { grid_->addWidget(w, rij_++, 1, 1, kolommen); }

    void rek() { grid_->setRowStretch(rij_++, 1); }

    static constexpr int kolommen = 4;

private:
    std::function<int(int)> S_;
    QGridLayout* grid_;
    int rij_ = 0;
};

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

TAlgemeenForm::TAlgemeenForm(Programma& p, Diensten& d, QWidget* parent) : TSessieDialoog(parent), p_(p), d_(d)
{
    const Schaal S(*this);
    setObjectName(QStringLiteral("AlgemeenForm"));
    setWindowTitle(QStringLiteral("Algemeen")); // not a table: the dialog's caption
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(S(8), S(6), S(8), S(8));
    hoofd->setSpacing(S(6));
    MaakKnoppen();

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

    // Every field's control in the kit's field table, in the order of the dialog's table.
    std::vector<Besturingsregel<TAlgemeen>> tabel;
    for (const AlgemeenVak& v : AlgemeenVakken())
        if (v.veld)
            tabel.push_back({*v.veld, v.naam});
    velden_ = std::make_unique<Veldbesturing<TAlgemeen>>(*this, std::move(tabel));
    VerbindBesturingen();

    FormCreate();
}

TAlgemeenForm::~TAlgemeenForm() = default;

// Building the pages ----------------------------------------------------------------------------

void TAlgemeenForm::MaakKnoppen()
{
    const Schaal S(*this);
    // The top panel: save, help, cancel.
    auto* paneel = new QHBoxLayout;
    paneel->setSpacing(S(4));
    using benoemd::Knop;
    opslaanKnop = Knop(this, 1, QStyle::SP_DialogSaveButton, QString(), QStringLiteral("Sla op en sluit af"));
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton, QString(), QStringLiteral("Help"));
    annuleerKnop = Knop(this, 3, QStyle::SP_DialogCancelButton, QString(), QStringLiteral("Annuleer"));
    for (QPushButton* b : {opslaanKnop, helpKnop, annuleerKnop}) {
        b->setFixedSize(S(34), S(30));
        paneel->addWidget(b);
    }
    opslaanKnop->setDefault(true);
    paneel->addStretch(1);
    qobject_cast<QVBoxLayout*>(layout())->addLayout(paneel);
    connect(opslaanKnop, &QPushButton::clicked, this, &TAlgemeenForm::SlaOpEnSluit);
    connect(helpKnop, &QPushButton::clicked, this, &TAlgemeenForm::Help);
    connect(annuleerKnop, &QPushButton::clicked, this, &TAlgemeenForm::Annuleer);
}

QWidget* TAlgemeenForm::MaakBesturing(const AlgemeenVak& vak, QWidget* ouder)
{
    const Schaal S(*this);
    const QString naam = QString::fromLatin1(vak.naam);
    const QString tekst = QString::fromUtf8(vak.opschrift);
    QWidget* w = nullptr;
    if (vak.plaatsing == Plaatsing::Lijst) {
        w = verantwoordelijkeCompetities = new TCheckListBox(ouder);
    } else if (vak.plaatsing == Plaatsing::Uitleg) {
        w = new QLabel(tekst, ouder);
    } else if (vak.veld && vak.veld->kind == FieldKind::YesNo) {
        w = new QCheckBox(tekst, ouder);
    } else if (vak.veld && vak.veld->kind == FieldKind::Choice) { // the one choice and the one memo
        w = taalKeuze = new TMyComboBox(ouder);
        w->setFixedWidth(S(180));
    } else if (vak.veld && vak.veld->kind == FieldKind::Lines) {
        acceptgiroTekst = new QPlainTextEdit(ouder);
        acceptgiroTekst->setTabChangesFocus(true);
        acceptgiroTekst->setFixedSize(S(vak.breedte), S(vak.hoogte));
        acceptgiroTekst->setLineWrapMode(QPlainTextEdit::NoWrap);
        w = acceptgiroTekst;
    } else {
        auto* e = new QLineEdit(ouder);
        e->setFixedWidth(S(vak.breedte));
        e->setReadOnly(vak.alleenLezen);
        if (vak.map)
            mapVakken_[*vak.map] = e;
        w = e;
    }
    w->setObjectName(naam);
    return w;
}

QPushButton* TAlgemeenForm::MaakKiezer(const AlgemeenVak& vak, QWidget* ouder)
{
    const Schaal S(*this);
    QPushButton* knop = nullptr;
    switch (vak.kiezer) {
    case Kiezer::Geen: return nullptr;
    case Kiezer::Kleur:
    case Kiezer::Letter: knop = benoemd::Knop(ouder, vak.knop, QString::fromUtf8(vak.knopTekst)); break;
    case Kiezer::Adressen: knop = benoemd::Knop(ouder, vak.knop, QStyle::SP_FileDialogContentsView); break;
    case Kiezer::Voorplaat:
    case Kiezer::Map: knop = benoemd::Knop(ouder, vak.knop, QStyle::SP_DirOpenIcon); break;
    }
    if (vak.knopTekst[0] == '\0')
        knop->setFixedSize(S(30), S(26));
    if (vak.veld)
        kiesKnoppen_[vak.veld] = knop;
    switch (vak.kiezer) {
    case Kiezer::Geen: break;
    case Kiezer::Voorplaat: connect(knop, &QPushButton::clicked, this, &TAlgemeenForm::KiesVoorplaat); break;
    case Kiezer::Adressen: connect(knop, &QPushButton::clicked, this, &TAlgemeenForm::WijzigEmailadressen); break;
    case Kiezer::Kleur:
        connect(knop, &QPushButton::clicked, this, [this, veld = vak.veld] { KiesKleur(*veld); });
        break;
    case Kiezer::Letter:
        connect(knop, &QPushButton::clicked, this, [this, veld = vak.veld] { KiesLettertype(*veld); });
        break;
    case Kiezer::Map: connect(knop, &QPushButton::clicked, this, [this, map = *vak.map] { KiesMap(map); }); break;
    }
    return knop;
}

void TAlgemeenForm::Vul(AlgemeenRaster& raster)
{
    const Schaal S(*this);
    for (const AlgemeenVak& vak : AlgemeenVakken()) {
        if (vak.plek != raster.plek)
            continue;
        QWidget* ouder = raster.ouder;
        QWidget* w = MaakBesturing(vak, ouder);
        switch (vak.plaatsing) {
        case Plaatsing::Regel: {
            std::vector<QWidget*> naast;
            if (vak.staal) {
                auto* staal = new QLineEdit(ouder);
                staal->setObjectName(QString::fromLatin1(vak.staal));
                staal->setFixedWidth(S(25));
                staal->setReadOnly(true);
                staal->setFocusPolicy(Qt::NoFocus);
                staal->setAutoFillBackground(true);
                stalen_[vak.veld] = staal;
                naast.push_back(staal);
            }
            if (QPushButton* knop = MaakKiezer(vak, ouder))
                naast.push_back(knop);
            QLabel* label = benoemd::Label(ouder, vak.label, QString::fromUtf8(vak.opschrift), w);
            if (vak.uitlijning > 0)
                uitgelijnd_.emplace_back(vak.uitlijning, label);
            raster.regel(label, w, naast);
            break;
        }
        case Plaatsing::Vink: raster.over(w); break;
        case Plaatsing::OnderVakken:
        case Plaatsing::Uitleg: raster.onderVakken(w); break;
        case Plaatsing::Alleen: raster.over(w, Qt::AlignLeft); break;
        case Plaatsing::Lijst: raster.ingesprongen(w, 15); break;
        }
    }
}

namespace {

QWidget* NieuwePagina(QTabWidget* tabs, int nr, const char* caption, QStyle::StandardPixmap icoon)
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheet%1").arg(nr));
    tabs->addTab(pagina, tabs->style()->standardIcon(icoon), QString::fromUtf8(caption));
    return pagina;
}

QGroupBox* NieuweGroep(QWidget* ouder, int nr, const char* titel)
{
    auto* g = new QGroupBox(QString::fromUtf8(titel), ouder);
    g->setObjectName(QStringLiteral("GroupBox%1").arg(nr));
    return g;
}

} // namespace

void TAlgemeenForm::MaakPaginaAlgemeen()
{
    const Schaal S(*this);
    QWidget* pagina = NieuwePagina(paginas, 1, "&Algemeen", QStyle::SP_FileDialogInfoView);
    auto* kolommen = new QHBoxLayout(pagina);
    kolommen->setContentsMargins(S(20), S(10), S(10), S(10));
    kolommen->setSpacing(S(10));

    auto* links = new QVBoxLayout;
    links->setSpacing(S(10));
    kolommen->addLayout(links);

    QGroupBox* seizoen = NieuweGroep(pagina, 1, "Seizoen");
    AlgemeenRaster r1(Plek::Seizoen, seizoen, S);
    seizoen->setLayout(r1.grid());
    Vul(r1);
    // Kept for the text table's sake; the dialog never shows them.
    verborgenKeuze = new TMyComboBox(seizoen);
    verborgenKeuze->setObjectName(QStringLiteral("MyComboBox2"));
    verborgenKeuze->hide();
    auto* verborgenLabel = new QLabel(seizoen);
    verborgenLabel->setObjectName(QStringLiteral("Label28"));
    verborgenLabel->hide();
    r1.rek();
    links->addWidget(seizoen);

    QGroupBox* taal = NieuweGroep(pagina, 3, "Taal");
    AlgemeenRaster r3(Plek::Taal, taal, S);
    taal->setLayout(r3.grid());
    Vul(r3);
    links->addWidget(taal);
    links->addStretch(1);

    QGroupBox* modules = NieuweGroep(pagina, 2, "Bijgehouden in dit programma");
    AlgemeenRaster r2(Plek::Modules, modules, S);
    modules->setLayout(r2.grid());
    Vul(r2);
    r2.rek();
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(modules);
    rechts->addStretch(1);
    kolommen->addLayout(rechts);
    kolommen->setStretch(0, 1);
    kolommen->setStretch(1, 1);
}

void TAlgemeenForm::MaakPaginaScherm()
{
    const Schaal S(*this);
    QWidget* pagina = NieuwePagina(paginas, 2, "&Scherm", QStyle::SP_DesktopIcon);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(S(20), S(10), S(10), S(10));
    v->setSpacing(S(10));

    QGroupBox* hoofdvenster = NieuweGroep(pagina, 4, "Hoofdvenster");
    AlgemeenRaster r(Plek::Hoofdvenster, hoofdvenster, S);
    hoofdvenster->setLayout(r.grid());
    Vul(r);
    v->addWidget(hoofdvenster);

    QGroupBox* lijsten = NieuweGroep(pagina, 5, "Lijsten op het scherm");
    AlgemeenRaster r2(Plek::SchermLijsten, lijsten, S);
    lijsten->setLayout(r2.grid());
    Vul(r2);
    v->addWidget(lijsten);
    v->addStretch(1);
}

void TAlgemeenForm::MaakPaginaPrinter()
{
    const Schaal S(*this);
    QWidget* pagina = NieuwePagina(paginas, 3, "&Printer", QStyle::SP_FileDialogDetailedView);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(S(20), S(10), S(10), S(10));
    auto* h = new QHBoxLayout;
    h->setSpacing(S(10));
    v->addLayout(h);
    v->addStretch(1);

    QGroupBox* lijsten = NieuweGroep(pagina, 6, "Lijsten"); // not a table: a group's caption
    AlgemeenRaster r(Plek::PrintLijsten, lijsten, S);
    lijsten->setLayout(r.grid());
    Vul(r);
    r.rek();
    h->addWidget(lijsten, 1);

    QGroupBox* etiketten = NieuweGroep(pagina, 7, "Etiketten");
    AlgemeenRaster r2(Plek::Etiketten, etiketten, S);
    etiketten->setLayout(r2.grid());
    Vul(r2);
    r2.rek();
    h->addWidget(etiketten, 1);
}

void TAlgemeenForm::MaakPaginaHtml()
{
    const Schaal S(*this);
    QWidget* pagina = NieuwePagina(paginas, 4, "&HTML", QStyle::SP_FileIcon);
    auto* h = new QHBoxLayout(pagina);
    h->setContentsMargins(S(10), S(8), S(10), S(8));
    h->setSpacing(S(10));

    // Left: the page's own check boxes above the website group.
    auto* links = new QVBoxLayout;
    links->setSpacing(S(6));
    AlgemeenRaster r0(Plek::Html, pagina, S);
    r0.grid()->setContentsMargins(0, 0, 0, 0);
    Vul(r0);
    links->addLayout(r0.grid());

    QGroupBox* website = NieuweGroep(pagina, 8, "Website");
    AlgemeenRaster rw(Plek::Website, website, S);
    website->setLayout(rw.grid());
    Vul(rw);
    rw.rek();
    links->addWidget(website, 1);
    h->addLayout(links, 1);

    // Right: the list group with the heading and list groups at its bottom.
    QGroupBox* lijsten = NieuweGroep(pagina, 9, "Lijsten"); // not a table: a group's caption
    auto* lv = new QVBoxLayout(lijsten);
    lv->setContentsMargins(S(6), S(4), S(6), S(6));
    lv->setSpacing(S(4));
    AlgemeenRaster rl(Plek::HtmlLijsten, lijsten, S);
    rl.grid()->setContentsMargins(S(4), 0, S(4), 0);
    Vul(rl);
    lv->addLayout(rl.grid());
    lv->addStretch(1);

    for (auto [plek, nr, titel] : {std::tuple{Plek::Kop, 10, "Header"}, std::tuple{Plek::Lijst, 11, "Lijst"}}) {
        QGroupBox* groep = NieuweGroep(lijsten, nr, titel);
        AlgemeenRaster r(plek, groep, S);
        r.grid()->setVerticalSpacing(S(3));
        r.grid()->setContentsMargins(S(8), S(4), S(8), S(4));
        groep->setLayout(r.grid());
        Vul(r);
        lv->addWidget(groep);
    }
    h->addWidget(lijsten, 1);
}

void TAlgemeenForm::MaakPaginaFacturen()
{
    const Schaal S(*this);
    QWidget* pagina = NieuwePagina(paginas, 5, "&Facturen", QStyle::SP_FileDialogContentsView);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(S(20), S(10), S(10), S(10));

    QGroupBox* groep = NieuweGroep(pagina, 12, "Facturen en acceptgiro's");
    AlgemeenRaster r(Plek::Facturen, groep, S);
    groep->setLayout(r.grid());
    Vul(r);
    v->addWidget(groep);
    v->addStretch(1);
}

void TAlgemeenForm::MaakPaginaEmail()
{
    const Schaal S(*this);
    QWidget* pagina = NieuwePagina(paginas, 6, "&Email", QStyle::SP_MessageBoxInformation);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(S(20), S(10), S(10), S(10));

    QGroupBox* groep = NieuweGroep(pagina, 13, "E-mail");
    AlgemeenRaster r(Plek::Email, groep, S);
    groep->setLayout(r.grid());
    Vul(r);
    v->addWidget(groep);
    v->addStretch(1);
}

void TAlgemeenForm::MaakPaginaWebsite()
{
    const Schaal S(*this);
    QWidget* pagina = NieuwePagina(paginas, 7, "&Website", QStyle::SP_DriveNetIcon);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(S(20), S(10), S(10), S(10));

    QGroupBox* groep = NieuweGroep(pagina, 14, "FTP-server van de website");
    AlgemeenRaster r(Plek::Ftp, groep, S);
    groep->setLayout(r.grid());
    Vul(r);
    v->addWidget(groep);
    v->addStretch(1);
}

void TAlgemeenForm::MaakPaginaDatabase()
{
    const Schaal S(*this);
    QWidget* pagina = NieuwePagina(paginas, 8, "&Database", QStyle::SP_DriveHDIcon);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(S(20), S(10), S(10), S(10));
    v->setSpacing(S(10));

    QGroupBox* database = NieuweGroep(pagina, 15, "Database");
    AlgemeenRaster r(Plek::Database, database, S);
    database->setLayout(r.grid());
    Vul(r);
    v->addWidget(database);

    QGroupBox* overige = NieuweGroep(pagina, 16, "Overige mappen");
    AlgemeenRaster r2(Plek::Mappen, overige, S);
    overige->setLayout(r2.grid());
    Vul(r2);
    v->addWidget(overige);
    v->addStretch(1);
}

// The controls that act at once: the swatches follow their colour codes, some check boxes switch
// other controls.
void TAlgemeenForm::VerbindBesturingen()
{
    for (const auto& [veld, staal] : stalen_) {
        QLineEdit* s = staal;
        connect(Vak(*veld), &QLineEdit::textChanged, this, [this, s](const QString& tekst) {
            // A swatch follows a complete code only: five typed digits leave it as it was.
            if (tekst.size() == 6)
                ZetStaal(s, tekst);
        });
    }
    const std::pair<const Field<TAlgemeen>*, void (TAlgemeenForm::*)()> vinkjes[] = {
        {&fieldOf<&TAlgemeen::Internecompetitie>(), &TAlgemeenForm::CompetitiesVinkGeklikt},
        {&fieldOf<&TAlgemeen::HTMLTransparant>(), &TAlgemeenForm::AchtergrondVinkGeklikt},
        {&fieldOf<&TAlgemeen::HTMLHeaderKleurisLijstKleur>(), &TAlgemeenForm::KopAchtergrondVinkGeklikt},
        {&fieldOf<&TAlgemeen::ToonWachtwoord>(), &TAlgemeenForm::ToonWachtwoordGeklikt},
    };
    for (const auto& [veld, handler] : vinkjes)
        connect(qobject_cast<QCheckBox*>(velden_->Besturing(*veld)), &QCheckBox::clicked, this, handler);
    connect(taalKeuze, &QComboBox::currentIndexChanged, this, [this] {
        if (!vullen_)
            KiesTaal();
    });
    // The password shows as asterisks, whatever the style's own mask character.
    Vak(fieldOf<&TAlgemeen::Wachtwoord>())->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

// Filling and texts ----------------------------------------------------------------------------

void TAlgemeenForm::FormCreate()
{
    const AlgemeenInvoer& w = sessie_.BijOpenen();
    vullen_ = true;

    taalKeuze->clear();
    taalKeuze->addItems({QStringLiteral("Kies een taal"), QStringLiteral("Nederlands"), QStringLiteral("English")});
    LeesObjectTekst(p_, tekst::Algemeen::plaats, this);

    verantwoordelijkeCompetities->hide();
    VulCompetitieLijst(w.VerantwoordelijkVoorGroep);

    // Every field's control limited as its description asks; a box that refuses a character as it is
    // typed says so at once with the save's message.
    for (const AlgemeenVak& v : AlgemeenVakken()) {
        if (!v.veld)
            continue;
        QWidget* c = velden_->Besturing(*v.veld);
        BeperkInvoer(c, *v.veld, v.kiezer != Kiezer::Geen);
        if (auto* e = qobject_cast<QLineEdit*>(c)) {
            const Field<TAlgemeen>* f = v.veld;
            // A whole number typed past the digits of its range stands as typed, told as the save refuses it.
            Invoerbewaker::Oordeel staand;
            if (f->kind == FieldKind::Number)
                staand = [this, f](const QString& tekst, bool) {
                    return GetalValidator::TeVeelCijfers(tekst, Bereik(*f)) ? AlgemeenWeigering(p_, *f) : QString();
                };
            new Invoerbewaker(e, [this, f](const QString&) { return AlgemeenWeigering(p_, *f); }, std::move(staand));
        }
    }
    velden_->Toon(w);
    for (const auto& [map, vak] : mapVakken_)
        ToonTekst(vak, w.Map(map));
    ZetWachtwoordWeergave();

    // Swatches and the switches that turn colours off.
    for (const auto& [veld, staal] : stalen_)
        ZetStaal(staal, w.Tekst(*veld).tekst);
    AchtergrondVinkGeklikt();
    KopAchtergrondVinkGeklikt();

    paginas->setCurrentIndex(0);
    vullen_ = false;
    SchikCompetitieLijst();
    ZetGrootte();
}

void TAlgemeenForm::LeesTeksten()
{
    // The text pass refills the list and the combo; the user's ticks and choice stay.
    const std::vector<bool> vinkjes = CompetitieVinkjes();
    const int taal = taalKeuze->currentIndex();
    vullen_ = true;
    LeesObjectTekst(p_, tekst::Algemeen::plaats, this);
    VulCompetitieLijst(vinkjes);
    taalKeuze->setCurrentIndex(taal);
    vullen_ = false;
    SchikCompetitieLijst();
    ZetGrootte();
}

void TAlgemeenForm::VulCompetitieLijst(const std::vector<bool>& vinkjes)
{
    const Schaal S(*this);
    const QSignalBlocker stil(verantwoordelijkeCompetities);
    verantwoordelijkeCompetities->clear();
    const QStringList& regels = sessie_.invoer.CompetitieRegels;
    for (int k = 0; k < regels.size(); ++k)
        verantwoordelijkeCompetities->addCheckItem(regels[k], size_t(k) < vinkjes.size() && vinkjes[size_t(k)]);
    if (verantwoordelijkeCompetities->count() > 0)
        verantwoordelijkeCompetities->setCurrentRow(0);
    // Four lines high; 180 wide, or as wide as its longest competition needs (a name of 60 letters stands
    // whole, with the scroll bar beside it where there are more than four), so it never scrolls sideways.
    TCheckListBox& lijst = *verantwoordelijkeCompetities;
    const int regel = lijst.count() > 0 ? lijst.sizeHintForRow(0) : lijst.fontMetrics().height() + S(4);
    const int balk = lijst.count() > 4 ? lijst.verticalScrollBar()->sizeHint().width() : 0;
    const int breed = lijst.count() > 0 ? lijst.sizeHintForColumn(0) + balk + 2 * lijst.frameWidth() + S(4) : 0;
    lijst.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lijst.setFixedSize(std::max(S(180), breed), 4 * regel + S(5) + 2 * lijst.frameWidth());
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
    AlgemeenInvoer nu = sessie_.invoer;
    const Field<TAlgemeen>& intern = fieldOf<&TAlgemeen::Internecompetitie>();
    LeesVeld(velden_->Besturing(intern), intern, nu);
    verantwoordelijkeCompetities->setVisible(CompetitieLijstZichtbaar(nu));
}

void TAlgemeenForm::ZetGrootte()
{
    const Schaal S(*this);
    // Labels that stand above one another in different groups share one width, so that their boxes
    // line up.
    std::map<int, int> breedtes;
    for (const auto& [kolom, label] : uitgelijnd_) {
        label->setMinimumWidth(0);
        breedtes[kolom] = std::max(breedtes[kolom], label->sizeHint().width());
    }
    for (const auto& [kolom, label] : uitgelijnd_)
        label->setMinimumWidth(breedtes[kolom]);
    // The dialog keeps one size for every page: as high as the highest page needs, with room for the
    // competition list even while it is hidden, so that ticking the internal competition moves nothing out.
    const bool zichtbaar = verantwoordelijkeCompetities->isVisibleTo(this);
    verantwoordelijkeCompetities->setVisible(verantwoordelijkeCompetities->count() > 1);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->activate();
    const QSize nodig = layout()->totalMinimumSize();
    verantwoordelijkeCompetities->setVisible(zichtbaar);
    setFixedSize(std::max(S(800), nodig.width()), std::max(S(410), nodig.height()));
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
        QLineEdit* box = Vak(*veld);
        QWidget* staal = stalen_.at(veld);
        box->setEnabled(!uit);
        kiesKnoppen_.at(veld)->setEnabled(!uit);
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
    ZetKleurSchakelaar(Aangevinkt(fieldOf<&TAlgemeen::HTMLTransparant>()),
                       {&fieldOf<&TAlgemeen::HTMLBackgrnd>(), &fieldOf<&TAlgemeen::HTMLEvenBackgrnd>()});
}

void TAlgemeenForm::KopAchtergrondVinkGeklikt()
{
    ZetKleurSchakelaar(Aangevinkt(fieldOf<&TAlgemeen::HTMLHeaderKleurisLijstKleur>()), {&fieldOf<&TAlgemeen::HTMLHeaderBackgrnd>()});
}

// Handlers -------------------------------------------------------------------------------------

AlgemeenInvoer TAlgemeenForm::LeesInvoer() const
{
    AlgemeenInvoer in = sessie_.invoer;
    velden_->Lees(in);
    for (const auto& [map, vak] : mapVakken_)
        in.Map(map) = LeesTekst(vak);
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
    sessie_.invoer = LeesInvoer();
    if (sessie_.Opslaan())
        return true;
    ToonWeigering(sessie_.Uitkomst());
    return false;
}

QLineEdit* TAlgemeenForm::Vak(const Field<TAlgemeen>& veld) const
{
    return qobject_cast<QLineEdit*>(velden_->Besturing(veld));
}

bool TAlgemeenForm::Aangevinkt(const Field<TAlgemeen>& veld) const
{
    return LeesVink(velden_->Besturing(veld));
}

QWidget* TAlgemeenForm::BesturingVan(const AlgemeenDoel& doel) const
{
    if (doel.Veld)
        return velden_->Besturing(*doel.Veld);
    if (doel.Map)
        return mapVakken_.at(*doel.Map);
    if (doel.CompetitieLijst)
        return verantwoordelijkeCompetities;
    return opslaanKnop; // a database error: nothing to correct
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
    if (c == velden_->Besturing<&TAlgemeen::Internecompetitie>() || uitkomst.VinkUit)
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

SessieSluiter TAlgemeenForm::Sluiter()
{
    // Made at each close: the question speaks the language the dialog's combo may have made current.
    return SessieSluiter(*this, p_.ui, sessie_, p_.Bericht(tekst::Algemeen::VraagOpslaan))
        .VoorVraag([this] { sessie_.invoer = LeesInvoer(); })
        .Opslag([this] { return Opslaan(); });
}

void TAlgemeenForm::BijEinde(int r)
{
    // Closed without saving: a language tried in the dialog goes back to the one it opened with.
    if (r == QDialog::Rejected)
        HerstelTaal(p_, d_, sessie_.BijOpenen().TaalBijOpenen);
}

void TAlgemeenForm::KiesVoorplaat()
{
    QLineEdit* box = Vak(fieldOf<&TAlgemeen::Voorplaat>());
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
    QLineEdit* box = Vak(fieldOf<&TAlgemeen::EmailAdressen>());
    TEmailadressenForm adressen(p_, d_, this);
    adressen.Adressen = box->text();
    if (adressen.exec() == QDialog::Accepted) {
        box->setText(adressen.Adressen);
        box->setModified(true);
    }
}

void TAlgemeenForm::KiesKleur(const Field<TAlgemeen>& kleur)
{
    QLineEdit* box = Vak(kleur);
    int r = 255, g = 255, b = 255;
    LeesKleurCode(box->text(), r, g, b);
    const std::optional<QColor> gekozen = kiezers.kleur(this, QColor(r, g, b));
    if (!gekozen)
        return;
    box->setText(KleurCode(gekozen->red(), gekozen->green(), gekozen->blue()));
    box->setModified(true);
    ZetStaalKleur(stalen_.at(&kleur), *gekozen);
}

void TAlgemeenForm::KiesLettertype(const Field<TAlgemeen>& grootte)
{
    const Lettertype* l = LettertypeVan(grootte);
    if (!l)
        return;
    // The size box, the font chosen in this visit, the stored name, style and colour.
    QLineEdit* box = Vak(grootte);
    const TAlgemeen& a = p_.AlgemeneGegevens;
    const LettertypeKeuze opgeslagen{l->naam.value(a, l->naam).toString(), l->stijl.value(a, l->stijl).toInt(),
                                     l->kleur ? l->kleur->value(a, *l->kleur).toString() : QString()};
    const bool metKleur = l->kleur != nullptr;
    const auto eerder = sessie_.invoer.Lettertypen.find(&l->grootte);
    const LettertypeKeuze nu = eerder != sessie_.invoer.Lettertypen.end() ? eerder->second : opgeslagen;

    QFont begin(nu.naam.trimmed());
    const GeheelGetal getypt = LeesGeheelGetal(box->text());
    if (getypt.geldig && getypt.waarde > 0 && getypt.waarde < 1000)
        begin.setPointSize(int(getypt.waarde));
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
        const std::optional<tekst::Bericht> vraag =
            LettertypeVraag(LeesInvoer(), kop ? HTMLLettertype::Kop : HTMLLettertype::Lijst, keuze.kleur);
        if (vraag && !Bericht.Bevestigd(MessageKind::Warning, *vraag))
            return;
    }
    sessie_.invoer.Lettertypen[&l->grootte] = keuze;
    box->setText(QString::number(punten));
    box->setModified(true);
}

void TAlgemeenForm::KiesMap(AlgemeenMap map)
{
    QLineEdit* box = mapVakken_.at(map);
    // Whether the folder can be used is the save's question; the browser starts where the box points.
    const QString gekozen = kiezers.map(this, Bericht(tekst::Algemeen::KiesEenMap), box->text());
    if (gekozen.isEmpty())
        return;
    QString tekst = QDir::fromNativeSeparators(gekozen);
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
    const bool toon = Aangevinkt(fieldOf<&TAlgemeen::ToonWachtwoord>());
    Vak(fieldOf<&TAlgemeen::Wachtwoord>())->setEchoMode(toon ? QLineEdit::Normal : QLineEdit::Password);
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
