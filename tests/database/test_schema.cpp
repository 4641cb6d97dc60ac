// The schema as a new database receives it, and the default accounts and day books.
#include "database/schema.h"
#include "testsupport.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace club;
using namespace club::db;

namespace {

// Gives each test a temporary database that already holds the new schema, so a test may insert,
// drop or alter without touching the next one. Tests read the result back through the same
// connection: describe(), indexes() and tables() show what was created, insertRow() and refused()
// show what the keys let through. The later tests first damage or age this database by dropping
// columns and indexes, then run the comparison or repair functions on it and check both their
// return value and the rows that must survive.
struct Schema : ::testing::Test {
    test::TempDb t;
    // Members are initialised in the order they are declared, so t must stay above this reference
    // into it.
    Database& db = t.db;
    void SetUp() override { schema::CreateSchema(db); }

    // True only for a key violation. A DbError of another kind gives false, and so does an insert
    // that succeeds, in which case the row stays in the table. A misspelt column in a test
    // therefore cannot pass for a refused duplicate.
    bool refused(const QString& table, const Values& v)
    {
        try {
            db.insertRow(table, v);
        } catch (const DbError& e) {
            return e.kind() == ErrorKind::KeyViolation;
        }
        return false;
    }
};

QString s(const char* x) { return QString::fromLatin1(x); }

} // namespace

TEST_F(Schema, HasThe39TablesInCreationOrderWithTheirFieldCounts)
{
    // Creation order and field counts as the schema fixes them.
    const std::pair<const char*, int> expected[] = {
        {"Clubgeg", 8}, {"Algemeen", 78}, {"Jaargeg", 43}, {"Groepgeg", 127}, {"CyclusGeg", 4},
        {"AfwReden", 5}, {"AfwRonden", 5}, {"ClubTeam", 7}, {"Poulegeg", 8}, {"Rekening", 11},
        {"Dagboek", 8}, {"Boekstuk", 9}, {"Boeking", 12}, {"Betalingsagenda", 14}, {"LedenFin", 4},
        {"Relaties", 24}, {"DebCredt", 6}, {"BrdUitsl", 11}, {"Afgelint", 72}, {"Afgelext", 33},
        {"Afgtmgeg", 7}, {"Indeling", 8}, {"VerbodenInd", 5}, {"Spelers", 21}, {"CompetitieTeams", 5},
        {"Leden", 10}, {"LedenGrp", 21}, {"LedenExt", 4}, {"Lidmschp", 3}, {"ParPTeam", 3},
        {"RndUitsl", 16}, {"Rondedat", 5}, {"TeamIndg", 6}, {"TmUitsl", 11}, {"TeamGeg", 5},
        {"Teksten", 9}, {"Lijsten", 5}, {"LijstItems", 3}, {"ItemsInLijst", 11}};
    const QStringList tables = db.tables();
    // An assertion rather than an expectation, because the loop below indexes up to 38 and would
    // run past the end of a shorter list.
    ASSERT_EQ(tables.size(), 39);
    for (int i = 0; i < 39; ++i) {
        EXPECT_EQ(tables[i], s(expected[i].first));
        EXPECT_EQ(int(db.describe(tables[i]).fields.size()), expected[i].second) << expected[i].first;
        // Creating the schema leaves the tables without rows; the default accounts come from a
        // separate call to VulFinancieel.
        EXPECT_EQ(db.count(tables[i]), 0) << expected[i].first;
    }
}

TEST_F(Schema, KeysAndIndexesAsDefined)
{
    EXPECT_TRUE(db.indexes(s("Clubgeg")).isEmpty());
    EXPECT_TRUE(db.indexes(s("Algemeen")).isEmpty());
    const TableDef boeking = db.describe(s("Boeking"));
    // The comparison is of ordered lists, so it fixes the order of the indexes as well as their
    // names, with the primary key first.
    EXPECT_EQ(db.indexes(s("Boeking")), (QStringList{s("Primary"), s("BoekstukNrIndex"), s("RekeningNrIndex"),
                                                     s("RelatieNrIndex"), s("DatumIndex"), s("JaarIndex")}));
    EXPECT_TRUE(boeking.index(s("Primary"))->unique);
    EXPECT_EQ(boeking.index(s("Primary"))->fields.size(), 4);
    EXPECT_TRUE(boeking.index(s("DatumIndex"))->descending);
    EXPECT_FALSE(boeking.index(s("RelatieNrIndex"))->unique);
    EXPECT_EQ(db.indexes(s("RndUitsl")), (QStringList{s("Primary"), s("RondeIndex"), s("TegenstanderIndex"), s("WedstrijdTypeIndex")}));
    EXPECT_EQ(db.indexes(s("Afgelint")).size(), 6);
    // Every table but the two one-row tables has a unique primary key first.
    for (const auto& def : schema::Tables()) {
        // These two have no index, as checked at the top of this test, so indexes[0] below would
        // not exist for them.
        if (def.name == s("Clubgeg") || def.name == s("Algemeen"))
            continue;
        // The schema's definitions supply just the table names here; what is checked is read back
        // from the database that was created.
        const TableDef d = db.describe(def.name);
        ASSERT_FALSE(d.indexes.empty()) << def.name.toStdString();
        EXPECT_EQ(d.indexes[0].name, s("Primary"));
        EXPECT_TRUE(d.indexes[0].unique);
        for (size_t i = 1; i < d.indexes.size(); ++i)
            EXPECT_FALSE(d.indexes[i].unique);
    }
}

