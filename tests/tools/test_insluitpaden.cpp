// A header under src/ is found through the include tree the build makes (cmake/IncludeTree.cmake), never by a path
// from the including file: `#include "../tabellen/dagvansql.h"` is read from beside the file, past the tree, and so
// past the boundary that keeps a module's own headers to the module. The compiler cannot refuse such a path; this
// check does, in every file the build compiles (src/, tests/, bench/, fuzz/). A path up from a test's folder to a
// helper of tests/ reaches nothing of src/ and is no breach; a path from the root of the disk is one anywhere.

#include "bronbestanden.h"
#include "bronregel.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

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

TEST(Insluitpaden, GeenBestandVindtEenKopVanSrcLangsDeBoomHeen)
{
    QStringList fout;
    for (const char* top : {"src", "tests", "bench", "fuzz"})
        for (const bron::Bestand& b : bron::Bestanden(QStringLiteral(TM_SOURCE_DIR "/") + QLatin1String(top))) {
            const QString bestand = QLatin1String(top) + u'/' + b.naam;
            for (int r : OmwegRegels(bestand, b.inhoud))
                fout << QStringLiteral("%1:%2").arg(bestand).arg(r);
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

} // namespace

} // namespace test_insluitpaden
