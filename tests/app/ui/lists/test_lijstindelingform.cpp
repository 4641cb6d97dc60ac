// The two list layout editors, offscreen, on the shipped list layouts.
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstindelingform.h"
#include "listuihulp.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

// The fixture runs the real forms against an own Installatie. A test queues answers in
// inst.ui.answers, drives the widgets, and then compares three things: the questions and messages
// shown, how the dialog ended (through volg()), and what the database holds (through item() and
// kop()). The last is what tells a change on screen from a saved one.
struct ListuiEditor : ::testing::Test {
    Installatie inst;
    NepDiensten d;
    // Two competitions with different points systems are needed to see the standings layout change
    // with the competition. The current one is 1, so the main menu editor opens on Keizer.
    void SetUp() override
    {
        inst.p.Jaargegevens.AantalGroepen = 2;
        inst.p.Competitiegegevens.Gegevens[1].CompetitieNaam = QStringLiteral("Keizer");
        inst.p.Competitiegegevens.Gegevens[1].PuntenSysteem = 1; // a standings kind of its own
        inst.p.Competitiegegevens.Gegevens[2].CompetitieNaam = QStringLiteral("Zwitsers");
        inst.p.sel.HuidigeGroep = 1;
    }
    // Shared by all forms a test follows. A test that opens several resets eindes where the count
    // matters; uitslag is the result of the last one to finish and -1 as long as none has.
    int eindes = 0;
    int uitslag = -1;
    // Must be called before the form can close, because a finished signal sent earlier is not
    // seen.
    void volg(QDialog& f)
    {
        QObject::connect(&f, &QDialog::finished, [this](int r) {
            ++eindes;
            uitslag = r;
        });
    }
    // The stored row of an item of a list.
    db::Row item(const LijstCoordinaten& l, int itemNr)
    {
        const auto r = inst.p.db.findRow(QStringLiteral("ItemsInLijst"), {{"Hoofdmenu", l.HoofdMenu}, {"Menu", l.Menu},
                                                                          {"Submenu", l.SubMenu}, {"Prog", l.Prog},
                                                                          {"VolgNr", itemNr}});
        // A missing row fails the test without stopping it; the empty row returned instead keeps
        // the optional from being read without a value.
        EXPECT_TRUE(r.has_value());
        return r.value_or(db::Row());
    }
    QString kop(const LijstCoordinaten& l, int itemNr)
    {
        return inst.p.teksten.LeesItemInLijstTekst(1, l.HoofdMenu, l.Menu, l.SubMenu, l.Prog, itemNr);
    }
    // The fields of a row as the user leaves them.
    void typ(QLineEdit* e, const QString& tekst)
    {
        // In Qt setText() does not send textEdited, which is kept for typing by the user. It is
        // sent by hand so that the form sees the text as typed. The field is not left by this, so
        // the checks made on leaving it have not run yet.
        e->setText(tekst);
        emit e->textEdited(tekst);
    }
    std::vector<QString> berichten()
    {
        // The messages are taken out of the installation, so a second call returns only what came
        // after the first. Several tests use an empty result to show that nothing more was said.
        std::vector<QString> v;
        for (const auto& [k, t] : inst.neemBerichten())
            v.push_back(t);
        return v;
    }
    QString bericht(tekst::Bericht b) { return inst.p.Bericht(b); }
};

} // namespace

