// The season dialogs of the main menu: their texts in both languages, switching the season,
// deleting one and choosing the default competition, each with its refusals and its cancel.
#include "algemeenhulp.h"
#include "tekst/seasons.h"

#include "seasons/seizoen.h"
#include "seasons/ui/seizoenui.h"
#include "program/window/dialoogregister.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "platform/utils.h"
#include "seasons/seizoenbeheer.h"
#include "seasons/ui/seizoenkeuze.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace club::test {

namespace {

// Writes the loaded season's records as season `jaar`, as a new season would be made.
void MaakSeizoen(Programma& p, int jaar)
{
    // CreateJaarGegevens takes its year from the selection, so the current year is swapped for the
    // call and put back after it. The records in memory are left alone: what a test has changed in
    // them before the call goes into the new season.
    const int oud = p.sel.HuidigJaar;
    p.sel.HuidigJaar = jaar;
    CreateJaarGegevens(SeizoenVan(p), p.sel);
    p.sel.HuidigJaar = oud;
}

// Delivers the key straight to the dialog and returns once it is handled, so the next line of a
// test can already check the result, whichever control has the focus.
void Toets(QWidget& w, Qt::Key toets)
{
    QKeyEvent e(QEvent::KeyPress, toets, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

// The rows in the order the box shows them, so that comparing the lists checks the order as well
// as the texts.
QStringList Regels(const TMyComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

} // namespace

TEST(SeasonsUi, EveryDialogFindsItsTextsInBothLanguagesAndIsRegistered)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        TVeranderJaarForm jaar(*o.p, o.d);
        TJaarVerwijderForm verwijder(*o.p, o.d);
        TVeranderGroepForm groep(*o.p, o.d);
        // The three dialogs share the base TKeuzeForm, which lets one loop check the same controls
        // in all of them. The pointers refer to the dialogs declared above, which outlive the
        // table.
        struct Geval {
            TKeuzeForm* f;
            tekst::Plaats plaats;
            std::vector<tekst::Bericht> berichten;
        };
        namespace vj = tekst::VeranderJaar;
        namespace jv = tekst::JaarVerwijder;
        namespace vg = tekst::VeranderGroep;
        const Geval gevallen[] = {
            {&jaar, vj::plaats, {vj::BuitenBereik, vj::GeenJaar, vj::Onbekend}},
            {&verwijder, jv::plaats,
             {jv::HuidigOfVandaag, jv::BuitenBereik, jv::GeenJaar, jv::Onbekend, jv::VraagVerwijderen, jv::NietVerwijderd}},
            {&groep, vg::plaats, {vg::BuitenBereik, vg::NietOpgeslagen}},
        };
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(g.f->objectName().toStdString());
            EXPECT_EQ(LeesObjectTekst(*o.p, g.plaats, g.f), 0);
            const tekst::Plaats& pl = g.plaats;
            // Looks the expected text up in the program's own texts, in the language of this
            // round, under the dialog's place, by kind and number.
            auto tekstVan = [&](int soort, int nr) { return o.p->teksten.Lees(taal, pl.Hmnu(), pl.Mnu(), pl.Smnu(), pl.Prog(), soort, nr); };
            EXPECT_EQ(g.f->windowTitle(), tekstVan(7, 0).Tekst);
            // The comparison above would also hold if both texts were empty, so the title is
            // checked for content too; the same goes for the tooltip below.
            EXPECT_FALSE(g.f->windowTitle().isEmpty());
            EXPECT_EQ(g.f->keuzeGroep->title(), tekstVan(2, 1).Tekst);
            EXPECT_EQ(g.f->actieKnop->text(), tekstVan(5, 1).Tekst);
            EXPECT_EQ(g.f->vorigeKnop->toolTip(), tekstVan(5, 4).HintTekst);
            EXPECT_FALSE(g.f->vorigeKnop->toolTip().isEmpty());
            for (const tekst::Bericht b : g.berichten)
                EXPECT_FALSE(o.p->Bericht(b).isEmpty()) << b.VolgNr();
        }
        EXPECT_TRUE(o.ui.messages.empty());
    }
    // The register finds a dialog by its class name as a string, so a renamed or forgotten class
    // shows up here and not when compiling.
    const DialoogRegister r = ProgrammaDialogen();
    for (const char* klasse : {"TVeranderJaarForm", "TJaarVerwijderForm", "TVeranderGroepForm"})
        EXPECT_TRUE(r.Fabriek(QString::fromLatin1(klasse))) << klasse;
}

