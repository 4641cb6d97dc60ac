// The books over the turn of the year, over a started program: a season made from another opens each
// balance account at its closing (the year's result in the equity) and takes over each relation's open
// item, and keeps both whole whatever later changes the season before (a document stored, changed or
// deleted, an invoice to a relation added after the new season was made, a financial document imported,
// the contribution run, an opening changed as the accounts' dialog stores it) down a chain of three
// seasons, while an opening the user changed by hand stays as he left it; a payment in the new season
// settles last year's debt; the first bank statement of a season begins at the bank's opening. Then the
// same through the dialogs in both languages: the booking document dialog, the balance and the open items
// window.
#include "boekenpen.h"
#include "algemeenhulp.h"
#include "boekjaarhulp.h"
#include "lijstbestanden.h"
#include "clubbouwer.h"
#include "opzoekplannen.h"

#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "database/upgrade/upgrade.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "finance/boekstukken.h"
#include "finance/boekstuksessie.h"
#include "finance/kontributie/prolongeren.h"
#include "finance/debiteuren/relatiebeheer.h"
#include "finance/debiteuren/ui/relatieforms.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/rekeningen.h"
#include "finance/rapporten/overzichten.h"
#include "finance/rapporten/ui/overzichtforms.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/jaarovergang.h"
#include "finance/tabellen/relaties.h"
#include "finance/ui/boekstukforms.h"
#include "finance/ui/financieui.h"
#include "members/tabellen/boekenovergang.h"
#include "members/vervangleden.h"
#include "program/shell/seizoenstart.h"
#include "seasons/nieuwseizoen.h"
#include "seasons/seizoen.h"
#include "tekst/finance.h"
#include "tekst/financedebtors.h"

#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>

namespace club::test {
namespace {

using namespace financien;
using rapporten::SoortOverzicht;

db::Currency Euro(qint64 euro) { return db::Currency::fromWhole(euro); }

// The pen hands out no database: a function that takes it writes the books through the module's writes, which note
// what they change, and cannot update the bookings beside them through the pen.
template <class P>
concept GeeftDatabase = requires(P& p) { p.db(); };
static_assert(!GeeftDatabase<Boekenpen>);
static_assert(!GeeftDatabase<BoekenTransactie>);
static_assert(!GeeftDatabase<BoekenZonderOvergang>);
static_assert(!std::is_convertible_v<Boekenpen&, db::Database&>);

// A club with the default chart of accounts and day books, an equity account, the bank opening at 205.00,
// two members (Anna continues, Bert leaves at the end of the season) with their debtors, a creditor and
// another debtor.
struct Jaarwissel {
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    db::Database& db = p.db;
    const int j1 = p.sel.HuidigJaar;
    static constexpr qint64 Kas = 1000, Bank = 1100, Debiteuren = 1200, Crediteuren = 1600, EigenVermogen = 500;
    static constexpr int Anna = 11, Bert = 12, Drukkerij = 13, Gemeente = 14;

    explicit Jaarwissel(int taal = TaalNederlands) : o(taal)
    {
        o.zetAlgemeen([](TAlgemeen& a) { a.Ledenregistratie = true; });
        ClubBouwer c(db, j1);
        Rekening ev;
        ev.Rekeningnummer = EigenVermogen;
        ev.Omschrijving = QStringLiteral("Eigen vermogen");
        ev.Soort = int(SoortRekening::Balans);
        ev.Verdichting = int(Verdichting::EigenVermogen);
        ev.CreditStandaard = true;
        ev.Startbedrag = Euro(205);
        c.rekening(ev);
        TelBijStartbedrag(test::Pen(db), j1, Bank, db::Currency() - Euro(205));
        c.persoon({.nummer = 1, .voornaam = QStringLiteral("Anna"), .naam = QStringLiteral("Berg")});
        c.persoon({.nummer = 2, .voornaam = QStringLiteral("Bert"), .naam = QStringLiteral("Dam")});
        c.lid({.lidnr = 1, .soortLid = 0});
        c.lid({.lidnr = 2, .soortLid = 0, .opgezegd = true});
        c.relatie({.Relatienummer = Anna, .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = 1, .Jaar = j1});
        c.relatie({.Relatienummer = Bert, .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = 2, .Jaar = j1});
        c.relatie({.Relatienummer = Drukkerij, .SoortRelatie = int(SoortRelatie::Crediteur), .Jaar = j1, .Naam = QStringLiteral("Drukkerij")});
        c.relatie({.Relatienummer = Gemeente, .SoortDebiteur = int(SoortDebiteur::Overig), .Jaar = j1, .Naam = QStringLiteral("Gemeente")});
    }

    FinancieOmgeving Om(int jaar)
    {
        FinancieOmgeving om = FinancieOmgevingVan(p);
        om.kern.sel.HuidigJaar = jaar;
        return om;
    }

