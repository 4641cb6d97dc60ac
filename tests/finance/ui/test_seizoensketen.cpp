// The links between seasons kept whole by the program's own writes, over a started program. A relation of an earlier
// season that a later season's relation follows stays: cancelling its member keeps it as one with bookings is kept,
// deleting it from the debtors' or creditors' list is refused naming the season and the relation that follows it, and
// removing its person is refused as for one with bookings; a late document of the first season then goes to the
// member's own followers down the chain; a write that would break one of the books' rules is refused at its end, inside
// its scope, with nothing written, and so are the program's own writes (an account removed whose opening a later season
// took over, a day book removed under a planned payment, a new season made from a planned payment on an account its
// season lacks). Then a seeded random walk of what the dialogs do (members added, changed, cancelled and removed;
// contribution runs; documents stored, changed and deleted; planned payments booked; relations deleted; new seasons;
// the financial document written and read back) over at least four seasons, with the books' rules held after every step
// against a model of its own: every relation followed is there, of the same kind and in the season its follower's
// season was made from, and hands over what its follower took over; every item has its follower; every opening is the
// closing before it; the control accounts open at their items; the relations' totals are their items and lines; and the
// rules the imports hold find nothing.
#include "algemeenhulp.h"
#include "boekjaarhulp.h"
#include "clubbouwer.h"

#include "exchange/financieel/financieeluitwisseling.h"
#include "exchange/invarianten/seizoensregels.h"
#include "finance/agenda/agendaomgeving.h"
#include "finance/agenda/agenda.h"
#include "finance/agenda/transactie.h"
#include "finance/boekstukken.h"
#include "finance/boekstuksessie.h"
#include "finance/debiteuren/relatiebeheer.h"
#include "finance/jaarovergang/regelwacht.h"
#include "finance/kontributie/prolongeren.h"
#include "finance/dagboeken.h"
#include "finance/rekeningen.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/relaties.h"
#include "finance/tabellen/jaarovergang.h"
#include "finance/ui/financieui.h"
#include "members/ledenomgeving.h"
#include "members/lidbewerken.h"
#include "members/lidtoevoegen.h"
#include "members/opzeggen.h"
#include "members/verwijderpersoon.h"
#include "program/shell/seizoenstart.h"
#include "seasons/nieuwseizoen.h"
#include "seasons/seizoen.h"
#include "tekst/financedebtors.h"
#include "tekst/members.h"

#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <random>
#include <set>

namespace club::test {
namespace {

using namespace financien;
using rapporten::SoortOverzicht;

db::Currency Euro(qint64 euro) { return db::Currency::fromWhole(euro); }
QString L(const char* s) { return QString::fromLatin1(s); }

// A club with the default chart of accounts and day books and an equity account, the contribution of a senior on
// the revenue account, two members (Anna, who continues, and Bert, who left), a creditor and another debtor.
struct Keten {
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    db::Database& db = p.db;
    const int j1 = p.sel.HuidigJaar;
    static constexpr qint64 Bank = 1100, Debiteuren = 1200, EigenVermogen = 500, Opbrengst = 8000, Kosten = 4000;
    static constexpr int Anna = 11, Bert = 12, Drukkerij = 13, Gemeente = 14;
    static constexpr int Bankboek = 4, Verkoopboek = 2, Inkoopboek = 1;
    int personen = 2;

    Keten()
    {
        o.zetAlgemeen([](TAlgemeen& a) {
            a.Ledenregistratie = true;
            a.Financieleregistratie = true;
        });
        ClubBouwer c(db, j1);
        Rekening ev;
        ev.Rekeningnummer = EigenVermogen;
        ev.Omschrijving = L("Eigen vermogen");
        ev.Soort = int(SoortRekening::Balans);
        ev.Verdichting = int(Verdichting::EigenVermogen);
        ev.CreditStandaard = true;
        c.rekening(ev);
        c.persoon({.nummer = 1, .voornaam = L("Anna"), .naam = L("Berg")});
        c.persoon({.nummer = 2, .voornaam = L("Bert"), .naam = L("Dam")});
        c.lid({.lidnr = 1, .soortLid = 0});
        c.lid({.lidnr = 2, .soortLid = 0, .opgezegd = true});
        c.relatie({.Relatienummer = Anna, .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = 1, .Jaar = j1});
        c.relatie({.Relatienummer = Bert, .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = 2, .Jaar = j1});
        c.relatie({.Relatienummer = Drukkerij, .SoortRelatie = int(SoortRelatie::Crediteur), .Jaar = j1, .Naam = L("Drukkerij")});
        c.relatie({.Relatienummer = Gemeente, .SoortDebiteur = int(SoortDebiteur::Overig), .Jaar = j1, .Naam = L("Gemeente")});
        Huidig(j1);
    }

    // Season `jaar` loaded, as the user switches to it, with the senior's contribution set.
    void Huidig(int jaar)
    {
        p.sel.HuidigJaar = jaar;
        ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, o.d));
        p.Jaargegevens.KontributieSenioren = Euro(20);
        p.Jaargegevens.RekeningSenioren = Opbrengst;
    }
    // Season `nieuw` made from the latest, which stays loaded.
    void MaakSeizoen(int nieuw)
    {
        ASSERT_NO_FATAL_FAILURE(Huidig(nieuw - 1));
        ASSERT_EQ(ControleerNieuwSeizoen(SeizoenOmgevingVan(p), nieuw), NieuwSeizoenKeuze::Goed);
        MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, o.d, nieuw);
        p.sel.HuidigJaar = nieuw - 1;
    }
    FinancieOmgeving Om() { return FinancieOmgevingVan(p); }
    LedenOmgeving Leden() { return LedenOmgeving{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens}; }
    FinancieleUitwisselingOmgeving Uitwisseling() { return {Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens}; }

    // The relation of season `jaar` that follows relation `vorige`; 0 when none does.
    int Volger(int vorige, int jaar)
    {
        return db.scalar(L("SELECT Relatienummer FROM Relaties WHERE VorigeRelatie = :v AND Jaar = :j"), {{L("v"), vorige}, {L("j"), jaar}}).toInt();
    }
    int Aantal(const QString& sql, const db::Values& w = {}) { return db.scalar(sql, w).toInt(); }
    db::Currency Open(int relatie) { return OpenstaandSaldo(Om(), SoortOverzicht::Alle, relatie); }

    // The loaded season's financial document written, read and applied again: true when the program took its own.
    bool LeestEigenDocument()
    {
        FinancieleUitwisselingOmgeving fo = Uitwisseling();
        const std::optional<QByteArray> bestand = MaakFinancieelBestand(fo);
        if (!bestand)
            return false;
        const std::optional<GelezenFinancieelBestand> b = LeesFinancieelBestand(fo.kern, *bestand);
        return b && PasFinancieelToe(fo, *b);
    }
};

