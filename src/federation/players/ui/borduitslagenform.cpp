/*
 * Dialog for entering a club team's board results, one match (team and round) at a time. The
 * session object holds the match; the widgets only show it, and each action changes the session
 * first and then redraws from it. The rating box is the exception: digits typed there may not be
 * in the session yet, so NeemRatingOver has to run before the match is stored, left or copied.
 * Moving to another match goes through Verlaat, which offers to store changes, and a stored match
 * leads to a recalculation of the federation players when the dialog ends.
 */
#include "borduitslagenform.h"

#include "app/state/diensten.h"
#include "app/state/dialoogpoort.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/ui/kit/schaal.h"
#include "federation/players/ui/kopieerform.h"
#include "federation/poorten.h"
#include "tekst/federationplayers.h"
#include "tekst/roundlists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

namespace invoertekst = tekst::ExtSpelersUitslagen;

namespace {
QString BordTekst(int n)
{
    // Padded to two places, so that board 3 lines up under the last digit of board 10.
    return QStringLiteral("%1").arg(n, 2);
}
} // namespace

TExtSpelersUitslagenForm::TExtSpelersUitslagenForm(Programma& p, Diensten& d, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), o_{Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens, p.Poulegegevens}
{
    setObjectName(QStringLiteral("ExtSpelersUitslagenForm"));
    teksten_ = bond::BordTekstenVan(o_.kern, p.Jaargegevens);
    // Needed before LaadEersteTeam and Toon, which load the first match into the session and read
    // it back.
    sessie_ = std::make_unique<bond::BordInvoerSessie>(o_);

    auto* v = new QVBoxLayout(this);
    v->addLayout(BouwKop());
    auto* midden = new QHBoxLayout;
    midden->addLayout(BouwSpelerslijst());
    midden->addLayout(BouwBordenkant(), 1);
    v->addLayout(midden, 1);
    v->addLayout(BouwKnoppenbalk());

    LeesObjectTekst(p, tekst::ExtSpelersUitslagen::plaats, this);
    setWindowTitle(windowTitle() + QLatin1Char(' ') + p.Seizoen());
    // The order matters: index 0 is by name and index 1 by federation team, as LaadEersteTeam and
    // ToonSpelers assume.
    sorteerKeuze->addItem(p.Bericht(invoertekst::OpNaam));
    sorteerKeuze->addItem(p.Bericht(invoertekst::OpBondsteam));
    setMinimumSize(sizeHint());

    LaadEersteTeam();
    Toon();
    // Connected last, so that filling the lists and choosing the first match does not set off the
    // handlers made in Verbind.
    Verbind();
}

QLayout* TExtSpelersUitslagenForm::BouwKop()
{
    const Schaal S(*this);
    auto* kop = new QHBoxLayout;
    teamKeuze = new TMyComboBox(this);
    teamKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    klasse = benoemd::Edit(this, 1);
    klasse->setReadOnly(true);
    klasse->setMaximumWidth(S(60));
    rondeKeuze = new TMyComboBox(this);
    rondeKeuze->setObjectName(QStringLiteral("MyComboBox2"));
    sorteerKeuze = new TMyComboBox(this);
    sorteerKeuze->setObjectName(QStringLiteral("MyComboBox3"));
    kop->addWidget(benoemd::Label(this, 1, QStringLiteral("Team:"), teamKeuze));
    kop->addWidget(teamKeuze);
    kop->addWidget(benoemd::Label(this, 2, QStringLiteral("Klasse:"), klasse));
    kop->addWidget(klasse);
    kop->addWidget(benoemd::Label(this, 3, QStringLiteral("Ronde:"), rondeKeuze));
    kop->addWidget(rondeKeuze);
    kop->addWidget(benoemd::Label(this, 4, QStringLiteral("Sorteer:"), sorteerKeuze));
    kop->addWidget(sorteerKeuze);
    // ToonBorden shows or hides this label, following the session's NieuweRonde.
    nieuweRonde = benoemd::Label(this, 6, QStringLiteral("Nieuwe ronde!"));
    nieuweRonde->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    kop->addWidget(nieuweRonde);
    kop->addStretch(1);
    return kop;
}

