// The dialogs of forbidden pairings and absences over a started program, in both languages: stored,
// reopened and found the same; the overview with its outputs; the prints of a pairing session from
// memory.
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "app/records/competitiecodes.h"

#include "app/lists/bestandversturen.h"
#include "app/texts/teksten.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "competition/pairing/ui/afdrukbron.h"
#include "competition/pairing/registraties.h"
#include "competition/pairing/ui/afdrukuitvoer.h"
#include "competition/pairing/ui/verbodenforms.h"
#include "tekst/pairingprint.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace club::test {
namespace {

// Members 1..6 of the season; 1..5 take part in competition 1, 1, 2 and 6 in competition 2. Member 5 does
// not play internally.
void VulLeden(AlgemeenOmgeving& o)
{
    // The added competition gets number 2 and is the "Snelschaak" that the print tests look for by
    // name.
    o.voegCompetitieToe(QStringLiteral("Snelschaak"), false);
    Programma& p = *o.p;
    ClubBouwer club(p.db, p.sel.HuidigJaar);
    const char* namen[] = {"Aalders", "Bakker", "Claassen", "Dijkstra", "Evers", "Fransen"};
    for (int lid = 1; lid <= 6; ++lid) {
        // Only member 4 gets a prefix, so one name can be checked with it: "V4 van Dijkstra".
        club.persoon({.nummer = lid, .voornaam = QStringLiteral("V%1").arg(lid), .naam = QString::fromLatin1(namen[lid - 1]),
                      .voorvoegsel = QString::fromLatin1(lid == 4 ? "van" : "")})
            .lid({.lidnr = lid, .speeltIntern = lid != 5});
        // Members 1 and 2 land in both competitions, 3 to 5 in competition 1 alone and 6 in
        // competition 2 alone. A pair such as 1-2 can therefore be forbidden in both, while 1-3
        // can exist in competition 1 only.
        for (int groep : {1, 2})
            if ((groep == 1 && lid <= 5) || (groep == 2 && (lid <= 2 || lid == 6)))
                club.deelnemer({.lidnr = lid, .groep = groep, .speelt = true});
    }
    // Dialogs built without a competition number start from this one, so a test that needs another
    // must change it before building the dialog.
    p.sel.HuidigeGroep = 1;
}

// Counts rows, not pairs: a pair is stored once from each side, so the pairs 1-2 and 1-3 give 4.
int Paren(Programma& p, int groep)
{
    auto q = p.db.query(QStringLiteral("SELECT COUNT(*) AS n FROM VerbodenInd WHERE Groep = :G"));
    q.bind(QStringLiteral("G"), groep);
    return q.all().front().getInt(u"n");
}

// The index in Kandidaten is also the row in kandidatenLijst, which is why the result goes
// straight into item, Checked and setChecked. A member who is no candidate gives -1, so callers
// name one who is offered or check first.
int Rij(const TVerbodenIndForm& f, int lid)
{
    for (size_t i = 0; i < f.Kandidaten().size(); ++i)
        if (f.Kandidaten()[i].lid == lid)
            return int(i);
    return -1;
}

TEST(VerbodenForms, ForbiddenPairsStoredReopenedAndRemovedInBothLanguages)
{
    // Each language gets an environment of its own, so no stored pairs or messages carry over from
    // one pass to the next.
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        VulLeden(o);
        Programma& p = *o.p;
        {
            TVerbodenIndForm f(p, o.d, nullptr, 1);
            EXPECT_EQ(LeesObjectTekst(p, tekst::VerbodenInd::plaats, &f), 0) << "every text has its control";
            EXPECT_TRUE(f.windowTitle().startsWith(p.teksten.Lees(taal, 3, 1, 1, 7, 7, 0).Tekst));
            EXPECT_EQ(f.naamVak->text(), "V1 Aalders");
            std::vector<int> leden;
            for (const pairing::Kandidaat& k : f.Kandidaten())
                leden.push_back(k.lid);
            // Of the participants 1 to 5, member 1 drops out as himself and 5 for not playing
            // internally. Member 6 is missing because he is not in competition 1.
            EXPECT_EQ(leden, (std::vector<int>{2, 3, 4})) << "not himself, not a member who does not play internally";
            EXPECT_EQ(f.kandidatenLijst->item(Rij(f, 4))->text(), "V4 van Dijkstra");
            f.kandidatenLijst->setChecked(Rij(f, 2), true);
            f.kandidatenLijst->setChecked(Rij(f, 3), true);
            o.ui.answers = {Answer::Yes}; // in every competition
            EXPECT_TRUE(f.Opslaan());
            EXPECT_EQ(o.ui.questions.size(), 1u);
        }
        // Both pairs in competition 1, only 1-2 in competition 2 where 3 does not take part.
        EXPECT_EQ(Paren(p, 1), 4);
        // Member 1 ticked 2 and 3 and said yes to every competition, but 1-3 needs both members in
        // competition 2. That leaves 1-2 there, in two rows.
        EXPECT_EQ(Paren(p, 2), 2);
        {
            // Opened for member 3, who ticked nothing himself: the tick at member 1 has to come
            // from the row stored for the other side.
            TVerbodenIndForm f(p, o.d, nullptr, 3);
            ASSERT_GE(Rij(f, 1), 0);
            EXPECT_TRUE(f.kandidatenLijst->Checked(Rij(f, 1))) << "the pair shows from the other side";
            f.kandidatenLijst->setChecked(Rij(f, 1), false);
            // Closing asks: No leaves everything as stored.
            o.ui.answers = {Answer::No};
            // reject runs the closing question before the dialog ends, so the answer must be ready
            // before this call.
            f.reject();
            EXPECT_EQ(f.result(), QDialog::Rejected);
        }
        EXPECT_EQ(Paren(p, 1), 4);
        {
            TVerbodenIndForm f(p, o.d, nullptr, 3);
            // Unticking from member 3's side must also remove the row stored from member 1's side,
            // or the pair would still show there.
            f.kandidatenLijst->setChecked(Rij(f, 1), false);
            o.ui.answers = {Answer::No}; // this competition only
            EXPECT_TRUE(f.Opslaan());
        }
        // The four rows lose both rows of 1-3, and the two of 1-2 remain.
        EXPECT_EQ(Paren(p, 1), 2);
        EXPECT_EQ(Paren(p, 2), 2);
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

TEST(VerbodenForms, AbsencesKeepTheirCodesWhateverTheirNumber)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        VulLeden(o);
        Programma& p = *o.p;
        const int jaar = p.sel.HuidigJaar;
        // A reference into the program's own data: changes made through it later in the test count
        // for the dialogs built after them.
        TGroepgegRij& g = p.Competitiegegevens.Gegevens[1];
        g.PuntenSysteem = 0;
        g.MaxAantalRonden = 9;
        // Rounds up to 4 are already entered and the last is 9, so the dialog offers 5 to 9 and
        // row 0 is round 5.
        g.LaatstIngevoerdeRonde = 4;
        ClubBouwer club(p.db, jaar);
        // A competition's own reason is stored as its number plus 10: "Vakantie" with number 3
        // becomes code 13 and "Toernooi" with 95 becomes 105. Only round 6 gets a date.
        club.afwReden(1, 3, QStringLiteral("Vakantie")).afwReden(1, 95, QStringLiteral("Toernooi")).rondeDatum(1, 6, QDate(2025, 2, 7));
        for (auto [ronde, reden] : {std::pair{5, 2}, {7, 13}, {8, 60}}) // 60: a reason deleted since
            club.afwezig(2, 1, ronde, reden);
        {
            TAfwRondenForm f(p, o.d, nullptr, 2);
            EXPECT_EQ(LeesObjectTekst(p, tekst::AfwRonden::plaats, &f), 0) << "every text has its control";
            ASSERT_EQ(f.rondenLijst->count(), 5); // rounds 5 to 9
            // Code 60 would be own reason 50, which does not exist. The round stays ticked but
            // carries 0, meaning no reason.
            EXPECT_EQ(f.Aangevinkt(), (std::map<int, int>{{5, 2}, {7, 13}, {8, 0}}));
            // The row is the round minus 5, so row 2 is round 7 with code 13 and row 1 is round 6
            // with its date.
            EXPECT_TRUE(f.rondenLijst->item(2)->text().contains("Vakantie"));
            EXPECT_TRUE(f.rondenLijst->item(1)->text().contains("07-02-2025"));
            EXPECT_EQ(f.redenKeuze->count(), 6) << "four standard reasons and the competition's own";
            // The reason shown is that of the first row, round 5, which was stored with code 2.
            EXPECT_EQ(f.redenKeuze->currentData().toInt(), int(WedstrijdType::Afgezegd));
            // Another reason applies to the selected row when it is ticked.
            ASSERT_TRUE(f.KiesReden(int(WedstrijdType::Oneven)));
            EXPECT_EQ(f.Aangevinkt().at(5), int(WedstrijdType::Oneven));
            // Puts round 5 back to code 2, which the reopened dialog is expected to show.
            ASSERT_TRUE(f.KiesReden(int(WedstrijdType::Afgezegd)));
            // An own reason above 89 keeps its whole code.
            f.rondenLijst->setCurrentRow(4);
            // The current row is now round 9, which is not ticked yet. The choice therefore
            // changes no round until the tick below takes it over as 105.
            ASSERT_TRUE(f.KiesReden(105));
            f.VinkRonde(9, true);
            f.VinkRonde(7, false);
            o.ui.answers = {}; // storing asks nothing; the deleted reason is reported and dropped
            // Storing succeeds although round 8 has no reason: that round is left out and named in
            // the message.
            EXPECT_TRUE(f.Opslaan());
            ASSERT_EQ(o.ui.messages.size(), 1u);
            EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::AfwRonden::RondeZonderReden) + " 8");
            // Emptied so that the single message expected at the end can only come from the dialog
            // without rounds.
            o.ui.messages.clear();
        }
        {
            TAfwRondenForm f(p, o.d, nullptr, 2);
            // Round 7 was unticked and round 8 dropped for want of a reason, so 5 and 9 are what
            // is left.
            EXPECT_EQ(f.Aangevinkt(), (std::map<int, int>{{5, 2}, {9, 105}}));
            // Every round at once with the chosen reason; closing asks, Yes stores.
            f.KiesReden(int(WedstrijdType::Vrijgesteld));
            // Unticking first makes the next line a real change of state; a check box that is set
            // to the state it already has sends no toggled signal.
            f.alleRondenVink->setChecked(false);
            f.alleRondenVink->setChecked(true);
            EXPECT_EQ(f.Aangevinkt().size(), 5u);
            for (const auto& [ronde, code] : f.Aangevinkt())
                EXPECT_EQ(code, int(WedstrijdType::Vrijgesteld)) << ronde;
            o.ui.answers = {Answer::Yes};
            f.reject();
            // Although closed through reject, the dialog ends as Accepted because the Yes stored
            // the ticks.
            EXPECT_EQ(f.result(), QDialog::Accepted);
        }
        // Vrijgesteld is stored as 4, and rounds 5 to 9 make five rows. The old codes 2 and 105
        // must have been overwritten.
        auto q = p.db.query(QStringLiteral("SELECT COUNT(*) AS n FROM AfwRonden WHERE Lidnummer = 2 AND Reden = 4"));
        EXPECT_EQ(q.all().front().getInt(u"n"), 5);
        // A Keizer competition offers the four standard reasons only.
        g.PuntenSysteem = 1;
        // The two own reasons are still in the database; the changed point system alone brings the
        // choice from six down to four.
        TAfwRondenForm k(p, o.d, nullptr, 3);
        EXPECT_EQ(k.redenKeuze->count(), 4);
        // Without rounds left the user is told.
        g.LaatstIngevoerdeRonde = 9;
        TAfwRondenForm leeg(p, o.d, nullptr, 3);
        EXPECT_EQ(leeg.rondenLijst->count(), 0);
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::AfwRonden::GeenRonden));
    }
}