TEST(SeasonsUi, SwitchingLoadsTheChosenSeasonAndCancelKeepsTheCurrentOne)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const int huidig = p.sel.HuidigJaar;
    // An older season with two competitions, the second its default.
    p.Jaargegevens.AantalGroepen = 2;
    // These changes are made in memory only; MaakSeizoen below writes them under the year huidig -
    // 2, and the current season's rows keep their one competition.
    p.Jaargegevens.StandaardGroep = 2;
    p.Competitiegegevens.Gegevens[2] = p.Competitiegegevens.Gegevens[1];
    p.Competitiegegevens.Gegevens[2].CompetitieNaam = QStringLiteral("Snelschaak");
    MaakSeizoen(p, huidig - 2);
    // Round 7 is put in one row only, competition 2 of the oldest season, so finding it after the
    // switch shows that both the season and its default competition were followed.
    p.db.updateRows(QStringLiteral("Groepgeg"), {{QStringLiteral("Jaar"), huidig - 2}, {QStringLiteral("Groep"), 2}},
                    {{QStringLiteral("LaatstIngevoerdeRonde"), 7}});
    // Loads the current season back from the database, which drops the second competition from
    // memory. Without it the season made next, huidig - 1, would get two competitions as well.
    ASSERT_TRUE(InitJaarGegevens(SeizoenVan(p), p.sel, o.d));
    MaakSeizoen(p, huidig - 1);
    // The loading above may have called on the main window; the log has to start empty for the
    // check after the cancel.
    o.d.log.clear();

    {
        TVeranderJaarForm f(p, o.d);
        // The newest season comes first, so going to the previous season raises the index: two F1
        // presses go from 0 to 2.
        EXPECT_EQ(Regels(f.keuze),
                  QStringList({SeizoenTekst(huidig, p.sel.BeginMaand), SeizoenTekst(huidig - 1, p.sel.BeginMaand),
                               SeizoenTekst(huidig - 2, p.sel.BeginMaand)}));
        EXPECT_EQ(f.keuze->currentIndex(), 0);
        f.show();
        Toets(f, Qt::Key_F2); // there is no next season: the choice stays
        EXPECT_EQ(f.keuze->currentIndex(), 0);
        Toets(f, Qt::Key_F1);
        Toets(f, Qt::Key_F1);
        EXPECT_EQ(f.keuze->currentIndex(), 2);
        f.annuleerKnop->click();
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    EXPECT_EQ(p.sel.HuidigJaar, huidig);
    // A cancelled choice must not even make the main window refresh its title or menus.
    EXPECT_TRUE(o.d.log.isEmpty());

    // A new dialog starts at the current season again, so two clicks on the previous button reach
    // huidig - 2.
    TVeranderJaarForm f(p, o.d);
    f.show();
    f.vorigeKnop->click();
    f.vorigeKnop->click();
    f.actieKnop->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(p.sel.HuidigJaar, huidig - 2);
    EXPECT_EQ(p.Jaargegevens.AantalGroepen, 2);
    // The competition comes from the season's StandaardGroep, 2, and the round from that
    // competition's LaatstIngevoerdeRonde, 7.
    EXPECT_EQ(p.sel.HuidigeGroep, 2);
    EXPECT_EQ(p.sel.HuidigeRonde, 7);
    EXPECT_TRUE(o.d.log.contains(QStringLiteral("Titel")));
    EXPECT_TRUE(o.d.log.contains(QStringLiteral("VulBoekingsItems")));
    // Reports the text of an unexpected message, which tells more than a failed count would.
    for (const auto& m : o.ui.messages)
        ADD_FAILURE() << m.second.toStdString();
}

