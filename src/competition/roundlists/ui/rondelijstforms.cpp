// The round and absence list dialogs.
#include "rondelijstforms.h"
#include "app/records/competitiecodes.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "competition/standings/ui/standui.h"
#include "app/listkit/filenames.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/navigatietoetsen.h"
#include "app/ui/kit/tabvolgorde.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "competition/results/rondeopslag.h"
#include "competition/ronden.h"
#include "competition/standings/competitiewaarden.h"
#include "competition/standings/ui/competitiekeuze.h"
#include "competition/standings/ui/sorterenform.h"
#include "members/tabellen/nummering.h"
#include "platform/utils.h"
#include "tekst/listwords.h"
#include "tekst/pairingprint.h"
#include "tekst/results.h"
#include "tekst/roundlists.h"
#include "platform/userinterface.h"

#include <QScopeGuard>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using namespace roundlists;

namespace {

// The column captions of list view `lijst` at `plaats` (kind 9 of the text table), in the chosen language.
QStringList Kolomkoppen(const Programma& p, tekst::Plaats plaats, int lijst, int aantal)
{
    QStringList k = Stukken(p.teksten.Lees(p.sel.HuidigeTaal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), soorttekst::MyListView, lijst).Tekst);
    // Gives exactly `aantal` captions whatever the text table holds: with 6 asked and 4 stored,
    // two empty ones are appended, and with 8 stored the last two are cut off. The column loops of
    // the callers can therefore count on a fixed number.
    while (k.size() < aantal)
        k << QString();
    return k.mid(0, aantal);
}

// The list's name at `plaats` (kind 13), in the language of `sel`.
QString LijstTekst(const Programma& p, const Selectie& sel, tekst::Plaats plaats)
{
    return p.teksten.LeesLijstTekst(sel.HuidigeTaal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), 1);
}

namespace uitslagen = tekst::UitslagenLijst;
namespace afwezig = tekst::Afweziglijst;
namespace afgebroken = tekst::AfgebrokenPartijen;
namespace zonder = tekst::PartijenZonderUitslag;
namespace overzicht = tekst::Rondeoverzicht;
namespace afzeggingen = tekst::AfzeggingenLijst;
// Each entry gives its values in the same order: place in the text table, empty-list text,
// out-of-range text, page label and date label. The initialisation is positional, so a swapped
// pair would still compile and show the wrong text.
constexpr RondeLijstTeksten UitslagenLijstTeksten{uitslagen::plaats, uitslagen::Leeg, uitslagen::BuitenBereik, uitslagen::Blad, uitslagen::Datum};
constexpr RondeLijstTeksten AfweziglijstTeksten{afwezig::plaats, afwezig::Leeg, afwezig::BuitenBereik, afwezig::Blad, afwezig::Datum};
constexpr RondeLijstTeksten AfgebrokenTeksten{afgebroken::plaats, afgebroken::Leeg, afgebroken::BuitenBereik, afgebroken::Blad, afgebroken::Datum};
constexpr RondeLijstTeksten GeenUitslagTeksten{zonder::plaats, zonder::Leeg, zonder::BuitenBereik, zonder::Blad, zonder::Datum};
constexpr RondeLijstTeksten RondeoverzichtTeksten{overzicht::plaats, overzicht::Leeg, overzicht::BuitenBereik, overzicht::Blad, overzicht::Datum};
constexpr RondeLijstTeksten AfzeggingenTeksten{afzeggingen::plaats, afzeggingen::Leeg, afzeggingen::BuitenBereik, afzeggingen::Blad, afzeggingen::Datum};

// Hands out one shared default row, so that Comp() can return a reference even when no competition
// is current. The static keeps that reference valid after the call.
const TGroepgegRij& GeenCompetitie()
{
    static const TGroepgegRij leeg{};
    return leeg;
}

} // namespace

namespace {

// A free function because the constructor below needs the frame's settings for its base class,
// before any member of the form exists.
LijstFrameOpzet RondeLijstFrame(const RondeLijstTeksten& teksten, bool metHtml)
{
    LijstFrameOpzet o;
    o.leeg = teksten.leeg;
    o.html = metHtml;
    o.competitieLabel = "Label2";
    o.cyclusLabel = "Label4";
    o.competitieBreedte = 180;
    return o;
}

} // namespace

// Does not read texts or fill the list: while this constructor runs, the controls and overrides of
// the derived form are not there yet. Each list form ends its own construction with Start() and
// then Vul(), directly or through Begin().
TRondeLijstForm::TRondeLijstForm(Programma& p, Diensten& d, const RondeLijstTeksten& teksten, bool metHtml, QWidget* parent)
    : TCompetitieLijstForm(p, d, RondeLijstFrame(teksten, metHtml), parent), teksten_(teksten)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

TRondeLijstForm::~TRondeLijstForm() = default;

// Must run once the derived form has set its title, controls and object names, and before the
// first Vul(). It fixes the base title and, with a valid competition, the first and last round
// that the fillings read from sel_.
void TRondeLijstForm::Start()
{
    ZetTabVolgorde(*this);
    LeesObjectTekst(p_, teksten_.plaats, this);
    // Taken after the texts are read and before a competition name is added. Every later title is
    // built from this value, so refilling does not pile up names in the title bar.
    basistitel_ = windowTitle();
    if (HeeftCompetitie())
        BepaalStartenEindronde(Comp(), sel_);
}


// Competitions count from 1, so 0 means none. The number must lie within the year's count and also
// within the stored rows; Comp() relies on both tests before it indexes.
bool TRondeLijstForm::HeeftCompetitie() const
{
    const int g = sel_.HuidigeGroep;
    return g >= 1 && g <= p_.Jaargegevens.AantalGroepen && p_.Competitiegegevens.Gegevens.inRange(g);
}

// Follows sel_.HuidigeGroep at the moment of the call. After the group changes, call it again,
// since an earlier reference still points at the previous competition.
const TGroepgegRij& TRondeLijstForm::Comp() const
{
    return HeeftCompetitie() ? p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep] : GeenCompetitie();
}

// Built anew at each call, so it carries sel_ as it stands then. The selection placed here
// replaces the one from Van(p_), which makes the readers follow this dialog's own choice of
// competition, cycle and round.
LijstOmgeving TRondeLijstForm::Lijst() const
{
    LijstOmgeving o = LijstOmgeving::Van(p_);
    o.kern.sel = sel_;
    return o;
}

StandOmgeving TRondeLijstForm::Stand() const
{
    return StandOmgevingVan(p_, sel_);
}

bool TRondeLijstForm::IsTeam() const
{
    return HeeftCompetitie() && IsTeamCompetitie(Comp());
}

QString TRondeLijstForm::Naam(bool* cyclusGenoemd) const
{
    return LijstNaam(p_, sel_, Comp(), cyclusGenoemd);
}

QString TRondeLijstForm::Seizoen() const
{
    return p_.Seizoen();
}

