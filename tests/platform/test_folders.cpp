// Folders, the folder test, the same-file test and the safe copy (platform/schrijfbestand.h).
#include "platform/folders.h"
#include "platform/schrijfbestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace club;

namespace {

// Checks on a real directory how folder names are completed, which folders count as usable, when
// two paths mean one file, and how copying, replacing and access rights behave. The tests that
// need files run in the Folders fixture: they lay them out with writeFile, call the library, then
// look at the disk again through readFile and folderMode. Refusals are often followed by such a
// look, since a false result alone does not show that the old file survived. A failed ASSERT in
// writeFile returns from writeFile only, so the calling test goes on.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(data), data.size());
}

// The rights of a file as the shell shows them: 0644, 0600.
int folderMode(const QString& path)
{
    struct stat st {};
    // The mask drops the file type bits, so a private plain file gives 0600 and not 0100600. A
    // failed stat gives -1, which equals no mode.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A file that cannot be opened gives a marker text instead of no bytes, so a lost file cannot pass
// for an empty one.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// More than a few copy blocks, not a whole number of them, with no repeating block.
QByteArray folderSample()
{
    QByteArray b;
    // i * 7 alone repeats every 256 bytes; i / 256 shifts each next stretch by one. Byte 0 is 0
    // and byte 256 is (1792 + 1) & 0xFF = 1, so a lost, doubled or swapped block changes the
    // result.
    for (int i = 0; i < 50000; ++i)
        b += char((i * 7 + i / 256) & 0xFF);
    return b;
}

// gtest builds a new fixture for each test, so no test sees another's files; tmp removes the
// directory when it is destroyed.
struct Folders : ::testing::Test {
    QTemporaryDir tmp;
    QString dir;
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // Links in the temporary path are resolved once here, so that later comparisons start from
        // a real path.
        dir = QFileInfo(tmp.path()).canonicalFilePath();
    }
    // Only joins text: nothing is created, and name may hold several levels.
    QString path(const QString& name) const { return dir + QLatin1Char('/') + name; }
};

} // namespace

TEST(FolderNames, EveryFolderEndsInASlash)
{
    // Empty stays empty: adding a slash there would turn "no folder" into the root.
    const struct { const char* in; const char* out; } cases[] = {
        {"", ""}, {"/a", "/a/"}, {"/a/", "/a/"}, {"/", "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithSlash(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;

    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expected value is worked out at run time, because Qt may report no documents folder; the
    // program folder then takes its place.
    EXPECT_EQ(DocumentenMap(), docs.isEmpty() ? ProgrammaMap() : WithSlash(docs));
}

TEST(FolderNames, ProgrammaMapIsTheSharedDataFolderOfTheBuild)
{
    // The test program lies in bin/ of the build tree, beside share/tesmar.
    const QString expected = QFileInfo(QStringLiteral(TM_DATA_DIR)).canonicalFilePath() + QLatin1Char('/');
    // canonicalFilePath is empty for a folder that does not exist, which would leave only the
    // slash.
    ASSERT_NE(expected, QStringLiteral("/"));
    EXPECT_EQ(ProgrammaMap(), expected);
    SetProgrammaMap(QStringLiteral("/opt/elsewhere"));
    EXPECT_EQ(ProgrammaMap(), QStringLiteral("/opt/elsewhere/"));
    // The folder that was set outlasts the call, so a null string puts the default back for tests
    // that run later in the same process.
    SetProgrammaMap(QString());
    EXPECT_EQ(ProgrammaMap(), expected);
}

TEST_F(Folders, DriveBestaatWantsAnAbsoluteFolderThatExistsOrCanBeMade)
{
    writeFile(path(QStringLiteral("plain")), "x");
    // Without a leading slash "C:/Tesmar" is a relative path here, and Qt takes ":/" for its
    // embedded resources. The "new/deeper/still/" row is usable because its nearest existing
    // parent, dir, can hold it.
    const struct { QString folder; bool usable; } cases[] = {
        {QString(), false},
        {QStringLiteral("relative/folder"), false},
        {QStringLiteral("./here"), false},
        {QStringLiteral("C:/Tesmar"), false},
        {QStringLiteral(":/resources"), false},
        {dir, true},
        {dir + QLatin1Char('/'), true},
        {path(QStringLiteral("new/deeper/still/")), true},
        {path(QStringLiteral("plain")), false},          // a file, not a folder
        {path(QStringLiteral("plain/sub")), false},      // cannot be made under a file
    };
    for (const auto& c : cases)
        EXPECT_EQ(DriveBestaat(c.folder), c.usable) << c.folder.toStdString();
    // Asking does not make anything.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("new"))));

    // With true as second argument the missing levels are made, all three in one call.
    EXPECT_TRUE(DriveBestaat(path(QStringLiteral("new/deeper/still/")), true));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("new/deeper/still"))).isDir());
    EXPECT_FALSE(DriveBestaat(path(QStringLiteral("plain/sub")), true));
    EXPECT_FALSE(DriveBestaat(QStringLiteral("/proc/self/tesmar-test"), true)); // refused even to root
    EXPECT_FALSE(DriveBestaat(QStringLiteral("relative/made"), true));
    // A relative path counts from the working directory, so a folder made by mistake would lie
    // outside tmp and stay behind.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative/made")));
}

