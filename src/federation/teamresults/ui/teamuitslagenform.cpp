/*
 * Lets the user enter match results round by round, with the session in sessie_ holding the data
 * and the widgets only showing it. The constructor builds the widgets, runs the text pass,
 * connects the signals, makes the session and calls Toon, in that order. Buttons, boxes and keys
 * lead to the same methods, which change the session and then let Toon fill the widgets again from
 * it. A row's position in the match list is also its index in the session's matches. While Toon
 * fills, bezig_ is set so that handlers ignore signals the filling itself causes. BijEinde ranks
 * the teams again if a round was stored.
 */
#include "teamuitslagenform.h"

#include "teamsorterenform.h"
#include "teamuitslagui.h"

#include "app/state/helponderwerpen.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "tekst/federationresults.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

namespace invoerform {

using namespace tekst::BondsTeamUitslagen;

QLabel* VetKop(QWidget* ouder, int nr, const QString& tekst)
{
    QLabel* l = benoemd::Label(ouder, nr, tekst);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace invoerform

using invoerform::VetKop;

TTeamuitslagenForm::TTeamuitslagenForm(Programma& p, Diensten& d, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), o_(TeamUitslagOmgevingVan(p))
{
    setObjectName(QStringLiteral("TeamuitslagenForm"));
    setWindowTitle(QStringLiteral("Uitslagen invoeren externe teams"));
    // CustomizeWindowHint drops the default window decorations, so only the title bar and the
    // close button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    v->addLayout(BouwKop());
    auto* midden = new QHBoxLayout;
    midden->addLayout(BouwTeamkolom(), 2);
    midden->addLayout(BouwWedstrijdkolom(), 5);
    v->addLayout(midden, 1);
    v->addLayout(BouwKnoppenbalk());

    // The texts come after the building, because the pass works on the widgets made above, and
    // before PasTekstenToe, which extends the title that the pass leaves.
    LeesObjectTekst(p_, invoerform::plaats, this);
    PasTekstenToe();
    Verbind();

    Wedstrijden->installEventFilter(this);
    Teams->installEventFilter(this);
    // Toon reads the session without a test, so the session has to exist before it. The handlers
    // connected above look it up only when they run.
    sessie_ = std::make_unique<TeamUitslagenSessie>(o_);
    Toon();
    resize(1000, 560);
}

// The class, and the pool and round with the buttons to the previous and next one.
QLayout* TTeamuitslagenForm::BouwKop()
{
    auto* boven = new QHBoxLayout;
    Klasse = benoemd::Edit(this, 1);
    Klasse->setReadOnly(true);
    Klasse->setMaximumWidth(70);
    Poules = new TMyComboBox(this);
    Poules->setObjectName(QStringLiteral("MyComboBox1"));
    Ronden = new TMyComboBox(this);
    Ronden->setObjectName(QStringLiteral("MyComboBox2"));
    QPushButton* vorigePoule = benoemd::Knop(this, 4, QStyle::SP_ArrowLeft);
    QPushButton* volgendePoule = benoemd::Knop(this, 5, QStyle::SP_ArrowRight);
    QPushButton* vorigeRonde = benoemd::Knop(this, 6, QStyle::SP_ArrowLeft);
    QPushButton* volgendeRonde = benoemd::Knop(this, 7, QStyle::SP_ArrowRight);
    boven->addWidget(benoemd::Label(this, 1, QStringLiteral("Klasse:"), Klasse));
    boven->addWidget(Klasse);
    boven->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{benoemd::Label(this, 2, QStringLiteral("Poule:"), Poules), vorigePoule, Poules,
                                                      volgendePoule, benoemd::Label(this, 3, QStringLiteral("Ronde:"), Ronden),
                                                      vorigeRonde, Ronden, volgendeRonde})
        boven->addWidget(w);
    connect(vorigePoule, &QPushButton::clicked, this, [this] { NaarPoule(sessie_->Poule() - 1); });
    connect(volgendePoule, &QPushButton::clicked, this, [this] { NaarPoule(sessie_->Poule() + 1); });
    connect(vorigeRonde, &QPushButton::clicked, this, [this] { NaarRonde(sessie_->Ronde() - 1); });
    // The next round is at most one past the last round entered and never beyond two cycles. With
    // LaatsteRonde 3 and RondenPerCyclus 5, round 3 gives min(4, 4, 10) = 4; from round 4 it gives
    // min(5, 4, 10) = 4, the round already shown, and NaarRonde does nothing.
    connect(volgendeRonde, &QPushButton::clicked, this, [this] {
        NaarRonde(std::min({sessie_->Ronde() + 1, sessie_->LaatsteRonde() + 1, 2 * sessie_->RondenPerCyclus()}));
    });
    return boven;
}

// The pool's teams and the button that chooses one.
QLayout* TTeamuitslagenForm::BouwTeamkolom()
{
    auto* links = new QVBoxLayout;
    Teams = benoemd::VasteLijst(this);
    Teams->setObjectName(QStringLiteral("MyListView1"));
    Teams->setHeaderLabels({QStringLiteral("Teams")});
    Selecteer = benoemd::Knop(this, 8, QStringLiteral("&Selecteer"));
    links->addWidget(VetKop(this, 4, QStringLiteral("Teams")));
    links->addWidget(Teams, 1);
    links->addWidget(Selecteer, 0, Qt::AlignHCenter);
    return links;
}

// The round's matches, and under them the date and the board points.
QLayout* TTeamuitslagenForm::BouwWedstrijdkolom()
{
    auto* rechts = new QVBoxLayout;
    auto* koppen = new QHBoxLayout;
    NieuweRonde = VetKop(this, 6, QStringLiteral("Nieuwe ronde!"));
    koppen->addWidget(VetKop(this, 5, QStringLiteral("Wedstrijden")));
    koppen->addStretch(1);
    koppen->addWidget(NieuweRonde);
    rechts->addLayout(koppen);
    Wedstrijden = benoemd::VasteLijst(this);
    Wedstrijden->setObjectName(QStringLiteral("MyListView2"));
    Wedstrijden->setHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Thuis"), QString(), QStringLiteral("Uit"), QStringLiteral("Uitslag")});
    rechts->addWidget(Wedstrijden, 1);

    auto* onder = new QHBoxLayout;
    // TDatumVeld brings the text box, its button and the calendar; they are placed one by one in
    // the layouts below.
    Datum = std::make_unique<TDatumVeld>(this, p_.Formaatinstellingen, p_.Vandaag, 2, 16);
    Verwijder = benoemd::Knop(this, 9, QStringLiteral("&Verwijder"));
    auto* datumKolom = new QVBoxLayout;
    auto* datumRij = new QHBoxLayout;
    datumRij->addWidget(benoemd::Label(this, 9, QStringLiteral("Datum:"), Datum->Veld));
    datumRij->addWidget(Datum->Veld);
    datumRij->addWidget(Datum->Knop);
    datumRij->addWidget(Verwijder);
    datumKolom->addLayout(datumRij);
    datumKolom->addWidget(Datum->Kalender);
    datumKolom->addStretch(1);
    onder->addLayout(datumKolom);
    onder->addStretch(1);

    onder->addWidget(BouwBordpunten());
    rechts->addLayout(onder);
    return rechts;
}

// The keys that move the board points of the home and the away team, and the adjourned and no-result keys.
QWidget* TTeamuitslagenForm::BouwBordpunten()
{
    Bordpunten = new QGroupBox(QStringLiteral("Bordpunten:"), this);
    Bordpunten->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QGridLayout(Bordpunten);
    // The board points' keys: buttons that a click leaves the focus where it is with (Tab reaches them), each
    // running its key and handing the focus back to the matches.
    const std::pair<QPushButton*, teamuitslag::Toets> toetsen[] = {
        {benoemd::Knop(this, 10, QStringLiteral("< (F1)")), teamuitslag::Toets::ThuisOmlaag},
        {benoemd::Knop(this, 11, QStringLiteral("> (F2)")), teamuitslag::Toets::ThuisOmhoog},
        {benoemd::Knop(this, 12, QStringLiteral("Afgebroken (F3)")), teamuitslag::Toets::Afgebroken},
        {benoemd::Knop(this, 13, QStringLiteral("Geen uitslag (F4)")), teamuitslag::Toets::GeenUitslag},
        {benoemd::Knop(this, 14, QStringLiteral("< (F9)")), teamuitslag::Toets::UitOmlaag},
        {benoemd::Knop(this, 15, QStringLiteral("> (F10)")), teamuitslag::Toets::UitOmhoog},
    };
    // The order of the array matters: the layout below picks the buttons by index, 0 and 1 for the
    // home team, 2 and 3 for the adjourned and no-result keys, 4 and 5 for the away team.
    for (const auto& [knop, t] : toetsen) {
        knop->setFocusPolicy(Qt::TabFocus);
        // The key is copied into the lambda, since the loop's binding is gone by the time a click
        // comes.
        connect(knop, &QPushButton::clicked, this, [this, t = t] { Toets(t); });
    }
    g->addWidget(benoemd::Label(this, 7, QStringLiteral("Thuisteam:")), 0, 0);
    g->addWidget(toetsen[0].first, 0, 1);
    g->addWidget(toetsen[1].first, 0, 2);
    Afgebroken = toetsen[2].first;
    g->addWidget(Afgebroken, 0, 3);
    g->addWidget(toetsen[3].first, 0, 4);
    UitLabel = benoemd::Label(this, 8, QStringLiteral("Uitteam:"));
    UitOmlaag = toetsen[4].first;
    UitOmhoog = toetsen[5].first;
    g->addWidget(UitLabel, 1, 0);
    g->addWidget(UitOmlaag, 1, 1);
    g->addWidget(UitOmhoog, 1, 2);
    return Bordpunten;
}

QLayout* TTeamuitslagenForm::BouwKnoppenbalk()
{
    auto* knoppen = new QHBoxLayout;
    Opslaan = benoemd::Knop(this, 1, QStyle::SP_DialogSaveButton, QStringLiteral("OK"), QStringLiteral("Sla op en sluit af"));
    QPushButton* help = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    Annuleer = benoemd::Knop(this, 3, QStyle::SP_DialogCancelButton, QStringLiteral("Annuleer"), QStringLiteral("Annuleer"));
    knoppen->addStretch(1);
    for (QPushButton* k : {Opslaan, help, Annuleer})
        knoppen->addWidget(k);
    HelpBij(help, d_, HelpOnderwerp::BondsCompTeamUitslagen);
    return knoppen;
}

// After the text pass: the lists' headings, the season in the title, and the keys this season allows.
void TTeamuitslagenForm::PasTekstenToe()
{
    // Taken after the text pass and before the season is added, so that basistitel_ holds the
    // title without a season.
    basistitel_ = windowTitle();
    Teams->setHeaderLabels({p_.Bericht(invoerform::KopTeams)});
    Wedstrijden->setHeaderLabels({p_.Bericht(invoerform::KopDatum), p_.Bericht(invoerform::KopThuis), QString(), p_.Bericht(invoerform::KopUit),
                                  p_.Bericht(invoerform::KopUitslag)});
    Teams->setColumnWidth(0, 200);
    Datum->Veld->setMinimumWidth(100);
    Datum->Knop->setMaximumWidth(32);
    setWindowTitle(basistitel_ + QLatin1Char(' ') + p_.Seizoen());
    // When the season needs no separate choice for the away team, its label and both buttons are
    // hidden. Toetsafhandeling looks at the buttons' visibility, so F9 and F10 then do nothing
    // either.
    const bool uitKeuze = teamuitslag::UitKeuzeNodig(p_.Jaargegevens);
    for (QWidget* w : std::initializer_list<QWidget*>{UitLabel, UitOmlaag, UitOmhoog})
        w->setVisible(uitKeuze);
    // The F3 button stays in place with another text and a tooltip that explains it. It still
    // sends Toets::Afgebroken, so what the key does to the match is decided in the session.
    if (!p_.Jaargegevens.ExternAfbrekenToegestaan) {
        Afgebroken->setText(p_.Bericht(tekst::Woorden::Remise) + QStringLiteral(" (F3)"));
        Afgebroken->setToolTip(p_.Bericht(invoerform::AfbrekenNietToegestaan));
    }
}

void TTeamuitslagenForm::Verbind()
{
    connect(Opslaan, &QPushButton::clicked, this, &TTeamuitslagenForm::OpslaanEnSluiten);
    VerbindAnnuleer(*this, Annuleer);
    connect(Selecteer, &QPushButton::clicked, this, &TTeamuitslagenForm::KiesTeam);
    connect(Teams, &QTreeWidget::itemDoubleClicked, this, [this] { KiesTeam(); });
    connect(Verwijder, &QPushButton::clicked, this, &TTeamuitslagenForm::VerwijderWedstrijd);
    // The poule number is read from the item's data, not from its index: index 0 carries poule 1.
    connect(Poules, &QComboBox::activated, this, [this](int i) {
        if (!bezig_)
            NaarPoule(Poules->itemData(i).toInt());
    });
    connect(Ronden, &QComboBox::activated, this, [this](int i) {
        if (!bezig_)
            NaarRonde(Ronden->itemData(i).toInt());
    });
    // Keeps the date box in step with the selected match. During Toon the guard skips this, and
    // Toon sets the date itself once the rows are in place.
    connect(Wedstrijden, &TMyListView::Gekozen, this, [this] {
        if (!bezig_ && Gekozen() >= 0)
            Datum->ZetDatum(sessie_->Wedstrijden()[size_t(Gekozen())].datum);
    });
    connect(Datum->Veld, &QLineEdit::editingFinished, this, &TTeamuitslagenForm::DatumIngevoerd);
    connect(Datum.get(), &TDatumVeld::Gekozen, this, &TTeamuitslagenForm::DatumIngevoerd);
}

// Defined here because the header only declares TDatumVeld, and the unique_ptr needs the full type
// to delete it.
TTeamuitslagenForm::~TTeamuitslagenForm() = default;

// The selected match as an index into the session's matches, or -1 without a usable selection. The
// upper bound guards callers that index the vector directly, should the list hold more rows than
// the session.
int TTeamuitslagenForm::Gekozen() const
{
    const int i = GekozenPositie(Wedstrijden);
    return i >= 0 && i < int(sessie_->Wedstrijden().size()) ? i : -1;
}

// Fills all widgets again from the session and selects row `gekozen`, clamped to the rows there
// are. Callers may therefore pass -1 from Gekozen or a position just past the end. It changes
// nothing in the session.
void TTeamuitslagenForm::Toon(int gekozen)
{
    bezig_ = true;
    const TeamUitslagenSessie& s = *sessie_;
    Klasse->setText(s.Klasse());
    Poules->clear();
    // A season with no poules still gets one entry, so the box is not left empty.
    for (int i = 1; i <= std::max(1, o_.AantalPoules()); ++i)
        Poules->addItem(QString::number(i), i);
    Poules->setCurrentIndex(s.Poule() - 1);
    Ronden->clear();
    for (int i = 1; i <= s.AantalRonden(); ++i)
        Ronden->addItem(QString::number(i), i);
    Ronden->setCurrentIndex(std::max(0, s.Ronde() - 1));
    NieuweRonde->setVisible(s.NieuweRonde());

    Teams->clear();
    for (const UitslagTeam& t : s.Teams()) {
        auto* item = new QTreeWidgetItem(Teams, {t.Teamnaam});
        // The number goes along as item data, because the visible text is only the name and
        // KiesTeam needs the number.
        item->setData(0, Qt::UserRole, t.TeamNummer);
    }
    Wedstrijden->clear();
    for (const TeamMatch& m : s.Wedstrijden()) {
        auto* item = new QTreeWidgetItem(Wedstrijden, {m.datum.isValid() ? m.datum.toString(QStringLiteral("dd-MM-yyyy")) : QString(),
                                                       s.Naam(m.thuis), QStringLiteral("-"), s.Naam(m.uit), s.UitslagTekst(m)});
        item->setTextAlignment(4, Qt::AlignRight);
    }
    // Columns are first fitted to their contents; the minimum of 160 for the home and away names
    // has to follow, as fitting would undo it.
    for (int k = 0; k < Wedstrijden->columnCount(); ++k)
        Wedstrijden->resizeColumnToContents(k);
    Wedstrijden->setColumnWidth(1, std::max(Wedstrijden->columnWidth(1), 160));
    Wedstrijden->setColumnWidth(3, std::max(Wedstrijden->columnWidth(3), 160));
    if (Teams->topLevelItemCount() > 0)
        Teams->setCurrentItem(Teams->topLevelItem(0));
    const int n = Wedstrijden->topLevelItemCount();
    if (n > 0) {
        // With three matches, a request for row 3 selects row 2, and -1 selects row 0. The date
        // box gets the date of that same row.
        Wedstrijden->setCurrentItem(Wedstrijden->topLevelItem(std::clamp(gekozen, 0, n - 1)));
        Datum->ZetDatum(s.Wedstrijden()[size_t(std::clamp(gekozen, 0, n - 1))].datum);
    } else
        Datum->ZetDatum({});
    bezig_ = false;
}

// Passes the selected team to the session, which pairs teams into matches: a match is first opened
// and later completed by its away team. Afterwards the focus goes to where the next input is
// expected.
void TTeamuitslagenForm::KiesTeam()
{
    const int team = GekozenNummer(Teams);
    if (team == 0)
        return;
    const TeamUitslagenSessie::Keuze k = sessie_->Kies(team);
    // Counted after Kies, so that a match just added is the one selected.
    const int laatste = int(sessie_->Wedstrijden().size()) - 1;
    if (k == TeamUitslagenSessie::Keuze::NieuweWedstrijd || k == TeamUitslagenSessie::Keuze::Compleet)
        Toon(laatste);
    // A round is full when no away team is awaited and half the poule's teams, rounded down, have
    // a match: 3 matches for 6 teams and also for 7. Without the first test, the last match would
    // count as soon as its home team was chosen. A full round moves the focus to the first match
    // for the scores; otherwise the team search starts again.
    const bool rondeVol = !sessie_->WachtOpUitTeam()
        && int(sessie_->Wedstrijden().size()) >= p_.Poulegegevens.Gegevens[sessie_->Poule()].AantalTeamsInPoule / 2;
    if (rondeVol && laatste >= 0) {
        Wedstrijden->setCurrentItem(Wedstrijden->topLevelItem(0));
        Wedstrijden->setFocus();
    } else {
        Teams->setFocus();
        Teams->StartSearch();
    }
}

// The same position is selected again after the removal, so the next match takes the place of the
// removed one. Removing row 2 of three leaves two rows, and Toon selects row 1.
void TTeamuitslagenForm::VerwijderWedstrijd()
{
    const int i = Gekozen();
    if (i < 0)
        return;
    sessie_->Verwijder(i);
    Toon(i);
    Wedstrijden->setFocus();
}

// Applies a score key to the selected match. The no-result key moves on to the next row, so that a
// series of matches can be marked by repeating it; on the last row Toon's clamp keeps the
// selection there. Other keys stay on the match, as its points may need several presses.
void TTeamuitslagenForm::Toets(teamuitslag::Toets t)
{
    const int i = Gekozen();
    if (i < 0)
        return;
    sessie_->Toets(i, t);
    Toon(t == teamuitslag::Toets::GeenUitslag ? i + 1 : i);
    Wedstrijden->setFocus();
}

// Runs when the date box is left or confirmed, when a date is picked, and from the closer before
// its question. It does nothing without a selected match or while Toon is filling.
void TTeamuitslagenForm::DatumIngevoerd()
{
    const int i = Gekozen();
    if (i < 0 || bezig_)
        return;
    const std::optional<QDate> d = Datum->Datum();
    if (!d) {
        Formberichten(o_.kern()).Meld(MessageKind::Warning, invoerform::DatumOngeldig, DatumVorm(p_));
        // An unreadable date is not kept: the box goes back to the date the session has for this
        // match.
        Datum->ZetDatum(sessie_->Wedstrijden()[size_t(i)].datum);
        return;
    }
    sessie_->ZetDatum(i, *d);
    Toon(i);
}

// True lets the step go on. NaarPoule and NaarRonde ask this before Open takes the session to
// another round.
bool TTeamuitslagenForm::VraagOpslaanVoorStap()
{
    return MagVerder(p_.ui, *sessie_, p_.Bericht(invoerform::Opslaan), {}, MessageKind::Warning);
}

// Out of range, as 0 is from the previous button at poule 1, gives a message. That path and a
// declined question both call Toon, because the selector may already show the poule that was not
// opened.
void TTeamuitslagenForm::NaarPoule(int poule)
{
    if (poule == sessie_->Poule())
        return;
    if (poule < 1 || poule > o_.AantalPoules()) {
        Formberichten(o_.kern()).Meld(MessageKind::Warning, invoerform::KiesUitteam);
        Toon(Gekozen());
        return;
    }
    if (!VraagOpslaanVoorStap()) {
        Toon(Gekozen());
        return;
    }
    // A poule opens at its last entered round; one without entered rounds has 0 there and opens at
    // round 1. The range check above has to come before this index.
    sessie_->Open(poule, std::max(1, p_.Poulegegevens.Gegevens[poule].LaatstIngevoerdeTeamRonde));
    Toon();
    Wedstrijden->setFocus();
}

// A round below 1, as the previous button asks for at round 1, is ignored without a message, and
// so is the round already shown.
void TTeamuitslagenForm::NaarRonde(int ronde)
{
    if (ronde < 1 || ronde == sessie_->Ronde())
        return;
    // The question about unsaved changes comes first; MagNaarRonde is asked only if the user may
    // go on. A refusal by either puts the selector back on the session's round.
    if (!VraagOpslaanVoorStap() || !sessie_->MagNaarRonde(ronde)) {
        Toon(Gekozen());
        return;
    }
    sessie_->Open(sessie_->Poule(), ronde);
    Toon();
    if (Wedstrijden->topLevelItemCount() > 0)
        Wedstrijden->setFocus();
    else
        Teams->setFocus();
}

// Closes only when the round is complete and, if it was changed, has been stored. An incomplete
// round or a failed save leaves the dialog open with its input; an unchanged round closes without
// a write.
void TTeamuitslagenForm::OpslaanEnSluiten()
{
    if (!sessie_->Compleet())
        return;
    if (sessie_->Gewijzigd() && !sessie_->Opslaan())
        return;
    accept();
}

SessieSluiter TTeamuitslagenForm::Sluiter()
{
    // A date typed and not yet left is taken as leaving its box takes it, before the question.
    return SessieSluiter(*this, p_.ui, *sessie_, p_.Bericht(invoerform::Opslaan)).VoorVraag([this] { DatumIngevoerd(); });
}

void TTeamuitslagenForm::BijEinde(int)
{
    // A round stored while the dialog was open: the standings are made again, however it closes.
    if (sessie_->Opgeslagen()) {
        TTeamsSorterenForm sorteren(p_, d_, this);
        sorteren.Voer();
    }
}

// Serves keys pressed while the focus is outside the two lists, whose keys pass through
// eventFilter first.
void TTeamuitslagenForm::Toetsdruk(QKeyEvent* e)
{
    if (!Toetsafhandeling(e, Wedstrijden->hasFocus()))
        TSessieDialoog::Toetsdruk(e);
}

// Returning true keeps the key from the list. The list it came from tells whether the score keys
// may act.
bool TTeamuitslagenForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && (o == Wedstrijden || o == Teams) && Toetsafhandeling(static_cast<QKeyEvent*>(e), o == Wedstrijden))
        return true;
    return QDialog::eventFilter(o, e);
}

