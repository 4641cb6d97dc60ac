// The results of the players of two teams that meet in a round.
#include "uitslagenform.h"

#include "tournaments/poorten.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/rijkleuren.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/schaal.h"
#include "tekst/results.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace club {

using namespace toernooiteams;
using benoemd::Knop;

namespace {

// The boards' context: the result texts are those of one game, a team player's.
UitslagOmgeving OmgevingVan(Programma& p, const Selectie* selectie)
{
    UitslagOmgeving o{LijstOmgeving::Van(p), p.Competitiegegevens};
    o.lijst.rangschikking = Rangschikking::TeamSpelers;
    if (selectie)
        o.sel() = *selectie;
    return o;
}

// Makes a list whose minimum width shows all columns with a vertical scroll bar beside them.
// Widths of 80 and 110 give 190, plus 4, plus the scroll bar of the current style. `breedtes` may
// not be longer than `koppen`, as each width belongs to a column.
TMyListView* Lijst(QWidget* ouder, const char* naam, const QStringList& koppen, const std::vector<int>& breedtes)
{
    TMyListView* l = benoemd::VasteLijst(ouder);
    l->setObjectName(QLatin1String(naam));
    l->setColumnCount(int(koppen.size()));
    l->setHeaderLabels(koppen);
    int totaal = 0;
    for (int k = 0; k < int(breedtes.size()); ++k) {
        l->setColumnWidth(k, breedtes[size_t(k)]);
        totaal += breedtes[size_t(k)];
    }
    l->setMinimumWidth(totaal + 4 + l->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    l->setMinimumHeight(10 * 20 + 5);
    return l;
}

} // namespace

// Lets the user pair the players of two teams on boards and give each board a result. The boards
// live in the session's list: every button or key changes that list first, and ToonBorden then
// draws it again, so the widgets hold no board data of their own. SlaOp stores the session and,
// when a match was passed in, hands it the team result that follows from the boards. `wedstrijd`
// may be null; it is not owned and must outlive the dialog.
TTeamSpelersUitslagenForm::TTeamSpelersUitslagenForm(Programma& p, Diensten& d, int thuis, int uit, StapLijst* wedstrijd,
                                                     QWidget* parent, const Selectie* selectie)
    : TSessieDialoog(parent), p_(p), d_(d), wedstrijd_(wedstrijd)
{
    setObjectName(QStringLiteral("TeamSpelersUitslagenForm"));
    // Comes first, because the result buttons take their texts from the session and the captions,
    // round and date are read from it too.
    MaakSessie(thuis, uit, selectie);
    auto* v = new QVBoxLayout(this);
    v->addLayout(BouwLijsten(), 1);
    v->addLayout(BouwDatumRij());
    // The date field is made by BouwDatumRij, so this line must stay after that call.
    v->addWidget(datum->Kalender);
    std::vector<std::pair<QPushButton*, QString>> opschriften;
    v->addLayout(BouwUitslagknoppen(opschriften));
    v->addLayout(BouwKnoppenbalk());

    // Runs when all widgets exist, as it sets their texts by object. What depends on the edition
    // or the match is put in afterwards, or the text pass could overwrite it.
    LeesObjectTekst(p, tekst::TeamSpelersUitslagen::plaats, this);
    // The result buttons say the edition's own result texts.
    for (const auto& [b, tekst] : opschriften)
        b->setText(tekst);
    // The team name is added behind the caption that the text pass left.
    thuisLabel->setText(thuisLabel->text() + QLatin1Char(' ') + sessie_->ThuisNaam());
    uitLabel->setText(uitLabel->text() + QLatin1Char(' ') + sessie_->UitNaam());
    const Selectie& sel = sessie_->Werkomgeving().sel();
    // The round is shown counted from the start round, with a start below 1 taken as 1. Start
    // round 5 and current round 7 show 3; start round 0 and current round 3 show 3.
    rondeVak->setText(QString::number(sel.HuidigeRonde - std::max(sel.StartRonde, 1) + 1));
    datum->ZetDatum(sessie_->Datum());

    Verbind();

    // The lists are filled after Verbind. That is harmless for the player lists, which react to
    // double clicks, and ToonBorden blocks the signals of the board list itself.
    VulSpelers(thuisSpelers, sessie_->ThuisSpelers());
    VulSpelers(uitSpelers, sessie_->UitSpelers());
    ToonBorden();
    borden->setFocus();
    // The three lists side by side, as wide as their columns.
    resize(layout()->sizeHint());
}

// The session of the match; its questions and messages in the dialog's words.
void TTeamSpelersUitslagenForm::MaakSessie(int thuis, int uit, const Selectie* selectie)
{
    // The session asks and tells through this callback, so it needs no widgets. It captures the
    // dialog, which owns the session and therefore outlives it.
    sessie_ = std::make_unique<TeamSpelersSessie>(OmgevingVan(p_, selectie), thuis, uit,
                                                  [this](MessageKind soort, tekst::Bericht bericht, const QString& voor, Buttons knoppen) {
                                                      const QString tekst = voor + p_.Bericht(bericht);
                                                      // With Ok as the sole button there is nothing to
                                                      // choose: the text is shown as a message and the
                                                      // answer is Ok. Any other set of buttons is a
                                                      // question whose answer goes back to the session.
                                                      if (knoppen == Buttons::Ok) {
                                                          p_.ui.message(soort, tekst);
                                                          return Answer::Ok;
                                                      }
                                                      return p_.ui.question(soort, tekst, knoppen);
                                                  });
}

// The home team's players, the boards and the away team's players, with the buttons that place a player.
QLayout* TTeamSpelersUitslagenForm::BouwLijsten()
{
    const Schaal S(*this);
    auto* rooster = new QGridLayout;
    thuisLabel = benoemd::Label(this, 1, QStringLiteral("Spelers")); // not a table: a caption
    QLabel* label2 = benoemd::Label(this, 2, QStringLiteral("Uitslagen"));
    uitLabel = benoemd::Label(this, 3, QStringLiteral("Spelers")); // not a table: a caption
    thuisSpelers = Lijst(this, "MyListView2", {QStringLiteral("VoorNaam"), QStringLiteral("Naam")}, {S(80), S(110)});
    borden = Lijst(this, "MyListView1", {QStringLiteral("Nr"), QStringLiteral("Witspeler"), QStringLiteral("Uitslag"), QStringLiteral("Zwartspeler")},
                        {S(30), S(170), S(70), S(170)});
    borden->headerItem()->setTextAlignment(0, Qt::AlignRight);
    borden->headerItem()->setTextAlignment(2, Qt::AlignRight);
    uitSpelers = Lijst(this, "MyListView3", {QStringLiteral("VoorNaam"), QStringLiteral("Naam")}, {S(80), S(110)});
    // Several boards can be selected together, which Verwijder uses to remove them in one go.
    borden->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The filter lets the dialog see keys before the list does; eventFilter handles the result
    // keys and Delete there.
    for (TMyListView* l : {borden, thuisSpelers, uitSpelers})
        l->installEventFilter(this);
    for (TMyListView* l : {thuisSpelers, uitSpelers})
        l->ZoekOpNaam(2, 1);
    plaatsThuisKnop = Knop(this, 4, QStyle::SP_ArrowRight, QStringLiteral(">"));
    plaatsUitKnop = Knop(this, 6, QStyle::SP_ArrowLeft, QStringLiteral("<"));
    // Enter places the home player, unless the widget or button that has the focus takes the key
    // itself.
    plaatsThuisKnop->setDefault(true);
    // The stretch above and below keeps the button halfway up the list beside it.
    auto* thuisKnop = new QVBoxLayout;
    thuisKnop->addStretch(1);
    thuisKnop->addWidget(plaatsThuisKnop);
    thuisKnop->addStretch(1);
    auto* uitKnop = new QVBoxLayout;
    uitKnop->addStretch(1);
    uitKnop->addWidget(plaatsUitKnop);
    uitKnop->addStretch(1);
    rooster->addWidget(thuisLabel, 0, 0);
    rooster->addWidget(label2, 0, 2);
    rooster->addWidget(uitLabel, 0, 4);
    rooster->addWidget(thuisSpelers, 1, 0);
    rooster->addLayout(thuisKnop, 1, 1);
    rooster->addWidget(borden, 1, 2);
    rooster->addLayout(uitKnop, 1, 3);
    rooster->addWidget(uitSpelers, 1, 4);
    return rooster;
}

// Under the boards: the date and round, swap and remove.
QLayout* TTeamSpelersUitslagenForm::BouwDatumRij()
{
    const Schaal S(*this);
    auto* onder = new QHBoxLayout;
    // Kept as a member: the constructor places its calendar and sets its date, and SlaOp and
    // Sluiter read it.
    datum = new TDatumVeld(this, p_.Formaatinstellingen, p_.Vandaag, 1, 7);
    QLabel* label4 = benoemd::Label(this, 4, QStringLiteral("Datum:"), datum->Veld);
    QLabel* label5 = benoemd::Label(this, 5, QStringLiteral("Ronde:"));
    rondeVak = benoemd::Edit(this, 2);
    // For display; the round cannot be changed in this dialog.
    rondeVak->setEnabled(false);
    rondeVak->setMaximumWidth(S(40));
    label5->setBuddy(rondeVak);
    QPushButton* wissel = Knop(this, 15, QStyle::SP_BrowserReload, QStringLiteral("Wissel W/Z"));
    QPushButton* verwijder = Knop(this, 5, QStyle::SP_TrashIcon, QStringLiteral("Verwijder"));
    for (QWidget* w : std::initializer_list<QWidget*>{label4, datum->Veld, datum->Knop, label5, rondeVak})
        onder->addWidget(w);
    onder->addStretch(1);
    onder->addWidget(wissel);
    onder->addWidget(verwijder);
    connect(wissel, &QPushButton::clicked, this, &TTeamSpelersUitslagenForm::Wissel);
    connect(verwijder, &QPushButton::clicked, this, &TTeamSpelersUitslagenForm::Verwijder);
    return onder;
}

// The result buttons, with the edition's result texts that `opschriften` keeps for after the text pass.
QLayout* TTeamSpelersUitslagenForm::BouwUitslagknoppen(std::vector<std::pair<QPushButton*, QString>>& opschriften)
{
    const UitslagTeksten& t = sessie_->Teksten();
    auto* uitslagen = new QGroupBox(QStringLiteral("Uitslag"), this);
    uitslagen->setObjectName(QStringLiteral("GroupBox1"));
    auto* u = new QHBoxLayout(uitslagen);
    auto* regl = new QGroupBox(QStringLiteral("Reglementaire uitslag"), this);
    regl->setObjectName(QStringLiteral("GroupBox2"));
    auto* r = new QHBoxLayout(regl);
    // One row per result button: its number, caption, result, score, board points and the box it
    // goes in. The score is twice the board points, so a draw has 1 and 0.5, a win 2 and 1. The
    // function keys in the captions must match those in eventFilter, which repeats these values.
    const struct {
        int nr;
        QString tekst;
        club::Uitslag u;
        int score;
        double bp;
        QHBoxLayout* in;
    } knoppen[] = {{8, t.TekstWinst + QStringLiteral(" (F1)"), Uitslag::Winst, 2, 1, u},
                   {9, t.TekstVerlies + QStringLiteral(" (F2)"), Uitslag::Verlies, 0, 0, u},
                   {10, t.TekstRemise + QStringLiteral(" (F3)"), Uitslag::Remise, 1, 0.5, u},
                   {11, p_.Bericht(tekst::Woorden::GeenUitslagInvoer) + QStringLiteral(" (F9)"), Uitslag::Geen, 0, 0, u},
                   {13, t.TekstWinstReglementair, Uitslag::WinstRegl, 2, 1, r},
                   {14, t.TekstVerliesReglementair, Uitslag::VerliesRegl, 0, 0, r}};
    for (const auto& k : knoppen) {
        QPushButton* b = Knop(this, k.nr, k.tekst);
        k.in->addWidget(b);
        // Remembered because the text pass in the constructor runs later and may change the
        // caption; the constructor then puts this one back.
        opschriften.emplace_back(b, k.tekst);
        // The values are captured by copy, as the table is gone when the button is clicked.
        connect(b, &QPushButton::clicked, this, [this, uu = k.u, s = k.score, bp = k.bp] { VulUitslag(uu, s, bp); });
    }
    QPushButton* oneven = Knop(this, 12, QStringLiteral("Oneven"));
    // The first box holds four result buttons by now, at 0 to 3, so position 4 puts this one
    // behind them. It is not in `opschriften` and so keeps the caption of the text pass.
    u->insertWidget(4, oneven);
    auto* uitslagRij = new QHBoxLayout;
    uitslagRij->addWidget(uitslagen);
    uitslagRij->addWidget(regl);
    uitslagRij->addStretch(1);
    connect(oneven, &QPushButton::clicked, this, &TTeamSpelersUitslagenForm::Oneven);
    return uitslagRij;
}

// The store and cancel buttons are kept as members because Verbind connects them later; help is
// connected here.
QLayout* TTeamSpelersUitslagenForm::BouwKnoppenbalk()
{
    auto* balk = new QHBoxLayout;
    opslaanKnop = Knop(this, 1, QStyle::SP_DialogSaveButton, QStringLiteral("Sla op en sluit af"));
    QPushButton* help = Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    help->setIcon(HelpIcoon());
    annuleerKnop = Knop(this, 3, QStyle::SP_DialogCancelButton, QStringLiteral("Annuleer"));
    balk->addStretch(1);
    for (QPushButton* k : {opslaanKnop, annuleerKnop, help})
        balk->addWidget(k);
    HelpBij(help, d_, HelpOnderwerp::TeamSpelersUitslagen);
    return balk;
}

// What the store, cancel and place buttons, the lists and the board chosen do.
void TTeamSpelersUitslagenForm::Verbind()
{
    connect(opslaanKnop, &QPushButton::clicked, this, &TTeamSpelersUitslagenForm::SlaOpEnSluit);
    VerbindAnnuleer(*this, annuleerKnop);
    connect(plaatsThuisKnop, &QPushButton::clicked, this, [this] { Plaats(true); });
    connect(plaatsUitKnop, &QPushButton::clicked, this, [this] { Plaats(false); });
    connect(thuisSpelers, &QTreeWidget::itemDoubleClicked, this, [this] { Plaats(true); });
    connect(uitSpelers, &QTreeWidget::itemDoubleClicked, this, [this] { Plaats(false); });
    // The session has its own current board, on which results and players are placed, so a choice
    // in the list must be passed on. Without a current item the index is -1 and the session keeps
    // the board it had.
    connect(borden, &TMyListView::Gekozen, this, [this] {
        const int i = borden->currentItem() ? borden->indexOfTopLevelItem(borden->currentItem()) : -1;
        if (i >= 0)
            sessie_->Lijst().ZetHuidig(i);
    });
}

TTeamSpelersUitslagenForm::~TTeamSpelersUitslagenForm() = default;

// Adds the players in the order of the vector, which Volg relies on when it turns a position into
// a row. The member number goes with the item for Plaats to read. The first player is chosen, so
// that placing can begin at once; an empty team leaves the list without a choice.
void TTeamSpelersUitslagenForm::VulSpelers(TMyListView* lijst, const std::vector<TeamSpeler>& spelers)
{
    for (const TeamSpeler& s : spelers) {
        auto* item = new QTreeWidgetItem(lijst, {s.voornaam, s.naam});
        item->setData(0, Qt::UserRole, s.lid);
    }
    if (lijst->topLevelItemCount() > 0) {
        lijst->setCurrentItem(lijst->topLevelItem(0));
        lijst->topLevelItem(0)->setSelected(true);
    }
}

void TTeamSpelersUitslagenForm::ToonBorden()
{
    // Clearing and choosing a row would otherwise report a chosen board, and the handler in
    // Verbind would move the session's current board while it is being drawn.
    const QSignalBlocker stil(borden);
    borden->clear();
    int nr = 0;
    for (const Bord& b : sessie_->Lijst().Borden()) {
        // Rows without a black player get no number and do not use one up: three rows with black
        // 12, 0 and 15 are numbered 1, blank and 2.
        const bool spel = b.regel.ZwartSpeler != 0;
        // A valid member number gives the player's name, any other number except 0 gives the
        // reason kept in the row, and 0 gives an empty cell.
        const auto naam = [&](int lid) { return IsLidnummer(lid) ? sessie_->Naam(lid) : lid != 0 ? b.regel.Reden : QString(); };
        auto* item = new QTreeWidgetItem(borden, {spel ? QStringLiteral("%1").arg(++nr, 3) : QString(), naam(b.regel.Witspeler),
                                                       sessie_->UitslagTekst(b), naam(b.regel.ZwartSpeler)});
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The list was rebuilt, so the session's current board has to be chosen again in it.
    KiesRij(borden, sessie_->Lijst().Huidig());
}

// After a player is placed, moves the choice in the same list to the next free player, so that a
// whole team can be placed by repeating one button. The member numbers are gathered in row order,
// which makes the position returned a row number. Without a current row the search is given -1.
void TTeamSpelersUitslagenForm::Volg(TMyListView* lijst, bool thuis)
{
    const auto& spelers = thuis ? sessie_->ThuisSpelers() : sessie_->UitSpelers();
    std::vector<int> leden;
    for (const TeamSpeler& s : spelers)
        leden.push_back(s.lid);
    QTreeWidgetItem* huidig = lijst->currentItem();
    const int i = sessie_->Lijst().VolgendeVrije(leden, huidig ? lijst->indexOfTopLevelItem(huidig) : -1);
    KiesRij(lijst, i);
    lijst->setFocus();
    lijst->StartSearch();
}

// Puts the chosen player of one team on a board, for the button and the double click alike.
// Without a chosen row nothing happens. When the board list refuses the player, the boards and the
// choice stay as they are.
void TTeamSpelersUitslagenForm::Plaats(bool thuis)
{
    TMyListView* lijst = thuis ? thuisSpelers : uitSpelers;
    QTreeWidgetItem* item = GekozenRij(lijst);
    if (!item)
        return;
    const int lid = item->data(0, Qt::UserRole).toInt();
    // The name passed along is first name and surname as shown, for instance the two cells joined
    // by a space.
    if (!sessie_->Lijst().Plaats(lid, item->text(0) + QLatin1Char(' ') + item->text(1)))
        return;
    ToonBorden();
    Volg(lijst, thuis);
}

// Gives the result to the session's list and draws again if that changed something. The focus goes
// to the boards in both cases, because the function keys work while that list has it.
void TTeamSpelersUitslagenForm::VulUitslag(club::Uitslag u, int score, double bp)
{
    if (sessie_->Lijst().VulUitslag(u, score, bp))
        ToonBorden();
    borden->setFocus();
}

void TTeamSpelersUitslagenForm::Oneven()
{
    // Like the results and the swap, this works on the session's list and needs a redraw only when
    // the list reports a change.
    if (sessie_->Lijst().Oneven())
        ToonBorden();
    borden->setFocus();
}

void TTeamSpelersUitslagenForm::Wissel()
{
    if (sessie_->Lijst().Wissel())
        ToonBorden();
    borden->setFocus();
}

void TTeamSpelersUitslagenForm::Verwijder()
{
    // All selected rows are passed at once, as positions in the list drawn last. Removing them one
    // by one would shift the later positions.
    sessie_->Lijst().Verwijder(GekozenPosities(borden));
    ToonBorden();
    borden->setFocus();
}

// Stores the date and boards, then hands over the match result. False means nothing was handed
// over and the dialog should stay open: the date could not be read or the session did not store.
// The result is handed over even when nothing changed.
bool TTeamSpelersUitslagenForm::SlaOp()
{
    const std::optional<QDate> d = datum->Datum();
    // No value means the text is not a date: the user is told the expected form and put back in
    // the field. A value that is not a valid date passes this test, and the session then keeps the
    // date it had.
    if (!d) {
        p_.ui.message(MessageKind::Error, p_.Bericht(uitslagbericht::Datum) + QLatin1Char(' ') + DatumVorm(p_));
        datum->Veld->setFocus();
        return false;
    }
    if (d->isValid())
        sessie_->ZetDatum(*d);
    // The date is set before this test, so that a changed date can count as a change too. Without
    // changes both the store and the sorting are skipped.
    if (sessie_->Gewijzigd()) {
        BusyCursor bezig(p_.ui);
        if (!sessie_->Opslaan())
            return false;
        // The players' standings; the teams' follow when the results entry stores the match.
        d_.SorterenIntern(Rangschikking::TeamSpelers);
    }
    // The match result the boards give goes back to the results entry.
    const Teruggave t = TeruggaveVan(sessie_->Lijst().Borden(), sessie_->Lijst().AantalBorden());
    // Boards are present but give no result together. The user is warned and the storing goes on;
    // an empty board list gives no warning.
    const bool zonderUitslag = t.soort == Teruggave::Soort::Leeg && !sessie_->Lijst().Borden().empty();
    if (zonderUitslag)
        p_.ui.message(MessageKind::Warning, p_.Bericht(uitslagbericht::ZonderUitslag));
    // Without a match to report to, the boards are stored and the result goes no further.
    if (wedstrijd_) {
        toernooien::TeamWedstrijdUitslag u;
        u.soort = t.soort == Teruggave::Soort::Uitslag ? toernooien::TeamWedstrijdUitslag::Soort::Uitslag
                  : t.soort == Teruggave::Soort::Leeg  ? toernooien::TeamWedstrijdUitslag::Soort::Leeg
                                                       : toernooien::TeamWedstrijdUitslag::Soort::Niets;
        // Board points come in halves and are passed on as a whole number of halves: 2.5 becomes
        // 5. Rounding keeps a small error in the double from dropping one.
        u.halveBordpunten = qRound(2 * t.bordpunten);
        u.score = t.score;
        toernooien::ZetTeamWedstrijdUitslag(*wedstrijd_, u);
    }
    return true;
}

void TTeamSpelersUitslagenForm::SlaOpEnSluit()
{
    // When storing is refused the dialog stays open with the input intact.
    if (SlaOp())
        done(Accepted);
}

SessieSluiter TTeamSpelersUitslagenForm::Sluiter()
{
    // A date typed goes into the session when the board list is stored.
    return SessieSluiter(*this, p_.ui, *sessie_, p_.Bericht(uitslagbericht::Opslaan))
        .NogInVak([this] {
            // A date counts as unsaved input when it is valid and differs from the session's. Text
            // that cannot be read as a date does not count, so on its own it raises no question
            // here.
            const std::optional<QDate> d = datum->Datum();
            return d && d->isValid() && *d != sessie_->Datum();
        })
        .Opslag([this] { return SlaOp(); });
}

bool TTeamSpelersUitslagenForm::eventFilter(QObject* o, QEvent* e)
{
    // The keys work while the board list has the focus. Returning true ends the handling, so the
    // list does not also act on the key. The values must stay equal to those of the buttons in
    // BouwUitslagknoppen.
    if (e->type() == QEvent::KeyPress && o == borden) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        switch (k) {
        case Qt::Key_F1: VulUitslag(club::Uitslag::Winst, 2, 1); return true;
        case Qt::Key_F2: VulUitslag(club::Uitslag::Verlies, 0, 0); return true;
        case Qt::Key_F3: VulUitslag(club::Uitslag::Remise, 1, 0.5); return true;
        case Qt::Key_F9: VulUitslag(club::Uitslag::Geen, 0, 0); return true;
        case Qt::Key_Delete: Verwijder(); return true;
        default: break;
        }
    }
    // Everything else, including keys in the player lists, goes on as usual.
    return QDialog::eventFilter(o, e);
}

} // namespace club
