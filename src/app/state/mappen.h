// The program's folders: read from the settings file at start, with their defaults and checks.
#pragma once

#include "app/records/editie.h"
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

enum class MappenFout { Geen, InstellingenNietSchrijfbaar, DatabaseMapOntbreekt };

// Reads the folders from the settings file, filling in and writing back the defaults: the database
// folder is <documents>/Tesmar/ (or Dorvalen/), the other folders the documents folder; every
// folder is created when missing. A folder that cannot be used falls back to its default, and when
// that cannot be used either, to the program folder; the value used is written back. The backup
// number advances 1, 2, ..., 9, 1 at every start (a stored value that is not a number restarts at 1).
// The database folder is the exception: see BepaalDatabaseMap.
// Returns InstellingenNietSchrijfbaar when the settings file cannot be written, else the answer of
// BepaalDatabaseMap (the other folders are then set all the same).
MappenFout BepaalMappen(TProgramma editie, SettingsFile& instellingen, Mappen& mappen);

// The database folder alone. Without a stored folder: the default (made when missing, else the
// program folder), written back. A stored folder that is not there (a stick or a network share
// that is not connected, a folder removed) is neither made nor replaced, and the setting stays as
// it is: mappen.DBPath names it and the answer is DatabaseMapOntbreekt, so that the user decides.
MappenFout BepaalDatabaseMap(TProgramma editie, SettingsFile& instellingen, Mappen& mappen);

// The database folder a new database goes to when the user asks for one: <documents>/Tesmar/.
QString StandaardDatabaseMap(TProgramma editie, const Mappen& mappen);

// The folder lists are written to and saved from: FilePath, or, when that folder does not exist,
// DocumentenMap, which then becomes FilePath in memory (the settings file is not changed).
QString LijstMap(Mappen& mappen);

} // namespace club