    // The season `nieuw` made from the current season, which stays current.
    void MaakSeizoen(int nieuw)
    {
        ASSERT_EQ(ControleerNieuwSeizoen(SeizoenOmgevingVan(p), nieuw), NieuwSeizoenKeuze::Goed);
        MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, o.d, nieuw);
    }
    void Huidig(int jaar)
    {
        p.sel.HuidigJaar = jaar;
        ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, o.d));
    }

    // The relation of season `jaar` that took over relation `vorige`'s item.
    int Volger(int vorige, int jaar)
    {
        return db.scalar(QStringLiteral("SELECT Relatienummer FROM Relaties WHERE VorigeRelatie = :v AND Jaar = :j"),
                         {{QStringLiteral("v"), vorige}, {QStringLiteral("j"), jaar}})
            .toInt();
    }

    // An invoice of the sales day book (or a purchase invoice of a creditor) of season `jaar`, as its
    // dialog stores it; gives its number.
    int Factuur(int jaar, int relatie, qint64 bedrag, bool inkoop = false) { return BoekFactuur(Om(jaar), relatie, bedrag, inkoop ? 4000 : 8000, inkoop); }
    // A bank statement of season `jaar` with one line: other revenue of `bedrag`, or a debtor's payment.
    int Afschrift(int jaar, qint64 bedrag, int betaler = 0) { return BoekAfschrift(Om(jaar), bedrag, betaler ? Debiteuren : 9000, betaler); }

    // Debit less credit of account `rekening` on season `jaar`'s balance.
    db::Currency Stand(int jaar, qint64 rekening) { return BalansStand(Om(jaar), rekening); }
    // Debit less credit of season `jaar`'s open items of `soort`, of relation `relatie` alone when given.
    db::Currency Open(int jaar, SoortOverzicht soort, int relatie = 0) { return OpenstaandSaldo(Om(jaar), soort, relatie); }

    // Each season of `jaren` opens every balance account at the closing of the season before, as its
    // balance shows it (the profit or loss in the equity), but for what `hand` changed; in every season
    // the balance's debtors and creditors are the open items, and the relations' totals hold them too.
    void Heel(const char* stap, const std::vector<int>& jaren, const std::map<std::pair<int, qint64>, db::Currency>& hand = {})
    {
        SCOPED_TRACE(stap);
        for (size_t i = 1; i < jaren.size(); ++i) {
            const rapporten::Boeken b = rapporten::LeesBoeken(Om(jaren[i - 1]));
            const rapporten::Overzicht balans = rapporten::Balans(b.rekeningen, b.regels);
            std::map<qint64, db::Currency> slot;
            for (const rapporten::RekeningRij& r : balans.rijen)
                slot[r.rekening] = r.bedrag.credit - r.bedrag.debet;
            slot[EigenVermogen] += balans.totaalDebet - balans.totaalCredit;
            for (const Rekening& r : Rekeningen(db, jaren[i])) {
                if (r.Soort != int(SoortRekening::Balans))
                    continue;
                const auto h = hand.find({jaren[i], r.Rekeningnummer});
                EXPECT_EQ(r.Startbedrag, slot[r.Rekeningnummer] + (h == hand.end() ? db::Currency() : h->second))
                    << jaren[i] << " " << r.Rekeningnummer;
            }
        }
        for (const int jaar : jaren) {
            EXPECT_EQ(Stand(jaar, Debiteuren), Open(jaar, SoortOverzicht::Debiteuren)) << jaar;
            EXPECT_EQ(Stand(jaar, Crediteuren), Open(jaar, SoortOverzicht::Crediteuren)) << jaar;
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT COALESCE(SUM(Debet - Credit), 0) FROM DebCredt WHERE Jaar = :j"), {{QStringLiteral("j"), jaar}})
                          .toLongLong(),
                      (Open(jaar, SoortOverzicht::Alle)).units)
                << jaar;
        }
    }

    // The message that the change was carried into `jaren`.
    QString Doorgedragen(const QString& jaren) { return p.Bericht(tekst::Woorden::Doorgedragen).arg(jaren); }
};

struct Jaarovergang : ::testing::Test, Jaarwissel {};

