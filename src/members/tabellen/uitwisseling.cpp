// The member tables for the exchange files.
#include "uitwisseling.h"

#include "members/tabellen/dagvansql.h"
#include "members/tabellen/lidmschp.h"
#include "members/woorden/ledencodes.h"

namespace club {

std::vector<db::Row> LedenVanSeizoen(db::Database& db, int jaar)
{
    // SQLite's rowid stands in for the stored order, as no column of the table is used for it.
    return db.query(QStringLiteral("SELECT * FROM Leden WHERE Jaar = :j ORDER BY rowid")).bind(QStringLiteral("j"), jaar).all();
}

QSet<int> LidnummersVanSeizoen(db::Database& db, int jaar)
{
    QSet<int> leden;
    for (const db::Row& r : db.query(QStringLiteral("SELECT LidNummer FROM Leden WHERE Jaar = :j")).bind(QStringLiteral("j"), jaar).all())
        leden.insert(r.getInt(0));
    return leden;
}

std::vector<int> LidnummersVanSeizoenOpVolgorde(db::Database& db, int jaar)
{
    std::vector<int> leden;
    // Ordered as LedenVanSeizoen orders its rows, so over unchanged data the third number here
    // belongs to the third row there.
    db::Query q = db.query(QStringLiteral("SELECT LidNummer FROM Leden WHERE Jaar = :j ORDER BY rowid"));
    q.bind(QStringLiteral("j"), jaar);
    while (q.next())
        leden.push_back(int(q.integer(0)));
    return leden;
}

std::optional<db::Row> PersoonRij(db::Database& db, int speler)
{
    return db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), speler}});
}

std::vector<db::Row> PersonenVanSeizoen(db::Database& db, int jaar)
{
    // IN rather than a join: a person with two member rows in the season still comes back once.
    return db.query(QStringLiteral("SELECT * FROM Spelers WHERE Spelernummer IN (SELECT Spelernummer FROM Leden WHERE Jaar = :j)"))
        .bind(QStringLiteral("j"), jaar)
        .all();
}

std::vector<db::Row> LidmaatschappenVanClubleden(db::Database& db, int jaar)
{
    // The season only selects the persons; their periods of all years are returned. A period
    // without a begin date sorts first within its person, as SQLite puts NULL before other values.
    return db.query(QStringLiteral("SELECT m.Spelernummer, m.Begindatum, m.Einddatum FROM Lidmschp m "
                                   "WHERE m.Spelernummer IN (SELECT l.Spelernummer FROM Leden l WHERE l.Jaar = :j "
                                   "AND l.TypeLid = :type) ORDER BY m.Spelernummer, m.Begindatum"))
        .bind(QStringLiteral("j"), jaar)
        .bind(QStringLiteral("type"), int(TypeLid::Clublid))
        .all();
}

// Numbers without a member row are simply absent, so the result can be shorter than `leden`, and
// its order is not fixed: match on `lid`, not on position.
std::vector<LidPersoon> PersonenVanLidnummers(db::Database& db, const std::vector<int>& leden)
{
    std::vector<LidPersoon> uit;
    if (leden.empty())
        return uit;
    // The column order is relied on below: positions 0, 1 and 2 fill lid, speler and jaar of
    // LidPersoon.
    db::Query q = db.query(QStringLiteral("SELECT LidNummer, Spelernummer, Jaar FROM Leden WHERE LidNummer IN ") + db::inList(leden));
    while (q.next()) {
        const db::Row r = q.row();
        uit.push_back({r.getInt(0), r.getInt(1), r.getInt(2)});
    }
    return uit;
}

namespace {

// Every column of the rows of `tabel` whose column `kolom` holds one of `nummers`, as a query to walk.
db::Query RijenVan(db::Database& db, const char* tabel, const char* kolom, const std::vector<int>& nummers)
{
    // Table and column names cannot be bound as parameters, so they are put into the text; the
    // callers pass literals, never input.
    return db.query(QStringLiteral("SELECT * FROM %1 WHERE %2 IN ").arg(QLatin1String(tabel), QLatin1String(kolom)) + db::inList(nummers));
}

} // namespace

// An empty list is not caught here as it is in LedenRijen, so a caller that walks the query itself
// checks for that first.
db::Query LeesLedenRijen(db::Database& db, const std::vector<int>& leden)
{
    return RijenVan(db, "Leden", "LidNummer", leden);
}

