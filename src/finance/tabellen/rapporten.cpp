/*
 * Turns a season's booking lines and its documents' statement numbers into plain values in memory,
 * without writing anything. Both line readers build their own SELECT and pass it to one shared
 * function, which binds the season and fills the result by column position. The full reader gives
 * ordered lines with place and description; the lean one gives amounts, and can add the items
 * relations took over.
 */
#include "rapporten.h"

#include "boeken.h"

namespace club::financien {

namespace {

// The booking lines a season's query gives, its select list the fields of `Veld` in that order: the
// amounts first, then (when `volledig`) the line's place and description.
std::vector<Boekingsregel> RapportBoekingsregels(db::Database& db, const QString& sql, int jaar, bool volledig)
{
    // These are column positions, so both SELECTs must keep this order. The short one ends at
    // Credit.
    enum Veld { Rekening, Datum, Relatie, Debet, Credit, Dagboek, Boekstuk, Regel, Omschrijving };
    db::Query q = db.query(sql);
    q.bind(QStringLiteral("DefJaar"), jaar);
    q.exec();
    std::vector<Boekingsregel> uit;
    while (q.next()) {
        const db::Row r = q.row();
        Boekingsregel b;
        b.Rekeningnummer = r.getInt64(Rekening);
        b.Invoerdatum = r.getDate(Datum);
        b.Relatienummer = r.getInt(Relatie);
        b.Debet = r.getCurrency(Debet);
        b.Credit = r.getCurrency(Credit);
        // Without this test the short SELECT would be read past its fifth column.
        if (volledig) {
            b.Dagboeknummer = r.getInt(Dagboek);
            b.Boekstuknummer = r.getInt(Boekstuk);
            b.Regelnummer = r.getInt(Regel);
            b.Omschrijving = r.getString(Omschrijving);
        }
        uit.push_back(std::move(b));
    }
    return uit;
}

} // namespace

// Sorted so that a document's lines stand together, its line -1 ahead of the others.
std::vector<Boekingsregel> SeizoenRegels(db::Database& db, int jaar)
{
    // The statements walk every line of a season.
    return RapportBoekingsregels(db,
                                 QStringLiteral("SELECT Rekeningnummer, Invoerdatum, Relatienummer, Debet, Credit, Dagboeknummer, "
                                                "Boekstuknummer, Regelnummer, Omschrijving FROM Boeking WHERE Jaar = :DefJaar "
                                                "ORDER BY Dagboeknummer, Boekstuknummer, Regelnummer"),
                                 jaar, true);
}

std::vector<Boekingsregel> SeizoenBedragen(db::Database& db, int jaar, bool alleenRelaties, bool metDatum)
{
    // An unwanted date is selected as NULL to keep the later columns in position. A taken-over
    // item becomes an extra row on account 0 without a date, its sign choosing the side: a
    // Beginsaldo of -25 gives Debet 25 and Credit 0, one of 40 gives Credit 40. No order is set.
    return RapportBoekingsregels(
        db,
        QStringLiteral("SELECT Rekeningnummer, %1, Relatienummer, Debet, Credit FROM Boeking WHERE Jaar = :DefJaar%2")
                .arg(metDatum ? QStringLiteral("Invoerdatum") : QStringLiteral("NULL"),
                     alleenRelaties ? QStringLiteral(" AND Relatienummer <> 0 AND Rekeningnummer IN ") + PostrekeningenSql(QStringLiteral("DefJaar"))
                                    : QString())
            // The items the relations took over from the season before count with their lines.
            + (alleenRelaties ? QStringLiteral(" UNION ALL SELECT 0, NULL, Relatienummer, MAX(0, -Beginsaldo), MAX(0, Beginsaldo) "
                                               "FROM Relaties WHERE Jaar = :DefJaar AND COALESCE(Beginsaldo, 0) <> 0")
                              : QString()),
        jaar, false);
}

// A document without a number of 1 or higher has no entry, so look it up with find.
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

} // namespace club::financien
