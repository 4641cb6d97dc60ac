// The results entry dialog.
#include "uitslagenform.h"
#include "app/records/competitiecodes.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/lists/lijstmaten.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/rijkleuren.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "competition/ronden.h"
#include "platform/utils.h"
#include "rondedialogen.h"
#include "tekst/results.h"
#include "uitslagui.h"
#include "tournaments/poorten.h"

#include <QCalendarWidget>
#include <functional>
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

namespace club {

using benoemd::Knop;
using benoemd::Label;

using namespace resultaten;
namespace bericht = tekst::UitslagenInvoer;

namespace {

// The members still to be placed are green; those placed have the list colours of every list.
const QColor GroenOneven(200, 240, 200), GroenEven(180, 220, 180);

// The name columns of the lines list.
constexpr int KolomWit = 2, KolomZwart = 5;

} // namespace

namespace {
// The width of the primary screen in pixels, handed to the session once when the dialog is made.
// Without a screen 1024 is taken.
int UitslagSchermBreedte()
{
    const QScreen* scherm = QGuiApplication::primaryScreen();
    return scherm ? scherm->geometry().width() : 1024;
}
} // namespace

TUitslagenForm::TUitslagenForm(Programma& p, Diensten& d, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d),
      sessie_(std::make_unique<UitslagenSessie>(UitslagOmgevingVan(p), UitslagSchermBreedte())), sel_(sessie_->Sel())
{
    // The order counts: the widgets are built first, then their texts are read, and only then is a
    // competition opened, which fills the widgets. No round is open in the session yet, so
    // NaarCompetitie neither skips the competition as the one already shown nor asks about
    // changes.
    setObjectName(QStringLiteral("UitslagenForm"));
    Bouw();
    LeesObjectTekst(p_, bericht::plaats, this);
    NaarCompetitie(sel_.HuidigeGroep < 1 ? 1 : sel_.HuidigeGroep);
}

TUitslagenForm::~TUitslagenForm() = default;

// Builds the window from top to bottom. BouwKop comes first because it makes the date field whose
// calendar is placed below it. BouwVelden and KoppelKeuzes come after all parts, as they work on
// boxes, choosers and buttons the parts have made.
void TUitslagenForm::Bouw()
{
    setWindowTitle(QStringLiteral("Uitslagen invoeren"));
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addLayout(BouwKop());
    hoofd->addWidget(datum_->Kalender);
    hoofd->addLayout(BouwLijsten(), 1);
    auto* panelen = new QHBoxLayout;
    panelen->addLayout(BouwUitslagknoppen());
    panelen->addLayout(BouwAfwezigheden());
    panelen->addLayout(BouwOpdrachten());
    hoofd->addLayout(panelen);
    BouwVelden();
    KoppelKeuzes();
    // The function keys act while one of the two lists has the focus, as the keypad digits do.
    LedenLijst->installEventFilter(this);
    RegelLijst->installEventFilter(this);
    RegelLijst->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click on the results does what the button for team players does; Teamspelers itself
    // checks whether that is possible.
    connect(RegelLijst, &QWidget::customContextMenuRequested, this, [this] { Teamspelers(); });
    resize(1100, 700);
}

QGridLayout* TUitslagenForm::BouwKop()
{
    auto* kop = new QGridLayout;
    CompetitieKeuze = new TCompetitieKeuze(this);
    CompetitieKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    RondeKeuze = new TMyComboBox(this);
    RondeKeuze->setObjectName(QStringLiteral("MyComboBox2"));
    CyclusKeuze = new TMyComboBox(this);
    CyclusKeuze->setObjectName(QStringLiteral("MyComboBox5"));
    // Makes the date box, its button and its calendar as one field. The box goes into this grid,
    // while Bouw places the calendar under the whole head.
    datum_ = new TDatumVeld(this, p_.Formaatinstellingen, p_.Vandaag, 1, 4);
    DatumVak = datum_->Veld;
    OmschrijvingVak = new QLineEdit(this);
    OmschrijvingVak->setObjectName(QStringLiteral("Edit3"));
    vorigeCompetitieKnop_ = Knop(this, 5, QStringLiteral("<"));
    volgendeCompetitieKnop_ = Knop(this, 6, QStringLiteral(">"));
    vorigeRondeKnop_ = Knop(this, 7, QStringLiteral("<"));
    volgendeRondeKnop_ = Knop(this, 8, QStringLiteral(">"));
    cyclusLabel_ = Label(this, 11, QStringLiteral("Cyclus:"));
    vorigeCyclusKnop_ = Knop(this, 32, QStringLiteral("<"));
    volgendeCyclusKnop_ = Knop(this, 33, QStringLiteral(">"));
    kop->addWidget(Label(this, 1, QStringLiteral("Competitie:")), 0, 0);
    kop->addWidget(vorigeCompetitieKnop_, 0, 1);
    kop->addWidget(CompetitieKeuze, 0, 2);
    kop->addWidget(volgendeCompetitieKnop_, 0, 3);
    kop->addWidget(Label(this, 2, QStringLiteral("Ronde:")), 0, 4);
    kop->addWidget(vorigeRondeKnop_, 0, 5);
    kop->addWidget(RondeKeuze, 0, 6);
    kop->addWidget(volgendeRondeKnop_, 0, 7);
    kop->addWidget(cyclusLabel_, 0, 8);
    kop->addWidget(vorigeCyclusKnop_, 0, 9);
    kop->addWidget(CyclusKeuze, 0, 10);
    kop->addWidget(volgendeCyclusKnop_, 0, 11);
    kop->addWidget(Label(this, 3, QStringLiteral("Datum:")), 1, 0);
    kop->addWidget(DatumVak, 1, 2);
    kop->addWidget(datum_->Knop, 1, 3);
    kop->addWidget(Label(this, 4, QStringLiteral("Ronde omschrijving:")), 1, 4);
    kop->addWidget(OmschrijvingVak, 1, 6);
    return kop;
}

QGridLayout* TUitslagenForm::BouwLijsten()
{
    auto* lijsten = new QGridLayout;
    LedenLijst = new TMyListView(this);
    LedenLijst->setObjectName(QStringLiteral("MyListView1"));
    LedenLijst->setHeaderLabels({QStringLiteral("Volgnr"), QStringLiteral("Voornaam"), QStringLiteral("Naam")});
    // Several members can be selected, so that one absence button reports them all at once.
    LedenLijst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LedenLijst->setRootIsDecorated(false);
    RegelLijst = new TMyListView(this);
    RegelLijst->setObjectName(QStringLiteral("MyListView2"));
    RegelLijst->setHeaderLabels({QStringLiteral("Nr"), QStringLiteral("Volgnr"), QStringLiteral("Witspeler"), QString(),
                                 QStringLiteral("Volgnr"), QStringLiteral("Zwartspeler"), QStringLiteral("Uitslag")});
    RegelLijst->setRootIsDecorated(false);
    ZetRijKleuren(RegelLijst);
    NieuweRonde = Label(this, 7, QStringLiteral("Nieuwe ronde!"));
    NieuweRonde->setAlignment(Qt::AlignCenter);
    // Each list is reached by its label's Alt+letter.
    lijsten->addWidget(Label(this, 5, QStringLiteral("Le&den:"), LedenLijst), 0, 0);
    lijsten->addWidget(Label(this, 6, QStringLiteral("&Uitslagen:"), RegelLijst), 0, 1);
    // Shares its cell with the label of the results list and lies centred over it; Vul shows it
    // only for a round the session calls new.
    lijsten->addWidget(NieuweRonde, 0, 1, Qt::AlignCenter);
    lijsten->addWidget(LedenLijst, 1, 0);
    lijsten->addWidget(RegelLijst, 1, 1);
    lijsten->setColumnStretch(1, 2);
    lijsten->setColumnStretch(0, 1);
    connect(LedenLijst, &QTreeWidget::itemDoubleClicked, this, [this] { Selecteer(); });
    // The position of an item in the list is the position of its line in the model, because
    // ToonRegels adds one item a line in the model's order.
    connect(RegelLijst, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        EerdereOntmoetingen(RegelLijst->indexOfTopLevelItem(item));
    });
    connect(RegelLijst, &TMyListView::Gekozen, this, [this](QTreeWidgetItem* item) {
        // Filling the list also moves its current item. While `bezig_` is set that is no choice of
        // the user, and the model's current line must not follow it.
        if (bezig_ || !item)
            return;
        sessie_->Model().ZetHuidig(RegelLijst->indexOfTopLevelItem(item));
        VolgLid();
    });
    return lijsten;
}

