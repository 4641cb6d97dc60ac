// The books' dialogs offscreen over a started program, in both languages: every text has its control,
// accounts and day books added and changed through their dialogs (amounts as the language types them, the
// booking menu rebuilt), and documents entered, changed and deleted from the documents of a day book.
#include "boekenpen.h"
#include "afgekapt.h"
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "elkvak.h"
#include "knopbeelden.h"

#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "finance/agenda/poorten.h"
#include "finance/tabellen/boeken.h"
#include "finance/ui/boekstukforms.h"
#include "finance/ui/dagboekforms.h"
#include "finance/ui/financieui.h"
#include "finance/ui/rekeningforms.h"
#include "tekst/finance.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace club::test {
namespace {

using namespace financien;

// The season of a started program: the default chart's accounts 1000 to 1600 and day books 1 to 4.
int Jaar(Programma& p) { return p.sel.HuidigJaar; }

// Chooses the entry of `lijst` whose item data is `waarde`, as a click would.
void Kies(TMyComboBox* lijst, const QVariant& waarde)
{
    const int i = lijst->findData(waarde);
    ASSERT_GE(i, 0) << waarde.toString().toStdString();
    lijst->setCurrentIndex(i);
    emit lijst->activated(i);
}

TEST(FinanceUi, GrootboekrekeningenInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        TRekeningenlijstForm f(p, o.d);
        EXPECT_EQ(LeesObjectTekst(p, tekst::Rekeningenlijst::plaats, &f), 0);
        const tekst::Plaats& lijst = tekst::Rekeningenlijst::plaats;
        EXPECT_TRUE(f.windowTitle().startsWith(p.teksten.Lees(taal, lijst.Hmnu(), lijst.Mnu(), lijst.Smnu(), lijst.Prog(), 7, 0).Tekst));
        // Every word whole, "Income statement account" as well, the window wide enough for the columns.
        f.show();
        EXPECT_EQ(AfgekapteCellen(*f.lijstweergave), QStringList());
        EXPECT_LE(f.lijstweergave->header()->length(), f.lijstweergave->viewport()->width());
        const int voor = f.Rijen();
        ASSERT_GT(voor, 3);
        {
            TRekeningToevoegenForm t(p, o.d, &f);
            EXPECT_EQ(LeesObjectTekst(p, tekst::RekeningToevoegen::plaats, &t), 0);
            EXPECT_TRUE(KnopBeeldFouten(t).empty()) << "the add button stores on the diskette";
            // The opening balance 0 with its two decimals, as the change dialog shows it; no side beside it.
            const QString nul = taal == TaalNederlands ? QStringLiteral("0,00") : QStringLiteral("0.00");
            EXPECT_EQ(t.beginsaldoVak->text(), nul);
            EXPECT_EQ(t.kantLabel->text(), QString());
            // The box of the opening balance refuses what is no amount in the program's language.
            t.beginsaldoVak->clear();
            QTest::keyClicks(t.beginsaldoVak, taal == TaalNederlands ? QStringLiteral("-250,5x") : QStringLiteral("-250.5x"));
            EXPECT_EQ(t.beginsaldoVak->text(), taal == TaalNederlands ? QStringLiteral("-250,5") : QStringLiteral("-250.5"));
            // Beside the box, in words, the side the amount lands on: negative is debit, positive credit.
            const QString debet = taal == TaalNederlands ? QStringLiteral("debetsaldo") : QStringLiteral("debit balance");
            const QString credit = taal == TaalNederlands ? QStringLiteral("creditsaldo") : QStringLiteral("credit balance");
            EXPECT_EQ(t.kantLabel->text(), debet);
            t.beginsaldoVak->setText(taal == TaalNederlands ? QStringLiteral("1.000,00") : QStringLiteral("1,000.00"));
            EXPECT_EQ(t.kantLabel->text(), credit);
            t.beginsaldoVak->setText(QStringLiteral("0"));
            EXPECT_EQ(t.kantLabel->text(), QString());
            t.beginsaldoVak->setText(taal == TaalNederlands ? QStringLiteral("-250,5") : QStringLiteral("-250.5"));
            t.nummerVak->setText(QStringLiteral("2000"));
            t.omschrijvingVak->setText(QStringLiteral("Spaarrekening"));
            ASSERT_TRUE(t.VoegToe());
            EXPECT_TRUE(t.nummerVak->text().isEmpty());
            EXPECT_EQ(t.beginsaldoVak->text(), nul) << "the next account's";
            t.nummerVak->setText(QStringLiteral("2000"));
            t.omschrijvingVak->setText(QStringLiteral("Nog eens"));
            EXPECT_FALSE(t.VoegToe());
            EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::RekeningToevoegen::Bestaat)});
            // A number one past the largest is too large, not "no whole number".
            t.nummerVak->clear();
            QTest::keyClicks(t.nummerVak, QStringLiteral("2147483648"));
            EXPECT_FALSE(t.VoegToe());
            EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::RekeningToevoegen::BuitenBereik).arg(QStringLiteral("2147483648"))});
            EXPECT_FALSE(LeesRekening(p.db, Jaar(p), 2147483647));
            t.nummerVak->setText(QStringLiteral("2000"));
            QTest::keyClicks(t.omschrijvingVak, QStringLiteral(" en nog eens"));
            // Closing with a filled-in account asks; No closes as having added.
            o.ui.answers = {Answer::No};
            t.reject();
            EXPECT_EQ(t.result(), QDialog::Accepted);
        }
        EXPECT_EQ(LeesRekening(p.db, Jaar(p), 2000)->Startbedrag.units, -2505000);
        f.VulLijst();
        EXPECT_EQ(f.Rijen(), voor + 1);
        {
            TRekeningWijzigenForm w(p, o.d, 2000, &f);
            EXPECT_EQ(LeesObjectTekst(p, tekst::RekeningWijzigen::plaats, &w), 0);
            EXPECT_EQ(w.beginsaldoVak->text(), taal == TaalNederlands ? QStringLiteral("-250,50") : QStringLiteral("-250.50"));
            EXPECT_EQ(w.kantLabel->text(), p.Bericht(tekst::RekeningWijzigen::Debet));
            // Its buttons show what they do, as in every editor: store and close on a diskette, cancel on the
            // cross the add dialog's way out shows.
            EXPECT_TRUE(KnopBeeldFouten(w).empty());
            EXPECT_EQ(BeeldNaam(*w.sluitOfOpslaanKnop, w.sluitOfOpslaanKnop->icon()), QStringLiteral("save"));
            EXPECT_EQ(BeeldNaam(*w.voegToeOfAnnuleerKnop, w.voegToeOfAnnuleerKnop->icon()), QStringLiteral("cross"));
            // Cancel over a typed opening balance and description asks before they go: Cancel stays, No drops.
            w.show();
            o.ui.questions.clear();
            w.omschrijvingVak->clear();
            QTest::keyClicks(w.omschrijvingVak, QStringLiteral("Nooit bewaard"));
            w.beginsaldoVak->clear();
            QTest::keyClicks(w.beginsaldoVak, taal == TaalNederlands ? QStringLiteral("1000,00") : QStringLiteral("1000.00"));
            o.ui.answers = {Answer::Cancel};
            w.voegToeOfAnnuleerKnop->click();
            EXPECT_TRUE(w.isVisible()) << "Cancel on the question keeps the dialog and what was typed";
            EXPECT_EQ(w.omschrijvingVak->text(), QStringLiteral("Nooit bewaard"));
            o.ui.answers = {Answer::No};
            w.voegToeOfAnnuleerKnop->click();
            EXPECT_EQ(w.result(), QDialog::Rejected);
            EXPECT_EQ(o.ui.questions, (std::vector<QString>(2, p.Bericht(tekst::RekeningWijzigen::Opslaan))));
            o.ui.questions.clear();
        }
        EXPECT_EQ(LeesRekening(p.db, Jaar(p), 2000)->Omschrijving, QStringLiteral("Spaarrekening"));
        {
            TRekeningWijzigenForm w(p, o.d, 2000, &f);
            w.omschrijvingVak->setText(QStringLiteral("Spaarrekening 2"));
            w.sluitOfOpslaanKnop->click();
            EXPECT_EQ(w.result(), QDialog::Accepted);
        }
        EXPECT_EQ(LeesRekening(p.db, Jaar(p), 2000)->Omschrijving, QStringLiteral("Spaarrekening 2"));
    }
}

