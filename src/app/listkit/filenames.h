// The file names around a list: the names a list proposes to the save dialog, and the scratch file
// a list is written to before the save-and-send dialog takes it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace club {
}

namespace club::listkit {

// A word for use in a file name: the characters that no file name may hold on this or on the
// users' other systems ("/", "\", ":", "*", "?", '"', "<", ">", "|") become "-"; tabs, line breaks
// and the control characters no output holds (platform/controlchars.h) are dropped. So a title "Stand 2024/2025" cannot name a file in another folder.
QString fileNameWord(const QString& word);

// The round of a competition within its cycle: current round - first round of the cycle + 1.
inline int roundInCycle(int round, int firstRoundOfCycle) { return round - firstRoundOfCycle + 1; }

// "C" + competition, and "-" + cycle when the competition has more than one cycle and is played
// per cycle (AantalCycli > 1 and CompetitiePerCyclus).
QString competitionPart(int competition, int AantalCycli, bool CompetitiePerCyclus, int cycle);

// Competition lists of one round: "C3R5Ranglijst.txt", "C3-2R1Indeling.htm".
QString roundListFileName(int competition, int AantalCycli, bool CompetitiePerCyclus, int cycle,
                          int roundInCycle, const QString& word, const QString& extension);

// Competition lists over several rounds: "C3Kruistabel.htm", "C3-2Afwezigen.txt".
QString competitionListFileName(int competition, int AantalCycli, bool CompetitiePerCyclus, int cycle,
                                const QString& word, const QString& extension);

// Federation team lists: "P" + poule + word: "P2rnglst.txt".
QString pouleListFileName(int poule, const QString& word, const QString& extension);

// Board results: "T" + team + "R" + round + "Brd.txt".
QString boardResultsFileName(int team, int round);


// The scratch file a list is written to before the save-and-send dialog copies it where the user wants
// it: "Asclijst" in a private folder of its own (readable by the user alone) under the system's
// temporary folder, so that it never shows among the user's documents and never meets a file of the
// user's. The folder goes with the file when the object ends or the file is removed; one left by a
// program that was killed lies where the system clears temporary files.
class ScratchFile {
public:
    ScratchFile();
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Creates the file and writes the bytes. On failure false with the system's reason in *error;
    // nothing is left behind.
    bool write(const QByteArray& bytes, QString* error = nullptr);
    // The file written (empty before write succeeds); the save-and-send dialog's SourceFile.
    QString path() const { return path_; }
    // Removes the file and its folder now.
    void remove();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
};

} // namespace club::listkit