// The members who may play, and the button that puts the chosen one on a board.
QLayout* TExtSpelersUitslagenForm::BouwSpelerslijst()
{
    const Schaal S(*this);
    auto* links = new QVBoxLayout;
    spelers = new TMyListView(this);
    spelers->setObjectName(QStringLiteral("MyListView1"));
    spelers->setColumnCount(2);
    spelers->setHeaderLabels({QStringLiteral("Voornaam"), QStringLiteral("Naam")});
    spelers->ZoekOpNaam(2, 1);
    spelers->setRootIsDecorated(false);
    spelers->setMinimumSize(S(260), S(360));
    spelers->setColumnWidth(0, S(110));
    links->addWidget(spelers, 1);
    selecteerKnop = benoemd::Knop(this, 8, QStringLiteral("&Selecteer"));
    selecteerKnop->setDefault(true);
    links->addWidget(selecteerKnop, 0, Qt::AlignHCenter);
    return links;
}

// The boards with their results and the match's location, the opponent's rating and the average.
QLayout* TExtSpelersUitslagenForm::BouwBordenkant()
{
    const Schaal S(*this);
    auto* rechts = new QVBoxLayout;
    borden = new TMyListView(this);
    borden->setObjectName(QStringLiteral("MyListView2"));
    borden->setColumnCount(6);
    borden->setHeaderLabels({QStringLiteral("Bord"), QStringLiteral("Voornaam"), QStringLiteral("Naam"), QStringLiteral("Kleur"),
                             QStringLiteral("Uitslag"), QStringLiteral("Rating Tgnst.")});
    borden->setRootIsDecorated(false);
    // Unscaled widths, one per column. They add up to 550, and with the 24 below the list is at
    // least 574 wide before scaling, so no column starts out cut off.
    const int breedten[] = {50, 110, 150, 60, 70, 110};
    int totaal = 0;
    for (int k = 0; k < 6; ++k) {
        borden->setColumnWidth(k, S(breedten[k]));
        totaal += S(breedten[k]);
    }
    borden->setMinimumWidth(totaal + S(24));
    rechts->addWidget(borden, 1);
    rechts->addWidget(BouwUitslagknoppen());
    auto* onder = new QHBoxLayout;
    auto* lokatie = new QGroupBox(this);
    lokatie->setObjectName(QStringLiteral("GroupBox2"));
    lokatie->setTitle(QStringLiteral("Lokatie"));
    auto* lg = new QHBoxLayout(lokatie);
    thuis = new QRadioButton(QStringLiteral("Thuis"), lokatie);
    thuis->setObjectName(QStringLiteral("RadioButton1"));
    uit = new QRadioButton(QStringLiteral("Uit"), lokatie);
    uit->setObjectName(QStringLiteral("RadioButton2"));
    lg->addWidget(thuis);
    lg->addWidget(uit);
    onder->addWidget(lokatie);
    wisKnop = benoemd::Knop(this, 9, QStringLiteral("&Verwijder"));
    onder->addWidget(wisKnop);
    onder->addStretch(1);
    rating = benoemd::Edit(this, 2);
    rating->setMaximumWidth(S(60));
    // A rating has four digits: at the fourth it goes on the board and the next board comes up.
    rating->setValidator(new GetalValidator(Getalbereik{0, 9999}, rating));
    rating->setMaxLength(4);
    gemiddelde = benoemd::Edit(this, 3);
    gemiddelde->setReadOnly(true);
    gemiddelde->setMaximumWidth(S(60));
    onder->addWidget(benoemd::Label(this, 7, QStringLiteral("Rating:"), rating));
    onder->addWidget(rating);
    onder->addWidget(benoemd::Label(this, 8, QStringLiteral("Gemiddeld:"), gemiddelde));
    onder->addWidget(gemiddelde);
    rechts->addLayout(onder);
    return rechts;
}

