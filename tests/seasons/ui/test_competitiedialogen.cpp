// The small dialogs of the season settings: their texts in both languages, adding and deleting a
// competition, the absence reasons and the values per team and board.
#include "algemeenhulp.h"
#include "elkvak.h"

#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "seasons/afwezigheid.h"
#include "seasons/ui/competitiedialogen.h"
#include "seasons/ui/cyclusnaamform.h"
#include "tekst/seasons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace club::test {

namespace {

// Text typed into a box over what it holds, as the user types it.
void TypInVak(QLineEdit* vak, const QString& tekst)
{
    // The first key replaces the selection. Real key events also make the box emit textEdited and
    // mark itself as modified, which setText would not do, and the tests below depend on the
    // dialog noticing a change by the user.
    vak->selectAll();
    QTest::keyClicks(vak, tekst);
}

} // namespace

// Builds all five dialogs on one environment per language and compares each window title with the
// text stored for its place. The comparison is on the start of the title, so a dialog may put
// something after the stored text.
TEST(SeasonsUiCompetitieDialogen, TextsInBothLanguages)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        TCompetitieToevoegenForm toevoegen(p, o.d);
        TCompetitieVerwijderenForm verwijderen(p, o.d);
        TAfwRedenLijstForm lijst(p, o.d);
        TAfwRedenForm reden(p, o.d, 0);
        TExtKeizerForm extKeizer(p, o.d);
        // Ties each dialog to the place its texts are stored under, so a new dialog needs only one
        // more row here.
        const std::pair<QWidget*, tekst::Plaats> forms[] = {{&toevoegen, tekst::CompetitieToevoegen::plaats},
                                                             {&verwijderen, tekst::CompetitieVerwijderen::plaats},
                                                             {&lijst, tekst::AfwRedenLijst::plaats},
                                                             {&reden, tekst::AfwRedenToevoegen::plaats},
                                                             {&extKeizer, tekst::ExtKeizer::plaats}};
        for (const auto& [f, plaats] : forms) {
            SCOPED_TRACE(f->objectName().toStdString());
            EXPECT_EQ(LeesObjectTekst(p, plaats, f), 0);
            EXPECT_TRUE(f->windowTitle().startsWith(
                p.teksten.Lees(taal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), soorttekst::Form, 0).Tekst));
        }
        EXPECT_EQ(toevoegen.soortKeuze->count(), 2);
        // Building the dialogs must not bring up a message by itself.
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

// Goes from one competition to two and back to one through the dialogs, then tries to delete the
// one that is left. The counts in Jaargegevens are checked after each step, because every step
// builds on the state the previous one left in p.
TEST(SeasonsUiCompetitieDialogen, ACompetitionIsAddedFromItsModelAndDeletedAgain)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    {
        TCompetitieToevoegenForm f(p, o.d);
        f.soortKeuze->setCurrentIndex(1); // an open tournament
        // The answers have to be ready before the call, because the questions are asked while
        // VoegToe runs.
        o.ui.answers = {Answer::No, Answer::No}; // not the club's own; without the model's players
        f.VoegToe();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    ASSERT_EQ(p.Jaargegevens.AantalGroepen, 2);
    // The kind is the index chosen in the box. The points for a win must equal those of
    // competition 1, the model, which shows that its settings were copied.
    EXPECT_EQ(p.Competitiegegevens.Gegevens[2].Soortcompetitie, 1);
    EXPECT_EQ(p.Competitiegegevens.Gegevens[2].PuntenWinst, p.Competitiegegevens.Gegevens[1].PuntenWinst);
    {
        TCompetitieVerwijderenForm f(p, o.d);
        // The box counts from 0, so index 1 is the second entry, while Gegevens counts
        // competitions from 1.
        f.competitieKeuze->setCurrentIndex(1);
        o.ui.answers = {Answer::Yes};
        f.Verwijder();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(p.Jaargegevens.AantalGroepen, 1);
    // The last competition stays.
    TCompetitieVerwijderenForm f(p, o.d);
    f.Verwijder();
    // Exactly one message for the whole test, so this also proves that the adding and deleting
    // above went through without any.
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::CompetitieVerwijderen::LaatsteCompetitie));
    EXPECT_EQ(p.Jaargegevens.AantalGroepen, 1);
}

