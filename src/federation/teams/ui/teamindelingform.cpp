// The team pairing dialog.
#include "teamindelingform.h"

#include "bondsteamsui.h"
#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/rijkleuren.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/schaal.h"
#include "app/ui/kit/tabvolgorde.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "federation/teams/engine/teamschema.h"
#include "platform/format.h"
#include "platform/utils.h"
#include "tekst/federationteams.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using benoemd::Knop;
using benoemd::Label;
using namespace bondsteams;

namespace indelingform = tekst::BondsTeamIndeling;

// Shows one round of one pool from a TeamIndelingSessie and turns clicks and keys into calls on
// it. The session holds the lines; after a change Toon rebuilds the lists from it, with tonen_ set
// so that the rebuild is not mistaken for user input. Changes of pool or round go through GaNaar,
// which asks about unsaved lines first. Dates typed or picked enter through DatumGetypt, and the
// list exports share LeegGemeld and Beschrijving.
TTeamIndelingForm::TTeamIndelingForm(Programma& p, Diensten& d, QWidget* parent) : TSessieDialoog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("TeamIndelingForm"));
    const Schaal S(*this);
    sessie_ = std::make_unique<TeamIndelingSessie>(BondsteamsOmgevingVan(p));
    auto* v = new QVBoxLayout(this);

    auto* kop = new QHBoxLayout;
    const auto combo = [&](int nr, int breedte) {
        auto* c = new TMyComboBox(this);
        c->setObjectName(QStringLiteral("MyComboBox%1").arg(nr));
        c->setMinimumWidth(S(breedte));
        return c;
    };
    pouleKeuze = combo(1, 60);
    rondeKeuze = combo(2, 60);
    klasseVak = benoemd::Edit(this, 1);
    klasseVak->setReadOnly(true);
    klasseVak->setMaximumWidth(S(70));
    QPushButton* vorigePoule = Knop(this, 6, QStyle::SP_ArrowLeft);
    QPushButton* volgendePoule = Knop(this, 7, QStyle::SP_ArrowRight);
    QPushButton* vorigeRonde = Knop(this, 8, QStyle::SP_ArrowLeft);
    QPushButton* volgendeRonde = Knop(this, 9, QStyle::SP_ArrowRight);
    for (QWidget* w : std::initializer_list<QWidget*>{Label(this, 2, QStringLiteral("Poule:")), pouleKeuze, vorigePoule, volgendePoule,
                                                      Label(this, 1, QStringLiteral("Klasse:")), klasseVak,
                                                      Label(this, 3, QStringLiteral("Ronde:")), rondeKeuze, vorigeRonde, volgendeRonde})
        kop->addWidget(w);
    kop->addStretch(1);
    v->addLayout(kop);

    auto* midden = new QGridLayout;
    teams = new TMyListView(this);
    teams->setObjectName(QStringLiteral("MyListView1"));
    teams->setRootIsDecorated(false);
    teams->setColumnCount(1);
    teams->setHeaderLabels({QStringLiteral("Teams")});
    teams->setMinimumWidth(S(220));
    ZetRijKleuren(teams);
    // The team list and the match list get the filter, since they would otherwise receive the
    // function and keypad keys themselves.
    teams->installEventFilter(this);
    wedstrijden = new TMyListView(this);
    wedstrijden->setObjectName(QStringLiteral("MyListView2"));
    wedstrijden->setRootIsDecorated(false);
    wedstrijden->setColumnCount(4);
    // The third column has no heading: it holds the dash between the home and away team.
    wedstrijden->setHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Thuis"), QString(), QStringLiteral("Uit")});
    const int breedtes[] = {S(100), S(200), S(20), S(200)};
    for (int k = 0; k < 4; ++k)
        wedstrijden->setColumnWidth(k, breedtes[k]);
    wedstrijden->setMinimumWidth(S(100 + 200 + 20 + 200 + 4));
    ZetRijKleuren(wedstrijden);
    wedstrijden->installEventFilter(this);
    nieuweRondeLabel = Label(this, 6, QStringLiteral("Nieuwe ronde!"));
    nieuweRondeLabel->setStyleSheet(QStringLiteral("color: red"));
    QPushButton* selecteer = Knop(this, 10, QStyle::SP_ArrowRight);
    QPushButton* verwijder = Knop(this, 12, QStyle::SP_TrashIcon);
    // Taking a team is the default action here, not saving, so that Enter can be used repeatedly
    // while pairing.
    selecteer->setDefault(true);
    auto* kalender = new QCalendarWidget(this);
    kalender->setObjectName(QStringLiteral("MonthCalendar1"));
    kalender->hide();
    const Omgeving kern = Omgeving::Van(p);
    Datum = std::make_unique<TDatumVeld>(benoemd::Edit(this, 2), Knop(this, 11, QStyle::SP_FileDialogDetailedView), kalender, kern.formaat,
                                         kern.vandaag);
    Datum->Veld->setMaxLength(10);
    midden->addWidget(Label(this, 4, QStringLiteral("Teams")), 0, 0);
    midden->addWidget(teams, 1, 0, 3, 1);
    midden->addWidget(selecteer, 1, 1, Qt::AlignTop);
    auto* indelingKop = new QHBoxLayout;
    indelingKop->addWidget(Label(this, 5, QStringLiteral("Indeling"))); // not a table
    indelingKop->addWidget(nieuweRondeLabel);
    indelingKop->addStretch(1);
    midden->addLayout(indelingKop, 0, 2);
    midden->addWidget(wedstrijden, 1, 2);
    auto* datumRij = new QHBoxLayout;
    datumRij->addWidget(Label(this, 7, QStringLiteral("Datum:")));
    datumRij->addWidget(Datum->Veld);
    datumRij->addWidget(Datum->Knop);
    datumRij->addWidget(verwijder);
    datumRij->addStretch(1);
    midden->addLayout(datumRij, 2, 2);
    midden->addWidget(Datum->Kalender, 3, 2, Qt::AlignLeft);
    v->addLayout(midden, 1);

    auto* schema = new QHBoxLayout;
    eersteRondeKeuze = combo(3, 60);
    QPushButton* maak = Knop(this, 13, QStyle::SP_FileDialogNewFolder);
    QPushButton* alle = Knop(this, 14, QStyle::SP_TrashIcon);
    QPushButton* vorigeStart = Knop(this, 15, QStyle::SP_ArrowLeft);
    QPushButton* volgendeStart = Knop(this, 16, QStyle::SP_ArrowRight);
    for (QWidget* w : std::initializer_list<QWidget*>{maak, alle, Label(this, 8, QStringLiteral("Startronde:")), eersteRondeKeuze, vorigeStart, volgendeStart})
        schema->addWidget(w);
    schema->addStretch(1);
    v->addLayout(schema);

    auto* balk = new QHBoxLayout;
    QPushButton* help = Knop(this, 2, QStyle::SP_DialogHelpButton);
    help->setIcon(HelpIcoon());
    QPushButton* tekst = Knop(this, 4, QStyle::SP_FileIcon);
    QPushButton* html = Knop(this, 5, QStyle::SP_FileLinkIcon);
    QPushButton* print = Knop(this, 17, PrintIcoon());
    QPushButton* slaOp = Knop(this, 1, QStyle::SP_DialogSaveButton);
    QPushButton* annuleer = Knop(this, 3, QStyle::SP_DialogCancelButton);
    for (QPushButton* k : {help, tekst, html, print})
        balk->addWidget(k);
    balk->addStretch(1);
    balk->addWidget(slaOp);
    balk->addWidget(annuleer);
    v->addLayout(balk);
    ZetTabVolgorde(*this);

    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, indelingform::LijstLeeg);
    LeesObjectTekst(p, indelingform::plaats, this);
    titel_ = windowTitle();
    setWindowTitle(titel_ + QLatin1Char(' ') + Omgeving::Van(p).Seizoen());

    HelpBij(help, d_, HelpOnderwerp::TeamIndeling);
    connect(selecteer, &QPushButton::clicked, this, &TTeamIndelingForm::Selecteer);
    connect(teams, &QTreeWidget::itemDoubleClicked, this, [this] { Selecteer(); });
    connect(verwijder, &QPushButton::clicked, this, &TTeamIndelingForm::VerwijderRegel);
    // Round 0 is a filler: for another pool GaNaar ignores the round and lets ToonPoule choose it.
    connect(vorigePoule, &QPushButton::clicked, this, [this] { GaNaar(sessie_->Poule() - 1, 0); });
    connect(volgendePoule, &QPushButton::clicked, this, [this] { GaNaar(sessie_->Poule() + 1, 0); });
    connect(vorigeRonde, &QPushButton::clicked, this, [this] { GaNaar(sessie_->Poule(), sessie_->Ronde() - 1); });
    connect(volgendeRonde, &QPushButton::clicked, this, &TTeamIndelingForm::VolgendeRonde);
    // Pools and rounds are listed from 1, so index + 1 is the number. Choosing the pool already
    // shown passes round 0, which GaNaar treats as out of range and answers with a redraw.
    connect(pouleKeuze, &QComboBox::activated, this, [this](int i) { GaNaar(i + 1, 0); });
    connect(rondeKeuze, &QComboBox::activated, this, [this](int i) { GaNaar(sessie_->Poule(), i + 1); });
    // The start round stops at the ends of the list and does not wrap. It changes nothing in the
    // session until MaakIndeling reads it.
    connect(vorigeStart, &QPushButton::clicked, this, [this] { eersteRondeKeuze->setCurrentIndex(std::max(0, eersteRondeKeuze->currentIndex() - 1)); });
    connect(volgendeStart, &QPushButton::clicked, this,
            [this] { eersteRondeKeuze->setCurrentIndex(std::min(eersteRondeKeuze->count() - 1, eersteRondeKeuze->currentIndex() + 1)); });
    connect(maak, &QPushButton::clicked, this, &TTeamIndelingForm::MaakIndeling);
    connect(alle, &QPushButton::clicked, this, &TTeamIndelingForm::VerwijderAlle);
    connect(tekst, &QPushButton::clicked, this, &TTeamIndelingForm::MaakTekstbestand);
    connect(html, &QPushButton::clicked, this, &TTeamIndelingForm::MaakHTMLbestand);
    connect(print, &QPushButton::clicked, this, &TTeamIndelingForm::PrintLijst);
    connect(slaOp, &QPushButton::clicked, this, &TTeamIndelingForm::SlaOpEnSluit);
    VerbindAnnuleer(*this, annuleer);
    connect(Datum->Veld, &QLineEdit::editingFinished, this, &TTeamIndelingForm::DatumGetypt);
    // A date picked in the calendar takes the same path as a typed one, so both get the same
    // checks.
    connect(Datum.get(), &TDatumVeld::Gekozen, this, [this](QDate) { DatumGetypt(); });
    connect(wedstrijden, &TMyListView::Gekozen, this, [this] {
        const int i = GekozenPositie(wedstrijden);
        // Selecting a line loads its date into the date box. The tonen_ test skips selections made
        // by Toon's rebuild, and the bounds test covers a list without a current line.
        if (!tonen_ && i >= 0 && i < int(sessie_->Regels().size()))
            Datum->ZetDatum(sessie_->Regels()[size_t(i)].datum);
    });
    resize(S(900), S(520));
    Toon();
}

