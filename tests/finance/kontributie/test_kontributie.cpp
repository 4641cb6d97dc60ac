// The contributions: the kind and document of a contribution (engine), the contribution run (twice it
// charges nobody twice; a failure midway changes nothing), a member's contribution changed and his
// document and totals booked again, the relations' totals made again, and a member's relations with
// their bookings carried to another member number.
#include "gelezenlidnummer.h"
#include "boekenpen.h"
#include "clubbouwer.h"
#include "database/schema.h"
#include "finance/engine/kontributie.h"
#include "finance/kontributie/kontributie.h"
#include "finance/kontributie/prolongeren.h"
#include "finance/kontributie/relatietotalen.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/kontributie.h"
#include "finance/tabellen/jaarovergang.h"
#include "finance/tabellen/relaties.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/soortenlid.h"
#include "members/tabellen/nummering.h"
#include "members/vervangleden.h"
#include "opzoekplannen.h"
#include "programmateksten.h"
#include "testsupport.h"
#include "bedragen.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <iterator>

using namespace club;
using namespace club::financien;
using namespace club::test;

using club::test::Euro;

namespace {


// Every kind of member has its one row, in the order of the codes, and each row gives what the books do
// with the kind: the contribution of a main and of a dual member, and the revenue account (aspirants and
// pupils among the others, as their contribution is). A code no kind has is no kind.
TEST(KontributieMotor, ElkeSoortLidHeeftZijnRegel)
{
    using K = SoortKontributie;
    using R = KontributieRekening;
    struct Verwacht {
        SoortLid soort;
        K hoofd, dubbel;
        R rekening;
    } verwacht[] = {
        {SoortLid::Senior, K::Senioren, K::SeniorenDubbellid, R::Senioren},
        {SoortLid::Jeugd, K::Jeugd, K::JeugdDubbellid, R::Jeugd},
        {SoortLid::Aspirant, K::Overig, K::Overig, R::Overige},
        {SoortLid::Pupil, K::Overig, K::Overig, R::Overige},
        {SoortLid::Overig, K::Overig, K::Overig, R::Overige},
    };
    // Every value of the enum, from the first to the last, has a row of its own.
    ASSERT_EQ(std::size(SoortLidTabel), std::size(verwacht));
    for (int code = int(SoortLid::Senior); code <= int(SoortLid::Overig); ++code) {
        const SoortLid soort = AlsSoortLid(code);
        const SoortLidRegel* r = SoortLidRegelVan(soort);
        ASSERT_NE(r, nullptr) << code;
        EXPECT_EQ(r->code, soort);
        EXPECT_EQ(&SoortLidTabel[code], r) << "in the order of the codes";
        const Verwacht& v = verwacht[code];
        EXPECT_EQ(v.soort, soort);
        EXPECT_TRUE(IsBekendeSoortLid(soort));
        EXPECT_EQ(KontributieVanNieuwLid(soort), v.hoofd) << code;
        EXPECT_EQ(KontributieVan(soort, Soort2Lid::Hoofdlid), v.hoofd) << code;
        EXPECT_EQ(KontributieVan(soort, Soort2Lid::Dubbellid), v.dubbel) << code;
        EXPECT_EQ(KontributieVan(soort, Soort2Lid::Gezinslid), K::Overig) << "a family member: " << code;
        EXPECT_EQ(KontributieRekeningVan(soort), v.rekening) << code;
    }
    // A stored number no kind has is read as it is, and is of no kind.
    for (int code : {-1, 5, 9}) {
        const SoortLid soort = AlsSoortLid(code);
        EXPECT_EQ(int(soort), code);
        EXPECT_FALSE(IsBekendeSoortLid(soort)) << code;
        EXPECT_EQ(KontributieVan(soort, Soort2Lid::Hoofdlid), K::Overig) << code;
        EXPECT_EQ(KontributieRekeningVan(soort), R::Geen) << code;
    }
}

TEST(KontributieMotor, BedragVanSoort)
{
    KontributieBedragen b{};
    for (int i = 0; i < 7; ++i)
        b[size_t(i)] = Euro(10 + i);
    EXPECT_EQ(KontributieBedrag(b, 4), Euro(14));
    EXPECT_EQ(KontributieBedrag(b, 9), Euro(16)) << "an unknown kind is the other contribution";
}

// Whatever the normal sides of the two accounts, the document balances: line 1 takes the side opposite
// line -1, which takes the control account's normal side.
TEST(KontributieMotor, StukInEvenwichtOokBijGelijkeKanten)
{
    for (bool credit : {false, true}) {
        Kontributieboeking k;
        k.dagboek = 2;
        k.boekstuk = 5;
        k.tegenrekening = 1200;
        k.tegenrekeningCredit = credit;
        k.opbrengstrekening = 8000;
        k.relatie = 3;
        k.datum = QDate(2024, 10, 1);
        k.bedrag = Euro(25);
        const Boekstuk b = Kontributiestuk(k);
        EXPECT_TRUE(Controleer(b));
        const BoekstukRijen r = Vorm(b);
        ASSERT_EQ(r.Regels.size(), 2u);
        EXPECT_TRUE(InEvenwicht(r.Regels));
        const Boekingsregel& tegen = r.Regels[0];
        EXPECT_EQ(tegen.Regelnummer, TegenRegel);
        EXPECT_EQ(credit ? tegen.Credit : tegen.Debet, Euro(25)) << "line -1 on the control account's normal side";
        EXPECT_EQ(tegen.Relatienummer, 3);
        EXPECT_EQ(r.Kop.TotaalBedrag, Euro(25));

        const std::optional<Boekstuk> h = HerboekKontributie(b, Euro(30), credit, 8000, QString());
        ASSERT_TRUE(h);
        EXPECT_TRUE(InEvenwicht(Vorm(*h).Regels));
        EXPECT_EQ(Vorm(*h).Kop.TotaalBedrag, Euro(30));
    }
    Boekstuk factuur;
    factuur.Soort = SoortDagboek::Verkoop;
    factuur.Regels.resize(2);
    EXPECT_FALSE(HerboekKontributie(factuur, Euro(30), false, 8000, QString())) << "an invoice of two lines is not rebooked";
}

// A store of the contribution editor and how it ended; success is every ending but a refusal.
KontributieAfloop SlaOpMetAfloop(KontributieSessie& s)
{
    const bool gelukt = s.Opslaan();
    EXPECT_EQ(gelukt, s.Afloop() != KontributieAfloop::Geweigerd);
    return s.Afloop();
}

// Season 2024 with a sales day book (2, control account 1200, debit) and a bank day book, revenue accounts
// for seniors, youth and others, and five members: 1 senior, 2 senior dual member, 3 youth, 4 pupil,
// 5 senior family member. Member 6 is a tournament player.
struct Kontributies : ::testing::Test {
    TempDb t;
    ScriptedUi ui;
    TekstTabel teksten{t.db};
    TJaargeg jaar;
    Selectie sel;
    FinancieOmgeving om{Omgeving{t.db, ui, teksten, sel}, jaar};
    ClubBouwer club{t.db, 2024};

