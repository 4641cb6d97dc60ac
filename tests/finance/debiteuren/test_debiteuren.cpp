// The debtors and creditors: what a relation still owes after invoices and payments, the kinds of the
// debtors list, the one order of names in every list and selector of debtors, adding, changing and deleting relations (a deletion that fails midway changes
// nothing), the documents a debtor's forms print from, and the invoice and acceptgiro forms measured in
// millimetres on the page.
#include "boekenpen.h"
#include "clubbouwer.h"
#include "app/listkit/listwriters.h"
#include "database/schema.h"
#include "finance/agenda/transactie.h"
#include "finance/boekstuksessie.h"
#include "finance/debiteuren/facturen.h"
#include "finance/debiteuren/relatiebeheer.h"
#include "finance/rapporten/overzichten.h"
#include "finance/tabellen/boeken.h"
#include "members/tabellen/leden.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

using namespace club;
using namespace club::debiteuren;
using namespace club::financien;
using namespace club::test;

namespace {

db::Currency Cent(qint64 c) { return db::Currency::fromUnits(c * 100); }

// A season 2024 with a sales day book (2, control account 1200) and a bank day book (4, account 1100),
// a revenue account, a creditor (1), an other debtor (2) and member debtors of every kind of member.
struct Relaties : ::testing::Test {
    TempDb t;
    ScriptedUi ui;
    TekstTabel teksten{t.db};
    TJaargeg jaar;
    Selectie sel;
    FinancieOmgeving om{Omgeving{t.db, ui, teksten, sel}, jaar};
    int volgend = 1; // the next document number per day book is kept by the tests

    Relaties()
    {
        schema::CreateSchema(t.db);
        sel.HuidigJaar = 2024;
        sel.HuidigeTaal = 1;
        om.kern.sel = sel;
        om.kern.formaat = FormatSettings{u',', u'.', u'-', QStringLiteral("dd-mm-yyyy")};
        om.kern.vandaag = QDate(2024, 10, 15);
        jaar.RekeningSenioren = 8000;
        jaar.RekeningJeugd = 8010;
        jaar.RekeningOverige = 8020;
        ClubBouwer c(t.db, 2024);
        for (qint64 nr : {1100, 1200, 8000, 8010, 8020}) {
            Rekening r;
            r.Rekeningnummer = nr;
            r.Omschrijving = QStringLiteral("R%1").arg(nr);
            c.rekening(r);
        }
        c.dagboek({.Dagboeknummer = 2, .GrootboekRekening = 1200, .Soort = int(SoortDagboek::Verkoop), .Omschrijving = QStringLiteral("Verkoop"),
                   .IBAN = QStringLiteral("NL01VERK0000000001")});
        c.dagboek({.Dagboeknummer = 4, .GrootboekRekening = 1100, .Soort = int(SoortDagboek::BankGiro), .Omschrijving = QStringLiteral("Bank"),
                   .IBAN = QStringLiteral("NL02BANK0000000002")});
        c.relatie({.Relatienummer = 1, .SoortRelatie = int(SoortRelatie::Crediteur), .Jaar = 2024, .Naam = QStringLiteral("Drukkerij")});
        c.relatie({.Relatienummer = 2, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Overig), .Jaar = 2024,
                   .Naam = QStringLiteral("Gemeente"), .Voornaam = QStringLiteral("Jan"), .Voorvoegsel = QStringLiteral("van")});
        // Members 10..14 of kinds 0..4, member 15 without his member row.
        for (int soort = 0; soort <= 5; ++soort) {
            const int lid = 10 + soort;
            c.persoon({.nummer = lid, .voornaam = QStringLiteral("Lid"), .naam = QStringLiteral("Soort%1").arg(soort)});
            if (soort < 5)
                c.lid({.lidnr = lid, .soortLid = soort});
            c.relatie({.Relatienummer = 20 + soort, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Lid),
                       .Lidnummer = lid, .Jaar = 2024});
        }
    }

    // A sales invoice to `relatie` of `centen`, its lines as given (credit positive).
    int Factuur(int relatie, std::vector<qint64> regels)
    {
        Boekstuk b;
        b.Soort = SoortDagboek::Verkoop;
        b.Dagboeknummer = 2;
        b.Boekstuknummer = volgend++;
        b.Tegenrekening = 1200;
        b.Invoerdatum = QDate(2024, 9, 1);
        b.Omschrijving = QStringLiteral("Factuur %1").arg(b.Boekstuknummer);
        b.Relatienummer = relatie;
        qint64 som = 0;
        for (qint64 c : regels) {
            Boekingsregel r;
            r.Rekeningnummer = 8000;
            r.Omschrijving = QStringLiteral("Regel %1").arg(c);
            (c >= 0 ? r.Credit : r.Debet) = Cent(c >= 0 ? c : -c);
            som += c;
            b.Regels.push_back(r);
        }
        b.Bedrag = Cent(som);
        db::Transaction tr(t.db);
        SchrijfBoekstuk(test::Pen(t.db), 2024, b);
        tr.commit();
        return b.Boekstuknummer;
    }
    // A bank statement with relation `relatie`'s payment of `centen`.
    void Betaling(int relatie, qint64 centen)
    {
        Boekstuk b;
        b.Soort = SoortDagboek::BankGiro;
        b.Dagboeknummer = 4;
        b.Boekstuknummer = volgend++;
        b.Tegenrekening = 1100;
        b.Invoerdatum = QDate(2024, 10, 1);
        b.Omschrijving = QStringLiteral("Afschrift");
        b.EindBedrag = Cent(centen);
        Boekingsregel r;
        r.Rekeningnummer = 1200;
        r.Relatienummer = relatie;
        r.Credit = Cent(centen);
        r.SoortBoeking = int(SoortBoeking::BetalingVanDebiteur);
        b.Regels.push_back(r);
        db::Transaction tr(t.db);
        SchrijfBoekstuk(test::Pen(t.db), 2024, b);
        tr.commit();
    }
    QStringList Inhoud() { return test::TabelInhoud(t.db, {"Relaties", "LedenFin", "DebCredt", "Boeking"}); }
    // The boxes of a new relation: its name, a place and the account chosen.
    VeldInvoer<Relatiegegevens> Invoer(const QString& naam, qint64 rekening = 0)
    {
        VeldInvoer<Relatiegegevens> in;
        in.Vul(Relatiegegevens{}, om.kern.formaat);
        in.Tekst<&Relatiegegevens::Naam>().zet(naam);
        in.Tekst<&Relatiegegevens::Plaats>().zet(QStringLiteral("Utrecht"));
        in.Keuze<&Relatiegegevens::StandGrootboekRekening>() = int(rekening);
        return in;
    }
};

