// Bringing a database of an older version up to the version this program works on: numbered steps
// (step N makes version N out of version N-1), each in a transaction of its own that also stores N
// as the database's version, so an upgrade cut off halfway goes on at the step it did not finish.
#pragma once

#include "app/state/omgeving.h"
#include "platform/userinterface.h"

#include <QString>
#include <optional>
#include <vector>

namespace club::upgrade {

// The first and the last step. A database below the first comes from the conversion of an old
// database and gets every step.
constexpr int EersteStap = 76;
constexpr int LaatsteStap = 118;

// The version stored as text in Algemeen.DataBaseVersie: empty is 0; the old way of writing with one
// decimal ("7,4", also "7.4") counts in tenths (74), as do the whole numbers up to 7 ("7" is 70);
// later versions are whole numbers ("80", "118"). nullopt for a text that is no version at all.
std::optional<int> LeesDatabaseVersie(const QString& tekst);

// The version stored in the database (its one Algemeen row; 0 without a row).
std::optional<int> OpgeslagenVersie(db::Database& db);

// Runs step N alone on the open database, in its own transaction, and stores N as the version.
// `o` gives the season year (new players' first season), the language (step 108) and the user
// interface. Throws db::DbError; the database then holds what it held before.
void VoerStapUit(Omgeving& o, int N);

// The outcome of an upgrade.
struct Uitkomst {
    bool gelukt = false;
    int van = 0;        // the version read before the first step
    int tot = 0;        // the version stored at the end (the last step that finished)
    QString kopie;      // the copy made before the first step ("" when none was needed)
};

// Upgrades the open database from its stored version to LaatsteStap: first a copy of the file
// beside it ("<name>.v<version>.bak"), then every step above the stored version, each stored as it
// ends. `voortgang` hears the steps done out of the steps to do. A failure (the copy, or a step)
// is told to the user with what it means, and the database keeps every step finished before it.
Uitkomst WerkDatabaseBij(Omgeving& o, const Progress& voortgang);

// Mends what earlier versions left in a database that the program's readers take as it stands but its other work
// does not: a round result without an opponent gets none (0), a playing participant whose first round lies below 1
// plays from round 1. The start runs it once, where it brings a database of an earlier version up to date (after
// the steps, before the texts); the readers write nothing. Reads first and writes only what it mends, in one
// transaction; returns the number of rows mended.
int HerstelOudeGegevens(db::Database& db);

// What the linking of the seasons an older version made did.
struct OudeSeizoenen {
    std::vector<int> gekoppeld;      // linked to the season with books before them
    std::vector<int> alGeboekt;      // left as they were: they hold the open items of the season before already
    QString kopie;                   // the copy made before ("" when nothing was linked)
    bool gelukt = true;              // false: no copy could be made (told); nothing changed
};

// Links once (a mark in the settings row) every season with books that an older version made to the season with
// books before it by year, as if it had been made from it today: its openings as they stand count as taken over
// (nothing moves now), its relations follow theirs, and the open items of the season before are carried into
// them, so that every later change to the books of the season before carries on into it
// (financien::KoppelOudSeizoen); a season that already holds those items, booked in by hand, is left as it was.
// Where there is something to link, a copy of the file is made beside it first ("<name>.v<version>.bak"), one
// transaction links every season and sets the mark, and the user is told once which seasons were linked and which
// not: the notice is kept in that transaction (BewaarMelding) and told through MeldBewaard. A database with nothing
// to link only gets the mark; a marked one is not read further. A copy that cannot be made is told, nothing
// changes, and the next start tries again.
OudeSeizoenen KoppelOudeSeizoenen(Omgeving& o);

// Tells each notice of the start kept with its change (app/records/algemeen.h: BewaarMelding), the notices a start
// killed before it told them left too, once: they are forgotten first, and told once that is stored. A database read
// alone keeps them for a start that may write.
void MeldBewaard(Omgeving& o);

// The name of the copy made before upgrading `databaseBestand` from version `versie`.
QString KopieNaam(const QString& databaseBestand, int versie);

} // namespace club::upgrade