// Builds the heading for print and export from the same base title and name as the window. The
// column captions come out in the order given, so the caller must list them in the order of its
// columns.
LijstKop TRondeLijstForm::Kop(std::initializer_list<tekst::Bericht> koppen) const
{
    LijstKop k;
    bool genoemd = false;
    k.titel = basistitel_ + QLatin1Char(' ') + Naam(&genoemd);
    const TGroepgegRij& c = Comp();
    QStringList sub;
    // The cycle goes into the subtitle only when there are several and Naam() has not named it
    // already. With 3 cycles, cycle 2 current and no mention in the title, the subtitle is the
    // cycle word in lower case, then 2, then the season.
    if (c.AantalCycli > 1 && !genoemd)
        sub << p_.Bericht(tekst::Woorden::Cyclus).toLower() + QLatin1Char(' ') + QString::number(sel_.HuidigeCyclus);
    sub << Seizoen();
    k.subtitel = sub.join(QLatin1Char(' '));
    for (tekst::Bericht kop : koppen)
        k.koppen << p_.Bericht(kop);
    k.StartRonde = sel_.StartRonde > 0 ? sel_.StartRonde : 1;
    k.team = IsTeam();
    k.BreedteVoornaam = breedtes_.BreedteVoornaam;
    k.BreedteNaam = breedtes_.BreedteNaam;
    k.BreedteSpelersnaam = breedtes_.BreedteSpelersnaam;
    // The file name joins a part for the competition and cycle to the list's own name, so exports
    // of different competitions do not share one base name.
    k.basisnaam = listkit::competitionPart(sel_.HuidigeGroep, c.AantalCycli, c.CompetitiePerCyclus, sel_.HuidigeCyclus)
        + listkit::fileNameWord(LijstTekst(p_, sel_, teksten_.plaats));
    k.labels = {p_.Bericht(teksten_.blad), p_.Bericht(teksten_.datum), QString()};
    return k;
}

// The one route by which a list is filled again: widths, title, combos and an empty list come
// first, then the form's own VulLijst(). The handlers that test bezig_ ignore signals raised by
// the filling itself.
void TRondeLijstForm::Vul()
{
    {
        // The busy cursor and the mark go back however the filling ends (a failure is told further up).
        bezig_ = true;
        const auto klaar = qScopeGuard([this] { bezig_ = false; });
        const BusyCursor wacht(p_.ui);
        const QScreen* scherm = screen();
        // Measured before VulLijst() because the headings and row texts take their name widths
        // from breedtes_. Without a known screen a width of 1024 pixels is assumed.
        if (HeeftCompetitie())
            breedtes_ = BepaalNaamlengte(Lijst(), sel_.HuidigeGroep, AlleSpelers, scherm ? scherm->size().width() : 1024);
        // Set before VulLijst(), which lets a form replace the title with its own, as the round
        // results and the announced absences do.
        setWindowTitle(HeeftCompetitie() ? basistitel_ + QLatin1Char(' ') + Naam() + QLatin1Char(' ') + Seizoen() : basistitel_);
        VulCombos();
        Lijstweergave->clear();
        // Without a valid competition VulLijst() runs only for a form that says it can do without
        // one; otherwise the list stays empty.
        if (HeeftCompetitie() || ZonderCompetitie())
            VulLijst();
    }
    Lijstweergave->StartSearch();
    if (Lijstweergave->topLevelItemCount() > 0)
        Lijstweergave->setCurrentItem(Lijstweergave->topLevelItem(0));
    Lijstweergave->setFocus();
}

// Brings the combos and cycle controls in line with sel_. It runs on every filling, so a form that
// wants the cycle controls hidden has to hide them again in its VulLijst().
void TRondeLijstForm::VulCombos()
{
    VulCompetitieKeuze(Competities, p_, sel_);
    const TGroepgegRij& c = Comp();
    VulCyclusKeuze(Cycli, c);
    // findText gives -1 when the current cycle is not in the combo; the maximum turns that into
    // the first entry instead of a blank choice.
    Cycli->setCurrentIndex(std::max(0, Cycli->findText(QString::number(sel_.HuidigeCyclus))));
    const bool cycli = c.AantalCycli > 1 && c.CompetitiePerCyclus;
    for (QWidget* w : std::initializer_list<QWidget*>{LabelCyclus, VorigeCyclusKnop, Cycli, VolgendeCyclusKnop})
        w->setVisible(cycli);
}

void TRondeLijstForm::ToonRijen(const listkit::ListDescription& d)
{
    // The club:: prefix is needed: without it the name finds this method, which takes one
    // argument, and not the free function that takes the list view too.
    club::ToonRijen(Lijstweergave, d);
}

// Leaves sel_ alone when the number is refused. Choosing the competition that is already current
// only returns the focus to the list and reads nothing again.
void TRondeLijstForm::KiesCompetitie(int groep)
{
    if (!GeldigeCompetitie(p_, sel_, groep, Competities, p_.Bericht(teksten_.buitenBereik)))
        return;
    if (groep != sel_.HuidigeGroep) {
        // The group has to change first, because Comp() looks it up. The round limits of the new
        // competition must then be in sel_ before Vul(), or the list would be read with the limits
        // of the previous one.
        sel_.HuidigeGroep = groep;
        BepaalStartenEindronde(Comp(), sel_);
        Vul();
    }
    Lijstweergave->setFocus();
}

void TRondeLijstForm::KiesCyclus(int cyclus)
{
    const TGroepgegRij& c = Comp();
    if (!HeeftCompetitie())
        return;
    // A cycle that has not begun is refused with a warning that ends in the number of cycles, at
    // least 1. The combo already shows the refused number, so it is set back to the cycle in sel_.
    if (!CyclusBegonnen(c, cyclus)) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(teksten_.buitenBereik) + QLatin1Char(' ') + QString::number(std::max(1, c.AantalCycli)));
        Cycli->setCurrentIndex(std::max(0, Cycli->findText(QString::number(sel_.HuidigeCyclus))));
        return;
    }
    if (cyclus == sel_.HuidigeCyclus)
        return;
    // An earlier cycle's standings are worked out in memory where a list reads them.
    sel_.HuidigeRonde = ZetCyclus(c, sel_, cyclus);
    Vul();
}

// By default the back and forward steps move through the cycles. A form with other keys overrides
// this; false lets the key go on to the list itself.
bool TRondeLijstForm::ExtraToets(QKeyEvent* k)
{
    switch (NavigatieStap(k)) {
    case Stap::Terug: VorigeCyclus(); return true;
    case Stap::Verder: VolgendeCyclus(); return true;
    default: return false;
    }
}

// Sees key presses of the list views that have this filter installed. The competition step gets
// the key first and ExtraToets() second; returning true keeps a handled key from also moving the
// selection in the list.
bool TRondeLijstForm::eventFilter(QObject* o, QEvent* e)
{
    if (qobject_cast<TMyListView*>(o) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (competitieStap.Toets(NavigatieStap(k)))
            return true;
        if (ExtraToets(k))
            return true;
    }
    return QDialog::eventFilter(o, e);
}


