// The books' core: ledger accounts and day books with their refusals, documents entered and changed
// through their session (golden examples of the books, the decimal comma of the Dutch program, a
// failure that leaves the books as they were), documents deleted from a day book, and the trial
// balance over seeded random sequences of entries, changes and deletions.
#include "boekenpen.h"
#include "clubbouwer.h"
#include "programmateksten.h"
#include "database/schema.h"
#include "finance/boekstukken.h"
#include "finance/engine/bedrag.h"
#include "finance/boekstuksessie.h"
#include "finance/dagboeken.h"
#include "finance/rekeningen.h"
#include "finance/tabellen/relaties.h"
#include "tekst/finance.h"
#include "testsupport.h"
#include "platform/nameorder.h"
#include "bedragen.h"

#include <gtest/gtest.h>

#include <random>

using namespace club;
using namespace club::financien;
using namespace club::test;

using club::test::Euro;

namespace {


// A season 2024 with the default chart's four day books and their control accounts, a revenue and a
// cost account, a creditor with its own account, an other debtor and a member debtor (a junior).
struct Boeken : ::testing::Test {
    TempDb t;
    ScriptedUi ui;
    TekstTabel teksten{t.db};
    TJaargeg jaar;
    Selectie sel;
    FinancieOmgeving om{Omgeving{t.db, ui, teksten, sel}, jaar};

    Boeken()
    {
        schema::CreateSchema(t.db);
        sel.HuidigJaar = 2024;
        sel.HuidigeTaal = 1;
        om.kern.sel = sel;
        om.kern.formaat = FormatSettings{u',', u'.', u'-', QStringLiteral("dd-mm-yyyy")};
        om.kern.vandaag = QDate(2024, 10, 15);
        jaar.RekeningSenioren = 8000;
        jaar.RekeningJeugd = 8010;
        jaar.Valuta = int(Valuta::EUR);
        ClubBouwer c(t.db, 2024);
        auto rekening = [&c](qint64 nr, bool credit, SoortRekening soort = SoortRekening::Balans) {
            Rekening r;
            r.Rekeningnummer = nr;
            r.Omschrijving = QStringLiteral("R%1").arg(nr);
            r.CreditStandaard = credit;
            r.Soort = int(soort);
            c.rekening(r);
        };
        rekening(1000, false);
        rekening(1100, false);
        rekening(1200, false);
        rekening(1600, true);
        rekening(4000, false, SoortRekening::Resultaat);
        rekening(8000, true, SoortRekening::Resultaat);
        rekening(8010, true, SoortRekening::Resultaat);
        auto dagboek = [&c](int nr, SoortDagboek soort, int rek) {
            Dagboek d;
            d.Dagboeknummer = nr;
            d.Soort = int(soort);
            d.GrootboekRekening = rek;
            d.Omschrijving = QStringLiteral("D%1").arg(nr);
            c.dagboek(d);
        };
        dagboek(1, SoortDagboek::Inkoop, 1600);
        dagboek(2, SoortDagboek::Verkoop, 1200);
        dagboek(3, SoortDagboek::Kas, 1000);
        dagboek(4, SoortDagboek::BankGiro, 1100);
        dagboek(5, SoortDagboek::Memoriaal, 0);
        c.relatie({.Relatienummer = 1, .SoortRelatie = int(SoortRelatie::Crediteur), .Naam = QStringLiteral("Drukkerij"),
                   .StandGrootboekRekening = 4000});
        c.relatie({.Relatienummer = 2, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Overig),
                   .Naam = QStringLiteral("Gemeente")});
        c.persoon({.nummer = 7, .voornaam = QStringLiteral("Piet"), .naam = QStringLiteral("Jong"), .voorvoegsel = QStringLiteral("de")});
        c.lid({.lidnr = 7, .soortLid = int(SoortLid::Jeugd)});
        c.relatie({.Relatienummer = 3, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = 7});
    }

    Totalen Proef() { return Proefbalans(t.db, 2024); }
    // Every row of the books' tables, to see that a refusal or failure left them as they were.
    QStringList Inhoud() { return test::TabelInhoud(t.db, {"Boekstuk", "Boeking", "Dagboek", "Rekening", "DebCredt", "Betalingsagenda"}); }
    RegelInvoer Regel(const QString& bedrag, bool credit, qint64 rekening, SoortBoeking soort = SoortBoeking::Standaard, int relatie = 0)
    {
        RegelInvoer r;
        r.bedrag = bedrag;
        r.credit = credit;
        r.rekening = rekening;
        r.omschrijving = QStringLiteral("regel");
        r.soort = soort;
        r.relatie = relatie;
        return r;
    }
};

