// The conversion of an old database: tables of the old format written here with pxlib, read back,
// brought up to the old format's last version, copied into a new database and upgraded; a damaged
// file refused with the new database left as it was.
#include "app/texts/teksten.h"
#include "app/state/programma.h"
#include "clubbouwer.h"
#include "database/paradox/ui/kopieerdbform.h"
#include "database/paradox/conversie.h"
#include "database/schema.h"
#include "database/upgrade/upgrade.h"
#include "testsupport.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <limits>
#include <cmath>
#include <thread>
#include <gtest/gtest.h>
#include "oudeparadox.h"

using namespace club;
using namespace club::test;
using paradox::Tabel;

namespace {

using paradoxtabel::Veld, paradoxtabel::A, paradoxtabel::S, paradoxtabel::N, paradoxtabel::L, paradoxtabel::D, paradoxtabel::I,
    paradoxtabel::C;

// Writes a Paradox table with the fields and rows given; a null value stays empty.
void Schrijf(const QString& bestand, const std::vector<Veld>& velden, const std::vector<QVariantList>& rijen)
{
    ASSERT_TRUE(paradoxtabel::Schrijf(bestand, velden, rijen)) << bestand.toStdString();
}

QByteArray Hash(const QString& bestand)
{
    QFile f(bestand);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A new database as the start-up makes it, with a general row of its own.
struct NieuweDb {
    TempDb t;
    NieuweDb()
    {
        schema::CreateSchema(t.db);
        t.db.insertRow(QStringLiteral("Algemeen"), {{QStringLiteral("DataBaseVersie"), QStringLiteral("118")}});
    }
};

QVariant Waarde(db::Database& db, const QString& sql)
{
    return db.scalar(sql);
}

// The rows of a statement as texts, "-" for an empty field.
std::vector<QStringList> Rijen(db::Database& db, const QString& sql)
{
    std::vector<QStringList> uit;
    for (const db::Row& r : db.query(sql).all()) {
        QStringList rij;
        for (int i = 0; i < r.count(); ++i)
            rij << (r.isNull(i) ? QStringLiteral("-") : r.value(i).toString());
        uit.push_back(rij);
    }
    return uit;
}

} // namespace

TEST(Paradox, VersieEnTekstVersie)
{
    const std::vector<std::pair<QString, std::optional<int>>> versies{
        {"", 0}, {"6,0", 60}, {"60", 60}, {"7,4", 74}, {"7.4", 74}, {"74", 74}, {"7,5", 75}, {"6,5", 65}, {"x", std::nullopt}};
    for (const auto& [tekst, v] : versies)
        EXPECT_EQ(paradox::OudeVersie(tekst), v) << tekst.toStdString();
    EXPECT_EQ(paradox::TekstVersieVan(60), "4190");
    EXPECT_EQ(paradox::TekstVersieVan(61), "5000");
    EXPECT_EQ(paradox::TekstVersieVan(67), "5060");
    EXPECT_EQ(paradox::TekstVersieVan(74), "5130");
    EXPECT_EQ(paradox::TekstVersieVan(0), "5000");
    EXPECT_EQ(paradox::TekstVersieVan(75), "5000");
}

// The steps' rewrites of stored codes, each from the version just below it.
TEST(Paradox, OudeStappenHercoderen)
{
    struct Geval {
        int v;
        const char* tabel;
        QStringList kolommen;
        QVariantList rij;
        const char* kolom;
        QVariant verwacht;
    };
    const std::vector<Geval> gevallen{
        {60, "AfwReden", {"RedenNr"}, {1000}, "RedenNr", 1000},
        {60, "AfwReden", {"RedenNr"}, {1001}, "RedenNr", 10001},
        {60, "AfwReden", {"RedenNr"}, {9999}, "RedenNr", 18999},
        {60, "AfwReden", {"RedenNr"}, {10000}, "RedenNr", 10000},
        {60, "RndUitsl", {"LidnummerTegenstander", "WedstrijdType", "Score"}, {-1000, 1, 2}, "LidnummerTegenstander", -1000},
        {60, "RndUitsl", {"LidnummerTegenstander", "WedstrijdType", "Score"}, {-1001, 1, 2}, "LidnummerTegenstander", -10001},
        {60, "RndUitsl", {"LidnummerTegenstander", "WedstrijdType", "Score"}, {-1001, 0, 2}, "LidnummerTegenstander", -1001},
        {60, "RndUitsl", {"LidnummerTegenstander", "WedstrijdType", "Score"}, {-1001, 0, 1}, "BordPunten", 0.5},
        {65, "GroepGeg", {"IndelenOp"}, {4}, "IndelenOp", 5},
        {65, "GroepGeg", {"IndelenOp"}, {2}, "IndelenOp", 4},
        {65, "GroepGeg", {"IndelenOp"}, {7}, "IndelenOp", 2},
        {71, "GroepGeg", {"Sorteren2Op"}, {0}, "Sorteren2Op", 3},
        {71, "GroepGeg", {"Sorteren2Op"}, {1}, "Sorteren2Op", 0},
        {71, "GroepGeg", {"Sorteren2Op"}, {1}, "Sorteren3Op", 1},
        {71, "GroepGeg", {"Sorteren2Op"}, {1}, "Sorteren4Op", 2},
        {71, "GroepGeg", {"Sorteren2Op"}, {2}, "Sorteren2Op", 2},
        {71, "GroepGeg", {"Sorteren2Op"}, {3}, "Sorteren2Op", 4},
        {71, "GroepGeg", {"Sorteren2Op"}, {4}, "Sorteren2Op", 5},
        {71, "GroepGeg", {"Sorteren2Op"}, {4}, "Sorteren4Op", 1},
        {53, "GroepGeg", {"SorterenOp"}, {4}, "SorterenOp", 1},
        {53, "GroepGeg", {"SorterenOp"}, {4}, "Sorteren2Op", 4}, // 54 gives 3, which 72 raises
        {53, "GroepGeg", {"SorterenOp"}, {2}, "SorterenOp", 0},
        {53, "GroepGeg", {"SorterenOp"}, {2}, "Sorteren2Op", 2},
        {52, "GroepGeg", {"SorterenOp"}, {3}, "SorterenOp", 1}, // 53 makes the 3 a 4, then 54 splits it
        {71, "Leden", {"SoortLid"}, {2}, "SoortLid", 4},
        {71, "Leden", {"SoortLid", "Soort2Lid"}, {2, 0}, "SoortLid", 2}, // the column was there: no recode
        {71, "LedenFin", {"SoortKontributie"}, {3}, "SoortKontributie", 5},
        {73, "Jaargeg", {"RatingWinstBijOneven"}, {7}, "RatingWinstBijOneven", 0}, // always
        {73, "Spelers", {"Bondsrating"}, {1800}, "Bondsrating", 1800},         // a column present keeps its values
        {70, "GroepGeg", {"PuntenWinst"}, {2.5}, "PuntenWinstKeizer", 2.5},
    };
    for (const Geval& g : gevallen) {
        paradox::OudeDatabase oud;
        oud[QString::fromLatin1(g.tabel).toLower()] = Tabel{g.kolommen, {g.rij}};
        // Step 72 recodes the contributions only in the run that adds the season's new column.
        if (QLatin1String(g.tabel) == QLatin1String("LedenFin"))
            oud[QStringLiteral("jaargeg")] = Tabel{{QStringLiteral("Jaar")}, {{2003}}};
        paradox::WerkOudeTabellenBij(oud, g.v, 2003, true);
        const Tabel& t = oud.at(QString::fromLatin1(g.tabel).toLower());
        const int i = t.Kolom(QLatin1String(g.kolom));
        ASSERT_GE(i, 0) << g.tabel << "." << g.kolom;
        EXPECT_EQ(t.rijen.front()[i].toDouble(), g.verwacht.toDouble()) << g.v << " " << g.tabel << "." << g.kolom;
    }
}

TEST(Paradox, LezerGeeftTerugWatGeschrevenIs)
{
    TempDb t;
    const QString f = t.path("Spelers.db");
    Schrijf(f, {{"Nr", S, 2}, {"Naam", A, 10}, {"Bedrag", N, 8}, {"Lid", L, 1}, {"Datum", D, 4}},
            {{1, "Jan", 2.25, true, QDate(1999, 12, 31)}, {-7, QVariant(), QVariant(), false, QVariant()}});
    const Tabel tabel = paradox::LeesTabel(f);
    EXPECT_EQ(tabel.kolommen, (QStringList{"Nr", "Naam", "Bedrag", "Lid", "Datum"}));
    ASSERT_EQ(tabel.rijen.size(), 2u);
    EXPECT_EQ(tabel.rijen[0], (QVariantList{qint64(1), QString("Jan"), 2.25, true, QDate(1999, 12, 31)}));
    EXPECT_EQ(tabel.rijen[1][0].toInt(), -7);
    EXPECT_TRUE(tabel.rijen[1][1].isNull());
}

// A set of the old format converted, compared row by row, and upgraded once to the current version;
// the old files stay as they were.
TEST(Paradox, SetOmgezetEnBijgewerkt)
{
    NieuweDb n;
    const QString map = n.t.path("oud");
    QDir().mkpath(map);
    ASSERT_TRUE(SchrijfOudeSet(map));
    std::map<QString, QByteArray> voor;
    for (const QString& f : QDir(map).entryList(QDir::Files))
        voor[f] = Hash(map + "/" + f);

    std::vector<std::pair<int, int>> stappen;
    const auto uit = paradox::ZetOm(n.t.db, map, 2003, true, [&](int pos, int max) { stappen.emplace_back(pos, max); });
    ASSERT_TRUE(uit);
    EXPECT_EQ(uit->versie, 60);
    EXPECT_EQ(uit->tekstVersie, "4190");
    EXPECT_EQ(uit->tabellen, 7);
    EXPECT_EQ(uit->rijen, 1 + 1 + 2 + 3 + 2 + 2 + 2);
    ASSERT_EQ(stappen.size(), 34u);
    EXPECT_EQ(stappen.back(), std::pair(34, 34));

    db::Database& db = n.t.db;
    // The old general row replaces the new one, at the old format's last version.
    EXPECT_EQ(db.count("Algemeen"), 1);
    EXPECT_EQ(Waarde(db, "SELECT DataBaseVersie FROM Algemeen").toString(), "74");
    EXPECT_EQ(Waarde(db, "SELECT TekstVersie FROM Algemeen").toString(), "4190");
    EXPECT_EQ(Waarde(db, "SELECT Maand FROM Algemeen").toInt(), 8);
    EXPECT_EQ(Waarde(db, "SELECT Voorplaat FROM Algemeen").toString(), "Tesmar.jpg");
    EXPECT_EQ(Waarde(db, "SELECT LeeftijdSeniorenVanaf FROM Algemeen").toInt(), 16);
    // Competitions: names kept under the new column, pairing codes recoded (step 66), sort orders (72).
    EXPECT_EQ(Rijen(db, "SELECT Groep, Competitienaam, IndelenOp, Sorteren2Op, Sorteren3Op, PuntenWinstKeizer, "
                        "MaxKleurSaldo, TypeZwitsers FROM Groepgeg ORDER BY Groep"),
              (std::vector<QStringList>{{"1", "Interne competitie", "4", "3", "0", "1", "2", "-1"},
                                        {"2", "Snelschaak", "2", "0", "1", "2", "2", "-1"}}));
    // Entries: the old start points as begin points, numbered within their competition.
    EXPECT_EQ(Rijen(db, "SELECT Lidnummer, Groep, BeginPunten, LidVolgNummer FROM LedenGrp ORDER BY Groep, Lidnummer"),
              (std::vector<QStringList>{{"11", "1", "3.5", "1"}, {"12", "1", "1", "2"}, {"11", "2", "0", "1"}}));
    // Players with their texts and dates.
    EXPECT_EQ(Rijen(db, "SELECT Spelernummer, Naam, Voornaam, Geboortedatum FROM Spelers ORDER BY Spelernummer"),
              (std::vector<QStringList>{{"11", "Jansen", "Piet", "1950-03-01"},
                                        {"12", QString::fromUtf8("\u00c5str\u00f6m"), "Ola", "-"}}));
    // Reasons and opponents renumbered by step 61.
    EXPECT_EQ(Rijen(db, "SELECT RedenNr FROM AfwReden ORDER BY RedenNr"), (std::vector<QStringList>{{"1000"}, {"10001"}}));
    EXPECT_EQ(Rijen(db, "SELECT LidnummerTegenstander, BordPunten, Afgebroken FROM RndUitsl ORDER BY Lidnummer"),
              (std::vector<QStringList>{{"-10001", "1", "0"}, {"-1000", "0.5", "1"}}));

    for (const auto& [f, h] : voor)
        EXPECT_EQ(Hash(map + "/" + f), h) << f.toStdString();
    EXPECT_EQ(QDir(map).entryList(QDir::Files).size(), int(voor.size()));

    // Then the upgrade, once, to the current version.
    ScriptedUi ui;
    TekstTabel teksten{db};
    Omgeving o{db, ui, teksten};
    o.sel.HuidigJaar = 2003;
    o.sel.HuidigeTaal = 1;
    const upgrade::Uitkomst u = upgrade::WerkDatabaseBij(o, {});
    EXPECT_TRUE(u.gelukt);
    EXPECT_EQ(u.van, 74);
    EXPECT_EQ(*upgrade::OpgeslagenVersie(db), upgrade::LaatsteStap);
    EXPECT_EQ(db.count("Spelers"), 2);
}

namespace {

// The accounts and day books of a newly made database: the schema and the default books of 2026.
struct GemaakteDb : NieuweDb {
    GemaakteDb() { VulFinancieel(t.db, 2026); }
};

// Day books whose account the database does not hold in their season.
int LosseDagboeken(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM Dagboek d WHERE NOT EXISTS (SELECT 1 FROM Rekening r "
                                     "WHERE r.Rekeningnummer = d.GrootboekRekening AND r.Jaar = d.Jaar)"))
        .toInt();
}

} // namespace