// ---- Round results -------------------------------------------------------------------------------

TUitslagenLijstForm::TUitslagenLijstForm(Programma& p, Diensten& d, QWidget* parent)
    : TRondeLijstForm(p, d, UitslagenLijstTeksten, true, parent)
{
    setObjectName(QStringLiteral("UitslagenLijstForm"));
    setWindowTitle(QStringLiteral("Uitslagen"));
    DatumLabel = new QLabel(QStringLiteral("Datum:"), this);
    DatumLabel->setObjectName(QStringLiteral("Label1"));
    DatumVak = new QLineEdit(this);
    DatumVak->setObjectName(QStringLiteral("Edit1"));
    DatumVak->setReadOnly(true);
    DatumVak->setFocusPolicy(Qt::NoFocus);
    DatumVak->setMaximumWidth(100);
    HoudDatumHeel(DatumVak, p_.Formaatinstellingen);
    RondeLabel = new QLabel(QStringLiteral("Ronde:"), this);
    RondeLabel->setObjectName(QStringLiteral("Label3"));
    // Rounds on 9 and 10, cycles on 11 and 12.
    VorigeCyclusKnop->setObjectName(QStringLiteral("BitBtn11"));
    VolgendeCyclusKnop->setObjectName(QStringLiteral("BitBtn12"));
    VorigeRnd = benoemd::Knop(this, 9, QStyle::SP_ArrowLeft);
    Ronden = new TMyComboBox(this);
    Ronden->setObjectName(QStringLiteral("MyComboBox2"));
    Ronden->setMinimumWidth(50);
    VolgendeRnd = benoemd::Knop(this, 10, QStyle::SP_ArrowRight);
    // Every widget goes in at this same index and pushes the earlier ones to the right, so the
    // loop names them in reverse. With index 4 the date label ends at 4, the date field at 5, the
    // round label at 6, the three round controls at 7 to 9 and the cycle label at 10.
    const int plek = balk_->indexOf(LabelCyclus);
    for (QWidget* w : std::initializer_list<QWidget*>{VolgendeRnd, Ronden, VorigeRnd, RondeLabel, DatumVak, DatumLabel})
        balk_->insertWidget(plek, w);
    connect(VorigeRnd, &QPushButton::clicked, this, &TUitslagenLijstForm::VorigeRonde);
    connect(VolgendeRnd, &QPushButton::clicked, this, &TUitslagenLijstForm::VolgendeRonde);
    // activated comes from a choice by the user, not from setCurrentIndex. The item text is the
    // round's number within the current range, counted from 1, which is what KiesRonde() expects.
    connect(Ronden, &QComboBox::activated, this, [this](int index) {
        bool ok = false;
        const int k = Ronden->itemText(index).trimmed().toInt(&ok);
        if (!bezig_ && ok)
            KiesRonde(k);
    });
    // A game's earlier meetings open by a click on its row, or by Return or Enter on the current row.
    connect(Lijstweergave, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        ToonEerdereOntmoetingen(Lijstweergave->indexOfTopLevelItem(item));
    });
    LijstToetsen(Lijstweergave, VerwijderToetsen::AlleenDelete, {},
                 [this] { ToonEerdereOntmoetingen(GekozenPositie(Lijstweergave)); });
    Start();
    // Every showing starts on the competition's last entered round.
    if (HeeftCompetitie())
        sel_.HuidigeRonde = std::max(1, Comp().LaatstIngevoerdeRonde);
    Vul();
    resize(900, 560);
}

// Rounds are stored by their number in the whole competition but shown counted from StartRonde.
// With StartRonde 8, EindRonde 14 and HuidigeRonde 10, the combo offers 1 to 7, stands on index 2
// and the title says round 3.
void TUitslagenLijstForm::VulLijst()
{
    const TGroepgegRij& c = Comp();
    const int start = std::max(1, sel_.StartRonde);
    Ronden->clear();
    // Before any round has been entered the combo still offers the single entry 1. The lower bound
    // of 1 also keeps the clamp below valid, as its upper limit may not fall under 0.
    const int aantal = c.LaatstIngevoerdeRonde < 1 ? 1 : std::max(1, sel_.EindRonde - start + 1);
    for (int k = 1; k <= aantal; ++k)
        Ronden->addItem(QString::number(k));
    Ronden->setCurrentIndex(std::clamp(sel_.HuidigeRonde - start, 0, aantal - 1));
    setWindowTitle(basistitel_ + QLatin1Char(' ') + Naam() + QLatin1Char(' ') + p_.Bericht(tekst::Woorden::Ronde) + QLatin1Char(' ')
                   + QString::number(sel_.HuidigeRonde - start + 1) + QLatin1Char(' ') + Seizoen());

    // Kept after the filling because Beschrijving() and ToonEerdereOntmoetingen() format from the
    // same object. It is made anew each time, since it is bound to this competition and these name
    // widths.
    weergave_ = std::make_unique<RondeWeergave>(Lijst(), sel_.HuidigeGroep, BepaalUitslagTekst(Lijst()), breedtes_);
    regels_ = LeesRondeUitslagen(Lijst(), sel_.HuidigeGroep, sel_.HuidigeRonde);
    const RondeGegevens datum = LeesRondeGegevens(Lijst().kern, sel_.HuidigeGroep, sel_.HuidigeRonde);
    DatumVak->setText(datum.Datum.isValid() ? FormatDate(datum.Datum, p_.Formaatinstellingen) : QString());

    Lijstweergave->setColumnCount(6);
    Lijstweergave->setHeaderLabels(Kolomkoppen(p_, uitslagen::plaats, 1, 6));
    // One row per element of regels_, in the same order. The click handler uses the row's index as
    // an index into regels_, so sorting or skipping rows here would open the wrong game.
    for (const UitslagRegel& r : regels_) {
        const RegelTekst t = weergave_->Tekst(r, 0);
        auto* item = new QTreeWidgetItem(Lijstweergave, QStringList{t.WitVolgnr, t.Wit, t.Scheiding, t.ZwartVolgnr.trimmed(), t.Zwart, t.Uitslag});
        item->setTextAlignment(0, Qt::AlignRight);
        item->setTextAlignment(3, Qt::AlignRight);
    }
    for (int k = 0; k < 6; ++k) {
        Lijstweergave->resizeColumnToContents(k);
        Lijstweergave->setColumnWidth(k, Lijstweergave->columnWidth(k) + 8);
    }
    Lijstweergave->SetStartPos(2, 17);
}

listkit::ListDescription TUitslagenLijstForm::Beschrijving() const
{
    if (!weergave_)
        return {};
    const QString omschrijving = p_.Bericht(tekst::Woorden::Ronde) + QLatin1Char(' ') + QString::number(sel_.HuidigeRonde - std::max(1, sel_.StartRonde) + 1);
    return UitslagenLijst(Lijst(), *weergave_, regels_, omschrijving);
}

