// The data layer: opening, checked writes, empty values, transactions and schema changes.
#include "testsupport.h"

#include "platform/db/writetrace.h"
#include "platform/format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <functional>
#include <optional>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

using namespace club;
using namespace club::db;

namespace {

TableDef sample()
{
    TableDef t;
    t.name = QStringLiteral("Spelers");
    t.fields = {{QStringLiteral("Spelernummer"), FieldType::Short},
                FieldDef::text(QStringLiteral("Naam"), 5),
                {QStringLiteral("Rekening"), FieldType::Long},
                {QStringLiteral("Afgevoerd"), FieldType::YesNo},
                {QStringLiteral("Punten"), FieldType::Float},
                {QStringLiteral("Bedrag"), FieldType::Currency},
                {QStringLiteral("Datum"), FieldType::Date},
                {QStringLiteral("Opmerking"), FieldType::Memo}};
    t.indexes = {{QStringLiteral("Primary"), {QStringLiteral("Spelernummer")}, true, false},
                 {QStringLiteral("NaamIndex"), {QStringLiteral("Naam")}, false, false},
                 {QStringLiteral("DatumIndex"), {QStringLiteral("Datum"), QStringLiteral("Spelernummer")}, false, true}};
    return t;
}

ErrorKind errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const DbError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no error raised";
    return ErrorKind::Sql;
}

int mode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

struct DataLayer : ::testing::Test {
    test::TempDb t;
    Database& db = t.db;
    void SetUp() override { db.createTable(sample()); }
};

} // namespace

TEST(DatabaseOpen, RefusesAFileThatIsNotADatabase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.sqlite"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    Database db;
    EXPECT_EQ(errorOf([&] { db.open(path); }), ErrorKind::NotADatabase);
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(QFile(path).size(), 4096); // left as it was
}

TEST(DatabaseOpen, ALockHeldByAnotherConnectionIsBusyNotDamage)
{
    test::TempDb t;
    t.db.createTable(sample());
    t.db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}});
    const QString path = t.db.path();

    // Another program in the middle of writing holds the file exclusively: even reading waits.
    t.db.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    t.db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 2}});
    Database other;
    other.setBusyTimeout(20);
    try {
        other.open(path, false);
        ADD_FAILURE() << "opened a locked database";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Busy) << e.message().toStdString();
    }
    EXPECT_FALSE(other.isOpen());
    t.db.exec(QStringLiteral("COMMIT"));

    // A writer that merely reserved the file lets others read, but not write.
    other.open(path, false);
    t.db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    EXPECT_EQ(other.count(QStringLiteral("Spelers")), 2);
    EXPECT_EQ(errorOf([&] { other.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 3}}); }), ErrorKind::Busy);
    t.db.exec(QStringLiteral("COMMIT"));
    other.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 3}});
    EXPECT_EQ(t.db.count(QStringLiteral("Spelers")), 3);
}

TEST_F(DataLayer, AReadOnlyDatabaseSaysSoWithoutShowingTheStatement)
{
    db.exec(QStringLiteral("PRAGMA query_only = 1")); // SQLite refuses writes as for a read-only file
    try {
        db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}});
        ADD_FAILURE() << "a read-only database took a row";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::ReadOnly);
        EXPECT_FALSE(e.message().contains(QStringLiteral("INSERT"), Qt::CaseInsensitive)) << e.message().toStdString();
        EXPECT_TRUE(e.statement().startsWith(QStringLiteral("INSERT INTO \"Spelers\"")));
    }
}

// A file opened to be read alone, or one this process may not write (the file, or the folder where SQLite keeps
// its journal), is never changed: every kind of write is refused in the words the program gave, which name the
// file, and reading goes on.
TEST_F(DataLayer, AFileReadAloneRefusesEveryWriteInTheProgramsWordsAndKeepsItsBytes)
{
    db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}, {QStringLiteral("Naam"), QStringLiteral("Ab")}});
    const QString path = db.path();
    const QString map = QFileInfo(path).absolutePath();
    db.close();
    const auto inhoud = [&path] { return test::FileBytes(path); };
    const QByteArray voor = inhoud();
    const struct {
        const char* geval;
        Access access;
        int bestand, folder; // modes
    } gevallen[] = {
        {"opened to be read alone", Access::ReadOnly, 0600, 0700},
        {"a file of mode 0400", Access::ReadWrite, 0400, 0700},
        {"a folder of mode 0500", Access::ReadWrite, 0600, 0500},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        // The administrator may write whatever the modes say.
        if (g.access == Access::ReadWrite && ::geteuid() == 0)
            continue;
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(g.bestand)), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(map).constData(), mode_t(g.folder)), 0);
        Database ro;
        ro.setMessage(ErrorKind::ReadOnly, QStringLiteral("Alleen lezen: %1."));
        ro.open(path, false, g.access);
        EXPECT_TRUE(ro.isReadOnly());
        if (g.access == Access::ReadWrite)
            EXPECT_FALSE(Database::isWritable(path));
        const std::pair<const char*, std::function<void()>> schrijven[] = {
            {"insert", [&] { ro.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 2}}); }},
            {"update", [&] { ro.updateRows(QStringLiteral("Spelers"), {}, {{QStringLiteral("Naam"), QStringLiteral("Cd")}}); }},
            {"statement", [&] { ro.exec(QStringLiteral("DELETE FROM Spelers")); }},
            {"in a transaction",
             [&] {
                 Transaction t(ro);
                 ro.deleteRows(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}});
                 t.commit();
             }},
            {"new column", [&] { ro.addColumn(QStringLiteral("Spelers"), {QStringLiteral("Titel"), FieldType::Short}); }},
            {"compaction", [&] { ro.vacuum(); }},
            {"a job's refusal before it begins", [&] { ro.requireWritable(); }},
        };
        for (const auto& [naam, schrijf] : schrijven) {
            try {
                schrijf();
                ADD_FAILURE() << naam << " wrote";
            } catch (const DbError& e) {
                EXPECT_EQ(e.kind(), ErrorKind::ReadOnly) << naam;
                EXPECT_EQ(e.message(), QStringLiteral("Alleen lezen: %1.").arg(path)) << naam;
            }
        }
        EXPECT_EQ(ro.scalar(QStringLiteral("SELECT Naam FROM Spelers")).toString(), QStringLiteral("Ab"));
        // A private copy takes every write, in a transaction too, with the program's collation, and goes with them: the
        // file then reads as before and stays read alone.
        {
            PrivateCopy kopie(ro);
            EXPECT_FALSE(ro.isReadOnly());
            Transaction t(ro);
            ro.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 2}, {QStringLiteral("Naam"), QStringLiteral("Ça")}});
            ro.updateRows(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}}, {{QStringLiteral("Naam"), QStringLiteral("Cd")}});
            EXPECT_EQ(ro.query(QStringLiteral("SELECT Naam FROM Spelers ORDER BY ") + byName(QStringLiteral("Naam"))).all().size(), 2u);
            EXPECT_EQ(ro.scalar(QStringLiteral("SELECT Naam FROM Spelers ORDER BY ") + byName(QStringLiteral("Naam"))).toString(),
                      QStringLiteral("Ça"));
            t.commit();
        }
        EXPECT_TRUE(ro.isReadOnly());
        EXPECT_EQ(ro.scalar(QStringLiteral("SELECT group_concat(Naam) FROM Spelers")).toString(), QStringLiteral("Ab"));
        EXPECT_EQ(errorOf([&] { ro.exec(QStringLiteral("DELETE FROM Spelers")); }), ErrorKind::ReadOnly);
        // Words set later (the language the database told) serve from then on.
        ro.setMessage(ErrorKind::ReadOnly, QStringLiteral("Read-only: %1"));
        EXPECT_EQ(errorOf([&] { ro.requireWritable(); }), ErrorKind::ReadOnly);
        try {
            ro.exec(QStringLiteral("DELETE FROM Spelers"));
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Read-only: ") + path);
        }
        ro.close();
        ASSERT_EQ(::chmod(QFile::encodeName(map).constData(), 0700), 0);
        EXPECT_EQ(inhoud(), voor);
        EXPECT_EQ(QDir(map).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    }
    // Writable again, the file opens for writing.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    Database rw;
    rw.open(path, false);
    EXPECT_FALSE(rw.isReadOnly());
    rw.requireWritable();
    rw.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 2}});
    EXPECT_EQ(rw.count(QStringLiteral("Spelers")), 2);
}

TEST(DatabaseOpen, ANewFileIsReadableByItsOwnerAlone)
{
    QTemporaryDir dir;
    Database db;
    db.open(dir.filePath(QStringLiteral("new.sqlite")));
    db.exec(QStringLiteral("CREATE TABLE t (a INTEGER)"));
    EXPECT_EQ(mode(db.path()), 0600);
    db.backupTo(dir.filePath(QStringLiteral("copy.sqlite")));
    EXPECT_EQ(mode(dir.filePath(QStringLiteral("copy.sqlite"))), 0600);
}

TEST(DatabaseOpen, MissingFileWithoutCreateIsRefused)
{
    QTemporaryDir dir;
    Database db;
    EXPECT_EQ(errorOf([&] { db.open(dir.filePath(QStringLiteral("none.sqlite")), false); }), ErrorKind::Open);
}