// One button per result, with its function key in the text; the adjourned game only where the season allows it.
QWidget* TExtSpelersUitslagenForm::BouwUitslagknoppen()
{
    auto* uitslagGroep = new QGroupBox(this);
    uitslagGroep->setObjectName(QStringLiteral("GroupBox1"));
    uitslagGroep->setTitle(QStringLiteral("Uitslag"));
    auto* ug = new QGridLayout(uitslagGroep);
    struct Knop {
        int nr;
        bond::BordResultaat r;
        QString tekst;
    };
    // The list order sets the place on screen, and nr only names the button: loss (12) stands
    // before draw (11) so that F1, F2 and F3 follow each other.
    const std::vector<Knop> knoppen{{10, bond::BordResultaat::Winst, teksten_.winst + QStringLiteral(" (F1)")},
                                    {12, bond::BordResultaat::Verlies, teksten_.verlies + QStringLiteral(" (F2)")},
                                    {11, bond::BordResultaat::Remise, teksten_.remise + QStringLiteral(" (F3)")},
                                    {13, bond::BordResultaat::Afgebroken, teksten_.afgebroken + QStringLiteral(" (F4)")},
                                    {14, bond::BordResultaat::Geen, QStringLiteral("Geen uitslag (F9)")},
                                    {16, bond::BordResultaat::ReglWinst, teksten_.reglWinst},
                                    {17, bond::BordResultaat::ReglVerlies, teksten_.reglVerlies}};
    int k = 0;
    for (const Knop& kn : knoppen) {
        QPushButton* b = benoemd::Knop(uitslagGroep, kn.nr, kn.tekst);
        // Four buttons to a row: k = 3 lands in row 0, column 3, and k = 4 starts row 1.
        ug->addWidget(b, k / 4, k % 4);
        ++k;
        // Copied for the lambda, because kn and the list it refers to are gone by the time the
        // button is clicked.
        const bond::BordResultaat r = kn.r;
        connect(b, &QPushButton::clicked, this, [this, r] { ZetUitslag(r); });
        // The hidden button still takes its number in the grid. Toetsdruk tests the same setting,
        // so F4 cannot give the result either.
        if (kn.r == bond::BordResultaat::Afgebroken)
            b->setVisible(p_.Jaargegevens.ExternAfbrekenToegestaan);
    }
    return uitslagGroep;
}

// Moving through teams and rounds, help, and the copy, store and cancel buttons.
QLayout* TExtSpelersUitslagenForm::BouwKnoppenbalk()
{
    auto* knoppenbalk = new QHBoxLayout;
    QPushButton* vorigTeam = benoemd::Knop(this, 4, QStringLiteral("Vorig team (F5)"));
    QPushButton* volgendTeam = benoemd::Knop(this, 5, QStringLiteral("Volgend team (F6)"));
    QPushButton* vorigeRonde = benoemd::Knop(this, 6, QStringLiteral("Vorige ronde (F7)"));
    QPushButton* volgendeRonde = benoemd::Knop(this, 7, QStringLiteral("Volgende ronde (F8)"));
    QPushButton* helpKnop = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    kopieerKnop = benoemd::Knop(this, 15, QStringLiteral("Naar competitie"));
    opslaanKnop = benoemd::Knop(this, 1, QStyle::SP_DialogSaveButton);
    annuleerKnop = benoemd::Knop(this, 3, QStyle::SP_DialogCancelButton);
    for (QPushButton* b : {vorigTeam, volgendTeam, vorigeRonde, volgendeRonde, helpKnop})
        knoppenbalk->addWidget(b);
    knoppenbalk->addStretch(1);
    for (QPushButton* b : {kopieerKnop, opslaanKnop, annuleerKnop})
        knoppenbalk->addWidget(b);
    // No range check is needed at these four buttons: NaarTeam and NaarRonde refuse a number
    // outside the season or the match list and stay where they are.
    connect(vorigTeam, &QPushButton::clicked, this, [this] { NaarTeam(sessie_->Team() - 1); });
    connect(volgendTeam, &QPushButton::clicked, this, [this] { NaarTeam(sessie_->Team() + 1); });
    connect(vorigeRonde, &QPushButton::clicked, this, [this] { NaarRonde(sessie_->Ronde() - 1); });
    connect(volgendeRonde, &QPushButton::clicked, this, [this] { NaarRonde(sessie_->Ronde() + 1); });
    HelpBij(helpKnop, d_, HelpOnderwerp::BondsBordUitslagen);
    return knoppenbalk;
}