// Over seeded random invoices and payments of several debtors, what each still owes is his invoices
// less his payments, and the lines carrying him are his.
TEST_F(Relaties, OpenstaandIsFacturenMinBetalingen)
{
    std::mt19937 gen(2024);
    std::uniform_int_distribution<qint64> bedrag(1, 250000);
    std::map<int, qint64> verwacht;
    for (int i = 0; i < 40; ++i) {
        const int relatie = std::vector<int>{2, 20, 21}[size_t(i % 3)];
        if (gen() % 3 == 0) {
            const qint64 c = bedrag(gen) / 2;
            Betaling(relatie, c);
            verwacht[relatie] -= c;
        } else {
            const qint64 a = bedrag(gen), b = bedrag(gen) % 5000 - 1000; // a discount now and then
            Factuur(relatie, {a, b});
            verwacht[relatie] += a + b;
        }
    }
    for (const auto& [relatie, centen] : verwacht) {
        const RelatieOverzicht o = Overzicht(om, relatie);
        EXPECT_TRUE(o.bestaat);
        EXPECT_EQ(o.Openstaand().units, centen * 100) << relatie;
    }
    const RelatieOverzicht leeg = Overzicht(om, 1);
    EXPECT_TRUE(leeg.bestaat);
    EXPECT_TRUE(leeg.regels.empty());
    EXPECT_EQ(Overzicht(om, 2).naam, QStringLiteral("Jan van Gemeente"));
    EXPECT_EQ(Overzicht(om, 20).naam, QStringLiteral("Lid Soort0"));
    EXPECT_FALSE(Overzicht(om, 99).bestaat);
}

