// The payment agenda over a database: adding planned transactions with their series (and a failure
// halfway that leaves nothing), changing and deleting them, the agenda of an account with its repair of
// broken series, and booking a planned transaction as a balanced document of the bank day book.
#include "boekenpen.h"
#include "clubbouwer.h"
#include "database/schema.h"
#include "finance/agenda/agenda.h"
#include "finance/agenda/transactie.h"
#include "finance/tabellen/agenda.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace club::agenda {
namespace {

using namespace financien;
using test::ClubBouwer;

constexpr int Jaar = 2020;
constexpr qint64 Bank = 1100;
constexpr qint64 Kas = 1000;
constexpr qint64 Kosten = 4000;
constexpr qint64 Kontributie = 8000;
constexpr int BankBoek = 4;
constexpr int Memoriaal = 5;
constexpr int Drukkerij = 1; // a creditor with its own account
constexpr int Zonder = 2;    // an other debtor without one

db::Currency Eenheden(std::int64_t units) { return db::Currency::fromUnits(units); }

struct AgendaDb : ::testing::Test {
    test::TempDb t;
    test::ScriptedUi ui;
    TekstTabel teksten{t.db};
    TAlgemeen algemeen;
    TJaargeg jaar;
    Selectie sel;

    AgendaDb()
    {
        schema::CreateSchema(t.db);
        algemeen.Maand = 9;
        sel.HuidigJaar = Jaar;
        sel.BeginMaand = 9;
        sel.HuidigeTaal = TaalNederlands;
        ClubBouwer club(t.db, Jaar);
        club.seizoen();
        auto rekening = [&](qint64 nr, const char* naam, bool credit, db::Currency start = {}) {
            Rekening r;
            r.Rekeningnummer = nr;
            r.Omschrijving = QString::fromLatin1(naam);
            r.CreditStandaard = credit;
            r.Startbedrag = start;
            club.rekening(r);
        };
        rekening(Kas, "Kas", false);
        rekening(Bank, "Bank", false, Eenheden(-10000000)); // 1000.00 on the bank: a debit balance
        rekening(Kosten, "Drukwerk", false);
        rekening(Kontributie, "Contributie", true);
        club.dagboek({3, int(Kas), int(SoortDagboek::Kas), QStringLiteral("Kas")});
        club.dagboek({BankBoek, int(Bank), int(SoortDagboek::BankGiro), QStringLiteral("Bank"), 7, 12});
        club.dagboek({Memoriaal, 0, int(SoortDagboek::Memoriaal), QStringLiteral("Memoriaal")});
        club.relatie({.Relatienummer = Drukkerij, .SoortRelatie = int(SoortRelatie::Crediteur), .Naam = QStringLiteral("Drukkerij")});
        t.db.exec(QStringLiteral("UPDATE Relaties SET StandGrootboekRekening = 4000 WHERE Relatienummer = 1"));
        club.relatie({.Relatienummer = Zonder, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Overig),
                      .Naam = QStringLiteral("Sponsor")});
        // The bank's last statement, number 12 of document 7, closed at 1250.00.
        Kop({BankBoek, 7, QDate(2020, 8, 20), Eenheden(2500000), Eenheden(10000000), Eenheden(12500000), 1, 12});
    }

    // A document's head alone (the builder makes no documents).
    void Kop(const Boekstukkop& k)
    {
        t.db.insertRow(QStringLiteral("Boekstuk"), {{QStringLiteral("Dagboeknummer"), k.Dagboeknummer},
                                                    {QStringLiteral("Jaar"), Jaar},
                                                    {QStringLiteral("Boekstuknummer"), k.Boekstuknummer},
                                                    {QStringLiteral("Invoerdatum"), k.Invoerdatum},
                                                    {QStringLiteral("TotaalBedrag"), QVariant::fromValue(k.TotaalBedrag)},
                                                    {QStringLiteral("BeginBedrag"), QVariant::fromValue(k.BeginBedrag)},
                                                    {QStringLiteral("EindBedrag"), QVariant::fromValue(k.EindBedrag)},
                                                    {QStringLiteral("Valuta"), k.Valuta},
                                                    {QStringLiteral("Afschriftnummer"), k.Afschriftnummer}});
    }
    std::optional<Boekstukkop> LeesKop(int dagboek, int boekstuk)
    {
        const std::optional<BoekstukRijen> r = LeesBoekstukRijen(t.db, Jaar, dagboek, boekstuk);
        return r ? std::optional<Boekstukkop>(r->Kop) : std::nullopt;
    }