// Typing an opening balance moves nothing: the words beside it that say its side are given their room
// from the start, so the add and the change dialog keep their width and their buttons their place, a
// long balance of either side typed key by key.
TEST(FinanceUi, DeRekeningdialogenHoudenHunBreedteBijEenBeginsaldo)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        const QString komma = p.Formaatinstellingen.DecimalSeparator;
        const auto dialogen = [&p, &o]() {
            std::vector<std::unique_ptr<TRekeningForm>> d;
            d.push_back(std::make_unique<TRekeningToevoegenForm>(p, o.d));
            d.push_back(std::make_unique<TRekeningWijzigenForm>(p, o.d, qint64(1100)));
            return d;
        };
        for (const auto& d : dialogen()) {
            SCOPED_TRACE(d->objectName().toStdString() + (taal == TaalEngels ? ", English" : ", Dutch"));
            d->show();
            QApplication::processEvents();
            const int breedte = d->width();
            const QRect knop = d->sluitOfOpslaanKnop->geometry();
            for (const QString& saldo : {QStringLiteral("-1234567") + komma + QStringLiteral("89"),
                                         QStringLiteral("98765432") + komma + QStringLiteral("10")}) {
                d->beginsaldoVak->setFocus();
                d->beginsaldoVak->selectAll();
                QTest::keyClick(d->beginsaldoVak, Qt::Key_Delete);
                QTest::keyClicks(d->beginsaldoVak, saldo);
                QApplication::processEvents();
                EXPECT_EQ(d->beginsaldoVak->text(), saldo);
                EXPECT_FALSE(d->kantLabel->text().isEmpty());
                EXPECT_EQ(d->width(), breedte);
                EXPECT_EQ(d->sluitOfOpslaanKnop->geometry(), knop);
                // The words stand whole.
                EXPECT_GE(d->kantLabel->width(), d->kantLabel->fontMetrics().horizontalAdvance(d->kantLabel->text()));
            }
            o.ui.answers = {Answer::No};
            d->reject();
        }
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

