/*
 * Runs the SQL on the tables Indeling, VerbodenInd and AfwRonden and turns the results into
 * structs, raw rows or single answers. Nothing read is cached between calls and no transaction is
 * opened here, so a caller that needs several writes to stand or fall together arranges that
 * itself. BewaarIndeling and HerstelIndeling work as a pair: the rows the first returns are what
 * the second writes back. Most calls are tied to one season and competition, while LidIngedeeld
 * and the two removals by member look across all seasons.
 */
#include "indeling.h"

namespace club {

QString AfwRondeJoin(const QString& lidKolom, const QString& groep, const QString& ronde, const QString& alias)
{
    // The alias fills %1 and so comes first in arg(), unlike in the parameter list. As a LEFT JOIN
    // it keeps list rows without an announced absence; their Reden is then null.
    return QStringLiteral(" LEFT JOIN AfwRonden %1 ON %1.Lidnummer = %2 AND %1.Groep = %3 AND %1.Ronde = %4 ")
        .arg(alias, lidKolom, groep, ronde);
}

namespace {

// Shared by both round reads: `sql` must use the parameters :jaar, :groep and :ronde and return
// the four columns fetched below by name.
std::vector<IndelingRij> IndelingRijenVolgens(db::Database& db, const QString& sql, int jaar, int groep, int ronde)
{
    db::Query q = db.query(sql);
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("groep"), groep).bind(QStringLiteral("ronde"), ronde);
    std::vector<IndelingRij> uit;
    // The values must follow the field order of IndelingRij. All four are int, so swapping white
    // and black would still compile.
    for (const db::Row& r : q.all())
        uit.push_back({r.getInt(u"Nr"), r.getInt(u"LidNummerWitSpeler"), r.getInt(u"LidNummerZwartSpeler"),
                       r.getInt(u"WedstrijdType")});
    return uit;
}

// The names must match the placeholders :jaar, :groep and :ronde in the statements this is passed
// to.
db::Values RondeSleutel(int jaar, int groep, int ronde)
{
    return {{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep}, {QStringLiteral("ronde"), ronde}};
}

} // namespace

std::vector<IndelingRij> LeesIndelingRijen(db::Database& db, int jaar, int groep, int ronde)
{
    static const QString sql = QStringLiteral("SELECT Nr, LidNummerWitSpeler, LidNummerZwartSpeler, WedstrijdType FROM Indeling "
                                              "WHERE Jaar = :jaar AND Groep = :groep AND Ronde = :ronde ORDER BY WedstrijdType, Nr");
    return IndelingRijenVolgens(db, sql, jaar, groep, ronde);
}

std::vector<IndelingRij> OpgeslagenIndelingRijen(db::Database& db, int jaar, int groep, int ronde)
{
    // Columns are picked by name afterwards, so the further ones that SELECT * brings along do no
    // harm.
    static const QString sql = QStringLiteral("SELECT * FROM Indeling WHERE Jaar = :jaar AND Groep = :groep AND Ronde = :ronde");
    return IndelingRijenVolgens(db, sql, jaar, groep, ronde);
}

// Hands over just these seven columns, whereas HerstelIndeling also writes back stored columns
// that IndelingRij has no field for.
void VoegIndelingRijToe(db::Database& db, int jaar, int groep, int ronde, const IndelingRij& r)
{
    db.insertRow(QStringLiteral("Indeling"), {{QStringLiteral("Jaar"), jaar},
                                              {QStringLiteral("Groep"), groep},
                                              {QStringLiteral("Ronde"), ronde},
                                              {QStringLiteral("Nr"), r.Nr},
                                              {QStringLiteral("LidNummerWitSpeler"), r.LidNummerWitSpeler},
                                              {QStringLiteral("LidNummerZwartSpeler"), r.LidNummerZwartSpeler},
                                              {QStringLiteral("WedstrijdType"), r.WedstrijdType}});
}

void VerwijderIndelingVanRonde(db::Database& db, int jaar, int groep, int ronde)
{
    db.exec(QStringLiteral("DELETE FROM Indeling WHERE Jaar = :jaar AND Groep = :groep AND Ronde = :ronde"),
            RondeSleutel(jaar, groep, ronde));
}

// `vanaf` is bound as :ronde and the comparison includes it: with vanaf 4, round 4 goes too and
// round 3 stays.
void VerwijderIndelingVanaf(db::Database& db, int jaar, int groep, int vanaf)
{
    db.exec(QStringLiteral("DELETE FROM Indeling WHERE Jaar = :jaar AND Groep = :groep AND Ronde >= :ronde"),
            RondeSleutel(jaar, groep, vanaf));
}

