// The libraries the CMake files under src/ define, read from the files, for the checks that hold a
// kind of folder to a rule without naming the folders.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <map>

namespace bron {

struct Bibliotheek {
    QString map;        // the folder of its CMakeLists.txt, from the source root ("src/app/values")
    QStringList linkt;  // what it links, without PUBLIC, PRIVATE and INTERFACE
    bool kopteksten = false; // headers alone (an INTERFACE library)
    bool motor = false;      // held to the engine rule (tm_engine_library)
};

// Every library of the CMake files under `bron`/src, by its name.
inline std::map<QString, Bibliotheek> Bibliotheken(const QString& bron)
{
    static const QRegularExpression maak(QStringLiteral(R"(\badd_library\s*\(\s*([\w-]+)\s*(INTERFACE\b)?)"));
    static const QRegularExpression motor(QStringLiteral(R"(\btm_engine_library\s*\(\s*([\w-]+))"));
    static const QRegularExpression koppel(QStringLiteral(R"(\btarget_link_libraries\s*\(\s*([\w-]+)([^)]*)\))"));
    static const QRegularExpression wit(QStringLiteral(R"(\s+)"));
    static const QRegularExpression commentaar(QStringLiteral("#[^\n]*"));
    std::map<QString, Bibliotheek> uit;
    std::map<QString, QStringList> koppelingen;
    const QDir basis(bron);
    QDirIterator it(bron + QStringLiteral("/src"), {QStringLiteral("CMakeLists.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QString tekst = QString::fromUtf8(f.readAll());
        tekst.remove(commentaar);
        const QString map = basis.relativeFilePath(QFileInfo(f.fileName()).path());
        for (auto m = maak.globalMatch(tekst); m.hasNext();) {
            const QRegularExpressionMatch b = m.next();
            uit[b.captured(1)].map = map;
            uit[b.captured(1)].kopteksten = !b.captured(2).isEmpty();
        }
        for (auto m = motor.globalMatch(tekst); m.hasNext();)
            uit[m.next().captured(1)].motor = true;
        for (auto m = koppel.globalMatch(tekst); m.hasNext();) {
            const QRegularExpressionMatch k = m.next();
            for (const QString& l : k.captured(2).split(wit, Qt::SkipEmptyParts))
                if (l != QLatin1String("PUBLIC") && l != QLatin1String("PRIVATE") && l != QLatin1String("INTERFACE"))
                    koppelingen[k.captured(1)] << l;
        }
    }
    for (auto& [naam, b] : uit)
        b.linkt = koppelingen[naam];
    return uit;
}

// The libraries that build on Qt Core alone: each links nothing but Qt Core and such libraries.
inline QStringList AlleenQtKern(const std::map<QString, Bibliotheek>& bibliotheken)
{
    QStringList kern;
    for (bool gegroeid = true; gegroeid;) {
        gegroeid = false;
        for (const auto& [naam, b] : bibliotheken) {
            if (kern.contains(naam))
                continue;
            bool alleen = true;
            for (const QString& l : b.linkt)
                alleen = alleen && (l == QLatin1String("Qt6::Core") || kern.contains(l));
            if (alleen) {
                kern << naam;
                gegroeid = true;
            }
        }
    }
    kern.sort();
    return kern;
}

} // namespace bron