TEST_F(Jaarovergang, DeBoekenBlijvenHeelOverDrieSeizoenen)
{
    const int j2 = j1 + 1, j3 = j1 + 2;
    Factuur(j1, Anna, 25);
    Factuur(j1, Bert, 30);
    const int gemeente = Factuur(j1, Gemeente, 15);
    const int drukkerij = Factuur(j1, Drukkerij, 40, true);
    ASSERT_NO_FATAL_FAILURE(MaakSeizoen(j2));
    ASSERT_NO_FATAL_FAILURE(Heel("new season", {j1, j2}));
    // Every open item follows: Anna's to her debtor of the new season, Bert's (who left) to a debtor of his
    // own under his name, the creditor's and the other debtor's to their copies.
    EXPECT_EQ(Open(j2, SoortOverzicht::Debiteuren), Euro(70));
    EXPECT_EQ(Open(j2, SoortOverzicht::Crediteuren), Euro(-40));
    EXPECT_EQ(Open(j2, SoortOverzicht::LedenDebiteuren, Volger(Anna, j2)), Euro(25));
    const std::optional<db::Row> bert = db.findRow(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), Volger(Bert, j2)}});
    ASSERT_TRUE(bert);
    EXPECT_EQ(bert->getString(u"Naam"), QStringLiteral("Dam"));
    EXPECT_EQ(bert->getInt(u"SoortDebiteur"), int(SoortDebiteur::Overig));
    EXPECT_EQ(Open(j2, SoortOverzicht::OverigeDebiteuren, Volger(Bert, j2)), Euro(30));
    // A relation with an item it took over is not deleted as one without bookings would be.
    EXPECT_TRUE(RelatieGeboekt(db, Volger(Gemeente, j2), j2));
    // The relation's own overview says what it still owes.
    EXPECT_EQ(debiteuren::Overzicht(Om(j2), Volger(Gemeente, j2)).Openstaand(), Euro(15));
    o.ui.messages.clear();

    // The first bank statement of the new season begins at the bank's opening.
    EXPECT_EQ(BoekstukSessie::Nieuw(Om(j2), 4)->kop.begin, QStringLiteral("205,00"));
    // A hand change to an opening of the new season.
    TelBijStartbedrag(test::Pen(db), j2, Kas, db::Currency() - Euro(5));
    TelBijStartbedrag(test::Pen(db), j2, EigenVermogen, Euro(5));
    const std::map<std::pair<int, qint64>, db::Currency> hand{{{j2, Kas}, db::Currency() - Euro(5)}, {{j2, EigenVermogen}, Euro(5)}};

    // A late bank statement of the old season: the new one opens the bank at 265.00, the revenue in the
    // equity; the user is told.
    const int laat = Afschrift(j1, 60);
    EXPECT_EQ(o.neemMeldingen(), QStringList{Doorgedragen(QString::number(j2))});
    EXPECT_EQ(LeesRekening(db, j2, Bank)->Startbedrag, db::Currency() - Euro(265));
    ASSERT_NO_FATAL_FAILURE(Heel("late statement", {j1, j2}, hand));
    // Changed, and deleted.
    {
        const FinancieOmgeving om = Om(j1);
        std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Bestaand(om, 4, laat);
        s->kop.eind = om.Bedrag(*om.LeesBedrag(s->kop.begin) + Euro(50));
        s->regels.at(0).bedrag = QStringLiteral("50");
        ASSERT_TRUE(s->Opslaan());
    }
    EXPECT_EQ(LeesRekening(db, j2, Bank)->Startbedrag, db::Currency() - Euro(255));
    ASSERT_NO_FATAL_FAILURE(Heel("statement changed", {j1, j2}, hand));
    o.ui.answers = {Answer::Yes};
    EXPECT_EQ(VerwijderBoekstukken(Om(j1), 1, {drukkerij}).verwijderd, 1);
    EXPECT_EQ(Open(j2, SoortOverzicht::Crediteuren), db::Currency());
    ASSERT_NO_FATAL_FAILURE(Heel("creditor's invoice deleted", {j1, j2}, hand));
    // An invoice to a debtor the old season gained after the new one was made: he follows with it.
    const int sponsor = HoogsteRelatienummer(db) + 1;
    ClubBouwer(db, j1).relatie(
        {.Relatienummer = sponsor, .SoortDebiteur = int(SoortDebiteur::Overig), .Jaar = j1, .Naam = QStringLiteral("Sponsor")});
    Factuur(j1, sponsor, 35);
    ASSERT_NE(Volger(sponsor, j2), 0);
    EXPECT_EQ(Open(j2, SoortOverzicht::OverigeDebiteuren, Volger(sponsor, j2)), Euro(35));
    ASSERT_NO_FATAL_FAILURE(Heel("a new debtor's invoice", {j1, j2}, hand));
    // A financial document of the old season imported: its books become the file's (without the statement
    // booked since the file was made), and the new season follows.
    {
        FinancieleUitwisselingOmgeving fo{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens};
        const std::optional<QByteArray> bestand = MaakFinancieelBestand(fo);
        ASSERT_TRUE(bestand);
        Afschrift(j1, 7);
        EXPECT_EQ(LeesRekening(db, j2, Bank)->Startbedrag, db::Currency() - Euro(262));
        o.ui.messages.clear();
        const std::optional<GelezenFinancieelBestand> b = LeesFinancieelBestand(fo.kern, *bestand);
        ASSERT_TRUE(b);
        ASSERT_TRUE(PasFinancieelToe(fo, *b));
        EXPECT_EQ(o.neemMeldingen(), QStringList{Doorgedragen(QString::number(j2))});
        EXPECT_EQ(LeesRekening(db, j2, Bank)->Startbedrag, db::Currency() - Euro(255));
        ASSERT_NO_FATAL_FAILURE(Heel("financial document imported", {j1, j2}, hand));
    }
    o.ui.messages.clear();

    // Anna pays last year's contribution in the new season: it settles her debt, no credit is left.
    Afschrift(j2, 25, Volger(Anna, j2));
    EXPECT_EQ(Open(j2, SoortOverzicht::LedenDebiteuren, Volger(Anna, j2)), db::Currency());
    EXPECT_TRUE(o.ui.messages.empty()) << "no season was made from this one yet";
    ASSERT_NO_FATAL_FAILURE(Heel("paid in the new season", {j1, j2}, hand));

    // The old season's contribution run, late, charges a member who joined it after the new season was
    // made: his debt follows him as a debtor of his own.
    const int cor = HoogsteRelatienummer(db) + 1;
    ClubBouwer(db, j1)
        .persoon({.nummer = 90, .voornaam = QStringLiteral("Cor"), .naam = QStringLiteral("Vos")})
        .lid({.lidnr = 90, .soortLid = 0})
        .relatie({.Relatienummer = cor, .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = 90, .Jaar = j1});
    p.Jaargegevens.KontributieSenioren = Euro(20);
    p.Jaargegevens.RekeningSenioren = 8000;
    const std::optional<Prolongatie> run = Prolongeer(Om(j1));
    ASSERT_TRUE(run);
    EXPECT_GE(run->boekstukken, 1);
    EXPECT_TRUE(o.neemMeldingen().contains(Doorgedragen(QString::number(j2))));
    ASSERT_NE(Volger(cor, j2), 0);
    EXPECT_EQ(Open(j2, SoortOverzicht::OverigeDebiteuren, Volger(cor, j2)), Euro(20));
    ASSERT_NO_FATAL_FAILURE(Heel("contribution run", {j1, j2}, hand));
    // The old season's openings changed as the accounts' dialog stores them: the new season's move with
    // them, its own change to the cash kept.
    {
        const FinancieOmgeving om = Om(j1);
        RekeningInvoer kas = RekeningInvoerVan(om, *LeesRekening(db, j1, Kas));
        kas.beginsaldo = QStringLiteral("-12,00"); // a debit opening
        EXPECT_TRUE(WijzigRekening(om, Kas, kas).opgeslagen);
        RekeningInvoer ev = RekeningInvoerVan(om, *LeesRekening(db, j1, EigenVermogen));
        ev.beginsaldo = QStringLiteral("217,00");
        EXPECT_TRUE(WijzigRekening(om, EigenVermogen, ev).opgeslagen);
        EXPECT_EQ(o.neemMeldingen(), QStringList(2, Doorgedragen(QString::number(j2))));
        EXPECT_EQ(LeesRekening(db, j2, Kas)->Startbedrag, db::Currency() - Euro(17));
        ASSERT_NO_FATAL_FAILURE(Heel("openings changed", {j1, j2}, hand));
    }

    // A third season from the second; a late change to the first runs down the chain.
    ASSERT_NO_FATAL_FAILURE(Huidig(j2));
    ASSERT_NO_FATAL_FAILURE(MaakSeizoen(j3));
    ASSERT_NO_FATAL_FAILURE(Huidig(j1));
    o.ui.messages.clear();
    ASSERT_NO_FATAL_FAILURE(Heel("third season", {j1, j2, j3}, hand));
    o.ui.messages.clear();
    Afschrift(j1, 10);
    EXPECT_EQ(o.neemMeldingen(), QStringList{Doorgedragen(QStringLiteral("%1, %2").arg(j2).arg(j3))});
    EXPECT_EQ(LeesRekening(db, j3, Bank)->Startbedrag, db::Currency() - Euro(290));
    ASSERT_NO_FATAL_FAILURE(Heel("late in the first", {j1, j2, j3}, hand));
    o.ui.answers = {Answer::Yes};
    VerwijderBoekstukken(Om(j1), 2, {gemeente});
    EXPECT_EQ(Open(j3, SoortOverzicht::OverigeDebiteuren, Volger(Volger(Gemeente, j2), j3)), db::Currency());
    ASSERT_NO_FATAL_FAILURE(Heel("the other debtor's invoice deleted", {j1, j2, j3}, hand));
    o.ui.messages.clear();
}

