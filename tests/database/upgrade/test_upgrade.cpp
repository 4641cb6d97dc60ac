// The upgrade of older databases: every step against the schema, the driver, the conversions of
// stored codes and members, and an upgrade killed halfway.
#include "app/records/editie.h"
#include "app/texts/teksten.h"
#include "database/schema.h"
#include "database/upgrade/upgrade.h"
#include "oudedatabase.h"
#include "testsupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <random>

using namespace club;
using namespace club::test;

namespace {

constexpr int Seizoen = 2024;

// A database of version `versie` and the context the upgrade works in.
struct Oud {
    TempDb t;
    ScriptedUi ui;
    TekstTabel teksten{t.db};
    Omgeving o{t.db, ui, teksten};
    explicit Oud(int versie)
    {
        MaakOudeDatabase(t.db, versie);
        o.sel.HuidigJaar = Seizoen;
        o.sel.HuidigeTaal = 1;
    }
    db::Database& db() { return t.db; }
    int versie() { return *upgrade::OpgeslagenVersie(t.db); }
};

QVariant Veld(db::Database& db, const QString& sql, const db::Values& v = {})
{
    return db.scalar(sql, v);
}

// The value a source column of a fixture row holds, by its type.
QVariant BronWaarde(db::Database& db, const char* tabel, const char* kolom)
{
    const db::TableDef def = db.describe(L(tabel)); // the field points into it
    const db::FieldDef* f = def.field(L(kolom));
    if (!f)
        return {};
    switch (f->type) {
    case db::FieldType::Text: return L("AB12");
    case db::FieldType::YesNo: return 1;
    default: return 7;
    }
}

bool Gelijk(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    bool x = false, y = false;
    const double da = a.toDouble(&x), db = b.toDouble(&y);
    if (x && y)
        return da == db;
    return a.toString() == b.toString();
}

} // namespace

TEST(Upgrade, VersionTextsAsStored)
{
    const std::pair<const char*, std::optional<int>> gevallen[] = {
        {"", 0},   {" ", 0},     {"7,4", 74},  {"7.4", 74}, {"7,5", 75},           {"7,8", 78},
        {"7", 70}, {"7,9", 79},  {"80", 80},   {"117", 117}, {"118", 118},          {"8", 8},
        {"abc", std::nullopt}, {"-3", std::nullopt}, {"7,4x", std::nullopt}};
    for (const auto& [tekst, verwacht] : gevallen)
        EXPECT_EQ(upgrade::LeesDatabaseVersie(L(tekst)), verwacht) << tekst;
}

// Each step on a database of the version before it: afterwards the database is the schema of the
// step's version (the schema less what later steps add), its version is the step's, and the rows
// it had hold the values the step gives its new columns.
TEST(Upgrade, EveryStepMakesTheSchemaOfItsVersion)
{
    for (int N = upgrade::EersteStap; N <= upgrade::LaatsteStap; ++N) {
        SCOPED_TRACE(N);
        Oud oud(N - 1);
        db::Database& db = oud.db();
        // One row in each table that gains a column, with the columns it copies filled.
        QStringList tabellen;
        for (const NieuweKolom& k : NieuweKolommen())
            if (k.stap == N && !tabellen.contains(L(k.tabel)))
                tabellen << L(k.tabel);
        for (const QString& tabel : tabellen) {
            if (tabel != L("Algemeen"))
                db.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabel));
            for (const NieuweKolom& k : NieuweKolommen())
                if (k.stap == N && tabel == L(k.tabel) && k.bron)
                    db.exec(QStringLiteral("UPDATE %1 SET %2 = :w").arg(tabel, L(k.bron)),
                            {{L("w"), BronWaarde(db, k.tabel, k.bron)}});
        }
        std::map<std::string, QVariant> bron;
        for (const NieuweKolom& k : NieuweKolommen())
            if (k.stap == N && k.bron)
                bron[k.kolom] = BronWaarde(db, k.tabel, k.bron);

        upgrade::VoerStapUit(oud.o, N);

        TempDb verwacht;
        MaakOudeDatabase(verwacht.db, N);
        const QStringList v = Verschillen(db, verwacht.db);
        EXPECT_TRUE(v.isEmpty()) << v.join(L("\n")).toStdString();
        EXPECT_EQ(oud.versie(), N);
        for (const NieuweKolom& k : NieuweKolommen()) {
            if (k.stap != N || MaaktTabel(L(k.tabel)) != 0)
                continue;
            const QVariant w = Veld(db, QStringLiteral("SELECT %1 FROM %2").arg(L(k.kolom), L(k.tabel)));
            QVariant verwachteWaarde = k.waarde;
            if (k.begin == Begin::Kopie)
                verwachteWaarde = bron[k.kolom];
            else if (k.begin == Begin::Tegendeel)
                verwachteWaarde = bron[k.kolom].toInt() ? 0 : 1;
            else if (k.begin == Begin::Leeg)
                verwachteWaarde = QVariant();
            EXPECT_TRUE(Gelijk(w, verwachteWaarde)) << k.tabel << "." << k.kolom << ": " << w.toString().toStdString()
                                                     << " instead of " << verwachteWaarde.toString().toStdString();
        }
        EXPECT_TRUE(oud.ui.messages.empty());
    }
}

