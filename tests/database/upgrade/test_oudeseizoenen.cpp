// The seasons an older version made from one another, linked once as the start brings the database up to date:
// a database of two and of three such seasons changes no balance by it and is told once what was linked; the open
// items come along, so that every new season's debtors and creditors are its open items; a late document in the
// first season then runs down the chain as in seasons made today; a second start changes nothing. A season whose
// books already hold the open items of the season before, booked in by hand, is left as it was.
#include "boekenpen.h"
#include "boekjaarhulp.h"
#include "clubbouwer.h"
#include "programmateksten.h"
#include "testsupport.h"

#include "app/records/algemeen.h"
#include "database/schema.h"
#include "database/upgrade/upgrade.h"
#include "finance/boekstuksessie.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/jaarovergang.h"
#include "finance/tabellen/oudeseizoenen.h"
#include "finance/tabellen/relaties.h"
#include "members/tabellen/leden.h"
#include "tekst/finance.h"
#include "tekst/upgrade.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

namespace club::test {
namespace {

using namespace financien;
using rapporten::SoortOverzicht;

db::Currency Euro(qint64 euro) { return db::Currency::fromWhole(euro); }
db::Currency Min(qint64 euro) { return db::Currency() - Euro(euro); }

constexpr int J1 = 2022;
// The default chart's accounts the tests book on.
constexpr qint64 EigenVermogen = 700, Bank = 1100, Debiteuren = 1200, Crediteuren = 1600, Kosten = 4000, Opbrengst = 8000;
// The relations of the first season: Anna continues, Bert leaves after it.
constexpr int Anna = 11, Bert = 12, Drukkerij = 13, Gemeente = 14;

// A club whose books an older version kept: the first season's accounts (the bank opening at 205.00) and day books,
// two members with their debtors, a creditor and another debtor; each next season made as that version made it.
struct OudeBoeken {
    TempDb t;
    db::Database& db = t.db;
    ScriptedUi ui;
    TekstTabel teksten{t.db};
    TJaargeg jaargeg;
    Omgeving o{t.db, ui, teksten};

    OudeBoeken()
    {
        schema::CreateSchema(db);
        VulProgrammaTeksten(db);
        TAlgemeen{}.Write(db);
        o.sel.HuidigJaar = J1;
        o.sel.HuidigeTaal = TaalNederlands;
        o.sel.BeginMaand = 1;
        o.formaat = FormatSettings{u',', u'.', u'-', QStringLiteral("dd-mm-yyyy")};
        o.vandaag = QDate(J1, 6, 1);
        ClubBouwer c(db, J1);
        c.seizoen();
        VulFinancieel(db, J1);
        TelBijStartbedrag(test::Pen(db), J1, EigenVermogen, Euro(205));
        TelBijStartbedrag(test::Pen(db), J1, Bank, Min(205));
        Dagboek memoriaal;
        memoriaal.Dagboeknummer = 5;
        memoriaal.Soort = int(SoortDagboek::Memoriaal);
        memoriaal.Omschrijving = QStringLiteral("Memoriaal");
        c.dagboek(memoriaal);
        c.persoon({.nummer = 1, .voornaam = QStringLiteral("Anna"), .naam = QStringLiteral("Berg")});
        c.persoon({.nummer = 2, .voornaam = QStringLiteral("Bert"), .naam = QStringLiteral("Dam")});
        c.lid({.lidnr = 1});
        c.lid({.lidnr = 2, .opgezegd = true});
        c.relatie({.Relatienummer = Anna, .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = 1, .Jaar = J1});
        c.relatie({.Relatienummer = Bert, .SoortDebiteur = int(SoortDebiteur::Lid), .Lidnummer = 2, .Jaar = J1});
        c.relatie({.Relatienummer = Drukkerij, .SoortRelatie = int(SoortRelatie::Crediteur), .Jaar = J1, .Naam = QStringLiteral("Drukkerij")});
        c.relatie({.Relatienummer = Gemeente, .SoortDebiteur = int(SoortDebiteur::Overig), .Jaar = J1, .Naam = QStringLiteral("Gemeente")});
    }