    Kontributies()
    {
        schema::CreateSchema(t.db);
        t.db.exec(QStringLiteral("DELETE FROM Rekening"));
        t.db.exec(QStringLiteral("DELETE FROM Dagboek"));
        sel.HuidigJaar = 2024;
        sel.HuidigeTaal = 1;
        sel.BeginMaand = 9;
        om.kern.sel = sel;
        om.kern.formaat = FormatSettings{u',', u'.', u'-', QStringLiteral("dd-mm-yyyy")};
        om.kern.vandaag = QDate(2024, 10, 15);
        jaar.RekeningSenioren = 8000;
        jaar.RekeningJeugd = 8010;
        jaar.RekeningOverige = 8020;
        jaar.KontributieSenioren = Euro(100);
        jaar.KontributieSeniorenDubbellid = Euro(50);
        jaar.KontributieJeugd = Euro(40);
        jaar.KontributieJeugdDubbellid = Euro(20);
        jaar.KontributieOverigeSpelers = Euro(30);
        jaar.KontributieSeniorenSpec = Euro(75);
        jaar.Valuta = int(Valuta::EUR);
        for (const auto& [nr, credit, soort] : {std::tuple{1100, false, SoortRekening::Balans}, std::tuple{1200, false, SoortRekening::Balans},
                                                std::tuple{8000, true, SoortRekening::Resultaat}, std::tuple{8010, true, SoortRekening::Resultaat},
                                                std::tuple{8020, true, SoortRekening::Resultaat}}) {
            Rekening r;
            r.Rekeningnummer = nr;
            r.Omschrijving = QStringLiteral("R%1").arg(nr);
            r.CreditStandaard = credit;
            r.Soort = int(soort);
            club.rekening(r);
        }
        club.dagboek({.Dagboeknummer = 2, .GrootboekRekening = 1200, .Soort = int(SoortDagboek::Verkoop), .Omschrijving = QStringLiteral("Verkoop")});
        club.dagboek({.Dagboeknummer = 4, .GrootboekRekening = 1100, .Soort = int(SoortDagboek::BankGiro), .Omschrijving = QStringLiteral("Bank")});
        club.speler(1, QStringLiteral("Anna"), QStringLiteral("Berg"), {.lidnr = 1, .soortLid = 0});
        club.speler(2, QStringLiteral("Bram"), QStringLiteral("Dijk"), {.lidnr = 2, .soortLid = 0, .overige = {{QStringLiteral("Soort2Lid"), 1}}});
        club.speler(3, QStringLiteral("Cor"), QStringLiteral("Vries"), {.lidnr = 3, .soortLid = 1});
        club.persoon({.nummer = 4, .voornaam = QStringLiteral("Daan"), .naam = QStringLiteral("Laan"), .voorvoegsel = QStringLiteral("van der")});
        club.lid({.lidnr = 4, .spelernummer = 4, .soortLid = 3});
        club.speler(5, QStringLiteral("Eva"), QStringLiteral("Bos"), {.lidnr = 5, .soortLid = 0, .overige = {{QStringLiteral("Soort2Lid"), 2}}});
        club.toernooiSpeler(6, QStringLiteral("Fik"), QStringLiteral("Gast"));
    }

    int Tel(const QString& sql) { return t.db.scalar(sql).toInt(); }
    // Every row of the tables the run writes, to see that a failure left them as they were.
    QStringList Inhoud() { return test::TabelInhoud(t.db, {"LedenFin", "Relaties", "Boekstuk", "Boeking", "Dagboek", "DebCredt"}); }
    // The sides of the totals of member `lid`'s relation.
    std::pair<db::Currency, db::Currency> Totaal(int lid)
    {
        const int r = *RelatieVanLid(t.db, lid, 2024);
        const std::optional<db::Row> rij = t.db.findRow(QStringLiteral("DebCredt"), {{QStringLiteral("Relatienummer"), r}});
        if (!rij)
            return {};
        return {rij->getCurrency(u"Debet"), rij->getCurrency(u"Credit")};
    }
};

TEST_F(Kontributies, RunMaaktKontributiesRelatiesEnBoekstukken)
{
    VulProgrammaTeksten(t.db);
    const std::optional<Prolongatie> p = Prolongeer(om);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->kontributies, 5) << "club members only, not the tournament player";
    EXPECT_EQ(p->relaties, 5);
    EXPECT_EQ(p->boekstukken, 5) << "every member charged, the pupil among the others";
    EXPECT_TRUE(p->zonderOpbrengstrekening.empty());
    EXPECT_TRUE(ui.messages.empty());

    struct Verwacht {
        int lid, soort;
        std::int64_t bedrag;
    } verwacht[] = {{1, 0, 100}, {2, 1, 50}, {3, 3, 40}, {4, 6, 30}, {5, 6, 30}};
    for (const Verwacht& v : verwacht) {
        const std::optional<KontributieLid> k = KontributieLidVan(t.db, v.lid);
        ASSERT_TRUE(k && k->kontributie) << v.lid;
        EXPECT_EQ(k->SoortKontributie, v.soort) << v.lid;
        EXPECT_EQ(k->Kontributie, Euro(v.bedrag)) << v.lid;
    }
    // Documents 1..5 in the order of the member numbers; the pupil's on the others' account, the family
    // member's on the seniors', each balanced, the relation on line -1 and the total on the debit side.
    EXPECT_EQ(LeesDagboek(t.db, 2024, 2)->Laatstingevoerdeboekstuk, 5);
    const qint64 opbrengst[] = {8000, 8000, 8010, 8020, 8000};
    for (int lid = 1; lid <= 5; ++lid) {
        const std::optional<BoekstukRijen> r = LeesBoekstukRijen(t.db, 2024, 2, lid);
        ASSERT_TRUE(r);
        EXPECT_TRUE(InEvenwicht(r->Regels));
        EXPECT_EQ(r->Regels[0].Relatienummer, *RelatieVanLid(t.db, lid, 2024));
        EXPECT_EQ(r->Regels[1].Rekeningnummer, opbrengst[lid - 1]) << lid;
        EXPECT_EQ(r->Regels[1].Omschrijving, QStringLiteral("Contributie voor het ") + om.kern.Seizoen());
    }
    EXPECT_EQ(LeesBoekstukRijen(t.db, 2024, 2, 1)->Regels[0].Omschrijving, QStringLiteral("Contributie Anna Berg"));
    EXPECT_EQ(Totaal(2), std::make_pair(Euro(50), db::Currency{}));
    EXPECT_EQ(Totaal(4), std::make_pair(Euro(30), db::Currency{}));
    EXPECT_EQ(Proefbalans(t.db, 2024).Debet, Proefbalans(t.db, 2024).Credit);
}

