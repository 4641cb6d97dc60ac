// The conversion of an old database: the Paradox tables of the old program (one ".db" file a
// table in the database folder) read, brought to the old format's last version (74) in memory and
// copied into a newly made database, which the upgrade then brings to the current version. The old
// files are only read.
#pragma once

#include "platform/userinterface.h"
#include "database/paradox/paradoxtabel.h"
#include "platform/db/database.h"

#include <QString>
#include <map>
#include <optional>

namespace club::paradox {

// The last version of the old format; the conversion stores it in the new database's Algemeen.
constexpr int LaatsteOudeVersie = 74;

// The tables copied, in their order. Tables of the new database that are not in this list keep
// what the new database holds.
const QStringList& OudeTabellen();

// The old tables by their name in lower case.
using OudeDatabase = std::map<QString, Tabel>;

// The version of an old database from its Algemeen.DatabaseVersie text: empty is 0; a number (with
// "," or "." as the decimal separator) of 8 or more counts whole, one below 8 in tenths ("7,4" is
// 74). nullopt for a text that is no number.
std::optional<int> OudeVersie(const QString& tekst);
// The text version recorded for an old database of version `v` that has none.
QString TekstVersieVan(int v);

// Brings the tables to version 74: every step above `v`, in order, on the rows in memory.
// `huidigJaar` is the current season year, `schaken` the chess edition.
void WerkOudeTabellenBij(OudeDatabase& oud, int v, int huidigJaar, bool schaken);

// The file of the old table `naam` in `map`, found without regard to case; "" when there is none.
QString OudBestand(const QString& map, const QString& naam);
// Whether `map` holds an old database (its Algemeen table).
bool OudeDatabaseInMap(const QString& map);

struct Omzetting {
    int versie = 0;         // the old version read
    QString tekstVersie;    // the text version the new Algemeen carries
    int tabellen = 0;       // tables copied
    int rijen = 0;          // rows copied
    bool standaardBoeken = false; // the default accounts and day books written (see ZetOm)
};

// Converts the old database in `map` into `db` (a newly made database): every old table is read
// first, then the rows are copied in one transaction, each table of the list that the old database
// holds replacing the new table's rows. Fields the new table lacks are left out; amounts are kept
// exactly in ten-thousandths. The accounts (Rekening) and the day books (Dagboek) go together: an old
// database with either replaces both, and when it brings no account and no day book at all the
// default ones (VulFinancieel) are written for season `huidigJaar`, so the day books always point
// at accounts there are. Throws ParadoxFout
// for an old table that cannot be read, db::DbError for a row the new database refuses; `db` then
// holds what it held before. nullopt when `map` holds no old Algemeen (nothing to convert).
// `voortgang` hears the tables done of the list after each table, `rijen` the rows copied of all
// the old tables' rows as the copy goes.
std::optional<Omzetting> ZetOm(db::Database& db, const QString& map, int huidigJaar, bool schaken,
                               const Progress& voortgang = {}, const Progress& rijen = {});

} // namespace club::paradox