TEST(FinanceUi, DagboekenInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        TDagboeklijstForm f(p, o.d);
        EXPECT_EQ(LeesObjectTekst(p, tekst::Dagboekenlijst::plaats, &f), 0);
        const int voor = f.Rijen();
        {
            TDagboekToevoegenForm t(p, o.d, &f);
            EXPECT_EQ(LeesObjectTekst(p, tekst::DagboekToevoegen::plaats, &t), 0);
            EXPECT_TRUE(KnopBeeldFouten(t).empty());
            EXPECT_EQ(t.nummerVak->text(), QString::number(voor + 1));
            EXPECT_EQ(t.rekeningKeuze->itemText(0), p.Bericht(tekst::DagboekToevoegen::GeenRekening));
            t.soortKeuze->setCurrentIndex(int(SoortDagboek::BankGiro));
            t.rekeningKeuze->setCurrentIndex(t.rekeningKeuze->findData(qint64(1100)));
            t.omschrijvingVak->setText(QStringLiteral("Spaarbank"));
            o.d.log.clear();
            ASSERT_TRUE(t.VoegToe());
            EXPECT_TRUE(o.d.log.contains(QStringLiteral("VulBoekingsItems")));
            EXPECT_EQ(t.nummerVak->text(), QString::number(voor + 2));
            // A second cash day book is refused.
            t.soortKeuze->setCurrentIndex(int(SoortDagboek::Kas));
            t.rekeningKeuze->setCurrentIndex(t.rekeningKeuze->findData(qint64(1000)));
            t.omschrijvingVak->setText(QStringLiteral("Kas 2"));
            EXPECT_FALSE(t.VoegToe());
            EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::DagboekToevoegen::SoortBestaat)});
            o.ui.answers = {Answer::No};
            t.reject();
        }
        f.VulLijst();
        EXPECT_EQ(f.Rijen(), voor + 1);
        {
            TDagboekWijzigenForm w(p, o.d, voor + 1, &f);
            EXPECT_EQ(w.soortKeuze->currentIndex(), int(SoortDagboek::BankGiro));
            EXPECT_TRUE(KnopBeeldFouten(w).empty());
            EXPECT_EQ(BeeldNaam(*w.voegToeOfAnnuleerKnop, w.voegToeOfAnnuleerKnop->icon()), QStringLiteral("cross"));
            w.bankrekeningVak->setText(QStringLiteral("NL99BANK0123456789"));
            o.d.log.clear();
            w.sluitOfOpslaanKnop->click();
            EXPECT_EQ(w.result(), QDialog::Accepted);
            EXPECT_TRUE(o.d.log.contains(QStringLiteral("VulBoekingsItems")));
            EXPECT_EQ(LeesObjectTekst(p, tekst::DagboekWijzigen::plaats, &w), 0);
        }
        EXPECT_EQ(LeesDagboek(p.db, Jaar(p), voor + 1)->IBAN, QStringLiteral("NL99BANK0123456789"));
    }
}