TTeamIndelingForm::~TTeamIndelingForm() = default;

void TTeamIndelingForm::Toon()
{
    // Clearing and refilling the lists moves their selection, which can raise Gekozen halfway
    // through. The flag keeps that handler and DatumGetypt quiet until the controls agree with the
    // session again.
    tonen_ = true;
    const TeamIndelingSessie& s = *sessie_;
    const BondsteamsOmgeving om = BondsteamsOmgevingVan(p_);
    pouleKeuze->clear();
    // The pool count from the settings is held between 0 and MaxPoules. GaNaar uses the resulting
    // item count as its upper limit for a pool.
    for (int i = 1; i <= std::clamp(p_.Jaargegevens.AantalPoules, 0, int(TPoulegeg::MaxPoules)); ++i)
        pouleKeuze->addItem(QString::number(i));
    pouleKeuze->setCurrentIndex(s.Poule() - 1);
    klasseVak->setText(om.Poule(s.Poule()).Klasse);
    rondeKeuze->clear();
    for (int r = 1; r <= s.HoogsteRonde(); ++r)
        rondeKeuze->addItem(QString::number(r));
    rondeKeuze->setCurrentIndex(s.Ronde() - 1);
    // Read before clear(), which drops the current index. The choice survives a redraw while the
    // list is long enough: index 4 comes back with 5 rounds, but with 3 rounds the list returns to
    // index 0.
    const int start = std::max(0, eersteRondeKeuze->currentIndex());
    eersteRondeKeuze->clear();
    // At least one start round is offered, even for a pool without teams, so the list has a valid
    // index for MaakIndeling.
    for (int r = 1; r <= std::max(1, bond::schema::RondenEnkeleCompetitie(int(s.Teams().size()))); ++r)
        eersteRondeKeuze->addItem(QString::number(r));
    eersteRondeKeuze->setCurrentIndex(start < eersteRondeKeuze->count() ? start : 0);
    const int gekozenTeam = std::max(0, GekozenPositie(teams));
    teams->clear();
    for (const bond::BondsTeam& t : s.Teams()) {
        auto* item = new QTreeWidgetItem(teams, {t.Teamnaam});
        // The row carries the team number, because Selecteer must pass that number and not the
        // row's position.
        item->setData(0, Qt::UserRole, t.TeamNummer);
    }
    // Keeps the position within the new list: position 7 with 6 teams becomes 5. Without teams the
    // index is -1, topLevelItem returns null and nothing is selected.
    if (QTreeWidgetItem* item = teams->topLevelItem(std::min(gekozenTeam, teams->topLevelItemCount() - 1)))
        teams->setCurrentItem(item);
    const int gekozenRegel = GekozenPositie(wedstrijden);
    wedstrijden->clear();
    // An open line has away team 0 and shows an empty cell there; a line without a date shows an
    // empty date. The list owns the items created on it.
    for (const IndelingsRegel& r : s.Regels())
        new QTreeWidgetItem(wedstrijden, {r.datum.isValid() ? FormatDate(r.datum, Omgeving::Van(p_).formaat) : QString(),
                                          s.TeamNaam(r.thuis), QStringLiteral("-"), r.uit ? s.TeamNaam(r.uit) : QString()});
    nieuweRondeLabel->setVisible(s.Regels().empty());
    // Keeps the selected line near where it was. After the last of 4 lines is removed, position 3
    // is clamped to 2; with no selection, -1 becomes 0. The inner max keeps the upper bound at 0
    // for an empty round, as std::clamp needs a bound no lower than the first.
    const int regel = std::clamp(gekozenRegel, 0, std::max(0, int(s.Regels().size()) - 1));
    if (QTreeWidgetItem* item = wedstrijden->topLevelItem(regel)) {
        wedstrijden->setCurrentItem(item);
        // The date is set here directly because the Gekozen handler ignores selections while
        // tonen_ is set.
        Datum->ZetDatum(s.Regels()[size_t(regel)].datum);
    } else {
        Datum->ZetDatum({});
    }
    tonen_ = false;
}

