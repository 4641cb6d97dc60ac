// The statements' core over a small club: the balance, the income statement, the open items and the
// bookings per account read from its books, as their text files (golden files) and printed pages;
// the names of the member debtors taken from the member register as the list is made, nothing written.
#include "boekenpen.h"
#include "clubbouwer.h"
#include "lijstbestanden.h"

#include "app/listkit/listprinter.h"
#include "app/listkit/listwriters.h"
#include "programmateksten.h"
#include "database/schema.h"
#include "finance/rapporten/overzichten.h"
#include "finance/tabellen/agenda.h"
#include "finance/tabellen/boeken.h"
#include "testsupport.h"
#include "bedragen.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::financien;
using namespace club::test;

using club::test::Euro;

namespace {


// De Toren, season 2024-2025 (from September): cash, bank, debtors, creditors and equity with their
// opening balances; hall rent and contributions; the five day books; a creditor, an other debtor, a
// member debtor whose relation still has an old name, and one whose member left.
struct Rapporten : ::testing::Test {
    TempDb t;
    ScriptedUi ui;
    TekstTabel teksten{t.db};
    TJaargeg jaar;
    Selectie sel;
    FinancieOmgeving om{Omgeving{t.db, ui, teksten, sel}, jaar};

    Rapporten()
    {
        schema::CreateSchema(t.db);
        VulProgrammaTeksten(t.db);
        sel.HuidigJaar = 2024;
        sel.BeginMaand = 9;
        sel.HuidigeTaal = 1;
        om.kern.sel = sel;
        om.kern.formaat = FormatSettings{u',', u'.', u'-', QStringLiteral("dd-mm-yyyy")};
        om.kern.vandaag = QDate(2025, 3, 15);
        ClubBouwer c(t.db, 2024);
        auto rekening = [&c](qint64 nr, const char* naam, double start, SoortRekening soort = SoortRekening::Balans) {
            Rekening r;
            r.Rekeningnummer = nr;
            r.Omschrijving = QString::fromUtf8(naam);
            r.Startbedrag = start < 0 ? db::Currency{} - Euro(-start) : Euro(start);
            r.Soort = int(soort);
            c.rekening(r);
        };
        rekening(900, "Eigen vermogen", 1250);
        rekening(1000, "Kas", -250);
        rekening(1100, "Bank", -1000);
        rekening(1200, "Debiteuren", 0);
        rekening(1600, "Crediteuren", 0);
        rekening(4000, "Zaalhuur", 0, SoortRekening::Resultaat);
        rekening(8000, "Contributie", 0, SoortRekening::Resultaat);
        auto dagboek = [&c](int nr, SoortDagboek soort, int rek, const char* naam) {
            Dagboek d;
            d.Dagboeknummer = nr;
            d.Soort = int(soort);
            d.GrootboekRekening = rek;
            d.Omschrijving = QString::fromUtf8(naam);
            c.dagboek(d);
        };
        dagboek(1, SoortDagboek::Inkoop, 1600, "Inkoop");
        dagboek(2, SoortDagboek::Verkoop, 1200, "Verkoop");
        dagboek(3, SoortDagboek::Kas, 1000, "Kas");
        dagboek(4, SoortDagboek::BankGiro, 1100, "Bank");
        dagboek(5, SoortDagboek::Memoriaal, 0, "Memoriaal");
        c.relatie({.Relatienummer = 1, .SoortRelatie = int(SoortRelatie::Crediteur), .Naam = QStringLiteral("Drukkerij Bos & Zn")});
        c.relatie({.Relatienummer = 2, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Overig),
                   .Naam = QStringLiteral("Gemeente")});
        c.persoon({.nummer = 7, .voornaam = QStringLiteral("Piet"), .naam = QStringLiteral("Jong"), .voorvoegsel = QStringLiteral("de")});
        c.lid({.lidnr = 7});
        c.relatie({.Relatienummer = 3, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = 7,
                   .Naam = QStringLiteral("Oud")});
        c.relatie({.Relatienummer = 4, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = 99,
                   .Naam = QStringLiteral("Vertrokken"), .Voornaam = QStringLiteral("Karel")});