// Shows the earlier meetings of the game on this row and also returns the lines. The result is
// empty, with no message, for a row outside the list or a game without an earlier round.
QStringList TUitslagenLijstForm::ToonEerdereOntmoetingen(int rij)
{
    // The range test must stay ahead of the element access: GekozenPositie() and
    // indexOfTopLevelItem() may give a position that is not a row, and || stops at the first true
    // condition.
    if (rij < 0 || rij >= int(regels_.size()) || regels_[size_t(rij)].VorigeRonde <= 0 || !weergave_)
        return {};
    const QStringList lijnen = EerdereOntmoetingen(Lijst(), *weergave_, regels_[size_t(rij)], sel_.HuidigeGroep, sel_.HuidigeRonde);
    p_.ui.message(MessageKind::Information, p_.Bericht(uitslagen::EerderGespeeld) + QLatin1Char('\n') + lijnen.join(QLatin1Char('\n')));
    return lijnen;
}

// Takes a number counted from the start round and turns it into a round of the competition: with
// StartRonde 8, choosing 3 gives 8 + 3 - 1 = 10. Numbers outside the range are refused.
void TUitslagenLijstForm::KiesRonde(int k)
{
    const int start = std::max(1, sel_.StartRonde);
    const int aantal = sel_.EindRonde - start + 1;
    if (k < 1 || k > aantal) {
        // With an empty range there is no upper limit to name, so the refusal is then silent.
        if (aantal >= 1)
            p_.ui.message(MessageKind::Warning, p_.Bericht(uitslagen::RondeBuitenBereik) + QLatin1Char(' ') + QString::number(aantal));
        return;
    }
    if (start + k - 1 != sel_.HuidigeRonde) {
        sel_.HuidigeRonde = start + k - 1;
        Vul();
    }
}

// Steps back by competition round and stops silently at the start round; VolgendeRonde() does the
// same at EindRonde. Neither crosses into another cycle.
void TUitslagenLijstForm::VorigeRonde()
{
    if (sel_.HuidigeRonde > std::max(1, sel_.StartRonde)) {
        --sel_.HuidigeRonde;
        Vul();
    }
}

void TUitslagenLijstForm::VolgendeRonde()
{
    if (sel_.HuidigeRonde < sel_.EindRonde) {
        ++sel_.HuidigeRonde;
        Vul();
    }
}

// Replaces the default cycle keys by separate ones for rounds and cycles. The digits count only
// from the keypad, so a 7 on the main row passes on to the list. A key is used up even when its
// step is impossible, such as going back from the first round.
bool TUitslagenLijstForm::ExtraToets(QKeyEvent* k)
{
    const bool keypad = k->modifiers() & Qt::KeypadModifier;
    if (k->key() == Qt::Key_F7 || (keypad && k->key() == Qt::Key_7))
        VorigeRonde();
    else if (k->key() == Qt::Key_F8 || (keypad && k->key() == Qt::Key_8))
        VolgendeRonde();
    else if (k->key() == Qt::Key_F9 || (keypad && k->key() == Qt::Key_9))
        VorigeCyclus();
    else if (k->key() == Qt::Key_F10 || (keypad && k->key() == Qt::Key_Asterisk))
        VolgendeCyclus();
    else
        return false;
    return true;
}

// ---- Absences ------------------------------------------------------------------------------------

TAfweziglijstForm::TAfweziglijstForm(Programma& p, Diensten& d, QWidget* parent)
    : TRondeLijstForm(p, d, AfweziglijstTeksten, false, parent)
{
    setObjectName(QStringLiteral("AfweziglijstForm"));
    setWindowTitle(QStringLiteral("Afwezig"));
    RedenKader = new QGroupBox(QStringLiteral("Reden:"), this);
    RedenKader->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QVBoxLayout(RedenKader);
    // The position links three things: kind, caption and radio button i belong together.
    // KiesSoort() repeats this order and VulLijst() uses index 0 for Afgezegd and 6 for
    // EigenRedenen, so a change here must be made there too.
    const Afwezigheid soorten[] = {Afwezigheid::Afgezegd, Afwezigheid::Oneven, Afwezigheid::Vrijgesteld, Afwezigheid::ReglWinst,
                                   Afwezigheid::ReglVerlies, Afwezigheid::Extern, Afwezigheid::EigenRedenen};
    const char* namen[] = {"Afgezegd", "Oneven", "Vrijgesteld", "Regl. winst", "Regl. verlies", "Extern", "Overige"};
    for (int i = 0; i < 7; ++i) {
        // The buttons share the group box as parent, which in Qt makes them exclude one another
        // without a button group.
        auto* r = new QRadioButton(QString::fromLatin1(namen[i]), RedenKader);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        g->addWidget(r);
        Soorten.push_back(r);
        const Afwezigheid s = soorten[i];
        connect(r, &QRadioButton::clicked, this, [this, s] { KiesSoort(s); });
        if (i == 1) {
            VorigSeizoenVink = new QCheckBox(QStringLiteral("Incl. vorig seizoen"), RedenKader);
            VorigSeizoenVink->setObjectName(QStringLiteral("CheckBox1"));
            g->addWidget(VorigSeizoenVink);
            connect(VorigSeizoenVink, &QCheckBox::clicked, this, [this] {
                // The box only bears on the Oneven list, so with another kind shown a click
                // changes nothing and needs no refill. The mark is read when that kind is chosen.
                if (soort_ == Afwezigheid::Oneven)
                    Vul();
            });
        }
    }
    g->addStretch(1);
    midden_->insertWidget(0, RedenKader);
    // setChecked does not emit clicked, so this does not start KiesSoort(), and the first filling
    // waits until Start() has set the title and rounds.
    Soorten[0]->setChecked(true);
    Start();
    Vul();
    resize(820, 520);
}

// Also checks the matching button, so a call that does not come from a click leaves the buttons
// and soort_ in agreement.
void TAfweziglijstForm::KiesSoort(Afwezigheid soort)
{
    soort_ = soort;
    const Afwezigheid soorten[] = {Afwezigheid::Afgezegd, Afwezigheid::Oneven, Afwezigheid::Vrijgesteld, Afwezigheid::ReglWinst,
                                   Afwezigheid::ReglVerlies, Afwezigheid::Extern, Afwezigheid::EigenRedenen};
    for (int i = 0; i < 7; ++i)
        if (soorten[i] == soort)
            Soorten[size_t(i)]->setChecked(true);
    Vul();
}