TEST_F(Boeken, RekeningenToevoegenWijzigenVerwijderen)
{
    struct Geval {
        const char* naam;
        RekeningInvoer in;
        RekeningVeld fout;
    } gevallen[] = {
        {"empty description", {QStringLiteral("2000"), QString()}, RekeningVeld::Omschrijving},
        {"not a number", {QStringLiteral("12a"), QStringLiteral("X")}, RekeningVeld::Nummer},
        {"beyond 32 bits", {QStringLiteral("3000000000"), QStringLiteral("X")}, RekeningVeld::Nummer},
        {"in use this season", {QStringLiteral("1000"), QStringLiteral("X")}, RekeningVeld::Nummer},
        // A point groups thousands in Dutch: checked before anything is written.
        {"opening balance no amount", {QStringLiteral("2000"), QStringLiteral("X"), SoortRekening::Balans, Verdichting::VlottendeActiva, false, QStringLiteral("12.50")}, RekeningVeld::Beginsaldo},
    };
    for (const Geval& g : gevallen) {
        const QStringList voor = Inhoud();
        ui.messages.clear();
        EXPECT_EQ(VoegRekeningToe(om, g.in), g.fout) << g.naam;
        EXPECT_EQ(ui.messages.size(), 1u) << g.naam;
        EXPECT_EQ(Inhoud(), voor) << g.naam;
    }
    // A debit opening balance of 250,00 is stored negative; an income statement account has none.
    ASSERT_EQ(VoegRekeningToe(om, {QStringLiteral("2000"), QStringLiteral(" Bank 2 "), SoortRekening::Balans, Verdichting::VlottendeActiva,
                                   false, QStringLiteral("-250,00")}),
              RekeningVeld::Geen);
    std::optional<Rekening> r = LeesRekening(t.db, 2024, 2000);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Startbedrag.units, -2500000);
    EXPECT_EQ(r->Omschrijving, QStringLiteral("Bank 2"));
    ASSERT_EQ(VoegRekeningToe(om, {QStringLiteral("9000"), QStringLiteral("Res"), SoortRekening::Resultaat, Verdichting::Baten, true,
                                   QStringLiteral("10")}),
              RekeningVeld::Geen);
    EXPECT_EQ(LeesRekening(t.db, 2024, 9000)->Startbedrag, db::Currency{});
    // The same number in another season is another account.
    om.kern.sel.HuidigJaar = 2025;
    EXPECT_EQ(VoegRekeningToe(om, {QStringLiteral("1000"), QStringLiteral("Kas")}), RekeningVeld::Geen);
    om.kern.sel.HuidigJaar = 2024;

    // Changed to an income statement account, the opening balance goes.
    RekeningInvoer in = RekeningInvoerVan(om, *r);
    EXPECT_EQ(in.beginsaldo, QStringLiteral("-250,00"));
    EXPECT_FALSE(RekeningGewijzigd(om, *r, in));
    in.soort = SoortRekening::Resultaat;
    EXPECT_TRUE(WijzigRekening(om, 2000, in).opgeslagen);
    EXPECT_EQ(LeesRekening(t.db, 2024, 2000)->Startbedrag, db::Currency{});
    EXPECT_EQ(WijzigRekening(om, 2001, in).fout, RekeningVeld::Nummer);

    // Deleting: a booking line of the season refuses, one of another season does not; a control account
    // refuses too; the question's Cancel keeps the account.
    ClubBouwer(t.db, 2023).boeking({.Dagboeknummer = 5, .Boekstuknummer = 1, .Regelnummer = 1, .Rekeningnummer = 2000});
    ui.answers = {Answer::Cancel, Answer::Ok};
    EXPECT_FALSE(VerwijderRekeningNa(om, 2000));
    EXPECT_TRUE(VerwijderRekeningNa(om, 2000));
    EXPECT_FALSE(LeesRekening(t.db, 2024, 2000));
    ui.messages.clear();
    EXPECT_FALSE(VerwijderRekeningNa(om, 1100)); // the bank day book's control account
    EXPECT_EQ(ui.messages.size(), 1u);
    ClubBouwer(t.db, 2024).boeking({.Dagboeknummer = 5, .Boekstuknummer = 1, .Regelnummer = 1, .Rekeningnummer = 9000});
    EXPECT_FALSE(VerwijderRekeningNa(om, 9000));
    EXPECT_TRUE(LeesRekening(t.db, 2024, 9000));
}

