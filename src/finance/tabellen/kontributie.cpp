#include "kontributie.h"
#include "pentoegang.h"

#include "relaties.h"

#include <algorithm>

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

namespace {

// Relation `gaat`'s booking lines and planned payments of season `jaar` go over to relation `blijft`, the lines
// noted with what they hold of the items.
void VerplaatsRegels(Boekenpen& pen, int jaar, int blijft, int gaat)
{
    db::Database& db = Pentoegang::db(pen);
    const db::Values w{{QStringLiteral("blijft"), blijft}, {QStringLiteral("gaat"), gaat}};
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
}

// Relation `gaat`, which joins relation `blijft` of its season, is followed in the seasons made from it: its
// followers follow `blijft` instead, so that none follows a relation that is gone, and the carry brings them what
// `blijft` hands on now. Where `blijft` has no follower in that season, the follower of `gaat` follows it taking
// over nothing yet (the carry brings it what `gaat` handed it, now `blijft`'s). Where both have one, one stays: the
// member's own debtor where the other is no member's (the copy the carry made for one who was no member there),
// else the follower of `blijft`; it takes over what the follower of `blijft` took over, and the other's lines and
// planned payments, and the other goes, its own followers joined down the chain the same way.
void VoegVolgersSamen(Boekenpen& pen, int blijft, int gaat)
{
    db::Database& db = Pentoegang::db(pen);
    struct Volger {
        int relatie = 0, jaar = 0, lid = 0;
        db::Currency beginsaldo;
    };
    const auto volgers = [&](int vorige) {
        db::Query q = db.query(QStringLiteral("SELECT Relatienummer, Jaar, COALESCE(Lidnummer, 0), Beginsaldo FROM Relaties "
                                              "WHERE VorigeRelatie = :v ORDER BY Jaar, Relatienummer"));
        q.bind(QStringLiteral("v"), vorige);
        std::vector<Volger> uit;
        for (const db::Row& r : q.all())
            uit.push_back({r.getInt(0), r.getInt(1), r.getInt(2), r.getCurrency(3)});
        return uit;
    };
    const auto zet = [&](const Volger& v, int vorige, db::Currency beginsaldo) {
        if (beginsaldo != v.beginsaldo)
            pen.Beginsaldo(v.jaar, v.relatie, beginsaldo - v.beginsaldo);
        db.updateRows(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), v.relatie}},
                      {{QStringLiteral("VorigeRelatie"), vorige},
                       {QStringLiteral("Beginsaldo"), beginsaldo == db::Currency() ? QVariant() : QVariant::fromValue(beginsaldo)}});
    };
    const std::vector<Volger> vanBlijft = volgers(blijft);
    for (const Volger& g : volgers(gaat)) {
        const auto b = std::find_if(vanBlijft.begin(), vanBlijft.end(), [&](const Volger& v) { return v.jaar == g.jaar; });
        if (b == vanBlijft.end()) {
            zet(g, blijft, db::Currency());
            HerbouwRelatieTotalen(pen, g.jaar, {g.relatie});
            continue;
        }
        const bool eigen = g.lid != 0 && b->lid == 0;
        const Volger& s = eigen ? g : *b;
        const Volger& o = eigen ? *b : g;
        if (eigen)
            zet(g, blijft, b->beginsaldo);
        VerplaatsRegels(pen, s.jaar, s.relatie, o.relatie);
        VoegVolgersSamen(pen, s.relatie, o.relatie);
        VerwijderRelatie(pen, o.relatie);
        HerbouwRelatieTotalen(pen, s.jaar, {s.relatie});
    }
}

} // namespace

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
        // The lines move with what they hold of the items.
        VerplaatsRegels(pen, jaar, blijft, gaat);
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
        VoegVolgersSamen(pen, blijft, gaat);
        VerwijderRelatie(pen, gaat);
        HerbouwRelatieTotalen(pen, jaar, {blijft});
    }
    db.exec(QStringLiteral("UPDATE Relaties SET Lidnummer = :nieuw WHERE Lidnummer = :oud"),
            {{QStringLiteral("oud"), oud}, {QStringLiteral("nieuw"), nieuw}});
}

} // namespace club::financien
