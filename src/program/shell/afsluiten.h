// The end of the program: the season's upload to the club's site, the compaction of the database
// and its backup copy. The window stops its timer and closes its help window first.
#pragma once

#include "app/state/programma.h"

#include <QStringList>

namespace club {

// Compacts the database (a failure is ignored), writes the backup copy when a backup folder is
// set and closes the database. The backup is a consistent copy made through the database itself,
// named by BackupBestandsnaam, in the backup folder (made when it is missing); it is never
// written onto the database file (compared by real path). While it runs, status-bar text
// (0,0,0,0) 1 and "..." shows with the busy cursor; a failure shows message (0,0,0,0) 29 with the
// reason. A database that did not pass the start-up's checks completely (it is not
// Programma::GereedBestand: a failed start) is only closed: neither compacted nor copied nor uploaded, so a damaged
// file cannot replace the last good backup. A database read alone (db::Database::isReadOnly) is
// neither compacted nor copied: the program changed nothing in it. The current language is stored in the settings file
// for the next start's own words. The lock beside the database (Programma::DatabaseSlot) is given
// up last, after the database was closed. Before this the season is uploaded when
// UploadBijAfsluitenGewenst holds (see UploadSeizoen).
void Afsluiten(Programma& p);

// Closes the database as it is, after the normal end failed.
void SluitDatabase(Programma& p);

// Removes the part files of this edition's backups (".Tesmar (3).sqlite.part") that a crash or a
// kill during a backup left in the backup folder.
void RuimBackupRestantenOp(const Programma& p);

// The backup's file name in the backup folder: "Tesmar (3).sqlite" with the historic backup
// setting on and a backup number, else "Tesmar.sqlite" ("Dorvalen" for draughts).
QString BackupBestandsnaam(TProgramma editie, const QString& DBBackupNr, bool BackupHistorisch);

// "Leden05.exp", "Intern05.exp": an export of season `jaar` (two digits of the year).
QString ExportBestandsnaam(const QString& soort, int jaar);

// Whether the season is uploaded at the end: online, the chess edition, the internal competition
// kept here, competition 1 the club's own and a website host set.
bool UploadBijAfsluitenGewenst(const Programma& p, bool online);

// The season's upload at the end, when the user allows it: the member and internal competition exports, put under its own
// name into the site's folder (ServerDir) in text mode; a failed upload is ignored (an export that cannot be written
// is told, see ExporteerVoorUpload).
void UploadSeizoen(Programma& p);

// Writes ExportPath (the documents folder when it is missing) + "LedenYY.exp" with its list-layout
// section and "InternYY.exp" (the internal competition document) for season HuidigJaar and gives the
// files written. Each is written whole or not at all; a file that cannot be written is told to the user
// with what stood in its way ("The file ... could not be written."), and none is given when the member
// file cannot be written.
QStringList ExporteerVoorUpload(Programma& p);

// The upload at the end sends the members' personal data, so it happens only when the settings file's
// value "UploadBijAfsluiten" is "1"; a new installation has no such value.
inline constexpr QLatin1String UploadBijAfsluitenWaarde{"UploadBijAfsluiten"};
bool UploadBijAfsluitenToegestaan(const Programma& p);

// Puts the files into the site's folder on the club's FTP server (the general settings' host,
// user, password and ServerDir), in text mode, replacing files of the same name; over TLS when the
// server offers it, and only over TLS with FTPTLSVerplicht. Returns the number of files stored; a
// failure stops nothing.
int UploadBestanden(const TAlgemeen& a, const QStringList& bestanden);

} // namespace club
