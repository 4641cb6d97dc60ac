// The subsystem cores work on a context of their own (the core's Omgeving and the records they
// read or change), never on the whole program state: no file of such a core, outside its ui/
// folder, includes app/state/programma.h. The folders below are the cores that have moved onto
// their context; a core joins the list when it does. The lists' one edge, where their context is
// read from the state, is named.
// Nor does a dialog move the program's selection: outside src/app and src/program (the window and the
// shell) only the files named below assign to it.

#include "bronregel.h"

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

TEST(KernContext, OnlyTheOwnersMoveTheProgramsSelection)
{
    const QString bron = QStringLiteral(TM_SOURCE_DIR);
    for (const QString& eigenaar : SelectieEigenaren)
        EXPECT_TRUE(QFile::exists(bron + QLatin1Char('/') + eigenaar)) << eigenaar.toStdString();
    QStringList gevonden;
    QDirIterator it(bron + QStringLiteral("/src"), {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.inc")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        const QString relatief = pad.mid(bron.size() + 1);
        if (relatief.startsWith(QStringLiteral("src/app/")) || relatief.startsWith(QStringLiteral("src/program/"))
            || SelectieEigenaren.contains(relatief))
            continue;
        QFile f(pad);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QStringList regels = QString::fromUtf8(f.readAll()).split(u'\n');
        for (qsizetype i = 0; i < regels.size(); ++i)
            if (ZetProgrammaSelectie(regels[i]))
                gevonden << relatief + QLatin1Char(':') + QString::number(i + 1) + QStringLiteral(": ") + regels[i].trimmed();
    }
    EXPECT_EQ(gevonden, QStringList{}) << "a dialog works on its own copy of the selection (sel_, Sel()), and a recalculation "
                                          "on a context's copy; the window applies what moves the program";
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