// With 120/60/40 on the settings' financial page, a club of members of all five kinds is charged in
// full: seniors 120 (the dual member his 50), the youth 60, the aspirant, the pupil, the other member and
// the senior family member 40 each, on the accounts of their kinds.
TEST_F(Kontributies, ElkeSoortLidBetaaltVolledig)
{
    jaar.KontributieSenioren = Euro(120);
    jaar.KontributieJeugd = Euro(60);
    jaar.KontributieOverigeSpelers = Euro(40);
    club.speler(7, QStringLiteral("Gijs"), QStringLiteral("Kok"), {.lidnr = 7, .soortLid = int(SoortLid::Aspirant)});
    club.speler(8, QStringLiteral("Hans"), QStringLiteral("Mol"), {.lidnr = 8, .soortLid = int(SoortLid::Overig)});
    const std::optional<Prolongatie> p = Prolongeer(om);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->boekstukken, 7);
    // 120 + 50 + 60 + 40 (pupil) + 40 (family) + 40 (aspirant) + 40 (other).
    const auto som = [&](const char* waar) {
        return t.db.scalar(QStringLiteral("SELECT SUM(COALESCE(Debet, 0) - COALESCE(Credit, 0)) FROM Boeking WHERE Jaar = 2024 AND %1").arg(QLatin1String(waar)))
            .toLongLong();
    };
    EXPECT_EQ(som("Rekeningnummer = 1200"), Euro(390).units);
    EXPECT_EQ(-som("Rekeningnummer = 8000"), Euro(120 + 50 + 40).units);
    EXPECT_EQ(-som("Rekeningnummer = 8010"), Euro(60).units);
    EXPECT_EQ(-som("Rekeningnummer = 8020"), Euro(3 * 40).units);
    EXPECT_EQ(t.db.scalar(QStringLiteral("SELECT SUM(Debet) FROM DebCredt WHERE Jaar = 2024")).toLongLong(), Euro(390).units);
}

// A kind whose revenue account is not set is told by name, with where the treasurer sets the accounts;
// once the account is set, a second run charges him.
TEST_F(Kontributies, ZonderRekeningNietBelastTotDieGezetIs)
{
    VulProgrammaTeksten(t.db);
    jaar.RekeningOverige = 0;
    const std::optional<Prolongatie> p = Prolongeer(om);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->boekstukken, 4);
    EXPECT_EQ(p->zonderOpbrengstrekening, std::vector<int>{4});
    ASSERT_EQ(ui.messages.size(), 1u) << "the members left out told once";
    EXPECT_EQ(ui.messages[0].second, om.Bericht(tekst::Prolongeren::GeenOpbrengstrekening).arg(QStringLiteral("Daan van der Laan (4)")));
    EXPECT_TRUE(ui.messages[0].second.contains(QStringLiteral("pagina Financieel van de seizoengegevens"))) << ui.messages[0].second.toStdString();

    ui.messages.clear();
    jaar.RekeningOverige = 8020;
    const std::optional<Prolongatie> q = Prolongeer(om);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->boekstukken, 1);
    EXPECT_TRUE(ui.messages.empty());
    const std::optional<BoekstukRijen> r = LeesBoekstukRijen(t.db, 2024, 2, 5);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Regels[0].Relatienummer, *RelatieVanLid(t.db, 4, 2024));
    EXPECT_EQ(r->Regels[1].Rekeningnummer, 8020);
}

// What the run writes into the books is in the program's language at the time of the run; the
// descriptions of a run in Dutch stay as they were written.
TEST_F(Kontributies, RunSchrijftInDeTaalVanHetProgramma)
{
    VulProgrammaTeksten(t.db);
    om.kern.sel.HuidigeTaal = TaalEngels;
    ASSERT_TRUE(Prolongeer(om));
    ui.messages.clear();
    const std::optional<BoekstukRijen> r = LeesBoekstukRijen(t.db, 2024, 2, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Regels[0].Omschrijving, QStringLiteral("Contribution Anna Berg"));
    EXPECT_EQ(r->Regels[1].Omschrijving, QStringLiteral("Contribution for the season 24/25"));

    // A member joining later is charged in Dutch once the program speaks Dutch; Anna keeps her English.
    club.speler(7, QStringLiteral("Gijs"), QStringLiteral("Kok"), {.lidnr = 7, .soortLid = 0});
    om.kern.sel.HuidigeTaal = TaalNederlands;
    ASSERT_TRUE(Prolongeer(om));
    ui.messages.clear();
    const std::optional<BoekstukRijen> gijs = LeesBoekstukRijen(t.db, 2024, 2, 6);
    ASSERT_TRUE(gijs);
    EXPECT_EQ(gijs->Regels[0].Omschrijving, QStringLiteral("Contributie Gijs Kok"));
    EXPECT_EQ(gijs->Regels[1].Omschrijving, QStringLiteral("Contributie voor het seizoen 24/25"));
    EXPECT_EQ(LeesBoekstukRijen(t.db, 2024, 2, 1)->Regels[0].Omschrijving, QStringLiteral("Contribution Anna Berg"));
}

TEST_F(Kontributies, TweeKeerBoektNietsDubbel)
{
    ASSERT_TRUE(Prolongeer(om));
    // A payment of member 1 booked in the bank, and a new member since.
    const int r1 = *RelatieVanLid(t.db, 1, 2024);
    Boekstuk bank;
    bank.Soort = SoortDagboek::BankGiro;
    bank.Dagboeknummer = 4;
    bank.Boekstuknummer = 1;
    bank.Tegenrekening = 1100;
    bank.Invoerdatum = QDate(2024, 10, 20);
    bank.EindBedrag = Euro(100);
    bank.Regels.push_back({.Rekeningnummer = 1200, .Relatienummer = r1, .Credit = Euro(100),
                           .SoortBoeking = int(SoortBoeking::BetalingVanDebiteur)});
    SchrijfBoekstuk(test::Pen(t.db), 2024, bank);
    HerbouwRelatieTotalen(test::Pen(t.db, om.kern.vandaag), 2024);
    club.speler(7, QStringLiteral("Gijs"), QStringLiteral("Hof"), {.lidnr = 7, .soortLid = 1});
    const QStringList na = Inhoud();

    const std::optional<Prolongatie> p = Prolongeer(om);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->kontributies, 1);
    EXPECT_EQ(p->boekstukken, 1) << "only the new member";
    EXPECT_EQ(LeesDagboek(t.db, 2024, 2)->Laatstingevoerdeboekstuk, 6);
    EXPECT_EQ(Tel(QStringLiteral("SELECT COUNT(*) FROM Boekstuk WHERE Dagboeknummer = 2")), 6);
    EXPECT_EQ(Totaal(1), std::make_pair(Euro(100), Euro(100))) << "the payment stays on the other side";

    const std::optional<Prolongatie> derde = Prolongeer(om);
    ASSERT_TRUE(derde);
    EXPECT_EQ(derde->kontributies + derde->relaties + derde->boekstukken, 0);
    EXPECT_EQ(Tel(QStringLiteral("SELECT COUNT(*) FROM Boekstuk WHERE Dagboeknummer = 2")), 6);
}

