// Helpers of the season tests: rows that fill every column, and the whole content of a table.
#pragma once

#include "database/schema.h"
#include "platform/db/database.h"

#include <QDate>
#include <QStringList>
#include <map>

namespace club::test {

// Inserts a row of `tabel` whose numbers are all `nummer` (so rows with different numbers have
// different keys), with the columns of `vast` set as given.
inline void VulRij(db::Database& db, const QString& tabel, int nummer, const db::Values& vast = {})
{
    const db::TableDef* def = schema::Table(tabel);
    db::Values v;
    for (const db::FieldDef& f : def->fields) {
        QVariant w;
        switch (f.type) {
        case db::FieldType::Text: w = QString::number(nummer).left(f.size); break;
        case db::FieldType::Memo: w = QStringLiteral("rij %1").arg(nummer); break;
        case db::FieldType::YesNo: w = true; break;
        case db::FieldType::Float: w = nummer + 0.5; break;
        case db::FieldType::Currency: w = QVariant::fromValue(db::Currency()); break;
        case db::FieldType::Date: w = QDate(2020, 1, 1).addDays(nummer); break;
        case db::FieldType::Byte: w = nummer % 256; break;
        default: w = nummer; break;
        }
        for (const auto& [kolom, waarde] : vast)
            if (f.name.compare(kolom, Qt::CaseInsensitive) == 0)
                w = waarde;
        v.emplace_back(f.name, w);
    }
    db.insertRow(def->name, v);
}

// Every row of a table as text, sorted: two snapshots are equal when the table did not change.
inline QStringList Inhoud(db::Database& db, const QString& tabel)
{
    QStringList rijen;
    db::Query q = db.query(QStringLiteral("SELECT * FROM %1").arg(tabel));
    for (const db::Row& r : q.all()) {
        QStringList cellen;
        for (const db::FieldDef& f : schema::Table(tabel)->fields)
            cellen << r.getString(f.name);
        rijen << cellen.join(QLatin1Char('|'));
    }
    rijen.sort();
    return rijen;
}

inline std::map<QString, QStringList> AlleInhoud(db::Database& db)
{
    std::map<QString, QStringList> m;
    for (const db::TableDef& t : schema::Tables())
        m[t.name] = Inhoud(db, t.name);
    return m;
}

} // namespace club::test