// A season that holds every competition it can: the add is refused before anything is asked about one more.
TEST(SeasonsUiCompetitieDialogen, AFullSeasonIsRefusedBeforeAnyQuestion)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        p.AlgemeneGegevens.Internecompetitie = true; // who is responsible would be asked
        // Only the count is raised to the maximum; no competitions are made to go with it. The
        // refusal must follow from the count.
        p.Jaargegevens.AantalGroepen = TCompetitiegeg::MaxGroepen;
        TCompetitieToevoegenForm f(p, o.d);
        f.VoegToe();
        // With an internal competition a question would normally come, so an empty list shows that
        // the check on a full season runs first.
        EXPECT_TRUE(o.ui.questions.empty());
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::CompetitieToevoegen::Vol));
        EXPECT_EQ(p.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen);
    }
}

// Follows one reason through its life: added, changed from 1 point to 0, and then kept because a
// result uses it. The same form class does the adding with number 0 and the changing with the
// number of the reason.
TEST(SeasonsUiCompetitieDialogen, AbsenceReasonsAreAddedChangedAndDeleted)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const int jaar = p.sel.HuidigJaar;
    {
        TAfwRedenForm f(p, o.d, 0);
        f.omschrijving->setText(QStringLiteral("Ziek"));
        f.punten->setText(QStringLiteral("1"));
        // A successful save while adding empties the form and leaves it usable. The second Opslaan
        // below therefore meets an empty description and must refuse it.
        EXPECT_TRUE(f.Opslaan());
        EXPECT_TRUE(f.omschrijving->text().isEmpty()) << "ready for the next reason";
        EXPECT_FALSE(f.Opslaan()) << "an empty description";
        EXPECT_EQ(o.ui.messages.back().second, p.Bericht(tekst::AfwRedenToevoegen::Onvolledig));
    }
    // One row, so the refused second save stored nothing. It is an ASSERT because the first
    // element is read further down.
    ASSERT_EQ(LeesAfwRedenen(p.db, jaar, 1).size(), 1u);
    // Made only now, so that the list finds the reason when it is built.
    TAfwRedenLijstForm lijst(p, o.d);
    ASSERT_EQ(lijst.redenLijst->topLevelItemCount(), 1);
    {
        TAfwRedenForm f(p, o.d, 1);
        EXPECT_EQ(f.omschrijving->text(), QStringLiteral("Ziek"));
        // Zero is a valid number of points and must be stored as such, not taken for a box left
        // empty.
        f.punten->setText(QStringLiteral("0"));
        EXPECT_TRUE(f.Opslaan());
    }
    EXPECT_EQ(LeesAfwRedenen(p.db, jaar, 1)[0].Punten, 0.0);
    // In use by a result: not deleted.
    p.db.exec(QStringLiteral("INSERT INTO RndUitsl (Lidnummer, Groep, Jaar, Ronde, WedstrijdType) VALUES (5, 1, :j, 1, 11)"),
              {{QStringLiteral("j"), jaar}});
    // The inserted result has the year and group of the reason, which is enough for the refusal.
    // The test picks no row itself, so the dialog must already have a reason chosen.
    lijst.Verwijderen();
    EXPECT_EQ(o.ui.messages.back().second, p.Bericht(tekst::AfwRedenLijst::InGebruik));
    EXPECT_EQ(LeesAfwRedenen(p.db, jaar, 1).size(), 1u);
}

// A value and its difference belong together. The first save has 20 without a difference and gives
// a message; the second has 20 and 2, closes the dialog and is read back from the database as the
// pair {20, 2}.
TEST(SeasonsUiCompetitieDialogen, TeamAndBoardValuesAreStored)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    TExtKeizerForm f(p, o.d);
    f.teamKeuze->setCurrentIndex(0);
    f.ToonTeams(1);
    f.waarden[0]->setText(QStringLiteral("20"));
    f.verschillen[0]->setText(QString());
    f.SlaOpEnSluitAf();
    EXPECT_EQ(o.ui.messages.back().second, p.Bericht(tekst::ExtKeizer::Onvolledig));
    f.verschillen[0]->setText(QStringLiteral("2"));
    f.SlaOpEnSluitAf();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const TeamBordStand s = LeesTeamBordWaarden(p.db, p.sel.HuidigJaar, 1);
    // The entry is an optional that stays empty when nothing is stored, so it has to be checked
    // before it is dereferenced.
    ASSERT_TRUE(s.teams[0].has_value());
    EXPECT_EQ(*s.teams[0], (TeamBordWaarde{20, 2}));
}

