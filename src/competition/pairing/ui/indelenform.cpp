// The pairing dialog.
#include "indelenform.h"
#include "app/records/competitiecodes.h"

#include "afdrukuitvoer.h"
#include "competition/pairing/ui/afdrukbron.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/listkit/listwriters.h"
#include "app/lists/lijstmaten.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "app/ui/kit/rijkleuren.h"
#include "competition/pairing/lijsten.h"
#include "competition/pairing/uitslagteksten.h"
#include "competition/ronden.h"
#include "platform/utils.h"
#include "indopdatumform.h"
#include "tekst/appcore.h"
#include "tekst/pairing.h"
#include "tekst/pairingform.h"
#include "tekst/results.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace club {

using benoemd::Knop;
using benoemd::Label;

using namespace pairing;

namespace {

namespace bericht = tekst::Indelen;
namespace woord = tekst::Woorden;

// The name of each method: the series of method names by method number (none past its end).
QString MethodeNaam(const Programma& p, int methode)
{
    return p.Bericht(bericht::Methoden[methode]);
}

// The dialog's own texts that are no messages: its titles (kind 7) and labels (kind 1).
QString FormTekst(const Programma& p, int nr)
{
    // The four parts of bericht::plaats, together with the language of the selection, locate the
    // dialog's texts. Number 0 serves as the title in the caption and in the outputs; number 1 is
    // the tail that Basisnaam puts at the end of a file name.
    const tekst::Plaats& pl = bericht::plaats;
    return p.teksten.LeesFormTekst(p.sel.HuidigeTaal, pl.Hmnu(), pl.Mnu(), pl.Smnu(), pl.Prog(), nr);
}
QString LabelTekst(const Programma& p, int nr)
{
    const tekst::Plaats& pl = bericht::plaats;
    return p.teksten.LeesLabelTekst(p.sel.HuidigeTaal, pl.Hmnu(), pl.Mnu(), pl.Smnu(), pl.Prog(), nr);
}

// The methods a scoring system offers, by method number: the Swiss and the Keizer system every one
// (the start value is a method of both), the others the first five.
struct MethodeAanbod {
    // Compared with the scoring system of the competition in VulKeuzes; a system without a row
    // here gets methods 0 to 4.
    int PuntenSysteem;
    // The highest method number offered, itself included: 7 gives the eight methods 0 to 7, and 4
    // gives the five methods 0 to 4.
    int hoogste;
};
constexpr MethodeAanbod Aanbod[] = {{0, 7}, {1, 7}, {2, 4}, {3, 4}};

// Members still to be placed are green; on a display of few colours plain grey.
const QColor GroenOneven(200, 240, 200), GroenEven(180, 220, 180), Grijs(128, 128, 128);

// The bytes of an HTML page in the charset its head declares.
QByteArray HtmlBytes(const QStringList& regels, const TAlgemeen& a)
{
    // join puts a line break only between the lines, so the last line gets its own here.
    return listkit::htmlBytes(regels.join(QLatin1Char('\n')) + QLatin1Char('\n'), a);
}

// A list written by the pairing's own writers, handed to the list kit as lines.
listkit::ListDescription AlsLijst(const QStringList& regels, const QString& basisnaam)
{
    listkit::ListDescription d;
    // One column without a title, because the pairing's writers have already laid out each line in
    // full.
    d.columns.push_back(listkit::Column{QString(), 200});
    auto rijen = std::make_shared<listkit::TableRows>();
    for (const QString& r : regels)
        rijen->add({r});
    d.rows = std::move(rijen);
    d.baseFileName = basisnaam;
    return d;
}

} // namespace

TIndelenForm::TIndelenForm(Programma& p, Diensten& d, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), sel_(p.sel), random_(std::make_unique<ZaadRandom>(std::random_device{}()))
{
    setObjectName(QStringLiteral("IndelenForm"));
    setWindowTitle(QStringLiteral("Indeling"));
    auto* hoofd = new QVBoxLayout(this);
    // The three Bouw calls create the widgets that the two Koppel calls connect. Both have to be
    // done before OpenRonde at the end, because that fills the lists and puts the date and
    // description in their boxes through kopVelden_, which KoppelKeuzes makes.
    BouwKeuzes(hoofd);
    BouwLijsten(hoofd);
    BouwOpdrachten(hoofd);
    KoppelOpdrachten();
    KoppelKeuzes();
    LedenLijst->installEventFilter(this);
    Lijnen->installEventFilter(this);
    resize(1180, 720);
    LeesObjectTekst(p_, bericht::plaats, this);
    // Called by DatumCompetities once it has two or more competitions to choose from; the answer
    // is the competitions to output.
    KiesCompetities = [this](const std::vector<int>& competities) {
        TIndOpDatumForm keuze(p_, d_, competities, this);
        keuze.exec();
        return keuze.Gekozen();
    };
    // The prints of the pairing on screen: the list (of this round, or of every competition ticked for
    // the date), its JPG pages, and the cards (match forms for a team competition).
    afdrukken_ = [this](const IndelingAfdruk& a) {
        using namespace pairing::afdruk;
        // The session is only borrowed through a pointer for the duration of this call. It belongs
        // to the dialog, which throws it away when another competition is opened.
        const pairing::IndelingSessie& s = *a.sessie;
        const QString& wit = a.gegevens.KolomWit;
        const QString& zwart = a.gegevens.KolomZwart;
        if (a.soort == IndelingAfdruk::Soort::KaartenOfFormulieren)
            return ToonIndelingKaarten(p_, this, AfdrukRonde(p_, s, wit, zwart));
        // An empty list of competitions stands for the round on screen alone. Cards and forms have
        // returned above already, so they are made for the round on screen whatever the list
        // holds.
        std::vector<Ronde> rondes = a.competities.empty() ? std::vector<Ronde>{AfdrukRonde(p_, s, wit, zwart)}
                                                          : DatumAfdrukRondes(p_, s, a.competities, wit, zwart);
        if (a.soort == IndelingAfdruk::Soort::Jpg)
            return SlaIndelingOpAlsJPG(p_, this, std::move(rondes), s.RondeDatum(), a.basisnaam);
        return ToonIndelingAfdruk(p_, this, std::move(rondes), s.RondeDatum());
    };
    // The group is brought within 1 to the number of groups. The inner max keeps the upper bound
    // at 1 when there are no groups yet, since std::clamp must not get an upper bound below its
    // lower one. With 3 groups a stored group 5 becomes 3; with none it becomes 1.
    const int aantal = std::min(p_.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen);
    sel_.HuidigeGroep = std::clamp(sel_.HuidigeGroep, 1, std::max(1, aantal));
    // A negative round makes OpenRonde build a new session. It comes last because it needs the
    // widgets, their connections and a group within range.
    OpenRonde(-1, -1);
}

TIndelenForm::~TIndelenForm() = default;

// Replaces the print function the constructor installed. An empty function is allowed: ZetKnoppen
// then disables the print, JPG and card buttons, and Uitvoer returns before it would call it.
void TIndelenForm::ZetAfdrukken(std::function<bool(const IndelingAfdruk&)> afdrukken)
{
    afdrukken_ = std::move(afdrukken);
    ZetKnoppen();
}

// Replaces the source that Maak hands to the session on each draw; until then it is the one the
// constructor seeded from std::random_device.
void TIndelenForm::ZetRandom(std::unique_ptr<RandomBron> random)
{
    random_ = std::move(random);
}