// A database of version 75 upgraded in one run is a new database, table by table; a copy of it as it
// was lies beside it, and a second run has nothing to do.
TEST(Upgrade, From75ToTheLastVersionEqualsANewDatabase)
{
    Oud oud(75);
    std::vector<std::pair<int, int>> stappen;
    const upgrade::Uitkomst u = upgrade::WerkDatabaseBij(oud.o, [&](int pos, int max) { stappen.emplace_back(pos, max); });
    EXPECT_TRUE(u.gelukt);
    EXPECT_EQ(u.van, 75);
    EXPECT_EQ(u.tot, upgrade::LaatsteStap);
    EXPECT_TRUE(oud.ui.messages.empty());
    ASSERT_FALSE(stappen.empty());
    EXPECT_EQ(stappen.back(), std::make_pair(43, 43));
    EXPECT_EQ(Veld(oud.db(), L("SELECT DataBaseVersie FROM Algemeen")).toString(), L("118"));

    TempDb nieuw;
    schema::CreateSchema(nieuw.db);
    const QStringList v = Verschillen(oud.db(), nieuw.db);
    EXPECT_TRUE(v.isEmpty()) << v.join(L("\n")).toStdString();
    EXPECT_TRUE(schema::OntbrekendSchema(oud.db()).leeg());

    ASSERT_EQ(u.kopie, upgrade::KopieNaam(oud.db().path(), 75));
    db::Database kopie;
    kopie.open(u.kopie, false);
    EXPECT_EQ(*upgrade::OpgeslagenVersie(kopie), 75);
    EXPECT_FALSE(kopie.describe(L("Algemeen")).field(L("RanglijstPerRondeOpWebsite")));

    const upgrade::Uitkomst opnieuw = upgrade::WerkDatabaseBij(oud.o, {});
    EXPECT_TRUE(opnieuw.gelukt);
    EXPECT_EQ(opnieuw.van, 118);
    EXPECT_TRUE(opnieuw.kopie.isEmpty());
}

TEST(Upgrade, AVersionThatCannotBeReadIsNotUpgraded)
{
    Oud oud(75);
    oud.db().exec(L("UPDATE Algemeen SET DataBaseVersie = 'x1'"));
    EXPECT_FALSE(upgrade::WerkDatabaseBij(oud.o, {}).gelukt);
    EXPECT_EQ(oud.ui.messages.size(), 1u);
    EXPECT_FALSE(oud.db().describe(L("Groepgeg")).field(L("AantalLaatsteRondenMaxAfz")));
}

