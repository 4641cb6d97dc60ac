// The teams, team players and promotion dialogs over a started program, in both languages: every text
// has its control, a team changed and stepped through in the editor, players added to a team and the
// competition recalculated on closing, the list handed over under a safe name, and a promotion carried
// out from the dialog.
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "app/records/competitiecodes.h"

#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "competition/participants/ui/promotieform.h"
#include "competition/participants/ui/teamsform.h"
#include "competition/participants/ui/teamspelersform.h"
#include "competition/participants/omgeving.h"
#include "competition/standings/stand.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "tekst/teams.h"

#include <gtest/gtest.h>

namespace club::test {
namespace {

// Competition 1 played by teams with two boards: "Dames/Heren: A" (member row 20001) with player 1,
// "Zwart & Wit" (20002); players 1 to 3 take part.
void VulTeams(Programma& p)
{
    const int jaar = p.sel.HuidigJaar;
    // The awkward characters are deliberate: "Dames/Heren: A" holds a slash and a colon, which the
    // checks on the handed-over file names look for, and "Zwart & Wit" holds an ampersand that has
    // to survive in the text export.
    const char* teams[] = {"Dames/Heren: A", "Zwart & Wit"};
    ClubBouwer club(p.db, jaar);
    // Team t is tied to member row 20000 + t, so team 1 is 20001. The same number links player 1
    // to his team below and opens the team players dialog.
    for (int t = 1; t <= 2; ++t)
        club.team(t, QString::fromUtf8(teams[t - 1]), 0, 2)
            .teamLid(20000 + t, t, false)
            .deelnemer({.lidnr = 20000 + t, .groep = 1, .speelt = true});
    // An apostrophe, an accented capital and a name that looks like markup. The last already
    // contains "&amp;", so an export that escapes too little or not at all shows up in the HTML
    // test.
    const char* namen[] = {"O'Neill", "Ève", "<b>&amp;"};
    for (int l = 1; l <= 3; ++l)
        club.speler(l, QStringLiteral("V%1").arg(l), QString::fromUtf8(namen[l - 1]))
            .deelnemer({.lidnr = l, .groep = 1, .speelt = true, .speeltInTeam = l == 1 ? 20001 : 0});
    // A reference, so the lines below change the program's own settings in memory. With two boards
    // per match, a team of two players counts as full.
    TGroepgegRij& g = p.Competitiegegevens.Gegevens[1];
    g.PuntenSysteem = int(PuntenSysteem::Zwitsers);
    g.AantalBordenPerpartij = 2;
    p.sel.HuidigeGroep = 1;
}

// Runs one export and returns what it wrote, with the proposed file name in naam. Replacing
// Overdragen keeps the file from going anywhere: the target is noted, not written.
QString Overgedragen(LijstUitvoer& uit, const std::function<bool()>& maak, QString* naam)
{
    QByteArray inhoud;
    uit.Overdragen = [&](const QString& bron, const QString& doel) {
        QFile b(bron);
        EXPECT_TRUE(b.open(QIODevice::ReadOnly));
        inhoud = b.readAll();
        *naam = doel;
    };
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_TRUE(maak());
    return QString::fromUtf8(inhoud);
}

TEST(TeamsForms, TeamslijstEnEditorInBeideTalen)
{
    // Each language gets its own program and database, so the renamed and deleted teams of the
    // first pass are not met in the second.
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        VulTeams(p);
        TCompetitieTeamsForm f(p, o.d);
        EXPECT_EQ(LeesObjectTekst(p, tekst::CompetitieTeams::plaats, &f), 0) << "every text of the list has its control";
        EXPECT_EQ(f.windowTitle(), p.teksten.Lees(taal, 2, 3, 1, 0, 7, 0).Tekst);
        ASSERT_EQ(f.lijstweergave->topLevelItemCount(), 2);
        EXPECT_EQ(f.lijstweergave->topLevelItem(0)->text(0), "Dames/Heren: A");
        EXPECT_EQ(f.SoortKeuze->count(), 2);

        QString naam;
        const QString tekst = Overgedragen(f.Uitvoer(), [&] { return f.MaakTekstbestand(); }, &naam);
        EXPECT_TRUE(tekst.contains("Zwart & Wit"));
        // The name must be a bare file name; a slash in it would be read as a folder.
        EXPECT_FALSE(naam.contains('/'));

        {
            // Opened with -1, the editor starts at the first team, which is why stepping back is
            // disabled.
            TCompTeamWijzigenForm w(p, o.d, -1, &f);
            EXPECT_EQ(LeesObjectTekst(p, tekst::CompetitieTeamWijzigen::plaats, &w), 0);
            EXPECT_EQ(w.NaamVak->text(), "Dames/Heren: A");
            EXPECT_FALSE(w.VorigeKnop->isEnabled());
            // A changed name, then a step: asked, saved, and the next team shown.
            w.NaamVak->setText("Dames A");
            // QLineEdit::setText clears the modified flag, so it is set by hand to make the new
            // name count as typed.
            w.NaamVak->setModified(true);
            o.ui.answers = {Answer::Yes};
            w.Stap(1);
            EXPECT_EQ(w.NaamVak->text(), "Zwart & Wit");
            EXPECT_FALSE(w.VolgendeKnop->isEnabled());
            // Boards the column cannot hold are not even typed.
            int pos = 0;
            // QValidator::validate takes its text and position by reference, hence the two
            // variables instead of literals.
            QString honderd = "100";
            EXPECT_NE(w.BordenVak->validator()->validate(honderd, pos), QValidator::Acceptable);
            // Closing with a change asks; Cancel stays, No closes with the earlier save reported.
            w.AfgevoerdVink->setChecked(true);
            o.ui.answers = {Answer::Cancel};
            w.reject();
            // A dialog's result starts as Rejected. Still finding it here shows that Cancel has
            // not yet reported the save made while stepping.
            EXPECT_EQ(w.result(), QDialog::Rejected);
            o.ui.answers = {Answer::No};
            w.reject();
            // No drops only the tick on team 2. The name of team 1 was saved earlier, so the
            // dialog still ends as Accepted and its caller can tell that something changed.
            EXPECT_EQ(w.result(), QDialog::Accepted);
        }
        // Read afresh from the database: the tick refused with No was not stored.
        EXPECT_FALSE(teams::LeesTeam(DeelnemersOmgeving{Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens}, 2).Afgevoerd);
        f.VulLijst();
        EXPECT_EQ(f.lijstweergave->topLevelItem(0)->text(0), "Dames A");

        {
            // The number of boards stays for the next team: after the add, closing asks nothing.
            TCompTeamtoevoegenForm t(p, o.d);
            EXPECT_EQ(LeesObjectTekst(p, tekst::CompetitieTeamToevoegen::plaats, &t), 0);
            QTest::keyClicks(t.NaamVak, "Nieuw");
            // Boards typed past 99 stand as typed, told by the box, and the add refuses them whole:
            // no team of 10 boards from "100".
            o.neemMeldingen();
            QTest::keyClicks(t.BordenVak, "100");
            EXPECT_EQ(t.BordenVak->text(), "100");
            // The note is found by its object name. isHidden is used because this dialog is not
            // shown, and isVisible would then be false for its children whatever their own state.
            const QLabel* noot = t.findChild<QLabel*>(QStringLiteral("Weigering"));
            ASSERT_TRUE(noot && !noot->isHidden());
            EXPECT_EQ(noot->text(), p.Bericht(tekst::CompetitieTeamToevoegen::BordenOngeldig));
            t.VoegToe();
            EXPECT_EQ(t.Toegevoegd(), 0);
            // The messages were taken just before the typing, so this single entry comes from the
            // add itself; the note under the box is no message.
            EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::CompetitieTeamToevoegen::BordenOngeldig)});
            EXPECT_EQ(p.db.count("CompetitieTeams", {{"TeamNaam", "Nieuw"}}), 0);
            // Only the boards are typed again: the refused add left the name in place, and the
            // next one succeeds with it.
            t.BordenVak->clear();
            QTest::keyClicks(t.BordenVak, "4");
            t.VoegToe();
            EXPECT_EQ(t.Toegevoegd(), 1);
            EXPECT_EQ(t.BordenVak->text(), "4");
            o.ui.questions.clear();
            t.reject();
            EXPECT_TRUE(o.ui.questions.empty());
            // Accepted because one team was added, although nothing was left to ask about.
            EXPECT_EQ(t.result(), QDialog::Accepted);
        }
        // A team without member rows is deleted after one question; one that plays stays untouched.
        f.VulLijst();
        // The two teams of VulTeams and "Nieuw".
        ASSERT_EQ(f.lijstweergave->topLevelItemCount(), 3);
        f.lijstweergave->clearSelection();
        for (int i = 0; i < 3; ++i)
            f.lijstweergave->topLevelItem(i)->setSelected(true);
        // One answer is scripted for three selected teams, so the question covers the whole
        // selection.
        o.ui.answers = {Answer::Yes};
        f.Verwijderen();
        EXPECT_EQ(f.lijstweergave->topLevelItemCount(), 0);
        EXPECT_TRUE(o.neemMeldingen().isEmpty());
        EXPECT_EQ(p.db.count("LedenGrp", {{"SpeeltInTeam", 20001}}), 0);
        // VulTeams made five participants, two teams and three players. The team rows are gone,
        // and player 1 only lost his link to 20001.
        EXPECT_EQ(p.db.count("LedenGrp", {}), 3) << "the players stay in the competition";
    }
}