// An opening balance goes from the box into the books exactly, never through floating point: the
// largest the box takes to the cent, thousands grouped in Dutch; what has more decimals or digits than
// the box takes is refused with the dialog's message, the change dialog saying it in its own.
TEST_F(Boeken, BeginsaldoExactGelezen)
{
    struct Geval {
        const char* tekst;
        std::optional<qint64> units; // none: refused
    } gevallen[] = {
        {"9.007.199.254.740,99", 90071992547409900LL},
        {"-0,07", -700},
        {"1234567,8", 12345678000LL},
        {"1,005", std::nullopt},
        {"12345678901234", std::nullopt},
        {"1,2,3", std::nullopt},
    };
    qint64 nummer = 3000;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        ui.messages.clear();
        const RekeningVeld fout = VoegRekeningToe(om, {QString::number(++nummer), QStringLiteral("X"), SoortRekening::Balans,
                                                       Verdichting::VlottendeActiva, false, QString::fromLatin1(g.tekst)});
        if (!g.units) {
            EXPECT_EQ(fout, RekeningVeld::Beginsaldo);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].second, om.Bericht(tekst::RekeningToevoegen::GeenBedrag));
            EXPECT_FALSE(LeesRekening(t.db, 2024, nummer));
            continue;
        }
        ASSERT_EQ(fout, RekeningVeld::Geen);
        EXPECT_EQ(LeesRekening(t.db, 2024, nummer)->Startbedrag.units, *g.units);
    }
    ui.messages.clear();
    const RekeningInvoer in{QString(), QStringLiteral("X"), SoortRekening::Balans, Verdichting::VlottendeActiva, false, QStringLiteral("0,001")};
    EXPECT_EQ(WijzigRekening(om, 3001, in).fout, RekeningVeld::Beginsaldo);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].second, om.Bericht(tekst::RekeningWijzigen::GeenBedrag));
    EXPECT_EQ(LeesRekening(t.db, 2024, 3001)->Startbedrag.units, 90071992547409900LL);
}

TEST_F(Boeken, DagboekenToevoegenWijzigenVerwijderen)
{
    EXPECT_EQ(VoorgesteldDagboeknummer(om), 6);
    om.kern.sel.HuidigJaar = 2030;
    EXPECT_EQ(VoorgesteldDagboeknummer(om), 1);
    om.kern.sel.HuidigJaar = 2024;

    DagboekInvoer kas{QStringLiteral("6"), SoortDagboek::Kas, 1000, QStringLiteral("Kas 2")};
    EXPECT_EQ(VoegDagboekToe(om, kas), DagboekVeld::Soort);
    DagboekInvoer bank{QStringLiteral("6"), SoortDagboek::BankGiro, 1100, QStringLiteral("Bank 2"), QStringLiteral("NL01")};
    EXPECT_EQ(VoegDagboekToe(om, bank), DagboekVeld::Geen);
    EXPECT_EQ(VoegDagboekToe(om, bank), DagboekVeld::Nummer); // number in use
    DagboekInvoer zonder{QStringLiteral("7"), SoortDagboek::BankGiro, 0, QStringLiteral("Bank 3")};
    EXPECT_EQ(VoegDagboekToe(om, zonder), DagboekVeld::Rekening);
    zonder.soort = SoortDagboek::Memoriaal;
    zonder.rekening = 1100; // a memorial day book keeps no control account
    EXPECT_EQ(VoegDagboekToe(om, zonder), DagboekVeld::Geen);
    EXPECT_EQ(LeesDagboek(t.db, 2024, 7)->GrootboekRekening, 0);
    EXPECT_EQ(VoegDagboekToe(om, {QStringLiteral("8x"), SoortDagboek::Memoriaal, 0, QStringLiteral("M")}), DagboekVeld::Nummer);
    // The list: by kind, then number.
    std::vector<int> volgorde;
    for (const Dagboek& d : LeesDagboeken(om))
        volgorde.push_back(d.Dagboeknummer);
    EXPECT_EQ(volgorde, (std::vector<int>{1, 2, 3, 4, 6, 5, 7}));

    // A bank day book into a sales day book while the season has one: refused, nothing stored.
    const QStringList voor = Inhoud();
    DagboekInvoer w = DagboekInvoerVan(*LeesDagboek(t.db, 2024, 6));
    w.soort = SoortDagboek::Verkoop;
    w.omschrijving = QStringLiteral("Andere naam");
    EXPECT_EQ(WijzigDagboek(om, 6, w).fout, DagboekVeld::Soort);
    EXPECT_EQ(Inhoud(), voor);
    // Into a memorial day book: the control account goes.
    w.soort = SoortDagboek::Memoriaal;
    EXPECT_TRUE(WijzigDagboek(om, 6, w).opgeslagen);
    EXPECT_EQ(LeesDagboek(t.db, 2024, 6)->GrootboekRekening, 0);
    EXPECT_EQ(LeesDagboek(t.db, 2024, 6)->Omschrijving, QStringLiteral("Andere naam"));

    // A day book with a document keeps its kind and control account, and stays.
    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(om, 3);
    s->kop.omschrijving = QStringLiteral("Koffie");
    s->regels = {Regel(QStringLiteral("12,50"), false, 4000)};
    ASSERT_TRUE(s->Opslaan());
    DagboekInvoer k = DagboekInvoerVan(*LeesDagboek(t.db, 2024, 3));
    k.rekening = 1100;
    EXPECT_EQ(WijzigDagboek(om, 3, k).fout, DagboekVeld::Rekening);
    k.rekening = 1000;
    k.omschrijving = QStringLiteral("Kas");
    EXPECT_TRUE(WijzigDagboek(om, 3, k).opgeslagen);
    ui.answers = {Answer::Ok};
    EXPECT_FALSE(VerwijderDagboekNa(om, 3));
    EXPECT_TRUE(VerwijderDagboekNa(om, 7));
    EXPECT_FALSE(LeesDagboek(t.db, 2024, 7));
}

