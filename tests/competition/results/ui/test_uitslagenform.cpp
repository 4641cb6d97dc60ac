// The results entry dialog offscreen, in both languages: a round entered from its stored pairing
// with the function keys, an absence and an external game, stored, reopened, corrected and
// cancelled; and the smaller dialogs.
#include "elkvak.h"
#include "uitslaghulp.h"
#include "app/records/competitiecodes.h"
#include "competition/results/ui/rondedialogen.h"
#include "competition/results/ui/uitslagenform.h"

#include "app/ui/kit/mycontrols.h"
#include "tekst/results.h"
#include "tekst/resultsform.h"

#include <algorithm>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace club::test {
namespace {

struct UitslagDialoog : UitslagTest, ::testing::WithParamInterface<int> {
    UitslagDialoog()
    {
        p.sel.HuidigeTaal = GetParam();
        // Round 1 paired: three games, member 7 and member 8 still to be placed.
        indeling(1, 1, 1, 2, 0);
        indeling(1, 2, 3, 4, 0);
        indeling(1, 3, 5, 6, 0);
        competitie().LaatstIngedeeldeRonde = 1;
        bewaarCompetitie();
    }
    static void Toets(QWidget* w, int key)
    {
        w->setFocus();
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void KiesRegel(TUitslagenForm& f, int i) { f.RegelLijst->setCurrentItem(f.RegelLijst->topLevelItem(i)); }
    static void KiesLid(TUitslagenForm& f, int lid)
    {
        f.LedenLijst->clearSelection();
        for (int i = 0; i < f.LedenLijst->topLevelItemCount(); ++i)
            if (f.LedenLijst->topLevelItem(i)->data(0, Qt::UserRole).toInt() == lid) {
                f.LedenLijst->setCurrentItem(f.LedenLijst->topLevelItem(i));
                f.LedenLijst->topLevelItem(i)->setSelected(true);
            }
    }
    static QPushButton* Knop(QWidget& f, int nr) { return f.findChild<QPushButton*>(QStringLiteral("BitBtn%1").arg(nr)); }
    // The dialog moves its own selection; the program's stays as it was when the dialog opened.
    static void ZelfdeSelectie(const Selectie& nu, const Selectie& voor)
    {
        EXPECT_EQ(nu.HuidigeGroep, voor.HuidigeGroep);
        EXPECT_EQ(nu.HuidigeRonde, voor.HuidigeRonde);
        EXPECT_EQ(nu.HuidigeCyclus, voor.HuidigeCyclus);
        EXPECT_EQ(nu.StartRonde, voor.StartRonde);
        EXPECT_EQ(nu.EindRonde, voor.EindRonde);
    }
    QString Tekst(int h, int m, int s, int prog, int soort, int nr)
    {
        return p.db.scalar(QStringLiteral("Select Tekst From Teksten Where Taal = :T and Hoofdmenu = :H and Menu = :M and Submenu = :S "
                                          "and Prog = :P and SoortTekstItem = :K and VolgNr = :N"),
                           {{"T", GetParam()}, {"H", h}, {"M", m}, {"S", s}, {"P", prog}, {"K", soort}, {"N", nr}})
            .toString();
    }
};

TEST_P(UitslagDialoog, RondeInvoerenOpslaanHeropenenCorrigerenEnAnnuleren)
{
    {
        TUitslagenForm f(p, diensten);
        EXPECT_EQ(Knop(f, 35)->text(), Tekst(3, 4, 1, 0, 5, 35));
        EXPECT_FALSE(Knop(f, 35)->text().isEmpty());
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label5"))->text(), Tekst(3, 4, 1, 0, 1, 5));
        EXPECT_FALSE(f.NieuweRonde->isHidden()); // a new round from its pairing
        ASSERT_EQ(f.RegelLijst->topLevelItemCount(), 3);

        KiesRegel(f, 0);
        Toets(f.RegelLijst, Qt::Key_F1);
        Toets(f.RegelLijst, Qt::Key_F2);
        Toets(f.RegelLijst, Qt::Key_F3);
        KiesRegel(f, 2);
        Toets(f.RegelLijst, Qt::Key_F4);
        KiesLid(f, 7);
        Knop(f, 10)->click(); // apologies
        KiesLid(f, 8);
        Knop(f, 13)->click(); // external game
        KiesRegel(f, 4);
        Toets(f.RegelLijst, Qt::Key_F1);
        // A pair that met before is marked; a double click lists the earlier games.
        f.EerdereOntmoetingen(0);
        EXPECT_TRUE(ui.messages.empty());
        const auto& r = f.Model().Regels();
        ASSERT_EQ(r.size(), 5u);
        EXPECT_EQ(int(r[0].uitslag), int(Uitslag::Winst));
        EXPECT_EQ(int(r[1].uitslag), int(Uitslag::Verlies));
        EXPECT_EQ(int(r[2].uitslag), int(Uitslag::RemiseAfgebroken));
        EXPECT_EQ(r[3].Wedstrijd, int(WedstrijdType::Afgezegd));
        EXPECT_EQ(r[4].Wedstrijd, int(WedstrijdType::Extern));
        EXPECT_EQ(f.RegelLijst->topLevelItem(0)->text(6), BepaalUitslagTekst(LijstOmgeving::Van(p)).TekstWinst);

        Knop(f, 35)->click();
        EXPECT_TRUE(ui.questions.empty());
        EXPECT_EQ(rijen(1), (std::vector<std::string>{"1:0:2:W:2:1", "2:0:0:Z:1:0", "3:0:0:W:4:0", "4:0:2:Z:3:1", "5:0:1:W:6:0.5:adj",
                                                      "6:0:1:Z:5:0.5:adj", "8:1:2:W:0:0", "7:2:0:W:0:0"}));
        EXPECT_TRUE(f.NieuweRonde->isHidden());
        Knop(f, 1)->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(diensten.herberekeningen, 1);
    }
    const std::vector<std::string> opgeslagen = rijen(1);
    {
        TUitslagenForm f(p, diensten);
        ASSERT_EQ(f.RegelLijst->topLevelItemCount(), 5);
        EXPECT_TRUE(f.NieuweRonde->isHidden());
        // Round 1 read back: nobody met before it.
        EXPECT_EQ(f.RegelLijst->topLevelItem(2)->text(3), QStringLiteral("-"));
        KiesRegel(f, 2); // read back in the lists' order: the external game and the absence first
        Toets(f.RegelLijst, Qt::Key_F2);
        Knop(f, 35)->click();
        EXPECT_NE(rijen(1), opgeslagen);
        ui.answers = {Answer::Yes}; // put the stored round back
        Knop(f, 3)->click();
        ASSERT_EQ(ui.questions.size(), 1u);
        EXPECT_EQ(ui.questions[0], p.Bericht(tekst::UitslagenInvoer::VraagRondeWissen));
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    EXPECT_EQ(rijen(1), opgeslagen);
    EXPECT_EQ(competitie().LaatstIngevoerdeRonde, 1);
    EXPECT_EQ(diensten.herberekeningen, 2);
    EXPECT_TRUE(ui.messages.empty());
}

// By the keyboard alone: the result keys work with the focus in the round's date box too, on the line chosen
// in the results, which then has the focus; each list is reached by its label's Alt+letter.
TEST_P(UitslagDialoog, DeUitslagtoetsenWerkenOokVanuitHetDatumvakEnElkeLijstHeeftZijnLetter)
{
    TUitslagenForm f(p, diensten);
    f.show();
    QApplication::processEvents();
    KiesRegel(f, 1);
    Toets(f.DatumVak, Qt::Key_F1);
    EXPECT_EQ(int(f.Model().Regels()[1].uitslag), int(Uitslag::Winst));
    EXPECT_TRUE(f.RegelLijst->hasFocus() || QApplication::focusWidget() == f.RegelLijst);
    KiesRegel(f, 2);
    Toets(f.DatumVak, Qt::Key_F3);
    EXPECT_EQ(int(f.Model().Regels()[2].uitslag), int(Uitslag::Remise));
    for (const auto& [label, lijst] : {std::pair{"Label5", static_cast<QWidget*>(f.LedenLijst)}, std::pair{"Label6", static_cast<QWidget*>(f.RegelLijst)}}) {
        const auto* l = f.findChild<QLabel*>(QLatin1String(label));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->buddy(), lijst) << label;
        EXPECT_FALSE(QKeySequence::mnemonic(l->text()).isEmpty()) << l->text().toStdString();
    }
    f.BreekAf();
}

TEST_P(UitslagDialoog, WisselenVanRondeVraagtEerstOmOpTeSlaan)
{
    indeling(2, 1, 1, 3, 0);
    competitie().LaatstIngedeeldeRonde = 2;
    bewaarCompetitie();
    const Selectie voor = p.sel;
    TUitslagenForm f(p, diensten);
    KiesRegel(f, 0);
    Toets(f.RegelLijst, Qt::Key_F1);
    ui.answers = {Answer::Cancel};
    Toets(f.RegelLijst, Qt::Key_F8);
    EXPECT_EQ(f.Sel().HuidigeRonde, 1);
    EXPECT_TRUE(f.Model().Gewijzigd());
    // Yes stores after the checks: lines without a result are asked about first.
    ui.answers = {Answer::Yes, Answer::No};
    Toets(f.RegelLijst, Qt::Key_F8);
    EXPECT_EQ(f.Sel().HuidigeRonde, 1);
    EXPECT_TRUE(rijen(1).empty());
    ui.answers = {Answer::No};
    Toets(f.RegelLijst, Qt::Key_F8);
    EXPECT_EQ(f.Sel().HuidigeRonde, 2);
    EXPECT_EQ(f.RegelLijst->topLevelItemCount(), 1);
    EXPECT_TRUE(rijen(1).empty());
    EXPECT_EQ(ui.questions.size(), 4u);

    // Closing with changes asks the same question: Cancel stays, No drops them and closes.
    KiesRegel(f, 0);
    Toets(f.RegelLijst, Qt::Key_F3);
    f.setResult(-1);
    ui.answers = {Answer::Cancel};
    Knop(f, 3)->click();
    EXPECT_EQ(f.result(), -1);
    ui.answers = {Answer::No};
    Knop(f, 3)->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(ui.questions.size(), 6u);
    EXPECT_TRUE(rijen(2).empty());
    EXPECT_EQ(diensten.herberekeningen, 0);
    ZelfdeSelectie(p.sel, voor);
}

TEST_P(UitslagDialoog, EerdereOntmoetingenBijDubbelklik)
{
    ASSERT_TRUE(SlaRondeOp(omgeving(), RondeInvoer{1, 1, {Regel(1, 2, 0, Uitslag::Winst), Regel(3, 4, 0, Uitslag::Remise)}, {1, 2, 3, 4}, {}},
                           nullptr));
    indeling(2, 1, 2, 1, 0);
    competitie().LaatstIngedeeldeRonde = 2;
    bewaarCompetitie();
    TUitslagenForm f(p, diensten);
    ASSERT_EQ(f.Sel().HuidigeRonde, 2);
    ASSERT_EQ(f.RegelLijst->topLevelItemCount(), 1);
    EXPECT_EQ(f.RegelLijst->topLevelItem(0)->text(3), QStringLiteral("+"));
    f.EerdereOntmoetingen(0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].second.startsWith(p.Bericht(tekst::UitslagenInvoer::EerderGespeeld)));
    // The game as it was played: Anna had white in round 1 and won.
    EXPECT_TRUE(ui.messages[0].second.contains(QStringLiteral("Anna Speler1 - Bram Speler2 ") + BepaalUitslagTekst(LijstOmgeving::Van(p)).TekstWinst))
        << ui.messages[0].second.toStdString();
    f.done(QDialog::Accepted);
}

TEST_P(UitslagDialoog, CycliPerCyclusEnAfgezegdVoorDeAnderen)
{
    // Two cycles of two rounds; round 2 (the last of cycle 1) entered, round 3 paired.
    ASSERT_TRUE(SlaRondeOp(omgeving(), RondeInvoer{1, 1, {Regel(1, 2, 0, Uitslag::Winst)}, {1, 2}, {}}, nullptr));
    ASSERT_TRUE(SlaRondeOp(omgeving(), RondeInvoer{1, 2, {Regel(3, 4, 0, Uitslag::Remise)}, {3, 4}, {}}, nullptr));
    TGroepgegRij& c = competitie();
    c.AantalCycli = 2;
    c.CompetitiePerCyclus = true;
    c.MaxAantalRonden = 4;
    c.LaatstIngevoerdeRonde = 2;
    indeling(3, 1, 5, 6, 0);
    c.LaatstIngedeeldeRonde = 3;
    bewaarCompetitie();
    const Selectie voor = p.sel;
    TUitslagenForm f(p, diensten);
    ASSERT_FALSE(f.CyclusKeuze->isHidden());
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label11"))->text(), Tekst(3, 4, 1, 0, 1, 11));
    EXPECT_EQ(f.Sel().HuidigeCyclus, 2);
    EXPECT_EQ(f.Sel().HuidigeRonde, 3);
    EXPECT_EQ(f.CyclusKeuze->count(), 2);
    EXPECT_EQ(f.RondeKeuze->currentText(), QStringLiteral("1")); // rounds count from 1 in every cycle
    EXPECT_FALSE(Knop(f, 33)->isEnabled());

    // Leaving a cycle with changes asks first: Cancel stays, No drops them.
    KiesRegel(f, 0);
    Toets(f.RegelLijst, Qt::Key_F1);
    ui.answers = {Answer::Cancel};
    Knop(f, 32)->click();
    EXPECT_EQ(f.Sel().HuidigeCyclus, 2);
    ui.answers = {Answer::No};
    Knop(f, 32)->click();
    EXPECT_EQ(f.Sel().HuidigeCyclus, 1);
    EXPECT_EQ(f.Sel().StartRonde, 1);
    EXPECT_EQ(f.Sel().HuidigeRonde, 2);
    EXPECT_EQ(f.RegelLijst->topLevelItemCount(), 1);
    EXPECT_TRUE(rijen(3).empty());
    EXPECT_EQ(ui.questions.size(), 2u);
    f.CyclusKeuze->activated(1);
    EXPECT_EQ(f.Sel().HuidigeCyclus, 2);
    EXPECT_EQ(f.Sel().HuidigeRonde, 3);

    // Shift on "Afgezegd": every member not selected withdraws (5 and 6 play, 7 is selected).
    KiesLid(f, 7);
    for (int i = 0; i < f.LedenLijst->topLevelItemCount(); ++i)
        if (f.LedenLijst->topLevelItem(i)->data(0, Qt::UserRole).toInt() < 7)
            f.LedenLijst->topLevelItem(i)->setSelected(f.LedenLijst->topLevelItem(i)->data(0, Qt::UserRole).toInt() >= 5);
    Knop(f, 10)->setFocus();
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(Knop(f, 10), &shift);
    std::vector<int> afgezegd;
    for (const UitslagRegel& r : f.Model().Regels())
        if (r.Wedstrijd == WedstrijdType::Afgezegd)
            afgezegd.push_back(r.Witspeler);
    std::sort(afgezegd.begin(), afgezegd.end());
    EXPECT_EQ(afgezegd, (std::vector<int>{1, 2, 3, 4, 8}));
    EXPECT_TRUE(ui.messages.empty());
    ui.answers = {Answer::No};
    Knop(f, 3)->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    ZelfdeSelectie(p.sel, voor);
}

// The longest black name keeps room before its result, so that the two never run together.
TEST_P(UitslagDialoog, EenLangeNaamRaaktDeUitslagNiet)
{
    p.db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", 2}},
                    {{"Voornaam", QStringLiteral("Maximiliaan-Jans")}, {"Voorvoegsel", QStringLiteral("van der")},
                     {"Naam", QStringLiteral("Westerbroek-Hoogeveen-Bos")}});
    TUitslagenForm f(p, diensten);
    KiesRegel(f, 0);
    f.Resultaat(Uitslag::Remise);
    QTreeWidgetItem* regel = f.RegelLijst->topLevelItem(0);
    ASSERT_TRUE(regel);
    ASSERT_TRUE(regel->text(5).contains(QStringLiteral("Westerbroek-Hoogeveen-Bos")));
    ASSERT_FALSE(regel->text(6).isEmpty());
    const QFontMetrics fm = f.RegelLijst->fontMetrics();
    EXPECT_GE(f.RegelLijst->columnWidth(5), fm.horizontalAdvance(regel->text(5)) + 2 * fm.averageCharWidth());
    ui.answers = {Answer::No};
    f.Annuleer();
}