// A provisional member of the middle season replaced by the member he is: the member's relation there, which took
// over last year's debt, joins the provisional one, which takes over that item with its predecessor; the season made
// from it follows, and the user is told. The member's own debtor of the last season follows the provisional one then,
// with both items, and the debtor the carry had made there for the provisional member (no member of that season)
// goes: no relation follows one that is gone.
TEST_F(Jaarovergang, EenVoorlopigLidVervangenDraagtDoor)
{
    const int j2 = j1 + 1, j3 = j1 + 2;
    Factuur(j1, Anna, 25);
    ASSERT_NO_FATAL_FAILURE(MaakSeizoen(j2));
    ASSERT_NO_FATAL_FAILURE(Huidig(j2));
    ASSERT_NO_FATAL_FAILURE(MaakSeizoen(j3));
    const int anna = Volger(Anna, j2);
    const int lid = *LidVanRelatie(db, anna);
    constexpr int Voorlopig = 70;
    ClubBouwer(db, j2)
        .persoon({.nummer = -7, .voornaam = QStringLiteral("Anna"), .naam = QStringLiteral("Berg")})
        .lid({.lidnr = -7, .spelernummer = -7, .soortLid = 0})
        .relatie({.Relatienummer = Voorlopig, .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = -7, .Jaar = j2});
    Factuur(j2, Voorlopig, 10);
    const int annaJ3 = Volger(anna, j3), kopie = Volger(Voorlopig, j3);
    ASSERT_NE(annaJ3, 0);
    ASSERT_NE(kopie, 0);
    o.ui.messages.clear();

    {
        BoekenTransactie t(Om(j2).kern);
        VervangVoorlopigeLeden(db, t, j2, -7, lid);
        t.commit();
    }
    EXPECT_EQ(o.neemMeldingen(), QStringList{Doorgedragen(QString::number(j3))});
    EXPECT_EQ(RelatieVanLid(db, lid, j2), Voorlopig);
    EXPECT_EQ(Open(j2, SoortOverzicht::LedenDebiteuren, Voorlopig), Euro(35));
    EXPECT_EQ(Volger(Anna, j2), Voorlopig);
    EXPECT_EQ(Open(j3, SoortOverzicht::Debiteuren), Euro(35));
    ASSERT_NO_FATAL_FAILURE(Heel("provisional member replaced", {j1, j2, j3}));
    EXPECT_EQ(Volger(Voorlopig, j3), annaJ3);
    EXPECT_EQ(OvergenomenPost(db, annaJ3), db::Currency() - Euro(35));
    EXPECT_FALSE(LidVanRelatie(db, kopie));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Relaties r WHERE COALESCE(r.VorigeRelatie, 0) <> 0 "
                                       "AND NOT EXISTS (SELECT 1 FROM Relaties v WHERE v.Relatienummer = r.VorigeRelatie)"))
                  .toInt(),
              0);
}

