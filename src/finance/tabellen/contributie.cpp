/*
 * Looks up a season's documents and relations in the booking lines, makes the season's relation
 * totals again, and merges two members' relations. The queries only read; the rebuild uses one of
 * them to find totals whose relation is gone. None of these functions opens a transaction itself,
 * so a caller whose writes must stand or fall together holds one.
 */
#include "contributie.h"

#include "relaties.h"

namespace club::financien {

std::vector<int> BoekstukkenVanRelatie(db::Database& db, int jaar, int dagboek, int relatie)
{
    db::Query q = db.query(QStringLiteral("SELECT Boekstuknummer FROM Boeking WHERE Jaar = :jaar AND Dagboeknummer = :dagboek "
                                          "AND Regelnummer = -1 AND Relatienummer = :relatie ORDER BY Boekstuknummer"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("dagboek"), dagboek).bind(QStringLiteral("relatie"), relatie);
    std::vector<int> uit;
    for (const db::Row& r : q.all())
        uit.push_back(r.getInt(0));
    return uit;
}

// The test above 0 drops lines that carry no relation, whether stored as 0 or empty.
std::set<int> RelatiesMetBoekstuk(db::Database& db, int jaar, int dagboek)
{
    db::Query q = db.query(QStringLiteral("SELECT DISTINCT Relatienummer FROM Boeking WHERE Jaar = :jaar AND Dagboeknummer = :dagboek "
                                          "AND Regelnummer = -1 AND Relatienummer > 0"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("dagboek"), dagboek);
    std::set<int> uit;
    for (const db::Row& r : q.all())
        uit.insert(r.getInt(0));
    return uit;
}

// The subquery does not look at the season: a number counts as missing only when Relaties holds it
// in no season at all.
std::vector<int> OntbrekendeRelaties(db::Database& db, int jaar)
{
    db::Query q = db.query(QStringLiteral("SELECT DISTINCT b.Relatienummer FROM Boeking b WHERE b.Jaar = :jaar AND b.Relatienummer > 0 "
                                          "AND NOT EXISTS (SELECT 1 FROM Relaties r WHERE r.Relatienummer = b.Relatienummer) "
                                          "ORDER BY b.Relatienummer"));
    q.bind(QStringLiteral("jaar"), jaar);
    std::vector<int> uit;
    for (const db::Row& r : q.all())
        uit.push_back(r.getInt(0));
    return uit;
}

// The delete comes after the rebuild, so that totals made again from lines of a missing relation
// go too. With none missing no delete runs and the result is empty.
std::vector<int> HerbouwSeizoenTotalen(db::Database& db, int jaar, const QDate& vandaag)
{
    HerbouwRelatieTotalen(db, jaar, vandaag);
    const std::vector<int> weg = OntbrekendeRelaties(db, jaar);
    if (!weg.empty())
        db.exec(QStringLiteral("DELETE FROM DebCredt WHERE Jaar = :jaar AND Relatienummer IN ") + db::inList(weg),
                {{QStringLiteral("jaar"), jaar}});
    return weg;
}

// In a season where both members have a relation, the one of `oud` stays: with relation 7 for
// `oud` and 9 for `nieuw`, the lines and payment entries of 9 go to 7, 9 is deleted and the totals
// of 7 are made again.
void NeemLidOverInBoeken(db::Database& db, int oud, int nieuw, const QDate& vandaag)
{
    if (oud == nieuw)
        return;
    db::Query q = db.query(QStringLiteral("SELECT o.Jaar, o.Relatienummer AS Blijft, n.Relatienummer AS Gaat FROM Relaties o "
                                          "JOIN Relaties n ON n.Lidnummer = :nieuw AND n.Jaar = o.Jaar WHERE o.Lidnummer = :oud"));
    q.bind(QStringLiteral("oud"), oud).bind(QStringLiteral("nieuw"), nieuw);
    for (const db::Row& r : q.all()) {
        const int jaar = r.getInt(u"Jaar"), blijft = r.getInt(u"Blijft"), gaat = r.getInt(u"Gaat");
        const db::Values w{{QStringLiteral("blijft"), blijft}, {QStringLiteral("gaat"), gaat}};
        db.exec(QStringLiteral("UPDATE Boeking SET Relatienummer = :blijft WHERE Relatienummer = :gaat"), w);
        db.exec(QStringLiteral("UPDATE Betalingsagenda SET Relatienummer = :blijft WHERE Relatienummer = :gaat"), w);
        VerwijderRelatie(db, gaat);
        HerbouwRelatieTotalen(db, jaar, vandaag, {blijft});
    }
    // Only after the loop, which tells the two relations apart by their member numbers. This also
    // reaches seasons where `oud` alone had a relation.
    db.exec(QStringLiteral("UPDATE Relaties SET Lidnummer = :nieuw WHERE Lidnummer = :oud"),
            {{QStringLiteral("oud"), oud}, {QStringLiteral("nieuw"), nieuw}});
}

} // namespace club::financien