// The kinds of the debtors list: aspirants, pupils and others (kinds of member 2, 3 and 4) under the
// other members, as the member list has them; a member debtor whose member is gone under none; the
// account by the kind of member (the others' for an aspirant or a pupil, as his contribution is).
TEST_F(Relaties, SoortenVanDeDebiteurenlijst)
{
    const auto relaties = [&](DebiteurSoort s) {
        std::vector<int> uit;
        for (const RelatieRij& r : Debiteuren(om, s))
            uit.push_back(r.relatie);
        std::sort(uit.begin(), uit.end());
        return uit;
    };
    EXPECT_EQ(relaties(DebiteurSoort::Alle), (std::vector<int>{2, 20, 21, 22, 23, 24}));
    EXPECT_EQ(relaties(DebiteurSoort::Leden), (std::vector<int>{20, 21, 22, 23, 24}));
    EXPECT_EQ(relaties(DebiteurSoort::Senioren), (std::vector<int>{20}));
    EXPECT_EQ(relaties(DebiteurSoort::Jeugd), (std::vector<int>{21}));
    EXPECT_EQ(relaties(DebiteurSoort::OverigeLeden), (std::vector<int>{22, 23, 24}));
    EXPECT_EQ(relaties(DebiteurSoort::Overige), (std::vector<int>{2}));
    std::map<int, qint64> rekening;
    for (const RelatieRij& r : Debiteuren(om, DebiteurSoort::Alle))
        rekening[r.relatie] = r.rekening;
    EXPECT_EQ(rekening[20], 8000);
    EXPECT_EQ(rekening[21], 8010);
    EXPECT_EQ(rekening[23], 8020);
    EXPECT_EQ(rekening[24], 8020);
    EXPECT_EQ(relaties(DebiteurSoort::Alle).size() + 1, RelatiesVanSoort(t.db, 2024, int(SoortRelatie::Debiteur)).size());
    EXPECT_EQ(Crediteuren(om).size(), 1u);
}

// Every list and selector of debtors stands in the order of the members' lists: by surname, then first
// name, capitals moving nobody and "de" typed in the surname box counting as its letters ("de Boer"
// between Bos and Dekker, not after Vos); a member's debtor by his person's name. So the selectors of
// a sales and of a bank document and of a planned transaction, the debtors list, the open items and
// the printed invoices.
TEST_F(Relaties, EveryListAndSelectorOfDebtorsHasTheOrderOfTheMembersLists)
{
    ClubBouwer c(t.db, 2024);
    const std::array<std::array<const char*, 2>, 5> namen{{{"Jet", "Vos"}, {"Frank", "de Boer"}, {"Ans", "Dekker"}, {"Piet", "Bos"}, {"anna", "bos"}}};
    for (int i = 0; i < int(namen.size()); ++i) {
        c.persoon({.nummer = 30 + i, .voornaam = QString::fromUtf8(namen[size_t(i)][0]), .naam = QString::fromUtf8(namen[size_t(i)][1])});
        c.lid({.lidnr = 30 + i});
        c.relatie({.Relatienummer = 40 + i, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Lid),
                   .Lidnummer = 30 + i, .Jaar = 2024});
    }
    // The members' list of these persons, and the debtors as every list and selector shows them (the
    // other debtor "Gemeente, Jan" and the members Soort0..Soort4 among them).
    std::vector<int> personen;
    for (const db::Row& r : t.db.query(QStringLiteral("SELECT Spelernummer FROM Spelers s WHERE Spelernummer >= 30 ORDER BY ") + OpNaam()).all())
        personen.push_back(r.getInt(u"Spelernummer"));
    ASSERT_EQ(personen, (std::vector<int>{34, 33, 31, 32, 30}));
    const std::vector<int> verwacht{44, 43, 41, 42, 2, 20, 21, 22, 23, 24, 40};
    // The numbers of `nummers` that are among the debtors above, in their order.
    const auto debiteuren = [&verwacht](const auto& nummers) {
        std::vector<int> uit;
        for (const qint64 n : nummers)
            if (std::find(verwacht.begin(), verwacht.end(), n) != verwacht.end())
                uit.push_back(int(n));
        return uit;
    };
    const auto van = [](const auto& rijen, auto nummer) {
        std::vector<qint64> uit;
        for (const auto& r : rijen)
            uit.push_back(nummer(r));
        return uit;
    };
    for (const int dagboek : {2, 4}) {
        SCOPED_TRACE(dagboek);
        const std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(om, dagboek);
        ASSERT_TRUE(s);
        EXPECT_EQ(debiteuren(van(s->Relaties(SoortRelatie::Debiteur), [](const RelatieKeuze& k) { return k.Relatienummer; })), verwacht);
    }
    TAlgemeen algemeen;
    agenda::TransactieSessie transactie = agenda::TransactieSessie::Nieuw(agenda::AgendaOmgeving{om.kern, algemeen, jaar}, 1100);
    transactie.ZetSoort(SoortBoeking::BetalingVanDebiteur);
    EXPECT_EQ(debiteuren(van(transactie.Keuzes(), [](const agenda::Keuze& k) { return k.nummer; })), verwacht);
    EXPECT_EQ(debiteuren(van(Debiteuren(om, DebiteurSoort::Alle), [](const RelatieRij& r) { return r.relatie; })), verwacht);
    EXPECT_EQ(debiteuren(van(rapporten::LeesRelaties(om), [](const rapporten::Relatie& r) { return r.nummer; })), verwacht);
    std::vector<std::pair<int, Boekstukkeuze>> keuzes;
    for (const int r : {40, 41, 42, 43, 44, 2})
        keuzes.push_back({r, {2, Factuur(r, {1000})}});
    EXPECT_EQ(van(Afdrukken(om, keuzes), [](const Afdruk& a) { return a.relatie; }), (std::vector<qint64>{44, 43, 41, 42, 2, 40}));
}