// A step that fails ends the upgrade: the steps before it stay, the failed one leaves nothing, the
// user is told, and the next run goes on at that step.
TEST(Upgrade, AFailingStepKeepsTheStepsBeforeItAndTheNextRunGoesOn)
{
    Oud oud(100);
    db::Database& db = oud.db();
    // Two layouts of menu 3 and 5 alike in every other key: moving the first onto the second fails.
    for (int menu : {3, 5})
        db.exec(L("INSERT INTO ItemsInLijst (HoofdMenu, Menu, SubMenu, Prog, VolgNr) VALUES (2, :m, 0, 0, 1)"), {{L("m"), menu}});
    const upgrade::Uitkomst u = upgrade::WerkDatabaseBij(oud.o, {});
    EXPECT_FALSE(u.gelukt);
    EXPECT_EQ(u.tot, 107);
    EXPECT_EQ(oud.versie(), 107);
    EXPECT_EQ(oud.ui.messages.size(), 1u);
    EXPECT_TRUE(db.describe(L("Dagboek")).field(L("Bankrekening"))); // step 108 left nothing
    EXPECT_TRUE(db.hasTable(L("CompetitieTeams")));                 // step 107 stayed

    db.exec(L("DELETE FROM ItemsInLijst WHERE Menu = 5"));
    oud.ui.messages.clear();
    const upgrade::Uitkomst verder = upgrade::WerkDatabaseBij(oud.o, {});
    EXPECT_TRUE(verder.gelukt);
    EXPECT_EQ(verder.van, 107);
    EXPECT_EQ(oud.versie(), 118);
    EXPECT_EQ(Veld(db, L("SELECT Menu FROM ItemsInLijst")).toInt(), 5);
}

TEST(Upgrade, StoredCodesRewritten)
{
    Oud oud(75);
    db::Database& db = oud.db();
    db.exec(L("INSERT INTO RndUitsl (Lidnummer, Groep, Ronde, LidnummerTegenstander) VALUES (1, 1, 1, NULL), (2, 1, 1, 5)"));
    // Sort criteria: a first criterion 2 gains a 4 before the others (78); 8 becomes 9 after the first (79).
    db.exec(L("INSERT INTO Groepgeg (Jaar, Groep, SorterenOp, Sorteren2Op, Sorteren3Op, Sorteren4Op, SorterenMinOp, SorterenMin2Op, "
              "SorterenMin3Op, SorterenMin4Op, IndelenOp) VALUES (2024, 1, 2, 5, 6, 7, 1, 8, 6, 7, 4), (2024, 2, 8, 8, 1, 1, 2, 8, 3, 1, 5), "
              "(2024, 3, 1, 1, 1, 1, 1, 1, 1, 1, 6)"));
    db.exec(L("INSERT INTO ItemsInLijst (HoofdMenu, Menu, SubMenu, Prog, VolgNr, Verplicht) VALUES (1, 1, 0, 0, 2, 1), (1, 1, 0, 0, 3, 1)"));
    // The list layouts of main menu 2, menus 3 and 4 move to 5 and 6, with their item texts (108).
    db.exec(L("INSERT INTO ItemsInLijst (HoofdMenu, Menu, SubMenu, Prog, VolgNr) VALUES (2, 3, 0, 0, 1), (2, 4, 0, 0, 1)"));
    db.exec(L("INSERT INTO Teksten (Taal, HoofdMenu, Menu, SubMenu, Prog, SoortTekstItem, VolgNr, Tekst) VALUES "
              "(1, 2, 3, 0, 0, 15, 1, 'a'), (1, 2, 4, 0, 0, 15, 1, 'b'), (1, 2, 3, 0, 0, 13, 1, 'c'), "
              "(2, 2, 6, 0, 0, 0, 1, 'menu')")); // the menu text of the other language does not count
    db.exec(L("INSERT INTO Dagboek (Dagboeknummer, Jaar, Bankrekening) VALUES (4, 2024, 'NL91ABNA0417164300')"));
    ASSERT_TRUE(upgrade::WerkDatabaseBij(oud.o, {}).gelukt);

    EXPECT_EQ(Veld(db, L("SELECT LidnummerTegenstander FROM RndUitsl WHERE Lidnummer = 1")).toInt(), 0);
    EXPECT_FALSE(Veld(db, L("SELECT LidnummerTegenstander FROM RndUitsl WHERE Lidnummer = 1")).isNull());
    EXPECT_EQ(Veld(db, L("SELECT LidnummerTegenstander FROM RndUitsl WHERE Lidnummer = 2")).toInt(), 5);
    auto rij = [&](int g) {
        return Veld(db, L("SELECT SorterenOp || ',' || Sorteren2Op || ',' || Sorteren3Op || ',' || Sorteren4Op || ';' || SorterenMinOp "
                          "|| ',' || SorterenMin2Op || ',' || SorterenMin3Op || ',' || SorterenMin4Op || ';' || IndelenOp FROM Groepgeg WHERE Groep = :g"),
                    {{L("g"), g}}).toString();
    };
    EXPECT_EQ(rij(1), L("2,4,5,6;1,9,6,7;4"));
    EXPECT_EQ(rij(2), L("8,9,1,1;2,4,9,3;6"));
    EXPECT_EQ(rij(3), L("1,1,1,1;1,1,1,1;7"));
    EXPECT_EQ(Veld(db, L("SELECT group_concat(VolgNr || ':' || Verplicht) FROM ItemsInLijst WHERE HoofdMenu = 1")).toString(), L("2:0,3:1"));
    EXPECT_EQ(Veld(db, L("SELECT group_concat(Menu) FROM (SELECT Menu FROM ItemsInLijst WHERE HoofdMenu = 2 ORDER BY Menu)")).toString(),
              L("5,6"));
    EXPECT_EQ(Veld(db, L("SELECT group_concat(Tekst) FROM (SELECT Tekst FROM Teksten WHERE Menu = 5 ORDER BY Tekst)")).toString(), L("a"));
    EXPECT_EQ(Veld(db, L("SELECT Menu FROM Teksten WHERE Tekst = 'c'")).toInt(), 3);
    EXPECT_EQ(Veld(db, L("SELECT Menu FROM Teksten WHERE Tekst = 'b'")).toInt(), 6);
    EXPECT_EQ(Veld(db, L("SELECT IBAN FROM Dagboek")).toString(), L("NL91ABNA0417164300"));
}