// The result buttons, each with its number, its first text (the scoring system's words replace it)
// and its function key.
namespace {
// One table for both the making of the buttons and their later texts: BouwUitslagknoppen makes a
// button for each entry, and ZetKnoppen finds the entry again by its result to put the function
// key behind the new text.
struct Uitslagknop {
    int nr;
    const char* tekst;
    Uitslag u;
    const char* toets; // "" for none
};
const Uitslagknop Uitslagknoppen[] = {{16, "1-0", Uitslag::Winst, " (F1)"},
                                     {17, "0-1", Uitslag::Verlies, " (F2)"},
                                     {18, "Rem", Uitslag::Remise, " (F3)"},
                                     {24, "Rem V", Uitslag::RemiseAfgebroken, " (F4)"},
                                     {22, "1-0 V", Uitslag::WinstAfgebroken, ""},
                                     {23, "0-1 V", Uitslag::VerliesAfgebroken, ""},
                                     {19, "1-0 R", Uitslag::WinstRegl, ""},
                                     {20, "0-1 R", Uitslag::VerliesRegl, ""},
                                     {27, "0-0 R", Uitslag::NulNulRegl, ""},
                                     {21, "Geen uitslag", Uitslag::Geen, " (F9)"}};
} // namespace

QGridLayout* TUitslagenForm::BouwUitslagknoppen()
{
    auto* uitslagen = new QGridLayout;
    int k = 0;
    for (const Uitslagknop& r : Uitslagknoppen) {
        auto* b = Knop(this, r.nr, QString::fromLatin1(r.tekst) + QLatin1String(r.toets));
        // Three buttons a row: the ten of the table take rows 0 to 3, the last one alone in row 3.
        // Row 4 is left for the board points, so an eleventh and twelfth button still fit but a
        // thirteenth would not.
        uitslagen->addWidget(b, k / 3, k % 3);
        ++k;
        // Kept with its result, so that ZetKnoppen can give the button its text and switch it off
        // for a knock-out.
        uitslagKnoppen_.emplace_back(r.u, b);
        const Uitslag u = r.u;
        connect(b, &QPushButton::clicked, this, [this, u] { Resultaat(u); });
    }
    BordpuntenKeuze = new TMyComboBox(this);
    BordpuntenKeuze->setObjectName(QStringLiteral("MyComboBox4"));
    bordpuntenLabel_ = Label(this, 10, QStringLiteral("Bordpunten:"));
    uitslagen->addWidget(bordpuntenLabel_, 4, 0);
    uitslagen->addWidget(BordpuntenKeuze, 4, 1, 1, 2);
    // `activated` comes only from the user, so filling the chooser in Vul enters no result.
    connect(BordpuntenKeuze, qOverload<int>(&QComboBox::activated), this, [this](int i) { Bordpunten(i); });
    return uitslagen;
}

QGridLayout* TUitslagenForm::BouwAfwezigheden()
{
    auto* afwezig = new QGridLayout;
    const struct {
        int nr;
        const char* tekst;
        int soort;
    } absenties[] = {{10, "&Afgezegd", int(WedstrijdType::Afgezegd)}, {11, "&Regl. verlies", int(WedstrijdType::ReglementairVerloren)},
                     {12, "&Oneven", int(WedstrijdType::Oneven)},     {13, "&Extern", int(WedstrijdType::Extern)},
                     {14, "&Vrij", int(WedstrijdType::Vrijgesteld)},  {15, "Regl. winst", int(WedstrijdType::ReglementairGewonnen)}};
    int k = 0;
    for (const auto& a : absenties) {
        auto* b = Knop(this, a.nr, QLatin1String(a.tekst));
        // Two buttons a row: the six take rows 0 to 2, with the other reasons in row 3 and the
        // rating in row 4.
        afwezig->addWidget(b, k / 2, k % 2);
        ++k;
        const int soort = a.soort;
        connect(b, &QPushButton::clicked, this, [this, soort] { Absentie(soort); });
        // These two are needed later: the first for its Shift and Ctrl keys, the second because it
        // is hidden for team competitions.
        if (soort == int(WedstrijdType::Afgezegd))
            afgezegdKnop_ = b;
        else if (soort == int(WedstrijdType::Extern))
            externKnop_ = b;
    }
    // Shift or Ctrl on "Afgezegd" reports the members not selected so far.
    afgezegdKnop_->installEventFilter(this);
    OverigeRedenen = new TMyComboBox(this);
    OverigeRedenen->setObjectName(QStringLiteral("MyComboBox3"));
    afwezig->addWidget(Label(this, 9, QStringLiteral("Overige redenen:")), 3, 0);
    afwezig->addWidget(OverigeRedenen, 3, 1);
    connect(OverigeRedenen, qOverload<int>(&QComboBox::activated), this, [this](int) { OverigeReden(); });
    RatingVak = new QLineEdit(this);
    RatingVak->setObjectName(QStringLiteral("Edit2"));
    RatingVak->setMaxLength(4);
    RatingVak->setValidator(new GetalValidator({0, 9999}, RatingVak));
    ratingLabel_ = Label(this, 8, QStringLiteral("Rating externe tegenstander:"));
    afwezig->addWidget(ratingLabel_, 4, 0);
    afwezig->addWidget(RatingVak, 4, 1);
    // `textEdited` follows typing only, so the text ToonRegels sets does not come back into the
    // model. An empty box counts as rating 0, "1850" as 1850, and a text that is no number leaves
    // the model as it is.
    connect(RatingVak, &QLineEdit::textEdited, this, [this](const QString& t) {
        bool ok = false;
        const int rating = t.trimmed().isEmpty() ? 0 : t.trimmed().toInt(&ok);
        if (!bezig_ && (ok || t.trimmed().isEmpty()))
            sessie_->Model().ZetRating(rating);
    });
    return afwezig;
}

