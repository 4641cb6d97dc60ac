// The competition value dialogs and the highest-value dialog over a started program.
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "competition/standings/ui/standui.h"

#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "competition/standings/ui/waardedialogen.h"
#include "tekst/standings.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace club::test {
namespace {

// Two competitions; members 1..n play in competition 1 with a standings row.
void Leden(Programma& p, int n)
{
    // Rating and rank run in opposite directions: member 1 has rank 1 but the lowest start rating,
    // 1001, and member n has the highest. Expected values that depend on the order by rating rely
    // on this.
    const int jaar = p.sel.HuidigJaar;
    for (int lid = 1; lid <= n; ++lid) {
        ClubBouwer(p.db, jaar)
            .persoon({.nummer = lid, .naam = QStringLiteral("Speler%1").arg(lid)})
            .lid({.lidnr = lid})
            .deelnemer({.lidnr = lid, .groep = 1, .speelt = true, .startRating = 1000 + lid})
            .stand({.lidnr = lid, .groep = 1, .rang = lid});
    }
}

// Competition 1 under Keizer with 21 playing members, a highest value of 40 and steps of 2: too low.
TGroepgegRij& KeizerMetTeLageWaarde(Programma& p)
{
    // With steps of 2 the 21st member would end at 40 - 20 x 2 = 0. The returned reference is the
    // program's own row in memory, so a test sees through it what a dialog changes.
    Leden(p, 21);
    TGroepgegRij& g = p.Competitiegegevens.Gegevens[1];
    g.PuntenSysteem = 1;
    g.HoogsteWaarde = 40;
    g.WaardeVerschil = 2;
    return g;
}

int StartWaarde(Programma& p, int lid)
{
    // Reads the stored value from the database, not from memory. The result is dereferenced
    // unchecked, so the member must already have a row in competition 1.
    return p.db.findRow(QStringLiteral("LedenGrp"), {{"LidNummer", lid}, {"Groep", 1}})->getInt(u"StartWaarde");
}

TEST(WaardeDialogen, TekstenInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        TWaardepuntenForm w(*o.p, o.d);
        TBarrierepuntenForm b(*o.p, o.d);
        TSubgroepenForm s(*o.p, o.d);
        TVolgnrVolgordeForm v(*o.p, o.d);
        // The four dialogs share a base class, so one loop can check each against its own place in
        // the text table.
        const std::pair<TCompetitieWaardeForm*, tekst::Plaats> dialogen[] = {{&w, tekst::StartwaardenToekennen::plaats},
                                                                            {&b, tekst::BarrierepuntenToekennen::plaats},
                                                                            {&s, tekst::SubgroepenToekennen::plaats},
                                                                            {&v, tekst::VolgnummersToekennen::plaats}};
        for (auto [f, plaats] : dialogen) {
            EXPECT_EQ(f->windowTitle(), o.p->teksten.Lees(taal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), soorttekst::Form, 0).Tekst);
            EXPECT_FALSE(f->windowTitle().isEmpty());
            EXPECT_FALSE(f->VolgordeLabel->text().isEmpty());
            EXPECT_GE(f->Volgorden->count(), 3);
            EXPECT_FALSE(f->VoerUitKnop->toolTip().isEmpty());
            EXPECT_EQ(LeesObjectTekst(*o.p, plaats, f), 0) << f->objectName().toStdString();
        }
        // This dialog is checked apart from the loop; its last argument is the number of playing
        // members.
        TTestHoogsteWaardeForm h(*o.p, o.d, 5);
        EXPECT_EQ(LeesObjectTekst(*o.p, tekst::HoogsteWaardeToekennen::plaats, &h), 0);
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

TEST(WaardeDialogen, StartwaardenVolgenDeCompetitie)
{
    AlgemeenOmgeving o;
    o.voegCompetitieToe(QStringLiteral("Tweede"), true);
    Leden(*o.p, 3);
    TGroepgegRij& g1 = o.p->Competitiegegevens.Gegevens[1];
    g1.PuntenSysteem = 2; // Alkmaar: no order to choose
    o.p->Competitiegegevens.Gegevens[2].PuntenSysteem = 1;
    o.p->Competitiegegevens.Gegevens[2].StartWaardeOp = 2;
    g1.StartWaardeOp = 1;
    TWaardepuntenForm f(*o.p, o.d);
    // The dialog has to be shown first: a Qt child widget reports itself as not visible as long as
    // its window is hidden, which would make the visibility checks below meaningless.
    f.show();
    EXPECT_FALSE(f.Volgorden->isVisible());
    // The index comes from StartWaardeOp of competition 1. Competition 2 has 2 there, so the check
    // after the step can tell a kept choice from a reloaded one.
    EXPECT_EQ(f.Volgorden->currentIndex(), 1);
    f.competitieStap.Volgende();
    EXPECT_EQ(f.Groep(), 2);
    EXPECT_TRUE(f.Volgorden->isVisible());
    EXPECT_EQ(f.Volgorden->currentIndex(), 1); // the choice stays when the competition changes
    // Stepping inside the dialog moves only the dialog; the program's selected competition stays
    // 1.
    EXPECT_EQ(o.p->sel.HuidigeGroep, 1);

    // Back to the Keizer... the Alkmaar competition: confirm, assign, recalculate.
    f.competitieStap.Vorige();
    g1.HoogsteWaardeAlkmaar = 30;
    g1.WaardeVerschil = 1;
    // The test interface gives this answer to the confirmation that VoerUit asks for; the count
    // below shows that it was asked once.
    o.ui.answers = {Answer::Yes};
    f.VoerUit();
    EXPECT_EQ(o.ui.questions.size(), 1u);
    EXPECT_EQ(StartWaarde(*o.p, 1), 23);
    // Assigning the values asks for a recalculation, which shows up as an entry in the log.
    EXPECT_TRUE(o.d.log.contains(QStringLiteral("SorterenIntern")));
    EXPECT_FALSE(f.isVisible());
}

TEST(WaardeDialogen, NeeVerandertNiets)
{
    AlgemeenOmgeving o;
    Leden(*o.p, 3);
    o.p->Competitiegegevens.Gegevens[1].PuntenSysteem = 1;
    o.p->Competitiegegevens.Gegevens[1].HoogsteWaarde = 40;
    o.p->Competitiegegevens.Gegevens[1].WaardeVerschil = 2;
    TWaardepuntenForm f(*o.p, o.d);
    o.ui.answers = {Answer::No};
    f.VoerUit();
    // After No the start value is still 0 and the empty log shows that no recalculation was
    // requested.
    EXPECT_EQ(StartWaarde(*o.p, 1), 0);
    EXPECT_TRUE(o.d.log.isEmpty());
    o.ui.answers = {Answer::Yes};
    TWaardepuntenForm g(*o.p, o.d);
    g.VoerUit();
    EXPECT_EQ(StartWaarde(*o.p, 3), 40); // equal start values: the highest start rating first
    // Three members in steps of 2 from 40 get 40, 38 and 36. Member 1 has the lowest start rating
    // and so comes last: 40 - 2 x 2 = 36.
    EXPECT_EQ(StartWaarde(*o.p, 1), 36);
}

TEST(WaardeDialogen, SubgroepenBiedenDeVolgordenVanDeCompetitie)
{
    AlgemeenOmgeving o;
    o.voegCompetitieToe(QStringLiteral("Teams"), true);
    o.voegCompetitieToe(QStringLiteral("Alkmaar"), true);
    TCompetitiegeg& c = o.p->Competitiegegevens;
    c.Gegevens[1].PuntenSysteem = 1;
    c.Gegevens[2].AantalBordenPerpartij = 4;
    c.Gegevens[3].PuntenSysteem = 2;
    c.Gegevens[3].SubgroepenOp = 4;
    TSubgroepenForm f(*o.p, o.d);
    // The number of orders depends on the kind of competition: four under Keizer, three with
    // several boards per match, five under Alkmaar. The list therefore has to be rebuilt at each
    // step.
    EXPECT_EQ(f.Volgorden->count(), 4);
    f.competitieStap.Volgende();
    EXPECT_EQ(f.Volgorden->count(), 3);
    f.competitieStap.Volgende();
    EXPECT_EQ(f.Volgorden->count(), 5);
    // SubgroepenOp is 4, the last index of the five-entry list; the lists of the first two
    // competitions have no such index.
    EXPECT_EQ(f.Volgorden->currentIndex(), 4);

    // Without sub-groups: told so, nothing asked.
    f.VoerUit();
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, o.p->Bericht(tekst::SubgroepenToekennen::GeenSubgroepen));
    EXPECT_TRUE(o.ui.questions.empty());
}