        // Contributions invoiced to the members and the municipality, a payment at the bank, the
        // printer's invoice, cash paid for the hall in the spring and a memorial correction.
        verkoop(1, QDate(2024, 9, 10), 3, 150);
        verkoop(2, QDate(2024, 9, 10), 4, 100);
        verkoop(3, QDate(2024, 9, 12), 2, 75);
        Boekstuk bank = document(SoortDagboek::BankGiro, 4, 1, 1100, QDate(2024, 10, 1), QStringLiteral("Afschrift 1"));
        bank.EindBedrag = Euro(100);
        bank.Afschriftnummer = 1;
        bank.Regels = {regel(1200, 0, 100, 3, QStringLiteral("Betaling contributie"))};
        bank.Regels[0].SoortBoeking = int(SoortBoeking::BetalingVanDebiteur);
        SchrijfBoekstuk(test::Pen(t.db), 2024, bank);
        Boekstuk inkoop = document(SoortDagboek::Inkoop, 1, 1, 1600, QDate(2024, 9, 20), QStringLiteral("Clubbladen"));
        inkoop.Relatienummer = 1;
        inkoop.Bedrag = Euro(80);
        inkoop.Regels = {regel(4000, 80, 0)};
        SchrijfBoekstuk(test::Pen(t.db), 2024, inkoop);
        Boekstuk kas = document(SoortDagboek::Kas, 3, 1, 1000, QDate(2025, 2, 1), QStringLiteral("Zaalhuur februari"));
        kas.Regels = {regel(4000, 20, 0)};
        SchrijfBoekstuk(test::Pen(t.db), 2024, kas);
        Boekstuk memo = document(SoortDagboek::Memoriaal, 5, 1, 0, QDate(2024, 12, 31), QStringLiteral("Correctie"));
        memo.Regels = {regel(4000, 0, 10, 0, QStringLiteral("Terug")), regel(8000, 10, 0)};
        SchrijfBoekstuk(test::Pen(t.db), 2024, memo);
    }

    static Boekstuk document(SoortDagboek soort, int dagboek, int nummer, qint64 tegen, QDate datum, const QString& omschrijving)
    {
        Boekstuk b;
        b.Soort = soort;
        b.Dagboeknummer = dagboek;
        b.Boekstuknummer = nummer;
        b.Tegenrekening = tegen;
        b.Invoerdatum = datum;
        b.Omschrijving = omschrijving;
        return b;
    }
    static Boekingsregel regel(qint64 rekening, double debet, double credit, int relatie = 0, const QString& omschrijving = {})
    {
        Boekingsregel r;
        r.Rekeningnummer = rekening;
        r.Debet = Euro(debet);
        r.Credit = Euro(credit);
        r.Relatienummer = relatie;
        r.Omschrijving = omschrijving;
        return r;
    }
    void verkoop(int nummer, QDate datum, int relatie, double bedrag)
    {
        Boekstuk b = document(SoortDagboek::Verkoop, 2, nummer, 1200, datum, QStringLiteral("Contributie"));
        b.Relatienummer = relatie;
        b.Bedrag = Euro(bedrag);
        b.Regels = {regel(8000, 0, bedrag)};
        SchrijfBoekstuk(test::Pen(t.db), 2024, b);
    }

    rapporten::LijstWoorden woorden(const QString& titel, const QStringList& koppen)
    {
        return {titel, koppen, {QStringLiteral("Blad:"), QStringLiteral("Datum:"), {}}};
    }
    static QStringList Cellen(const listkit::ListDescription& d, int rij)
    {
        QStringList c;
        for (int k = 0; k < int(d.columns.size()); ++k)
            c << d.rows->cell(rij, k, listkit::Output::Text).trimmed();
        return c;
    }
    // The number of printed pages of the list at `regels` rows a page.
    static int Bladen(const listkit::ListDescription& d, int regels = 60)
    {
        TAlgemeen s;
        s.LetterGrootte = 10;
        s.LetterGrootteKop = 14;
        s.AantalRegels = regels;
        s.AantalRegelsPerGroep = 5;
        s.PrintLijstFontName = QStringLiteral("DejaVu Sans");
        s.PrintLijstKopFontName = QStringLiteral("DejaVu Sans");
        return listkit::ListPrinter(d, s, listkit::PageHeader{}).document().pageCount();
    }
};