// The season's teams to choose from; the team chosen last (or the first) with its round entered last.
void TExtSpelersUitslagenForm::LaadEersteTeam()
{
    const int aantalTeams = p_.Jaargegevens.AantalTeams;
    // The number is stored as item data too; the handlers and findData work with that, not with
    // the position in the list.
    for (int t = 1; t <= aantalTeams && t <= TClubTeamGeg::MaxTeams; ++t)
        teamKeuze->addItem(QString::number(t), t);
    // Falls back to team 1 when the selected team is not one of this season's. The second test
    // then catches a season without teams, for which no match is loaded.
    int team = TClubTeamGeg::IsTeam(p_.sel.HuidigTeam, aantalTeams) ? p_.sel.HuidigTeam : 1;
    if (TClubTeamGeg::IsTeam(team, aantalTeams)) {
        sessie_->Laad(team, p_.ClubTeamGegevens.Gegevens[team].LaatstIngevoerdeBordRonde);
        sorteerKeuze->setCurrentIndex(p_.ClubTeamGegevens.Gegevens[team].SorterenBordSpelers == 0 ? 0 : 1);
    }
}

// What choosing a team, round or sort order, the lists and the buttons do.
void TExtSpelersUitslagenForm::Verbind()
{
    // The combo boxes use activated, which Qt sends only for a choice by the user. The
    // setCurrentIndex calls in Toon, NaarTeam and NaarRonde therefore do not come back here.
    connect(teamKeuze, &QComboBox::activated, this, [this](int i) { NaarTeam(teamKeuze->itemData(i).toInt()); });
    connect(rondeKeuze, &QComboBox::activated, this, [this](int i) { NaarRonde(rondeKeuze->itemData(i).toInt()); });
    connect(sorteerKeuze, &QComboBox::activated, this, [this] { ToonSpelers(); });
    connect(selecteerKnop, &QPushButton::clicked, this, &TExtSpelersUitslagenForm::Selecteer);
    connect(spelers, &QTreeWidget::itemDoubleClicked, this, &TExtSpelersUitslagenForm::Selecteer);
    connect(wisKnop, &QPushButton::clicked, this, &TExtSpelersUitslagenForm::WisBord);
    // The signal clicked does not fire on setChecked, so ToonBorden can set the location buttons
    // without changing the session.
    connect(thuis, &QRadioButton::clicked, this, [this] {
        sessie_->ZetThuis(true);
        ToonBorden();
    });
    connect(uit, &QRadioButton::clicked, this, [this] {
        sessie_->ZetThuis(false);
        ToonBorden();
    });
    // While ToonBorden rebuilds the rows the choice jumps about; bezig_ keeps those changes from
    // moving the rating box to another board.
    connect(borden, &TMyListView::Gekozen, this, [this] {
        if (!bezig_)
            ToonRating();
    });
    // The signal textEdited comes from typing only, so the setText in ToonRating is not taken for
    // input.
    connect(rating, &QLineEdit::textEdited, this, &TExtSpelersUitslagenForm::RatingGetypt);
    connect(kopieerKnop, &QPushButton::clicked, this, &TExtSpelersUitslagenForm::Kopieer);
    connect(opslaanKnop, &QPushButton::clicked, this, &TExtSpelersUitslagenForm::SlaOpEnSluitAf);
    VerbindAnnuleer(*this, annuleerKnop);
}

