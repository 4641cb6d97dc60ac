// The collation NAMES, which every connection knows: the program's order of names (platform/nameorder.h) in the
// queries' "Order by".
#include "connection.h"
#include "database.h"

#include "platform/nameorder.h"

#include <string_view>

namespace club::db {

namespace {

// Two names compared as the program orders them.
int compareNamesCollation(void*, int na, const void* a, int nb, const void* b)
{
    return CompareNamesUtf8(std::string_view(static_cast<const char*>(a), size_t(na)),
                            std::string_view(static_cast<const char*>(b), size_t(nb)));
}

} // namespace

void addNameCollation(sqlite3* h)
{
    sqlite3_create_collation_v2(h, "NAMES", SQLITE_UTF8, nullptr, compareNamesCollation, nullptr);
}

QString byName(const QString& column)
{
    return column + QStringLiteral(" Collate Names");
}

} // namespace club::db