void TAfweziglijstForm::VulLijst()
{
    const TGroepgegRij& c = Comp();
    VorigSeizoenVink->setEnabled(c.OnevenVorigSeizoenMeetellen);
    // Whether there are own reasons differs per competition. If the new one has none while that
    // kind is chosen, the button would vanish with its list still selected, so the choice falls
    // back to Afgezegd before the question is put together.
    const bool eigen = HeeftEigenRedenen(Lijst(), sel_.HuidigeGroep);
    Soorten[6]->setVisible(eigen);
    if (!eigen && soort_ == Afwezigheid::EigenRedenen) {
        soort_ = Afwezigheid::Afgezegd;
        Soorten[0]->setChecked(true);
    }
    AfwezigVraag v;
    v.Jaar = sel_.HuidigJaar;
    v.Groep = sel_.HuidigeGroep;
    v.StartRonde = std::max(1, sel_.StartRonde);
    v.EindRonde = sel_.EindRonde;
    v.soort = soort_;
    // A mark left on the disabled box does not count.
    v.inclVorigSeizoen = VorigSeizoenVink->isEnabled() && VorigSeizoenVink->isChecked();
    // Stored first, because Beschrijving() builds its rows from rijen_. Screen and export thus
    // come from the same description.
    rijen_ = LeesAfwezigen(Lijst(), v);
    ToonRijen(Beschrijving());
    Lijstweergave->SetStartPos(3, 1);
}

listkit::ListDescription TAfweziglijstForm::Beschrijving() const
{
    if (!HeeftCompetitie())
        return {};
    return AfwezigenLijst(rijen_, Kop({afwezig::KolomRonde, afwezig::KolomVoornaam, afwezig::KolomNaam, afwezig::KolomReden}));
}

// ---- Adjourned games and games without result ------------------------------------------------------

TPartijenLijstForm::TPartijenLijstForm(Programma& p, Diensten& d, PartijSoort soort, QWidget* parent)
    : TRondeLijstForm(p, d, soort == PartijSoort::Afgebroken ? AfgebrokenTeksten : GeenUitslagTeksten, soort == PartijSoort::GeenUitslag, parent),
      soort_(soort)
{
    AlleKnop = new QPushButton(this);
    AlleKnop->setObjectName(QStringLiteral("CheckAlle"));
    AlleKnop->setCheckable(true);
    balk_->insertWidget(balk_->indexOf(LabelCyclus), AlleKnop);
    // toggled also fires on setChecked, not only on a click; the test on bezig_ keeps a change
    // during a filling from starting another one.
    connect(AlleKnop, &QPushButton::toggled, this, [this](bool aan) {
        if (!bezig_)
            ToonAlle(aan);
    });
}

void TPartijenLijstForm::ToonAlle(bool alle)
{
    // Every competition when asked and there is more than one, and always without a current one.
    alle_ = (alle && p_.Jaargegevens.AantalGroepen >= 2) || (!HeeftCompetitie() && p_.Jaargegevens.AantalGroepen >= 1);
    // The button shows the outcome and not the request. With one competition, and that one
    // current, a request for all gives alle_ false and the button springs back.
    AlleKnop->setChecked(alle_);
    Vul();
}

void TPartijenLijstForm::VulLijst()
{
    AlleKnop->setText(p_.Bericht(tekst::Woorden::AlleCompetities));
    // Only offered when there is a real choice. With a single competition both positions would
    // show the same games, and without a current one the list already covers all.
    AlleKnop->setVisible(p_.Jaargegevens.AantalGroepen >= 2 && HeeftCompetitie());
    // Group 0 asks for the games of all competitions instead of one.
    rijen_ = LeesPartijen(Lijst(), soort_, alle_ ? 0 : sel_.HuidigeGroep, std::max(1, sel_.StartRonde), sel_.EindRonde);
    ToonRijen(Beschrijving());
    Lijstweergave->SetStartPos(alle_ ? 3 : 2, 1);
}

// The shared end of construction for both derived forms, called after they set their titles
// because Start() takes the base title from the window. Without a current competition the list
// opens on all competitions at once.
void TPartijenLijstForm::Begin()
{
    Start();
    alle_ = !HeeftCompetitie() && p_.Jaargegevens.AantalGroepen >= 1;
    AlleKnop->setChecked(alle_);
    Vul();
}

listkit::ListDescription TPartijenLijstForm::Beschrijving() const
{
    if (!HeeftCompetitie() && !alle_)
        return {};
    LijstKop k = soort_ == PartijSoort::Afgebroken
        ? Kop({afgebroken::KolomRonde, afgebroken::KolomCompetitie, afgebroken::KolomWit, afgebroken::KolomZwart, afgebroken::KolomUitslag})
        : Kop({zonder::KolomRonde, zonder::KolomCompetitie, zonder::KolomWit, zonder::KolomZwart, zonder::KolomUitslag});
    // Kop() has filled in the current competition. For the combined list the title, subtitle and
    // file name are replaced, so that none of them names one competition for the games of all.
    if (alle_) {
        k.titel = basistitel_ + QLatin1Char(' ') + p_.Bericht(tekst::Woorden::AlleCompetities);
        k.subtitel = Seizoen();
        k.basisnaam = listkit::fileNameWord(LijstTekst(p_, sel_, teksten_.plaats));
    }
    return PartijenLijst(rijen_, k, alle_);
}

TAfgebrokenForm::TAfgebrokenForm(Programma& p, Diensten& d, QWidget* parent)
    : TPartijenLijstForm(p, d, PartijSoort::Afgebroken, parent)
{
    setObjectName(QStringLiteral("AfgebrokenForm"));
    setWindowTitle(QStringLiteral("Afgebroken partijen"));
    Begin();
    resize(820, 520);
}

TGeenUitslagForm::TGeenUitslagForm(Programma& p, Diensten& d, QWidget* parent)
    : TPartijenLijstForm(p, d, PartijSoort::GeenUitslag, parent)
{
    setObjectName(QStringLiteral("GeenUitslagForm"));
    setWindowTitle(QStringLiteral("Partijen zonder uitslag"));
    Begin();
    resize(820, 520);
}

// ---- The round overview per member --------------------------------------------------------------

