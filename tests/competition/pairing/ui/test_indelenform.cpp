// The pairing dialog offscreen, in both languages: every method offered in a Keizer and a Swiss
// competition, a round paired by hand with absences and a colour swap, stored and read back, a new round
// cancelled, the question before leaving a changed pairing, and the outputs from the pairing on screen.
#include "competition/pairing/ui/indelenform.h"
#include "competition/pairing/ui/indopdatumform.h"
#include "clubbouwer.h"
#include "indelinghulp.h"

#include "app/ui/kit/mycontrols.h"
#include "tekst/pairing.h"
#include "tekst/pairingform.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <set>

namespace club::test {
namespace {

using pairing::Regel;

struct Dialoog : IndelingTest, ::testing::WithParamInterface<int> {
    Dialoog() { p.sel.HuidigeTaal = GetParam(); }

    std::unique_ptr<TIndelenForm> Open(int groep)
    {
        p.sel.HuidigeGroep = groep;
        auto f = std::make_unique<TIndelenForm>(p, diensten);
        f->ZetRandom(std::make_unique<pairing::ZaadRandom>(11));
        return f;
    }
    static QPushButton* Knop(QWidget& f, int nr) { return f.findChild<QPushButton*>(QStringLiteral("BitBtn%1").arg(nr)); }
    static void Toets(QWidget* w, int key)
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void KiesLeden(TIndelenForm& f, std::set<int> leden)
    {
        f.LedenLijst->clearSelection();
        bool eerste = true;
        for (int i = 0; i < f.LedenLijst->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = f.LedenLijst->topLevelItem(i);
            if (leden.count(item->data(0, Qt::UserRole).toInt())) {
                if (eerste)
                    f.LedenLijst->setCurrentItem(item);
                eerste = false;
                item->setSelected(true);
            }
        }
    }
    static void KiesRegel(TIndelenForm& f, int i) { f.Lijnen->setCurrentItem(f.Lijnen->topLevelItem(i)); }
    // Every member of the round on exactly one line.
    static void IederEenmaal(const TIndelenForm& f)
    {
        std::multiset<int> op;
        for (const Regel& r : f.Sessie().Lijnen().regels) {
            if (r.Witspeler > 0)
                op.insert(r.Witspeler);
            if (r.ZwartSpeler > 0)
                op.insert(r.ZwartSpeler);
        }
        for (const auto& d : f.Sessie().Deelnemers())
            EXPECT_EQ(op.count(d.Lidnummer), 1u) << "member " << d.Lidnummer;
    }
    static std::vector<std::string> Regels(const TIndelenForm& f)
    {
        std::vector<std::string> v;
        for (const Regel& r : f.Sessie().Lijnen().regels)
            v.push_back(std::to_string(r.Witspeler) + "-" + std::to_string(r.ZwartSpeler) + "/" + std::to_string(r.Wedstrijd));
        return v;
    }
    QString Tekst(int h, int m, int s, int prog, int soort, int nr)
    {
        return p.db.scalar(QStringLiteral("Select Tekst From Teksten Where Taal = :T and Hoofdmenu = :H and Menu = :M and Submenu = :S "
                                          "and Prog = :P and SoortTekstItem = :K and VolgNr = :N"),
                           {{"T", GetParam()}, {"H", h}, {"M", m}, {"S", s}, {"P", prog}, {"K", soort}, {"N", nr}})
            .toString();
    }
};

TEST_P(Dialoog, EveryMethodOfferedPairsTheRoundInAKeizerAndASwissCompetition)
{
    for (int groep : {Keizer, Zwitsers}) {
        auto f = Open(groep);
        // The methods are kept by number: both systems offer all eight, named from the text table, where
        // the names of methods 0 to 7 are a series of messages.
        ASSERT_EQ(f->Methoden->count(), 8);
        ASSERT_EQ(tekst::Indelen::Methoden.Aantal(), 8);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(f->Methoden->itemData(i).toInt(), i);
            EXPECT_EQ(f->Methoden->itemText(i), p.Bericht(tekst::Indelen::Methoden[i]));
        }
        for (int i = 0; i < f->Methoden->count(); ++i) {
            const int methode = f->Methoden->itemData(i).toInt();
            if (f->Sessie().Gewijzigd())
                ui.answers = {Answer::No}; // the pairing of the previous method is not stored
            f->Methoden->setCurrentIndex(i);
            f->KiesMethode(methode);
            ASSERT_EQ(f->Sessie().Methode(), methode) << groep;
            f->Maak();
            EXPECT_EQ(f->Lijnen->topLevelItemCount(), 4) << groep << " method " << methode;
            IederEenmaal(*f);
            // Board numbers on the games, every member coloured as paired.
            EXPECT_EQ(f->Lijnen->topLevelItem(0)->text(0).trimmed(), QStringLiteral("1"));
            EXPECT_EQ(f->LedenLijst->topLevelItem(0)->background(0).color(), f->LedenLijst->topLevelItem(2)->background(0).color());
        }
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().second.toStdString();
        ui.answers = {Answer::No};
        f->Annuleer();
        EXPECT_EQ(aantal(QStringLiteral("Indeling")), 0);
    }
}

TEST_P(Dialoog, ARoundPairedByHandWithAbsencesAndASwapIsStoredAndReadBackTheSame)
{
    ClubBouwer(p.db, Jaar).afwReden(Zwitsers, 5, QStringLiteral("Ziek"));
    std::vector<std::string> lijnen;
    std::vector<QStringList> scherm;
    {
        auto f = Open(Zwitsers);
        EXPECT_EQ(Knop(*f, 18)->text(), Tekst(3, 3, 1, 0, 5, 18));
        EXPECT_FALSE(Knop(*f, 18)->text().isEmpty());
        EXPECT_EQ(f->Redenen->count(), 1);
        EXPECT_EQ(f->Redenen->itemData(0).toInt(), 5);
        // By hand: 1 opens a line as white, 2 completes it as black.
        KiesLeden(*f, {1});
        Knop(*f, 13)->click();
        EXPECT_TRUE(f->Sessie().Lijnen().open);
        KiesLeden(*f, {2});
        Knop(*f, 13)->click();
        KiesLeden(*f, {3, 4});
        Knop(*f, 15)->click(); // apologies for both
        KiesLeden(*f, {5});
        f->Redenen->setCurrentIndex(0);
        f->OverigeReden();
        KiesLeden(*f, {2});
        Knop(*f, 16)->click(); // paired already: refused with a message, nothing added
        ASSERT_EQ(ui.messages.size(), 1u);
        ui.messages.clear();
        Knop(*f, 18)->click(); // the engine pairs the three left
        KiesRegel(*f, 0);
        Knop(*f, 22)->click(); // swap the colours of the hand-made game
        EXPECT_EQ(f->Lijnen->topLevelItem(3)->text(5), QStringLiteral("Ziek"));
        f->Datum->setText(QStringLiteral("13-9-2024"));
        emit f->Datum->editingFinished();
        f->Omschrijving->setText(QStringLiteral("Slotavond"));
        emit f->Omschrijving->editingFinished();
        IederEenmaal(*f);
        lijnen = Regels(*f);
        EXPECT_EQ(std::vector<std::string>(lijnen.begin(), lijnen.begin() + 4),
                  (std::vector<std::string>{"2-1/0", "3-0/2", "4-0/2", "5-0/15"}));
        for (int i = 0; i < f->Lijnen->topLevelItemCount(); ++i) {
            QStringList rij;
            for (int k = 1; k < 6; ++k)
                rij << f->Lijnen->topLevelItem(i)->text(k);
            scherm.push_back(rij);
        }
        EXPECT_TRUE(f->SlaOpEnSluit());
        EXPECT_EQ(f->result(), QDialog::Accepted);
        EXPECT_TRUE(ui.questions.empty());
        EXPECT_TRUE(ui.messages.empty());
    }
    EXPECT_EQ(opgeslagenLijnen(Zwitsers, 1), lijnen);
    EXPECT_EQ(opgeslagen(Zwitsers).LaatstIngedeeldeRonde, 1);
    EXPECT_EQ(p.db.scalar(QStringLiteral("Select Datum From Rondedat Where Groep = 2 and Ronde = 1")).toString(), "2024-09-13");
    EXPECT_EQ(p.db.scalar(QStringLiteral("Select RondeOmschrijving From Rondedat Where Groep = 2 and Ronde = 1")).toString(), "Slotavond");

    // Opened again: the same round, games first as stored, the same lines on screen.
    auto f = Open(Zwitsers);
    EXPECT_EQ(f->Sessie().IndelingsRonde(), 1);
    EXPECT_TRUE(f->Sessie().Gelezen());
    EXPECT_EQ(f->Datum->text(), QStringLiteral("13-09-2024"));
    EXPECT_EQ(f->Omschrijving->text(), QStringLiteral("Slotavond"));
    std::multiset<QStringList> terug, eerder(scherm.begin(), scherm.end());
    for (int i = 0; i < f->Lijnen->topLevelItemCount(); ++i) {
        QStringList rij;
        for (int k = 1; k < 6; ++k)
            rij << f->Lijnen->topLevelItem(i)->text(k);
        terug.insert(rij);
    }
    EXPECT_EQ(terug, eerder);
    EXPECT_FALSE(f->Sessie().Gewijzigd());
    f->Annuleer(); // nothing changed: nothing asked, nothing withdrawn
    EXPECT_EQ(opgeslagenLijnen(Zwitsers, 1), lijnen);
}

TEST_P(Dialoog, CancellingANewRoundStoresNothing)
{
    ClubBouwer(p.db, Jaar).afwReden(Keizer, 4, QStringLiteral("Vakantie"));
    auto f = Open(Keizer);
    KiesLeden(*f, {1});
    f->OverigeReden();
    EXPECT_EQ(f->Redenen->currentText(), QStringLiteral("Vakantie"));
    EXPECT_EQ(f->Lijnen->topLevelItem(0)->text(5), QStringLiteral("vakantie")); // in a Keizer line, lower case
    f->Maak();
    f->Datum->setText(QStringLiteral("20-09-2024"));
    emit f->Datum->editingFinished();
    ui.answers = {Answer::No};
    Toets(f.get(), Qt::Key_Escape); // as the Cancel button
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0], p.Bericht(tekst::Indelen::Opslaan));
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(aantal(QStringLiteral("Indeling")), 0);
    EXPECT_EQ(aantal(QStringLiteral("Rondedat")), 0);
    EXPECT_EQ(opgeslagen(Keizer).LaatstIngedeeldeRonde, 0);
}

