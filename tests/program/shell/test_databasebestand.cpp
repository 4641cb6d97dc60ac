// The database of a new installation, made from the shipped text and list files.
#include "program/shell/databasebestand.h"
#include "app/texts/tekstbestanden.h"
#include "shippedtexts.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace club;

namespace {

// Each test puts something, or nothing, under the database's name in a temporary folder, calls
// OpenOfMaakDatabase and checks the result on disk. The status tells a database that was made from
// one that was opened or belongs to another program, while a missing source file or a file that is
// no database arrives as an exception. Folder listings include hidden files, so a journal or
// half-made file left behind would show up too.
int mode(const QString& path)
{
    struct stat st {};
    // The mask drops the file type and keeps the permission bits. A failed stat gives -1, which
    // equals no expected mode.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}


void Schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    // An ASSERT needs a function returning void and leaves only this helper: the failure is
    // recorded, but the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

struct NewInstallation : ::testing::Test {
    QTemporaryDir dir;
    Mappen m;
    db::Database db;
    void SetUp() override
    {
        // The closing slash is needed, because the file name is appended to DBPath as it stands.
        m.DBPath = dir.filePath(QStringLiteral("db/"));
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
    // The accounts are made for the year passed in, here 2026.
    EXPECT_EQ(db.count(QStringLiteral("Rekening"), {{QStringLiteral("Jaar"), 2026}}), 21);
    EXPECT_EQ(db.count(QStringLiteral("Algemeen")), 0); // the settings records make their own rows
    EXPECT_EQ(mode(db.path()), 0600); // it holds passwords
    EXPECT_EQ(QDir(m.DBPath).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Tesmar.sqlite")});
    db.close();
    // The same folder is used again, so this call finds the file made above. Opening makes no
    // accounts for the year passed in, so 2027 has none.
    EXPECT_EQ(OpenOfMaakDatabase(TProgramma::Schaken, m, db, 2027), DatabaseStatus::Geopend);
    EXPECT_EQ(db.count(QStringLiteral("Rekening"), {{QStringLiteral("Jaar"), 2027}}), 0);
}

TEST_F(NewInstallation, WithoutTheTextFileNoHalfDatabaseIsLeft)
{
    QTemporaryDir prog;
    // Only the list file is copied, so the creation fails on the missing text file.
    QFile::copy(QStringLiteral(TM_DATA_DIR "/Lijsten.xml"), prog.filePath(QStringLiteral("Lijsten.xml")));
    m.ProgrammaMap = prog.path() + QLatin1Char('/');
    EXPECT_THROW(OpenOfMaakDatabase(TProgramma::Dammen, m, db, 2026), BestandFout);
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(QDir(m.DBPath).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(NewInstallation, WhatAnInterruptedCreationLeftIsMadeAnew)
{
    const QString bestand = m.DBPath + QStringLiteral("Tesmar.sqlite");
    // A kill during the creation leaves the half-made file under its own name (and its journal);
    // an older version left an empty file, or an empty database, under the database's name.
    Schrijf(NieuwDatabaseBestand(bestand), "half a database");
    Schrijf(NieuwDatabaseBestand(bestand) + QStringLiteral("-journal"), "its journal");
    // Each entry prepares one leftover under the database's own name, just before its round. The
    // half-made file and its journal are there for the first round only.
    const std::function<void()> restanten[] = {
        [&] { Schrijf(bestand, QByteArray()); },
        [&] {
            // The local database closes at the end of the lambda, so the file is finished before
            // OpenOfMaakDatabase looks at it.
            db::Database leeg;
            leeg.open(bestand);
            leeg.exec(QStringLiteral("PRAGMA user_version = 7")); // a header, but no table
        },
    };
    for (const auto& restant : restanten) {
        restant();
        ASSERT_EQ(OpenOfMaakDatabase(TProgramma::Schaken, m, db, 2026), DatabaseStatus::Aangemaakt);
        EXPECT_EQ(db.path(), bestand);
        EXPECT_EQ(db.tables().size(), 39);
        EXPECT_EQ(QDir(m.DBPath).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Tesmar.sqlite")});
        db.close();
        // The finished database has to go, or the next round would start from it and not from its
        // own leftover.
        QFile::remove(bestand);
    }
}

TEST_F(NewInstallation, AnotherProgramsDatabaseIsLeftClosedAndAsItWas)
{
    const QString bestand = m.DBPath + QStringLiteral("Tesmar.sqlite");
    {
        db::Database ander;
        ander.open(bestand);
        ander.exec(QStringLiteral("CREATE TABLE Contacts (Name TEXT)"));
        ander.exec(QStringLiteral("INSERT INTO Contacts VALUES ('Jansen')"));
    }
    // The block above has closed the other database by now, so these are its final bytes.
    const QByteArray voor = test::FileBytes(bestand);
    EXPECT_EQ(OpenOfMaakDatabase(TProgramma::Schaken, m, db, 2026), DatabaseStatus::Vreemd);
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(test::FileBytes(bestand), voor);
}

TEST_F(NewInstallation, AnOlderDatabaseOthersCouldReadBecomesPrivate)
{
    ASSERT_EQ(OpenOfMaakDatabase(TProgramma::Schaken, m, db, 2026), DatabaseStatus::Aangemaakt);
    db.close();
    const QString bestand = m.DBPath + QStringLiteral("Tesmar.sqlite");
    ASSERT_EQ(::chmod(QFile::encodeName(bestand).constData(), 0644), 0);
    // The status must be Geopend: the permissions are put right on the existing file, without
    // making a new database.
    ASSERT_EQ(OpenOfMaakDatabase(TProgramma::Schaken, m, db, 2026), DatabaseStatus::Geopend);
    EXPECT_EQ(mode(bestand), 0600);
}

TEST_F(NewInstallation, AFileThatIsNotADatabaseIsReportedAndLeftAlone)
{
    QFile f(m.DBPath + QStringLiteral("Tesmar.sqlite"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray letter("This is a letter to the club, not a database.\n");
    f.write(letter);
    // The text must be on disk before the call, since a buffered write would leave an empty file,
    // which counts as a leftover to be made anew.
    f.close();
    try {
        OpenOfMaakDatabase(TProgramma::Schaken, m, db, 2026);
        FAIL() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::NotADatabase);
    }
    EXPECT_EQ(QFile(f.fileName()).size(), letter.size());
}