namespace {

// Turns off stretching of the last column, so the widths the form sets afterwards hold. The
// fixed-pitch font lets numbers padded with spaces line up.
void LijstStijl(TMyListView* l)
{
    l->setRootIsDecorated(false);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setFont(QFont(QStringLiteral("Courier New")));
    l->setAlternatingRowColors(true);
    l->header()->setStretchLastSection(false);
}

QLabel* VetLabel(QWidget* ouder, const QString& naam, const QString& tekst)
{
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(naam);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

TRondegegevensForm::TRondegegevensForm(Programma& p, Diensten& d, QWidget* parent)
    : TRondeLijstForm(p, d, RondeoverzichtTeksten, true, parent)
{
    setObjectName(QStringLiteral("RondegegevensForm"));
    setWindowTitle(QStringLiteral("Rondeoverzicht"));
    // The names the frame gave are replaced before Start(), because this form has a second list
    // and its own headings, which use Label2 and MyListView1.
    CompetitieLabel->setObjectName(QStringLiteral("Label3"));
    Cycli->setObjectName(QStringLiteral("MyComboBox2"));
    Lijstweergave->setObjectName(QStringLiteral("MyListView2"));
    Leden = new TMyListView(this);
    Leden->setObjectName(QStringLiteral("MyListView1"));
    LijstStijl(Leden);
    Leden->installEventFilter(this);
    LedenKop = VetLabel(this, QStringLiteral("Label2"), QStringLiteral("Leden:"));
    RondegegevensKop = VetLabel(this, QStringLiteral("Label1"), QStringLiteral("Rondegegevens:"));
    // The frame had put the list directly in the middle row. It is taken out first and then placed
    // under its heading on the right; the two halves share the width as 2 to 5.
    midden_->removeWidget(Lijstweergave);
    auto* links = new QVBoxLayout;
    links->addWidget(LedenKop);
    links->addWidget(Leden, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(RondegegevensKop);
    rechts->addWidget(Lijstweergave, 1);
    midden_->addLayout(links, 2);
    midden_->addLayout(rechts, 5);
    // Does nothing while bezig_ is set, so VulLijst() can clear and refill the member list without
    // rows being looked up in half-built data.
    connect(Leden, &TMyListView::Gekozen, this, [this](QTreeWidgetItem* item) {
        if (!bezig_ && item)
            KiesLid(Leden->indexOfTopLevelItem(item));
    });
    Start();
    Vul();
    resize(1100, 560);
}

void TRondegegevensForm::VulLijst()
{
    const TGroepgegRij& c = Comp();
    const bool team = IsTeam();
    RondeLijnInvoer in = LaadRondeLijnen(Lijst(), sel_.HuidigeGroep);
    in.BreedteVoornaam = breedtes_.BreedteVoornaam;
    // The external rating is shown only if the year uses it and at least one loaded row has a type
    // up to and including Afgezegd. The same flag steers the row texts through RatingTgstTonen and
    // the visibility of column 9, so these cannot disagree.
    bool extern_ = false;
    if (p_.Jaargegevens.RatingExtern)
        for (const standings::Uitslag& u : in.rijen)
            extern_ = extern_ || u.WedstrijdType <= int(WedstrijdType::Afgezegd);
    in.RatingTgstTonen = extern_;
    // `in` is moved from here, so everything needed from it, such as extern_, must have been read
    // before this line.
    lijnen_ = std::make_unique<RondeLijnen>(std::move(in));
    leden_ = LeesOverzichtLeden(Lijst(), sel_.HuidigeGroep, team);

    Leden->clear();
    Leden->setColumnCount(3);
    Leden->setHeaderLabels(Kolomkoppen(p_, overzicht::plaats, 2, 3));
    for (const OverzichtLid& l : leden_) {
        // The number is padded to five places, so 12 becomes three spaces and 12; a number below 1
        // is left blank. Rows follow leden_ one to one, which KiesLid() needs for its index.
        auto* item = new QTreeWidgetItem(Leden, QStringList{l.VolgNr >= 1 ? QString::number(l.VolgNr).rightJustified(5) : QString(),
                                                            l.Voornaam.left(16), l.Naam});
        item->setTextAlignment(0, Qt::AlignRight);
    }
    for (int k = 0; k < 3; ++k) {
        Leden->resizeColumnToContents(k);
        Leden->setColumnWidth(k, Leden->columnWidth(k) + 8);
    }
    Leden->setColumnHidden(1, team);
    Leden->ZoekOpNaam(3, 2);
    Leden->StartSearch();

    Lijstweergave->setColumnCount(10);
    Lijstweergave->setHeaderLabels(Kolomkoppen(p_, overzicht::plaats, 1, 10));
    Lijstweergave->setColumnHidden(6, c.PuntenSysteem != PuntenSysteem::Zwitsers);
    Lijstweergave->setColumnHidden(7, c.PuntenSysteem != PuntenSysteem::Zwitsers);
    Lijstweergave->setColumnHidden(9, !extern_);
    Lijstweergave->SetStartPos(3, 17);
    if (!leden_.empty()) {
        // The choice survives a refill by position, not by member. Position 20 in a new list of 12
        // becomes 11, the last row; after a change of competition it may be a different member.
        gekozen_ = std::clamp(gekozen_, 0, int(leden_.size()) - 1);
        Leden->setCurrentItem(Leden->topLevelItem(gekozen_));
        KiesLid(gekozen_);
    }
}

// Shows the rounds of the member on this row. The right-hand list is cleared before the row is
// tested, so an invalid row leaves it empty instead of showing the previous member.
void TRondegegevensForm::KiesLid(int rij)
{
    Lijstweergave->clear();
    if (rij < 0 || rij >= int(leden_.size()) || !lijnen_)
        return;
    gekozen_ = rij;
    if (Leden->currentItem() != Leden->topLevelItem(rij)) {
        // Setting the current row could call this method again through the signal. The old value
        // is put back, and not simply false, because VulLijst() also calls here while bezig_ must
        // stay set until the whole filling is done.
        const bool was = bezig_;
        bezig_ = true;
        Leden->setCurrentItem(Leden->topLevelItem(rij));
        bezig_ = was;
    }
    const OverzichtBlok b = OverzichtRegels(*lijnen_, leden_[size_t(rij)].Lidnummer, std::max(1, sel_.StartRonde), sel_.EindRonde,
                                            p_.Bericht(tekst::Woorden::CyclusLijst));
    for (const PopupRegel& r : b.regels) {
        auto* item = new QTreeWidgetItem(Lijstweergave, r.cellen);
        for (int k : {0, 5, 6, 7, 8, 9})
            item->setTextAlignment(k, Qt::AlignRight);
        // Extra lines stand out by a bold third cell only; the pop-up below makes the whole row
        // bold.
        if (r.extra) {
            QFont f = item->font(2);
            f.setBold(true);
            item->setFont(2, f);
        }
    }
    for (int k = 0; k < 10; ++k) {
        Lijstweergave->resizeColumnToContents(k);
        Lijstweergave->setColumnWidth(k, Lijstweergave->columnWidth(k) + 8);
    }
    if (Lijstweergave->topLevelItemCount() > 0) {
        QTreeWidgetItem* laatste = Lijstweergave->topLevelItem(Lijstweergave->topLevelItemCount() - 1);
        Lijstweergave->setCurrentItem(laatste);
        Lijstweergave->scrollToItem(laatste);
    }
}

// Returns 0 when there is no valid choice, for instance in a competition without members.
int TRondegegevensForm::GekozenLid() const
{
    return gekozen_ >= 0 && gekozen_ < int(leden_.size()) ? leden_[size_t(gekozen_)].Lidnummer : 0;
}

OverzichtKop TRondegegevensForm::OverzichtKop() const
{
    // Inside the class this name means the method, so the type has to be written with its
    // namespace.
    roundlists::OverzichtKop k;
    k.titel = Naam() + QLatin1Char(' ') + Seizoen();
    k.lijstNaam = basistitel_;
    k.StartRonde = std::max(1, sel_.StartRonde);
    k.EindRonde = sel_.EindRonde;
    k.labels = {p_.Bericht(teksten_.blad), p_.Bericht(teksten_.datum), QString()};
    namespace w = tekst::Woorden;
    // The last element looks up further texts through `this`, so the heading must not be used
    // after the form is gone.
    k.woorden = {p_.Bericht(w::Speler),       p_.Bericht(w::CyclusLijst), p_.Bericht(w::Barrierepunten),
                 p_.Bericht(w::Startpunten),  p_.Bericht(w::Startwaarde), p_.Bericht(w::Totaal),
                 [this](tekst::Bericht b) { return p_.Bericht(b); }};
    k.koppen = Kolomkoppen(p_, overzicht::plaats, 1, 10);
    return k;
}

listkit::ListDescription TRondegegevensForm::Beschrijving() const
{
    if (!lijnen_ || gekozen_ < 0 || gekozen_ >= int(leden_.size()))
        return {};
    const OverzichtLid& lid = leden_[size_t(gekozen_)];
    // Without a first name, eight letters of the name are used, so both ways give at most eight
    // characters to fileNameWord.
    roundlists::OverzichtKop k = OverzichtKop();
    // The member's page is named after the member: three letters of the first name, five of the name.
    k.basisnaam = listkit::fileNameWord(lid.Voornaam.isEmpty() ? lid.Naam.left(8) : lid.Voornaam.left(3) + lid.Naam.left(5));
    return OverzichtLijst(*lijnen_, {lid}, k);
}

// Covers all members in leden_, where Beschrijving() covers just the chosen one. The file is
// therefore named after the competition and the list, not after a member.
listkit::ListDescription TRondegegevensForm::TekstBeschrijving() const
{
    if (!lijnen_)
        return {};
    roundlists::OverzichtKop k = OverzichtKop();
    const TGroepgegRij& c = Comp();
    k.basisnaam = listkit::competitionPart(sel_.HuidigeGroep, c.AantalCycli, c.CompetitiePerCyclus, sel_.HuidigeCyclus)
        + listkit::fileNameWord(LijstTekst(p_, sel_, teksten_.plaats));
    return OverzichtLijst(*lijnen_, leden_, k);
}

// ---- Announced absences in the coming rounds ---------------------------------------------------

TAfzeggingenLijstForm::TAfzeggingenLijstForm(Programma& p, Diensten& d, QWidget* parent)
    : TRondeLijstForm(p, d, AfzeggingenTeksten, false, parent)
{
    setObjectName(QStringLiteral("AfzeggingenLijstForm"));
    setWindowTitle(QStringLiteral("Toekomstige afzeggingen"));
    // This list shows no cycles; its button 8 is the participant editor.
    VorigeCyclusKnop->setObjectName(QStringLiteral("VorigeCyclus"));
    VolgendeCyclusKnop->setObjectName(QStringLiteral("VolgendeCyclus"));
    // The frame named this label Label2, a name that the round label below takes over, so it has
    // to be renamed to keep the two apart.
    CompetitieLabel->setObjectName(QStringLiteral("Label1"));
    WijzigKnop = benoemd::Knop(this, 8, QStyle::SP_FileDialogContentsView);
    // Stays off until ZetWijzigDeelnemer() supplies a function. Double-clicking is guarded
    // separately by the test on wijzig_.
    WijzigKnop->setEnabled(false);
    balk_->insertWidget(balk_->indexOf(JpgKnop) + 1, WijzigKnop);
    RondeLabel = new QLabel(QStringLiteral("Ronde:"), this);
    RondeLabel->setObjectName(QStringLiteral("Label2"));
    if (auto* v = qobject_cast<QVBoxLayout*>(layout()))
        v->insertWidget(1, RondeLabel);
    connect(WijzigKnop, &QPushButton::clicked, this, [this] {
        WijzigRij(GekozenPositie(Lijstweergave));
    });
    connect(Lijstweergave, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (wijzig_)
            WijzigRij(Lijstweergave->indexOfTopLevelItem(item));
    });
    Start();
    Vul();
    resize(820, 520);
}

// An empty function is allowed and switches the button off again.
void TAfzeggingenLijstForm::ZetWijzigDeelnemer(WijzigDeelnemerFunctie f)
{
    wijzig_ = std::move(f);
    WijzigKnop->setEnabled(bool(wijzig_));
}

void TAfzeggingenLijstForm::VulLijst()
{
    // VulCombos() has just run and may have made these visible, so they are hidden on every
    // filling and not once in the constructor.
    for (QWidget* w : std::initializer_list<QWidget*>{LabelCyclus, VorigeCyclusKnop, Cycli, VolgendeCyclusKnop})
        w->setVisible(false);
    // Replaces the title set by Vul(), leaving out the cycle. A competition without a name appears
    // as the competition word followed by its number.
    setWindowTitle(basistitel_ + QStringLiteral("  ") + (Comp().CompetitieNaam.isEmpty()
                       ? p_.Bericht(tekst::Woorden::Competitie) + QLatin1Char(' ') + QString::number(sel_.HuidigeGroep) : Comp().CompetitieNaam)
                   + QLatin1Char(' ') + Seizoen());
    gegevens_ = LeesAfzeggingen(Lijst(), sel_.HuidigeGroep);
    RondeLabel->setVisible(gegevens_.perRonde);
    ToonRijen(Beschrijving());
    // In the layout per round each column after the first is kept at least 30 pixels wide. This
    // has to follow ToonRijen(), which builds the columns.
    for (int k = 1; k < Lijstweergave->columnCount(); ++k)
        if (gegevens_.perRonde)
            Lijstweergave->setColumnWidth(k, std::max(30, Lijstweergave->columnWidth(k)));
    Lijstweergave->SetStartPos(1, 17);
}

listkit::ListDescription TAfzeggingenLijstForm::Beschrijving() const
{
    if (!HeeftCompetitie())
        return {};
    LijstKop k = Kop();
    // Title and subtitle from Kop() are overwritten with the same wording as the window title, so
    // no cycle is mentioned; the file name, widths and labels are kept.
    k.titel = basistitel_ + QLatin1Char(' ') + (Comp().CompetitieNaam.isEmpty()
                  ? p_.Bericht(tekst::Woorden::Competitie) + QLatin1Char(' ') + QString::number(sel_.HuidigeGroep) : Comp().CompetitieNaam);
    k.subtitel = Seizoen();
    return AfzeggingenLijst(gegevens_, k, IsTeam() ? p_.Bericht(tekst::Woorden::Team) : p_.Bericht(tekst::Woorden::NaamKolom),
                            p_.Bericht(tekst::Woorden::RedenKolom));
}

// Opens the editor for the member on this row and works its outcome through to the standings. An
// empty list gets a message; an invalid row or a missing editor is passed over silently.
void TAfzeggingenLijstForm::WijzigRij(int rij)
{
    if (gegevens_.rijen.empty()) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(afzeggingen::Leeg));
        return;
    }
    if (!wijzig_ || rij < 0 || rij >= int(gegevens_.rijen.size()))
        return;
    // Kept in a local so that the start values and the recalculation concern the same competition,
    // the one that was current when the editor opened.
    const int groep = sel_.HuidigeGroep;
    const std::optional<participants::DeelnemerAfloop> uitkomst = wijzig_(Lidnummer{gegevens_.rijen[size_t(rij)].Lidnummer});
    // An empty optional compares unequal to any outcome, so no separate test is needed. The start
    // values are made before the recalculation below, not after it.
    if (uitkomst == participants::DeelnemerAfloop::StartwaardenGewijzigd) {
        StandOmgeving o = Stand();
        MaakStartWaarden(o, groep, 0);
    }
    // The editor's store marked the competition; it is recalculated at once.
    if (uitkomst && participants::HerberekenNodig(*uitkomst)) {
        // Set before Stand() is called, because the environment is made from sel_ as it is then.
        // The recalculation thus runs on the last entered round, and the round it leaves in its
        // own selection is taken back afterwards.
        sel_.HuidigeRonde = Comp().LaatstIngevoerdeRonde;
        StandOmgeving o = Stand();
        SorteerCompetitieKern(o, groep);
        sel_.HuidigeRonde = o.sel().HuidigeRonde;
    }
    // A cancelled or missing outcome leaves the list and its current row as they were.
    if (uitkomst && *uitkomst != participants::DeelnemerAfloop::Geannuleerd)
        Vul();
}