TEST_F(Folders, SameFileSeesThroughLinksAndDots)
{
    writeFile(path(QStringLiteral("a.sqlite")), "a");
    writeFile(path(QStringLiteral("b.sqlite")), "b");
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("sub"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("a.sqlite")), path(QStringLiteral("link.sqlite"))));
    // The link leads back to dir, so sub/up/a.sqlite reaches a.sqlite through a folder link, not a
    // file link.
    ASSERT_TRUE(QFile::link(dir, path(QStringLiteral("sub/up"))));
    // A hard link is a second name for the same inode. Its canonical path differs from that of
    // a.sqlite, so comparing resolved paths alone would miss it.
    ASSERT_EQ(::link(QFile::encodeName(path(QStringLiteral("a.sqlite"))).constData(),
                     QFile::encodeName(path(QStringLiteral("hard.sqlite"))).constData()), 0);

    const QString a = path(QStringLiteral("a.sqlite"));
    const struct { QString other; bool same; } cases[] = {
        {a, true},
        {path(QStringLiteral("link.sqlite")), true},
        {dir + QStringLiteral("/./a.sqlite"), true},
        {dir + QStringLiteral("/sub/../a.sqlite"), true},
        {path(QStringLiteral("sub/up/a.sqlite")), true},
        {path(QStringLiteral("hard.sqlite")), true},
        {path(QStringLiteral("b.sqlite")), false},
        {path(QStringLiteral("sub/a.sqlite")), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SameFile(a, c.other), c.same) << c.other.toStdString();
        // The answer may not depend on the order of the arguments.
        EXPECT_EQ(SameFile(c.other, a), c.same) << c.other.toStdString();
    }
    // Files that do not exist yet: their folders' real paths decide.
    EXPECT_TRUE(SameFile(path(QStringLiteral("new.sqlite")), path(QStringLiteral("sub/up/new.sqlite"))));
    // Here x and y are missing too: sub/up resolves to dir, and the rest, x/./y, comes down to
    // x/y.
    EXPECT_TRUE(SameFile(path(QStringLiteral("x/y/new.sqlite")), path(QStringLiteral("sub/up/x/./y/new.sqlite"))));
    EXPECT_FALSE(SameFile(path(QStringLiteral("new.sqlite")), path(QStringLiteral("sub/new.sqlite"))));
    EXPECT_FALSE(SameFile(path(QStringLiteral("new1.sqlite")), path(QStringLiteral("new2.sqlite"))));
}

TEST_F(Folders, DoCopyFileCopiesAndReplacesTheDestination)
{
    const QByteArray data = folderSample();
    writeFile(path(QStringLiteral("src.sqlite")), data);
    // Were the 50000 bytes written over the old file without cutting it, 70000 old bytes would
    // remain at the end.
    writeFile(path(QStringLiteral("dst.sqlite")), QByteArray(120000, 'z')); // longer than the source
    QString error;
    ASSERT_TRUE(DoCopyFile(path(QStringLiteral("src.sqlite")), path(QStringLiteral("dst.sqlite")), &error))
        << error.toStdString();
    EXPECT_EQ(readFile(path(QStringLiteral("dst.sqlite"))), data);
    EXPECT_EQ(readFile(path(QStringLiteral("src.sqlite"))), data);

    ASSERT_TRUE(DoCopyFile(path(QStringLiteral("src.sqlite")), path(QStringLiteral("fresh.sqlite")), &error));
    EXPECT_EQ(readFile(path(QStringLiteral("fresh.sqlite"))), data);
    writeFile(path(QStringLiteral("empty")), QByteArray());
    // Reading zero bytes at once is a normal end, not an error, and must still replace the 50000
    // bytes already there.
    ASSERT_TRUE(DoCopyFile(path(QStringLiteral("empty")), path(QStringLiteral("fresh.sqlite")), &error));
    EXPECT_EQ(QFileInfo(path(QStringLiteral("fresh.sqlite"))).size(), 0);
    // Only the files made here: no temporary file stays behind.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

TEST_F(Folders, DoCopyFileRefusesToCopyAFileOntoItself)
{
    const QByteArray data = folderSample();
    const QString src = path(QStringLiteral("Tesmar.sqlite"));
    writeFile(src, data);
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("backup"))));
    ASSERT_TRUE(QFile::link(dir, path(QStringLiteral("backup/same"))));
    ASSERT_TRUE(QFile::link(src, path(QStringLiteral("alias.sqlite"))));
    for (const QString& dst : {src, dir + QStringLiteral("/./Tesmar.sqlite"), path(QStringLiteral("backup/same/Tesmar.sqlite")),
                               path(QStringLiteral("alias.sqlite"))}) {
        // A new string for each pass, so a message from an earlier refusal cannot satisfy the
        // check.
        QString error;
        EXPECT_FALSE(DoCopyFile(src, dst, &error)) << dst.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("same file"))) << error.toStdString();
        // Both names lead to one file, so emptying the destination would destroy the source.
        EXPECT_EQ(readFile(src), data) << dst.toStdString();
    }
}