// Reading a round is no change: a round that opens with an announced absence closes on Escape without
// a question, as one without does (an unscripted question fails the test); a change then asks.
TEST_P(Dialoog, ARoundOpenedWithAnAnnouncedAbsenceClosesWithoutAQuestion)
{
    ClubBouwer(p.db, Jaar).afwezig(3, Keizer, 1, int(WedstrijdType::Afgezegd));
    {
        auto f = Open(Keizer);
        f->show();
        ASSERT_EQ(Regels(*f), std::vector<std::string>{"3-0/2"});
        Toets(f.get(), Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->result(), QDialog::Rejected);
    }
    auto f = Open(Keizer);
    f->show();
    KiesLeden(*f, {1});
    Knop(*f, 16)->click();
    ui.answers = {Answer::Cancel}; // stay
    Toets(f.get(), Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
    ui.answers = {Answer::No};
    Knop(*f, 3)->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(ui.questions, (std::vector<QString>{p.Bericht(tekst::Indelen::Opslaan), p.Bericht(tekst::Indelen::Opslaan)}));
    EXPECT_EQ(aantal(QStringLiteral("Indeling")), 0);
    EXPECT_EQ(aantal(QStringLiteral("Rondedat")), 0);
}

TEST_P(Dialoog, AChangedPairingIsAskedAboutBeforeLeavingTheCompetition)
{
    auto f = Open(Keizer);
    f->Maak();
    const std::vector<std::string> keizer = Regels(*f);
    ui.answers = {Answer::Cancel}; // stay
    Toets(f->LedenLijst, Qt::Key_F6);
    EXPECT_EQ(f->Sel().HuidigeGroep, Keizer);
    EXPECT_EQ(Regels(*f), keizer);
    ui.answers = {Answer::Yes}; // store, then go
    Toets(f->Lijnen, Qt::Key_F6);
    EXPECT_EQ(f->Sel().HuidigeGroep, Zwitsers);
    EXPECT_EQ(p.sel.HuidigeGroep, Keizer) << "the competition chosen in the dialog is the dialog's own";
    EXPECT_EQ(f->Competities->currentData().toInt(), Zwitsers);
    EXPECT_EQ(opgeslagenLijnen(Keizer, 1), keizer);
    EXPECT_EQ(opgeslagen(Keizer).LaatstIngedeeldeRonde, 1);

    // In the Swiss competition a change dropped on the way back; the Keizer round is read again.
    KiesLeden(*f, {1});
    Knop(*f, 15)->click();
    ui.answers = {Answer::No};
    Toets(f->LedenLijst, Qt::Key_F5);
    EXPECT_EQ(f->Sel().HuidigeGroep, Keizer);
    EXPECT_TRUE(f->Sessie().Gelezen());
    EXPECT_EQ(f->Lijnen->topLevelItemCount(), 4);
    EXPECT_EQ(opgeslagenLijnen(Zwitsers, 1), std::vector<std::string>{});
    // Cancelling in the stored Keizer round withdraws nothing, and the window's competition comes back.
    f->Annuleer();
    EXPECT_EQ(opgeslagenLijnen(Keizer, 1), keizer);
    EXPECT_EQ(opgeslagen(Keizer).LaatstIngedeeldeRonde, 1);
    f.reset();
    EXPECT_EQ(p.sel.HuidigeGroep, Keizer);
    EXPECT_TRUE(ui.answers.empty());
}

TEST_P(Dialoog, ThePairsEarlierGamesAreShownOnADoubleClick)
{
    uitslag(Zwitsers, 1, 1, 2, "W", 2);
    uitslag(Zwitsers, 1, 2, 1, "Z", 0);
    competitie(Zwitsers).LaatstIngevoerdeRonde = 1;
    competitie(Zwitsers).LaatstIngedeeldeRonde = 1;
    bewaarCompetitie(Zwitsers);
    auto f = Open(Zwitsers);
    ASSERT_EQ(f->Sessie().IndelingsRonde(), 2);
    KiesLeden(*f, {2});
    f->Selecteer();
    KiesLeden(*f, {1});
    f->Selecteer();
    EXPECT_EQ(f->Lijnen->topLevelItem(0)->text(3), QStringLiteral("+"));
    f->EerdereOntmoetingen(0);
    ASSERT_EQ(ui.messages.size(), 1u);
    const QString tekst = ui.messages[0].second;
    EXPECT_TRUE(tekst.startsWith(p.Bericht(club::tekst::Indelen::Ontmoetingen))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Anna Speler1 - Bram Speler2   1-0"))) << tekst.toStdString();
    // A round robin after a paired round is refused before anything is asked; the selector stays.
    const int methode = f->Sessie().Methode();
    f->Methoden->setCurrentIndex(f->Methoden->findData(7));
    f->KiesMethode(7);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].second, p.Bericht(tekst::Indelen::GeenSchema));
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(f->Methoden->currentData().toInt(), methode);
    EXPECT_TRUE(f->Sessie().Gewijzigd());
    ui.answers = {Answer::No};
    f->Annuleer();
}

