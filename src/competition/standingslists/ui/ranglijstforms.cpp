// The standings list dialogs.
#include "ranglijstforms.h"

#include "competition/participants/poorten.h"
#include "competition/ronden.h"
#include "competition/roundlists/poorten.h"
#include "competition/standings/competitiewaarden.h"
#include "competition/standings/ui/competitiekeuze.h"
#include "competition/standings/ui/sorterenform.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "competition/standings/ui/standui.h"
#include "app/lists/lijstitems.h"
#include "app/lists/lijstmaten.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/navigatietoetsen.h"
#include "app/ui/lists/lijstindelingform.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "app/ui/kit/rijkleuren.h"
#include "tekst/standingslists.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using namespace standingslists;

namespace {

// The messages of each list at its place: the list is empty, a number out of range; and its status
// text while it is made.
struct RanglijstBerichten {
    tekst::Bericht leeg, buitenBereik;
    tekst::Status bezig;
};

// Ties each list number to its messages: 2, 3 and 4 pick their own set, any other number gets
// those of the standings list. The sets are static, so the returned reference stays valid after
// the call.
const RanglijstBerichten& RanglijstBerichtenVan(const RanglijstSoort& s)
{
    static constexpr RanglijstBerichten ranglijst{tekst::Ranglijst::Leeg, tekst::Ranglijst::BuitenBereik, tekst::Ranglijst::Bezig};
    static constexpr RanglijstBerichten rating{tekst::Ratinglijst::Leeg, tekst::Ratinglijst::BuitenBereik, tekst::Ratinglijst::Bezig};
    static constexpr RanglijstBerichten stijgers{tekst::Stijgerlijst::Leeg, tekst::Stijgerlijst::BuitenBereik, tekst::Stijgerlijst::Bezig};
    static constexpr RanglijstBerichten tpr{tekst::TPRlijst::Leeg, tekst::TPRlijst::BuitenBereik, tekst::TPRlijst::Bezig};
    switch (s.LijstNummer) {
    case 2: return rating;
    case 3: return stijgers;
    case 4: return tpr;
    default: return ranglijst;
    }
}

// Builds the object name from the number, so nr 3 becomes "MyComboBox3". The box belongs to its
// parent widget, which deletes it.
TMyComboBox* Keuze(QWidget* ouder, int nr, int breedte)
{
    auto* c = new TMyComboBox(ouder);
    c->setObjectName(QStringLiteral("MyComboBox%1").arg(nr));
    c->setMinimumWidth(breedte);
    return c;
}

} // namespace