// Everything the carry writes, over every season: the accounts' openings and what they took over from where, the
// relations (their followers and the items they took over) and the relations' totals.
QStringList Doorgedragen(db::Database& db)
{
    QStringList uit;
    for (const char* sql : {"SELECT Jaar, Rekeningnummer, Soort, Startbedrag, OvergedragenVan, Overgedragen FROM Rekening ORDER BY Jaar, Rekeningnummer",
                            "SELECT * FROM Relaties ORDER BY Relatienummer",
                            "SELECT Jaar, Relatienummer, Invoerdatum, Debet, Credit, Omschrijving FROM DebCredt ORDER BY Jaar, Relatienummer"})
        for (const db::Row& r : db.query(QString::fromLatin1(sql)).all()) {
            QStringList rij;
            for (int i = 0; i < r.count(); ++i)
                rij << (r.value(i).isNull() ? QStringLiteral("-") : r.value(i).toString());
            uit << rij.join(QLatin1Char('|'));
        }
    return uit;
}

// A write of season `w` (the first or the middle one of two, three or four seasons) carried by what it changed gives the
// seasons made from it exactly what carrying everything whole gives them: the same openings and amounts taken over,
// the same items and totals, the same followers under the same numbers. The whole carry is made on the seasons as
// they stood before the write (copied back from the database as it was then), from the written season as the write
// left it.
TEST(Doordragen, EenWijzigingDraagtDoorWatEenHeleOvergangDoordraagt)
{
    using Stap = std::function<void(Jaarwissel&, int)>;
    struct Geval {
        const char* naam;
        Stap voor; // before the database is copied: what the write needs
        Stap schrijf;
        int leden = 0; // members more in the first season, each paying in advance, before the seasons are made
    };
    const auto om = [](Jaarwissel& w, int jaar) { return w.Om(jaar); };
    std::optional<QByteArray> document;
    const std::vector<Geval> gevallen = {
        {"a bank statement stored: revenue and a debtor's payment", {},
         [](Jaarwissel& w, int jaar) {
             w.Afschrift(jaar, 60);
             w.Afschrift(jaar, 20, jaar == w.j1 ? Jaarwissel::Anna : w.Volger(Jaarwissel::Anna, jaar));
         }},
        {"an invoice changed", {},
         [&](Jaarwissel& w, int jaar) {
             const FinancieOmgeving o = om(w, jaar);
             const int nr = HoogsteBoekstuk(w.db, jaar, 2);
             std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Bestaand(o, 2, nr);
             s->kop.bedrag = QStringLiteral("19");
             s->regels.at(0).bedrag = QStringLiteral("19");
             ASSERT_TRUE(s->Opslaan());
         }},
        {"a purchase invoice deleted", {},
         [&](Jaarwissel& w, int jaar) {
             w.o.ui.answers = {Answer::Yes};
             EXPECT_EQ(VerwijderBoekstukken(om(w, jaar), 1, {HoogsteBoekstuk(w.db, jaar, 1)}).verwijderd, 1);
         }},
        {"an invoice to a debtor who has no follower yet",
         [](Jaarwissel& w, int jaar) {
             ClubBouwer(w.db, jaar).relatie({.Relatienummer = 90 + jaar % 10, .SoortDebiteur = int(SoortDebiteur::Overig), .Jaar = jaar,
                                             .Naam = QStringLiteral("Sponsor")});
         },
         [](Jaarwissel& w, int jaar) { w.Factuur(jaar, 90 + jaar % 10, 35); }},
        {"the contribution run, with a member who joined late",
         [](Jaarwissel& w, int jaar) {
             ClubBouwer(w.db, jaar)
                 .persoon({.nummer = 80, .voornaam = QStringLiteral("Cor"), .naam = QStringLiteral("Vos")})
                 .lid({.lidnr = 80 + jaar % 10, .spelernummer = 80, .soortLid = 0})
                 .relatie({.Relatienummer = 80 + jaar % 10, .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = 80 + jaar % 10, .Jaar = jaar});
             w.p.Jaargegevens.KontributieSenioren = Euro(20);
             w.p.Jaargegevens.RekeningSenioren = 8000;
         },
         [&](Jaarwissel& w, int jaar) { ASSERT_TRUE(Prolongeer(om(w, jaar))); }},
        {"the contribution run charging more members than a chain carries at once, who paid in advance",
         [](Jaarwissel& w, int) {
             w.p.Jaargegevens.KontributieSenioren = Euro(20);
             w.p.Jaargegevens.RekeningSenioren = 8000;
         },
         [&](Jaarwissel& w, int jaar) { ASSERT_TRUE(Prolongeer(om(w, jaar))); }, 70},
        {"an opening changed", {},
         [&](Jaarwissel& w, int jaar) {
             const FinancieOmgeving o = om(w, jaar);
             RekeningInvoer kas = RekeningInvoerVan(o, *LeesRekening(w.db, jaar, Jaarwissel::Kas));
             kas.beginsaldo = QStringLiteral("-12,00");
             EXPECT_TRUE(WijzigRekening(o, Jaarwissel::Kas, kas).opgeslagen);
         }},
        {"an account added with an opening", {},
         [&](Jaarwissel& w, int jaar) {
             EXPECT_EQ(VoegRekeningToe(om(w, jaar), {QStringLiteral("1300"), QStringLiteral("Spaarrekening"), SoortRekening::Balans,
                                                     Verdichting::VlottendeActiva, false, QStringLiteral("-50,00")}),
                       RekeningVeld::Geen);
         }},
        {"an account deleted that handed on its opening",
         [&](Jaarwissel& w, int jaar) {
             ASSERT_EQ(VoegRekeningToe(om(w, jaar), {QStringLiteral("1300"), QStringLiteral("Spaarrekening"), SoortRekening::Balans,
                                                     Verdichting::VlottendeActiva, false, QStringLiteral("-50,00")}),
                       RekeningVeld::Geen);
         },
         [&](Jaarwissel& w, int jaar) {
             // Refused: the season made from this one took its opening over, and its account would follow none.
             w.o.ui.answers = {Answer::Ok};
             EXPECT_FALSE(VerwijderRekeningNa(om(w, jaar), 1300));
         }},
        {"the season's financial document read back",
         [&](Jaarwissel& w, int jaar) {
             // Read back without the statement booked since it was made.
             ASSERT_NO_FATAL_FAILURE(w.Huidig(jaar));
             FinancieleUitwisselingOmgeving fo{Omgeving::Van(w.p), w.p.AlgemeneGegevens, w.p.Jaargegevens};
             document = MaakFinancieelBestand(fo);
             ASSERT_TRUE(document);
             w.Afschrift(jaar, 7);
         },
         [&](Jaarwissel& w, int) {
             FinancieleUitwisselingOmgeving fo{Omgeving::Van(w.p), w.p.AlgemeneGegevens, w.p.Jaargegevens};
             const std::optional<GelezenFinancieelBestand> b = LeesFinancieelBestand(fo.kern, *document);
             ASSERT_TRUE(b);
             ASSERT_TRUE(PasFinancieelToe(fo, *b));
         }},
        {"a late statement in seasons an older version made, linked at start",
         [](Jaarwissel& w, int) {
             // As an older version left them: nothing remembered of what was taken over, nothing carried since.
             w.db.exec(QStringLiteral("UPDATE Rekening SET OvergedragenVan = NULL, Overgedragen = NULL"));
             w.db.exec(QStringLiteral("UPDATE Relaties SET VorigeRelatie = NULL, Beginsaldo = NULL"));
             w.db.exec(QStringLiteral("UPDATE Algemeen SET OudeSeizoenenGekoppeld = 0"));
             w.Afschrift(w.j1, 7);
             Omgeving o = Omgeving::Van(w.p);
             ASSERT_FALSE(upgrade::KoppelOudeSeizoenen(o).gekoppeld.empty());
         },
         [](Jaarwissel& w, int jaar) { w.Afschrift(jaar, 30); }},
    };
    for (const Geval& g : gevallen)
        for (const auto& [seizoenen, midden] : {std::pair{2, false}, {3, false}, {3, true}, {4, false}}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 seasons%3").arg(QLatin1String(g.naam)).arg(seizoenen).arg(midden ? QStringLiteral(", the middle one") : QString()).toStdString());
            Jaarwissel w;
            const int j1 = w.j1, j2 = j1 + 1, j3 = j1 + 2;
            w.Factuur(j1, Jaarwissel::Anna, 25);
            w.Factuur(j1, Jaarwissel::Bert, 30);
            w.Factuur(j1, Jaarwissel::Gemeente, 15);
            w.Factuur(j1, Jaarwissel::Drukkerij, 40, true);
            for (int i = 0; i < g.leden; ++i) {
                const int nr = 200 + i;
                ClubBouwer(w.db, j1)
                    .persoon({.nummer = nr, .voornaam = QStringLiteral("Lid"), .naam = QString::number(nr)})
                    .lid({.lidnr = nr, .spelernummer = nr, .soortLid = 0})
                    .relatie({.Relatienummer = nr, .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = nr, .Jaar = j1});
                w.Afschrift(j1, 5 + i % 3, nr);
            }
            ASSERT_NO_FATAL_FAILURE(w.MaakSeizoen(j2));
            w.Factuur(j2, w.Volger(Jaarwissel::Anna, j2), 12);
            w.Factuur(j2, w.Volger(Jaarwissel::Drukkerij, j2), 9, true);
            w.Afschrift(j2, 8);
            if (seizoenen >= 3) {
                ASSERT_NO_FATAL_FAILURE(w.Huidig(j2));
                ASSERT_NO_FATAL_FAILURE(w.MaakSeizoen(j3));
            }
            if (seizoenen == 4) {
                // A chain of three seasons after the first: a debtor's item taken over, and one whose item comes first here.
                w.Factuur(j3, w.Volger(w.Volger(Jaarwissel::Bert, j2), j3), 11);
                ASSERT_NO_FATAL_FAILURE(w.Huidig(j3));
                ASSERT_NO_FATAL_FAILURE(w.MaakSeizoen(j1 + 3));
            }
            if (seizoenen >= 3)
                ASSERT_NO_FATAL_FAILURE(w.Huidig(j1));
            const int jaar = midden ? j2 : j1;
            if (g.voor)
                ASSERT_NO_FATAL_FAILURE(g.voor(w, jaar));
            const QString voor = w.o.dir.filePath(QStringLiteral("voor.sqlite"));
            w.db.backupTo(voor);

            ASSERT_NO_FATAL_FAILURE(g.schrijf(w, jaar));
            const QStringList verschil = Doorgedragen(w.db);

            // The seasons made from the one written as they were, taking over everything it hands on now.
            std::vector<int> later;
            for (int j = jaar + 1; j < j1 + seizoenen; ++j)
                later.push_back(j);
            const QString jaren = db::inList(later);
            w.db.exec(QStringLiteral("ATTACH DATABASE :pad AS voor"), {{QStringLiteral("pad"), voor}});
            for (const char* tabel : {"Rekening", "Relaties", "DebCredt"}) {
                w.db.exec(QStringLiteral("DELETE FROM main.%1 WHERE Jaar IN %2").arg(QLatin1String(tabel), jaren));
                w.db.exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM voor.%1 WHERE Jaar IN %2").arg(QLatin1String(tabel), jaren));
            }
            w.db.exec(QStringLiteral("DETACH DATABASE voor"));
            {
                BoekenTransactie t(w.Om(jaar).kern);
                DraagHeelDoor(t, jaar, BoekenLedenOvergang(w.db));
                t.commit();
            }
            EXPECT_EQ(verschil, Doorgedragen(w.db));
            w.o.ui.messages.clear();
        }
}

