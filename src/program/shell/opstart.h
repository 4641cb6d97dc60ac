// The start-up of the program after the main window exists: the format settings, the folders,
// the database file, and the check of the database (OpenDataBase) with the season load.
// Each step reports its own failure to the user; a false result means the program ends.
#pragma once

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "platform/userinterface.h"

#include <QLocale>
#include <QVariantMap>
#include <optional>

namespace club {

// Takes the lock beside the database file `bestand` (LockFile::besideFile) into p.DatabaseSlot,
// giving up a lock of another file this program held. False when another copy of the program, of
// any user, computer or version, holds it; `houder` then tells who, as far as that copy wrote it.
// True also when no lock can be made there (a folder nobody may write in).
bool NeemDatabaseSlot(Programma& p, const QString& bestand, LockHolder& houder);

// The start-up's words for a database whose lock another copy holds, in language Taal.
QString BezetTekst(const QString& bestand, const LockHolder& houder, int Taal);

// The whole start-up up to the timer: format settings, folders (creating the settings file of
// the edition when Programma has none), the update server's settings, the database file and
// OpenDataBase. False when the program cannot go on; the user has been told why. The failures
// that come before the text table can be trusted speak the start-up's own words (opstartteksten.h).
// When the stored database folder is not there, or the database file cannot be used (another
// program's file, damaged, locked), the window asks the user (Diensten::DatabaseOnbereikbaar):
// retry, another folder (stored as the database folder once it is found there), a new database in
// the default folder (only for a missing folder; stored then), or stop; the setting is never
// changed without that answer. Before the database file is touched the lock beside it is taken
// (NeemDatabaseSlot); while another copy holds it the same question names the user and computer of
// that copy, with retry, another folder and stop. Part files of backups that a crash or a kill left behind are
// removed. A start that succeeds stores the language in the settings file.
bool Opstarten(Programma& p, Diensten& d, const QLocale& locale = QLocale::system());

// The user's format settings (Programma::Windows) and the program's (Formaatinstellingen:
// "-", "dd-mm-yyyy", "hh:mm:ss", distinct separators).
void ZetFormaatinstellingen(Programma& p, const QLocale& locale = QLocale::system());

// The separators of the program's numbers follow its language, whatever the system's: Dutch writes
// "12,50" and "1.234,5", English "12.50" and "1,234.5"; before a language is known, the system's.
// Every number typed or shown goes by them. Called wherever the language is set: at start-up and
// when the general settings change it.
void ZetGetalnotatie(Programma& p);

// What became of the database file at start-up.
enum class DatabaseOpening {
    Geopend,      // open, or made and open
    GeenDatabase, // the file is another program's, or no database at all, or damaged: left as it was
    InGebruik,    // another program holds it locked
    Mislukt       // it can be neither opened nor made: the user has been told why
};

// Opens the database file of the installation, or makes it with every table, the texts, the
// list layouts and the default accounts and day books of the calendar year (see
// OpenOfMaakDatabase). When a new database is made beside an old database of the predecessor
// ("Algemeen.db"), the old tables are converted into it (ZetOudeDatabaseOm), under the window's
// progress dialog when `d` is given (Diensten::OudeDatabaseOmzetten).
// A file or folder this user may not write is opened to be read alone (db::Database::isWritable), and an
// empty such file is not made anew: the start-up's words say it cannot be used so. When the file cannot be
// made the maker's server gets the report
// "Programma kan database niet aanmaken.". GeenDatabase and InGebruik tell the user nothing: the
// caller asks what to do.
DatabaseOpening OpenDatabaseBestand(Programma& p, Diensten* d = nullptr);

// Converts the old database of the predecessor in `map` into `nieuw`, a newly made database; the
// start-up's upgrade then brings it to the current version. A file that cannot be read or a row the
// new database refuses is told to the user, and the new database stays as it was made. Returns
// whether the old database was converted.
// `tabellen` and `rijen` hear the conversion's progress (see paradox::ZetOm).
bool ZetOudeDatabaseOm(Programma& p, db::Database& nieuw, const QString& map, const Progress& tabellen = {},
                       const Progress& rijen = {});

// Makes the open database fit for the program and the program fit for the database: the general
// settings row of a new database, the upgrade of an older database, and the re-import of list layouts
// and texts when the database or the texts of its language are older than the program or the text
// table holds fewer texts of its language than the program ships (DatabaseActueel), with the old data
// mended once before them (upgrade::HerstelOudeGegevens); the general settings and club data, the seasons an older version made
// linked once to the season before them (upgrade::KoppelOudeSeizoenen), the season (InitJaar), the round counters, the
// recalculations any season still owes (HerberekenOpenstaande), the main picture, the menu states,
// the recalculation, the next-season reminder, the caption and the version check. Before anything is written the database is compared with the schema (after the
// upgrade step for an older database): a database that lacks a table or a field the program reads
// is refused with the start-up's own words naming what is missing, and nothing is written to it.
// A database written by a newer program draws message (0,0,0,0) 28 before anything is written to it. False when the program cannot go on (a failed import, a season
// that cannot be loaded, a database error: message (0,0,0,0) 41, or the start-up's own words when
// the text table cannot be read or the file is read-only or locked); the stored versions are then
// not raised, so the next start tries again. Only a true answer records the file as
// Programma::GereedBestand, which lets the shutdown compact the database and copy it.
// A database read alone (db::Database::isReadOnly) gets nothing written: when it is up to date it draws a
// warning that names the file (or its folder, where only the folder refuses) and says what the program does
// (the standings as last calculated, the last season stored, no backup); the round counters and the picture
// are held in memory, the club row too when it has none; no tournament player is renumbered and no
// recalculation runs. One that would need a write first is refused in the start-up's words, which say what it
// needs (AlleenLezenGeweigerd: an upgrade or a column added later, its texts and list layouts, its general
// settings row, a season to show) and that nothing changed. A start that may write and finds the database up
// to date imports and mends nothing, and writes only what its own steps find changed (a club row missing, the
// older seasons not yet linked, a round counter behind, a tournament player to renumber, a recalculation owed),
// so that a database one start
// of this version brought up to date opens to be read alone as well.
bool OpenDataBase(Programma& p, Diensten& d);

// A version stored as text, read as older programs stored it ("7,4" is 7, "118" is 118): a
// number with "," as decimal separator, truncated. An empty text, and a text that is no number,
// count 0, so that a damaged version makes the start-up bring the database up to date again.
int LeesVersieGetal(const QString& tekst, const FormatSettings& formaat);

// The text version the stored texts of language Taal come from: the stored version of that
// language when there is one, else the common TekstVersie; 0 when none is stored. The text
// import passes it on, so that it adds the list headings that are new since that version.
int VorigeTekstVersie(const TAlgemeen& a, int Taal, const FormatSettings& formaat);

// The stored versions as OpenDataBase reads them, and whether they make the database up to date: with
// `tekstRijenVanTaal`, the texts of the database's own language other than the lists' column headings
// (teksttabellen::AantalTekstenVanTaal), at least as many as the program ships of one language
// (ShippedLanguageTextRows): what the import of that language writes. The other language's texts count
// for nothing, as the start imports only the database's own.
struct OpgeslagenVersies {
    int D = 0; // database
    int T = 0; // texts
    int N = 0; // Dutch texts, read only when Taal is 1
    int E = 0; // English texts, read only when Taal is 2
    int Taal = 0;
};
bool DatabaseActueel(const OpgeslagenVersies& v, int tekstRijenVanTaal);

// The general settings row of a new database, by column name: the initial values of the record's
// description, and the start month, front picture, language and versions of this installation.
QVariantMap StandaardAlgemeen(const Programma& p);

// Whether the program works on a database it may only read (the start-up said so): nothing is written
// to it, so no recalculation runs that the user did not ask for.
bool DatabaseAlleenLezen(const Programma& p);

// The last-entered and last-paired round counters of the season's competitions, poules and club
// teams set to the highest round stored; only entries that differ are written. Returns the
// number of entries written (in memory alone where the database may only be read).
int HerstelRondeTellers(Programma& p);

// Every tournament player of the season numbered below 10001 moves to the first free number from
// 10001 (his results, pairings and every other reference with him). When the range is full the
// others keep their numbers and the user is told. Returns the number of players moved.
int NummerToernooispelersOm(Programma& p);

// The main picture: the general settings' picture (in the program folder when it names no
// folder), else the edition's own; on a wide screen the edition's wide picture. The chosen file
// is stored as the setting. Empty when the file cannot be read.
QString KiesVoorplaat(Programma& p);

// Whether the next month starts a season that begins in month BeginMaand.
bool VolgendeMaandNieuwSeizoen(int HuidigeMaand, int BeginMaand);

// Recalculates every competition of the season (the menu's "recalculate all"): each is marked
// and recalculated in turn; a competition played by teams under the Swiss system first for its
// teams' players (Rangschikking::TeamSpelers). `voortgang` hears the competitions done out of all:
// before each one and once at the end; never in a season without competitions.
void SorteerAlleCompetities(Programma& p, Diensten& d, const Progress& voortgang = {});

} // namespace club
