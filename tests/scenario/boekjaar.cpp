// The books of the club's season, step by step.
#include "boekjaar.h"

#include "finance/agenda/agenda.h"
#include "finance/agenda/agendaomgeving.h"
#include "finance/agenda/transactie.h"
#include "finance/boekstuksessie.h"
#include "finance/kontributie/kontributie.h"
#include "finance/kontributie/prolongeren.h"
#include "finance/debiteuren/relatiebeheer.h"
#include "finance/dagboeken.h"
#include "finance/rapporten/overzichten.h"
#include "finance/rekeningen.h"
#include "finance/tabellen/agenda.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/relaties.h"
#include "members/lidbewerken.h"
#include "members/tabellen/leden.h"

#include <algorithm>
#include <tuple>

namespace club::test {

using namespace financien;

namespace {

// A standard line on `rekening` on that account's own side.
RegelInvoer Standaardregel(const BoekstukSessie& s, qint64 rekening, const QString& bedrag, const QString& tekst)
{
    RegelInvoer r;
    r.rekening = rekening;
    r.credit = s.CreditKant(rekening, SoortBoeking::Standaard);
    r.bedrag = bedrag;
    r.omschrijving = tekst;
    return r;
}

} // namespace

void Boekjaar::Controleer(const char* stap)
{
    db::Database& db = s_.p.db;
    EXPECT_EQ(db.scalar(QStringLiteral("Pragma integrity_check")).toString(), QStringLiteral("ok")) << stap;
    const Totalen t = Proefbalans(db, Jaar);
    EXPECT_EQ(t.Debet, t.Credit) << stap;
    EXPECT_EQ(db.scalar(QStringLiteral("Select count(*) From (Select 1 From Boeking Where Jaar = :J Group by Dagboeknummer, Boekstuknummer "
                                       "Having sum(coalesce(Debet, 0)) <> sum(coalesce(Credit, 0)))"),
                        {{QStringLiteral("J"), Jaar}})
                  .toInt(),
              0)
        << stap;
    // The relations' totals are those of their lines on the debtors' and the creditors' accounts.
    EXPECT_EQ(db.scalar(QStringLiteral("Select count(*) From (Select Relatienummer, sum(coalesce(Debet, 0)) D, sum(coalesce(Credit, 0)) C "
                                       "From Boeking Where Jaar = :J and Relatienummer > 0 and Rekeningnummer in (1200, 1600) "
                                       "Group by Relatienummer) b "
                                       "Left join DebCredt t On t.Relatienummer = b.Relatienummer Where t.Debet is not b.D or t.Credit is not b.C"),
                        {{QStringLiteral("J"), Jaar}})
                  .toInt(),
              0)
        << stap;
    // The balance's debtors and creditors are the open items of the debtors and of the creditors: every
    // item charged and paid went over their accounts.
    for (const auto& [rekening, soort] : {std::pair{qint64(1200), rapporten::SoortOverzicht::Debiteuren},
                                          std::pair{qint64(1600), rapporten::SoortOverzicht::Crediteuren}})
        EXPECT_EQ(Stand(rekening), OpenPosten(soort)) << stap << " " << rekening;
    HoudtElkeRegel(s_.p, stap);
}

db::Currency Boekjaar::Stand(qint64 rekening)
{
    const rapporten::Boeken b = rapporten::LeesBoeken(Om());
    for (const rapporten::RekeningRij& r : rapporten::Balans(b.rekeningen, b.regels).rijen)
        if (r.rekening == rekening)
            return r.bedrag.debet - r.bedrag.credit;
    return {};
}

db::Currency Boekjaar::OpenPosten(rapporten::SoortOverzicht soort, int relatie)
{
    const FinancieOmgeving om = Om();
    const rapporten::OpenPosten open = rapporten::OpenstaandePosten(rapporten::LeesRelaties(om), rapporten::LeesRelatieBedragen(om), soort);
    db::Currency netto;
    for (const rapporten::OpenPost& r : open.rijen)
        if (relatie == 0 || r.relatie == relatie)
            netto += r.bedrag.debet - r.bedrag.credit;
    return netto;
}

// A costs account for the tournament and a memorial day book, as their add dialogs store them.
void Boekjaar::RekeningEnDagboek()
{
    const FinancieOmgeving om = Om();
    RekeningInvoer r;
    r.nummer = QStringLiteral("4200");
    r.omschrijving = QStringLiteral("Toernooikosten");
    r.soort = SoortRekening::Resultaat;
    r.verdichting = Verdichting::Lasten;
    ASSERT_EQ(VoegRekeningToe(om, r), RekeningVeld::Geen);
    ASSERT_EQ(VoegRekeningToe(om, r), RekeningVeld::Nummer) << "a number in use is refused";
    s_.ui.messages.clear();
    DagboekInvoer d;
    d.nummer = QString::number(VoorgesteldDagboeknummer(om));
    d.soort = SoortDagboek::Memoriaal;
    d.omschrijving = QStringLiteral("Memoriaal");
    ASSERT_EQ(VoegDagboekToe(om, d), DagboekVeld::Geen);
    ASSERT_EQ(LeesDagboeken(om).size(), 5u);
    ASSERT_NO_FATAL_FAILURE(Controleer("accounts"));
}

// The members made of all five kinds in turn (senior, youth, aspirant, pupil, other) in the member
// dialog; the season's contributions set on the settings' financial page, each member's contribution
// (made a senior's when he became a member) set to his kind's in his contribution dialog, where he has
// one, and the
// contribution run: every member charged once in the sales day book, in full.
void Boekjaar::Kontributie()
{
    Programma& p = s_.p;
    const SoortLid soorten[] = {SoortLid::Senior, SoortLid::Jeugd, SoortLid::Aspirant, SoortLid::Pupil, SoortLid::Overig};
    // What each kind is charged: the seniors 85.50, the youth 30, the others 40.
    const qint64 bedragen[] = {855000, 300000, 400000, 400000, 400000};
    const SoortKontributie kontributies[] = {SoortKontributie::Senioren, SoortKontributie::Jeugd, SoortKontributie::Overig,
                                             SoortKontributie::Overig, SoortKontributie::Overig};
    LedenOmgeving lo{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens};
    qint64 verwacht = 0;
    for (size_t i = 0; i < s_.leden.size(); ++i) {
        const std::optional<LidWeergave> w = LeesLid(lo, s_.leden[i]);
        ASSERT_TRUE(w) << s_.leden[i];
        LidBewerking b = w->opgeslagen;
        b.SoortLid = soorten[i % 5];
        if (!(b == w->opgeslagen))
            ASSERT_TRUE(SlaGegevensOp(lo, *w, b).gelukt) << s_.leden[i];
        verwacht += bedragen[i % 5];
        if (soorten[i % 5] == SoortLid::Jeugd)
            jeugd_ += db::Currency::fromUnits(bedragen[i % 5]);
    }
    s_.ui.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    ASSERT_TRUE(ZetKontributies(p, QStringLiteral("85,50"), QStringLiteral("30"), QStringLiteral("40"), {8000, 8100, 8000}));
    ASSERT_EQ(p.Jaargegevens.KontributieSenioren, db::Currency::fromDouble(85.5));
    ASSERT_EQ(p.Jaargegevens.RekeningSenioren, 8000);
    s_.ui.answers.clear();
    for (size_t i = 0; i < s_.leden.size(); ++i) {
        // A member without one yet gets his kind's from the run.
        KontributieSessie k(Om(), s_.leden[i]);
        if (!k.HeeftKontributie())
            continue;
        k.KiesSoort(int(kontributies[i % 5]));
        ASSERT_TRUE(k.Opslaan()) << s_.leden[i];
    }

    const std::optional<Prolongatie> run = Prolongeer(Om());
    ASSERT_TRUE(run);
    EXPECT_EQ(run->boekstukken, int(s_.leden.size()));
    EXPECT_TRUE(run->zonderRelatie.empty());
    EXPECT_TRUE(run->zonderOpbrengstrekening.empty());
    // A second run charges nobody twice.
    const std::optional<Prolongatie> nogmaals = Prolongeer(Om());
    ASSERT_TRUE(nogmaals);
    EXPECT_EQ(nogmaals->boekstukken, 0);
    EXPECT_EQ(p.db.scalar(QStringLiteral("Select sum(Debet) From Boeking Where Jaar = :J and Dagboeknummer = 2 and Rekeningnummer = 1200"),
                          {{QStringLiteral("J"), Jaar}})
                  .toLongLong(),
              verwacht)
        << "every member charged in full";
    ASSERT_NO_FATAL_FAILURE(Controleer("contribution run"));
}

// Three bank statements, each one following on from the one before, with the payments of the members,
// each what he was charged, half of them booked with "Rekening van" the relation (every third member has
// not paid at the season's end).
void Boekjaar::Betalingen()
{
    const FinancieOmgeving om = Om();
    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(om, 4);
    ASSERT_TRUE(s);
    db::Currency stand, betaald;
    for (int afschrift = 1; afschrift <= 3; ++afschrift) {
        s->kop.datum = FormatDate(QDate(Jaar, 9 + afschrift, 1), s_.p.Formaatinstellingen);
        s->kop.omschrijving = QStringLiteral("Afschrift %1").arg(afschrift);
        s->kop.afschrift = QString::number(afschrift);
        s->kop.begin = om.Bedrag(stand);
        s->regels.clear();
        for (size_t i = size_t(afschrift - 1); i < s_.leden.size(); i += 3) {
            if (i % 3 == 2)
                continue;
            const std::optional<int> relatie = RelatieVanLid(s_.p.db, s_.leden[i], Jaar);
            ASSERT_TRUE(relatie) << s_.leden[i];
            const std::optional<KontributieLid> k = KontributieLidVan(s_.p.db, s_.leden[i]);
            ASSERT_TRUE(k && k->kontributie) << s_.leden[i];
            RegelInvoer r;
            r.soort = SoortBoeking::BetalingVanDebiteur;
            r.van = i % 2 == 0 ? RekeningVan::Dagboek : RekeningVan::Relatie;
            r.relatie = *relatie;
            Melding fout{};
            const std::optional<qint64> rekening = s->BetalingsRekening(r.soort, r.van, r.relatie, fout);
            ASSERT_TRUE(rekening);
            r.rekening = *rekening;
            r.credit = s->CreditKant(r.rekening, r.soort);
            r.bedrag = om.Bedrag(k->Kontributie);
            betaald += k->Kontributie;
            r.omschrijving = s->KontributieOmschrijving(r.relatie);
            s->regels.push_back(r);
        }
        // The club's rent paid from the bank.
        s->regels.push_back(Standaardregel(*s, 4020, QStringLiteral("120,00"), QStringLiteral("Zaalhuur")));
        s->VolgRegels();
        s->Opslaan();
        const BoekstukOpslag o = s->Afloop();
        ASSERT_TRUE(o.opgeslagen) << afschrift << " " << int(o.veld) << " " << o.regel;
        stand = *om.LeesBedrag(s->kop.begin);
    }
    // The bank stands at what was paid less the rent; every payment cleared the debtors' account.
    EXPECT_EQ(stand, betaald - db::Currency::fromWhole(360));
    EXPECT_EQ(s_.p.db.scalar(QStringLiteral("Select count(*) From Boeking Where Jaar = :J and Dagboeknummer = 4 and SoortBoeking = 1 and Rekeningnummer <> 1200"),
                             {{QStringLiteral("J"), Jaar}})
                  .toInt(),
              0);
    ASSERT_NO_FATAL_FAILURE(Controleer("payments"));
}

// The prizes of the open tournament paid in cash, and the entry fees received.
void Boekjaar::Kas()
{
    const FinancieOmgeving om = Om();
    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(om, 3);
    ASSERT_TRUE(s);
    s->kop.datum = FormatDate(QDate(Jaar + 1, 3, 15), s_.p.Formaatinstellingen);
    s->kop.omschrijving = QStringLiteral("Zwitsers open");
    s->regels = {Standaardregel(*s, 9000, QStringLiteral("260,00"), QStringLiteral("Inschrijfgeld")),
                 Standaardregel(*s, 4030, QStringLiteral("150,00"), QStringLiteral("Prijzen")),
                 Standaardregel(*s, 4200, QStringLiteral("37,45"), QStringLiteral("Zaal en koffie"))};
    ASSERT_TRUE(s->Opslaan());
    ASSERT_NO_FATAL_FAILURE(Controleer("cash"));
}

// The rent of the season moved from the rent to the tournament's costs by a memorial document; a
// document of one line is refused and leaves the books as they were.
void Boekjaar::Memoriaal()
{
    const FinancieOmgeving om = Om();
    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(om, 5);
    ASSERT_TRUE(s);
    s->kop.datum = FormatDate(QDate(Jaar + 1, 6, 30), s_.p.Formaatinstellingen);
    s->kop.omschrijving = QStringLiteral("Herverdeling zaalhuur");
    RegelInvoer af;
    af.rekening = 4020;
    af.credit = true;
    af.bedrag = QStringLiteral("60,00");
    af.omschrijving = QStringLiteral("Zaalhuur toernooi");
    s->regels = {af};
    const int voor = s_.p.db.count(QStringLiteral("Boeking"));
    s_.ui.messages.clear();
    EXPECT_FALSE(s->Opslaan());
    EXPECT_EQ(s_.p.db.count(QStringLiteral("Boeking")), voor);
    EXPECT_FALSE(s_.ui.messages.empty()) << "the refusal is told";
    s_.ui.messages.clear();
    RegelInvoer bij = af;
    bij.rekening = 4200;
    bij.credit = false;
    s->regels.push_back(bij);
    ASSERT_TRUE(s->Opslaan());
    ASSERT_NO_FATAL_FAILURE(Controleer("memorial"));
}

// The federation's contribution planned on the bank each quarter, and the first one booked from the
// agenda when it is due; then the payment of a youth member who had not paid, planned and booked from
// the agenda: it clears the debtors' account, as the bank statements' payments did, and the youth's
// revenue stays what was charged.
void Boekjaar::Gepland()
{
    Programma& p = s_.p;
    agenda::AgendaOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens};
    agenda::TransactieSessie t = agenda::TransactieSessie::Nieuw(o, 1100);
    t.invoer.datum = FormatDate(QDate(Jaar, 10, 1), p.Formaatinstellingen);
    t.invoer.bedrag = QStringLiteral("212,25");
    t.invoer.omschrijving = QStringLiteral("Afdracht bond");
    t.ZetSoort(SoortBoeking::Standaard);
    t.invoer.kant = DebetCredit::Credit; // money goes out
    t.invoer.keuze = 4000;
    t.invoer.frequentie = Frequentie::Kwartaal;
    ASSERT_TRUE(t.VoegToe());
    ASSERT_GE(t.Toegevoegd(), 2) << "a quarterly transaction repeats up to the season's end";
    const std::vector<AgendaRij> plan = financien::Betalingen(p.db, Jaar, 1100);
    ASSERT_EQ(int(plan.size()), t.Toegevoegd());
    s_.ui.answers.push_back(Answer::Yes);
    ASSERT_TRUE(agenda::BoekTransactie(o, 1100, plan.front().Volgnummer));
    s_.ui.answers.clear();
    // The document: the bank credited, the federation's account debited.
    EXPECT_EQ(p.db.scalar(QStringLiteral("Select group_concat(Rekeningnummer || ':' || coalesce(Debet, 0) || ':' || coalesce(Credit, 0)) From Boeking Where Jaar = :J and Dagboeknummer = 4 and Boekstuknummer = 4"),
                          {{QStringLiteral("J"), Jaar}})
                  .toString()
                  .toStdString(),
              "1100:0:2122500,4000:2122500:0");
    ASSERT_NO_FATAL_FAILURE(Controleer("planned transaction"));

