// The subsystem cores work on a context of their own (the core's Omgeving and the records they
// read or change), never on the whole program state: no file of such a core, outside its ui/
// folder, includes app/state/programma.h. The folders below are the cores that have moved onto
// their context; a core joins the list when it does. The lists' one edge, where their context is
// read from the state, is named.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const Kernen[] = {"src/members", "src/app/lists", "src/competition/participants", "src/competition/pairing",
                              "src/competition/standings", "src/competition/results", "src/competition/roundlists",
                              "src/competition/standingslists", "src/seasons"};
const QStringList Randen = {QStringLiteral("src/app/lists/lijstomgeving.cpp")};

// Whether a file's text includes the program state, however the include is spelt.
bool NeemtProgramma(const QString& tekst)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*[<"](app/state/)?programma\.h[>"])"),
                                            QRegularExpression::MultilineOption);
    return include.match(tekst).hasMatch();
}

// The files of `map` (relative to the source tree), ui/ folders left out, that include the state.
QStringList NeemtDeStaat(const QString& bron, const QString& map)
{
    QStringList gevonden;
    QDirIterator it(bron + QLatin1Char('/') + map, {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.inc")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        const QString relatief = pad.mid(bron.size() + 1);
        if (relatief.contains(QStringLiteral("/ui/")) || Randen.contains(relatief))
            continue;
        QFile f(pad);
        if (f.open(QIODevice::ReadOnly) && NeemtProgramma(QString::fromUtf8(f.readAll())))
            gevonden << relatief;
    }
    return gevonden;
}

TEST(KernContext, CoresOnTheirContextDoNotIncludeTheProgramState)
{
    for (const char* map : Kernen) {
        ASSERT_TRUE(QDir(QStringLiteral(TM_SOURCE_DIR "/") + QLatin1String(map)).exists()) << map;
        EXPECT_EQ(NeemtDeStaat(QStringLiteral(TM_SOURCE_DIR), QLatin1String(map)), QStringList{}) << map;
    }
}

TEST(KernContext, EverySpellingOfTheIncludeIsFound)
{
    const struct {
        const char* regel;
        bool neemt;
    } gevallen[] = {
        {"#include \"app/state/programma.h\"", true},
        {"  #  include \"programma.h\"", true},
        {"#include <app/state/programma.h>", true},
        {"#include \"app/state/omgeving.h\"", false},
        {"// includes app/state/programma.h no more", false},
        {"struct Programma;", false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(NeemtProgramma(QString::fromUtf8(g.regel)), g.neemt) << g.regel;
}

TEST(KernContext, TheCheckFindsAnIncludeOutsideUi)
{
    QTemporaryDir bron;
    ASSERT_TRUE(bron.isValid());
    const QDir d(bron.path());
    ASSERT_TRUE(d.mkpath(QStringLiteral("src/kern/ui")));
    auto schrijf = [&](const QString& naam, const QByteArray& tekst) {
        QFile f(d.filePath(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tekst);
    };
    schrijf(QStringLiteral("src/kern/a.cpp"), "#include \"app/state/omgeving.h\"\n// app/state/programma.h in a comment\n");
    schrijf(QStringLiteral("src/kern/b.h"), "#pragma once\n  #  include <app/state/programma.h>\n");
    schrijf(QStringLiteral("src/kern/ui/c.cpp"), "#include \"app/state/programma.h\"\n");
    EXPECT_EQ(NeemtDeStaat(bron.path(), QStringLiteral("src/kern")), QStringList{QStringLiteral("src/kern/b.h")});
}

} // namespace