// A write in the first of three seasons carried into the two that follow finds what it carries by the indexes that
// serve: the followers of the written season's relations by their predecessors, a season's accounts by the season,
// the relations' totals and items by their numbers; none reads every season, or a whole season, to find a few rows.
TEST(Doordragen, DeOvergangVindtZijnRijenDoorEenIndex)
{
    Jaarwissel w;
    const int j1 = w.j1, j2 = j1 + 1, j3 = j1 + 2;
    QStringList teksten;
    {
        // From the start: a statement prepared once is kept, and traced where it is prepared.
        db::StatementTrace spoor(w.db);
        w.Factuur(j1, Jaarwissel::Anna, 25);
        w.Factuur(j1, Jaarwissel::Bert, 30);
        ASSERT_NO_FATAL_FAILURE(w.MaakSeizoen(j2));
        ASSERT_NO_FATAL_FAILURE(w.Huidig(j2));
        ASSERT_NO_FATAL_FAILURE(w.MaakSeizoen(j3));
        ASSERT_NO_FATAL_FAILURE(w.Huidig(j1));
        w.o.ui.messages.clear();
        w.Afschrift(j1, 20, Jaarwissel::Anna);
        w.Factuur(j1, Jaarwissel::Anna, 5);
        teksten = spoor.texts();
    }
    EXPECT_EQ(w.Open(j3, SoortOverzicht::LedenDebiteuren, w.Volger(w.Volger(Jaarwissel::Anna, j2), j3)), Euro(10));

    const test::Opzoekplannen plannen = test::LeesOpzoekplannen(w.db, teksten);
    EXPECT_GT(plannen.bekeken, 10);
    EXPECT_TRUE(plannen.fouten.isEmpty()) << plannen.fouten.join(QLatin1Char('\n')).toStdString();
    w.o.ui.messages.clear();
}