TEST_F(Relaties, ToevoegenEnWijzigen)
{
    // Another season's relation numbered higher: the new numbers follow it.
    ClubBouwer(t.db, 2023).relatie({.Relatienummer = 40, .SoortRelatie = int(SoortRelatie::Crediteur), .Jaar = 2023});
    const QStringList voor = Inhoud();
    EXPECT_FALSE(VoegRelatieToe(om, Smnu::Crediteuren, Invoer(QString())));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].second, om.Bericht(tekst::CrediteurToevoegen::GeenNaam));
    EXPECT_EQ(Inhoud(), voor);
    EXPECT_EQ(VoegRelatieToe(om, Smnu::Crediteuren, Invoer(QStringLiteral("Bakker"), 8000)), 41);
    EXPECT_EQ(VoegRelatieToe(om, Smnu::Debiteuren, Invoer(QStringLiteral(" "))), 42);
    const std::optional<Relatiegegevens> c = LeesRelatiegegevens(t.db, 41);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->SoortRelatie, int(SoortRelatie::Crediteur));
    EXPECT_EQ(c->Plaats, QStringLiteral("Utrecht"));
    EXPECT_EQ(c->StandGrootboekRekening, 8000);
    EXPECT_EQ(LeesRelatiegegevens(t.db, 42)->SoortDebiteur, int(SoortDebiteur::Overig));

    // Change: nothing changed stores nothing; the account stays once the relation is booked.
    VeldInvoer<Relatiegegevens> in;
    in.Vul(*c, om.kern.formaat);
    EXPECT_FALSE(WijzigRelatie(om, Smnu::Crediteuren, 41, in).opgeslagen);
    in.Tekst<&Relatiegegevens::Adres>().zet(QStringLiteral("Markt 1"));
    in.Keuze<&Relatiegegevens::StandGrootboekRekening>() = 8010;
    EXPECT_TRUE(WijzigRelatie(om, Smnu::Crediteuren, 41, in).opgeslagen);
    EXPECT_EQ(LeesRelatiegegevens(t.db, 41)->StandGrootboekRekening, 8010);
    Factuur(2, {100});
    VeldInvoer<Relatiegegevens> g;
    g.Vul(*LeesRelatiegegevens(t.db, 2), om.kern.formaat);
    g.Keuze<&Relatiegegevens::StandGrootboekRekening>() = 8020;
    EXPECT_FALSE(WijzigRelatie(om, Smnu::Debiteuren, 2, g).opgeslagen);
    EXPECT_EQ(LeesRelatiegegevens(t.db, 2)->StandGrootboekRekening, 0);
    // A relation gone is refused and told.
    ui.messages.clear();
    EXPECT_FALSE(WijzigRelatie(om, Smnu::Crediteuren, 77, in).gelukt);
    EXPECT_EQ(ui.messages.size(), 1u);
    // A season without accounts clears it.
    for (qint64 nr : {1100, 1200, 8000, 8010, 8020})
        VerwijderRekening(test::Pen(t.db), 2024, nr);
    EXPECT_TRUE(WijzigRelatie(om, Smnu::Crediteuren, 41, in).opgeslagen);
    EXPECT_EQ(LeesRelatiegegevens(t.db, 41)->StandGrootboekRekening, 0);
}