// The run's documents are numbered on from the day book's counter or its highest document, whichever is higher,
// in the order of the member numbers, and the counter ends at the last; a run that charges nobody leaves it.
TEST_F(Kontributies, StukkenNummerenDoorVanafTellerOfHoogsteStuk)
{
    const auto nummers = [&] {
        std::vector<int> uit;
        for (const db::Row& r : t.db.query(QStringLiteral("SELECT Boekstuknummer FROM Boekstuk WHERE Dagboeknummer = 2 ORDER BY 1")).all())
            uit.push_back(r.getInt(0));
        return uit;
    };
    t.db.exec(QStringLiteral("UPDATE Dagboek SET Laatstingevoerdeboekstuk = 20 WHERE Dagboeknummer = 2"));
    ASSERT_TRUE(Prolongeer(om));
    EXPECT_EQ(nummers(), (std::vector<int>{21, 22, 23, 24, 25})) << "on from the counter";
    EXPECT_EQ(LeesDagboek(t.db, 2024, 2)->Laatstingevoerdeboekstuk, 25);
    EXPECT_EQ(LeesBoekstukRijen(t.db, 2024, 2, 21)->Regels[0].Relatienummer, *RelatieVanLid(t.db, 1, 2024));
    EXPECT_EQ(LeesBoekstukRijen(t.db, 2024, 2, 25)->Regels[0].Relatienummer, *RelatieVanLid(t.db, 5, 2024));

    t.db.exec(QStringLiteral("INSERT INTO Boekstuk (Dagboeknummer, Jaar, Boekstuknummer) VALUES (2, 2024, 40)"));
    club.speler(7, QStringLiteral("Gijs"), QStringLiteral("Hof"), {.lidnr = 7, .soortLid = 0});
    ASSERT_TRUE(Prolongeer(om));
    EXPECT_EQ(nummers().back(), 41) << "on from a document above the counter";
    EXPECT_EQ(LeesBoekstukRijen(t.db, 2024, 2, 41)->Regels[0].Relatienummer, *RelatieVanLid(t.db, 7, 2024));
    EXPECT_EQ(LeesDagboek(t.db, 2024, 2)->Laatstingevoerdeboekstuk, 41);

    t.db.exec(QStringLiteral("UPDATE Dagboek SET Laatstingevoerdeboekstuk = 50 WHERE Dagboeknummer = 2"));
    ASSERT_TRUE(Prolongeer(om));
    EXPECT_EQ(LeesDagboek(t.db, 2024, 2)->Laatstingevoerdeboekstuk, 50) << "nobody charged";
}

TEST_F(Kontributies, FoutHalverwegeLaatAllesZoalsHetWas)
{
    // The third document cannot be written: the whole run goes back, its first documents and the
    // contributions and relations of the first pass included.
    t.db.exec(QStringLiteral("CREATE TRIGGER weiger BEFORE INSERT ON Boekstuk WHEN NEW.Boekstuknummer = 3 "
                             "BEGIN SELECT RAISE(ABORT, 'schijf vol'); END"));
    const QStringList voor = Inhoud();
    EXPECT_FALSE(Prolongeer(om));
    EXPECT_EQ(Inhoud(), voor);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().first, MessageKind::Error);
}

TEST_F(Kontributies, ZonderVerkoopboekWelKontributies)
{
    VulProgrammaTeksten(t.db);
    t.db.exec(QStringLiteral("DELETE FROM Dagboek WHERE Dagboeknummer = 2"));
    const std::optional<Prolongatie> p = Prolongeer(om);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->verkoopboek);
    EXPECT_EQ(p->kontributies, 5);
    EXPECT_EQ(p->boekstukken, 0);
    EXPECT_EQ(Tel(QStringLiteral("SELECT COUNT(*) FROM Boekstuk")), 0);
    EXPECT_EQ(ui.messages.size(), 1u);
    // A member with a contribution of his own but no relation is told, not charged.
    t.db.exec(QStringLiteral("DELETE FROM Relaties WHERE Lidnummer = 3"));
    club.dagboek({.Dagboeknummer = 2, .GrootboekRekening = 1200, .Soort = int(SoortDagboek::Verkoop)});
    ui.messages.clear();
    const std::optional<Prolongatie> q = Prolongeer(om);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->zonderRelatie, std::vector<int>{3});
    EXPECT_EQ(q->boekstukken, 4);
    const auto genoemd = std::find_if(ui.messages.begin(), ui.messages.end(),
                                      [](const auto& m) { return m.second.endsWith(QStringLiteral(": Cor Vries (3)")); });
    EXPECT_NE(genoemd, ui.messages.end()) << "the member without a debtor named";
}