// Builds the widgets, connects them and ends with a first full fill, so the dialog already shows
// its rows when the constructor returns. lijst_ is made from soort_, and members are initialised
// in the order the class declares them, so soort_ has to stay declared before lijst_.
TRanglijstBasisForm::TRanglijstBasisForm(Programma& p, Diensten& d, int LijstNummer, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), soort_(RanglijstSoortVan(LijstNummer)),
      lijst_(std::make_unique<Ranglijst>(LijstOmgeving::Van(p), soort_))
{
    // CustomizeWindowHint switches off the default title bar hints, so each one that is wanted has
    // to be listed here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinMaxButtonsHint);
    auto* v = new QVBoxLayout(this);

    // Navigation: cycle, competition, round.
    auto* balk = new QHBoxLayout;
    cyclusLabel = benoemd::Label(this, 3, QString());
    vorigeCyclusKnop = benoemd::Knop(this, 12, QStyle::SP_ArrowLeft);
    cyclusKeuze = Keuze(this, 3, 50);
    volgendeCyclusKnop = benoemd::Knop(this, 13, QStyle::SP_ArrowRight);
    competitieLabel = benoemd::Label(this, 1, QString());
    vorigeCompetitieKnop = benoemd::Knop(this, 8, QStyle::SP_ArrowLeft);
    competitieKeuze = new TCompetitieKeuze(this);
    competitieKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    competitieKeuze->setMinimumWidth(220);
    volgendeCompetitieKnop = benoemd::Knop(this, 9, QStyle::SP_ArrowRight);
    rondeLabel = benoemd::Label(this, 2, QString());
    vorigeRondeKnop = benoemd::Knop(this, 10, QStyle::SP_ArrowLeft);
    rondeKeuze = Keuze(this, 2, 50);
    volgendeRondeKnop = benoemd::Knop(this, 11, QStyle::SP_ArrowRight);
    for (QWidget* w : std::initializer_list<QWidget*>{cyclusLabel, vorigeCyclusKnop, cyclusKeuze, volgendeCyclusKnop})
        balk->addWidget(w);
    balk->addSpacing(20);
    for (QWidget* w : std::initializer_list<QWidget*>{competitieLabel, vorigeCompetitieKnop, competitieKeuze, volgendeCompetitieKnop})
        balk->addWidget(w);
    balk->addSpacing(20);
    for (QWidget* w : std::initializer_list<QWidget*>{rondeLabel, vorigeRondeKnop, rondeKeuze, volgendeRondeKnop})
        balk->addWidget(w);
    balk->addStretch(1);
    v->addLayout(balk);

    ranglijst = new TMyListView(this);
    ranglijst->setObjectName(QStringLiteral("MyListView1"));
    ranglijst->setRootIsDecorated(false);
    ranglijst->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected only in list 2; gekozenRij_ remembers one row in every list.
    ranglijst->setSelectionMode(soort_.LijstNummer == 2 ? QAbstractItemView::ExtendedSelection
                                                          : QAbstractItemView::SingleSelection);
    // The view must keep the order of lijst_: a row's position in the view serves as its index in
    // lijst_ wherever a row is looked up, as in WijzigSpeler and RondeGegevens. Sorting in the
    // view would connect rows to the wrong participants.
    ranglijst->setSortingEnabled(false);
    ranglijst->header()->setStretchLastSection(false);
    ranglijst->header()->setSectionsMovable(false);
    ranglijst->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    ranglijst->setFormaat(p.Formaatinstellingen);
    ZetRijKleuren(ranglijst);
    // Two filters are needed: key presses arrive at the list itself, mouse presses at its
    // viewport.
    ranglijst->installEventFilter(this);
    ranglijst->viewport()->installEventFilter(this);
    v->addWidget(ranglijst, 1);

    auto* knoppen = new QHBoxLayout;
    sluitKnop = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton);
    helpKnop = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    deelnemerKnop = benoemd::Knop(this, 3, QStyle::SP_FileDialogInfoView);
    tekstKnop = benoemd::Knop(this, 4, QStyle::SP_FileIcon);
    htmlKnop = benoemd::Knop(this, 5, QStyle::SP_FileLinkIcon);
    printKnop = benoemd::Knop(this, 6, QStyle::SP_DialogSaveButton);
    printKnop->setIcon(PrintIcoon());
    jpgKnop = benoemd::Knop(this, 7, QStyle::SP_FileDialogDetailedView);
    jpgKnop->setIcon(JpgIcoon());
    teamsKnop = benoemd::Knop(this, 14, QStyle::SP_BrowserReload);
    for (QPushButton* k : {sluitKnop, helpKnop, deelnemerKnop, tekstKnop, htmlKnop, printKnop, jpgKnop, teamsKnop})
        knoppen->addWidget(k);
    knoppen->addStretch(1);
    v->addLayout(knoppen);
    // As the default button, this one also answers Enter in the dialog.
    deelnemerKnop->setDefault(true);
    // The participant editor belongs to the participants' subsystem; without it the button waits.
    deelnemerKnop->setEnabled(Heeft(d_, participants::WijzigDeelnemer));

    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, soort_.Leeg);
    uitvoer_->Lijstweergave = ranglijst;

    connect(sluitKnop, &QPushButton::clicked, this, &TRanglijstBasisForm::reject);
    HelpBij(helpKnop, d_, soort_.Help);
    connect(deelnemerKnop, &QPushButton::clicked, this, &TRanglijstBasisForm::WijzigSpeler);
    connect(tekstKnop, &QPushButton::clicked, this, &TRanglijstBasisForm::MaakTekstbestand);
    connect(htmlKnop, &QPushButton::clicked, this, &TRanglijstBasisForm::MaakHTMLbestand);
    connect(printKnop, &QPushButton::clicked, this, &TRanglijstBasisForm::PrintLijst);
    connect(jpgKnop, &QPushButton::clicked, this, &TRanglijstBasisForm::SlaOpAlsJPG);
    // The first function tells the stepper which group is current, the second carries out the
    // step, so buttons and keys go through the same checks in KiesCompetitie as a choice in the
    // box.
    competitieStap = CompetitieStap(competitieKeuze, [this] { return Sel().HuidigeGroep; }, [this](int groep) { KiesCompetitie(groep); });
    competitieStap.Verbind(vorigeCompetitieKnop, volgendeCompetitieKnop);
    connect(vorigeRondeKnop, &QPushButton::clicked, this, &TRanglijstBasisForm::VorigeRonde);
    connect(volgendeRondeKnop, &QPushButton::clicked, this, &TRanglijstBasisForm::VolgendeRonde);
    connect(vorigeCyclusKnop, &QPushButton::clicked, this, &TRanglijstBasisForm::VorigeCyclus);
    connect(volgendeCyclusKnop, &QPushButton::clicked, this, &TRanglijstBasisForm::VolgendeCyclus);
    connect(teamsKnop, &QPushButton::clicked, this, &TRanglijstBasisForm::WisselTeams);
    connect(ranglijst, &QTreeWidget::itemDoubleClicked, this, [this] { WijzigSpeler(); });
    connect(ranglijst->header(), &QWidget::customContextMenuRequested, this, [this] { WijzigIndeling(); });
    for (TMyComboBox* c : std::initializer_list<TMyComboBox*>{competitieKeuze, rondeKeuze, cyclusKeuze}) {
        // The filter sees a key before the combo box does, so a navigation key works while a box
        // has the focus.
        c->installEventFilter(this);
        // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
        // VulCombos does not trigger it. bezig_ also blocks a choice that arrives during a fill,
        // and a choice that yields no number is dropped.
        connect(c, &QComboBox::activated, this, [this, c](int index) {
            const auto n = c == competitieKeuze ? competitieKeuze->Groep(index) : GekozenNummer(c, index);
            if (bezig_ || !n)
                return;
            if (c == competitieKeuze)
                KiesCompetitie(*n);
            else if (c == rondeKeuze)
                KiesRonde(*n);
            else
                KiesCyclus(*n);
        });
    }

    // Every list shows the teams of a team competition first (the list's context starts so).
    LeesObjectTekst(p_, soort_.Plaats, this);
    // The bare title is kept before the first fill adds a heading to it. Each fill builds the
    // title from this copy, so headings do not pile up.
    basistitel_ = windowTitle();
    // Has to come before the fill, because VulCombos works out the round numbers from StartRonde
    // and EindRonde.
    BepaalStartenEindronde(Comp(), Kopie());
    VulListBox();
}