// A new document proposes a date of its season: today while the season runs, else the season's nearest
// day, so the first bank statement of a season made ahead of it proposes the season's first day, and one
// entered after it its last.
TEST(FinanceUi, EenNieuwBoekstukSteltEenDatumVanHetSeizoenVoor)
{
    AlgemeenOmgeving o(TaalEngels);
    Programma& p = *o.p;
    const QDate begin(p.sel.HuidigJaar, p.sel.BeginMaand, 1);
    const QDate einde = begin.addYears(1).addDays(-1);
    const std::pair<QDate, QDate> gevallen[] = {
        {begin.addDays(-40), begin}, // the season made ahead: its first day
        {begin.addDays(-1), begin},
        {begin, begin},
        {begin.addDays(100), begin.addDays(100)}, // today, within the season
        {einde, einde},
        {einde.addDays(1), einde}, // the season over: its last day
        {einde.addYears(2), einde},
    };
    const QDate vandaag = p.Vandaag;
    for (const auto& [dag, voorgesteld] : gevallen) {
        SCOPED_TRACE(dag.toString(Qt::ISODate).toStdString());
        p.Vandaag = dag;
        TBoekstukForm t(p, o.d, BoekstukSessie::Nieuw(FinancieOmgevingVan(p), 4));
        t.show();
        EXPECT_EQ(t.Datum->Veld->text(), FormatDate(voorgesteld, p.Formaatinstellingen));
    }
    p.Vandaag = vandaag;
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(FinanceUi, BoekstukkenInvoerenWijzigenVerwijderen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        const QString twaalf = taal == TaalNederlands ? QStringLiteral("12,50") : QStringLiteral("12.50");
        const bool nl = taal == TaalNederlands;
        TBoekstuklijstForm f(p, o.d, 3);
        // The day book's name stands where the caption's words give it a place, in both languages.
        EXPECT_EQ(f.windowTitle(), nl ? QStringLiteral("Boekstukken Kas") : QStringLiteral("Documents of day book Kas"));
        EXPECT_EQ(LeesObjectTekst(p, tekst::Boekstukkenlijst::plaats, &f), 0);
        EXPECT_EQ(f.Rijen(), 0);
        {
            TBoekstukForm t(p, o.d, BoekstukSessie::Nieuw(FinancieOmgevingVan(p), 3), &f);
            EXPECT_EQ(t.windowTitle(), nl ? QStringLiteral("Boekstuk toevoegen Kas") : QStringLiteral("Add a document to day book Kas"));
            EXPECT_EQ(LeesObjectTekst(p, tekst::BoekstukToevoegen::plaats, &t), 0);
            EXPECT_TRUE(KnopBeeldFouten(t).empty());
            EXPECT_FALSE(t.beginbedragVak->isVisibleTo(&t)); // no total in a cash document
            t.omschrijvingVak->setText(QStringLiteral("Koffie"));
            EXPECT_TRUE(t.regelsKader->isEnabled());
            EXPECT_EQ(t.Sessie().regels.at(0).omschrijving, QStringLiteral("Koffie"));
            Kies(t.regelRekeningKeuze, qint64(1600));
            t.regelBedragVak->setText(twaalf);
            // The status line names the side and amount of the control line.
            EXPECT_TRUE(t.statusLabel->text().contains(twaalf)) << t.statusLabel->text().toStdString();
            ASSERT_TRUE(t.Bewaar());
            EXPECT_TRUE(t.omschrijvingVak->text().isEmpty());
            EXPECT_EQ(t.Sessie().Boekstuknummer(), 2);
            // Closing over a document not stored asks; No drops it.
            t.omschrijvingVak->setText(QStringLiteral("Thee"));
            o.ui.answers = {Answer::No};
            t.reject();
            EXPECT_EQ(t.result(), QDialog::Accepted);
        }
        f.VulLijst();
        ASSERT_EQ(f.Rijen(), 1);
        const std::optional<BoekstukRijen> r = LeesBoekstukRijen(p.db, Jaar(p), 3, 1);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Regels.at(0).Rekeningnummer, 1000);
        EXPECT_EQ(r->Regels.at(1).Rekeningnummer, 1600);
        EXPECT_EQ(r->Regels.at(0).Debet.units + r->Regels.at(0).Credit.units, 125000);
        {
            TBoekstukForm w(p, o.d, BoekstukSessie::Bestaand(FinancieOmgevingVan(p), 3, 1), &f);
            EXPECT_EQ(w.windowTitle(), nl ? QStringLiteral("Boekstuk wijzigen Kas") : QStringLiteral("Change a document of day book Kas"));
            EXPECT_EQ(LeesObjectTekst(p, tekst::BoekstukWijzigen::plaats, &w), 0);
            EXPECT_EQ(w.regelBedragVak->text(), twaalf);
            w.VoegRegelToe();
            ASSERT_EQ(w.Sessie().regels.size(), 2u);
            w.regelBedragVak->setText(QStringLiteral("1"));
            w.sluitOfOpslaanKnop->click();
            EXPECT_EQ(w.result(), QDialog::Accepted);
        }
        EXPECT_EQ(LeesBoekstukRijen(p.db, Jaar(p), 3, 1)->Regels.size(), 3u);
        f.VulLijst();
        o.ui.answers = {Answer::Yes};
        f.Verwijderen();
        EXPECT_EQ(f.Rijen(), 0);
        EXPECT_EQ(LeesDagboek(p.db, Jaar(p), 3)->Laatstingevoerdeboekstuk, 0);
    }
}

