#include "uitwisseling.h"
#include "pentoegang.h"

#include <algorithm>

namespace club::financien {

namespace {

struct Tabel {
    const char* naam;
    const char* volgorde;
};

Tabel TabelVan(SeizoensTabel t)
{
    switch (t) {
    case SeizoensTabel::Rekening: return {"Rekening", "Rekeningnummer"};
    case SeizoensTabel::Boeking: return {"Boeking", "Dagboeknummer, Boekstuknummer, Regelnummer"};
    case SeizoensTabel::Dagboek: return {"Dagboek", "Dagboeknummer"};
    case SeizoensTabel::Boekstuk: return {"Boekstuk", "Dagboeknummer, Boekstuknummer"};
    case SeizoensTabel::DebCredt: return {"DebCredt", "Relatienummer"};
    case SeizoensTabel::Relaties: return {"Relaties", "Relatienummer"};
    case SeizoensTabel::Betalingsagenda: return {"Betalingsagenda", "Rekeningnummer, Volgnummer"};
    }
    return {"Rekening", "Rekeningnummer"};
}

// The tables whose rows make the closings and the relations' items.
bool TeltInOvergang(SeizoensTabel t)
{
    return t == SeizoensTabel::Rekening || t == SeizoensTabel::Boeking || t == SeizoensTabel::Dagboek || t == SeizoensTabel::Relaties;
}

// A row of the season that `rij` names (its column Jaar) is read in: the season's closings and items are read
// before it.
void VoorRijVan(Boekenpen& pen, SeizoensTabel tabel, const db::Values& rij)
{
    if (!TeltInOvergang(tabel))
        return;
    for (const auto& [kolom, waarde] : rij)
        if (kolom.compare(QLatin1String("Jaar"), Qt::CaseInsensitive) == 0 && !waarde.isNull())
            pen.VoorHeleWijziging(waarde.toInt());
}

// Whether a write of `kolommen` of an account can change the seasons made from another (which account takes over
// from which season, and whether its amount was noted).
bool RaaktOvergang(SeizoensTabel tabel, const db::Values& kolommen)
{
    return tabel == SeizoensTabel::Rekening && std::any_of(kolommen.begin(), kolommen.end(), [](const auto& k) {
               return k.first.compare(QLatin1String("OvergedragenVan"), Qt::CaseInsensitive) == 0
                   || k.first.compare(QLatin1String("Overgedragen"), Qt::CaseInsensitive) == 0;
           });
}

} // namespace

std::vector<db::Row> RijenVanSeizoen(db::Database& db, SeizoensTabel tabel, int jaar, bool inVolgorde)
{
    const Tabel t = TabelVan(tabel);
    const QString volgorde = inVolgorde ? QStringLiteral(" ORDER BY ") + QLatin1String(t.volgorde) : QString();
    return db.query(QStringLiteral("SELECT * FROM %1 WHERE Jaar = :Jaar").arg(QLatin1String(t.naam)) + volgorde)
        .bind(QStringLiteral("Jaar"), jaar)
        .all();
}

db::Query LeesRijenVanSeizoen(db::Database& db, SeizoensTabel tabel, int jaar)
{
    db::Query q = db.query(QStringLiteral("SELECT * FROM %1 WHERE Jaar = :Jaar").arg(QLatin1String(TabelVan(tabel).naam)));
    q.bind(QStringLiteral("Jaar"), jaar).exec();
    return q;
}

void VerwijderRijenVanSeizoen(Boekenpen& pen, SeizoensTabel tabel, int jaar)
{
    if (TeltInOvergang(tabel))
        pen.VoorHeleWijziging(jaar);
    Pentoegang::db(pen).exec(QStringLiteral("DELETE FROM %1 WHERE Jaar = :Jaar").arg(QLatin1String(TabelVan(tabel).naam)), {{QStringLiteral("Jaar"), jaar}});
}

void VoegRijToe(Boekenpen& pen, SeizoensTabel tabel, const db::Values& rij)
{
    VoorRijVan(pen, tabel, rij);
    Pentoegang::db(pen).insertRow(QLatin1String(TabelVan(tabel).naam), rij);
    if (RaaktOvergang(tabel, rij))
        pen.OvergangenGewijzigd();
}

void VerwijderRij(Boekenpen& pen, SeizoensTabel tabel, int jaar, const db::Values& sleutel)
{
    if (TeltInOvergang(tabel))
        pen.VoorHeleWijziging(jaar);
    Pentoegang::db(pen).deleteRows(QLatin1String(TabelVan(tabel).naam), sleutel);
    if (tabel == SeizoensTabel::Rekening)
        pen.OvergangenGewijzigd();
}

void WijzigRij(Boekenpen& pen, SeizoensTabel tabel, int jaar, const db::Values& sleutel, const db::Values& kolommen)
{
    if (kolommen.empty())
        return;
    if (TeltInOvergang(tabel))
        pen.VoorHeleWijziging(jaar);
    Pentoegang::db(pen).updateRows(QLatin1String(TabelVan(tabel).naam), sleutel, kolommen);
    if (RaaktOvergang(tabel, kolommen))
        pen.OvergangenGewijzigd();
}

std::map<int, int> RelatienummersBuitenSeizoen(db::Database& db, int jaar, const std::set<int>& nummers)
{
    std::map<int, int> uit;
    if (nummers.empty())
        return uit;
    QStringList lijst;
    for (const int n : nummers)
        lijst << QString::number(n);
    for (const db::Row& r : db.query(QStringLiteral("SELECT Relatienummer, Coalesce(Jaar, 0) FROM Relaties WHERE Relatienummer IN "
                                                     "(SELECT value FROM json_each(:nummers)) AND (Jaar <> :Jaar OR Jaar IS NULL) "
                                                     "UNION SELECT Relatienummer, Coalesce(Jaar, 0) FROM DebCredt WHERE Relatienummer IN "
                                                     "(SELECT value FROM json_each(:nummers)) AND (Jaar <> :Jaar OR Jaar IS NULL)"))
                                .bind(QStringLiteral("Jaar"), jaar)
                                .bind(QStringLiteral("nummers"), QLatin1Char('[') + lijst.join(QLatin1Char(',')) + QLatin1Char(']'))
                                .all())
        uit.emplace(r.getInt(0), r.getInt(1));
    return uit;
}

std::set<int> SeizoenenMetBoekenVoor(db::Database& db, int jaar)
{
    std::set<int> uit;
    for (const db::Row& r : db.query(QStringLiteral("SELECT DISTINCT Jaar FROM Rekening WHERE Jaar < :Jaar")).bind(QStringLiteral("Jaar"), jaar).all())
        uit.insert(r.getInt(0));
    return uit;
}

} // namespace club::financien
