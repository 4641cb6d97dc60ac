// A header under src/ is found through the include tree the build makes (cmake/IncludeTree.cmake), never by a path
// from the including file: `#include "../tabellen/dagvansql.h"` is read from beside the file, past the tree, and so
// past the boundary that keeps a module's own headers to the module. The compiler cannot refuse such a path; this
// check does, in every file the build compiles (src/, tests/, bench/, fuzz/). A path up from a test's folder to a
// helper of tests/ reaches nothing of src/ and is no breach; a path from the root of the disk is one anywhere. Nor
// does a path down from a file's folder reach a module's own header (tm_own_headers) of a module the file is not of.

#include "bronbestanden.h"
#include "bronregel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_insluitpaden {

namespace {

// The lines of `inhoud` (the file `bestand`, from the source root) whose include takes a path from the file or the
// disk's root to a file under src/.
std::vector<int> OmwegRegels(const QString& bestand, const QString& inhoud)
{
    static const QRegularExpression insluiten(QStringLiteral(R"re(^[ \t]*#[ \t]*include[ \t]*"([^"]+)")re"),
                                              QRegularExpression::MultilineOption);
    const bron::Tekst t = bron::Ontleed(inhoud);
    const QString map = bestand.section(u'/', 0, -2);
    std::vector<int> uit;
    for (auto it = insluiten.globalMatch(t.code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString pad = m.captured(1);
        const bool vanafBestand = pad.startsWith(QStringLiteral("./")) || pad.startsWith(QStringLiteral("../"));
        const bool inSrc = QDir::cleanPath(map + u'/' + pad).startsWith(QStringLiteral("src/"));
        if (pad.startsWith(u'/') || (vanafBestand && inSrc))
            uit.push_back(int(t.code.left(m.capturedStart()).count(u'\n') + 1));
    }
    return uit;
}

// A module's own headers as their CMakeLists.txt names them (tm_own_headers): each header, from the source root, with
// the module that owns it, or else the one folder whose targets see it.
struct EigenKop {
    QString kop;
    QString module; // under src/; empty: the folder alone
    QString map;    // the CMakeLists.txt's folder, from the source root
};

std::vector<EigenKop> EigenKoppen(const QString& wortel)
{
    static const QRegularExpression aanroep(QStringLiteral(R"(\btm_own_headers\s*\(([^)]*)\))"));
    std::vector<EigenKop> uit;
    QDirIterator it(wortel + QStringLiteral("/src"), {QStringLiteral("CMakeLists.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        QFile f(pad);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString map = QDir(wortel).relativeFilePath(QFileInfo(pad).path());
        const bron::Tekst t = bron::Ontleed(QString::fromUtf8(f.readAll()).replace(u'#', QStringLiteral("//")));
        for (auto m = aanroep.globalMatch(t.code); m.hasNext();) {
            QStringList woorden = m.next().captured(1).split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
            QString module;
            if (woorden.size() >= 2 && woorden[0] == QLatin1String("MODULE")) {
                module = woorden[1];
                woorden = woorden.mid(2);
            }
            for (const QString& kop : woorden)
                uit.push_back({map + u'/' + kop, module, map});
        }
    }
    return uit;
}

// Whether `map` (a folder from the source root) is one of the module's folders: the module's own under src/ or
// tests/, or one of its parts below it (cmake/IncludeTree.cmake says the same).
bool InModule(const QString& map, const QString& module)
{
    static const QStringList delen = {QStringLiteral("tabellen"), QStringLiteral("engine"), QStringLiteral("ui"),
                                      QStringLiteral("invarianten"), QStringLiteral("woorden")};
    for (const char* top : {"src/", "tests/"}) {
        const QString basis = QLatin1String(top) + module;
        if (map == basis)
            return true;
        if (map.startsWith(basis + u'/') && delen.contains(map.mid(basis.size() + 1).section(u'/', 0, 0)))
            return true;
    }
    return false;
}

// The lines of `inhoud` (the file `bestand`, from the source root `wortel`) that include, by a path from the file's
// own folder down, a module's own header of a module the file is not of: the one way past the include tree that a
// path without "../" leaves (a folder's file reaching into a module below it, src/competition into
// src/competition/standings).
std::vector<int> EigenKopLangsDeBoom(const QString& wortel, const QString& bestand, const QString& inhoud,
                                     const std::vector<EigenKop>& eigen)
{
    static const QRegularExpression insluiten(QStringLiteral(R"re(^[ \t]*#[ \t]*include[ \t]*"([^"]+)")re"),
                                              QRegularExpression::MultilineOption);
    const bron::Tekst t = bron::Ontleed(inhoud);
    const QString map = bestand.section(u'/', 0, -2);
    // The folder of the targets that compile a file of src/: the nearest one up with a CMakeLists.txt (a test's
    // program counts by its sources' folders).
    QString doelmap = map;
    while (map.startsWith(QStringLiteral("src/")) && doelmap.contains(u'/')
           && !QFileInfo::exists(wortel + u'/' + doelmap + QStringLiteral("/CMakeLists.txt")))
        doelmap = doelmap.section(u'/', 0, -2);
    std::vector<int> uit;
    for (auto it = insluiten.globalMatch(t.code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString kop = QDir::cleanPath(map + u'/' + m.captured(1));
        if (!QFileInfo::exists(wortel + u'/' + kop))
            continue;
        for (const EigenKop& e : eigen)
            if (e.kop == kop && !(e.module.isEmpty() ? doelmap == e.map : InModule(doelmap, e.module)))
                uit.push_back(int(t.code.left(m.capturedStart()).count(u'\n') + 1));
    }
    return uit;
}

TEST(Insluitpaden, GeenBestandVindtEenKopVanSrcLangsDeBoomHeen)
{
    const std::vector<EigenKop> eigen = EigenKoppen(QStringLiteral(TM_SOURCE_DIR));
    ASSERT_FALSE(eigen.empty());
    QStringList fout;
    for (const char* top : {"src", "tests", "bench", "fuzz"})
        for (const bron::Bestand& b : bron::Bestanden(QStringLiteral(TM_SOURCE_DIR "/") + QLatin1String(top))) {
            const QString bestand = QLatin1String(top) + u'/' + b.naam;
            for (int r : OmwegRegels(bestand, b.inhoud))
                fout << QStringLiteral("%1:%2").arg(bestand).arg(r);
            for (int r : EigenKopLangsDeBoom(QStringLiteral(TM_SOURCE_DIR), bestand, b.inhoud, eigen))
                fout << QStringLiteral("%1:%2 (another module's own header)").arg(bestand).arg(r);
        }
    EXPECT_EQ(fout.join(u'\n').toStdString(), "")
        << "include a header of src/ by its path under src/ (\"members/tabellen/leden.h\"), through the include tree";
}

TEST(Insluitpaden, ElkeOmwegWordtGevonden)
{
    const struct {
        const char* bestand;
        const char* regel;
        bool omweg;
    } gevallen[] = {
        {"src/exchange/members/ledenuitwisseling.cpp", "#include \"../../members/tabellen/dagvansql.h\"", true},
        {"src/exchange/members/ledenuitwisseling.cpp", "  #  include \"./../members/engine/ledenbeschrijving.h\"", true},
        {"src/members/lidmaatschap.cpp", "#include \"./tabellen/dagvansql.h\"", true},
        {"tests/exchange/members/test_ledenimport.cpp", "#include \"../../../src/members/tabellen/dagvansql.h\"", true},
        {"bench/bench_members.cpp", "#include \"/work/src/members/tabellen/dagvansql.h\"", true},
        {"src/exchange/members/ledenuitwisseling.cpp", "#include \"members/tabellen/leden.h\"", false},
        {"src/members/tabellen/lidmschp.cpp", "#include \"dagvansql.h\"", false},
        {"tests/members/ui/test_ledenlijstforms.cpp", "#include \"../ledenfixture.h\"", false},
        {"src/exchange/members/ledenuitwisseling.cpp", "// #include \"../../members/tabellen/dagvansql.h\"", false},
        {"src/exchange/members/ledenuitwisseling.cpp", "#include <QString>", false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(!OmwegRegels(QString::fromUtf8(g.bestand), QString::fromUtf8(g.regel)).empty(), g.omweg)
            << g.bestand << ": " << g.regel;
}

// The own headers are read from the CMakeLists.txt files as the build reads them, and a path down from a folder into
// a module below it is refused where the module's own file is not the includer's: the standings' row mapping from
// the competition's words (src/competition), the pen's database from the books' core one folder up.
TEST(Insluitpaden, EenPadOmlaagNaarEenEigenKopVanEenAnderWordtGevonden)
{
    const QString wortel = QStringLiteral(TM_SOURCE_DIR);
    const std::vector<EigenKop> eigen = EigenKoppen(wortel);
    const auto heeft = [&](const char* kop, const char* module) {
        return std::any_of(eigen.begin(), eigen.end(), [&](const EigenKop& e) { return e.kop == QLatin1String(kop) && e.module == QLatin1String(module); });
    };
    EXPECT_TRUE(heeft("src/competition/standings/tabellen/afgelintrijen.h", "competition/standings"));
    EXPECT_TRUE(heeft("src/finance/tabellen/pentoegang.h", ""));
    const struct {
        const char* bestand;
        const char* regel;
        bool fout;
    } gevallen[] = {
        {"src/competition/ronden.cpp", "#include \"standings/tabellen/afgelintrijen.h\"", true},
        {"src/finance/boekstukken.cpp", "#include \"tabellen/pentoegang.h\"", true},
        {"src/competition/standings/standdb.cpp", "#include \"tabellen/afgelintrijen.h\"", false},
        {"src/finance/tabellen/boeken.cpp", "#include \"pentoegang.h\"", false},
        {"src/platform/db/database.cpp", "#include \"connection.h\"", false},
        {"src/competition/ronden.cpp", "#include \"standings/tabellen/afgelint.h\"", false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(!EigenKopLangsDeBoom(wortel, QString::fromUtf8(g.bestand), QString::fromUtf8(g.regel), eigen).empty(), g.fout)
            << g.bestand << ": " << g.regel;
}

} // namespace

} // namespace test_insluitpaden
