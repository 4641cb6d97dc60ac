// The books' tables as the members and the season settings use them: a person's relations, found and
// removed through his member numbers, and the accounts offered for the contributions.
#include "boekenpen.h"
#include "database/schema.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/jaarovergang.h"
#include "finance/tabellen/relaties.h"
#include "finance/tabellen/uitwisseling.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <functional>

using namespace club;
using namespace club::test;

namespace {

// Checks the tables of the books by writing rows to a temporary database and reading back what the
// functions under test make of them. The test framework builds the fixture anew for each test, so
// every test starts from its own empty schema and none sees another's rows. Rows come in either as
// plain inserts or through the functions under test, which write with a pen on that same database.
// Within a test the steps build on each other, so their order matters.
struct FinancieTabellen : ::testing::Test {
    TempDb t;
    FinancieTabellen() { schema::CreateSchema(t.db); }

    // Writes the relation and its DebCredt row under the same number and season, so that a removal
    // can be checked in both tables.
    void Relatie(int nr, int lid, int jaar)
    {
        t.db.insertRow(QStringLiteral("Relaties"),
                       {{QStringLiteral("Relatienummer"), nr}, {QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Jaar"), jaar}});
        t.db.insertRow(QStringLiteral("DebCredt"), {{QStringLiteral("Relatienummer"), nr}, {QStringLiteral("Jaar"), jaar}});
    }
    // The table name is set into the SQL text because a name cannot be bound as a value, so pass
    // only fixed names. Sorting on the number makes the comparisons independent of the order in
    // which rows are stored.
    std::vector<int> Nummers(const QString& tabel)
    {
        std::vector<int> uit;
        for (const db::Row& r : t.db.query(QStringLiteral("SELECT Relatienummer FROM %1 ORDER BY 1").arg(tabel)).all())
            uit.push_back(r.getInt(0));
        return uit;
    }
};

// Members 5 (two seasons) and 6 have relations, a creditor (no member) has one too and a planned
// payment; only member 6's relation has a booking.
TEST_F(FinancieTabellen, DeRelatiesVanLedenGebruiktEnVerwijderd)
{
    Relatie(1, 5, 2023);
    Relatie(2, 5, 2024);
    Relatie(3, 6, 2024);
    Relatie(4, 0, 2024);
    // This payment hangs on relation 4, whose member number is 0. A lookup that took 0 for a
    // member would find it and answer true for {0, 5}.
    t.db.insertRow(QStringLiteral("Betalingsagenda"),
                   {{QStringLiteral("Jaar"), 2024}, {QStringLiteral("Volgnummer"), 1}, {QStringLiteral("Relatienummer"), 4}});
    // The booking is of 2023 while relation 3 is of 2024: the use is found by relation number
    // alone, whatever the season.
    t.db.insertRow(QStringLiteral("Boeking"), {{QStringLiteral("Dagboeknummer"), 1}, {QStringLiteral("Jaar"), 2023},
                                               {QStringLiteral("Boekstuknummer"), 1}, {QStringLiteral("Regelnummer"), 1},
                                               {QStringLiteral("Relatienummer"), 3}});

    struct Geval {
        const char* naam;
        std::vector<int> leden;
        bool gebruikt;
    };
    const Geval gevallen[] = {
        {"no member", {}, false},
        {"member 5 in both seasons", {5}, false},
        {"a booking of another season counts", {6}, true},
        {"number 0 does not reach the creditor's planned payment", {0, 5}, false},
        {"one of several", {5, 6}, true},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(financien::LedenGeboektOfGepland(t.db, g.leden), g.gebruikt) << g.naam;

    // An empty list must remove nothing; a delete that lost its condition would empty the table
    // here.
    financien::VerwijderRelatiesVanLeden(test::Pen(t.db), {});
    EXPECT_EQ(Nummers(QStringLiteral("Relaties")), (std::vector<int>{1, 2, 3, 4}));
    // Member 5 loses relations 1 and 2, one in each season. The 0 is passed over, or relation 4
    // would go as well.
    financien::VerwijderRelatiesVanLeden(test::Pen(t.db), {0, 5});
    EXPECT_EQ(Nummers(QStringLiteral("Relaties")), (std::vector<int>{3, 4}));
    EXPECT_EQ(Nummers(QStringLiteral("DebCredt")), (std::vector<int>{3, 4}));
}

TEST_F(FinancieTabellen, DeCreditRekeningenVanHetSeizoen)
{
    auto rekening = [this](int jaar, int nr, bool credit) {
        financien::Rekening r;
        r.Rekeningnummer = nr;
        r.Omschrijving = QStringLiteral("R%1").arg(nr);
        r.CreditStandaard = credit;
        financien::VoegRekeningToe(test::Pen(t.db), jaar, r);
    };
    // 8100 goes in before 8000, so the expected order shows that the result is sorted by number.
    // 1000 drops out because it is not a credit account, 8200 because it belongs to 2023.
    rekening(2024, 8100, true);
    rekening(2024, 1000, false);
    rekening(2024, 8000, true);
    rekening(2023, 8200, true);
    const std::vector<std::pair<qint32, QString>> verwacht{{8000, QStringLiteral("R8000")}, {8100, QStringLiteral("R8100")}};
    EXPECT_EQ(financien::CreditRekeningen(t.db, 2024), verwacht);
    EXPECT_TRUE(financien::CreditRekeningen(t.db, 2025).empty());
}

// A whole document is written as its engine shapes it, refused when it does not balance or its number
// is taken (inside the caller's transaction nothing of it stays), read back and deleted with its lines.
TEST_F(FinancieTabellen, EenBoekstukGeheelGeschrevenEnVerwijderd)
{
    financien::Dagboek bank;
    bank.Dagboeknummer = 4;
    bank.GrootboekRekening = 1100;
    bank.Soort = int(financien::SoortDagboek::BankGiro);
    bank.Laatstingevoerdeboekstuk = 1; // behind: document 2 exists already
    financien::VoegDagboekToe(test::Pen(t.db), 2024, bank);

    financien::Boekstuk b;
    b.Soort = financien::SoortDagboek::BankGiro;
    b.Dagboeknummer = 4;
    b.Boekstuknummer = 2;
    b.Tegenrekening = 1100;
    b.Invoerdatum = QDate(2024, 11, 5);
    b.Omschrijving = QStringLiteral("Afschrift 13");
    // The statement balances: 1250 plus the line's credit of 50 gives 1300.
    b.BeginBedrag = db::Currency::fromWhole(1250);
    b.EindBedrag = db::Currency::fromWhole(1300);
    b.Afschriftnummer = 13;
    financien::Boekingsregel l;
    l.Rekeningnummer = 8000;
    l.Credit = db::Currency::fromWhole(50);
    l.Relatienummer = 9;
    l.SoortBoeking = int(financien::SoortBoeking::BetalingVanDebiteur);
    l.DebCredRekening = int(financien::RekeningVan::Relatie);
    l.Omschrijving = QStringLiteral("Contributie");
    // Only the document's own line is given. The counter line on the day book's side is made in
    // the writing, so two rows are stored, and reading the document back leaves it out again: one
    // line.
    b.Regels = {l};
    financien::SchrijfBoekstuk(test::Pen(t.db), 2024, b);

    const std::optional<financien::BoekstukRijen> r = financien::LeesBoekstukRijen(t.db, 2024, 4, 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Kop.TotaalBedrag, db::Currency::fromWhole(50));
    EXPECT_EQ(r->Kop.Afschriftnummer, 13);
    ASSERT_EQ(r->Regels.size(), 2u);
    // The counter line comes first and mirrors the total: a credit of 50 on the line becomes a
    // debit of 50 here.
    EXPECT_EQ(r->Regels[0].Regelnummer, financien::TegenRegel);
    EXPECT_EQ(r->Regels[0].Debet, db::Currency::fromWhole(50));
    EXPECT_EQ(r->Regels[1].Relatienummer, 9);
    EXPECT_EQ(r->Regels[1].DebCredRekening, int(financien::RekeningVan::Relatie));
    const std::optional<financien::Boekstuk> terug = financien::LeesBoekstuk(t.db, 2024, 4, 2);
    ASSERT_TRUE(terug);
    EXPECT_EQ(terug->Omschrijving, QStringLiteral("Afschrift 13"));
    EXPECT_EQ(terug->Regels.size(), 1u);
    EXPECT_EQ(financien::VolgendBoekstuknummer(t.db, 2024, 4), 3); // past the stale counter

    {
        // The number is taken: the head is refused, and the caller's transaction undoes the rest.
        db::Transaction tr(t.db);
        EXPECT_THROW(financien::SchrijfBoekstuk(test::Pen(t.db), 2024, b), db::DbError);
    }
    b.Boekstuknummer = 3;
    // From 1250 to 1200 is 50 going out, while the credit of 50 brings money in.
    b.EindBedrag = db::Currency::fromWhole(1200); // the line runs the statement's other way
    try {
        // The transaction lives inside the try block, so it is undone while the exception unwinds,
        // before the checks below count the rows.
        db::Transaction tr(t.db);
        financien::SchrijfBoekstuk(test::Pen(t.db), 2024, b);
        FAIL() << "an unbalanced document was written";
    } catch (const db::DbError& e) {
        // Number 3 is free, so the kind of the error shows that the balance was refused and not
        // the number.
        EXPECT_EQ(e.kind(), db::ErrorKind::Value);
    }
    EXPECT_FALSE(financien::LeesBoekstukRijen(t.db, 2024, 4, 3));
    // These are the two rows of document 2: its counter line and its own line.
    EXPECT_EQ(t.db.count(QStringLiteral("Boeking")), 2);

    financien::AgendaRij a;
    a.Jaar = 2024;
    a.Dagboeknummer = 4;
    a.Boekstuknummer = 2;
    // Two planned payments point to the same document, so the unlinking has to reach more than one
    // row.
    for (int v : {1, 2}) {
        a.Volgnummer = v;
        financien::VoegBetalingToe(test::Pen(t.db), a);
    }
    // The result tells whether there was a document to delete, hence false for the second call
    // below. The planned payments are released by a call of their own: they stay in the agenda
    // with document number 0.
    EXPECT_TRUE(financien::VerwijderBoekstuk(test::Pen(t.db), 2024, 4, 2));
    financien::OntkoppelAgenda(test::Pen(t.db), 2024, 4, 2);
    EXPECT_EQ(t.db.count(QStringLiteral("Boeking")), 0);
    EXPECT_EQ(t.db.count(QStringLiteral("Betalingsagenda"), {{QStringLiteral("Boekstuknummer"), 0}}), 2);
    EXPECT_FALSE(financien::VerwijderBoekstuk(test::Pen(t.db), 2024, 4, 2));
    EXPECT_EQ(financien::HoogsteBoekstuk(t.db, 2024, 4), 0);
}

} // namespace

// The seasons made from each season, once read by a pen, follow the marks of what an account took over made
// through it: after each mark they are what a pen reading them afresh finds. Season 2024 has accounts 1000 and
// 1100, 2025 account 1000; 1300 is no account of 2024.
TEST_F(FinancieTabellen, DeVolgersVanEenSeizoenVolgenDeOvergangen)
{
    // The first pair spells out its type because the compiler cannot deduce one from the bare
    // braces that follow.
    for (const auto& [jaar, nr] : {std::pair{2024, 1000}, {2024, 1100}, {2025, 1000}}) {
        financien::Rekening r;
        r.Rekeningnummer = nr;
        financien::VoegRekeningToe(test::Pen(t.db), jaar, r);
    }
    using Volgers = std::vector<std::pair<int, bool>>; // season made, linked at start
    const auto lijst = [](const std::vector<financien::Boekenpen::Volger>& v) {
        Volgers uit;
        for (const financien::Boekenpen::Volger& x : v)
            uit.emplace_back(x.jaar, x.gekoppeld);
        return uit;
    };
    using Stap = std::function<void(financien::Boekenpen&)>;
    // Each case gives one step and the followers expected after it and all steps before it; moving
    // or dropping a case changes what the later ones must expect.
    struct Geval {
        const char* naam;
        Stap stap;
        Volgers van2022, van2023;
    };
    // Units are ten-thousandths, so this is an amount of 5.
    const db::Currency vijf = db::Currency::fromUnits(50000);
    // A season counts as linked as soon as one of its accounts is: account 1100 turns 2024 to true
    // although 1000 has an amount, and noting 1100's amount turns it back. When 1000 moves to
    // 2022, 2024 stays under 2023 through 1100 and so appears under both. Account 1300 does not
    // exist in 2024, so linking it leaves 2022's entry at false.
    const Geval gevallen[] = {
        {"an account takes over", [&](auto& p) { financien::MarkeerOvergedragen(p, 2024, 1000, 2023, vijf); }, {}, {{2024, false}}},
        {"a second one, linked at start", [](auto& p) { financien::MarkeerGekoppeld(p, 2024, 1100, 2023); }, {}, {{2024, true}}},
        {"its amount noted after all", [&](auto& p) { financien::MarkeerOvergedragen(p, 2024, 1100, 2023, {}); }, {}, {{2024, false}}},
        {"one moves to another season", [&](auto& p) { financien::MarkeerOvergedragen(p, 2024, 1000, 2022, vijf); }, {{2024, false}}, {{2024, false}}},
        {"a later season takes over", [&](auto& p) { financien::MarkeerOvergedragen(p, 2025, 1000, 2023, vijf); }, {{2024, false}}, {{2024, false}, {2025, false}}},
        {"an account the season lacks", [&](auto& p) { financien::MarkeerGekoppeld(p, 2024, 1300, 2022); }, {{2024, false}}, {{2024, false}, {2025, false}}},
        {"from its own season it is no follower", [&](auto& p) { financien::MarkeerOvergedragen(p, 2024, 1000, 2024, vijf); }, {}, {{2024, false}, {2025, false}}},
        {"the season's are forgotten", [](auto& p) { financien::VergeetOvergangenUit(p, 2023); }, {}, {}},
        // The rows of a financial document, written as it says.
        {"a document gives an account another season",
         [&](auto& p) {
             // The first list finds the row, the second holds the values to change. Writing rows
             // this way must keep the followers up to date just as the marks do.
             financien::WijzigRij(p, financien::SeizoensTabel::Rekening, 2025, {{"Rekeningnummer", 1000}, {"Jaar", 2025}},
                                  {{"OvergedragenVan", 2022}, {"Overgedragen", QVariant::fromValue(vijf)}});
         },
         {{2025, false}}, {}},
        {"a document adds one taken over whole",
         [](auto& p) {
             // A null amount is what makes the account linked at start, hence true; the case
             // before stores an amount and gives false.
             financien::VoegRijToe(p, financien::SeizoensTabel::Rekening,
                                   {{"Rekeningnummer", 1200}, {"Jaar", 2024}, {"OvergedragenVan", 2023}, {"Overgedragen", QVariant()}});
         },
         {{2025, false}}, {{2024, true}}},
        {"a document drops it",
         [](auto& p) { financien::VerwijderRij(p, financien::SeizoensTabel::Rekening, 2024, {{"Rekeningnummer", 1200}, {"Jaar", 2024}}); },
         {{2025, false}}, {}},
    };
    // One pen goes through all the steps, so what it remembers of the followers is put to the
    // test.
    test::Pen pen(t.db);
    financien::Boekenpen& p = pen;
    // This reading comes before the first mark on purpose: from here on the pen has 2023's
    // followers, and the marks must change them.
    EXPECT_TRUE(p.Volgers(2023).empty());
    for (const Geval& g : gevallen) {
        g.stap(p);
        EXPECT_EQ(lijst(p.Volgers(2022)), g.van2022) << g.naam;
        EXPECT_EQ(lijst(p.Volgers(2023)), g.van2023) << g.naam;
        // A new pen for each step has nothing remembered and finds the followers in the database.
        // Equal lists show that the step was stored as well as followed.
        test::Pen vers(t.db);
        // 2024 and 2025 are compared too, which covers the step where 2024 takes over from itself.
        for (int jaar : {2022, 2023, 2024, 2025})
            EXPECT_EQ(lijst(p.Volgers(jaar)), lijst(static_cast<financien::Boekenpen&>(vers).Volgers(jaar))) << g.naam << " " << jaar;
    }
}
