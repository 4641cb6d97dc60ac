#include "uitwisseling.h"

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

} // namespace

std::vector<db::Row> RijenVanSeizoen(db::Database& db, SeizoensTabel tabel, int jaar)
{
    const Tabel t = TabelVan(tabel);
    return db.query(QStringLiteral("SELECT * FROM %1 WHERE Jaar = :Jaar ORDER BY %2").arg(QLatin1String(t.naam), QLatin1String(t.volgorde)))
        .bind(QStringLiteral("Jaar"), jaar)
        .all();
}

void VerwijderRijenVanSeizoen(db::Database& db, SeizoensTabel tabel, int jaar)
{
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Jaar = :Jaar").arg(QLatin1String(TabelVan(tabel).naam)), {{QStringLiteral("Jaar"), jaar}});
}

void VoegRijToe(db::Database& db, SeizoensTabel tabel, const db::Values& rij)
{
    db.insertRow(QLatin1String(TabelVan(tabel).naam), rij);
}

void VerwijderRij(db::Database& db, SeizoensTabel tabel, const db::Values& sleutel)
{
    db.deleteRows(QLatin1String(TabelVan(tabel).naam), sleutel);
}

void WijzigRij(db::Database& db, SeizoensTabel tabel, const db::Values& sleutel, const db::Values& kolommen)
{
    if (!kolommen.empty())
        db.updateRows(QLatin1String(TabelVan(tabel).naam), sleutel, kolommen);
}

std::map<int, int> RelatienummersBuitenSeizoen(db::Database& db, int jaar)
{
    std::map<int, int> uit;
    for (const db::Row& r : db.query(QStringLiteral("SELECT Relatienummer, Coalesce(Jaar, 0) FROM Relaties WHERE Jaar <> :Jaar OR Jaar IS NULL "
                                                     "UNION SELECT Relatienummer, Coalesce(Jaar, 0) FROM DebCredt WHERE Jaar <> :Jaar OR Jaar IS NULL"))
                                .bind(QStringLiteral("Jaar"), jaar)
                                .all())
        uit.emplace(r.getInt(0), r.getInt(1));
    return uit;
}

} // namespace club::financien
