// The one file walker of the checks over the sources (bronbestanden.h) reads every file the build
// compiles: no file under src/ is of another kind than it reads, but the build's own CMakeLists.txt,
// and every one it reads could be read. A new kind of file is taken into the walker, and so into every
// check, before the first of them stands in the tree.

#include "bronbestanden.h"

#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <set>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_bronbestanden {

namespace {

TEST(Bronbestanden, ElkBestandWordtGelezen)
{
    const QString src = QStringLiteral(TM_SOURCE_DIR "/src");
    std::set<QString> gelezen;
    bool deel = false;
    for (const bron::Bestand& b : bron::Bestanden(src)) {
        EXPECT_FALSE(b.inhoud.isNull()) << "cannot read " << b.pad.toStdString();
        gelezen.insert(b.pad);
        deel = deel || b.naam.endsWith(QLatin1String(".inc"));
    }
    EXPECT_TRUE(deel) << "the parts of a source (*.inc) are read too";
    QDirIterator it(src, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        if (it.fileName() != QLatin1String("CMakeLists.txt"))
            EXPECT_TRUE(gelezen.count(pad)) << "src/" << QDir(src).relativeFilePath(pad).toStdString()
                                            << " is of a kind the checks over the sources do not read: take its ending into "
                                               "bron::BronSoorten (tests/support/bronbestanden.h)";
    }
}

} // namespace

} // namespace test_bronbestanden
