// File names around lists: JPG pages, proposed names, the list folder and the scratch file.
#include "listkittest.h"

#include "app/state/mappen.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace club;
using namespace club::listkit;

namespace {

TEST(ListkitJpgNames, ProposedName)
{
    EXPECT_EQ(proposedJpgName("C1R3Ranglijst", 1), "C1R3Ranglijst.jpg");
    EXPECT_EQ(proposedJpgName("C1R3Ranglijst", 3), "C1R3Ranglijst1.jpg");
}

struct JpgCase {
    const char* chosen;
    int pages;
    QStringList files;
};

TEST(ListkitJpgNames, FilesPerPage)
{
    const JpgCase cases[] = {
        {"/home/u/Stand.jpg", 1, {"/home/u/Stand.jpg"}},
        // The proposed "...1.jpg" accepted as it is: the 1 goes, the page numbers come.
        {"/home/u/Stand1.jpg", 3, {"/home/u/Stand1.jpg", "/home/u/Stand2.jpg", "/home/u/Stand3.jpg"}},
        {"/home/u/Stand.JPG", 2, {"/home/u/Stand1.jpg", "/home/u/Stand2.jpg"}},
        // Typed without extension: the name is the base whole.
        {"/home/u/Stand", 1, {"/home/u/Stand.jpg"}},
        {"/home/u/Stand", 2, {"/home/u/Stand1.jpg", "/home/u/Stand2.jpg"}},
        // A "." in a folder name is no extension.
        {"/home/u/club.v2/Stand", 2, {"/home/u/club.v2/Stand1.jpg", "/home/u/club.v2/Stand2.jpg"}},
        {"/home/u/club.v2/Ronde1", 1, {"/home/u/club.v2/Ronde1.jpg"}}, // one page keeps its 1
        {"/home/u/stand.2024.jpg", 2, {"/home/u/stand.20241.jpg", "/home/u/stand.20242.jpg"}},
        {"/home/u/Stand.jpg", 0, {}},
    };
    for (const JpgCase& c : cases)
        EXPECT_EQ(jpgFileNames(c.chosen, c.pages), c.files) << c.chosen << " " << c.pages;
}

TEST(ListkitJpgNames, FilePathChangesOnlyForAnotherFolder)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("elders");
    const QString filePath = dir.path() + "/";
    EXPECT_EQ(changedFilePath(dir.filePath("Stand.jpg"), filePath), std::nullopt);
    EXPECT_EQ(changedFilePath(dir.filePath("Stand.jpg"), dir.path()), std::nullopt); // without the "/"
    EXPECT_EQ(changedFilePath(dir.filePath("./Stand.jpg"), filePath), std::nullopt);
    EXPECT_EQ(changedFilePath(dir.filePath("elders/Stand.jpg"), filePath), dir.filePath("elders") + "/");
    EXPECT_EQ(changedFilePath(dir.filePath("Stand.jpg"), dir.filePath("elders") + "/"), filePath);
}

TEST(ListkitProposedNames, CompetitionPouleAndBoardLists)
{
    // The cycle only counts when the competition has cycles and is played per cycle.
    EXPECT_EQ(competitionPart(3, 1, true, 1), "C3");
    EXPECT_EQ(competitionPart(3, 2, false, 2), "C3");
    EXPECT_EQ(competitionPart(3, 2, true, 2), "C3-2");
    EXPECT_EQ(roundInCycle(12, 10), 3);
    EXPECT_EQ(roundListFileName(3, 2, true, 2, roundInCycle(12, 10), "Ranglijst", ".txt"), "C3-2R3Ranglijst.txt");
    EXPECT_EQ(roundListFileName(12, 0, false, 0, 5, "Indeling", ".htm"), "C12R5Indeling.htm");
    EXPECT_EQ(competitionListFileName(3, 1, false, 1, "Kruistabel", ".htm"), "C3Kruistabel.htm");
    EXPECT_EQ(competitionListFileName(3, 4, true, 4, "Afwezigen", ".txt"), "C3-4Afwezigen.txt");
    EXPECT_EQ(pouleListFileName(2, "rnglst", ".txt"), "P2rnglst.txt");
    EXPECT_EQ(boardResultsFileName(4, 7), "T4R7Brd.txt");
}

TEST(ListkitProposedNames, WordsCannotLeaveTheFolder)
{
    EXPECT_EQ(fileNameWord("Stand 2024/2025: A*"), "Stand 2024-2025- A-");
    EXPECT_EQ(fileNameWord("..\\..\\x"), "..-..-x");
    EXPECT_EQ(fileNameWord(QString("a\tb\nc")), "abc");
    EXPECT_EQ(roundListFileName(1, 0, false, 0, 1, "../Stand", ".txt"), "C1R1..-Stand.txt");
}

TEST(ListkitListFolder, MissingFilePathFallsBackToDocuments)
{
    QTemporaryDir dir;
    Mappen folders;
    folders.DocumentenMap = dir.path() + "/docs/";
    folders.FilePath = dir.path() + "/";
    EXPECT_EQ(LijstMap(folders), dir.path() + "/");
    EXPECT_EQ(folders.FilePath, dir.path() + "/");

    folders.FilePath = dir.path() + "/weg/";
    EXPECT_EQ(LijstMap(folders), dir.path() + "/docs/");
    EXPECT_EQ(folders.FilePath, dir.path() + "/docs/");

    folders.FilePath.clear();
    EXPECT_EQ(LijstMap(folders), dir.path() + "/docs/");
}


// The system's temporary folder set to `folder` while the object lives.
struct TijdelijkeMap {
    explicit TijdelijkeMap(const QString& folder) : oud_(qgetenv("TMPDIR")), had_(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TijdelijkeMap()
    {
        if (had_)
            qputenv("TMPDIR", oud_);
        else
            qunsetenv("TMPDIR");
    }
    QByteArray oud_;
    bool had_;
};

// The scratch file lies in a private folder of the temporary folder, never among the user's files,
// and goes with its folder when done.
TEST(ListkitScratchFile, WrittenAsAsclijstInATemporaryFolderAndRemovedAfterwards)
{
    QTemporaryDir tmp;
    const TijdelijkeMap map(tmp.path());
    QString path, folder;
    {
        ScratchFile scratch;
        QString error;
        ASSERT_TRUE(scratch.write("regel\n", &error)) << error.toStdString();
        path = scratch.path();
        folder = QFileInfo(path).absolutePath();
        EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Asclijst"));
        EXPECT_EQ(QFileInfo(folder).absolutePath(), QFileInfo(tmp.path()).absoluteFilePath());
        EXPECT_EQ(QFile::permissions(folder) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), QFile::Permissions());
        EXPECT_EQ(club::test::FileBytes(path), "regel\n");
        // Written again for the next command: the new contents, and the first file gone.
        ASSERT_TRUE(scratch.write("tweede\n", &error));
        EXPECT_EQ(club::test::FileBytes(scratch.path()), "tweede\n");
        if (scratch.path() != path)
            EXPECT_FALSE(QFile::exists(path));
        path = scratch.path();
        folder = QFileInfo(path).absolutePath();
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QDir(tmp.path()).isEmpty());
}

TEST(ListkitScratchFile, ATemporaryFolderThatCannotBeWritten)
{
    // The temporary folder is a file, so nothing can be made in it, not even as root.
    QTemporaryDir dir;
    const QString geenMap = dir.filePath("geenmap");
    {
        QFile f(geenMap);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const TijdelijkeMap map(geenMap);
    ScratchFile scratch;
    QString error;
    EXPECT_FALSE(scratch.write("x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(scratch.path().isEmpty());
}

} // namespace
