// The schema of the database, its creation and the default accounts and day books.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <vector>

namespace club::schema {

// The 39 tables in creation order.
const std::vector<db::TableDef>& Tables();
// The definition of one table, found without regard to case; nullptr when the schema has none.
const db::TableDef* Table(const QString& name);

// Creates every table with its indexes in a database that holds none of them, in one transaction.
void CreateSchema(db::Database& db);

// What a database lacks of the schema: the tables that are not there, and the fields of the tables
// that are ("Spelers.Naam"), both in the schema's order. Tables and fields the schema does not know
// are no fault and are not named.
struct Ontbrekend {
    QStringList tabellen;
    QStringList velden;
    bool leeg() const { return tabellen.isEmpty() && velden.isEmpty(); }
};
// Compares the open database with the schema; reads the database's own description only, writes
// nothing. Throws db::DbError when the file cannot be read.
Ontbrekend OntbrekendSchema(db::Database& db);

} // namespace club::schema

namespace club {

// Builds the whole schema in an empty database and fills the text and list-layout tables from
// "Teksten.xml" and "Lijsten.xml" in `programmaMap`, all in one transaction: when anything fails
// the database is left without any table, and the error (db::DbError or BestandFout) is raised.
// Writes no other row: the settings records create their own rows.
void CreateDataBase(db::Database& db, const QString& programmaMap);

// Adds to an existing database each column the schema gained after the first databases were made
// (laterekolommen.cpp) and it lacks, in its schema type and empty, in one transaction. A database
// that has them all is not written, so a read-only one still opens. Returns the number added.
int VoegLatereKolommenToe(db::Database& db);
// The number of those columns the database lacks; reads only.
int OntbrekendeLatereKolommen(db::Database& db);
// Whether "Tabel.Kolom" (any case) is one of those columns.
bool IsLatereKolom(const QString& tabelEnKolom);

// Makes every secondary index of the schema that the database holds otherwise or lacks: a database of an
// earlier version compares every column of its indexes without regard to case, numbers too, so that no
// look-up by number used them, and lacks the indexes that find a season's rows. One transaction; a
// database that holds them all is not written. Returns the number of indexes made.
int MaakIndexenAlsSchema(db::Database& db);

// Writes the default chart of 21 ledger accounts and four day books for season `jaar`, in one
// transaction. Accounts and day books the season holds already (from a converted database) are
// left as they are. Returns the number of rows written.
int VulFinancieel(db::Database& db, int jaar);

} // namespace club
