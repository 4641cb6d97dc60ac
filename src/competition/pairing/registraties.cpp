// Forbidden pairs and announced absences as the pairing reads them.
#include "registraties.h"
#include "competition/participants/tabellen/ledengrp.h"

namespace club::pairing {

// Reads and rewrites forbidden pairs and announced absences; both saves delete the old rows and
// insert the new ones inside one transaction, so the delete must come first. A forbidden pair is
// stored once in each direction, which is why this query on `LidNr` alone finds every opponent.
std::set<int> LeesVerbodenTegenstanders(db::Database& db, int jaar, int groep, int lid)
{
    std::set<int> uit;
    auto q = db.query(QStringLiteral("SELECT LidNrTegenstander FROM VerbodenInd WHERE Jaar = :J AND Groep = :G AND LidNr = :L"));
    q.bind(QStringLiteral("J"), jaar).bind(QStringLiteral("G"), groep).bind(QStringLiteral("L"), lid);
    for (const db::Row& r : q.all())
        uit.insert(r.getInt(u"LidNrTegenstander"));
    return uit;
}

void SlaVerbodenIndelingenOp(db::Database& db, int jaar, const std::vector<int>& groepen, int lid,
                             const std::vector<int>& kandidaten, const std::set<int>& aangevinkt)
{
    db::Transaction t(db);
    for (int groep : groepen) {
        for (int c : kandidaten) {
            // Both directions go, whoever entered the pair, so the member saving now becomes the
            // one marked `Eerste` when it is inserted again.
            db.deleteRows(QStringLiteral("VerbodenInd"), {{"Jaar", jaar}, {"Groep", groep}, {"LidNr", lid}, {"LidNrTegenstander", c}});
            db.deleteRows(QStringLiteral("VerbodenInd"), {{"Jaar", jaar}, {"Groep", groep}, {"LidNr", c}, {"LidNrTegenstander", lid}});
        }
        const bool zelf = IsDeelnemer(db, lid, groep);
        for (int c : kandidaten) {
            // Removal has already happened for this competition, so a pair is also dropped where
            // either member no longer takes part. With 9 ticked for member 7 in competitions 1 and
            // 2, but 9 only in 1, just competition 1 gets the two rows.
            if (!zelf || c == lid || !aangevinkt.count(c)
                || !IsDeelnemer(db, c, groep))
                continue;
            db.insertRow(QStringLiteral("VerbodenInd"),
                         {{"Jaar", jaar}, {"Groep", groep}, {"LidNr", lid}, {"LidNrTegenstander", c}, {"Eerste", true}});
            db.insertRow(QStringLiteral("VerbodenInd"),
                         {{"Jaar", jaar}, {"Groep", groep}, {"LidNr", c}, {"LidNrTegenstander", lid}, {"Eerste", false}});
        }
    }
    t.commit();
}

// Both bounds are included, and a reversed range gives an empty map.
std::map<int, int> LeesAfwRonden(db::Database& db, int lid, int groep, int van, int tot)
{
    std::map<int, int> uit;
    auto q = db.query(QStringLiteral("SELECT Ronde, Reden FROM AfwRonden WHERE Lidnummer = :L AND Groep = :G "
                                     "AND Ronde BETWEEN :V AND :T ORDER BY Ronde"));
    q.bind(QStringLiteral("L"), lid).bind(QStringLiteral("G"), groep).bind(QStringLiteral("V"), van).bind(QStringLiteral("T"), tot);
    for (const db::Row& r : q.all())
        uit[r.getInt(u"Ronde")] = r.getInt(u"Reden");
    return uit;
}

std::vector<int> SlaAfwRondenOp(db::Database& db, int jaar, int lid, int groep, int van, int tot,
                                const std::map<int, int>& aangevinkt)
{
    std::vector<int> zonderReden;
    db::Transaction t(db);
    // Clears the whole range, ticked or not, so that unticking a round removes its announcement.
    for (int r = van; r <= tot; ++r)
        db.deleteRows(QStringLiteral("AfwRonden"), {{"Lidnummer", lid}, {"Groep", groep}, {"Ronde", r}});
    for (const auto& [ronde, code] : aangevinkt) {
        if (ronde < van || ronde > tot)
            continue;
        // The earlier row is already gone, so such a round ends without an announcement. For
        // rounds 3 to 6, ticks 2 with code 1, 4 with 0 and 5 with 12 store only round 5 and return
        // round 4; round 2 is ignored.
        if (code <= 0) {
            zonderReden.push_back(ronde);
            continue;
        }
        db.insertRow(QStringLiteral("AfwRonden"),
                     {{"Lidnummer", lid}, {"Groep", groep}, {"Ronde", ronde}, {"Jaar", jaar}, {"Reden", code}});
    }
    t.commit();
    return zonderReden;
}

} // namespace club::pairing
