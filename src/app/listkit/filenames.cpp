// File names of lists: the proposed names, the list folder and the scratch file.
#include "filenames.h"

#include "platform/controlchars.h"

#include <QDir>
#include <QFile>

namespace club::listkit {

// Each UTF-16 unit is kept, replaced by one "-" or dropped, so the result never outgrows the
// reserved size: "a/b" becomes "a-b", and an empty word stays empty.
QString fileNameWord(const QString& word)
{
    QString out;
    out.reserve(word.size());
    for (QChar ch : word) {
        if (ch.unicode() < 0x20 || isDroppedControl(ch.unicode()))
            continue;
        if (QStringView(u"/\\:*?\"<>|").contains(ch))
            out += QLatin1Char('-');
        else
            out += ch;
    }
    return out;
}

QString competitionPart(int competition, int AantalCycli, bool CompetitiePerCyclus, int cycle)
{
    QString out = QLatin1Char('C') + QString::number(competition);
    // Both conditions must hold: competition 3 in cycle 2 gives "C3-2" when two cycles are played
    // per cycle, and plain "C3" otherwise.
    if (AantalCycli > 1 && CompetitiePerCyclus)
        out += QLatin1Char('-') + QString::number(cycle);
    return out;
}

QString roundListFileName(int competition, int AantalCycli, bool CompetitiePerCyclus, int cycle,
                          int roundInCycle, const QString& word, const QString& extension)
{
    // Only the word is cleaned; the extension is appended as the caller gives it, dot included.
    return competitionPart(competition, AantalCycli, CompetitiePerCyclus, cycle) + QLatin1Char('R')
        + QString::number(roundInCycle) + fileNameWord(word) + extension;
}

QString competitionListFileName(int competition, int AantalCycli, bool CompetitiePerCyclus, int cycle,
                                const QString& word, const QString& extension)
{
    return competitionPart(competition, AantalCycli, CompetitiePerCyclus, cycle) + fileNameWord(word) + extension;
}

QString pouleListFileName(int poule, const QString& word, const QString& extension)
{
    return QLatin1Char('P') + QString::number(poule) + fileNameWord(word) + extension;
}

QString boardResultsFileName(int team, int round)
{
    return QLatin1Char('T') + QString::number(team) + QLatin1Char('R') + QString::number(round)
        + QStringLiteral("Brd.txt");
}

ScratchFile::ScratchFile() = default;

ScratchFile::~ScratchFile()
{
    remove();
}

void ScratchFile::remove()
{
    path_.clear();
    folder_.reset(); // takes the file with it
}

bool ScratchFile::write(const QByteArray& bytes, QString* error)
{
    // An earlier file goes first, so path() is empty after a failed write and never names the old
    // list.
    remove();
    // The folder belongs to this local pointer until everything has succeeded, so each early
    // return deletes it with its contents.
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/Asclijst-XXXXXX"));
    if (!folder->isValid()) {
        if (error)
            *error = folder->errorString();
        return false;
    }
    const QString name = folder->filePath(QStringLiteral("Asclijst"));
    QFile file(name);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    // QFile buffers what it is given, so a full disk may show only at the flush.
    ok = ok && file.write(bytes) == bytes.size() && file.flush();
    // Read before close(), which can reset the error of a failed open or write; ok remembers that
    // failure.
    const QString reason = file.errorString();
    file.close();
    if (!ok || file.error() != QFileDevice::NoError) {
        if (error)
            *error = reason;
        return false; // the folder goes, and the file in it
    }
    // The members change only now that the file is complete; folder_ must live as long as path_ is
    // in use.
    folder_ = std::move(folder);
    path_ = name;
    return true;
}

} // namespace club::listkit
