// The cross table and the score table dialogs.
#include "tabelforms.h"
#include "app/records/competitiecodes.h"

#include "competition/ronden.h"
#include "competition/roundlists/poorten.h"
#include "competition/standings/ui/competitiekeuze.h"
#include "competition/standings/ui/sorterenform.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "competition/standings/ui/standui.h"
#include "app/listkit/filenames.h"
#include "app/lists/lijstmaten.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/navigatietoetsen.h"
#include "app/ui/kit/tabvolgorde.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "platform/utils.h"
#include "tekst/standingslists.h"
#include "platform/userinterface.h"

#include <QScopeGuard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace club {

using namespace standingslists;

namespace {

namespace kruis = tekst::Kruistabel;
namespace score = tekst::Scoretabel;

// Shows one competition as a table in a tree widget, with the participants set out either against
// each other or against the rounds. The shared form keeps its own selection in sel_. Every change
// of competition or cycle goes through Vul, which sets the title and the choosers and lets the
// derived form fill its table. That fill reads the rows into gegevens_ and opmaak_, builds tabel_
// from them and turns it into a list description whose cells go on the screen. Headings, HTML page
// and print model are worked out from the same fields, so they are only right after a fill. Each
// derived constructor calls Start once its own widgets exist.
constexpr TabelTeksten KruistabelTeksten{kruis::plaats,        kruis::Leeg,           kruis::BuitenBereik,   kruis::TeBreed,  kruis::TeVeelDeelnemers,
                                         kruis::TeVeelKolommen, kruis::Subgroep,       kruis::Blad,     kruis::Datum,
                                         kruis::KolomNr,        kruis::KolomVoornaam,  kruis::KolomNaam, kruis::KolomPunten};
// The texts are filled in by position, so both tables must list them in the same order. A new text
// has to be added at the same place in each.
constexpr TabelTeksten ScoretabelTeksten{score::plaats,        score::Leeg,           score::BuitenBereik,   score::TeBreed,  score::TeVeelDeelnemers,
                                         score::TeVeelKolommen, score::Subgroep,       score::Blad,     score::Datum,
                                         score::KolomNr,        score::KolomVoornaam,  score::KolomNaam, score::KolomPunten};

} // namespace

namespace {

// The cross table's cycle chooser is MyComboBox3 beside Label2, the score table's MyComboBox2.
LijstFrameOpzet TabelFrame(const TabelTeksten& teksten, const char* cyclusCombo)
{
    LijstFrameOpzet o;
    // Only the text for an empty list and the name of the cycle chooser differ from the defaults
    // of the frame.
    o.leeg = teksten.leeg;
    o.cyclusKeuze = cyclusCombo;
    return o;
}

} // namespace

// Fills nothing itself: Vul needs the VulTabel of the derived class, and a virtual call made from
// a base constructor does not reach it. The derived constructors therefore call Start.
TTabelForm::TTabelForm(Programma& p, Diensten& d, const TabelTeksten& teksten, const char* cyclusCombo, QWidget* parent)
    : TCompetitieLijstForm(p, d, TabelFrame(teksten, cyclusCombo), parent), teksten_(teksten)
{
    // CustomizeWindowHint drops the default title bar buttons, so only the ones named here remain:
    // a title with minimise and maximise, but no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    // An item view receives its mouse presses on the viewport and its keys on the widget itself,
    // which is why eventFilter tests for two different objects.
    Lijstweergave->viewport()->installEventFilter(this);
}

TTabelForm::~TTabelForm() = default;

// To be called once, at the end of the derived constructor's set-up: the tab order and the texts
// concern widgets that must already exist, and the first fill reads them.
void TTabelForm::Start()
{
    ZetTabVolgorde(*this);
    LeesObjectTekst(p_, teksten_.plaats, this);
    // Kept before Vul adds the competition and the season. Each later fill starts from this bare
    // title, so the names do not pile up.
    basistitel_ = windowTitle();
    // LeesRijen takes the first and last round from sel_, so they have to be set before the first
    // fill.
    BepaalStartenEindronde(Comp(), sel_);
    Vul();
}


// The program's surroundings with this dialog's selection put in place of the current one.
// Whatever is asked through it answers for the competition on the screen, even if the program has
// another one selected.
LijstOmgeving TTabelForm::Om() const
{
    LijstOmgeving o = LijstOmgeving::Van(p_);
    o.kern.sel = sel_;
    return o;
}

