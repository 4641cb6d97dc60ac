// Field types and their declared SQLite types.
#include "schema.h"

#include <QRegularExpression>

namespace club::db {

// Finds fields and indexes of a table definition by name, and translates field types to declared
// SQLite types and back. sqlType writes the declaration when a table is made, and parseSqlType
// recovers type and size from it when the table is described. A field type must therefore be known
// to both, or a table made with it cannot be described again.
const FieldDef* TableDef::field(const QString& fieldName) const
{
    for (const auto& f : fields)
        if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// The pointer leads into the indexes vector, so it holds only until that vector changes or its
// TableDef goes.
const IndexDef* TableDef::index(const QString& indexName) const
{
    for (const auto& i : indexes)
        if (i.name.compare(indexName, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

// The declared types are chosen so that SQLite's type affinity keeps each value as written:
// INT types are integers, VARCHAR and LONGTEXT texts, FLOAT reals; BOOLEAN, CURRENCY and DATE
// get numeric affinity, which keeps the integers and "yyyy-mm-dd" texts this layer writes.
QString sqlType(const FieldDef& f)
{
    switch (f.type) {
    // SQLite does not enforce this length; it stands in the declaration so that parseSqlType can
    // read it back.
    case FieldType::Text: return QStringLiteral("VARCHAR(%1)").arg(f.size);
    case FieldType::Memo: return QStringLiteral("LONGTEXT");
    case FieldType::Short: return QStringLiteral("SMALLINT");
    case FieldType::Long: return QStringLiteral("INTEGER");
    case FieldType::Byte: return QStringLiteral("TINYINT");
    case FieldType::YesNo: return QStringLiteral("BOOLEAN");
    case FieldType::Float: return QStringLiteral("FLOAT");
    case FieldType::Currency: return QStringLiteral("CURRENCY");
    case FieldType::Date: return QStringLiteral("DATE");
    }
    return {};
}

// On false, type keeps the caller's value while size has already become 0.
bool parseSqlType(const QString& declared, FieldType& type, int& size)
{
    // Anchored at both ends: "varchar(30)" gives Text with size 30, while a bare "VARCHAR" matches
    // nothing here or below and yields false.
    static const QRegularExpression text(QStringLiteral("^VARCHAR\\((\\d+)\\)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString d = declared.trimmed();
    size = 0;
    if (auto m = text.match(d); m.hasMatch()) {
        type = FieldType::Text;
        // Digits too large for an int give size 0.
        size = m.captured(1).toInt();
        return true;
    }
    const QString u = d.toUpper();
    if (u == QLatin1String("LONGTEXT")) type = FieldType::Memo;
    else if (u == QLatin1String("SMALLINT")) type = FieldType::Short;
    else if (u == QLatin1String("INTEGER")) type = FieldType::Long;
    else if (u == QLatin1String("TINYINT")) type = FieldType::Byte;
    else if (u == QLatin1String("BOOLEAN")) type = FieldType::YesNo;
    else if (u == QLatin1String("FLOAT")) type = FieldType::Float;
    else if (u == QLatin1String("CURRENCY")) type = FieldType::Currency;
    else if (u == QLatin1String("DATE")) type = FieldType::Date;
    else return false;
    return true;
}

const char* fieldTypeName(FieldType t)
{
    switch (t) {
    case FieldType::Text: return "Text";
    case FieldType::Memo: return "Memo";
    case FieldType::Short: return "Short";
    case FieldType::Long: return "Long";
    case FieldType::Byte: return "Byte";
    case FieldType::YesNo: return "Yes/No";
    case FieldType::Float: return "Float";
    case FieldType::Currency: return "Currency";
    case FieldType::Date: return "Date";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

} // namespace club::db