TEST_F(DataLayer, DescribeGivesFieldsInOrderAndIndexes)
{
    const TableDef d = db.describe(QStringLiteral("SPELERS"));
    EXPECT_EQ(d.name, QStringLiteral("Spelers"));
    const TableDef written = sample();
    ASSERT_EQ(d.fields.size(), written.fields.size());
    for (size_t i = 0; i < written.fields.size(); ++i) {
        const FieldDef& f = written.fields[i];
        EXPECT_EQ(d.fields[i].name, f.name);
        EXPECT_EQ(d.fields[i].type, f.type) << f.name.toStdString();
        EXPECT_EQ(d.fields[i].size, f.size) << f.name.toStdString();
    }
    EXPECT_EQ(d.field(QStringLiteral("naam"))->size, 5);
    EXPECT_EQ(d.field(QStringLiteral("Bedrag"))->type, FieldType::Currency);
    ASSERT_EQ(d.indexes.size(), 3u);
    EXPECT_EQ(d.indexes[0].name, QStringLiteral("Primary"));
    EXPECT_TRUE(d.indexes[0].unique);
    EXPECT_FALSE(d.indexes[1].unique);
    EXPECT_TRUE(d.indexes[2].descending);
    EXPECT_EQ(d.indexes[2].fields, (QStringList{QStringLiteral("Datum"), QStringLiteral("Spelernummer")}));
    EXPECT_EQ(db.indexes(QStringLiteral("spelers")),
              (QStringList{QStringLiteral("Primary"), QStringLiteral("NaamIndex"), QStringLiteral("DatumIndex")}));
}

// Each table's own indexes in creation order with the primary first, whatever else the file holds:
// a table whose name begins alike, SQLite's automatic index of a UNIQUE field, an index of an older
// file without the table's name before its own, a table without indexes.
TEST(DatabaseDescribe, EachTableHasItsOwnIndexesInCreationOrderWithThePrimaryFirst)
{
    test::TempDb t;
    Database& db = t.db;
    db.exec(QStringLiteral("CREATE TABLE Uitslag (Lid SMALLINT, Ronde SMALLINT, Kleur VARCHAR(1) UNIQUE, Punten FLOAT)"));
    db.exec(QStringLiteral("CREATE INDEX Uitslag_RondeIndex ON Uitslag (Ronde DESC, Lid)"));
    db.exec(QStringLiteral("CREATE UNIQUE INDEX Uitslag_Primary ON Uitslag (Lid, Ronde)"));
    db.exec(QStringLiteral("CREATE INDEX OudeIndex ON Uitslag (Punten)"));
    db.exec(QStringLiteral("CREATE TABLE UitslagOud (Lid SMALLINT, Ronde SMALLINT)"));
    db.exec(QStringLiteral("CREATE UNIQUE INDEX UitslagOud_Primary ON UitslagOud (Ronde)"));
    db.exec(QStringLiteral("CREATE TABLE Leeg (Naam VARCHAR(12))"));

    const TableDef d = db.describe(QStringLiteral("uitslag"));
    EXPECT_EQ(d.name, QStringLiteral("Uitslag"));
    ASSERT_EQ(d.fields.size(), 4u);
    EXPECT_EQ(d.fields[2].name, QStringLiteral("Kleur"));
    EXPECT_EQ(d.fields[2].size, 1);
    EXPECT_EQ(d.fields[3].type, FieldType::Float);
    struct Verwacht {
        const char* naam;
        QStringList velden;
        bool uniek;
        bool aflopend;
    };
    const Verwacht verwacht[] = {
        {"Primary", {QStringLiteral("Lid"), QStringLiteral("Ronde")}, true, false},
        {"RondeIndex", {QStringLiteral("Ronde"), QStringLiteral("Lid")}, false, true},
        {"OudeIndex", {QStringLiteral("Punten")}, false, false},
    };
    ASSERT_EQ(d.indexes.size(), std::size(verwacht));
    for (size_t i = 0; i < std::size(verwacht); ++i) {
        SCOPED_TRACE(verwacht[i].naam);
        EXPECT_EQ(d.indexes[i].name, QLatin1String(verwacht[i].naam));
        EXPECT_EQ(d.indexes[i].fields, verwacht[i].velden);
        EXPECT_EQ(d.indexes[i].unique, verwacht[i].uniek);
        EXPECT_EQ(d.indexes[i].descending, verwacht[i].aflopend);
    }

    const TableDef oud = db.describe(QStringLiteral("UitslagOud"));
    ASSERT_EQ(oud.indexes.size(), 1u);
    EXPECT_EQ(oud.indexes[0].fields, QStringList{QStringLiteral("Ronde")});
    const TableDef leeg = db.describe(QStringLiteral("LEEG"));
    EXPECT_EQ(leeg.name, QStringLiteral("Leeg"));
    ASSERT_EQ(leeg.fields.size(), 1u);
    EXPECT_EQ(leeg.fields[0].size, 12);
    EXPECT_TRUE(leeg.indexes.empty());
    EXPECT_EQ(errorOf([&] { db.describe(QStringLiteral("Uitslagen")); }), ErrorKind::Schema);

    // A checked write learns the fields it checks against; the description still gives the indexes,
    // also one made afterwards.
    db.insertRow(QStringLiteral("leeg"), {{QStringLiteral("NAAM"), QStringLiteral("Bos")}});
    EXPECT_EQ(errorOf([&] { db.insertRow(QStringLiteral("Leeg"), {{QStringLiteral("Naam"), QString(13, QLatin1Char('x'))}}); }),
              ErrorKind::Value);
    EXPECT_EQ(d.indexes.size(), db.describe(QStringLiteral("Uitslag")).indexes.size());
    db.insertRow(QStringLiteral("Uitslag"), {{QStringLiteral("Lid"), 1}, {QStringLiteral("Ronde"), 2}});
    EXPECT_EQ(db.indexes(QStringLiteral("Uitslag")),
              (QStringList{QStringLiteral("Primary"), QStringLiteral("RondeIndex"), QStringLiteral("OudeIndex")}));
    db.createIndex(QStringLiteral("Leeg"), {QStringLiteral("NaamIndex"), {QStringLiteral("naam")}, false, false});
    EXPECT_EQ(db.indexes(QStringLiteral("Leeg")), QStringList{QStringLiteral("NaamIndex")});
    EXPECT_EQ(db.count(QStringLiteral("LEEG"), {{QStringLiteral("naam"), QStringLiteral("Bos")}}), 1);
}

// A description asked again holds what the schema holds then: a change made by a statement of the caller's own or
// by another connection to the file is seen, as is the same table under another connection.
TEST_F(DataLayer, DescribeFollowsEveryChangeOfTheSchema)
{
    ASSERT_EQ(db.describe(QStringLiteral("Spelers")).fields.size(), sample().fields.size());
    db.exec(QStringLiteral("ALTER TABLE Spelers ADD COLUMN Extra SMALLINT"));
    const TableDef na = db.describe(QStringLiteral("spelers"));
    ASSERT_EQ(na.fields.size(), sample().fields.size() + 1);
    EXPECT_EQ(na.fields.back().name, QStringLiteral("Extra"));
    {
        Database ander;
        ander.open(db.path());
        ander.exec(QStringLiteral("CREATE INDEX Spelers_ExtraIndex ON Spelers (Extra)"));
    }
    const TableDef d = db.describe(QStringLiteral("SPELERS"));
    ASSERT_EQ(d.indexes.size(), 4u);
    EXPECT_EQ(d.indexes.back().name, QStringLiteral("ExtraIndex"));
    db.exec(QStringLiteral("DROP INDEX Spelers_NaamIndex"));
    EXPECT_EQ(db.indexes(QStringLiteral("Spelers")),
              (QStringList{QStringLiteral("Primary"), QStringLiteral("DatumIndex"), QStringLiteral("ExtraIndex")}));
}

