/*
 * Keeps the date and description of each round in table Rondedat, one row addressed by season,
 * competition and round. The functions read one round, all rounds or a range, and write or delete
 * a single round; a field table ties the same columns to the pairing dialog's RondeKop.
 */
#include "rondedat.h"

#include "tekst/pairingform.h"

namespace club {

QString RondeDatumTabel(const QString& alias)
{
    return QStringLiteral("Rondedat ") + alias;
}

// The pairing dialog edits the round's date and description; a date that is none it refuses with its
// own message.
template <>
const FieldTable<RondeKop>& fieldsOf<RondeKop>()
{
    // Built once, on the first call, and kept for the program's life, so the returned reference
    // stays valid.
    static const FieldTable<RondeKop> t{
        QStringLiteral("Rondedat"),
        {QStringLiteral("Jaar"), QStringLiteral("Groep"), QStringLiteral("Ronde")},
        {
            TM_FIELD(RondeKop, Datum).refusedWith(tekst::Indelen::OngeldigeDatum),
            TM_FIELD(RondeKop, RondeOmschrijving).text(30),
        },
    };
    return t;
}

namespace {

// Reads columns by name, so it serves both the row from findRow and those of the SELECT * below.
RondeDatumRij RondeDatumVan(const db::Row& r)
{
    return {r.getInt(u"Ronde"), r.getDate(u"Datum"), r.getString(u"RondeOmschrijving")};
}

db::Values RondeDatumSleutel(int jaar, int groep, int ronde)
{
    return {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Ronde"), ronde}};
}

} // namespace

std::optional<RondeDatumRij> ZoekRondeDatum(db::Database& db, int jaar, int groep, int ronde)
{
    const auto r = db.findRow(QStringLiteral("Rondedat"), RondeDatumSleutel(jaar, groep, ronde));
    if (!r)
        return std::nullopt;
    return RondeDatumVan(*r);
}

std::vector<RondeDatumRij> RondeDatums(db::Database& db, int jaar, int groep)
{
    // No ORDER BY, so a caller may not count on the rounds coming in sequence.
    db::Query q = db.query(QStringLiteral("SELECT * FROM Rondedat WHERE Jaar = :jaar AND Groep = :groep"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("groep"), groep);
    std::vector<RondeDatumRij> uit;
    for (const db::Row& r : q.all())
        uit.push_back(RondeDatumVan(r));
    return uit;
}

std::map<int, QDate> RondeDatumsTussen(db::Database& db, int jaar, int groep, int van, int tot)
{
    // BETWEEN includes both ends: 3 to 5 gives rounds 3, 4 and 5, and `van` above `tot` gives an
    // empty map. Rounds without a row are left out.
    db::Query q = db.query(QStringLiteral("SELECT Ronde, Datum FROM Rondedat WHERE Jaar = :jaar AND Groep = :groep "
                                          "AND Ronde BETWEEN :van AND :tot"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("groep"), groep).bind(QStringLiteral("van"), van).bind(QStringLiteral("tot"), tot);
    std::map<int, QDate> uit;
    for (const db::Row& r : q.all())
        uit[r.getInt(u"Ronde")] = r.getDate(u"Datum");
    return uit;
}

void SchrijfRondeDatum(db::Database& db, int jaar, int groep, int ronde, const QDate& datum, const QString& omschrijving)
{
    const db::Values k = RondeDatumSleutel(jaar, groep, ronde);
    // An existing row has both date and description overwritten, so an empty description replaces
    // the stored one.
    if (db.exists(QStringLiteral("Rondedat"), k)) {
        db.updateRows(QStringLiteral("Rondedat"), k, {{QStringLiteral("Datum"), datum}, {QStringLiteral("RondeOmschrijving"), omschrijving}});
        return;
    }
    // A new row needs the key columns as values as well, hence the copy that is extended.
    db::Values rij = k;
    rij.emplace_back(QStringLiteral("Datum"), datum);
    rij.emplace_back(QStringLiteral("RondeOmschrijving"), omschrijving);
    db.insertRow(QStringLiteral("Rondedat"), rij);
}

void VerwijderRondeDatum(db::Database& db, int jaar, int groep, int ronde)
{
    // Date and description go together, as they share the row; result rows are not touched here.
    db.deleteRows(QStringLiteral("Rondedat"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Ronde"), ronde}});
}

} // namespace club
