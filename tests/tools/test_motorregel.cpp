// The engines (every engine/ folder under src/: the pairing and the standings engines, and each new one
// the day its folder appears) take values in and give values out: a file of an engine includes nothing
// of Qt Sql, Qt Gui or Qt Widgets, nothing of the platform, the data layer, the records, the state or
// the lists, only its own folder, the competition's and the books' plain words (competition/woorden,
// finance/woorden), the plain values (app/values), the one order of names (platform/nameorder.h, in the
// platform's Qt Core-only formats) and the exact reading of an amount (platform/bedrag.h, there too), the money value (platform/db/currency.h: its inline arithmetic only,
// as the library links no platform), the code page (platform/codec.h), the one rule for control characters
// (platform/controlchars.h: inline, Qt Core only), the exchange documents' conventions
// (exchange/engine, itself an engine) and the standard and Qt Core headers; its library links nothing else.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_motorregel {

namespace {

// Every engine folder under the source root `bron`: each folder named engine below src/.
QStringList Motoren(const QString& bron)
{
    QStringList uit;
    QDirIterator it(bron + QStringLiteral("/src"), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        if (it.fileName() == QLatin1String("engine"))
            uit << pad.mid(bron.size() + 1);
    }
    uit.sort();
    return uit;
}

// Whether a Qt header named without its module is one of Qt Core (found in Qt's own QtCore folder).
bool IsQtKern(const QString& naam)
{
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::HeadersPath) + QStringLiteral("/QtCore/") + naam);
}

// The breaches of one file of an engine: its include lines that reach outside what an engine may use.
QStringList VerbodenIncludes(const QString& tekst)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"),
                                            QRegularExpression::MultilineOption);
    static const QRegularExpression qtModule(QStringLiteral(R"(^Qt[A-Za-z]*/)"));
    QStringList uit;
    for (auto it = include.globalMatch(tekst); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString naam = m.captured(2);
        if (m.captured(1) == QLatin1String("\"")) {
            // Its own folder (no path), the plain words and values below it or the order of names.
            if (naam.contains(u'/') && !naam.startsWith(QLatin1String("competition/woorden/"))
                && !naam.startsWith(QLatin1String("finance/woorden/"))
                && !naam.startsWith(QLatin1String("app/values/")) && naam != QLatin1String("platform/nameorder.h")
                && naam != QLatin1String("platform/db/currency.h") && naam != QLatin1String("platform/bedrag.h")
                && naam != QLatin1String("platform/codec.h") && naam != QLatin1String("platform/controlchars.h")
                && !naam.startsWith(QLatin1String("exchange/engine/")))
                uit << naam;
        } else if (qtModule.match(naam).hasMatch()) {
            if (!naam.startsWith(QLatin1String("QtCore/")))
                uit << naam;
        } else if (naam.startsWith(u'Q') && !IsQtKern(naam)) {
            uit << naam;
        }
    }
    return uit;
}

// The libraries an engine's CMakeLists.txt links besides the plain words and values, the formats, the exchange
// documents' conventions (an engine too) and Qt Core.
QStringList VreemdeKoppelingen(const QString& cmake)
{
    static const QRegularExpression koppel(QStringLiteral(R"(target_link_libraries\s*\(\s*\S+\s+(?:PUBLIC|PRIVATE|INTERFACE)?([^)]*)\))"));
    QStringList uit;
    for (auto it = koppel.globalMatch(cmake); it.hasNext();)
        for (const QString& l : it.next().captured(1).split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts))
            if (l != QLatin1String("tm_woorden") && l != QLatin1String("tm_financiewoorden") && l != QLatin1String("tm_values") && l != QLatin1String("tm_format")
                && l != QLatin1String("tm_uitwisselingsengine")
                && l != QLatin1String("Qt6::Core") && l != QLatin1String("PUBLIC")
                && l != QLatin1String("PRIVATE"))
                uit << l;
    return uit;
}

QString Lees(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << pad.toStdString();
    return QString::fromUtf8(f.readAll());
}

