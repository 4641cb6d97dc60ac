// What a step wrote, as the write trace sees it: the tables it wrote and the rows SQLite counts inserted, updated or
// deleted. For the tests that hold an import to writing nothing its document says the same of.
#pragma once

#include "platform/db/writetrace.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <ostream>
#include <utility>

namespace club::test {

struct Geschreven {
    QSet<QString> tabellen; // their names in lower case
    int rijen = 0;
    bool operator==(const Geschreven&) const = default;
    friend void PrintTo(const Geschreven& g, std::ostream* os)
    {
        QStringList namen(g.tabellen.begin(), g.tabellen.end());
        std::sort(namen.begin(), namen.end());
        *os << "{" << namen.join(QLatin1Char(' ')).toStdString() << "}: " << g.rijen << " rows";
    }
};

// What `stap` wrote on `db`.
template <class F>
Geschreven Schrijft(db::Database& db, F&& stap)
{
    const auto rijen = [&db] { return db.scalar(QStringLiteral("SELECT total_changes()")).toInt(); };
    const int voor = rijen();
    const db::WriteTrace spoor(db);
    std::forward<F>(stap)();
    return {spoor.tables(), rijen() - voor};
}

} // namespace club::test