QGridLayout* TUitslagenForm::BouwOpdrachten()
{
    auto* regels = new QGridLayout;
    // The buttons in the order they are placed, three a row, each with its number and command. The
    // numbers are what the switch below goes by, so a button can move in the table without losing
    // its picture or its member.
    const struct {
        int nr;
        const char* tekst;
        std::function<void()> opdracht;
    } opdrachten[] = {{9, "&Selecteer", [this] { Selecteer(); }},
                      {25, "Wissel W/Z", [this] { Wissel(); }},
                      {26, "Ver&wijder", [this] { Verwijder(); }},
                      {28, "Maak tekstbestand", [this] { Uitvoer(0); }},
                      {29, "Maak HTML bestand", [this] { Uitvoer(1); }},
                      {30, "Print lijst", [this] { Uitvoer(2); }},
                      {31, "Sla printlijst op als JPG", [this] { Uitvoer(3); }},
                      {34, "Kopieer", [this] { Kopieer(); }},
                      {36, "Teamspelers", [this] { Teamspelers(); }},
                      {35, "Sla op", [this] { SlaOp(); }},
                      {1, "Sla op en sluit af", [this] { SlaOpEnSluit(); }},
                      {3, "Annuleer", [this] { Annuleer(); }},
                      {2, "Help", [this] { ToonHelp(d_, HelpOnderwerp::CompUitslagen); }}};
    int k = 0;
    for (const auto& o : opdrachten) {
        QPushButton* b = Knop(this, o.nr, QLatin1String(o.tekst));
        regels->addWidget(b, k / 3, k % 3);
        ++k;
        if (o.opdracht)
            connect(b, &QPushButton::clicked, this, o.opdracht);
        // The pictures of the commands every dialog shows.
        switch (o.nr) {
        // The default button of the dialog, so that Enter can place one member after another.
        case 9: b->setDefault(true); break;
        case 34: kopieerKnop_ = b; break;
        case 36: teamspelersKnop_ = b; break;
        case 30: b->setIcon(PrintIcoon()); break;
        case 31: b->setIcon(JpgIcoon()); break;
        case 1:
        case 35: b->setIcon(StandaardIcoon(this, QStyle::SP_DialogSaveButton)); break;
        case 3: b->setIcon(StandaardIcoon(this, QStyle::SP_DialogCancelButton)); break;
        case 2: b->setIcon(HelpIcoon()); break;
        default: break;
        }
    }
    // The team players' board results belong to the tournaments: the command is on when this build has them.
    teamspelersKnop_->setEnabled(Heeft(d_, toernooien::TeamSpelersUitslagen));
    return regels;
}

void TUitslagenForm::BouwVelden()
{
    // The date and description boxes are the round's fields, refused as typed with this dialog's
    // messages: a date that is none, a description too long.
    velden_ = std::make_unique<Veldbesturing<RondeGegevens>>(
        *this, std::vector<Besturingsregel<RondeGegevens>>{Bestuur<&RondeGegevens::Datum>("Edit1"),
                                                           Bestuur<&RondeGegevens::Omschrijving>("Edit3")});
    // Both boxes share one message function. It knows a refused date by the date field's own
    // refusal; any other refusal is the description's, whose message gets the greatest length
    // filled in.
    const Invoerregels regels{p_.Formaatinstellingen, p_.Vandaag,
                              [this](tekst::Bericht b) {
                                  return b == fieldOf<&RondeGegevens::Datum>().refusal
                                      ? p_.Bericht(bericht::OngeldigeDatum)
                                      : p_.Bericht(bericht::OmschrijvingTeLang).arg(MaxOmschrijving);
                              },
                              &p_.ui};
    velden_->Beperk(regels);
}

void TUitslagenForm::KoppelKeuzes()
{
    // The step object serves both the two buttons and the keys F5 and F6. It asks for the current
    // competition at each step, so it needs no word when the competition changes otherwise.
    competitieStap_ = CompetitieStap(CompetitieKeuze, [this] { return sel_.HuidigeGroep; }, [this](int groep) { NaarCompetitie(groep); });
    competitieStap_.Verbind(vorigeCompetitieKnop_, volgendeCompetitieKnop_);
    // The buttons need no check of their own: NaarRonde and NaarCyclus do nothing for a number out
    // of range.
    connect(vorigeRondeKnop_, &QPushButton::clicked, this, [this] { NaarRonde(sel_.HuidigeRonde - 1); });
    connect(volgendeRondeKnop_, &QPushButton::clicked, this, [this] { NaarRonde(sel_.HuidigeRonde + 1); });
    connect(vorigeCyclusKnop_, &QPushButton::clicked, this, [this] { NaarCyclus(sel_.HuidigeCyclus - 1); });
    connect(volgendeCyclusKnop_, &QPushButton::clicked, this, [this] { NaarCyclus(sel_.HuidigeCyclus + 1); });
    connect(CyclusKeuze, qOverload<int>(&QComboBox::activated), this, [this](int i) { NaarCyclus(i + 1); });
    connect(CompetitieKeuze, &TCompetitieKeuze::Gekozen, this, [this](int groep) { NaarCompetitie(groep); });
    // The first item is the first round of the range, not always round 1. With a range from round
    // 8 the third item, index 2, is round 10.
    connect(RondeKeuze, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { NaarRonde(std::max(1, sel_.StartRonde) + i); });
    // A date picked in the calendar and one typed in the box take the same way into the session.
    connect(datum_, &TDatumVeld::Gekozen, this, [this] { DatumUitVeld(); });
    connect(DatumVak, &QLineEdit::editingFinished, this, [this] { DatumUitVeld(); });
    connect(OmschrijvingVak, &QLineEdit::editingFinished, this, [this] { sessie_->ZetOmschrijving(Omschrijving()); });
}

QString TUitslagenForm::Omschrijving() const
{
    // Starts from the session's details and lays the boxes over them, so the description is read
    // through its field, as its limits and conversions are, and not straight from the box.
    RondegegevensInvoer in = RondegegevensInvoerVan(sessie_->Gegevens(), p_.Formaatinstellingen);
    velden_->Lees(in);
    return in.Tekst<&RondeGegevens::Omschrijving>().tekst;
}

// ---- Filling ---------------------------------------------------------------------------------------