    size_t i = 0;
    while (i < s_.leden.size() && !(i % 3 == 2 && KontributieLidVan(p.db, s_.leden[i])->SoortLid == SoortLid::Jeugd))
        ++i;
    ASSERT_LT(i, s_.leden.size()) << "a youth member who has not paid";
    const std::optional<int> relatie = RelatieVanLid(p.db, s_.leden[i], Jaar);
    ASSERT_TRUE(relatie);
    agenda::TransactieSessie lid = agenda::TransactieSessie::Nieuw(o, 1100);
    lid.invoer.datum = FormatDate(QDate(Jaar + 1, 1, 10), p.Formaatinstellingen);
    lid.invoer.bedrag = QStringLiteral("30");
    lid.invoer.omschrijving = QStringLiteral("Contributie");
    lid.ZetSoort(SoortBoeking::BetalingVanDebiteur);
    lid.invoer.keuze = *relatie;
    lid.invoer.frequentie = Frequentie::Eenmalig;
    ASSERT_TRUE(lid.VoegToe());
    const std::vector<AgendaRij> betaling = financien::Betalingen(p.db, Jaar, 1100);
    const auto rij = std::find_if(betaling.begin(), betaling.end(), [&](const AgendaRij& a) { return a.Relatienummer == *relatie; });
    ASSERT_NE(rij, betaling.end());
    EXPECT_EQ(rij->TegenRekening, 1200);
    s_.ui.answers.push_back(Answer::Yes);
    ASSERT_TRUE(agenda::BoekTransactie(o, 1100, rij->Volgnummer));
    s_.ui.answers.clear();
    EXPECT_EQ(p.db.scalar(QStringLiteral("Select group_concat(Rekeningnummer || ':' || coalesce(Debet, 0) || ':' || coalesce(Credit, 0)) From Boeking Where Jaar = :J and Dagboeknummer = 4 and Boekstuknummer = 5"),
                          {{QStringLiteral("J"), Jaar}})
                  .toString()
                  .toStdString(),
              "1100:300000:0,1200:0:300000");
    EXPECT_EQ(p.db.scalar(QStringLiteral("Select sum(coalesce(Credit, 0) - coalesce(Debet, 0)) From Boeking Where Jaar = :J and Rekeningnummer = 8100"),
                          {{QStringLiteral("J"), Jaar}})
                  .toLongLong(),
              jeugd_.units)
        << "the result is not raised by a payment";
    ASSERT_NO_FATAL_FAILURE(Controleer("a member's payment from the agenda"));
}

