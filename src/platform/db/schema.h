// Table, field and index definitions as the data layer creates and describes them.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace club::db {

// The field types of the schema. Each maps to one declared SQLite type (see sqlType()).
enum class FieldType {
    Text,     // at most `size` characters, checked on write
    Memo,     // long text
    Short,    // 16-bit signed integer, range-checked on write
    Long,     // 32-bit signed integer
    Byte,     // 0..255
    YesNo,    // stored as 0 or 1
    Float,    // double, stored rounded to 15 significant digits
    Currency, // integer ten-thousandths (db::Currency)
    Date      // text "yyyy-mm-dd"
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Short;
    int size = 0; // length of a Text field

    static FieldDef text(const QString& n, int len) { return {n, FieldType::Text, len}; }
};

// A named index over fields. The primary key is the unique index named "Primary"; secondary
// indexes are not unique and compare their text columns without regard to case.
struct IndexDef {
    QString name;
    QStringList fields;
    bool unique = false;
    bool descending = false;
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes; // "Primary" first when present

    const FieldDef* field(const QString& fieldName) const; // case-insensitive; nullptr if absent
    const IndexDef* index(const QString& indexName) const; // case-insensitive; nullptr if absent
};

QString sqlType(const FieldDef& f);
// Parses a declared type written by sqlType(); false for a type this layer does not know.
bool parseSqlType(const QString& declared, FieldType& type, int& size);
const char* fieldTypeName(FieldType t);
// A real as a Float field keeps it: rounded to 15 significant digits (what a write stores, so what a
// row read back gives).
double storedReal(double d);

} // namespace club::db
