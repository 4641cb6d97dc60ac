// The statements' engine: the balance, the income statement, the open items and the bookings per
// account from accounts and lines, and over seeded random books the rules that tie them together.

#include "finance/engine/boekstuk.h"
#include "finance/rapporten/engine/overzichten.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

namespace club::financien::rapporten {
namespace {

db::Currency E(double euro) { return db::Currency::fromUnits(qint64(euro * 10000 + (euro < 0 ? -0.5 : 0.5))); }
const QDate Dag(2020, 3, 15);

Regel Lijn(qint64 rekening, double debet, double credit, QDate datum = Dag, int relatie = 0)
{
    Regel r;
    r.rekening = rekening;
    r.datum = datum;
    r.debet = E(debet);
    r.credit = E(credit);
    r.relatie = relatie;
    return r;
}

TEST(RapportenMotor, EenRijAlleenBijEenVerschilVanEenCent)
{
    struct Geval {
        double debet, credit;
        std::optional<std::pair<double, double>> netto;
    };
    const Geval gevallen[] = {
        {150, 150, std::nullopt},  {150, 100, std::pair{50.0, 0.0}}, {0, 80, std::pair{0.0, 80.0}},
        {10.004, 10, std::nullopt}, {10.01, 10, std::pair{0.01, 0.0}}, {10, 10.0099, std::nullopt},
    };
    for (const Geval& g : gevallen) {
        const std::optional<Kant> n = Netto(E(g.debet), E(g.credit));
        ASSERT_EQ(n.has_value(), g.netto.has_value()) << g.debet << " " << g.credit;
        if (n) {
            EXPECT_EQ(n->debet, E(g.netto->first));
            EXPECT_EQ(n->credit, E(g.netto->second));
        }
    }
}

TEST(RapportenMotor, Balans)
{
    const std::vector<Rekening> rekeningen = {
        {1100, SoortRekening::Balans, QStringLiteral(" Bank "), E(-250)},
        {1000, SoortRekening::Balans, QStringLiteral("Kas"), E(250)},
        {1200, SoortRekening::Balans, QStringLiteral("Heffen elkaar op"), E(100)},
        {8000, SoortRekening::Resultaat, QStringLiteral("Contributie"), {}},
    };
    // The opening amounts alone: credit 250.00 and debit 250.00, in order of number, sides equal.
    Overzicht o = Balans(rekeningen, {Lijn(1200, 100, 0), Lijn(8000, 0, 999)});
    ASSERT_EQ(o.rijen.size(), 2u);
    EXPECT_EQ(o.rijen[0].rekening, 1000);
    EXPECT_EQ(o.rijen[0].bedrag.credit, E(250));
    EXPECT_EQ(o.rijen[1].omschrijving, QStringLiteral("Bank"));
    EXPECT_EQ(o.rijen[1].bedrag.debet, E(250));
    EXPECT_EQ(o.uitkomst, Uitkomst::Evenwicht);
    EXPECT_EQ(o.totaal, E(250));

    // Debit rows of 1,200.00 against credit rows of 1,000.00: a profit of 200.00 in the credit column.
    o = Balans({{1, SoortRekening::Balans, {}, E(-1200)}, {2, SoortRekening::Balans, {}, E(1000)}}, {});
    EXPECT_EQ(o.uitkomst, Uitkomst::Winst);
    EXPECT_EQ(o.verschil.credit, E(200));
    EXPECT_EQ(o.verschil.debet, db::Currency{});
    EXPECT_EQ(o.totaal, E(1200));
    // The other way round a loss in the debit column; a difference below a cent is none.
    o = Balans({{1, SoortRekening::Balans, {}, E(-1000)}, {2, SoortRekening::Balans, {}, E(1200)}}, {});
    EXPECT_EQ(o.uitkomst, Uitkomst::Verlies);
    EXPECT_EQ(o.verschil.debet, E(200));
    o = Balans({{1, SoortRekening::Balans, {}, E(-1000)}, {2, SoortRekening::Balans, {}, E(1000.005)}}, {});
    EXPECT_EQ(o.uitkomst, Uitkomst::Evenwicht);
}

TEST(RapportenMotor, ResultatenOverEenPeriode)
{
    const std::vector<Rekening> rekeningen = {
        {8000, SoortRekening::Resultaat, QStringLiteral("Contributie"), {}},
        {4000, SoortRekening::Resultaat, QStringLiteral("Zaalhuur"), {}},
        {1000, SoortRekening::Balans, QStringLiteral("Kas"), E(-50)},
    };
    const QDate van(2019, 7, 1), tot(2020, 3, 15);
    const std::vector<Regel> regels = {
        Lijn(8000, 0, 500, tot),                  // on the last day: counts
        Lijn(4000, 300, 0, van),                  // on the first day: counts
        Lijn(4000, 1000, 0, van.addDays(-1)),     // before the range
        Lijn(8000, 0, 1000, tot.addDays(1)),      // after it
        Lijn(4000, 1000, 0, QDate()),             // without a date
        Lijn(1000, 500, 0, tot),                  // a balance account
    };
    Overzicht o = Resultaten(rekeningen, regels, van, tot);
    ASSERT_EQ(o.rijen.size(), 2u);
    EXPECT_EQ(o.rijen[0].rekening, 4000);
    EXPECT_EQ(o.rijen[0].bedrag.debet, E(300));
    EXPECT_EQ(o.rijen[1].bedrag.credit, E(500));
    EXPECT_EQ(o.uitkomst, Uitkomst::Winst);
    EXPECT_EQ(o.verschil.debet, E(200));
    EXPECT_EQ(o.totaal, E(500));

    // Equal sides: a profit of 0.00; a larger debit side: a loss in the credit column.
    o = Resultaten(rekeningen, {Lijn(8000, 0, 300), Lijn(4000, 300, 0)}, van, tot);
    EXPECT_EQ(o.uitkomst, Uitkomst::Winst);
    EXPECT_EQ(o.verschil.debet, db::Currency{});
    o = Resultaten(rekeningen, {Lijn(8000, 0, 100), Lijn(4000, 300, 0)}, van, tot);
    EXPECT_EQ(o.uitkomst, Uitkomst::Verlies);
    EXPECT_EQ(o.verschil.credit, E(200));
    EXPECT_EQ(o.totaal, E(300));
    // Lines outside the range: the account has no row.
    o = Resultaten(rekeningen, {Lijn(8000, 0, 100, van.addDays(-1))}, van, tot);
    EXPECT_TRUE(o.rijen.empty());
}

TEST(RapportenMotor, OpenstaandePostenPerSoortRelatie)
{
    const std::vector<Relatie> relaties = {
        {1, SoortRelatie::Debiteur, SoortDebiteur::Lid, QStringLiteral("Aal"), QStringLiteral("Jan van der")},
        {2, SoortRelatie::Crediteur, SoortDebiteur::Overig, QStringLiteral("Bakker BV"), {}},
        {3, SoortRelatie::Debiteur, SoortDebiteur::Overig, QStringLiteral("Gemeente"), {}},
        {4, SoortRelatie::Debiteur, SoortDebiteur::Lid, QStringLiteral("Quitte"), {}},
        {5, SoortRelatie::Debiteur, SoortDebiteur::Lid, QStringLiteral("Zonder regels"), {}},
    };
    const std::vector<Regel> regels = {
        Lijn(1300, 150, 0, Dag, 1), Lijn(1100, 0, 100, Dag, 1), // 50.00 still due
        Lijn(1600, 0, 80, Dag, 2),                              // a creditor's invoice: 80.00 to pay
        Lijn(1300, 20, 0, Dag, 3),
        Lijn(1300, 150, 0, Dag, 4), Lijn(1100, 0, 150, Dag, 4), // paid
        Lijn(1100, 0, 99, Dag, 0),                              // no relation
    };
    struct Geval {
        SoortOverzicht soort;
        std::vector<int> relaties;
    };
    for (const Geval& g : {Geval{SoortOverzicht::Alle, {1, 2, 3}}, Geval{SoortOverzicht::Debiteuren, {1, 3}},
                           Geval{SoortOverzicht::Crediteuren, {2}}, Geval{SoortOverzicht::LedenDebiteuren, {1}},
                           Geval{SoortOverzicht::OverigeDebiteuren, {3}}}) {
        const OpenPosten o = OpenstaandePosten(relaties, regels, g.soort);
        std::vector<int> nummers;
        for (const OpenPost& p : o.rijen)
            nummers.push_back(p.relatie);
        EXPECT_EQ(nummers, g.relaties) << int(g.soort);
    }
    const OpenPosten alle = OpenstaandePosten(relaties, regels, SoortOverzicht::Alle);
    EXPECT_EQ(alle.rijen[0].bedrag.debet, E(50));
    EXPECT_EQ(alle.rijen[0].voornaam, QStringLiteral("Jan van der"));
    EXPECT_EQ(alle.rijen[1].bedrag.credit, E(80));
    EXPECT_EQ(alle.totaalDebet, E(70));
    EXPECT_EQ(alle.totaalCredit, E(80));
    EXPECT_EQ(VoornaamMetVoorvoegsel(QStringLiteral("Jan"), QStringLiteral("van der")), QStringLiteral("Jan van der"));
    EXPECT_EQ(VoornaamMetVoorvoegsel(QStringLiteral("Jan"), {}), QStringLiteral("Jan"));
}

TEST(RapportenMotor, BoekingenPerRekening)
{
    std::vector<Regel> regels = {
        Lijn(1200, 100, 30, QDate(2020, 2, 1)), // both sides: 70.00 to the debit total
        Lijn(1100, -20, 0, QDate(2020, 1, 5)),  // a negative debit shows as credit
        Lijn(1200, 0, 10, QDate(2020, 1, 1)),
        Lijn(0, 0, 0, QDate(2020, 1, 1)),       // a memorial document's control line
        Lijn(1100, 0, -5, QDate(2020, 1, 4)),   // a negative credit shows as debit
    };
    regels[1].boekstuk = 7;
    regels[1].omschrijving = QStringLiteral("  Terugbetaling ");
    Boekingen b = BoekingenPerRekening(regels, 0);
    // Account 0 first and without an account row; then 1100 and 1200, each opened by its row, by date.
    ASSERT_EQ(b.rijen.size(), 7u);
    EXPECT_FALSE(b.rijen[0].kop);
    EXPECT_EQ(b.rijen[0].rekening, 0);
    EXPECT_TRUE(b.rijen[1].kop);
    EXPECT_EQ(b.rijen[1].rekening, 1100);
    EXPECT_EQ(b.rijen[2].debet, E(5));
    EXPECT_FALSE(b.rijen[2].credit);
    EXPECT_EQ(b.rijen[3].credit, E(20));
    EXPECT_FALSE(b.rijen[3].debet);
    EXPECT_EQ(b.rijen[3].omschrijving, QStringLiteral("Terugbetaling"));
    EXPECT_EQ(b.rijen[3].boekstuk, 7);
    EXPECT_TRUE(b.rijen[4].kop);
    EXPECT_EQ(b.rijen[5].datum, QDate(2020, 1, 1));
    EXPECT_EQ(b.rijen[6].debet, E(100));
    EXPECT_EQ(b.rijen[6].credit, E(30));
    EXPECT_EQ(b.totaalDebet, E(5 + 70));
    EXPECT_EQ(b.totaalCredit, E(20 + 10));

    // One account: its lines alone, without an account row.
    b = BoekingenPerRekening(regels, 1200);
    ASSERT_EQ(b.rijen.size(), 2u);
    EXPECT_FALSE(b.rijen[0].kop);
    EXPECT_EQ(b.totaalDebet, E(70));
    EXPECT_EQ(b.totaalCredit, E(10));
}

// ---- Seeded random books ---------------------------------------------------------------------------

// A season's books made of random documents as the booking dialogs shape them: sales invoices to
// debtors and their payments, purchase invoices of creditors and what the club pays them, cash and
// memorial documents; the opening amounts add up to 0.
struct RandomBoeken {
    std::vector<Rekening> rekeningen;
    std::vector<Regel> regels;
    std::map<int, db::Currency> gefactureerd, betaald; // per relation
};

enum : qint64 { Kas = 1000, Bank = 1100, Debiteuren = 1300, Crediteuren = 1600, Vermogen = 900, Kontributie = 8000, Zaal = 4000, Kosten = 4100 };

RandomBoeken MaakBoeken(unsigned zaad, int documenten)
{
    std::mt19937 rnd(zaad);
    auto bedrag = [&](int max) { return db::Currency::fromUnits(qint64(std::uniform_int_distribution<int>(1, max * 100)(rnd)) * 100); };
    auto kies = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rnd); };
    RandomBoeken b;
    const db::Currency kas = bedrag(500), bank = bedrag(5000);
    b.rekeningen = {{Kas, SoortRekening::Balans, QStringLiteral("Kas"), db::Currency{} - kas},
                    {Bank, SoortRekening::Balans, QStringLiteral("Bank"), db::Currency{} - bank},
                    {Debiteuren, SoortRekening::Balans, QStringLiteral("Debiteuren"), {}},
                    {Crediteuren, SoortRekening::Balans, QStringLiteral("Crediteuren"), {}},
                    {Vermogen, SoortRekening::Balans, QStringLiteral("Eigen vermogen"), kas + bank},
                    {Kontributie, SoortRekening::Resultaat, QStringLiteral("Contributie"), {}},
                    {Zaal, SoortRekening::Resultaat, QStringLiteral("Zaalhuur"), {}},
                    {Kosten, SoortRekening::Resultaat, QStringLiteral("Kosten"), {}}};
    auto regel = [](qint64 rekening, db::Currency debet, db::Currency credit, int relatie = 0) {
        Boekingsregel r;
        r.Rekeningnummer = rekening;
        r.Debet = debet;
        r.Credit = credit;
        r.Relatienummer = relatie;
        return r;
    };
    const db::Currency nul;
    for (int d = 0; d < documenten; ++d) {
        Boekstuk s;
        s.Boekstuknummer = d + 1;
        s.Invoerdatum = QDate(2019, 7, 1).addDays(kies(365));
        const int debiteur = 1 + kies(5), crediteur = 11 + kies(3);
        switch (kies(6)) {
        case 0: { // a sales invoice of one or two revenue lines
            s.Soort = SoortDagboek::Verkoop;
            s.Tegenrekening = Debiteuren;
            s.Relatienummer = debiteur;
            const db::Currency a = bedrag(200), c = kies(2) ? bedrag(50) : nul;
            s.Regels = {regel(Kontributie, nul, a)};
            if (c > nul)
                s.Regels.push_back(regel(Kosten, nul, c));
            s.Bedrag = a + c;
            b.gefactureerd[debiteur] += a + c;
            break;
        }
        case 1: { // a debtor pays at the bank
            s.Soort = SoortDagboek::BankGiro;
            s.Tegenrekening = Bank;
            const db::Currency a = bedrag(150);
            s.EindBedrag = a;
            Boekingsregel r = regel(Debiteuren, nul, a, debiteur);
            r.SoortBoeking = int(SoortBoeking::BetalingVanDebiteur);
            s.Regels = {r};
            b.betaald[debiteur] += a;
            break;
        }
        case 2: { // a purchase invoice
            s.Soort = SoortDagboek::Inkoop;
            s.Tegenrekening = Crediteuren;
            s.Relatienummer = crediteur;
            const db::Currency a = bedrag(300);
            s.Regels = {regel(Zaal, a, nul)};
            s.Bedrag = a;
            b.gefactureerd[crediteur] += a;
            break;
        }
        case 3: { // the club pays a creditor
            s.Soort = SoortDagboek::BankGiro;
            s.Tegenrekening = Bank;
            const db::Currency a = bedrag(200);
            s.EindBedrag = nul - a;
            Boekingsregel r = regel(Crediteuren, a, nul, crediteur);
            r.SoortBoeking = int(SoortBoeking::BetalingAanCrediteur);
            s.Regels = {r};
            b.betaald[crediteur] += a;
            break;
        }
        case 4: // cash: costs paid and a contribution received
            s.Soort = SoortDagboek::Kas;
            s.Tegenrekening = Kas;
            s.Regels = {regel(Kosten, bedrag(40), nul), regel(Kontributie, nul, bedrag(60))};
            break;
        default: { // memorial: a cost moved between accounts, an amount from the equity
            s.Soort = SoortDagboek::Memoriaal;
            const db::Currency a = bedrag(100);
            if (kies(2))
                s.Regels = {regel(Kosten, a, nul), regel(Zaal, nul, a)};
            else
                s.Regels = {regel(Bank, a, nul), regel(Vermogen, nul, a)};
            break;
        }
        }
        EXPECT_TRUE(Controleer(s)) << "document " << d;
        for (const Boekingsregel& r : Vorm(s).Regels)
            b.regels.push_back({r.Rekeningnummer, r.Invoerdatum, r.Dagboeknummer, r.Boekstuknummer, r.Relatienummer, r.Debet, r.Credit, r.Omschrijving});
    }
    return b;
}