void TUitslagenForm::NaarCompetitie(int groep)
{
    // The count is also held to the size the competition table is made for, since `groep` is used
    // as an index into it.
    const int aantal = std::min(p_.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen);
    // The competition already shown is skipped, so that choosing it again does not ask or refill.
    // Session group 0 means that nothing is open yet: then the selection's own competition must
    // still be filled.
    if (groep < 1 || groep > aantal || (sessie_->Groep() != 0 && groep == sel_.HuidigeGroep))
        return;
    // Asked before `sel_` changes, because storing works on the round in `sel_`. When the user
    // stays, the chooser goes back to the competition shown.
    if (!VraagOpslaan()) {
        CompetitieKeuze->Kies(sel_.HuidigeGroep);
        return;
    }
    sel_.HuidigeGroep = groep;
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep];
    // The dialog opens on the first paired round without results, or else on the last entered round.
    const int L = c.LaatstIngevoerdeRonde, P = c.LaatstIngedeeldeRonde;
    club::BepaalStartenEindronde(c, sel_);
    // With 4 rounds entered and 6 paired this gives round 5; with 6 entered and 6 paired, round 6;
    // with neither, round 1.
    sel_.HuidigeRonde = std::max(1, L < P ? L + 1 : L);
    // The list runs to the next round to enter or to the last paired one, whichever is later,
    // within the maximum when one is set. With 4 entered and 6 paired it ends at 6, with 6 and 6
    // at 7, or at 6 if the maximum is 6.
    sel_.EindRonde = std::max(L + 1, P);
    if (c.MaxAantalRonden > 0)
        sel_.EindRonde = std::min(sel_.EindRonde, c.MaxAantalRonden);
    sel_.StartRonde = 1;
    if (c.AantalCycli > 1) {
        sel_.HuidigeCyclus = Cyclus(c, sel_.HuidigeRonde);
        // When each cycle is a competition of its own, only its rounds are offered. If the current
        // cycle has rounds 8 to 14, with 9 entered and 9 paired, the range is 8 to 10. Otherwise
        // the cycle is only noted and the range stays whole.
        if (c.CompetitiePerCyclus) {
            sel_.StartRonde = EersteRondeVanCyclus(c, sel_.HuidigeCyclus);
            sel_.EindRonde = std::min(LaatsteRondeVanCyclus(c, sel_.HuidigeCyclus), sel_.EindRonde);
        }
    }
    Vul();
}

void TUitslagenForm::NaarRonde(int ronde)
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    // One round past the last entered or paired can be opened, within the maximum. With 4 entered
    // and 6 paired that is round 7, or 6 if the maximum is 6.
    int hoogste = std::max(c.LaatstIngevoerdeRonde, c.LaatstIngedeeldeRonde) + 1;
    if (c.MaxAantalRonden > 0)
        hoogste = std::min(hoogste, c.MaxAantalRonden);
    // Buttons and keys call this with the current round plus or minus one, so a step past either
    // end stops here. Within a cycle the lower end is the cycle's first round.
    if (ronde < std::max(1, sel_.StartRonde) || ronde > hoogste || ronde == sel_.HuidigeRonde)
        return;
    if (!VraagOpslaan()) {
        // Puts the chooser back on the round that stays; its index counts from the first round of
        // the range.
        RondeKeuze->setCurrentIndex(sel_.HuidigeRonde - std::max(1, sel_.StartRonde));
        return;
    }
    sel_.HuidigeRonde = ronde;
    // The range only grows here, so the round chosen is in the list Vul makes and going back does
    // not shorten it.
    sel_.EindRonde = std::max(sel_.EindRonde, ronde);
    Vul();
}

void TUitslagenForm::NaarCyclus(int cyclus)
{
    // Does nothing unless the cycles are competitions of their own; without that the cycle
    // controls are hidden too.
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    if (c.AantalCycli <= 1 || !c.CompetitiePerCyclus || cyclus < 1 || cyclus > c.AantalCycli
        || cyclus == sel_.HuidigeCyclus)
        return;
    // A later cycle only once its first round can be entered.
    if (cyclus > sel_.HuidigeCyclus && EersteRondeVanCyclus(c, cyclus) > c.LaatstIngevoerdeRonde + 1)
        return;
    // Leaving the cycle leaves the round shown: the changes are stored or dropped as the user says.
    if (!VraagOpslaan()) {
        // `sel_` still holds the old cycle, so the chooser returns to it.
        CyclusKeuze->setCurrentIndex(sel_.HuidigeCyclus - 1);
        return;
    }
    sel_.HuidigeCyclus = cyclus;
    sel_.StartRonde = EersteRondeVanCyclus(c, cyclus);
    // Opens the cycle on its next round to enter, or on its last round when it is complete. For
    // rounds 8 to 14 that is 10 with 9 entered and 14 with 20 entered. The outer max keeps it at 8
    // or above when the entered rounds end before the cycle.
    sel_.EindRonde = std::max(sel_.StartRonde, std::min(LaatsteRondeVanCyclus(c, cyclus), c.LaatstIngevoerdeRonde + 1));
    sel_.HuidigeRonde = sel_.EindRonde;
    Vul();
    LedenLijst->setFocus();
}

void TUitslagenForm::AfgezegdOmgekeerd()
{
    // The selection in the list is turned over and stays so for Absentie, which reads it from
    // there. With 12 of 20 members selected, the other 8 are reported.
    for (int i = 0; i < LedenLijst->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = LedenLijst->topLevelItem(i);
        item->setSelected(!item->isSelected());
    }
    Absentie(int(WedstrijdType::Afgezegd));
}

void TUitslagenForm::ZetCycli()
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    // The same condition under which NaarCyclus acts, so that controls are visible only where they
    // work.
    const bool zichtbaar = c.AantalCycli > 1 && c.CompetitiePerCyclus;
    for (QWidget* w : std::initializer_list<QWidget*>{CyclusKeuze, vorigeCyclusKnop_, volgendeCyclusKnop_, cyclusLabel_})
        w->setVisible(zichtbaar);
    CyclusKeuze->clear();
    if (!zichtbaar)
        return;
    // The cycles up to the one of the next round to enter.
    int laatste = Cyclus(c, c.LaatstIngevoerdeRonde + 1);
    // The cycle shown must be in the list even when it lies beyond the next round to enter, or the
    // index set below would point at no item. The clamp holds a next round past the last cycle to
    // the number of cycles.
    laatste = std::clamp(std::max(laatste, sel_.HuidigeCyclus), 1, c.AantalCycli);
    for (int k = 1; k <= laatste; ++k)
        CyclusKeuze->addItem(QString::number(k));
    CyclusKeuze->setCurrentIndex(sel_.HuidigeCyclus - 1);
    vorigeCyclusKnop_->setEnabled(sel_.HuidigeCyclus > 1);
    // The same test as in NaarCyclus: the next cycle opens once its first round is the next to
    // enter or earlier. If cycle 2 starts at round 8, the button is on from 7 rounds entered.
    volgendeCyclusKnop_->setEnabled(sel_.HuidigeCyclus < c.AantalCycli
                         && EersteRondeVanCyclus(c, sel_.HuidigeCyclus + 1) <= c.LaatstIngevoerdeRonde + 1);
}

