// A relation's payment in every way the books take one, over a new club's chart of accounts: entered
// in a bank and in a cash document with "Rekening van" the day book or the relation, and planned in
// the payment agenda and booked from it; for a member's debtor, an other debtor whose own account is a
// revenue account and a creditor whose own account is a costs account, each after an invoice of its
// own. Every payment moves the money its way, the balance's debtors and creditors stay the open items,
// and the relations' totals are those items.
#include "bedragen.h"
#include "clubbouwer.h"
#include "database/schema.h"
#include "finance/agenda/agenda.h"
#include "finance/agenda/transactie.h"
#include "finance/boekstuksessie.h"
#include "finance/rapporten/overzichten.h"
#include "finance/tabellen/agenda.h"
#include "finance/tabellen/boeken.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace club::test {
namespace {

using namespace financien;

constexpr int Jaar = 2024;
// The new club's accounts and day books (VulFinancieel).
constexpr qint64 Kas = 1000, Bank = 1100, Debiteuren = 1200, Crediteuren = 1600, Afdrachten = 4000, KontributieJeugd = 8100,
                 Advertenties = 8200;
constexpr int Inkoop = 1, Verkoop = 2, KasBoek = 3, BankBoek = 4;
// A creditor whose own account is a costs account, an other debtor whose own account is a revenue
// account, a youth member's debtor.
constexpr int Bond = 1, Adverteerder = 2, Lid = 3;

struct Betaalboeken {
    TempDb t;
    ScriptedUi ui;
    TekstTabel teksten{t.db};
    TAlgemeen algemeen;
    TJaargeg jaar;
    Selectie sel;

    Betaalboeken()
    {
        schema::CreateSchema(t.db);
        VulFinancieel(t.db, Jaar);
        algemeen.Maand = 9;
        sel.HuidigJaar = Jaar;
        sel.BeginMaand = 9;
        sel.HuidigeTaal = TaalNederlands;
        jaar.RekeningJeugd = KontributieJeugd;
        ClubBouwer c(t.db, Jaar);
        c.seizoen();
        c.relatie({.Relatienummer = Bond, .SoortRelatie = int(SoortRelatie::Crediteur), .Naam = QStringLiteral("Schaakbond"),
                   .StandGrootboekRekening = Afdrachten});
        c.relatie({.Relatienummer = Adverteerder, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Overig),
                   .Naam = QStringLiteral("Drukkerij Bos"), .StandGrootboekRekening = Advertenties});
        c.persoon({.nummer = 7, .voornaam = QStringLiteral("Piet"), .naam = QStringLiteral("Jong")});
        c.lid({.lidnr = 7, .soortLid = int(SoortLid::Jeugd)});
        c.relatie({.Relatienummer = Lid, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = 7});
    }

    Omgeving Kern()
    {
        return Omgeving{t.db, ui, teksten, sel, TProgramma::Schaken, FormatSettings{u',', u'.', u'-', QStringLiteral("dd-mm-yyyy")},
                        QDate(Jaar, 10, 15)};
    }
    FinancieOmgeving Om() { return {Kern(), jaar}; }

    // An invoice of `bedrag` to or from `relatie` in the sales or purchase day book, on the account its
    // relation proposes.
    void Factuur(int dagboek, int relatie, const QString& bedrag)
    {
        std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(Om(), dagboek);
        ASSERT_TRUE(s);
        s->kop.datum = QStringLiteral("01-10-2024");
        s->KiesRelatie(relatie, 0);
        s->kop.omschrijving = QStringLiteral("Factuur");
        s->kop.bedrag = bedrag;
        s->regels.at(0).bedrag = bedrag;
        ASSERT_TRUE(s->Opslaan());
    }