// A purchase document with two debit lines of 100,00 and 50,00 and the total -150,00.
TEST_F(Boeken, InkoopboekstukMetDecimaleKomma)
{
    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(om, 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Boekstuknummer(), 1);
    EXPECT_EQ(s->kop.relatie, 1); // the only creditor, its own account proposed for the line
    EXPECT_EQ(s->regels.at(0).rekening, 4000);
    EXPECT_FALSE(s->Gewijzigd());
    EXPECT_FALSE(s->KopCompleet());
    s->kop.omschrijving = QStringLiteral("Papier");
    s->kop.bedrag = QStringLiteral("-150,00");
    s->regels = {Regel(QStringLiteral("100,00"), false, 4000), Regel(QStringLiteral("50"), false, 4000)};
    EXPECT_EQ(s->Saldo(), Euro(-150));
    ASSERT_TRUE(s->Opslaan());
    EXPECT_TRUE(s->RelatiesGewijzigd());
    const std::optional<BoekstukRijen> r = LeesBoekstukRijen(t.db, 2024, 1, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Kop.TotaalBedrag, Euro(-150));
    EXPECT_EQ(r->Kop.Valuta, int(Valuta::EUR));
    EXPECT_EQ(r->Regels.at(0).Credit, Euro(150));
    EXPECT_EQ(r->Regels.at(0).Relatienummer, 1);
    EXPECT_EQ(r->Regels.at(0).Invoerdatum, QDate(2024, 10, 15));
    EXPECT_EQ(LeesDagboek(t.db, 2024, 1)->Laatstingevoerdeboekstuk, 1);
    // The creditor's total follows from the lines.
    EXPECT_EQ(t.db.scalar(QStringLiteral("SELECT Credit FROM DebCredt WHERE Relatienummer = 1")).toLongLong(), Euro(150).units);
    // Ready for the next: number 2, the same date, an empty head.
    EXPECT_EQ(s->Boekstuknummer(), 2);
    EXPECT_EQ(s->kop.datum, QStringLiteral("15-10-2024"));
    EXPECT_TRUE(s->kop.omschrijving.isEmpty());
    EXPECT_FALSE(s->Gewijzigd());
    EXPECT_EQ(Proef().Debet, Proef().Credit);
}

// What the store refuses leaves the books as they were, with the box at fault; a failure of the
// database midway (a relation number beyond its column) is undone whole.
TEST_F(Boeken, EenWeigeringOfFoutLaatDeBoekenZoalsZeWaren)
{
    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(om, 2);
    s->kop.omschrijving = QStringLiteral("Subsidie");
    s->kop.relatie = 2;
    s->kop.bedrag = QStringLiteral("100,00");
    struct Geval {
        const char* naam;
        std::vector<RegelInvoer> regels;
        QString datum;
        BoekstukVeld veld;
        int regel;
    } gevallen[] = {
        {"a cent short", {Regel(QStringLiteral("99,99"), true, 8000)}, QStringLiteral("01-10-2024"), BoekstukVeld::Regel, 0},
        {"a point in Dutch", {Regel(QStringLiteral("100.00"), true, 8000)}, QStringLiteral("01-10-2024"), BoekstukVeld::Regel, 1},
        {"no account", {Regel(QStringLiteral("60"), true, 8000), Regel(QStringLiteral("40"), true, 0)}, QStringLiteral("01-10-2024"), BoekstukVeld::Regel, 2},
        {"an account of no season", {Regel(QStringLiteral("100"), true, 7777)}, QStringLiteral("01-10-2024"), BoekstukVeld::Regel, 1},
        {"a date of nine characters", {Regel(QStringLiteral("100"), true, 8000)}, QStringLiteral("1-10-2024"), BoekstukVeld::Datum, 0},
        {"no date", {Regel(QStringLiteral("100"), true, 8000)}, QStringLiteral("31-02-2024"), BoekstukVeld::Datum, 0},
    };
    const QStringList voor = Inhoud();
    for (const Geval& g : gevallen) {
        s->regels = g.regels;
        s->kop.datum = g.datum;
        ui.messages.clear();
        EXPECT_FALSE(s->Opslaan()) << g.naam;
        const BoekstukOpslag o = s->Afloop();
        EXPECT_FALSE(o.opgeslagen) << g.naam;
        EXPECT_EQ(o.veld, g.veld) << g.naam;
        EXPECT_EQ(o.regel, g.regel) << g.naam;
        EXPECT_EQ(ui.messages.size(), 1u) << g.naam;
        EXPECT_EQ(Inhoud(), voor) << g.naam;
        EXPECT_TRUE(s->Gewijzigd()) << g.naam;
    }
    // 100,004 against 100,00 is within a cent; line -1 carries the lines' 100,004 so that it balances.
    s->kop.datum = QStringLiteral("01-10-2024");
    s->regels = {Regel(QStringLiteral("100,004"), true, 8000)};
    ASSERT_TRUE(s->Opslaan());
    EXPECT_EQ(LeesBoekstukRijen(t.db, 2024, 2, 1)->Regels.at(0).Debet.units, 1000040);

    std::unique_ptr<BoekstukSessie> kas = BoekstukSessie::Nieuw(om, 3);
    kas->kop.omschrijving = QStringLiteral("Contributie contant");
    kas->regels = {Regel(QStringLiteral("25"), true, 1200, SoortBoeking::BetalingVanDebiteur, 40000)};
    const QStringList daarna = Inhoud();
    ui.messages.clear();
    EXPECT_FALSE(kas->Opslaan());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
    EXPECT_EQ(Inhoud(), daarna);
    EXPECT_EQ(kas->Boekstuknummer(), 1);
}