TEST_P(UitslagDialoog, KleineDialogen)
{
    // Round dates: looking writes nothing, storing writes the row.
    {
        TWyzigRondeGegForm w(p, diensten);
        w.Kies(1, 3);
        EXPECT_EQ(p.db.count(QStringLiteral("Rondedat")), 0);
        // The calendar opens on the field's date, or on today when the field holds none.
        auto* kalender = w.findChild<QCalendarWidget*>(QStringLiteral("MonthCalendar1"));
        ASSERT_TRUE(kalender && kalender->isHidden());
        EXPECT_FALSE(Knop(w, 8)->toolTip().isEmpty()); // the hint from the text table
        w.DatumVak->setText(QStringLiteral("not a date"));
        Knop(w, 8)->click();
        EXPECT_FALSE(kalender->isHidden());
        EXPECT_EQ(kalender->selectedDate(), p.Vandaag);
        kalender->activated(QDate(2024, 11, 5));
        EXPECT_TRUE(kalender->isHidden());
        EXPECT_EQ(w.DatumVak->text(), QStringLiteral("05-11-2024"));
        w.OmschrijvingVak->setText(QStringLiteral("Slotronde"));
        ASSERT_TRUE(w.Opslaan());
        const RondeGegevens g = LeesRondeGegevens(p.db, Jaar, 1, 3);
        EXPECT_EQ(g.Datum, QDate(2024, 11, 5));
        EXPECT_EQ(g.Omschrijving, QStringLiteral("Slotronde"));
        EXPECT_EQ(w.OmschrijvingVak->maxLength(), 30);
        // A date that does not read is refused with the format it is typed in, in the dialog's language,
        // and the stored date stays.
        ui.messages.clear();
        w.DatumVak->setText(QStringLiteral("31-02-2024"));
        w.DatumVak->setModified(true);
        EXPECT_FALSE(w.Opslaan());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].second,
                  p.Bericht(tekst::WijzigRondegegevens::OngeldigeDatum) + (GetParam() == TaalNederlands ? QStringLiteral(" (dd-mm-jjjj)") : QStringLiteral(" (dd-mm-yyyy)")));
        EXPECT_EQ(LeesRondeGegevens(p.db, Jaar, 1, 3).Datum, QDate(2024, 11, 5));
        ui.messages.clear();
        w.DatumVak->setText(QStringLiteral("05-11-2024"));
        w.DatumVak->setModified(false);
        // A change asks before it goes, by every way of closing and by moving to another round:
        // Cancel stays, No drops it, Yes stores it.
        ui.questions.clear();
        w.OmschrijvingVak->setText(QStringLiteral("Finale"));
        w.OmschrijvingVak->setModified(true);
        ui.answers = {Answer::Cancel, Answer::Cancel};
        w.Kies(1, 2);
        EXPECT_EQ(w.Ronde(), 3);
        w.reject();
        EXPECT_EQ(w.result(), 0) << "still open";
        ui.answers = {Answer::No};
        w.Kies(1, 2);
        EXPECT_EQ(w.Ronde(), 2);
        EXPECT_EQ(LeesRondeGegevens(p.db, Jaar, 1, 3).Omschrijving, QStringLiteral("Slotronde"));
        w.OmschrijvingVak->setText(QStringLiteral("Tweede ronde"));
        w.OmschrijvingVak->setModified(true);
        ui.answers = {Answer::Yes};
        w.reject();
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_EQ(LeesRondeGegevens(p.db, Jaar, 1, 2).Omschrijving, QStringLiteral("Tweede ronde"));
        const QString vraag = p.Bericht(tekst::WijzigRondegegevens::VraagOpslaan);
        EXPECT_EQ(ui.questions, (std::vector<QString>{vraag, vraag, vraag, vraag}));
        ui.questions.clear();
    }
    // Deleting rounds with the pairings.
    {
        ASSERT_TRUE(SlaRondeOp(omgeving(), RondeInvoer{1, 1, {Regel(1, 2, 0, Uitslag::Winst)}, {1, 2}, {}}, nullptr));
        TVerwijderRondenForm v(p, diensten);
        EXPECT_EQ(v.Vanaf(), 1);
        EXPECT_TRUE(v.OokIndelingen->isChecked());
        ui.answers = {Answer::Yes};
        ui.questions.clear();
        ASSERT_TRUE(v.Verwijder());
        // One readable question with the round in its place.
        EXPECT_EQ(ui.questions, std::vector<QString>{GetParam() == TaalNederlands
                                                         ? QStringLiteral("De uitslagen en de indelingen vanaf ronde 1 verwijderen? "
                                                                          "Dit kan niet ongedaan worden gemaakt.")
                                                         : QStringLiteral("Delete the results and the pairings from round 1 on? "
                                                                          "This cannot be undone.")});
        EXPECT_TRUE(rijen(1).empty());
        EXPECT_EQ(aantal(QStringLiteral("Indeling")), 0);
        EXPECT_EQ(competitie().LaatstIngevoerdeRonde, 0);
        EXPECT_EQ(competitie().LaatstIngedeeldeRonde, 0);
    }
}