// ---- The player's round pop-up -------------------------------------------------------------------

TIntRondegegevensForm::TIntRondegegevensForm(Programma& p, Diensten&, int Tag, QWidget* parent, const Selectie* selectie)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("IntRondegegevensForm"));
    setWindowTitle(QStringLiteral("Rondegegevens"));
    auto* v = new QVBoxLayout(this);
    SluitKnop = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton);
    auto* balk = new QHBoxLayout;
    balk->addWidget(SluitKnop);
    balk->addStretch(1);
    v->addLayout(balk);
    KopLabel = new QLabel(QStringLiteral("Rondegegevens:"), this);
    KopLabel->setObjectName(QStringLiteral("Label1"));
    QFont vet = KopLabel->font();
    vet.setBold(true);
    KopLabel->setFont(vet);
    v->addWidget(KopLabel);
    Lijstweergave = benoemd::VasteLijst(this);
    v->addWidget(Lijstweergave, 1);
    connect(SluitKnop, &QPushButton::clicked, this, &QDialog::reject);
    // Needs the controls and their object names to exist, and must come before the player's name
    // is added to KopLabel, since that name is appended to the text found there.
    LeesObjectTekst(p, tekst::IntRondegegevens::plaats, this);

    // Starts from the program's selection and takes the caller's instead if one is given, so a
    // list showing another competition or cycle opens its own rounds. A null pointer is allowed.
    LijstOmgeving o = LijstOmgeving::Van(p);
    if (selectie)
        o.kern.sel = *selectie;
    // A team's rounds, or (the standings list turned to the players) a team player's.
    o.rangschikking = IsTeamNummer(Tag) ? Rangschikking::Teams : Rangschikking::TeamSpelers;
    const int groep = o.kern.sel.HuidigeGroep;
    const bool heeft = groep >= 1 && groep <= p.Jaargegevens.AantalGroepen && p.Competitiegegevens.Gegevens.inRange(groep);
    // A copy, with default values when the number is not valid, so the tests on the points system
    // further down need no check of their own.
    const TGroepgegRij c = heeft ? p.Competitiegegevens.Gegevens[groep] : TGroepgegRij{};
    const bool team = heeft && PerTeam(c, o.rangschikking);
    const QStringList koppen{QStringLiteral("Ronde"), QStringLiteral("Datum"), QStringLiteral("Volgnr"), QStringLiteral("Tegenstander"),
                             QStringLiteral("Kleur"), QStringLiteral("Score"), QStringLiteral("Punten"), QStringLiteral("BordPntn"),
                             QStringLiteral("WP"), QStringLiteral("SB"), QStringLiteral("Rating"), QStringLiteral("Rating ext.")};
    Lijstweergave->setColumnCount(int(koppen.size()));
    Lijstweergave->setHeaderLabels(koppen);
    const QScreen* scherm = screen();
    PopupBeeld beeld = LeesPopup(o, Tag, scherm ? scherm->size().width() : 1024);
    // When nothing is found the dialog still opens, with the column headings and no rows, and
    // regels_ stays empty.
    if (beeld.gevonden) {
        // Only the rows are moved out; the name and the rating flag are still read from `beeld`
        // below.
        regels_ = std::move(beeld.regels);
        const QString& naam = beeld.naam;
        if (!naam.isEmpty())
            KopLabel->setText(KopLabel->text() + QLatin1Char(' ') + naam);
        for (const PopupRegel& l : regels_) {
            auto* item = new QTreeWidgetItem(Lijstweergave, l.cellen);
            for (int k : {0, 2, 6, 7, 8, 9, 10, 11})
                item->setTextAlignment(k, Qt::AlignRight);
            if (l.extra)
                for (int k = 0; k < item->columnCount(); ++k) {
                    QFont f = item->font(k);
                    f.setBold(true);
                    item->setFont(k, f);
                }
        }
        for (int k = 0; k < int(koppen.size()); ++k)
            Lijstweergave->resizeColumnToContents(k);
        // Hidden after the widths are set, by what the competition uses: board points for teams,
        // WP and SB for the Swiss system, and the external rating if the data has it. The cells
        // stay in place, so the column numbers hold for every row.
        Lijstweergave->setColumnHidden(7, !team);
        Lijstweergave->setColumnHidden(8, c.PuntenSysteem != PuntenSysteem::Zwitsers);
        Lijstweergave->setColumnHidden(9, c.PuntenSysteem != PuntenSysteem::Zwitsers);
        Lijstweergave->setColumnHidden(11, !beeld.ratingExtern);
        if (Lijstweergave->topLevelItemCount() > 0) {
            QTreeWidgetItem* laatste = Lijstweergave->topLevelItem(Lijstweergave->topLevelItemCount() - 1);
            Lijstweergave->setCurrentItem(laatste);
            Lijstweergave->scrollToItem(laatste);
        }
    }
    // The height grows by 22 pixels a row from 164 for an empty list, up to 700. Ten rows give 120
    // + 22 * 12 = 384; from 25 rows, which would need 714, the limit applies and the list scrolls.
    resize(900, std::min(700, 120 + 22 * (int(regels_.size()) + 2)));
}

} // namespace club

#include "moc_rondelijstforms.cpp"