struct Seizoensketen : ::testing::Test, Keten {};

// Anna's contribution document of the middle season deleted, then her membership there cancelled: her relation of
// that season stays, followed by hers of the last; a late invoice of the first season goes to her own followers and
// makes no relation; every season's document reads back.
TEST_F(Seizoensketen, EenOpgezegdLidHoudtZijnGevolgdeRelatie)
{
    const int j2 = j1 + 1, j3 = j1 + 2;
    ASSERT_NO_FATAL_FAILURE(MaakSeizoen(j2));
    ASSERT_NO_FATAL_FAILURE(MaakSeizoen(j3));
    const int a2 = Volger(Anna, j2), a3 = Volger(a2, j3);
    ASSERT_NE(a2, 0);
    ASSERT_NE(a3, 0);
    const int lid2 = *LidVanRelatie(db, a2);
    ASSERT_NO_FATAL_FAILURE(Huidig(j2));
    ASSERT_TRUE(Prolongeer(Om()));
    const std::vector<BoekstukRij> facturen = BoekstukkenVan(db, j2, Verkoopboek);
    ASSERT_FALSE(facturen.empty());
    o.ui.answers = {Answer::Yes};
    std::vector<int> nummers;
    for (const BoekstukRij& f : facturen)
        nummers.push_back(f.Kop.Boekstuknummer);
    EXPECT_EQ(VerwijderBoekstukken(Om(), Verkoopboek, nummers).verwijderd, int(nummers.size()));
    o.ui.messages.clear();

    const leden::OpzegUitkomst u = leden::ZegLidmaatschapOp(Leden(), lid2, Omgeving::Van(p).vandaag);
    EXPECT_TRUE(u.gevonden);
    EXPECT_FALSE(u.financieelVerwijderd);
    EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::Ledenlijst::FinancienBehouden)});
    EXPECT_EQ(RelatieVanLid(db, lid2, j2), a2);
    EXPECT_EQ(Volger(a2, j3), a3);

    const int relaties = Aantal(L("SELECT COUNT(*) FROM Relaties"));
    ASSERT_NO_FATAL_FAILURE(Huidig(j1));
    BoekFactuur(Om(), Anna, 25, Opbrengst);
    EXPECT_EQ(Aantal(L("SELECT COUNT(*) FROM Relaties")), relaties) << "the invoice goes to her own followers";
    EXPECT_EQ(OvergenomenPost(db, a2), db::Currency() - Euro(25));
    EXPECT_EQ(OvergenomenPost(db, a3), db::Currency() - Euro(25));
    for (const int jaar : {j1, j2, j3}) {
        ASSERT_NO_FATAL_FAILURE(Huidig(jaar));
        EXPECT_TRUE(LeestEigenDocument()) << jaar << " " << o.neemMeldingen().join(L(" | ")).toStdString();
    }
}

// The other debtor and the creditor of the middle season, each followed by its copy of the last: deleting either is
// refused naming that season and the copy, and nothing goes; in the last season, which nothing follows, both go.
TEST_F(Seizoensketen, EenGevolgdeRelatieWordtNietVerwijderd)
{
    const int j2 = j1 + 1, j3 = j1 + 2;
    ASSERT_NO_FATAL_FAILURE(MaakSeizoen(j2));
    ASSERT_NO_FATAL_FAILURE(MaakSeizoen(j3));
    struct Geval {
        debiteuren::Smnu smnu;
        int relatie;
        tekst::Bericht gevolgd;
    };
    for (const Geval& g : {Geval{debiteuren::Smnu::Debiteuren, Gemeente, tekst::Debiteurenlijst::Gevolgd},
                           Geval{debiteuren::Smnu::Crediteuren, Drukkerij, tekst::Crediteurenlijst::Gevolgd}}) {
        const int r2 = Volger(g.relatie, j2), r3 = Volger(r2, j3);
        ASSERT_NE(r2, 0);
        ASSERT_NE(r3, 0);
        ASSERT_NO_FATAL_FAILURE(Huidig(j2));
        o.ui.messages.clear();
        EXPECT_EQ(debiteuren::VerwijderRelaties(Om(), g.smnu, {r2}), 0);
        EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(g.gevolgd).arg(r3).arg(j3)});
        EXPECT_TRUE(o.ui.questions.empty()) << "refused before it asks";
        EXPECT_EQ(Volger(r2, j3), r3);
        ASSERT_NO_FATAL_FAILURE(Huidig(j3));
        o.ui.answers = {Answer::Yes};
        EXPECT_EQ(debiteuren::VerwijderRelaties(Om(), g.smnu, {r3}), 1);
        EXPECT_FALSE(LidVanRelatie(db, r3));
        o.ui.questions.clear();
    }
}

