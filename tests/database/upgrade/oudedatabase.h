// Databases of earlier versions, made from the schema less what the later upgrade steps add, and
// the comparison of two databases' tables, fields and indexes.
#pragma once

#include "platform/db/database.h"

#include <QStringList>
#include <QVariant>
#include <vector>

namespace club::test {

inline QString L(const char* s) { return QString::fromLatin1(s); }

// What a step gives the existing rows in a column it adds.
enum class Begin { Waarde, Kopie, Tegendeel, Leeg };

// A column an upgrade step adds: the step, the table, the column as the older program's step spelt it
// and the value of existing rows (a constant, a copy of another column of the row, its opposite, or
// nothing).
struct NieuweKolom {
    int stap;
    const char* tabel;
    const char* kolom;
    Begin begin;
    QVariant waarde;          // Waarde
    const char* bron = nullptr; // Kopie, Tegendeel
};
const std::vector<NieuweKolom>& NieuweKolommen();

// The step that creates `tabel`, 0 for the tables every database of the upgrade's range has.
int MaaktTabel(const QString& tabel);

// Creates in the open, empty database every table as a database of version `versie` (75 to 118) has
// it, the columns of the steps up to it spelt as those steps spelt them, and the one settings row
// with that version.
void MaakOudeDatabase(db::Database& db, int versie);

// Copies every row of the database at `clubPad` (of today's schema) into `oud`, a database of an older
// version, the columns both have: the club as that version held it. Its general settings row stays
// the older version's.
void KopieerNaarOudeDatabase(db::Database& oud, const QString& clubPad);

// The differences of the tables, their fields (name, type, length) and indexes (name, fields,
// uniqueness) of two databases, without regard to order and case; empty when they are alike.
QStringList Verschillen(db::Database& a, db::Database& b);

} // namespace club::test