void TTeamIndelingForm::Selecteer()
{
    QTreeWidgetItem* item = teams->currentItem();
    if (!item)
        return;
    // A team that is not taken leaves the lists as they are, so a redraw is needed only on
    // success.
    if (sessie_->NeemTeam(item->data(0, Qt::UserRole).toInt())) {
        Toon();
        // Toon restored the old position, so the selection is moved to the last line, the one a
        // taken team goes into. With tonen_ cleared again, this selection also loads that line's
        // date.
        if (QTreeWidgetItem* laatste = wedstrijden->topLevelItem(wedstrijden->topLevelItemCount() - 1))
            wedstrijden->setCurrentItem(laatste);
    }
    // Focus returns to the teams after a refusal as well, ready for the next choice.
    teams->setFocus();
}

void TTeamIndelingForm::VerwijderRegel()
{
    sessie_->VerwijderRegel(GekozenPositie(wedstrijden));
    // Toon clamps the old position, so the line that moved up, or else the new last line, becomes
    // the current one and the date box follows it.
    Toon();
}

void TTeamIndelingForm::DatumGetypt()
{
    // Without lines there is nothing to date, so text left in the box is ignored and raises no
    // message.
    if (tonen_ || sessie_->Regels().empty())
        return;
    const std::optional<QDate> d = Datum->Datum();
    // An empty optional means the text could not be read as a date. The session is left alone and
    // the message adds the expected form.
    if (!d) {
        p_.ui.message(MessageKind::Error, p_.Bericht(indelingform::DatumOngeldig) + QLatin1Char(' ') + DatumVorm(p_));
        return;
    }
    sessie_->ZetDatum(std::max(0, GekozenPositie(wedstrijden)), *d);
    Toon();
}