// Opens the round of `sel_` in the session and fills the whole dialog from it. It runs after each
// change of competition, round or cycle and after each store. Callers set `sel_` first and have
// asked about changes, because the session's former round is replaced here.
void TUitslagenForm::Vul()
{
    bezig_ = true;
    const int groep = sel_.HuidigeGroep, ronde = sel_.HuidigeRonde;
    const int jaar = sel_.HuidigJaar;
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep];
    // Comes before all filling: the details, lines, members, reasons and texts below are read from
    // the session for this round.
    sessie_->Open(groep, ronde);
    RondeWeergave& weergave = sessie_->Weergave();
    const NaamBreedtes& breedtes = weergave.Breedtes();
    NieuweRonde->setVisible(sessie_->Nieuw());
    datum_->ZetDatum(sessie_->Gegevens().Datum);
    OmschrijvingVak->setText(sessie_->Gegevens().Omschrijving);

    // Caption, competitions and rounds.
    const QString naam = c.CompetitieNaam.isEmpty() ? p_.Bericht(tekst::Woorden::Competitie) + QLatin1Char(' ') + QString::number(groep) : c.CompetitieNaam;
    setWindowTitle(p_.teksten.LeesMessageBoxTekst(sel_.HuidigeTaal, tekst::UitslagenLijstWoorden::Uitslagen) + QLatin1Char(' ') + naam +
                   QLatin1Char(' ') + p_.Bericht(tekst::Woorden::Seizoen) + QLatin1Char(' ') + SeizoenTekst(jaar, sel_.BeginMaand));
    CompetitieKeuze->Vul(p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen, groep);
    RondeKeuze->clear();
    const int start = std::max(1, sel_.StartRonde);
    // The numbers shown count from the start of the range: within a cycle starting at round 8,
    // round 10 appears as 3. The round shown is always included, even when it lies past the end of
    // the range.
    for (int r = start; r <= std::max(sel_.EindRonde, ronde); ++r)
        RondeKeuze->addItem(QString::number(r - start + 1));
    RondeKeuze->setCurrentIndex(ronde - start);

    // Reasons of the competition, and the board points of a team competition.
    OverigeRedenen->clear();
    // The reason's number travels with its text as item data; OverigeReden reads it from there.
    for (const RedenKeuze& r : sessie_->Redenen())
        OverigeRedenen->addItem(r.omschrijving, r.nr);
    OverigeRedenen->setEnabled(OverigeRedenen->count() > 0);
    BordpuntenKeuze->clear();
    const bool team = IsTeamCompetitie(c);
    // From all points down to none in steps of a half: with 4 boards nine items, 4, 3.5, 3 and so
    // on to 0. Bordpunten turns the index back into points by the same sum, so the order here and
    // there must stay alike.
    if (team)
        for (int i = 0; i <= 2 * c.AantalBordenPerpartij; ++i)
            BordpuntenKeuze->addItem(weergave.BordpuntenTekst(c.AantalBordenPerpartij - i / 2.0));
    BordpuntenKeuze->setVisible(team);
    bordpuntenLabel_->setVisible(team);
    RatingVak->setVisible(p_.Jaargegevens.RatingExtern);
    ratingLabel_->setVisible(p_.Jaargegevens.RatingExtern);

    // Members.
    LedenLijst->clear();
    for (const LijstLid& l : sessie_->Leden()) {
        auto* item = new QTreeWidgetItem(LedenLijst, {l.VolgNummer >= 1 ? QString::number(l.VolgNummer).rightJustified(5) : QString(),
                                                       l.Voornaam.left(breedtes.BreedteVoornaam + 1), l.Naam});
        // The list shows the sequence number, but the model works with the member number. It is
        // kept unseen on the item and read back when a member is placed, coloured or passed over.
        item->setData(0, Qt::UserRole, l.Lidnummer);
    }
    // The column of first names has no use for teams.
    LedenLijst->setColumnHidden(1, team);
    ZetKnoppen();
    ZetCycli();
    // ToonRegels sets and clears this mark itself. It is a plain switch and no counter, so after
    // that call nothing may be filled that still needs it.
    bezig_ = false;
    ToonRegels();
    // The cursor starts on the first member, and VolgLid moves it on if that one is already
    // placed.
    if (LedenLijst->topLevelItemCount() > 0)
        LedenLijst->setCurrentItem(LedenLijst->topLevelItem(0));
    VolgLid();
}

void TUitslagenForm::ZetKnoppen()
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    const UitslagTeksten& t = sessie_->Weergave().Teksten();
    const bool knockout = IsKnockout(c);
    for (const auto& [u, knop] : uitslagKnoppen_) {
        // The entry is always found, as the buttons were made from this same table; that is why
        // the outcome is not checked before use.
        const Uitslagknop& r = *std::find_if(std::begin(Uitslagknoppen), std::end(Uitslagknoppen),
                                             [u](const Uitslagknop& k) { return k.u == u; });
        // The words of the scoring system differ between competitions, the function key does not:
        // it comes from the table again each time.
        knop->setText(UitslagKnopTekst(u, t) + QLatin1String(r.toets));
        // A knock-out game is won or lost.
        knop->setEnabled(!knockout || !(u == Uitslag::Remise || IsAfgebroken(u) || u == Uitslag::NulNulRegl));
    }
    const bool team = IsTeamCompetitie(c);
    // Hides what does not apply: a team competition has no external game button and no copy, a
    // competition of single members has no team players.
    externKnop_->setVisible(!team);
    kopieerKnop_->setVisible(!team);
    teamspelersKnop_->setVisible(team);
}

QString TUitslagenForm::UitslagKnopTekst(Uitslag u, const UitslagTeksten& t) const
{
    switch (u) {
    case Uitslag::Winst: return t.TekstWinst;
    case Uitslag::Verlies: return t.TekstVerlies;
    case Uitslag::Remise: return t.TekstRemise;
    case Uitslag::RemiseAfgebroken: return t.TekstRemiseAfgebroken;
    case Uitslag::WinstAfgebroken: return t.TekstWinstAfgebroken;
    case Uitslag::VerliesAfgebroken: return t.TekstVerliesAfgebroken;
    case Uitslag::WinstRegl: return t.TekstWinstReglementair;
    case Uitslag::VerliesRegl: return t.TekstVerliesReglementair;
    case Uitslag::NulNulRegl: return t.TekstNulNulReglementair;
    // Serves the button for no result, which has no word of its own in the scoring system's texts.
    default: return p_.Bericht(tekst::Woorden::GeenUitslagInvoer);
    }
}

