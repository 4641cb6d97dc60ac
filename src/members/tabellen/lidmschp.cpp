/*
 * Reads and writes the membership periods in Lidmschp, whose rows are found by person number and
 * begin date. A stored begin may carry a time, so changing or removing a period takes two steps:
 * the begin is looked up by its calendar day, and the value found there then serves as the key of
 * the write. Closing the open period works the same way, with its own lookup. Replacing a person's
 * periods skips the lookup and deletes by person alone.
 */
#include "lidmschp.h"
#include "dagvansql.h"

#include <optional>

namespace club {

namespace {

db::Values Sleutel(int speler, const QDate& begin)
{
    return {{QStringLiteral("Spelernummer"), speler}, {QStringLiteral("Begindatum"), begin}};
}

} // namespace

// Gives SQL that yields the day of `kolom`, or NULL when its first ten characters are not a real
// date that date() returns unchanged, or when the year is 0000. '2019-09-01 00:00:00' becomes
// '2019-09-01', so it compares equal to a bound day.
QString DagVanSql(const QString& kolom)
{
    return QStringLiteral("(Case When date(%1) = substr(%1, 1, 10) And substr(%1, 1, 4) <> '0000' Then date(%1) End)").arg(kolom);
}

std::vector<Periode> LeesPerioden(db::Database& db, int speler)
{
    db::Query q = db.query(QStringLiteral("SELECT Begindatum, Einddatum FROM Lidmschp WHERE Spelernummer = :s "
                                          "ORDER BY Begindatum"));
    q.bind(QStringLiteral("s"), speler);
    std::vector<Periode> v;
    while (q.next())
        v.push_back({q.row().getDate(QStringLiteral("Begindatum")), q.row().getDate(QStringLiteral("Einddatum"))});
    return v;
}

// A person without periods gets no entry in the map, so a caller has to look numbers up rather
// than count on finding them.
std::map<int, std::vector<Periode>> LeesAllePerioden(db::Database& db)
{
    db::Query q = db.query(QStringLiteral("SELECT Spelernummer, Begindatum, Einddatum FROM Lidmschp "
                                          "ORDER BY Spelernummer, Begindatum"));
    std::map<int, std::vector<Periode>> alle;
    while (q.next())
        alle[q.row().getInt(QStringLiteral("Spelernummer"))].push_back(
            {q.row().getDate(QStringLiteral("Begindatum")), q.row().getDate(QStringLiteral("Einddatum"))});
    return alle;
}

void VoegPeriodeRijToe(db::Database& db, int speler, const QDate& begin)
{
    db.insertRow(QStringLiteral("Lidmschp"), Sleutel(speler, begin));
}

namespace {

// The row of person `speler`'s period that begins on day `begin`: its begin as stored (old data may hold the day with
// a time), the first such row where more stand on that day.
std::optional<QVariant> BeginOpDag(db::Database& db, int speler, const QDate& begin)
{
    // A begin that DagVanSql turns into NULL equals no day, so such a row is not found here.
    db::Query q = db.query(QStringLiteral("SELECT Begindatum FROM Lidmschp WHERE Spelernummer = :s AND %1 = :dag "
                                          "ORDER BY Begindatum LIMIT 1")
                               .arg(DagVanSql(QStringLiteral("Begindatum"))));
    q.bind(QStringLiteral("s"), speler);
    q.bind(QStringLiteral("dag"), begin);
    if (!q.next())
        return std::nullopt;
    // Handed back unconverted: as a QDate it would lose its time and no longer match the row.
    return q.row().value(0);
}

} // namespace

void WijzigPeriodeRij(db::Database& db, int speler, const QDate& oudeBegin, const Periode& p)
{
    const std::optional<QVariant> opgeslagen = BeginOpDag(db, speler, oudeBegin);
    if (!opgeslagen)
        return;
    // The end is written even when the period has none, as NULL, so that a closed period can be
    // opened again.
    db.updateRows(QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), speler}, {QStringLiteral("Begindatum"), *opgeslagen}},
                  {{QStringLiteral("Begindatum"), p.begin},
                   {QStringLiteral("Einddatum"), p.eind.isValid() ? QVariant(p.eind) : QVariant()}});
}

bool VerwijderPeriodeRij(db::Database& db, int speler, const QDate& begin)
{
    const std::optional<QVariant> opgeslagen = BeginOpDag(db, speler, begin);
    return opgeslagen
           && db.deleteRows(QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), speler}, {QStringLiteral("Begindatum"), *opgeslagen}}) > 0;
}

void VervangPerioden(db::Database& db, int speler, const std::vector<Periode>& perioden)
{
    // Deleting by person also takes rows whose begin is no readable day. An empty `perioden`
    // leaves the person without any.
    db.deleteRows(QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), speler}});
    for (const Periode& p : perioden) {
        db::Values rij = Sleutel(speler, p.begin);
        if (p.eind.isValid())
            rij.emplace_back(QStringLiteral("Einddatum"), p.eind);
        db.insertRow(QStringLiteral("Lidmschp"), rij);
    }
}

void SluitOpenPeriode(db::Database& db, int speler, const QDate& eind)
{
    // Both NULL and an empty text count as no end.
    db::Query open = db.query(QStringLiteral("SELECT Begindatum FROM Lidmschp WHERE Spelernummer = :speler "
                                             "AND (Einddatum IS NULL OR Einddatum = '') ORDER BY Begindatum LIMIT 1"));
    open.bind(QStringLiteral("speler"), speler);
    if (!open.next())
        return;
    // The begin as stored: old data may hold the day with a time.
    db.updateRows(QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), speler}, {QStringLiteral("Begindatum"), open.row().value(0)}},
                  {{QStringLiteral("Einddatum"), eind}});
}

} // namespace club
