// The engines (every engine/ folder under src/: the pairing and the standings engines, and each new one
// the day its folder appears) take values in and give values out: a file of an engine includes nothing
// of Qt Sql, Qt Gui or Qt Widgets, nothing of the platform, the data layer, the records, the state or
// the lists; only its own folder, the other engines (the exchange documents' conventions are one), the
// libraries of plain words and values (headers alone on Qt Core alone: the competition's and the books'
// words, the plain values), the one order of names (platform/nameorder.h, in the platform's Qt Core-only
// formats), the exact reading of an amount (platform/bedrag.h, there too), the money value
// (platform/db/currency.h: its inline arithmetic only, as the library links no platform), the code page
// (platform/codec.h), the one rule for control characters (platform/controlchars.h: inline, Qt Core
// only) and the standard and Qt Core headers; its library links nothing else. The engines and the
// libraries of words and values are found in the CMake files, never listed here.

#include "bronbestanden.h"
#include "cmakebibliotheken.h"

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

// What an engine may build on besides Qt Core, read from the CMake files under src/ so that a new one is
// allowed the day it appears: the libraries of plain words and values (headers alone, on Qt Core alone)
// and the engines themselves, as folders (from src/) and as libraries.
struct Toegestaan {
    QStringList mappen;
    QStringList bibliotheken;
};

const Toegestaan& WatEenMotorMag()
{
    static const Toegestaan t = [] {
        Toegestaan uit;
        const std::map<QString, bron::Bibliotheek> alle = bron::Bibliotheken(QStringLiteral(TM_SOURCE_DIR));
        const QStringList kern = bron::AlleenQtKern(alle);
        for (const auto& [naam, b] : alle)
            if (b.motor || (b.kopteksten && kern.contains(naam))) {
                uit.bibliotheken << naam;
                uit.mappen << b.map.mid(int(QStringLiteral("src/").size()));
            }
        return uit;
    }();
    return t;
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
            if (naam.contains(u'/') && !WatEenMotorMag().mappen.contains(naam.section(u'/', 0, -2))
                && naam != QLatin1String("platform/nameorder.h") && naam != QLatin1String("platform/db/currency.h")
                && naam != QLatin1String("platform/bedrag.h") && naam != QLatin1String("platform/codec.h")
                && naam != QLatin1String("platform/controlchars.h"))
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
            if (!WatEenMotorMag().bibliotheken.contains(l) && l != QLatin1String("tm_format") && l != QLatin1String("Qt6::Core")
                && l != QLatin1String("PUBLIC") && l != QLatin1String("PRIVATE"))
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

// The breaches of one engine folder (from the source root `wortel`): each file's forbidden includes as
// "file: include", then each foreign library its CMakeLists.txt links.
QStringList Breuken(const QString& wortel, const QString& map)
{
    const QString pad = wortel + QLatin1Char('/') + map;
    QStringList uit;
    const std::vector<bron::Bestand> bestanden = bron::Bestanden(pad);
    for (const bron::Bestand& b : bestanden)
        for (const QString& include : VerbodenIncludes(b.inhoud))
            uit << map + QLatin1Char('/') + b.naam + QStringLiteral(": ") + include;
    EXPECT_FALSE(bestanden.empty()) << map.toStdString();
    uit << VreemdeKoppelingen(Lees(pad + QStringLiteral("/CMakeLists.txt")));
    return uit;
}

TEST(MotorRegel, EenMotorKentAlleenWaarden)
{
    // What an engine may include is found in the CMake files: the engines and the plain words and values,
    // never a folder whose library is more than headers (the competition's helpers, the platform).
    EXPECT_GE(WatEenMotorMag().mappen.size(), WatEenMotorMag().mappen.filter(QStringLiteral("engine")).size() + 1);
    EXPECT_FALSE(WatEenMotorMag().mappen.contains(QStringLiteral("competition")));
    EXPECT_FALSE(WatEenMotorMag().mappen.contains(QStringLiteral("platform")));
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