TEST_F(DataLayer, ValuesRoundTripAndEmptyReadsAsZero)
{
    db.insertRow(QStringLiteral("spelers"), {{QStringLiteral("SPELERNUMMER"), 7},
                                             {QStringLiteral("naam"), QStringLiteral("Bos")},
                                             {QStringLiteral("Rekening"), 100000},
                                             {QStringLiteral("Afgevoerd"), true},
                                             {QStringLiteral("Punten"), 2.5},
                                             {QStringLiteral("Bedrag"), QVariant::fromValue(Currency::fromUnits(123456))},
                                             {QStringLiteral("Datum"), QDate(2024, 2, 29)},
                                             {QStringLiteral("Opmerking"), QStringLiteral("a\r\nb")}});
    db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 8}});
    auto r = db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("spelernummer"), 7}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->getString(u"Naam"), QStringLiteral("Bos"));
    EXPECT_EQ(r->getInt(u"Rekening"), 100000);
    EXPECT_TRUE(r->getBool(u"Afgevoerd"));
    EXPECT_DOUBLE_EQ(r->getDouble(u"Punten"), 2.5);
    EXPECT_EQ(r->getCurrency(u"Bedrag").units, 123456);
    EXPECT_EQ(r->getDate(u"Datum"), QDate(2024, 2, 29));
    EXPECT_EQ(r->getString(u"Opmerking"), QStringLiteral("a\r\nb"));

    auto e = db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 8}});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getInt(u"Rekening"), 0);
    EXPECT_FALSE(e->getBool(u"Afgevoerd"));
    EXPECT_EQ(e->getString(u"Naam"), QString());
    EXPECT_EQ(e->getCurrency(u"Bedrag").units, 0);
    EXPECT_FALSE(e->getDate(u"Datum").isValid());
    EXPECT_EQ(errorOf([&] { (void)e->getInt(u"NoSuchField"); }), ErrorKind::Schema);

    // A date is stored as its ISO text, every part at its full width (a year before 1000 too); one outside the
    // years of four digits as Qt's ISO form writes it.
    for (const QDate& d : {QDate(2024, 2, 29), QDate(1, 1, 1), QDate(99, 7, 4), QDate(999, 12, 31), QDate(9999, 12, 31), QDate(-44, 3, 15)}) {
        db.updateRows(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 8}}, {{QStringLiteral("Datum"), d}});
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT Datum FROM Spelers WHERE Spelernummer = 8")).toString(), d.toString(Qt::ISODate))
            << d.toString(Qt::ISODate).toStdString();
    }

    // A date written by hand reads as the general ISO parse reads its first ten characters: impossible
    // days, year 0, other separators and short texts give no date.
    for (const char* tekst : {"2024-02-29", "2023-02-29", "2024-13-01", "0000-01-01", "0001-01-01", "2024-1-05", "2024/01/05",
                              "2024-01-05 12:30:00", "2024-01-05T12:30", "20240105", "", "abcd-ef-gh", "9999-12-31"}) {
        db.exec(QStringLiteral("UPDATE Spelers SET Datum = :d WHERE Spelernummer = 8"), {{QStringLiteral("d"), QString::fromLatin1(tekst)}});
        EXPECT_EQ(db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 8}})->getDate(u"Datum"),
                  QDate::fromString(QString::fromLatin1(tekst).left(10), Qt::ISODate))
            << tekst;
    }
}

// Fields by their name in any letter case, as SQLite's names are: the column spelt as asked first,
// else the one in other capitals; of two columns with one name (a join) the last counts; a name that
// only starts like a column's is refused. The same name asked again from the same place (a reader's
// literal, row after row) finds the same column, also after a name in other capitals took its place.
TEST_F(DataLayer, FieldsAreFoundWithoutRegardToCase)
{
    db::Row r = db.query(QStringLiteral("SELECT 1 AS Naam, 2 AS LidNummer, 3 AS naam, 4 AS \"Één\", 5 AS Naam")).all().at(0);
    const std::pair<const char16_t*, int> gevallen[] = {
        {u"LidNummer", 2}, {u"lidnummer", 2}, {u"LIDNUMMER", 2}, {u"naam", 3}, {u"Naam", 5},
        {u"NAAM", 5},      {u"Één", 4},      {u"één", 4},      {u"ÉÉN", 4}};
    for (int keer = 0; keer < 2; ++keer)
        for (const auto& [name, waarde] : gevallen) {
            SCOPED_TRACE(QString::fromUtf16(name).toStdString());
            EXPECT_TRUE(r.has(name));
            EXPECT_EQ(r.getInt(name), waarde);
        }
    for (const char16_t* name : {u"Lid", u"LidNummers", u"Naa", u""}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        EXPECT_FALSE(r.has(name));
        EXPECT_EQ(errorOf([&] { (void)r.getInt(name); }), ErrorKind::Schema);
    }
    // One buffer asked first in one spelling, then in another: each finds its own column.
    QString vraag = QStringLiteral("NAAM");
    EXPECT_EQ(r.getInt(vraag), 5);
    vraag.replace(0, 4, QStringLiteral("naam"));
    EXPECT_EQ(r.getInt(vraag), 3);
    vraag.replace(0, 4, QStringLiteral("Naam"));
    EXPECT_EQ(r.getInt(vraag), 5);
    vraag.replace(0, 4, QStringLiteral("naam"));
    EXPECT_EQ(r.getInt(vraag), 3);
    // A table's column added in other capitals than the reader spells it.
    db.exec(QStringLiteral("CREATE TABLE Oud (RatingWaardeBarrierePunten SMALLINT)"));
    db.exec(QStringLiteral("INSERT INTO Oud VALUES (7)"));
    for (const db::Row& rij : db.query(QStringLiteral("SELECT * FROM Oud")).all())
        EXPECT_EQ(rij.getInt(u"RatingwaardeBarrierePunten"), 7);
}

// An amount from a double is the double's exact value rounded once to ten-thousandths: what a sum
// or an old file stored a hair below or above the amount meant is that amount, and a true half goes
// to the even neighbour; multiplying by the scale first would round some halves into being.
TEST(Currency, FromTheExactValueOfADouble)
{
    const std::pair<double, std::int64_t> gevallen[] = {
        {12.34, 123400},          {-12.34, -123400},       {0.1 + 0.2, 3000},         {1234567.8912, 12345678912},
        {85.5, 855000},           {0.00005, 1},            {-0.00005, -1},            {0.00004999, 0},
        {0.03125, 312},           {0.03135, 314},          {0.96875, 9688},           {1e-300, 0},
        {0.0, 0},                 {99999999999.9999, 999999999999999}, {2.675, 26750},  {1.00015, 10002},
    };
    for (const auto& [waarde, units] : gevallen)
        EXPECT_EQ(Currency::fromDouble(waarde).units, units) << std::setprecision(20) << waarde;
    EXPECT_EQ(Currency::fromDouble(std::nan("")).units, 0);
    EXPECT_EQ(Currency::fromDouble(1e300).units, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Currency::fromDouble(-1e300).units, -std::numeric_limits<std::int64_t>::max());
}

TEST_F(DataLayer, WritesAreCheckedAndABadRowWritesNothing)
{
    struct Case { const char* field; QVariant value; };
    const Case bad[] = {
        {"Spelernummer", 32768},                         // beyond 16 bits
        {"Spelernummer", 1.5},                           // not whole
        {"Naam", QStringLiteral("Bakkerij")},            // 8 > 5 characters
        {"Afgevoerd", 2},                                // not yes/no
        {"Punten", QStringLiteral("veel")},              // not a number
        {"Bedrag", 1.25},                                // floating point amount
        {"Datum", QStringLiteral("31-12-2024")},         // not the stored form
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(errorOf([&] {
                      db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1},
                                                               {QString::fromLatin1(c.field), c.value}});
                  }),
                  ErrorKind::Value);
    }
    EXPECT_EQ(errorOf([&] { db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Nope"), 1}}); }), ErrorKind::Schema);
    EXPECT_EQ(db.count(QStringLiteral("Spelers")), 0);
    db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), -32768}, {QStringLiteral("Naam"), QStringLiteral("12345")}});
    EXPECT_EQ(db.count(QStringLiteral("Spelers")), 1);
}

// What a checked write stores, byte for byte: a text as its UTF-8 (one of plain ASCII as well as one with other
// letters, short or long, the empty text as empty and a null one as no value), a date in its ISO form, and the
// whole numbers of every kind a field takes.
TEST_F(DataLayer, CheckedWritesStoreEachValueInItsStoredForm)
{
    const QString lang(300, u'a');
    struct Case { const char* field; QVariant value; QString stored; };
    const Case cases[] = {
        {"Opmerking", QStringLiteral("Bos & Zn."), QStringLiteral("text:426F732026205A6E2E")},
        {"Opmerking", QString::fromUtf8("Jos\xC3\xA9"), QStringLiteral("text:4A6F73C3A9")},
        {"Opmerking", QString(), QStringLiteral("null:")},
        {"Opmerking", QStringLiteral(""), QStringLiteral("text:")},
        {"Opmerking", QString(256, u'b'), QStringLiteral("text:") + QString(256, u'b').toLatin1().toHex().toUpper()},
        {"Opmerking", lang, QStringLiteral("text:") + lang.toLatin1().toHex().toUpper()},
        {"Opmerking", QString(255, u'c') + QChar(0xE9), QStringLiteral("text:") + QString(255, u'c').toLatin1().toHex().toUpper() + QStringLiteral("C3A9")},
        {"Naam", QStringLiteral("Smit"), QStringLiteral("text:536D6974")},
        {"Datum", QDate(2024, 3, 7), QStringLiteral("text:") + QByteArray("2024-03-07").toHex().toUpper()},
        {"Datum", QDate(987, 11, 20), QStringLiteral("text:") + QByteArray("0987-11-20").toHex().toUpper()},
        {"Rekening", QVariant::fromValue(uint(4000000000u) / 2), QStringLiteral("integer:2000000000")},
        {"Rekening", QVariant::fromValue(qlonglong(-7)), QStringLiteral("integer:-7")},
        {"Rekening", QVariant::fromValue(short(-3)), QStringLiteral("integer:-3")},
        {"Rekening", true, QStringLiteral("integer:1")},
        {"Afgevoerd", 1, QStringLiteral("integer:1")},
        {"Bedrag", 3, QStringLiteral("integer:30000")},
    };
    int nummer = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.field), c.stored).toStdString());
        db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), ++nummer}, {QString::fromLatin1(c.field), c.value}});
        const QString kolom = QString::fromLatin1(c.field);
        const QString zo = db.scalar(QStringLiteral("SELECT typeof(%1) || ':' || CASE typeof(%1) WHEN 'integer' THEN %1 ELSE "
                                                    "coalesce(hex(%1), '') END FROM Spelers WHERE Spelernummer = :n")
                                         .arg(kolom),
                                     {{QStringLiteral("n"), nummer}})
                               .toString();
        EXPECT_EQ(zo, c.stored);
        // The same text bound to a statement of the caller's own finds the row.
        if (c.value.typeId() == QMetaType::QString && !c.value.toString().isNull())
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Spelers WHERE %1 = :v").arg(kolom), {{QStringLiteral("v"), c.value}}).toInt(), 1);
    }
}