TEST_P(Dialoog, OutputsAreWrittenFromThePairingOnScreenAndNothingIsStored)
{
    auto f = Open(Keizer);
    std::vector<std::pair<QString, QByteArray>> bestanden;
    f->Overdragen = [&](const QString& bron, const QString& naam) {
        QFile b(bron);
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        bestanden.emplace_back(naam, b.readAll());
    };
    Knop(*f, 4)->click(); // nothing paired yet: refused
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].second, p.Bericht(tekst::Indelen::Leeg));
    // The print commands print through the pairing's print previews from the start.
    for (int nr : {6, 7, 9})
        EXPECT_TRUE(Knop(*f, nr)->isEnabled());
    f->Maak();
    KiesRegel(*f, 0);
    Knop(*f, 22)->click();
    for (int nr : {4, 5, 8})
        Knop(*f, nr)->click();
    EXPECT_EQ(ui.messages.size(), 1u);
    ASSERT_EQ(bestanden.size(), 3u);
    const QString f1 = Tekst(3, 3, 1, 0, 7, 1);
    EXPECT_EQ(bestanden[0].first, QStringLiteral("C1R1") + f1 + QStringLiteral(".txt"));
    EXPECT_EQ(bestanden[1].first, QStringLiteral("C1R1") + f1 + QStringLiteral(".htm"));
    EXPECT_EQ(bestanden[2].first, QStringLiteral("C1R1hnd.txt"));
    // The swapped first game as on screen: its white, then its black.
    const Regel eerste = f->Sessie().Lijnen().regels[0];
    const QString tekst = QString::fromUtf8(bestanden[0].second);
    const QString wit = QStringLiteral("Speler%1").arg(eerste.Witspeler), zwart = QStringLiteral("Speler%1").arg(eerste.ZwartSpeler);
    ASSERT_TRUE(tekst.contains(wit) && tekst.contains(zwart));
    EXPECT_LT(tekst.indexOf(wit), tekst.indexOf(zwart));
    EXPECT_TRUE(bestanden[1].second.contains("<html"));
    EXPECT_TRUE(bestanden[1].second.contains(wit.toLatin1()));

    std::vector<IndelingAfdruk> afdrukken;
    f->ZetAfdrukken([&](const IndelingAfdruk& a) {
        afdrukken.push_back(a);
        EXPECT_EQ(a.sessie->Lijnen().regels[0], eerste);
        return true;
    });
    for (int nr : {6, 7, 9}) {
        EXPECT_TRUE(Knop(*f, nr)->isEnabled());
        Knop(*f, nr)->click();
    }
    ASSERT_EQ(afdrukken.size(), 3u);
    EXPECT_EQ(int(afdrukken[0].soort), int(IndelingAfdruk::Soort::Lijst));
    EXPECT_EQ(int(afdrukken[2].soort), int(IndelingAfdruk::Soort::KaartenOfFormulieren));
    EXPECT_EQ(afdrukken[1].basisnaam, QStringLiteral("C1R1") + f1);
    EXPECT_EQ(aantal(QStringLiteral("Indeling")), 0);
    EXPECT_EQ(aantal(QStringLiteral("Rondedat")), 0);
    EXPECT_EQ(ui.messages.size(), 1u);
    ui.answers = {Answer::No};
    f->Annuleer();
}

