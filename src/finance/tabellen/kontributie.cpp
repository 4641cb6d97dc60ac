#include "kontributie.h"
#include "pentoegang.h"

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

std::vector<int> HerbouwSeizoenTotalen(Boekenpen& pen, int jaar)
{
    db::Database& db = Pentoegang::db(pen);
    HerbouwRelatieTotalen(pen, jaar);
    const std::vector<int> weg = OntbrekendeRelaties(db, jaar);
    if (!weg.empty())
        db.exec(QStringLiteral("DELETE FROM DebCredt WHERE Jaar = :jaar AND Relatienummer IN ") + db::inList(weg),
                {{QStringLiteral("jaar"), jaar}});
    return weg;
}

void NeemLidOverInBoeken(Boekenpen& pen, int oud, int nieuw)
{
    if (oud == nieuw)
        return;
    db::Database& db = Pentoegang::db(pen);
    // By season, so that a relation's predecessor of the season before is joined first.
    db::Query q = db.query(QStringLiteral("SELECT o.Jaar, o.Relatienummer AS Blijft, n.Relatienummer AS Gaat FROM Relaties o "
                                          "JOIN Relaties n ON n.Lidnummer = :nieuw AND n.Jaar = o.Jaar WHERE o.Lidnummer = :oud ORDER BY o.Jaar"));
    q.bind(QStringLiteral("oud"), oud).bind(QStringLiteral("nieuw"), nieuw);
    for (const db::Row& r : q.all()) {
        const int jaar = r.getInt(u"Jaar"), blijft = r.getInt(u"Blijft"), gaat = r.getInt(u"Gaat");
        const db::Values w{{QStringLiteral("blijft"), blijft}, {QStringLiteral("gaat"), gaat}};
        // The lines move with what they hold of the items.
        if (pen.HeeftVolgers(jaar)) {
            db::Query regels = db.query(QStringLiteral("SELECT Rekeningnummer, SUM(COALESCE(Debet, 0)), SUM(COALESCE(Credit, 0)) FROM Boeking "
                                                       "WHERE Relatienummer = :gaat AND Jaar = :jaar GROUP BY Rekeningnummer"));
            regels.bind(QStringLiteral("gaat"), gaat).bind(QStringLiteral("jaar"), jaar);
            for (const db::Row& b : regels.all()) {
                pen.Regel(jaar, b.getInt64(0), gaat, b.getCurrency(1), b.getCurrency(2), -1);
                pen.Regel(jaar, b.getInt64(0), blijft, b.getCurrency(1), b.getCurrency(2));
            }
        }
        db.exec(QStringLiteral("UPDATE Boeking SET Relatienummer = :blijft WHERE Relatienummer = :gaat"), w);
        db.exec(QStringLiteral("UPDATE Betalingsagenda SET Relatienummer = :blijft WHERE Relatienummer = :gaat"), w);
        // The item the relation that goes took over from the season before stays in the books: the one that stays
        // takes it, and follows its predecessor where it follows none. A predecessor joined itself (the season
        // before, first) hands its item on through the one it joined.
        const std::optional<db::Row> b = db.findRow(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), blijft}});
        const std::optional<db::Row> g = db.findRow(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), gaat}});
        const int volgt = g ? g->getInt(u"VorigeRelatie") : 0;
        if (b && volgt != 0 && db.exists(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), volgt}})) {
            db::Values neemt;
            if (const db::Currency nam = g->getCurrency(u"Beginsaldo"); nam != db::Currency()) {
                const db::Currency samen = b->getCurrency(u"Beginsaldo") + nam;
                neemt.emplace_back(QStringLiteral("Beginsaldo"), samen == db::Currency() ? QVariant() : QVariant::fromValue(samen));
                pen.Beginsaldo(jaar, blijft, nam);
            }
            if (b->getInt(u"VorigeRelatie") == 0)
                neemt.emplace_back(QStringLiteral("VorigeRelatie"), volgt);
            if (!neemt.empty())
                db.updateRows(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), blijft}}, neemt);
        }
        VerwijderRelatie(pen, gaat);
        HerbouwRelatieTotalen(pen, jaar, {blijft});
    }
    db.exec(QStringLiteral("UPDATE Relaties SET Lidnummer = :nieuw WHERE Lidnummer = :oud"),
            {{QStringLiteral("oud"), oud}, {QStringLiteral("nieuw"), nieuw}});
}

} // namespace club::financien
