// The tournament teams' dialogs over a started program, in both languages: every text has its control,
// a team entered in the season from the add dialog, the list with its text file and a removal, a
// team's competitions changed, and a match's boards entered with the match result handed back.
#include "toernooiteamsvulling.h"
#include "knopbeelden.h"

#include "tournaments/poorten.h"
#include "tournaments/teams/ui/lijstform.h"
#include "tournaments/teams/ui/toevoegform.h"
#include "tournaments/teams/ui/dialogen.h"
#include "tournaments/teams/ui/uitslagenform.h"
#include "competition/results/ui/uitslagenform.h"

#include "app/ui/kit/dialoogregister.h"

#include "app/state/diensten.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace club::test {
namespace {

// Works the tournament teams' dialogs as a user would, by clicks and by calls to their actions,
// and then checks the controls, the messages and the database rows, which Rijen counts. Each test
// builds its own environment, so row, message and question counts start fresh. Answers to
// questions are queued in o.ui.answers before the step that asks. The last test goes through the
// results window instead: TeamDiensten opens the boards dialog from the register and a callback
// works it while exec blocks.
int Rijen(Programma& p, const QString& tabel, const db::Values& waar = {})
{
    return p.db.count(tabel, waar);
}

TEST(ToernooiTeamsForms, ToevoegenEnDeLijstInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        // With false the three teams exist but none is in the season, so the add dialog has all
        // three to offer.
        VulToernooiTeams(o, false);
        {
            TToernooiTeamsToevoegenForm f(p, o.d);
            EXPECT_EQ(LeesObjectTekst(p, toernooiteams::toevoegbericht::plaats, &f), 0) << "every text of the add dialog has its control";
            EXPECT_TRUE(club::test::KnopBeeldFouten(f).empty()) << "the add button stores on the diskette";
            EXPECT_TRUE(f.windowTitle().startsWith(p.teksten.Lees(taal, 2, 7, 1, 1, 7, 0).Tekst));
            ASSERT_EQ(f.nieuweTeams->topLevelItemCount(), 3);
            // Competition 2 plays on four boards. Ajax has four as well, so it comes ticked
            // beforehand.
            ASSERT_EQ(f.competitieLijst->count(), 1) << "only the team competition is offered";
            EXPECT_EQ(f.naamLabel->text(), "Ajax");
            EXPECT_EQ(f.Gekozen(), std::vector<int>{2}) << "a team of four boards fits";
            // A team of two boards cannot tick it.
            f.nieuweTeams->setCurrentItem(f.nieuweTeams->topLevelItem(2));
            EXPECT_EQ(f.naamLabel->text(), QString::fromUtf8("l'Équipe <Noord>")) << "shown as typed";
            EXPECT_TRUE(f.Gekozen().empty());
            // The tick is refused: two boards against the competition's four gives one message,
            // and Gekozen stays empty.
            f.competitieLijst->item(0)->setCheckState(Qt::Checked);
            EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(toernooiteams::toevoegbericht::BordenVerschillen)});
            EXPECT_TRUE(f.Gekozen().empty());