// The date box takes what a date is typed with: a letter typed is refused and told at once beside
// the box, without a message box, and what is typed after it lands.
TEST_P(Dialoog, ALetterTypedIntoTheDateIsRefusedAtOnce)
{
    auto f = Open(Keizer);
    f->show();
    f->Datum->selectAll();
    QTest::keyClicks(f->Datum, QStringLiteral("20-x9"));
    EXPECT_EQ(f->Datum->text(), QStringLiteral("20-9"));
    const auto* noot = f->findChild<QLabel*>(QStringLiteral("Weigering"));
    ASSERT_NE(noot, nullptr);
    EXPECT_TRUE(noot->text().startsWith(p.Bericht(tekst::Indelen::OngeldigeDatum)));
    EXPECT_TRUE(ui.messages.empty());
    ui.answers = {Answer::No}; // 20 September: a date typed is a change
    f->Annuleer();
}

TEST_P(Dialoog, TheDateIsReadLenientlyAndAWrongDateIsRefusedWithAMessage)
{
    auto f = Open(Keizer);
    const struct {
        const char* getypt;
        const char* getoond; // empty: refused
    } gevallen[] = {{"1-2-2020", "01-02-2020"}, {"13-09-2024", "13-09-2024"}, {"31-02-2024", ""}, {"morgen", ""}};
    for (const auto& g : gevallen) {
        ui.messages.clear();
        f->Datum->setText(QLatin1String(g.getypt));
        emit f->Datum->editingFinished();
        if (*g.getoond) {
            EXPECT_TRUE(ui.messages.empty()) << g.getypt;
            EXPECT_EQ(f->Datum->text(), QLatin1String(g.getoond));
            EXPECT_EQ(f->Sessie().RondeDatum(), QDate::fromString(QLatin1String(g.getoond), QStringLiteral("dd-MM-yyyy")));
        } else {
            ASSERT_EQ(ui.messages.size(), 1u) << g.getypt;
            EXPECT_TRUE(ui.messages[0].second.startsWith(p.Bericht(tekst::Indelen::OngeldigeDatum)));
            EXPECT_EQ(f->Sessie().RondeDatum(), QDate(2024, 9, 13));
        }
    }
    ui.answers = {Answer::No};
    f->Annuleer();
    EXPECT_EQ(aantal(QStringLiteral("Rondedat")), 0);
}

