// The federation players' list dialogs over a started program, in both languages: every text has its
// control, each list shows its rows and hands its files over under their names, and the change button
// opens the federation editor only when that is there.
#include "algemeenhulp.h"
#include "bondsclub.h"
#include "knopbeelden.h"

#include "app/state/programma.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "clubbouwer.h"
#include "federation/playerlists/ui/bondslijstforms.h"
#include "federation/players/externeteams.h"
#include "federation/players/ui/bondsui.h"
#include "tekst/federationplayerlists.h"

#include <QFile>
#include <optional>
#include <QPushButton>
#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace club::test {
namespace {

using namespace bondslijsten;

// The last file a dialog handed over: its bytes and the name it was to get. A next file replaces
// it, so check the one before writing another.
struct Geopend {
    QByteArray inhoud;
    QString naam;
};

// Opens the list, checks its texts and rows, writes its text file (and HTML page) and closes it.
// `label`: a label the text file carries above its columns.
template <class Form>
void OpenEnSchrijf(int taal, tekst::Plaats plaats, int rijen, const QString& bestand, bool html, std::optional<tekst::Bericht> label = {})
{
    // Each call builds its own environment. The club is filled before the dialog is made, because
    // the lists are read during construction.
    AlgemeenOmgeving o(taal);
    Programma& p = *o.p;
    VulBondsClub(p);
    Form f(p, o.d);
    f.show();
    // The title is looked up in the same text table and language the dialog uses, so the test
    // holds no translated titles. Only the start is compared, which leaves room for something
    // after it.
    const QString titel = p.teksten.Lees(taal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), soorttekst::Form, 0).Tekst;
    EXPECT_TRUE(f.windowTitle().startsWith(titel)) << f.windowTitle().toStdString();
    EXPECT_EQ(LeesObjectTekst(p, plaats, &f), 0) << "every text of the dialog has its control";
    EXPECT_EQ(f.lijstweergave->topLevelItemCount(), rijen);
    EXPECT_EQ(f.Html != nullptr, html);
    Geopend g;
    // Catches the file instead of letting it go to its destination. The content is read inside the
    // callback, while the source file is certain to be there.
    f.Uitvoer().Overdragen = [&](const QString& bron, const QString& doel) {
        QFile b(bron);
        EXPECT_TRUE(b.open(QIODevice::ReadOnly));
        g.inhoud = b.readAll();
        g.naam = doel;
    };
    EXPECT_TRUE(f.MaakTekstbestand());
    EXPECT_EQ(g.naam, bestand + QStringLiteral(".txt"));
    if (label) {
        // An empty label would be found in any content and the next check would then prove
        // nothing, so an empty one stops here.
        ASSERT_FALSE(p.Bericht(*label).isEmpty());
        EXPECT_TRUE(g.inhoud.contains(p.Bericht(*label).toUtf8())) << g.inhoud.toStdString();
    }
    if (html) {
        // From here g holds the page and no longer the text file. The name check therefore looks
        // at the HTML only; in a text file the brackets are meant to stay.
        EXPECT_TRUE(f.MaakHTMLbestand());
        EXPECT_EQ(g.naam, bestand + QStringLiteral(".htm"));
        EXPECT_FALSE(g.inhoud.contains("<Bakker>")) << "names are text, not markup";
    }
    // Some of the dialogs have no change button, hence the test on the pointer.
    if (f.Wijzig)
        EXPECT_FALSE(f.Wijzig->isEnabled()) << "no federation editor registered";
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(BondsLijstForms, ElkeLijstInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        // The numbers are rows from VulBondsClub: three players who play, one adjourned board,
        // three boards without result. The board results open at team 1 in its last entered round,
        // 2, which has two boards and gives the file name T01R02Brd.
        OpenEnSchrijf<TExtSpelerWijzigenForm>(taal, tekst::ExtSpelerWijzigen::plaats, 3, QStringLiteral("Bondspelers"), true);
        OpenEnSchrijf<TExtSpelersRanglijstForm>(taal, tekst::ExtSpelersRanglijst::plaats, 3, QStringLiteral("Exrnglst"), true,
                                                 tekst::ExtSpelersRanglijst::EigenTeam);
        OpenEnSchrijf<TExtSpelersRanglijstPerTeamForm>(taal, tekst::ExtSpelersRanglijstPerTeam::plaats, 3, QStringLiteral("Exrngtm"), false);
        OpenEnSchrijf<TTeamOverzichtForm>(taal, tekst::BondsTeamOverzicht::plaats, 3, QStringLiteral("Splteam"), true);
        OpenEnSchrijf<TExternAfgebrokenForm>(taal, tekst::ExternAfgebroken::plaats, 1, QStringLiteral("Exafglst"), false);
        OpenEnSchrijf<TExternGeenUitslagForm>(taal, tekst::ExternGeenUitslag::plaats, 3, QStringLiteral("Exgnuits"), false);
        OpenEnSchrijf<TBordUitslagenlijstForm>(taal, tekst::BordUitslagenlijst::plaats, 2, QStringLiteral("T01R02Brd"), true);
    }
}

