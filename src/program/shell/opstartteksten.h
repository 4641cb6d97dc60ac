// The program's own words for what can go wrong at start-up before the text table can be trusted:
// the settings file, the database folder and the database file. They need no database, so they
// reach the user even when the database is missing, locked, damaged or another program's file.
#pragma once

#include "app/state/programma.h"

#include <QString>

namespace club {

enum class OpstartTekst {
    InstellingenNietOpslaan, // %1 the settings file
    DatabaseNietAanmaken,    // %1 the database file, %2 the reason
    DatabaseNietOpenen,      // %1 the database file, %2 the reason
    DatabaseMapOntbreekt,    // question; %1 the missing folder, %2 the folder of a new database
    GeenDatabase,            // question; %1 the file, %2 the edition
    DatabaseInGebruik,       // question; %1 the database file
    AlleenLezenBestand,      // %1 the database file, %2 AlleenLezenWerking
    AlleenLezenMap,          // %1 the database folder, %2 AlleenLezenWerking
    AlleenLezenWerking,      // what the program does with a database it may only read
    AlleenLezenOpslag,       // %1 the database file: a change refused because the file is read alone
    SchijfVol,               // %1 the database file: a write that found its disk full
    BezetBijSchrijven,       // %1 the database file: a write refused because another program holds the file
    // A database read alone that would have to be written before it could be used; each is followed by
    // AlleenLezenNietsVeranderd (AlleenLezenGeweigerd).
    AlleenLezenLeeg,          // %1 the file: empty, a database would have to be made in it
    AlleenLezenNietIngericht, // %1 the database file: it has no general settings row yet
    AlleenLezenBijwerken,     // %1 the database file: of an earlier version, its tables to be brought up to date
    AlleenLezenTeksten,       // %1 the database file: its texts and list layouts to be imported for this version
    AlleenLezenGeenSeizoen,   // %1 the database file: no season that can be shown, one would have to be made
    AlleenLezenNietsVeranderd, // that it cannot be done, that nothing changed, and how to go on
    NietBijTeWerken,         // %1 the database file: a write at start-up was refused (read-only)
    VergrendeldBijStart,     // %1 the database file: locked while it was being checked
    DatabaseFout,            // %1 the reason: the database can be neither read nor updated
    StartMislukt,            // %1 the reason of an unforeseen failure
    DatabaseOnvolledig,      // %1 the database file, %2 the lines below that apply; the reason of DatabaseFout
    OntbrekendeTabellen,     // %1 the tables, separated by commas
    OntbrekendeVelden,       // %1 the fields ("Spelers.Naam"), separated by commas
    DatabaseBezetDoor,       // %1 the database file, %2 the user, %3 the computer that hold its lock
    DatabaseBezet,           // %1 the database file: its lock held by a copy that did not say who it is
    BezetKeuze,              // what the question about a held database offers
    OnverwachteFout,         // %1 the reason: an action failed for a reason that is no database error
    KnopOpnieuw,
    KnopAndereMap,
    KnopNieuweDatabase,
    KnopStoppen,
    KiesDatabaseMap,         // caption of the folder picker
    ConversieMislukt,        // %1 the folder of the old database, %2 the reason
    IndexenVernieuwd         // the indexes of a database of an earlier version made again at start
};

// The text in language Taal (2 English, anything else Dutch); its %n places are left to the caller.
QString OpstartBericht(OpstartTekst tekst, int Taal);

// Why a database read alone is refused at start: `reden` (one of AlleenLezenLeeg ... AlleenLezenGeenSeizoen) naming
// `bestand`, then AlleenLezenNietsVeranderd, in language Taal.
QString AlleenLezenGeweigerd(OpstartTekst reden, const QString& bestand, int Taal);

// Gives the data layer the program's words, in the language of the start-up's own words, for a write refused on
// a database read alone, one that found the disk full and one refused because another program holds the file: what
// every operation tells as the reason of its failure. Set again when the language changes.
void ZetDatabaseWoorden(Programma& p);

// The language of the start-up's own words: the current language once the database told it,
// before that the language of the last start as the settings file keeps it, else Dutch.
int OpstartTaal(const Programma& p);

} // namespace club