// Deleting stops at the first relation with bookings (those before it go, those after stay); No passes
// one relation and asks again; a member debtor's contribution goes with him; a failure midway leaves
// every relation and contribution in place.
TEST_F(Relaties, Verwijderen)
{
    t.db.insertRow(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), 11}, {QStringLiteral("Jaar"), 2024},
                                                {QStringLiteral("SoortKontributie"), 3}, {QStringLiteral("Kontributie"), QVariant::fromValue(Cent(5000))}});
    Factuur(22, {100});
    ui.answers = {Answer::Yes};
    EXPECT_EQ(VerwijderRelaties(om, Smnu::Debiteuren, {21, 22, 23}), 1);
    EXPECT_FALSE(LeesRelatiegegevens(t.db, 21));
    EXPECT_TRUE(LeesRelatiegegevens(t.db, 22));
    EXPECT_TRUE(LeesRelatiegegevens(t.db, 23));
    EXPECT_FALSE(t.db.exists(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), 11}}));
    ui.answers = {Answer::No, Answer::Yes};
    EXPECT_EQ(VerwijderRelaties(om, Smnu::Debiteuren, {23, 24, 99}), 1);
    EXPECT_TRUE(LeesRelatiegegevens(t.db, 23));
    EXPECT_FALSE(LeesRelatiegegevens(t.db, 24));

    // The second deletion fails in the database: nothing goes, the user is told.
    t.db.exec(QStringLiteral("CREATE TRIGGER weiger BEFORE DELETE ON Relaties WHEN old.Relatienummer = 20 BEGIN SELECT RAISE(ABORT, 'nee'); END"));
    const QStringList voor = Inhoud();
    ui.messages.clear();
    ui.answers = {Answer::Ok};
    EXPECT_EQ(VerwijderRelaties(om, Smnu::Debiteuren, {23, 20}), 0);
    EXPECT_EQ(Inhoud(), voor);
    EXPECT_EQ(ui.messages.size(), 1u);
}

// A relation that a planned transaction names (in any season) is not deleted: booking the plan would
// write a line for a relation that is gone. The pass stops there and names the plan; those before go.
TEST_F(Relaties, GeplandeRelatieBlijft)
{
    AgendaRij plan;
    plan.Jaar = 2023;
    plan.Volgnummer = 1;
    plan.Rekeningnummer = 1100;
    plan.Invoerdatum = QDate(2025, 3, 1);
    plan.Relatienummer = 2;
    plan.TotaalBedrag = Cent(12500);
    plan.Omschrijving = QStringLiteral("Zaalhuur");
    VoegBetalingToe(test::Pen(t.db), plan);
    plan.Jaar = 2024;
    plan.Relatienummer = 1;
    VoegBetalingToe(test::Pen(t.db), plan);
    ui.answers = {Answer::Yes};
    EXPECT_EQ(VerwijderRelaties(om, Smnu::Debiteuren, {23, 2, 24}), 1);
    EXPECT_FALSE(LeesRelatiegegevens(t.db, 23));
    EXPECT_TRUE(LeesRelatiegegevens(t.db, 2));
    EXPECT_TRUE(LeesRelatiegegevens(t.db, 24));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Warning);
    EXPECT_EQ(VerwijderRelaties(om, Smnu::Crediteuren, {1}), 0); // refused before the question
    EXPECT_TRUE(LeesRelatiegegevens(t.db, 1));
    EXPECT_EQ(ui.messages.size(), 2u);
    // Without the plans they go.
    t.db.exec(QStringLiteral("DELETE FROM Betalingsagenda"));
    ui.answers = {Answer::Yes, Answer::Ok};
    EXPECT_EQ(VerwijderRelaties(om, Smnu::Debiteuren, {2}), 1);
    EXPECT_EQ(VerwijderRelaties(om, Smnu::Crediteuren, {1}), 1);
}