void TIndelenForm::BouwKeuzes(QVBoxLayout* hoofd)
{
    auto* kop = new QGridLayout;
    Competities = new TCompetitieKeuze(this);
    Competities->setObjectName(QStringLiteral("MyComboBox1"));
    Competities->setMinimumContentsLength(24);
    Methoden = new TMyComboBox(this);
    Methoden->setObjectName(QStringLiteral("MyComboBox2"));
    Methoden->setMinimumContentsLength(30);
    Ronden = new TMyComboBox(this);
    Ronden->setObjectName(QStringLiteral("MyComboBox4"));
    Ronden->setMinimumContentsLength(4);
    // The numbers 1 and 2 matter beyond this method: KoppelKeuzes binds the date and the
    // description of the round to the names Edit1 and Edit2.
    Datum = benoemd::Edit(this, 1);
    Omschrijving = benoemd::Edit(this, 2);
    Kalender = new QCalendarWidget(this);
    Kalender->setObjectName(QStringLiteral("MonthCalendar1"));
    Kalender->hide();
    vorigeCompetitie_ = Knop(this, 11, QStringLiteral("<"));
    volgendeCompetitie_ = Knop(this, 12, QStringLiteral(">"));
    kalenderKnop_ = Knop(this, 10, QStringLiteral("..."));
    vorigeRonde_ = Knop(this, 23, QStringLiteral("<"));
    volgendeRonde_ = Knop(this, 24, QStringLiteral(">"));
    cyclus_ = Label(this, 8, QStringLiteral("Cyclus"));
    rondeLabel_ = Label(this, 10, QStringLiteral("Ronde:"));
    kop->addWidget(Label(this, 3, QStringLiteral("Competitie:")), 0, 0);
    kop->addWidget(vorigeCompetitie_, 0, 1);
    kop->addWidget(Competities, 0, 2);
    kop->addWidget(volgendeCompetitie_, 0, 3);
    kop->addWidget(Label(this, 4, QStringLiteral("Indelingsmethode:")), 0, 4);
    kop->addWidget(Methoden, 0, 5, 1, 3);
    kop->addWidget(cyclus_, 0, 8);
    kop->addWidget(Label(this, 5, QStringLiteral("Datum:")), 1, 0);
    kop->addWidget(Datum, 1, 2);
    kop->addWidget(kalenderKnop_, 1, 3);
    kop->addWidget(Label(this, 9, QStringLiteral("Omschrijving:")), 1, 4);
    kop->addWidget(Omschrijving, 1, 5);
    kop->addWidget(rondeLabel_, 1, 6);
    auto* ronde = new QHBoxLayout;
    ronde->addWidget(vorigeRonde_);
    ronde->addWidget(Ronden);
    ronde->addWidget(volgendeRonde_);
    kop->addLayout(ronde, 1, 7);
    // The outputs, in the order of Uitvoer's kinds.
    auto* uitvoer = new QHBoxLayout;
    // The position in this table, not nr, is the kind that Uitvoer receives: "Print lijst" has
    // button number 6 but is kind 2. Moving a row would therefore change what a button does, and
    // also which buttons get the icons below and which ones ZetKnoppen disables.
    const struct {
        int nr;
        const char* tekst;
    } uitvoerKnoppen[] = {{4, "Tekstbestand"}, {5, "HTML bestand"}, {6, "Print lijst"},
                          {7, "JPG"},          {8, "Handmatige indeling"}, {9, "Print kaarten"}};
    for (const auto& u : uitvoerKnoppen) {
        uitvoer_.push_back(Knop(this, u.nr, QLatin1String(u.tekst)));
        uitvoer->addWidget(uitvoer_.back());
    }
    // Print and JPG show the pictures every list's print and JPG buttons show.
    uitvoer_[2]->setIcon(PrintIcoon());
    uitvoer_[3]->setIcon(JpgIcoon());
    uitvoer->addStretch();
    kop->addLayout(uitvoer, 2, 0, 1, 9);
    kop->setColumnStretch(5, 1);
    hoofd->addLayout(kop);
    hoofd->addWidget(Kalender, 0, Qt::AlignLeft);
}

void TIndelenForm::BouwLijsten(QVBoxLayout* hoofd)
{
    auto* lijsten = new QGridLayout;
    LedenLijst = new TMyListView(this);
    LedenLijst->setObjectName(QStringLiteral("MyListView3"));
    LedenLijst->setHeaderLabels({QStringLiteral("Nr"), QStringLiteral("Volgnr"), QStringLiteral("Voornaam"), QStringLiteral("Naam")});
    // Several members can be chosen at once, so that Afwezig and AfgezegdOverigen can handle them
    // in one go. The list of lines keeps the default single selection, as its commands work on one
    // current line.
    LedenLijst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LedenLijst->setRootIsDecorated(false);
    Lijnen = new TMyListView(this);
    Lijnen->setObjectName(QStringLiteral("MyListView2"));
    // The order of these columns is used elsewhere: ToonRegels fills them by position, and
    // Gegevens reads the headings of columns 2 and 5 as the white and black headings for the
    // outputs.
    Lijnen->setHeaderLabels({QStringLiteral("Nr"), QStringLiteral("Volgnr"), QStringLiteral("Witspeler"), QString(),
                             QStringLiteral("Volgnr"), QStringLiteral("Zwartspeler")});
    Lijnen->setRootIsDecorated(false);
    // The names of a line are padded to one first-name width: they line up in a font of fixed width.
    Lijnen->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (TMyListView* v : {LedenLijst, Lijnen}) {
        v->setUniformRowHeights(true);
        v->header()->setStretchLastSection(true);
    }
    ledenKop_ = Label(this, 1, QStringLiteral("Leden:"));
    indelingKop_ = Label(this, 2, QStringLiteral("Indeling:"));
    lijsten->addWidget(ledenKop_, 0, 0);
    lijsten->addWidget(indelingKop_, 0, 1);
    lijsten->addWidget(LedenLijst, 1, 0);
    lijsten->addWidget(Lijnen, 1, 1);
    lijsten->setColumnStretch(0, 2);
    lijsten->setColumnStretch(1, 3);
    hoofd->addLayout(lijsten, 1);
}

void TIndelenForm::BouwOpdrachten(QVBoxLayout* hoofd)
{
    auto* panelen = new QHBoxLayout;
    auto* afwezig = new QGridLayout;
    // This button and "Extern" have members of their own because they are addressed singly:
    // "Selecteer" places the current member on a line, and ZetKnoppen hides "Extern" in a team
    // competition.
    selecteer_ = Knop(this, 13, QStringLiteral("&Selecteer"));
    extern_ = Knop(this, 14, QStringLiteral("&Extern"));
    // Each button with the match type it records. KoppelOpdrachten connects them all in one loop,
    // and the grid places them by their position in this list.
    afwezig_ = {{extern_, int(WedstrijdType::Extern)},
                {Knop(this, 15, QStringLiteral("&Afgezegd")), int(WedstrijdType::Afgezegd)},
                {Knop(this, 16, QStringLiteral("&Vrijgesteld")), int(WedstrijdType::Vrijgesteld)},
                {Knop(this, 17, QStringLiteral("&Oneven")), int(WedstrijdType::Oneven)}};
    afwezig->addWidget(selecteer_, 0, 0);
    afwezig->addWidget(afwezig_[0].first, 0, 1);
    afwezig->addWidget(afwezig_[1].first, 0, 2);
    afwezig->addWidget(afwezig_[2].first, 1, 1);
    afwezig->addWidget(afwezig_[3].first, 1, 2);
    Redenen = new TMyComboBox(this);
    Redenen->setObjectName(QStringLiteral("MyComboBox3"));
    Redenen->setMinimumContentsLength(25);
    // Both labels sit in front of the same box; VulKeuzes shows at most one of them.
    eigenRedenen_ = Label(this, 6, QStringLiteral("Overige redenen:"));
    externeRedenen_ = Label(this, 7, QStringLiteral("Extern:"));
    auto* redenen = new QHBoxLayout;
    redenen->addWidget(eigenRedenen_);
    redenen->addWidget(externeRedenen_);
    redenen->addWidget(Redenen, 1);
    afwezig->addLayout(redenen, 2, 0, 1, 3);
    panelen->addLayout(afwezig);
    panelen->addSpacing(16);
    auto* indelen = new QGridLayout;
    maak_ = Knop(this, 18, QStringLiteral("&Maak Indeling"));
    opnieuw_ = Knop(this, 19, QStringLiteral("Op&nieuw"));
    verwijder_ = Knop(this, 20, QStringLiteral("Ver&wijder"));
    afzeggingen_ = Knop(this, 21, QStringLiteral("Afzeggingen vorige ronde"));
    wissel_ = Knop(this, 22, QStringLiteral("Wissel W/Z"));
    indelen->addWidget(maak_, 0, 0);
    indelen->addWidget(opnieuw_, 0, 1);
    indelen->addWidget(verwijder_, 0, 2);
    indelen->addWidget(afzeggingen_, 1, 0, 1, 2);
    indelen->addWidget(wissel_, 1, 2);
    panelen->addLayout(indelen);
    panelen->addStretch();
    auto* sluiten = new QVBoxLayout;
    slaOp_ = Knop(this, 1, QStyle::SP_DialogSaveButton, QStringLiteral("Sla op en sluit af"));
    annuleer_ = Knop(this, 3, QStyle::SP_DialogCancelButton, QStringLiteral("Annuleer"));
    help_ = Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    sluiten->addWidget(slaOp_);
    sluiten->addWidget(annuleer_);
    sluiten->addWidget(help_);
    panelen->addLayout(sluiten);
    hoofd->addLayout(panelen);
}