    AgendaOmgeving O()
    {
        FormatSettings fs;
        fs.DecimalSeparator = QLatin1Char(',');
        fs.ThousandSeparator = QLatin1Char('.');
        return AgendaOmgeving{Omgeving{t.db, ui, teksten, sel, TProgramma::Schaken, fs, QDate(2020, 10, 1)}, algemeen, jaar};
    }

    TransactieSessie Nieuw(const char* datum, const char* bedrag, DebetCredit kant, Frequentie f, qint64 tegen = Kosten)
    {
        TransactieSessie s = TransactieSessie::Nieuw(O(), Bank);
        s.invoer.datum = QString::fromLatin1(datum);
        s.invoer.bedrag = QString::fromLatin1(bedrag);
        s.invoer.omschrijving = QStringLiteral("Huur");
        s.invoer.kant = kant;
        s.invoer.keuze = tegen;
        s.invoer.frequentie = f;
        return s;
    }
    std::vector<AgendaRij> Rijen() { return AlleBetalingen(t.db, Jaar); }
    int Aantal(const char* tabel) { return t.db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabel))).toInt(); }
};

TEST_F(AgendaDb, ToevoegenSchrijftDeReeksInEenKeer)
{
    TransactieSessie s = Nieuw("15-10-2020", "1.012,50", DebetCredit::Credit, Frequentie::Maandelijks);
    ASSERT_TRUE(s.VoegToe());
    std::vector<AgendaRij> r = Rijen();
    ASSERT_EQ(r.size(), 11u); // October and ten repeats up to August
    EXPECT_EQ(r.front().TotaalBedrag, Eenheden(-10125000)); // money out of a debit account
    EXPECT_EQ(r.back().Invoerdatum, QDate(2021, 8, 15));
    for (const AgendaRij& a : r) {
        EXPECT_EQ(a.OorsprongVolgnr, 1);
        EXPECT_EQ(a.TegenRekening, Kosten);
        EXPECT_EQ(a.Rekeningnummer, Bank);
    }
    EXPECT_TRUE(s.invoer.bedrag.isEmpty());
    EXPECT_FALSE(s.Gewijzigd());
    EXPECT_EQ(s.Toegevoegd(), 11);
    // The next one numbers on after the series.
    TransactieSessie s2 = Nieuw("31-01-2021", "10", DebetCredit::Debet, Frequentie::Kwartaal);
    ASSERT_TRUE(s2.VoegToe());
    r = Rijen();
    ASSERT_EQ(r.size(), 14u);
    EXPECT_EQ(r[11].Volgnummer, 12);
    EXPECT_EQ(r[12].Invoerdatum, QDate(2021, 4, 30));
    EXPECT_EQ(r[13].Invoerdatum, QDate(2021, 7, 31));
    EXPECT_EQ(r[13].OorsprongVolgnr, 12);
    EXPECT_EQ(r[13].TotaalBedrag, Eenheden(100000));
}