// The documents a debtor's forms print from are his documents of the sales day book, never a payment
// line of the bank day book; the forms print the document chosen, in the order of the names.
TEST_F(Relaties, BoekstukkenEnFormulieren)
{
    const int een = Factuur(2, {1250});
    Betaling(2, 500);
    const int twee = Factuur(2, {100000, 23456, -2000});
    Factuur(20, {1250});
    const std::vector<Boekingsregel> stukken = Verkoopboekstukken(om, 2);
    ASSERT_EQ(stukken.size(), 2u);
    EXPECT_EQ(stukken[0].Boekstuknummer, een);
    EXPECT_EQ(stukken[1].Boekstuknummer, twee);
    EXPECT_TRUE(Verkoopboekstukken(om, 21).empty());

    const std::vector<Afdruk> a = Afdrukken(om, {{20, {2, 4}}, {2, {2, twee}}, {21, {2, 1}}, {2, {4, 2}}});
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].relatie, 2); // "Gemeente" before "Soort0"
    EXPECT_EQ(a[0].naamregel, QStringLiteral("J. van Gemeente"));
    EXPECT_EQ(a[0].bedrag->units, 12145600);
    ASSERT_EQ(a[0].regels.size(), 3u);
    EXPECT_EQ(a[0].regels[2].bedrag.units, -200000); // a discount prints negative
    EXPECT_EQ(a[1].naamregel, QStringLiteral("L. Soort0"));
    EXPECT_EQ(a[1].postcodePlaats, QStringLiteral("  "));

    // The whole units and cents of an acceptgiro form; nothing to pay on a credit note.
    EXPECT_EQ(BedragDelen(Cent(1250)), std::make_pair(QStringLiteral("12"), QStringLiteral("50")));
    EXPECT_EQ(BedragDelen(Cent(123456)), std::make_pair(QStringLiteral("1234"), QStringLiteral("56")));
    EXPECT_EQ(BedragDelen(db::Currency::fromUnits(1234599)), std::make_pair(QStringLiteral("123"), QStringLiteral("45")));
    EXPECT_EQ(BedragDelen(Cent(-500)), std::make_pair(QString(), QString()));
    // Name lines.
    EXPECT_EQ(Naamregel(QStringLiteral("Dijk"), QString(), QStringLiteral("van"), QString(), false), QStringLiteral("Dijk"));
    EXPECT_EQ(Naamregel(QStringLiteral("Dijk"), QStringLiteral("Jan"), QStringLiteral("van"), QStringLiteral("J.P."), true),
              QStringLiteral("J.P. van Dijk"));
    EXPECT_EQ(Naamregel(QStringLiteral("Dijk"), QStringLiteral("Jan"), QString(), QString(), true), QStringLiteral("J. Dijk"));
    // The free text's height: four lines before two empty ones; without them 27.8 mm.
    EXPECT_NEAR(VrijeTekstHoogte({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QString(), QString()}, 10),
                4 * 1.6 * 10 * 25.4 / 96, 1e-9);
    EXPECT_DOUBLE_EQ(VrijeTekstHoogte({QStringLiteral("a"), QString(), QStringLiteral("b")}, 10), 27.8);
}