// A money field reads as the amount the books keep, exactly: the stored double rounded once to
// ten-thousandths, never cut off; a value no amount can be is refused with the field named.
TEST(Paradox, BedragExactGelezen)
{
    TempDb t;
    const QString f = t.path("Rekening.db");
    std::vector<QVariantList> rijen;
    for (const auto& [x, units] : OudeBedragen())
        rijen.push_back({x});
    Schrijf(f, {{"Startbedrag", C, 8}}, rijen);
    const Tabel tabel = paradox::LeesTabel(f);
    ASSERT_EQ(tabel.rijen.size(), OudeBedragen().size());
    for (size_t i = 0; i < rijen.size(); ++i) {
        const QVariant w = tabel.rijen[i][0];
        ASSERT_EQ(w.metaType(), QMetaType::fromType<db::Currency>()) << i;
        EXPECT_EQ(w.value<db::Currency>().units, OudeBedragen()[i].second) << OudeBedragen()[i].first;
    }
    for (const double fout : {std::numeric_limits<double>::infinity(), -1e15}) {
        Schrijf(f, {{"Nr", S, 2}, {"Startbedrag", C, 8}}, {{1, 5.0}, {2, fout}});
        try {
            paradox::LeesTabel(f);
            ADD_FAILURE() << fout << " accepted";
        } catch (const paradox::ParadoxFout& e) {
            EXPECT_EQ(e.tekst, QStringLiteral("record 2, veld Startbedrag: ongeldig bedrag"));
        }
    }
}