            f.nieuweTeams->setCurrentItem(f.nieuweTeams->topLevelItem(0));
            f.VoegToe();
            EXPECT_EQ(f.Toegevoegd(), 1);
            EXPECT_EQ(f.nieuweTeams->topLevelItemCount(), 2) << "the team left the list";
            // The first team added gets number 20001. Its row in Leden points back to the team
            // through Teamnummer, and its row in LedenGrp enters it in competition 2.
            EXPECT_EQ(Rijen(p, "Leden", {{"LidNummer", 20001}, {"TypeLid", 2}, {"Teamnummer", 1}}), 1);
            EXPECT_EQ(Rijen(p, "LedenGrp", {{"LidNummer", 20001}, {"Groep", 2}, {"Speelt", true}}), 1);
            // Ajax has left the list, so row 0 is now Bever, which becomes 20002.
            f.nieuweTeams->setCurrentItem(f.nieuweTeams->topLevelItem(0));
            f.speeltVink->click(); // plays nowhere
            EXPECT_FALSE(f.competitieLijst->isEnabled());
            f.VoegToe();
            EXPECT_EQ(Rijen(p, "Leden", {{"LidNummer", 20002}, {"SpeeltIntern", false}}), 1);
            // The dialog is closed by cancelling, yet its result has to tell the caller that teams
            // were stored earlier.
            f.reject();
            EXPECT_EQ(f.result(), int(toernooien::ToevoegAfloop::Toegevoegd)) << "the competition's add dialog lists again";
        }
        {
            TToernooiTeamslijstForm l(p, o.d);
            EXPECT_EQ(LeesObjectTekst(p, toernooiteams::lijstbericht::plaats, &l), 0) << "every text of the list has its control";
            ASSERT_EQ(l.teams->topLevelItemCount(), 2);
            EXPECT_EQ(l.teams->topLevelItem(0)->text(0), "Ajax");
            // Bever was added with the plays tick off, which the list shows as "no" in column 3.
            EXPECT_EQ(l.teams->topLevelItem(1)->text(3), p.Bericht(toernooiteams::lijstbericht::Nee));
            QByteArray inhoud;
            QString naam;
            // Takes the place of the hand-over of the finished file. It runs again for each
            // MaakTekstbestand, so inhoud and naam hold the latest file when the checks read them.
            l.Uitvoer().Overdragen = [&](const QString& bron, const QString& doel) {
                QFile b(bron);
                EXPECT_TRUE(b.open(QIODevice::ReadOnly));
                inhoud = b.readAll();
                naam = doel;
            };
            ASSERT_TRUE(l.Uitvoer().MaakTekstbestand(l.Beschrijving()));
            EXPECT_TRUE(QString::fromUtf8(inhoud).contains("Bever & Co"));
            EXPECT_TRUE(naam.endsWith(".txt"));
            // Sorted on a column, the file follows the order shown.
            QString vorige;
            for (int keer = 0; keer < 2; ++keer) {
                // Emitting the header's signal has the effect of a click on the first column,
                // without needing a visible window.
                l.teams->header()->sectionClicked(0);
                const QString eerste = l.teams->topLevelItem(0)->text(0), tweede = l.teams->topLevelItem(1)->text(0);
                ASSERT_TRUE(l.Uitvoer().MaakTekstbestand(l.Beschrijving()));
                const QString tekst = QString::fromUtf8(inhoud);
                EXPECT_LT(tekst.indexOf(eerste), tekst.indexOf(tweede)) << keer;
                // On the first pass vorige is still empty, so there is no earlier order to compare
                // with.
                if (keer == 1)
                    EXPECT_NE(eerste, vorige) << "the second click turns the order round";
                vorige = eerste;
            }

            // Bever goes back out of the season; the team stays.
            l.teams->clearSelection();
            l.teams->setCurrentItem(l.teams->topLevelItem(1));
            l.teams->topLevelItem(1)->setSelected(true);
            // Verwijder asks before it removes, so the answer has to be waiting.
            o.ui.answers = {Answer::Yes};
            l.Verwijder();
            EXPECT_EQ(l.teams->topLevelItemCount(), 1);
            EXPECT_EQ(Rijen(p, "CompetitieTeams"), 3);
            l.reject();
            EXPECT_TRUE(o.d.log.contains("SorterenIntern")) << "closing recalculates after a change";
        }
    }
}

TEST(ToernooiTeamsForms, EenSeizoenZonderTeamcompetitieSluitHetToevoegen)
{
    AlgemeenOmgeving o(TaalNederlands);
    TToernooiTeamsToevoegenForm f(*o.p, o.d);
    // The environment is left unfilled here. Nothing in the test closes the dialog, so exec
    // returns only because the dialog ends itself after the message.
    EXPECT_EQ(f.exec(), int(toernooien::ToevoegAfloop::Geannuleerd));
    EXPECT_EQ(o.neemMeldingen(), QStringList{o.p->Bericht(toernooiteams::toevoegbericht::GeenCompetitie)});
}