// A bank statement begins where the last one ended and the next number follows it; a payment from the
// member debtor with "Rekening van" the relation clears the debtors' account his contribution was
// charged to (never the junior's revenue account), and the debtors' account then stands at his open
// item.
TEST_F(Boeken, BankafschriftenSluitenAanEnBetalingenVanRelaties)
{
    Dagboek bank;
    Boekstuk vorig;
    vorig.Soort = SoortDagboek::BankGiro;
    vorig.Dagboeknummer = 4;
    vorig.Boekstuknummer = 12;
    vorig.Tegenrekening = 1100;
    vorig.Invoerdatum = QDate(2024, 9, 1);
    vorig.EindBedrag = Euro(1250);
    vorig.Afschriftnummer = 12;
    Boekingsregel l;
    l.Rekeningnummer = 4000;
    l.Debet = Euro(-1250);
    vorig.Regels = {l};
    SchrijfBoekstuk(test::Pen(t.db), 2024, vorig);
    ZetTellers(test::Pen(t.db), 2024, 4, 12, 12);

    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(om, 4);
    EXPECT_EQ(s->kop.begin, QStringLiteral("1250,00"));
    EXPECT_EQ(s->kop.afschrift, QStringLiteral("13"));
    EXPECT_EQ(s->Boekstuknummer(), 13);
    Melding fout{};
    for (RekeningVan van : {RekeningVan::Relatie, RekeningVan::Dagboek})
        EXPECT_EQ(s->BetalingsRekening(SoortBoeking::BetalingVanDebiteur, van, 3, fout), 1200) << int(van);
    // A creditor's own account stays his.
    EXPECT_EQ(s->BetalingsRekening(SoortBoeking::BetalingAanCrediteur, RekeningVan::Relatie, 1, fout), 4000);
    EXPECT_EQ(s->StandaardRekeningFout(1100), Melding::IsTegenrekening);
    s->kop.omschrijving = QStringLiteral("Afschrift 13");
    s->kop.eind = QStringLiteral("1.300,00");
    RegelInvoer betaling = Regel(QStringLiteral("50,00"), true, 1200, SoortBoeking::BetalingVanDebiteur, 3);
    betaling.van = RekeningVan::Relatie;
    s->regels = {betaling};
    ASSERT_TRUE(s->Opslaan());
    EXPECT_TRUE(s->RelatiesGewijzigd());
    EXPECT_EQ(s->kop.begin, QStringLiteral("1300,00"));
    EXPECT_EQ(s->kop.afschrift, QStringLiteral("14"));
    bank = *LeesDagboek(t.db, 2024, 4);
    EXPECT_EQ(bank.Laatstingevoerdeboekstuk, 13);
    EXPECT_EQ(bank.Laatstingevoerdeafschrift, 13);
    const BoekstukRijen r = *LeesBoekstukRijen(t.db, 2024, 4, 13);
    EXPECT_EQ(r.Regels.at(1).Relatienummer, 3);
    EXPECT_EQ(r.Regels.at(1).Rekeningnummer, 1200);
    EXPECT_EQ(r.Regels.at(1).DebCredRekening, int(RekeningVan::Relatie));
    EXPECT_EQ(r.Regels.at(0).Debet, Euro(50));
    EXPECT_EQ(t.db.scalar(QStringLiteral("SELECT Credit FROM DebCredt WHERE Relatienummer = 3")).toLongLong(), Euro(50).units);
    EXPECT_EQ(t.db.scalar(QStringLiteral("SELECT SUM(COALESCE(Debet, 0) - COALESCE(Credit, 0)) FROM Boeking WHERE Rekeningnummer = 1200")).toLongLong(),
              -Euro(50).units)
        << "the debtors' account holds what the relation's total holds";
    EXPECT_EQ(t.db.scalar(QStringLiteral("SELECT COUNT(*) FROM Boeking WHERE Rekeningnummer = 8010")).toInt(), 0) << "the revenue untouched";
    // A statement whose line runs the wrong way is refused: the bank account follows the statement.
    s->kop.omschrijving = QStringLiteral("Afschrift 14");
    s->kop.eind = QStringLiteral("1350,00");
    s->regels = {Regel(QStringLiteral("50,00"), false, 4000)};
    EXPECT_FALSE(s->Opslaan());
    EXPECT_EQ(s->Afloop().veld, BoekstukVeld::Regel);
}