TEST(BondsLijstForms, WijzigenOpentDeEditorEnVultOpnieuw)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    VulBondsClub(p);
    TExtSpelersRanglijstForm f(p, o.d);
    std::vector<int> geopend;
    // Setting the callback is what enables the button. It changes the rank in the database only,
    // so the new order on screen can come only from reading the list again. Rank 0 sorts before
    // Anna's 1.
    f.ZetWijzigLid([&](Lidnummer lid) {
        geopend.push_back(lid.waarde);
        // The editor moved Cees to team 2; the recalculation would rank him first.
        p.db.updateRows(QStringLiteral("Afgelext"), {{"Lidnummer", 903}}, {{"RangNummerExtern", 0}});
        return true;
    });
    ASSERT_TRUE(f.Wijzig->isEnabled());
    // The rows are by rank, so row 2 is Cees, member 903.
    f.lijstweergave->setCurrentItem(f.lijstweergave->topLevelItem(2));
    f.Wijzig->click();
    EXPECT_EQ(geopend, std::vector<int>{903});
    EXPECT_EQ(f.lijstweergave->topLevelItem(0)->text(2), "Claassen") << "the list is filled again in the new order";

    f.ZetWijzigLid([&](Lidnummer lid) {
        geopend.push_back(lid.waarde);
        return false;
    });
    // After the refill the order is 903, 901, 902, so row 1 is now Anna. Getting 901 shows that
    // the rows and their members were renewed together. This time the callback returns false, as
    // after a cancelled change.
    f.lijstweergave->setCurrentItem(f.lijstweergave->topLevelItem(1));
    f.Wijzig->click();
    EXPECT_EQ(geopend, (std::vector<int>{903, 901}));
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(BondsLijstForms, BorduitslagenStappenDoorTeamsEnRonden)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    VulBondsClub(p);
    // A copy of the program's selection from before the dialog, compared at the end: stepping
    // through teams and rounds may not move the program itself.
    const Selectie programma = p.sel;
    TBordUitslagenlijstForm f(p, o.d);
    EXPECT_EQ(f.Team(), 1);
    EXPECT_EQ(f.Ronde(), 2) << "the team's last round with board results";
    EXPECT_EQ(f.rondeKeuze->count(), 2);
    EXPECT_EQ(f.lijstweergave->topLevelItemCount(), 2);
    f.KiesRonde(1);
    EXPECT_EQ(f.lijstweergave->topLevelItemCount(), 1) << "an empty board without result";
    // A round out of range is ignored and the dialog stays where it was, at round 1; it does not
    // jump to the nearest round.
    f.KiesRonde(3);
    EXPECT_EQ(f.Ronde(), 1) << "not beyond the last round with board results";
    // The next team opens at its own last entered round, which is 1 for team 2.
    f.VolgendTeam->click();
    EXPECT_EQ(f.Team(), 2);
    EXPECT_EQ(f.Ronde(), 1);
    EXPECT_EQ(f.lijstweergave->topLevelItemCount(), 1);
    EXPECT_EQ(f.lijstweergave->topLevelItem(0)->text(4), p.Bericht(tekst::BordUitslagenlijst::Afgebroken)) << "the adjourned word";
    EXPECT_FALSE(f.lijstweergave->topLevelItem(0)->text(4).isEmpty());
    TExternAfgebrokenForm afgebroken(p, o.d);
    EXPECT_EQ(afgebroken.lijstweergave->topLevelItem(0)->text(5), f.lijstweergave->topLevelItem(0)->text(4)) << "the same word";
    // AantalTeams is 2, so team 3 is refused in the same way as a round out of range.
    f.KiesTeam(3);
    EXPECT_EQ(f.Team(), 2) << "only the season's club teams";
    EXPECT_EQ(p.sel.HuidigTeam, programma.HuidigTeam) << "the dialog moves its own team";
    EXPECT_EQ(p.sel.HuidigeRonde, programma.HuidigeRonde);
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(BondsLijstForms, LegeLijstMeldtHetBijElkeUitvoer)
{
    // The club is not filled here, so the list has no rows. Each refused output leaves one
    // message, which makes two.
    AlgemeenOmgeving o;
    TExternAfgebrokenForm f(*o.p, o.d);
    EXPECT_EQ(f.lijstweergave->topLevelItemCount(), 0);
    EXPECT_FALSE(f.MaakTekstbestand());
    EXPECT_FALSE(f.PrintLijst());
    EXPECT_EQ(o.neemMeldingen().size(), 2) << "an empty list says so and writes nothing";
}