// Unlike the start value dialog, which keeps the choice, this one takes the order from BarriereOp
// again whenever the competition changes: 3 for the first, 1 for the second.
TEST(WaardeDialogen, BarriereVolgtDeCompetitie)
{
    AlgemeenOmgeving o;
    o.voegCompetitieToe(QStringLiteral("Tweede"), true);
    o.p->Competitiegegevens.Gegevens[1].BarriereOp = 3;
    o.p->Competitiegegevens.Gegevens[2].BarriereOp = 1;
    TBarrierepuntenForm f(*o.p, o.d);
    EXPECT_EQ(f.Volgorden->currentIndex(), 3);
    f.competitieStap.Volgende();
    EXPECT_EQ(f.Volgorden->currentIndex(), 1);
}

TEST(WaardeDialogen, HoogsteWaarde)
{
    AlgemeenOmgeving o;
    TGroepgegRij& g = KeizerMetTeLageWaarde(*o.p);

    {
        TTestHoogsteWaardeForm f(*o.p, o.d, 20);
        // The proposal is filled in beforehand, and the current value of 40 is shown beside it as
        // part of a text.
        EXPECT_EQ(f.NieuweWaarde->text(), "70");
        EXPECT_TRUE(f.HuidigeWaarde->text().contains(QStringLiteral("40")));
        // One below the minimum: the value is refused with the lowest allowed value, 40, appended
        // to the message, and the competition row keeps its old value.
        f.NieuweWaarde->setText(QStringLiteral("39"));
        f.KenToe();
        EXPECT_EQ(f.Antwoord(), Answer::No);
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].second, o.p->Bericht(tekst::HoogsteWaardeToekennen::TeLaag) + QStringLiteral(" 40"));
        EXPECT_EQ(g.HoogsteWaarde, 40);
    }
    {
        TTestHoogsteWaardeForm f(*o.p, o.d, 20);
        f.NieuweWaarde->clear();
        f.KenToe();
        EXPECT_EQ(f.Antwoord(), Answer::No);
        // The single message is still the one from the block above, as both dialogs report to the
        // same test interface.
        EXPECT_EQ(o.ui.messages.size(), 1u); // an empty field says nothing
    }

    // The check: 21 playing members do not fit below 40 in steps of 2.
    int gevraagd = 0;
    // The callback stands in for the user: it receives the number of playing members, opens the
    // dialog and passes its answer back. The check returns true here, where the value had to be
    // raised.
    EXPECT_TRUE(TestHoogsteWaardeKern(StandOmgevingVan(*o.p), 1, [&](int aantal) {
        ++gevraagd;
        EXPECT_EQ(aantal, 21);
        TTestHoogsteWaardeForm f(*o.p, o.d, aantal);
        f.KenToe(); // the proposal, 70
        return f.Antwoord();
    }));
    EXPECT_EQ(gevraagd, 1);
    EXPECT_EQ(g.HoogsteWaarde, 70);
    EXPECT_TRUE(g.Sorteren);
    EXPECT_EQ(StartWaarde(*o.p, 21), 70); // the highest start rating
    // Member 1 has the lowest rating of the 21 and ends 20 steps of 2 below the top: 70 - 40 = 30.
    EXPECT_EQ(StartWaarde(*o.p, 1), 30);
    // At 70 the members fit, so the check returns false without calling back. The callback would
    // raise the counter, which is why it must still be 1 afterwards.
    EXPECT_FALSE(TestHoogsteWaardeKern(StandOmgevingVan(*o.p), 1, [&](int) { return ++gevraagd, Answer::Yes; }));
    EXPECT_EQ(gevraagd, 1);
}

