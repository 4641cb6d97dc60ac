// File names of lists: the proposed names, the list folder and the scratch file.
#include "filenames.h"

#include "platform/controlchars.h"
#include "platform/folders.h"

#include <QFile>
#include <QFileInfo>

namespace club::listkit {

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
    if (AantalCycli > 1 && CompetitiePerCyclus)
        out += QLatin1Char('-') + QString::number(cycle);
    return out;
}

QString roundListFileName(int competition, int AantalCycli, bool CompetitiePerCyclus, int cycle,
                          int roundInCycle, const QString& word, const QString& extension)
{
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

ScratchFile::ScratchFile(QString folder) : folder_(WithSlash(folder)) {}

ScratchFile::~ScratchFile()
{
    remove();
}

void ScratchFile::remove()
{
    if (!path_.isEmpty())
        QFile::remove(path_);
    path_.clear();
}

bool ScratchFile::write(const QByteArray& bytes, QString* error)
{
    remove();
    const QString base = folder_ + QStringLiteral("Asclijst");
    for (int n = 0; n < 1000; ++n) {
        const QString name = n == 0 ? base : base + QLatin1Char('-') + QString::number(n);
        QFile file(name);
        // NewOnly fails on an existing file, so a file that is not ours is never opened for writing.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(name))
                continue;
            if (error)
                *error = file.errorString();
            return false;
        }
        const bool ok = file.write(bytes) == bytes.size() && file.flush();
        const QString reason = file.errorString();
        file.close();
        if (!ok || file.error() != QFileDevice::NoError) {
            QFile::remove(name);
            if (error)
                *error = reason;
            return false;
        }
        path_ = name;
        return true;
    }
    if (error)
        *error = QStringLiteral("no free scratch file name in %1").arg(folder_);
    return false;
}

} // namespace club::listkit
