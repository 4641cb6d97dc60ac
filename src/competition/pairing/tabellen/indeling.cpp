#include "indeling.h"

namespace club {

QString AfwRondeJoin(const QString& lidKolom, const QString& groep, const QString& ronde, const QString& alias)
{
    return QStringLiteral(" LEFT JOIN AfwRonden %1 ON %1.Lidnummer = %2 AND %1.Groep = %3 AND %1.Ronde = %4 ")
        .arg(alias, lidKolom, groep, ronde);
}

std::vector<IndelingRij> LeesIndelingRijen(db::Database& db, int jaar, int groep, int ronde)
{
    db::Query q = db.query(QStringLiteral("SELECT Nr, LidNummerWitSpeler, LidNummerZwartSpeler, WedstrijdType FROM Indeling "
                                          "WHERE Jaar = :jaar AND Groep = :groep AND Ronde = :ronde ORDER BY WedstrijdType, Nr"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("groep"), groep).bind(QStringLiteral("ronde"), ronde);
    std::vector<IndelingRij> uit;
    for (const db::Row& r : q.all())
        uit.push_back({r.getInt(u"Nr"), r.getInt(u"LidNummerWitSpeler"), r.getInt(u"LidNummerZwartSpeler"),
                       r.getInt(u"WedstrijdType")});
    return uit;
}

int HoogsteIngedeeldeRonde(db::Database& db, int jaar, int groep)
{
    return db.scalar(QStringLiteral("SELECT MAX(Ronde) FROM Indeling WHERE Jaar = :jaar AND Groep = :groep"),
                     {{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep}})
        .toInt();
}

bool LidIngedeeld(db::Database& db, int lid)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM Indeling WHERE LidNummerWitSpeler = :lid OR LidNummerZwartSpeler = :lid "
                                    "LIMIT 1"),
                     {{QStringLiteral("lid"), lid}})
        .isValid();
}

bool LidIngedeeldIn(db::Database& db, int jaar, int groep, int lid)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM Indeling WHERE Jaar = :jaar AND Groep = :groep AND "
                                    "(LidNummerWitSpeler = :lid OR LidNummerZwartSpeler = :lid) LIMIT 1"),
                     {{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep}, {QStringLiteral("lid"), lid}})
        .isValid();
}

bool IndelingMetSoort(db::Database& db, int jaar, int groep, int soort)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM Indeling WHERE Jaar = :jaar AND Groep = :groep AND WedstrijdType = :soort "
                                    "LIMIT 1"),
                     {{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep}, {QStringLiteral("soort"), soort}})
        .isValid();
}

void VerwijderVerbodenVanLid(db::Database& db, int lid)
{
    db.exec(QStringLiteral("DELETE FROM VerbodenInd WHERE LidNr = :lid OR LidNrTegenstander = :lid"),
            {{QStringLiteral("lid"), lid}});
}

std::vector<AfwRondeRij> AfwRondenVanaf(db::Database& db, int jaar, int groep, int vanaf)
{
    db::Query q = db.query(QStringLiteral("SELECT Lidnummer, Ronde, Reden FROM AfwRonden "
                                          "WHERE Jaar = :jaar AND Groep = :groep AND Ronde >= :ronde"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("groep"), groep).bind(QStringLiteral("ronde"), vanaf);
    std::vector<AfwRondeRij> uit;
    for (const db::Row& r : q.all())
        uit.push_back({r.getInt(u"Lidnummer"), r.getInt(u"Ronde"), r.getInt(u"Reden")});
    return uit;
}

void ZetAfwRonde(db::Database& db, int jaar, int groep, int ronde, int lid, int reden)
{
    const db::Values sleutel{{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Ronde"), ronde}};
    db.deleteRows(QStringLiteral("AfwRonden"), sleutel);
    if (reden == 0)
        return;
    db::Values rij = sleutel;
    rij.emplace_back(QStringLiteral("Jaar"), jaar);
    rij.emplace_back(QStringLiteral("Reden"), reden);
    db.insertRow(QStringLiteral("AfwRonden"), rij);
}

void VerwijderAfwRondenVanLid(db::Database& db, int lid)
{
    db.exec(QStringLiteral("DELETE FROM AfwRonden WHERE Lidnummer = :lid"), {{QStringLiteral("lid"), lid}});
}

bool AfwRondeMetReden(db::Database& db, int jaar, int groep, int reden)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM AfwRonden WHERE Jaar = :jaar AND Groep = :groep AND Reden = :reden LIMIT 1"),
                     {{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep}, {QStringLiteral("reden"), reden}})
        .isValid();
}

} // namespace club