const TGroepgegRij& TTabelForm::Comp() const
{
    return HuidigeCompetitie(Om());
}

bool TTabelForm::IsTeam() const
{
    return IsTeamCompetitie(Comp());
}

QString TTabelForm::Naam() const
{
    return LijstNaam(p_, sel_, Comp());
}

QString TTabelForm::Seizoen() const
{
    return Om().kern.Seizoen();
}

// Puts together the heading data that both tables share. The name widths come from the fields
// LeesRijen sets, so a heading made before the first read has no useful widths.
TabelKop TTabelForm::Kop(const QString& titel) const
{
    TabelKop k;
    k.titel = titel;
    const tekst::Plaats& plaats = teksten_.plaats;
    k.lijstNaam = p_.teksten.LeesLijstTekst(sel_.HuidigeTaal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), 1);
    k.team = IsTeam();
    k.perc = Comp().SorterenOp == EersteSortering::Percentage;
    // The column captions in the chosen language (the built-in Dutch ones when the table lacks them).
    const auto woord = [this](tekst::Bericht b, QString& doel) {
        // An empty text leaves the caption that TabelKop started with.
        if (const QString t = p_.Bericht(b); !t.isEmpty())
            doel = t;
    };
    woord(teksten_.kolomNr, k.nrKop);
    woord(teksten_.kolomVoornaam, k.voornaamKop);
    woord(teksten_.kolomNaam, k.naamKop);
    woord(teksten_.kolomPunten, k.puntenKop);
    k.BreedteVoornaam = bv_;
    k.BreedteNaam = bn_;
    k.BreedteSpelersnaam = bs_;
    k.LangsteVoornaam = langsteVoornaam_;
    k.LangsteNaam = langsteNaam_;
    const TGroepgegRij& c = Comp();
    k.basisnaam = listkit::competitionPart(sel_.HuidigeGroep, c.AantalCycli, c.CompetitiePerCyclus,
                                           sel_.HuidigeCyclus)
        + listkit::fileNameWord(k.lijstNaam);
    // Filled by position: page, date, sub-group.
    k.labels = {p_.Bericht(teksten_.blad), p_.Bericht(teksten_.datum), p_.Bericht(teksten_.subgroep)};
    return k;
}

// Reads everything the table is built from and leaves it in the fields: number layout, name
// widths, standings and rows. On too many participants it warns and returns false; the caller then
// stops with an empty table, and Vul sees the same mark in gegevens_.teVeel.
bool TTabelForm::LeesRijen(bool opNaam, bool perSubgroep, WaardeKolom waarde)
{
    const AantalCijfers cijfers = BepaalAantalCijfers(Om(), 0);
    opmaak_.CijfersPunten = cijfers.CijfersPunten;
    opmaak_.BreedtePunten = cijfers.BreedtePunten;
    opmaak_.MetBordpunten = p_.AlgemeneGegevens.KruistabelMetBordpunten;
    opmaak_.fmt = p_.Formaatinstellingen;
    const QScreen* scherm = screen();
    // The name widths depend on the width of the screen; without a screen 1024 is assumed.
    const NaamBreedtes b = BepaalNaamlengte(Om(), sel_.HuidigeGroep, AlleSpelers, scherm ? scherm->size().width() : 1024);
    bv_ = b.BreedteVoornaam;
    bn_ = b.BreedteNaam;
    bs_ = b.BreedteSpelersnaam;
    langsteVoornaam_ = b.LengteVoornaam;
    langsteNaam_ = b.LengteNaam;

    TabelVraag v;
    v.Jaar = sel_.HuidigJaar;
    v.Groep = sel_.HuidigeGroep;
    v.StartRonde = sel_.StartRonde;
    v.EindRonde = sel_.EindRonde;
    v.team = IsTeam();
    v.opNaam = opNaam;
    v.perSubgroep = perSubgroep;
    v.waarde = waarde;
    v.opmaak = opmaak_;
    const LijstOmgeving o = Om();
    // The standings of the previous fill are handed in and replaced by the result. They stay in
    // the member because the request below only borrows a plain pointer to them.
    stand_ = StandNaRonde(o.kern, o.jaar, o.competities, sel_.HuidigeGroep, o.rangschikking, stand_);
    v.stand = stand_.get();
    gegevens_ = LaadTabel(o.kern, v);
    if (gegevens_.teVeel) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(teksten_.teVeelDeelnemers));
        return false;
    }
    return true;
}