TEST_F(ListuiEditor, TheMainMenuEditorOpensOnTheFirstListOfTheCompetitionsMenu)
{
    TLijstenindelingForm f(inst.p, d, 3);
    f.FormActivate();
    EXPECT_TRUE(inst.ui.messages.empty()) << (inst.ui.messages.empty() ? "" : inst.ui.messages[0].second.toStdString());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Samenstellen van lijsten"));
    // Four lists and not one per stored layout: the standings list has several layouts, of which
    // only that of the competition's kind is offered.
    ASSERT_EQ(f.lijstenLijst->topLevelItemCount(), 4);
    // The standings list of the Keizer competition's own kind.
    EXPECT_EQ(f.Lijst(), (LijstCoordinaten{3, 2, 1, 5}));
    EXPECT_EQ(f.lijstenLijst->topLevelItem(0)->text(0), inst.p.teksten.LeesLijstTekst(1, 3, 2, 1, 5, 1));
    EXPECT_EQ(f.itemLijst->count(), f.Indeling().AantalItems());
    EXPECT_GT(f.Indeling().AantalAangevinkt(), 0);
    EXPECT_TRUE(f.competitieKeuze->isVisibleTo(&f));
    EXPECT_EQ(f.competitieKeuze->count(), 2);
    // The entry starts with the competition number, padded with blanks. Choosing an entry depends
    // on that number, as a later test shows with "xx".
    EXPECT_EQ(f.competitieKeuze->itemText(1), QStringLiteral("2     Zwitsers"));
    EXPECT_TRUE(f.ItemLijstLabel->text().startsWith(inst.p.teksten.LeesLabelTekst(1, 0, 1, 0, 0, 7) + QLatin1Char(' ')));
    // The fields show the first item at once, without a row being chosen by the user.
    EXPECT_EQ(f.kolomTekstVak->text(), f.Indeling().Item(0).KolomTekst);
    EXPECT_EQ(f.breedteVak->text(), QString::number(f.Indeling().Item(0).AsciiLengte));
    EXPECT_EQ(f.uitlijningKeuze->count(), 3);
    EXPECT_FALSE(f.omhoogKnop->isEnabled()); // the first row cannot go up

    // From the players menu the competition controls never show.
    TLijstenindelingForm spelers(inst.p, d, 2);
    spelers.FormActivate();
    EXPECT_EQ(spelers.lijstenLijst->topLevelItemCount(), 3);
    EXPECT_FALSE(spelers.competitieKeuze->isVisibleTo(&spelers));
    spelers.Help();
    EXPECT_EQ(d.help, QStringList{QStringLiteral("LijstenSamenstelling.htm")});
}

TEST_F(ListuiEditor, AWidthIsCheckedBeforeTheLayoutIsSavedAndClosed)
{
    TLijstenindelingForm f(inst.p, d, 2);
    volg(f);
    f.FormActivate();
    // Kept now because the stored row is looked up by list and item number, which stay valid when
    // rows move or the form closes.
    const LijstCoordinaten spelerlijst = f.Lijst();
    const int rij = 1;
    // The width and heading fields belong to the current row, so it is chosen before anything is
    // typed.
    f.itemLijst->setCurrentRow(rij);
    const int itemNr = f.Indeling().Item(rij).ItemNr;
    const int was = f.Indeling().Item(rij).AsciiLengte;

    struct Geval {
        const char* veld;
        tekst::Bericht bericht;
    } gevallen[] = {{"0", tekst::Lijstenindeling::BreedteOngeldig},
                    {"-4", tekst::Lijstenindeling::BreedteOngeldig},
                    {"abc", tekst::Lijstenindeling::BreedteOngeldig},
                    {"", tekst::Lijstenindeling::BreedteLeeg},
                    {"300", tekst::Lijstenindeling::BreedteOngeldig}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.veld);
        typ(f.breedteVak, QString::fromUtf8(g.veld));
        // Saving runs the check that leaving the field would have run. A refusal gives one message
        // and leaves the dialog open, with eindes still 0.
        f.SlaOpEnSluit();
        EXPECT_EQ(berichten(), std::vector<QString>{bericht(g.bericht)});
        EXPECT_EQ(eindes, 0);
        // Nor does the refusal let another row or list be chosen.
        f.itemLijst->setCurrentRow(rij + 1);
        // The selection jumps back to the row with the refused width. Otherwise the field would
        // show another item and the bad input would be lost unseen.
        EXPECT_EQ(f.itemLijst->currentRow(), rij);
        EXPECT_EQ(f.HuidigeRij(), rij);
        EXPECT_TRUE(berichten().empty()); // said once
    }
    // None of the five refused attempts may have stored anything, not even the part of the layout
    // that was in order.
    EXPECT_EQ(item(spelerlijst, itemNr).getInt(u"AsciiLengte"), was);

    // The same form goes on after the refusals, and a good width is then saved along with the
    // heading.
    typ(f.breedteVak, QStringLiteral("33"));
    typ(f.kolomTekstVak, QStringLiteral("Kop"));
    f.SlaOpEnSluit();
    EXPECT_EQ(eindes, 1);
    EXPECT_EQ(uitslag, QDialog::Accepted);
    EXPECT_EQ(item(spelerlijst, itemNr).getInt(u"AsciiLengte"), 33);
    EXPECT_EQ(kop(spelerlijst, itemNr), QStringLiteral("Kop"));
}