// Function keys and keypad keys are brought to one number k: F1 to F10 give 1 to 10, keypad 1 to 9
// give the same numbers and the keypad asterisk gives 10. So F3 and keypad 3 both reach case 3.
// Digits typed outside the keypad stay 0 and go to the control.
bool TTeamuitslagenForm::Toetsafhandeling(QKeyEvent* e, bool opLijst)
{
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    int k = 0;
    if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F10)
        k = e->key() - Qt::Key_F1 + 1;
    else if (keypad && e->key() >= Qt::Key_1 && e->key() <= Qt::Key_9)
        k = e->key() - Qt::Key_0;
    else if (keypad && e->key() == Qt::Key_Asterisk)
        k = 10;
    switch (k) {
    // Away from the match list the score keys are still reported as handled, so they have no
    // effect there and do not reach the control.
    case 1: if (opLijst) Toets(teamuitslag::Toets::ThuisOmlaag); return true;
    case 2: if (opLijst) Toets(teamuitslag::Toets::ThuisOmhoog); return true;
    case 3: if (opLijst) Toets(teamuitslag::Toets::Afgebroken); return true;
    case 4: if (opLijst) Toets(teamuitslag::Toets::GeenUitslag); return true;
    case 5: NaarPoule(sessie_->Poule() - 1); return true;
    case 6: NaarPoule(sessie_->Poule() + 1); return true;
    case 7: NaarRonde(sessie_->Ronde() - 1); return true;
    case 8: NaarRonde(std::min({sessie_->Ronde() + 1, sessie_->LaatsteRonde() + 1, 2 * sessie_->RondenPerCyclus()})); return true;
    // Pressed while the away buttons are hidden, the key is used up without changing the match.
    case 9: if (opLijst && UitOmlaag->isVisible()) Toets(teamuitslag::Toets::UitOmlaag); return true;
    case 10: if (opLijst && UitOmhoog->isVisible()) Toets(teamuitslag::Toets::UitOmhoog); return true;
    default: break;
    }
    // Delete acts only on the match list, so in the date box it keeps its normal editing use.
    if (opLijst && (e->key() == Qt::Key_Delete || (keypad && e->key() == Qt::Key_Period))) {
        VerwijderWedstrijd();
        return true;
    }
    return false;
}

} // namespace club