// The fields of the forms stand where the printed forms have their boxes, measured in millimetres from
// the paper's corner (a layout pixel is a tenth of a millimetre).
TEST_F(Relaties, FormulierenOpDeMillimeter)
{
    Factuur(2, {1250});
    Factuur(20, {3000});
    TAlgemeen alg;
    alg.LetterGrootte = 10;
    alg.AantalMMBovenmargeAccept = 10;
    alg.AantalMMLinkermargeAccept = 10;
    alg.AcceptGiroTekst = {QStringLiteral("Beste lid,"), QString(), QString()};
    TClubgeg club;
    club.Clubnaam = QStringLiteral("Schaakclub De Toren");
    club.ClubnaamKort = QStringLiteral("De Toren");
    club.Plaats = QStringLiteral("Utrecht");
    Formulierteksten t;
    for (int i = 1; i <= 9; ++i)
        t.teksten << QStringLiteral("T%1").arg(i);
    t.seizoen = QStringLiteral("2024-2025");
    t.datum = QStringLiteral("15-10-2024");
    std::vector<Afdruk> a = Afdrukken(om, {{2, {2, 1}}, {20, {2, 2}}});
    ASSERT_EQ(a.size(), 2u);
    a.insert(a.end(), a.begin(), a.end()); // four forms
    const auto [verkoop, bank] = Bankrekeningen(om);
    EXPECT_EQ(bank, QStringLiteral("NL02BANK0000000002"));

    // Where text `tekst` stands on page `p` (its `n`th place), in millimetres.
    const auto plaats = [](const listkit::PrintDocument& d, int p, const QString& tekst, int n = 0) -> std::pair<double, double> {
        for (const listkit::PrintElement& e : d.pages.at(size_t(p)).elements)
            if (e.kind == listkit::PrintElement::Kind::Text && e.text == tekst && n-- == 0)
                return {e.box.x() / 10.0, e.box.y() / 10.0};
        ADD_FAILURE() << tekst.toStdString();
        return {};
    };
    struct Veld {
        const char* tekst;
        int n;
        double x, y; // from the band's corner
    };
    // The sheet of three: three forms on the first, the fourth on the second; each 101.8 mm below the last.
    for (const auto& [boven, links] : {std::pair{10, 10}, std::pair{20, 5}}) {
        alg.AantalMMBovenmargeAccept = boven;
        alg.AantalMMLinkermargeAccept = links;
        const listkit::PrintDocument d = AcceptgiroDocument(a, {alg, club, verkoop, bank}, t);
        ASSERT_EQ(d.pageCount(), 2);
        EXPECT_EQ(d.pages[0].count(listkit::BandTag{}), 0);
        for (const Veld& v : {Veld{"Factuur 1", 0, 95.2, 0.0}, Veld{"12", 0, 51.3, 7.9}, Veld{"50", 0, 73.8, 7.9}, Veld{"12", 1, 0.0, 20.6},
                              Veld{"50", 1, 16.4, 20.6}, Veld{"J. van Gemeente", 0, 42.9, 34.9}, Veld{"  ", 0, 42.9, 47.1},
                              Veld{"T2 2024-2025", 0, 95.2, 101.8}, Veld{"30", 0, 51.3, 109.7}}) {
            const auto [x, y] = plaats(d, 0, QString::fromUtf8(v.tekst), v.n);
            EXPECT_NEAR(x, links + v.x, 0.05) << v.tekst;
            EXPECT_NEAR(y, boven + v.y, 0.05) << v.tekst;
        }
        EXPECT_NEAR(plaats(d, 1, QStringLiteral("30")).second, boven + 7.9, 0.05);
    }
    // The combined form: one page per debtor, the letter above the form.
    const listkit::PrintDocument c = CombiDocument(a, {alg, club, verkoop, bank}, t);
    EXPECT_EQ(c.pageCount(), 4);
    for (const Veld& v : {Veld{"J. van Gemeente", 0, 16.9, 36.0}, Veld{"Factuur 1", 0, 95.2, 190.8}, Veld{"12", 0, 51.3, 199.0},
                          Veld{"50", 1, 16.4, 213.3}, Veld{"J. van Gemeente", 1, 42.9, 225.7}, Veld{"NL02BANK0000000002", 0, 4.8, 247.4},
                          Veld{"NL02BANK0000000002", 1, 45.0, 246.9}, Veld{"De Toren", 0, 0.0, 252.7},
                          Veld{"Schaakclub De Toren", 0, 45.0, 251.9}}) {
        const auto [x, y] = plaats(c, 0, QString::fromUtf8(v.tekst), v.n);
        EXPECT_NEAR(x, 5 + v.x, 0.05) << v.tekst;
        EXPECT_NEAR(y, 20 + v.y, 0.05) << v.tekst;
    }
    // The invoice: one page each, 10 mm margins; its own total and the sales day book's bank account.
    const listkit::PrintDocument f = FactuurDocument({a[0], a[1]}, {alg, club, verkoop, bank, QLatin1Char(',')}, t);
    ASSERT_EQ(f.pageCount(), 2);
    for (const Veld& v : {Veld{"Schaakclub De Toren", 0, 16.9, 24.9}, Veld{"T1", 0, 108.5, 8.7}, Veld{"T9", 0, 108.5, 19.3},
                          Veld{"J. van Gemeente", 0, 108.5, 53.7}, Veld{"T3", 0, 16.9, 101.6}, Veld{"T6", 0, 88.9, 287 - 42.1 - 10 + 3.7},
                          Veld{"NL01VERK0000000001", 0, 28.6, 287 - 42.1 - 10 + 31.2}}) {
        const auto [x, y] = plaats(f, 0, QString::fromUtf8(v.tekst), v.n);
        EXPECT_NEAR(x, 10 + v.x, 0.05) << v.tekst;
        EXPECT_NEAR(y, 10 + v.y, 0.05) << v.tekst;
    }
    EXPECT_NEAR(plaats(f, 0, QStringLiteral("12,50"), 1).second, 287 - 42.1 + 3.7, 0.05); // the total
    EXPECT_NEAR(plaats(f, 1, QStringLiteral("30,00"), 1).second, 287 - 42.1 + 3.7, 0.05);
    // The free text's two empty lines make it one line high: the headings follow it.
    EXPECT_NEAR(plaats(f, 0, QStringLiteral("T4")).second, 10 + 113.8 + 1 * 1.6 * 10 * 25.4 / 96 + 10 * 25.4 / 96, 0.05);
}

