// A club's books over two and three seasons, each made from the one before, exported season by season in either
// form into a new installation: the openings, the relations' open items and the links to the season each was made
// from arrive with them, so that "Update debtors/creditors administration" and a late document of the oldest season
// on both sides leave both installations with the same balances, open items, relation totals and openings, season
// by season.
#include "boekjaarhulp.h"
#include "clubbouwer.h"
#include "programmateksten.h"
#include "qstringprint.h"
#include "stillediensten.h"
#include "testsupport.h"

#include "app/state/programma.h"
#include "database/schema.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "finance/contributie/relatietotalen.h"
#include "finance/rapporten/overzichten.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/uitwisseling.h"
#include "seasons/nieuwseizoen.h"

#include <QFile>
#include <gtest/gtest.h>
#include <tuple>

namespace club::test {
namespace {

using namespace financien;
using rapporten::SoortOverzicht;

constexpr int J1 = 2024;
constexpr qint64 Bank = 1100, Debiteuren = 1200, Crediteuren = 1600;
// The default day books.

QString Bedrag(db::Currency c) { return QString::number(double(c.units) / db::Currency::Scale, 'f', 2); }
QString Kant(const rapporten::Kant& k) { return Bedrag(k.debet) + u'/' + Bedrag(k.credit); }

// One installation: the club that keeps its books and members (`bron`), or a new one that takes both from the files.
struct Installatie {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};
    StilleDiensten d;

