// The federation team dialogs offscreen, in Dutch and English: the pairing dialog writes the schedule,
// takes a round and asks before unsaved changes go; the club team dialog keeps a club team without a
// federation team; the teams list opens on the season's teams. Each dialog leaves a picture for the eye
// in $TM_SCHERMEN (default: a temporary folder).
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "afgekapt.h"
#include "elkvak.h"
#include "knopbeelden.h"

#include "federation/tabellen/teamregister.h"
#include "federation/tabellen/teamuitslagen.h"
#include "federation/teams/ui/clubteamform.h"
#include "federation/teams/ui/teamindelingform.h"
#include "federation/teams/ui/bondsteamsui.h"
#include "federation/teams/ui/teamlijstform.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/mycontrols.h"
#include "app/records/clubteamgeg.h"
#include "tekst/federationteams.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <algorithm>
#include <functional>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace club::test {
namespace {

struct BondsteamsForms : ::testing::TestWithParam<int> {
    AlgemeenOmgeving o{GetParam()};
    Programma& p = *o.p;

    BondsteamsForms()
    {
        p.Jaargegevens.AantalPoules = 1;
        p.Jaargegevens.AantalTeams = 1;
        p.Poulegegevens.Gegevens[1].AantalTeamsInPoule = 4;
        p.Poulegegevens.Gegevens[1].Klasse = QStringLiteral("2A");
        EXPECT_TRUE(p.Poulegegevens.Write(p.db, p.sel, 1, 0));
        p.ClubTeamGegevens.Gegevens[1].Poule = 1;
        p.sel.HuidigTeam = 1;
        p.sel.HuidigePoule = 1;
        ClubBouwer b(p.db, p.sel.HuidigJaar);
        const QStringList namen{"Ons Eerste", "De Toren & Co", "<b>Paard</b>", "Loper 3"};
        for (int i = 0; i < namen.size(); ++i)
            b.bondsTeam(i + 1, namen[i], 1);
    }