// The debtors' and creditors' text file: a blank, the name's first 30 letters to column 32, the first
// name's 16 to 49, the contact person's 25 to 75, the address's 20 to 96, then the place whole; no
// account, postcode or telephone (which the printed list has).
TEST(Debiteuren, TekstbestandInDeKolommenVanDeLijst)
{
    RelatieRij r;
    r.naam = QStringLiteral("Stichting Vrienden van het Schaakspel Noord");
    r.voornaam = QStringLiteral("Maximiliaan Alexander");
    r.contactpersoon = QStringLiteral("Johanna Wilhelmina van den Berg");
    r.adres = QStringLiteral("Lange Nieuwstraat 123 achter");
    r.plaats = QStringLiteral("Sint Michielsgestel-Oost");
    r.postcode = QStringLiteral("1234 AB");
    r.telefoon = QStringLiteral("0123-456789");
    r.rekening = 1300;
    RelatieRij kort;
    kort.naam = QStringLiteral("Bakker");
    kort.plaats = QStringLiteral("Ee");
    const QStringList koppen{QStringLiteral("(Bedrijfs)naam"), QStringLiteral("Voornaam"), QStringLiteral("Contactpersoon"),
                             QStringLiteral("Adres"), QStringLiteral("Plaats"), QStringLiteral("Rekening")};
    const listkit::ListDescription d = RelatieTekstLijst({r, kort}, QStringLiteral("Debiteurenlijst"), koppen, QStringLiteral("Debitlst"));
    EXPECT_EQ(d.proposedFileName(QStringLiteral(".txt")), QStringLiteral("Debitlst.txt"));
    const QStringList regels = listkit::textLines(d);
    ASSERT_EQ(regels.size(), 7);
    EXPECT_EQ(regels[0], QStringLiteral(" Debiteurenlijst"));
    EXPECT_TRUE(regels[1].isEmpty());
    const QString& kop = regels[2];
    EXPECT_EQ(kop.left(32), QStringLiteral(" (Bedrijfs)naam").leftJustified(32));
    EXPECT_EQ(kop.mid(32, 17), QStringLiteral("Voornaam").leftJustified(17));
    EXPECT_EQ(kop.mid(49, 26), QStringLiteral("Contactpersoon").leftJustified(26));
    EXPECT_EQ(kop.mid(75, 21), QStringLiteral("Adres").leftJustified(21));
    EXPECT_EQ(kop.mid(96).trimmed(), QStringLiteral("Plaats"));
    EXPECT_TRUE(regels[3].isEmpty());
    const QString& rij = regels[4];
    EXPECT_EQ(rij.left(32), QLatin1Char(' ') + r.naam.left(30) + QLatin1Char(' '));
    EXPECT_EQ(rij.mid(32, 17), r.voornaam.left(16) + QLatin1Char(' '));
    EXPECT_EQ(rij.mid(49, 26), r.contactpersoon.left(25) + QLatin1Char(' '));
    EXPECT_EQ(rij.mid(75, 21), r.adres.left(20) + QLatin1Char(' '));
    EXPECT_EQ(rij.mid(96).trimmed(), r.plaats);
    EXPECT_FALSE(rij.contains(QStringLiteral("1300")));
    EXPECT_FALSE(rij.contains(r.postcode));
    EXPECT_EQ(regels[5].mid(96).trimmed(), QStringLiteral("Ee"));
    EXPECT_EQ(regels[5].left(7), QStringLiteral(" Bakker"));
    EXPECT_TRUE(regels[6].isEmpty());
}

} // namespace