// Both member dialogs close through their session: without a change nothing is asked; after a tick the
// question comes, No leaves what was stored, Yes stores the ticks (the forbidden pairs after asking
// about the other competition), Cancel keeps the dialog open.
TEST(VerbodenForms, ClosingAsksOnlyAfterATick)
{
    // One way of closing: whether a tick is set first, the answers in the order the questions
    // come, how many questions are expected, and whether the ticks end up stored.
    struct Geval {
        const char* wat;
        bool vink;
        std::vector<Answer> antwoorden;
        size_t vragen;
        bool opgeslagen;
        // The result a QDialog has before it is finished is 0, which is what Cancel expects since
        // the dialog stays open.
        int uitkomst;
    };
    const Geval gevallen[] = {
        {"nothing changed", false, {}, 0, false, QDialog::Rejected},
        {"No", true, {Answer::No}, 1, false, QDialog::Rejected},
        {"Yes", true, {Answer::Yes, Answer::No}, 2, true, QDialog::Accepted}, // No: this competition only
        {"Cancel", true, {Answer::Cancel}, 1, false, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        AlgemeenOmgeving o(TaalNederlands);
        VulLeden(o);
        Programma& p = *o.p;
        {
            TVerbodenIndForm f(p, o.d, nullptr, 1);
            if (g.vink)
                f.kandidatenLijst->setChecked(Rij(f, 2), true);
            o.ui.answers.assign(g.antwoorden.begin(), g.antwoorden.end());
            f.reject();
            EXPECT_EQ(o.ui.questions.size(), g.vragen);
            EXPECT_EQ(f.result(), g.uitkomst);
        }
        // One pair was ticked, which makes two rows when stored.
        EXPECT_EQ(Paren(p, 1), g.opgeslagen ? 2 : 0);
        // Members 1 and 2 both play in competition 2 as well, so a pair would appear here if the
        // No to the other competitions were ignored.
        EXPECT_EQ(Paren(p, 2), 0);

        // The count has to start at zero again, as the second dialog of the same case is checked
        // with its own number of questions.
        o.ui.questions.clear();
        TGroepgegRij& c = p.Competitiegegevens.Gegevens[1];
        // Leaves rounds 5 to 9 open, so that round 6 can be ticked below.
        c.MaxAantalRonden = 9;
        c.LaatstIngevoerdeRonde = 4;
        {
            TAfwRondenForm f(p, o.d, nullptr, 2);
            if (g.vink)
                f.VinkRonde(6, true);
            // The Yes of the forbidden pairs' own question has no place here.
            o.ui.answers.assign(g.antwoorden.begin(), g.antwoorden.begin() + std::min<size_t>(g.antwoorden.size(), 1));
            f.reject();
            // The absences have no second question, so the two expected for Yes become one, while
            // the zero for no change stays zero.
            EXPECT_EQ(o.ui.questions.size(), std::min<size_t>(g.vragen, 1));
            EXPECT_EQ(f.result(), g.uitkomst);
        }
        EXPECT_EQ(p.db.count(QStringLiteral("AfwRonden"), {{QStringLiteral("Lidnummer"), 2}}), g.opgeslagen ? 1 : 0);
    }
}

TEST(VerbodenForms, OverviewListsPrintsAndEditsInBothLanguages)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        VulLeden(o);
        Programma& p = *o.p;
        const int jaar = p.sel.HuidigJaar;
        // Gives competition 1 the pairs 3-1 and 3-4 and, on the next line, competition 2 the pair
        // 6-1.
        pairing::SlaVerbodenIndelingenOp(p.db, jaar, {1}, 3, {1, 4}, {1, 4});
        pairing::SlaVerbodenIndelingenOp(p.db, jaar, {2}, 6, {1}, {1});
        TVerbodenIndLijstForm f(p, o.d);
        EXPECT_EQ(LeesObjectTekst(p, tekst::VerbodenIndLijst::plaats, &f), 0) << "every text has its control";
        // The overview shows a pair once, although the table holds a row for each of its two
        // sides.
        ASSERT_EQ(f.parenLijst->topLevelItemCount(), 2);
        EXPECT_TRUE(f.parenLijst->topLevelItem(0)->text(1).startsWith("V3 "));
        EXPECT_TRUE(f.parenLijst->topLevelItem(0)->text(1).endsWith("Claassen"));
        EXPECT_TRUE(f.parenLijst->isColumnHidden(0));

        // Number 0 stands for all competitions: two pairs of competition 1 followed by one of
        // competition 2. Column 0 is shown in this view only.
        f.KiesCompetitie(0);
        ASSERT_EQ(f.Rijen().size(), 3u);
        EXPECT_EQ(f.Rijen()[2].groep, 2);
        EXPECT_FALSE(f.parenLijst->isColumnHidden(0));
        EXPECT_TRUE(f.windowTitle().contains(p.Bericht(tekst::Woorden::AlleCompetities)));
        const auto a = f.Afdruk();
        ASSERT_EQ(a.pageCount(), 1);
        EXPECT_EQ(a.pages[0].count(pairing::afdruk::BandSoort::Competitiekop), 2);

        // This local shares its name with the namespace tekst. The uses of tekst:: below still
        // reach the namespace, since a name before :: is looked up among namespaces and types, not
        // variables.
        QByteArray tekst;
        QString naam;
        // Takes the place of the real hand-over. The file is read inside the call, so the test
        // does not depend on it still existing afterwards.
        f.Uitvoer().Overdragen = [&](const QString& bron, const QString& doel) {
            QFile b(bron);
            EXPECT_TRUE(b.open(QIODevice::ReadOnly));
            tekst = b.readAll();
            naam = doel;
        };
        EXPECT_TRUE(f.MaakTekstbestand());
        EXPECT_EQ(naam, p.teksten.LeesLijstTekst(taal, 3, 2, 12, 0, 1) + ".txt");
        // Fransen plays in competition 2 alone, so his name shows that the export covers all
        // competitions and not just the first.
        EXPECT_TRUE(tekst.contains("Fransen"));

        // The printed pages as pictures, named after the list.
        QTemporaryDir map;
        QString voorstel;
        // Answers the file question without a dialog: it keeps the suggested name for checking and
        // sends the picture to the temporary folder, which is removed at the end.
        f.Afdrukken().KiesBestand = [&](const QString& start, const QString&) {
            voorstel = start;
            return map.filePath("lijst.jpg");
        };
        EXPECT_TRUE(f.SlaOpAlsJPG());
        EXPECT_TRUE(voorstel.endsWith(p.teksten.LeesLijstTekst(taal, 3, 2, 12, 0, 1) + ".jpg"));
        EXPECT_TRUE(QFile::exists(map.filePath("lijst.jpg")));
        // Taking the messages also clears them, so that the single message counted further down is
        // the one about competition 7.
        EXPECT_EQ(o.neemMeldingen(), QStringList{p.teksten.LeesMessageBoxTekst(p.sel.HuidigeTaal, tekst::OpslaanVersturen::Opgeslagen)});

        // A row's member dialog in the row's own competition; the list shows what it stored.
        f.competitieStap.Volgende();
        f.competitieStap.Volgende();
        EXPECT_EQ(f.Groep(), 2);
        f.parenLijst->setCurrentItem(f.parenLijst->topLevelItem(0));
        int groepInDialoog = 0;
        // Stands in for showing the member dialog. It gets the dialog ready built, ticks and
        // stores as a user would, and Wijzig then has to refresh the list from what was stored.
        f.ToonLidDialoog = [&](TVerbodenIndForm& lid) {
            groepInDialoog = lid.Groep();
            lid.kandidatenLijst->setChecked(Rij(lid, 2), true);
            o.ui.answers = {Answer::No};
            lid.Opslaan();
        };
        f.Wijzig();
        EXPECT_EQ(groepInDialoog, 2);
        // Competition 2 had one pair, and the one just ticked with member 2 makes it two.
        EXPECT_EQ(f.parenLijst->topLevelItemCount(), 2);
        // There is no competition 7. The message ends in the highest number, 2, and the list stays
        // at competition 2, as the closing check below needs.
        f.KiesCompetitie(7);
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::VerbodenIndLijst::BuitenBereik) + " 2");
        f.reject();
        EXPECT_EQ(p.sel.HuidigeGroep, 2) << "the competition closed on becomes the current one";
    }
}