TEST(ToernooiTeamsForms, WijzigenStaptDoorDeLijst)
{
    AlgemeenOmgeving o(TaalEngels);
    Programma& p = *o.p;
    VulToernooiTeams(o, true);
    // The team numbers to step through and the current row. The dialog moves rij in this very
    // object, so the list must outlive it.
    StapLijst lijst{{20001, 20002}, 0};
    TWijzigToernooiTeamForm w(p, o.d, lijst);
    EXPECT_EQ(LeesObjectTekst(p, toernooiteams::wijzigbericht::plaats, &w), 0) << "every text of the change dialog has its control";
    EXPECT_EQ(w.naamLabel->text(), "Ajax");
    EXPECT_TRUE(w.speeltVink->isChecked());
    EXPECT_FALSE(w.vorigeKnop->isEnabled());
    w.speeltVink->click();
    // Keuze gives what the screen shows and KeuzeVan what the stored team holds; the tick just
    // taken off makes them differ.
    EXPECT_NE(w.Keuze(), toernooiteams::KeuzeVan(*w.Sessie().Team()));
    // Leaving a changed team asks first. Yes stores Ajax, and only then does the step reach row 1,
    // Bever.
    o.ui.answers = {Answer::Yes};
    w.Stap(1);
    EXPECT_EQ(lijst.rij, 1);
    EXPECT_EQ(w.naamLabel->text(), "Bever & Co");
    EXPECT_EQ(Rijen(p, "LedenGrp", {{"LidNummer", 20001}}), 0) << "stopped without results: its row went";
    w.reject();
    EXPECT_EQ(w.result(), QDialog::Accepted) << "a save while stepping makes the list read again";
}