TExtSpelersUitslagenForm::~TExtSpelersUitslagenForm() = default;

// Shows the match the session has just loaded. Call it only after Laad and after NeemRatingOver,
// because digits still waiting in the box are dropped here.
void TExtSpelersUitslagenForm::Toon()
{
    // Another match: the rating box belongs to none of its boards until it shows one.
    ratingBord_ = -1;
    const int team = sessie_->Team();
    teamKeuze->setCurrentIndex(teamKeuze->findData(team));
    const int poule = sessie_->Poule();
    // A team without a valid poule gets an empty class.
    klasse->setText(poule >= 1 && poule <= TPoulegeg::MaxPoules ? p_.Poulegegevens.Gegevens[poule].Klasse : QString());
    rondeKeuze->clear();
    for (int r = 1; r <= sessie_->HoogsteRonde(); ++r)
        rondeKeuze->addItem(QString::number(r), r);
    // A round missing from the list gives -1, which becomes the first entry.
    rondeKeuze->setCurrentIndex(std::max(0, rondeKeuze->findData(sessie_->Ronde())));
    ToonSpelers();
    ToonBorden();
    // ToonBorden holds on to the row number chosen in the previous match, so a new match is put on
    // its first board here.
    if (borden->topLevelItemCount() > 0)
        borden->setCurrentItem(borden->topLevelItem(0));
    ToonRating();
}

// The rating box shows the opponent's rating of the chosen board; a rating of four digits is selected,
// so that the next one typed replaces it. What was typed for the board shown before goes on that board
// first: another board chosen, a result given or a player placed loses no typing.
void TExtSpelersUitslagenForm::ToonRating()
{
    // Comes first, while ratingBord_ still names the board the digits were typed for; the lines
    // below replace both the text and that board.
    NeemRatingOver();
    const int b = GekozenBord();
    const auto& bs = sessie_->Borden();
    // Calling setText also clears the modified flag, so a rating merely shown is not taken over as
    // typed.
    rating->setText(b >= 0 && b < int(bs.size()) && bs[size_t(b)].rating ? QString::number(*bs[size_t(b)].rating) : QString());
    ratingBord_ = b;
    if (rating->text().size() == 4)
        rating->selectAll();
}

// A rating goes on the chosen board when the box holds four digits, or nothing when it was emptied;
// then the next board is chosen. Fewer digits wait for the rest.
void TExtSpelersUitslagenForm::RatingGetypt(const QString& tekst)
{
    const int b = GekozenBord();
    // With a board chosen, "185" waits, "1850" is taken, and an empty box removes the rating.
    if (b < 0 || (!tekst.isEmpty() && tekst.size() != 4))
        return;
    bool ok = false;
    const int r = tekst.toInt(&ok);
    // "0000" has four digits but is no rating: it counts as none, just like an emptied box.
    const std::optional<int> nieuw = ok && r >= 1 ? std::optional<int>(r) : std::nullopt;
    // Retyping the rating the board already has changes nothing, and the choice stays on this
    // board.
    if (sessie_->Borden()[size_t(b)].rating == nieuw)
        return;
    // Once the session has the rating, the takeover inside ToonBorden finds the same value on the
    // board and sets nothing a second time.
    sessie_->ZetRating(b, nieuw);
    ToonBorden();
    // On the last board the choice stays where it is.
    if (b + 1 < borden->topLevelItemCount())
        borden->setCurrentItem(borden->topLevelItem(b + 1));
    ToonRating();
}

