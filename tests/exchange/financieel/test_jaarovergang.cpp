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
#include "finance/kontributie/relatietotalen.h"
#include "finance/rapporten/overzichten.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/jaarovergang.h"
#include "finance/tabellen/uitwisseling.h"
#include "seasons/nieuwseizoen.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <functional>
#include <set>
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
    QByteArray DatabaseBytes()
    {
        QFile f(t.path(QStringLiteral("club.sqlite")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // The file read into season `jaar` as it stands: whether it was taken.
    bool LeesIn(int jaar, const QByteArray& bestand)
    {
        Seizoen(jaar);
        FinancieleUitwisselingOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens};
        const std::optional<GelezenFinancieelBestand> b = LeesFinancieelBestand(o.kern, bestand);
        return b && PasFinancieelToe(o, *b);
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
    // The books' rules across the turn of the year, season by season: each account carried from a season took over
    // what that season hands it here and opens at it (no opening here is changed by hand), the accounts of a season
    // come from one season before it, each relation that follows one of that season took over its item, and follows
    // it alone; and the relations' totals are their items.
    void BoekenKloppen(const std::vector<int>& jaren)
    {
        for (const int jaar : jaren) {
            SCOPED_TRACE(jaar);
            std::set<int> oorsprong;
            for (const db::Row& r : RijenVanSeizoen(p.db, SeizoensTabel::Rekening, jaar))
                if (const int van = r.getInt(u"OvergedragenVan"); van != 0) {
                    oorsprong.insert(van);
                    const std::map<qint64, db::Currency> slot = Slotsaldi(p.db, van);
                    const auto s = slot.find(r.getInt64(u"Rekeningnummer"));
                    const db::Currency daar = s == slot.end() ? db::Currency() : s->second;
                    EXPECT_EQ(Bedrag(r.getCurrency(u"Overgedragen")), Bedrag(daar)) << r.getInt64(u"Rekeningnummer");
                    if (s != slot.end())
                        EXPECT_EQ(Bedrag(r.getCurrency(u"Startbedrag")), Bedrag(daar)) << r.getInt64(u"Rekeningnummer");
                }
            ASSERT_LE(oorsprong.size(), 1u);
            EXPECT_TRUE(oorsprong.empty() || *oorsprong.begin() < jaar);
            std::set<int> gevolgd;
            for (const db::Row& r : RijenVanSeizoen(p.db, SeizoensTabel::Relaties, jaar))
                if (const int vorige = r.getInt(u"VorigeRelatie"); vorige != 0) {
                    ASSERT_EQ(oorsprong.size(), 1u);
                    EXPECT_TRUE(gevolgd.insert(vorige).second) << vorige;
                    const std::map<int, db::Currency> posten = Relatiesaldi(p.db, *oorsprong.begin());
                    const auto post = posten.find(vorige);
                    EXPECT_EQ(Bedrag(r.getCurrency(u"Beginsaldo")), Bedrag(post == posten.end() ? db::Currency() : post->second)) << vorige;
                    EXPECT_TRUE(p.db.exists(QStringLiteral("Relaties"),
                                            {{QStringLiteral("Relatienummer"), vorige}, {QStringLiteral("Jaar"), *oorsprong.begin()}}));
                }
            DebiteurenZijnOpenPosten(jaar);
        }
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

// Where a field of a record stands: its record and key field in the tag form; in the fixed-column form the section's
// comment line, the key's width at the line's start and the field's first column (counted from 1) and width.
struct Veldplek {
    const char *record, *sleutelveld, *commentaar, *veld;
    int sleutelbreedte, kolom, breedte;
};
const Veldplek OvergedragenVan{"Rekening", "Rekeningnummer", "//  de rekeninggegevens", "OvergedragenVan", 10, 81, 5};
const Veldplek Overgedragen{"Rekening", "Rekeningnummer", "//  de rekeninggegevens", "Overgedragen", 10, 86, 10};
const Veldplek VorigeRelatie{"Relatie", "Relatienummer", "//  de relaties", "VorigeRelatie", 5, 301, 5};
const Veldplek Beginsaldo{"Relatie", "Relatienummer", "//  de relaties", "Beginsaldo", 5, 306, 10};

// The file with field `p` of the record of key `sleutel` made `waarde`, as a treasurer mends it by hand.
QByteArray ZetVeld(QByteArray b, bool tag, const Veldplek& p, qint64 sleutel, const QByteArray& waarde)
{
    if (tag) {
        const QByteArray begin = QByteArray("<") + p.record + ">\r\n      <" + p.sleutelveld + '>' + QByteArray::number(sleutel) + '<';
        const qsizetype record = b.indexOf(begin);
        const QByteArray open = QByteArray("<") + p.veld + '>';
        const qsizetype van = b.indexOf(open, record) + open.size(), tot = b.indexOf("</", van);
        EXPECT_TRUE(record >= 0 && van < b.indexOf(QByteArray("</") + p.record + '>', record)) << begin.toStdString();
        return b.replace(van, tot - van, waarde);
    }
    QList<QByteArray> regels = b.split('\n');
    bool inSectie = false;
    for (QByteArray& r : regels) {
        if (r.startsWith("//"))
            inSectie = r.trimmed() == p.commentaar;
        else if (inSectie && r.left(p.sleutelbreedte).trimmed() == QByteArray::number(sleutel)) {
            r.replace(p.kolom - 1, p.breedte, waarde.leftJustified(p.breedte, ' '));
            return regels.join('\n');
        }
    }
    ADD_FAILURE() << "no line of " << p.commentaar << " " << sleutel;
    return b;
}

// What a season's document says of the season it was made from is held against the installation it is read into: a
// club of three seasons reads its second season's document back, and its third's, each edited one link at a time as
// a treasurer mends a file by hand. Every edit is refused in both forms, naming the line of the record, the field,
// the file's value and the one the installation holds, and the database file stays as it was; the document as it was
// written is taken, and the books keep their rules across the turn of the year after it.
// The club's documents of its second and third season, in the form asked.
std::map<int, QByteArray> Documenten(Installatie& club, bool tag)
{
    std::map<int, QByteArray> bestanden;
    for (const int jaar : {J1 + 1, J1 + 2})
        bestanden[jaar] = club.Exporteer(jaar, tag);
    return bestanden;
}

// An edited document read in is refused with one error and leaves the database as it was (`voor`); gives the error.
QString Geweigerd(Installatie& club, int jaar, const QByteArray& bestand, const QByteArray& voor)
{
    club.ui.messages.clear();
    EXPECT_FALSE(club.LeesIn(jaar, bestand));
    EXPECT_EQ(club.DatabaseBytes(), voor);
    EXPECT_EQ(club.ui.messages.size(), 1u);
    if (club.ui.messages.size() != 1u)
        return {};
    EXPECT_EQ(club.ui.messages[0].first, MessageKind::Error);
    return club.ui.messages[0].second;
}

// The documents as they were written are taken.
void NeemtZeZoAlsZeZijn(Installatie& club, const std::map<int, QByteArray>& bestanden)
{
    for (const auto& [jaar, bestand] : bestanden) {
        club.ui.messages.clear();
        EXPECT_TRUE(club.LeesIn(jaar, bestand)) << (club.ui.messages.empty() ? std::string() : club.ui.messages.back().second.toStdString());
    }
}

TEST(FinancieelJaarovergang, EenDocumentMoetKloppenMetDeSeizoenenWaaruitHetKomt)
{
    Installatie club(true);
    ASSERT_NO_FATAL_FAILURE(BouwClub(club, 3));
    const std::vector<int> jaren{J1, J1 + 1, J1 + 2};
    // The municipality's relation in the second season and the third, each following the one before.
    const auto volger = [&club](int vorige) {
        return club.p.db.scalar(QStringLiteral("SELECT Relatienummer FROM Relaties WHERE VorigeRelatie = :v"), {{QStringLiteral("v"), vorige}}).toInt();
    };
    const int gemeente2 = volger(Gemeente), gemeente3 = volger(gemeente2);
    ASSERT_TRUE(gemeente2 != 0 && gemeente3 != 0);
    struct Geval {
        const char* wat;
        int jaar; // the season whose document is edited
        const Veldplek& plek;
        qint64 sleutel;
        QByteArray waarde;
        QString melding;
    };
    const QString g2 = QString::number(gemeente2), g3 = QString::number(gemeente3);
    const Geval gevallen[] = {
        {"an account carried from a season the installation does not hold", J1 + 1, OvergedragenVan, Debiteuren, "1990",
         "Account 1200 of the file was carried from season 1990, but this installation holds no books of that season. Its last season with "
         "books before season 2025 is 2024."},
        {"an account carried from its own season", J1 + 1, OvergedragenVan, Bank, "2025",
         "Account 1100 of the file was carried from season 2025, which does not lie before season 2025, the account's season."},
        {"an account carried from a later season", J1 + 1, OvergedragenVan, Bank, "2026",
         "Account 1100 of the file was carried from season 2026, which does not lie before season 2025, the account's season."},
        {"an account carried from another season than the accounts before it", J1 + 2, OvergedragenVan, Crediteuren, "2024",
         "Account 1600 of the file was carried from season 2024, but the accounts before it from season 2025. A season is made from one season."},
        {"an amount taken over that the season before does not hand over", J1 + 1, Overgedragen, Debiteuren, "9999999999",
         "Account 1200 of the file took over 9999999999.00 from season 2024, but season 2024 hands over -70.00 here."},
        {"an amount taken over a cent off", J1 + 1, Overgedragen, Debiteuren, "-70.01",
         "Account 1200 of the file took over -70.01 from season 2024, but season 2024 hands over -70.00 here."},
        {"a relation following one no season holds", J1 + 1, VorigeRelatie, gemeente2, "30000",
         QStringLiteral("Relation %1 of the file follows relation 30000, but season 2024, from which this season was made, holds no relation "
                        "30000 here.")
             .arg(g2)},
        {"a relation following one of a later season", J1 + 1, VorigeRelatie, gemeente2, g3.toLatin1(),
         QStringLiteral("Relation %1 of the file follows relation %2, which belongs here to season 2026, from which this season was not made. "
                        "An import takes nothing from another season.")
             .arg(g2, g3)},
        {"an item taken over that the relation before does not hand over", J1 + 1, Beginsaldo, gemeente2, "9999999999",
         QStringLiteral("Relation %1 of the file took over an item of 9999999999.00 from relation %2 of season 2024, but that relation hands over -15.00 here.")
             .arg(g2).arg(Gemeente)},
    };
    club.p.sel.HuidigeTaal = TaalEngels;
    for (const bool tag : {true, false}) {
        std::map<int, QByteArray> bestanden = Documenten(club, tag);
        const QByteArray voor = club.DatabaseBytes();
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(std::string(g.wat) + (tag ? " (tag)" : " (vast)"));
            const QByteArray bestand = ZetVeld(bestanden[g.jaar], tag, g.plek, g.sleutel, g.waarde);
            ASSERT_NE(bestand, bestanden[g.jaar]);
            const QString tekst = Geweigerd(club, g.jaar, bestand, voor);
            EXPECT_TRUE(tekst.startsWith(g.melding + u'\n')) << tekst.toStdString();
            // The line it names holds the record, the field its edited value.
            const QRegularExpressionMatch plek = QRegularExpression(QStringLiteral("\\(line (\\d+), field (\\w+)\\)$")).match(tekst);
            ASSERT_TRUE(plek.hasMatch()) << tekst.toStdString();
            EXPECT_EQ(plek.captured(2), QLatin1String(g.plek.veld));
            const QList<QByteArray> regels = bestand.split('\n');
            const int regel = plek.captured(1).toInt();
            ASSERT_TRUE(regel >= 1 && regel <= regels.size());
            QByteArray record = regels[regel - 1];
            for (int i = regel; tag && i < regels.size() && !regels[i - 1].contains(QByteArray("</") + g.plek.record + '>'); ++i)
                record += regels[i];
            EXPECT_TRUE(record.contains(tag ? QByteArray("<") + g.plek.sleutelveld + '>' + QByteArray::number(g.sleutel) + '<'
                                            : QByteArray::number(g.sleutel)))
                << record.toStdString();
            EXPECT_TRUE(record.contains(tag ? QByteArray("<") + g.plek.veld + '>' + g.waarde + '<' : g.waarde)) << record.toStdString();
        }
        // The documents as they were written are taken, and change nothing.
        NeemtZeZoAlsZeZijn(club, bestanden);
        club.BoekenKloppen(jaren);
    }
    // In the other language, the same.
    club.p.sel.HuidigeTaal = TaalNederlands;
    club.ui.messages.clear();
    EXPECT_FALSE(club.LeesIn(J1 + 1, ZetVeld(club.Exporteer(J1 + 1, true), true, OvergedragenVan, Bank, "2025")));
    ASSERT_EQ(club.ui.messages.size(), 1u);
    EXPECT_TRUE(club.ui.messages[0].second.startsWith(
        QStringLiteral("Rekening 1100 uit het bestand is overgedragen uit seizoen 2025, maar dat ligt niet voor seizoen 2025, het seizoen van de rekening.\n")))
        << club.ui.messages[0].second.toStdString();
}


// A record of the document: in the tag form its tag and its key fields with their values, in the fixed-column form its
// section's comment line and the text its line begins with.
struct Record {
    const char* record;
    std::vector<std::pair<const char*, QByteArray>> sleutel;
    const char* commentaar;
    QByteArray begin;
};

// Where record `r` stands in the file: its first and last byte (past its end), or -1.
std::pair<qsizetype, qsizetype> Plek(const QByteArray& b, bool tag, const Record& r)
{
    if (tag) {
        QByteArray begin = QByteArray("    <") + r.record + ">\r\n";
        for (const auto& [veld, waarde] : r.sleutel)
            begin += QByteArray("      <") + veld + '>' + waarde + "</" + veld + ">\r\n";
        const qsizetype van = b.indexOf(begin);
        const QByteArray eind = QByteArray("</") + r.record + ">\r\n";
        return van < 0 ? std::pair<qsizetype, qsizetype>(-1, -1) : std::pair(van, b.indexOf(eind, van) + eind.size());
    }
    const qsizetype sectie = b.indexOf(QByteArray(r.commentaar) + "\r\n");
    const qsizetype van = sectie < 0 ? -1 : b.indexOf("\r\n" + r.begin, sectie) + 2;
    return van < 2 ? std::pair<qsizetype, qsizetype>(-1, -1) : std::pair(van, b.indexOf('\n', van) + 1);
}

// The file with field `veld` of record `r` made `waarde` (in the fixed-column form the field's first column, counted
// from 1, and its width), as a treasurer mends it by hand.
QByteArray Zet(QByteArray b, bool tag, const Record& r, const char* veld, int kolom, int breedte, const QByteArray& waarde)
{
    const auto [van, tot] = Plek(b, tag, r);
    EXPECT_GE(van, 0) << r.record;
    if (van < 0)
        return b;
    if (tag) {
        const QByteArray open = QByteArray("<") + veld + '>';
        const qsizetype begin = b.indexOf(open, van) + open.size(), eind = b.indexOf("</", begin);
        EXPECT_TRUE(begin > van && eind < tot) << veld;
        return b.replace(begin, eind - begin, waarde);
    }
    return b.replace(van + kolom - 1, breedte, waarde.leftJustified(breedte, ' '));
}

// The file without record `r`.
QByteArray Zonder(QByteArray b, bool tag, const Record& r)
{
    const auto [van, tot] = Plek(b, tag, r);
    EXPECT_GE(van, 0) << r.record;
    return van < 0 ? b : b.remove(van, tot - van);
}

// A season's document that keeps its links to the season before right but breaks the books' own rules between its
// records is refused, in both forms, naming the line of the record and its field where one field holds the breach,
// with the value written and the one the books need; nothing is written. A club of three seasons, its second season's
// document edited one value at a time (and its third's once).
TEST(FinancieelJaarovergang, EenDocumentMoetDeRegelsVanDeBoekenHouden)
{
    Installatie club(true);
    ASSERT_NO_FATAL_FAILURE(BouwClub(club, 3));
    const auto volger = [&club](int vorige) {
        return club.p.db.scalar(QStringLiteral("SELECT Relatienummer FROM Relaties WHERE VorigeRelatie = :v"), {{QStringLiteral("v"), vorige}}).toInt();
    };
    const int gemeente = volger(Gemeente), gemeente3 = volger(gemeente), bert = volger(Bert), bert3 = volger(bert);
    ASSERT_TRUE(gemeente != 0 && gemeente3 != 0 && bert != 0 && bert3 != 0);
    const QByteArray g = QByteArray::number(gemeente), g3 = QByteArray::number(gemeente3), b = QByteArray::number(bert);
    const auto vast = [](const QByteArray& sleutel, int breedte) { return sleutel.leftJustified(breedte, ' '); };
    // The municipality's totals and relation, Bert's (who left: a copy as other debtor, which the third season
    // follows), and the lines of the municipality's invoice of the second season.
    const Record totalen{"DebCrediteur", {{"Relatienummer", g}}, "//  de debiteur/crediteuradmninstratie", vast(g, 5)};
    const Record totalenBert{"DebCrediteur", {{"Relatienummer", b}}, "//  de debiteur/crediteuradmninstratie", vast(b, 5)};
    const Record relatie{"Relatie", {{"Relatienummer", g}}, "//  de relaties", vast(g, 5)};
    const Record relatie3{"Relatie", {{"Relatienummer", g3}}, "//  de relaties", vast(g3, 5)};
    const Record relatieBert{"Relatie", {{"Relatienummer", b}}, "//  de relaties", vast(b, 5)};
    const Record factuur{"Boeking", {{"DagBoeknummer", "2"}, {"Boekstuknummer", "1"}, {"Regelnummer", "-1"}}, "//  de boekingsgegevens", "2    1     -1   "};
    const Record omzet{"Boeking", {{"DagBoeknummer", "2"}, {"Boekstuknummer", "1"}, {"Regelnummer", "1"}}, "//  de boekingsgegevens", "2    1     1    "};
    struct Geval {
        const char* wat;
        int jaar; // the season whose document is edited
        std::function<QByteArray(const QByteArray&, bool)> bewerk;
        QString melding;
        const char* veld; // the field the refusal names; none: the line alone
        const Record* regel; // the record whose line it names; none: no line
    };
    const QString gs = QString::number(gemeente);
    const Geval gevallen[] = {
        {"a relation's totals raised by one cent", J1 + 1, [&](const QByteArray& f, bool tag) { return Zet(f, tag, totalen, "Debet", 16, 10, "35.01"); },
         QStringLiteral("The totals of relation %1 (Gemeente) hold debit 35.01, but its items and lines make debit 35.00.").arg(gs), "Debet", &totalen},
        {"a relation's totals left out", J1 + 1, [&](const QByteArray& f, bool tag) { return Zonder(f, tag, totalen); },
         QStringLiteral("Relation %1 (Gemeente) has items, but no totals among the debtors and creditors: its items and lines make debit 35.00 "
                        "and credit 10.00.")
             .arg(gs),
         nullptr, &relatie},
        {"an invoice's amount changed, its relation's totals left as they were", J1 + 1,
         [&](const QByteArray& f, bool tag) { return Zet(Zet(f, tag, factuur, "Debet", 42, 10, "25.00"), tag, omzet, "Credit", 52, 10, "25.00"); },
         QStringLiteral("The totals of relation %1 (Gemeente) hold debit 35.00, but its items and lines make debit 40.00.").arg(gs), "Debet", &totalen},
        {"an item taken over by a relation that follows none", J1 + 1,
         [&](const QByteArray& f, bool tag) { return Zet(f, tag, relatie, "VorigeRelatie", 301, 5, "0"); },
         QStringLiteral("Relation %1 (Gemeente) takes over an item of -15.00, but follows no relation of the season before: without a "
                        "predecessor that item is 0.00.")
             .arg(gs),
         "Beginsaldo", &relatie},
        {"a debtor made a creditor that follows a debtor", J1 + 1,
         [&](const QByteArray& f, bool tag) { return Zet(f, tag, relatie, "SoortRelatie", 6, 5, "1"); },
         QStringLiteral("Relation %1 (Gemeente) follows relation %2 of season 2024, but that is another kind of relation: a debtor follows a "
                        "debtor, a creditor a creditor.")
             .arg(gs)
             .arg(Gemeente),
         "VorigeRelatie", &relatie},
        {"a relation left out that the season after follows", J1 + 1,
         [&](const QByteArray& f, bool tag) { return Zonder(Zonder(f, tag, relatieBert), tag, totalenBert); },
         QStringLiteral("Relation %1 (Bert Dam) of season 2026 follows relation %2, but this season no longer holds it.").arg(bert3).arg(bert),
         nullptr, nullptr},
        {"the third season's item taken over by a relation that follows none", J1 + 2,
         [&](const QByteArray& f, bool tag) { return Zet(f, tag, relatie3, "VorigeRelatie", 301, 5, "0"); },
         QStringLiteral("Relation %1 (Gemeente) takes over an item of -25.00, but follows no relation of the season before: without a "
                        "predecessor that item is 0.00.")
             .arg(gemeente3),
         "Beginsaldo", &relatie3},
    };
    club.p.sel.HuidigeTaal = TaalEngels;
    for (const bool tag : {true, false}) {
        std::map<int, QByteArray> bestanden = Documenten(club, tag);
        const QByteArray voor = club.DatabaseBytes();
        for (const Geval& c : gevallen) {
            SCOPED_TRACE(std::string(c.wat) + (tag ? " (tag)" : " (vast)"));
            const QByteArray bestand = c.bewerk(bestanden[c.jaar], tag);
            ASSERT_NE(bestand, bestanden[c.jaar]);
            const QString tekst = Geweigerd(club, c.jaar, bestand, voor);
            EXPECT_TRUE(tekst.startsWith(c.melding + (c.regel ? u' ' : u'\n'))) << tekst.toStdString();
            EXPECT_TRUE(tekst.endsWith(QStringLiteral("\nNothing has been changed."))) << tekst.toStdString();
            if (!c.regel)
                continue;
            // The line it names holds the record.
            const QRegularExpressionMatch plek =
                QRegularExpression(c.veld ? QStringLiteral("\\(line (\\d+), field (\\w+)\\)\n") : QStringLiteral("\\(line (\\d+) of the file\\)\n"))
                    .match(tekst);
            ASSERT_TRUE(plek.hasMatch()) << tekst.toStdString();
            if (c.veld)
                EXPECT_EQ(plek.captured(2), QLatin1String(c.veld));
            const auto [van, tot] = Plek(bestand, tag, *c.regel);
            ASSERT_GE(van, 0);
            EXPECT_EQ(plek.captured(1).toInt(), bestand.left(van).count('\n') + 1);
        }
        NeemtZeZoAlsZeZijn(club, bestanden);
        club.BoekenKloppen({J1, J1 + 1, J1 + 2});
    }
    // In the other language, the same.
    club.p.sel.HuidigeTaal = TaalNederlands;
    club.ui.messages.clear();
    EXPECT_FALSE(club.LeesIn(J1 + 1, Zet(club.Exporteer(J1 + 1, true), true, totalen, "Debet", 0, 0, "35.01")));
    ASSERT_EQ(club.ui.messages.size(), 1u);
    EXPECT_TRUE(club.ui.messages[0].second.startsWith(
        QStringLiteral("De totalen van relatie %1 (Gemeente) hebben debet 35.01, maar haar posten en regels maken debet 35.00. (regel ").arg(gs)))
        << club.ui.messages[0].second.toStdString();
}


// A document of the oldest of three seasons read back into the season, saying otherwise than the installation holds:
// what the seasons after it took over follows each change as a new sum of the whole season would have it. A line's
// description alone hands nothing on, and no season follows; an invoice's amount, and lines that come and go, are
// carried down the chain of seasons.
TEST(FinancieelJaarovergang, EenGewijzigdeRegelDraagtWatHijVerandert)
{
    // Anna's invoice, the first document of the sales day book: its lines and her totals.
    const Record factuur{"Boeking", {{"DagBoeknummer", "2"}, {"Boekstuknummer", "1"}, {"Regelnummer", "-1"}}, "//  de boekingsgegevens", "2    1     -1   "};
    const Record omzet{"Boeking", {{"DagBoeknummer", "2"}, {"Boekstuknummer", "1"}, {"Regelnummer", "1"}}, "//  de boekingsgegevens", "2    1     1    "};
    const QByteArray anna = QByteArray::number(Anna);
    const Record totalen{"DebCrediteur", {{"Relatienummer", anna}}, "//  de debiteur/crediteuradmninstratie", anna.leftJustified(5, ' ')};
    const std::vector<int> jaren{J1, J1 + 1, J1 + 2};
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        Installatie bron(true), doel(false);
        ASSERT_NO_FATAL_FAILURE(BouwClub(bron, 3));
        for (const int jaar : jaren)
            ASSERT_NO_FATAL_FAILURE(doel.Importeer(jaar, bron.Exporteer(jaar, tag)));
        const QByteArray oud = bron.Exporteer(J1, tag);
        std::map<int, QStringList> eerst;
        for (const int jaar : jaren)
            eerst[jaar] = doel.Stand(jaar);
        const auto leesIn = [&](const char* stap, const QByteArray& bestand) {
            SCOPED_TRACE(stap);
            ASSERT_NE(bestand, QByteArray());
            doel.ui.messages.clear();
            EXPECT_TRUE(doel.LeesIn(J1, bestand)) << (doel.ui.messages.empty() ? std::string() : doel.ui.messages.back().second.toStdString());
            doel.BoekenKloppen(jaren);
        };

        leesIn("a description", Zet(oud, tag, omzet, "Omschrijving", 62, 40, "Contributie Anna"));
        EXPECT_TRUE(doel.ui.messages.empty()) << doel.ui.messages.front().second.toStdString();
        EXPECT_EQ(doel.p.db.scalar(QStringLiteral("SELECT Omschrijving FROM Boeking WHERE Jaar = %1 AND Dagboeknummer = 2 AND Boekstuknummer = 1 "
                                                  "AND Regelnummer = 1")
                                       .arg(J1))
                      .toString(),
                  QStringLiteral("Contributie Anna"));
        for (const int jaar : jaren)
            EXPECT_EQ(doel.Stand(jaar), eerst[jaar]) << jaar;

        leesIn("an invoice's amount",
               Zet(Zet(Zet(oud, tag, factuur, "Debet", 42, 10, "27.00"), tag, omzet, "Credit", 52, 10, "27.00"), tag, totalen, "Debet", 16, 10, "27.00"));
        ASSERT_EQ(doel.ui.messages.size(), 1u);
        EXPECT_TRUE(doel.ui.messages[0].second.contains(QString::number(J1 + 2))) << doel.ui.messages[0].second.toStdString();
        EXPECT_TRUE(doel.Stand(J1 + 1).contains(QStringLiteral("opening %1 -72.00 van %2 -72.00").arg(Debiteuren).arg(J1)))
            << doel.Stand(J1 + 1).join(u'\n').toStdString();

        // A late bank statement of the oldest season: its lines come, and go again with the document as it was.
        bron.Afschrift(J1, 60);
        leesIn("lines added", bron.Exporteer(J1, tag));
        for (const int jaar : jaren)
            EXPECT_EQ(doel.Stand(jaar), bron.Stand(jaar)) << jaar;
        leesIn("lines gone", oud);
        for (const int jaar : jaren)
            EXPECT_EQ(doel.Stand(jaar), eerst[jaar]) << jaar;
    }
}

// A new installation holds the default books of the year it was made: a club that reads its second season's document
// into it first is refused where the document takes over what that season does not hand over, and told to read the
// season before first; read in that order, both are taken.
TEST(FinancieelJaarovergang, EenSeizoenVoorHetSeizoenErvoorZegtWatEerst)
{
    Installatie bron(true), doel(false);
    ASSERT_NO_FATAL_FAILURE(BouwClub(bron, 2));
    VulFinancieel(doel.p.db, J1);
    ClubBouwer(doel.p.db, J1 + 1).seizoen();
    doel.p.sel.HuidigeTaal = TaalEngels;
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        const QByteArray voor = doel.DatabaseBytes();
        doel.ui.messages.clear();
        EXPECT_FALSE(doel.LeesIn(J1 + 1, bron.Exporteer(J1 + 1, tag)));
        EXPECT_EQ(doel.DatabaseBytes(), voor);
        ASSERT_EQ(doel.ui.messages.size(), 1u);
        const QString eerste = doel.ui.messages[0].second.section(u'\n', 0, 0);
        EXPECT_TRUE(eerste.startsWith(QStringLiteral("Account ")) && eerste.contains(QStringLiteral(" from season 2024, but season 2024 hands over 0.00 here.")))
            << eerste.toStdString();
        EXPECT_TRUE(eerste.endsWith(QStringLiteral(" Season 2024 hands nothing over here yet: read the financial file of that season first, and then "
                                                   "this one.")))
            << eerste.toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(doel.Importeer(J1, bron.Exporteer(J1, true)));
    ASSERT_NO_FATAL_FAILURE(doel.Importeer(J1 + 1, bron.Exporteer(J1 + 1, false)));
    EXPECT_EQ(doel.Stand(J1 + 1), bron.Stand(J1 + 1));
}

} // namespace
} // namespace club::test