void TIndelenForm::KoppelOpdrachten()
{
    connect(selecteer_, &QPushButton::clicked, this, [this] { Selecteer(); });
    connect(LedenLijst, &QTreeWidget::itemDoubleClicked, this, [this] { Selecteer(); });
    for (const auto& [knop, code] : afwezig_) {
        // The code is copied into the capture under its own name, because a lambda cannot portably
        // capture a structured binding directly and the loop variable is gone by the time of the
        // click.
        connect(knop, &QPushButton::clicked, this, [this, code = code] {
            // Shift or Ctrl with "Afgezegd": everybody but the members chosen is withdrawn.
            if (code == WedstrijdType::Afgezegd && (QApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
                AfgezegdOverigen();
            else
                Afwezig(code);
        });
    }
    // The activated signal comes only from a choice by the user, so refilling the box in VulKeuzes
    // records no absence. It also comes when the same entry is chosen again, which allows one
    // reason to be given to one member after another.
    connect(Redenen, qOverload<int>(&QComboBox::activated), this, [this](int) { OverigeReden(); });
    connect(maak_, &QPushButton::clicked, this, [this] { Maak(); });
    connect(opnieuw_, &QPushButton::clicked, this, [this] { Opnieuw(); });
    connect(verwijder_, &QPushButton::clicked, this, [this] { Verwijder(); });
    connect(afzeggingen_, &QPushButton::clicked, this, [this] { AfzeggingenVorigeRonde(); });
    connect(wissel_, &QPushButton::clicked, this, [this] { Wissel(); });
    connect(slaOp_, &QPushButton::clicked, this, [this] { SlaOpEnSluit(); });
    VerbindAnnuleer(*this, annuleer_);
    HelpBij(help_, d_, HelpOnderwerp::CompIndeling);
    // The index is copied, since the click comes long after the loop; it equals the kind in
    // Uitvoer.
    for (size_t i = 0; i < uitvoer_.size(); ++i)
        connect(uitvoer_[i], &QPushButton::clicked, this, [this, i] { Uitvoer(int(i)); });
    connect(Lijnen, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { EerdereOntmoetingen(Lijnen->indexOfTopLevelItem(item)); });
}

void TIndelenForm::KoppelKeuzes()
{
    // The step object asks for the current group through a function, so it follows sel_ after each
    // change. The two arrow buttons use it here, and the function keys in eventFilter use the same
    // object.
    competitieStap_ = CompetitieStap(Competities, [this] { return sel_.HuidigeGroep; }, [this](int groep) { NaarCompetitie(groep); });
    competitieStap_.Verbind(vorigeCompetitie_, volgendeCompetitie_);
    // No range check is needed at the buttons: NaarRonde refuses a round outside the range and
    // puts the box back. The session is looked up at the click, since OpenRonde may have replaced
    // it by then.
    connect(vorigeRonde_, &QPushButton::clicked, this, [this] { NaarRonde(sessie_->IndelingsRonde() - 1); });
    connect(volgendeRonde_, &QPushButton::clicked, this, [this] { NaarRonde(sessie_->IndelingsRonde() + 1); });
    connect(Competities, &TCompetitieKeuze::Gekozen, this, [this](int groep) { NaarCompetitie(groep); });
    // As activated ignores changes made by the program, the setCurrentIndex calls that fill the
    // box or undo a refused choice do not come back here. The method is taken from the item data,
    // because the position may differ from the number.
    connect(Methoden, qOverload<int>(&QComboBox::activated), this, [this](int i) { KiesMethode(Methoden->itemData(i).toInt()); });
    connect(Ronden, qOverload<int>(&QComboBox::activated), this, [this](int i) { NaarRonde(Ronden->itemData(i).toInt()); });
    DatumVeld = new TDatumVeld(Datum, kalenderKnop_, Kalender, p_.Formaatinstellingen, p_.Vandaag);
    // The date and the description over their fields: the date box takes what a date is typed with,
    // the description what its column holds; a character the date box refuses is told beside it.
    kopVelden_ = std::make_unique<Veldbesturing<RondeKop>>(
        *this, std::vector<Besturingsregel<RondeKop>>{Bestuur<&RondeKop::Datum>("Edit1"), Bestuur<&RondeKop::RondeOmschrijving>("Edit2")});
    // ToonKop and NeemKopOver both go through kopVelden_, so it has to exist before the first
    // OpenRonde.
    kopVelden_->Beperk(RondeKopRegels(Omgeving::Van(p_)));
    connect(DatumVeld, &TDatumVeld::Gekozen, this, [this] { NeemKopOver(); });
    connect(Datum, &QLineEdit::editingFinished, this, [this] { NeemKopOver(); });
    connect(Omschrijving, &QLineEdit::editingFinished, this, [this] { NeemKopOver(false); });
}

// ---- Filling ---------------------------------------------------------------------------------------

void TIndelenForm::OpenRonde(int ronde, int methode)
{
    // While this is set, NeemKopOver does nothing, so filling the boxes cannot send a half-filled
    // date and description back into the session. It is cleared before ToonRegels, which sets and
    // clears the same flag itself; called inside the block, it would end the protection too early.
    bezig_ = true;
    // A round of 0 or more keeps the session that is there; a negative one, or having no session,
    // makes a new one.
    if (!sessie_ || ronde < 0) {
        // A new competition: a new session over the dialog's own selection.
        Omgeving kern = Omgeving::Van(p_);
        // The selection the dialog holds replaces the one that Van took from the program, so the
        // session opens the group chosen here.
        kern.sel = sel_;
        sessie_ = std::make_unique<IndelingSessie>(IndelingOmgeving{std::move(kern), p_.Competitiegegevens});
    }
    sessie_->Open(ronde, methode);
    const QScreen* scherm = QGuiApplication::primaryScreen();
    // The widths for names of this group depend on the width of the screen, with 1280 assumed when
    // there is no screen. VulLeden and ToonRegels use them, so they are set first.
    const NaamBreedtes b = BepaalNaamlengte(LijstOmgeving::Van(p_), sel_.HuidigeGroep, 0, scherm ? scherm->geometry().width() : 1280);
    breedteVoornaam_ = b.BreedteVoornaam;
    breedteNaam_ = b.BreedteNaam;
    breedteSpelersnaam_ = b.BreedteSpelersnaam;
    // The names and reasons are kept for the whole dialog and are read by VulKeuzes, ToonRegels
    // and EerdereOntmoetingen. They must be renewed before VulKeuzes, which takes the name of the
    // cycle and the reasons from them.
    namen_ = sessie_->Lijstgegevens();
    VulKeuzes();
    VulLeden();
    bezig_ = false;
    ToonRegels();
    // The top row is made current first, because VolgendLid searches from the current row: it
    // stays there if that member is still free and otherwise goes on to the next free one.
    if (LedenLijst->topLevelItemCount() > 0) {
        LedenLijst->setCurrentItem(LedenLijst->topLevelItem(0));
        VolgendLid();
    }
}

void TIndelenForm::VulKeuzes()
{
    const TGroepgegRij& c = sessie_->Competitie();
    const int ronde = sessie_->IndelingsRonde();
    const int cyclus = Cyclus(c, ronde);
    const bool perCyclus = c.AantalCycli > 1 && c.CompetitiePerCyclus;
    // The round counted from the start of its cycle when each cycle is a competition of its own,
    // otherwise the round itself. If cycle 2 starts at round 8, round 10 becomes 10 - 8 + 1 = 3;
    // without separate cycles it stays 10 - 1 + 1 = 10.
    const int inCyclus = ronde - (perCyclus ? EersteRondeVanCyclus(c, cyclus) : 1) + 1;

    // The caption: the dialog's title, the round within its cycle, the cycle's name or the
    // competition, the season.
    const QString titel = FormTekst(p_, 0);
    // The name of the cycle goes before that of the competition; when both are empty, the word for
    // competition with the group number takes their place.
    QString naam = perCyclus && !namen_.CyclusNaam.isEmpty() ? namen_.CyclusNaam : c.CompetitieNaam;
    if (naam.isEmpty())
        naam = p_.Bericht(woord::Competitie) + QLatin1Char(' ') + QString::number(sel_.HuidigeGroep);
    // Each arg call fills the lowest numbers still open, so the order is fixed: title and word as
    // 1 and 2, the round as 3, then the name, the word for season and the season together.
    setWindowTitle(QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(titel, p_.Bericht(woord::Ronde))
                       .arg(inCyclus)
                       .arg(naam, p_.Bericht(woord::Seizoen), SeizoenTekst(sel_.HuidigJaar, sel_.BeginMaand)));
    cyclus_->setVisible(perCyclus);
    cyclus_->setText(LabelTekst(p_, 8) + QLatin1Char(' ')
                    + QString::number(cyclus));
    indelingKop_->setText(LabelTekst(p_, 2) + QLatin1Char(' ')
                  + p_.Bericht(woord::RondeInZin) + QLatin1Char(' ') + QString::number(inCyclus));
    ledenKop_->setText(IsTeamCompetitie(sessie_->Competitie()) ? p_.Bericht(woord::Teams) : LabelTekst(p_, 1));

    Competities->Vul(p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen, sel_.HuidigeGroep);

    // The methods by number in the item data: a list position never stands for a method.
    Methoden->clear();
    // The value for a scoring system that Aanbod does not list.
    int hoogste = 4;
    for (const MethodeAanbod& a : Aanbod)
        if (a.PuntenSysteem == c.PuntenSysteem)
            hoogste = a.hoogste;
    // The method in use is added even when the system does not offer it, so that the box can show
    // it. With a highest offer of 4 and method 6 in use, the entries are 0 to 4 and 6; number 5 is
    // passed over.
    for (int m = 0; m <= std::max(hoogste, sessie_->Methode()); ++m)
        if (m <= hoogste || m == sessie_->Methode())
            Methoden->addItem(MethodeNaam(p_, m), m);
    Methoden->setCurrentIndex(Methoden->findData(sessie_->Methode()));

    // The rounds that can be shown: from the proposed round to the last paired one.
    const int start = sessie_->StartIndelingsRonde();
    int laatste = std::max(c.LaatstIngedeeldeRonde, start);
    // A maximum of 0 means no limit. The starting round always stays available: with start 5, last
    // paired round 7 and a maximum of 6 the box offers 5 and 6; with a maximum of 4 it offers just
    // 5.
    if (c.MaxAantalRonden > 0)
        laatste = std::max(start, std::min(laatste, c.MaxAantalRonden));
    Ronden->clear();
    for (int r = start; r <= laatste; ++r)
        Ronden->addItem(QString::number(r), r);
    Ronden->setCurrentIndex(Ronden->findData(ronde));
    // With a single round to choose from, box, arrows and label are hidden, unless the round on
    // screen is not that starting round.
    const bool rondeKeuze = laatste > start || ronde != start;
    for (QWidget* w : std::initializer_list<QWidget*>{Ronden, vorigeRonde_, volgendeRonde_, rondeLabel_})
        w->setVisible(rondeKeuze);

    // The competition's other reasons: own reasons in every system but Beunder, the team and board
    // reasons in a Keizer competition as well; the reason number in the item data.
    Redenen->clear();
    bool eigen = false;
    if (c.PuntenSysteem != PuntenSysteem::Beunder) {
        // Copied to a vector so that the entries can be put in order of reason number.
        std::vector<std::pair<int, QString>> redenen(namen_.Redenen.begin(), namen_.Redenen.end());
        std::sort(redenen.begin(), redenen.end());
        for (const auto& [nr, omschrijving] : redenen) {
            if (IsEigenRedenNr(nr)) {
                Redenen->addItem(omschrijving, nr);
                eigen = true;
            } else if (IsTeamBordReden(nr) && c.PuntenSysteem == PuntenSysteem::Keizer) {
                // On its own in the box the description starts with a capital; the lines of a
                // Keizer competition show it in lower case, which ToonRegels takes care of.
                QString t = omschrijving;
                if (!t.isEmpty())
                    t[0] = t[0].toUpper();
                Redenen->addItem(t, nr);
            }
        }
    }
    // Own reasons decide the label: if there is at least one, the label for other reasons is
    // shown, also when team or board reasons are listed with it. The label "Extern" is left for a
    // list without own reasons.
    const bool redenenZichtbaar = Redenen->count() > 0;
    Redenen->setVisible(redenenZichtbaar);
    eigenRedenen_->setVisible(redenenZichtbaar && eigen);
    externeRedenen_->setVisible(redenenZichtbaar && !eigen);

    ToonKop();
    ZetKnoppen();
}

void TIndelenForm::ZetKnoppen()
{
    // Without a session there is no competition to judge the buttons by; VulKeuzes calls this
    // again when one has been opened.
    if (!sessie_)
        return;
    const bool team = IsTeamCompetitie(sessie_->Competitie());
    extern_->setVisible(!team);
    // The printed list, its pictures and the cards come from the print models.
    for (int soort : {2, 3, 5})
        uitvoer_[size_t(soort)]->setEnabled(bool(afdrukken_));
}

QString TIndelenForm::NaamTekst(int lid) const
{
    // A number without a name gives an empty text. For a member the first name is cut or padded to
    // the width plus one, so that surnames start in the same place: with width 8, "Jan" gets six
    // spaces and the surname starts at character 10. Teams have only the one name.
    auto it = namen_.Namen.find(lid);
    if (it == namen_.Namen.end())
        return {};
    if (namen_.Teams)
        return it->second.Naam;
    return it->second.Voornaam.left(breedteVoornaam_ + 1).leftJustified(breedteVoornaam_ + 1) + it->second.Naam;
}

void TIndelenForm::VulLeden()
{
    LedenLijst->clear();
    const bool team = IsTeamCompetitie(sessie_->Competitie());
    int nr = 0;
    for (const IndelingsLid& d : sessie_->Deelnemers()) {
        auto* item = new QTreeWidgetItem(LedenLijst, {QString::number(++nr).rightJustified(3),
                                                       d.LidVolgnummer >= 1 ? QString::number(d.LidVolgnummer) : QString(),
                                                       team ? QString() : d.Voornaam.left(breedteVoornaam_ + 1),
                                                       d.Naam.left(team ? breedteSpelersnaam_ : breedteNaam_)});
        // The member number is kept with the row, because neither visible number identifies the
        // member to the session. The commands, the colouring and the search for the next member
        // all read it from here.
        item->setData(0, Qt::UserRole, d.Lidnummer);
        item->setTextAlignment(1, Qt::AlignRight);
    }
    LedenLijst->setColumnHidden(2, team);
    if (team)
        LedenLijst->SetStartPos(3, 1);
    else
        LedenLijst->ZoekOpNaam(4, 3);
    Lijnen->SetStartPos(3, team ? 1 : breedteVoornaam_ + 2);
    const QFontMetrics fm(LedenLijst->font());
    // Column widths are counted in characters of the width of an "n", plus a margin in pixels. The
    // list of lines has another font, so its character width is measured separately below.
    const int teken = fm.horizontalAdvance(QLatin1Char('n'));
    LedenLijst->setColumnWidth(0, 4 * teken + 8);
    LedenLijst->setColumnWidth(1, 6 * teken + 8);
    LedenLijst->setColumnWidth(2, (breedteVoornaam_ + 2) * teken);
    const int vast = QFontMetrics(Lijnen->font()).horizontalAdvance(QLatin1Char('n'));
    Lijnen->setColumnWidth(0, 4 * vast + 8);
    Lijnen->setColumnWidth(1, 6 * vast + 8);
    // At least 230 pixels. With widths 10 and 20 and characters of 8 pixels it is (10 + 20 + 2) *
    // 8 = 256; with 8 and 15 and characters of 7 it would be 175, so 230 is used.
    Lijnen->setColumnWidth(2, std::max(230, (team ? breedteSpelersnaam_ : breedteVoornaam_ + breedteNaam_ + 2) * vast));
    Lijnen->setColumnWidth(3, 3 * vast + 6);
    Lijnen->setColumnWidth(4, 6 * vast + 8);
}

void TIndelenForm::ToonRegels()
{
    bezig_ = true;
    // Read before clear, which takes the current item away with the rest.
    const int huidig = HuidigeRegel();
    Lijnen->clear();
    const Indeling& ind = sessie_->Lijnen();
    const std::vector<int> borden = ind.Bordnummers();
    // A copy, so that the lower-case reasons below do not end up in namen_, from which VulKeuzes
    // fills the box of reasons.
    LijstGegevens g = namen_;
    g.BreedteVoornaam = breedteVoornaam_;
    g.BreedteNaam = breedteNaam_;
    g.BreedteSpelersnaam = breedteSpelersnaam_;
    if (sessie_->Competitie().PuntenSysteem == PuntenSysteem::Keizer) {
        // A Keizer line names its reason in lower case, as part of a sentence.
        for (auto& [nr, omschrijving] : g.Redenen)
            if (!omschrijving.isEmpty())
                omschrijving[0] = omschrijving[0].toLower();
    }
    const listkit::RowColours kleuren = RijKleuren();
    for (size_t i = 0; i < ind.regels.size(); ++i) {
        const Regel& r = ind.regels[i];
        RegelTekst t = BepaalRegelTekst(r, g);
        // Only the last line can be open, that is, still waiting for its second player; its black
        // side is shown empty.
        const bool open = ind.open && i + 1 == ind.regels.size();
        if (open)
            t.zwart.clear();
        auto volgnr = [this](int lid) {
            auto it = namen_.Namen.find(lid);
            return it != namen_.Namen.end() && it->second.LidVolgnummer >= 1 ? QString::number(it->second.LidVolgnummer) : QString();
        };
        // The black side is looked up as a member in an ordinary game, and in an external one when
        // there is no member at white. For other lines no number is shown there.
        const bool zwartLid = r.Wedstrijd == WedstrijdType::Partij || (r.Wedstrijd == WedstrijdType::Extern && r.Witspeler <= 0);
        // One row is added for each line, in the same order. HuidigeRegel depends on this: the
        // position of the row is used directly as the index of the line in the session.
        auto* item = new QTreeWidgetItem(Lijnen, {borden[i] > 0 ? QString::number(borden[i]).rightJustified(3) : QString(),
                                                       r.Witspeler > 0 ? volgnr(r.Witspeler) : QString(), t.wit, t.markering,
                                                       zwartLid ? volgnr(r.ZwartSpeler) : QString(), t.zwart});
        item->setTextAlignment(1, Qt::AlignRight);
        item->setTextAlignment(3, Qt::AlignCenter);
        item->setTextAlignment(4, Qt::AlignRight);
        for (int k = 0; k < Lijnen->columnCount(); ++k)
            item->setBackground(k, i % 2 ? kleuren.odd : kleuren.even);
    }
    const int n = Lijnen->topLevelItemCount();
    if (n > 0) {
        // An open line is chosen, as the next player goes there. Otherwise the row stays where it
        // was, within the list: if row 4 was current and four rows are left, it becomes row 3, and
        // without a current row (-1) it becomes row 0.
        const int keuze = ind.open ? n - 1 : std::clamp(huidig, 0, n - 1);
        QTreeWidgetItem* item = Lijnen->topLevelItem(keuze);
        Lijnen->setCurrentItem(item);
        Lijnen->scrollToItem(item);
    }
    // The colours of the members follow from the lines, so they are set again after each change of
    // the lines.
    KleurLeden();
    bezig_ = false;
}

void TIndelenForm::KleurLeden()
{
    const listkit::RowColours kleuren = RijKleuren();
    const QScreen* scherm = QGuiApplication::primaryScreen();
    // Fewer than 16 bits per pixel counts as a display of few colours.
    const bool weinigKleuren = scherm && scherm->depth() < 16;
    for (int i = 0; i < LedenLijst->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = LedenLijst->topLevelItem(i);
        const bool ingedeeld = sessie_->Lijnen().Ingedeeld(item->data(0, Qt::UserRole).toInt());
        const QColor kleur = ingedeeld ? (i % 2 ? kleuren.odd : kleuren.even)
                             : weinigKleuren ? Grijs
                                             : (i % 2 ? GroenOneven : GroenEven);
        for (int k = 0; k < LedenLijst->columnCount(); ++k)
            item->setBackground(k, kleur);
    }
}

int TIndelenForm::HuidigeRegel() const
{
    // The index of the current line in the session, or -1 without one; callers must check for that
    // before they use it.
    QTreeWidgetItem* item = Lijnen->currentItem();
    return item ? Lijnen->indexOfTopLevelItem(item) : -1;
}

void TIndelenForm::VolgendLid()
{
    // The next member not yet on a line, from the row after the current one, else from the top.
    const int n = LedenLijst->topLevelItemCount();
    if (n == 0)
        return;
    QTreeWidgetItem* huidig = LedenLijst->currentItem();
    const int vanaf = huidig ? LedenLijst->indexOfTopLevelItem(huidig) : 0;
    int keuze = -1;
    // The search starts with the current row itself and wraps round at the end. With five rows and
    // row 3 current the order is 3, 4, 0, 1, 2, so each row is looked at once.
    for (int k = 0; k < n && keuze < 0; ++k) {
        const int i = (vanaf + k) % n;
        if (!sessie_->Lijnen().Ingedeeld(LedenLijst->topLevelItem(i)->data(0, Qt::UserRole).toInt()))
            keuze = i;
    }
    // When everybody is on a line, the current row stays chosen.
    if (keuze < 0)
        keuze = std::min(vanaf, n - 1);
    // More than one row can be selected, and a row left selected would be included in the next
    // absence that is recorded.
    LedenLijst->clearSelection();
    QTreeWidgetItem* item = LedenLijst->topLevelItem(keuze);
    LedenLijst->setCurrentItem(item);
    item->setSelected(true);
    LedenLijst->scrollToItem(item);
}

// ---- Commands --------------------------------------------------------------------------------------

void TIndelenForm::Selecteer()
{
    QTreeWidgetItem* item = LedenLijst->currentItem();
    if (!item)
        return;
    LedenLijst->StartSearch();
    // The lists are renewed only when the session placed the member. ToonRegels goes first as it
    // shows the lines, and VolgendLid then looks for the next free member.
    if (sessie_->PlaatsHandmatig(item->data(0, Qt::UserRole).toInt())) {
        ToonRegels();
        VolgendLid();
    }
    LedenLijst->setFocus();
}

void TIndelenForm::Afwezig(int code)
{
    bool veranderd = false;
    // The call stands to the left of the "or" on purpose: the other way round, evaluation would
    // stop after the first success and the remaining members chosen would be skipped.
    for (int lid : GekozenNummers(LedenLijst))
        veranderd = sessie_->Afwezig(lid, code) || veranderd;
    if (veranderd) {
        ToonRegels();
        VolgendLid();
    }
    LedenLijst->StartSearch();
    LedenLijst->setFocus();
}

void TIndelenForm::AfgezegdOverigen()
{
    // The members chosen are left free to be paired. Somebody who already is on a line keeps that
    // line, and all others are recorded as withdrawn. The lists are renewed once, after the loop.
    const std::vector<int> gekozen = GekozenNummers(LedenLijst);
    for (const IndelingsLid& d : sessie_->Deelnemers())
        if (std::find(gekozen.begin(), gekozen.end(), d.Lidnummer) == gekozen.end() && !sessie_->Lijnen().Ingedeeld(d.Lidnummer))
            sessie_->Afwezig(d.Lidnummer, int(WedstrijdType::Afgezegd), false);
    ToonRegels();
    VolgendLid();
    LedenLijst->setFocus();
}

void TIndelenForm::OverigeReden()
{
    // An empty box has index -1 and no reason to record. The choice goes through Afwezig, so it
    // applies to each of the members selected.
    if (Redenen->currentIndex() < 0)
        return;
    const int nr = Redenen->currentData().toInt();
    // An own reason is stored as 10 + its number; a team or board reason by its own number.
    Afwezig(IsEigenRedenNr(nr) ? EigenRedenCode(nr) : nr);
}

void TIndelenForm::Maak()
{
    // Restores the cursor when it goes out of scope, at the end of the method.
    BusyCursor wacht(p_.ui);
    p_.ui.status(p_.Statustekst(bericht::IndelingMaken));
    // Kept for the comparison below, because Maak of the session can move on to another round;
    // title, cycle and round box then have to be filled again.
    const int ronde = sessie_->IndelingsRonde();
    sessie_->Maak(*random_);
    p_.ui.status(QString());
    if (sessie_->IndelingsRonde() != ronde) {
        // A round robin went on to the first round of its next cycle.
        VulKeuzes();
    }
    ToonRegels();
    if (Lijnen->topLevelItemCount() > 0)
        Lijnen->setCurrentItem(Lijnen->topLevelItem(Lijnen->topLevelItemCount() - 1));
    VolgendLid();
    Lijnen->setFocus();
}

void TIndelenForm::Opnieuw()
{
    if (sessie_->Opnieuw())
        ToonRegels();
    VolgendLid();
}

void TIndelenForm::Verwijder()
{
    const int regel = HuidigeRegel();
    if (regel < 0)
        return;
    // ToonRegels keeps the row position, so pressing Delete repeatedly goes on with the line that
    // moved up. Members no longer on a line turn green again there.
    if (sessie_->Verwijder(regel)) {
        ToonRegels();
        VolgendLid();
        Lijnen->StartSearch();
    }
}

void TIndelenForm::AfzeggingenVorigeRonde()
{
    if (sessie_->AfzeggingenVorigeRonde())
        ToonRegels();
}

void TIndelenForm::Wissel()
{
    const int regel = HuidigeRegel();
    if (regel >= 0 && sessie_->Wissel(regel))
        ToonRegels();
    Lijnen->setFocus();
}

void TIndelenForm::KiesMethode(int methode)
{
    if (methode == sessie_->Methode())
        return;
    // The box already shows the new choice when this method is called, so a refusal has to put the
    // old method back.
    auto terug = [this] { Methoden->setCurrentIndex(Methoden->findData(sessie_->Methode())); };
    // Another method reads the round again in its order: a changed pairing is stored or dropped first.
    if (!sessie_->MethodeMogelijk(methode) || !VraagOpslaan()) {
        terug();
        return;
    }
    // The session can still refuse after the question; the dialog then stays as it was.
    if (!sessie_->KiesMethode(methode)) {
        terug();
        return;
    }
    // As in OpenRonde, the flag covers only the filling of the boxes and is cleared before
    // ToonRegels. The name widths are not worked out again, because the competition stays the
    // same.
    bezig_ = true;
    namen_ = sessie_->Lijstgegevens();
    VulKeuzes();
    VulLeden();
    bezig_ = false;
    ToonRegels();
    VolgendLid();
}

void TIndelenForm::EerdereOntmoetingen(int regel)
{
    // The row can be -1 when the item is not a line of the list.
    if (regel < 0 || regel >= int(sessie_->Lijnen().regels.size()))
        return;
    const Regel& r = sessie_->Lijnen().regels[size_t(regel)];
    // Only a line marked as played before, with a known earlier round, has something to tell; a
    // double click on another line does nothing.
    if (r.markering != Markering::EerderGespeeld || r.VorigeRonde <= 0)
        return;
    const TGroepgegRij& c = sessie_->Competitie();
    const pairing::UitslagTeksten teksten = BepaalBordPunten(c, p_.SoortApplicatie, [this](tekst::Bericht b) { return p_.Bericht(b); });
    auto naam = [this](int lid) {
        auto it = namen_.Namen.find(lid);
        if (it == namen_.Namen.end())
            return QString();
        return (it->second.Voornaam.trimmed() + QLatin1Char(' ') + it->second.Naam.trimmed()).trimmed();
    };
    QString tekst = p_.Bericht(bericht::Ontmoetingen);
    for (const IndelingSessie::Ontmoeting& o : sessie_->EerdereOntmoetingen(regel)) {
        QString uitslag;
        // A game without a result, or one marked as afgebroken, is listed with an empty result.
        if (!o.geenUitslag && !o.afgebroken) {
            if (c.AantalBordenPerpartij <= 1) {
                // The score counts 2 for a win, 1 for a draw and 0 for a loss; another value shows
                // question marks.
                uitslag = o.score == 2 ? teksten.Winst : o.score == 1 ? teksten.Remise : o.score == 0 ? teksten.Verlies : QStringLiteral("???");
            } else {
                // The board points of both sides add up to the number of boards. With 4 boards and
                // 2.5 points the other side has 1.5, shown as "2.5 - 1.5". For Dammen the points
                // are doubled to whole numbers, so the same match shows as "5 - 3".
                const double ander = c.AantalBordenPerpartij - o.bordpunten;
                auto punten = [this](double bp) {
                    return p_.SoortApplicatie == TProgramma::Dammen ? QString::number(qRound(bp * 2))
                                                                    : QString::number(bp, 'f', 1).rightJustified(3);
                };
                uitslag = punten(o.bordpunten) + QStringLiteral(" - ") + punten(ander);
            }
        }
        tekst += QStringLiteral("\n%1: %2   %3 - %4   %5").arg(p_.Bericht(woord::Ronde)).arg(o.ronde).arg(naam(o.wit), naam(o.zwart), uitslag);
    }
    p_.ui.message(MessageKind::Information, tekst);
}

bool TIndelenForm::VraagOpslaan()
{
    // The date and description as typed count, as leaving their boxes takes them.
    NeemKopOver(false);
    // What NeemKopOver answered is not used here. When the pairing is stored, Opslaan takes the
    // boxes over again and stops if they are refused. A false answer means the user's present
    // round must stay on screen, so callers put their own box back.
    return MagVerder(p_.ui, *sessie_, p_.Bericht(bericht::Opslaan), [this] { return Opslaan(); });
}

void TIndelenForm::NaarCompetitie(int groep)
{
    const int aantal = std::min(p_.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen);
    if (groep < 1 || groep > aantal || groep == sel_.HuidigeGroep) {
        // The box may already show the other choice, so it is set back to the group that stays
        // open.
        Competities->Kies(sel_.HuidigeGroep);
        return;
    }
    if (!VraagOpslaan()) {
        Competities->setCurrentIndex(Competities->findData(sel_.HuidigeGroep));
        return;
    }
    // The order matters. The question above needs the old session; after it the group is changed
    // first, because OpenRonde copies the selection into the new session.
    sel_.HuidigeGroep = groep;
    sessie_.reset();
    OpenRonde(-1, -1);
    LedenLijst->setFocus();
}

void TIndelenForm::NaarRonde(int ronde)
{
    const TGroepgegRij& c = sessie_->Competitie();
    int laatste = c.LaatstIngedeeldeRonde;
    if (c.MaxAantalRonden > 0)
        laatste = std::min(laatste, c.MaxAantalRonden);
    // The question about storing comes last in the condition, so it is not asked for a round that
    // cannot be shown or is on screen already. With start 5 and last paired round 7, rounds 5 to 7
    // are accepted; with last round 3, only round 5.
    if (ronde < sessie_->StartIndelingsRonde() || ronde > std::max(laatste, sessie_->StartIndelingsRonde())
        || ronde == sessie_->IndelingsRonde() || !VraagOpslaan()) {
        Ronden->setCurrentIndex(Ronden->findData(sessie_->IndelingsRonde()));
        return;
    }
    // The same competition: the session keeps the counter it started with, for a cancel.
    OpenRonde(ronde, -1);
    Lijnen->setFocus();
}

bool TIndelenForm::NeemKopOver(bool melden)
{
    // The boxes are being filled by the dialog itself, so there is nothing to take over and this
    // counts as success.
    if (bezig_)
        return true;
    // A day and a month of one or two digits are read as well; the date is shown as it is stored.
    VeldInvoer<RondeKop> in;
    // The starting point is what the session holds; what stands in the boxes is then read over it
    // and offered to the session, which may refuse it.
    in.Vul(sessie_->Kop(), kopVelden_->Velden(), p_.Formaatinstellingen);
    kopVelden_->Lees(in);
    if (!sessie_->NeemKopOver(in, melden))
        return false;
    // Written back only when it reads as a date, so that text the user still has to correct stays
    // as typed.
    if (const std::optional<QDate> d = DatumVeld->Datum(); d && d->isValid())
        DatumVeld->ZetDatum(*d);
    return true;
}

void TIndelenForm::ToonKop()
{
    // The opposite way of NeemKopOver: from the session to the boxes.
    VeldInvoer<RondeKop> in;
    in.Vul(sessie_->Kop(), kopVelden_->Velden(), p_.Formaatinstellingen);
    kopVelden_->Toon(in);
}

bool TIndelenForm::Opslaan()
{
    // The boxes are taken over first, so that the store includes what was typed last. If either
    // step fails, the answer is false and SlaOpEnSluit leaves the dialog open.
    if (!NeemKopOver())
        return false;
    if (!sessie_->Opslaan())
        return false;
    // A round without games was entered at once: the window recalculates the standings, and its
    // program then stands at that round when this is its current competition.
    if (sessie_->LaatsteOpslag().geenPartijen)
        d_.SorterenIntern();
    return true;
}

bool TIndelenForm::SlaOpEnSluit()
{
    if (!Opslaan())
        return false;
    accept();
    return true;
}

void TIndelenForm::Annuleer()
{
    reject();
}

SessieSluiter TIndelenForm::Sluiter()
{
    // The date (where it reads) and the description as typed count as changes too, and so does a
    // date typed that does not read (the store refuses it); a changed pairing is asked about.
    return SessieSluiter(*this, p_.ui, *sessie_, p_.Bericht(bericht::Opslaan))
        .VoorVraag([this] { NeemKopOver(false); })
        .NogInVak([this] { return !DatumVeld->Datum(); })
        .Opslag([this] { return Opslaan(); });
}

bool TIndelenForm::eventFilter(QObject* o, QEvent* e)
{
    if (o != LedenLijst && o != Lijnen)
        return QDialog::eventFilter(o, e);
    // The filter sees a key before the list does. On the press the list has not yet searched for
    // the letter, so the check waits for the release, when the member found is the current one.
    // Only letters count, which leaves the arrow keys free to stop at a paired member.
    if (e->type() == QEvent::KeyRelease && o == LedenLijst) {
        // A letter typed into the member list: a member found who is paired already moves on.
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) {
            QTreeWidgetItem* item = LedenLijst->currentItem();
            if (item && sessie_->Lijnen().Ingedeeld(item->data(0, Qt::UserRole).toInt()))
                VolgendLid();
        }
        return QDialog::eventFilter(o, e);
    }
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    const bool keypad = k->modifiers() & Qt::KeypadModifier;
    // F5 to F8 become 5 to 8: F5 is four places after F1, and 4 + 1 = 5. Other keys give 0, which
    // the switch passes over.
    int toets = k->key() >= Qt::Key_F5 && k->key() <= Qt::Key_F8 ? k->key() - Qt::Key_F1 + 1 : 0;
    // The 5 and 6 of the numeric keypad do the same as F5 and F6. The same digits in the main row
    // lack the keypad modifier and go on to the list.
    if (keypad && k->key() >= Qt::Key_5 && k->key() <= Qt::Key_6)
        toets = k->key() - Qt::Key_0;
    switch (toets) {
    // Returning true ends the event here, so that the list does not act on the same key as well.
    // Steps past the first or last round are refused in NaarRonde.
    case 5: competitieStap_.Vorige(); return true;
    case 6: competitieStap_.Volgende(); return true;
    case 7: NaarRonde(sessie_->IndelingsRonde() - 1); return true;
    case 8: NaarRonde(sessie_->IndelingsRonde() + 1); return true;
    default: break;
    }
    if (o == Lijnen && k->key() == Qt::Key_Delete) {
        Verwijder();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// ---- Outputs ---------------------------------------------------------------------------------------

LijstGegevens TIndelenForm::Gegevens() const
{
    // Asked from the session again instead of taken from namen_, so that a date or description
    // just taken over by NeemKopOver is in the output.
    LijstGegevens g = sessie_->Lijstgegevens();
    g.BasisTitel = FormTekst(p_, 0);
    g.BreedteVoornaam = breedteVoornaam_;
    g.BreedteNaam = breedteNaam_;
    g.BreedteSpelersnaam = breedteSpelersnaam_;
    // The headings are read from the list on screen, so the outputs carry the same column titles
    // as the dialog.
    g.KolomWit = Lijnen->headerItem()->text(2);
    g.KolomZwart = Lijnen->headerItem()->text(5);
    return g;
}

QString TIndelenForm::Basisnaam(bool metCyclus) const
{
    const TGroepgegRij& c = sessie_->Competitie();
    const int ronde = sessie_->IndelingsRonde();
    const int cyclus = Cyclus(c, ronde);
    const bool perCyclus = c.AantalCycli > 1 && c.CompetitiePerCyclus;
    // For group 3 and round 10, with cycle 2 starting at round 8, the name begins with "C3-2R3",
    // or with "C3R3" when the cycle is left out. Without separate cycles it begins with "C3R10".
    // The tail from the dialog's texts follows.
    QString g = QString::number(sel_.HuidigeGroep);
    if (metCyclus && perCyclus)
        g += QLatin1Char('-') + QString::number(cyclus);
    const int inCyclus = ronde - (perCyclus ? EersteRondeVanCyclus(c, cyclus) : 1) + 1;
    return QStringLiteral("C") + g + QStringLiteral("R") + QString::number(inCyclus)
        + FormTekst(p_, 1);
}

std::vector<int> TIndelenForm::DatumCompetities(bool html)
{
    // The competitions of the same kind (a round-robin schedule or not) with a pairing on this date.
    const bool schema = sessie_->Inst().RondeSchema();
    std::vector<int> alle;
    const int aantal = std::min(p_.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen);
    for (int g = 1; g <= aantal; ++g)
        alle.push_back(g);
    std::vector<int> kandidaten;
    for (const auto& [gegevens, blok] : sessie_->LeesDatumRondes(alle)) {
        // Several rounds of one competition can fall on the date; the competition is offered once.
        if (std::find(kandidaten.begin(), kandidaten.end(), gegevens.Groep) != kandidaten.end())
            continue;
        const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[gegevens.Groep];
        if ((IsMeerkamp(c)) != schema)
            continue;
        // Match types up to and including Extern count as games. A round with nothing but absences
        // is left out of the HTML when the settings ask for games only.
        const bool partijen = std::any_of(blok.regels.begin(), blok.regels.end(),
                                          [](const Regel& r) { return r.Wedstrijd <= int(WedstrijdType::Extern); });
        if (html && p_.AlgemeneGegevens.AlleenPartijenInHTML && !partijen)
            continue;
        kandidaten.push_back(gegevens.Groep);
    }
    // The competition on screen is offered even if nothing of it is stored for this date. It goes
    // in at its place by number: 3 added to 1 and 4 gives 1, 3, 4.
    if (std::find(kandidaten.begin(), kandidaten.end(), sel_.HuidigeGroep) == kandidaten.end())
        kandidaten.insert(std::upper_bound(kandidaten.begin(), kandidaten.end(), sel_.HuidigeGroep), sel_.HuidigeGroep);
    // With only the current competition left there is nothing to choose, so no dialog appears.
    if (kandidaten.size() < 2)
        return kandidaten;
    return KiesCompetities(kandidaten);
}

void TIndelenForm::Uitvoer(int soort)
{
    NeemKopOver();
    const Indeling& ind = sessie_->Lijnen();
    const bool schema = sessie_->Inst().RondeSchema();
    // The kinds are 0 text, 1 HTML, 2 print, 3 JPG, 4 list for pairing by hand, 5 cards or forms.
    // Kind 4 needs participants and no lines. The others need lines, except the text of a
    // round-robin schedule, which is read from the session's schedule blocks.
    if (soort == 4) {
        if (sessie_->Deelnemers().empty()) {
            p_.ui.message(MessageKind::Warning, p_.Bericht(bericht::GeenLeden));
            return;
        }
    } else if (ind.regels.empty() && !(soort == 0 && schema)) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(bericht::Leeg));
        return;
    }
    LijstGegevens g = Gegevens();
    if (soort == 2 || soort == 3 || soort == 5) {
        if (!afdrukken_)
            return;
        IndelingAfdruk a;
        a.soort = soort == 2 ? IndelingAfdruk::Soort::Lijst : soort == 3 ? IndelingAfdruk::Soort::Jpg : IndelingAfdruk::Soort::KaartenOfFormulieren;
        // Lent for the duration of the call; the dialog stays the owner.
        a.sessie = sessie_.get();
        a.gegevens = g;
        a.basisnaam = Basisnaam(false);
        // Cards and forms are left out, as they are made for the round on screen only.
        if (soort != 5 && p_.AlgemeneGegevens.AllePartijenVanDatumPrinten)
            a.competities = DatumCompetities(false);
        afdrukken_(a);
        return;
    }
    LijstUitvoer uit(p_, d_, this, bericht::Leeg);
    // The list for pairing by hand goes with the members, the other files with the lines.
    uit.Lijstweergave = soort == 4 ? LedenLijst : Lijnen;
    if (Overdragen)
        uit.Overdragen = Overdragen;
    const int regels = int(ind.regels.size());
    switch (soort) {
    case 0: {
        const QStringList tekst = schema ? SchemaAlsTekst(sessie_->LeesSchemaBlokken(), g, regels) : IndelingAlsTekst(ind, g);
        uit.MaakEigenBestand(AlsLijst(tekst, Basisnaam(true)), listkit::textBytes(tekst), QStringLiteral(".txt"));
        break;
    }
    case 1: {
        QStringList html;
        if (p_.AlgemeneGegevens.AllePartijenVanDatumInHTML) {
            // Every competition of the date; this one as it is on screen.
            const std::vector<int> gekozen = DatumCompetities(true);
            std::vector<int> andere;
            for (int c : gekozen)
                if (c != sel_.HuidigeGroep)
                    andere.push_back(c);
            // Only the other competitions are read here. The current one may have changes that are
            // not stored yet, so its block is built below from the lines on screen.
            auto rondes = sessie_->LeesDatumRondes(andere);
            // The user can have left the current competition out in the choice dialog; then it is
            // not added.
            if (std::find(gekozen.begin(), gekozen.end(), sel_.HuidigeGroep) != gekozen.end()) {
                SchemaBlok eigen;
                eigen.ronde = sessie_->IndelingsRonde();
                // The same count as in the caption: round 10 in a cycle that starts at round 8 is
                // number 3.
                eigen.rondeInCyclus = g.IndelingsRonde - EersteRondeVanCyclus(sessie_->Competitie(), g.HuidigeCyclus) + 1;
                eigen.datum = g.RondeDatum;
                eigen.RondeOmschrijving = g.RondeOmschrijving;
                eigen.regels = ind.regels;
                // The first competition with a higher number, or the end if there is none. With 1
                // and 4 in the list, competition 3 goes in before 4.
                const auto plaats = std::find_if(rondes.begin(), rondes.end(),
                                                 [&](const auto& r) { return r.first.Groep > sel_.HuidigeGroep; });
                rondes.insert(plaats, {g, eigen});
            }
            html = DatumAlsHtml(rondes, p_.AlgemeneGegevens, regels);
        } else {
            html = schema ? SchemaAlsHtml(sessie_->LeesSchemaBlokken(), g, p_.AlgemeneGegevens, regels)
                          : IndelingAlsHtml(ind, g, p_.AlgemeneGegevens);
        }
        uit.MaakEigenBestand(AlsLijst(html, Basisnaam(true)), HtmlBytes(html, p_.AlgemeneGegevens), QStringLiteral(".htm"));
        break;
    }
    // Only kind 4 gets here: 2, 3 and 5 have returned above, and 0 and 1 have their own cases.
    default: {
        HandLijstGegevens h;
        h.Clubnaam = p_.Clubgegevens.Clubnaam;
        h.Label2 = ZonderAmpersand(indelingKop_->text());
        h.Label4 = p_.Bericht(woord::Competitie);
        h.Uitleg = p_.Bericht(bericht::Uitleg);
        const QStringList tekst = HandIndelingLijst(sessie_->Inst(), sessie_->Leden(), g, h);
        QString naam = Basisnaam(true);
        // Takes off exactly the tail that Basisnaam added, so that "hnd" can take its place: a
        // name starting with "C3R10" becomes "C3R10hnd". Both must use the same text number.
        naam.chop(FormTekst(p_, 1).size());
        uit.MaakEigenBestand(AlsLijst(tekst, naam + QStringLiteral("hnd")), listkit::textBytes(tekst), QStringLiteral(".txt"));
        break;
    }
    }
}

} // namespace club

#include "moc_indelenform.cpp"