// Defaulted here, where the types held by the unique_ptr members are complete, as their deletion
// requires.
TRanglijstBasisForm::~TRanglijstBasisForm() = default;

// Returns a reference into lijst_, not a new copy: whatever is written through it changes the
// selection the list itself works with. Sel() reads the same selection without allowing changes.
Selectie& TRanglijstBasisForm::Kopie()
{
    return lijst_->Sel();
}

const Selectie& TRanglijstBasisForm::Sel() const
{
    return lijst_->Sel();
}

// Looked up anew at each call. KiesCompetitie depends on that: it writes HuidigeGroep and then
// asks for Comp() to get the newly chosen competition.
const TGroepgegRij& TRanglijstBasisForm::Comp() const
{
    return HuidigeCompetitie(lijst_->Om());
}


// Lays out the columns of lijst_ in the view and sizes the window to them. VulListBox calls it
// only when kolommenOpnieuw_ is set, and does not call LeesRijen in that case, so the rows it then
// adds are the ones lijst_ holds after MaakKolommen.
void TRanglijstBasisForm::MaakColumns()
{
    const QScreen* scherm = screen();
    const int dpi = scherm ? int(scherm->logicalDotsPerInch()) : 96;
    // pointSize() is -1 for a font whose size was set in pixels; 9 points then stands in. Without
    // a screen, 96 dots per inch is assumed.
    lijst_->MaakKolommen(ranglijst->font().pointSize() > 0 ? ranglijst->font().pointSize() : 9, dpi);

    ranglijst->clear();
    const std::vector<KolomKop> koppen = KolomKoppen(lijst_->Kolommen());
    ranglijst->setColumnCount(int(koppen.size()));
    QStringList teksten;
    for (const KolomKop& k : koppen)
        teksten << k.Tekst;
    ranglijst->setHeaderLabels(teksten);
    const std::vector<LijstItemRec>& items = lijst_->Kolommen().Kolommen;
    // Positions of the three name columns, -1 when absent; the first occurrence counts. They are
    // found in items but also used as an index into koppen, so both must have the same columns in
    // the same order.
    int voornaam = -1, naam = -1, volledig = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].VolgNr == lijstitem::Voornaam && voornaam < 0)
            voornaam = int(i);
        if (items[i].VolgNr == lijstitem::Naam && naam < 0)
            naam = int(i);
        if (items[i].VolgNr == lijstitem::VolledigeNaam && volledig < 0)
            volledig = int(i);
    }
    for (size_t i = 0; i < koppen.size(); ++i) {
        ranglijst->setColumnWidth(int(i), koppen[i].Breedte);
        ranglijst->headerItem()->setTextAlignment(int(i), koppen[i].Uitlijning | Qt::AlignVCenter);
        // Undoes the hiding from an earlier team view. Hiding sticks to the column position, so
        // without this a first-name column would stay invisible after switching back to players.
        ranglijst->setColumnHidden(int(i), false);
    }
    // Teams: no first names; the name column takes the first-name column's room.
    if (lijst_->VoornaamWeg() && voornaam >= 0) {
        // The column is hidden, not removed, so the column numbers in the view keep matching those
        // in lijst_ and VulListBox can fill every column as usual.
        ranglijst->setColumnHidden(voornaam, true);
        if (naam >= 0)
            ranglijst->setColumnWidth(naam, koppen[size_t(naam)].Breedte + koppen[size_t(voornaam)].Breedte);
    }
    teamsKnop->setVisible(IsTeamCompetitie(Comp()));
    // The surname column is preferred; only list 1 falls back on the full name. SetStartPos gets
    // the position plus one, so column 2 is passed as 3. A name column at position 0 is passed as
    // 0, the same as no column at all.
    const int zoek = naam >= 0 ? naam : (soort_.LijstNummer == 1 ? volledig : -1);
    ranglijst->SetStartPos(zoek >= 1 ? zoek + 1 : 0, 1);

    const int schermBreedte = scherm ? scherm->availableGeometry().width() : 1280;
    const int lijstBreedte = LijstViewBreedte(lijst_->Kolommen(), schermBreedte,
                                              ranglijst->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // More room is needed when the competition runs per cycle, because VulCombos then shows the
    // cycle controls as well.
    const int minimum = PerCyclus(Comp()) ? 700 : 580;
    // The width is the largest of three: with a list of 640 pixels and no cycles, 670 wins over
    // 580 unless the layout asks for more. The height never drops below what the window has now,
    // nor below 480.
    resize(std::max({minimum, lijstBreedte + 30, sizeHint().width()}), std::max(height(), 480));
}