    FinancieOmgeving Om(int jaar)
    {
        FinancieOmgeving om{o, jaargeg};
        om.kern.sel.HuidigJaar = jaar;
        om.kern.vandaag = QDate(jaar, 6, 1);
        return om;
    }

    // An invoice of the sales day book (a purchase invoice of a creditor), and a bank statement of one line: revenue
    // of `bedrag`, or a debtor's payment.
    void Factuur(int jaar, int relatie, qint64 bedrag, bool inkoop = false) { BoekFactuur(Om(jaar), relatie, bedrag, inkoop ? Kosten : Opbrengst, inkoop); }
    void Afschrift(int jaar, qint64 bedrag, int betaler = 0) { BoekAfschrift(Om(jaar), bedrag, betaler ? Debiteuren : Opbrengst, betaler); }

    // Season `naar` made from season `van` as the older version made it: the day books, the accounts opening at
    // the closing (the year's result in the equity), the creditors and other debtors copied under new numbers,
    // each continuing member under a new number with a debtor of his own; no item carried, nothing remembered.
    void OudNieuwSeizoen(int van, int naar)
    {
        ClubBouwer(db, naar).seizoen();
        KopieerDagboeken(test::Pen(db), van, naar);
        const std::map<qint64, db::Currency> slot = Slotsaldi(db, van);
        for (Rekening r : Rekeningen(db, van)) {
            if (slot.count(r.Rekeningnummer))
                r.Startbedrag = slot.at(r.Rekeningnummer);
            VoegRekeningToe(test::Pen(db), naar, r);
        }
        KopieerRelatiesZonderLid(test::Pen(db), van, naar);
        for (const LidRij& lid : BlijvendeLeden(db, van)) {
            const int nr = db.scalar(QStringLiteral("SELECT MAX(Lidnummer) FROM Leden")).toInt() + 1;
            ClubBouwer(db, naar).lid({.lidnr = nr, .spelernummer = lid.Spelernummer});
            VoegLidRelatieToe(test::Pen(db), HoogsteRelatienummer(db) + 1, nr, naar);
        }
        db.exec(QStringLiteral("UPDATE Relaties SET VorigeRelatie = NULL WHERE Jaar = :j"), {{QStringLiteral("j"), naar}});
    }

    // The database as the older version left it: without the columns this version keeps the turn of the year in.
    void AlsOudeVersie()
    {
        for (const auto& [tabel, kolom] : {std::pair{"Rekening", "OvergedragenVan"}, {"Rekening", "Overgedragen"}, {"Relaties", "VorigeRelatie"},
                                           {"Relaties", "Beginsaldo"}, {"Algemeen", "OudeSeizoenenGekoppeld"}})
            db.dropColumn(QString::fromLatin1(tabel), QString::fromLatin1(kolom));
    }
    // What the start of this version does to it.
    upgrade::OudeSeizoenen Start()
    {
        VoegLatereKolommenToe(db);
        return upgrade::KoppelOudeSeizoenen(o);
    }

    // The relation of season `jaar` whose member is person `speler`, or that bears the name `naam`.
    int RelatieVan(int jaar, int speler)
    {
        return db.scalar(QStringLiteral("SELECT r.Relatienummer FROM Relaties r JOIN Leden l ON l.Lidnummer = r.Lidnummer "
                                        "WHERE r.Jaar = :j AND l.Spelernummer = :s"),
                         {{QStringLiteral("j"), jaar}, {QStringLiteral("s"), speler}})
            .toInt();
    }
    int RelatieVan(int jaar, const QString& naam)
    {
        return db.scalar(QStringLiteral("SELECT MIN(Relatienummer) FROM Relaties WHERE Jaar = :j AND Naam = :n"),
                         {{QStringLiteral("j"), jaar}, {QStringLiteral("n"), naam}})
            .toInt();
    }