TEST(VerbodenForms, OverviewStepsThroughTheCyclesThatBegan)
{
    AlgemeenOmgeving o;
    VulLeden(o);
    Programma& p = *o.p;
    TGroepgegRij& g = p.Competitiegegevens.Gegevens[1];
    // Six rounds over three cycles make two rounds each: 1-2, 3-4 and 5-6. With round 3 entered
    // the second cycle is running and the third has not begun, so the choice holds two.
    g.MaxAantalRonden = 6;
    g.AantalCycli = 3;
    g.CompetitiePerCyclus = true;
    g.LaatstIngevoerdeRonde = 3;
    p.db.insertRow(QStringLiteral("CyclusGeg"), {{"Jaar", p.sel.HuidigJaar}, {"Groep", 1}, {"Cyclus", 1}, {"CyclusNaam", "Najaar"}});
    TVerbodenIndLijstForm f(p, o.d);
    EXPECT_EQ(f.Sel().HuidigeCyclus, 2);
    EXPECT_EQ(f.cyclusKeuze->count(), 2);
    EXPECT_FALSE(f.cyclusKeuze->isHidden());
    QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    // The key goes to the list, not to the dialog, so F7 must work while the list has the focus.
    // sendEvent returns after handling, so the result can be checked at once.
    QApplication::sendEvent(f.parenLijst, &f7);
    EXPECT_EQ(f.Sel().HuidigeCyclus, 1);
    EXPECT_EQ(f.Sel().StartRonde, 1);
    EXPECT_EQ(f.Sel().EindRonde, 2);
    EXPECT_TRUE(f.windowTitle().contains("Najaar"));
    // Refused although the competition has three cycles, because no round of the third has been
    // reached.
    f.KiesCyclus(3); // not begun
    EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::VerbodenIndLijst::BuitenBereik) + " 3"});
    // Ends at 2, which also shows that the refused choice left cycle 1 in place.
    f.VolgendeCyclus();
    EXPECT_EQ(f.Sel().HuidigeCyclus, 2);
    f.KiesCompetitie(0);
    EXPECT_TRUE(f.cyclusKeuze->isHidden());
}