// Closing the change dialog asks only when a tick differs from what was stored: No leaves the team as it
// was, Yes stores it, Cancel keeps the dialog open.
TEST(ToernooiTeamsForms, SluitenVraagtNaEenGewijzigdVinkje)
{
    struct Geval {
        const char* wat;
        bool stopt;                    // the plays tick taken off
        std::vector<Answer> antwoorden;
        size_t vragen;
        // 1 while Ajax is still entered, 0 once it is stored as stopped, since without results its
        // row is deleted.
        int rijen;                     // Ajax's participant rows afterwards
        // The 0 of the Cancel case is the result a QDialog holds before it is finished;
        // QDialog::Rejected has the same value.
        int uitkomst;
    };
    const Geval gevallen[] = {
        {"nothing changed", false, {}, 0, 1, QDialog::Rejected},
        {"No", true, {Answer::No}, 1, 1, QDialog::Rejected},
        {"Yes", true, {Answer::Yes}, 1, 0, QDialog::Accepted},
        {"Cancel", true, {Answer::Cancel}, 1, 1, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        AlgemeenOmgeving o(TaalNederlands);
        Programma& p = *o.p;
        VulToernooiTeams(o, true);
        StapLijst lijst{{20001, 20002}, 0};
        TWijzigToernooiTeamForm w(p, o.d, lijst);
        if (g.stopt)
            w.speeltVink->click();
        // In the first case the queue stays empty and vragen is 0, so a question asked without a
        // change fails the count below.
        o.ui.answers.assign(g.antwoorden.begin(), g.antwoorden.end());
        w.reject();
        EXPECT_EQ(o.ui.questions.size(), g.vragen);
        EXPECT_EQ(Rijen(p, "LedenGrp", {{"LidNummer", 20001}}), g.rijen);
        EXPECT_EQ(w.result(), g.uitkomst);
    }
}

TEST(ToernooiTeamsForms, DeBordenVanEenWedstrijdInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        VulToernooiTeams(o, true);
        // The list carries data both ways: the two team numbers go in with it, and after the store
        // the match result is read back from it.
        StapLijst wedstrijd = toernooien::TeamWedstrijd(20001, 20002);
        TTeamSpelersUitslagenForm f(p, o.d, 20001, 20002, &wedstrijd, nullptr, &p.sel);
        EXPECT_TRUE(f.thuisLabel->text().endsWith(" Ajax"));
        EXPECT_TRUE(f.uitLabel->text().endsWith(" Bever & Co"));
        EXPECT_EQ(LeesObjectTekst(p, tekst::TeamSpelersUitslagen::plaats, &f), 0) << "every text of the dialog has its control";
        ASSERT_EQ(f.thuisSpelers->topLevelItemCount(), 4);
        // Each call places one player on the next free board, so four home and four away calls
        // fill the four boards.
        for (int i = 0; i < 4; ++i)
            f.Plaats(true);
        for (int i = 0; i < 4; ++i)
            f.Plaats(false);
        ASSERT_EQ(f.borden->topLevelItemCount(), 4);
        EXPECT_EQ(f.borden->topLevelItem(0)->text(0).trimmed(), "1");
        // Back to the first board. Each VulUitslag then moves on by itself, which is why the
        // second call, the draw, is checked on row 1.
        f.Sessie().Lijst().ZetHuidig(0);
        f.VulUitslag(Uitslag::Winst, 2, 1);
        f.VulUitslag(Uitslag::Remise, 1, 0.5);
        f.VulUitslag(Uitslag::Winst, 2, 1);
        f.VulUitslag(Uitslag::Verlies, 0, 0);
        EXPECT_EQ(f.borden->topLevelItem(1)->text(2), f.Sessie().Teksten().TekstRemise);
        f.SlaOpEnSluit();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        // Four boards with a row for each of the two players make eight.
        EXPECT_EQ(Rijen(p, "RndUitsl", {{"Groep", 2}, {"Ronde", 1}}), 8);
        const toernooien::TeamWedstrijdUitslag u = toernooien::TeamWedstrijdUitslagVan(wedstrijd);
        EXPECT_EQ(u.soort, toernooien::TeamWedstrijdUitslag::Soort::Uitslag);
        // The boards give 2 + 1 + 2 + 0 = 5 half points, or 2.5 out of 4. That is more than half,
        // so Ajax wins the match and its score is 2.
        EXPECT_EQ(u.halveBordpunten, 5);
        EXPECT_EQ(u.score, 2);
        EXPECT_TRUE(o.d.log.contains("SorterenIntern TeamSpelers")) << "the players' standings";
    }
}

TEST(ToernooiTeamsForms, AnnulerenVraagtEnBewaartNiets)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    VulToernooiTeams(o, true);
    StapLijst wedstrijd = toernooien::TeamWedstrijd(20001, 20002);
    TTeamSpelersUitslagenForm f(p, o.d, 20001, 20002, &wedstrijd, nullptr, &p.sel);
    // One placed player is already a change, enough to make closing ask.
    f.Plaats(true);
    o.ui.answers = {Answer::No};
    f.reject();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(o.ui.questions.size(), 1u);
    EXPECT_EQ(Rijen(p, "RndUitsl"), 0);
    // The caller's list must also report that there is no result, or the results window would take
    // over a match that was not stored.
    EXPECT_EQ(toernooien::TeamWedstrijdUitslagVan(wedstrijd).soort, toernooien::TeamWedstrijdUitslag::Soort::Niets);
}