    db::Currency Open(int jaar, SoortOverzicht soort, int relatie = 0) { return OpenstaandSaldo(Om(jaar), soort, relatie); }
    // Every season's debtors and creditors on its balance are its open items.
    void PostenKloppen(const char* stap, const std::vector<int>& jaren)
    {
        SCOPED_TRACE(stap);
        for (const int jaar : jaren) {
            EXPECT_EQ(BalansStand(Om(jaar), Debiteuren), Open(jaar, SoortOverzicht::Debiteuren)) << jaar;
            EXPECT_EQ(BalansStand(Om(jaar), Crediteuren), Open(jaar, SoortOverzicht::Crediteuren)) << jaar;
        }
    }
    // Every season's balance accounts open at the closing of the season before (its result in the equity).
    void OpeningenKloppen(const char* stap, const std::vector<int>& jaren)
    {
        SCOPED_TRACE(stap);
        for (size_t i = 1; i < jaren.size(); ++i) {
            const std::map<qint64, db::Currency> slot = Slotsaldi(db, jaren[i - 1]);
            for (const Rekening& r : Rekeningen(db, jaren[i]))
                if (r.Soort == int(SoortRekening::Balans))
                    EXPECT_EQ(r.Startbedrag, slot.at(r.Rekeningnummer)) << jaren[i] << " " << r.Rekeningnummer;
        }
    }
    // Every opening of every season.
    std::map<std::pair<int, qint64>, db::Currency> Openingen()
    {
        std::map<std::pair<int, qint64>, db::Currency> uit;
        for (const db::Row& r : db.query(QStringLiteral("SELECT Jaar, Rekeningnummer, Startbedrag FROM Rekening")).all())
            uit[{r.getInt(0), r.getInt64(1)}] = r.getCurrency(2);
        return uit;
    }
    QStringList Meldingen() { return ui.neemMeldingen(); }
};

// The first season's invoices; a season made from it by the older version, in which Anna pays her invoice of the
// season before; a third season when `aantal` is 3. Then the start of this version.
TEST(OudeSeizoenen, WordenEenmaalGekoppeldEnDragenDaarnaDoorAlsVandaagGemaakte)
{
    for (const int aantal : {2, 3}) {
        SCOPED_TRACE(aantal);
        OudeBoeken b;
        const int j2 = J1 + 1, j3 = J1 + 2;
        std::vector<int> jaren{J1, j2};
        b.Factuur(J1, Anna, 25);
        b.Factuur(J1, Bert, 30);
        b.Factuur(J1, Gemeente, 15);
        b.Factuur(J1, Drukkerij, 40, true);
        b.OudNieuwSeizoen(J1, j2);
        b.Afschrift(j2, 25, b.RelatieVan(j2, 1));
        b.Factuur(j2, b.RelatieVan(j2, QStringLiteral("Gemeente")), 10);
        if (aantal == 3) {
            b.OudNieuwSeizoen(j2, j3);
            jaren.push_back(j3);
        }
        // A late statement the older version booked into the first season and carried nowhere.
        b.Afschrift(J1, 7);
        ASSERT_TRUE(b.Meldingen().isEmpty());
        b.AlsOudeVersie();
        const std::map<std::pair<int, qint64>, db::Currency> voor = b.Openingen();

        const upgrade::OudeSeizoenen uit = b.Start();
        EXPECT_EQ(b.Openingen(), voor) << "linking moves no opening";
        std::vector<int> gekoppeld(jaren.begin() + 1, jaren.end());
        EXPECT_EQ(uit.gekoppeld, gekoppeld);
        EXPECT_TRUE(uit.alGeboekt.empty());
        QStringList namen;
        for (const int j : gekoppeld)
            namen << QString::number(j);
        const QStringList meldingen = b.Meldingen();
        ASSERT_EQ(meldingen.size(), 1);
        EXPECT_TRUE(meldingen[0].startsWith(b.o.Bericht(tekst::DatabaseBijwerken::SeizoenenGekoppeld).arg(namen.join(QStringLiteral(", ")))))
            << meldingen[0].toStdString();
        EXPECT_TRUE(meldingen[0].contains(uit.kopie));
        // The copy holds the database as it was.
        ASSERT_TRUE(QFileInfo::exists(uit.kopie));
        {
            db::Database kopie;
            kopie.open(uit.kopie, false);
            EXPECT_FALSE(OudeSeizoenenGekoppeld(kopie));
            EXPECT_EQ(OngekoppeldeSeizoenen(kopie).size(), gekoppeld.size());
        }
        // The items followed: Anna's into her debtor of the next season, paid there; Bert's, who left, into a debtor
        // of his own; the creditor's and the other debtor's into their copies.
        EXPECT_EQ(b.Open(j2, SoortOverzicht::LedenDebiteuren, b.RelatieVan(j2, 1)), db::Currency());
        EXPECT_EQ(b.Open(j2, SoortOverzicht::OverigeDebiteuren, b.RelatieVan(j2, QStringLiteral("Dam"))), Euro(30));
        EXPECT_EQ(b.Open(j2, SoortOverzicht::OverigeDebiteuren, b.RelatieVan(j2, QStringLiteral("Gemeente"))), Euro(25));
        EXPECT_EQ(b.Open(j2, SoortOverzicht::Crediteuren), Min(40));
        EXPECT_EQ(b.db.scalar(QStringLiteral("SELECT COUNT(*) FROM Relaties WHERE Jaar = :j AND Naam IN ('Drukkerij', 'Gemeente')"),
                              {{QStringLiteral("j"), j2}}).toInt(),
                  2)
            << "the creditor and the other debtor follow their copies, made by the older version";
        ASSERT_NO_FATAL_FAILURE(b.PostenKloppen("linked", jaren));

        // A late document in the first season moves the next seasons' openings, and the statement the older version
        // did not carry comes along with it; the user is told as after any change.
        b.Afschrift(J1, 30, Bert);
        EXPECT_EQ(b.Meldingen(), QStringList{b.o.Bericht(tekst::Woorden::Doorgedragen).arg(namen.join(QStringLiteral(", ")))});
        EXPECT_EQ(LeesRekening(b.db, j2, Bank)->Startbedrag, Min(205 + 7 + 30));
        ASSERT_NO_FATAL_FAILURE(b.OpeningenKloppen("late document", jaren));
        ASSERT_NO_FATAL_FAILURE(b.PostenKloppen("late document", jaren));
        EXPECT_EQ(b.Open(jaren.back(), SoortOverzicht::OverigeDebiteuren, b.RelatieVan(jaren.back(), QStringLiteral("Dam"))), db::Currency());

        // A second start changes nothing and says nothing.
        const qint64 wijzigingen = b.db.scalar(QStringLiteral("SELECT total_changes()")).toLongLong();
        const upgrade::OudeSeizoenen weer = b.Start();
        EXPECT_TRUE(weer.gekoppeld.empty());
        EXPECT_TRUE(weer.kopie.isEmpty());
        EXPECT_TRUE(b.Meldingen().isEmpty());
        EXPECT_EQ(b.db.scalar(QStringLiteral("SELECT total_changes()")).toLongLong(), wijzigingen);
    }
}

// The older version's user booked the items of the season before into the new season by hand, on a journal
// document: with the debtors' account against itself (its opening kept), or against the equity (the opening put
// to 0 by hand). Carrying them too would count them twice: the season is left as it was and the user told.
TEST(OudeSeizoenen, EenSeizoenMetDePostenAlIngeboektBlijftZoalsHetWas)
{
    for (const bool tegenEigenVermogen : {false, true}) {
        SCOPED_TRACE(tegenEigenVermogen);
        OudeBoeken b;
        const int j2 = J1 + 1;
        b.Factuur(J1, Anna, 25);
        b.OudNieuwSeizoen(J1, j2);
        const int anna = b.RelatieVan(j2, 1);
        {
            std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(b.Om(j2), 5);
            s->kop.omschrijving = QStringLiteral("Openstaande posten");
            RegelInvoer post;
            post.bedrag = QStringLiteral("25");
            post.rekening = Debiteuren;
            post.omschrijving = QStringLiteral("Anna");
            post.soort = SoortBoeking::BetalingVanDebiteur;
            post.relatie = anna;
            RegelInvoer tegen;
            tegen.bedrag = QStringLiteral("25");
            tegen.credit = true;
            tegen.rekening = tegenEigenVermogen ? EigenVermogen : Debiteuren;
            tegen.omschrijving = QStringLiteral("Tegenboeking");
            s->regels = {post, tegen};
            ASSERT_TRUE(s->Opslaan());
        }
        if (tegenEigenVermogen) {
            TelBijStartbedrag(test::Pen(b.db), j2, Debiteuren, Euro(25));
            TelBijStartbedrag(test::Pen(b.db), j2, EigenVermogen, Min(25));
        }
        ASSERT_EQ(b.Open(j2, SoortOverzicht::LedenDebiteuren, anna), Euro(25));
        b.AlsOudeVersie();
        const std::map<std::pair<int, qint64>, db::Currency> voor = b.Openingen();

        const upgrade::OudeSeizoenen uit = b.Start();
        EXPECT_TRUE(uit.gekoppeld.empty());
        EXPECT_EQ(uit.alGeboekt, std::vector<int>{j2});
        const QStringList meldingen = b.Meldingen();
        ASSERT_EQ(meldingen.size(), 1);
        EXPECT_TRUE(meldingen[0].startsWith(b.o.Bericht(tekst::DatabaseBijwerken::NietGekoppeld).arg(j2))) << meldingen[0].toStdString();
        EXPECT_EQ(b.Openingen(), voor);
        EXPECT_EQ(b.Open(j2, SoortOverzicht::LedenDebiteuren, anna), Euro(25)) << "counted once";
        ASSERT_NO_FATAL_FAILURE(b.PostenKloppen("left as it was", {J1, j2}));
        // A late document in the season before is not carried into it, as before.
        b.Afschrift(J1, 25, Anna);
        EXPECT_TRUE(b.Meldingen().isEmpty());
        EXPECT_EQ(b.Openingen(), voor);
        EXPECT_EQ(b.Open(j2, SoortOverzicht::LedenDebiteuren, anna), Euro(25));
        b.Start();
        EXPECT_TRUE(b.Meldingen().isEmpty()) << "asked once";
    }
}


// A notice kept twice (its change made again by a start after one that kept it and was killed before it told it) is
// kept once, told once at the next start and forgotten.
TEST(OudeSeizoenen, EenBewaardeMeldingWordtEenmaalGetoond)
{
    OudeBoeken b;
    const QString indexen = QStringLiteral("De indexen zijn vernieuwd.");
    ASSERT_TRUE(BewaarMelding(b.db, indexen));
    ASSERT_TRUE(BewaarMelding(b.db, QStringLiteral("De seizoenen zijn gekoppeld.")));
    ASSERT_TRUE(BewaarMelding(b.db, indexen));
    EXPECT_EQ(TeMeldenMeldingen(b.db), (QStringList{indexen, QStringLiteral("De seizoenen zijn gekoppeld.")}));
    upgrade::MeldBewaard(b.o);
    EXPECT_EQ(b.Meldingen(), (QStringList{indexen, QStringLiteral("De seizoenen zijn gekoppeld.")}));
    EXPECT_TRUE(TeMeldenMeldingen(b.db).isEmpty());
    upgrade::MeldBewaard(b.o);
    EXPECT_TRUE(b.Meldingen().isEmpty());
}

} // namespace
} // namespace club::test