TEST_F(Schema, TypeTrapsOfTheSchema)
{
    // The size counts for text fields and is 0 for the other types listed. Bondsnummer shows why
    // the table matters: it is text of 8 in Spelers but a Long in Clubgeg.
    struct Case { const char* table; const char* field; FieldType type; int size; };
    const Case cases[] = {
        {"Spelers", "Bondsnummer", FieldType::Text, 8},   {"Clubgeg", "Bondsnummer", FieldType::Long, 0},
        {"Algemeen", "AcceptGiroTekst", FieldType::Memo, 0}, {"Algemeen", "DataBaseVersie", FieldType::Text, 4},
        {"Afgelint", "AantalLaatsteKleur", FieldType::Text, 2}, {"Afgelint", "KleurHistorie", FieldType::Text, 3},
        {"Jaargeg", "KontributieSenioren", FieldType::Currency, 0}, {"Jaargeg", "RekeningOverige", FieldType::Long, 0},
        {"Boeking", "Invoerdatum", FieldType::Date, 0},  {"Groepgeg", "CharSubgroepEerste", FieldType::Text, 1},
        {"Teksten", "HintTekst", FieldType::Text, 250},  {"Relaties", "StandGrootboekRekening", FieldType::Long, 0},
    };
    for (const auto& c : cases) {
        const TableDef d = db.describe(s(c.table));
        const FieldDef* f = d.field(s(c.field));
        // Must stop the test when the field is absent, since f is dereferenced on the next lines.
        ASSERT_TRUE(f) << c.table << "." << c.field;
        EXPECT_EQ(f->type, c.type) << c.table << "." << c.field;
        EXPECT_EQ(f->size, c.size) << c.table << "." << c.field;
    }
}

TEST_F(Schema, KeysRefuseDuplicatesAndAcceptWhatDiffers)
{
    // The base row for the duplicate check. Taal must remain the first pair, because the copy
    // below changes it by position.
    const Values tekst = {{s("Taal"), 1}, {s("Hoofdmenu"), 0}, {s("Menu"), 0}, {s("Submenu"), 0},
                          {s("Prog"), 1}, {s("SoortTekstItem"), 11}, {s("VolgNr"), 5}};
    db.insertRow(s("Teksten"), tekst);
    Values english = tekst;
    // Turns Taal from 1 into 2 and leaves the other six values alone. That the copy is accepted
    // shows that the language is part of the key.
    english[0].second = 2;
    db.insertRow(s("Teksten"), english);
    EXPECT_TRUE(refused(s("Teksten"), tekst));

    // This row and the next agree in member, group and round and differ in WedstrijdType, 0
    // against 1. Both must fit, so the key needs that fourth column; repeating the second row is
    // then refused.
    db.insertRow(s("RndUitsl"), {{s("Lidnummer"), 1}, {s("Groep"), 1}, {s("Ronde"), 1}, {s("WedstrijdType"), 0}});
    db.insertRow(s("RndUitsl"), {{s("Lidnummer"), 1}, {s("Groep"), 1}, {s("Ronde"), 1}, {s("WedstrijdType"), 1}});
    EXPECT_TRUE(refused(s("RndUitsl"), {{s("Lidnummer"), 1}, {s("Groep"), 1}, {s("Ronde"), 1}, {s("WedstrijdType"), 1}}));

    db.insertRow(s("Lidmschp"), {{s("Spelernummer"), 3}, {s("Begindatum"), QDate(2020, 9, 1)}, {s("Einddatum"), QDate(2021, 6, 30)}});
    db.insertRow(s("Lidmschp"), {{s("Spelernummer"), 3}, {s("Begindatum"), QDate(2022, 9, 1)}, {s("Einddatum"), QDate(2021, 6, 30)}});
    // Repeats the player and begin date of the first row but leaves out the end date. It is still
    // refused, so the end date plays no part in the key; the second row above shared its end date
    // with the first and was accepted.
    EXPECT_TRUE(refused(s("Lidmschp"), {{s("Spelernummer"), 3}, {s("Begindatum"), QDate(2020, 9, 1)}}));

    // Leden's index on person, season and kind is not unique.
    db.insertRow(s("Leden"), {{s("LidNummer"), 1}, {s("Spelernummer"), 9}, {s("Jaar"), 2024}, {s("TypeLid"), 0}});
    // The insert is itself the check: a key violation would throw a DbError out of the test body
    // and fail it.
    db.insertRow(s("Leden"), {{s("LidNummer"), 2}, {s("Spelernummer"), 9}, {s("Jaar"), 2024}, {s("TypeLid"), 0}});

    // The same account number in two seasons, never twice in one; account numbers beyond 16 bits fit.
    db.insertRow(s("Rekening"), {{s("Rekeningnummer"), 100000}, {s("Jaar"), 2024}});
    db.insertRow(s("Rekening"), {{s("Rekeningnummer"), 100000}, {s("Jaar"), 2025}});
    EXPECT_TRUE(refused(s("Rekening"), {{s("Rekeningnummer"), 100000}, {s("Jaar"), 2024}}));
    db.insertRow(s("Relaties"), {{s("Relatienummer"), 1}, {s("StandGrootboekRekening"), 100000}});
}