TEST(VerbodenForms, TeamCompetitionOffersTeams)
{
    AlgemeenOmgeving o(TaalEngels);
    VulLeden(o);
    Programma& p = *o.p;
    const int jaar = p.sel.HuidigJaar;
    TGroepgegRij& g = p.Competitiegegevens.Gegevens[2];
    // Point system 0 together with several boards per match makes this a team competition.
    g.PuntenSysteem = 0;
    g.AantalBordenPerpartij = 4;
    const char* teams[] = {"Torens", "Lopers", "Paarden"};
    ClubBouwer club(p.db, jaar);
    for (int t = 1; t <= 3; ++t) {
        // A team takes part under a number of its own, 20000 plus the team number, so 20001 is
        // "Torens".
        club.teamNaam(t, QString::fromLatin1(teams[t - 1])).teamLid(20000 + t, t);
        // The third team exists but does not take part, so "Paarden" must not be offered. Members
        // 1, 2 and 6 are still participants here and must not appear either.
        if (t < 3)
            club.deelnemer({.lidnr = 20000 + t, .groep = 2, .speelt = true});
    }
    p.sel.HuidigeGroep = 2;
    TVerbodenIndForm f(p, o.d, nullptr, 20001);
    EXPECT_EQ(f.naamVak->text(), "Torens");
    ASSERT_EQ(f.Kandidaten().size(), 1u) << "the other team of the competition, no persons";
    EXPECT_EQ(f.Kandidaten()[0].tekst, "Lopers");
}