TEST_P(Dialoog, RoundsStepFromTheProposedToTheLastPairedAndApologiesWithShiftMarkTheOthers)
{
    for (int ronde : {1, 2})
        for (int nr = 1; nr <= 4; ++nr)
            ClubBouwer(p.db, Jaar).indeling(Keizer, ronde, nr, 2 * nr - 1, 2 * nr);
    competitie(Keizer).LaatstIngedeeldeRonde = 2;
    bewaarCompetitie(Keizer);
    auto f = Open(Keizer);
    EXPECT_EQ(f->Sessie().IndelingsRonde(), 1);
    EXPECT_FALSE(f->Ronden->isHidden());
    EXPECT_EQ(f->Ronden->count(), 2);
    Toets(f->Lijnen, Qt::Key_F7); // before the proposed round: nothing
    EXPECT_EQ(f->Sessie().IndelingsRonde(), 1);
    Toets(f->Lijnen, Qt::Key_F8);
    EXPECT_EQ(f->Sessie().IndelingsRonde(), 2);
    EXPECT_EQ(f->Ronden->currentData().toInt(), 2);
    Toets(f->Lijnen, Qt::Key_F8); // beyond the last paired round: nothing
    EXPECT_EQ(f->Sessie().IndelingsRonde(), 2);

    // Emptied and refilled: everybody but 1 and 2 has sent apologies.
    while (f->Lijnen->topLevelItemCount() > 0) {
        KiesRegel(*f, 0);
        Toets(f->Lijnen, Qt::Key_Delete);
    }
    KiesLeden(*f, {1, 2});
    f->AfgezegdOverigen();
    EXPECT_EQ(Regels(*f), (std::vector<std::string>{"3-0/2", "4-0/2", "5-0/2", "6-0/2", "7-0/2", "8-0/2"}));
    EXPECT_TRUE(ui.messages.empty());
    ui.answers = {Answer::No}; // back to round 1 without storing
    Toets(f->LedenLijst, Qt::Key_F7);
    EXPECT_EQ(f->Sessie().IndelingsRonde(), 1);
    EXPECT_EQ(opgeslagenLijnen(Keizer, 2).size(), 4u);
    f->Annuleer();
}