TEST_F(Schema, NamesAreMatchedWithoutRegardToCase)
{
    // Table and columns are deliberately written in other letter cases than the schema's Groepgeg,
    // Jaar and Groep, and differently again in the query and the look-up that follow.
    db.insertRow(s("GroepGeg"), {{s("jaar"), 2024}, {s("GROEP"), 1}});
    EXPECT_EQ(db.scalar(s("select count(*) from GROEPGEG where Jaar = :DefJaar and Groep = :DefGroep"),
                        {{s("DefJaar"), 2024}, {s("DefGroep"), 1}}).toInt(), 1);
    // A row written with only its key reads 0 and false everywhere else.
    const Row r = *db.findRow(s("groepgeg"), {{s("Jaar"), 2024}, {s("groep"), 1}});
    // The reads from the row use the schema's exact spelling, because the freedom in letter case
    // holds for SQL and look-ups and not for a row's accessors.
    EXPECT_EQ(r.getInt(u"MaxAantalRonden"), 0);
    EXPECT_FALSE(r.getBool(u"KnockoutCompetitie"));
    EXPECT_EQ(r.getString(u"Competitienaam"), QString());
}

TEST_F(Schema, CreatingTwiceIsRefusedAndLeavesTheSchema)
{
    // SetUp has already created the schema, so this is the second creation.
    EXPECT_THROW(schema::CreateSchema(db), DbError);
    EXPECT_EQ(db.tables().size(), 39);
}

// The start-up's comparison: what a damaged database lacks, in the schema's order; what it has
// beyond the schema (a table or field of another tool, of a type this program does not know) is
// no fault.
TEST_F(Schema, WhatADatabaseLacksIsNamed)
{
    EXPECT_TRUE(schema::OntbrekendSchema(db).leeg());

    // BLOB stands for a type the schema does not use. The comparison runs from the schema to the
    // database, so an extra table or column must leave the result empty.
    db.exec(s("CREATE TABLE Eigen (Veld BLOB)"));
    db.exec(s("ALTER TABLE Leden ADD COLUMN Bijnaam BLOB"));
    EXPECT_TRUE(schema::OntbrekendSchema(db).leeg());

    // LedenGrp is dropped before Afgelint, yet the expected list has Afgelint first, since it
    // comes earlier in the schema. The columns likewise come back with Spelers ahead of RndUitsl,
    // against the order of dropping.
    db.dropTable(s("LedenGrp"));
    db.dropTable(s("Afgelint"));
    db.dropColumn(s("RndUitsl"), s("Score"));
    db.dropColumn(s("Spelers"), s("Naam"));
    // Plain SQL will do for this column; SQLite's own DROP COLUMN refuses one that an index uses.
    db.exec(s("ALTER TABLE Spelers DROP COLUMN Voornaam"));
    const schema::Ontbrekend o = schema::OntbrekendSchema(db);
    EXPECT_FALSE(o.leeg());
    // A missing table is named once as a table, and its columns are not repeated in the list of
    // fields.
    EXPECT_EQ(o.tabellen, (QStringList{s("Afgelint"), s("LedenGrp")}));
    EXPECT_EQ(o.velden, (QStringList{s("Spelers.Voornaam"), s("Spelers.Naam"), s("RndUitsl.Score")}));
}