// An old database whose every table with money fields holds amounts converts whole: each amount in
// ten-thousandths as the books keep it, the old accounts and day book in place of the default ones,
// a money field the new table lacks left out, the payment agenda the old format never had left as
// the new database holds it; and the upgrade then brings it to the current version with its amounts.
TEST(Paradox, BoekenMetBedragenOmgezet)
{
    GemaakteDb n;
    const QString map = n.t.path("oud");
    QDir().mkpath(map);
    ASSERT_TRUE(SchrijfOudeBoeken(map));
    db::Database& db = n.t.db;
    const auto uit = paradox::ZetOm(db, map, 2026, true);
    ASSERT_TRUE(uit);
    EXPECT_FALSE(uit->standaardBoeken);

    const auto& b = OudeBedragen();
    const auto bedragen = [&db](const QString& sql) {
        std::vector<qint64> v;
        for (const db::Row& r : db.query(sql).all())
            for (int i = 0; i < r.count(); ++i)
                v.push_back(r.getCurrency(i).units);
        return v;
    };
    std::vector<qint64> verwacht;
    const auto keer = [&](int k) {
        verwacht.clear();
        for (const auto& [x, units] : b)
            for (int i = 0; i < k; ++i)
                verwacht.push_back(units);
        return verwacht;
    };
    EXPECT_EQ(bedragen("SELECT KontributieSenioren, KontributieSeniorenSpec, KontributieJeugd, KontributieJeugdSpec, "
                       "KontributieOverigeSpelers, KontributieSeniorenDubbel, KontributieJeugdDubbellid FROM Jaargeg ORDER BY Jaar"),
              keer(7));
    EXPECT_EQ(bedragen("SELECT Startbedrag FROM Rekening ORDER BY Rekeningnummer"), keer(1));
    EXPECT_EQ(bedragen("SELECT TotaalBedrag, BeginBedrag, EindBedrag FROM Boekstuk ORDER BY Boekstuknummer"), keer(3));
    EXPECT_EQ(bedragen("SELECT Debet, Credit FROM Boeking ORDER BY Boekstuknummer"), keer(2));
    EXPECT_EQ(bedragen("SELECT Debet, Credit FROM DebCredt ORDER BY Relatienummer"), keer(2));
    EXPECT_EQ(bedragen("SELECT Kontributie FROM LedenFin ORDER BY Lidnummer"), keer(1));
    EXPECT_EQ(db.count("Relaties"), int(b.size()));
    EXPECT_EQ(db.count("Betalingsagenda"), 0);
    // Stored as whole ten-thousandths, never as a real.
    for (const char* sql : {"SELECT count(*) FROM Boeking WHERE typeof(Debet) <> 'integer' OR typeof(Credit) <> 'integer'",
                            "SELECT count(*) FROM Rekening WHERE typeof(Startbedrag) <> 'integer'",
                            "SELECT count(*) FROM Jaargeg WHERE typeof(KontributieSeniorenDubbel) <> 'integer'"})
        EXPECT_EQ(Waarde(db, sql).toInt(), 0) << sql;
    // The old books alone: none of the defaults of 2026, and the day book on an account there is.
    EXPECT_EQ(db.count("Rekening"), int(b.size()));
    EXPECT_EQ(db.count("Dagboek"), 1);
    EXPECT_EQ(LosseDagboeken(db), 0);

    ScriptedUi ui;
    TekstTabel teksten{db};
    Omgeving o{db, ui, teksten};
    o.sel.HuidigJaar = 2026;
    o.sel.HuidigeTaal = 1;
    EXPECT_TRUE(upgrade::WerkDatabaseBij(o, {}).gelukt);
    EXPECT_EQ(bedragen("SELECT Debet, Credit FROM Boeking ORDER BY Boekstuknummer"), keer(2));
    EXPECT_EQ(bedragen("SELECT Startbedrag FROM Rekening ORDER BY Rekeningnummer"), keer(1));
}