    void Afbeelding(QWidget& w, const QString& naam)
    {
        const QString map = qEnvironmentVariable("TM_SCHERMEN", QDir::tempPath() + QStringLiteral("/bondsteams"));
        QDir().mkpath(map);
        w.grab().save(map + QStringLiteral("/%1_%2.png").arg(naam, GetParam() == TaalNederlands ? "nl" : "en"));
    }
};

TEST_P(BondsteamsForms, IndelingSchemaEnRonde)
{
    TTeamIndelingForm f(p, o.d);
    f.show();
    f.MaakIndeling();
    EXPECT_EQ(bond::TeamWedstrijdenVanPoule(p.db, p.sel.HuidigJaar, 1).size(), 6u);
    EXPECT_EQ(f.wedstrijden->topLevelItemCount(), 2);
    EXPECT_EQ(f.rondeKeuze->count(), 4); // the three rounds and the one after them
    EXPECT_TRUE(f.nieuweRondeLabel->isHidden());
    // A date that is none is told and changes nothing; a date fills the lines without one.
    f.Datum->Veld->setText(QStringLiteral("31-02-2024"));
    emit f.Datum->Veld->editingFinished();
    EXPECT_EQ(o.ui.messages.size(), 1u);
    EXPECT_FALSE(f.Sessie().Gewijzigd());
    f.Datum->Veld->setText(QStringLiteral("05-10-2024"));
    emit f.Datum->Veld->editingFinished();
    EXPECT_EQ(f.Sessie().Regels()[1].datum, QDate(2024, 10, 5));
    EXPECT_TRUE(f.Sessie().Gewijzigd());
    ASSERT_TRUE(f.Sessie().Opslaan());
    Afbeelding(f, QStringLiteral("teamindeling"));
    // A removed match is asked about on closing; Cancel stays, No drops it.
    f.wedstrijden->setCurrentItem(f.wedstrijden->topLevelItem(0));
    f.VerwijderRegel();
    EXPECT_TRUE(f.Sessie().Gewijzigd());
    o.ui.answers = {Answer::Cancel, Answer::No};
    f.reject();
    EXPECT_TRUE(f.isVisible());
    f.reject();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(bond::TeamWedstrijdenVanPoule(p.db, p.sel.HuidigJaar, 1).size(), 6u);

    // Stored with two teams left without a match: No keeps the dialog and its pairing, to be completed.
    TTeamIndelingForm g(p, o.d);
    g.show();
    g.wedstrijden->setCurrentItem(g.wedstrijden->topLevelItem(0));
    g.VerwijderRegel();
    o.ui.questions.clear();
    o.ui.answers = {Answer::No};
    g.SlaOpEnSluit();
    EXPECT_EQ(o.ui.questions.size(), 1u);
    EXPECT_TRUE(g.isVisible());
    EXPECT_TRUE(g.Sessie().Gewijzigd());
    EXPECT_EQ(g.wedstrijden->topLevelItemCount(), 1);
    EXPECT_EQ(bond::TeamWedstrijdenVanPoule(p.db, p.sel.HuidigJaar, 1).size(), 6u);
    o.ui.answers = {Answer::No};
    g.reject();
    EXPECT_FALSE(g.isVisible());
}

TEST_P(BondsteamsForms, ClubteamEnTeamlijst)
{
    TWijzigClubTeamForm f(p, o.d);
    f.show();
    EXPECT_EQ(f.bondsteamKeuze->count(), 5);
    EXPECT_EQ(f.klasseLabel->text(), QStringLiteral("2A"));
    // Without a federation team chosen the dialog stays.
    f.SlaOpEnSluit();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(o.ui.messages.size(), 1u);
    f.bondsteamKeuze->setCurrentIndex(f.bondsteamKeuze->findData(1));
    f.Sessie().ZetBondsteam(1);
    Afbeelding(f, QStringLiteral("clubteam"));
    f.SlaOpEnSluit();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(p.ClubTeamGegevens.Gegevens[1].ClubTeamNummer, 1);

    TTeamLijstForm l(p, o.d);
    l.show();
    EXPECT_EQ(l.lijstweergave->topLevelItemCount(), 4);
    EXPECT_EQ(l.lijstweergave->topLevelItem(2)->text(0), QStringLiteral("<b>Paard</b>"));
    Afbeelding(l, QStringLiteral("teamlijst"));
    TTeamToevoegenForm t(p, o.d);
    t.show();
    Afbeelding(t, QStringLiteral("teamtoevoegen"));
}

// Moving on from a changed round or club team asks the kit's question, as a warning: Cancel stays with
// the changes, No drops them and moves, Yes stores and moves. The club team's step buttons first want a
// federation team chosen; choosing another club team in its list does not.
TEST_P(BondsteamsForms, VerderVraagtNaWijzigingen)
{
    TTeamIndelingForm f(p, o.d);
    f.show();
    f.MaakIndeling();
    ASSERT_EQ(f.Sessie().Ronde(), 1);
    f.wedstrijden->setCurrentItem(f.wedstrijden->topLevelItem(0));
    f.VerwijderRegel();
    const QString indelingVraag = o.bericht(tekst::BondsTeamIndeling::Opslaan);
    o.ui.answers = {Answer::Cancel};
    f.GaNaar(1, 2);
    EXPECT_EQ(f.Sessie().Ronde(), 1);
    EXPECT_EQ(f.Sessie().Regels().size(), 1u) << "Cancel keeps the change";
    o.ui.answers = {Answer::No};
    f.GaNaar(1, 2);
    EXPECT_EQ(f.Sessie().Ronde(), 2);
    EXPECT_EQ(bond::TeamWedstrijdenVanPoule(p.db, p.sel.HuidigJaar, 1).size(), 6u) << "No wrote nothing";
    f.wedstrijden->setCurrentItem(f.wedstrijden->topLevelItem(0));
    f.VerwijderRegel();
    o.ui.answers = {Answer::Yes};
    f.GaNaar(1, 3);
    EXPECT_EQ(f.Sessie().Ronde(), 3);
    EXPECT_EQ(bond::TeamWedstrijdenVanPoule(p.db, p.sel.HuidigJaar, 1).size(), 5u) << "Yes stored round 2";
    f.GaNaar(1, 1);
    EXPECT_EQ(f.Sessie().Regels().size(), 2u) << "round 1 as it was";
    EXPECT_EQ(o.ui.questions, (std::vector<QString>{indelingVraag, indelingVraag, indelingVraag}));
    EXPECT_EQ(o.ui.questionKinds, std::vector<MessageKind>(3, MessageKind::Warning));
    f.reject();

    o.ui.questions.clear();
    o.ui.questionKinds.clear();
    p.Jaargegevens.AantalTeams = 2;
    p.ClubTeamGegevens.Gegevens[2].Poule = 1;
    ASSERT_TRUE(p.ClubTeamGegevens.Write(p.db, p.sel, 2, 0));
    const auto opgeslagen = [&](int team) {
        TClubTeamGeg g;
        Selectie sel = p.sel;
        EXPECT_TRUE(g.Read(p.db, sel, 2));
        return g.Gegevens[team].ClubTeamNummer;
    };
    TWijzigClubTeamForm c(p, o.d);
    c.show();
    // Without a federation team the step buttons stay; the list moves all the same.
    c.GaNaar(2);
    EXPECT_EQ(c.Sessie().Team(), 1);
    EXPECT_EQ(o.neemMeldingen(), QStringList{o.bericht(tekst::WijzigClubTeam::GeenBondsteam)});
    c.NaarTeam(2);
    EXPECT_EQ(c.Sessie().Team(), 2);
    c.NaarTeam(1);
    c.Sessie().ZetBondsteam(1);
    o.ui.answers = {Answer::Cancel};
    c.GaNaar(2);
    EXPECT_EQ(c.Sessie().Team(), 1);
    EXPECT_EQ(c.Sessie().Bondsteam(), 1);
    o.ui.answers = {Answer::No};
    c.NaarTeam(2);
    EXPECT_EQ(c.Sessie().Team(), 2);
    EXPECT_EQ(c.clubteamKeuze->currentText(), QStringLiteral("2"));
    EXPECT_EQ(opgeslagen(1), 0) << "No wrote nothing";
    c.Sessie().ZetBondsteam(2);
    o.ui.answers = {Answer::Yes};
    c.GaNaar(1);
    EXPECT_EQ(c.Sessie().Team(), 1);
    EXPECT_EQ(opgeslagen(2), 2);
    EXPECT_EQ(c.Sessie().Bondsteam(), 0) << "club team 1 as stored";
    const QString clubteamVraag = o.bericht(tekst::WijzigClubTeam::Opslaan);
    EXPECT_EQ(o.ui.questions, (std::vector<QString>{clubteamVraag, clubteamVraag, clubteamVraag}));
    EXPECT_EQ(o.ui.questionKinds, std::vector<MessageKind>(3, MessageKind::Warning));
}

// The change dialog steps through the list that opened it: a change is asked about and saved before
// the next team shows, and the step buttons stop at the list's ends.
TEST_P(BondsteamsForms, WijzigenStaptDoorDeLijst)
{
    TTeamLijstForm l(p, o.d);
    ASSERT_EQ(l.lijstweergave->topLevelItemCount(), 4);
    l.ZetHuidigeRij(0);
    const int eerste = l.Nummer(0);
    TTeamWijzigenForm w(p, o.d, -1, &l);
    w.show();
    EXPECT_EQ(w.NaamVak->text(), l.lijstweergave->topLevelItem(0)->text(0));
    EXPECT_FALSE(w.VorigeKnop->isEnabled());
    EXPECT_TRUE(w.VolgendeKnop->isEnabled());
    w.NaamVak->setText(QStringLiteral("Ons Eerste A"));
    w.NaamVak->setModified(true);
    o.ui.answers = {Answer::Yes};
    w.Stap(1);
    EXPECT_TRUE(o.ui.answers.empty()) << "the change was asked about";
    EXPECT_EQ(bondsteams::LeesBondsteam(BondsteamsOmgevingVan(p), eerste).Teamnaam, QStringLiteral("Ons Eerste A"));
    EXPECT_EQ(l.HuidigeRij(), 1);
    EXPECT_EQ(w.NaamVak->text(), l.lijstweergave->topLevelItem(1)->text(0));
    // Unchanged steps ask nothing; the last team stops the next button.
    w.Stap(1);
    w.Stap(1);
    w.Stap(1);
    EXPECT_EQ(l.HuidigeRij(), 3);
    EXPECT_FALSE(w.VolgendeKnop->isEnabled());
    EXPECT_TRUE(w.VorigeKnop->isEnabled());
    // The save while stepping ends the dialog as having saved.
    w.reject();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    Afbeelding(w, QStringLiteral("teamwijzigen"));
}

// A refused team keeps what was typed; once the pool has room it is added and the boxes empty.
TEST_P(BondsteamsForms, ToevoegenHoudtGeweigerdeInvoer)
{
    TTeamToevoegenForm t(p, o.d);
    t.show();
    EXPECT_TRUE(club::test::KnopBeeldFouten(t).empty()) << "the add button stores on the diskette";
    EXPECT_EQ(t.StrafVak->text(), QStringLiteral("0")) << "a new team starts without penalty points";
    t.NaamVak->setText(QStringLiteral("Nieuw"));
    EXPECT_FALSE(t.VoegToe()) << "the poule is full";
    EXPECT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(t.NaamVak->text(), QStringLiteral("Nieuw"));
    p.Poulegegevens.Gegevens[1].AantalTeamsInPoule = 5;
    EXPECT_TRUE(t.VoegToe());
    EXPECT_EQ(t.Toegevoegd(), 1);
    EXPECT_TRUE(t.NaamVak->text().isEmpty());
    EXPECT_EQ(t.StrafVak->text(), QStringLiteral("0"));
    EXPECT_EQ(t.poulelijst->topLevelItemCount(), 5);
    // Closing with a name typed and not added asks; No closes, the one added reported.
    QTest::keyClicks(t.NaamVak, QStringLiteral("Nog een"));
    o.ui.answers = {Answer::No};
    t.reject();
    EXPECT_TRUE(o.ui.answers.empty());
    EXPECT_EQ(t.result(), QDialog::Accepted);
}

// Every box of the add and change dialogs counts on closing: typed into alone, closing asks and No
// drops it; nothing typed asks nothing; Yes adds or stores what was typed, penalty points with it.
TEST_P(BondsteamsForms, ElkVakTeltBijSluiten)
{
    p.Poulegegevens.Gegevens[1].AantalTeamsInPoule = 5;
    const auto bewerkers = std::vector<std::pair<const char*, std::function<std::unique_ptr<QDialog>()>>>{
        {"add", [&] { return std::make_unique<TTeamToevoegenForm>(p, o.d); }},
        {"change", [&] { return std::make_unique<TTeamWijzigenForm>(p, o.d, 1, nullptr); }},
    };
    for (const auto& [soort, maak] : bewerkers) {
        SCOPED_TRACE(soort);
        const QStringList vakken = ElkVakVraagtBijSluiten(o.ui, maak);
        EXPECT_EQ(vakken.size(), 2) << vakken.join(u' ').toStdString();
        EXPECT_TRUE(vakken.contains(QStringLiteral("Edit2"))) << "the penalty points";
        std::unique_ptr<QDialog> d = maak();
        d->show();
        o.ui.questions.clear();
        d->reject();
        EXPECT_TRUE(o.ui.questions.empty()) << "nothing typed, and closing asked";
        EXPECT_EQ(d->result(), QDialog::Rejected);
    }
    EXPECT_EQ(p.db.count(QStringLiteral("TeamGeg")), 4) << "No wrote nothing";

    const auto typ = [](QLineEdit* vak, const QString& tekst) {
        vak->selectAll();
        QTest::keyClicks(vak, tekst);
    };
    TTeamToevoegenForm t(p, o.d);
    t.show();
    typ(t.NaamVak, QStringLiteral("Vijfde"));
    typ(t.StrafVak, QStringLiteral("7"));
    o.ui.answers = {Answer::Yes};
    t.reject();
    EXPECT_EQ(t.result(), QDialog::Accepted);
    const BondsteamsOmgeving om = BondsteamsOmgevingVan(p);
    const std::vector<bondsteams::BondsteamRij> pouleteams = bondsteams::TeamsInPoule(om, 1);
    const auto nieuw = std::find_if(pouleteams.begin(), pouleteams.end(), [](const auto& r) { return r.Teamnaam == QStringLiteral("Vijfde"); });
    ASSERT_NE(nieuw, pouleteams.end());
    EXPECT_EQ(nieuw->AantalStrafpunten, 7);
    const std::vector<bond::TeamStandMetNaam> stand = bond::TeamStandenVanPoule(p.db, p.sel.HuidigJaar, 1);
    const auto regel = std::find_if(stand.begin(), stand.end(), [&](const auto& s) { return s.stand.TeamNummer == nieuw->TeamNummer; });
    ASSERT_NE(regel, stand.end());
    EXPECT_EQ(regel->stand.AantalPunten, -7) << "the penalty counts in the standings at once";

    TTeamWijzigenForm w(p, o.d, 1, nullptr);
    w.show();
    typ(w.StrafVak, QStringLiteral("3"));
    o.ui.answers = {Answer::Yes};
    w.reject();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(bondsteams::LeesBondsteam(om, 1).AantalStrafpunten, 3);
    EXPECT_TRUE(o.ui.answers.empty());
}

// A season without poules or club teams: the dialogs open, refuse what they cannot do and write nothing.
TEST_P(BondsteamsForms, SeizoenZonderPoules)
{
    p.Jaargegevens.AantalPoules = 0;
    p.Jaargegevens.AantalTeams = 0;
    TTeamIndelingForm f(p, o.d);
    f.show();
    EXPECT_EQ(f.Sessie().Poule(), 0);
    f.MaakIndeling();
    f.Selecteer();
    EXPECT_TRUE(bond::TeamWedstrijdenVanPoule(p.db, p.sel.HuidigJaar, 1).empty());
    f.reject();
    TTeamToevoegenForm t(p, o.d);
    t.show();
    t.NaamVak->setText(QStringLiteral("Nieuw"));
    t.VoegToe();
    EXPECT_EQ(p.db.count(QStringLiteral("TeamGeg")), 4);
    EXPECT_EQ(o.ui.messages.size(), 1u);
    TWijzigClubTeamForm c(p, o.d);
    c.show();
    EXPECT_EQ(c.clubteamKeuze->count(), 0);
}

// The teams list shows every column whole inside its window, the poule too: also once it is filled again
// with a team whose name is longer than the list was (the fault: the list grew beyond the window's edge
// and cut the poule column there).
TEST_P(BondsteamsForms, DeTeamlijstToontElkeKolomHeel)
{
    TTeamLijstForm l(p, o.d);
    l.show();
    QTest::qWait(20);
    for (const int rijen : {4, 5}) {
        SCOPED_TRACE(rijen);
        QApplication::processEvents();
        ASSERT_EQ(l.lijstweergave->topLevelItemCount(), rijen);
        EXPECT_LE(l.lijstweergave->geometry().right(), l.width() - 1) << "the list inside the window";
        EXPECT_LE(l.lijstweergave->header()->length(), l.lijstweergave->viewport()->width());
        EXPECT_GE(l.lijstweergave->columnWidth(1), l.lijstweergave->header()->sectionSizeHint(1)) << "the poule's heading whole";
        EXPECT_EQ(AfgekapteCellen(*l.lijstweergave), QStringList());
        if (rijen == 4) {
            ClubBouwer(p.db, p.sel.HuidigJaar).bondsTeam(9, QStringLiteral("Schaakvereniging Oostzaan 12"), 1);
            l.VulLijst();
        }
    }
    Afbeelding(l, QStringLiteral("teamlijst-lang"));
}

// The teams list keeps its width however often "Add teams" is opened and closed (the fault: its last
// column, stretched over the room left, counted as a need of its own at every refill, and the window
// grew 16 pixels each time).
TEST_P(BondsteamsForms, DeTeamlijstHoudtZijnBreedteNaToevoegen)
{
    TTeamLijstForm l(p, o.d);
    l.show();
    QApplication::processEvents();
    const int breedte = l.width();
    const int lijst = l.lijstweergave->minimumWidth();
    for (int keer = 1; keer <= 6; ++keer) {
        SCOPED_TRACE(keer);
        QTimer::singleShot(0, &l, [] {
            if (QWidget* toevoegen = QApplication::activeModalWidget())
                toevoegen->close();
        });
        l.Toevoegen();
        QApplication::processEvents();
        EXPECT_EQ(l.width(), breedte);
        EXPECT_EQ(l.lijstweergave->minimumWidth(), lijst);
    }
    EXPECT_TRUE(o.ui.questions.empty());
}

// A name typed and taken back again is no name: closing asks nothing (the fault: it asked whether to
// add the team, and Yes said "Fill in a team name"); neither do blanks alone, nor penalty points typed
// back to 0.
TEST_P(BondsteamsForms, EenWeggehaaldeNaamIsNietsGetypt)
{
    p.Poulegegevens.Gegevens[1].AantalTeamsInPoule = 5;
    const std::vector<std::pair<const char*, std::function<void(TTeamToevoegenForm&)>>> gevallen = {
        {"a letter and backspace", [](TTeamToevoegenForm& t) {
             QTest::keyClicks(t.NaamVak, QStringLiteral("N"));
             QTest::keyClick(t.NaamVak, Qt::Key_Backspace);
         }},
        {"blanks", [](TTeamToevoegenForm& t) { QTest::keyClicks(t.NaamVak, QStringLiteral("   ")); }},
        {"penalty points back to 0", [](TTeamToevoegenForm& t) {
             t.StrafVak->selectAll();
             QTest::keyClicks(t.StrafVak, QStringLiteral("5"));
             t.StrafVak->selectAll();
             QTest::keyClicks(t.StrafVak, QStringLiteral("0"));
         }},
    };
    for (const auto& [naam, typ] : gevallen) {
        SCOPED_TRACE(naam);
        TTeamToevoegenForm t(p, o.d);
        t.show();
        t.NaamVak->setFocus();
        typ(t);
        EXPECT_TRUE(t.NaamVak->isModified() || t.StrafVak->isModified()) << "the boxes were typed in";
        t.reject();
        EXPECT_TRUE(o.ui.questions.empty()) << o.ui.questions.front().toStdString();
        EXPECT_TRUE(o.ui.messages.empty());
        EXPECT_EQ(t.result(), QDialog::Rejected);
        EXPECT_FALSE(t.isVisible());
    }
    EXPECT_EQ(p.db.count(QStringLiteral("TeamGeg")), 4);
}

INSTANTIATE_TEST_SUITE_P(Talen, BondsteamsForms, ::testing::Values(TaalNederlands, TaalEngels));

} // namespace
} // namespace club::test
