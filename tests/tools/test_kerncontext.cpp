// The subsystem cores work on a context of their own (the core's Omgeving and the records they
// read or change), never on the whole program state: no file under src/ outside a ui/ folder includes
// app/state/programma.h, but the state itself, the top of the program (the shell and the main window)
// and the edges named below. The folders are found in src/, so a new subsystem is checked the day its
// folder appears.
// Nor does a dialog move the program's selection: outside the top only the files named below assign
// to it.

#include "bronbestanden.h"
#include "bronregel.h"
#include "cmakebibliotheken.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_kerncontext {

namespace {

// The top of the program (src/program), which owns the program state and applies what moves its
// selection: the application shell with its dialog, the main window and the programs' main.
const QString Top = QStringLiteral("src/program");

// The program state itself, where programma.h lives.
const QString Staat = QStringLiteral("src/app/state");

// The lists' one edge, where their context is read from the state.
const QStringList Randen = {QStringLiteral("src/app/lists/lijstomgeving.cpp")};

// Whether `relatief` (a file or folder from the source root) lies in `map` or below it.
bool Onder(const QString& relatief, const QString& map)
{
    return relatief == map || relatief.startsWith(map + QLatin1Char('/'));
}

// Whether a file (from the source root) belongs to the top of the program.
bool InDeTop(const QString& bestand)
{
    return Onder(bestand, Top);
}

bool IsUiMap(const QString& map)
{
    return map.endsWith(QStringLiteral("/ui")) || map.contains(QStringLiteral("/ui/"));
}

// The files the build compiles in a tree (bronbestanden.h), each named by its path from the source root.
std::vector<bron::Bestand> BronBestanden(const QString& wortel, const QString& map, bron::Diepte diepte)
{
    std::vector<bron::Bestand> uit = bron::Bestanden(wortel + QLatin1Char('/') + map, diepte);
    for (bron::Bestand& b : uit)
        b.naam = map + QLatin1Char('/') + b.naam;
    return uit;
}

// The cores: every folder under src/ that holds a source file, but a ui/ folder (or one inside it),
// the state and the folders of the top.
QStringList KernMappen(const QString& wortel)
{
    QStringList mappen;
    for (const auto& bestand : BronBestanden(wortel, QStringLiteral("src"), bron::Diepte::Alles)) {
        const QString map = bestand.naam.section(u'/', 0, -2);
        if (!IsUiMap(map) && !Onder(map, Staat) && !InDeTop(bestand.naam) && !mappen.contains(map))
            mappen << map;
    }
    return mappen;
}

// Whether a file's text includes the program state, however the include is spelt.
bool NeemtProgramma(const QString& tekst)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*[<"](app/state/)?programma\.h[>"])"),
                                            QRegularExpression::MultilineOption);
    return include.match(tekst).hasMatch();
}

// The files of `map` itself (relative to the source tree), a ui/ folder left out, that include the state.
QStringList NeemtDeStaat(const QString& wortel, const QString& map)
{
    QStringList gevonden;
    if (IsUiMap(map))
        return gevonden;
    for (const auto& bestand : BronBestanden(wortel, map, bron::Diepte::AlleenDezeMap)) {
        if (!Randen.contains(bestand.naam) && NeemtProgramma(bestand.inhoud))
            gevonden << bestand.naam;
    }
    return gevonden;
}

// Every file of the cores that includes the state.
QStringList KernenMetStaat(const QString& bron)
{
    QStringList gevonden;
    for (const QString& map : KernMappen(bron))
        gevonden << NeemtDeStaat(bron, map);
    return gevonden;
}

TEST(KernContext, CoresOnTheirContextDoNotIncludeTheProgramState)
{
    const QStringList kernen = KernMappen(QStringLiteral(TM_SOURCE_DIR));
    // Every core library the CMake files define is among the folders found.
    int bibliotheken = 0;
    for (const auto& [naam, b] : bron::Bibliotheken(QStringLiteral(TM_SOURCE_DIR)))
        if (!IsUiMap(b.map) && !Onder(b.map, Staat) && !InDeTop(b.map)) {
            ++bibliotheken;
            EXPECT_TRUE(kernen.contains(b.map)) << naam.toStdString() << " in " << b.map.toStdString();
        }
    EXPECT_GT(bibliotheken, 0);
    EXPECT_EQ(KernenMetStaat(QStringLiteral(TM_SOURCE_DIR)), QStringList{});
}