TEST(SeasonsUi, ASeasonGoneSinceTheListWasMadeIsRefusedAndTheCurrentOneStays)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const int huidig = p.sel.HuidigJaar;
    MaakSeizoen(p, huidig - 1);
    TVeranderJaarForm f(p, o.d);
    f.show();
    f.vorigeKnop->click();
    // The dialog filled its list when it was constructed, so the deleted season is still in it and
    // still chosen. The button has to look in the database again.
    VerwijderSeizoen(p.db, huidig - 1);
    f.actieKnop->click();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::VeranderJaar::Onbekend));
    EXPECT_EQ(p.sel.HuidigJaar, huidig);
}

TEST(SeasonsUi, DeletingRefusesTheCurrentSeasonAndDeletesAnotherOnlyAfterOk)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const int huidig = p.sel.HuidigJaar;
    // The years between are left out, so the list holds only huidig and huidig - 3, and a single
    // F1 below goes from one to the other.
    MaakSeizoen(p, huidig - 3);
    const TJaargeg geladen = p.Jaargegevens;

    TJaarVerwijderForm f(p, o.d);
    f.show();
    // With Cancel as the default button, a stray Enter does not delete a season.
    EXPECT_TRUE(f.annuleerKnop->isDefault());
    f.actieKnop->click(); // the current season is chosen
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::JaarVerwijder::HuidigOfVandaag));

    Toets(f, Qt::Key_F1);
    o.ui.answers = {Answer::Cancel};
    f.actieKnop->click();
    ASSERT_EQ(o.ui.questions.size(), 1u);
    // The question names the season to be deleted, so the user can see which one the Ok is for.
    EXPECT_EQ(o.ui.questions[0], p.Bericht(tekst::JaarVerwijder::VraagVerwijderen) + QLatin1Char(' ') + SeizoenTekst(huidig - 3, p.sel.BeginMaand));
    EXPECT_TRUE(SeizoenBestaat(p.db, huidig - 3));
    EXPECT_TRUE(f.isVisible());

    o.ui.answers = {Answer::Ok};
    f.actieKnop->click();
    EXPECT_FALSE(SeizoenBestaat(p.db, huidig - 3));
    // The season's competitions must go along with its own row; rows left behind would turn up
    // again if the same year were made later.
    EXPECT_EQ(p.db.count(QStringLiteral("Groepgeg"), {{QStringLiteral("Jaar"), huidig - 3}}), 0);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(p.sel.HuidigJaar, huidig);
    // Deleting another season leaves the loaded records as they were, compared with the copy taken
    // before.
    EXPECT_EQ(p.Jaargegevens, geladen);
    EXPECT_TRUE(SeizoenBestaat(p.db, huidig));
}

TEST(SeasonsUi, TheDefaultCompetitionIsSavedAndCancelChangesNothing)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    o.voegCompetitieToe(QStringLiteral("Rapid"), true);
    o.voegCompetitieToe(QStringLiteral("Blitz"), true);
    o.d.log.clear();
    {
        TVeranderGroepForm f(p, o.d);
        EXPECT_EQ(f.keuze->count(), 3);
        EXPECT_TRUE(f.keuze->itemText(1).endsWith(QStringLiteral("Rapid")));
        f.show();
        // Moves the choice to the second competition, so that the cancel has a change to discard.
        Toets(f, Qt::Key_F6);
        f.annuleerKnop->click();
    }
    EXPECT_EQ(p.Jaargegevens.StandaardGroep, 1);
    EXPECT_EQ(p.sel.HuidigeGroep, 1);

    TVeranderGroepForm f(p, o.d);
    f.show();
    Toets(f, Qt::Key_F6);
    Toets(f, Qt::Key_F6);
    Toets(f, Qt::Key_F6); // the last competition stops it
    // From competition 1 the keys give 2, 3, 3, 2, 3. The step back and forth shows that the extra
    // F6 was not counted: otherwise F5 would only return to 3.
    Toets(f, Qt::Key_F5);
    Toets(f, Qt::Key_F6);
    f.actieKnop->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(p.sel.HuidigeGroep, 3);
    // Loading the season again replaces the records in memory, so the 3 found below was really
    // saved.
    ASSERT_TRUE(InitJaarGegevens(SeizoenVan(p), p.sel, o.d));
    EXPECT_EQ(p.Jaargegevens.StandaardGroep, 3);
    EXPECT_EQ(p.sel.HuidigeGroep, 3);
    EXPECT_TRUE(o.ui.messages.empty());
}

} // namespace club::test