TEST_F(Schema, DefaultAccountsAndDayBooks)
{
    db.insertRow(s("Rekening"), {{s("Rekeningnummer"), 1000}, {s("Jaar"), 2026}, {s("Omschrijving"), s("Kas oud")}});
    // The count covers accounts and day books together: 21 accounts less the one already present
    // makes 20, and 4 day books bring it to 24.
    EXPECT_EQ(VulFinancieel(db, 2026), 24); // 1000 was there already and is left alone
    EXPECT_EQ(db.count(s("Rekening"), {{s("Jaar"), 2026}}), 21);
    EXPECT_EQ(db.count(s("Dagboek"), {{s("Jaar"), 2026}}), 4);
    EXPECT_EQ(db.findRow(s("Rekening"), {{s("Rekeningnummer"), 1000}, {s("Jaar"), 2026}})->getString(u"Omschrijving"), s("Kas oud"));
    // The defaults go into the season asked for and no other.
    EXPECT_EQ(db.count(s("Rekening"), {{s("Jaar"), 2025}}), 0);

    const Row verkopen = *db.findRow(s("Dagboek"), {{s("Dagboeknummer"), 2}, {s("Jaar"), 2026}});
    EXPECT_EQ(verkopen.getString(u"Omschrijving"), s("Verkopen"));
    EXPECT_EQ(verkopen.getInt(u"GrootboekRekening"), 1200);
    EXPECT_EQ(verkopen.getInt(u"Soort"), 1);
    EXPECT_EQ(db.findRow(s("Dagboek"), {{s("Dagboeknummer"), 1}, {s("Jaar"), 2026}})->getInt(u"GrootboekRekening"), 1600);

    const Row crediteuren = *db.findRow(s("Rekening"), {{s("Rekeningnummer"), 1600}, {s("Jaar"), 2026}});
    EXPECT_TRUE(crediteuren.getBool(u"CreditStandaard"));
    EXPECT_EQ(crediteuren.getInt(u"Verdichting"), 1);
    EXPECT_EQ(db.findRow(s("Rekening"), {{s("Rekeningnummer"), 3100}, {s("Jaar"), 2026}})->getInt(u"Verdichting"), 5);
    EXPECT_EQ(db.scalar(s("select count(*) from Rekening where Startbedrag <> 0")).toInt(), 0);
    // Account 1000 was inserted above without a Soort, so it is not among these 13.
    EXPECT_EQ(db.scalar(s("select count(*) from Rekening where Soort = 1")).toInt(), 13);
    EXPECT_EQ(VulFinancieel(db, 2026), 0); // a second run adds nothing
}

