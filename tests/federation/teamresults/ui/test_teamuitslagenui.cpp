// The team results dialogs over a started program, in both languages: every text has its control; a
// round entered with the score keys and stored on OK ranks the teams; closing with changes asks; the
// team lists open on the stored results and step through their poules.
#include "../teamseizoen.h"
#include "algemeenhulp.h"

#include "app/listkit/listprinter.h"
#include "app/listkit/listwriters.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "federation/tabellen/teamuitslagen.h"
#include "federation/teamresults/ui/teamlijstforms.h"
#include "federation/teamresults/ui/teamsorterenform.h"
#include "federation/teamresults/ui/teamuitslagenform.h"
#include "tekst/federationresults.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace club::test {
namespace {

// Sends the key press straight to the widget and returns after it is handled, so a test can check
// the effect on its next line. No release follows. The event may live on the stack because
// sendEvent does not take ownership.
void Toets(QWidget* w, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The parameter is the language; GetParam() also picks the expected words and decimal separator.
class TeamUitslagenUi : public ::testing::TestWithParam<int> {};

TEST_P(TeamUitslagenUi, RondeInvoerenOpslaanEnSorteren)
{
    AlgemeenOmgeving o(GetParam());
    Programma& p = *o.p;
    VulTeamSeizoen(p);
    {
        // The block ends the dialog's life before the database is read below, so the checks there
        // see what was stored and not what the dialog still holds.
        TTeamuitslagenForm f(p, o.d, nullptr);
        f.show();
        EXPECT_EQ(LeesObjectTekst(p, tekst::BondsTeamUitslagen::plaats, &f), 0) << "every text of the dialog has its control";
        // Only the start is compared: the title may go on after the form's own text.
        EXPECT_TRUE(f.windowTitle().startsWith(p.teksten.Lees(GetParam(), tekst::BondsTeamUitslagen::plaats.Hmnu(), tekst::BondsTeamUitslagen::plaats.Mnu(), tekst::BondsTeamUitslagen::plaats.Smnu(), tekst::BondsTeamUitslagen::plaats.Prog(), soorttekst::Form, 0).Tekst));
        EXPECT_FALSE(f.UitOmhoog->isVisible()); // 1, ½, 0: the away points follow
        // An ASSERT, because the lines below use the items 0 and 1 without a null check.
        ASSERT_EQ(f.Wedstrijden->topLevelItemCount(), 2);
        // The name holds markup, an ampersand and quotes on purpose: the cell must hold it
        // literally, neither escaped nor stripped.
        EXPECT_EQ(f.Wedstrijden->topLevelItem(0)->text(1), QStringLiteral("<b>Bos & \"Zonen\"</b>"));
        f.Wedstrijden->setFocus();
        f.Wedstrijden->setCurrentItem(f.Wedstrijden->topLevelItem(0));
        // Two presses bring the first match to 5 - 3.
        Toets(f.Wedstrijden, Qt::Key_F2);
        Toets(f.Wedstrijden, Qt::Key_F2);
        // Half points in the language's decimal separator, as the lists write them.
        EXPECT_EQ(f.Wedstrijden->topLevelItem(0)->text(4),
                  GetParam() == TaalNederlands ? QStringLiteral(" 5,0 -  3,0") : QStringLiteral(" 5.0 -  3.0"));
        // This replaces the 5 - 3 just entered, which is why the first match is read back as
        // GeenUitslag at the end of this test.
        Toets(f.Wedstrijden, Qt::Key_F4); // no result, and on to the next match
        EXPECT_EQ(f.Wedstrijden->currentItem(), f.Wedstrijden->topLevelItem(1));
        Toets(f.Wedstrijden, Qt::Key_F3);
        EXPECT_EQ(f.Wedstrijden->topLevelItem(1)->text(4), p.Bericht(tekst::Woorden::Afg));

        // Another poule asks first, as a warning; Cancel stays.
        o.ui.answers = {Answer::Cancel};
        Toets(f.Wedstrijden, Qt::Key_F6);
        EXPECT_EQ(f.Sessie().Poule(), 1);
        // Stops here when nothing was asked; back() on an empty list is undefined.
        ASSERT_FALSE(o.ui.questionKinds.empty());
        EXPECT_EQ(o.ui.questionKinds.back(), MessageKind::Warning);
        // One click both stores the round and closes the dialog.
        f.Opslaan->click();
        EXPECT_FALSE(f.isVisible());
    }
    // Two matches give four rows, one for each team.
    EXPECT_EQ(bond::TeamUitslagenVanPoule(p.db, p.sel.HuidigJaar, 1, 1).size(), 4u);
    EXPECT_EQ(p.Poulegegevens.Gegevens[1].LaatstIngevoerdeTeamRonde, 1);
    const std::vector<bond::TeamStandMetNaam> stand = bond::TeamStandenVanPoule(p.db, p.sel.HuidigJaar, 1);
    ASSERT_EQ(stand.size(), 4u);
    EXPECT_EQ(stand[0].stand.AantalGespeeld, 1);
    // The team in front comes from the match marked with F3: an adjourned match counts as played
    // as well as adjourned.
    EXPECT_EQ(stand[0].stand.AantalAfgebroken, 1);

    // A change, then the close box: No drops it.
    {
        TTeamuitslagenForm f(p, o.d, nullptr);
        f.show();
        f.Wedstrijden->setCurrentItem(f.Wedstrijden->topLevelItem(0));
        // The form's own method, not the key helper above: it changes the score without a key
        // event.
        f.Toets(teamuitslag::Toets::ThuisOmlaag);
        o.ui.answers = {Answer::No};
        EXPECT_TRUE(f.close());
    }
    // Still no result, so the lowered home score never reached the database.
    EXPECT_TRUE(bond::TeamUitslagenVanPoule(p.db, p.sel.HuidigJaar, 1, 1)[0].GeenUitslag);
    // An empty queue proves that the close question was really asked and used up the No.
    EXPECT_TRUE(o.ui.answers.empty());
    o.neemMeldingen();
}

TEST_P(TeamUitslagenUi, LijstenEnSorteren)
{
    AlgemeenOmgeving o(GetParam());
    Programma& p = *o.p;
    VulTeamSeizoen(p);
    // Each match is written twice, once from either side: 11 at home has score 2 and 5 board
    // points, 12 away has 0 and 3. The match 13-14 has no result in both rows.
    ClubBouwer(p.db, p.sel.HuidigJaar)
        .teamUitslag({.TeamNummer = 11, .Ronde = 1, .Poule = 1, .Tegenstander = 12, .Lokatie = QStringLiteral("T"), .Score = 2, .BordPunten = 5, .Speeldatum = QDate(2024, 10, 5)})
        .teamUitslag({.TeamNummer = 12, .Ronde = 1, .Poule = 1, .Tegenstander = 11, .Lokatie = QStringLiteral("U"), .Score = 0, .BordPunten = 3, .Speeldatum = QDate(2024, 10, 5)})
        .teamUitslag({.TeamNummer = 13, .Ronde = 1, .Poule = 1, .Tegenstander = 14, .Lokatie = QStringLiteral("T"), .GeenUitslag = true})
        .teamUitslag({.TeamNummer = 14, .Ronde = 1, .Poule = 1, .Tegenstander = 13, .Lokatie = QStringLiteral("U"), .GeenUitslag = true});
    // The rows above were put in the database without the entry dialog, so the last entered round
    // is set by hand.
    p.Poulegegevens.Gegevens[1].LaatstIngevoerdeTeamRonde = 1;
    {
        TTeamsSorterenForm f(p, o.d, nullptr);
        EXPECT_EQ(LeesObjectTekst(p, tekst::BondsTeamsSorteren::plaats, &f), 0);
        // No button is pressed here: the dialog has to do its work and accept by itself, or exec()
        // would not return.
        EXPECT_EQ(f.exec(), QDialog::Accepted);
    }
    // A class of blanks only must count as no class; the headings and titles of poule 2 below rely
    // on it.
    p.Poulegegevens.Gegevens[2].Klasse = QStringLiteral("  ");
    {
        TTeamRanglijstForm f(p, o.d, nullptr);
        f.show();
        EXPECT_EQ(LeesObjectTekst(p, tekst::BondsTeamRanglijst::plaats, &f), 0);
        // The title names the poule and its class; a poule without a class has no empty brackets.
        EXPECT_TRUE(f.Beschrijving().title.endsWith(QStringLiteral(" 1 (1A)"))) << f.Beschrijving().title.toStdString();
        ASSERT_EQ(f.lijstweergave->topLevelItemCount(), 4);
        EXPECT_EQ(f.lijstweergave->topLevelItem(0)->text(1), QStringLiteral("<b>Bos & \"Zonen\"</b>"));
        EXPECT_TRUE(f.Tekstbestand().contains("X"));
        // The print shows every poule under its own heading, with its class as the title names it.
        const listkit::ListDescription afdruk = f.AfdrukBeschrijving();
        // Four teams of poule 1 and two of poule 2: the print takes both, while the window lists
        // one poule at a time.
        ASSERT_EQ(afdruk.rowCount(), 6);
        EXPECT_TRUE(afdruk.print.perSubgroup);
        const listkit::ListPrinter printer(afdruk, p.AlgemeneGegevens, {});
        // A band carries no text of its own here, so its heading is found among the page's text
        // elements by an equal top edge. Page order is kept, and a heading printed twice would
        // show up twice and fail the comparison.
        QStringList koppen;
        for (const listkit::PrintPage& pagina : printer.document().pages)
            for (const listkit::PrintBand& band : pagina.bands)
                if (band.kind == listkit::BandKind::SubgroupHeading)
                    for (const listkit::PrintElement& e : pagina.elements)
                        if (e.kind == listkit::PrintElement::Kind::Text && e.box.top() == band.top)
                            koppen << e.text;
        const QString poule = GetParam() == TaalNederlands ? QStringLiteral("Poule") : QStringLiteral("Pool");
        EXPECT_EQ(koppen, QStringList({poule + QStringLiteral(" 1 (1A)"), poule + QStringLiteral(" 2")}));
        Toets(f.lijstweergave, Qt::Key_F6);
        EXPECT_EQ(f.Keuze(), 2);
        EXPECT_EQ(f.lijstweergave->topLevelItemCount(), 2);
        // The poule number takes two digits in the file name: poule 2 gives P02.
        EXPECT_EQ(f.Beschrijving().baseFileName, QStringLiteral("P02rnglst"));
        EXPECT_TRUE(f.Beschrijving().title.endsWith(QStringLiteral(" 2"))) << f.Beschrijving().title.toStdString();
        EXPECT_TRUE(listkit::textLines(f.Beschrijving()).front().trimmed().endsWith(QStringLiteral(" 2")));
        EXPECT_TRUE(f.close());
    }
    {
        TTeamUitslagenlijstForm f(p, o.d, nullptr);
        f.show();
        EXPECT_EQ(LeesObjectTekst(p, tekst::BondsTeamUitslagenlijst::plaats, &f), 0);
        // Four stored rows, two lines: the home and away rows of a match are shown as one.
        EXPECT_EQ(f.lijstweergave->topLevelItemCount(), 2);
        // No padding here, unlike the cell in the entry dialog, which has blanks before both
        // numbers.
        EXPECT_EQ(f.lijstweergave->topLevelItem(0)->text(5), GetParam() == TaalNederlands ? QStringLiteral("5,0 - 3,0") : QStringLiteral("5.0 - 3.0"));
    }
    {
        TTeamGeenUitslagForm f(p, o.d, nullptr);
        f.show();
        EXPECT_EQ(LeesObjectTekst(p, tekst::BondsTeamGeenUitslag::plaats, &f), 0);
        // Only 13-14 lacks a result, and its two rows give a single line.
        ASSERT_EQ(f.lijstweergave->topLevelItemCount(), 1);
        EXPECT_EQ(f.lijstweergave->topLevelItem(0)->text(2), QStringLiteral("Amersfoort"));
        // This list has no HTML control, so code that handles the list forms alike must allow for
        // a null pointer.
        EXPECT_EQ(f.Html, nullptr);
    }
    {
        TClubteamLijstForm f(p, o.d, nullptr);
        f.show();
        EXPECT_EQ(LeesObjectTekst(p, tekst::ClubteamLijst::plaats, &f), 0);
        EXPECT_EQ(f.lijstweergave->topLevelItemCount(), 1);
        f.Kies(1);
        EXPECT_EQ(f.lijstweergave->topLevelItemCount(), 1);
    }
    EXPECT_TRUE(o.ui.answers.empty());
    o.neemMeldingen();
}

// The standings window shows the poule it lists beside its class, in both editions, and the adjourned
// matches only where the season allows adjourning: a team without one has an empty cell, and without
// adjourning the column is hidden and left out of the text file and the HTML page.
TEST_P(TeamUitslagenUi, RanglijstToontPouleKlasseEnAfgebrokenAlleenWaarToegestaan)
{
    for (const TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen})
        for (const bool afbreken : {true, false}) {
            // Names the combination in each failure message; the loops run four of them per
            // language.
            SCOPED_TRACE(testing::Message() << "edition " << int(editie) << (afbreken ? ", adjourning" : ", no adjourning"));
            // Made anew for each combination, because the body changes the season and clears a
            // class.
            AlgemeenOmgeving o(GetParam());
            Programma& p = *o.p;
            p.SoortApplicatie = editie;
            VulTeamSeizoen(p);
            // Set after the season is filled and before the form is made, so the form opens with
            // this setting.
            p.Jaargegevens.ExternAfbrekenToegestaan = afbreken;
            const int jaar = p.sel.HuidigJaar;
            // AantalAfgebroken is left out for team 11 and given as 1 for team 12, which yields
            // the empty cell and the "1" checked below. Only these two teams get a standings row,
            // hence two lines in the list.
            bond::SchrijfTeamStand(p.db, {.TeamNummer = 11, .Jaar = jaar, .AantalPunten = 2, .AantalBordPunten = 5, .AantalGespeeld = 1, .RangNummer = 1});
            bond::SchrijfTeamStand(p.db, {.TeamNummer = 12, .Jaar = jaar, .AantalBordPunten = 3, .AantalGespeeld = 2, .AantalAfgebroken = 1, .RangNummer = 2});
            TTeamRanglijstForm f(p, o.d, nullptr);
            f.show();
            EXPECT_EQ(LeesObjectTekst(p, tekst::BondsTeamRanglijst::plaats, &f), 0);
            // A missing label and a hidden one both give an empty string, so one comparison checks
            // that the label exists, is visible and has the right text.
            const auto zichtbaar = [&f](const QString& label) {
                const QLabel* l = Benoemd<QLabel>(f, label);
                return l && l->isVisible() ? ZonderAmpersand(l->text()) : QString();
            };
            EXPECT_EQ(zichtbaar(QStringLiteral("Label2")), GetParam() == TaalNederlands ? QStringLiteral("Klasse:") : QStringLiteral("Class:"));
            EXPECT_EQ(zichtbaar(QStringLiteral("Label1")), GetParam() == TaalNederlands ? QStringLiteral("Poule:") : QStringLiteral("Pool:"));
            EXPECT_TRUE(f.Klasse->isVisible() && f.Klasse->isReadOnly());
            EXPECT_EQ(f.Klasse->text(), QStringLiteral("1A"));
            EXPECT_TRUE(f.pouleOfTeamKeuze->isVisible());
            EXPECT_EQ(f.pouleOfTeamKeuze->currentText(), QStringLiteral("1"));

            ASSERT_EQ(f.lijstweergave->topLevelItemCount(), 2);
            EXPECT_EQ(f.lijstweergave->topLevelItem(0)->text(5), QString()) << "no adjourned match: an empty cell";
            // The heading is taken from the window itself, so the search in the text file and the
            // page works in either language. It can be read even when the column is hidden.
            const QString afg = f.lijstweergave->headerItem()->text(5);
            const QString tekstbestand = QString::fromUtf8(f.Tekstbestand());
            const QString html = QString::fromUtf8(listkit::htmlList(f.Beschrijving(), p.AlgemeneGegevens));
            if (afbreken) {
                EXPECT_GT(f.lijstweergave->columnWidth(5), 0);
                EXPECT_EQ(f.lijstweergave->topLevelItem(1)->text(5), QStringLiteral("1"));
                EXPECT_TRUE(tekstbestand.contains(afg));
                EXPECT_TRUE(html.contains(afg));
            } else {
                // A hidden column has width 0 but keeps its index, so column 5 is the same column
                // in both cases.
                EXPECT_EQ(f.lijstweergave->columnWidth(5), 0);
                EXPECT_FALSE(tekstbestand.contains(afg));
                EXPECT_FALSE(html.contains(afg));
            }

            // The next poule: its class goes with it; a poule without one shows an empty box.
            Toets(f.lijstweergave, Qt::Key_F6);
            EXPECT_EQ(f.pouleOfTeamKeuze->currentText(), QStringLiteral("2"));
            EXPECT_EQ(f.Klasse->text(), QStringLiteral("2B"));
            // Cleared while poule 2 is shown: going back with F5 must read the class again and not
            // show the earlier 1A.
            p.Poulegegevens.Gegevens[1].Klasse = QString();
            Toets(f.lijstweergave, Qt::Key_F5);
            EXPECT_EQ(f.Klasse->text(), QString());
            EXPECT_TRUE(f.close());
            EXPECT_TRUE(o.ui.answers.empty());
        }
}

// Runs every test above once per language; the suffix /0 in a test's name is Dutch and /1 is
// English.
INSTANTIATE_TEST_SUITE_P(Talen, TeamUitslagenUi, ::testing::Values(TaalNederlands, TaalEngels));

} // namespace
} // namespace club::test