TEST(BondsLijstForms, RondeoverzichtPerSpelerInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        VulBondsClub(p);
        TExterneRondegegevensForm f(p, o.d);
        f.show();
        EXPECT_EQ(LeesObjectTekst(p, tekst::ExterneRondegegevens::plaats, &f), 0) << "every text of the dialog has its control";
        ASSERT_EQ(f.Leden->topLevelItemCount(), 3) << "Dirk does not play";
        // The row is searched by surname, so the test does not depend on how the list sorts a name
        // that starts with a bracket. It stays -1 when the name is missing, which the assertion
        // catches before the row is used.
        int bakker = -1;
        for (int i = 0; i < 3; ++i)
            if (f.Leden->topLevelItem(i)->text(1) == "<Bakker>")
                bakker = i;
        ASSERT_GE(bakker, 0);
        // Choosing a member fills the boards beside the list. GekozenLid is the row in the member
        // list, not the member number, which would be 902.
        f.Leden->setCurrentItem(f.Leden->topLevelItem(bakker));
        EXPECT_EQ(f.GekozenLid(), bakker);
        ASSERT_EQ(f.lijstweergave->topLevelItemCount(), 2) << "his adjourned board and the totals";
        // Each list under its label, and the boards list wide enough for every column.
        QCoreApplication::processEvents();
        // The labels are found by object name, and both pointers are checked before use. Positions
        // are read only after the waiting events are handled, since the layout may not have been
        // applied before that.
        const auto* leden = f.findChild<QLabel*>(QStringLiteral("Label1"));
        const auto* ronden = f.findChild<QLabel*>(QStringLiteral("Label2"));
        ASSERT_TRUE(leden && ronden);
        EXPECT_EQ(ZonderAmpersand(leden->text()), taal == TaalNederlands ? QStringLiteral("Leden:") : QStringLiteral("Members:"));
        EXPECT_EQ(ZonderAmpersand(ronden->text()), taal == TaalNederlands ? QStringLiteral("Rondegegevens:") : QStringLiteral("Rounds:"));
        EXPECT_LT(leden->geometry().bottom(), f.Leden->geometry().top());
        EXPECT_LT(ronden->geometry().bottom(), f.lijstweergave->geometry().top());
        EXPECT_LT(f.Leden->geometry().right(), f.lijstweergave->geometry().left());
        // The widths of the columns are added up and compared with the visible part of the list:
        // if they fit, no column is hidden behind a scroll bar.
        int kolommen = 0;
        for (int k = 0; k < f.lijstweergave->columnCount(); ++k)
            kolommen += f.lijstweergave->columnWidth(k);
        EXPECT_GE(f.lijstweergave->viewport()->width(), kolommen);
        EXPECT_LE(f.lijstweergave->geometry().right(), f.width());
        EXPECT_EQ(f.lijstweergave->topLevelItem(0)->text(4), p.Bericht(tekst::ExterneRondegegevens::Afgebroken));
        Geopend g;
        f.Uitvoer().Overdragen = [&](const QString& bron, const QString& doel) {
            QFile b(bron);
            EXPECT_TRUE(b.open(QIODevice::ReadOnly));
            g.inhoud = b.readAll();
            g.naam = doel;
        };
        EXPECT_TRUE(f.MaakTekstbestand());
        // The first three characters of the first name are Jan. The first five of the surname are
        // the bracket and Bakk, and the bracket becomes a hyphen, which gives Jan-Bakk.
        EXPECT_EQ(g.naam, "Jan-Bakk.txt") << "three and five characters, no markup in a file name";
        EXPECT_TRUE(g.inhoud.contains(p.Bericht(tekst::ExterneRondegegevens::AantalAfgebroken).toUtf8())) << "the adjourned games line";
        EXPECT_TRUE(g.inhoud.contains("<Bakker>")) << "the name as it is in a text file";
        EXPECT_TRUE(o.ui.messages.empty());
    }
    // A second environment without the club: no member can be chosen, so both outputs fail with a
    // message each.
    AlgemeenOmgeving leeg;
    TExterneRondegegevensForm f(*leeg.p, leeg.d);
    EXPECT_FALSE(f.MaakTekstbestand());
    EXPECT_FALSE(f.SlaOpAlsJPG());
    EXPECT_EQ(leeg.neemMeldingen().size(), 2) << "without members every output says so";
}

