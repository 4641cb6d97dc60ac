// A subsystem core works on its own context (database, user, texts, a copy of the selection and the
// settings records it names), never on the program state: no file of the cores listed here, outside
// their ui/ folders, includes app/state/programma.h. A core joins the list once its operations take
// their context.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QStringList KernenZonderStaat = {
    QStringLiteral("src/competition/standings"),
};

// The lines of `tekst` that include the program state.
std::vector<int> StaatIncludes(const QString& tekst)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*["<]app/state/programma\.h[">])"));
    std::vector<int> regels;
    const QStringList lijnen = tekst.split(u'\n');
    for (int i = 0; i < lijnen.size(); ++i)
        if (include.match(lijnen[i]).hasMatch())
            regels.push_back(i + 1);
    return regels;
}

TEST(KernZonderStaat, DeRegelZietEenInclude)
{
    EXPECT_EQ(StaatIncludes(QStringLiteral("#include \"app/state/programma.h\"\n")), std::vector<int>{1});
    EXPECT_EQ(StaatIncludes(QStringLiteral("// x\n#  include <app/state/programma.h>\n")), std::vector<int>{2});
    EXPECT_TRUE(StaatIncludes(QStringLiteral("#include \"app/state/omgeving.h\"\n// app/state/programma.h\n")).empty());
}

TEST(KernZonderStaat, GeenKernIncludeertHetProgramma)
{
    int bekeken = 0;
    for (const QString& map : KernenZonderStaat) {
        const QString pad = QStringLiteral(TM_SOURCE_DIR "/") + map;
        ASSERT_TRUE(QDir(pad).exists()) << pad.toStdString();
        QDirIterator it(pad, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString bestand = it.next();
            if (bestand.contains(QStringLiteral("/ui/")))
                continue;
            QFile f(bestand);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << bestand.toStdString();
            ++bekeken;
            for (int regel : StaatIncludes(QString::fromUtf8(f.readAll())))
                ADD_FAILURE() << bestand.toStdString() << ":" << regel << " includes the program state";
        }
    }
    EXPECT_GT(bekeken, 0);
}

} // namespace