    explicit Installatie(bool bron)
    {
        ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("club.sqlite")));
        VulProgrammaTeksten(p.db);
        p.sel.HuidigeTaal = TaalNederlands;
        p.AlgemeneGegevens.Ledenregistratie = bron;
        ClubBouwer(p.db, J1).seizoen();
        Seizoen(J1);
    }

    void Seizoen(int jaar)
    {
        p.sel.HuidigJaar = jaar;
        ASSERT_TRUE(p.Jaargegevens.Read(p.db, p.sel, p.ClubTeamGegevens));
    }
    FinancieOmgeving Om(int jaar)
    {
        FinancieOmgeving om{Omgeving::Van(p), p.Jaargegevens};
        om.kern.sel.HuidigJaar = jaar;
        return om;
    }
    // Season `nieuw` made from season `oud`.
    void MaakSeizoen(int oud, int nieuw)
    {
        Seizoen(oud);
        const SeizoenOmgeving s{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Poulegegevens, p.ClubTeamGegevens};
        ASSERT_EQ(ControleerNieuwSeizoen(s, nieuw), NieuwSeizoenKeuze::Goed);
        MaakNieuwSeizoen(s, p.sel, d, nieuw);
    }

    // An invoice of the sales day book, or a purchase invoice of a creditor, of season `jaar`, as its dialog stores it.
    void Factuur(int jaar, int relatie, qint64 euro, bool inkoop = false)
    {
        BoekFactuur(Om(jaar), relatie, euro, inkoop ? 4100 : 9000, inkoop);
    }
    // A bank statement of season `jaar` with one line: a debtor's payment, or other revenue without one.
    void Afschrift(int jaar, qint64 euro, int betaler = 0) { BoekAfschrift(Om(jaar), euro, betaler ? Debiteuren : 9000, betaler); }

    QByteArray Exporteer(int jaar, bool tag)
    {
        Seizoen(jaar);
        p.AlgemeneGegevens.ExportXML = tag;
        const std::optional<QByteArray> b = MaakFinancieelBestand({Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens});
        EXPECT_TRUE(b.has_value());
        return b.value_or(QByteArray());
    }
    void Importeer(int jaar, const QByteArray& bestand)
    {
        ClubBouwer(p.db, jaar).seizoen();
        Seizoen(jaar);
        FinancieleUitwisselingOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens};
        const std::optional<GelezenFinancieelBestand> b = LeesFinancieelBestand(o.kern, bestand);
        ASSERT_TRUE(b);
        ASSERT_TRUE(PasFinancieelToe(o, *b)) << (ui.messages.empty() ? std::string() : ui.messages.back().second.toStdString());
    }

    // What season `jaar`'s books say: its balance and open items as the statements show them, the relations' totals
    // as kept, each account's opening with what it took over from the season it was made from, and each relation's
    // item taken over with the relation it follows.
    QStringList Stand(int jaar)
    {
        QStringList uit;
        const FinancieOmgeving om = Om(jaar);
        const rapporten::Boeken b = rapporten::LeesBoeken(om);
        const rapporten::Overzicht balans = rapporten::Balans(b.rekeningen, b.regels);
        for (const rapporten::RekeningRij& r : balans.rijen)
            uit << QStringLiteral("balans %1 %2").arg(r.rekening).arg(Kant(r.bedrag));
        uit << QStringLiteral("balans totaal %1").arg(Bedrag(balans.totaal));
        const rapporten::OpenPosten open = rapporten::OpenstaandePosten(rapporten::LeesRelaties(om), rapporten::LeesRelatieBedragen(om), SoortOverzicht::Alle);
        for (const rapporten::OpenPost& r : open.rijen)
            uit << QStringLiteral("open %1 %2 %3").arg(r.relatie).arg(r.naam, Kant(r.bedrag));
        for (const db::Row& r : RijenVanSeizoen(p.db, SeizoensTabel::DebCredt, jaar))
            uit << QStringLiteral("totaal %1 %2/%3").arg(r.getInt(u"Relatienummer")).arg(Bedrag(r.getCurrency(u"Debet")), Bedrag(r.getCurrency(u"Credit")));
        for (const db::Row& r : RijenVanSeizoen(p.db, SeizoensTabel::Rekening, jaar))
            uit << QStringLiteral("opening %1 %2 van %3 %4")
                       .arg(r.getInt64(u"Rekeningnummer"))
                       .arg(Bedrag(r.getCurrency(u"Startbedrag")))
                       .arg(r.getInt(u"OvergedragenVan"))
                       .arg(Bedrag(r.getCurrency(u"Overgedragen")));
        for (const db::Row& r : RijenVanSeizoen(p.db, SeizoensTabel::Relaties, jaar))
            uit << QStringLiteral("relatie %1 volgt %2 %3")
                       .arg(r.getInt(u"Relatienummer"))
                       .arg(r.getInt(u"VorigeRelatie"))
                       .arg(Bedrag(r.getCurrency(u"Beginsaldo")));
        uit.sort();
        return uit;
    }
    // The balance's debtors and creditors are the season's open items (debit less credit), as the statements show them.
    void DebiteurenZijnOpenPosten(int jaar)
    {
        const FinancieOmgeving om = Om(jaar);
        const rapporten::Boeken b = rapporten::LeesBoeken(om);
        for (const auto& [rekening, soort] : {std::pair(Debiteuren, SoortOverzicht::Debiteuren), std::pair(Crediteuren, SoortOverzicht::Crediteuren)}) {
            db::Currency stand, open;
            for (const rapporten::RekeningRij& r : rapporten::Balans(b.rekeningen, b.regels).rijen)
                if (r.rekening == rekening)
                    stand = r.bedrag.debet - r.bedrag.credit;
            for (const rapporten::OpenPost& r : rapporten::OpenstaandePosten(rapporten::LeesRelaties(om), rapporten::LeesRelatieBedragen(om), soort).rijen)
                open += r.bedrag.debet - r.bedrag.credit;
            EXPECT_EQ(Bedrag(stand), Bedrag(open)) << jaar << " " << rekening;
        }
        // And so are the relations' totals as kept.
        db::Currency totalen;
        for (const db::Row& r : RijenVanSeizoen(p.db, SeizoensTabel::DebCredt, jaar))
            totalen += r.getCurrency(u"Debet") - r.getCurrency(u"Credit");
        db::Currency alle;
        for (const rapporten::OpenPost& r : rapporten::OpenstaandePosten(rapporten::LeesRelaties(om), rapporten::LeesRelatieBedragen(om), SoortOverzicht::Alle).rijen)
            alle += r.bedrag.debet - r.bedrag.credit;
        EXPECT_EQ(Bedrag(totalen), Bedrag(alle)) << jaar;
    }
};

// Anna continues into the next season, Bert leaves; a creditor and another debtor; invoices to each and a
// payment, then the next season made, with invoices and a payment of its own before the third is made from it.
constexpr int Anna = 11, Bert = 12, Drukkerij = 13, Gemeente = 14;