// A database of an earlier version compared every column of its indexes without regard to case, so that a
// look-up by number read the whole table, and lacked the index of a season's bookings: its indexes are made
// again as the schema defines them, its rows kept, once; an index over text keeps comparing without case.
TEST_F(Schema, AnOlderDatabasesIndexesAreMadeAgainOnce)
{
    db.exec(s("DROP INDEX Boeking_RelatieNrIndex"));
    // The index keeps its name and columns and differs in collation alone. SQLite uses an index
    // for a comparison only where the collations agree, so a look-up by number passes this one by.
    db.exec(s("CREATE INDEX Boeking_RelatieNrIndex ON Boeking (Relatienummer COLLATE NOCASE, Jaar COLLATE NOCASE, "
              "Dagboeknummer COLLATE NOCASE, Regelnummer COLLATE NOCASE)"));
    db.exec(s("DROP INDEX Boeking_JaarIndex"));
    db.insertRow(s("Boeking"), {{s("Dagboeknummer"), 4}, {s("Jaar"), 2024}, {s("Boekstuknummer"), 1}, {s("Regelnummer"), 1},
                                {s("Rekeningnummer"), 1200}, {s("Relatienummer"), 5}});
    // Column 3 of EXPLAIN QUERY PLAN holds the readable detail, such as a SCAN or a SEARCH with
    // the index it uses; the steps are joined into one text to search in.
    const auto plan = [&](const QString& sql) {
        QStringList stappen;
        for (const Row& r : db.query(s("EXPLAIN QUERY PLAN ") + sql).all())
            stappen << r.getString(3);
        return stappen.join(s("; "));
    };
    const QString perRelatie = s("SELECT * FROM Boeking WHERE Relatienummer = 5 AND Jaar = 2024");
    const QString perSeizoen = s("SELECT Rekeningnummer, SUM(Debet) FROM Boeking WHERE Jaar = 2024 GROUP BY Rekeningnummer");
    // Proves that the aged index really goes unused. Without this, finding the index in the plan
    // afterwards would say nothing about the repair.
    ASSERT_TRUE(plan(perRelatie).startsWith(s("SCAN"))) << plan(perRelatie).toStdString();

    // One index whose definition differs and one that is absent make 2; the others are left alone
    // and not counted.
    EXPECT_EQ(MaakIndexenAlsSchema(db), 2);
    EXPECT_TRUE(plan(perRelatie).contains(s("USING INDEX Boeking_RelatieNrIndex"))) << plan(perRelatie).toStdString();
    // Asks for the index name alone, leaving open how the plan makes use of it.
    EXPECT_TRUE(plan(perSeizoen).contains(s("Boeking_JaarIndex"))) << plan(perSeizoen).toStdString();
    EXPECT_EQ(db.count(s("Boeking"), {{s("Relatienummer"), 5}}), 1);
    // sqlite_master keeps the text of each CREATE INDEX statement, so the collation can be read
    // from it.
    EXPECT_TRUE(db.scalar(s("SELECT sql FROM sqlite_master WHERE name = 'Spelers_NaamIndex'")).toString().contains(s("NOCASE")));

    // With query_only set, SQLite refuses every change to the database, so an attempt to write
    // would throw instead of returning 0.
    db.exec(s("PRAGMA query_only = 1"));
    EXPECT_EQ(MaakIndexenAlsSchema(db), 0) << "a database whose indexes are as defined is not written";
    db.exec(s("PRAGMA query_only = 0"));
}

// A database made before a column joined the schema gets it at start, empty, with its rows kept; one
// that has every column is not written at all, so a read-only database still opens; a database that
// cannot be written while it lacks a column says so.
TEST_F(Schema, ColumnsAddedLaterJoinAnOlderDatabaseOnce)
{
    db.dropColumn(s("Algemeen"), s("FTPTLSVerplicht"));
    // Inserted after the column is dropped, so that the row has the older shape and can show that
    // its values survive the addition.
    db.insertRow(s("Algemeen"), {{s("Maand"), 9}, {s("Gebruiker"), s("club")}});
    ASSERT_FALSE(db.describe(s("Algemeen")).field(s("FTPTLSVerplicht")));

    db.exec(s("PRAGMA query_only = 1"));
    try {
        VoegLatereKolommenToe(db);
        // Reached only if the call returns normally; the test needs the exception, since returning
        // quietly would hide that the column is still absent.
        ADD_FAILURE() << "a read-only database took a column";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::ReadOnly);
    }
    db.exec(s("PRAGMA query_only = 0"));

    EXPECT_EQ(VoegLatereKolommenToe(db), 1);
    // Described afresh, because a definition read earlier does not follow later changes to the
    // table.
    const TableDef algemeen = db.describe(s("Algemeen"));
    ASSERT_TRUE(algemeen.field(s("FTPTLSVerplicht")));
    EXPECT_EQ(algemeen.field(s("FTPTLSVerplicht"))->type, FieldType::YesNo);
    // SQLite's ADD COLUMN appends, so this agrees with a new database only while the schema lists
    // the column last in its table.
    EXPECT_EQ(algemeen.fields.back().name, s("FTPTLSVerplicht")) << "at the end, as in a new database";
    EXPECT_EQ(int(algemeen.fields.size()), int(schema::Table(s("Algemeen"))->fields.size()));
    // No conditions are needed to find the row: Algemeen holds just the one inserted above.
    const auto rij = db.findRow(s("Algemeen"), {});
    ASSERT_TRUE(rij);
    EXPECT_EQ(rij->getInt(u"Maand"), 9);
    EXPECT_EQ(rij->getString(u"Gebruiker"), s("club"));
    EXPECT_FALSE(rij->getBool(u"FTPTLSVerplicht"));

    db.exec(s("PRAGMA query_only = 1"));
    EXPECT_EQ(VoegLatereKolommenToe(db), 0);
}