// Refills the whole dialog for the selection in sel_. The choosers come before the table, and the
// cursor and the mark are restored at the end of the inner block, before any closing or focusing.
void TTabelForm::Vul()
{
    {
        // The busy cursor and the mark go back however the filling ends (a failure is told further up).
        bezig_ = true;
        const auto klaar = qScopeGuard([this] { bezig_ = false; });
        const BusyCursor wacht(p_.ui);
        setWindowTitle(basistitel_ + QLatin1Char(' ') + Naam() + QLatin1Char(' ') + Seizoen());
        VulCombos();
        VulTabel();
    }
    // The first fill runs in the constructor, when there is no open dialog for reject to close.
    // The timer fires only once events are handled, so the closing then takes effect. The return
    // skips the search and the focus, which need rows.
    if (gegevens_.teVeel) {
        // Nothing to show: the dialog closes once it is on the screen.
        QTimer::singleShot(100, this, &TTabelForm::reject);
        return;
    }
    Lijstweergave->SetStartPos(2, 17);
    Lijstweergave->StartSearch();
    // In a score table per sub-group the top row is the heading of the first sub-group, not a
    // participant.
    if (Lijstweergave->topLevelItemCount() > 0)
        Lijstweergave->setCurrentItem(Lijstweergave->topLevelItem(0));
    Lijstweergave->setFocus();
}

void TTabelForm::VulCombos()
{
    VulCompetitieKeuze(Competities, p_, sel_);
    const TGroepgegRij& c = Comp();
    VulCyclusKeuze(Cycli, c);
    // Looked up by its text and not by position. A cycle that is not in the box gives -1, which
    // leaves the box without a choice.
    Cycli->setCurrentIndex(Cycli->findText(QString::number(sel_.HuidigeCyclus)));
    // The cycle controls show only if there are several cycles and each is a competition of its
    // own. With 3 cycles and CompetitiePerCyclus off, all four stay hidden.
    const bool cycli = c.AantalCycli > 1 && c.CompetitiePerCyclus;
    for (QWidget* w : std::initializer_list<QWidget*>{LabelCyclus, VorigeCyclusKnop, Cycli, VolgendeCyclusKnop})
        w->setVisible(cycli);
}

// Choosing the competition already shown only gives the focus back to the list; nothing is read
// again.
void TTabelForm::KiesCompetitie(int groep)
{
    if (!GeldigeCompetitie(p_, sel_, groep, Competities, p_.Bericht(teksten_.buitenBereik)))
        return;
    if (groep != sel_.HuidigeGroep) {
        // The group must change first, because Comp() finds the competition through sel_. The
        // rounds are then set for the new competition before Vul reads them.
        sel_.HuidigeGroep = groep;
        BepaalStartenEindronde(Comp(), sel_);
        Vul();
    }
    Lijstweergave->setFocus();
}

void TTabelForm::KiesCyclus(int cyclus)
{
    const TGroepgegRij& c = Comp();
    // A cycle that has not begun has no rounds to show: refused as a number out of range.
    if (!CyclusBegonnen(c, cyclus)) {
        // The message ends with the number of entries in the box. The box may already show the
        // refused number, so it is put back to the cycle on the screen.
        p_.ui.message(MessageKind::Warning, p_.Bericht(teksten_.buitenBereik) + QLatin1Char(' ') + QString::number(Cycli->count()));
        Cycli->setCurrentIndex(Cycli->findText(QString::number(sel_.HuidigeCyclus)));
        return;
    }
    if (cyclus == sel_.HuidigeCyclus)
        return;
    // The selection moves to the new cycle before the refill, since title, chooser and rows are
    // all taken from sel_.
    sel_.HuidigeRonde = ZetCyclus(c, sel_, cyclus);
    Vul();
}

// True means the key has been used and goes no further. The two steps passed along move through
// the cycles here.
bool TTabelForm::keyFilter(QKeyEvent* k)
{
    return competitieStap.Toets(k, [this] { VorigeCyclus(); }, [this] { VolgendeCyclus(); });
}