// A sales document: the line's description follows the document's, also when choosing a member
// debtor makes it his contribution; a line left without text takes the document's when stored; the
// lines show their amounts with two decimals; a key an amount or date box refuses is told under it.
TEST(FinanceUi, VerkoopboekstukRegelVolgtKop)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        p.Jaargegevens.RekeningSenioren = 8000;
        ClubBouwer c(p.db, Jaar(p));
        c.persoon({.nummer = 1, .voornaam = QStringLiteral("Jan"), .naam = QStringLiteral("Berg")});
        c.lid({.lidnr = 1, .soortLid = 0});
        c.relatie({.Relatienummer = 5, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Lid),
                   .Lidnummer = 1, .Jaar = Jaar(p)});
        c.relatie({.Relatienummer = 6, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Overig),
                   .Jaar = Jaar(p), .Naam = QStringLiteral("Gemeente")});
        const QString kontributie = taal == TaalNederlands ? QStringLiteral("Contributie Jan Berg") : QStringLiteral("Contribution Jan Berg");
        TBoekstukForm t(p, o.d, BoekstukSessie::Nieuw(FinancieOmgevingVan(p), 2));
        t.show();
        Kies(t.relatieKeuze, 6);
        t.omschrijvingVak->setText(QStringLiteral("Zaal"));
        EXPECT_EQ(t.Sessie().regels.at(0).omschrijving, QStringLiteral("Zaal"));
        Kies(t.relatieKeuze, 5);
        EXPECT_EQ(t.omschrijvingVak->text(), kontributie);
        EXPECT_EQ(t.Sessie().regels.at(0).omschrijving, kontributie);
        EXPECT_EQ(t.regelOmschrijvingVak->text(), kontributie);
        EXPECT_EQ(t.regellijst->topLevelItem(0)->text(4), kontributie);
        EXPECT_EQ(t.Sessie().regels.at(0).rekening, 8000);
        Kies(t.relatieKeuze, 6); // another debtor: the contribution's text goes from both
        EXPECT_EQ(t.Sessie().regels.at(0).omschrijving, QString());
        Kies(t.relatieKeuze, 5);
        // The total typed as a whole number: the line shows it with two decimals, as the total does.
        t.beginbedragVak->setText(QStringLiteral("25"));
        const QString vijfentwintig = taal == TaalNederlands ? QStringLiteral("25,00") : QStringLiteral("25.00");
        EXPECT_EQ(t.regellijst->topLevelItem(0)->text(2), vijfentwintig);
        // A key the box refuses is told in the note under it, with the message a store would give.
        t.regelBedragVak->setFocus();
        t.regelBedragVak->end(false);
        QTest::keyClicks(t.regelBedragVak, QStringLiteral("x"));
        EXPECT_EQ(t.regelBedragVak->text(), vijfentwintig);
        const auto* noot = t.findChild<QLabel*>(QStringLiteral("Weigering"), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(noot);
        EXPECT_FALSE(noot->isHidden());
        EXPECT_EQ(noot->text(), p.Bericht(tekst::BoekstukToevoegen::CreditGeenGetal) + QStringLiteral(" 1"));
        QTest::keyClicks(t.Datum->Veld, QStringLiteral("a"));
        EXPECT_EQ(noot->text(), p.Bericht(tekst::BoekstukToevoegen::Datum) + QLatin1Char(' ') + DatumVorm(p));
        // A fifth decimal stays as typed, never taken for the amount of four, and is told at once with the
        // box's own message.
        const QString vier = QStringLiteral("25") + p.Formaatinstellingen.DecimalSeparator + QStringLiteral("1234");
        t.beginbedragVak->setText(vier);
        t.beginbedragVak->setFocus();
        t.beginbedragVak->end(false);
        QTest::keyClicks(t.beginbedragVak, QStringLiteral("5"));
        EXPECT_EQ(t.beginbedragVak->text(), vier + QLatin1Char('5'));
        EXPECT_FALSE(noot->isHidden());
        EXPECT_EQ(noot->text(), p.Bericht(tekst::BoekstukToevoegen::TotaalGeenGetal));
        t.beginbedragVak->setText(QStringLiteral("25"));
        EXPECT_TRUE(o.ui.messages.empty());
        // A line emptied of its text is stored with the document's.
        t.regelOmschrijvingVak->setText(QString());
        ASSERT_TRUE(t.Bewaar());
        const std::optional<BoekstukRijen> r = LeesBoekstukRijen(p.db, Jaar(p), 2, 1);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->Regels.size(), 2u);
        EXPECT_EQ(r->Regels.at(1).Omschrijving, kontributie);
        EXPECT_EQ(r->Regels.at(1).Credit.units, 250000);
        t.done(QDialog::Accepted);
    }
}

// A payment on a bank statement entered as its dialog takes it: the statement's closing balance typed
// first, the line then made a payment of a relation with each choice of "Rekening van". A debtor's
// payment takes the credit side, a payment to a creditor the debit side, whether its account is the day
// book's or the relation's own (a revenue or a costs account), so the closing balance stays as typed:
// money received raises the bank, money paid lowers it.
TEST(FinanceUi, BankbetalingBijElkeKeuzeVanRekeningVan)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    const FinancieOmgeving om = FinancieOmgevingVan(p);
    ClubBouwer c(p.db, Jaar(p));
    c.relatie({.Relatienummer = 6, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Overig), .Jaar = Jaar(p),
               .Naam = QStringLiteral("Drukkerij Bos"), .StandGrootboekRekening = 8200});
    c.relatie({.Relatienummer = 7, .SoortRelatie = int(SoortRelatie::Crediteur), .Jaar = Jaar(p), .Naam = QStringLiteral("Schaakbond"),
               .StandGrootboekRekening = 4000});
    struct Geval {
        int boeking; // "Debiteur, betaling van" or "Crediteur, betaling aan"
        int van;     // "Dagboek" or "Relatie"
        int relatie;
        qint64 rekening;
    };
    const Geval gevallen[] = {{1, 0, 6, 1200}, {1, 1, 6, 8200}, {2, 0, 7, 1600}, {2, 1, 7, 4000}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.rekening);
        TBoekstukForm t(p, o.d, BoekstukSessie::Nieuw(om, 4));
        t.show();
        const bool ontvangen = g.boeking == 1;
        const db::Currency begin = *om.LeesBedrag(t.beginbedragVak->text());
        const QString eind = om.Bedrag(ontvangen ? begin + db::Currency::fromWhole(100) : begin - db::Currency::fromWhole(100));
        t.omschrijvingVak->setText(QStringLiteral("Afschrift"));
        t.eindbedragVak->setText(eind);
        ASSERT_TRUE(t.regelsKader->isEnabled());
        EXPECT_EQ(t.regelBedragVak->text(), QStringLiteral("100,00"));
        t.boekingKeuze->setCurrentIndex(g.boeking);
        emit t.boekingKeuze->activated(g.boeking);
        t.rekeningVanKeuze->setCurrentIndex(g.van);
        emit t.rekeningVanKeuze->activated(g.van);
        Kies(t.regelRekeningKeuze, g.relatie);
        EXPECT_EQ(t.kantKeuze->currentIndex(), ontvangen ? 1 : 0);
        EXPECT_EQ(t.eindbedragVak->text(), eind);
        ASSERT_TRUE(t.Bewaar());
        const std::optional<BoekstukRijen> r = LeesBoekstukRijen(p.db, Jaar(p), 4, t.Sessie().Boekstuknummer() - 1);
        ASSERT_TRUE(r && r->Regels.size() == 2u);
        EXPECT_EQ(r->Regels[1].Rekeningnummer, g.rekening);
        EXPECT_EQ(r->Regels[1].Relatienummer, g.relatie);
        EXPECT_EQ(om.Bedrag(r->Kop.EindBedrag), eind);
        t.done(QDialog::Accepted);
    }
    EXPECT_TRUE(o.neemMeldingen().isEmpty());
}