void TTeamIndelingForm::GaNaar(int poule, int ronde)
{
    TeamIndelingSessie& s = *sessie_;
    const int poules = pouleKeuze->count();
    // The round is checked only within the same pool. With pool 2, round 1 on screen, (2, 0) and
    // (2, 1) just redraw, while (3, 0) goes on. The redraw matters because a combo box may already
    // show a choice that is not followed.
    if (poule < 1 || poule > poules || (poule == s.Poule() && (ronde < 1 || ronde > s.HoogsteRonde() || ronde == s.Ronde()))) {
        Toon();
        return;
    }
    // This must come before the session loads another round, as loading drops unsaved lines. When
    // the user stays, Toon sets the combo boxes back to the round still on screen.
    if (!MagVerder(p_.ui, s, p_.Bericht(indelingform::Opslaan), {}, MessageKind::Warning)) {
        Toon();
        return;
    }
    // For another pool the session picks the first round without results; the round passed in
    // counts only within the current pool.
    if (poule != s.Poule())
        s.ToonPoule(poule);
    else
        s.Toon(poule, ronde);
    Toon();
}

void TTeamIndelingForm::VolgendeRonde()
{
    TeamIndelingSessie& s = *sessie_;
    const int c = s.RondenEnkeleCompetitie();
    // Asks before a new round beyond the single round robin, and only from the last paired round.
    // With c = 5 and round 5 paired last, 5 <= 5 and 5 < 10 lead to the question; from round 3 it
    // is skipped, and at round 10 too, where the limit below applies.
    if (s.Ronde() == s.LaatstIngedeeld() && c <= s.Ronde() && s.Ronde() < 2 * c
        && p_.ui.question(MessageKind::Warning, p_.Bericht(indelingform::VoorbijEnkeleCompetitie), Buttons::YesNoCancel) != Answer::Yes)
        return;
    // The next round may be at most one past the last paired round and at most 2 * c. With c = 5,
    // round 3 on screen and paired last, the minimum of 4, 4 and 10 gives 4. From the unpaired
    // round 4 it is again 4, so GaNaar only redraws. The max keeps round 1 reachable when c is 0.
    GaNaar(s.Poule(), std::min({s.Ronde() + 1, s.LaatstIngedeeld() + 1, std::max(1, 2 * c)}));
}