TEST_F(ListuiEditor, TicksMovesAndMandatoryItems)
{
    TLijstenindelingForm f(inst.p, d, 2);
    volg(f);
    f.FormActivate();
    const LijstCoordinaten lijst = f.Lijst();
    // The first mandatory row is looked up, so the test does not depend on where the shipped
    // layout has it. The ASSERT below stops the test if there is none.
    const int verplicht = [&] {
        for (int i = 0; i < f.Indeling().AantalItems(); ++i)
            if (f.Indeling().Item(i).Verplicht)
                return i;
        return -1;
    }();
    ASSERT_GE(verplicht, 0);
    // The tick is set through the list widget, as a click would. The form refuses it and must put
    // the tick back in the widget too, not only in the layout.
    f.itemLijst->setChecked(verplicht, false);
    EXPECT_TRUE(f.itemLijst->Checked(verplicht));
    EXPECT_EQ(berichten(), std::vector<QString>{bericht(tekst::Lijstenindeling::Verplicht)});
    EXPECT_FALSE(f.LijstGewijzigd());

    // The second column moves to the top; the first item not in the list joins at the end of the columns.
    const int kolommen = f.Indeling().AantalAangevinkt();
    // The item number is kept because the row changes: after the move this item is on row 0, and
    // the database is asked for it by number.
    const int tweede = f.Indeling().Item(1).ItemNr;
    f.itemLijst->setCurrentRow(1);
    f.Omhoog();
    EXPECT_EQ(f.itemLijst->currentRow(), 0);
    EXPECT_EQ(f.Indeling().Item(0).ItemNr, tweede);
    EXPECT_FALSE(f.omhoogKnop->isEnabled());
    // Columns come before the other items, so with k columns in rows 0 to k - 1 the first item
    // outside the list is on row k.
    const int nieuw = f.Indeling().Item(kolommen).ItemNr;
    f.itemLijst->setChecked(kolommen, true);
    EXPECT_TRUE(f.LijstGewijzigd());

    // "Sluit af", answered No, drops it all.
    inst.ui.answers = {Answer::No};
    f.SluitAf();
    EXPECT_EQ(inst.ui.questions, std::vector<QString>{bericht(tekst::Lijstenindeling::VraagOpslaan)});
    EXPECT_EQ(uitslag, QDialog::Rejected);
    // The table still has the old state: the new item is no column and the moved one is second,
    // although the form had shown otherwise.
    EXPECT_FALSE(item(lijst, nieuw).getBool(u"InLijst"));
    EXPECT_EQ(item(lijst, tweede).getInt(u"VolgNrInLijst"), 2);

    // Once more, saved: the columns are numbered in the order shown.
    TLijstenindelingForm g(inst.p, d, 2);
    volg(g);
    g.FormActivate();
    g.itemLijst->setCurrentRow(1);
    g.Omhoog();
    // Row and count from the first form are still right, because that form dropped its changes and
    // this one has read the same layout.
    g.itemLijst->setChecked(kolommen, true);
    g.SlaOpEnSluit();
    EXPECT_EQ(uitslag, QDialog::Accepted);
    EXPECT_EQ(item(lijst, tweede).getInt(u"VolgNrInLijst"), 1);
    EXPECT_TRUE(item(lijst, nieuw).getBool(u"InLijst"));
    // The columns keep 1 to kolommen among themselves, so the item that joins gets the next
    // position.
    EXPECT_EQ(item(lijst, nieuw).getInt(u"VolgNrInLijst"), kolommen + 1);
}