// A rating typed but not yet on its board (fewer than four digits) goes on the board the box shows
// before anything reads the match or the box shows another board: a store, another match, the question
// on closing, another board chosen. Typing is never lost without that question.
void TExtSpelersUitslagenForm::NeemRatingOver()
{
    if (!rating->isModified())
        return;
    // Cleared before the checks below, so that one piece of typing is handled once, even when no
    // board can take it.
    rating->setModified(false);
    // Not GekozenBord: when another row was clicked, the choice has already moved on while the
    // digits belong to the board shown before.
    const int b = ratingBord_;
    if (b < 0 || b >= int(sessie_->Borden().size()))
        return;
    bool ok = false;
    const int r = rating->text().toInt(&ok);
    const std::optional<int> getypt = ok && r >= 1 ? std::optional<int>(r) : std::nullopt;
    // A box edited back to the board's own rating does not touch the session.
    if (sessie_->Borden()[size_t(b)].rating == getypt)
        return;
    // ToonBorden cannot follow here as it does elsewhere: it ends in ToonRating, which is itself a
    // caller of this method, possibly in the middle of a change of choice.
    sessie_->ZetRating(b, getypt);
    // The board's row and the average as they now stand; the list keeps its rows and its choice.
    if (QTreeWidgetItem* rij = borden->topLevelItem(b))
        rij->setText(5, getypt ? QString::number(*getypt) : QString());
    const auto g = bond::GemiddeldeRating(sessie_->Borden());
    gemiddelde->setText(g ? QString::number(*g) : QString());
}

// The chosen board emptied: what was typed for it goes with it.
void TExtSpelersUitslagenForm::WisBord()
{
    // Without this, the takeover inside ToonBorden would put the typed digits back on the board
    // just emptied.
    rating->setModified(false);
    sessie_->Wis(GekozenBord());
    ToonBorden();
}

void TExtSpelersUitslagenForm::ToonSpelers()
{
    spelers->clear();
    // Any index other than 0 asks for the order by federation team.
    for (const bond::BordKandidaat& k : sessie_->Kandidaten(sorteerKeuze->currentIndex() != 0)) {
        auto* item = new QTreeWidgetItem(spelers, {k.voornaam, k.naam});
        // The member number travels with the row; Selecteer reads it back from there.
        item->setData(0, Qt::UserRole, k.lid);
    }
    if (spelers->topLevelItemCount() > 0)
        spelers->setCurrentItem(spelers->topLevelItem(0));
}

void TExtSpelersUitslagenForm::ToonBorden()
{
    bezig_ = true;
    // Read before the list is cleared, since clearing drops the current row. With no row chosen,
    // the first one is taken.
    const int gekozen = std::max(GekozenBord(), 0);
    borden->clear();
    const auto& bs = sessie_->Borden();
    for (size_t b = 0; b < bs.size(); ++b) {
        const bond::BordPositie& pos = bs[b];
        // Rows are added in board order, so a row's position is its board index; GekozenBord and
        // NeemRatingOver depend on that. The rating must stay in column 5, which NeemRatingOver
        // rewrites.
        new QTreeWidgetItem(borden, {BordTekst(int(b) + 1), pos.voornaam, pos.naam, p_.Bericht(pos.wit ? tekst::Woorden::Wit : tekst::Woorden::Zwart),
                                     teksten_.Van(pos.uitslag), pos.rating ? QString::number(*pos.rating) : QString()});
    }
    if (gekozen < borden->topLevelItemCount())
        borden->setCurrentItem(borden->topLevelItem(gekozen));
    thuis->setChecked(sessie_->Thuis());
    uit->setChecked(!sessie_->Thuis());
    const auto g = bond::GemiddeldeRating(bs);
    gemiddelde->setText(g ? QString::number(*g) : QString());
    nieuweRonde->setVisible(sessie_->NieuweRonde());
    bezig_ = false;
    // Done once, after the rows are complete and bezig_ is off, because the choices made during
    // the rebuild were ignored.
    ToonRating();
}