TEST_P(Dialoog, TheHtmlOfADateHoldsTheChosenCompetitionsAndThisOneAsOnScreen)
{
    p.AlgemeneGegevens.AllePartijenVanDatumInHTML = true;
    ClubBouwer(p.db, Jaar).indeling(Zwitsers, 1, 1, 7, 8).rondeDatum(Zwitsers, 1, QDate(2024, 9, 6));
    competitie(Zwitsers).LaatstIngedeeldeRonde = 1;
    bewaarCompetitie(Zwitsers);
    auto f = Open(Keizer);
    QByteArray html;
    f->Overdragen = [&](const QString& bron, const QString&) {
        QFile b(bron);
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        html = b.readAll();
    };
    std::vector<std::vector<int>> gevraagd;
    std::vector<int> keuze{Keizer, Zwitsers};
    f->KiesCompetities = [&](const std::vector<int>& c) {
        gevraagd.push_back(c);
        return keuze;
    };
    f->Maak();
    Knop(*f, 5)->click();
    ASSERT_EQ(gevraagd.size(), 1u);
    EXPECT_EQ(gevraagd[0], (std::vector<int>{Keizer, Zwitsers}));
    EXPECT_TRUE(html.contains("Keizercompetitie"));
    EXPECT_TRUE(html.contains("Zwitserse competitie"));
    EXPECT_TRUE(html.contains("Speler1")); // the Keizer round, not stored
    keuze = {Zwitsers};
    Knop(*f, 5)->click();
    EXPECT_FALSE(html.contains("Keizercompetitie"));
    EXPECT_TRUE(html.contains("Zwitserse competitie"));
    EXPECT_TRUE(ui.messages.empty());
    ui.answers = {Answer::No};
    f->Annuleer();
}