TEST_F(ListuiEditor, ChoosingAnotherListAsksToSaveAChangedLayout)
{
    TLijstenindelingForm f(inst.p, d, 2);
    f.FormActivate();
    const LijstCoordinaten eerste = f.Lijst();
    const int itemNr = f.Indeling().Item(0).ItemNr;
    typ(f.kolomTekstVak, QStringLiteral("Niet bewaard"));
    // The answer is queued before the other list is chosen, as the question is asked and answered
    // inside setCurrentItem().
    inst.ui.answers = {Answer::No};
    f.lijstenLijst->setCurrentItem(f.lijstenLijst->topLevelItem(1));
    EXPECT_EQ(inst.ui.questions, std::vector<QString>{bericht(tekst::Lijstenindeling::VraagOpslaan)});
    EXPECT_EQ(f.Lijst(), (LijstCoordinaten{2, 5, 1, 0}));
    // Dropping the changes also clears the mark, or the new list would count as changed from the
    // start.
    EXPECT_FALSE(f.LijstGewijzigd());
    EXPECT_NE(kop(eerste, itemNr), QStringLiteral("Niet bewaard"));

    typ(f.kolomTekstVak, QStringLiteral("Bewaard"));
    const int ander = f.Indeling().Item(0).ItemNr;
    inst.ui.answers = {Answer::Yes};
    f.lijstenLijst->setCurrentItem(f.lijstenLijst->topLevelItem(2));
    // The heading must end up in the list that is being left, so it is saved before the layout of
    // the new list replaces it.
    EXPECT_EQ(kop({2, 5, 1, 0}, ander), QStringLiteral("Bewaard"));
    EXPECT_EQ(f.Lijst(), (LijstCoordinaten{2, 6, 1, 0}));
}

TEST_F(ListuiEditor, ChangingTheCompetitionShowsItsStandingsLayoutAndCanBeCancelled)
{
    TLijstenindelingForm f(inst.p, d, 3);
    f.FormActivate();
    ASSERT_EQ(f.Lijst().Prog, 5);
    typ(f.kolomTekstVak, QStringLiteral("Waarde"));
    const int itemNr = f.Indeling().Item(0).ItemNr;

    inst.ui.answers = {Answer::Cancel};
    f.competitieStap.Volgende();
    EXPECT_EQ(f.Competitie(), 1);
    EXPECT_TRUE(f.LijstGewijzigd());
    // Cancel has to put the selector back on the first entry, so that it agrees with the
    // competition and the layout still being edited.
    EXPECT_EQ(f.competitieKeuze->currentIndex(), 0);

    // F6 in the item list is the next competition too; now saved first.
    inst.ui.answers = {Answer::Yes};
    // The key event goes to the item list, because that is where the focus is while rows are
    // edited.
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    QCoreApplication::sendEvent(f.itemLijst, &f6);
    EXPECT_EQ(f.Competitie(), 2);
    EXPECT_EQ(kop({3, 2, 1, 5}, itemNr), QStringLiteral("Waarde"));
    // The list chosen stays the standings list, but its layout becomes that of competition 2, so
    // Prog changes while the menu numbers do not.
    EXPECT_EQ(f.Lijst().Prog, f.SoortRanglijstVan(2));
    EXPECT_NE(f.Lijst().Prog, 5);
    EXPECT_FALSE(f.LijstGewijzigd());
    EXPECT_EQ(inst.p.sel.HuidigeGroep, 1); // the editor's own competition only
    // One question for the cancelled step and one for the saved step. Afterwards the layout is
    // unchanged, and the steps below ask nothing.
    EXPECT_EQ(inst.ui.questions.size(), 2u);

    // Another list keeps its layout; a selector entry that is no competition number changes nothing.
    f.lijstenLijst->setCurrentItem(f.lijstenLijst->topLevelItem(1));
    EXPECT_EQ(f.Lijst(), (LijstCoordinaten{3, 2, 2, 0}));
    // A third entry, at index 2, whose text does not start with a number. It must give a message
    // and leave the competition at 2.
    f.competitieKeuze->addItem(QStringLiteral("xx    Geen"));
    f.CompetitieGekozen(2);
    EXPECT_EQ(berichten(), std::vector<QString>{bericht(tekst::Lijstenindeling::Competitie)});
    EXPECT_EQ(f.Competitie(), 2);
    f.competitieStap.Vorige();
    EXPECT_EQ(f.Competitie(), 1);
    EXPECT_EQ(f.Lijst(), (LijstCoordinaten{3, 2, 2, 0}));
}