TEST(VerbodenForms, EmptyOverviewRefusesItsOutputs)
{
    AlgemeenOmgeving o;
    VulLeden(o);
    TVerbodenIndLijstForm f(*o.p, o.d);
    EXPECT_FALSE(f.PrintLijst());
    EXPECT_FALSE(f.SlaOpAlsJPG());
    f.Wijzig();
    // Three equal messages: one for the print, one for the pictures and one for Wijzig, which has
    // no return value to check.
    EXPECT_EQ(o.neemMeldingen(), QStringList(3, o.p->Bericht(tekst::VerbodenIndLijst::LijstLeeg)));
}

// A pairing session of competition 1 with a line changed by hand and not stored, and competition 2's
// pairing stored for the same date.
struct SessieOmgeving {
    // Must stay declared before s: members are destroyed in reverse order, so the session goes
    // before the program it was built on.
    AlgemeenOmgeving o;
    std::unique_ptr<pairing::IndelingSessie> s;
    explicit SessieOmgeving(int taal = TaalNederlands) : o(taal)
    {
        VulLeden(o);
        Programma& p = *o.p;
        const int jaar = p.sel.HuidigJaar;
        ClubBouwer club(p.db, jaar);
        for (int groep : {1, 2})
            club.rondeDatum(groep, 1, QDate(2025, 1, 10));
        // The only stored pairing, which is why Opgeslagen has to stay at 1 in the tests that
        // print.
        club.indeling(2, 1, 1, 6, 1);
        p.Competitiegegevens.Gegevens[1].PuntenSysteem = 1;
        // The session gets its own selection and a fixed today equal to the date of the rounds, so
        // the outcome does not depend on the day the test runs.
        Omgeving kern = Omgeving::Van(p);
        kern.sel.HuidigeGroep = 1;
        kern.vandaag = QDate(2025, 1, 10);
        s = std::make_unique<pairing::IndelingSessie>(pairing::IndelingOmgeving{std::move(kern), p.Competitiegegevens});
        s->Open(1, 0);
        // Placing 3 and then 2 gives one match by hand. It exists in the session only, as nothing
        // is stored after it.
        s->PlaatsHandmatig(3);
        s->PlaatsHandmatig(2);
    }
    int Opgeslagen()
    {
        return o.p->db.query(QStringLiteral("SELECT COUNT(*) AS n FROM Indeling")).all().front().getInt(u"n");
    }
};