int TExtSpelersUitslagenForm::GekozenBord() const
{
    QTreeWidgetItem* item = borden->currentItem();
    // Gives -1 when no row is chosen. Callers either stop at that or, as in Selecteer, start from
    // board 0.
    return item ? borden->indexOfTopLevelItem(item) : -1;
}

void TExtSpelersUitslagenForm::Selecteer()
{
    QTreeWidgetItem* item = spelers->currentItem();
    if (!item)
        return;
    const bond::BordKandidaat k{item->data(0, Qt::UserRole).toInt(), item->text(0), item->text(1), 0};
    int bord = -1;
    // The chosen board is only the starting point: the session decides where the player lands and
    // reports the board in bord, which is valid only for Geplaatst.
    switch (sessie_->PlaatsSpeler(std::max(GekozenBord(), 0), k, &bord)) {
    case bond::BordInvoerSessie::Plaatsing::GeenVrijBord:
        p_.ui.message(MessageKind::Warning, p_.Bericht(invoertekst::GeenVrijBord) + QLatin1Char(' ') + QString::number(sessie_->Borden().size()));
        return;
    case bond::BordInvoerSessie::Plaatsing::AlGeplaatst:
        p_.ui.message(MessageKind::Warning, k.voornaam + QLatin1Char(' ') + k.naam + QLatin1Char(' ') + p_.Bericht(invoertekst::ZitAlAanBord));
        return;
    case bond::BordInvoerSessie::Plaatsing::Geplaatst: break;
    }
    ToonBorden();
    // Moves on to the next free board, so that players can be placed one after another without
    // choosing boards. A negative answer means none is left.
    const int volgend = sessie_->VrijBord(bord + 1);
    borden->setCurrentItem(borden->topLevelItem(volgend >= 0 ? volgend : 0));
    // With the line-up complete, the focus goes to the boards, where Toetsdruk accepts the result
    // keys, and entry continues from board 1.
    if (volgend < 0)
        borden->setFocus();
}

void TExtSpelersUitslagenForm::ZetUitslag(bond::BordResultaat r)
{
    const int b = GekozenBord();
    if (b < 0)
        return;
    sessie_->ZetUitslag(b, r);
    ToonBorden();
    // Moving on lets results be typed in a row: F1, F3, F1 on board 1 gives a win, a draw and a
    // win on boards 1 to 3.
    if (b + 1 < borden->topLevelItemCount())
        borden->setCurrentItem(borden->topLevelItem(b + 1));
}

// Checks the match, lets the user decide on what is missing, and stores it. False means that he
// did not agree or that storing failed; callers then stay on the match.
bool TExtSpelersUitslagenForm::Bewaar()
{
    const bond::BordInvoerSessie::Controle c = sessie_->Controleer();
    // The check gives a board index from 0, the message a board number from 1: index 2 is reported
    // as board 3.
    if (c.bordZonderUitslag
        && p_.ui.question(MessageKind::Warning, p_.Bericht(invoertekst::BordZonderUitslag).arg(*c.bordZonderUitslag + 1), Buttons::YesNo) != Answer::Yes)
        return false;
    if (c.onvolledig && p_.ui.question(MessageKind::Warning, p_.Bericht(invoertekst::Onvolledig), Buttons::YesNo) != Answer::Yes)
        return false;
    return sessie_->Opslaan();
}

// Before another match is shown: a changed match is checked and, when the user wants, stored.
bool TExtSpelersUitslagenForm::Verlaat()
{
    // Digits still in the box have to reach the session first, or a match with only that change
    // would count as unchanged.
    NeemRatingOver();
    return MagVerder(p_.ui, *sessie_, p_.Bericht(invoertekst::Opslaan), [this] { return Bewaar(); }, MessageKind::Warning);
}