// A member debtor chosen in a sales document brings the contribution's description, in the program's
// language, and account; another debtor takes a contribution description away again, also one proposed
// in the other language.
// The relations a document offers stand in the order of every list of persons, then by number: capitals and
// accents do not move a name, blanks and marks decide only between names of the same letters, and a letter
// beyond the 16-bit range sorts by its number, not by its UTF-16 halves.
TEST_F(Boeken, RelatiesOpNaamDanNummer)
{
    const std::vector<std::pair<QString, QString>> namen = {
        {QStringLiteral("deWit"), QStringLiteral("Jan")},     {QStringLiteral("De Wit"), QStringLiteral("Jan")},
        {QStringLiteral("de Wit"), QStringLiteral("jan")},    {QStringLiteral("Dekker"), QStringLiteral("Anna")},
        {QStringLiteral("\u00d6l\u00e7er"), QStringLiteral("Ali")}, {QStringLiteral("Olcer"), QStringLiteral("Ali")},
        {QStringLiteral("Jansen"), QStringLiteral("\u00c9lise")}, {QStringLiteral("jansen"), QStringLiteral("Anna")},
        {QStringLiteral("Jansen"), QStringLiteral("Elise")},  {QString::fromUcs4(U"\U0001D504"), QString()},
        {QStringLiteral("\uff21"), QString()},               {QStringLiteral("'t Hart"), QStringLiteral("Bas")},
        {QStringLiteral("Tamminga"), QStringLiteral("Bas")},  {QStringLiteral("Achternaam10"), QStringLiteral("Voornaam1")},
        {QStringLiteral("Achternaam1"), QStringLiteral("Voornaam10")}};
    ClubBouwer c(t.db, 2024);
    int nr = 10;
    for (const auto& [naam, voornaam] : namen)
        c.relatie({.Relatienummer = nr++, .SoortRelatie = int(SoortRelatie::Crediteur), .Naam = naam, .Voornaam = voornaam});
    std::vector<RelatieKeuze> verwacht = LeesRelatieKeuzes(t.db, 2024);
    std::sort(verwacht.begin(), verwacht.end(), [](const RelatieKeuze& a, const RelatieKeuze& b) {
        if (const int v = ComparePersons(a.achternaam, a.voornaam, b.achternaam, b.voornaam))
            return v < 0;
        return a.Relatienummer < b.Relatienummer;
    });
    const auto nummers = [](const std::vector<RelatieKeuze>& k) {
        std::vector<int> uit;
        for (const RelatieKeuze& r : k)
            uit.push_back(r.Relatienummer);
        return uit;
    };
    EXPECT_EQ(nummers(LeesRelatieKeuzes(t.db, 2024)), nummers(verwacht));
    EXPECT_EQ(verwacht.size(), namen.size() + 3);
}

TEST_F(Boeken, VerkoopaanLidSteltKontributieVoor)
{
    VulProgrammaTeksten(t.db);
    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(om, 2);
    s->KiesRelatie(3, 0);
    EXPECT_EQ(s->kop.omschrijving, QStringLiteral("Contributie Piet de Jong"));
    EXPECT_EQ(s->regels.at(0).rekening, 8010);
    EXPECT_TRUE(s->regels.at(0).credit);
    s->KiesRelatie(2, 0);
    EXPECT_TRUE(s->kop.omschrijving.isEmpty());

    om.kern.sel.HuidigeTaal = TaalEngels;
    std::unique_ptr<BoekstukSessie> en = BoekstukSessie::Nieuw(om, 2);
    en->KiesRelatie(3, 0);
    EXPECT_EQ(en->kop.omschrijving, QStringLiteral("Contribution Piet de Jong"));
    en->kop.omschrijving = QStringLiteral("Contributie Piet de Jong");
    en->KiesRelatie(2, 0);
    EXPECT_TRUE(en->kop.omschrijving.isEmpty());
    en->kop.omschrijving = QStringLiteral("Contributions of the youth");
    en->KiesRelatie(2, 0);
    EXPECT_EQ(en->kop.omschrijving, QStringLiteral("Contributions of the youth")) << "typed by the user, not proposed";
    ASSERT_EQ(s->Relaties(SoortRelatie::Debiteur).size(), 2u);
    EXPECT_EQ(s->Relaties(SoortRelatie::Debiteur)[1].naam, QStringLiteral("Jong, Piet de"));
}