TEST(VerbodenForms, DatePrintTakesTheRoundOnScreenAndTheOthersAsStored)
{
    SessieOmgeving so;
    Programma& p = *so.o.p;
    namespace af = pairing::afdruk;
    // The rounds come back in the order of the numbers asked for: competition 1 from the session,
    // competition 2 from the database.
    const auto rondes = af::DatumAfdrukRondes(p, *so.s, {1, 2}, "Wit", "Zwart");
    ASSERT_EQ(rondes.size(), 2u);
    EXPECT_EQ(rondes[0].regels, so.s->Lijnen().regels) << "the shown pairing, not the stored one";
    ASSERT_EQ(rondes[1].regels.size(), 1u);
    EXPECT_EQ(rondes[1].g.CompetitieNaam, "Snelschaak");
    const af::Afdruk a = af::IndelingAfdruk(af::IndelingInvoer(p, rondes, QDate(2025, 1, 10)));
    ASSERT_EQ(a.pageCount(), 1);
    EXPECT_EQ(a.pages[0].count(af::BandSoort::Competitiekop), 2);
    // One match from each competition: the one placed by hand and the stored one.
    EXPECT_EQ(a.pages[0].count(af::BandSoort::Partij), 2);
    EXPECT_TRUE(a.title.endsWith("10-01-2025"));
    // One competition chosen: that one, as a one-round list.
    const auto een = af::DatumAfdrukRondes(p, *so.s, {2}, "Wit", "Zwart");
    ASSERT_EQ(een.size(), 1u);
    const af::Afdruk b = af::IndelingAfdruk(af::IndelingInvoer(p, een, QDate(2025, 1, 10)));
    EXPECT_TRUE(b.title.contains("Snelschaak"));
    EXPECT_EQ(so.Opgeslagen(), 1) << "printing stores nothing";
}