// Draws the results list again from the model, and with it the rating box and the members'
// colours. Each command that changes the model calls it; the list itself is never changed piece by
// piece, so positions in list and model stay equal.
void TUitslagenForm::ToonRegels()
{
    bezig_ = true;
    RegelLijst->clear();
    int partij = 0;
    for (const UitslagRegel& r : sessie_->Model().Regels()) {
        // Only games are numbered: played ones, those still waiting for Black, and forfeits with
        // an opponent. A forfeit without Black counts as an absence. For a game, an absence and a
        // game the numbers are 1, 0 and 2.
        const bool spel = (r.Wedstrijd == WedstrijdType::Partij || r.Wedstrijd == WedstrijdType::ReglementairGewonnen || r.Wedstrijd == WedstrijdType::ReglementairVerloren ||
                           r.Wedstrijd == WedstrijdWachtOpZwart) && !(r.Wedstrijd >= int(WedstrijdType::Afgezegd) && !r.HeeftZwart());
        RegelTekst t = sessie_->Weergave().Tekst(r, spel ? ++partij : 0);
        // Shows the dash already while only White has been placed.
        if (r.Wedstrijd == WedstrijdWachtOpZwart)
            t.Scheiding = QStringLiteral("-");
        // Made with the list as its parent, the item is added at the end and belongs to the list;
        // clear() removes it.
        new QTreeWidgetItem(RegelLijst, {t.Nr, t.WitVolgnr, t.Wit, t.Scheiding, t.ZwartVolgnr, t.Zwart, t.Uitslag});
    }
    for (int k = 0; k < RegelLijst->columnCount(); ++k)
        RegelLijst->resizeColumnToContents(k);
    // A name keeps two characters' room before the column after it, so that the longest black name
    // never touches its result, nor the longest white name the separator.
    const int ruimte = 2 * RegelLijst->fontMetrics().averageCharWidth();
    for (int k : {KolomWit, KolomZwart})
        RegelLijst->setColumnWidth(k, RegelLijst->columnWidth(k) + ruimte);
    // The list was emptied, so its current item is set again from the model and brought into view.
    // Without a current line the model gives a negative number and nothing is chosen.
    if (sessie_->Model().Huidig() >= 0) {
        QTreeWidgetItem* item = RegelLijst->topLevelItem(sessie_->Model().Huidig());
        RegelLijst->setCurrentItem(item);
        RegelLijst->scrollToItem(item);
    }
    const int h = sessie_->Model().Huidig();
    // Points into the model's lines and is used only within this call; null when there is no
    // current line.
    const UitslagRegel* r = h >= 0 ? &sessie_->Model().Regels()[size_t(h)] : nullptr;
    const bool extern_ = r && r->Wedstrijd == WedstrijdType::Extern;
    // Only an external game has an opponent's rating to enter. On any other line the box is empty
    // and off, and a rating below 1 also shows as empty.
    RatingVak->setEnabled(extern_);
    RatingVak->setText(extern_ && r->RatingTegenstander >= 1 ? QString::number(r->RatingTegenstander) : QString());
    // Done here because each change of the lines can place a member or set one free.
    KleurLeden();
    bezig_ = false;
}

void TUitslagenForm::KleurLeden()
{
    const listkit::RowColours kleuren = RijKleuren();
    for (int i = 0; i < LedenLijst->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = LedenLijst->topLevelItem(i);
        const bool geplaatst = sessie_->Model().LidInLijst(item->data(0, Qt::UserRole).toInt(), -2);
        // Placed or not decides the pair of colours, the row's parity which of the two. Both pairs
        // alternate by row, so the stripes run on through placed and unplaced members.
        const QColor kleur = geplaatst ? (i % 2 ? kleuren.odd : kleuren.even) : (i % 2 ? GroenOneven : GroenEven);
        for (int k = 0; k < LedenLijst->columnCount(); ++k)
            item->setBackground(k, kleur);
    }
}

void TUitslagenForm::VolgLid()
{
    QTreeWidgetItem* huidig = LedenLijst->currentItem();
    const int vanaf = huidig ? LedenLijst->indexOfTopLevelItem(huidig) : -1;
    // The cursor moves only when there is no current member or the current one is already placed.
    // A member still to be placed stays current, so a choice made by the user is kept.
    if (!huidig || sessie_->Model().LidInLijst(huidig->data(0, Qt::UserRole).toInt(), int(WedstrijdType::Partij))) {
        const int i = sessie_->Model().VolgendLid(vanaf);
        // A negative answer means no member is left to go to; the cursor then stays. The selection
        // is cleared first because the list allows several, and an old one would be reported
        // absent along with the new member.
        if (i >= 0) {
            LedenLijst->clearSelection();
            LedenLijst->setCurrentItem(LedenLijst->topLevelItem(i));
        }
    }
}

// ---- Commands --------------------------------------------------------------------------------------

void TUitslagenForm::Selecteer()
{
    QTreeWidgetItem* item = LedenLijst->currentItem();
    if (!item)
        return;
    // Whether the member becomes White, Black or nothing is the model's affair; only when it took
    // the member is there something to redraw.
    if (sessie_->Model().Selecteer(item->data(0, Qt::UserRole).toInt())) {
        ToonRegels();
        VolgLid();
    }
    // The focus returns to the members even when nothing was placed, so that the next one can be
    // chosen by key.
    LedenLijst->setFocus();
}

void TUitslagenForm::Resultaat(Uitslag u)
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    const bool knockout = IsKnockout(c);
    // The buttons for these results are off in a knock-out, but the function keys and keypad
    // digits come here without them.
    if (knockout && (u == Uitslag::Remise || IsAfgebroken(u) || u == Uitslag::NulNulRegl))
        return;
    const double n = AantalBorden(c);
    const int score = ScoreVan(u, 0);
    // A win takes all boards, a draw half and a loss none. With 4 boards score 2 gives 4 points,
    // score 1 gives 2 and score 0 gives 0.
    const double bp = score == 2 ? n : score == 1 ? n / 2 : 0;
    sessie_->Model().VulUitslag(u, score, bp);
    ToonRegels();
    // Keeps the keys for results working for the next line, as the digits of the keypad act only
    // in the lists.
    RegelLijst->setFocus();
}

void TUitslagenForm::Teamspelers()
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    // A right click gets here without the button, so what hides or disables the button is tested
    // again.
    if (!IsTeamCompetitie(c) || sessie_->Model().Regels().empty() || !teamspelersKnop_->isEnabled())
        return;
    int i = GekozenPositie(RegelLijst);
    // Without a chosen line in the list, the model's current line is taken.
    if (i < 0)
        i = sessie_->Model().Huidig();
    if (i < 0 || i >= int(sessie_->Model().Regels().size()))
        return;
    // A copy, so that the names of the two teams hold whatever happens to the lines while the
    // other dialog is open.
    const UitslagRegel r = sessie_->Model().Regels()[size_t(i)];
    if (!IsTeamNummer(r.Witspeler))
        return;
    StapLijst wedstrijd = toernooien::TeamWedstrijd(r.Witspeler, r.ZwartSpeler);
    // The match is lent to the dialog, which leaves the boards' results in it; they are read from
    // the same object afterwards. An empty outcome means that nothing on the line is to change.
    const auto afloop = Open(d_, toernooien::TeamSpelersUitslagen, this, Lidnummer{r.Witspeler}, sel_, &wedstrijd);
    if (!afloop)
        return;
    // The match result the players' boards give goes on the line; the line is stored with the round.
    const toernooien::TeamWedstrijdUitslag u = toernooien::TeamWedstrijdUitslagVan(wedstrijd);
    // VulUitslag fills the current line, so the line the dialog was opened for is made current
    // first.
    sessie_->Model().ZetHuidig(i);
    // The match carries its points in halves: 5 becomes 2.5 board points. A match without results
    // clears the line, and any other kind leaves the line as it was.
    if (u.soort == toernooien::TeamWedstrijdUitslag::Soort::Uitslag)
        sessie_->Model().VulUitslag(Uitslag::Bordpunten, u.score, u.halveBordpunten / 2.0);
    else if (u.soort == toernooien::TeamWedstrijdUitslag::Soort::Leeg)
        sessie_->Model().VulUitslag(Uitslag::Geen, 0, 0);
    ToonRegels();
    RegelLijst->setFocus();
}