// Chooses the entry of `lijst` whose item data is `waarde`, as a click would.
void KiesUit(TMyComboBox* lijst, const QVariant& waarde)
{
    const int i = lijst->findData(waarde);
    ASSERT_GE(i, 0) << waarde.toString().toStdString();
    lijst->setCurrentIndex(i);
    emit lijst->activated(i);
}

TEST(JaarwisselUi, EenLaatAfschriftEnEenBetalingVanVorigJaarDoorDeDialogen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        Jaarwissel w(taal);
        Programma& p = w.p;
        const int j1 = w.j1, j2 = j1 + 1;
        const auto bedrag = [&](qint64 euro) { return FinancieOmgevingVan(p).Bedrag(Euro(euro)); };
        w.Factuur(j1, Jaarwissel::Anna, 25);
        ASSERT_NO_FATAL_FAILURE(w.MaakSeizoen(j2));
        w.o.ui.messages.clear();
        {
            // A late bank statement of the old season through its dialog.
            TBoekstukForm t(p, w.o.d, BoekstukSessie::Nieuw(FinancieOmgevingVan(p), 4));
            t.show();
            EXPECT_EQ(t.beginbedragVak->text(), bedrag(205));
            t.omschrijvingVak->setText(QStringLiteral("Afschrift"));
            t.eindbedragVak->setText(bedrag(265));
            KiesUit(t.regelRekeningKeuze, qint64(9000));
            ASSERT_TRUE(t.Bewaar());
            t.done(QDialog::Accepted);
        }
        EXPECT_EQ(w.o.neemMeldingen(), QStringList{w.Doorgedragen(QString::number(j2))});
        ASSERT_NO_FATAL_FAILURE(w.Huidig(j2));
        w.o.ui.messages.clear();
        {
            // The new season's balance opens the bank at 265.00; its debtors are Anna's open item.
            rapporten::TBalansLijstForm f(p, w.o.d);
            const std::vector<qint64>& rijen = f.Getoond().sleutels;
            EXPECT_NE(std::find(rijen.begin(), rijen.end(), Jaarwissel::Bank), rijen.end());
            const QString tekst = Tekstbestand(f);
            EXPECT_TRUE(tekst.contains(bedrag(265))) << tekst.toStdString();
            rapporten::TOpensaldolijstForm open(p, w.o.d);
            EXPECT_EQ(open.Getoond().sleutels.front(), w.Volger(Jaarwissel::Anna, j2));
            EXPECT_TRUE(Tekstbestand(open).contains(bedrag(25)));
        }
        {
            // Anna pays it on the new season's first bank statement, which begins at 265.00.
            TBoekstukForm t(p, w.o.d, BoekstukSessie::Nieuw(FinancieOmgevingVan(p), 4));
            t.show();
            EXPECT_EQ(t.beginbedragVak->text(), bedrag(265));
            t.omschrijvingVak->setText(QStringLiteral("Afschrift"));
            t.eindbedragVak->setText(bedrag(290));
            t.boekingKeuze->setCurrentIndex(1);
            emit t.boekingKeuze->activated(1);
            KiesUit(t.regelRekeningKeuze, w.Volger(Jaarwissel::Anna, j2));
            ASSERT_TRUE(t.Bewaar());
            t.done(QDialog::Accepted);
        }
        {
            rapporten::TOpensaldolijstForm open(p, w.o.d);
            EXPECT_FALSE(open.Getoond().beschrijving.hasRows());
        }
        EXPECT_TRUE(w.o.neemMeldingen().isEmpty());
        ASSERT_NO_FATAL_FAILURE(w.Heel("through the dialogs", {j1, j2}));
    }
}

