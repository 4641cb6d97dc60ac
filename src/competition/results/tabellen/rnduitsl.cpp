/*
 * Reads and writes the stored round results in table RndUitsl through free functions that keep
 * nothing between calls; the database handle they are given is the only thing they share. Reads
 * either ask for one value or row, or turn rows into plain structs and maps. Writes take two
 * paths: updates address one row by member, competition, round and kind of game, while
 * replacements first delete the member's whole round and then insert a single row. The season is
 * part of the key in neither path; it is stored on insert and filters only the queries over a
 * whole competition.
 */
#include "rnduitsl.h"

#include "competition/woorden/competitiecodes.h"

namespace club {

// The alias follows the table name after a blank, so "u" gives "RndUitsl u"; the caller's column
// references must use that same alias.
QString UitslagTabel(const QString& alias)
{
    return QStringLiteral("RndUitsl ") + alias;
}

bool LidHeeftUitslagen(db::Database& db, int lid)
{
    return db.exists(QStringLiteral("RndUitsl"), {{QStringLiteral("Lidnummer"), lid}});
}

// Matches on member and competition number only, so the season plays no part in the answer.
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
    // MIN with GROUP BY leaves one row per member, so the assignment below never overwrites an
    // earlier one: a member with rows numbered 4 and 7 gets 4. A member without a row in the round
    // is absent from the map, which differs from having number 0.
    auto q = db.query(QStringLiteral("SELECT Lidnummer, MIN(Nr) AS Nr FROM RndUitsl WHERE Jaar = :J AND Groep = :G AND Ronde = :R GROUP BY Lidnummer"));
    q.bind(QStringLiteral("J"), jaar).bind(QStringLiteral("G"), groep).bind(QStringLiteral("R"), ronde);
    for (const db::Row& r : q.all())
        uit[r.getInt(u"Lidnummer")] = r.getInt(u"Nr");
    return uit;
}

bool UitslagNoemtLid(db::Database& db, int lid)
{
    // One bound value serves both places where :lid stands. The query selects a constant and stops
    // at the first hit, because only the existence of a row counts: a valid value means one was
    // found.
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
    // MIN without GROUP BY yields a row even when nothing matches, holding NULL; hence the test
    // below is on null. With results in rounds 0, 3 and 5, `tot` 4 gives 3 and `tot` 2 gives
    // nullopt, since round 0 falls outside the range.
    const QVariant eerste = db.scalar(
        QStringLiteral("SELECT MIN(Ronde) FROM RndUitsl WHERE Lidnummer = :lid AND Groep = :groep AND Ronde >= 1 AND Ronde <= :tot"),
        {{QStringLiteral("lid"), lid}, {QStringLiteral("groep"), groep}, {QStringLiteral("tot"), tot}});
    if (eerste.isNull())
        return std::nullopt;
    return eerste.toInt();
}

int HoogsteIngevoerdeRonde(db::Database& db, int jaar, int groep)
{
    // In SQL a NULL compared with 0 is not true, so the separate IS NULL test is what makes rows
    // with an unfilled GeenUitslag count as entered. If round 5 has results and round 6 only rows
    // with GeenUitslag set, this gives 5 where HoogsteUitslagRonde gives 6. Without rows MAX is
    // NULL, which toInt turns into 0.
    return db.scalar(QStringLiteral("SELECT MAX(Ronde) FROM RndUitsl WHERE Jaar = :jaar AND Groep = :groep "
                                    "AND (GeenUitslag IS NULL OR GeenUitslag = 0)"),
                     {{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep}})
        .toInt();
}

int HoogsteUitslagRonde(db::Database& db, int jaar, int groep)
{
    return db.scalar(QStringLiteral("SELECT MAX(Ronde) FROM RndUitsl WHERE Jaar = :jaar AND Groep = :groep"),
                     {{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep}})
        .toInt();
}