// The window's services with the tournament teams' dialogs registered, as the program has them; `bij`
// works the dialog while it is open.
class TeamDiensten : public AlgemeenDiensten {
public:
    DialoogRegister r;
    // Must be set before a dialog is opened, because ToonDialoog dereferences it.
    Programma* p = nullptr;
    std::function<void(QDialog&)> bij;
    TeamDiensten() { RegistreerToernooiTeamDialogen(r); }
    bool HeeftDialoog(const QString& klasse) const override { return r.Heeft(klasse); }
    std::optional<int> ToonDialoog(const QString& klasse, QWidget* eigenaar, int Tag, StapLijst* lijst, const Selectie* selectie) override
    {
        // No value means that the class is not registered, which differs from a dialog that ran
        // and was cancelled.
        if (!r.Heeft(klasse))
            return std::nullopt;
        std::unique_ptr<QDialog> d = r.Fabriek(klasse)(DialoogContext{*p, *this, eigenaar, Tag, lijst, selectie});
        // Queued before exec, which blocks until the dialog closes; the timer fires inside its
        // event loop. bij therefore has to be set and has to close the dialog, or exec does not
        // return. Capturing d by reference works because this frame waits in exec, and the dialog
        // as context drops the call if it is destroyed first.
        QTimer::singleShot(0, d.get(), [this, &d] { bij(*d); });
        return d->exec();
    }
};

TEST(ToernooiTeamsForms, DeUitslagenInvoerNeemtDeWedstrijduitslagVanDeBorden)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    VulToernooiTeams(o, true);
    // Pairs the two teams in round 1 of competition 2, which gives the results window its single
    // line.
    ClubBouwer(p.db, p.sel.HuidigJaar).indeling(2, 1, 1, 20001, 20002);
    p.Competitiegegevens.Gegevens[2].LaatstIngedeeldeRonde = 1;
    p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, 2);
    TeamDiensten d;
    d.p = &p;
    d.bij = [](QDialog& dialoog) {
        auto& f = dynamic_cast<TTeamSpelersUitslagenForm&>(dialoog);
        for (int i = 0; i < 4; ++i)
            f.Plaats(true);
        for (int i = 0; i < 4; ++i)
            f.Plaats(false);
        f.Sessie().Lijst().ZetHuidig(0);
        for (int i = 0; i < 4; ++i)
            f.VulUitslag(Uitslag::Remise, 1, 0.5);
        // Closing the dialog here ends exec, and with it the click that opened the dialog.
        f.SlaOpEnSluit();
    };
    TUitslagenForm f(p, d);
    QPushButton* teamspelers = f.findChild<QPushButton*>(QStringLiteral("BitBtn36"));
    ASSERT_TRUE(teamspelers);
    EXPECT_TRUE(teamspelers->isEnabled());
    ASSERT_EQ(f.Model().Regels().size(), 1u);
    f.RegelLijst->setCurrentItem(f.RegelLijst->topLevelItem(0));
    // Returns only after the boards dialog has closed, so the model can be read straight away.
    teamspelers->click();
    const UitslagRegel& r = f.Model().Regels()[0];
    EXPECT_EQ(r.uitslag, Uitslag::Bordpunten);
    // Four draws give 4 × 0.5 = 2 board points out of 4, exactly half, so the match is drawn with
    // score 1.
    EXPECT_EQ(r.Bordpunten, 2.0);
    EXPECT_EQ(r.Score, 1);
    EXPECT_TRUE(f.Model().Gewijzigd());
    EXPECT_EQ(p.db.count("RndUitsl", {{"Groep", 2}, {"Ronde", 1}, {"Score", 1}}), 8);
    EXPECT_EQ(p.db.count("RndUitsl", {{"Lidnummer", 20001}}), 0) << "the match itself is stored with the round";
    // The right click opens the same dialog; cancelled, the line keeps its result.
    d.bij = [](QDialog& dialoog) { dialoog.reject(); };
    emit f.RegelLijst->customContextMenuRequested({});
    EXPECT_EQ(f.Model().Regels()[0].Bordpunten, 2.0);
    o.ui.answers = {Answer::No}; // the changed round goes unsaved
    f.Annuleer();
}

} // namespace
} // namespace club::test