TEST_F(Rapporten, Balans)
{
    // The dialog reads the lines' amounts alone; the whole lines give the same statement.
    const rapporten::Boeken b = rapporten::LeesBedragen(om, false);
    const rapporten::Overzicht o = rapporten::Balans(b.rekeningen, b.regels);
    const rapporten::Boeken heel = rapporten::LeesBoeken(om);
    EXPECT_EQ(b.regels.size(), heel.regels.size());
    const rapporten::Overzicht metHeel = rapporten::Balans(heel.rekeningen, heel.regels);
    EXPECT_EQ(o.totaal, metHeel.totaal);
    EXPECT_EQ(o.rijen.size(), metHeel.rijen.size());
    const rapporten::Lijst l = rapporten::BalansLijst(
        om, o, woorden(QStringLiteral("Balans"), {QStringLiteral("Rekening"), QStringLiteral("Omschrijving"), QStringLiteral("Debet"), QStringLiteral("Credit")}));
    // Cash 250 - 20, bank 1000 + 100, debtors 325 - 100, creditors 80, equity 1250: a profit of 225.00
    // (contributions 325 - 10 against the hall 80 + 20 - 10).
    ASSERT_EQ(l.beschrijving.rowCount(), 8);
    EXPECT_EQ(Cellen(l.beschrijving, 0), (QStringList{QStringLiteral("900"), QStringLiteral("Eigen vermogen"), {}, QStringLiteral("1250,00")}));
    EXPECT_EQ(Cellen(l.beschrijving, 5), (QStringList{{}, QStringLiteral("Winst"), {}, QStringLiteral("225,00")}));
    EXPECT_EQ(Cellen(l.beschrijving, 7), (QStringList{{}, QStringLiteral("Totaal"), QStringLiteral("1555,00"), QStringLiteral("1555,00")}));
    EXPECT_EQ(l.sleutels, (std::vector<qint64>{900, 1000, 1100, 1200, 1600, 0, 0, 0}));
    VergelijkGolden(listkit::textList(l.beschrijving), QStringLiteral("rapporten/balans.txt"));
    EXPECT_EQ(Bladen(l.beschrijving), 1);
}

TEST_F(Rapporten, ResultatenOverDePeriode)
{
    const rapporten::Boeken b = rapporten::LeesBedragen(om);
    EXPECT_EQ(rapporten::SeizoenBegin(om), QDate(2024, 9, 1));
    // Up to the end of January: the cash paid for the hall in February does not count.
    const rapporten::Overzicht o = rapporten::Resultaten(b.rekeningen, b.regels, rapporten::SeizoenBegin(om), QDate(2025, 1, 31));
    const rapporten::Lijst l = rapporten::ResultatenLijst(
        om, o, woorden(QStringLiteral("Resultaten overzicht"), {QStringLiteral("Rekening"), QStringLiteral("Omschrijving"), QStringLiteral("Debet"), QStringLiteral("Credit")}),
        QStringLiteral("Van: 01-09-2024 T/m: 31-01-2025"));
    ASSERT_EQ(l.beschrijving.rowCount(), 5);
    EXPECT_EQ(Cellen(l.beschrijving, 0), (QStringList{QStringLiteral("4000"), QStringLiteral("Zaalhuur"), QStringLiteral("70,00"), {}}));
    EXPECT_EQ(Cellen(l.beschrijving, 2), (QStringList{{}, QStringLiteral("Winst"), QStringLiteral("245,00"), {}}));
    EXPECT_EQ(Cellen(l.beschrijving, 4), (QStringList{{}, QStringLiteral("Totaal"), QStringLiteral("315,00"), QStringLiteral("315,00")}));
    VergelijkGolden(listkit::textList(l.beschrijving), QStringLiteral("rapporten/resultaten.txt"));
    EXPECT_EQ(Bladen(l.beschrijving), 1);
}