// A planted tree (tests/tools/nieuwekern/, read, never built): a new subsystem's folder, its engine and
// its dialogs, beside the state, the shell, the main window and the dialog kit.
const QString Geplant = QStringLiteral(TM_SOURCE_DIR "/tests/tools/nieuwekern");

TEST(KernContext, ANewFolderIsCheckedWithoutNamingIt)
{
    const QStringList kernen = KernMappen(Geplant);
    EXPECT_TRUE(kernen.contains(QStringLiteral("src/toernooien")));
    EXPECT_TRUE(kernen.contains(QStringLiteral("src/toernooien/engine")));
    for (const char* map : {"src/toernooien/ui", "src/app/state", "src/program/shell", "src/program/shell/ui", "src/app/ui/kit",
                            "src/program/window"})
        EXPECT_FALSE(kernen.contains(QLatin1String(map))) << map;
    EXPECT_EQ(KernenMetStaat(Geplant), (QStringList{QStringLiteral("src/toernooien/engine/motor.cpp"), QStringLiteral("src/toernooien/kern.h")}));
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

// The files outside src/app and src/program that change the program's selection, each as the user's explicit choice
// of the program's season or competition: the season switch and the default competition, the season
// settings (the competition they show is the program's, and a competition added or deleted keeps it
// within the count), and the overview of forbidden pairings, whose competition closed on becomes the
// program's.
const QStringList SelectieEigenaren = {QStringLiteral("src/seasons/ui/seizoenkeuze.cpp"), QStringLiteral("src/seasons/ui/jaargegdlg.cpp"),
                                       QStringLiteral("src/competition/pairing/ui/verbodenforms.cpp")};

// Whether a line (its comment left out) assigns to the program state's selection or one of its
// fields: `p.sel`, `p_.sel`, `programma.sel`, `programma_->sel` ... with =, a compound assignment,
// ++ or --. A comparison, a dialog's own copy (`sel_`) and a context's copy (`o.kern.sel`) are not.
bool ZetProgrammaSelectie(const QString& regel)
{
    static const QRegularExpression toekenning(QStringLiteral(
        R"((?:\b(?:p|p_|programma|programma_)|\(\s*\*\s*programma_\s*\))\s*(?:\.|->)\s*sel\b\s*(?:\.\s*\w+\s*)?(?:[-+*/%|&^]?=(?!=)|\+\+|--))"
        R"(|(?:\+\+|--)\s*\b(?:p|p_|programma|programma_)\s*(?:\.|->)\s*sel\s*\.\s*\w+)"));
    return toekenning.match(bron::ZonderCommentaar(regel)).hasMatch();
}

// The lines outside the top and the owners that assign to the program's selection, as file:line: text.
QStringList SelectieZetters(const QString& wortel)
{
    QStringList gevonden;
    for (const auto& bestand : BronBestanden(wortel, QStringLiteral("src"), bron::Diepte::Alles)) {
        if (InDeTop(bestand.naam) || SelectieEigenaren.contains(bestand.naam))
            continue;
        const QStringList regels = bestand.inhoud.split(u'\n');
        for (qsizetype i = 0; i < regels.size(); ++i)
            if (ZetProgrammaSelectie(regels[i]))
                gevonden << bestand.naam + QLatin1Char(':') + QString::number(i + 1) + QStringLiteral(": ") + regels[i].trimmed();
    }
    return gevonden;
}

TEST(KernContext, OnlyTheOwnersMoveTheProgramsSelection)
{
    const QString bron = QStringLiteral(TM_SOURCE_DIR);
    for (const QString& eigenaar : SelectieEigenaren)
        EXPECT_TRUE(QFile::exists(bron + QLatin1Char('/') + eigenaar)) << eigenaar.toStdString();
    EXPECT_EQ(SelectieZetters(bron), QStringList{}) << "a dialog works on its own copy of the selection (sel_, Sel()), and a recalculation "
                                                       "on a context's copy; the window applies what moves the program";
}

// In the planted tree the new subsystem's core and dialog, the dialog kit and the state are caught; the
// shell, the main window (today's folder and the top's own) are not.
TEST(KernContext, TheSelectionCheckReachesEveryFolderButTheTop)
{
    EXPECT_EQ(SelectieZetters(Geplant),
              (QStringList{QStringLiteral("src/app/state/staat.cpp:4: p.sel.HuidigeRonde = 1;"),
                           QStringLiteral("src/app/ui/kit/hulp.cpp:4: p_.sel.HuidigeGroep = groep;"),
                           QStringLiteral("src/toernooien/kern.h:6: programma_->sel.HuidigJaar = jaar;"),
                           QStringLiteral("src/toernooien/ui/form.cpp:5: p_.sel = sel_;")}));
}

TEST(KernContext, EveryAssignmentToTheProgramsSelectionIsFound)
{
    const struct {
        const char* regel;
        bool zet;
    } gevallen[] = {
        {"    p_.sel.HuidigeRonde = 3;", true},
        {"p.sel.HuidigeGroep=groep;", true},
        {"p_.sel = sel_;", true},
        {"c.programma.sel.HuidigeRonde += 1;", true},
        {"programma_->sel.HuidigeCyclus--;", true},
        {"++p.sel.HuidigeRonde;", true},
        {"(*programma_).sel.HuidigJaar = jaar;", true},
        {"if (p_.sel.HuidigeGroep == groep)", false},
        {"if (p.sel.HuidigeRonde <= 3 || p.sel.HuidigeRonde != 1)", false},
        {"sel_.HuidigeRonde = p_.sel.HuidigeRonde;", false},
        {"o.kern.sel.HuidigeRonde = ronde;", false},
        {"Selectie kopie = p.sel;", false},
        {"x = 1; // p_.sel.HuidigeRonde = 3 was here", false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(ZetProgrammaSelectie(QString::fromUtf8(g.regel)), g.zet) << g.regel;
}

} // namespace

} // namespace test_kerncontext

namespace test_kerncontext {
namespace {

// Whether a CMake file's text adds a folder (a call of add_subdirectory outside a comment).
bool VoegtMapToe(const QString& tekst)
{
    static const QRegularExpression aanroep(QStringLiteral(R"(^[^#\n]*\badd_subdirectory\s*\()"),
                                            QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    return aanroep.match(tekst).hasMatch();
}

} // namespace

// src/CMakeLists.txt is the one list of the library folders in layer order: no other CMake file under
// src/ adds a folder of its own.
TEST(KernContext, OnlyTheListOfFoldersAddsAFolder)
{
    const QDir bron(QStringLiteral(TM_SOURCE_DIR "/src"));
    QStringList voegenToe;
    QDirIterator it(bron.path(), {QStringLiteral("CMakeLists.txt")}, QDir::Files, QDirIterator::Subdirectories);
    int bestanden = 0;
    while (it.hasNext()) {
        const QString pad = it.next();
        const QString relatief = bron.relativeFilePath(pad);
        if (relatief == QLatin1String("CMakeLists.txt"))
            continue;
        ++bestanden;
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relatief.toStdString();
        if (VoegtMapToe(QString::fromUtf8(f.readAll())))
            voegenToe << relatief;
    }
    EXPECT_GT(bestanden, 50);
    EXPECT_EQ(voegenToe, QStringList{});

    const struct {
        const char* tekst;
        bool voegtToe;
    } gevallen[] = {
        {"add_library(tm_net STATIC a.cpp)\nadd_subdirectory(net)\n", true},
        {"  ADD_SUBDIRECTORY (ui)\n", true},
        {"# add_subdirectory(ui) stays in src/CMakeLists.txt\n", false},
        {"target_link_libraries(tm_x PUBLIC tm_y) # not add_subdirectory(z)\n", false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(VoegtMapToe(QString::fromUtf8(g.tekst)), g.voegtToe) << g.tekst;
}

} // namespace test_kerncontext
