// The subsystem cores work on their own narrow context, never on the program state: no file of a core
// folder below (its ui/ folders excepted) includes app/state/programma.h. A folder joins the table once
// its operations take their context.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QStringList KernMappen = {
    QStringLiteral("src/competition/participants"),
    QStringLiteral("src/competition/pairing"),
};

// Whether a file's text includes the program state.
bool NeemtProgramma(const QString& tekst)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*["<](app/state/)?programma\.h[">])"),
                                            QRegularExpression::MultilineOption);
    return include.match(tekst).hasMatch();
}

TEST(KernStaat, GeenKernNeemtHetProgramma)
{
    for (const QString& map : KernMappen) {
        const QString pad = QStringLiteral(TM_SOURCE_DIR "/") + map;
        ASSERT_TRUE(QDir(pad).exists()) << map.toStdString();
        QDirIterator it(pad, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString bestand = it.next();
            if (QDir(pad).relativeFilePath(bestand).split(u'/').contains(QStringLiteral("ui")))
                continue;
            QFile f(bestand);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << bestand.toStdString();
            EXPECT_FALSE(NeemtProgramma(QString::fromUtf8(f.readAll()))) << bestand.toStdString();
        }
    }
}

TEST(KernStaat, ElkeSchrijfwijzeWordtGevonden)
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

} // namespace