TEST_F(ListuiEditor, TheColumnEditorKeepsOneColumnAndReadsAMissingHeadingAsEmpty)
{
    const LijstCoordinaten spelerlijst{2, 2, 1, 0};
    // This first editor is opened only to learn which item is on row 1; its heading is then
    // removed and a second editor reads the list without it.
    TLijstindelingForm leeg(inst.p, d, spelerlijst);
    leeg.FormActivate();
    // A column of the list without a heading row shows an empty heading; opening writes no row.
    const int itemNr = leeg.Indeling().Item(1).ItemNr;
    inst.p.db.deleteRows(QStringLiteral("Teksten"), {{"Taal", 1}, {"Hoofdmenu", 2}, {"Menu", 2}, {"Submenu", 1}, {"Prog", 0},
                                                     {"SoortTekstItem", 15}, {"VolgNr", itemNr}});
    // Counted after the heading is removed and before the second editor opens, so a row made by
    // opening would raise the number.
    const int teksten = inst.p.db.count(QStringLiteral("Teksten"));
    TLijstindelingForm f(inst.p, d, spelerlijst);
    volg(f);
    f.FormActivate();
    EXPECT_TRUE(inst.ui.messages.empty()) << (inst.ui.messages.empty() ? "" : inst.ui.messages[0].second.toStdString());
    EXPECT_TRUE(f.Indeling().Item(1).KolomTekst.isEmpty());
    EXPECT_EQ(inst.p.db.count(QStringLiteral("Teksten")), teksten);
    EXPECT_FALSE(f.competitieKeuze->isVisibleTo(&f));
    EXPECT_TRUE(f.ItemLijstLabel->text().startsWith(inst.p.teksten.LeesLabelTekst(1, 0, 4, 0, 0, 6) + QLatin1Char(' ')));

    // Every column but the mandatory one leaves; the mandatory one stays, by its own rule.
    std::vector<QString> gezien;
    // Unticking leaves the rows where they are, so the walk meets every column once. One stays
    // ticked.
    for (int i = f.Indeling().AantalItems() - 1; i >= 0; --i)
        if (f.itemLijst->Checked(i))
            f.itemLijst->setChecked(i, false);
    for (const QString& b : berichten())
        gezien.push_back(b);
    EXPECT_EQ(f.Indeling().AantalAangevinkt(), 1);
    // Exactly one message: the mandatory rule speaks before the last column rule, though both
    // apply if the mandatory item is also the last one. This editor has its own set of messages,
    // Lijstindeling, next to Lijstenindeling of the main menu editor.
    EXPECT_EQ(gezien, std::vector<QString>{bericht(tekst::Lijstindeling::Verplicht)});

    // In a list without a mandatory item the last column stays with message 8.
    inst.p.db.exec(QStringLiteral("UPDATE ItemsInLijst SET Verplicht = 0 WHERE Hoofdmenu = 2 AND Menu = 5"));
    TLijstindelingForm leden(inst.p, d, {2, 5, 1, 0});
    leden.FormActivate();
    // The walk goes up from the last row, so the first row is the one left over as last column and
    // the only one refused.
    for (int i = leden.Indeling().AantalItems() - 1; i >= 0; --i)
        if (leden.itemLijst->Checked(i))
            leden.itemLijst->setChecked(i, false);
    EXPECT_EQ(leden.Indeling().AantalAangevinkt(), 1);
    EXPECT_EQ(berichten(), std::vector<QString>{bericht(tekst::Lijstindeling::LaatsteKolom)});

    // Nothing changed in the first editor's stored layout until it saves; Enter saves and says Yes.
    f.SlaOpEnSluit();
    EXPECT_EQ(uitslag, QDialog::Accepted);
    EXPECT_EQ(inst.p.db.count(QStringLiteral("ItemsInLijst"), {{"Hoofdmenu", 2}, {"Menu", 2}, {"Submenu", 1}, {"Prog", 0}, {"InLijst", true}}), 1);
    f.Help();
    EXPECT_EQ(d.help, QStringList{QStringLiteral("LijstSamenstelling.htm")});
}

TEST_F(ListuiEditor, SaveAndCloseWithoutChangesSaysNo)
{
    TLijstindelingForm f(inst.p, d, {2, 2, 1, 0});
    volg(f);
    f.FormActivate();
    f.SlaOpEnSluit();
    EXPECT_EQ(eindes, 1);
    // Accepted is kept for a layout that was really stored. A caller can so tell from the result
    // whether its columns have to be rebuilt.
    EXPECT_EQ(uitslag, QDialog::Rejected);
}