TEST_F(Kontributies, WijzigenBoektStukEnTotaalOpnieuw)
{
    ASSERT_TRUE(Prolongeer(om));
    ui.messages.clear();
    {
        // Only the kind: stored, nothing rebooked.
        KontributieSessie s(om, 1);
        ASSERT_TRUE(s.HeeftKontributie());
        EXPECT_EQ(s.Naam(), QStringLiteral("Anna Berg"));
        s.invoer.Keuze<&KontributieRij::SoortKontributie>() = 2;
        EXPECT_TRUE(s.Gewijzigd());
        EXPECT_EQ(SlaOpMetAfloop(s), KontributieAfloop::Opgeslagen);
        EXPECT_EQ(KontributieLidVan(t.db, 1)->SoortKontributie, 2);
        EXPECT_EQ(LeesBoekstuk(t.db, 2024, 2, 1)->Bedrag, Euro(100));
    }
    {
        // A kind chosen proposes its amount; stored, the document and the total follow.
        KontributieSessie s(om, 1);
        s.KiesSoort(int(SoortKontributie::SeniorenSpeciaal));
        EXPECT_EQ(s.invoer.Tekst<&KontributieRij::Kontributie>().tekst, QStringLiteral("75,00"));
        s.invoer.Tekst<&KontributieRij::Kontributie>().zet(QStringLiteral("62,50"));
        EXPECT_EQ(SlaOpMetAfloop(s), KontributieAfloop::Opgeslagen);
        const std::optional<BoekstukRijen> r = LeesBoekstukRijen(t.db, 2024, 2, 1);
        EXPECT_EQ(r->Kop.TotaalBedrag, db::Currency::fromUnits(625000));
        EXPECT_TRUE(InEvenwicht(r->Regels));
        EXPECT_EQ(r->Regels[1].Credit, db::Currency::fromUnits(625000));
        EXPECT_EQ(r->Regels[1].Invoerdatum, r->Kop.Invoerdatum) << "every line keeps the document's date";
        EXPECT_EQ(Totaal(1), std::make_pair(db::Currency::fromUnits(625000), db::Currency{}));
        EXPECT_EQ(SlaOpMetAfloop(s), KontributieAfloop::Ongewijzigd) << "nothing changed since";
    }
    {
        // A point in the Dutch program is no amount: refused, nothing written.
        const QStringList voor = Inhoud();
        KontributieSessie s(om, 2);
        s.invoer.Tekst<&KontributieRij::Kontributie>().zet(QStringLiteral("12.50"));
        EXPECT_EQ(SlaOpMetAfloop(s), KontributieAfloop::Geweigerd);
        EXPECT_EQ(Inhoud(), voor);
    }
    {
        // A control account missing from the ledger: refused before anything is written.
        t.db.exec(QStringLiteral("UPDATE Dagboek SET GrootboekRekening = 1999 WHERE Dagboeknummer = 2"));
        const QStringList voor = Inhoud();
        KontributieSessie s(om, 3);
        s.invoer.Tekst<&KontributieRij::Kontributie>().zet(QStringLiteral("45"));
        ui.messages.clear();
        EXPECT_EQ(SlaOpMetAfloop(s), KontributieAfloop::Geweigerd);
        EXPECT_EQ(Inhoud(), voor);
        EXPECT_EQ(ui.messages.size(), 1u);
        t.db.exec(QStringLiteral("UPDATE Dagboek SET GrootboekRekening = 1200 WHERE Dagboeknummer = 2"));
    }
    {
        // Not charged (the pupil): only the contribution changes, the next run charges it.
        KontributieSessie s(om, 4);
        s.invoer.Tekst<&KontributieRij::Kontributie>().zet(QStringLiteral("35"));
        EXPECT_EQ(SlaOpMetAfloop(s), KontributieAfloop::Opgeslagen);
        EXPECT_EQ(KontributieLidVan(t.db, 4)->Kontributie, Euro(35));
    }
    {
        // A member without a contribution has nothing to store.
        KontributieSessie s(om, 6);
        EXPECT_FALSE(s.HeeftKontributie());
        EXPECT_EQ(SlaOpMetAfloop(s), KontributieAfloop::Ongewijzigd);
    }
}

TEST_F(Kontributies, EenFactuurWordtNietAlsKontributieOverschreven)
{
    ASSERT_TRUE(Prolongeer(om));
    // An invoice of two lines for member 1 beside his contribution document, and for member 3 in the
    // place of his: the editor books the contribution document again and leaves every invoice alone.
    const auto factuur = [this](int nummer, int lid) {
        Boekstuk f;
        f.Soort = SoortDagboek::Verkoop;
        f.Dagboeknummer = 2;
        f.Boekstuknummer = nummer;
        f.Tegenrekening = 1200;
        f.Invoerdatum = QDate(2024, 9, 1);
        f.Relatienummer = *RelatieVanLid(t.db, lid, 2024);
        f.Bedrag = Euro(30);
        f.Regels.push_back({.Rekeningnummer = 8020, .Credit = Euro(20)});
        f.Regels.push_back({.Rekeningnummer = 8020, .Credit = Euro(10)});
        SchrijfBoekstuk(test::Pen(t.db), 2024, f);
    };
    factuur(10, 1);
    ASSERT_TRUE(VerwijderBoekstuk(test::Pen(t.db), 2024, 2, 3));
    factuur(11, 3);
    HerbouwRelatieTotalen(test::Pen(t.db, om.kern.vandaag), 2024);
    const auto regels = [this](int stuk) { return LeesBoekstukRijen(t.db, 2024, 2, stuk)->Regels; };
    const auto factuur10 = regels(10), factuur11 = regels(11);

    KontributieSessie s1(om, 1);
    s1.invoer.Tekst<&KontributieRij::Kontributie>().zet(QStringLiteral("90"));
    EXPECT_EQ(SlaOpMetAfloop(s1), KontributieAfloop::Opgeslagen);
    EXPECT_EQ(LeesBoekstuk(t.db, 2024, 2, 1)->Bedrag, Euro(90));
    EXPECT_EQ(regels(10).size(), factuur10.size());
    EXPECT_EQ(Totaal(1), std::make_pair(Euro(120), db::Currency{}));

    ui.messages.clear();
    KontributieSessie s3(om, 3);
    s3.invoer.Tekst<&KontributieRij::Kontributie>().zet(QStringLiteral("45"));
    EXPECT_EQ(SlaOpMetAfloop(s3), KontributieAfloop::Opgeslagen);
    EXPECT_EQ(KontributieLidVan(t.db, 3)->Kontributie, Euro(45));
    EXPECT_EQ(ui.messages.size(), 1u) << "told that the invoice was not booked again";
    EXPECT_EQ(LeesBoekstuk(t.db, 2024, 2, 11)->Bedrag, Euro(30));
    EXPECT_TRUE(InEvenwicht(regels(11)));
    EXPECT_EQ(regels(11).size(), factuur11.size());
}