// The breaches of one engine folder (from the source root `bron`): each file's forbidden includes as
// "file: include", then each foreign library its CMakeLists.txt links.
QStringList Breuken(const QString& bron, const QString& map)
{
    const QString pad = bron + QLatin1Char('/') + map;
    QStringList uit;
    int bestanden = 0;
    QDirIterator it(pad, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList namen;
    while (it.hasNext())
        namen << it.next();
    namen.sort();
    for (const QString& bestand : namen) {
        ++bestanden;
        for (const QString& include : VerbodenIncludes(Lees(bestand)))
            uit << bestand.mid(bron.size() + 1) + QStringLiteral(": ") + include;
    }
    EXPECT_GT(bestanden, 0) << map.toStdString();
    uit << VreemdeKoppelingen(Lees(pad + QStringLiteral("/CMakeLists.txt")));
    return uit;
}

TEST(MotorRegel, EenMotorKentAlleenWaarden)
{
    const QStringList motoren = Motoren(QStringLiteral(TM_SOURCE_DIR));
    EXPECT_TRUE(motoren.contains(QStringLiteral("src/competition/pairing/engine")));
    EXPECT_TRUE(motoren.contains(QStringLiteral("src/competition/standings/engine")));
    for (const QString& map : motoren)
        EXPECT_EQ(Breuken(QStringLiteral(TM_SOURCE_DIR), map), QStringList()) << map.toStdString();
}

// A planted tree (tests/tools/nieuwekern/, read, never built) holds a new subsystem whose engine
// reaches past the values: it is found without naming it, and each breach is caught.
TEST(MotorRegel, EenNieuweMotorWordtGevonden)
{
    const QString geplant = QStringLiteral(TM_SOURCE_DIR "/tests/tools/nieuwekern");
    EXPECT_EQ(Motoren(geplant), QStringList{QStringLiteral("src/toernooien/engine")});
    EXPECT_EQ(Breuken(geplant, QStringLiteral("src/toernooien/engine")),
              (QStringList{QStringLiteral("src/toernooien/engine/motor.cpp: platform/db/database.h"),
                           QStringLiteral("src/toernooien/engine/motor.cpp: app/state/programma.h"),
                           QStringLiteral("src/toernooien/engine/motor.cpp: QSqlQuery"), QStringLiteral("tm_records")}));
}

// Each kind of breach is caught, and what an engine may include passes.
TEST(MotorRegel, ElkeBreukWordtGevonden)
{
    struct Geval {
        const char* regel;
        bool fout;
    };
    const Geval gevallen[] = {
        {"#include \"regels.h\"", false},
        {"#include \"competition/woorden/competitiecodes.h\"", false},
        {"#include \"app/values/groepgegrij.h\"", false},
        {"#include \"finance/woorden/financiecodes.h\"", false},
        {"#include \"finance/tabellen/boeken.h\"", true},
        {"#include \"platform/db/currency.h\"", false},
        {"#include <QString>", false},
        {"#include <QtCore/QStringList>", false},
        {"#include <vector>", false},
        {"#include \"platform/db/database.h\"", true},
        {"#include \"platform/format.h\"", true},
        {"#include \"app/records/competitiegeg.h\"", true},
        {"#include \"competition/ronden.h\"", true},
        {"#include <QSqlQuery>", true},
        {"#include <QtSql/QSqlDatabase>", true},
        {"#include <QtGui/QImage>", true},
        {"#include <QImage>", true},
        {"  #  include <QWidget>", true},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(VerbodenIncludes(QString::fromUtf8(g.regel)).size(), g.fout ? 1 : 0) << g.regel;

    EXPECT_EQ(VreemdeKoppelingen(QStringLiteral("target_link_libraries(tm_x PUBLIC tm_woorden Qt6::Core)")), QStringList());
    EXPECT_EQ(VreemdeKoppelingen(QStringLiteral("target_link_libraries(tm_x PUBLIC tm_woorden Qt6::Core Qt6::Sql tm_records)")),
              (QStringList{QStringLiteral("Qt6::Sql"), QStringLiteral("tm_records")}));
}

} // namespace

} // namespace test_motorregel