// Closing an editor asks whenever anything was typed or chosen, whichever box it was: an opening balance
// or a bank account alone counts as much as a description. The account, day book and document dialogs,
// adding and changing.
TEST(FinanceUi, ElkVakVanDeEditorsTeltBijSluiten)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    Boekstuk b;
    b.Soort = SoortDagboek::BankGiro;
    b.Dagboeknummer = 4;
    b.Boekstuknummer = 1;
    b.Tegenrekening = 1100;
    b.Invoerdatum = p.Vandaag;
    b.Omschrijving = QStringLiteral("Afschrift 1");
    b.EindBedrag = db::Currency::fromWhole(45);
    b.Afschriftnummer = 1;
    Boekingsregel r;
    r.Rekeningnummer = 1600;
    r.Credit = b.EindBedrag;
    b.Regels = {r};
    SchrijfBoekstuk(test::Pen(p.db), Jaar(p), b);
    struct Geval {
        const char* dialoog;
        std::function<std::unique_ptr<QDialog>()> maak;
        QStringList vakken; // boxes among those it must have tried
    };
    const FinancieOmgeving om = FinancieOmgevingVan(p);
    const std::vector<Geval> gevallen{
        {"rekening toevoegen", [&] { return std::make_unique<TRekeningToevoegenForm>(p, o.d); },
         {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3"), QStringLiteral("MyComboBox1"), QStringLiteral("MyComboBox3")}},
        {"rekening wijzigen", [&] { return std::make_unique<TRekeningWijzigenForm>(p, o.d, 1100); }, {QStringLiteral("Edit3")}},
        {"dagboek toevoegen", [&] { return std::make_unique<TDagboekToevoegenForm>(p, o.d); },
         {QStringLiteral("Edit2"), QStringLiteral("Edit3"), QStringLiteral("MyComboBox1"), QStringLiteral("MyComboBox2")}},
        {"dagboek wijzigen", [&] { return std::make_unique<TDagboekWijzigenForm>(p, o.d, 4); }, {QStringLiteral("Edit3")}},
        {"boekstuk toevoegen", [&] { return std::make_unique<TBoekstukForm>(p, o.d, BoekstukSessie::Nieuw(om, 4)); },
         {QStringLiteral("Edit1"), QStringLiteral("Edit3"), QStringLiteral("Edit4"), QStringLiteral("Edit5")}},
        {"boekstuk wijzigen", [&] { return std::make_unique<TBoekstukForm>(p, o.d, BoekstukSessie::Bestaand(om, 4, 1)); },
         {QStringLiteral("Edit6"), QStringLiteral("Edit7"), QStringLiteral("MyComboBox2"), QStringLiteral("MyComboBox3"), QStringLiteral("MyComboBox4")}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.dialoog);
        const QStringList geprobeerd = ElkVakVraagtBijSluiten(o.ui, g.maak);
        for (const QString& vak : g.vakken)
            EXPECT_TRUE(geprobeerd.contains(vak)) << vak.toStdString();
    }
    EXPECT_EQ(LeesBoekstukRijen(p.db, Jaar(p), 4, 1)->Regels.size(), 2u) << "nothing stored";
    // The account and day book editors: untouched they close without a question; what is typed in the
    // description ("1", VeranderVak) goes on No and is stored on Yes.
    SluitenNaTypen(o.ui, [&] { return std::make_unique<TRekeningWijzigenForm>(p, o.d, 1100); }, QStringLiteral("Edit2"),
                   [&] { return LeesRekening(p.db, Jaar(p), 1100)->Omschrijving == QStringLiteral("1"); });
    SluitenNaTypen(o.ui, [&] { return std::make_unique<TDagboekWijzigenForm>(p, o.d, 4); }, QStringLiteral("Edit2"),
                   [&] { return LeesDagboek(p.db, Jaar(p), 4)->Omschrijving == QStringLiteral("1"); });
    // Adding: an account number and description, a memorial day book and its description.
    const size_t rekeningen = Rekeningen(p.db, Jaar(p)).size(), dagboeken = Dagboeken(p.db, Jaar(p)).size();
    SluitenNaTypen(
        o.ui, [&] { return std::make_unique<TRekeningToevoegenForm>(p, o.d); },
        [](QDialog& d) {
            auto& t = static_cast<TRekeningToevoegenForm&>(d);
            QTest::keyClicks(t.nummerVak, QStringLiteral("1"));
            QTest::keyClicks(t.omschrijvingVak, QStringLiteral("Nieuw"));
        },
        [&] { return Rekeningen(p.db, Jaar(p)).size() > rekeningen; });
    SluitenNaTypen(
        o.ui, [&] { return std::make_unique<TDagboekToevoegenForm>(p, o.d); },
        [](QDialog& d) {
            auto& t = static_cast<TDagboekToevoegenForm&>(d);
            t.soortKeuze->setCurrentIndex(int(SoortDagboek::Memoriaal));
            QTest::keyClicks(t.omschrijvingVak, QStringLiteral("Memo"));
        },
        [&] { return Dagboeken(p.db, Jaar(p)).size() > dagboeken; });
    // A change dialog opened on an account or day book that is gone holds nothing typed: it closes
    // without a question.
    const std::function<std::unique_ptr<QDialog>()> weg[] = {
        [&] { return std::make_unique<TRekeningWijzigenForm>(p, o.d, 424242); },
        [&] { return std::make_unique<TDagboekWijzigenForm>(p, o.d, 99); },
    };
    for (const auto& maak : weg) {
        std::unique_ptr<QDialog> d = maak();
        d->show();
        o.ui.questions.clear();
        d->reject();
        EXPECT_TRUE(o.ui.questions.empty());
        EXPECT_FALSE(d->isVisible());
        // Typed into and stored: nothing to store it in, so it closes as it is, unasked.
        d = maak();
        d->show();
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("Edit2")), QStringLiteral("Kas"));
        o.ui.questions.clear();
        static_cast<TRijBewerker&>(*d).SlaOpEnSluit();
        EXPECT_TRUE(o.ui.questions.empty());
        EXPECT_FALSE(d->isVisible());
    }
}

