// The payment agenda's engine: typed amounts, the sign of a planned amount, the dates of a series over
// short months and leap years, the projected balance and the repair of broken series.
#include "finance/agenda/agendabedrag.h"
#include "finance/agenda/engine/agendamotor.h"

#include <gtest/gtest.h>

namespace club::agenda {
namespace {

using financien::SoortBoeking;

Currency E(std::int64_t units) { return Currency::fromUnits(units); }

TEST(AgendaBedrag, LeestGetyptExactInTienduizendsten)
{
    struct Geval {
        const char* tekst;
        QChar decimaal, duizendtal;
        std::optional<std::int64_t> units;
    };
    const QChar komma(u','), punt(u'.');
    const Geval gevallen[] = {
        {"12,50", komma, punt, 125000},
        {"1.234,5", komma, punt, 12345000},
        {"  -0,01 ", komma, punt, -100},
        {"0,1", komma, punt, 1000},           // 0.1 has no exact double: read by its digits
        {"12.50", komma, punt, std::nullopt}, // with a decimal comma a point only groups thousands
        {"12.50", punt, komma, 125000},
        {"1,234.56", punt, komma, 12345600},
        {"12,345", komma, punt, std::nullopt}, // three decimals where the box takes two
        {"12,340", komma, punt, 123400},       // a third that is a zero, as the box takes it typed
        {"12,5,0", komma, punt, std::nullopt},
        {"99,99", punt, komma, std::nullopt},  // with a decimal point a comma only groups thousands
        {"", komma, punt, std::nullopt},
        {"-", komma, punt, std::nullopt},
        {"1e3", punt, komma, std::nullopt},
        {"12,", komma, punt, 120000},
        {"9999999999999", punt, komma, 99999999999990000},
        {"10000000000000", punt, komma, std::nullopt}, // beyond 13 integer digits
        {"1.23.456", punt, komma, std::nullopt},
    };
    for (const Geval& g : gevallen) {
        const std::optional<Currency> b = LeesBedrag(QString::fromUtf8(g.tekst), g.decimaal, g.duizendtal);
        ASSERT_EQ(b.has_value(), g.units.has_value()) << g.tekst;
        if (b)
            EXPECT_EQ(b->units, *g.units) << g.tekst;
    }
    EXPECT_EQ(LeesBedrag(u"0,1234", u',', u'.', 4)->units, 1234);
}

TEST(AgendaBedrag, TekstMetTweeDecimalenEnTerug)
{
    EXPECT_EQ(BedragTekst(E(125000), u','), QStringLiteral("12,50"));
    EXPECT_EQ(BedragTekst(E(-500000), u'.'), QStringLiteral("-50.00"));
    EXPECT_EQ(BedragTekst(E(1000050), u'.'), QStringLiteral("100.01")); // a half cent away from zero
    EXPECT_EQ(BedragTekst(E(-49), u'.'), QStringLiteral("0.00"));       // no minus before a shown zero
    for (std::int64_t cent : {0LL, 1LL, -1LL, 99LL, 123456LL, -987654321LL})
        EXPECT_EQ(LeesBedrag(BedragTekst(E(cent * 100), u','), u',', u'.')->units, cent * 100);
}

TEST(AgendaBedrag, TekenVolgtDeKantVanDeRekening)
{
    const Currency vijftig = E(500000);
    // A bank account (debit) with the side Credit: money goes out.
    EXPECT_EQ(GetekendBedrag(vijftig, DebetCredit::Credit, false), E(-500000));
    EXPECT_EQ(GetekendBedrag(vijftig, DebetCredit::Debet, false), vijftig);
    EXPECT_EQ(GetekendBedrag(vijftig, DebetCredit::Credit, true), vijftig);
    EXPECT_EQ(GetekendBedrag(E(-500000), DebetCredit::Debet, true), E(-500000));
    EXPECT_EQ(StandaardKant(SoortBoeking::Standaard, false), DebetCredit::Debet);
    EXPECT_EQ(StandaardKant(SoortBoeking::BetalingVanDebiteur, true), DebetCredit::Credit);
    EXPECT_EQ(StandaardKant(SoortBoeking::BetalingAanCrediteur, false), DebetCredit::Credit);
    EXPECT_EQ(StandaardKant(SoortBoeking::BetalingAanCrediteur, true), DebetCredit::Debet);
}

std::vector<QDate> Datums(std::initializer_list<const char*> ts)
{
    std::vector<QDate> d;
    for (const char* t : ts)
        d.push_back(QDate::fromString(QString::fromLatin1(t), Qt::ISODate));
    return d;
}

TEST(AgendaReeks, HerhalingenTotHetVolgendeSeizoen)
{
    const Seizoen september = SeizoenVan(2020, 9);
    const Seizoen januari = SeizoenVan(2020, 1);
    struct Geval {
        const char* eerste;
        Frequentie f;
        Seizoen s;
        std::vector<QDate> verwacht;
    };
    const Geval gevallen[] = {
        {"2020-11-15", Frequentie::Kwartaal, september, Datums({"2021-02-15", "2021-05-15", "2021-08-15"})},
        {"2020-03-15", Frequentie::Maandelijks, januari,
         Datums({"2020-04-15", "2020-05-15", "2020-06-15", "2020-07-15", "2020-08-15", "2020-09-15", "2020-10-15",
                 "2020-11-15", "2020-12-15"})},
        // Day 31 kept valid: every repeat counted from the first date, so 30 April does not make 30 May.
        {"2021-01-31", Frequentie::Maandelijks, september,
         Datums({"2021-02-28", "2021-03-31", "2021-04-30", "2021-05-31", "2021-06-30", "2021-07-31", "2021-08-31"})},
        // A leap year has 29 February; quarterly from 30 November.
        {"2019-11-30", Frequentie::Kwartaal, SeizoenVan(2019, 9), Datums({"2020-02-29", "2020-05-30", "2020-08-30"})},
        {"2020-11-29", Frequentie::Kwartaal, september, Datums({"2021-02-28", "2021-05-29", "2021-08-29"})},
        // A date of the year after the season has no repeats; single and yearly rows never have any.
        {"2021-10-15", Frequentie::Maandelijks, september, {}},
        {"2020-10-15", Frequentie::Jaarlijks, september, {}},
        {"2020-10-15", Frequentie::Eenmalig, september, {}},
        // The last day of the season repeats nothing after it.
        {"2021-08-31", Frequentie::Maandelijks, september, {}},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Herhalingen(QDate::fromString(QString::fromLatin1(g.eerste), Qt::ISODate), g.f, g.s), g.verwacht) << g.eerste;
    EXPECT_EQ(Herhalingen(QDate(2020, 10, 15), Frequentie::Maandelijks, september).size(), 10u);
}

// Every series, over every start day of a season: the repeats lie after the start and before the next
// season, one or three months apart, on the start's day or the month's last day when it lacks it.
TEST(AgendaReeks, EigenschappenOverElkeStartdag)
{
    for (int maand : {1, 7, 9}) {
        const Seizoen s = SeizoenVan(2023, maand); // 2024 is a leap year
        for (QDate d = s.begin; d < s.volgende; d = d.addDays(1))
            for (Frequentie f : {Frequentie::Kwartaal, Frequentie::Maandelijks}) {
                const std::vector<QDate> h = Herhalingen(d, f, s);
                const int stap = financien::MaandenTussen(f);
                QDate vorige = d;
                for (size_t k = 0; k < h.size(); ++k) {
                    ASSERT_GT(h[k], vorige);
                    ASSERT_LT(h[k], s.volgende);
                    const int maanden = (h[k].year() - d.year()) * 12 + h[k].month() - d.month();
                    ASSERT_EQ(maanden, int(k + 1) * stap);
                    ASSERT_EQ(h[k].day(), std::min(d.day(), h[k].daysInMonth()));
                    vorige = h[k];
                }
                // The next step would reach the next season.
                ASSERT_GE(MaandenNa(d, int(h.size() + 1) * stap), s.volgende);
            }
    }
}

TEST(AgendaReeks, SeizoensgrenzenVanDeDatum)
{
    const Seizoen s = SeizoenVan(2020, 9);
    EXPECT_FALSE(BuitenSeizoen(QDate(2021, 9, 1), s)); // the next season's first day is accepted
    EXPECT_TRUE(BuitenSeizoen(QDate(2020, 8, 31), s));
    EXPECT_TRUE(BuitenSeizoen(QDate(2021, 9, 2), s));
    EXPECT_EQ(SeizoenVan(2020, 0).begin, QDate(2020, 1, 1));
}

TEST(AgendaReeks, LosseReeksenWordenJaarlijks)
{
    // 1 heads a series with repeat 2; 3 heads one whose repeats are gone; 5 repeats the deleted 4;
    // 6 is a single row.
    const std::vector<Reeksschakel> rijen{{1, 1}, {2, 1}, {3, 3}, {5, 4}, {6, 0}};
    EXPECT_EQ(LosseReeksrijen(rijen), (std::vector<int>{3, 5}));
    EXPECT_TRUE(LosseReeksrijen({{1, 1}, {2, 1}, {3, 1}}).empty());
}

TEST(AgendaProjectie, BeginsaldoInDeRichtingVanDeRekening)
{
    // A bank account (debit) with a debit opening balance of 250.00, stored as -250.
    AgendaRekening bank{true, false, E(-2500000)};
    EXPECT_EQ(BeginSaldo(bank, {}), E(2500000));
    EXPECT_EQ(BeginSaldo(bank, {{E(100000), {}}, {{}, E(300000)}}), E(2300000));
    AgendaRekening crediteuren{true, true, E(1000000)};
    EXPECT_EQ(BeginSaldo(crediteuren, {{E(100000), {}}}), E(900000));
    EXPECT_EQ(BeginSaldo(AgendaRekening{}, {{E(100000), {}}}), E(100000));
    EXPECT_EQ(RegelBedrag(bank, {{}, E(70000)}), E(-70000));
    EXPECT_EQ(RegelBedrag(crediteuren, {E(70000), {}}), E(-70000));
    EXPECT_EQ(RegelBedrag(AgendaRekening{}, {E(70000), {}}), Currency{});
}

TEST(AgendaProjectie, LopendSaldoEnGrafiek)
{
    const Seizoen s = SeizoenVan(2020, 9);
    const AgendaRekening bank{true, false, E(-1000000)}; // 100.00 on the bank
    // Empty: two points at the begin balance.
    const Projectie leeg = Projecteer(bank, s, {}, {}, {});
    EXPECT_EQ(leeg.eind, E(1000000));
    ASSERT_EQ(leeg.grafiek.size(), 2u);
    EXPECT_EQ(leeg.grafiek[0].datum, s.begin);
    EXPECT_EQ(leeg.grafiek[1].datum, s.volgende);
    EXPECT_EQ(leeg.grafiek[1].saldo, E(1000000));

    const std::vector<GeplandeRij> gepland{
        {1, 1, 0, 0, QDate(2020, 11, 1), E(-300000)}, // a series' first row
        {2, 1, 0, 0, QDate(2020, 10, 1), E(-300000)}, // its repeat
        {3, 0, 4, 7, QDate(2020, 10, 1), E(500000)},  // booked
    };
    const std::vector<std::pair<QDate, Mutatie>> geboekt{{QDate(2020, 9, 15), {{}, E(2000000)}}};
    const Projectie p = Projecteer(bank, s, {}, gepland, geboekt);
    ASSERT_EQ(p.regels.size(), 4u);
    EXPECT_EQ(p.regels[0].toestand, Toestand::Geboekt);
    EXPECT_EQ(p.regels[0].saldo, E(-1000000)); // red in the list
    EXPECT_EQ(p.regels[1].toestand, Toestand::Gepland);
    EXPECT_EQ(p.regels[1].bron, 1);
    EXPECT_EQ(p.regels[2].toestand, Toestand::GeplandGeboekt);
    EXPECT_EQ(p.regels[3].toestand, Toestand::ReeksBegin);
    EXPECT_EQ(p.eind, E(1000000 - 2000000 - 300000 + 500000 - 300000));
    EXPECT_EQ(p.grafiek.size(), p.regels.size() + 2);
    EXPECT_EQ(p.grafiek.back().saldo, p.eind);
    Currency som = p.begin;
    for (const Agendaregel& r : p.regels)
        som += r.bedrag;
    EXPECT_EQ(som, p.eind);
    EXPECT_EQ(VolgendeRegel(financien::TegenRegel), 1);
    EXPECT_EQ(VolgendeRegel(2), 3);
}

// A control line shows as the parts its counter lines move the account by, each with its own amount,
// only where they add up to the control line.
TEST(AgendaProjectie, TegenpostenVanEenAfschrift)
{
    // Money in 120 and out 300: the bank credited 180 on the control line.
    const Mutatie controle{{}, E(1800000)};
    const std::optional<std::vector<Mutatie>> delen = Tegenposten(controle, {{{}, E(1200000)}, {E(3000000), {}}});
    ASSERT_TRUE(delen);
    ASSERT_EQ(delen->size(), 2u);
    const AgendaRekening bank{true, false, {}};
    EXPECT_EQ(RegelBedrag(bank, (*delen)[0]), E(1200000));
    EXPECT_EQ(RegelBedrag(bank, (*delen)[1]), E(-3000000));
    EXPECT_EQ(RegelBedrag(bank, (*delen)[0]) + RegelBedrag(bank, (*delen)[1]), RegelBedrag(bank, controle));
    EXPECT_FALSE(Tegenposten(controle, {{{}, E(1200000)}, {E(2000000), {}}})) << "out of balance";
    EXPECT_FALSE(Tegenposten(controle, {})) << "no counter line";
}

} // namespace
} // namespace club::agenda
