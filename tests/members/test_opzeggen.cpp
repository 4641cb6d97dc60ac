// Cancelling a membership: what goes and what stays with and without results, board results and
// bookings, the member's own row by the modules the installation keeps, the running period, and a
// failure midway that leaves the database as it was.
#include "algemeenhulp.h"
#include "../seasons/seizoentest.h"

#include "ledenfixture.h"
#include "members/opzeggen.h"

#include <gtest/gtest.h>
#include <memory>

namespace club::test {
namespace {

namespace lijst = tekst::Ledenlijst;

struct Opzegging : ::testing::Test {
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    int jaar = 0;
    const QDate vandaag{2026, 3, 1};

    void SetUp() override
    {
        jaar = p.sel.HuidigJaar;
        ASSERT_EQ(p.Jaargegevens.AantalGroepen, 1);
        p.Vandaag = vandaag;
        zetModules(true);
        ClubBouwer club(p.db, jaar);
        club.persoon({.nummer = 1, .naam = QStringLiteral("Dam")})
            .lid({.lidnr = 1, .speeltIntern = true, .speeltExtern = true})
            .lidmaatschap(1, QDate(2019, 9, 1), QDate(2020, 6, 30))
            .lidmaatschap(1, QDate(2021, 9, 1))
            .deelnemer({.lidnr = 1, .groep = 1, .speelt = true});
        p.db.insertRow(QStringLiteral("LedenExt"), {{"LidNummer", 1}, {"Jaar", jaar}, {"TeamBond", 1}});
        p.db.insertRow(QStringLiteral("LedenFin"), {{"Lidnummer", 1}, {"Jaar", jaar}});
        club.relatie({.Relatienummer = 4, .Lidnummer = 1});
        p.db.insertRow(QStringLiteral("DebCredt"), {{"Relatienummer", 4}, {"Jaar", jaar}});
        club.stand({.lidnr = 1, .groep = 1});
        club.afwezig(1, 1, 5, std::nullopt);
        club.verboden(1, 8, 1);
        p.db.insertRow(QStringLiteral("Afgelext"), {{"Lidnummer", 1}, {"Jaar", jaar}});
        p.db.insertRow(QStringLiteral("ParPTeam"), {{"Lidnummer", 1}, {"Team", 1}});
        p.Competitiegegevens.Gegevens[1].Sorteren = false;
    }