TEST(BondsLijstForms, RechtsKlikToontDeGegevensVanHetLid)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    VulBondsClub(p);
    TExtSpelersRanglijstForm f(p, o.d);
    EXPECT_FALSE(f.ToonGegevens(0)) << "without the pop-up nothing opens";
    std::vector<int> getoond;
    f.ZetToonGegevens([&](Lidnummer lid) { getoond.push_back(lid.waarde); });
    // The argument is a row number. Row 2 is Cees, and the row also becomes the current one, so
    // the selection matches the details shown.
    EXPECT_TRUE(f.ToonGegevens(2));
    EXPECT_EQ(getoond, std::vector<int>{903});
    EXPECT_EQ(f.lijstweergave->currentItem(), f.lijstweergave->topLevelItem(2));
    TExternGeenUitslagForm borden(p, o.d);
    borden.ZetToonGegevens([&](Lidnummer lid) { getoond.push_back(lid.waarde); });
    // The empty board is found by its empty name column and not by a fixed row number.
    int leeg = -1;
    for (int i = 0; i < borden.lijstweergave->topLevelItemCount(); ++i)
        if (borden.lijstweergave->topLevelItem(i)->text(4).isEmpty())
            leeg = i;
    ASSERT_GE(leeg, 0);
    // Without a member the callback may not be called, so getoond still holds the single entry
    // from the ranking.
    EXPECT_FALSE(borden.ToonGegevens(leeg)) << "a board nobody sat at has no member";
    EXPECT_EQ(getoond.size(), 1u);
}