// A click below the last row gives a null item, which counts as member 0, just like a row without
// a member number.
void TTabelForm::RondeGegevens(QTreeWidgetItem* item)
{
    // Heading and blank rows carry no member.
    const int lid = item ? item->data(0, Qt::UserRole).toInt() : 0;
    if (lid == 0 || !Heeft(d_, roundlists::IntRondegegevens))
        return;
    // eventFilter swallows the right click, so the list does not select the row itself; it is made
    // current here.
    Lijstweergave->setCurrentItem(item);
    // The dialog's own selection goes along, so the rounds opened belong to the competition shown
    // here.
    Open(d_, roundlists::IntRondegegevens, this, Lidnummer{lid}, sel_);
}

// Takes keys from the list and right clicks from its viewport. Returning true keeps the event from
// the list; everything else is passed on.
bool TTabelForm::eventFilter(QObject* o, QEvent* e)
{
    if (o == Lijstweergave && e->type() == QEvent::KeyPress && keyFilter(static_cast<QKeyEvent*>(e)))
        return true;
    if (o == Lijstweergave->viewport() && e->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) {
            // itemAt expects viewport coordinates, which is what the position of an event sent to
            // the viewport holds.
            RondeGegevens(Lijstweergave->itemAt(m->position().toPoint()));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

bool TTabelForm::MaakHTMLbestand()
{
    // The page is made by the derived form itself; the description goes along with the finished
    // text.
    return uitvoer_->MaakEigenBestand(Beschrijving(), HtmlPagina(), QStringLiteral(".htm"));
}

// Asks the print model for an objection before printing. Too wide has its own message; any other
// objection is reported as too many columns.
bool TTabelForm::Afdrukbaar() const
{
    const TabelPrintModel m = PrintModel();
    if (m.bezwaar == PrintBezwaar::Geen)
        return true;
    p_.ui.message(MessageKind::Warning, p_.Bericht(m.bezwaar == PrintBezwaar::TeBreed ? teksten_.teBreed : teksten_.teVeelKolommen));
    return false;
}

// ---- Cross table -----------------------------------------------------------------------------------

TCrossTableForm::TCrossTableForm(Programma& p, Diensten& d, QWidget* parent)
    : TTabelForm(p, d, KruistabelTeksten, "MyComboBox3", parent)
{
    setObjectName(QStringLiteral("CrossTableForm"));
    // Set before Start, which takes the base title from the window title.
    setWindowTitle(QStringLiteral("Kruistabel"));
    // Made before Start, because the first fill already reads the sort order from the box.
    SorteringLabel = new QLabel(QStringLiteral("Sortering op:"), this);
    SorteringLabel->setObjectName(QStringLiteral("Label3"));
    Sortering = new TMyComboBox(this);
    Sortering->setObjectName(QStringLiteral("MyComboBox2"));
    Sortering->addItems({QStringLiteral("Ranglijst"), QStringLiteral("Naam")});
    // Both are inserted at the same position, so the second pushes the first to the right. If
    // LabelCyclus stood at 4, the bar now has the label at 4, the box at 5 and LabelCyclus at 6.
    const int plek = balk_->indexOf(LabelCyclus);
    balk_->insertWidget(plek, Sortering);
    balk_->insertWidget(plek, SorteringLabel);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex. Sorting
    // changes neither title nor choosers, so only the table is filled again.
    connect(Sortering, &QComboBox::activated, this, [this] {
        if (!bezig_)
            VulTabel();
    });
    Start();
    Sortering->setCurrentIndex(0);
    // As wide as the table asks, and never narrower than the tool bar above it.
    resize(std::max(sizeHint().width(), std::min(1200, 400 + 40 * tabel_.n)), 600);
}

// Builds the title twice from the same parts: as one line, and split into a print title and a
// subtitle.
TabelKop TCrossTableForm::TitelKop() const
{
    const TGroepgegRij& c = Comp();
    // The list and the competition or cycle; then the cycle's number, the rounds and the season, which
    // paper puts on the subtitle line.
    const QString titel = basistitel_ + QLatin1Char(' ') + Naam();
    QStringList rest;
    // The number is added only when the name shown is the plain competition name; otherwise
    // nothing but that other name identifies the cycle.
    if (c.AantalCycli > 1 && c.CompetitiePerCyclus && Naam() == c.CompetitieNaam)
        rest << p_.Bericht(kruis::Cyclus) + QLatin1Char(' ') + QString::number(sel_.HuidigeCyclus);
    // Rounds are counted within the range shown: from 8 to 14 gives 7. If the range is empty the
    // words are left out.
    if (const int r = sel_.EindRonde - sel_.StartRonde + 1; r > 0)
        rest << p_.Bericht(kruis::NaRonde) + QLatin1Char(' ') + QString::number(r);
    rest << Seizoen();
    TabelKop k = Kop(titel + QLatin1Char(' ') + rest.join(QLatin1Char(' ')));
    k.printTitel = titel;
    k.printOndertitel = rest.join(QStringLiteral("  "));
    return k;
}

void TCrossTableForm::VulTabel()
{
    // List and table are emptied first, so that a refusal by LeesRijen leaves no rows of the
    // previous competition behind.
    Lijstweergave->clear();
    tabel_ = {};
    // Index 0 keeps the order of the standings, a higher one sorts by name. This table has no
    // sub-groups and no value column.
    if (!LeesRijen(Sortering && Sortering->currentIndex() > 0, false, WaardeKolom::Geen))
        return;
    KruistabelInvoer in;
    in.spelers = gegevens_.spelers;
    in.uitslagen = gegevens_.uitslagen;
    in.gestopt = gegevens_.gestopt;
    in.StartRonde = sel_.StartRonde;
    in.EindRonde = sel_.EindRonde;
    in.InclVoorlopig = Comp().RangNummerInclVoorlopig;
    in.Dammen = p_.SoortApplicatie == TProgramma::Dammen;
    in.opmaak = opmaak_;
    tabel_ = BouwKruistabel(in);

    // Beschrijving reads tabel_, so it can only be asked after the table has been built. The
    // screen takes headings, cells and alignment from it and so agrees with the written list.
    const listkit::ListDescription lijst = Beschrijving();
    QStringList koppen;
    for (const listkit::Column& k : lijst.columns)
        koppen << k.heading;
    Lijstweergave->setColumnCount(int(koppen.size()));
    Lijstweergave->setHeaderLabels(koppen);
    const TabelKop kop = Kop(QString());
    for (int i = 0; i < tabel_.n; ++i) {
        auto* item = new QTreeWidgetItem(Lijstweergave);
        // Participant i has the same index in the rows, the table and the description.
        // RondeGegevens reads the member number from this first column.
        item->setData(0, Qt::UserRole, in.spelers[size_t(i)].Lidnummer);
        for (int k = 0; k < int(koppen.size()); ++k) {
            item->setText(k, lijst.rows->cell(i, k, listkit::Output::Text));
            item->setTextAlignment(k, lijst.columns[size_t(k)].align == listkit::Alignment::Left ? Qt::AlignLeft
                                       : lijst.columns[size_t(k)].align == listkit::Alignment::Right ? Qt::AlignRight
                                                                                                      : Qt::AlignHCenter);
        }
        // The diagonal in grey, a first game with black in silver, as on paper and in HTML.
        const int vast = kop.team ? 3 : 4;
        // The fixed columns come first, 3 for teams and 4 for players, then one column per
        // opponent in row order. For players, row 2 therefore has its diagonal in column 4 + 2 =
        // 6.
        item->setBackground(vast + i, QColor(0x80, 0x80, 0x80));
        // Silver is used only while the last entered round is below the number of participants.
        // With 10 participants it still shows after round 9 and is gone from round 10.
        for (int j = 0; j < tabel_.n; ++j)
            if (j != i && tabel_.kleur[size_t(i)][size_t(j)] == QLatin1Char('Z') && tabel_.EenPartijPerPaar
                && Comp().LaatstIngevoerdeRonde < tabel_.n)
                item->setBackground(vast + j, QColor(0xC0, 0xC0, 0xC0));
    }
    // Measured after the rows are in, because the width follows from the contents.
    for (int k = 0; k < int(koppen.size()); ++k) {
        Lijstweergave->resizeColumnToContents(k);
        Lijstweergave->setColumnWidth(k, Lijstweergave->columnWidth(k) + 8); // cells apart from each other
    }
}

// Works from the table as last filled and reads nothing anew. The print model gets the full
// heading here, while PrintModel() makes do with one without a title.
listkit::ListDescription TCrossTableForm::Beschrijving() const
{
    const TabelKop kop = TitelKop();
    return KruistabelLijst(tabel_, gegevens_.spelers, kop, opmaak_,
                           KruistabelPrintModel(tabel_.n, p_.AlgemeneGegevens.LetterGrootte, kop, opmaak_.BreedtePunten));
}

QByteArray TCrossTableForm::HtmlPagina() const
{
    return KruistabelHtml(tabel_, gegevens_.spelers, TitelKop(), opmaak_, p_.AlgemeneGegevens,
                          Comp().LaatstIngevoerdeRonde);
}

TabelPrintModel TCrossTableForm::PrintModel() const
{
    return KruistabelPrintModel(tabel_.n, p_.AlgemeneGegevens.LetterGrootte, Kop(QString()), opmaak_.BreedtePunten);
}

// ---- Score table -----------------------------------------------------------------------------------

TScoreTableForm::TScoreTableForm(Programma& p, Diensten& d, QWidget* parent)
    : TTabelForm(p, d, ScoretabelTeksten, "MyComboBox2", parent)
{
    setObjectName(QStringLiteral("ScoreTableForm"));
    setWindowTitle(QStringLiteral("Scoretabel"));
    // Made before Start, as VulTabel shows or hides it during the first fill.
    RondeKop = new QLabel(QStringLiteral("Ronde"), this);
    RondeKop->setObjectName(QStringLiteral("Label3"));
    // Position 1 is just below the first item of the form's layout. With another kind of layout
    // the cast gives null and the label is not placed.
    if (auto* v = qobject_cast<QVBoxLayout*>(layout()))
        v->insertWidget(1, RondeKop);
    Start();
    // The width grows by 50 per round up to 1200: 7 rounds ask for 850, 14 or more for 1200. The
    // size hint is the lower limit. tabel_ has been filled by Start at this point.
    resize(std::max(sizeHint().width(), std::min(1200, 500 + 50 * tabel_.rondes)), 600);
}

// A single sub-group needs no division, so there must be more than one and the standings must be
// kept per sub-group.
bool TScoreTableForm::PerSubgroep() const
{
    const TGroepgegRij& c = Comp();
    return c.AantalSubgroepen > 1
        && StandPerSubgroep(c);
}

WaardeKolom TScoreTableForm::Waarde() const
{
    return WaardeKolomVan(Comp());
}

// Extends the shared heading with what only this table needs: the value column, the round
// numbering, the scoring settings and the legend.
ScoretabelKop TScoreTableForm::ScoreKop() const
{
    const TGroepgegRij& c = Comp();
    ScoretabelKop k;
    QString titel = basistitel_ + QLatin1Char(' ') + Naam();
    const bool cycli = c.AantalCycli > 1 && c.CompetitiePerCyclus;
    if (c.AantalCycli > 1 && Naam() == c.CompetitieNaam)
        titel += QLatin1Char(' ') + p_.Bericht(score::Cyclus) + QLatin1Char(' ') + QString::number(sel_.HuidigeCyclus);
    k.kop = Kop(titel + QLatin1Char(' ') + Seizoen());
    // Replaces the points caption that Kop has just filled in, so it must come after that call.
    if (k.kop.perc)
        k.kop.puntenKop = p_.Bericht(score::Percentage);
    const WaardeKolom w = Waarde();
    // Without a value column its caption stays as it was; otherwise it names the starting value or
    // the barrier.
    if (w != WaardeKolom::Geen)
        k.waardeKop = p_.Bericht(w == WaardeKolom::StartWaarde ? score::Startwaarde : score::Barriere);
    // The caption comes from the label on the form, with the ampersand that marks a shortcut key
    // taken out.
    k.rondeKop = ZonderAmpersand(RondeKop->text());
    k.StartRonde = sel_.StartRonde;
    k.rondeInCyclus = cycli;
    k.perSubgroep = PerSubgroep();
    k.subgroepWoord = p_.Bericht(score::Subgroep);
    k.PuntenSysteem = c.PuntenSysteem;
    k.FactorNietGespRonden = c.FactorNietGespRonden;
    // The legend's heading and its entries are the series Legendaregels, in the order of k.legenda.
    for (size_t i = 0; i < k.legenda.size(); ++i)
        k.legenda[i] = p_.Bericht(score::Legendaregels[int(i)]);
    // The values per team and board are no reasons of the competition's own.
    k.eigenRedenen = std::any_of(gegevens_.redenen.begin(), gegevens_.redenen.end(), [](int nr) { return IsEigenRedenNr(nr); });
    return k;
}

void TScoreTableForm::VulTabel()
{
    Lijstweergave->clear();
    tabel_ = {};
    // Always in the order of the standings, never by name. The sub-group choice must match the one
    // used for the heading rows below, which rely on members of a sub-group standing together.
    if (!LeesRijen(false, PerSubgroep(), Waarde()))
        return;
    ScoretabelInvoer in;
    in.spelers = gegevens_.spelers;
    in.uitslagen = gegevens_.uitslagen;
    in.redenen = gegevens_.redenen;
    in.StartRonde = sel_.StartRonde;
    in.EindRonde = sel_.EindRonde;
    in.InclVoorlopig = Comp().RangNummerInclVoorlopig;
    in.opmaak = opmaak_;
    tabel_ = BouwScoretabel(in);
    // Without round columns there is nothing for this label to head.
    RondeKop->setVisible(tabel_.rondes > 0);

    const listkit::ListDescription lijst = Beschrijving();
    QStringList koppen;
    for (const listkit::Column& k : lijst.columns)
        koppen << k.heading;
    Lijstweergave->setColumnCount(int(koppen.size()));
    Lijstweergave->setHeaderLabels(koppen);
    const bool perSubgroep = PerSubgroep();
    // Here i counts participants, not rows of the list. Sub-groups A, A, B give the rows heading,
    // participant, participant, blank, heading, participant, so the member number is stored with
    // the row and not derived from its position.
    for (int i = 0; i < lijst.rowCount(); ++i) {
        // Per sub-group a heading row goes before each sub-group, a blank row before every one but the first.
        if (perSubgroep && (i == 0 || gegevens_.spelers[size_t(i)].Subgroep != gegevens_.spelers[size_t(i - 1)].Subgroep)) {
            if (i > 0)
                new QTreeWidgetItem(Lijstweergave);
            auto* kop = new QTreeWidgetItem(Lijstweergave);
            kop->setText(1, p_.Bericht(score::Subgroep) + QLatin1Char(' ') + gegevens_.spelers[size_t(i)].Subgroep);
        }
        auto* item = new QTreeWidgetItem(Lijstweergave);
        item->setData(0, Qt::UserRole, gegevens_.spelers[size_t(i)].Lidnummer);
        for (int k = 0; k < int(koppen.size()); ++k) {
            item->setText(k, lijst.rows->cell(i, k, listkit::Output::Text));
            // Unlike in the cross table, centred columns are also set to the right; left is
            // already the default.
            if (lijst.columns[size_t(k)].align != listkit::Alignment::Left)
                item->setTextAlignment(k, Qt::AlignRight);
        }
    }
    for (int k = 0; k < int(koppen.size()); ++k) {
        Lijstweergave->resizeColumnToContents(k);
        Lijstweergave->setColumnWidth(k, Lijstweergave->columnWidth(k) + 8); // cells apart from each other
    }
}

listkit::ListDescription TScoreTableForm::Beschrijving() const
{
    return ScoretabelLijst(tabel_, gegevens_.spelers, ScoreKop(), opmaak_, PrintModel(), gegevens_.startWaarden);
}

QByteArray TScoreTableForm::HtmlPagina() const
{
    return ScoretabelHtml(tabel_, gegevens_.spelers, ScoreKop(), opmaak_, p_.AlgemeneGegevens, gegevens_.startWaarden);
}

TabelPrintModel TScoreTableForm::PrintModel() const
{
    // The scoring system and the presence of a value column are passed along as well, next to the
    // rounds, the font size and the points width. A table may therefore be refused for printing in
    // one competition and fit in another with as many rounds.
    return ScoretabelPrintModel(tabel_.rondes, p_.AlgemeneGegevens.LetterGrootte, Kop(QString()), opmaak_.BreedtePunten,
                                Comp().PuntenSysteem, Waarde() != WaardeKolom::Geen);
}

} // namespace club

#include "moc_tabelforms.cpp"