// Fills the three boxes from the selection. Rounds appear as numbers within the cycle, while the
// selection holds them counted over the whole competition; KiesRonde converts them back.
void TRanglijstBasisForm::VulCombos()
{
    const TGroepgegRij& c = Comp();
    const Selectie& s = Kopie();
    VulCompetitieKeuze(competitieKeuze, p_, Kopie());

    rondeKeuze->clear();
    // With StartRonde 10 and EindRonde 18 the box runs to 9. A MaxAantalRonden of 16 lowers that
    // to 7; a maximum of 0 sets no limit.
    int hoogste = s.EindRonde - s.StartRonde + 1;
    if (c.MaxAantalRonden > 0)
        hoogste = std::min(hoogste, c.MaxAantalRonden - s.StartRonde + 1);
    // Round 0 is offered in the first cycle only, matching the lower bound in KiesRonde.
    for (int r = s.HuidigeCyclus == 1 ? 0 : 1; r <= hoogste; ++r)
        rondeKeuze->addItem(QString::number(r));
    // Round 12 of a cycle that starts at 10 is found as "3". When the number is not in the box,
    // findText gives -1 and the box shows no choice.
    rondeKeuze->setCurrentIndex(rondeKeuze->findText(QString::number(s.HuidigeRonde - s.StartRonde + 1)));

    VulCyclusKeuze(cyclusKeuze, c);
    cyclusKeuze->setCurrentIndex(cyclusKeuze->findText(QString::number(s.HuidigeCyclus)));
    for (QWidget* w : std::initializer_list<QWidget*>{cyclusLabel, vorigeCyclusKnop, cyclusKeuze, volgendeCyclusKnop})
        w->setVisible(PerCyclus(c));
}