void TTeamIndelingForm::MaakIndeling()
{
    // False means nothing was written, so the lists still match the session and need no redraw.
    if (sessie_->MaakSchema(eersteRondeKeuze->currentIndex() + 1))
        Toon();
}

void TTeamIndelingForm::VerwijderAlle()
{
    // The session asks for confirmation and refuses a pool with results itself; the dialog only
    // redraws after a deletion.
    if (sessie_->VerwijderAlle())
        Toon();
}

listkit::ListDescription TTeamIndelingForm::Beschrijving() const
{
    QStringList koppen;
    // The headings are read from the match list, so the export carries the same column titles as
    // the screen, the empty one above the dash included.
    for (int k = 0; k < wedstrijden->columnCount(); ++k)
        koppen << wedstrijden->headerItem()->text(k);
    return sessie_->IndelingLijst(windowTitle(), koppen);
}

bool TTeamIndelingForm::LeegGemeld()
{
    // Lines on screen or any paired round are enough for a list, so an empty new round can still
    // export the earlier ones. True means that there was nothing to list and the user has been
    // told.
    if (!sessie_->Regels().empty() || sessie_->LaatstIngedeeld() > 0)
        return false;
    p_.ui.message(MessageKind::Warning, p_.Bericht(indelingform::LijstLeeg));
    return true;
}