// An advertiser and the federation as relations with accounts of their own (advertising revenue, the
// federation's dues), the advertisement invoiced for 300 in the sales day book and the federation's
// invoice of 200 in the purchase day book. On a bank statement the advertiser pays 100 and the
// federation is paid its 200, both over their day books' accounts, and the advertiser buys an
// advertisement of 50 that was never invoiced, on his own account ("Rekening van" the relation); the
// federation's entry fee of 25 is paid in cash on its own account. The statement closes 50 lower, the
// cash 25 lower, what the advertiser owes is 200, and the balance's debtors and creditors stay the open
// items.
void Boekjaar::Relaties()
{
    const FinancieOmgeving om = Om();
    auto relatie = [&](debiteuren::Smnu soort, const QString& naam, qint64 rekening) {
        VeldInvoer<Relatiegegevens> in;
        in.Vul(Relatiegegevens{}, om.kern.formaat);
        in.Tekst<&Relatiegegevens::Naam>().zet(naam);
        in.Keuze<&Relatiegegevens::StandGrootboekRekening>() = int(rekening);
        return debiteuren::VoegRelatieToe(om, soort, in).value_or(0);
    };
    const int adverteerder = relatie(debiteuren::Smnu::Debiteuren, QStringLiteral("Drukkerij Bos"), 8200);
    const int bond = relatie(debiteuren::Smnu::Crediteuren, QStringLiteral("Schaakbond"), 4000);
    ASSERT_TRUE(adverteerder && bond);
    const QString datum = FormatDate(QDate(Jaar + 1, 2, 1), s_.p.Formaatinstellingen);
    for (const auto& [dagboek, nummer, bedrag] : {std::tuple{2, adverteerder, "300,00"}, std::tuple{1, bond, "200,00"}}) {
        std::unique_ptr<BoekstukSessie> f = BoekstukSessie::Nieuw(om, dagboek);
        ASSERT_TRUE(f);
        f->kop.datum = datum;
        f->KiesRelatie(nummer, 0);
        f->kop.omschrijving = QStringLiteral("Factuur");
        f->kop.bedrag = QLatin1String(bedrag);
        f->regels.at(0).bedrag = QLatin1String(bedrag);
        ASSERT_TRUE(f->Opslaan()) << dagboek;
    }
    ASSERT_NO_FATAL_FAILURE(Controleer("invoices"));
    EXPECT_EQ(OpenPosten(rapporten::SoortOverzicht::Alle, adverteerder), db::Currency::fromWhole(300));

    // A payment line of `relatie` as the document proposes it for the choice of "Rekening van".
    auto betaling = [](const BoekstukSessie& s, SoortBoeking soort, RekeningVan van, int relatie, const QString& bedrag) {
        RegelInvoer r;
        r.soort = soort;
        r.van = van;
        r.relatie = relatie;
        Melding fout{};
        r.rekening = s.BetalingsRekening(soort, van, relatie, fout).value_or(0);
        r.credit = s.CreditKant(r.rekening, soort);
        r.bedrag = bedrag;
        r.omschrijving = QStringLiteral("Betaling");
        return r;
    };
    const db::Currency bank = Stand(1100), kas = Stand(1000);
    std::unique_ptr<BoekstukSessie> b = BoekstukSessie::Nieuw(om, 4);
    ASSERT_TRUE(b);
    const db::Currency begin = *om.LeesBedrag(b->kop.begin);
    b->kop.datum = datum;
    b->kop.omschrijving = QStringLiteral("Afschrift relaties");
    b->regels = {betaling(*b, SoortBoeking::BetalingVanDebiteur, RekeningVan::Dagboek, adverteerder, QStringLiteral("100,00")),
                 betaling(*b, SoortBoeking::BetalingAanCrediteur, RekeningVan::Dagboek, bond, QStringLiteral("200,00")),
                 betaling(*b, SoortBoeking::BetalingVanDebiteur, RekeningVan::Relatie, adverteerder, QStringLiteral("50,00"))};
    b->VolgRegels();
    ASSERT_TRUE(b->Opslaan());
    EXPECT_EQ(*om.LeesBedrag(b->kop.begin), begin - db::Currency::fromWhole(50)) << "the statement closes 50 lower";
    std::unique_ptr<BoekstukSessie> k = BoekstukSessie::Nieuw(om, 3);
    ASSERT_TRUE(k);
    k->kop.datum = datum;
    k->kop.omschrijving = QStringLiteral("Inschrijfgeld bond");
    k->regels = {betaling(*k, SoortBoeking::BetalingAanCrediteur, RekeningVan::Relatie, bond, QStringLiteral("25,00"))};
    ASSERT_TRUE(k->Opslaan());
    EXPECT_EQ(Stand(1100), bank - db::Currency::fromWhole(50));
    EXPECT_EQ(Stand(1000), kas - db::Currency::fromWhole(25));
    EXPECT_EQ(OpenPosten(rapporten::SoortOverzicht::Alle, adverteerder), db::Currency::fromWhole(200));
    EXPECT_EQ(OpenPosten(rapporten::SoortOverzicht::Alle, bond), db::Currency{});
    ASSERT_NO_FATAL_FAILURE(Controleer("relations' payments"));
}