// Every change of selection, ranking or layout ends here. It refreshes texts, title, boxes and
// rows from lijst_, then selects row gekozenRij_. Callers update the selection first, and set
// kolommenOpnieuw_ when the columns may differ.
void TRanglijstBasisForm::VulListBox()
{
    // Makes the combo box handler ignore choices until the fill is complete.
    bezig_ = true;
    const BusyCursor wacht(p_.ui);
    p_.ui.status(p_.teksten.LeesStatusBarTekst(Kopie().HuidigeTaal, RanglijstBerichtenVan(soort_).bezig));
    // This also sets the window title, so the full title has to be put together after it.
    LeesObjectTekst(p_, soort_.Plaats, this);
    setWindowTitle(basistitel_ + QLatin1Char(' ') + BepaalRanglijstKoppen(lijst_->Om(), soort_).Venstertitel);
    VulCombos();
    if (kolommenOpnieuw_) {
        MaakColumns();
        kolommenOpnieuw_ = false;
    } else {
        ranglijst->clear();
        // With the columns unchanged, reading the rows again is enough; this follows a change of
        // round or cycle.
        lijst_->LeesRijen();
    }

    const int kolommen = lijst_->Kolommen().AantalLijstKolommen();
    for (int r = 0; r < lijst_->Aantal(); ++r) {
        auto* item = new QTreeWidgetItem;
        for (int k = 0; k < kolommen; ++k) {
            item->setText(k, lijst_->Cel(r, k));
            const int a = lijst_->Kolommen().Kolommen[size_t(k)].Uitlijnen;
            // An Uitlijnen of 2 aligns right, 1 centres, and any other value aligns left.
            item->setTextAlignment(k, (a == 2 ? Qt::AlignRight : a == 1 ? Qt::AlignHCenter : Qt::AlignLeft)
                                          | Qt::AlignVCenter);
        }
        item->setData(0, Qt::UserRole, lijst_->Lidnummer(r));
        ranglijst->addTopLevelItem(item);
    }
    // An empty list is skipped, since clamp needs an upper bound that is not below the lower one.
    // Otherwise a remembered row past the end moves to the last one: row 30 in a list of 20
    // becomes 19.
    if (lijst_->Aantal() > 0) {
        gekozenRij_ = std::clamp(gekozenRij_, 0, lijst_->Aantal() - 1);
        QTreeWidgetItem* item = ranglijst->topLevelItem(gekozenRij_);
        ranglijst->setCurrentItem(item);
        item->setSelected(true);
        ranglijst->scrollToItem(item, QAbstractItemView::PositionAtBottom);
    }
    ranglijst->StartSearch();
    ranglijst->setFocus();
    p_.ui.status(QString());
    bezig_ = false;
}

// Remembers the position in the list, not the participant: after a change of round the same place
// is selected, whoever stands there. Without a current row the earlier position is kept. It must
// run before VulListBox clears the view.
void TRanglijstBasisForm::OnthoudRij()
{
    if (const int i = GekozenPositie(ranglijst); i >= 0)
        gekozenRij_ = i;
}

// ---- Navigation -----------------------------------------------------------------------------------

void TRanglijstBasisForm::KiesCompetitie(int groep)
{
    // The validity check comes first, so an invalid group is turned down there; choosing the group
    // already shown does nothing.
    if (!GeldigeCompetitie(p_, Kopie(), groep, competitieKeuze, p_.Bericht(RanglijstBerichtenVan(soort_).buitenBereik)) || groep == Kopie().HuidigeGroep)
        return;
    Kopie().HuidigeGroep = groep;
    BepaalStartenEindronde(Comp(), Kopie());
    // The layout is stored per list and competition (see WijzigIndeling), so another competition
    // can have other columns.
    kolommenOpnieuw_ = true;
    OnthoudRij();
    VulListBox();
}

// Takes a round number within the cycle, as shown in the box. A number outside the allowed range,
// or the round already shown, is ignored without a message.
void TRanglijstBasisForm::KiesRonde(int ronde)
{
    const Selectie& s = Kopie();
    // Round 3 of a cycle that starts at 10 is round 12 of the competition.
    const int nieuw = ronde + s.StartRonde - 1;
    const int laagste = s.HuidigeCyclus == 1 ? 0 : s.StartRonde;
    if (nieuw < laagste || nieuw > s.EindRonde || nieuw == s.HuidigeRonde)
        return;
    // An earlier round's standings are worked out in memory as the rows are read; nothing is stored.
    Kopie().HuidigeRonde = nieuw;
    OnthoudRij();
    VulListBox();
}