TEST(TeamsForms, TeamspelersToevoegenEnVerwijderenInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        VulTeams(p);
        TCompetitieTeamSpelersForm f(p, o.d, 20001);
        EXPECT_TRUE(f.windowTitle().contains("Dames/Heren: A"));
        EXPECT_EQ(LeesObjectTekst(p, tekst::TeamSpelers::plaats, &f), 0);
        ASSERT_EQ(f.spelersLijst->topLevelItemCount(), 1);
        // Stands in for showing the add dialog: the real dialog is built and driven without an
        // event loop, and the number added goes back to the list as if a user had closed it.
        f.ToonToevoegen = [&](int team) {
            TTeamSpelersToevoegenForm t(p, o.d, team, &f);
            const QString titel = t.windowTitle();
            EXPECT_TRUE(titel.contains("Dames/Heren: A"));
            EXPECT_EQ(LeesObjectTekst(p, tekst::TeamSpelersToevoegen::plaats, &t), 0);
            t.VulListBox();
            EXPECT_EQ(t.windowTitle(), titel) << "the caption does not grow";
            // Players 1 to 3 are offered, including player 1 who is in the team already; rows
            // 20001 and 20002 are not.
            EXPECT_EQ(t.ledenLijst->topLevelItemCount(), 3) << "no team rows";
            t.ledenLijst->clearSelection();
            t.ledenLijst->topLevelItem(0)->setSelected(true); // "<b>&amp;" sorts first
            t.ledenLijst->topLevelItem(2)->setSelected(true); // O'Neill, after Ève
            t.VoegGekozenToe();
            return t.Toegevoegd();
        };
        o.ui.answers = {Answer::Yes};
        f.VoegSpelersToe();
        // Two were picked, but O'Neill already played in this team, so it grows from one player to
        // two.
        EXPECT_EQ(f.spelersLijst->topLevelItemCount(), 2);

        // A full team asks before the add dialog; No shows none.
        o.ui.answers = {Answer::No};
        f.VoegSpelersToe();

        QString naam;
        const QString tekst = Overgedragen(f.Uitvoer(), [&] { return f.MaakHTMLbestand(); }, &naam);
        // Each character is escaped once: "<b>" becomes "&lt;b&gt;", and the "&" of the literal
        // "&amp;" becomes "&amp;", giving "&amp;amp;".
        EXPECT_TRUE(tekst.contains("&lt;b&gt;&amp;amp;"));
        EXPECT_FALSE(naam.contains('/'));
        // The team's name has a colon too, which Windows does not accept in a file name.
        EXPECT_FALSE(naam.contains(':'));

        f.spelersLijst->clearSelection();
        f.spelersLijst->topLevelItem(0)->setSelected(true);
        o.ui.answers = {Answer::Yes};
        f.VerwijderSpelers();
        EXPECT_EQ(f.spelersLijst->topLevelItemCount(), 1);
        // Emptied so that the log below holds only what closing the dialog sets off.
        o.d.log.clear();
        f.reject();
        EXPECT_EQ(o.d.log, QStringList{"SorterenIntern TeamSpelers"}) << "an addition recalculates its players on closing";
        EXPECT_TRUE(p.Competitiegegevens.Gegevens[1].Sorteren);
    }
}

