#include "rapporten.h"

#include "boeken.h"

namespace club::financien {

std::vector<Boekingsregel> SeizoenRegels(db::Database& db, int jaar)
{
    db::Query q = db.query(QStringLiteral("SELECT * FROM Boeking WHERE Jaar = :DefJaar ORDER BY Dagboeknummer, Boekstuknummer, Regelnummer"));
    q.bind(QStringLiteral("DefJaar"), jaar);
    std::vector<Boekingsregel> uit;
    for (const db::Row& r : q.all())
        uit.push_back(RegelVanRij(r));
    return uit;
}

std::map<std::pair<int, int>, int> Afschriftnummers(db::Database& db, int jaar)
{
    db::Query q = db.query(QStringLiteral("SELECT Dagboeknummer, Boekstuknummer, Afschriftnummer FROM Boekstuk "
                                          "WHERE Jaar = :DefJaar AND Afschriftnummer >= 1"));
    q.bind(QStringLiteral("DefJaar"), jaar);
    std::map<std::pair<int, int>, int> uit;
    for (const db::Row& r : q.all())
        uit[{r.getInt(u"Dagboeknummer"), r.getInt(u"Boekstuknummer")}] = r.getInt(u"Afschriftnummer");
    return uit;
}

void ZetRelatieNaam(db::Database& db, int relatie, const QString& naam, const QString& voornaam, const QString& voorvoegsel)
{
    const auto leegIsNull = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    db.updateRows(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), relatie}},
                  {{QStringLiteral("Naam"), leegIsNull(naam)},
                   {QStringLiteral("Voornaam"), leegIsNull(voornaam)},
                   {QStringLiteral("Voorvoegsel"), leegIsNull(voorvoegsel)}});
}

} // namespace club::financien
