/*
 * Reads and writes the teams in TeamGeg, their standings rows in Afgtmgeg and the pairing in
 * TeamIndg, and counts rows in TmUitsl. Two local mappers turn rows into BondsTeam and
 * TeamWedstrijd, fetching columns by name. A single team is found by its number alone; the pool
 * queries go by season and pool. Deleting a team does not look at its matches, so a caller that
 * must keep a team in use asks TeamHeeftUitslagen and TeamIngedeeld first.
 */
#include "teamregister.h"

namespace club::bond {

namespace {

BondsTeam TeamUit(const db::Row& r)
{
    return {r.getInt(u"TeamNummer"), r.getInt(u"Jaar"), r.getInt(u"Poule"), r.getString(u"Teamnaam"),
            r.getInt(u"AantalStrafpunten")};
}

TeamWedstrijd WedstrijdUit(const db::Row& r)
{
    return {r.getInt(u"TeamNummer"), r.getInt(u"Ronde"), r.getInt(u"Jaar"), r.getInt(u"Poule"),
            r.getInt(u"TeamnummerTegenstander"), r.getDate(u"Speeldatum")};
}

// Shared by both match reads. The names in `waarden` must be the placeholders of `sql`, and `sql`
// must select the six columns that WedstrijdUit asks for.
std::vector<TeamWedstrijd> Wedstrijden(db::Database& db, const QString& sql, const db::Values& waarden)
{
    std::vector<TeamWedstrijd> uit;
    db::Query q = db.query(sql);
    for (const auto& [naam, waarde] : waarden)
        q.bind(naam, waarde);
    for (const db::Row& r : q.all())
        uit.push_back(WedstrijdUit(r));
    return uit;
}

bool Telt(db::Database& db, const QString& tabel, int TeamNummer)
{
    // A table name cannot be bound, so it is joined into the text; the callers pass fixed names.
    // The one value T fills both placeholders, so a row counts whichever side the team is on.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabel
                         + QStringLiteral(" WHERE TeamNummer = :T OR TeamnummerTegenstander = :T"),
                     {{QStringLiteral("T"), TeamNummer}})
               .toInt()
        > 0;
}

} // namespace

std::vector<BondsTeam> BondsTeamsVanSeizoen(db::Database& db, int jaar)
{
    std::vector<BondsTeam> uit;
    db::Query q = db.query(QStringLiteral("SELECT * FROM TeamGeg WHERE Jaar = :J ORDER BY Poule, TeamNummer"));
    q.bind(QStringLiteral("J"), jaar);
    for (const db::Row& r : q.all())
        uit.push_back(TeamUit(r));
    return uit;
}

std::optional<BondsTeam> LeesBondsTeam(db::Database& db, int TeamNummer)
{
    const auto r = db.findRow(QStringLiteral("TeamGeg"), {{QStringLiteral("TeamNummer"), TeamNummer}});
    if (!r)
        return std::nullopt;
    return TeamUit(*r);
}

int HoogsteTeamNummer(db::Database& db)
{
    // MAX over an empty table gives NULL, which toInt turns into 0.
    return db.scalar(QStringLiteral("SELECT MAX(TeamNummer) FROM TeamGeg")).toInt();
}

bool WijzigBondsTeam(db::Database& db, int TeamNummer, const QString& Teamnaam, int AantalStrafpunten)
{
    // The check supplies the return value; the update itself reports nothing here. Season and pool
    // are left as stored.
    if (!db.exists(QStringLiteral("TeamGeg"), {{QStringLiteral("TeamNummer"), TeamNummer}}))
        return false;
    db.updateRows(QStringLiteral("TeamGeg"), {{QStringLiteral("TeamNummer"), TeamNummer}},
                  {{QStringLiteral("Teamnaam"), Teamnaam}, {QStringLiteral("AantalStrafpunten"), AantalStrafpunten}});
    return true;
}

void VerwijderBondsTeam(db::Database& db, int TeamNummer)
{
    // The commit follows both deletes, so team and standings row go together. Rows in TeamIndg and
    // TmUitsl that name the team stay.
    db::Transaction t(db);
    db.deleteRows(QStringLiteral("Afgtmgeg"), {{QStringLiteral("TeamNummer"), TeamNummer}});
    db.deleteRows(QStringLiteral("TeamGeg"), {{QStringLiteral("TeamNummer"), TeamNummer}});
    t.commit();
}

void VoegTeamStandToe(db::Database& db, int TeamNummer, int jaar, int strafpunten)
{
    // A team with 2 penalty points starts at -2.0. The columns not named here are left to the
    // table.
    db.insertRow(QStringLiteral("Afgtmgeg"), {{QStringLiteral("TeamNummer"), TeamNummer},
                                              {QStringLiteral("Jaar"), jaar},
                                              {QStringLiteral("AantalPunten"), -double(strafpunten)}});
}

bool TeamHeeftUitslagen(db::Database& db, int TeamNummer)
{
    return Telt(db, QStringLiteral("TmUitsl"), TeamNummer);
}

bool TeamIngedeeld(db::Database& db, int TeamNummer)
{
    return Telt(db, QStringLiteral("TeamIndg"), TeamNummer);
}

std::vector<TeamWedstrijd> TeamWedstrijden(db::Database& db, int jaar, int poule, int ronde)
{
    // `Speeldatum IS NOT NULL` is 0 for a match without a date and 1 for one with a date, so
    // undated matches come first.
    return Wedstrijden(db,
                       QStringLiteral("SELECT * FROM TeamIndg WHERE Jaar = :J AND Poule = :P AND Ronde = :R "
                                      "ORDER BY Speeldatum IS NOT NULL, Speeldatum, TeamNummer"),
                       {{QStringLiteral("J"), jaar}, {QStringLiteral("P"), poule}, {QStringLiteral("R"), ronde}});
}

std::vector<TeamWedstrijd> TeamWedstrijdenVanPoule(db::Database& db, int jaar, int poule)
{
    return Wedstrijden(db,
                       QStringLiteral("SELECT * FROM TeamIndg WHERE Jaar = :J AND Poule = :P "
                                      "ORDER BY Ronde, Speeldatum IS NOT NULL, Speeldatum, TeamNummer"),
                       {{QStringLiteral("J"), jaar}, {QStringLiteral("P"), poule}});
}

void VerwijderTeamWedstrijden(db::Database& db, int jaar, int poule, int ronde)
{
    db::Values sleutel{{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Poule"), poule}};
    // Round 0 stands for the whole pool: the round is then left out of the key, which widens the
    // delete.
    if (ronde != 0)
        sleutel.push_back({QStringLiteral("Ronde"), ronde});
    db.deleteRows(QStringLiteral("TeamIndg"), sleutel);
}

int AantalTeamUitslagen(db::Database& db, int jaar, int poule)
{
    // Rows marked GeenUitslag count too, so a number above 0 does not prove that a score was
    // entered.
    return db.count(QStringLiteral("TmUitsl"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Poule"), poule}});
}

} // namespace club::bond
