// The program's folders: read from the settings file at start, with their defaults and checks.
#pragma once

#include "editie.h"
#include "platform/settingsfile.h"

#include <QString>

namespace club {

// The folders every part of the program uses; each ends in "/" when not empty.
struct Mappen {
    QString ProgrammaMap;  // the program's resources
    QString DocumentenMap; // the user's documents
    QString DBPath;        // the database
    QString FilePath;      // lists saved by the user
    QString WebsitePath;   // the generated website
    QString ExportPath;    // exchange files
    QString DBBackupPath;  // backup copies; empty means no backup
    QString DBBackupNr;    // "1".."9": the number of this run's backup
};

enum class MappenFout { Geen, InstellingenNietSchrijfbaar };

// Reads the folders from the settings file, filling in and writing back the defaults: the database
// folder is <documents>/Tesmar/ (or Dorvalen/), the other folders the documents folder; every
// folder is created when missing. A folder that cannot be used falls back to its default, and when
// that cannot be used either, to the program folder; the value used is written back. The backup
// number advances 1, 2, ..., 9, 1 at every start (a stored value that is not a number restarts at 1).
// Returns InstellingenNietSchrijfbaar when the settings file cannot be written.
MappenFout BepaalMappen(TProgramma editie, SettingsFile& instellingen, Mappen& mappen);

} // namespace club