// A relation's list of bookings in the new season shows the item it took over as its first row, dated the season's
// first day, on no day book, document or account, and counts it once in what it still owes; a payment in the new
// season follows it and settles it.
TEST(JaarwisselUi, DeBoekingenVanEenRelatieTonenDeOvergenomenPostAlsRij)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        Jaarwissel w(taal);
        Programma& p = w.p;
        const int j1 = w.j1, j2 = j1 + 1;
        const auto bedrag = [&](qint64 euro) { return FinancieOmgevingVan(p).Bedrag(Euro(euro)); };
        const auto cellen = [](const QTreeWidgetItem* r) {
            QStringList c;
            for (int k = 0; k < r->columnCount(); ++k)
                c << r->text(k).trimmed();
            return c;
        };
        w.Factuur(j1, Jaarwissel::Anna, 25);
        ASSERT_NO_FATAL_FAILURE(w.MaakSeizoen(j2));
        ASSERT_NO_FATAL_FAILURE(w.Huidig(j2));
        w.o.ui.messages.clear();
        const int anna = w.Volger(Jaarwissel::Anna, j2);
        const QStringList overgenomen{QString(), QString(), QString(), FormatDate(QDate(j2, p.sel.BeginMaand, 1), p.Formaatinstellingen),
                                      bedrag(25), bedrag(0), p.Bericht(tekst::Relatiegegevens::OvergenomenPost)};
        {
            debiteuren::TRelatiegegevensForm f(p, w.o.d, anna);
            ASSERT_EQ(f.boekingen->topLevelItemCount(), 1);
            EXPECT_EQ(cellen(f.boekingen->topLevelItem(0)), overgenomen);
            EXPECT_EQ(f.openstaandLabel->text(), bedrag(25));
        }
        w.Afschrift(j2, 25, anna);
        {
            debiteuren::TRelatiegegevensForm f(p, w.o.d, anna);
            ASSERT_EQ(f.boekingen->topLevelItemCount(), 2);
            EXPECT_EQ(cellen(f.boekingen->topLevelItem(0)), overgenomen);
            EXPECT_EQ(f.boekingen->topLevelItem(1)->text(5).trimmed(), bedrag(25));
            EXPECT_EQ(f.openstaandLabel->text(), bedrag(0));
        }
        // A relation that took over nothing has no such row.
        {
            debiteuren::TRelatiegegevensForm f(p, w.o.d, w.Volger(Jaarwissel::Drukkerij, j2));
            EXPECT_EQ(f.boekingen->topLevelItemCount(), 0);
        }
        EXPECT_TRUE(w.o.neemMeldingen().isEmpty());
    }
}

} // namespace
} // namespace club::test