TEST_F(DataLayer, PrimaryKeyRefusesADuplicateSecondaryIndexDoesNot)
{
    db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}, {QStringLiteral("Naam"), QStringLiteral("Bos")}});
    db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 2}, {QStringLiteral("Naam"), QStringLiteral("bos")}});
    EXPECT_EQ(errorOf([&] { db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}}); }), ErrorKind::KeyViolation);
}

// A row written over: inserted where its key is free, the standing row of the key replaced inside an open
// transaction (the refused insert does not end it) and given back, and a value that does not fit still refused.
TEST_F(DataLayer, ReplaceRowInsertsOrWritesOverTheRowOfItsKey)
{
    const Values sleutel{{QStringLiteral("Spelernummer"), 1}};
    {
        Transaction t(db);
        EXPECT_FALSE(db.replaceRow(QStringLiteral("Spelers"), sleutel, {{QStringLiteral("Spelernummer"), 1}, {QStringLiteral("Naam"), QStringLiteral("Bos")}}));
        const std::optional<Row> was =
            db.replaceRow(QStringLiteral("Spelers"), sleutel, {{QStringLiteral("Spelernummer"), 1}, {QStringLiteral("Naam"), QStringLiteral("Berg")}});
        ASSERT_TRUE(was);
        EXPECT_EQ(was->getString(u"Naam"), QStringLiteral("Bos"));
        t.commit();
    }
    EXPECT_EQ(db.count(QStringLiteral("Spelers")), 1);
    EXPECT_EQ(db.findRow(QStringLiteral("Spelers"), sleutel)->getString(u"Naam"), QStringLiteral("Berg"));
    EXPECT_EQ(errorOf([&] {
                  db.replaceRow(QStringLiteral("Spelers"), sleutel, {{QStringLiteral("Spelernummer"), 1}, {QStringLiteral("Naam"), QStringLiteral("Bergmanszoon")}});
              }),
              ErrorKind::Value);
    EXPECT_EQ(db.findRow(QStringLiteral("Spelers"), sleutel)->getString(u"Naam"), QStringLiteral("Berg"));
}

// A write names its fields in any order and spelling, the table's own order skipping fields, out
// of it, or a field of the condition that the values set too; each value lands in its own field,
// and a field the table lacks is refused wherever it stands.
TEST_F(DataLayer, FieldsOfAWriteInAnyOrder)
{
    const QString T = QStringLiteral("Spelers");
    db.insertRow(T, {{QStringLiteral("Spelernummer"), 1}, {QStringLiteral("Rekening"), 11}, {QStringLiteral("Punten"), 1.5},
                     {QStringLiteral("Opmerking"), QStringLiteral("a")}});
    db.insertRow(T, {{QStringLiteral("opmerking"), QStringLiteral("b")}, {QStringLiteral("PUNTEN"), 2.5}, {QStringLiteral("Naam"), QStringLiteral("Bos")},
                     {QStringLiteral("Spelernummer"), 2}, {QStringLiteral("Rekening"), 22}});
    EXPECT_EQ(errorOf([&] {
                  db.insertRow(T, {{QStringLiteral("Naam"), QStringLiteral("Berg")}, {QStringLiteral("Spelernummer"), 3}, {QStringLiteral("Naam2"), 1}});
              }),
              ErrorKind::Schema);
    EXPECT_EQ(db.count(T), 2);
    auto rij = [&](int nr) {
        const auto r = db.findRow(T, {{QStringLiteral("Spelernummer"), nr}});
        return QStringLiteral("%1|%2|%3|%4").arg(r->getString(u"Naam")).arg(r->getInt(u"Rekening")).arg(r->getDouble(u"Punten")).arg(r->getString(u"Opmerking"));
    };
    EXPECT_EQ(rij(1), QStringLiteral("|11|1.5|a"));
    EXPECT_EQ(rij(2), QStringLiteral("Bos|22|2.5|b"));
    // Set fields out of order, the condition's fields after them (one of them set as well).
    EXPECT_EQ(db.updateRows(T, {{QStringLiteral("Rekening"), 22}, {QStringLiteral("spelernummer"), 2}},
                            {{QStringLiteral("Punten"), 4.0}, {QStringLiteral("Naam"), QStringLiteral("Vos")}, {QStringLiteral("Rekening"), 33}}),
              1);
    EXPECT_EQ(rij(2), QStringLiteral("Vos|33|4|b"));
    EXPECT_EQ(db.updateRows(T, {{QStringLiteral("Naam"), QVariant()}, {QStringLiteral("Rekening"), 11}}, {{QStringLiteral("Opmerking"), QStringLiteral("c")}}), 1);
    EXPECT_EQ(rij(1), QStringLiteral("|11|1.5|c"));
    EXPECT_EQ(db.count(T, {{QStringLiteral("Punten"), 4.0}, {QStringLiteral("Spelernummer"), 2}}), 1);
    EXPECT_EQ(db.deleteRows(T, {{QStringLiteral("Opmerking"), QStringLiteral("c")}, {QStringLiteral("Spelernummer"), 1}}), 1);
    EXPECT_EQ(db.count(T), 1);
}

TEST_F(DataLayer, UpdateDeleteAndNamedParameters)
{
    for (int i = 1; i <= 3; ++i)
        db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), i}, {QStringLiteral("Punten"), i * 1.0}});
    EXPECT_EQ(db.updateRows(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 2}}, {{QStringLiteral("Naam"), QStringLiteral("Berg")}}), 1);
    EXPECT_EQ(errorOf([&] { db.updateRows(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 2}}, {{QStringLiteral("Naam"), QStringLiteral("Bergman")}}); }), ErrorKind::Value);
    auto q = db.query(QStringLiteral("select Naam, Punten from spelers where Punten >= :DefMin order by SpelerNummer"));
    q.bind(QStringLiteral("DefMin"), 2.0);
    const auto rows = q.all();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].getString(u"Naam"), QStringLiteral("Berg"));
    EXPECT_EQ(db.deleteRows(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 3}}), 1);
    EXPECT_EQ(db.count(QStringLiteral("Spelers")), 2);
    EXPECT_EQ(db.count(QStringLiteral("Spelers"), {{QStringLiteral("Naam"), QVariant()}}), 1); // empty name matched as NULL
}

TEST_F(DataLayer, FailedTransactionLeavesNothingAndTransactionsNest)
{
    try {
        Transaction t(db);
        db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}});
        db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}}); // refused
        t.commit();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::KeyViolation);
    }
    EXPECT_EQ(db.count(QStringLiteral("Spelers")), 0);

    Transaction outer(db);
    db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}});
    {
        Transaction inner(db);
        db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 2}});
    } // inner undone
    outer.commit();
    EXPECT_EQ(db.count(QStringLiteral("Spelers")), 1);

    // A transaction undone leaves the file byte for byte as it was, its header's change counter too.
    const auto bytes = [this] {
        QFile f(db.path());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const QByteArray voor = bytes();
    {
        Transaction t(db);
        db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 3}});
        Transaction inner(db);
        db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 4}});
        inner.commit();
    }
    EXPECT_EQ(db.count(QStringLiteral("Spelers")), 1);
    EXPECT_EQ(bytes(), voor);
}

TEST_F(DataLayer, ColumnsAreAddedDroppedAndRetypedKeepingRowsAndIndexes)
{
    db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}, {QStringLiteral("Naam"), QStringLiteral("Bos")}});
    db.addColumn(QStringLiteral("spelers"), {QStringLiteral("Titel"), FieldType::Short});
    db.updateRows(QStringLiteral("Spelers"), {}, {{QStringLiteral("Titel"), 3}});
    db.alterColumn(QStringLiteral("Spelers"), FieldDef::text(QStringLiteral("naam"), 30));
    db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 2}, {QStringLiteral("Naam"), QStringLiteral("Veldhuis-Bakker")}});
    db.dropColumn(QStringLiteral("Spelers"), QStringLiteral("Datum"));

    const TableDef d = db.describe(QStringLiteral("Spelers"));
    EXPECT_EQ(d.field(QStringLiteral("Naam"))->size, 30);
    EXPECT_EQ(d.fields.back().name, QStringLiteral("Titel"));
    EXPECT_FALSE(d.field(QStringLiteral("Datum")));
    EXPECT_EQ(db.indexes(QStringLiteral("Spelers")), (QStringList{QStringLiteral("Primary"), QStringLiteral("NaamIndex")}));
    EXPECT_EQ(db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}})->getInt(u"Titel"), 3);
    EXPECT_EQ(errorOf([&] { db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}}); }), ErrorKind::KeyViolation);
    EXPECT_EQ(db.tables(), QStringList{QStringLiteral("Spelers")});
}