// The amounts of a document show two decimals wherever they stand: a box that follows another shows
// the amount so, and a box the user leaves shows what was typed so.
TEST(FinanceUi, BedragenMetTweeDecimalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        const QChar komma = p.Formaatinstellingen.DecimalSeparator;
        const auto bedrag = [komma](const char* t) { return QString::fromLatin1(t).replace(QLatin1Char(','), komma); };
        ClubBouwer(p.db, Jaar(p)).relatie({.Relatienummer = 6, .SoortRelatie = int(SoortRelatie::Debiteur),
                                           .SoortDebiteur = int(SoortDebiteur::Overig), .Jaar = Jaar(p), .Naam = QStringLiteral("Gemeente")});
        TBoekstukForm t(p, o.d, BoekstukSessie::Nieuw(FinancieOmgevingVan(p), 2));
        t.show();
        t.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t)); // leaving a box needs the focus to move
        t.omschrijvingVak->setText(QStringLiteral("Zaal"));
        t.beginbedragVak->setFocus();
        QTest::keyClicks(t.beginbedragVak, bedrag("57,5"));
        EXPECT_EQ(t.regelBedragVak->text(), bedrag("57,50"));
        QTest::keyClick(t.beginbedragVak, Qt::Key_Tab);
        EXPECT_EQ(t.beginbedragVak->text(), bedrag("57,50"));
        t.regelBedragVak->setFocus();
        t.regelBedragVak->selectAll();
        QTest::keyClicks(t.regelBedragVak, QStringLiteral("45"));
        EXPECT_EQ(t.beginbedragVak->text(), bedrag("45,00"));
        EXPECT_EQ(t.regellijst->topLevelItem(0)->text(2), bedrag("45,00"));
        t.omschrijvingVak->setFocus();
        EXPECT_EQ(t.regelBedragVak->text(), bedrag("45,00"));
        // More decimals than cents stay as typed, so that nothing of the amount goes.
        t.regelBedragVak->setFocus();
        t.regelBedragVak->selectAll();
        QTest::keyClicks(t.regelBedragVak, bedrag("45,125"));
        t.omschrijvingVak->setFocus();
        EXPECT_EQ(t.regelBedragVak->text(), bedrag("45,125"));
        EXPECT_EQ(t.beginbedragVak->text(), bedrag("45,125"));
        o.ui.answers = {Answer::No};
        t.reject();
        o.ui.messages.clear();
    }
}

} // namespace
} // namespace club::test