// Returns raw rows instead of IndelingRij, because the struct would drop the columns it has no
// field for and HerstelIndeling could not put them back.
std::vector<db::Row> BewaarIndeling(db::Database& db, int jaar, int groep, int ronde)
{
    db::Query q = db.query(QStringLiteral("SELECT * FROM Indeling WHERE Jaar = :jaar AND Groep = :groep AND Ronde = :ronde"));
    for (const auto& [naam, waarde] : RondeSleutel(jaar, groep, ronde))
        q.bind(naam, waarde);
    return q.all();
}

// The three key parameters steer only the delete; the inserted rows carry their own Jaar, Groep
// and Ronde. `rijen` must therefore come from BewaarIndeling for the same round. An empty list
// leaves the round without a pairing.
void HerstelIndeling(db::Database& db, int jaar, int groep, int ronde, const std::vector<db::Row>& rijen)
{
    // Must come before the inserts: lines added since the rows were kept would otherwise remain,
    // and lines still present would be inserted a second time.
    VerwijderIndelingVanRonde(db, jaar, groep, ronde);
    for (const db::Row& r : rijen) {
        // Every field that holds a value, so the row is written back as it was read.
        db::Values v;
        for (int i = 0; i < r.count(); ++i)
            if (!r.value(i).isNull())
                v.emplace_back(r.name(i), r.value(i));
        db.insertRow(QStringLiteral("Indeling"), v);
    }
}

int HoogsteIngedeeldeRonde(db::Database& db, int jaar, int groep)
{
    // MAX over no rows still yields one row, holding NULL, which toInt() turns into 0.
    return db.scalar(QStringLiteral("SELECT MAX(Ronde) FROM Indeling WHERE Jaar = :jaar AND Groep = :groep"),
                     {{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep}})
        .toInt();
}

bool LidIngedeeld(db::Database& db, int lid)
{
    // Only the existence of a row counts, so the query selects a constant and stops at the first
    // hit. isValid() tells a found row from none.
    return db.scalar(QStringLiteral("SELECT 1 FROM Indeling WHERE LidNummerWitSpeler = :lid OR LidNummerZwartSpeler = :lid "
                                    "LIMIT 1"),
                     {{QStringLiteral("lid"), lid}})
        .isValid();
}

bool LidIngedeeldIn(db::Database& db, int jaar, int groep, int lid)
{
    // The parentheses matter: AND binds tighter than OR, so without them a game with black in any
    // season or competition would count.
    return db.scalar(QStringLiteral("SELECT 1 FROM Indeling WHERE Jaar = :jaar AND Groep = :groep AND "
                                    "(LidNummerWitSpeler = :lid OR LidNummerZwartSpeler = :lid) LIMIT 1"),
                     {{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep}, {QStringLiteral("lid"), lid}})
        .isValid();
}

// The lowest round in which the member has either colour: paired in rounds 3 and 5 gives 3. MIN
// without matching rows is NULL and becomes 0, so 0 can't be used as a real round number here.
int EersteIngedeeldeRonde(db::Database& db, int jaar, int groep, int lid)
{
    return db.scalar(QStringLiteral("SELECT MIN(Ronde) FROM Indeling WHERE Jaar = :jaar AND Groep = :groep AND "
                                    "(LidNummerWitSpeler = :lid OR LidNummerZwartSpeler = :lid)"),
                     {{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep}, {QStringLiteral("lid"), lid}})
        .toInt();
}

bool IndelingMetSoort(db::Database& db, int jaar, int groep, int soort)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM Indeling WHERE Jaar = :jaar AND Groep = :groep AND WedstrijdType = :soort "
                                    "LIMIT 1"),
                     {{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep}, {QStringLiteral("soort"), soort}})
        .isValid();
}

// A pair is stored once with the member in either column, so both are tested. No season or
// competition limits the delete.
void VerwijderVerbodenVanLid(db::Database& db, int lid)
{
    db.exec(QStringLiteral("DELETE FROM VerbodenInd WHERE LidNr = :lid OR LidNrTegenstander = :lid"),
            {{QStringLiteral("lid"), lid}});
}

// `vanaf` itself is included. The query sets no order, so callers should not count on the rows
// coming by round or member.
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
    // Jaar is not part of this key: a row for the same member, competition and round is replaced
    // whatever season it carries.
    const db::Values sleutel{{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Ronde"), ronde}};
    db.deleteRows(QStringLiteral("AfwRonden"), sleutel);
    // The old row is already gone here, so reason 0 ends as a plain removal and is not stored as a
    // row. For example, reason 2 followed by reason 0 leaves nothing for that round.
    if (reden == 0)
        return;
    db::Values rij = sleutel;
    rij.emplace_back(QStringLiteral("Jaar"), jaar);
    rij.emplace_back(QStringLiteral("Reden"), reden);
    db.insertRow(QStringLiteral("AfwRonden"), rij);
}

// Clears the member's rows in all seasons and competitions, where ZetAfwRonde touches a single
// round.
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