void TExtSpelersUitslagenForm::NaarTeam(int team)
{
    // Verlaat stands last because it may ask and store; a team that is out of range or already
    // shown must not lead to a question. On refusal the combo box, which may already show the new
    // choice, goes back to the session's team.
    if (!TClubTeamGeg::IsTeam(team, p_.Jaargegevens.AantalTeams) || team == sessie_->Team() || !Verlaat()) {
        teamKeuze->setCurrentIndex(teamKeuze->findData(sessie_->Team()));
        return;
    }
    // Another team opens at its last entered round, not at the round shown for the previous team.
    sessie_->Laad(team, p_.ClubTeamGegevens.Gegevens[team].LaatstIngevoerdeBordRonde);
    Toon();
    spelers->setFocus();
}

void TExtSpelersUitslagenForm::NaarRonde(int ronde)
{
    // Same order as in NaarTeam: the range and the current round are tested before Verlaat can put
    // a question.
    if (ronde < 1 || ronde > sessie_->HoogsteRonde() || ronde == sessie_->Ronde() || !Verlaat()) {
        rondeKeuze->setCurrentIndex(std::max(0, rondeKeuze->findData(sessie_->Ronde())));
        return;
    }
    sessie_->Laad(sessie_->Team(), ronde);
    Toon();
    borden->setFocus();
}

void TExtSpelersUitslagenForm::Kopieer()
{
    NeemRatingOver();
    // An unchanged match is copied as it is; a changed one has to be stored first, and no copy is
    // offered when that is declined or fails.
    if (sessie_->Gewijzigd() && !Bewaar())
        return;
    // The copy reads the match as stored.
    TBord2CompetitieRondeForm f(p_, d_, this, sessie_->Team(), sessie_->Ronde());
    f.exec();
}

void TExtSpelersUitslagenForm::BijEinde(int)
{
    // A match was stored: the federation players are recalculated, however the dialog closes.
    if (sessie_->Opgeslagen())
        Open(d_, bond::ExterneSpelersSorteren, this);
}

void TExtSpelersUitslagenForm::SlaOpEnSluitAf()
{
    NeemRatingOver();
    // An unchanged match closes the dialog without checks or writing; a declined or failed store
    // keeps it open.
    if (sessie_->Gewijzigd() && !Bewaar())
        return;
    done(Accepted);
}

SessieSluiter TExtSpelersUitslagenForm::Sluiter()
{
    return SessieSluiter(*this, p_.ui, *sessie_, p_.Bericht(invoertekst::Opslaan))
        .VoorVraag([this] { NeemRatingOver(); })
        .Opslag([this] { return Bewaar(); });
}

void TExtSpelersUitslagenForm::Toetsdruk(QKeyEvent* e)
{
    // Result keys and Delete work only with the focus on the boards, so that they cannot change a
    // board while the user is elsewhere. They end here in either case, while F5 to F8 work from
    // any field and other keys go to the base class.
    const bool inBorden = borden->hasFocus();
    switch (e->key()) {
    case Qt::Key_F1: if (inBorden) ZetUitslag(bond::BordResultaat::Winst); return;
    case Qt::Key_F2: if (inBorden) ZetUitslag(bond::BordResultaat::Verlies); return;
    case Qt::Key_F3: if (inBorden) ZetUitslag(bond::BordResultaat::Remise); return;
    case Qt::Key_F4:
        // Tests the season's setting itself, since hiding the button does not stop the key.
        if (inBorden && p_.Jaargegevens.ExternAfbrekenToegestaan)
            ZetUitslag(bond::BordResultaat::Afgebroken);
        return;
    case Qt::Key_F9: if (inBorden) ZetUitslag(bond::BordResultaat::Geen); return;
    case Qt::Key_F5: NaarTeam(sessie_->Team() - 1); return;
    case Qt::Key_F6: NaarTeam(sessie_->Team() + 1); return;
    case Qt::Key_F7: NaarRonde(sessie_->Ronde() - 1); return;
    case Qt::Key_F8: NaarRonde(sessie_->Ronde() + 1); return;
    case Qt::Key_Delete:
        if (inBorden)
            WisBord();
        return;
    default: TSessieDialoog::Toetsdruk(e);
    }
}

} // namespace club