// The old data the readers once mended as they read: only those rows change, in every season and competition, and a
// database without any is not written at all.
TEST(Upgrade, OldDataIsMendedOnceAndOnlyWhereItIs)
{
    Oud oud(upgrade::LaatsteStap);
    db::Database& db = oud.db();
    db.exec(L("INSERT INTO RndUitsl (Lidnummer, Groep, Ronde, Jaar, LidnummerTegenstander) VALUES (1, 1, 1, 2023, NULL), "
              "(2, 2, 1, 2024, NULL), (3, 1, 1, 2024, 5), (4, 1, 1, 2024, -10011)"));
    db.exec(L("INSERT INTO LedenGrp (Lidnummer, Groep, Jaar, Speelt, RondeVanStartPunten) VALUES (1, 1, 2023, 1, NULL), "
              "(2, 2, 2024, 1, 0), (3, 1, 2024, 1, -2), (4, 1, 2024, 0, 0), (5, 1, 2024, 1, 4), (6, 1, 2024, 1, 1)"));
    // A bye, an apology, an exemption and another reason scored otherwise than a loss hold a loss; a game, a default
    // result and a row without a score keep theirs.
    db.exec(L("INSERT INTO RndUitsl (Lidnummer, Groep, Ronde, Jaar, LidnummerTegenstander, WedstrijdType, Score) VALUES "
              "(11, 1, 2, 2024, 0, 3, 2), (12, 1, 2, 2024, 0, 2, 1), (13, 1, 2, 2023, 0, 4, 2), (14, 1, 2, 2024, 0, 7, 2), "
              "(15, 1, 2, 2024, 16, 0, 2), (16, 1, 2, 2024, 15, 0, 0), (17, 1, 2, 2024, 0, 5, 2), (18, 1, 2, 2024, 0, 3, NULL), "
              "(19, 1, 2, 2024, 0, 3, 0)"));
    EXPECT_EQ(upgrade::HerstelOudeGegevens(db), 9);
    EXPECT_EQ(Veld(db, L("SELECT group_concat(Lidnummer || ':' || LidnummerTegenstander) FROM "
                         "(SELECT * FROM RndUitsl WHERE Lidnummer < 10 ORDER BY Lidnummer)")).toString(),
              L("1:0,2:0,3:5,4:-10011"));
    EXPECT_EQ(Veld(db, L("SELECT group_concat(Lidnummer || ':' || Coalesce(Score, 'leeg')) FROM "
                         "(SELECT * FROM RndUitsl WHERE Lidnummer > 10 ORDER BY Lidnummer)")).toString(),
              L("11:0,12:0,13:0,14:0,15:2,16:0,17:2,18:leeg,19:0"));
    EXPECT_EQ(Veld(db, L("SELECT group_concat(Lidnummer || ':' || Coalesce(RondeVanStartPunten, 'leeg')) FROM "
                         "(SELECT * FROM LedenGrp ORDER BY Lidnummer)")).toString(),
              L("1:1,2:1,3:1,4:0,5:4,6:1"))
        << "a participant who does not play keeps his round";

    const qint64 voor = Veld(db, L("SELECT total_changes()")).toLongLong();
    EXPECT_EQ(upgrade::HerstelOudeGegevens(db), 0);
    EXPECT_EQ(Veld(db, L("SELECT total_changes()")).toLongLong(), voor);
}

