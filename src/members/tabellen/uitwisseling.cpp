// The member tables for the exchange files.
#include "uitwisseling.h"

namespace club {

std::vector<db::Row> LedenVanSeizoen(db::Database& db, int jaar)
{
    return db.query(QStringLiteral("SELECT * FROM Leden WHERE Jaar = :j ORDER BY rowid")).bind(QStringLiteral("j"), jaar).all();
}

std::optional<db::Row> PersoonRij(db::Database& db, int speler)
{
    return db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), speler}});
}

std::vector<db::Row> PersonenVanSeizoen(db::Database& db, int jaar)
{
    return db.query(QStringLiteral("SELECT * FROM Spelers WHERE Spelernummer IN (SELECT Spelernummer FROM Leden WHERE Jaar = :j)"))
        .bind(QStringLiteral("j"), jaar)
        .all();
}

std::vector<db::Row> LidmaatschappenVanClubleden(db::Database& db, int jaar)
{
    return db.query(QStringLiteral("SELECT m.Spelernummer, m.Begindatum, m.Einddatum FROM Lidmschp m "
                                   "WHERE m.Spelernummer IN (SELECT l.Spelernummer FROM Leden l WHERE l.Jaar = :j "
                                   "AND l.TypeLid = 0) ORDER BY m.Spelernummer, m.Begindatum"))
        .bind(QStringLiteral("j"), jaar)
        .all();
}

namespace {

void Schrijf(db::Database& db, const QString& tabel, const db::Values& sleutel, const db::Values& waarden)
{
    // The row is there nearly always (an import writes the season it exported before): the update
    // tells by the rows it changed, without a look-up first.
    if (waarden.empty() ? db.exists(tabel, sleutel) : db.updateRows(tabel, sleutel, waarden) > 0)
        return;
    db::Values rij = sleutel;
    rij.insert(rij.end(), waarden.begin(), waarden.end());
    db.insertRow(tabel, rij);
}

} // namespace

void SchrijfPersoonRij(db::Database& db, int speler, const db::Values& waarden)
{
    Schrijf(db, QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), speler}}, waarden);
}

void SchrijfLidRij(db::Database& db, int lid, const db::Values& waarden)
{
    Schrijf(db, QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), lid}}, waarden);
}

void SchrijfPeriode(db::Database& db, int speler, const QDate& begin, const std::optional<QDate>& einde)
{
    db::Values waarden;
    if (einde)
        waarden.push_back({QStringLiteral("Einddatum"), einde->isValid() ? QVariant(*einde) : QVariant()});
    Schrijf(db, QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), speler}, {QStringLiteral("Begindatum"), begin}},
            waarden);
}

bool HeeftLedenFin(db::Database& db, int lid)
{
    return db.exists(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), lid}});
}

void VoegLedenFinToe(db::Database& db, int lid, int jaar, int soortKontributie, const QVariant& kontributie)
{
    db.insertRow(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), lid},
                                              {QStringLiteral("Jaar"), jaar},
                                              {QStringLiteral("SoortKontributie"), soortKontributie},
                                              {QStringLiteral("Kontributie"), kontributie}});
}

void VerwijderLedenFin(db::Database& db, int lid)
{
    db.deleteRows(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), lid}});
}

bool HeeftLedenExt(db::Database& db, int lid)
{
    return db.exists(QStringLiteral("LedenExt"), {{QStringLiteral("Lidnummer"), lid}});
}

void VoegLedenExtToe(db::Database& db, int lid, int jaar)
{
    db.insertRow(QStringLiteral("LedenExt"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Jaar"), jaar}});
}

void VerwijderLedenExtVanSeizoen(db::Database& db, int jaar)
{
    db.deleteRows(QStringLiteral("LedenExt"), {{QStringLiteral("Jaar"), jaar}});
}

std::vector<int> LedenFinVanSeizoen(db::Database& db, int jaar)
{
    std::vector<int> uit;
    for (const db::Row& r : db.query(QStringLiteral("SELECT Lidnummer FROM LedenFin WHERE Jaar = :j")).bind(QStringLiteral("j"), jaar).all())
        uit.push_back(r.getInt(0));
    return uit;
}

} // namespace club