// For a job that stores the value in its own transaction the dialog checks it as it would store it,
// gives it back and writes nothing.
TEST(WaardeDialogen, HoogsteWaardeTeruggegeven)
{
    AlgemeenOmgeving o;
    TGroepgegRij& g = KeizerMetTeLageWaarde(*o.p);
    // Joins year, competition and highest value of every stored row into one string, so a change
    // to the wrong year or competition is noticed too.
    const auto opgeslagen = [&] {
        return o.p->db.scalar(QStringLiteral("SELECT group_concat(Jaar || '/' || Groep || ' ' || HoogsteWaarde) FROM Groepgeg")).toString();
    };
    const QString voor = opgeslagen();
    struct Geval {
        const char* tekst;
        Answer antwoord;
        std::optional<int> waarde;
    };
    // A refused value leaves Waarde empty, while an accepted one is handed back in it: 39 gives No
    // and nothing, 80 gives Yes and 80.
    for (const Geval& c : {Geval{"39", Answer::No, std::nullopt}, Geval{"80", Answer::Yes, 80}}) {
        SCOPED_TRACE(c.tekst);
        TTestHoogsteWaardeForm f(*o.p, o.d, 20, nullptr, 1, HoogsteWaardeOpslag::Teruggeven);
        f.NieuweWaarde->setText(QString::fromLatin1(c.tekst));
        f.KenToe();
        EXPECT_EQ(f.Antwoord(), c.antwoord);
        EXPECT_EQ(f.Waarde(), c.waarde);
    }
    EXPECT_EQ(o.ui.messages.size(), 1u); // too low: 40 at least
    // Neither the row in memory nor the database has changed, although 80 was accepted; storing it
    // is left to the caller, and no transaction is left open.
    EXPECT_EQ(g.HoogsteWaarde, 40);
    EXPECT_EQ(opgeslagen(), voor);
    EXPECT_FALSE(o.p->db.inTransaction());
}