// A reason changed, a team's value changed and a cycle renamed: Escape asks before the change goes.
// Cancel keeps the dialog open with the change, No closes without it, Yes stores it and closes.
TEST(SeasonsUiCompetitieDialogen, ClosingOverAChangeAsksFirst)
{
    // One row per editor: open prepares the data and builds the dialog, wijzig makes a change as
    // the user would, vraag is the question expected, and opgeslagen reads the database to tell
    // whether the change arrived there.
    struct Dialoog {
        const char* naam;
        std::function<std::unique_ptr<QDialog>(Programma&, Diensten&)> open;
        std::function<void(QDialog&)> wijzig;
        tekst::Bericht vraag;
        std::function<bool(Programma&)> opgeslagen;
    };
    const Dialoog dialogen[] = {
        {"absence reason",
         [](Programma& p, Diensten& d) {
             // Runs twice for each answer, since the loop below opens two dialogs on the same
             // database. The second time another reason with the same description is added, and
             // that must succeed too. Both dialogs edit reason 1, the one read back by at(0).
             EXPECT_EQ(VoegAfwRedenToe(p.db, p.sel.HuidigJaar, 1, QStringLiteral("Ziek"), 1, false), AfwRedenUitkomst::Gelukt);
             return std::make_unique<TAfwRedenForm>(p, d, 1);
         },
         [](QDialog& d) { TypInVak(static_cast<TAfwRedenForm&>(d).omschrijving, QStringLiteral("Griep")); },
         tekst::AfwRedenWijzigen::VraagOpslaan,
         [](Programma& p) { return LeesAfwRedenen(p.db, p.sel.HuidigJaar, 1).at(0).Omschrijving == QLatin1String("Griep"); }},
        {"values per team and board",
         [](Programma& p, Diensten& d) {
             auto f = std::make_unique<TExtKeizerForm>(p, d);
             f->teamKeuze->setCurrentIndex(0);
             f->ToonTeams(1);
             return f;
         },
         [](QDialog& d) {
             // Both boxes are filled, because a value without its difference is refused and
             // answering Yes could then not store and close.
             auto& f = static_cast<TExtKeizerForm&>(d);
             TypInVak(f.waarden[0], QStringLiteral("20"));
             TypInVak(f.verschillen[0], QStringLiteral("2"));
         },
         tekst::ExtKeizer::VraagOpslaan, [](Programma& p) { return LeesTeamBordWaarden(p.db, p.sel.HuidigJaar, 1).teams[0].has_value(); }},
        {"cycle names",
         [](Programma& p, Diensten& d) {
             // Set before the dialog is built, so that it opens on a competition with two cycles.
             p.Competitiegegevens.Gegevens[1].AantalCycli = 2;
             return std::make_unique<TCyclusnaamForm>(p, d);
         },
         [](QDialog& d) {
             auto& f = static_cast<TCyclusnaamForm&>(d);
             f.naamVak->setFocus();
             QTest::keyClicks(f.naamVak, QStringLiteral("Herfst"));
         },
         tekst::Cyclusnaam::VraagOpslaan, [](Programma& p) { return LeesCyclusnaam(p.db, p.sel.HuidigJaar, 1, 1) == QLatin1String("Herfst"); }},
    };
    for (const Dialoog& dl : dialogen) {
        // Three dialogs times three answers makes nine runs, each with an environment of its own,
        // so nothing stored or asked in one run reaches the next.
        for (const Answer antwoord : {Answer::Cancel, Answer::No, Answer::Yes}) {
            SCOPED_TRACE(std::string(dl.naam) + " " + std::to_string(int(antwoord)));
            AlgemeenOmgeving o;
            Programma& p = *o.p;
            const auto f = dl.open(p, o.d);
            f->show();
            {
                // Unchanged, it closes without a question.
                const auto g = dl.open(p, o.d);
                // This second dialog lives next to the first in the same environment. A question
                // from it would also break the count of exactly one further down.
                g->show();
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(g.get(), &escape);
                EXPECT_FALSE(g->isVisible());
            }
            dl.wijzig(*f);
            // Set after the unchanged dialog has closed, so the answer is there for the changed
            // one.
            o.ui.answers = {antwoord};
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // sendEvent delivers the key at once, so the question has been asked and answered by
            // the time it returns.
            QApplication::sendEvent(f.get(), &escape);
            ASSERT_EQ(o.ui.questions.size(), 1u);
            EXPECT_EQ(o.ui.questions[0], p.Bericht(dl.vraag));
            EXPECT_EQ(f->isVisible(), antwoord == Answer::Cancel);
            // After Cancel the dialog is still open and has no outcome yet, so its result is
            // looked at only for No and Yes.
            if (antwoord != Answer::Cancel)
                EXPECT_EQ(f->result(), antwoord == Answer::Yes ? QDialog::Accepted : QDialog::Rejected);
            // Cancel counts as not stored here: the change is still in the open dialog, but must
            // not have reached the database.
            EXPECT_EQ(dl.opgeslagen(p), antwoord == Answer::Yes);
            EXPECT_TRUE(o.ui.messages.empty());
        }
    }
}