// Bert, who left, owed an invoice of the first season that the second took over on his copy there; the invoice was
// deleted and the copy charged one of its own. His own relation holds nothing now, but the copy follows it: he stays
// in the register (he may only be retired), and his relation with him.
TEST_F(Seizoensketen, EenPersoonWiensVolgerGeboektIsBlijft)
{
    const int j2 = j1 + 1;
    const int factuur = BoekFactuur(Om(), Bert, 30, Opbrengst);
    ASSERT_NO_FATAL_FAILURE(MaakSeizoen(j2));
    const int kopie = Volger(Bert, j2);
    ASSERT_NE(kopie, 0);
    EXPECT_EQ(LidVanRelatie(db, kopie), 0) << "he is no member there";
    o.ui.answers = {Answer::Yes};
    EXPECT_EQ(VerwijderBoekstukken(Om(), Verkoopboek, {factuur}).verwijderd, 1);
    ASSERT_NO_FATAL_FAILURE(Huidig(j2));
    BoekFactuur(Om(), kopie, 12, Opbrengst);
    o.ui.messages.clear();
    o.ui.questions.clear();

    EXPECT_TRUE(leden::HeeftGeschiedenis(db, 2));
    o.ui.answers = {Answer::No};
    EXPECT_EQ(leden::VoerSpelersAf(Leden(), p.ClubTeamGegevens, {2}),
              std::vector<leden::AfvoerUitkomst>{leden::AfvoerUitkomst::Ongewijzigd});
    ASSERT_EQ(o.ui.questions.size(), 1u);
    EXPECT_EQ(o.ui.questions[0], p.Bericht(tekst::Spelerlijst::VoerAfVraag));
    EXPECT_TRUE(LidVanRelatie(db, Bert));
    EXPECT_EQ(Volger(Bert, j2), kopie);
    EXPECT_TRUE(LeestEigenDocument());
}