// Changing a document: a line deleted and the rest renumbered; a description only leaves the relations;
// an amount that does not read leaves every stored line in place.
TEST_F(Boeken, BoekstukWijzigen)
{
    std::unique_ptr<BoekstukSessie> n = BoekstukSessie::Nieuw(om, 3);
    n->kop.omschrijving = QStringLiteral("Bar");
    n->regels = {Regel(QStringLiteral("10"), true, 8000), Regel(QStringLiteral("20"), true, 8000), Regel(QStringLiteral("5"), false, 4000)};
    ASSERT_TRUE(n->Opslaan());

    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Bestaand(om, 3, 1);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->regels.size(), 3u);
    EXPECT_EQ(s->regels[1].bedrag, QStringLiteral("20,00"));
    EXPECT_FALSE(s->Gewijzigd());
    s->regels[1].bedrag = QStringLiteral("2O");
    const QStringList voor = Inhoud();
    EXPECT_FALSE(s->Opslaan());
    EXPECT_EQ(Inhoud(), voor);
    s->regels.erase(s->regels.begin() + 1);
    ASSERT_TRUE(s->Opslaan());
    EXPECT_FALSE(s->RelatiesGewijzigd());
    const BoekstukRijen r = *LeesBoekstukRijen(t.db, 2024, 3, 1);
    ASSERT_EQ(r.Regels.size(), 3u);
    EXPECT_EQ(r.Regels[2].Regelnummer, 2);
    EXPECT_EQ(r.Regels[2].Debet, Euro(5));
    EXPECT_EQ(r.Kop.TotaalBedrag, Euro(5));
    EXPECT_EQ(r.Regels[0].Debet, Euro(5));
    EXPECT_EQ(LeesDagboek(t.db, 2024, 3)->Laatstingevoerdeboekstuk, 1);
    EXPECT_FALSE(BoekstukSessie::Bestaand(om, 3, 9));
}

// Deleting documents: the counter follows the highest remaining, a planned payment booked into one is
// unbooked again, and the relations' totals follow the lines that remain.
TEST_F(Boeken, BoekstukkenVerwijderen)
{
    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(om, 2);
    for (int i = 1; i <= 3; ++i) {
        s->KiesRelatie(2, 0);
        s->kop.omschrijving = QStringLiteral("Factuur %1").arg(i);
        s->kop.bedrag = QStringLiteral("%1").arg(i * 10);
        s->regels = {Regel(QString::number(i * 10), true, 8000)};
        ASSERT_TRUE(s->Opslaan());
    }
    AgendaRij a;
    a.Jaar = 2024;
    a.Volgnummer = 1;
    a.Dagboeknummer = 2;
    a.Boekstuknummer = 3;
    VoegBetalingToe(test::Pen(t.db), a);
    EXPECT_EQ(LeesBoekstukken(om, 2).size(), 3u);
    ui.answers = {Answer::No, Answer::Yes};
    EXPECT_EQ(VerwijderBoekstukken(om, 2, {3}).verwijderd, 0);
    const Verwijdering v = VerwijderBoekstukken(om, 2, {3, 1});
    EXPECT_EQ(v.verwijderd, 2);
    EXPECT_TRUE(v.relatiesGewijzigd);
    EXPECT_EQ(LeesDagboek(t.db, 2024, 2)->Laatstingevoerdeboekstuk, 2);
    EXPECT_EQ(t.db.scalar(QStringLiteral("SELECT Boekstuknummer FROM Betalingsagenda")).toInt(), 0);
    EXPECT_EQ(t.db.scalar(QStringLiteral("SELECT Debet FROM DebCredt WHERE Relatienummer = 2")).toLongLong(), Euro(20).units);
    ui.answers = {Answer::Yes};
    VerwijderBoekstukken(om, 2, {2});
    EXPECT_EQ(LeesDagboek(t.db, 2024, 2)->Laatstingevoerdeboekstuk, 0);
    EXPECT_EQ(t.db.count(QStringLiteral("DebCredt")), 0);
    EXPECT_EQ(BoekstukSessie::Nieuw(om, 2)->Boekstuknummer(), 1);
}