    // The payment of 100 as its document's only line, the line's account and side as the session
    // proposes them for the relation and the choice of "Rekening van".
    void Document(int dagboek, int relatie, SoortBoeking soort, RekeningVan van)
    {
        std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(Om(), dagboek);
        ASSERT_TRUE(s);
        s->kop.datum = QStringLiteral("01-11-2024");
        s->kop.omschrijving = QStringLiteral("Betaling");
        RegelInvoer r;
        r.soort = soort;
        r.van = van;
        r.relatie = relatie;
        Melding fout{};
        const std::optional<qint64> rekening = s->BetalingsRekening(soort, van, relatie, fout);
        ASSERT_TRUE(rekening);
        r.rekening = *rekening;
        r.credit = s->CreditKant(r.rekening, soort);
        r.bedrag = QStringLiteral("100");
        r.omschrijving = QStringLiteral("Betaling");
        s->regels = {r};
        // A bank statement's closing balance follows its lines.
        s->VolgRegels();
        ASSERT_TRUE(s->Opslaan());
    }

    // The payment of 100 planned on the money account `rekening` with the side the kind proposes, and
    // booked from the agenda.
    void Gepland(qint64 rekening, int relatie, SoortBoeking soort)
    {
        agenda::AgendaOmgeving o{Kern(), algemeen, jaar};
        agenda::TransactieSessie a = agenda::TransactieSessie::Nieuw(o, rekening);
        a.invoer.datum = QStringLiteral("01-11-2024");
        a.invoer.bedrag = QStringLiteral("100");
        a.invoer.omschrijving = QStringLiteral("Betaling");
        a.ZetSoort(soort);
        a.invoer.keuze = relatie;
        ASSERT_TRUE(a.VoegToe());
        const std::vector<AgendaRij> plan = Betalingen(t.db, Jaar, rekening);
        ASSERT_EQ(plan.size(), 1u);
        ui.answers = {Answer::Yes};
        ASSERT_TRUE(agenda::BoekTransactie(o, rekening, plan.front().Volgnummer));
    }

    // Debit less credit of account `rekening` on the balance.
    db::Currency Stand(qint64 rekening)
    {
        const rapporten::Boeken b = rapporten::LeesBoeken(Om());
        for (const rapporten::RekeningRij& r : rapporten::Balans(b.rekeningen, b.regels).rijen)
            if (r.rekening == rekening)
                return r.bedrag.debet - r.bedrag.credit;
        return {};
    }
    // The open items of `soort`: debit less credit, of all of them or of relation `relatie` alone.
    db::Currency Open(rapporten::SoortOverzicht soort, int relatie = 0)
    {
        const FinancieOmgeving om = Om();
        const rapporten::OpenPosten o = rapporten::OpenstaandePosten(rapporten::LeesRelaties(om), rapporten::LeesRelatieBedragen(om), soort);
        db::Currency netto;
        for (const rapporten::OpenPost& p : o.rijen)
            if (relatie == 0 || p.relatie == relatie)
                netto += p.bedrag.debet - p.bedrag.credit;
        return netto;
    }
    // Debit less credit of the relations' stored totals.
    db::Currency RelatieTotalen()
    {
        db::Currency netto;
        for (const db::Row& r : t.db.query(QStringLiteral("SELECT Debet, Credit FROM DebCredt WHERE Jaar = 2024")).all())
            netto += r.getCurrency(u"Debet") - r.getCurrency(u"Credit");
        return netto;
    }
};