TEST(VerbodenForms, PreviewShowsThePagesOfCardsAndMatchForms)
{
    SessieOmgeving so(TaalEngels);
    Programma& p = *so.o.p;
    // Makes the prints below open a preview instead of going to a printer.
    p.AlgemeneGegevens.Printvoorbeeld = true;
    // Starts at -1, a number no preview can give, so a preview that was never read fails the
    // check.
    int paginas = -1;
    QString titel;
    // Has to be called before each print: the preview is modal and blocks the test, so only a
    // timer already running can read it and close it from within its event loop. The timer fires
    // once, so every preview needs a new call.
    auto sluit = [&] {
        QTimer::singleShot(200, [&] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            titel = w->windowTitle();
            if (auto* pv = w->findChild<QPrintPreviewWidget*>())
                paginas = pv->pageCount();
            w->close();
        });
    };
    const pairing::afdruk::Ronde ronde = pairing::afdruk::AfdrukRonde(p, *so.s, "White", "Black");
    sluit();
    EXPECT_TRUE(ToonIndelingKaarten(p, nullptr, ronde));
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(titel, p.teksten.LeesQRLabelTekst(TaalEngels, 3, 3, 1, 3, 9));
    sluit();
    EXPECT_TRUE(ToonIndelingAfdruk(p, nullptr, {ronde}, QDate(2025, 1, 10)));
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(titel.startsWith(p.teksten.LeesQRLabelTekst(TaalEngels, 3, 3, 1, 1, 4)));
    // A team competition gets match forms from the same command.
    pairing::afdruk::Ronde team = ronde;
    team.groep.PuntenSysteem = 0;
    team.groep.AantalBordenPerpartij = 4;
    sluit();
    EXPECT_TRUE(ToonIndelingKaarten(p, nullptr, team));
    EXPECT_TRUE(titel.startsWith(p.teksten.LeesQRLabelTekst(TaalEngels, 3, 3, 1, 2, 4)));
    // Nothing to print: told, nothing shown.
    pairing::afdruk::Ronde leeg = ronde;
    leeg.regels.clear();
    // No timer is started here, because an empty round must be refused before any preview opens.
    EXPECT_FALSE(ToonIndelingKaarten(p, nullptr, leeg));
    EXPECT_EQ(so.o.neemMeldingen(), QStringList{p.Bericht(tekst::IndelingAfdruk::NietsAfTeDrukken)});
    EXPECT_EQ(so.Opgeslagen(), 1);
}

} // namespace
} // namespace club::test