void TRanglijstBasisForm::VorigeRonde()
{
    // The shown number is HuidigeRonde - StartRonde + 1, so one less drops the + 1. At round 12
    // with start 10 this passes 2, which KiesRonde turns into 11. The lower bound is checked
    // there.
    KiesRonde(Kopie().HuidigeRonde - Kopie().StartRonde);
}

void TRanglijstBasisForm::VolgendeRonde()
{
    // At round 12 with start 10 this passes 4, which becomes round 13; KiesRonde stops at
    // EindRonde.
    KiesRonde(Kopie().HuidigeRonde - Kopie().StartRonde + 2);
}

void TRanglijstBasisForm::KiesCyclus(int cyclus)
{
    const TGroepgegRij& c = Comp();
    // A cycle that has not begun has no rounds to show.
    if (!CyclusBegonnen(c, cyclus)) {
        // The number of entries in the cycle box completes the message as its upper limit. The box
        // already shows the refused choice, so it is set back to the current cycle.
        p_.ui.message(MessageKind::Warning, p_.Bericht(RanglijstBerichtenVan(soort_).buitenBereik) + QLatin1Char(' ') + QString::number(cyclusKeuze->count()));
        cyclusKeuze->setCurrentIndex(cyclusKeuze->findText(QString::number(Kopie().HuidigeCyclus)));
        return;
    }
    if (cyclus == Kopie().HuidigeCyclus)
        return;
    // ZetCyclus moves the selection to the cycle and returns the round to show in it. The
    // competition stays the same, so the columns are kept.
    Kopie().HuidigeRonde = ZetCyclus(c, Kopie(), cyclus);
    VulListBox();
}

void TRanglijstBasisForm::VorigeCyclus()
{
    if (Kopie().HuidigeCyclus > 1)
        KiesCyclus(Kopie().HuidigeCyclus - 1);
}

void TRanglijstBasisForm::VolgendeCyclus()
{
    const TGroepgegRij& c = Comp();
    // Testing here whether the next cycle has begun lets the button do nothing at the last one,
    // where KiesCyclus would show a warning.
    if (Kopie().HuidigeCyclus < c.AantalCycli && CyclusBegonnen(c, Kopie().HuidigeCyclus + 1))
        KiesCyclus(Kopie().HuidigeCyclus + 1);
}

// Switches between the ranking of teams and that of their players; any ranking other than Teams
// leads to Teams. The columns are made again because MaakColumns hides or shows the first names by
// the ranking.
void TRanglijstBasisForm::WisselTeams()
{
    const bool teams = lijst_->Om().rangschikking == Rangschikking::Teams;
    lijst_->ZetRangschikking(teams ? Rangschikking::TeamSpelers : Rangschikking::Teams);
    kolommenOpnieuw_ = true;
    VulListBox();
}

// ---- Sub-dialogs ----------------------------------------------------------------------------------

void TRanglijstBasisForm::WijzigSpeler()
{
    // Stopping here on an empty list also keeps the clamp and the index into stappen.nummers below
    // valid.
    if (lijst_->Aantal() == 0) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(RanglijstBerichtenVan(soort_).leeg));
        return;
    }
    OnthoudRij();
    // The editor steps through the list's rows and hands back the row it closed on.
    StapLijst stappen;
    // The numbers are gathered in list order, so stappen.rij is an index into both this list and
    // the rows of lijst_.
    for (int rij = 0; rij < lijst_->Aantal(); ++rij)
        stappen.nummers.push_back(lijst_->Lidnummer(rij));
    stappen.rij = std::clamp(gekozenRij_, 0, lijst_->Aantal() - 1);
    const std::optional<participants::DeelnemerAfloop> antwoord =
        Open(d_, participants::WijzigDeelnemer, this, Lidnummer{stappen.nummers[size_t(stappen.rij)]}, Kopie(), &stappen);
    // No answer means there is nothing to process: the remembered row, the standings and the view
    // stay as they were.
    if (!antwoord)
        return;
    gekozenRij_ = stappen.rij;
    // The start values are made before the round is recalculated, so that the calculation finds
    // the new ones.
    if (*antwoord == participants::DeelnemerAfloop::StartwaardenGewijzigd) {
        StandOmgeving o = StandOmgevingVan(p_, Kopie(), lijst_->Om().rangschikking);
        MaakStartWaarden(o, Kopie().HuidigeGroep, 0);
    }
    // The editor's store owes the standings of the last entered round; an earlier round shown is worked
    // out again over what it stored.
    if (participants::HerberekenNodig(*antwoord)) {
        StandOmgeving o = StandOmgevingVan(p_, Kopie(), lijst_->Om().rangschikking);
        HerberekenLaatsteRonde(o);
    }
    // Has to come before the fill, otherwise the rows could still show the standings from before
    // the edit.
    lijst_->VergeetStand();
    VulListBox();
}