TEST_F(Rapporten, OpenstaandePostenMetDeNamenVanDeLeden)
{
    // The dialog reads only the lines of a relation; every line gives the same items.
    const rapporten::OpenPosten o =
        rapporten::OpenstaandePosten(rapporten::LeesRelaties(om), rapporten::LeesRelatieBedragen(om), rapporten::SoortOverzicht::Alle);
    const rapporten::OpenPosten metAlles =
        rapporten::OpenstaandePosten(rapporten::LeesRelaties(om), rapporten::LeesBoeken(om).regels, rapporten::SoortOverzicht::Alle);
    EXPECT_EQ(o.totaalDebet, metAlles.totaalDebet);
    EXPECT_EQ(o.totaalCredit, metAlles.totaalCredit);
    EXPECT_EQ(o.rijen.size(), metAlles.rijen.size());
    EXPECT_LT(rapporten::LeesRelatieBedragen(om).size(), rapporten::LeesBoeken(om).regels.size());
    const rapporten::Lijst l = rapporten::OpenPostenLijst(
        om, o, woorden(QStringLiteral("Openstaande posten Alle relaties"), {QStringLiteral("(Bedrijfs)naam"), QStringLiteral("Voornaam"), QStringLiteral("Debet"), QStringLiteral("Credit")}));
    // By name: the printer (80.00 to pay), the municipality (75.00), Piet de Jong (150 - 100) and the
    // member who left (100.00, still due although his member row is gone).
    ASSERT_EQ(l.beschrijving.rowCount(), 6);
    EXPECT_EQ(l.sleutels, (std::vector<qint64>{1, 2, 3, 4, 0, 0}));
    EXPECT_EQ(Cellen(l.beschrijving, 2), (QStringList{QStringLiteral("Jong"), QStringLiteral("Piet de"), QStringLiteral("50,00"), {}}));
    EXPECT_EQ(Cellen(l.beschrijving, 5), (QStringList{{}, QStringLiteral("Totaal"), QStringLiteral("225,00"), QStringLiteral("80,00")}));
    VergelijkGolden(listkit::textList(l.beschrijving), QStringLiteral("rapporten/openposten.txt"));
    EXPECT_EQ(Bladen(l.beschrijving), 1);
    // The member's relation is shown under his person's name and keeps its own as stored; the relation
    // of a member who left shows its own.
    EXPECT_EQ(Cellen(l.beschrijving, 3).mid(0, 2), (QStringList{QStringLiteral("Vertrokken"), QStringLiteral("Karel")}));
    const std::optional<PlanRelatie> lid = LeesPlanRelatie(t.db, 3);
    ASSERT_TRUE(lid);
    EXPECT_EQ(lid->Naam, QStringLiteral("Oud"));
    EXPECT_TRUE(lid->Voorvoegsel.isEmpty());

    // Only the creditors; only the member debtors.
    EXPECT_EQ(rapporten::OpenstaandePosten(rapporten::LeesRelaties(om), rapporten::LeesRelatieBedragen(om), rapporten::SoortOverzicht::Crediteuren).rijen.size(), 1u);
    EXPECT_EQ(rapporten::OpenstaandePosten(rapporten::LeesRelaties(om), rapporten::LeesRelatieBedragen(om), rapporten::SoortOverzicht::LedenDebiteuren).rijen.size(), 2u);
}

TEST_F(Rapporten, BoekingenPerRekening)
{
    const rapporten::BoekingNamen namen = rapporten::LeesBoekingNamen(om);
    const QStringList koppen = {QStringLiteral("Datum"), QStringLiteral("Dagboek"), QStringLiteral("Boekstuk"), QStringLiteral("Afschrift"),
                                QStringLiteral("Omschrijving"), QStringLiteral("Debet"), QStringLiteral("Credit")};
    const std::vector<rapporten::Regel> regels = rapporten::LeesBoeken(om).regels;
    const rapporten::Lijst alle = rapporten::BoekingenLijst(om, rapporten::BoekingenPerRekening(regels, 0), namen,
                                                            woorden(QStringLiteral("Overzicht boekingen per grootboekrekening"), koppen),
                                                            QStringLiteral("Rekening"));
    VergelijkGolden(listkit::textList(alle.beschrijving), QStringLiteral("rapporten/boekingen.txt"));
    EXPECT_EQ(Bladen(alle.beschrijving), 1);
    EXPECT_GT(Bladen(alle.beschrijving, 5), 2);

    // The bank account alone: its one line with the statement number, no account row.
    const rapporten::Lijst bank = rapporten::BoekingenLijst(om, rapporten::BoekingenPerRekening(regels, 1100), namen,
                                                            woorden(QStringLiteral("Bank"), koppen), QStringLiteral("Rekening"));
    ASSERT_EQ(bank.beschrijving.rowCount(), 3);
    EXPECT_EQ(Cellen(bank.beschrijving, 0), (QStringList{QStringLiteral("01-10-2024"), QStringLiteral("Bank"), QStringLiteral("1"), QStringLiteral("1"),
                                                         QStringLiteral("Afschrift 1"), QStringLiteral("100,00"), {}}));
}

} // namespace