    void zetModules(bool aan)
    {
        TAlgemeen& a = p.AlgemeneGegevens;
        a.Ledenregistratie = a.Internecompetitie = a.Externecompetitie = a.Financieleregistratie = aan;
    }
    int tel(const char* tabel) { return p.db.count(QString::fromLatin1(tabel)); }
    QString bericht() const
    {
        return o.ui.messages.empty() ? QString() : o.ui.messages.back().second;
    }
};

TEST_F(Opzegging, MetEnZonderUitslagenBorduitslagenEnBoekingen)
{
    enum Extra { Niets, Uitslag, Borduitslag, Boeking, Agenda };
    struct Geval {
        Extra extra;
        std::optional<tekst::Bericht> bericht;
        int leden, ledenGrp, speelt, ledenExt, relaties;
    };
    // Kept competition rows keep what names the member in the competitions (standings, absences,
    // forbidden pairings); a kept federation row keeps his federation standings and game counts.
    const Geval gevallen[] = {
        {Niets, {}, 0, 0, 0, 0, 0},
        {Uitslag, lijst::CompetitieBehouden, 1, 1, 0, 0, 0},
        {Borduitslag, lijst::CompetitieBehouden, 1, 0, 0, 1, 0},
        {Boeking, lijst::FinancienBehouden, 1, 0, 0, 0, 1},
        {Agenda, lijst::FinancienBehouden, 1, 0, 0, 0, 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(int(g.extra));
        // Each case on the fixture's rows as they were.
        const auto voor = AlleInhoud(p.db);
        auto t = std::make_unique<db::Transaction>(p.db); // undone after the case
        switch (g.extra) {
        case Uitslag:
            ClubBouwer(p.db, jaar).uitslag({.lidnr = 1, .ronde = 1});
            break;
        case Borduitslag:
            ClubBouwer(p.db, jaar).bordUitslag({.Team = 1, .Ronde = 1, .Bord = 1, .LidNummer = 1});
            break;
        case Boeking:
            ClubBouwer(p.db, jaar).boeking({.Dagboeknummer = 1, .Boekstuknummer = 1, .Regelnummer = 1, .Relatienummer = 4});
            break;
        case Agenda:
            p.db.insertRow(QStringLiteral("Betalingsagenda"), {{"Jaar", jaar}, {"Volgnummer", 1}, {"Relatienummer", 4}});
            break;
        case Niets: break;
        }
        o.ui.messages.clear();
        p.Competitiegegevens.Gegevens[1].Sorteren = false;
        ASSERT_TRUE(p.Competitiegegevens.Write(p.db, p.sel, 1, 1));
        const leden::OpzegUitkomst u = leden::ZegLidmaatschapOp(RegisterVan(p), 1, vandaag);
        EXPECT_TRUE(u.gevonden);
        EXPECT_EQ(u.bericht, g.bericht);
        EXPECT_EQ(bericht(), g.bericht ? p.Bericht(*g.bericht) : QString());
        EXPECT_EQ(tel("Leden"), g.leden);
        EXPECT_EQ(tel("LedenGrp"), g.ledenGrp);
        EXPECT_EQ(p.db.count(QStringLiteral("LedenGrp"), {{"Speelt", true}}), g.speelt);
        EXPECT_EQ(tel("LedenExt"), g.ledenExt);
        EXPECT_EQ(tel("Relaties"), g.relaties);
        EXPECT_EQ(tel("LedenFin"), g.relaties);
        EXPECT_EQ(tel("DebCredt"), g.relaties);
        for (const char* tabel : {"Afgelint", "AfwRonden", "VerbodenInd"})
            EXPECT_EQ(tel(tabel), g.ledenGrp) << tabel;
        for (const char* tabel : {"Afgelext", "ParPTeam"})
            EXPECT_EQ(tel(tabel), g.ledenExt) << tabel;
        if (g.leden) {
            const db::Row lid = *p.db.findRow(QStringLiteral("Leden"), {{"LidNummer", 1}});
            EXPECT_TRUE(lid.getBool(u"Opgezegd"));
            EXPECT_FALSE(lid.getBool(u"SpeeltIntern"));
            EXPECT_FALSE(lid.getBool(u"SpeeltExtern"));
        }
        // The running period ends today, the earlier one stays; the person stays.
        EXPECT_EQ(p.db.findRow(QStringLiteral("Lidmschp"), {{"Begindatum", QDate(2021, 9, 1)}})->getDate(u"Einddatum"),
                  vandaag);
        EXPECT_EQ(p.db.findRow(QStringLiteral("Lidmschp"), {{"Begindatum", QDate(2019, 9, 1)}})->getDate(u"Einddatum"),
                  QDate(2020, 6, 30));
        EXPECT_EQ(tel("Spelers"), 1);
        // The competition is recalculated: a row left or stopped playing. It is marked with the
        // cancel, so that a crash before the list closes leaves the recalculation owed.
        EXPECT_TRUE(p.Competitiegegevens.Gegevens[1].Sorteren);
        EXPECT_TRUE(p.db.findRow(QStringLiteral("Groepgeg"), {{"Jaar", jaar}, {"Groep", 1}})->getBool(u"Sorteren"));
        // His federation row gone, the federation players' figures owe their recalculation too.
        EXPECT_EQ(p.db.findRow(QStringLiteral("Jaargeg"), {{"Jaar", jaar}})->getBool(u"BondsspelersSorteren"), g.ledenExt == 0);
        t.reset();
        EXPECT_EQ(AlleInhoud(p.db), voor);
    }
}

TEST_F(Opzegging, HetLidZelfNaarDeModules)
{
    struct Geval {
        bool alleModules, geenModules, verantwoordelijk;
        bool lidWeg;
        std::optional<tekst::Bericht> bericht;
    };
    const Geval gevallen[] = {
        {true, false, true, true, {}},
        {true, false, false, false, lijst::LidBehouden}, // a competition administered elsewhere
        {false, false, true, false, lijst::LidBehouden},
        {false, true, true, true, lijst::LidBehouden},
    };
    for (const Geval& g : gevallen) {
        const auto voor = AlleInhoud(p.db);
        auto t = std::make_unique<db::Transaction>(p.db); // undone after the case
        zetModules(g.alleModules);
        if (!g.alleModules && !g.geenModules)
            p.AlgemeneGegevens.Financieleregistratie = true;
        if (!g.verantwoordelijk) {
            p.Jaargegevens.AantalGroepen = 2;
            p.Competitiegegevens.Gegevens[1].VerantwoordelijkVoorGroep = true;
            p.Competitiegegevens.Gegevens[2].VerantwoordelijkVoorGroep = false;
        }
        o.ui.messages.clear();
        const leden::OpzegUitkomst u = leden::ZegLidmaatschapOp(RegisterVan(p), 1, vandaag);
        EXPECT_EQ(u.lidVerwijderd, g.lidWeg);
        EXPECT_EQ(tel("Leden"), g.lidWeg ? 0 : 1);
        EXPECT_EQ(u.bericht, g.bericht);
        p.Jaargegevens.AantalGroepen = 1;
        t.reset();
        EXPECT_EQ(AlleInhoud(p.db), voor);
    }
}

TEST_F(Opzegging, DeLopendePeriode)
{
    // The latest period: running since earlier ends today; beginning today or later never ran and
    // goes; one that already ended stays as it is. The earlier period is never touched.
    struct Geval {
        QDate begin, eind;
        bool blijft;
        QDate nieuwEind;
    };
    const Geval gevallen[] = {
        {QDate(2021, 9, 1), QDate(), true, vandaag},
        {vandaag, QDate(), false, QDate()},
        {vandaag.addDays(3), QDate(), false, QDate()},
        {QDate(2021, 9, 1), QDate(2024, 6, 30), true, QDate(2024, 6, 30)},
    };
    for (const Geval& g : gevallen) {
        const auto voor = AlleInhoud(p.db);
        auto t = std::make_unique<db::Transaction>(p.db);
        p.db.updateRows(QStringLiteral("Lidmschp"), {{"Begindatum", QDate(2021, 9, 1)}},
                        {{"Begindatum", g.begin}, {"Einddatum", g.eind}});
        leden::ZegLidmaatschapOp(RegisterVan(p), 1, vandaag);
        const std::optional<db::Row> laatste = p.db.findRow(QStringLiteral("Lidmschp"), {{"Begindatum", g.begin}});
        EXPECT_EQ(laatste.has_value(), g.blijft) << g.begin.toString().toStdString();
        if (laatste)
            EXPECT_EQ(laatste->getDate(u"Einddatum"), g.nieuwEind);
        EXPECT_TRUE(p.db.exists(QStringLiteral("Lidmschp"), {{"Begindatum", QDate(2019, 9, 1)}}));
        t.reset();
        EXPECT_EQ(AlleInhoud(p.db), voor);
    }
}

TEST_F(Opzegging, FoutHalverwegeLaatAllesZoalsHetWas)
{
    const auto voor = AlleInhoud(p.db);
    // The federation row cannot go: the cancel stops after the member, his period and his competition rows.
    p.db.exec(QStringLiteral("CREATE TRIGGER geweigerd BEFORE DELETE ON LedenExt BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    const leden::OpzegUitkomst u = leden::ZegLidmaatschapOp(RegisterVan(p), 1, vandaag);
    EXPECT_FALSE(u.gevonden);
    EXPECT_EQ(AlleInhoud(p.db), voor);
    EXPECT_FALSE(p.Competitiegegevens.Gegevens[1].Sorteren) << "no recalculation for what did not happen";
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].first, MessageKind::Error);
}

TEST_F(Opzegging, VraagEnHerberekeningBijSluiten)
{
    o.ui.answers = {Answer::No};
    leden::Herberekening h;
    EXPECT_FALSE(leden::ZegLidmaatschappenOp(RegisterVan(p), {1}, h));
    EXPECT_EQ(tel("Leden"), 1);

    o.ui.answers = {Answer::Yes};
    EXPECT_TRUE(leden::ZegLidmaatschappenOp(RegisterVan(p), {1, 99}, h));
    EXPECT_EQ(tel("Leden"), 0);
    EXPECT_EQ(o.ui.messages.back().second, p.Bericht(lijst::NietGevonden)) << "a member gone meanwhile";
    EXPECT_TRUE(h.intern);
    EXPECT_TRUE(h.extern_);

    leden::SluitLedenlijst(RegisterVan(p), o.d, h);
    EXPECT_TRUE(o.d.log.contains(QStringLiteral("SorterenIntern")));
    EXPECT_FALSE(h.intern);
}

} // namespace
} // namespace club::test