// Every box of the small editors counts: typed into (or chosen), closing asks, and No closes without
// storing anything.
TEST(SeasonsUiCompetitieDialogen, EveryBoxAsksBeforeItsChangeGoes)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const int jaar = p.sel.HuidigJaar;
    // Reason 1 has to exist for the editor that changes it, and the cycle names need more than one
    // cycle. Both are set up once, for all the editors.
    ASSERT_EQ(VoegAfwRedenToe(p.db, jaar, 1, QStringLiteral("Ziek"), 1, false), AfwRedenUitkomst::Gelukt);
    p.Competitiegegevens.Gegevens[1].AantalCycli = 2;
    struct Editor {
        const char* naam;
        std::function<std::unique_ptr<QDialog>()> maak;
        QStringList vakken; // among the boxes tried
    };
    // The makers capture p and o by reference, so every dialog works on this one environment, and
    // anything stored by accident is still there for the checks at the end.
    const Editor editors[] = {
        {"adding a reason", [&] { return std::make_unique<TAfwRedenForm>(p, o.d, 0); }, {"Edit1", "Edit2"}},
        {"changing a reason", [&] { return std::make_unique<TAfwRedenForm>(p, o.d, 1); }, {"Edit1", "Edit2"}},
        {"values per team and board", [&] { return std::make_unique<TExtKeizerForm>(p, o.d); },
         {"MyComboBox1", "Edit1", "Edit11"}},
        {"cycle names", [&] { return std::make_unique<TCyclusnaamForm>(p, o.d); }, {"Edit1"}},
    };
    for (const Editor& e : editors) {
        SCOPED_TRACE(e.naam);
        // The helper returns the names of the boxes it tried. Comparing them with the expected
        // ones keeps a box that was passed over from going unnoticed.
        const QStringList geprobeerd = ElkVakVraagtBijSluiten(o.ui, e.maak);
        for (const QString& vak : e.vakken)
            EXPECT_TRUE(geprobeerd.contains(vak)) << vak.toStdString();
    }
    // Still one reason with its old description: neither the adding nor the changing editor stored
    // anything. The two checks after it show the same for the team values and the cycle names.
    ASSERT_EQ(LeesAfwRedenen(p.db, jaar, 1).size(), 1u);
    EXPECT_EQ(LeesAfwRedenen(p.db, jaar, 1)[0].Omschrijving, QStringLiteral("Ziek"));
    EXPECT_FALSE(LeesTeamBordWaarden(p.db, jaar, 1).teams[0].has_value());
    EXPECT_TRUE(LeesCyclusnaam(p.db, jaar, 1, 1).isEmpty());
}

} // namespace club::test