// The balance and the income statement over the whole season, as text and as HTML; the profit of the
// one is the profit of the other.
void Boekjaar::Overzichten()
{
    using namespace rapporten;
    const FinancieOmgeving om = Om();
    const Boeken b = LeesBoeken(om);
    const Overzicht balans = Balans(b.rekeningen, b.regels);
    const QDate begin = SeizoenBegin(om);
    const Overzicht resultaten = Resultaten(b.rekeningen, b.regels, begin, begin.addYears(1).addDays(-1));
    EXPECT_EQ(balans.totaalDebet.units - balans.totaalCredit.units, resultaten.totaalCredit.units - resultaten.totaalDebet.units)
        << "the balance's profit is the income statement's";
    EXPECT_NE(balans.uitkomst, Uitkomst::Evenwicht);
    LijstWoorden w;
    w.titel = QStringLiteral("Balans");
    w.koppen = {QStringLiteral("Rekening"), QStringLiteral("Omschrijving"), QStringLiteral("Debet"), QStringLiteral("Credit")};
    const Lijst bl = BalansLijst(om, balans, w);
    w.titel = QStringLiteral("Resultatenrekening");
    const Lijst rl = ResultatenLijst(om, resultaten, w, QStringLiteral("1-9-%1 t/m 31-8-%2").arg(Jaar).arg(Jaar + 1));
    for (const auto& [naam, l] : {std::pair{QStringLiteral("balans"), &bl}, std::pair{QStringLiteral("resultaten"), &rl}}) {
        EXPECT_GT(l->beschrijving.rowCount(), 3) << naam.toStdString();
        s_.Schrijf(naam + QStringLiteral(".txt"), listkit::textList(l->beschrijving));
        s_.Schrijf(naam + QStringLiteral(".html"), listkit::htmlList(l->beschrijving, s_.p.AlgemeneGegevens));
    }
    ASSERT_NO_FATAL_FAILURE(Controleer("statements"));
}

void Boekjaar::Speel()
{
    ASSERT_NO_FATAL_FAILURE(RekeningEnDagboek());
    ASSERT_NO_FATAL_FAILURE(Kontributie());
    ASSERT_NO_FATAL_FAILURE(Betalingen());
    ASSERT_NO_FATAL_FAILURE(Kas());
    ASSERT_NO_FATAL_FAILURE(Memoriaal());
    ASSERT_NO_FATAL_FAILURE(Gepland());
    ASSERT_NO_FATAL_FAILURE(Relaties());
    ASSERT_NO_FATAL_FAILURE(Overzichten());
    for (const auto& [soort, tekst] : s_.ui.messages)
        EXPECT_NE(soort, MessageKind::Error) << tekst.toStdString();
}

} // namespace club::test