TEST(TeamsForms, PromotieUitDeDialoogInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        // Promotion needs a second competition to move players from.
        o.voegCompetitieToe(QStringLiteral("Tweede klasse"), false);
        Programma& p = *o.p;
        const int jaar = p.sel.HuidigJaar;
        for (int l = 1; l <= 4; ++l) {
            // Members 1 and 2 play in competition 1, members 3 and 4 in competition 2, each pair
            // ranked 1 and 2: for member 3 the rank is 3 - 2 = 1.
            const int groep = l <= 2 ? 1 : 2;
            ClubBouwer(p.db, jaar)
                .persoon({.nummer = l, .naam = QStringLiteral("Speler%1").arg(l)})
                .lid({.lidnr = l})
                .deelnemer({.lidnr = l, .groep = groep, .speelt = true, .startRating = 1500})
                .stand({.lidnr = l, .groep = groep, .rang = l <= 2 ? l : l - 2});
        }
        // Set before the dialog is built, which takes the current competition as source and the
        // one above it as target.
        p.sel.HuidigeGroep = 2;
        TPromotieForm f(p, o.d);
        EXPECT_EQ(LeesObjectTekst(p, tekst::Promotie::plaats, &f), 0);
        EXPECT_EQ(f.Bron(), 2);
        EXPECT_EQ(f.Doel(), 1);
        EXPECT_FALSE(f.wijzigSpelersVink->isEnabled()) << "no participant editor in this program yet";
        f.aantalVak->setText("1");
        f.ZetAantal("1");
        TCompetitiegeg opgeslagen;
        // Read into a fresh record, so the number is shown to be in the database and not just in
        // memory.
        ASSERT_TRUE(opgeslagen.Read(p.db, p.sel, 2));
        EXPECT_EQ(opgeslagen.Gegevens[2].AantalTePromoveren, 1);
        // The buttons never make the last competition the target.
        f.DoelVolgende();
        EXPECT_EQ(f.Doel(), 1);
        o.ui.answers = {Answer::Yes, Answer::Yes};
        o.d.log.clear();
        f.VoerUit();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(o.d.log, QStringList{"SorterenIntern"});
        // With one place to exchange, member 3, first in competition 2, goes up and member 2, last
        // in competition 1, goes down.
        EXPECT_TRUE(p.db.findRow("LedenGrp", {{"LidNummer", 3}, {"Groep", 1}})->getBool(u"Speelt"));
        EXPECT_TRUE(p.db.findRow("LedenGrp", {{"LidNummer", 2}, {"Groep", 2}})->getBool(u"Speelt"));
        // The old row of member 3 is kept with Speelt off; findRow has to find it here.
        EXPECT_FALSE(p.db.findRow("LedenGrp", {{"LidNummer", 3}, {"Groep", 2}})->getBool(u"Speelt"));
        EXPECT_TRUE(o.neemMeldingen().isEmpty());
    }
}

} // namespace
} // namespace club::test