TEST(Upgrade, LayoutsStayWhenTheMenuTextOfTheLanguageIsThere)
{
    Oud oud(107);
    db::Database& db = oud.db();
    db.exec(L("INSERT INTO ItemsInLijst (HoofdMenu, Menu, SubMenu, Prog, VolgNr) VALUES (2, 3, 0, 0, 1)"));
    db.exec(L("INSERT INTO Teksten (Taal, HoofdMenu, Menu, SubMenu, Prog, SoortTekstItem, VolgNr, Tekst) VALUES (1, 2, 6, 0, 0, 0, 1, 'menu')"));
    upgrade::VoerStapUit(oud.o, 108);
    EXPECT_EQ(Veld(db, L("SELECT Menu FROM ItemsInLijst")).toInt(), 3);
}

TEST(Upgrade, PaymentAgendaQuarterlyBecomesYearlyOnlyWhenTheColumnIsNew)
{
    Oud oud(99);
    db::Database& db = oud.db();
    db.dropColumn(L("Betalingsagenda"), L("OorsprongVolgNr")); // as the first version of the table had it
    db.exec(L("INSERT INTO Betalingsagenda (Jaar, Volgnummer, Frequentie) VALUES (2024, 1, 2), (2024, 2, 3)"));
    upgrade::VoerStapUit(oud.o, 100);
    EXPECT_EQ(Veld(db, L("SELECT group_concat(Frequentie || ':' || OorsprongVolgNr) FROM Betalingsagenda")).toString(), L("1:0,3:0"));

    Oud nieuw(99); // the table made by step 99 has the column: nothing changes
    nieuw.db().exec(L("INSERT INTO Betalingsagenda (Jaar, Volgnummer, Frequentie) VALUES (2024, 1, 2)"));
    upgrade::VoerStapUit(nieuw.o, 100);
    EXPECT_EQ(Veld(nieuw.db(), L("SELECT Frequentie FROM Betalingsagenda")).toInt(), 2);
}

TEST(Upgrade, APlayersFirstSeasonIsThatOfTheFirstMemberRow)
{
    Oud oud(85);
    db::Database& db = oud.db();
    db.exec(L("INSERT INTO Spelers (Spelernummer) VALUES (1), (2)"));
    db.exec(L("INSERT INTO Leden (LidNummer, Spelernummer, Jaar) VALUES (10, 1, 2019), (11, 1, 2021)"));
    upgrade::VoerStapUit(oud.o, 86);
    EXPECT_EQ(Veld(db, L("SELECT group_concat(BeginJaar) FROM (SELECT BeginJaar FROM Spelers ORDER BY Spelernummer)")).toString(),
              L("2019,2024"));
}