db::Query LeesPersonenRijen(db::Database& db, const std::vector<int>& spelers)
{
    return RijenVan(db, "Spelers", "Spelernummer", spelers);
}

std::vector<db::Row> LedenRijen(db::Database& db, const std::vector<int>& leden)
{
    if (leden.empty())
        return {};
    return LeesLedenRijen(db, leden).all();
}

std::vector<db::Row> PersonenRijen(db::Database& db, const std::vector<int>& spelers)
{
    if (spelers.empty())
        return {};
    return LeesPersonenRijen(db, spelers).all();
}

std::vector<db::Row> PeriodeRijen(db::Database& db, const std::vector<int>& spelers)
{
    if (spelers.empty())
        return {};
    // Begindag is for matching with a document's key, while Begindatum keeps the stored value,
    // which WijzigPeriode needs to find the row again. A begin stored as 2020-09-01 with a time
    // part has Begindag 2020-09-01.
    return db.query(QStringLiteral("SELECT *, coalesce(%1, Begindatum, '') AS Begindag FROM Lidmschp WHERE Spelernummer IN ")
                        .arg(DagVanSql(QStringLiteral("Begindatum")))
                    + db::inList(spelers) + QStringLiteral(" ORDER BY Spelernummer, Begindatum"))
        .all();
}

// An invalid date gives an empty string, the same key PeriodeRijen gives a period whose begin is
// NULL, so the two still match.
QString PeriodeBegin(const QDate& begin)
{
    // As a date is bound to a statement.
    return begin.toString(Qt::ISODate);
}

namespace {

// `bestaat` alone picks between update and insert; the table is not looked at again, so what the
// caller read must still hold when this runs.
void Schrijf(db::Database& db, const QString& tabel, const db::Values& sleutel, const db::Values& waarden, bool bestaat)
{
    if (bestaat) {
        db.updateRows(tabel, sleutel, waarden);
        return;
    }
    // An insert needs the key columns as well, so they go before the others; `waarden` must not
    // name a key column again, or the statement would hold it twice.
    db::Values rij = sleutel;
    rij.insert(rij.end(), waarden.begin(), waarden.end());
    db.insertRow(tabel, rij);
}

} // namespace

void SchrijfPersoon(db::Database& db, int speler, const db::Values& kolommen, bool bestaat)
{
    Schrijf(db, QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), speler}}, kolommen, bestaat);
}

void WijzigPersoon(db::Database& db, int speler, const db::Values& kolommen)
{
    // Without columns an update would have nothing to set.
    if (!kolommen.empty())
        db.updateRows(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), speler}}, kolommen);
}

void SchrijfPeriode(db::Database& db, int speler, const QDate& begin, const db::Values& kolommen, bool bestaat)
{
    // Only an existing period can be skipped. A missing one without further columns is still
    // inserted, as its key alone is the information.
    if (bestaat && kolommen.empty())
        return;
    // A period without a begin date is the row whose begin is empty (NULL), found and stored so.
    Schrijf(db, QStringLiteral("Lidmschp"),
            {{QStringLiteral("Spelernummer"), speler}, {QStringLiteral("Begindatum"), begin.isValid() ? QVariant(begin) : QVariant()}}, kolommen,
            bestaat);
}

// The row is looked up by the stored value and not by a QDate, since a begin with a time part does
// not equal the bare date and the update would miss it.
void WijzigPeriode(db::Database& db, int speler, const QVariant& opgeslagen, const db::Values& kolommen)
{
    if (!kolommen.empty())
        db.updateRows(QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), speler}, {QStringLiteral("Begindatum"), opgeslagen}},
                      kolommen);
}

// Looks by member number without the season, so a row left from another year counts as present.
bool HeeftLedenExt(db::Database& db, int lid)
{
    return db.exists(QStringLiteral("LedenExt"), {{QStringLiteral("Lidnummer"), lid}});
}

void VoegLedenExtToe(db::Database& db, int lid, int jaar)
{
    // Only the number and the season are given; the remaining columns are left to the table's
    // defaults.
    db.insertRow(QStringLiteral("LedenExt"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Jaar"), jaar}});
}

void VerwijderLedenExtVanSeizoen(db::Database& db, int jaar)
{
    db.deleteRows(QStringLiteral("LedenExt"), {{QStringLiteral("Jaar"), jaar}});
}

} // namespace club