// Opens the round details of one row and refills the list only when that dialog reports success. A
// right click below the last row arrives here as -1 and is ignored.
void TRanglijstBasisForm::RondeGegevens(int rij)
{
    if (rij < 0 || rij >= lijst_->Aantal())
        return;
    ranglijst->StartSearch();
    gekozenRij_ = rij;
    ranglijst->setCurrentItem(ranglijst->topLevelItem(rij));
    if (Open(d_, roundlists::IntRondegegevens, this, Lidnummer{lijst_->Lidnummer(rij)}, Kopie())) {
        lijst_->VergeetStand();
        VulListBox();
    }
}

void TRanglijstBasisForm::WijzigIndeling()
{
    // The layout is identified by the kind of list and the competition. Only an accepted change
    // leads to new columns and a refill.
    if (WijzigLijstIndeling(p_, d_, RanglijstIdentiteit(soort_, Comp()), this, &Kopie())) {
        OnthoudRij();
        kolommenOpnieuw_ = true;
        VulListBox();
    }
}

// ---- Outputs --------------------------------------------------------------------------------------

bool TRanglijstBasisForm::MaakTekstbestand()
{
    return uitvoer_->MaakTekstbestand(lijst_->Beschrijving(listkit::Output::Text));
}

bool TRanglijstBasisForm::MaakHTMLbestand()
{
    return uitvoer_->MaakHTMLbestand(lijst_->Beschrijving(listkit::Output::Html));
}

bool TRanglijstBasisForm::PrintLijst()
{
    return uitvoer_->PrintLijst(lijst_->Beschrijving(listkit::Output::Print));
}

bool TRanglijstBasisForm::SlaOpAlsJPG()
{
    // The picture uses the print description, so it is built from the same list content as the
    // printed page.
    return uitvoer_->SlaOpAlsJPG(lijst_->Beschrijving(listkit::Output::Print));
}

// ---- Leaving and keys -----------------------------------------------------------------------------

bool TRanglijstBasisForm::Toets(QKeyEvent* k)
{
    // Returns true when the key was used for navigation; eventFilter then keeps it from the widget
    // that had the focus.
    return competitieStap.Toets(k, [this] { VorigeRonde(); }, [this] { VolgendeRonde(); });
}

// Handles keys for the list and the three boxes, and right clicks for the list. Everything else
// goes on to QDialog.
bool TRanglijstBasisForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && Toets(static_cast<QKeyEvent*>(e)))
        return true;
    if (o == ranglijst->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) {
            RondeGegevens(ranglijst->indexOfTopLevelItem(ranglijst->itemAt(m->position().toPoint())));
            // The press is consumed, so the list does not process it as well; RondeGegevens has
            // already made the clicked row current.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---- The four lists -------------------------------------------------------------------------------

TRanglijstForm::TRanglijstForm(Programma& p, Diensten& d, QWidget* parent) : TRanglijstBasisForm(p, d, 1, parent)
{
    // The base constructor has already done the first fill by now, so nothing in that fill can
    // depend on this object name. The same holds for the other three lists.
    setObjectName(QStringLiteral("RanglijstForm"));
}

// The number passed to the base is all that sets the four lists apart: it picks the RanglijstSoort
// and the messages, and 2 also allows selecting several rows.
TRatinglijstForm::TRatinglijstForm(Programma& p, Diensten& d, QWidget* parent) : TRanglijstBasisForm(p, d, 2, parent)
{
    setObjectName(QStringLiteral("RatinglijstForm"));
}

TStijgerlijstForm::TStijgerlijstForm(Programma& p, Diensten& d, QWidget* parent)
    : TRanglijstBasisForm(p, d, 3, parent)
{
    setObjectName(QStringLiteral("StijgerlijstForm"));
}

TTPRlijstForm::TTPRlijstForm(Programma& p, Diensten& d, QWidget* parent) : TRanglijstBasisForm(p, d, 4, parent)
{
    setObjectName(QStringLiteral("TPRlijstForm"));
}

} // namespace club

#include "moc_ranglijstforms.cpp"