// A write of the books that would break one of their rules is refused at its end, inside its scope, with the
// breach in the program's words, and nothing of it is written: a relation that a later season's relation follows
// removed, an item taken over without a predecessor, a debtor made to follow a creditor; and the lines and documents
// a write inserts, which alone are read where it does no more: one that does not balance (also an old one a line is
// added to), a line on an account or of a relation the season lacks or without its document's head, a document in a
// day book the season lacks, a relation's line on the debtors' account that its totals do not hold; and of a relation
// whose totals stood: totals moved without a line, or by another amount than the line inserted, and lines changed or
// removed under totals kept.
TEST_F(Seizoensketen, EenSchrijfDieEenRegelBreektWordtGeweigerd)
{
    const int j2 = j1 + 1, j3 = j1 + 2;
    ASSERT_NO_FATAL_FAILURE(MaakSeizoen(j2));
    ASSERT_NO_FATAL_FAILURE(MaakSeizoen(j3));
    const int g2 = Volger(Gemeente, j2), g3 = Volger(g2, j3), d2 = Volger(Drukkerij, j2);
    ASSERT_NE(g3, 0);
    ASSERT_NE(d2, 0);
    const auto relaties = [&] {
        QStringList uit;
        for (const db::Row& r : db.query(L("SELECT Relatienummer, Jaar, VorigeRelatie, Beginsaldo FROM Relaties ORDER BY Relatienummer")).all())
            uit << QStringLiteral("%1 %2 %3 %4").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString());
        return uit;
    };
    struct Geval {
        const char* naam;
        int jaar;
        std::function<void(Boekenpen&)> schrijf;
        QString noemt; // what the refusal names
    };
    // Bert's totals stand before each write: an invoice of the first season.
    ASSERT_NO_FATAL_FAILURE(Huidig(j1));
    const int factuur = BoekFactuur(Om(), Bert, 30, Opbrengst);
    ASSERT_EQ(Aantal(L("SELECT COUNT(*) FROM DebCredt WHERE Relatienummer = %1 AND Debet <> 0").arg(Bert)), 1);
    ASSERT_NO_FATAL_FAILURE(Huidig(j2));
    const int nieuw = HoogsteRelatienummer(db) + 1;
    const int afschrift = BoekAfschrift(Om(), 25, Opbrengst);
    o.ui.messages.clear();
    const auto kop = [&](int dagboek, int stuk) {
        db.insertRow(L("Boekstuk"), {{L("Dagboeknummer"), dagboek}, {L("Jaar"), j1}, {L("Boekstuknummer"), stuk}});
    };
    const auto regel = [&](int dagboek, int stuk, int nr, qint64 rekening, int relatie, qint64 debet, qint64 credit) {
        db.insertRow(L("Boeking"), {{L("Dagboeknummer"), dagboek}, {L("Jaar"), j1}, {L("Boekstuknummer"), stuk}, {L("Regelnummer"), nr},
                                    {L("Rekeningnummer"), rekening}, {L("Relatienummer"), relatie},
                                    {L("Debet"), QVariant::fromValue(Euro(debet))}, {L("Credit"), QVariant::fromValue(Euro(credit))}});
    };
    // A relation's debit totals moved by `euro`, as a write that forgets its lines would.
    const auto totalenBij = [&](int relatie, qint64 euro) {
        db.exec(L("UPDATE DebCredt SET Debet = COALESCE(Debet, 0) + :Bij WHERE Relatienummer = :R"),
                {{L("Bij"), QVariant::fromValue(Euro(euro))}, {L("R"), relatie}});
    };
    const auto stuk = [&](int dagboek, int nr, qint64 rekening, int relatie, qint64 debet) {
        kop(dagboek, nr);
        regel(dagboek, nr, 1, Bank, 0, 10, 0);
        regel(dagboek, nr, 2, rekening, relatie, 0, debet);
    };
    const std::vector<Geval> gevallen = {
        {"a document that does not balance", j1, [&](Boekenpen&) { stuk(Bankboek, 901, Kosten, 0, 9); }, QStringLiteral("901")},
        {"a line added to a document that balanced", j1, [&](Boekenpen&) { regel(Bankboek, afschrift, 9, Kosten, 0, 5, 0); },
         QString::number(afschrift)},
        {"a line added to an old document of the season", j1, [&](Boekenpen&) { regel(Verkoopboek, factuur, 9, Kosten, 0, 5, 0); },
         QString::number(factuur)},
        {"a line on an account the season lacks", j1, [&](Boekenpen&) { stuk(Bankboek, 902, 9999, 0, 10); }, QStringLiteral("9999")},
        {"a line of a relation the season lacks", j1, [&](Boekenpen&) { stuk(Bankboek, 903, Kosten, 777, 10); }, QStringLiteral("777")},
        {"lines without their document's head", j1, [&](Boekenpen&) {
             regel(Bankboek, 904, 1, Bank, 0, 10, 0);
             regel(Bankboek, 904, 2, Kosten, 0, 0, 10);
         },
         QStringLiteral("904")},
        {"a new document and lines of another without its head", j1, [&](Boekenpen&) {
             stuk(Bankboek, 909, Kosten, 0, 10);
             regel(Bankboek, 910, 1, Bank, 0, 10, 0);
             regel(Bankboek, 910, 2, Kosten, 0, 0, 10);
         },
         QStringLiteral("910")},
        {"a document in a day book the season lacks", j1, [&](Boekenpen&) { stuk(9, 905, Kosten, 0, 10); }, QStringLiteral("905")},
        {"a relation's line on the debtors' account without its totals", j1, [&](Boekenpen&) { stuk(Verkoopboek, 906, Debiteuren, Anna, 10); },
         QString::number(Anna)},
        // Bert's totals row stood before the write: where no more was written of his lines than some inserted, the
        // totals are proved by what moved, and must have moved by what the lines add.
        {"a relation's totals moved without a line", j1, [&](Boekenpen&) { totalenBij(Bert, 1); }, QString::number(Bert)},
        {"a relation's line inserted and its totals moved by another amount", j1, [&](Boekenpen&) {
             kop(Verkoopboek, 907);
             regel(Verkoopboek, 907, 1, Debiteuren, Bert, 10, 0);
             regel(Verkoopboek, 907, 2, Opbrengst, 0, 0, 10);
             totalenBij(Bert, 9);
         },
         QString::number(Bert)},
        {"a relation's line on another account than the items' and its totals moved by it", j1, [&](Boekenpen&) {
             kop(Bankboek, 911);
             regel(Bankboek, 911, 1, Bank, 0, 0, 10);
             regel(Bankboek, 911, 2, Kosten, Bert, 10, 0);
             totalenBij(Bert, 10);
         },
         QString::number(Bert)},
        {"a relation's lines changed, its totals kept", j1, [&](Boekenpen&) {
             db.exec(L("UPDATE Boeking SET Debet = Debet + 10000 WHERE Jaar = :J AND Dagboeknummer = :D AND Boekstuknummer = :B "
                       "AND COALESCE(Debet, 0) <> 0"), {{L("J"), j1}, {L("D"), Verkoopboek}, {L("B"), factuur}});
             db.exec(L("UPDATE Boeking SET Credit = Credit + 10000 WHERE Jaar = :J AND Dagboeknummer = :D AND Boekstuknummer = :B "
                       "AND COALESCE(Credit, 0) <> 0"), {{L("J"), j1}, {L("D"), Verkoopboek}, {L("B"), factuur}});
         },
         QString::number(Bert)},
        {"a relation's document removed, its totals kept", j1, [&](Boekenpen&) {
             for (const char* tabel : {"Boeking", "Boekstuk"})
                 db.exec(QStringLiteral("DELETE FROM %1 WHERE Jaar = :J AND Dagboeknummer = :D AND Boekstuknummer = :B").arg(L(tabel)),
                         {{L("J"), j1}, {L("D"), Verkoopboek}, {L("B"), factuur}});
         },
         QString::number(Bert)},
        {"a followed relation removed", j2, [&](Boekenpen& pen) { VerwijderRelatie(pen, g2); }, QStringLiteral("volgt relatie %1").arg(g2)},
        {"an item without a predecessor", j3, [&](Boekenpen& pen) { VoegVolgendeLidRelatieToe(pen, nieuw, 1, j3, 0, Euro(9)); },
         QString::number(nieuw)},
        {"a debtor following a creditor", j3, [&](Boekenpen& pen) { ZetVorigeRelatie(pen, g3, d2); }, QString::number(d2)},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QStringList voor = relaties();
        const Omgeving kern = Omgeving::Van(p);
        try {
            BoekenTransactie t(kern);
            SchrijfBinnenRegels(t, kern, g.jaar, [&] { g.schrijf(t); });
            t.commit();
            ADD_FAILURE() << "the write was made";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().contains(g.noemt)) << e.message().toStdString();
        }
        EXPECT_EQ(relaties(), voor) << "nothing is written";
    }
    EXPECT_TRUE(o.ui.messages.empty()) << "the refusal is the edge's to tell";
}

