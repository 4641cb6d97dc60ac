// The books' engine: amounts read and shown exactly, and a document's balance check, its line on the
// control account and its total per kind of day book, with the worked examples of the books and a
// property over random documents.
#include "finance/engine/bedrag.h"
#include "finance/engine/boekstuk.h"
#include "bedragen.h"

#include <gtest/gtest.h>

#include <random>

using namespace club;
using namespace club::financien;

using club::test::Euro;

namespace {

db::Currency E(std::int64_t units) { return db::Currency::fromUnits(units); }

Boekingsregel Regel(qint64 rekening, db::Currency debet, db::Currency credit, SoortBoeking soort = SoortBoeking::Standaard, int relatie = 0)
{
    Boekingsregel r;
    r.Rekeningnummer = rekening;
    r.Debet = debet;
    r.Credit = credit;
    r.Omschrijving = QStringLiteral("regel");
    r.SoortBoeking = int(soort);
    r.Relatienummer = relatie;
    return r;
}

Boekstuk Stuk(SoortDagboek soort, std::vector<Boekingsregel> regels)
{
    Boekstuk b;
    b.Soort = soort;
    b.Dagboeknummer = 3;
    b.Boekstuknummer = 7;
    b.Tegenrekening = soort == SoortDagboek::Memoriaal ? 0 : 1600;
    b.Invoerdatum = QDate(2024, 10, 1);
    b.Omschrijving = QStringLiteral("Factuur");
    b.Regels = std::move(regels);
    return b;
}

TEST(Bedrag, GetyptGelezenZonderDrijvendeKomma)
{
    struct Geval {
        const char16_t* tekst;
        QChar dec, duiz;
        std::optional<std::int64_t> units;
    } gevallen[] = {
        {u"100", u',', u'.', 1000000},
        {u"12,50", u',', u'.', 125000},
        {u" -0,25 ", u',', u'.', -2500},
        {u"+3", u',', u'.', 30000},
        {u"1.234,5", u',', u'.', 12345000},
        {u"1.234.567,8912", u',', u'.', 12345678912},
        {u"0,0001", u',', u'.', 1},
        {u"100,004", u',', u'.', 1000040},
        {u"1,50000", u',', u'.', 15000},   // zeros beyond the fourth decimal change nothing
        {u",5", u',', u'.', 5000},
        {u"12.", u',', u'.', std::nullopt}, // a group must follow
        {u"12.50", u',', u'.', std::nullopt}, // a point groups thousands in Dutch, "50" is no group
        {u"1,00005", u',', u'.', std::nullopt}, // a fifth decimal cannot be stored
        {u"12,5,0", u',', u'.', std::nullopt},
        {u"1.23,4", u',', u'.', std::nullopt},
        {u"", u',', u'.', std::nullopt},
        {u"-", u',', u'.', std::nullopt},
        {u"1e3", u',', u'.', std::nullopt},
        {u"12a", u',', u'.', std::nullopt},
        {u"1,234.56", u'.', u',', 12345600},
        {u"1234.56", u'.', u',', 12345600},
        {u"12,50", u'.', u',', std::nullopt},
        {u"1000000000000000", u'.', u',', std::nullopt}, // beyond the range kept
    };
    for (const Geval& g : gevallen) {
        const std::optional<db::Currency> b = LeesBedrag(QStringView(g.tekst), g.dec, g.duiz);
        ASSERT_EQ(b.has_value(), g.units.has_value()) << QString::fromUtf16(g.tekst).toStdString();
        if (b)
            EXPECT_EQ(b->units, *g.units) << QString::fromUtf16(g.tekst).toStdString();
    }
    for (const char16_t* begin : {u"", u"-", u"12,", u"1.2", u"1.234,", u" 5"})
        EXPECT_TRUE(BeginVanBedrag(QStringView(begin), u',', u'.')) << QString::fromUtf16(begin).toStdString();
    for (const char16_t* geen : {u"1a", u"12,5,", u"--1", u"1,00005"})
        EXPECT_FALSE(BeginVanBedrag(QStringView(geen), u',', u'.')) << QString::fromUtf16(geen).toStdString();
}

TEST(Bedrag, GetoondMetTweeDecimalen)
{
    EXPECT_EQ(BedragTekst(E(1000040), u','), QStringLiteral("100,00"));
    EXPECT_EQ(BedragTekst(E(-2500), u','), QStringLiteral("-0,25"));
    EXPECT_EQ(BedragTekst(E(50), u'.'), QStringLiteral("0.01")); // a half away from zero
    EXPECT_EQ(BedragTekst(E(-50), u'.'), QStringLiteral("-0.01"));
    EXPECT_EQ(BedragTekst(E(-49), u'.'), QStringLiteral("0.00")); // no minus before a zero
    EXPECT_EQ(BedragTekst(Euro(1234567), u','), QStringLiteral("1234567,00"));
    // What is shown reads back as the amount in cents.
    for (std::int64_t u : {0LL, 1LL, 49LL, 50LL, 12345LL, -987654321LL}) {
        const db::Currency c = E(u);
        EXPECT_EQ(LeesBedrag(BedragTekst(c, u','), u',', u'.'), OpCenten(c)) << u;
    }
    EXPECT_TRUE(ScheeltCent(E(1000000), E(999900)));
    EXPECT_FALSE(ScheeltCent(E(1000000), E(999901)));
    EXPECT_FALSE(ScheeltCent(E(999901), E(1000000)));
}

// A purchase document with two debit lines of 100.00 and 50.00 and the total -150.00: line -1 on the
// control account carries 150.00 credit and the head keeps the typed total.
TEST(Boekstuk, InkoopMetTweeDebetregels)
{
    Boekstuk b = Stuk(SoortDagboek::Inkoop, {Regel(4000, Euro(100), {}), Regel(4100, Euro(50), {})});
    b.Bedrag = Euro(-150);
    b.Relatienummer = 12;
    ASSERT_TRUE(Controleer(b));
    const BoekstukRijen r = Vorm(b);
    EXPECT_EQ(r.Kop.TotaalBedrag, Euro(-150));
    EXPECT_EQ(r.Kop.BeginBedrag, db::Currency{});
    EXPECT_EQ(r.Kop.Afschriftnummer, 0);
    ASSERT_EQ(r.Regels.size(), 3u);
    const Boekingsregel& tegen = r.Regels[0];
    EXPECT_EQ(tegen.Regelnummer, TegenRegel);
    EXPECT_EQ(tegen.Rekeningnummer, 1600);
    EXPECT_EQ(tegen.Credit, Euro(150));
    EXPECT_EQ(tegen.Debet, db::Currency{});
    EXPECT_EQ(tegen.Relatienummer, 12);
    EXPECT_EQ(tegen.Omschrijving, QStringLiteral("Factuur"));
    EXPECT_EQ(r.Regels[1].Regelnummer, 1);
    EXPECT_EQ(r.Regels[2].Regelnummer, 2);
    for (const Boekingsregel& l : r.Regels) {
        EXPECT_EQ(l.Invoerdatum, b.Invoerdatum);
        EXPECT_EQ(l.Dagboeknummer, 3);
        EXPECT_EQ(l.Boekstuknummer, 7);
    }
    EXPECT_TRUE(InEvenwicht(r.Regels));
    // The sign of a typed purchase total is free: 150.00 passes too.
    b.Bedrag = Euro(150);
    EXPECT_TRUE(Controleer(b));
}

// Total 100.00 against lines of 100.004 passes (under a cent); line -1 carries the lines' 100.004, so
// that the stored document balances exactly. Lines of 99.99 are a cent short.
TEST(Boekstuk, VerkoopBinnenEenCent)
{
    Boekstuk b = Stuk(SoortDagboek::Verkoop, {Regel(8000, {}, E(1000040))});
    b.Bedrag = Euro(100);
    ASSERT_TRUE(Controleer(b));
    const BoekstukRijen r = Vorm(b);
    EXPECT_EQ(r.Regels[0].Debet, E(1000040));
    EXPECT_EQ(r.Kop.TotaalBedrag, Euro(100));
    EXPECT_TRUE(InEvenwicht(r.Regels));

    b.Regels[0].Credit = E(999900);
    EXPECT_EQ(Controleer(b).fout, BoekstukFout::NietInEvenwicht);
    // Lines of a purchase document are standard lines, whatever they were given.
    b.Regels[0].Credit = Euro(100);
    b.Regels[0].SoortBoeking = int(SoortBoeking::BetalingVanDebiteur);
    b.Regels[0].DebCredRekening = int(RekeningVan::Relatie);
    const BoekstukRijen s = Vorm(b);
    EXPECT_EQ(s.Regels[1].SoortBoeking, int(SoortBoeking::Standaard));
    EXPECT_EQ(s.Regels[1].DebCredRekening, int(RekeningVan::Dagboek));
}

// A memorial document: two lines of 80.00 balance; line -1 has no account, no amount, no relation and
// keeps the description; the head has no amounts. One line, or lines off by 0.0001, are refused.
TEST(Boekstuk, Memoriaal)
{
    Boekstuk b = Stuk(SoortDagboek::Memoriaal, {Regel(4000, Euro(80), {}), Regel(1100, {}, Euro(80))});
    b.Relatienummer = 5;
    b.Bedrag = Euro(10);
    ASSERT_TRUE(Controleer(b));
    const BoekstukRijen r = Vorm(b);
    EXPECT_EQ(r.Regels[0].Rekeningnummer, 0);
    EXPECT_EQ(r.Regels[0].Relatienummer, 0);
    EXPECT_EQ(r.Regels[0].Debet.units + r.Regels[0].Credit.units, 0);
    EXPECT_EQ(r.Regels[0].Omschrijving, QStringLiteral("Factuur"));
    EXPECT_EQ(r.Kop.TotaalBedrag, db::Currency{});

    Boekstuk een = b;
    een.Regels.pop_back();
    EXPECT_EQ(Controleer(een).fout, BoekstukFout::TeWeinigRegels);
    b.Regels[1].Credit = E(799999);
    EXPECT_EQ(Controleer(b).fout, BoekstukFout::NietInEvenwicht);
}

// A bank statement from 1250.00 to 1300.00: lines that bring 50.00 in pass and line -1 debits the bank
// 50.00; lines that take 50.00 out have the same size but run the wrong way, and are refused.
TEST(Boekstuk, BankVolgtHetAfschriftMetTeken)
{
    Boekstuk b = Stuk(SoortDagboek::BankGiro, {Regel(8000, {}, Euro(50), SoortBoeking::BetalingVanDebiteur, 9)});
    b.Tegenrekening = 1100;
    b.BeginBedrag = Euro(1250);
    b.EindBedrag = Euro(1300);
    b.Afschriftnummer = 13;
    ASSERT_TRUE(Controleer(b));
    const BoekstukRijen r = Vorm(b);
    EXPECT_EQ(r.Kop.TotaalBedrag, Euro(50));
    EXPECT_EQ(r.Kop.BeginBedrag, Euro(1250));
    EXPECT_EQ(r.Kop.EindBedrag, Euro(1300));
    EXPECT_EQ(r.Kop.Afschriftnummer, 13);
    EXPECT_EQ(r.Regels[0].Debet, Euro(50));
    EXPECT_EQ(r.Regels[0].Relatienummer, 0);
    EXPECT_EQ(r.Regels[1].SoortBoeking, int(SoortBoeking::BetalingVanDebiteur));
    EXPECT_EQ(r.Regels[1].Relatienummer, 9);

    b.Regels[0] = Regel(4000, Euro(50), {});
    EXPECT_EQ(Controleer(b).fout, BoekstukFout::NietInEvenwicht);
}

// A cash document is its lines' balance: line -1 on the side opposite to the lines' net side.
TEST(Boekstuk, KasIsHetSaldoVanDeRegels)
{
    Boekstuk b = Stuk(SoortDagboek::Kas, {Regel(4000, Euro(30), {}), Regel(8000, {}, Euro(10))});
    ASSERT_TRUE(Controleer(b));
    const BoekstukRijen r = Vorm(b);
    EXPECT_EQ(r.Kop.TotaalBedrag, Euro(-20));
    EXPECT_EQ(r.Regels[0].Credit, Euro(20));
    EXPECT_TRUE(InEvenwicht(r.Regels));
}

TEST(Boekstuk, FoutenVanEenRegel)
{
    Boekstuk b = Stuk(SoortDagboek::Kas, {Regel(4000, Euro(30), {}), Regel(8000, Euro(1), Euro(10))});
    EXPECT_EQ(Controleer(b).fout, BoekstukFout::TweeZijden);
    EXPECT_EQ(Controleer(b).regel, 2);
    b.Regels[1] = Regel(0, {}, Euro(10));
    EXPECT_EQ(Controleer(b).fout, BoekstukFout::GeenRekening);
    EXPECT_EQ(Controleer(b).regel, 2);
    b.Regels.clear();
    EXPECT_EQ(Controleer(b).fout, BoekstukFout::TeWeinigRegels);
}

// Every document the check accepts is stored in balance: line -1 first, lines 1..n without gaps, one
// side per line, every line with the document's date.
TEST(Boekstuk, ElkAanvaardBoekstukIsInEvenwicht)
{
    std::mt19937 rnd(20241001);
    std::uniform_int_distribution<int> soort(0, 4), aantal(1, 6), bedrag(-500000, 5000000), zijde(0, 1);
    int aanvaard = 0;
    for (int i = 0; i < 2000; ++i) {
        std::vector<Boekingsregel> regels;
        const int n = aantal(rnd);
        for (int k = 0; k < n; ++k) {
            const db::Currency a = E(bedrag(rnd));
            regels.push_back(zijde(rnd) ? Regel(4000 + k, a, {}) : Regel(8000 + k, {}, a));
        }
        Boekstuk b = Stuk(SoortDagboek(soort(rnd)), regels);
        const db::Currency saldo = Saldo(b.Regels);
        // The amount typed: usually what the lines give, sometimes off by a little or a lot.
        const db::Currency afwijking = E(std::uniform_int_distribution<int>(-150, 150)(rnd));
        b.Bedrag = (zijde(rnd) ? saldo : db::Currency{} - saldo) + afwijking;
        b.BeginBedrag = E(bedrag(rnd));
        b.EindBedrag = b.BeginBedrag + saldo + afwijking;
        if (b.Soort == SoortDagboek::Memoriaal && zijde(rnd)) // a memorial document closes on itself
            b.Regels.push_back(saldo.units > 0 ? Regel(9000, saldo, {}) : Regel(9000, {}, db::Currency{} - saldo));
        if (!Controleer(b))
            continue;
        ++aanvaard;
        const BoekstukRijen r = Vorm(b);
        ASSERT_TRUE(InEvenwicht(r.Regels)) << i;
        ASSERT_EQ(r.Regels.size(), b.Regels.size() + 1);
        EXPECT_EQ(r.Regels[0].Regelnummer, TegenRegel);
        for (size_t k = 1; k < r.Regels.size(); ++k)
            EXPECT_EQ(r.Regels[k].Regelnummer, int(k));
        for (const Boekingsregel& l : r.Regels) {
            EXPECT_TRUE(l.Debet.units == 0 || l.Credit.units == 0);
            EXPECT_EQ(l.Invoerdatum, b.Invoerdatum);
        }
    }
    EXPECT_GT(aanvaard, 500);
}

} // namespace