namespace club::test {
namespace {

using namespace financien;

// A bank/giro day book's documents plan a document in the payment agenda through the agenda's port: the
// button is there for that kind only and enabled only when the build has the agenda's dialog; it opens
// that dialog with the chosen document (day book and number in one Tag); an empty list is told.
TEST(FinanceUi, BoekstukInDeBetalingsagenda)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    struct MetAgenda : AlgemeenDiensten {
        std::vector<int> tags;
        bool HeeftDialoog(const QString& klasse) const override { return klasse == agenda::PlanBoekstuk.Klasse(); }
        std::optional<int> ToonDialoog(const QString& klasse, QWidget* eigenaar, int Tag, StapLijst* lijst, const Selectie* selectie) override
        {
            if (klasse != agenda::PlanBoekstuk.Klasse())
                return AlgemeenDiensten::ToonDialoog(klasse, eigenaar, Tag, lijst, selectie);
            tags.push_back(Tag);
            return int(Afloop::Bevestigd);
        }
    } d;
    {
        TBoekstuklijstForm kas(p, d, 3);
        EXPECT_FALSE(kas.planKnop->isVisibleTo(&kas));
        TBoekstuklijstForm zonder(p, o.d, 4);
        EXPECT_TRUE(zonder.planKnop->isVisibleTo(&zonder));
        EXPECT_FALSE(zonder.planKnop->isEnabled());
    }
    TBoekstuklijstForm f(p, d, 4);
    EXPECT_EQ(LeesObjectTekst(p, tekst::Boekstukkenlijst::plaats, &f), 0);
    EXPECT_TRUE(f.planKnop->isEnabled());
    EXPECT_FALSE(f.PlanTransactie());
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::Boekstukkenlijst::Leeg));
    EXPECT_TRUE(d.tags.empty());

    Boekstuk b;
    b.Soort = SoortDagboek::BankGiro;
    b.Dagboeknummer = 4;
    b.Tegenrekening = 1100;
    b.Invoerdatum = QDate(p.sel.HuidigJaar, 10, 1);
    b.EindBedrag = db::Currency::fromUnits(100000);
    Boekingsregel ontvangen;
    ontvangen.Rekeningnummer = 1000;
    ontvangen.Credit = b.EindBedrag;
    b.Regels = {ontvangen};
    for (int nummer : {7, 300}) {
        b.Boekstuknummer = nummer;
        SchrijfBoekstuk(test::Pen(p.db), p.sel.HuidigJaar, b);
    }
    f.VulLijst();
    ASSERT_EQ(f.Rijen(), 2);
    f.lijstweergave->setCurrentItem(f.lijstweergave->topLevelItem(1));
    const int gekozen = f.lijstweergave->topLevelItem(1)->data(0, Qt::UserRole).toInt();
    f.planKnop->click();
    ASSERT_EQ(d.tags.size(), 1u);
    EXPECT_EQ(agenda::BoekstukVanTag(d.tags[0]).dagboek, 4);
    EXPECT_EQ(agenda::BoekstukVanTag(d.tags[0]).boekstuk, gekozen);
}

// Every editor of the books opens with the focus in its first box, as the guide says: an account or
// day book number the user cannot change shows as text, not as a box (the account change dialog opens in
// its description, the day book dialogs in their kind), and a document opens in its date, the sales
// document too, not in its description; a stored document leaves the next one in its description.
TEST(FinanceUi, DeEditorsBeginnenInHunEersteVak)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    const FinancieOmgeving om = FinancieOmgevingVan(p);
    struct Geval {
        const char* dialoog;
        std::function<std::unique_ptr<QDialog>()> maak;
        const char* vak;
        const char* getoond; // a number shown as text, not as a box
    };
    const Geval gevallen[] = {
        {"rekening toevoegen", [&] { return std::make_unique<TRekeningToevoegenForm>(p, o.d); }, "Edit1", nullptr},
        {"rekening wijzigen", [&] { return std::make_unique<TRekeningWijzigenForm>(p, o.d, 1100); }, "Edit2", "Edit1"},
        {"dagboek toevoegen", [&] { return std::make_unique<TDagboekToevoegenForm>(p, o.d); }, "MyComboBox1", "Edit1"},
        {"dagboek wijzigen", [&] { return std::make_unique<TDagboekWijzigenForm>(p, o.d, 4); }, "MyComboBox1", "Edit1"},
        {"inkoopboekstuk", [&] { return std::make_unique<TBoekstukForm>(p, o.d, BoekstukSessie::Nieuw(om, 1)); }, "Edit1", nullptr},
        {"verkoopboekstuk", [&] { return std::make_unique<TBoekstukForm>(p, o.d, BoekstukSessie::Nieuw(om, 2)); }, "Edit1", nullptr},
        {"bankboekstuk", [&] { return std::make_unique<TBoekstukForm>(p, o.d, BoekstukSessie::Nieuw(om, 4)); }, "Edit1", nullptr},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.dialoog);
        std::unique_ptr<QDialog> d = g.maak();
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), g.vak);
        if (g.getoond) {
            auto* nummer = d->findChild<QLineEdit*>(QString::fromLatin1(g.getoond));
            ASSERT_NE(nummer, nullptr);
            EXPECT_TRUE(nummer->isReadOnly());
            EXPECT_FALSE(nummer->hasFrame());
            EXPECT_EQ(nummer->focusPolicy(), Qt::NoFocus);
        }
        d->done(QDialog::Rejected);
    }
    // A sales document stored: the next one in its description, the date kept.
    TBoekstukForm t(p, o.d, BoekstukSessie::Nieuw(om, 2));
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    EXPECT_EQ(QApplication::focusWidget(), t.Datum->Veld);
    const QString datum = QStringLiteral("01-10-%1").arg(p.sel.HuidigJaar);
    t.Datum->Veld->setText(datum);
    t.omschrijvingVak->setText(QStringLiteral("Zaalhuur"));
    t.beginbedragVak->setText(QStringLiteral("25"));
    t.Sessie().regels.at(0).rekening = 8000;
    ASSERT_TRUE(t.Bewaar()) << o.neemMeldingen().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QApplication::focusWidget(), t.omschrijvingVak);
    EXPECT_EQ(t.Datum->Veld->text(), datum);
}

} // namespace
} // namespace club::test