// The accounts and the day books always agree after a conversion: the old database's books replace
// both default tables, or neither; an old database without any books gets the default ones.
TEST(Paradox, StandaardBoekenAlleenZonderBoeken)
{
    struct Geval {
        const char* naam;
        bool rekening;       // the old database has Rekening.db
        bool rekeningRijen;  // ... with an account
        bool dagboek;        // the old database has Dagboek.db (empty)
        int rekeningen;      // accounts afterwards
        int dagboeken;       // day books afterwards
        bool standaard;      // the defaults written by the conversion
    };
    const Geval gevallen[] = {
        {"old accounts, no day book table", true, true, false, 1, 0, false},
        {"old accounts, an empty day book table", true, true, true, 1, 0, false},
        {"both old tables empty", true, false, true, 21, 4, true},
        {"an empty day book table alone", false, false, true, 21, 4, true},
        {"no books in the old database", false, false, false, 21, 4, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        GemaakteDb n;
        const QString map = n.t.path("oud");
        QDir().mkpath(map);
        Schrijf(map + "/Algemeen.db", {{"DatabaseVersie", A, 4}}, {{"7,4"}});
        if (g.rekening)
            Schrijf(map + "/Rekening.db", {{"Rekeningnummer", I, 4}, {"Jaar", S, 2}, {"Startbedrag", C, 8}},
                    g.rekeningRijen ? std::vector<QVariantList>{{1100, 2003, 250.75}} : std::vector<QVariantList>{});
        if (g.dagboek)
            Schrijf(map + "/Dagboek.db", {{"Dagboeknummer", S, 2}, {"Jaar", S, 2}, {"GrootboekRekening", I, 4}}, {});
        const auto uit = paradox::ZetOm(n.t.db, map, 2026, true);
        ASSERT_TRUE(uit);
        EXPECT_EQ(uit->standaardBoeken, g.standaard);
        EXPECT_EQ(n.t.db.count("Rekening"), g.rekeningen);
        EXPECT_EQ(n.t.db.count("Dagboek"), g.dagboeken);
        EXPECT_EQ(LosseDagboeken(n.t.db), 0);
        if (g.dagboeken == 4)
            EXPECT_EQ(Waarde(n.t.db, "SELECT count(*) FROM Dagboek WHERE Jaar = 2026").toInt(), 4);
    }
}

// Nothing to convert without an old general table; a table of the list the old database lacks is skipped.
TEST(Paradox, ZonderOudeAlgemeenNiets)
{
    NieuweDb n;
    const QString map = n.t.path("leeg");
    QDir().mkpath(map);
    Schrijf(map + "/Jaargeg.db", {{"Jaar", S, 2}}, {{2003}});
    EXPECT_FALSE(paradox::ZetOm(n.t.db, map, 2003, true));
    EXPECT_EQ(n.t.db.count("Jaargeg"), 0);
}

// A damaged file, or an unreadable version, is refused with its name and reason before anything is written.
TEST(Paradox, BeschadigdBestandGeweigerd)
{
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> schades{
        {"RndUitsl.db", [](const QString& f) { QFile::resize(f, QFileInfo(f).size() / 2 - 100); }},
        {"Spelers.db", [](const QString& f) {
             QFile b(f);
             b.open(QIODevice::ReadWrite);
             b.seek(2);
             b.write("\xff\x7f\xff\x7f", 4); // header size beyond the file
         }},
        {"Groepgeg.db", [](const QString& f) {
             QFile b(f);
             b.open(QIODevice::WriteOnly | QIODevice::Truncate);
             b.write("dit is geen tabel");
         }},
        {"Algemeen.db", [](const QString& f) {
             Schrijf(f, {{"DatabaseVersie", A, 4}}, {{"zes"}});
         }},
    };
    for (const auto& [bestand, schade] : schades) {
        NieuweDb n;
        const QString map = n.t.path("oud");
        QDir().mkpath(map);
        ASSERT_TRUE(SchrijfOudeSet(map));
        schade(map + "/" + bestand);
        try {
            paradox::ZetOm(n.t.db, map, 2003, true);
            ADD_FAILURE() << bestand << " accepted";
        } catch (const paradox::ParadoxFout& e) {
            EXPECT_TRUE(e.tekst.startsWith(QLatin1String(bestand))) << e.tekst.toStdString();
        }
        for (const char* t : {"Spelers", "Groepgeg", "LedenGrp", "AfwReden", "RndUitsl", "Jaargeg"})
            EXPECT_EQ(n.t.db.count(t), 0) << bestand << " " << t;
        EXPECT_EQ(Waarde(n.t.db, "SELECT DataBaseVersie FROM Algemeen").toString(), "118");
    }
}

// A row the new database refuses undoes the whole conversion.
TEST(Paradox, GeweigerdeRijLaatNietsAchter)
{
    NieuweDb n;
    const QString map = n.t.path("oud");
    QDir().mkpath(map);
    ASSERT_TRUE(SchrijfOudeSet(map));
    // Two entries with the same key.
    Schrijf(map + "/AfwReden.db", {{"Jaar", S, 2}, {"Groep", S, 2}, {"RedenNr", S, 2}}, {{2003, 1, 5}, {2003, 1, 5}});
    EXPECT_THROW(paradox::ZetOm(n.t.db, map, 2003, true), db::DbError);
    EXPECT_EQ(n.t.db.count("Spelers"), 0);
    EXPECT_EQ(Waarde(n.t.db, "SELECT DataBaseVersie FROM Algemeen").toString(), "118");
}

// Bytes that are no table are refused, never read past their end.
TEST(Paradox, WillekeurigeBytesGeweigerd)
{
    for (const QByteArray& b : {QByteArray(), QByteArray(3, 'x'), QByteArray(2048, '\0'), QByteArray(5000, '\xff')})
        EXPECT_THROW(paradox::LeesTabel(b), paradox::ParadoxFout);
}

namespace {

quint16 Kort(const QByteArray& b, qint64 at)
{
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

// The positions of the data blocks of a table, in the order of its chain.
std::vector<qint64> Blokken(const QByteArray& b)
{
    const qint64 kop = Kort(b, 2), blok = quint8(b[5]) * 0x400;
    std::vector<qint64> uit;
    for (int n = Kort(b, 0x0e); n != 0 && uit.size() < 100; n = Kort(b, uit.back()))
        uit.push_back(kop + (n - 1) * blok);
    return uit;
}

// Runs `werk` on a thread of its own and waits at most ten seconds for it: a reader that loops
// fails the test instead of hanging it (the thread is left behind then).
bool BinnenTijd(std::function<void()> werk)
{
    auto klaar = std::make_shared<std::promise<void>>();
    std::future<void> f = klaar->get_future();
    std::thread([werk = std::move(werk), klaar] {
        try {
            werk();
            klaar->set_value();
        } catch (...) {
            klaar->set_exception(std::current_exception());
        }
    }).detach();
    if (f.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        return false;
    f.get();
    return true;
}

} // namespace

// A table whose chain of data blocks returns to a block, or points past the end of the file, is
// refused at once with the file and the reason, before anything is written; the sound table of
// several blocks it was made from reads whole.
TEST(Paradox, KetenVanBlokkenGeweigerd)
{
    std::vector<QVariantList> rijen;
    for (int i = 1; i <= 500; ++i)
        rijen.push_back({i, QStringLiteral("N%1").arg(i)});
    const auto patch = [](const QString& f, qint64 at, quint16 waarde) {
        QFile b(f);
        ASSERT_TRUE(b.open(QIODevice::ReadWrite));
        b.seek(at);
        const char w[2]{char(waarde & 0xff), char(waarde >> 8)};
        b.write(w, 2);
    };
    struct Schade {
        const char* naam;
        const char* reden;
        std::function<void(const QString&, const std::vector<qint64>&)> doe;
    };
    const std::vector<Schade> schades{
        {"lus naar het begin", "keert terug naar blok",
         [&](const QString& f, const std::vector<qint64>& bl) { patch(f, bl.back(), 1); }},
        {"lus naar zichzelf", "keert terug naar blok",
         [&](const QString& f, const std::vector<qint64>& bl) { patch(f, bl[1], 2); }},
        {"voorbij het einde", "voorbij het einde",
         [&](const QString& f, const std::vector<qint64>& bl) { patch(f, bl.back(), 200); }},
        {"eerste blok voorbij het einde", "voorbij het einde",
         [&](const QString& f, const std::vector<qint64>&) { patch(f, 0x0e, 0xffff); }},
        {"keten te kort", "de keten telt",
         [&](const QString& f, const std::vector<qint64>& bl) { patch(f, bl.front(), 0); }},
    };

    {
        TempDb t;
        const QString f = t.path("Spelers.db");
        Schrijf(f, {{"Spelernummer", S, 2}, {"Naam", A, 8}}, rijen);
        QFile b(f);
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        ASSERT_GE(Blokken(b.readAll()).size(), 3u);
        const Tabel tabel = paradox::LeesTabel(f);
        ASSERT_EQ(tabel.rijen.size(), 500u);
        EXPECT_EQ(tabel.rijen.back()[1].toString(), "N500");
        // A table without rows has no chain at all, and reads empty.
        const QString leeg = t.path("Leeg.db");
        Schrijf(leeg, {{"Spelernummer", S, 2}}, {});
        EXPECT_TRUE(paradox::LeesTabel(leeg).rijen.empty());
    }
    for (const Schade& s : schades) {
        NieuweDb n;
        const QString map = n.t.path("oud");
        QDir().mkpath(map);
        ASSERT_TRUE(SchrijfOudeSet(map));
        const QString f = map + "/Spelers.db";
        Schrijf(f, {{"Spelernummer", S, 2}, {"Naam", A, 8}}, rijen);
        QFile b(f);
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        s.doe(f, Blokken(b.readAll()));
        b.close();
        const QByteArray voor = Hash(f);
        QString melding;
        const bool opTijd = BinnenTijd([&] {
            try {
                paradox::ZetOm(n.t.db, map, 2003, true);
            } catch (const paradox::ParadoxFout& e) {
                melding = e.tekst;
            }
        });
        ASSERT_TRUE(opTijd) << s.naam << ": the conversion does not return";
        EXPECT_TRUE(melding.startsWith(QLatin1String("Spelers.db: "))) << s.naam << ": " << melding.toStdString();
        EXPECT_TRUE(melding.contains(QLatin1String(s.reden))) << s.naam << ": " << melding.toStdString();
        for (const char* tabel : {"Spelers", "Groepgeg", "LedenGrp", "Jaargeg"})
            EXPECT_EQ(n.t.db.count(tabel), 0) << s.naam << " " << tabel;
        EXPECT_EQ(Waarde(n.t.db, "SELECT DataBaseVersie FROM Algemeen").toString(), "118");
        EXPECT_EQ(Hash(f), voor) << s.naam;
    }
}

// The conversion's progress dialog, offscreen: it runs the conversion once it is shown, its bar over
// the tables and its rows line reach the end, and it closes by itself; in both languages, and with
// Rejected when the conversion fails.

namespace {

// An installation's new database beside an old one of two tables.
struct Installatie {
    QTemporaryDir dir;
    ScriptedUi ui;
    Programma p{TProgramma::Schaken, ui};
    QString map = dir.filePath(QStringLiteral("oud"));

    Installatie()
    {
        const QString pad = dir.filePath(QStringLiteral("club.sqlite"));
        ClubBouwer::NieuweInstallatie(pad, QStringLiteral(TM_DATA_DIR "/"));
        p.db.open(pad, false);
        QDir().mkpath(map);
    }

    // The conversion the start-up hands the dialog: false when it fails.
    Diensten::ConversieWerk Werk()
    {
        return [this](const Progress& tabellen, const Progress& rijen) {
            try {
                return paradox::ZetOm(p.db, map, 2003, true, tabellen, rijen).has_value();
            } catch (const paradox::ParadoxFout&) {
                return false;
            }
        };
    }
};

} // namespace

TEST(KopieerDbForm, ToontTabellenEnRijenInBeideTalen)
{
    struct Taal {
        int taal;
        const char* titel;
        const char* tekst;
    };
    for (const Taal& t : {Taal{TaalNederlands, "Kopieer database", "Database wordt gekopieerd...\n3 van 3 rijen gekopieerd"},
                          Taal{TaalEngels, "Copying the database", "The database is being copied...\n3 of 3 rows copied"}}) {
        Installatie i;
        i.p.sel.HuidigeTaal = t.taal;
        Schrijf(i.map + "/Algemeen.db", {{"DatabaseVersie", A, 4}}, {{"7,4"}});
        Schrijf(i.map + "/Jaargeg.db", {{"Jaar", S, 2}}, {{2002}, {2003}});
        TCopyDBForm f(i.p, i.Werk(), int(paradox::OudeTabellen().size()));
        EXPECT_FALSE(f.close()) << "the dialog cannot be closed before the conversion has run";
        EXPECT_EQ(f.exec(), QDialog::Accepted);
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(t.titel));
        EXPECT_EQ(f.Stap->text(), QString::fromUtf8(t.tekst));
        EXPECT_EQ(f.Balk->maximum(), 34);
        EXPECT_EQ(f.Balk->value(), 34);
        EXPECT_EQ(i.p.db.count(QStringLiteral("Jaargeg")), 2);
    }
}

TEST(KopieerDbForm, MislukteConversieSluitMetNee)
{
    Installatie i;
    i.p.sel.HuidigeTaal = TaalNederlands;
    Schrijf(i.map + "/Algemeen.db", {{"DatabaseVersie", A, 4}}, {{"zes"}});
    const int jaren = i.p.db.count(QStringLiteral("Jaargeg"));
    TCopyDBForm f(i.p, i.Werk(), int(paradox::OudeTabellen().size()));
    EXPECT_EQ(f.exec(), QDialog::Rejected);
    EXPECT_TRUE(f.Klaar());
    EXPECT_EQ(i.p.db.count(QStringLiteral("Jaargeg")), jaren);
}