TEST_F(Kontributies, TotalenOpnieuwUitDeBoekingen)
{
    VulProgrammaTeksten(t.db);
    ASSERT_TRUE(Prolongeer(om));
    // A line of a relation that is gone, and totals spoilt by hand.
    club.boeking({.Dagboeknummer = 4, .Boekstuknummer = 9, .Regelnummer = 1, .Rekeningnummer = 1200, .Relatienummer = 77,
                  .Credit = Euro(5)});
    club.boeking({.Dagboeknummer = 4, .Boekstuknummer = 9, .Regelnummer = 2, .Rekeningnummer = 1200, .Relatienummer = 77,
                  .Credit = Euro(5)});
    t.db.exec(QStringLiteral("UPDATE DebCredt SET Debet = 999"));
    ui.messages.clear();
    const std::optional<std::vector<int>> weg = HerbouwTotalen(om);
    ASSERT_TRUE(weg);
    EXPECT_EQ(*weg, std::vector<int>{77});
    EXPECT_EQ(ui.messages.size(), 1u) << "told once, not once per line";
    EXPECT_EQ(Tel(QStringLiteral("SELECT COUNT(*) FROM DebCredt WHERE Relatienummer = 77")), 0);
    EXPECT_EQ(Totaal(1), std::make_pair(Euro(100), db::Currency{}));
    EXPECT_EQ(t.db.scalar(QStringLiteral("SELECT Omschrijving FROM DebCredt WHERE Relatienummer = %1").arg(*RelatieVanLid(t.db, 1, 2024))).toString(),
              QStringLiteral("Contributie Anna Berg"));
    const QStringList eens = Inhoud();
    ASSERT_TRUE(HerbouwTotalen(om));
    EXPECT_EQ(Inhoud(), eens) << "twice in a row gives the same rows";
}

// The totals are written in place: a rebuild touches only the rows whose values change, removes only the row of a
// relation left with no line on the items' accounts and no item taken over, and adds only the row of one that has
// them again. After every step the rows are those a rebuild from no rows makes, and a season's row of another
// season stays.
TEST_F(Kontributies, TotalenWordenOpHunPlekGeschreven)
{
    ASSERT_TRUE(Prolongeer(om));
    const int r1 = *RelatieVanLid(t.db, 1, 2024);
    const int r3 = *RelatieVanLid(t.db, 3, 2024);
    t.db.exec(QStringLiteral("INSERT INTO DebCredt (Relatienummer, Jaar, Debet, Omschrijving) VALUES (500, 2023, 70000, 'Vorig seizoen')"));
    t.db.exec(QStringLiteral("CREATE TEMP TABLE Geschreven (Wat TEXT, Relatie INTEGER)"));
    for (const char* wat : {"DELETE", "INSERT", "UPDATE"})
        t.db.exec(QStringLiteral("CREATE TEMP TRIGGER Spoor%1 AFTER %1 ON DebCredt BEGIN INSERT INTO Geschreven VALUES ('%1', %2.Relatienummer); END")
                      .arg(QLatin1String(wat), QLatin1String(qstrcmp(wat, "DELETE") == 0 ? "old" : "new")));
    const auto geschreven = [&] {
        QStringList uit;
        for (const db::Row& r : t.db.query(QStringLiteral("SELECT Wat, Relatie FROM Geschreven ORDER BY Relatie, Wat")).all())
            uit << r.value(0).toString() + QLatin1Char(' ') + QString::number(r.getInt(1));
        t.db.exec(QStringLiteral("DELETE FROM Geschreven"));
        return uit;
    };
    const auto r = [](const char* wat, int relatie) { return QLatin1String(wat) + QLatin1Char(' ') + QString::number(relatie); };
    const QString beginsaldo = QStringLiteral("UPDATE Relaties SET Beginsaldo = %2 WHERE Relatienummer = %1");
    struct Stap {
        const char* wat;
        QString wijziging;
        bool heelSeizoen;
        QStringList verwacht;
    };
    const std::vector<Stap> stappen{
        {"nothing changed", {}, true, {}},
        {"a line of member 1 grows", QStringLiteral("UPDATE Boeking SET Debet = Debet + 50000 WHERE Relatienummer = %1 AND Rekeningnummer = 1200").arg(r1),
         false, {r("UPDATE", r1)}},
        {"member 3 takes over an item", beginsaldo.arg(r3).arg(-50000), true, {r("UPDATE", r3)}},
        {"member 3's lines go, his item stays", QStringLiteral("DELETE FROM Boeking WHERE Relatienummer = %1").arg(r3), true, {r("UPDATE", r3)}},
        {"his item goes too", beginsaldo.arg(r3).arg(QStringLiteral("NULL")), false, {r("DELETE", r3)}},
        {"a line of his comes", QStringLiteral("INSERT INTO Boeking (Dagboeknummer, Jaar, Boekstuknummer, Regelnummer, Rekeningnummer, Relatienummer, "
                                               "Credit) VALUES (4, 2024, 9, 1, 1200, %1, 50000)").arg(r3),
         true, {r("INSERT", r3)}},
    };
    ASSERT_TRUE(geschreven().isEmpty());
    for (const Stap& s : stappen) {
        if (!s.wijziging.isEmpty())
            t.db.exec(s.wijziging);
        if (s.heelSeizoen)
            HerbouwRelatieTotalen(test::Pen(t.db, om.kern.vandaag), 2024);
        else
            HerbouwRelatieTotalen(test::Pen(t.db, om.kern.vandaag), 2024, {r1, r3});
        EXPECT_EQ(geschreven().join(QStringLiteral(", ")).toStdString(), s.verwacht.join(QStringLiteral(", ")).toStdString()) << s.wat;
        const QStringList inPlaats = Inhoud();
        t.db.exec(QStringLiteral("DELETE FROM DebCredt WHERE Jaar = 2024"));
        HerbouwRelatieTotalen(test::Pen(t.db, om.kern.vandaag), 2024);
        EXPECT_EQ(Inhoud(), inPlaats) << s.wat;
        geschreven();
    }
    EXPECT_EQ(Tel(QStringLiteral("SELECT COUNT(*) FROM DebCredt WHERE Relatienummer = 500 AND Jaar = 2023 AND Debet = 70000")), 1);
}