TEST_F(DataLayer, BackupIsAReadableCopyAndNeverTheDatabaseItself)
{
    db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}});
    const QString copy = t.path(QStringLiteral("copy.sqlite"));
    db.backupTo(copy);
    db.backupTo(copy); // replaces an earlier copy
    {
        Database other;
        other.open(copy, false);
        EXPECT_EQ(other.count(QStringLiteral("Spelers")), 1);
    }
    const qint64 size = QFile(db.path()).size();
    EXPECT_EQ(errorOf([&] { db.backupTo(t.path(QStringLiteral("./test.sqlite"))); }), ErrorKind::Open);
    QFile::link(db.path(), t.path(QStringLiteral("link.sqlite")));
    EXPECT_EQ(errorOf([&] { db.backupTo(t.path(QStringLiteral("link.sqlite"))); }), ErrorKind::Open);
    EXPECT_EQ(QFile(db.path()).size(), size);
    EXPECT_EQ(db.count(QStringLiteral("Spelers")), 1);
}

// A link planted under the backup's name (to a file outside its folder, to a name there that is not there yet) is
// replaced by the copy: what it points to is neither written nor made.
TEST_F(DataLayer, ALinkPlantedUnderTheBackupsNameIsReplacedNeverWrittenThrough)
{
    db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}});
    QTemporaryDir buiten;
    const QString elders = buiten.filePath(QStringLiteral("elders")), weg = buiten.filePath(QStringLiteral("weg"));
    {
        QFile f(elders);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("van een ander\n");
    }
    const QString copy = t.path(QStringLiteral("copy.sqlite"));
    for (const QString& doel : {elders, weg}) {
        SCOPED_TRACE(doel.toStdString());
        QFile::remove(copy);
        ASSERT_TRUE(QFile::link(doel, copy));
        db.backupTo(copy);
        EXPECT_FALSE(QFileInfo(copy).isSymLink());
        Database other;
        other.open(copy, false);
        EXPECT_EQ(other.count(QStringLiteral("Spelers")), 1);
    }
    QFile f(elders);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("van een ander\n"));
    EXPECT_EQ(QDir(buiten.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("elders")});
}

TEST_F(DataLayer, VacuumGivesBackTheSpaceOfDeletedRowsAndKeepsTheRest)
{
    const QString remark(2000, QLatin1Char('x'));
    {
        Transaction tr(db);
        for (int i = 1; i <= 400; ++i)
            db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), i}, {QStringLiteral("Opmerking"), remark}});
        tr.commit();
    }
    db.exec(QStringLiteral("DELETE FROM Spelers WHERE Spelernummer > 10"));
    const qint64 before = QFile(db.path()).size();
    ASSERT_GT(before, 400 * 2000); // deleting alone leaves the file as large
    db.vacuum();
    EXPECT_LT(QFile(db.path()).size(), before / 10);
    EXPECT_EQ(db.count(QStringLiteral("Spelers")), 10);
    EXPECT_EQ(db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 10}})->getString(u"Opmerking"), remark);
    EXPECT_EQ(db.indexes(QStringLiteral("Spelers")), (QStringList{QStringLiteral("Primary"), QStringLiteral("NaamIndex"), QStringLiteral("DatumIndex")}));
}

TEST_F(DataLayer, ABackupThatFailsLeavesTheOldCopyAndNoPartFile)
{
    db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}});
    const QString copy = t.path(QStringLiteral("backup/copy.sqlite"));
    QDir().mkpath(t.path(QStringLiteral("backup")));
    const QString part = Database::backupPartFile(copy);
    EXPECT_EQ(part, t.path(QStringLiteral("backup/.copy.sqlite.part")));
    QFile stale(part);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("what a killed backup left"); // VACUUM INTO would refuse a file that is not empty
    stale.close();
    db.backupTo(copy);
    EXPECT_FALSE(QFile::exists(part));
    QFile old(copy);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();

    // A copy cannot be made inside an open transaction: it fails after the part file was made.
    {
        Transaction open(db);
        db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 2}});
        EXPECT_EQ(errorOf([&] { db.backupTo(copy); }), ErrorKind::Sql);
    }
    EXPECT_EQ(QDir(t.path(QStringLiteral("backup"))).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("copy.sqlite")});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
}

TEST_F(DataLayer, PreparedStatementsAreReusedSafely)
{
    for (int i = 1; i <= 3; ++i)
        db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), i}, {QStringLiteral("Naam"), QStringLiteral("N%1").arg(i)}});
    // The same text walked inside its own walk: each walk keeps its own place.
    const QString sql = QStringLiteral("SELECT Spelernummer FROM Spelers ORDER BY Spelernummer");
    auto outer = db.query(sql);
    int pairs = 0;
    while (outer.next()) {
        auto inner = db.query(sql);
        while (inner.next())
            ++pairs;
    }
    EXPECT_EQ(pairs, 9);
    // A statement prepared before a table is rebuilt still finds the table after it.
    db.alterColumn(QStringLiteral("Spelers"), FieldDef::text(QStringLiteral("Naam"), 40));
    db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 4}, {QStringLiteral("Naam"), QStringLiteral("N4")}});
    EXPECT_EQ(db.count(QStringLiteral("Spelers")), 4);
    // Many transactions in a row (savepoints are named by depth) and a VACUUM after them.
    for (int i = 0; i < 50; ++i) {
        Transaction t(db);
        db.updateRows(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}}, {{QStringLiteral("Punten"), double(i)}});
        t.commit();
    }
    db.vacuum();
    EXPECT_DOUBLE_EQ(db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}})->getDouble(u"Punten"), 49.0);
}

// A field reads back as SQLite holds it: a whole number, a real, a text (an empty one stays a
// text), a blob, or empty; a null text is written as empty (NULL), an empty text as a text.
TEST_F(DataLayer, FieldsReadBackAsStored)
{
    const Row r = db.query(QStringLiteral("SELECT 7 AS a, 2.5 AS b, 'x' AS c, '' AS d, NULL AS e, x'0102' AS f")).all().at(0);
    EXPECT_EQ(r.value(0).typeId(), QMetaType::LongLong);
    EXPECT_EQ(r.value(1).typeId(), QMetaType::Double);
    EXPECT_EQ(r.value(2), QVariant(QStringLiteral("x")));
    EXPECT_EQ(r.value(3).typeId(), QMetaType::QString);
    EXPECT_FALSE(r.value(3).toString().isNull());
    EXPECT_TRUE(r.value(4).isNull());
    EXPECT_TRUE(r.getString(u"e").isNull());
    EXPECT_TRUE(r.isNull(u"d"));
    EXPECT_EQ(r.value(5).toByteArray(), QByteArray("\x01\x02", 2));
    EXPECT_EQ(r.column(u"c"), 2);

    db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}, {QStringLiteral("Naam"), QString()},
                                             {QStringLiteral("Opmerking"), QStringLiteral("")}});
    const Row t = db.query(QStringLiteral("SELECT typeof(Naam) AS n, typeof(Opmerking) AS o FROM Spelers")).all().at(0);
    EXPECT_EQ(t.getString(u"n"), QStringLiteral("null"));
    EXPECT_EQ(t.getString(u"o"), QStringLiteral("text"));
    // A name the statement lacks is ignored; a parameter left out is empty.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT :a IS NULL"), {{QStringLiteral("b"), 1}}).toInt(), 1);
}

// Each table and list of fields is prepared once and used again: the checks keep their order
// (a bad value before an unknown field, and the other way round), a condition with an empty value
// is matched with IS NULL and one with a value with =, and a list in other letters is the same list.
TEST_F(DataLayer, RepeatedWritesKeepTheirChecksAndConditions)
{
    for (int keer = 0; keer < 2; ++keer) {
        SCOPED_TRACE(keer);
        EXPECT_EQ(errorOf([&] {
                      db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 70000}, {QStringLiteral("Nope"), 1}});
                  }),
                  ErrorKind::Value);
        EXPECT_EQ(errorOf([&] {
                      db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Nope"), 1}, {QStringLiteral("Spelernummer"), 70000}});
                  }),
                  ErrorKind::Schema);
        EXPECT_EQ(errorOf([&] { (void)db.count(QStringLiteral("Spelers"), {{QStringLiteral("Nope"), 1}}); }), ErrorKind::Schema);
    }
    EXPECT_EQ(db.count(QStringLiteral("Spelers")), 0);

    for (int i = 1; i <= 4; ++i)
        db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), i},
                                                 {QStringLiteral("Naam"), i % 2 ? QVariant() : QVariant(QStringLiteral("N%1").arg(i))},
                                                 {QStringLiteral("Punten"), i * 0.5}});
    db.insertRow(QStringLiteral("spelers"), {{QStringLiteral("SPELERNUMMER"), QStringLiteral("5")},
                                             {QStringLiteral("NAAM"), 55}, {QStringLiteral("PUNTEN"), 3}});
    EXPECT_EQ(db.count(QStringLiteral("Spelers"), {{QStringLiteral("Naam"), QVariant()}}), 2);
    EXPECT_EQ(db.count(QStringLiteral("Spelers"), {{QStringLiteral("Naam"), QStringLiteral("N2")}}), 1);
    EXPECT_EQ(db.count(QStringLiteral("Spelers"), {{QStringLiteral("Naam"), QStringLiteral("55")}}), 1);
    EXPECT_EQ(db.updateRows(QStringLiteral("Spelers"), {{QStringLiteral("Naam"), QVariant()}}, {{QStringLiteral("Punten"), 9.0}}), 2);
    EXPECT_EQ(db.updateRows(QStringLiteral("Spelers"), {{QStringLiteral("Naam"), QStringLiteral("N4")}}, {{QStringLiteral("Punten"), 8.0}}), 1);
    EXPECT_DOUBLE_EQ(db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 3}})->getDouble(u"Punten"), 9.0);
    EXPECT_DOUBLE_EQ(db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 4}})->getDouble(u"Punten"), 8.0);
    EXPECT_DOUBLE_EQ(db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 2}})->getDouble(u"Punten"), 1.0);
    EXPECT_EQ(db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 5}})->getInt(u"Spelernummer"), 5);
    EXPECT_EQ(db.deleteRows(QStringLiteral("Spelers"), {{QStringLiteral("Naam"), QVariant()}}), 2);
    EXPECT_EQ(db.count(QStringLiteral("Spelers")), 3);
}