TEST_P(Dialoog, ATeamCompetitionShowsTeamsWithoutTheExternalButton)
{
    p.Jaargegevens.AantalGroepen = 3;
    TGroepgegRij& c = competitie(3);
    c.CompetitieNaam = QStringLiteral("Teamcompetitie");
    c.AantalBordenPerpartij = 4;
    c.MaxAantalRonden = 5;
    bewaarCompetitie(3);
    for (int n = 1; n <= 6; ++n) {
        const int lid = 20000 + n;
        ClubBouwer(p.db, Jaar).teamNaam(n, QStringLiteral("Team %1").arg(QChar('A' + n - 1))).teamLid(lid, n, false);
        deelnemer(lid, 3);
    }
    auto f = Open(3);
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label1"))->text(), p.Bericht(tekst::Woorden::Teams));
    EXPECT_TRUE(Knop(*f, 14)->isHidden());
    EXPECT_TRUE(f->LedenLijst->isColumnHidden(2));
    ASSERT_EQ(f->LedenLijst->topLevelItemCount(), 6);
    EXPECT_EQ(f->LedenLijst->topLevelItem(0)->text(3), QStringLiteral("Team A"));
    f->Maak();
    ASSERT_EQ(f->Lijnen->topLevelItemCount(), 3);
    EXPECT_TRUE(f->Lijnen->topLevelItem(0)->text(2).startsWith(QStringLiteral("Team ")));
    EXPECT_TRUE(f->Lijnen->topLevelItem(0)->text(5).startsWith(QStringLiteral("Team ")));
    IederEenmaal(*f);
    EXPECT_TRUE(f->SlaOpEnSluit());
    EXPECT_EQ(opgeslagenLijnen(3, 1).size(), 3u);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_P(Dialoog, TheCompetitionsOfADateAreTheTickedOnesOnlyWhenClosedWithTheButton)
{
    {
        TIndOpDatumForm f(p, diensten, {Keizer, Zwitsers});
        EXPECT_EQ(Knop(f, 1)->text(), Tekst(3, 3, 1, 4, 5, 1));
        ASSERT_EQ(f.competitieLijst->count(), 2);
        EXPECT_EQ(f.competitieLijst->item(1)->text(), QStringLiteral("2. Zwitserse competitie"));
        f.competitieLijst->setChecked(0, false);
        Knop(f, 1)->click();
        EXPECT_EQ(f.Gekozen(), std::vector<int>{Zwitsers});
    }
    TIndOpDatumForm f(p, diensten, {Keizer, Zwitsers});
    f.competitieLijst->setChecked(0, false);
    f.reject();
    EXPECT_EQ(f.Gekozen(), (std::vector<int>{Keizer, Zwitsers}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_P(Dialoog, ARoundWithoutGamesIsEnteredAtOnceAndTheStandingsRecalculated)
{
    auto f = Open(Keizer);
    KiesLeden(*f, {1, 2, 3, 4, 5, 6, 7, 8});
    Knop(*f, 15)->click();
    ASSERT_EQ(f->Lijnen->topLevelItemCount(), 8);
    EXPECT_TRUE(f->SlaOpEnSluit());
    EXPECT_EQ(diensten.herberekeningen, 1);
    EXPECT_EQ(aantal(QStringLiteral("RndUitsl")), 8);
    EXPECT_EQ(opgeslagen(Keizer).LaatstIngevoerdeRonde, 1);
    // The program's current round is the window's to move, after its recalculation (shown with the window).
    EXPECT_EQ(p.sel.HuidigeRonde, 0);
}

// Stored with a member left out, after Yes to the question that names him: the lines are stored and
// nothing else, so the round does not count as played by the member without a result.
TEST_P(Dialoog, AnIncompletePairingStoredAfterYesEntersNoResults)
{
    auto f = Open(Keizer);
    f->show();
    KiesLeden(*f, {1, 2, 3, 4, 5, 6, 7});
    Knop(*f, 15)->click();
    ASSERT_EQ(f->Lijnen->topLevelItemCount(), 7);
    ui.answers = {Answer::Yes};
    Knop(*f, 1)->click();
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(ui.questions[0].startsWith(QStringLiteral("Hanna Speler8 "))) << ui.questions[0].toStdString();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(opgeslagenLijnen(Keizer, 1).size(), 7u);
    EXPECT_EQ(aantal(QStringLiteral("RndUitsl")), 0);
    EXPECT_EQ(opgeslagen(Keizer).LaatstIngevoerdeRonde, 0);
    EXPECT_EQ(opgeslagen(Keizer).LaatstIngedeeldeRonde, 1);
    EXPECT_EQ(diensten.herberekeningen, 0);
    EXPECT_TRUE(ui.messages.empty());
}

// Four players who met each other in three rounds, and "Rounds before next meeting" at 7: the fourth
// round cannot be paired. One message names the setting and the value under which the round pairs (the
// fault: "every colour and cycle rule", then "This pairing method cannot pair the round", and neither
// named the setting); lowered to that value, the round pairs each player against his first opponent.
TEST_P(Dialoog, ARoundTheMeetingSettingKeepsFromPairingNamesTheSetting)
{
    for (int lid = 5; lid <= 8; ++lid)
        p.db.updateRows(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), Zwitsers}},
                        {{QStringLiteral("Speelt"), false}});
    const int paren[3][2][2] = {{{1, 2}, {3, 4}}, {{3, 1}, {4, 2}}, {{1, 4}, {2, 3}}}; // white first, colours level
    for (int r = 0; r < 3; ++r)
        for (const auto& paar : paren[r]) {
            uitslag(Zwitsers, r + 1, paar[0], paar[1], "W", 1);
            uitslag(Zwitsers, r + 1, paar[1], paar[0], "Z", 1);
        }
    TGroepgegRij& c = competitie(Zwitsers);
    c.LaatstIngevoerdeRonde = 3;
    c.LaatstIngedeeldeRonde = 3;
    c.RondenTotVolgendeIndeling = 7;
    bewaarCompetitie(Zwitsers);
    {
        auto f = Open(Zwitsers);
        f->show();
        ASSERT_EQ(f->Sessie().IndelingsRonde(), 4);
        f->Maak();
        ASSERT_EQ(ui.messages.size(), 1u) << ui.messages.back().second.toStdString();
        const QString melding = ui.messages[0].second;
        EXPECT_EQ(melding, p.Bericht(tekst::Indelen::RondenBlokkeren).arg(7) + QLatin1Char('\n')
                               + p.Bericht(tekst::Indelen::InstellingVerlagen).arg(2));
        EXPECT_TRUE(melding.contains(GetParam() == TaalNederlands ? QStringLiteral("\"Ronden tot volg. ontmoeting\" staat op 7")
                                                                   : QStringLiteral("\"Rounds before next meeting\" is 7")))
            << melding.toStdString();
        EXPECT_EQ(f->Sessie().Lijnen().regels.size(), 0u);
        f->Annuleer();
    }
    ui.messages.clear();
    c.RondenTotVolgendeIndeling = 2;
    bewaarCompetitie(Zwitsers);
    auto f = Open(Zwitsers);
    f->Maak();
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().second.toStdString();
    std::set<std::pair<int, int>> gespeeld;
    for (const Regel& r : f->Sessie().Lijnen().regels)
        gespeeld.insert(std::minmax(r.Witspeler, r.ZwartSpeler));
    EXPECT_EQ(gespeeld, (std::set<std::pair<int, int>>{{1, 2}, {3, 4}}));
    ui.answers = {Answer::No};
    f->Annuleer();
}

INSTANTIATE_TEST_SUITE_P(Talen, Dialoog, ::testing::Values(TaalNederlands, TaalEngels),
                         [](const auto& info) { return info.param == TaalNederlands ? "nl" : "en"; });

} // namespace
} // namespace club::test