TEST(Betalingen, ElkeWegBrengtHetGeldGoedEnLaatDeDebiteurenBijDeOpenPosten)
{
    struct Geval {
        const char* naam;
        bool agenda;      // planned and booked from the payment agenda, else entered in a document
        int relatie;
        SoortBoeking soort;
        RekeningVan van;  // the document's "Rekening van" (the agenda books as "Relatie")
        qint64 rekening;  // the account the payment is booked on
        double open;      // what the relation owes afterwards (less: what the club owes it)
    };
    const SoortBoeking van = SoortBoeking::BetalingVanDebiteur, aan = SoortBoeking::BetalingAanCrediteur;
    // Invoiced: the member 150, the advertiser 300; the federation charged 200. A payment on a relation's
    // own account is a receipt or an expense of its own and leaves what it owes as it stands; a member
    // debtor's own account is the debtors' account his contribution was charged to.
    const Geval gevallen[] = {
        {"member, day book", false, Lid, van, RekeningVan::Dagboek, Debiteuren, 50},
        {"member, relation", false, Lid, van, RekeningVan::Relatie, Debiteuren, 50},
        {"advertiser, day book", false, Adverteerder, van, RekeningVan::Dagboek, Debiteuren, 200},
        {"advertiser, relation", false, Adverteerder, van, RekeningVan::Relatie, Advertenties, 300},
        {"federation, day book", false, Bond, aan, RekeningVan::Dagboek, Crediteuren, -100},
        {"federation, relation", false, Bond, aan, RekeningVan::Relatie, Afdrachten, -200},
        {"member, agenda", true, Lid, van, RekeningVan::Relatie, Debiteuren, 50},
        {"advertiser, agenda", true, Adverteerder, van, RekeningVan::Relatie, Advertenties, 300},
        {"federation, agenda", true, Bond, aan, RekeningVan::Relatie, Afdrachten, -200},
    };
    for (const Geval& g : gevallen)
        for (const auto& [dagboek, geld] : {std::pair{BankBoek, Bank}, std::pair{KasBoek, Kas}}) {
            SCOPED_TRACE(std::string(g.naam) + (dagboek == BankBoek ? ", bank" : ", cash"));
            Betaalboeken b;
            ASSERT_NO_FATAL_FAILURE(b.Factuur(Verkoop, Lid, QStringLiteral("150")));
            ASSERT_NO_FATAL_FAILURE(b.Factuur(Verkoop, Adverteerder, QStringLiteral("300")));
            ASSERT_NO_FATAL_FAILURE(b.Factuur(Inkoop, Bond, QStringLiteral("200")));
            if (g.agenda)
                ASSERT_NO_FATAL_FAILURE(b.Gepland(geld, g.relatie, g.soort));
            else
                ASSERT_NO_FATAL_FAILURE(b.Document(dagboek, g.relatie, g.soort, g.van));

            const std::optional<BoekstukRijen> stuk = LeesBoekstukRijen(b.t.db, Jaar, dagboek, 1);
            ASSERT_TRUE(stuk && stuk->Regels.size() == 2u);
            const Boekingsregel& regel = stuk->Regels[1];
            EXPECT_EQ(regel.Rekeningnummer, g.rekening);
            EXPECT_EQ(regel.Relatienummer, g.relatie);
            EXPECT_EQ(regel.DebCredRekening, int(g.van));
            // Money received raises the bank or cash, money paid lowers it; a statement closes there.
            const db::Currency beweging = g.soort == van ? Euro(100) : db::Currency{} - Euro(100);
            EXPECT_EQ(b.Stand(geld), beweging);
            if (dagboek == BankBoek) {
                EXPECT_EQ(stuk->Kop.BeginBedrag, db::Currency{});
                EXPECT_EQ(stuk->Kop.EindBedrag, beweging);
            }
            EXPECT_EQ(b.Open(rapporten::SoortOverzicht::Alle, g.relatie), Euro(g.open));
            EXPECT_EQ(b.Stand(Debiteuren), b.Open(rapporten::SoortOverzicht::Debiteuren));
            EXPECT_EQ(b.Stand(Crediteuren), b.Open(rapporten::SoortOverzicht::Crediteuren));
            EXPECT_EQ(b.RelatieTotalen(), b.Open(rapporten::SoortOverzicht::Alle));
            const Totalen proef = Proefbalans(b.t.db, Jaar);
            EXPECT_EQ(proef.Debet, proef.Credit);
        }
}

} // namespace
} // namespace club::test