// Head and lines kept in step as the user types: a single line takes the document's amount, the total
// or the statement's end follows the lines.
TEST_F(Boeken, KopEnRegelsLopenMee)
{
    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(om, 1);
    s->regels.at(0).bedrag = QStringLiteral("30");
    s->VolgKop(); // no total typed yet: the line keeps its amount
    EXPECT_EQ(s->regels.at(0).bedrag, QStringLiteral("30"));
    s->kop.bedrag = QStringLiteral("100,00");
    s->VolgKop();
    EXPECT_EQ(s->regels.at(0).bedrag, QStringLiteral("100,00"));
    s->regels.push_back(Regel(QStringLiteral("50"), false, 4000));
    s->regels.at(0).credit = false;
    s->VolgRegels();
    EXPECT_EQ(s->kop.bedrag, QStringLiteral("-150,00"));

    std::unique_ptr<BoekstukSessie> b = BoekstukSessie::Nieuw(om, 4);
    b->kop.begin = QStringLiteral("1.250,00");
    b->kop.eind = QStringLiteral("1200");
    b->VolgKop();
    EXPECT_EQ(b->regels.at(0).bedrag, QStringLiteral("50,00"));
    EXPECT_FALSE(b->regels.at(0).credit); // money out: the counter line is debited
    b->regels.at(0).bedrag = QStringLiteral("75");
    b->VolgRegels();
    EXPECT_EQ(b->kop.eind, QStringLiteral("1175,00"));
}

// After any seeded sequence of entries, changes and deletions in every kind of day book the trial
// balance sums to zero, every document balances and the relations' totals are those of their lines on
// the debtors' and creditors' accounts (a payment on another account is no item of theirs).
TEST_F(Boeken, ProefbalansBlijftNulNaElkeReeks)
{
    const qint64 rekeningen[] = {4000, 8000, 8010, 1200, 1600};
    for (unsigned zaad : {1u, 2u, 3u}) {
        std::mt19937 rnd(zaad);
        auto kies = [&rnd](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rnd); };
        for (int stap = 0; stap < 60; ++stap) {
            const int dagboek = 1 + kies(5);
            const std::vector<BoekstukRij> bestaand = LeesBoekstukken(om, dagboek);
            const int actie = kies(10);
            if (actie < 2 && !bestaand.empty()) {
                ui.answers = {Answer::Yes};
                VerwijderBoekstukken(om, dagboek, {bestaand[size_t(kies(int(bestaand.size())))].Kop.Boekstuknummer});
                continue;
            }
            std::unique_ptr<BoekstukSessie> s = actie < 5 && !bestaand.empty()
                ? BoekstukSessie::Bestaand(om, dagboek, bestaand[size_t(kies(int(bestaand.size())))].Kop.Boekstuknummer)
                : BoekstukSessie::Nieuw(om, dagboek);
            ASSERT_TRUE(s);
            s->kop.omschrijving = QStringLiteral("Stap %1").arg(stap);
            s->regels.clear();
            const int n = 1 + kies(4);
            for (int i = 0; i < n; ++i) {
                const bool betaling = dagboek >= 3 && kies(3) == 0;
                RegelInvoer r = Regel(QStringLiteral("%1,%2").arg(kies(500)).arg(kies(100), 2, 10, QLatin1Char('0')), kies(2) == 1,
                                      rekeningen[kies(5)], betaling ? SoortBoeking::BetalingVanDebiteur : SoortBoeking::Standaard,
                                      betaling ? 2 + kies(2) : 0);
                s->regels.push_back(r);
            }
            const db::Currency saldo = s->Saldo();
            const QString bedrag = om.Bedrag(saldo);
            if (dagboek <= 2)
                s->kop.bedrag = kies(2) ? bedrag : om.Bedrag(db::Currency{} - saldo);
            if (dagboek == 4) {
                s->kop.begin = QStringLiteral("100,00");
                s->kop.eind = om.Bedrag(Euro(100) + saldo);
            }
            if (dagboek == 5) // a memorial document closes on a line of its own
                s->regels.push_back(Regel(om.Bedrag(Absoluut(saldo)), saldo.units < 0, 4000));
            ui.messages.clear();
            const bool opgeslagen = s->Opslaan();
            // Only a memorial document of one line may be refused here.
            EXPECT_TRUE(opgeslagen || (dagboek == 5 && s->regels.size() < 2)) << zaad << ' ' << stap;

            const Totalen p = Proef();
            ASSERT_EQ(p.Debet, p.Credit) << zaad << ' ' << stap;
            EXPECT_EQ(t.db.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Boeking WHERE Jaar = 2024 GROUP BY Dagboeknummer, "
                                                 "Boekstuknummer HAVING SUM(COALESCE(Debet,0)) <> SUM(COALESCE(Credit,0)))"))
                          .toInt(),
                      0);
            EXPECT_EQ(t.db.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT Relatienummer, SUM(COALESCE(Debet,0)) AS D, "
                                                 "SUM(COALESCE(Credit,0)) AS C FROM Boeking WHERE Jaar = 2024 AND Relatienummer > 0 "
                                                 "AND Rekeningnummer IN (1200, 1600) "
                                                 "GROUP BY Relatienummer) b LEFT JOIN DebCredt t ON t.Relatienummer = b.Relatienummer "
                                                 "WHERE t.Debet IS NOT b.D OR t.Credit IS NOT b.C"))
                          .toInt(),
                      0)
                << zaad << ' ' << stap;
        }
    }
}

} // namespace