// The program's own writes of the books are held to the rules at their end: an account removed that the next season
// follows, and "Make new season data" over a season whose day book points at an account it lacks (old data, which
// the new season would take over as its own breach), are each refused with the error told and nothing written.
TEST(Regelwacht, DeEigenSchrijfactiesHoudenDeRegels)
{
    struct Geval {
        const char* naam;
        std::function<void(Keten&)> voor; // the state the write starts from
        std::deque<Answer> antwoorden;
        std::function<void(Keten&)> schrijf;
    };
    // A yearly planned payment of the first season on `rekening`, in day book `dagboek`.
    const auto betaling = [](Keten& k, qint64 rekening, int dagboek) {
        k.db.insertRow(L("Betalingsagenda"), {{L("Jaar"), k.j1}, {L("Volgnummer"), 1}, {L("Rekeningnummer"), rekening},
                                              {L("Invoerdatum"), QDate(k.j1, 10, 1)}, {L("Relatienummer"), 0},
                                              {L("TotaalBedrag"), QVariant::fromValue(Euro(15))}, {L("Omschrijving"), L("Zaalhuur")},
                                              {L("Frequentie"), int(Frequentie::Jaarlijks)}, {L("Dagboeknummer"), dagboek},
                                              {L("Boekstuknummer"), 0}, {L("OorsprongVolgnr"), 0}});
    };
    const std::vector<Geval> gevallen = {
        {"an account removed whose opening the next season took over",
         [](Keten& k) {
             ASSERT_EQ(VoegRekeningToe(k.Om(), {L("1300"), L("Spaarrekening"), SoortRekening::Balans, Verdichting::VlottendeActiva, false,
                                                L("-50,00")}),
                       RekeningVeld::Geen);
             ASSERT_NO_FATAL_FAILURE(k.MaakSeizoen(k.j1 + 1));
             ASSERT_NO_FATAL_FAILURE(k.Huidig(k.j1));
         },
         {Answer::Ok}, [](Keten& k) {
             EXPECT_FALSE(VerwijderRekeningNa(k.Om(), 1300));
             ASSERT_EQ(k.o.ui.messages.size(), 1u);
             EXPECT_TRUE(k.o.ui.messages[0].second.contains(L("1300")));
         }},
        {"a day book removed that a planned payment is booked into",
         [&](Keten& k) { betaling(k, Keten::Kosten, Keten::Inkoopboek); },
         {Answer::Ok}, [](Keten& k) {
             EXPECT_FALSE(VerwijderDagboekNa(k.Om(), Keten::Inkoopboek));
             ASSERT_EQ(k.o.ui.messages.size(), 1u);
             EXPECT_EQ(k.o.ui.messages[0].first, MessageKind::Error);
         }},
        {"a new season made from a planned payment on an account the season lacks",
         [&](Keten& k) {
             betaling(k, 9999, 0);
             ASSERT_EQ(ControleerNieuwSeizoen(SeizoenOmgevingVan(k.p), k.j1 + 1), NieuwSeizoenKeuze::Goed);
         },
         {}, [](Keten& k) {
             try {
                 MaakNieuwSeizoen(SeizoenOmgevingVan(k.p), k.p.sel, k.o.d, k.j1 + 1);
                 ADD_FAILURE() << "the season was made";
             } catch (const db::DbError& e) {
                 EXPECT_TRUE(e.message().contains(L("9999"))) << e.message().toStdString();
             }
         }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Keten k;
        const auto inhoud = [&] {
            QStringList uit;
            for (const char* tabel : {"Rekening", "Dagboek", "Relaties", "Boeking", "Boekstuk", "Betalingsagenda", "Leden"})
                uit << QStringLiteral("%1 %2").arg(L(tabel)).arg(k.Aantal(QStringLiteral("SELECT COUNT(*) FROM %1").arg(L(tabel))));
            return uit;
        };
        ASSERT_NO_FATAL_FAILURE(g.voor(k));
        const QStringList voor = inhoud();
        k.o.ui.messages.clear();
        k.o.ui.answers = g.antwoorden;
        g.schrijf(k);
        EXPECT_EQ(inhoud(), voor) << "nothing is written";
        EXPECT_TRUE(k.o.ui.answers.empty()) << "every answer was asked for";
    }
}

// ---- The random walk ------------------------------------------------------------------------------------------

// The model's view of the books: per relation its season, kind, predecessor, item taken over and member, and its
// open item as the season's lines on the control accounts and what it took over give it.
struct Rel {
    int jaar = 0, soort = 0, vorige = 0, lid = 0;
    qint64 begin = 0, debet = 0, credit = 0;
    qint64 Post() const { return begin + credit - debet; }
};

// The rows of `sql` with the values `w` bound.
std::vector<db::Row> Rijen(db::Database& db, const QString& sql, const db::Values& w = {})
{
    db::Query q = db.query(sql);
    for (const auto& [naam, waarde] : w)
        q.bind(naam, waarde);
    return q.all();
}

// The books' rules after a step, as the model holds them; each breach a line saying what and where.
QStringList Breuken(db::Database& db, const std::vector<int>& jaren)
{
    QStringList uit;
    const auto fout = [&](const QString& s) { uit << s; };
    std::map<int, Rel> rel;
    for (const db::Row& r : db.query(L("SELECT Relatienummer, Jaar, SoortRelatie, COALESCE(VorigeRelatie, 0), COALESCE(Beginsaldo, 0), "
                                       "COALESCE(Lidnummer, 0) FROM Relaties")).all())
        rel[r.getInt(0)] = Rel{r.getInt(1), r.getInt(2), r.getInt(3), r.getInt(5), r.getInt64(4)};
    // The control accounts of each season: the accounts of its purchase and sales day books.
    std::map<int, std::set<qint64>> post;
    for (const db::Row& r : db.query(QStringLiteral("SELECT Jaar, GrootboekRekening FROM Dagboek WHERE Soort IN (%1, %2)")
                                         .arg(int(SoortDagboek::Inkoop))
                                         .arg(int(SoortDagboek::Verkoop)))
                                .all())
        post[r.getInt(0)].insert(r.getInt64(1));
    for (const db::Row& r : db.query(L("SELECT Jaar, Relatienummer, Rekeningnummer, SUM(COALESCE(Debet, 0)), SUM(COALESCE(Credit, 0)) "
                                       "FROM Boeking WHERE COALESCE(Relatienummer, 0) > 0 GROUP BY Jaar, Relatienummer, Rekeningnummer"))
                                .all()) {
        if (!post[r.getInt(0)].count(r.getInt64(2)))
            continue;
        const auto x = rel.find(r.getInt(1));
        if (x == rel.end() || x->second.jaar != r.getInt(0)) {
            fout(QStringLiteral("lines of season %1 on relation %2, which it does not hold").arg(r.getInt(0)).arg(r.getInt(1)));
            continue;
        }
        x->second.debet += r.getInt64(3);
        x->second.credit += r.getInt64(4);
    }
    // The season each season was made from.
    std::map<int, int> uitJaar;
    for (const db::Row& r : db.query(L("SELECT DISTINCT Jaar, OvergedragenVan FROM Rekening WHERE OvergedragenVan IS NOT NULL")).all())
        uitJaar[r.getInt(0)] = r.getInt(1);

    std::map<int, std::vector<int>> volgers; // predecessor -> followers
    for (const auto& [nr, r] : rel) {
        if (r.vorige == 0) {
            if (r.begin != 0)
                fout(QStringLiteral("relation %1 takes over an item but follows none").arg(nr));
            continue;
        }
        volgers[r.vorige].push_back(nr);
        const auto v = rel.find(r.vorige);
        if (v == rel.end()) {
            fout(QStringLiteral("relation %1 of %2 follows relation %3, which is not there").arg(nr).arg(r.jaar).arg(r.vorige));
            continue;
        }
        if (!uitJaar.count(r.jaar) || v->second.jaar != uitJaar[r.jaar])
            fout(QStringLiteral("relation %1 of %2 follows relation %3 of %4").arg(nr).arg(r.jaar).arg(r.vorige).arg(v->second.jaar));
        if (v->second.soort != r.soort)
            fout(QStringLiteral("relation %1 follows relation %2 of another kind").arg(nr).arg(r.vorige));
        if (v->second.Post() != r.begin)
            fout(QStringLiteral("relation %1 took over %2, relation %3 hands over %4").arg(nr).arg(r.begin).arg(r.vorige).arg(v->second.Post()));
    }
    std::map<int, std::vector<int>> gemaaktUit; // season -> seasons made from it
    for (const auto& [naar, van] : uitJaar)
        gemaaktUit[van].push_back(naar);
    for (const auto& [nr, r] : rel) {
        const auto v = volgers.find(nr);
        const size_t n = v == volgers.end() ? 0 : v->second.size();
        if (n > 1)
            fout(QStringLiteral("relation %1 is followed %2 times").arg(nr).arg(n));
        if (r.Post() != 0 && n == 0 && gemaaktUit.count(r.jaar))
            fout(QStringLiteral("relation %1 of %2 hands over %3 to no one").arg(nr).arg(r.jaar).arg(r.Post()));
        if (r.lid != 0 && !db.exists(L("Leden"), {{L("LidNummer"), r.lid}}))
            fout(QStringLiteral("relation %1 names member %2, who is not there").arg(nr).arg(r.lid));
    }

    // The relations' totals: their items and lines, and no row for a relation with neither.
    std::map<int, std::pair<qint64, qint64>> totalen;
    for (const db::Row& r : db.query(L("SELECT Relatienummer, COALESCE(Debet, 0), COALESCE(Credit, 0) FROM DebCredt")).all())
        totalen[r.getInt(0)] = {r.getInt64(1), r.getInt64(2)};
    for (const auto& [nr, r] : rel) {
        const qint64 debet = r.debet + std::max<qint64>(0, -r.begin), credit = r.credit + std::max<qint64>(0, r.begin);
        const auto t = totalen.find(nr);
        const bool iets = r.begin != 0 || r.debet != 0 || r.credit != 0;
        if (t == totalen.end() ? iets : t->second != std::pair{debet, credit})
            fout(QStringLiteral("relation %1's totals %2/%3, its lines and item %4/%5")
                     .arg(nr)
                     .arg(t == totalen.end() ? -1 : t->second.first)
                     .arg(t == totalen.end() ? -1 : t->second.second)
                     .arg(debet)
                     .arg(credit));
    }

    // Every opening is the closing of the season before, the year's result in the first equity account; the control
    // accounts open at the items their relations took over.
    for (const auto& [naar, van] : uitJaar) {
        std::map<qint64, qint64> slot;
        qint64 resultaat = 0;
        std::optional<qint64> eigen;
        for (const db::Row& r : Rijen(db, L("SELECT k.Rekeningnummer, k.Verdichting, COALESCE(k.Startbedrag, 0), "
                                           "(SELECT COALESCE(SUM(COALESCE(b.Credit, 0) - COALESCE(b.Debet, 0)), 0) FROM Boeking b "
                                           "WHERE b.Jaar = k.Jaar AND b.Rekeningnummer = k.Rekeningnummer) "
                                           "FROM Rekening k WHERE k.Jaar = :j AND k.Soort = :balans ORDER BY k.Rekeningnummer"),
                                      {{L("j"), van}, {L("balans"), int(SoortRekening::Balans)}})) {
            slot[r.getInt64(0)] = r.getInt64(2) + r.getInt64(3);
            resultaat -= r.getInt64(3);
            if (!eigen && r.getInt(1) == int(Verdichting::EigenVermogen))
                eigen = r.getInt64(0);
        }
        if (eigen)
            slot[*eigen] += resultaat;
        for (const db::Row& r : Rijen(db, L("SELECT Rekeningnummer, COALESCE(Startbedrag, 0) FROM Rekening WHERE Jaar = :j AND Soort = :balans"),
                                      {{L("j"), naar}, {L("balans"), int(SoortRekening::Balans)}}))
            if (slot[r.getInt64(0)] != r.getInt64(1))
                fout(QStringLiteral("account %1 of %2 opens at %3, %4 closed at %5").arg(r.getInt64(0)).arg(naar).arg(r.getInt64(1)).arg(van).arg(slot[r.getInt64(0)]));
    }
    for (const int jaar : jaren) {
        qint64 open = 0, items = 0;
        for (const qint64 k : post[jaar])
            open += db.scalar(L("SELECT COALESCE(Startbedrag, 0) FROM Rekening WHERE Jaar = :j AND Rekeningnummer = :k"), {{L("j"), jaar}, {L("k"), k}})
                        .toLongLong();
        for (const auto& [nr, r] : rel)
            if (r.jaar == jaar)
                items += r.begin;
        if (open != items)
            fout(QStringLiteral("the control accounts of %1 open at %2, their items are %3").arg(jaar).arg(open).arg(items));
        // And what the imports hold every season to.
        for (const invariant::Schending& s : invariant::Schendingen(db, invariant::SeizoensRegels(), jaar))
            fout(QStringLiteral("%1 in %2: %3").arg(QLatin1String(s.regel->naam)).arg(jaar).arg(s.argumenten.join(L(", "))));
    }
    return uit;
}

struct Wandeling : Keten {
    std::mt19937 kans;
    std::vector<int> jaren{j1};
    QStringList logboek;

    explicit Wandeling(unsigned zaad) : kans(zaad) {}

    int Kies(int n) { return std::uniform_int_distribution<int>(0, n - 1)(kans); }
    template <class T>
    std::optional<T> Een(const std::vector<T>& v)
    {
        return v.empty() ? std::nullopt : std::optional<T>(v[size_t(Kies(int(v.size())))]);
    }
    std::vector<int> Nummers(const QString& sql, const db::Values& w)
    {
        std::vector<int> uit;
        for (const db::Row& r : Rijen(db, sql, w))
            uit.push_back(r.getInt(0));
        return uit;
    }
    std::vector<int> RelatiesVan(int jaar, int soort)
    {
        return Nummers(L("SELECT Relatienummer FROM Relaties WHERE Jaar = :j AND SoortRelatie = :s ORDER BY Relatienummer"),
                       {{L("j"), jaar}, {L("s"), soort}});
    }
    std::vector<int> LedenVan(int jaar)
    {
        return Nummers(L("SELECT LidNummer FROM Leden WHERE Jaar = :j AND NOT COALESCE(Opgezegd, 0) AND COALESCE(TypeLid, 0) = :club "
                         "ORDER BY LidNummer"),
                       {{L("j"), jaar}, {L("club"), int(TypeLid::Clublid)}});
    }
    std::vector<int> Boekstukken(int jaar, int dagboek)
    {
        std::vector<int> uit;
        for (const BoekstukRij& b : BoekstukkenVan(db, jaar, dagboek))
            uit.push_back(b.Kop.Boekstuknummer);
        return uit;
    }

    // A planned payment of the loaded season's bank booked, as the agenda books it.
    void BoekGepland(int jaar)
    {
        const std::optional<int> plan =
            Een(Nummers(L("SELECT Volgnummer FROM Betalingsagenda WHERE Jaar = :j AND Rekeningnummer = :b AND COALESCE(Boekstuknummer, 0) = 0 "
                          "ORDER BY Volgnummer"),
                        {{L("j"), jaar}, {L("b"), Bank}}));
        if (!plan)
            return;
        logboek << QStringLiteral("%1: planned payment %2 booked").arg(jaar).arg(*plan);
        agenda::AgendaOmgeving ao{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens};
        o.ui.answers = {Answer::Yes};
        EXPECT_TRUE(agenda::BoekTransactie(ao, Bank, *plan));
    }

    // One step of season `jaar`, loaded; what it did is logged.
    void Stap(int jaar)
    {
        ASSERT_NO_FATAL_FAILURE(Huidig(jaar));
        o.ui.messages.clear();
        const auto log = [&](const QString& s) { logboek << QStringLiteral("%1: %2").arg(jaar).arg(s); };
        const qint64 bedrag = 1 + Kies(60);
        switch (Kies(14)) {
        case 0:
        case 1:
            if (const std::optional<int> r = Een(RelatiesVan(jaar, int(SoortRelatie::Debiteur)))) {
                log(QStringLiteral("sales invoice %1 to %2").arg(bedrag).arg(*r));
                BoekFactuur(Om(), *r, bedrag, Opbrengst);
            }
            break;
        case 2:
            if (const std::optional<int> r = Een(RelatiesVan(jaar, int(SoortRelatie::Crediteur)))) {
                log(QStringLiteral("purchase invoice %1 from %2").arg(bedrag).arg(*r));
                BoekFactuur(Om(), *r, bedrag, Kosten, true);
            }
            break;
        case 3:
            if (const std::optional<int> r = Een(RelatiesVan(jaar, int(SoortRelatie::Debiteur)))) {
                log(QStringLiteral("payment %1 by %2").arg(bedrag).arg(*r));
                BoekAfschrift(Om(), bedrag, Debiteuren, *r);
            }
            break;
        case 4:
            if (const std::optional<int> nr = Een(Boekstukken(jaar, Verkoopboek))) {
                log(QStringLiteral("sales invoice %1 changed to %2").arg(*nr).arg(bedrag));
                std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Bestaand(Om(), Verkoopboek, *nr);
                ASSERT_TRUE(s);
                if (s->regels.size() != 1)
                    break;
                s->kop.bedrag = QString::number(bedrag);
                s->regels.at(0).bedrag = QString::number(bedrag);
                EXPECT_TRUE(s->Opslaan());
            }
            break;
        case 5: {
            const int dagboek = std::array{Inkoopboek, Verkoopboek, Bankboek}[size_t(Kies(3))];
            if (const std::optional<int> nr = Een(Boekstukken(jaar, dagboek))) {
                log(QStringLiteral("document %1/%2 deleted").arg(dagboek).arg(*nr));
                o.ui.answers = {Answer::Yes};
                EXPECT_EQ(VerwijderBoekstukken(Om(), dagboek, {*nr}).verwijderd, 1);
            }
            break;
        }
        case 6:
            log(L("contribution run"));
            EXPECT_TRUE(Prolongeer(Om()));
            break;
        case 7: {
            const int persoon = 100 + ++personen;
            log(QStringLiteral("person %1 made a member").arg(persoon));
            ClubBouwer(db, jaar).persoon({.nummer = persoon, .voornaam = L("Lid"), .naam = QStringLiteral("Nummer %1").arg(persoon)});
            LedenToevoegenInvoer in;
            in.personen = {persoon};
            in.Begindatum = QStringLiteral("1-10-%1").arg(jaar);
            LedenOmgeving lo = Leden();
            EXPECT_TRUE(MaakLeden(lo, in).gelukt);
            break;
        }
        case 8:
            if (const std::optional<int> lid = Een(LedenVan(jaar))) {
                // His kind changed, or his membership cancelled in his own dialog.
                const bool opzeggen = Kies(2) == 0;
                log(QStringLiteral("member %1 changed%2").arg(*lid).arg(opzeggen ? L(": cancelled") : QString()));
                LedenOmgeving lo = Leden();
                const std::optional<LidWeergave> w = LeesLid(lo, *lid);
                ASSERT_TRUE(w);
                LidBewerking b = w->opgeslagen;
                if (opzeggen)
                    b.Opgezegd = true;
                else
                    b.SoortLid = b.SoortLid == SoortLid::Senior ? SoortLid::Jeugd : SoortLid::Senior;
                EXPECT_TRUE(SlaGegevensOp(lo, *w, b).gelukt) << o.neemMeldingen().join(L(" | ")).toStdString();
            }
            break;
        case 9:
            if (const std::optional<int> lid = Een(LedenVan(jaar))) {
                log(QStringLiteral("member %1 cancelled").arg(*lid));
                EXPECT_TRUE(leden::ZegLidmaatschapOp(Leden(), *lid, Omgeving::Van(p).vandaag).gevonden);
            }
            break;
        case 10:
            if (const std::optional<int> persoon = Een(Nummers(L("SELECT Spelernummer FROM Spelers ORDER BY Spelernummer"), {}))) {
                log(QStringLiteral("person %1 removed").arg(*persoon));
                // Removed, or retired where he has a history; a member of the season is refused without a question.
                o.ui.answers = {Answer::Yes};
                leden::VoerSpelersAf(Leden(), p.ClubTeamGegevens, {*persoon});
            }
            break;
        case 11: {
            const bool crediteur = Kies(2) == 1;
            if (const std::optional<int> r = Een(RelatiesVan(jaar, crediteur ? int(SoortRelatie::Crediteur) : int(SoortRelatie::Debiteur)))) {
                log(QStringLiteral("relation %1 deleted").arg(*r));
                o.ui.answers = {Answer::Yes};
                debiteuren::VerwijderRelaties(Om(), crediteur ? debiteuren::Smnu::Crediteuren : debiteuren::Smnu::Debiteuren, {*r});
            }
            break;
        }
        case 12: {
            // A debtor's payment planned, on a debtor the dialog offers, and half the time booked at once.
            agenda::AgendaOmgeving ao{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens};
            agenda::TransactieSessie s = agenda::TransactieSessie::Nieuw(ao, Bank);
            s.ZetSoort(SoortBoeking::BetalingVanDebiteur);
            std::vector<int> keuzes;
            for (const agenda::Keuze& k : s.Keuzes())
                keuzes.push_back(int(k.nummer));
            const std::optional<int> r = Een(keuzes);
            if (!r)
                break;
            log(QStringLiteral("payment of %1 by %2 planned").arg(bedrag).arg(*r));
            s.invoer.datum = ao.Seizoen().begin.addDays(40).toString(L("dd-MM-yyyy"));
            s.invoer.bedrag = QString::number(bedrag);
            s.invoer.omschrijving = L("Termijn");
            s.invoer.kant = DebetCredit::Debet;
            s.invoer.frequentie = agenda::Frequentie::Eenmalig;
            s.invoer.keuze = *r;
            // A debtor without a ledger account for the counter line is refused, as the dialog tells.
            if (s.VoegToe() && Kies(2) == 0)
                BoekGepland(jaar);
            break;
        }
        case 13:
            BoekGepland(jaar);
            break;
        }
        o.ui.answers.clear();
    }
};

// Seeded walks over five seasons, a new season made now and then from the latest and a season's financial document
// written and read back now and then: after every step the books hold the model's rules, and the program takes every
// document it writes. A failure names the seed and the steps that led to it.
TEST(Seizoenswandeling, DeBoekenBlijvenHeelBijElkeStap)
{
    for (const unsigned zaad : {11u, 29u, 47u}) {
        Wandeling w(zaad);
        SCOPED_TRACE(zaad);
        for (int stap = 0; stap < 90; ++stap) {
            const int kans = w.Kies(12);
            if ((kans == 0 || stap % 20 == 19) && w.jaren.size() < 5) {
                const int nieuw = w.jaren.back() + 1;
                w.logboek << QStringLiteral("season %1 made").arg(nieuw);
                ASSERT_NO_FATAL_FAILURE(w.MaakSeizoen(nieuw));
                w.jaren.push_back(nieuw);
            } else if (kans == 1) {
                const int jaar = *w.Een(w.jaren);
                w.logboek << QStringLiteral("%1: financial document written and read back").arg(jaar);
                ASSERT_NO_FATAL_FAILURE(w.Huidig(jaar));
                ASSERT_TRUE(w.LeestEigenDocument()) << w.o.neemMeldingen().join(L(" | ")).toStdString() << "\n"
                                                     << w.logboek.join(L("\n")).toStdString();
            } else {
                // The earlier seasons more often: their writes carry.
                const int jaar = w.jaren[size_t(std::min(w.Kies(int(w.jaren.size())), w.Kies(int(w.jaren.size()))))];
                ASSERT_NO_FATAL_FAILURE(w.Stap(jaar)) << w.logboek.join(L("\n")).toStdString();
            }
            ASSERT_TRUE(w.o.ui.answers.empty());
            const QStringList breuken = Breuken(w.db, w.jaren);
            ASSERT_TRUE(breuken.isEmpty()) << breuken.join(L("\n")).toStdString() << "\nafter:\n" << w.logboek.join(L("\n")).toStdString();
        }
        EXPECT_GE(w.jaren.size(), 4u) << "the walk reached four seasons";
        // At the end every season's document reads back, the oldest first, and the books still hold.
        for (const int jaar : w.jaren) {
            ASSERT_NO_FATAL_FAILURE(w.Huidig(jaar));
            ASSERT_TRUE(w.LeestEigenDocument()) << jaar << " " << w.o.neemMeldingen().join(L(" | ")).toStdString();
        }
        EXPECT_EQ(Breuken(w.db, w.jaren), QStringList());
        w.o.ui.messages.clear();
    }
}

} // namespace
} // namespace club::test