bool TTeamIndelingForm::MaakTekstbestand()
{
    // An empty pairing stops here with false, before a description is built or the export starts.
    return !LeegGemeld() && uitvoer_->MaakTekstbestand(Beschrijving());
}

bool TTeamIndelingForm::MaakHTMLbestand()
{
    return !LeegGemeld() && uitvoer_->MaakHTMLbestand(Beschrijving());
}

bool TTeamIndelingForm::PrintLijst()
{
    return !LeegGemeld() && uitvoer_->PrintLijst(Beschrijving());
}

void TTeamIndelingForm::SlaOpEnSluit()
{
    TeamIndelingSessie& s = *sessie_;
    // Without changes the bye question and the store are both skipped, and the dialog simply
    // closes.
    if (s.Gewijzigd()) {
        // OngepaardTeam gives 0 when no team needs mentioning, so the question appears only for a
        // real team number. Any answer other than Yes returns to the pairing with nothing stored.
        if (const int team = s.OngepaardTeam()) {
            if (p_.ui.question(MessageKind::Warning, s.TeamNaam(team) + QLatin1Char(' ') + p_.Bericht(indelingform::TeamZonderWedstrijd),
                               Buttons::YesNo)
                != Answer::Yes)
                return; // the pairing stays, to be completed
        }
        // After a failed store the dialog stays open, so the lines are still there for another
        // attempt.
        if (!s.Opslaan())
            return;
    }
    accept();
}

SessieSluiter TTeamIndelingForm::Sluiter()
{
    // A date typed and not yet left is taken as leaving its box takes it, before the question.
    return SessieSluiter(*this, p_.ui, *sessie_, p_.Bericht(indelingform::Opslaan)).VoorVraag([this] { DatumGetypt(); });
}

bool TTeamIndelingForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool keypad = k->modifiers() & Qt::KeypadModifier;
        // Pairs a function key with its keypad digit: F5 matches from either list, a 5 only when
        // it comes from the keypad.
        const auto is = [&](Qt::Key f, Qt::Key cijfer) { return k->key() == f || (keypad && k->key() == cijfer); };
        TeamIndelingSessie& s = *sessie_;
        if (is(Qt::Key_F5, Qt::Key_5)) {
            GaNaar(s.Poule() - 1, 0);
            return true;
        }
        if (is(Qt::Key_F6, Qt::Key_6)) {
            GaNaar(s.Poule() + 1, 0);
            return true;
        }
        if (is(Qt::Key_F7, Qt::Key_7)) {
            GaNaar(s.Poule(), s.Ronde() - 1);
            return true;
        }
        if (is(Qt::Key_F8, Qt::Key_8)) {
            VolgendeRonde();
            return true;
        }
        // Removal is limited to the match list, so Delete in the team list cannot take away a
        // match. The keypad's decimal key reports a period or a comma depending on the keyboard
        // layout, hence both.
        if (o == wedstrijden && (k->key() == Qt::Key_Delete || (keypad && (k->key() == Qt::Key_Period || k->key() == Qt::Key_Comma)))) {
            VerwijderRegel();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace club

#include "moc_teamindelingform.cpp"
