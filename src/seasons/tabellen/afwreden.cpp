/*
 * Reads and stores the absence reasons of one competition in one season, where a row is identified
 * by Jaar, Groep and RedenNr together. Both readers turn their rows into values through the same
 * helper, and the writer updates an existing row or adds a new one.
 */
#include "afwreden.h"

namespace club {

namespace {

AfwReden Reden(const db::Row& r)
{
    // Filled by position, so this order must stay that of the members of AfwReden.
    return {r.getInt(QStringLiteral("RedenNr")), r.getString(QStringLiteral("Omschrijving")),
            r.getDouble(QStringLiteral("Punten"))};
}

} // namespace

std::vector<AfwReden> AlleAfwRedenen(db::Database& db, int jaar, int groep)
{
    db::Query q = db.query(QStringLiteral("SELECT RedenNr, Omschrijving, Punten FROM AfwReden "
                                          "WHERE Jaar = :jaar AND Groep = :groep ORDER BY RedenNr"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("groep"), groep);
    std::vector<AfwReden> uit;
    for (const db::Row& r : q.all())
        uit.push_back(Reden(r));
    return uit;
}

std::optional<AfwReden> ZoekAfwReden(db::Database& db, int jaar, int groep, int nr)
{
    const auto r = db.findRow(QStringLiteral("AfwReden"), {{QStringLiteral("Jaar"), jaar},
                                                          {QStringLiteral("Groep"), groep},
                                                          {QStringLiteral("RedenNr"), nr}});
    if (!r)
        return std::nullopt;
    return Reden(*r);
}

void SchrijfAfwReden(db::Database& db, int jaar, int groep, const AfwReden& a)
{
    const db::Values sleutel{{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("RedenNr"), a.RedenNr}};
    db::Values w{{QStringLiteral("Omschrijving"), a.Omschrijving}, {QStringLiteral("Punten"), a.Punten}};
    // The update doubles as the existence test: a count above 0 means the key was there and the
    // work is done.
    if (db.updateRows(QStringLiteral("AfwReden"), sleutel, w) > 0)
        return;
    // The insert needs the key columns too, which the update took separately.
    w.insert(w.begin(), sleutel.begin(), sleutel.end());
    db.insertRow(QStringLiteral("AfwReden"), w);
}

} // namespace club