TEST_F(Folders, AFailedCopyLeavesTheDestinationAsItWas)
{
    const QString dst = path(QStringLiteral("dst.sqlite"));
    writeFile(dst, "the previous backup");
    QString error;

    // Missing source.
    EXPECT_FALSE(DoCopyFile(path(QStringLiteral("missing.sqlite")), dst, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing.sqlite"))) << error.toStdString();
    // A source that fails while it is read: the kernel refuses the first bytes of this file.
    error.clear();
    // This file can be opened, so the failure comes only at the first read, later than with a
    // missing source.
    EXPECT_FALSE(DoCopyFile(QStringLiteral("/proc/self/mem"), dst, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot read"))) << error.toStdString();
    EXPECT_EQ(readFile(dst), QByteArray("the previous backup"));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("dst.sqlite")});

    // A destination folder that does not exist, or a folder as destination.
    writeFile(path(QStringLiteral("src")), "data");
    EXPECT_FALSE(DoCopyFile(path(QStringLiteral("src")), path(QStringLiteral("nowhere/dst.sqlite")), &error));
    // The copy does not make missing folders, not even on its way to failing.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("nowhere"))));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("folder"))));
    EXPECT_FALSE(DoCopyFile(path(QStringLiteral("src")), path(QStringLiteral("folder")), &error));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("folder"))).isDir());
    // The error pointer may be left out; the failure is then told by the result alone.
    EXPECT_FALSE(DoCopyFile(path(QStringLiteral("src")), path(QStringLiteral("nowhere/dst.sqlite"))));
}

TEST_F(Folders, KeepPrivateClosesFilesOthersMayOnlyRead)
{
    // Group members or others who may write: shared on purpose.
    const std::pair<int, int> cases[] = {{0644, 0600}, {0640, 0600}, {0600, 0600}, {0664, 0664}, {0666, 0666}};
    const QString file = path(QStringLiteral("Tesmar.sqlite"));
    writeFile(file, "data");
    for (const auto& [before, after] : cases) {
        // chmod sets exactly these bits whatever the umask is, and undoes what the previous pass
        // left on the shared file.
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode_t(before)), 0);
        KeepPrivate(file);
        EXPECT_EQ(folderMode(file), after) << std::oct << before;
    }
    EXPECT_EQ(readFile(file), QByteArray("data"));
}

TEST_F(Folders, CreatePrivateFileAndReplaceDurably)
{
    const QString part = path(QStringLiteral(".copy.part"));
    ASSERT_TRUE(CreatePrivateFile(part));
    EXPECT_FALSE(CreatePrivateFile(part)); // never an existing file
    EXPECT_EQ(folderMode(part), 0600);
    // Opening an existing file for writing empties it but keeps its rights, so part stays 0600.
    writeFile(part, "new contents");
    const QString target = path(QStringLiteral("copy"));
    writeFile(target, "old contents");
    ASSERT_TRUE(ReplaceDurably(part, target));
    EXPECT_EQ(readFile(target), QByteArray("new contents"));
    // The target was made with ordinary rights; 0600 shows that the rights of part came along with
    // its contents.
    EXPECT_EQ(folderMode(target), 0600);
    EXPECT_FALSE(QFileInfo::exists(part));

    QString error;
    EXPECT_FALSE(ReplaceDurably(path(QStringLiteral("missing")), target, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing"))) << error.toStdString();
    // A failed replacement must leave the old target whole.
    EXPECT_EQ(readFile(target), QByteArray("new contents"));
}
