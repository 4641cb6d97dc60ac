// The one file walker of the checks over the sources: every check reads the files the build compiles
// through it, so that none of them passes over a kind of file another reads. The build compiles the
// sources (*.cpp) and what they include: the headers (*.h) and the parts of a source kept in a file of
// their own (*.inc, such as the season settings' rows). `Bronbestanden.ElkBestandWordtGelezen` holds
// that no other kind of file stands under src/ but the build's own CMakeLists.txt, so that a new kind
// of file is taken in here first.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

namespace bron {

// The endings of the files the build compiles, as name filters.
inline QStringList BronSoorten()
{
    return {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.inc")};
}

struct Bestand {
    QString pad;    // the whole path
    QString naam;   // the path from the folder walked
    QString inhoud; // the text; null when the file could not be read
};

enum class Diepte { Alles, AlleenDezeMap };

// Every file the build compiles below `map` (or in it alone), sorted by path, each with its text.
inline std::vector<Bestand> Bestanden(const QString& map, Diepte diepte = Diepte::Alles)
{
    QStringList paden;
    QDirIterator it(map, BronSoorten(), QDir::Files,
                    diepte == Diepte::Alles ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext())
        paden << it.next();
    paden.sort();
    const QDir basis(map);
    std::vector<Bestand> uit;
    uit.reserve(size_t(paden.size()));
    for (const QString& pad : paden) {
        QFile f(pad);
        uit.push_back({pad, basis.relativeFilePath(pad), f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString()});
    }
    return uit;
}

// A check's planted file: its text (null when it could not be read) and the breaches its lines are marked with
// ("fout: <kind>", more than one on a line allowed), each as its line and kind, in the file's order.
struct Geplant {
    QString tekst;
    std::vector<std::pair<int, std::string>> verwacht;
};

inline Geplant LeesGeplant(const QString& pad)
{
    Geplant g;
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return g;
    g.tekst = QString::fromUtf8(f.readAll());
    static const QRegularExpression merk(QStringLiteral(R"(fout: (\w+))"));
    const QStringList regels = g.tekst.split(u'\n');
    for (qsizetype i = 0; i < regels.size(); ++i)
        for (auto it = merk.globalMatch(regels[i]); it.hasNext();)
            g.verwacht.emplace_back(int(i + 1), it.next().captured(1).toStdString());
    return g;
}

// A place a source check refuses: the file, its line and the line's text, the kind of breach, and the function
// that holds it where the check tells it (empty outside every function).
struct Vondst {
    QString bestand;
    int regel = 0;
    QString regel_tekst;
    QString soort;
    QString functie;
};

// The findings a line each, to name them in a failed check.
inline std::string Lijst(const std::vector<Vondst>& v)
{
    std::string s;
    for (const Vondst& x : v)
        s += QStringLiteral("%1:%2 (%3): %4\n").arg(x.bestand).arg(x.regel).arg(x.soort, x.regel_tekst).toStdString();
    return s;
}

// The line and kind of each finding of a check, to hold against what a planted file marks.
template <class Vondsten>
std::vector<std::pair<int, std::string>> RegelsEnSoorten(const Vondsten& vondsten)
{
    std::vector<std::pair<int, std::string>> uit;
    for (const auto& x : vondsten)
        uit.emplace_back(x.regel, x.soort.toStdString());
    return uit;
}

} // namespace bron