// The totals of a list of many of the season's relations, summed in the program from the season's lines, are the
// rows the statement over the whole season makes, value for value and of the same kinds, in the same places: with an
// item taken over, a line on an account of no items, the latest line -1 found by its date, day book and document, a
// relation left with nothing. Where a value is not as the program writes it (an amount stored as a real, two latest
// lines -1 in the same place) the statement sums them. The same for the rows grown by documents just written.
TEST_F(Kontributies, TotalenVanVeleRelatiesZoalsDeHeleSeizoensopbouw)
{
    ASSERT_TRUE(Prolongeer(om));
    const int r1 = *RelatieVanLid(t.db, 1, 2024), r3 = *RelatieVanLid(t.db, 3, 2024), r5 = *RelatieVanLid(t.db, 5, 2024);
    const QString regel = QStringLiteral("INSERT INTO Boeking (Dagboeknummer, Jaar, Boekstuknummer, Regelnummer, Rekeningnummer, Invoerdatum, "
                                         "Relatienummer, Debet, Omschrijving) VALUES (%1, 2024, %2, %3, %4, %5, %6, %7, '%8')");
    const auto totalen = [&] {
        QStringList uit;
        db::Query q = t.db.query(QStringLiteral("SELECT rowid, Relatienummer, Jaar, Invoerdatum, typeof(Debet), Debet, typeof(Credit), Credit, "
                                                "quote(Omschrijving) FROM DebCredt ORDER BY rowid"));
        for (const db::Row& r : q.all()) {
            QStringList v;
            for (int i = 0; i < 9; ++i)
                v << r.value(i).toString();
            uit << v.join(QLatin1Char('|'));
        }
        return uit;
    };
    struct Geval {
        const char* wat;
        QStringList wijziging;
    };
    const std::vector<Geval> gevallen{
        {"as the run left them", {}},
        {"an item taken over, a line on an account of no items",
         {QStringLiteral("UPDATE Relaties SET Beginsaldo = -2500 WHERE Relatienummer = %1").arg(r1),
          regel.arg(4).arg(5).arg(1).arg(1100).arg(QStringLiteral("'2024-10-01'")).arg(r1).arg(700).arg(QStringLiteral("Kas"))}},
        {"the latest line -1 by date, day book and document",
         {regel.arg(4).arg(7).arg(-1).arg(1100).arg(QStringLiteral("'2024-10-15'")).arg(r3).arg(0).arg(QStringLiteral("Later dagboek")),
          regel.arg(4).arg(6).arg(-1).arg(1100).arg(QStringLiteral("'2024-10-15'")).arg(r3).arg(0).arg(QStringLiteral("Lager stuk")),
          regel.arg(4).arg(8).arg(-1).arg(1100).arg(QStringLiteral("NULL")).arg(r1).arg(0).arg(QStringLiteral("Zonder datum")),
          regel.arg(4).arg(9).arg(-1).arg(1100).arg(QStringLiteral("'2024-10-16'")).arg(r5).arg(0).arg(QStringLiteral("Later"))}},
        {"a relation left with nothing", {QStringLiteral("DELETE FROM Boeking WHERE Relatienummer = %1 AND Rekeningnummer = 1200").arg(r5)}},
        {"an amount stored as a real", {QStringLiteral("UPDATE Boeking SET Debet = 1234.5 WHERE Relatienummer = %1 AND Regelnummer = -1").arg(r3)}},
        {"two latest lines -1 in the same place",
         {regel.arg(4).arg(QStringLiteral("NULL")).arg(-1).arg(1100).arg(QStringLiteral("'2030-01-01'")).arg(r1).arg(0).arg(QStringLiteral("Een")),
          regel.arg(4).arg(QStringLiteral("NULL")).arg(-1).arg(1100).arg(QStringLiteral("'2030-01-01'")).arg(r1).arg(0).arg(QStringLiteral("Twee"))}},
    };
    for (const Geval& g : gevallen) {
        db::Transaction geval(t.db);
        for (const QString& w : g.wijziging)
            t.db.exec(w);
        // Every relation the season's totals could hold.
        std::vector<int> alle;
        for (const db::Row& r : t.db.query(QStringLiteral("SELECT Relatienummer FROM Relaties WHERE Jaar = 2024 UNION SELECT Relatienummer FROM DebCredt "
                                                          "WHERE Jaar = 2024 UNION SELECT Relatienummer FROM Boeking WHERE Jaar = 2024 AND Relatienummer > 0"))
                                     .all())
            alle.push_back(r.getInt(0));
        QStringList lijst, seizoen;
        {
            db::Transaction proef(t.db);
            HerbouwRelatieTotalen(test::Pen(t.db, QDate(2024, 11, 1)), 2024, alle);
            lijst = totalen();
        }
        {
            db::Transaction proef(t.db);
            HerbouwRelatieTotalen(test::Pen(t.db, QDate(2024, 11, 1)), 2024);
            seizoen = totalen();
        }
        EXPECT_EQ(lijst.join(QLatin1Char('\n')).toStdString(), seizoen.join(QLatin1Char('\n')).toStdString()) << g.wat;
        EXPECT_NE(seizoen, totalen()) << "the rebuild changes something: " << g.wat;
    }

    // Documents written for relations whose totals stood: the rows grown by their lines (TelRegelsBijTotalen) are
    // those the rebuild of their relations makes (the whole season's, as above), and so where the rows cannot be grown (made again instead): no row, a row
    // of another season or stored as a real, a sum beyond 64 bits, a line -1 of the relation's own that stands later
    // than the one written by its date, its day book or its document.
    const auto stuk = [&](int relatie, int nummer) {
        Kontributieboeking k{.dagboek = 2, .boekstuk = nummer, .tegenrekening = 1200, .opbrengstrekening = 8000, .relatie = relatie,
                             .datum = QDate(2024, 11, 1), .bedrag = Euro(25), .omschrijving = QStringLiteral("Stuk %1").arg(nummer)};
        return Kontributiestuk(k);
    };
    const QString dag = QStringLiteral("'2024-11-01'");
    const std::vector<Geval> bijgeboekt{
        {"documents for relations whose totals stood, with lines -1 of their own before them or without a date",
         {regel.arg(4).arg(30).arg(-1).arg(1100).arg(QStringLiteral("'2024-10-31'")).arg(r1).arg(0).arg(QStringLiteral("Eerder")),
          regel.arg(4).arg(31).arg(-1).arg(1100).arg(QStringLiteral("NULL")).arg(r3).arg(0).arg(QStringLiteral("Zonder datum")),
          regel.arg(1).arg(40).arg(-1).arg(1100).arg(dag).arg(r5).arg(0).arg(QStringLiteral("Lager dagboek"))}},
        {"a relation without a row", {QStringLiteral("DELETE FROM DebCredt WHERE Relatienummer = %1").arg(r3)}},
        {"a row of another season", {QStringLiteral("UPDATE DebCredt SET Jaar = 2023 WHERE Relatienummer = %1").arg(r1)}},
        {"a row stored as a real", {QStringLiteral("UPDATE DebCredt SET Debet = 10000.5 WHERE Relatienummer = %1").arg(r5)}},
        {"a sum beyond 64 bits", {QStringLiteral("UPDATE DebCredt SET Debet = 9223372036854775000 WHERE Relatienummer = %1").arg(r3)}},
        {"a later line -1 by its date",
         {regel.arg(4).arg(32).arg(-1).arg(1100).arg(QStringLiteral("'2024-12-01'")).arg(r1).arg(0).arg(QStringLiteral("Later"))}},
        {"a later line -1 by its day book", {regel.arg(4).arg(33).arg(-1).arg(1100).arg(dag).arg(r3).arg(0).arg(QStringLiteral("Later dagboek"))}},
        {"a later line -1 by its document", {regel.arg(2).arg(90).arg(-1).arg(1200).arg(dag).arg(r5).arg(0).arg(QStringLiteral("Later stuk"))}},
    };
    for (const Geval& g : bijgeboekt) {
        db::Transaction geval(t.db);
        for (const QString& w : g.wijziging)
            t.db.exec(w);
        std::vector<Boekingsregel> regels;
        for (const auto& [relatie, nummer] : {std::pair{r1, 20}, std::pair{r3, 21}, std::pair{r5, 22}, std::pair{r3, 23}}) {
            const Boekstuk b = stuk(relatie, nummer);
            SchrijfBoekstuk(test::Pen(t.db), 2024, b);
            for (const Boekingsregel& r : Vorm(b).Regels)
                regels.push_back(r);
        }
        QStringList gegroeid, seizoen;
        {
            db::Transaction proef(t.db);
            TelRegelsBijTotalen(test::Pen(t.db, QDate(2024, 11, 1)), 2024, regels);
            gegroeid = totalen();
        }
        {
            db::Transaction proef(t.db);
            HerbouwRelatieTotalen(test::Pen(t.db, QDate(2024, 11, 1)), 2024, {r1, r3, r5});
            seizoen = totalen();
        }
        EXPECT_EQ(gegroeid.join(QLatin1Char('\n')).toStdString(), seizoen.join(QLatin1Char('\n')).toStdString()) << g.wat;
    }

    // The rows grow from what they hold and read none of the relations' lines: a row a cent off before stays a cent off.
    db::Transaction scheef(t.db);
    t.db.exec(QStringLiteral("UPDATE DebCredt SET Debet = Debet + 1 WHERE Relatienummer = %1").arg(r1));
    const Boekstuk b = stuk(r1, 20);
    SchrijfBoekstuk(test::Pen(t.db), 2024, b);
    TelRegelsBijTotalen(test::Pen(t.db, QDate(2024, 11, 1)), 2024, Vorm(b).Regels);
    const qint64 gegroeid = t.db.scalar(QStringLiteral("SELECT Debet FROM DebCredt WHERE Relatienummer = %1").arg(r1)).toLongLong();
    HerbouwRelatieTotalen(test::Pen(t.db, QDate(2024, 11, 1)), 2024);
    EXPECT_EQ(gegroeid, t.db.scalar(QStringLiteral("SELECT Debet FROM DebCredt WHERE Relatienummer = %1").arg(r1)).toLongLong() + 1);
}

