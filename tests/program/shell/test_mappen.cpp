// Folders from the settings file at start: defaults, fall-backs and the backup number.
#include "app/state/mappen.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace club;

namespace {

// BepaalMappen is run on a settings file in a temporary home, and both the folders it fills in and
// the values it leaves in the settings are checked. The documents and program folders are set
// beforehand, since the defaults come from the documents folder. Folders come back with a closing
// slash, even where the stored text has none.
struct Start : ::testing::Test {
    QTemporaryDir home;
    // Members are initialised in the order they are declared, so home must stay above settings,
    // whose path is made from it.
    SettingsFile settings{home.filePath(QStringLiteral("config/Tesmar.ini"))};
    Mappen m;
    void SetUp() override
    {
        QDir(home.path()).mkpath(QStringLiteral("docs"));
        QDir(home.path()).mkpath(QStringLiteral("prog"));
        m.DocumentenMap = home.filePath(QStringLiteral("docs"));
        m.ProgrammaMap = home.filePath(QStringLiteral("prog"));
    }
    QString docs(const QString& sub = {}) const { return home.filePath(QStringLiteral("docs/")) + sub; }
};

} // namespace

TEST_F(Start, FirstRunFillsInTheDefaultsAndCreatesTheDatabaseFolder)
{
    ASSERT_EQ(BepaalMappen(TProgramma::Schaken, settings, m), MappenFout::Geen);
    EXPECT_EQ(m.DBPath, docs(QStringLiteral("Tesmar/")));
    EXPECT_TRUE(QDir(m.DBPath).exists());
    EXPECT_EQ(m.FilePath, docs());
    EXPECT_EQ(m.WebsitePath, docs());
    EXPECT_EQ(m.ExportPath, docs());
    // The backup folder has no default and stays empty until one is set.
    EXPECT_EQ(m.DBBackupPath, QString());
    EXPECT_EQ(m.DBBackupNr, QStringLiteral("1"));
    EXPECT_EQ(settings.value(SettingsFile::DBPath), docs(QStringLiteral("Tesmar/")));
    EXPECT_EQ(settings.value(SettingsFile::ExportPath), docs());

    Mappen d = m;
    BepaalMappen(TProgramma::Dammen, settings, d); // the stored folder stays, whatever the edition
    EXPECT_EQ(d.DBPath, docs(QStringLiteral("Tesmar/")));
}

TEST_F(Start, BackupNumberGoesRoundOneToNine)
{
    // The number goes up by one at each call and returns to 1 after 9. An empty text, "x" and "0"
    // are not in 1 to 9 and start again at 1.
    const std::pair<const char*, const char*> cases[] = {{"", "1"}, {"1", "2"}, {"8", "9"}, {"9", "1"}, {"x", "1"}, {"0", "1"}};
    for (const auto& [stored, next] : cases) {
        settings.setValue(SettingsFile::DBBackupNr, QString::fromLatin1(stored));
        ASSERT_EQ(BepaalMappen(TProgramma::Schaken, settings, m), MappenFout::Geen);
        EXPECT_EQ(m.DBBackupNr, QString::fromLatin1(next)) << stored;
        // The new number is stored at once, so the next start counts on from it.
        EXPECT_EQ(settings.value(SettingsFile::DBBackupNr), QString::fromLatin1(next));
    }
}

TEST_F(Start, AFolderThatCannotBeUsedFallsBackAndIsCorrected)
{
    // No folder can be made below an ordinary file, whatever rights the user running the test has.
    QFile blocker(home.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    settings.setValue(SettingsFile::FilePath, home.filePath(QStringLiteral("file/sub"))); // under a file
    // A relative folder is not accepted either and gives way to the documents folder.
    settings.setValue(SettingsFile::ExportPath, QStringLiteral("relative/folder"));
    settings.setValue(SettingsFile::WebsitePath, home.filePath(QStringLiteral("site")));
    settings.setValue(SettingsFile::DBBackupPath, home.filePath(QStringLiteral("backup")));
    ASSERT_EQ(BepaalMappen(TProgramma::Schaken, settings, m), MappenFout::Geen);
    EXPECT_EQ(m.FilePath, docs());
    EXPECT_EQ(settings.value(SettingsFile::FilePath), docs());
    EXPECT_EQ(m.ExportPath, docs());
    EXPECT_EQ(m.WebsitePath, home.filePath(QStringLiteral("site/"))); // created, stored as it was
    EXPECT_TRUE(QDir(m.WebsitePath).exists());
    EXPECT_EQ(settings.value(SettingsFile::WebsitePath), home.filePath(QStringLiteral("site")));
    EXPECT_EQ(m.DBBackupPath, home.filePath(QStringLiteral("backup/")));
}

TEST_F(Start, ASettingsFileThatCannotBeWrittenStopsTheStart)
{
    QFile blocker(home.filePath(QStringLiteral("notafolder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The settings file would have to lie below an ordinary file, so it cannot be created there.
    SettingsFile broken(home.filePath(QStringLiteral("notafolder/Tesmar.ini")));
    EXPECT_EQ(BepaalMappen(TProgramma::Schaken, broken, m), MappenFout::InstellingenNietSchrijfbaar);
}