// Round dates: typing in either box is asked about on closing, and No drops it; closing with nothing
// typed asks nothing. Nothing is written either way.
TEST_P(UitslagDialoog, RondegegevensVragenNaElkVak)
{
    {
        TWyzigRondeGegForm w(p, diensten);
        w.show();
        ui.questions.clear();
        w.reject();
        EXPECT_TRUE(ui.questions.empty());
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    for (const QString& naam : {QStringLiteral("Edit1"), QStringLiteral("Edit2")}) {
        SCOPED_TRACE(naam.toStdString());
        TWyzigRondeGegForm w(p, diensten);
        w.show();
        VeranderVak(w, naam);
        ui.questions.clear();
        ui.answers = {Answer::No};
        w.reject();
        EXPECT_EQ(ui.questions, std::vector<QString>{p.Bericht(tekst::WijzigRondegegevens::VraagOpslaan)});
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(p.db.count(QStringLiteral("Rondedat")), 0);
}

TEST_P(UitslagDialoog, KopierenNeemtDeRondeVanDeUitslagenInvoer)
{
    // The entry shows round 2 of competition 1; the program's selection still names round 1.
    ASSERT_TRUE(SlaRondeOp(omgeving(), RondeInvoer{1, 1, {Regel(1, 2, 0, Uitslag::Winst)}, {1, 2}, {}}, nullptr));
    ASSERT_TRUE(SlaRondeOp(omgeving(), RondeInvoer{1, 2, {Regel(3, 4, 0, Uitslag::Remise)}, {3, 4}, {}}, nullptr));
    Selectie invoer = p.sel;
    invoer.HuidigeRonde = 2;
    const std::vector<UitslagRegel> regels = LeesUitslagen(omgeving().lijst, 1, 2);
    ui.messages.clear();

    // Onto itself: refused, nothing written.
    TRonde2CompetitieRondeForm zelf(p, diensten, regels, nullptr, &invoer);
    zelf.Kies(1, 2);
    EXPECT_FALSE(zelf.Kopieer());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].second, p.Bericht(tekst::RondeKopieren::ZelfdeRonde));

    // Into round 1 of competition 2: the game of round 2, not the one of the program's round 1.
    TRonde2CompetitieRondeForm kopie(p, diensten, regels, nullptr, &invoer);
    kopie.Kies(2, 1);
    ui.answers = {Answer::Yes};
    ASSERT_TRUE(kopie.Kopieer());
    EXPECT_EQ(rijen(1, 2), (std::vector<std::string>{"3:0:1:W:4:0.5", "4:0:1:Z:3:0.5"}));
    EXPECT_EQ(p.sel.HuidigeRonde, 1);
}

INSTANTIATE_TEST_SUITE_P(Talen, UitslagDialoog, ::testing::Values(TaalNederlands, TaalEngels));

} // namespace
} // namespace club::test
