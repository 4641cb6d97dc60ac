// The club's own data: name, short name, federation number, playing hall, address, telephone.
// The single row of table Clubgeg.
#pragma once

#include "fields.h"

#include <QString>
#include <QtGlobal>

namespace club {

namespace db {
class Database;
}

class TClubgeg {
public:
    QString Clubnaam;       // full name (main window caption, invoices), 50 characters
    QString ClubnaamKort;   // short name (headings of printed lists), 20 characters
    qint32 Bondsnummer = 0; // the club's number with the federation
    QString Lokaal;         // playing hall, 50 characters
    QString Adres;          // street address, 50 characters
    QString Postcode;       // postcode, 7 characters
    QString Plaats;         // town, 50 characters
    QString Telefoon;       // telephone number, 11 characters

    // Loads the row; a table without one reads as the empty row (empty texts, federation number 0),
    // which the first Write stores. Writes nothing. Texts longer than their column are cut. Returns true.
    bool Read(db::Database& db);
    // Stores the record into the row (inserting it when the table is empty); texts are cut to
    // their column's length. Returns true; a database error propagates and nothing is written.
    bool Write(db::Database& db) const;

    friend bool operator==(const TClubgeg&, const TClubgeg&) = default;
};

// The description of its fields (fields.h).
template <>
const FieldTable<TClubgeg>& fieldsOf<TClubgeg>();

} // namespace club