// Closing the highest-value dialog otherwise than by its confirm button: the proposal alone goes
// without a word; a value typed is asked about (Cancel stays, No closes and stores nothing, Yes
// stores it and closes with Yes).
TEST(WaardeDialogen, HoogsteWaardeSluitMetVraag)
{
    AlgemeenOmgeving o;
    TGroepgegRij& g = KeizerMetTeLageWaarde(*o.p);
    const QString vraag = o.p->Bericht(tekst::HoogsteWaardeToekennen::VraagToekennen);
    // With an empty text the comparison of the questions at the end would prove nothing.
    ASSERT_FALSE(vraag.isEmpty());
    {
        TTestHoogsteWaardeForm f(*o.p, o.d, 20);
        f.show();
        // The field still holds the untouched proposal, so closing asks nothing. The answer is
        // Cancel, which differs from the No of a refused value.
        f.SluitKnop->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.Antwoord(), Answer::Cancel);
    }
    TTestHoogsteWaardeForm f(*o.p, o.d, 20);
    f.show();
    // Selecting first makes the typed digits replace the proposal instead of being added to it.
    // Key events are used because QLineEdit signals textEdited for typing but not for setText.
    f.NieuweWaarde->selectAll();
    QTest::keyClicks(f.NieuweWaarde, QStringLiteral("80"));
    o.ui.answers = {Answer::Cancel};
    // In a QDialog Escape leads to reject(). The test closes by Escape, by the close button and by
    // reject() itself, and the same question must appear each time.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    o.ui.answers = {Answer::No};
    f.SluitKnop->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Antwoord(), Answer::Cancel);
    EXPECT_EQ(g.HoogsteWaarde, 40);
    // The same dialog is shown again with the typed 80 still in the field, so the next attempt to
    // close asks once more.
    f.show();
    o.ui.answers = {Answer::Yes};
    f.reject();
    // Although closed through reject(), the dialog ends as Accepted, because Yes stores the value
    // just as the confirm button would.
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Antwoord(), Answer::Yes);
    EXPECT_EQ(g.HoogsteWaarde, 80);
    // Exactly three questions, one for each attempt to close with a typed value; the first dialog,
    // closed with only the proposal, added none.
    EXPECT_EQ(o.ui.questions, (std::vector<QString>{vraag, vraag, vraag}));
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(WaardeDialogen, HelpInBeideTalen)
{
    AlgemeenOmgeving o;
    TWaardepuntenForm w(*o.p, o.d);
    TBarrierepuntenForm b(*o.p, o.d);
    TSubgroepenForm s(*o.p, o.d);
    TVolgnrVolgordeForm v(*o.p, o.d);
    TTestHoogsteWaardeForm h(*o.p, o.d, 5);
    for (QPushButton* knop : {w.HelpKnop, b.HelpKnop, s.HelpKnop, v.HelpKnop, h.HelpKnop})
        knop->click();
    // One log line per button. This is an assertion that stops the test, so the loop below cannot
    // pass by running over an empty log.
    ASSERT_EQ(o.d.log.size(), 5);
    for (const QString& regel : o.d.log) {
        ASSERT_TRUE(regel.startsWith(QStringLiteral("ToonHelp ")));
        // Skips the nine characters of "ToonHelp " including the space; the rest is the topic,
        // used as the file name under the help folder of each language.
        const QString onderwerp = regel.mid(9);
        for (const char* taal : {"nl", "en"})
            EXPECT_TRUE(QFile::exists(QStringLiteral(TM_RESOURCES "/help/%1/%2").arg(QLatin1String(taal), onderwerp)))
                << taal << " " << onderwerp.toStdString();
    }
}

} // namespace
} // namespace club::test