TEST(BondsLijstForms, LedenToevoegenAanHetRegister)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    VulBondsClub(p);
    ClubBouwer b(p.db, p.sel.HuidigJaar);
    // Three members who play but have no federation teams, which makes them candidates for the
    // register. The fourth does not play and may not be offered.
    b.speler(905, QStringLiteral("Els"), QStringLiteral("Eerdmans"), {.speeltExtern = true});
    b.speler(906, QStringLiteral("Frits"), QStringLiteral("Fokker"), {.speeltExtern = true});
    b.speler(907, QStringLiteral("Gert"), QStringLiteral("Gans"), {.speeltExtern = true});
    b.speler(908, QStringLiteral("Hans"), QStringLiteral("Hoek"), {.speeltExtern = false});
    TExtSpelerWijzigenForm f(p, o.d);
    EXPECT_FALSE(f.Toevoegen->isEnabled()) << "without the editor of a member's teams";
    std::vector<int> dialogen;
    // The callbacks below read this variable when they are called, so one flag switches the same
    // dialog between saving and cancelling.
    bool opslaan = true;
    // Plays the editor of one member's teams: it notes who it was opened for and, when saving,
    // stores the teams 2 and 1.
    auto teamsVan = [&](Lidnummer lid) {
        dialogen.push_back(lid.waarde);
        if (opslaan)
            bond::VoegBondspelersToe(bond::BondsSpelersVan(p), {lid.waarde}, {2, 1});
        return opslaan;
    };
    // Gives the remaining members the teams of the first one, read back from the database. This
    // works only once the first member's teams have been stored.
    auto zelfde = [&](const std::vector<int>& leden, Lidnummer eerste) {
        return bond::VoegBondspelersToe(bond::BondsSpelersVan(p), leden, bond::LeesExterneTeams(p.db, eerste.waarde));
    };
    f.ZetToevoegen(teamsVan, zelfde);
    EXPECT_TRUE(f.Toevoegen->isEnabled());

    TBondspelersToevoegenForm t(p, o.d, teamsVan, zelfde);
    ASSERT_EQ(t.Rijen(), 3) << "members who play without teams; Hoek does not play";
    EXPECT_EQ(club::test::BeeldNaam(*t.voegToeKnop, t.voegToeKnop->icon()), QStringLiteral("save")) << "adding stores on the diskette";
    // Three chosen, the first dialog cancelled: each of the others gets his own dialog.
    for (int i = 0; i < 3; ++i)
        t.lijstweergave->topLevelItem(i)->setSelected(true);
    opslaan = false;
    // The answer to the question whether the others get the same teams. Because the first member
    // is cancelled there is nothing to copy, so Yes has no effect: three dialogs open and, with
    // nothing stored, the result is false.
    o.ui.answers = {Answer::Yes};
    EXPECT_FALSE(t.VoegToe());
    EXPECT_EQ(dialogen.size(), 3u);
    // Three chosen, Yes, the first stored: the others get his teams without a dialog.
    dialogen.clear();
    opslaan = true;
    // The members are still in the list after the cancelled round. They are selected again so that
    // this step does not depend on what was left selected.
    for (int i = 0; i < 3; ++i)
        t.lijstweergave->topLevelItem(i)->setSelected(true);
    o.ui.answers = {Answer::Yes};
    EXPECT_TRUE(t.VoegToe());
    // Only the first member went through the dialog; the other two were stored through the second
    // callback, as the teams read back below confirm.
    EXPECT_EQ(dialogen.size(), 1u);
    EXPECT_TRUE(t.Toegevoegd());
    EXPECT_EQ(t.Rijen(), 0) << "the added members drop out";
    for (int lid : {905, 906, 907}) {
        const bond::ExterneTeams teams = bond::LeesExterneTeams(p.db, lid);
        EXPECT_EQ(teams.TeamBond, 2);
        EXPECT_EQ(teams.TeamClub, 1);
    }
    EXPECT_FALSE(t.VoegToe());
    // Taking the messages also empties them, so the count of 1 further down belongs to the second
    // call alone.
    EXPECT_EQ(o.neemMeldingen().size(), 1) << "nothing left to add says so";
    EXPECT_FALSE(f.VoegToe());
    EXPECT_EQ(o.neemMeldingen().size(), 1) << "the register says so before the dialog";
    // No prepared answer is left over, so the question was asked in the last round as well.
    EXPECT_TRUE(o.ui.answers.empty());
}

} // namespace
} // namespace club::test