namespace {

// The key the standings' updates share. The kind belongs in it because a member can have rows of
// several kinds in one round; without it an update would give them all the same values.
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
    // An update creates nothing: if the member has no row of this kind in the round, no values are
    // stored.
    db.updateRows(QStringLiteral("RndUitsl"), UitslagSleutel(lid, groep, ronde, soort),
                  {{QStringLiteral("Punten"), punten},
                   {QStringLiteral("VoorlopigePunten"), voorlopigePunten},
                   {QStringLiteral("BordPunten"), bordPunten},
                   {QStringLiteral("Rating"), rating}});
}

void ZetUitslagRating(db::Database& db, int lid, int groep, int ronde, int soort, int rating)
{
    // Touches the rating alone, so points set earlier by ZetUitslagPunten stay as they were.
    db.updateRows(QStringLiteral("RndUitsl"), UitslagSleutel(lid, groep, ronde, soort), {{QStringLiteral("Rating"), rating}});
}

void ZetUitslagBordpunten(db::Database& db, int lid, int groep, int ronde, int soort, double bordPunten)
{
    db.updateRows(QStringLiteral("RndUitsl"), UitslagSleutel(lid, groep, ronde, soort), {{QStringLiteral("BordPunten"), bordPunten}});
}

void SchrijfUitslagZonderPartij(db::Database& db, int jaar, int groep, int ronde, int lid, int nr, int soort,
                                double bordPunten)
{
    // The key leaves out the kind, so rows of every kind go, an external game included. The delete
    // has to come before the insert, as afterwards it would take the new row too.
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

std::vector<int> UitslagSoortenInRonde(db::Database& db, int lid, int groep, int ronde)
{
    std::vector<int> uit;
    // Sorted by kind, lowest first; the vector is empty when the member has no row in the round.
    // The value is read by position, being the only column selected.
    for (const db::Row& r : db.query(QStringLiteral("SELECT WedstrijdType FROM RndUitsl WHERE Lidnummer = :l AND Groep = :g "
                                                    "AND Ronde = :r ORDER BY WedstrijdType"))
                                .bind(QStringLiteral("l"), lid)
                                .bind(QStringLiteral("g"), groep)
                                .bind(QStringLiteral("r"), ronde)
                                .all())
        uit.push_back(r.getInt(0));
    return uit;
}

namespace {
// Fixes the kind to Extern, so reading, writing and deleting an external game leave the member's
// other rows in the round alone.
db::Values ExternSleutel(int lid, int groep, int ronde)
{
    return {{QStringLiteral("Lidnummer"), lid},
            {QStringLiteral("Groep"), groep},
            {QStringLiteral("Ronde"), ronde},
            {QStringLiteral("WedstrijdType"), int(WedstrijdType::Extern)}};
}
} // namespace

std::optional<ExterneUitslag> LeesExterneUitslag(db::Database& db, int lid, int groep, int ronde)
{
    const auto r = db.findRow(QStringLiteral("RndUitsl"), ExternSleutel(lid, groep, ronde));
    if (!r)
        return std::nullopt;
    // The values are filled in by position and must keep the order in which ExterneUitslag
    // declares its fields; several neighbours are of the same type, so a swap would still compile.
    return ExterneUitslag{r->getInt(u"Jaar"), r->getInt(u"Nr"), r->getString(u"Kleur"), r->getBool(u"Afgebroken"),
                          r->getBool(u"GeenUitslag"), r->getInt(u"Score"), r->getInt(u"RatingTegenstander")};
}

void SchrijfExterneUitslag(db::Database& db, int lid, int groep, int ronde, const ExterneUitslag& u)
{
    const db::Values sleutel = ExternSleutel(lid, groep, ronde);
    // Holds only what an existing row may have overwritten. Jaar is missing on purpose: an update
    // leaves the stored season alone and `u.Jaar` counts only for a new row.
    db::Values w{{QStringLiteral("Nr"), u.Nr},
                 {QStringLiteral("Kleur"), u.Kleur},
                 {QStringLiteral("Afgebroken"), u.Afgebroken},
                 {QStringLiteral("GeenUitslag"), u.GeenUitslag},
                 {QStringLiteral("Score"), u.Score},
                 {QStringLiteral("RatingTegenstander"), u.RatingTegenstander},
                 {QStringLiteral("BordPunten"), 0},
                 {QStringLiteral("LidnummerTegenstander"), 0}};
    // The number of updated rows decides: above zero the row existed and the work is done,
    // otherwise the same values go into an insert.
    if (db.updateRows(QStringLiteral("RndUitsl"), sleutel, w) > 0)
        return;
    // An insert needs the key columns as values too, so they are put in front and the season is
    // added.
    w.insert(w.begin(), sleutel.begin(), sleutel.end());
    w.emplace_back(QStringLiteral("Jaar"), u.Jaar);
    db.insertRow(QStringLiteral("RndUitsl"), w);
}

void VerwijderExterneUitslag(db::Database& db, int lid, int groep, int ronde)
{
    db.deleteRows(QStringLiteral("RndUitsl"), ExternSleutel(lid, groep, ronde));
}

void VervangUitslagRij(db::Database& db, const NieuweUitslagRij& r)
{
    // Clears the round for all kinds, not just `r.WedstrijdType`, so the member ends with exactly
    // this one row in the round.
    db.deleteRows(QStringLiteral("RndUitsl"),
                  {{QStringLiteral("Lidnummer"), r.Lidnummer}, {QStringLiteral("Groep"), r.Groep}, {QStringLiteral("Ronde"), r.Ronde}});
    db.insertRow(QStringLiteral("RndUitsl"), {{QStringLiteral("Lidnummer"), r.Lidnummer},
                                              {QStringLiteral("Groep"), r.Groep},
                                              {QStringLiteral("Ronde"), r.Ronde},
                                              {QStringLiteral("Jaar"), r.Jaar},
                                              {QStringLiteral("LidnummerTegenstander"), r.LidnummerTegenstander},
                                              {QStringLiteral("WedstrijdType"), r.WedstrijdType},
                                              {QStringLiteral("Score"), r.Score},
                                              {QStringLiteral("Kleur"), r.Kleur},
                                              {QStringLiteral("Afgebroken"), false},
                                              {QStringLiteral("GeenUitslag"), r.GeenUitslag},
                                              {QStringLiteral("BordPunten"), r.BordPunten}});
}

std::vector<CompetitieUitslagRij> UitslagenVanCompetitie(db::Database& db, int jaar, int groep, std::optional<int> totRonde)
{
    // The round limit enters the text only when given, and :t is bound under the same condition
    // further down, so placeholders and bound values stay in step. A limit of 0 is still a limit,
    // unlike nullopt.
    db::Query q = db.query(QStringLiteral("SELECT r.Lidnummer, r.Ronde, r.WedstrijdType, r.LidnummerTegenstander, r.Score, r.Kleur, "
                                          "r.Afgebroken, r.GeenUitslag FROM RndUitsl r WHERE r.Jaar = :j AND r.Groep = :g")
                           + (totRonde ? QStringLiteral(" AND r.Ronde <= :t") : QString())
                           + QStringLiteral(" ORDER BY r.Lidnummer, r.Ronde, r.WedstrijdType DESC"));
    q.bind(QStringLiteral("j"), jaar).bind(QStringLiteral("g"), groep);
    if (totRonde)
        q.bind(QStringLiteral("t"), *totRonde);
    std::vector<CompetitieUitslagRij> uit;
    while (q.next()) {
        const db::Row r = q.row();
        CompetitieUitslagRij u;
        u.Lidnummer = r.getInt(u"Lidnummer");
        u.Ronde = r.getInt(u"Ronde");
        u.WedstrijdType = r.getInt(u"WedstrijdType");
        u.Tegenstander = r.getInt(u"LidnummerTegenstander");
        u.Score = r.getInt(u"Score");
        // Blanks and case are ignored, so " w" counts as white; anything else, an empty colour
        // included, gives false.
        u.Wit = r.getString(u"Kleur").trimmed().toUpper() == QLatin1String("W");
        u.Afgebroken = r.getBool(u"Afgebroken");
        u.GeenUitslag = r.getBool(u"GeenUitslag");
        uit.push_back(u);
    }
    return uit;
}

} // namespace club