TEST(RapportenMotor, WillekeurigeBoekenSluitenOpElkaarAan)
{
    for (unsigned zaad = 1; zaad <= 200; ++zaad) {
        SCOPED_TRACE(zaad);
        const RandomBoeken b = MaakBoeken(zaad, 1 + int(zaad % 60));

        // The balance balances: with its profit or loss row both columns come to its total.
        const Overzicht balans = Balans(b.rekeningen, b.regels);
        EXPECT_EQ(balans.totaalDebet + balans.verschil.debet, balans.totaal);
        EXPECT_EQ(balans.totaalCredit + balans.verschil.credit, balans.totaal);

        // The income statement over the whole season equals the change in equity the balance shows.
        const Overzicht resultaten = Resultaten(b.rekeningen, b.regels, QDate(2019, 7, 1), QDate(2020, 6, 30));
        EXPECT_EQ(resultaten.totaalDebet + resultaten.verschil.debet, resultaten.totaal);
        EXPECT_EQ(resultaten.totaalCredit + resultaten.verschil.credit, resultaten.totaal);
        const db::Currency winst = resultaten.totaalCredit - resultaten.totaalDebet;
        EXPECT_EQ(balans.totaalDebet - balans.totaalCredit, winst);
        if (winst > db::Currency{})
            EXPECT_EQ(balans.uitkomst, Uitkomst::Winst);
        else if (winst < db::Currency{})
            EXPECT_EQ(balans.uitkomst, Uitkomst::Verlies);
        else
            EXPECT_EQ(balans.uitkomst, Uitkomst::Evenwicht);
        EXPECT_EQ(balans.verschil.credit + resultaten.verschil.credit, balans.verschil.debet + resultaten.verschil.debet);

        // The open items of a relation are its invoices less its payments.
        std::vector<Relatie> relaties;
        for (int r = 1; r <= 5; ++r)
            relaties.push_back({r, SoortRelatie::Debiteur, SoortDebiteur::Lid, QString::number(r), {}});
        for (int r = 11; r <= 13; ++r)
            relaties.push_back({r, SoortRelatie::Crediteur, SoortDebiteur::Overig, QString::number(r), {}});
        const OpenPosten open = OpenstaandePosten(relaties, b.regels, SoortOverzicht::Alle);
        std::map<int, Kant> getoond;
        for (const OpenPost& p : open.rijen)
            getoond[p.relatie] = p.bedrag;
        for (const Relatie& r : relaties) {
            const db::Currency gefactureerd = b.gefactureerd.count(r.nummer) ? b.gefactureerd.at(r.nummer) : db::Currency{};
            const db::Currency betaald = b.betaald.count(r.nummer) ? b.betaald.at(r.nummer) : db::Currency{};
            const db::Currency open_ = gefactureerd - betaald;
            if (open_ == db::Currency{}) {
                EXPECT_EQ(getoond.count(r.nummer), 0u) << r.nummer;
                continue;
            }
            ASSERT_EQ(getoond.count(r.nummer), 1u) << r.nummer;
            const Kant k = getoond[r.nummer];
            // A debtor owes on the debit side, the club owes a creditor on the credit side.
            const db::Currency teBetalen = r.soort == SoortRelatie::Debiteur ? k.debet - k.credit : k.credit - k.debet;
            EXPECT_EQ(teBetalen, open_) << r.nummer;
        }

        // The bookings per account add up to the same nets as the lines: every line once.
        const Boekingen alle = BoekingenPerRekening(b.regels, 0);
        db::Currency debet, credit;
        for (const Regel& g : b.regels) {
            debet += g.debet;
            credit += g.credit;
        }
        EXPECT_EQ(alle.totaalDebet - alle.totaalCredit, debet - credit);
        EXPECT_EQ(debet, credit); // every document balances exactly
    }
}

} // namespace
} // namespace club::financien::rapporten
