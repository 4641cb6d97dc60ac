// The settings file: every change on disk at once, and a file that cannot be written is noticed.
#include "platform/settingsfile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace club;

namespace {


// A path whose folder cannot exist: its parent is a file.
QString underAFile(const QTemporaryDir& dir)
{
    QFile f(dir.filePath(QStringLiteral("plain")));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return dir.filePath(QStringLiteral("plain/tesmar/Tesmar.ini"));
}

int settingsMode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

TEST(SettingsFile, EveryChangeIsOnDiskAtOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tesmar/Tesmar.ini"));
    SettingsFile settings(path);
    EXPECT_EQ(settings.value(SettingsFile::DBPath), QString()); // missing reads as empty

    ASSERT_TRUE(settings.setValue(SettingsFile::DBPath, QStringLiteral("/home/jan/Tesmar/")));
    const QByteArray onDisk = test::FileBytes(path);
    EXPECT_TRUE(onDisk.contains("[Database]")) << onDisk.constData();
    EXPECT_TRUE(onDisk.contains("DBPath=/home/jan/Tesmar/")) << onDisk.constData();

    // Another reader (another start of the program) sees it, also values that need quoting.
    const QString awkward = QStringLiteral("/home/jan/Mijn documenten/a,b/Zo\u00eb;x=1/");
    ASSERT_TRUE(settings.setValue(SettingsFile::ExportPath, awkward));
    ASSERT_TRUE(settings.setValue(SettingsFile::DBBackupPath, QString()));
    ASSERT_TRUE(settings.setValue(SettingsFile::DBBackupNr, QStringLiteral("3")));
    const SettingsFile again(path);
    EXPECT_EQ(again.value(SettingsFile::DBPath), QStringLiteral("/home/jan/Tesmar/"));
    EXPECT_EQ(again.value(SettingsFile::ExportPath), awkward);
    EXPECT_EQ(again.value(SettingsFile::DBBackupNr), QStringLiteral("3"));
    EXPECT_TRUE(test::FileBytes(path).contains("DBBackupPath=")); // an empty value exists in the file

    // A later change replaces the value and keeps the others.
    ASSERT_TRUE(settings.setValue(SettingsFile::DBBackupNr, QStringLiteral("4")));
    EXPECT_EQ(again.value(SettingsFile::DBBackupNr), QStringLiteral("4"));
    EXPECT_EQ(again.value(SettingsFile::ExportPath), awkward);
}

TEST(SettingsFile, AHandEditedListValueReadsAsOneText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tesmar.ini"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Database]\nFilePath=/data/a,b/\n");
    f.close();
    EXPECT_EQ(SettingsFile(path).value(SettingsFile::FilePath), QStringLiteral("/data/a,b/"));
}

TEST(SettingsFile, WritableOnlyWhereAFileCanReallyBeWritten)
{
    QTemporaryDir dir;
    // A missing folder is created; the check leaves no file behind.
    const QString fresh = dir.filePath(QStringLiteral("new/sub/Dorvalen.ini"));
    EXPECT_TRUE(SettingsFile(fresh).isWritable());
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("new/sub"))).exists());
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("new/sub"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // An existing file is opened for writing without losing its contents.
    SettingsFile existing(fresh);
    ASSERT_TRUE(existing.setValue(SettingsFile::FilePath, QStringLiteral("/x/")));
    EXPECT_TRUE(existing.isWritable());
    EXPECT_EQ(existing.value(SettingsFile::FilePath), QStringLiteral("/x/"));

    // These hold for every user, the administrator included.
    for (const QString& path : {underAFile(dir), QStringLiteral("/proc/self/tesmar-test/Tesmar.ini")}) {
        SettingsFile settings(path);
        EXPECT_FALSE(settings.isWritable()) << path.toStdString();
        EXPECT_FALSE(settings.setValue(SettingsFile::DBPath, QStringLiteral("/y/"))) << path.toStdString();
        EXPECT_EQ(settings.value(SettingsFile::DBPath), QString()); // the failed value is not reported
    }
}

TEST(SettingsFile, DefaultPathIsPerEdition)
{
    EXPECT_TRUE(SettingsFile::defaultPath(QStringLiteral("Tesmar")).endsWith(QStringLiteral("/tesmar/Tesmar.ini")));
    EXPECT_TRUE(SettingsFile::defaultPath(QStringLiteral("Dorvalen")).endsWith(QStringLiteral("/dorvalen/Dorvalen.ini")));
}

TEST(SettingsFile, HoldsPasswordsSoOnlyTheUserMayReadIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/tesmar/Tesmar.ini"));
    SettingsFile settings(path);
    ASSERT_TRUE(settings.setValue(SettingsFile::DBPath, QStringLiteral("/x/")));
    EXPECT_EQ(settingsMode(path), 0600);
    EXPECT_EQ(settingsMode(dir.filePath(QStringLiteral("config/tesmar"))), 0700);

    // A file of an older version that everyone could read is closed at its next change.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    ASSERT_TRUE(settings.setValue(SettingsFile::DBBackupNr, QStringLiteral("2")));
    EXPECT_EQ(settingsMode(path), 0600);
    EXPECT_EQ(settings.value(SettingsFile::DBPath), QStringLiteral("/x/"));
}