// A Float field keeps a value rounded to 15 significant digits, also where the layer takes a
// shorter way for values that have no more digits.
TEST_F(DataLayer, RealsAreStoredRoundedTo15SignificantDigits)
{
    const double waarden[] = {0.0, -0.0, 1.0, -3.0, 2.5, 0.25, -7.0625, 1.0 / 3, 0.1, 2.0 / 3 * 1e6,
                              1e11 - 0.5, 1e11 + 0.5, 123456789012.0625, 99999999999.9375, 1e-7, 1e20,
                              12345.678901234567, -0.000123456789012345678, 4503599627370497.0, 0.3 + 0.6};
    int nummer = 0;
    for (double w : waarden) {
        SCOPED_TRACE(w);
        db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), ++nummer}, {QStringLiteral("Punten"), w}});
        const double gelezen = db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), nummer}})->getDouble(u"Punten");
        EXPECT_EQ(gelezen, RoundTo15Significant(w));
        EXPECT_EQ(std::signbit(gelezen), std::signbit(RoundTo15Significant(w)));
    }
}

// A walk that fails halfway says so instead of ending as if the rows were all there; a query
// that outlives its database fails as one without a database.
TEST_F(DataLayer, FailuresWhileWalkingAreReported)
{
    db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}, {QStringLiteral("Rekening"), 5}});
    db.exec(QStringLiteral("INSERT INTO Spelers (Spelernummer, Rekening) VALUES (2, -9223372036854775807 - 1)"));
    auto q = db.query(QStringLiteral("SELECT abs(Rekening) FROM Spelers ORDER BY Spelernummer"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(errorOf([&] { q.next(); }), ErrorKind::Sql);

    auto open = db.query(QStringLiteral("SELECT 1 UNION ALL SELECT 2"));
    ASSERT_TRUE(open.next());
    const QString path = db.path();
    db.close();
    EXPECT_EQ(errorOf([&] { open.exec(); }), ErrorKind::Open);
    db.open(path, false);
    EXPECT_EQ(db.count(QStringLiteral("Spelers")), 2);
}

TEST(DatabaseInList, NumbersOnlyAndAnEmptyListMatchesNothing)
{
    EXPECT_EQ(inList({3, 7, -1}), QStringLiteral("(3, 7, -1)"));
    EXPECT_EQ(inList({}), QStringLiteral("(NULL)"));

    test::TempDb t;
    auto& db = t.db;
    db.exec(QStringLiteral("CREATE TABLE Getallen (N INTEGER)"));
    db.exec(QStringLiteral("INSERT INTO Getallen VALUES (3), (4), (NULL)"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Getallen WHERE N IN %1").arg(inList({3, 4}))).toInt(), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Getallen WHERE N IN %1").arg(inList({}))).toInt(), 0);
}

// A field read without making the row: its kind as stored, and its value where that is an integer (a number column
// stores a text that spells an integer as the integer).
TEST_F(DataLayer, FieldsReadInPlaceTellTheirKind)
{
    db.exec(QStringLiteral("Create Table Velden (N Integer, T Text)"));
    db.exec(QStringLiteral("Insert Into Velden Values (7, '7'), ('8', 'acht'), (1.5, Null), (Null, X'00'), (1099511627776, '')"));
    Query q = db.query(QStringLiteral("Select N, T From Velden Order By RowId"));
    std::vector<std::optional<qint64>> getallen;
    std::vector<Query::Kind> soorten;
    while (q.next())
        for (int k = 0; k < 2; ++k) {
            getallen.push_back(q.storedInteger(k));
            soorten.push_back(q.kind(k));
        }
    using K = Query::Kind;
    EXPECT_EQ(soorten, (std::vector<K>{K::Integer, K::Text, K::Integer, K::Text, K::Real, K::Null, K::Null, K::Blob, K::Integer, K::Text}));
    EXPECT_EQ(getallen, (std::vector<std::optional<qint64>>{7, {}, 8, {}, {}, {}, {}, {}, 1099511627776, {}}));
}