// Every way of closing other than "Sla op en sluit af" asks about a changed layout: Cancel keeps the
// editor open with its changes, No drops them, Yes saves them and ends as saving does (the list
// rebuilds its columns).
TEST_F(ListuiEditor, EveryWayOfClosingAsksAboutAChangedLayout)
{
    const LijstCoordinaten lijst{2, 2, 1, 0};
    // One way of closing: a name for the trace and a function that does it. The lambdas capture
    // nothing, so they convert to plain function pointers, and they take the base class of the
    // editors.
    struct Manier {
        const char* naam;
        void (*sluit)(LijstIndelingEditor&);
    };
    const Manier manieren[] = {
        {"Sluit af", [](LijstIndelingEditor& f) { f.sluitKnop->click(); }},
        {"Escape in a field",
         [](LijstIndelingEditor& f) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(f.kolomTekstVak, &esc);
         }},
        {"close box", [](LijstIndelingEditor& f) { f.close(); }},
    };
    // Numbers the headings typed, so each round has a text of its own. After a round that saved,
    // the next text still differs from the stored one and counts as a change.
    int ronde = 0;
    for (const Manier& m : manieren)
        for (const Answer antwoord : {Answer::Cancel, Answer::No, Answer::Yes}) {
            SCOPED_TRACE(std::string(m.naam) + " " + std::to_string(int(antwoord)));
            // Every round has a new form, also because Cancel leaves the old one open with its
            // changes. The stored heading is read again per round, since a Yes has changed it.
            TLijstindelingForm f(inst.p, d, lijst);
            volg(f);
            eindes = 0;
            // The form is really shown here, because the close box and isVisible() mean nothing
            // for a form that was only activated.
            f.show();
            const int itemNr = f.Indeling().Item(0).ItemNr;
            const QString was = kop(lijst, itemNr);
            const QString nieuw = QStringLiteral("Kop %1").arg(++ronde);
            typ(f.kolomTekstVak, nieuw);
            // The questions pile up over the rounds, so they are cleared to see that this way of
            // closing asks exactly once.
            inst.ui.questions.clear();
            inst.ui.answers = {antwoord};
            m.sluit(f);
            EXPECT_EQ(inst.ui.questions, std::vector<QString>{bericht(tekst::Lijstindeling::VraagOpslaan)});
            switch (antwoord) {
            case Answer::Cancel:
                // After Cancel the text is in the form but not in the table, so both sides are
                // checked.
                EXPECT_EQ(eindes, 0);
                EXPECT_TRUE(f.isVisible());
                EXPECT_TRUE(f.LijstGewijzigd());
                EXPECT_EQ(kop(lijst, itemNr), was);
                break;
            case Answer::No:
                EXPECT_EQ(uitslag, QDialog::Rejected);
                EXPECT_EQ(kop(lijst, itemNr), was);
                break;
            default:
                EXPECT_EQ(uitslag, QDialog::Accepted);
                EXPECT_EQ(kop(lijst, itemNr), nieuw);
                break;
            }
        }
}

TEST_F(ListuiEditor, AWidthTypedButNotLeftCountsAsAChangeAndUnchangedClosesAtOnce)
{
    const LijstCoordinaten lijst{2, 2, 1, 0};
    {
        // A block of its own, so that the untouched editor is gone before the second one opens on
        // the same list.
        TLijstindelingForm f(inst.p, d, lijst);
        volg(f);
        f.show();
        f.sluitKnop->click();
        EXPECT_EQ(uitslag, QDialog::Rejected);
        EXPECT_TRUE(inst.ui.questions.empty());
    }
    TLijstindelingForm f(inst.p, d, lijst);
    volg(f);
    // The first editor has already finished once, so the count starts again for the check that a
    // refused width keeps this one open.
    eindes = 0;
    f.show();
    const int itemNr = f.Indeling().Item(0).ItemNr;
    // Yes to a width the field refuses: the refusal, and the editor stays open.
    typ(f.breedteVak, QStringLiteral("abc"));
    inst.ui.answers = {Answer::Yes};
    // The width is still only text in its field when the button is clicked. It must count as a
    // change, or the editor would close without asking; the check comes after the Yes, so the
    // question is followed by the refusal.
    f.sluitKnop->click();
    EXPECT_EQ(inst.ui.questions, std::vector<QString>{bericht(tekst::Lijstindeling::VraagOpslaan)});
    EXPECT_EQ(berichten(), std::vector<QString>{bericht(tekst::Lijstindeling::BreedteOngeldig)});
    EXPECT_EQ(eindes, 0);

    typ(f.breedteVak, QStringLiteral("41"));
    inst.ui.answers = {Answer::Yes};
    f.sluitKnop->click();
    EXPECT_EQ(uitslag, QDialog::Accepted);
    EXPECT_EQ(item(lijst, itemNr).getInt(u"AsciiLengte"), 41);
}
