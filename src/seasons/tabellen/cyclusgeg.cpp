/*
 * Reads and writes the CyclusNaam column of CyclusGeg, whose rows are addressed by Jaar, Groep and
 * Cyclus. Cycles count from 1 and the lists from 0, so cycle 3 stands at index 2 when read and
 * when written. A cycle without a row reads as an empty name, in the list as well as singly.
 */
#include "cyclusgeg.h"

namespace club {

QStringList LeesCyclusnamen(db::Database& db, int jaar, int groep, int aantal)
{
    QStringList namen;
    for (int i = 0; i < aantal; ++i)
        namen << QString();
    db::Query q = db.query(QStringLiteral("SELECT Cyclus, CyclusNaam FROM CyclusGeg "
                                          "WHERE Jaar = :jaar AND Groep = :groep AND Cyclus BETWEEN 1 AND :aantal"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("groep"), groep).bind(QStringLiteral("aantal"), aantal);
    // The query's BETWEEN holds Cyclus to 1..aantal, which keeps this index inside the list.
    for (const db::Row& row : q.all())
        namen[row.getInt(QStringLiteral("Cyclus")) - 1] = row.getString(QStringLiteral("CyclusNaam"));
    return namen;
}

QString LeesCyclusnaam(db::Database& db, int jaar, int groep, int cyclus)
{
    const auto r = db.findRow(QStringLiteral("CyclusGeg"),
                              {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Cyclus"), cyclus}});
    return r ? r->getString(QStringLiteral("CyclusNaam")) : QString();
}

void SlaCyclusnamenOp(db::Database& db, int jaar, int groep, const QStringList& namen)
{
    // One transaction, so a failure halfway leaves no mix of old and new names.
    db::Transaction t(db);
    for (int c = 1; c <= namen.size(); ++c) {
        const db::Values k{{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Cyclus"), c}};
        const QString naam = namen[c - 1].left(60);
        // Zero rows updated is taken as no row yet, and the key is then extended with the name and
        // inserted.
        if (db.updateRows(QStringLiteral("CyclusGeg"), k, {{QStringLiteral("CyclusNaam"), naam}}) == 0) {
            db::Values rij = k;
            rij.emplace_back(QStringLiteral("CyclusNaam"), naam);
            db.insertRow(QStringLiteral("CyclusGeg"), rij);
        }
    }
    t.commit();
}

} // namespace club