void TUitslagenForm::Bordpunten(int item)
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    const int n = c.AantalBordenPerpartij;
    // The item counts half points down from all boards won, and the middle one is the draw. With 4
    // boards item 3 gives 2.5 points and a win (2), item 4 gives 2 points and a draw (1), item 5
    // gives 1.5 points and a loss (0).
    sessie_->Model().VulUitslag(Uitslag::Bordpunten, item < n ? 2 : item == n ? 1 : 0, n - item / 2.0);
    ToonRegels();
    RegelLijst->setFocus();
}

void TUitslagenForm::Absentie(int soort)
{
    // The members come from the selection in the list, which is why AfgezegdOmgekeerd changes that
    // selection before it calls this.
    const std::vector<int> gekozen = GekozenNummers(LedenLijst);
    QString reden = sessie_->Weergave().RedenTekst(soort, 0);
    // An own reason of the competition has its text in the chooser only; at most 25 characters of
    // it go on the line.
    if (soort >= EigenRedenBasis)
        reden = OverigeRedenen->currentText().left(25).trimmed();
    // Such a code carries an opponent in itself. It is shown with the words of an external game
    // and that opponent, taken back out of the code.
    if (IsTeamBordReden(soort))
        reden = sessie_->Weergave().RedenTekst(int(WedstrijdType::Extern), TegenstanderVanReden(soort));
    // When the model does not take the absence, the selection stays for another try. When it does,
    // the selection is cleared so that the same members are not reported twice.
    if (sessie_->Model().Afwezig(soort, reden, gekozen)) {
        ToonRegels();
        LedenLijst->clearSelection();
        VolgLid();
    }
    LedenLijst->setFocus();
}

void TUitslagenForm::OverigeReden()
{
    if (OverigeRedenen->currentIndex() < 0)
        return;
    const int nr = OverigeRedenen->currentData().toInt();
    // A standard reason's number is its code already; an own reason's number is first turned into
    // a code, which Absentie recognises by its range.
    Absentie(IsEigenRedenNr(nr) ? EigenRedenCode(nr) : nr);
}

void TUitslagenForm::EerdereOntmoetingen(int regel)
{
    sessie_->ToonEerdereOntmoetingen(regel);
}

void TUitslagenForm::Wissel()
{
    if (sessie_->Model().Wissel())
        ToonRegels();
}

void TUitslagenForm::Verwijder()
{
    if (sessie_->Model().Regels().empty())
        return;
    sessie_->Model().Verwijder();
    // Removing the last line empties the round. A yes stores it empty at once, without waiting for
    // the save button.
    if (sessie_->Model().Regels().empty()) {
        // The whole round goes only when the user says so; otherwise nothing is to be stored.
        if (p_.ui.question(MessageKind::Warning, p_.Bericht(bericht::VraagIndelingWissen), Buttons::YesNo) == Answer::Yes) {
            if (sessie_->Opslaan())
                sorterenNodig_ = true;
        }
        // The emptied list no longer counts as a change, so leaving the round does not ask about
        // the removal again.
        sessie_->Model().ZetGewijzigd(false);
    }
    ToonRegels();
}

// Three outcomes of the box: a text that is no date is told and gives false; no date is allowed
// and is stored as an invalid QDate; a valid date is written back, so that the box shows it in the
// program's format.
bool TUitslagenForm::DatumUitVeld()
{
    const std::optional<QDate> d = datum_->Datum();
    if (!d) {
        p_.ui.message(MessageKind::Error, p_.Bericht(bericht::OngeldigeDatum) + QLatin1Char(' ') + DatumVorm(p_));
        return false;
    }
    if (d->isValid())
        datum_->ZetDatum(*d);
    sessie_->ZetDatum(*d);
    return true;
}

// Stores the round and answers whether the caller may go on. True therefore also means that there
// was nothing to store. False leaves the dialog on the round, after a wrong date, a failed check
// or a failed store.
bool TUitslagenForm::SlaOp()
{
    // The date comes first because the session can hold only a date that reads; the round's own
    // check follows.
    if (!DatumUitVeld() || !sessie_->Toets())
        return false;
    sessie_->ZetOmschrijving(Omschrijving());
    if (!sessie_->Gewijzigd())
        return true;
    if (!sessie_->Opslaan())
        return false;
    // Sorting the members is put off until the dialog closes, so that entering several rounds
    // sorts once.
    sorterenNodig_ = true;
    // Opens the round anew from what was stored. It is then no longer a new round, and the ranges
    // of rounds and cycles follow the last entered round.
    Vul();
    return true;
}

void TUitslagenForm::SlaOpEnSluit()
{
    if (!SlaOp())
        return;
    // Also set by rounds stored earlier in this dialog, so it can be on when this last call had
    // nothing to store.
    if (sorterenNodig_) {
        d_.SorterenIntern();
        sorterenNodig_ = false;
    }
    accept();
}

void TUitslagenForm::Annuleer()
{
    reject();
}

// Gives the rules for closing without the save button. The head boxes go into the session before
// the question. A date that does not read cannot be taken over and is reported apart as still in
// its box, so it is not lost unasked; it counts only once a round is open.
SessieSluiter TUitslagenForm::Sluiter()
{
    // Changes on screen are asked about, as every dialog that edits asks; after No, the rounds
    // stored since the dialog opened.
    return SessieSluiter(*this, p_.ui, *sessie_, p_.Bericht(bericht::VraagOpslaan))
        .VoorVraag([this] { NeemKopOver(); })
        .NogInVak([this] { return sessie_->Groep() != 0 && !datum_->Datum(); })
        .Opslag([this] { return SlaOp(); })
        .Uitkomst([this](SluitKeuze keuze) {
            // The conditions run in this order: only after No, only when rounds were stored since
            // opening, only when the user agrees, and only then are they put back. Putting back
            // changes the stored results, so the members must be sorted again.
            if (keuze == SluitKeuze::ZonderOpslaan && sessie_->HeeftOpgeslagen()
                && p_.ui.question(MessageKind::Information, p_.Bericht(bericht::VraagRondeWissen), Buttons::YesNo) == Answer::Yes
                && sessie_->ZetTerug())
                sorterenNodig_ = true;
            // Applies to each outcome: rounds stored earlier need the sort even when the last
            // changes are dropped.
            if (sorterenNodig_) {
                d_.SorterenIntern();
                sorterenNodig_ = false;
            }
            return keuze == SluitKeuze::Opgeslagen ? QDialog::Accepted : QDialog::Rejected;
        });
}

