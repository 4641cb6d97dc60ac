#include "rnduitsl.h"

namespace club {

QString UitslagTabel(const QString& alias)
{
    return QStringLiteral("RndUitsl ") + alias;
}

bool LidHeeftUitslagen(db::Database& db, int lid)
{
    return db.exists(QStringLiteral("RndUitsl"), {{QStringLiteral("Lidnummer"), lid}});
}

bool LidHeeftUitslagenIn(db::Database& db, int lid, int groep)
{
    return db.exists(QStringLiteral("RndUitsl"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Groep"), groep}});
}

bool LidHeeftUitslagInRonde(db::Database& db, int lid, int groep, int ronde)
{
    return db.exists(QStringLiteral("RndUitsl"),
                     {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Ronde"), ronde}});
}

std::map<int, int> UitslagNummers(db::Database& db, int jaar, int groep, int ronde)
{
    std::map<int, int> uit;
    auto q = db.query(QStringLiteral("SELECT Lidnummer, MIN(Nr) AS Nr FROM RndUitsl WHERE Jaar = :J AND Groep = :G AND Ronde = :R GROUP BY Lidnummer"));
    q.bind(QStringLiteral("J"), jaar).bind(QStringLiteral("G"), groep).bind(QStringLiteral("R"), ronde);
    for (const db::Row& r : q.all())
        uit[r.getInt(u"Lidnummer")] = r.getInt(u"Nr");
    return uit;
}

bool UitslagNoemtLid(db::Database& db, int lid)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM RndUitsl WHERE Lidnummer = :lid OR LidnummerTegenstander = :lid LIMIT 1"),
                     {{QStringLiteral("lid"), lid}})
        .isValid();
}

bool UitslagMetSoort(db::Database& db, int jaar, int groep, int soort)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM RndUitsl WHERE Jaar = :jaar AND Groep = :groep AND WedstrijdType = :soort "
                                    "LIMIT 1"),
                     {{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep}, {QStringLiteral("soort"), soort}})
        .isValid();
}

std::optional<int> EersteUitslagRonde(db::Database& db, int lid, int groep, int tot)
{
    const QVariant eerste = db.scalar(
        QStringLiteral("SELECT MIN(Ronde) FROM RndUitsl WHERE Lidnummer = :lid AND Groep = :groep AND Ronde >= 1 AND Ronde <= :tot"),
        {{QStringLiteral("lid"), lid}, {QStringLiteral("groep"), groep}, {QStringLiteral("tot"), tot}});
    if (eerste.isNull())
        return std::nullopt;
    return eerste.toInt();
}

int HoogsteIngevoerdeRonde(db::Database& db, int jaar, int groep)
{
    return db.scalar(QStringLiteral("SELECT MAX(Ronde) FROM RndUitsl WHERE Jaar = :jaar AND Groep = :groep "
                                    "AND (GeenUitslag IS NULL OR GeenUitslag = 0)"),
                     {{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep}})
        .toInt();
}

namespace {

db::Values UitslagSleutel(int lid, int groep, int ronde, int soort)
{
    return {{QStringLiteral("Lidnummer"), lid},
            {QStringLiteral("Groep"), groep},
            {QStringLiteral("Ronde"), ronde},
            {QStringLiteral("WedstrijdType"), soort}};
}

} // namespace

void ZetUitslagPunten(db::Database& db, int lid, int groep, int ronde, int soort, double punten, double voorlopigePunten,
                      double bordPunten, int rating)
{
    db.updateRows(QStringLiteral("RndUitsl"), UitslagSleutel(lid, groep, ronde, soort),
                  {{QStringLiteral("Punten"), punten},
                   {QStringLiteral("VoorlopigePunten"), voorlopigePunten},
                   {QStringLiteral("BordPunten"), bordPunten},
                   {QStringLiteral("Rating"), rating}});
}

void ZetUitslagRating(db::Database& db, int lid, int groep, int ronde, int soort, int rating)
{
    db.updateRows(QStringLiteral("RndUitsl"), UitslagSleutel(lid, groep, ronde, soort), {{QStringLiteral("Rating"), rating}});
}

void ZetUitslagBordpunten(db::Database& db, int lid, int groep, int ronde, int soort, double bordPunten)
{
    db.updateRows(QStringLiteral("RndUitsl"), UitslagSleutel(lid, groep, ronde, soort), {{QStringLiteral("BordPunten"), bordPunten}});
}

void SchrijfUitslagZonderPartij(db::Database& db, int jaar, int groep, int ronde, int lid, int nr, int soort,
                                double bordPunten)
{
    db.deleteRows(QStringLiteral("RndUitsl"),
                  {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Ronde"), ronde}});
    db.insertRow(QStringLiteral("RndUitsl"), {{QStringLiteral("Lidnummer"), lid},
                                              {QStringLiteral("Groep"), groep},
                                              {QStringLiteral("Ronde"), ronde},
                                              {QStringLiteral("Jaar"), jaar},
                                              {QStringLiteral("Nr"), nr},
                                              {QStringLiteral("WedstrijdType"), soort},
                                              {QStringLiteral("Afgebroken"), false},
                                              {QStringLiteral("GeenUitslag"), false},
                                              {QStringLiteral("Score"), 0},
                                              {QStringLiteral("BordPunten"), bordPunten}});
}

} // namespace club
