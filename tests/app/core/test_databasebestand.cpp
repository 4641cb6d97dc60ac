// The database of a new installation, made from the shipped text and list files.
#include "app/core/databasebestand.h"
#include "app/texts/tekstbestanden.h"
#include "shippedtexts.h"
#include "testsupport.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace club;

namespace {

// Runs OpenOfMaakDatabase on real files in a temporary folder: a first start that makes the
// database, a start that fails halfway, and a file that is no database. The fixture prepares an
// empty database folder and points the program folder at the shipped data. A test changes the
// folder's content or the program folder before the call, then looks at both the connection and
// the file left behind.
struct NewInstallation : ::testing::Test {
    QTemporaryDir dir;
    Mappen m;
    db::Database db;
    void SetUp() override
    {
        m.DBPath = dir.filePath(QStringLiteral("db/"));
        // QTemporaryDir makes just its own folder, so the db folder below it has to be made here.
        QDir().mkpath(m.DBPath);
        m.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    }
};

} // namespace

TEST_F(NewInstallation, MakesEveryTableWithTextsListsAndAccountsThenOpensIt)
{
    ASSERT_EQ(OpenOfMaakDatabase(TProgramma::Schaken, m, db, 2026), DatabaseStatus::Aangemaakt);
    EXPECT_EQ(db.path(), m.DBPath + QStringLiteral("Tesmar.sqlite"));
    EXPECT_EQ(db.tables().size(), 39);
    EXPECT_EQ(db.count(QStringLiteral("Teksten")), ShippedTextRows);
    EXPECT_GT(db.count(QStringLiteral("Teksten"), {{QStringLiteral("Taal"), 2}}), 0);
    EXPECT_GT(db.count(QStringLiteral("ItemsInLijst")), 0);
    EXPECT_GT(db.count(QStringLiteral("LijstItems")), 100);
    EXPECT_EQ(db.count(QStringLiteral("Rekening"), {{QStringLiteral("Jaar"), 2026}}), 21);
    EXPECT_EQ(db.count(QStringLiteral("Algemeen")), 0); // the settings records make their own rows
    db.close();
    // The same file is now found and opened. The year 2027 has no effect on it: the accounts made
    // for 2026 get no counterparts.
    EXPECT_EQ(OpenOfMaakDatabase(TProgramma::Schaken, m, db, 2027), DatabaseStatus::Geopend);
    EXPECT_EQ(db.count(QStringLiteral("Rekening"), {{QStringLiteral("Jaar"), 2027}}), 0);
}

TEST_F(NewInstallation, WithoutTheTextFileNoHalfDatabaseIsLeft)
{
    QTemporaryDir prog;
    // The lists are present and the texts are not, so the failure comes from the text file alone.
    QFile::copy(QStringLiteral(TM_DATA_DIR "/Lijsten.xml"), prog.filePath(QStringLiteral("Lijsten.xml")));
    m.ProgrammaMap = prog.path() + QLatin1Char('/');
    EXPECT_THROW(OpenOfMaakDatabase(TProgramma::Dammen, m, db, 2026), BestandFout);
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(QFile::exists(m.DBPath + QStringLiteral("Dorvalen.sqlite")));
}

TEST_F(NewInstallation, AFileThatIsNotADatabaseIsReportedAndLeftAlone)
{
    QFile f(m.DBPath + QStringLiteral("Tesmar.sqlite"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray letter("This is a letter to the club, not a database.\n");
    f.write(letter);
    // Closing flushes the letter to disk before the database code opens the same path.
    f.close();
    try {
        OpenOfMaakDatabase(TProgramma::Schaken, m, db, 2026);
        // Reached when nothing was thrown; without it a silent success would pass the test.
        FAIL() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::NotADatabase);
    }
    EXPECT_EQ(QFile(f.fileName()).size(), letter.size());
}