// Carries out key 1 to 9 and answers whether the key is used up. A step that finds no further
// competition or round still uses its key. Key 9, which clears a result, works only from the
// results; in the members list it is left to the list. Number 0 stands for no function key and
// gives false.
bool TUitslagenForm::FunctieToets(int toets, bool resultaten)
{
    switch (toets) {
    case 1: Resultaat(Uitslag::Winst); return true;
    case 2: Resultaat(Uitslag::Verlies); return true;
    case 3: Resultaat(Uitslag::Remise); return true;
    case 4: Resultaat(Uitslag::RemiseAfgebroken); return true;
    case 5: competitieStap_.Vorige(); return true;
    case 6: competitieStap_.Volgende(); return true;
    case 7: NaarRonde(sel_.HuidigeRonde - 1); return true;
    case 8: NaarRonde(sel_.HuidigeRonde + 1); return true;
    case 9:
        if (resultaten)
            Resultaat(Uitslag::Geen);
        return resultaten;
    default: return false;
    }
}

void TUitslagenForm::Toetsdruk(QKeyEvent* e)
{
    // The result keys wherever the focus is that leaves them to the dialog (the date or the description box): on
    // the line chosen in the results, which then has the focus.
    const int toets = e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F9 && !(e->modifiers() & ~Qt::KeypadModifier)
                          ? e->key() - Qt::Key_F1 + 1
                          : 0;
    // Keypad digits are not looked at here, since in the date and description boxes they are text.
    // A function key with Shift, Ctrl or Alt counts as 0 as well and goes the ordinary way.
    if (toets == 0 || !RegelLijst->isEnabled()) {
        TSessieDialoog::Toetsdruk(e);
        return;
    }
    FunctieToets(toets, true);
    // Keys 5 to 8 move to another competition or round and leave the focus where it is.
    if (toets <= 4 || toets == 9)
        RegelLijst->setFocus();
}

bool TUitslagenForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    // Shift or Ctrl on "Afgezegd" reports the members not selected so far.
    if (o == afgezegdKnop_) {
        // The modifier acts by itself as soon as it is pressed while the button has the focus; no
        // click is needed. The event ends here.
        if (k->key() == Qt::Key_Shift || k->key() == Qt::Key_Control) {
            AfgezegdOmgekeerd();
            return true;
        }
        return QDialog::eventFilter(o, e);
    }
    if (o != LedenLijst && o != RegelLijst)
        return QDialog::eventFilter(o, e);
    const bool keypad = k->modifiers() & Qt::KeypadModifier;
    const bool resultaten = o == RegelLijst;
    int toets = k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F9 ? k->key() - Qt::Key_F1 + 1 : 0;
    // Digits count only from the keypad: 3 there does what F3 does, a draw, while 3 on the main
    // keys stays with the list.
    if (keypad && k->key() >= Qt::Key_1 && k->key() <= Qt::Key_9)
        toets = k->key() - Qt::Key_0;
    // Used keys go no further, so the list does not also search or move on them. Unused ones,
    // number 0 among them, fall through to Delete and then to the ordinary handling.
    if (FunctieToets(toets, resultaten))
        return true;
    if (resultaten && k->key() == Qt::Key_Delete) {
        Verwijder();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TUitslagenForm::NeemKopOver()
{
    if (sessie_->Groep() == 0)
        return;
    // Silent, unlike DatumUitVeld: a text that is no date leaves the session's date as it was, and
    // the message is left to the store.
    if (const std::optional<QDate> d = datum_->Datum())
        sessie_->ZetDatum(*d);
    sessie_->ZetOmschrijving(Omschrijving());
}

bool TUitslagenForm::VraagOpslaan()
{
    // At the first opening there is no round to leave, and the boxes hold nothing yet.
    if (sessie_->Groep() == 0)
        return true;
    NeemKopOver();
    // True when the round may be left: nothing changed, changes stored, or changes dropped.
    // Callers change `sel_` only after that, because SlaOp stores and refills the round `sel_`
    // still names.
    return MagVerder(p_.ui, *sessie_, p_.Bericht(bericht::VraagOpslaan), [this] { return SlaOp(); });
}

void TUitslagenForm::Kopieer()
{
    if (sessie_->Model().Regels().empty()) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(bericht::GeenUitslagen));
        return;
    }
    // The copy is made from a stored round, so changed lines are stored first; a failed store ends
    // the command.
    if (sessie_->Model().Gewijzigd() && !SlaOp())
        return;
    // Lines on screen are not enough: there must be a member with a row to copy.
    if (sessie_->LedenMetRij().empty()) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(bericht::GeenUitslagen));
        return;
    }
    if (!sessie_->Toets())
        return;
    // The copy dialog gets its own copy of the lines but only a pointer to this dialog's
    // selection, which names the source round. That holds because exec() returns before `sel_` can
    // go.
    TRonde2CompetitieRondeForm kopie(p_, d_, sessie_->Model().Regels(), this, &sel_);
    kopie.exec();
}

void TUitslagenForm::Uitvoer(int soort)
{
    if (sessie_->Model().Regels().empty()) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(bericht::GeenUitslagen));
        return;
    }
    // Printed lists show what is stored: a new or changed round is stored first.
    const bool nieuw = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep].LaatstIngevoerdeRonde < sel_.HuidigeRonde;
    // Kinds 2 and 3, the printed list and its picture, need a stored round; the text and HTML
    // files are made from the lines on screen.
    if (soort >= 2 && (sessie_->Model().Gewijzigd() || nieuw)) {
        // A new round without changes would be passed over by SlaOp as having nothing to store;
        // the mark makes it write the round.
        sessie_->Model().ZetGewijzigd(true);
        if (!SlaOp())
            return;
    }
    LijstUitvoer uit(p_, d_, this, tekst::UitslagenLijstWoorden::GeenUitslagen);
    uit.Lijstweergave = LedenLijst;
    // Made after the store, since SlaOp fills the model anew; the description is the one now in
    // its box.
    const listkit::ListDescription lijst = UitslagenLijst(sessie_->Werkomgeving().lijst, sessie_->Weergave(), sessie_->Model().Regels(), Omschrijving());
    switch (soort) {
    case 0: uit.MaakTekstbestand(lijst); break;
    case 1: uit.MaakHTMLbestand(lijst); break;
    case 2: uit.PrintLijst(lijst); break;
    default: uit.SlaOpAlsJPG(lijst); break;
    }
}

} // namespace club

#include "moc_uitslagenform.cpp"