TEST_F(AgendaDb, EenFoutHalverwegeLaatNietsAchter)
{
    t.db.exec(QStringLiteral("CREATE TRIGGER weiger BEFORE INSERT ON Betalingsagenda WHEN NEW.Volgnummer = 5 "
                             "BEGIN SELECT RAISE(ABORT, 'schijf vol'); END"));
    TransactieSessie s = Nieuw("15-10-2020", "12,50", DebetCredit::Credit, Frequentie::Maandelijks);
    EXPECT_FALSE(s.VoegToe());
    EXPECT_TRUE(Rijen().empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
    EXPECT_EQ(s.Toegevoegd(), 0);
    EXPECT_TRUE(s.Gewijzigd()); // what was typed is still there
}

TEST_F(AgendaDb, WeigeringenSchrijvenNiets)
{
    struct Geval {
        const char* datum;
        const char* bedrag;
        qint64 keuze;
        SoortBoeking soort;
    };
    const Geval gevallen[] = {
        {"", "10", Kosten, SoortBoeking::Standaard},
        {"31-02-2020", "10", Kosten, SoortBoeking::Standaard}, // no date
        {"15-10-2020", "12.50", Kosten, SoortBoeking::Standaard}, // a point where Dutch writes a comma
        {"15-10-2020", "abc", Kosten, SoortBoeking::Standaard},
        {"15-10-2020", "10", Zonder, SoortBoeking::BetalingVanDebiteur}, // no counter account
    };
    for (const Geval& g : gevallen) {
        ui.messages.clear();
        TransactieSessie s = Nieuw(g.datum, g.bedrag, DebetCredit::Debet, Frequentie::Eenmalig);
        s.ZetSoort(g.soort);
        s.invoer.keuze = g.keuze;
        EXPECT_FALSE(s.VoegToe()) << g.datum << g.bedrag;
        EXPECT_EQ(ui.messages.size(), 1u) << g.datum << g.bedrag;
    }
    // Outside the season the user is asked; No writes nothing, the next season's first day is no question.
    ui.answers = {Answer::No};
    EXPECT_FALSE(Nieuw("31-08-2020", "10", DebetCredit::Debet, Frequentie::Eenmalig).VoegToe());
    EXPECT_TRUE(Rijen().empty());
    EXPECT_TRUE(Nieuw("01-09-2021", "10", DebetCredit::Debet, Frequentie::Maandelijks).VoegToe());
    EXPECT_EQ(Rijen().size(), 1u);
}

TEST_F(AgendaDb, RelatieGeeftDeTegenrekening)
{
    TransactieSessie s = Nieuw("15-10-2020", "80", DebetCredit::Credit, Frequentie::Eenmalig);
    s.ZetSoort(SoortBoeking::BetalingAanCrediteur);
    EXPECT_EQ(s.invoer.kant, DebetCredit::Credit); // a payment to a creditor lowers a debit account
    ASSERT_EQ(s.Keuzes().size(), 1u);
    EXPECT_EQ(s.Keuzes()[0].tekst, QStringLiteral("Drukkerij"));
    ASSERT_TRUE(s.VoegToe());
    const AgendaRij a = Rijen().at(0);
    EXPECT_EQ(a.Relatienummer, Drukkerij);
    EXPECT_EQ(a.TegenRekening, Kosten);
    EXPECT_EQ(a.SoortBoeking, int(SoortBoeking::BetalingAanCrediteur));
}

TEST_F(AgendaDb, WijzigenVanFrequentieEnVanDeReeks)
{
    ASSERT_TRUE(Nieuw("15-10-2020", "10", DebetCredit::Debet, Frequentie::Eenmalig).VoegToe());
    // A single row made monthly: the first of a new series.
    std::optional<TransactieSessie> w = TransactieSessie::Wijzig(O(), 1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->invoer.bedrag, QStringLiteral("10,00"));
    w->invoer.frequentie = Frequentie::Maandelijks;
    ASSERT_TRUE(w->Opslaan());
    EXPECT_EQ(Rijen().size(), 11u);
    EXPECT_EQ(Rijen()[0].OorsprongVolgnr, 1);
    // The amount of the first row, into the repeats too: each keeps its own date.
    std::optional<TransactieSessie> w2 = TransactieSessie::Wijzig(O(), 1);
    w2->invoer.bedrag = QStringLiteral("20");
    ui.answers = {Answer::Yes};
    ASSERT_TRUE(w2->Opslaan());
    for (const AgendaRij& a : Rijen())
        EXPECT_EQ(a.TotaalBedrag, Eenheden(200000));
    EXPECT_EQ(Rijen()[3].Invoerdatum, QDate(2021, 1, 15));
    // A repeat keeps its frequency; its other fields change for itself alone.
    std::optional<TransactieSessie> w3 = TransactieSessie::Wijzig(O(), 4);
    EXPECT_TRUE(w3->FrequentieVast());
    w3->invoer.frequentie = Frequentie::Eenmalig;
    w3->invoer.omschrijving = QStringLiteral("Huur januari");
    ASSERT_TRUE(w3->Opslaan());
    EXPECT_EQ(Rijen()[3].Frequentie, int(Frequentie::Maandelijks));
    EXPECT_EQ(Rijen()[4].Omschrijving, QStringLiteral("Huur"));
    // Back to once: the repeats go.
    std::optional<TransactieSessie> w4 = TransactieSessie::Wijzig(O(), 1);
    w4->invoer.frequentie = Frequentie::Eenmalig;
    ASSERT_TRUE(w4->Opslaan());
    ASSERT_EQ(Rijen().size(), 1u);
    EXPECT_EQ(Rijen()[0].OorsprongVolgnr, 0);
    // An empty field keeps the dialog open and stores nothing.
    std::optional<TransactieSessie> w5 = TransactieSessie::Wijzig(O(), 1);
    w5->invoer.omschrijving.clear();
    EXPECT_FALSE(w5->Opslaan());
    EXPECT_EQ(Rijen()[0].Omschrijving, QStringLiteral("Huur"));
    EXPECT_FALSE(TransactieSessie::Wijzig(O(), 99));
}

TEST_F(AgendaDb, StandaardNaRelatieHoudtGeenRelatie)
{
    TransactieSessie s = Nieuw("15-10-2020", "80", DebetCredit::Credit, Frequentie::Eenmalig);
    s.ZetSoort(SoortBoeking::BetalingAanCrediteur);
    ASSERT_TRUE(s.VoegToe());
    std::optional<TransactieSessie> w = TransactieSessie::Wijzig(O(), 1);
    w->ZetSoort(SoortBoeking::Standaard);
    w->invoer.keuze = Kontributie;
    ASSERT_TRUE(w->Opslaan());
    EXPECT_EQ(Rijen()[0].Relatienummer, 0);
    EXPECT_EQ(Rijen()[0].TegenRekening, Kontributie);
}

TEST_F(AgendaDb, AgendaMetLopendSaldoEnHerstelVanReeksen)
{
    ClubBouwer club(t.db, Jaar);
    // Before the season: counted in the begin balance only, from any day book.
    club.boeking({Memoriaal, 1, TegenRegel, Bank, QDate(2020, 8, 1), 0, Eenheden(500000), {}, QStringLiteral("Rente")});
    // In the season: a booking on the bank from the memorial day book, with its counter line.
    club.boeking({Memoriaal, 2, TegenRegel, Bank, QDate(2020, 9, 10), 0, {}, Eenheden(300000), QStringLiteral("Kosten")});
    club.boeking({Memoriaal, 2, 1, Kosten, QDate(2020, 9, 10), Drukkerij, Eenheden(300000), {}, QStringLiteral("Kosten")});
    ASSERT_TRUE(Nieuw("15-10-2020", "100", DebetCredit::Credit, Frequentie::Kwartaal).VoegToe());
    AgendaOmgeving o = O();
    Agenda a = LeesAgenda(o, Bank);
    EXPECT_EQ(a.begin, Eenheden(10500000));
    ASSERT_EQ(a.rijen.size(), 5u); // the booking and the series of four
    EXPECT_EQ(a.rijen[0].toestand, Toestand::Geboekt);
    EXPECT_EQ(a.rijen[0].relatie, QStringLiteral("Drukkerij")); // from the counter line
    EXPECT_EQ(a.rijen[0].tegenrekening, QStringLiteral("4000"));
    EXPECT_EQ(a.rijen[0].saldo, Eenheden(10200000));
    EXPECT_EQ(a.rijen[1].toestand, Toestand::ReeksBegin);
    EXPECT_EQ(a.rijen[2].toestand, Toestand::Gepland);
    EXPECT_EQ(a.eind, Eenheden(10200000 - 4 * 1000000));
    EXPECT_EQ(a.grafiek.size(), 7u);

    // The first row deleted alone: the repeats become standing yearly items at the next reading.
    ui.answers = {Answer::No};
    ASSERT_TRUE(VerwijderRijen(o, {{1, 0, 0}}));
    a = LeesAgenda(o, Bank);
    ASSERT_EQ(a.rijen.size(), 4u);
    for (const AgendaRij& r : Rijen()) {
        EXPECT_EQ(r.OorsprongVolgnr, 0);
        EXPECT_EQ(r.Frequentie, int(Frequentie::Jaarlijks));
    }
}

TEST_F(AgendaDb, VerwijderenVanEenHeleReeks)
{
    ASSERT_TRUE(Nieuw("15-10-2020", "100", DebetCredit::Credit, Frequentie::Kwartaal).VoegToe());
    ASSERT_TRUE(Nieuw("20-10-2020", "5", DebetCredit::Debet, Frequentie::Eenmalig).VoegToe());
    AgendaOmgeving o = O();
    ui.answers = {Answer::Yes};
    ASSERT_TRUE(VerwijderRijen(o, {{1, 0, 0}}));
    ASSERT_EQ(Rijen().size(), 1u);
    EXPECT_EQ(Rijen()[0].Volgnummer, 5);
    // A booking line without a plan: told, nothing goes.
    ui.messages.clear();
    EXPECT_FALSE(VerwijderRijen(o, {{0, BankBoek, 7}}));
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(AgendaDb, BoekenSchrijftEenSluitendBoekstukInDeBank)
{
    TransactieSessie s = Nieuw("15-10-2020", "80", DebetCredit::Credit, Frequentie::Eenmalig);
    s.ZetSoort(SoortBoeking::BetalingAanCrediteur);
    ASSERT_TRUE(s.VoegToe());
    AgendaOmgeving o = O();
    ui.answers = {Answer::Yes};
    ASSERT_TRUE(BoekTransactie(o, Bank, 1));

    const std::optional<Boekstukkop> kop = LeesKop(BankBoek, 8);
    ASSERT_TRUE(kop);
    EXPECT_EQ(kop->BeginBedrag, Eenheden(12500000)); // the last statement's closing balance
    EXPECT_EQ(kop->EindBedrag, Eenheden(11700000));
    EXPECT_EQ(kop->Afschriftnummer, 13);
    EXPECT_EQ(kop->TotaalBedrag, Eenheden(-800000));
    const std::optional<Boekingsregel> tegen = LeesRegel(t.db, Jaar, BankBoek, 8, TegenRegel);
    const std::optional<Boekingsregel> regel = LeesRegel(t.db, Jaar, BankBoek, 8, 1);
    ASSERT_TRUE(tegen && regel);
    EXPECT_EQ(tegen->Rekeningnummer, Bank);
    EXPECT_EQ(tegen->Credit, Eenheden(800000));
    EXPECT_EQ(regel->Rekeningnummer, Kosten);
    EXPECT_EQ(regel->Debet, Eenheden(800000));
    EXPECT_EQ(regel->Relatienummer, Drukkerij);
    EXPECT_EQ(regel->DebCredRekening, int(RekeningVan::Relatie));
    EXPECT_EQ(tegen->Debet + regel->Debet, tegen->Credit + regel->Credit);
    const std::optional<Dagboek> d = LeesDagboek(t.db, Jaar, BankBoek);
    EXPECT_EQ(d->Laatstingevoerdeboekstuk, 8);
    EXPECT_EQ(d->Laatstingevoerdeafschrift, 13);
    EXPECT_EQ(Rijen()[0].Dagboeknummer, BankBoek);
    EXPECT_EQ(Rijen()[0].Boekstuknummer, 8);
    // Paid on the creditor's own costs account, the payment is an expense of its own: no item of his.
    EXPECT_FALSE(t.db.exists(QStringLiteral("DebCredt"), {{QStringLiteral("Relatienummer"), 1}}));
    // The agenda counts the plan once and not its document.
    const Agenda a = LeesAgenda(o, Bank);
    ASSERT_EQ(a.rijen.size(), 1u);
    EXPECT_EQ(a.rijen[0].toestand, Toestand::GeplandGeboekt);
    // Booked already: told, nothing more.
    ui.messages.clear();
    EXPECT_FALSE(BoekTransactie(o, Bank, 1));
    EXPECT_EQ(ui.messages.size(), 1u);
}

// A youth member debtor (relation 3, member 10: Anna Bos) charged 60.00 on the debtors' account 1200 of
// the sales day book, his contribution on the youth's revenue account 8100.
struct AgendaMetLid : AgendaDb {
    static constexpr qint64 Debiteuren = 1200;
    static constexpr qint64 Jeugd = 8100;
    static constexpr int Bos = 3;

    AgendaMetLid()
    {
        ClubBouwer club(t.db, Jaar);
        for (const auto& [nr, credit] : {std::pair{Debiteuren, false}, std::pair{Jeugd, true}}) {
            Rekening r;
            r.Rekeningnummer = nr;
            r.Omschrijving = QStringLiteral("R%1").arg(nr);
            r.CreditStandaard = credit;
            club.rekening(r);
        }
        jaar.RekeningJeugd = Jeugd;
        club.dagboek({2, int(Debiteuren), int(SoortDagboek::Verkoop), QStringLiteral("Verkoop")});
        club.speler(10, QStringLiteral("Anna"), QStringLiteral("Bos"), {.lidnr = 10, .soortLid = int(SoortLid::Jeugd)});
        club.relatie({.Relatienummer = Bos, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = 10});
        club.boeking({2, 1, TegenRegel, Debiteuren, QDate(2020, 9, 15), Bos, Eenheden(600000), {}, QStringLiteral("Contributie Anna Bos")});
        club.boeking({2, 1, 1, Jeugd, QDate(2020, 9, 15), 0, {}, Eenheden(600000), QStringLiteral("Contributie")});
        HerbouwRelatieTotalen(test::Pen(t.db, QDate(2020, 9, 15)), Jaar);
    }
    // What the lines of season `Jaar` on `rekening` come to, debit less credit.
    qint64 Stand(qint64 rekening)
    {
        return t.db.scalar(QStringLiteral("SELECT SUM(COALESCE(Debet, 0) - COALESCE(Credit, 0)) FROM Boeking WHERE Jaar = 2020 AND Rekeningnummer = %1").arg(rekening))
            .toLongLong();
    }
    // What relation `relatie` still owes by its total, debit less credit.
    qint64 Open(int relatie)
    {
        return t.db.scalar(QStringLiteral("SELECT COALESCE(Debet, 0) - COALESCE(Credit, 0) FROM DebCredt WHERE Relatienummer = %1").arg(relatie)).toLongLong();
    }
};

// A planned payment from a member debtor clears the debtors' account his contribution was charged to,
// as a bank document books it: planned on it, and booked on it also where an older plan names his
// revenue account. The debtors' account then stands at his open item, the revenue as charged.
TEST_F(AgendaMetLid, BetalingVanLidOpDeDebiteurenrekening)
{
    TransactieSessie s = Nieuw("20-10-2020", "60", DebetCredit::Debet, Frequentie::Eenmalig);
    s.ZetSoort(SoortBoeking::BetalingVanDebiteur);
    s.invoer.keuze = Bos;
    ASSERT_TRUE(s.VoegToe());
    EXPECT_EQ(Rijen().at(0).TegenRekening, Debiteuren);
    t.db.exec(QStringLiteral("UPDATE Betalingsagenda SET TegenRekening = 8100"));
    AgendaOmgeving o = O();
    ui.answers = {Answer::Yes};
    ASSERT_TRUE(BoekTransactie(o, Bank, 1));
    const std::optional<Boekingsregel> regel = LeesRegel(t.db, Jaar, BankBoek, 8, 1);
    ASSERT_TRUE(regel);
    EXPECT_EQ(regel->Rekeningnummer, Debiteuren);
    EXPECT_EQ(regel->Credit, Eenheden(600000));
    EXPECT_EQ(regel->Relatienummer, Bos);
    EXPECT_EQ(Rijen().at(0).TegenRekening, Debiteuren) << "the plan names what was booked";
    // The relation's total moved by the payment alone, and the debtors' account with it.
    EXPECT_EQ(t.db.scalar(QStringLiteral("SELECT Debet FROM DebCredt WHERE Relatienummer = 3")).toLongLong(), 600000);
    EXPECT_EQ(t.db.scalar(QStringLiteral("SELECT Credit FROM DebCredt WHERE Relatienummer = 3")).toLongLong(), 600000);
    EXPECT_EQ(Stand(Debiteuren), Open(Bos));
    EXPECT_EQ(Stand(Jeugd), -600000) << "the result is not raised by the payment";
}

// A statement of two lines, 120.00 in from Bos on the debtors' account and 300.00 out to the printer on
// costs, shows each line with its own relation, account and amount: the rows of the statement add up to
// what it moved the bank by. A statement out of balance shows its total alone.
TEST_F(AgendaMetLid, AfschriftMetTweeRegelsToontElkeRegel)
{
    ClubBouwer club(t.db, Jaar);
    Kop({BankBoek, 8, QDate(2020, 10, 5), Eenheden(-1800000), Eenheden(12500000), Eenheden(10700000), 1, 13});
    club.boeking({BankBoek, 8, TegenRegel, Bank, QDate(2020, 10, 5), 0, {}, Eenheden(1800000), QStringLiteral("Afschrift 13")});
    club.boeking({BankBoek, 8, 1, Debiteuren, QDate(2020, 10, 5), Bos, {}, Eenheden(1200000), QStringLiteral("Contributie Anna Bos")});
    club.boeking({BankBoek, 8, 2, Kosten, QDate(2020, 10, 5), Drukkerij, Eenheden(3000000), {}, QString()});
    Kop({BankBoek, 9, QDate(2020, 10, 6), Eenheden(-1000000), Eenheden(10700000), Eenheden(9700000), 1, 14});
    club.boeking({BankBoek, 9, TegenRegel, Bank, QDate(2020, 10, 6), 0, {}, Eenheden(1000000), QStringLiteral("Afschrift 14")});
    club.boeking({BankBoek, 9, 1, Debiteuren, QDate(2020, 10, 6), Bos, {}, Eenheden(1200000), QString()});
    club.boeking({BankBoek, 9, 2, Kosten, QDate(2020, 10, 6), Drukkerij, Eenheden(3000000), {}, QString()});
    AgendaOmgeving o = O();
    const Agenda a = LeesAgenda(o, Bank);
    struct Verwacht {
        const char* relatie;
        const char* rekening;
        std::int64_t bedrag;
        const char* omschrijving;
    } verwacht[] = {
        {"Bos, Anna", "1200", 1200000, "Contributie Anna Bos"},
        {"Drukkerij", "4000", -3000000, "Afschrift 13"},
        {"", "", -1000000, "Afschrift 14"},
    };
    ASSERT_EQ(a.rijen.size(), std::size(verwacht));
    db::Currency saldo = a.begin;
    for (size_t i = 0; i < a.rijen.size(); ++i) {
        const Rij& r = a.rijen[i];
        EXPECT_EQ(r.toestand, Toestand::Geboekt) << i;
        EXPECT_EQ(r.relatie, QLatin1String(verwacht[i].relatie)) << i;
        EXPECT_EQ(r.tegenrekening, QLatin1String(verwacht[i].rekening)) << i;
        EXPECT_EQ(r.bedrag, Eenheden(verwacht[i].bedrag)) << i;
        EXPECT_EQ(r.omschrijving, QLatin1String(verwacht[i].omschrijving)) << i;
        saldo += r.bedrag;
        EXPECT_EQ(r.saldo, saldo) << i;
    }
    // The rows agree with the day book: each statement's rows come to its end less its begin balance.
    for (const auto& [stuk, rijen] : {std::pair{8, std::pair{0, 2}}, std::pair{9, std::pair{2, 3}}}) {
        db::Currency som;
        for (int i = rijen.first; i < rijen.second; ++i)
            som += a.rijen[size_t(i)].bedrag;
        const std::optional<Boekstukkop> k = LeesKop(BankBoek, stuk);
        EXPECT_EQ(som, k->EindBedrag - k->BeginBedrag) << stuk;
    }
    EXPECT_EQ(a.eind, a.begin + Eenheden(-1800000 - 1000000));
}

TEST_F(AgendaDb, EenAchterlopendeTellerOverschrijftGeenBoekstuk)
{
    t.db.exec(QStringLiteral("UPDATE Dagboek SET Laatstingevoerdeboekstuk = 6 WHERE Dagboeknummer = 4"));
    ASSERT_TRUE(Nieuw("15-10-2020", "80", DebetCredit::Debet, Frequentie::Eenmalig).VoegToe());
    AgendaOmgeving o = O();
    const int boekingen = Aantal("Boeking");
    ui.answers = {Answer::Yes};
    EXPECT_FALSE(BoekTransactie(o, Bank, 1));
    EXPECT_EQ(LeesKop(BankBoek, 7)->TotaalBedrag, Eenheden(2500000));
    EXPECT_EQ(Aantal("Boeking"), boekingen);
    EXPECT_EQ(Rijen()[0].Dagboeknummer, 0);
}

TEST_F(AgendaDb, VanEenBoekstukDeKantVanHetBoekstuk)
{
    ClubBouwer club(t.db, Jaar);
    Kop({BankBoek, 9, QDate(2020, 11, 3), Eenheden(-450000), {}, {}, 1, 14});
    club.boeking({BankBoek, 9, TegenRegel, Bank, QDate(2020, 11, 3), 0, {}, Eenheden(450000), QStringLiteral("Drukwerk")});
    club.boeking({BankBoek, 9, 1, Kosten, QDate(2020, 11, 3), 0, Eenheden(450000), {}, QStringLiteral("Drukwerk november")});
    std::optional<TransactieSessie> s = TransactieSessie::VoorBoekstuk(O(), BankBoek, 9);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->invoer.kant, DebetCredit::Credit); // money out, whatever the account's normal side
    EXPECT_EQ(s->invoer.bedrag, QStringLiteral("45,00"));
    EXPECT_EQ(s->invoer.keuze, Kosten);
    s->invoer.frequentie = Frequentie::Maandelijks;
    ASSERT_TRUE(s->VoegToe());
    const std::vector<AgendaRij> r = Rijen();
    ASSERT_EQ(r.size(), 10u);
    EXPECT_EQ(r[0].Boekstuknummer, 9); // only the first row carries the document
    EXPECT_EQ(r[1].Boekstuknummer, 0);
    EXPECT_EQ(r[0].TotaalBedrag, Eenheden(-450000));
}

} // namespace
} // namespace club::agenda