// A write trace names every table whose rows changed while it lived (a table emptied whole too, which SQLite
// otherwise empties without a row's notice), nested traces each their own, and the statements that wrote them; the
// tables a statement reads are those its subqueries read too, and one of which it reads no column.
TEST_F(DataLayer, WriteTracesAndTheTablesAStatementReads)
{
    db.exec(QStringLiteral("Create Table Ander (Sleutel Integer, Waarde Integer)"));
    db.exec(QStringLiteral("Create Table Derde (Sleutel Integer)"));
    db.exec(QStringLiteral("Insert Into Derde Values (1)"));
    {
        WriteTrace buiten(db);
        db.insertRow(QStringLiteral("Spelers"), {{"Spelernummer", 1}, {"Naam", "Jan"}});
        {
            WriteTrace binnen(db);
            db.exec(QStringLiteral("Update Ander Set Waarde = 1 Where Sleutel = 9")); // no row: nothing written
            db.exec(QStringLiteral("Delete From Derde"));
            EXPECT_EQ(binnen.tables(), (QSet<QString>{QStringLiteral("derde")}));
        }
        EXPECT_EQ(buiten.tables(), (QSet<QString>{QStringLiteral("spelers"), QStringLiteral("derde")}));
    }
    WriteTrace later(db);
    db.exec(QStringLiteral("Insert Into Ander Values (1, 2)"));
    EXPECT_EQ(later.tables(), (QSet<QString>{QStringLiteral("ander")}));
    // And the statements that wrote, each once in the order of their first row: an update that writes the value
    // that stood is one, a statement that wrote no row none, the rows of a trigger its statement's.
    {
        db.exec(QStringLiteral("Create Trigger Volg After Update On Derde Begin Update Ander Set Waarde = Waarde; End"));
        db.exec(QStringLiteral("Insert Into Derde Values (4)"));
        const QString zelfde = QStringLiteral("Update Ander Set Waarde = Waarde Where Sleutel = 1");
        const QString derde = QStringLiteral("Update Derde Set Sleutel = Sleutel");
        WriteTrace schrijvers(db);
        db.exec(zelfde);
        db.exec(QStringLiteral("Update Ander Set Waarde = 1 Where Sleutel = 9"));
        db.exec(zelfde);
        db.exec(derde);
        EXPECT_EQ(schrijvers.statements(), (QStringList{zelfde, derde}));
        EXPECT_EQ(schrijvers.tables(), (QSet<QString>{QStringLiteral("ander"), QStringLiteral("derde")}));
        db.exec(QStringLiteral("Drop Trigger Volg"));
        db.exec(QStringLiteral("Delete From Derde"));
    }

    EXPECT_EQ(db.tablesRead(QStringLiteral("Select Naam From Spelers l Where Exists (Select 1 From Ander) "
                                           "And l.Spelernummer In (Select Count(*) From Derde)")),
              (QSet<QString>{QStringLiteral("spelers"), QStringLiteral("ander"), QStringLiteral("derde")}));
    EXPECT_EQ(errorOf([&] { db.tablesRead(QStringLiteral("Select * From Geen")); }), ErrorKind::Sql);
    // The statement prepared to be read leaves the connection as it was: statements run as before.
    EXPECT_EQ(db.scalar(QStringLiteral("Select Count(*) From Ander")).toInt(), 1);
    // And the seasons of the rows it wrote, a row's before and after an update, none of a season that is no number;
    // a row of a table without the column and without a key (Ander) may reach every season the tables hold.
    db.exec(QStringLiteral("Create Table Seizoen (Sleutel Integer, JAAR Integer)"));
    db.exec(QStringLiteral("Insert Into Seizoen Values (1, 2020), (2, 2021), (3, 2022), (4, 'geen'), (5, 2023)"));
    {
        WriteTrace seizoenen(db);
        db.exec(QStringLiteral("Update Seizoen Set Jaar = 2026 Where Sleutel = 1"));
        db.exec(QStringLiteral("Delete From Seizoen Where Sleutel In (2, 4)"));
        db.exec(QStringLiteral("Insert Into Seizoen Values (6, 2027)"));
        db.exec(QStringLiteral("Update Seizoen Set Sleutel = 7 Where Sleutel = 6"));
        EXPECT_EQ(seizoenen.seasons(), (std::set<int>{2020, 2021, 2026, 2027}));
        db.exec(QStringLiteral("Insert Into Ander Values (2024, 2025)"));
        EXPECT_EQ(seizoenen.seasons(), (std::set<int>{2020, 2021, 2022, 2023, 2026, 2027}));
    }
    EXPECT_EQ(later.seasons(), (std::set<int>{2020, 2021, 2022, 2023, 2026, 2027}));
    // The same of column Groep, and whether every row written held a whole number there.
    db.exec(QStringLiteral("Create Table Competitie (Groep Integer, Naam Text)"));
    db.exec(QStringLiteral("Insert Into Competitie Values (1, 'a'), (2, 'b')"));
    WriteTrace groepen(db);
    db.exec(QStringLiteral("Update Competitie Set Groep = 3 Where Groep = 1"));
    db.exec(QStringLiteral("Delete From Competitie Where Groep = 2"));
    EXPECT_EQ(groepen.groups(), (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(groepen.groupsWhole());
    db.exec(QStringLiteral("Insert Into Competitie Values (Null, 'c')"));
    EXPECT_FALSE(groepen.groupsWhole());
}

// The seasons and groups of the rows inserted, read when the trace is asked: of rows a statement inserts, of the
// program's own inserts (the values they bind), of an insert that leaves the group to the column's default, of a
// trigger's insert into the same table beside the row that fired it, and of a row moved to another season after.
TEST_F(DataLayer, WriteTracesNameTheSeasonsAndGroupsOfRowsInserted)
{
    db.exec(QStringLiteral("Create Table Uitslag (Lid Integer, Groep Integer Default 7, Jaar Integer)"));
    db.exec(QStringLiteral("Create Trigger Kopie After Insert On Uitslag When New.Lid = 99 "
                           "Begin Insert Into Uitslag (Lid, Groep, Jaar) Values (98, 5, 2030); End"));
    const auto rij = [this](int lid, const QVariant& groep, const QVariant& jaar) {
        db.insertRow(QStringLiteral("Uitslag"), {{"Lid", lid}, {"Groep", groep}, {"Jaar", jaar}});
    };
    struct Geval {
        const char* wat;
        std::function<void()> schrijf;
        std::set<int> seizoenen, groepen;
        bool heel;
    };
    const Geval gevallen[] = {
        {"one statement, two seasons and groups", [&] { db.exec(QStringLiteral("Insert Into Uitslag Values (1, 1, 2020), (2, 2, 2021)")); },
         {2020, 2021}, {1, 2}, true},
        {"a row without a group", [&] { db.exec(QStringLiteral("Insert Into Uitslag Values (3, Null, 2022)")); }, {2022}, {}, false},
        {"the program's own inserts", [&] { rij(4, 3, 2023); rij(5, QVariant(), QVariant()); }, {2023}, {3}, false},
        {"the group left to its default", [&] { db.insertRow(QStringLiteral("Uitslag"), {{"Lid", 6}, {"Jaar", 2024}}); }, {2024}, {7}, true},
        {"a trigger's insert into the same table", [&] { rij(99, 4, 2025); }, {2025, 2030}, {4, 5}, true},
        {"a row moved to another season", [&] { rij(8, 1, 2026); db.exec(QStringLiteral("Update Uitslag Set Jaar = 2027 Where Lid = 8")); },
         {2026, 2027}, {1}, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const WriteTrace spoor(db);
        g.schrijf();
        EXPECT_EQ(spoor.seasons(), g.seizoenen);
        EXPECT_EQ(spoor.groups(), g.groepen);
        EXPECT_EQ(spoor.groupsWhole(), g.heel);
    }
}

// A row of a table without a season reaches the seasons of the rows that name its key in a column of the key's name
// (the program's primary index, or the table's own primary key), as they stand when the trace is asked: a team row
// added, removed, renumbered or renamed reaches the seasons of the members of both its numbers; a row no member
// names reaches none; a key that is no whole number, or a table without a key, every season the tables hold. A
// trace that watches columns counts the rows of such a table only where a watched column changed.
TEST_F(DataLayer, WriteTracesReachTheSeasonsOfTheRowsThatNameARowWithoutASeason)
{
    db.exec(QStringLiteral("Create Table Team (Teamnummer Integer, Naam Text, Borden Integer)"));
    db.exec(QStringLiteral("Create Unique Index Team_Primary On Team (Teamnummer)"));
    db.exec(QStringLiteral("Create Table Persoon (Nummer Integer Primary Key, Naam Text)"));
    db.exec(QStringLiteral("Create Table Lid (Lid Integer, Jaar Integer, Teamnummer Integer, Nummer Integer)"));
    db.exec(QStringLiteral("Create Table Notitie (Tekst Text)"));
    db.exec(QStringLiteral("Insert Into Team Values (1, 'Een', 4), (2, 'Twee', 4), (3, 'Drie', 4)"));
    db.exec(QStringLiteral("Insert Into Persoon Values (10, 'Jan'), (11, 'Piet')"));
    db.exec(QStringLiteral("Insert Into Lid Values (1, 2020, 1, 10), (2, 2021, 1, 11), (3, 2022, 2, 10), (4, 2023, 0, 12)"));
    struct Geval {
        const char* wat;
        std::initializer_list<const char*> sql;
        std::set<int> seizoenen;
        bool bewaakt = false; // in a trace that watches Team.Naam alone
    };
    const Geval gevallen[] = {
        {"a team removed", {"Delete From Team Where Teamnummer = 1"}, {2020, 2021}},
        {"a team added", {"Insert Into Team Values (4, 'Vier', 4)", "Update Lid Set Teamnummer = 4 Where Lid = 4"}, {2023}},
        {"a team renumbered", {"Update Team Set Teamnummer = 7 Where Teamnummer = 2"}, {2022}},
        {"a team no member names", {"Update Team Set Naam = 'Drie!' Where Teamnummer = 3"}, {}},
        {"a person by the table's own key", {"Update Persoon Set Naam = 'Joop' Where Nummer = 10"}, {2020, 2022}},
        {"a key that is no whole number", {"Insert Into Team Values ('vijf', 'Vijf', 4)"}, {2020, 2021, 2022, 2023}},
        {"a table without a key", {"Insert Into Notitie Values ('x')"}, {2020, 2021, 2022, 2023}},
        {"a watched column renamed", {"Update Team Set Naam = 'Een!' Where Teamnummer = 1"}, {2020, 2021}, true},
        {"an unwatched column changed", {"Update Team Set Borden = 6 Where Teamnummer = 1"}, {}, true},
    };
    const ColumnsRead watched{{QStringLiteral("team"), {QStringLiteral("naam")}}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Transaction t(db); // undone
        std::optional<WriteTrace> spoor;
        if (g.bewaakt)
            spoor.emplace(db, watched);
        else
            spoor.emplace(db);
        for (const char* sql : g.sql)
            db.exec(QString::fromUtf8(sql));
        EXPECT_EQ(spoor->seasons(), g.seizoenen);
    }
}

// A trace that watches columns sees every write that may change what they hold, and no other: an update of other
// columns or of the value that stood changes nothing; a value changed, a row added, removed, replaced or given
// another row id, a table emptied, a trigger's update and one of a statement prepared before the trigger each do.
// The columns a statement reads: those of its subqueries too, and a table of which it reads none.
TEST_F(DataLayer, ColumnWatchingTracesSeeEveryChangeOfAWatchedColumn)
{
    db.exec(QStringLiteral("Create Table Ander (Sleutel Integer, Waarde Integer, Jaar Integer)"));
    db.exec(QStringLiteral("Insert Into Ander Values (1, 10, 2020), (2, 20, 2021)"));
    db.insertRow(QStringLiteral("Spelers"), {{"Spelernummer", 1}, {"Naam", "Jan"}, {"Rekening", 5}});
    db.insertRow(QStringLiteral("Spelers"), {{"Spelernummer", 2}, {"Naam", "Piet"}, {"Rekening", 6}});
    struct Geval {
        const char* wat;
        const char* vooraf; // before the trace
        std::initializer_list<const char*> sql;
        bool naam, ander;        // whether Spelers.Naam and Ander.Waarde changed
        std::set<int> seizoenen; // of the changes that count ({-1}: not asked)
        // The rows of Spelers and Ander by their row ids, inserted (+) and updated (~), or "weg" where one went
        const char* spelersRijen;
        const char* anderRijen;
    };
    const char* hernoem = "Create Trigger T After Update Of Jaar On Ander Begin Update Spelers Set Naam = 'Klaas'; End";
    const Geval gevallen[] = {
        {"other columns", nullptr, {"Update Spelers Set Rekening = 7, Opmerking = 'x'", "Update Ander Set Jaar = 2030"}, false, false, {}, "+ ~", "+ ~"},
        {"the value that stood", nullptr, {"Update Spelers Set Naam = Naam, Rekening = 8", "Update Ander Set Waarde = 10 Where Sleutel = 1"}, false, false, {}, "+ ~", "+ ~"},
        {"another value", nullptr, {"Update Spelers Set Rekening = 9, Naam = 'Kees' Where Spelernummer = 2", "Update Ander Set Waarde = 11, Jaar = 2022 Where Sleutel = 1"}, true, true, {2020, 2022}, "+ ~2", "+ ~1"},
        {"a row added", nullptr, {"Insert Into Ander Values (3, 30, 2023)"}, false, true, {2023}, "+ ~", "+3 ~"},
        {"a row removed", nullptr, {"Delete From Ander Where Sleutel = 2"}, false, true, {2021}, "+ ~", "weg"},
        {"a table emptied", nullptr, {"Delete From Spelers"}, true, false, {}, "weg", "+ ~"},
        {"a row replaced by the same", nullptr, {"Insert Or Replace Into Spelers (Spelernummer, Naam, Rekening) Values (1, 'Jan', 5)"}, true, false, {}, "weg", "+ ~"},
        {"an upsert", nullptr, {"Insert Into Spelers (Spelernummer, Naam) Values (1, 'Jan') On Conflict (Spelernummer) Do Update Set Naam = 'Joop'"}, true, false, {}, "+ ~1", "+ ~"},
        {"another row id", nullptr, {"Update Ander Set RowId = 9 Where Sleutel = 1"}, false, true, {2020}, "+ ~", "weg"},
        {"a trigger", hernoem, {"Update Ander Set Jaar = 2031"}, true, false, {}, "+ ~1,2", "+ ~"},
        {"a statement prepared before the trigger",
         "Create Trigger T After Update Of Rekening On Spelers Begin Update Spelers Set Naam = 'Klaas' Where Spelernummer = New.Spelernummer; End",
         {"Update Spelers Set Rekening = 7, Opmerking = 'x'"}, true, false, {}, "+ ~1,2", "+ ~"},
        {"a schema changed under the trace", nullptr, {"Alter Table Ander Add Column Extra Integer", "Update Ander Set Extra = 1"}, false, true, {-1}, "weg", "weg"},
    };
    const ColumnsRead watched{{QStringLiteral("spelers"), {QStringLiteral("naam")}}, {QStringLiteral("ander"), {QStringLiteral("waarde")}}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Transaction t(db); // undone
        if (g.vooraf)
            db.exec(QString::fromUtf8(g.vooraf));
        WriteTrace spoor(db, watched);
        for (const char* sql : g.sql)
            db.exec(QString::fromUtf8(sql));
        EXPECT_EQ(spoor.changed(QStringLiteral("Spelers"), {QStringLiteral("naam")}), g.naam);
        EXPECT_EQ(spoor.changed(QStringLiteral("Ander"), {QStringLiteral("waarde"), QString()}), g.ander);
        if (g.seizoenen != std::set<int>{-1})
            EXPECT_EQ(spoor.seasons(), g.seizoenen);
        const auto rijen = [&](const char* tabel) {
            const std::optional<WriteTrace::Rows> r = spoor.rows(QString::fromLatin1(tabel));
            if (!r)
                return QStringLiteral("weg");
            const auto lijst = [](const std::vector<long long>& ids) {
                QStringList l;
                for (const long long id : ids)
                    l << QString::number(id);
                return l.join(QLatin1Char(','));
            };
            return QLatin1Char('+') + lijst(r->inserted) + QStringLiteral(" ~") + lijst(r->updated);
        };
        EXPECT_EQ(rijen("Spelers"), QString::fromLatin1(g.spelersRijen));
        EXPECT_EQ(rijen("Ander"), QString::fromLatin1(g.anderRijen));
        // A column it does not watch, and a table it does not watch, count where they were written.
        EXPECT_EQ(spoor.changed(QStringLiteral("Spelers"), {QStringLiteral("rekening")}), spoor.tables().contains(QStringLiteral("spelers")));
    }
    EXPECT_EQ(db.columnsRead(QStringLiteral("Select Naam From Spelers Where Spelernummer In (Select Count(*) From Ander)")),
              (ColumnsRead{{QStringLiteral("spelers"), {QStringLiteral("naam"), QStringLiteral("spelernummer")}},
                           {QStringLiteral("ander"), {QString()}}}));
}

// A trace keeps, of the rows that stood before it, what the columns it keeps held before its first update of them:
// the first value of a row updated twice, the value of a row given the value it held, none of a row it inserted and
// then updated, and none of a column the table lacks.
TEST_F(DataLayer, WriteTracesKeepWhatTheRowsUpdatedHeldBefore)
{
    db.exec(QStringLiteral("Create Table Ander (Sleutel Integer, Waarde Integer, Jaar Integer)"));
    db.exec(QStringLiteral("Insert Into Ander Values (1, 10, 2020), (2, 20, 2020), (3, 30, 2020)"));
    const ColumnsRead watched{{QStringLiteral("ander"), {QStringLiteral("waarde"), QStringLiteral("jaar")}}};
    const ColumnsRead kept{{QStringLiteral("ander"), {QStringLiteral("waarde"), QStringLiteral("geen")}}};
    Transaction t(db); // undone
    WriteTrace spoor(db, watched, kept);
    db.exec(QStringLiteral("Update Ander Set Waarde = 11 Where Sleutel = 1"));
    db.exec(QStringLiteral("Update Ander Set Waarde = 12 Where Sleutel = 1"));
    db.exec(QStringLiteral("Update Ander Set Waarde = 20 Where Sleutel = 2"));
    db.exec(QStringLiteral("Update Ander Set Jaar = 2021 Where Sleutel = 3")); // a column it does not keep
    db.exec(QStringLiteral("Insert Into Ander Values (4, 40, 2020)"));
    db.exec(QStringLiteral("Update Ander Set Waarde = 41 Where Sleutel = 4"));
    const std::optional<WriteTrace::Rows> r = spoor.rows(QStringLiteral("ander"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->keptColumns, std::vector<QString>{QStringLiteral("waarde")});
    const std::vector<std::pair<long long, std::vector<QVariant>>> voor{
        {1, {QVariant(10LL)}}, {2, {QVariant(20LL)}}, {3, {QVariant(30LL)}}};
    EXPECT_EQ(r->before, voor);
    // A row that went leaves the trace unable to tell the rows apart: none are given.
    db.exec(QStringLiteral("Delete From Ander Where Sleutel = 2"));
    EXPECT_FALSE(spoor.rows(QStringLiteral("ander")));
}

// The tables' layouts, which the traces read once per catalogue, follow each file's own: two files whose tables of
// one name hold their columns in another order, one of them changed while a connection holds it, and a file whose
// catalogue reads as another's, each traced by its own positions.
TEST_F(DataLayer, WriteTracesReadEachFilesOwnLayout)
{
    QTemporaryDir dir;
    const auto maak = [&](const QString& naam, const char* tabel) {
        Database d;
        d.open(dir.filePath(naam));
        d.exec(QString::fromLatin1(tabel));
        d.exec(QStringLiteral("Insert Into Plaats (Sleutel, Jaar, Groep) Values (1, 2020, 1)"));
        d.close();
    };
    maak(QStringLiteral("a.sqlite"), "Create Table Plaats (Sleutel Integer, Jaar Integer, Groep Integer)");
    maak(QStringLiteral("b.sqlite"), "Create Table Plaats (Groep Integer, Sleutel Integer, Jaar Integer)");
    maak(QStringLiteral("c.sqlite"), "Create Table Plaats (Sleutel Integer, Jaar Integer, Groep Integer)");
    const auto spoor = [&](Database& d, const char* sql) {
        const WriteTrace t(d);
        d.exec(QString::fromLatin1(sql));
        return std::pair{t.seasons(), t.groups()};
    };
    using Uit = std::pair<std::set<int>, std::set<int>>;
    for (const char* naam : {"a.sqlite", "b.sqlite", "c.sqlite"}) {
        SCOPED_TRACE(naam);
        Database d;
        d.open(dir.filePath(QString::fromLatin1(naam)));
        EXPECT_EQ(spoor(d, "Update Plaats Set Jaar = 2021, Groep = 2 Where Sleutel = 1"), (Uit{{2020, 2021}, {1, 2}}));
        EXPECT_EQ(spoor(d, "Insert Into Plaats (Sleutel, Jaar, Groep) Values (2, 2022, 3)"), (Uit{{2022}, {3}}));
    }
    // The table made anew under a connection that traced it: the columns at their new places.
    Database d;
    d.open(dir.filePath(QStringLiteral("a.sqlite")));
    EXPECT_EQ(spoor(d, "Update Plaats Set Jaar = 2023 Where Sleutel = 1"), (Uit{{2021, 2023}, {2}}));
    d.exec(QStringLiteral("Drop Table Plaats"));
    d.exec(QStringLiteral("Create Table Plaats (Jaar Integer, Groep Integer, Sleutel Integer)"));
    d.exec(QStringLiteral("Insert Into Plaats Values (2024, 4, 1)"));
    EXPECT_EQ(spoor(d, "Update Plaats Set Jaar = 2025, Groep = 5 Where Sleutel = 1"), (Uit{{2024, 2025}, {4, 5}}));
    // And another connection of the changed file.
    Database e;
    e.open(dir.filePath(QStringLiteral("a.sqlite")));
    EXPECT_EQ(spoor(e, "Update Plaats Set Jaar = 2026 Where Sleutel = 1"), (Uit{{2025, 2026}, {5}}));
}