void BouwClub(Installatie& c, int seizoenen)
{
    {
        ClubBouwer b(c.p.db, J1);
        VulFinancieel(c.p.db, J1);
        b.persoon({.nummer = 1, .voornaam = QStringLiteral("Anna"), .naam = QStringLiteral("Berg")});
        b.persoon({.nummer = 2, .voornaam = QStringLiteral("Bert"), .naam = QStringLiteral("Dam")});
        b.lid({.lidnr = 1, .soortLid = 0});
        b.lid({.lidnr = 2, .soortLid = 0, .opgezegd = true});
        b.relatie({.Relatienummer = Anna, .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = 1, .Jaar = J1});
        b.relatie({.Relatienummer = Bert, .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = 2, .Jaar = J1});
        b.relatie({.Relatienummer = Drukkerij, .SoortRelatie = int(SoortRelatie::Crediteur), .Jaar = J1, .Naam = QStringLiteral("Drukkerij")});
        b.relatie({.Relatienummer = Gemeente, .SoortDebiteur = int(SoortDebiteur::Overig), .Jaar = J1, .Naam = QStringLiteral("Gemeente")});
    }
    c.Factuur(J1, Anna, 25);
    c.Factuur(J1, Bert, 30);
    c.Factuur(J1, Gemeente, 15);
    c.Factuur(J1, Drukkerij, 40, true);
    c.Afschrift(J1, 100);
    ASSERT_NO_FATAL_FAILURE(c.MaakSeizoen(J1, J1 + 1));
    if (seizoenen < 3)
        return;
    const int gemeente = c.p.db.scalar(QStringLiteral("SELECT Relatienummer FROM Relaties WHERE VorigeRelatie = :v"), {{QStringLiteral("v"), Gemeente}}).toInt();
    ASSERT_NE(gemeente, 0);
    c.Factuur(J1 + 1, gemeente, 20);
    c.Afschrift(J1 + 1, 10, gemeente);
    ASSERT_NO_FATAL_FAILURE(c.MaakSeizoen(J1 + 1, J1 + 2));
}

struct Jaarovergang : ::testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(Jaarovergang, DeBoekenReizenSeizoenVoorSeizoenMee)
{
    const auto [tag, seizoenen] = GetParam();
    Installatie bron(true), doel(false);
    ASSERT_NO_FATAL_FAILURE(BouwClub(bron, seizoenen));
    std::vector<int> jaren;
    for (int i = 0; i < seizoenen; ++i)
        jaren.push_back(J1 + i);
    for (const int jaar : jaren)
        ASSERT_NO_FATAL_FAILURE(doel.Importeer(jaar, bron.Exporteer(jaar, tag)));
    const auto gelijk = [&](const char* stap) {
        SCOPED_TRACE(stap);
        for (const int jaar : jaren) {
            EXPECT_EQ(doel.Stand(jaar), bron.Stand(jaar)) << jaar;
            doel.DebiteurenZijnOpenPosten(jaar);
        }
    };
    gelijk("imported");
    // The second season's openings and open items came with the file: its debtors open at last year's items.
    EXPECT_TRUE(doel.Stand(J1 + 1).contains(QStringLiteral("opening %1 -70.00 van %2 -70.00").arg(Debiteuren).arg(J1)))
        << doel.Stand(J1 + 1).join(u'\n').toStdString();

    for (Installatie* i : {&bron, &doel})
        for (const int jaar : jaren)
            ASSERT_TRUE(HerbouwTotalen(i->Om(jaar)).has_value());
    gelijk("debtors/creditors administration updated");

    // A late bank statement and a late invoice to a debtor the old season gains after the next was made: both sides
    // carry them down the chain of seasons.
    for (Installatie* i : {&bron, &doel}) {
        i->ui.messages.clear();
        i->Afschrift(J1, 60);
        const int sponsor = HoogsteRelatienummer(i->p.db) + 1;
        ClubBouwer(i->p.db, J1).relatie({.Relatienummer = sponsor, .SoortDebiteur = int(SoortDebiteur::Overig), .Jaar = J1, .Naam = QStringLiteral("Sponsor")});
        i->Factuur(J1, sponsor, 35);
        ASSERT_EQ(i->ui.messages.size(), 2u);
        EXPECT_EQ(i->ui.messages[0].second, i->ui.messages[1].second);
        for (const int jaar : jaren)
            if (jaar != J1)
                EXPECT_TRUE(i->ui.messages[0].second.contains(QString::number(jaar))) << i->ui.messages[0].second.toStdString();
    }
    gelijk("a late statement and invoice of the first season");
    EXPECT_TRUE(doel.Stand(J1 + 1).contains(QStringLiteral("opening %1 -105.00 van %2 -105.00").arg(Debiteuren).arg(J1)))
        << doel.Stand(J1 + 1).join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(FinancieelJaarovergang, Jaarovergang, ::testing::Combine(::testing::Bool(), ::testing::Values(2, 3)));

} // namespace
} // namespace club::test