// The statements of the contribution run, the relations' totals (of a season and of some relations), the
// closing of a season and a new member number find their rows through the index that serves them: none reads the
// rows of every season (a SCAN in its query plan) to find those of one season, or the whole season to find those of
// one relation or member.
TEST_F(Kontributies, ElkeOpzoekingVindtZijnRijenDoorEenIndex)
{
    VulProgrammaTeksten(t.db);
    db::StatementTrace spoor(t.db);
    ASSERT_TRUE(Prolongeer(om));
    const int relatie = *RelatieVanLid(t.db, 1, 2024);
    HerbouwRelatieTotalen(test::Pen(t.db, om.kern.vandaag), 2024);
    HerbouwRelatieTotalen(test::Pen(t.db, om.kern.vandaag), 2024, {relatie});
    std::vector<int> alle;
    for (const db::Row& r : t.db.query(QStringLiteral("SELECT Relatienummer FROM Relaties WHERE Jaar = 2024")).all())
        alle.push_back(r.getInt(0));
    HerbouwRelatieTotalen(test::Pen(t.db, om.kern.vandaag), 2024, alle);
    EXPECT_FALSE(Slotsaldi(t.db, 2024).empty());
    EXPECT_FALSE(Relatiesaldi(t.db, 2024).empty());
    EXPECT_TRUE(RelatieGeboekt(t.db, relatie, 2024));
    EXPECT_EQ(NieuwLidnummer(t.db, true), 7);

    const test::Opzoekplannen plannen = test::LeesOpzoekplannen(t.db, spoor.texts());
    EXPECT_GT(plannen.bekeken, 20);
    EXPECT_TRUE(plannen.fouten.isEmpty()) << plannen.fouten.join(QLatin1Char('\n')).toStdString();
}

// Renumbering a member carries his relation with its bookings and totals; where the new number had a
// relation of the same season, its bookings join the carried relation, and nothing is left behind
// under a relation that no longer exists.
TEST_F(Kontributies, HernummerenNeemtBoekenMee)
{
    ASSERT_TRUE(Prolongeer(om));
    const int r1 = *RelatieVanLid(t.db, 1, 2024);
    ASSERT_TRUE(HernummerLid(t.db, test::Pen(t.db), 1, OvergenomenLidnummer(t.db, test::Gelezen(11))));
    EXPECT_EQ(RelatieVanLid(t.db, 11, 2024), r1);
    EXPECT_FALSE(RelatieVanLid(t.db, 1, 2024));
    EXPECT_EQ(KontributieLidVan(t.db, 11)->Kontributie, Euro(100));
    EXPECT_EQ(Totaal(11), std::make_pair(Euro(100), db::Currency{}));

    // Provisional member -5 was charged too (as an import would have made him) and joins member 2, who
    // has a relation and a document of his own in the season: both documents end under the relation
    // of -5, member 2's former relation goes with its totals, and the totals add up.
    club.speler(-5, QStringLiteral("Bram"), QStringLiteral("Dijk"), {.lidnr = -5, .soortLid = 0});
    ASSERT_TRUE(Prolongeer(om));
    const int rv = *RelatieVanLid(t.db, -5, 2024), r2 = *RelatieVanLid(t.db, 2, 2024);
    VervangVoorlopigeLeden(t.db, test::Pen(t.db), 2024, -5, 2);
    EXPECT_EQ(RelatieVanLid(t.db, 2, 2024), rv);
    EXPECT_FALSE(LidVanRelatie(t.db, r2));
    EXPECT_EQ(Tel(QStringLiteral("SELECT COUNT(*) FROM Boeking WHERE Relatienummer = %1").arg(r2)), 0);
    EXPECT_EQ(Tel(QStringLiteral("SELECT COUNT(*) FROM DebCredt WHERE Relatienummer = %1").arg(r2)), 0);
    EXPECT_EQ(Tel(QStringLiteral("SELECT COUNT(*) FROM Boeking WHERE Relatienummer = %1 AND Regelnummer = -1").arg(rv)), 2);
    EXPECT_EQ(Totaal(2), std::make_pair(Euro(150), db::Currency{}));
    EXPECT_TRUE(OntbrekendeRelaties(t.db, 2024).empty());
}

} // namespace