// Two results alike in player, competition, round and kind of game keep the old key; the user is told
// and the upgrade goes on.
TEST(Upgrade, ResultsThatCannotTakeTheNewKeyKeepTheOldOne)
{
    Oud oud(115);
    db::Database& db = oud.db();
    db.dropIndex(L("RndUitsl"), L("Primary"));
    db.exec(L("INSERT INTO RndUitsl (Lidnummer, Groep, Ronde, WedstrijdType) VALUES (1, 1, 1, 0), (1, 1, 1, 0), (1, 1, 1, 1)"));
    const upgrade::Uitkomst u = upgrade::WerkDatabaseBij(oud.o, {});
    EXPECT_TRUE(u.gelukt);
    ASSERT_EQ(oud.ui.messages.size(), 1u);
    EXPECT_EQ(oud.ui.messages[0].first, MessageKind::Error);
    EXPECT_EQ(db.indexes(L("RndUitsl")), QStringList{L("TegenstanderIndex")});
    EXPECT_EQ(db.count(L("RndUitsl")), 3);
    EXPECT_TRUE(db.describe(L("Afgelint")).field(L("VorigeWaardePunten")));
    EXPECT_EQ(oud.versie(), 118);
}

// Step 107: tournament players get numbers of their own range in every season, with everything
// that refers to them; every entry of a competition of several boards of the current season becomes
// a team.
TEST(Upgrade, TournamentPlayersRenumberedAndBoardCompetitionsBecomeTeams)
{
    Oud oud(106);
    db::Database& db = oud.db();
    db.exec(L("INSERT INTO Jaargeg (Jaar, AantalGroepen) VALUES (2023, 1), (2024, 3)"));
    db.exec(L("INSERT INTO Groepgeg (Jaar, Groep, AantalBordenPerPartij, SoortCompetitie) VALUES "
              "(2023, 1, 4, 0), (2024, 1, 1, 0), (2024, 2, 4, 0), (2024, 3, 2, 1)"));
    db.exec(L("INSERT INTO Spelers (Spelernummer, Naam) VALUES (1, 'Jansen'), (2, 'Bakker'), (3, 'Visser'), (4, 'Smit')"));
    // Tournament players 57 and 12 (in that order), one of a season without settings (30), one
    // already in the range (10001), a club member (5), and members playing in the board competitions.
    db.exec(L("INSERT INTO Leden (LidNummer, Spelernummer, Jaar, TypeLid, Soort2Lid, SpeeltExtern, SoortLid, SpeeltIntern, Opgezegd) VALUES "
              "(57, 1, 2024, 1, 3, 1, 0, 1, 0), (12, 2, 2024, 1, 0, 0, 0, 1, 0), (30, 3, 2019, 1, 0, 0, 0, 1, 0), "
              "(10001, 4, 2024, 1, 0, 0, 0, 1, 0), (5, 3, 2024, 0, 0, 0, 2, 1, 1), (6, 4, 2024, 0, 0, 0, 0, 1, 0), "
              "(7, 99, 2024, 0, 0, 0, 0, 1, 0), (8, 1, 2023, 0, 0, 0, 0, 1, 0)"));
    db.exec(L("INSERT INTO LedenGrp (LidNummer, Groep, Jaar) VALUES (57, 1, 2024), (12, 1, 2024), (30, 1, 2019), (5, 2, 2024), "
              "(6, 2, 2024), (7, 2, 2024), (10000, 2, 2024), (5, 3, 2024), (8, 1, 2023), (5, 1, 2024)"));
    db.exec(L("INSERT INTO Indeling (Jaar, Groep, Ronde, Nr, LidnummerWitSpeler, LidnummerZwartSpeler) VALUES "
              "(2024, 1, 1, 1, 57, 12), (2019, 1, 1, 1, 5, 30), (2024, 2, 1, 1, 5, 6), (2024, 1, 2, 1, 5, 57)"));
    db.exec(L("INSERT INTO RndUitsl (Lidnummer, Groep, Ronde, LidnummerTegenstander) VALUES "
              "(57, 1, 1, 12), (12, 1, 1, 57), (30, 1, 1, 5), (5, 2, 1, 6), (6, 2, 1, 5), (5, 1, 2, 57)"));
    db.exec(L("INSERT INTO AfwRonden (Lidnummer, Groep, Ronde, Jaar) VALUES (12, 1, 3, 2024), (5, 2, 2, 2024)"));

    upgrade::VoerStapUit(oud.o, 107);

    auto lijst = [&](const char* sql) { return Veld(db, L("SELECT group_concat(x, ' ') FROM (%1)").arg(L(sql))).toString(); };
    // The tournament players renumbered: 57 and 12 become 10002 and 10003 (10001 is taken), 30 becomes
    // 10004; the rest stays.
    EXPECT_EQ(lijst("SELECT LidNummer || ':' || Spelernummer || ':' || TypeLid || ':' || Soort2Lid || ':' || SpeeltExtern AS x "
                    "FROM Leden WHERE TypeLid = 1 ORDER BY LidNummer"),
              L("10001:4:1:0:0 10002:1:1:0:0 10003:2:1:0:0 10004:3:1:0:0"));
    EXPECT_EQ(lijst("SELECT LidNummer AS x FROM LedenGrp WHERE Groep = 1 AND Jaar <> 2023 ORDER BY LidNummer"),
              L("5 10002 10003 10004"));
    EXPECT_EQ(lijst("SELECT LidnummerWitSpeler || '-' || LidnummerZwartSpeler AS x FROM Indeling WHERE Groep = 1 ORDER BY Jaar, Ronde"),
              L("5-10004 10002-10003 5-10002"));
    EXPECT_EQ(lijst("SELECT Lidnummer || '-' || LidnummerTegenstander AS x FROM RndUitsl WHERE Groep = 1 ORDER BY Lidnummer, Ronde"),
              L("5-10002 10002-10003 10003-10002 10004-5"));
    EXPECT_EQ(lijst("SELECT Lidnummer AS x FROM AfwRonden WHERE Groep = 1"), L("10003"));

    // The multi-board entries made teams: competition 2 (4 boards) becomes a team competition of an
    // open kind; its members 5 and 6 become teams 1 and 2 with member numbers 20001 and 20002, named
    // after the person; 7 (no person) and 10000 stay. Competition 3 (2 boards, already open) continues
    // the counters; competition 1 of this season and the board competition of 2023 are left alone.
    EXPECT_EQ(lijst("SELECT Groep || ':' || SoortCompetitie AS x FROM Groepgeg ORDER BY Jaar, Groep"), L("1:0 1:0 2:1 3:1"));
    EXPECT_EQ(lijst("SELECT TeamNummer || ':' || TeamNaam || ':' || AantalBorden || ':' || BeginJaar AS x FROM CompetitieTeams ORDER BY TeamNummer"),
              L("1:Visser:4:2024 2:Smit:4:2024 3:Visser:2:2024"));
    EXPECT_EQ(lijst("SELECT LidNummer || ':' || Spelernummer || ':' || TypeLid || ':' || Teamnummer || ':' || SoortLid || ':' || Opgezegd AS x "
                    "FROM Leden WHERE TypeLid = 2 ORDER BY LidNummer"),
              L("20001:0:2:1:2:1 20002:0:2:2:0:0 20003:0:2:3:2:1"));
    EXPECT_EQ(lijst("SELECT LidNummer AS x FROM LedenGrp WHERE Groep = 2 ORDER BY LidNummer"), L("7 10000 20001 20002"));
    EXPECT_EQ(lijst("SELECT LidNummer AS x FROM LedenGrp WHERE Groep = 3"), L("20003"));
    EXPECT_EQ(lijst("SELECT LidnummerWitSpeler || '-' || LidnummerZwartSpeler AS x FROM Indeling WHERE Groep = 2"), L("20001-20002"));
    EXPECT_EQ(lijst("SELECT Lidnummer || '-' || LidnummerTegenstander AS x FROM RndUitsl WHERE Groep = 2 ORDER BY Lidnummer"),
              L("20001-20002 20002-20001"));
    EXPECT_EQ(lijst("SELECT Lidnummer AS x FROM AfwRonden WHERE Groep = 2"), L("20001"));
    // The member in the other competitions, and the person's own rows, stay.
    EXPECT_TRUE(db.exists(L("Leden"), {{L("LidNummer"), 5}}));
    EXPECT_TRUE(db.exists(L("LedenGrp"), {{L("LidNummer"), 5}, {L("Groep"), 1}}));
    EXPECT_TRUE(db.exists(L("LedenGrp"), {{L("LidNummer"), 8}, {L("Groep"), 1}}));
}
