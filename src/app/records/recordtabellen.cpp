/*
 * Runs the single statements on the settings tables that need no whole record. Recalculation marks
 * are set in the Sorteren column of Groepgeg and in two columns of Jaargeg, and
 * GemarkeerdeCompetities and OpenstaandeHerberekeningen read them back. MarkeerCompetities and
 * both readers count a competition only from 1 to the season's AantalGroepen. First rows of
 * Clubgeg and Algemeen go through VoegVolledigeRijToe, which fills the columns left out. Nothing
 * here opens a transaction, so a change that must stand or fall with others needs the caller's.
 */
#include "recordtabellen.h"

#include <QHash>
#include <map>

namespace club::recordtabellen {

namespace {

const QString Groepgeg = QStringLiteral("Groepgeg");
const QString Clubgeg = QStringLiteral("Clubgeg");
const QString Algemeen = QStringLiteral("Algemeen");

// Gives the value for a column the caller left out. Only a date stays null; a type not named in
// the switch gets the integer 0.
QVariant LegeWaarde(db::FieldType type)
{
    switch (type) {
    case db::FieldType::Text:
    case db::FieldType::Memo:
        return QStringLiteral(""); // an empty text, not a missing value
    case db::FieldType::YesNo:
        return false;
    case db::FieldType::Float:
        return 0.0;
    case db::FieldType::Currency:
        return QVariant::fromValue(db::Currency());
    case db::FieldType::Date:
        return QVariant(); // an empty date
    default:
        return 0;
    }
}

} // namespace

// Walks the table's own columns, not `waarden`, so a name in `waarden` that matches no column is
// left out of the insert.
void VoegVolledigeRijToe(db::Database& db, const QString& tabel, const QVariantMap& waarden)
{
    // Lower-cased names make the match ignore case. Of two names that differ only in case, the
    // later in map order wins: "clubnaam" replaces "Clubnaam".
    QHash<QString, QVariant> opNaam;
    for (auto it = waarden.cbegin(); it != waarden.cend(); ++it)
        opNaam.insert(it.key().toLower(), it.value());
    db::Values rij;
    for (const db::FieldDef& f : db.describe(tabel).fields) {
        const auto it = opNaam.constFind(f.name.toLower());
        rij.emplace_back(f.name, it != opNaam.cend() ? *it : LegeWaarde(f.type));
    }
    db.insertRow(tabel, rij);
}

bool CompetitieBestaat(db::Database& db, int jaar, int groep)
{
    return db.exists(Groepgeg, {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}});
}

// Updates only: a competition without its settings row gets none here. CompetitieBestaat tells
// beforehand.
void SchrijfRondeTellers(db::Database& db, int jaar, int groep, int laatstIngedeeldeRonde, int laatstIngevoerdeRonde,
                         int sorteren)
{
    db.updateRows(Groepgeg, {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}},
                  {{QStringLiteral("LaatstIngedeeldeRonde"), laatstIngedeeldeRonde},
                   {QStringLiteral("LaatstIngevoerdeRonde"), laatstIngevoerdeRonde},
                   {QStringLiteral("Sorteren"), sorteren}});
}

void MarkeerCompetitiesVanSeizoen(db::Database& db, int jaar)
{
    // With AantalGroepen 3, rows 1 to 3 are marked and a row 4 kept from a larger count is not.
    // Without a season row the subquery gives NULL, the comparison fails and nothing is marked.
    db.exec(QStringLiteral("UPDATE Groepgeg SET Sorteren = 1 WHERE Jaar = :J AND Groep >= 1 "
                           "AND Groep <= (SELECT AantalGroepen FROM Jaargeg WHERE Jaar = :J)"),
            {{QStringLiteral("J"), jaar}});
}

void MarkeerCompetities(db::Database& db, int jaar, const std::vector<int>& groepen)
{
    // One statement per number: an empty list does nothing and a number given twice is simply
    // marked again.
    for (const int groep : groepen)
        db.exec(QStringLiteral("UPDATE Groepgeg SET Sorteren = 1 WHERE Jaar = :J AND Groep = :G AND Groep >= 1 "
                               "AND Groep <= (SELECT AantalGroepen FROM Jaargeg WHERE Jaar = :J)"),
                {{QStringLiteral("J"), jaar}, {QStringLiteral("G"), groep}});
}

std::vector<int> GemarkeerdeCompetities(db::Database& db, int jaar)
{
    std::vector<int> uit;
    // The join drops a season without a Jaargeg row, and a NULL in Sorteren counts as not marked.
    for (const db::Row& r : db.query(QStringLiteral("SELECT g.Groep FROM Groepgeg g JOIN Jaargeg j ON j.Jaar = g.Jaar "
                                                    "WHERE g.Jaar = :J AND g.Sorteren <> 0 AND g.Groep >= 1 "
                                                    "AND g.Groep <= j.AantalGroepen ORDER BY g.Groep"))
                                .bind(QStringLiteral("J"), jaar)
                                .all())
        uit.push_back(r.getInt(0));
    return uit;
}

void ZetBondsMarkering(db::Database& db, int jaar, BondsMarkering soort, bool aan)
{
    // Only the column of `soort` is written; the other mark keeps its value.
    db.updateRows(QStringLiteral("Jaargeg"), {{QStringLiteral("Jaar"), jaar}},
                  {{soort == BondsMarkering::Spelers ? QStringLiteral("BondsspelersSorteren") : QStringLiteral("BondsteamsSorteren"), aan}});
}

void ZetBondsMarkeringen(db::Database& db, int jaar)
{
    // Without ifnull, a NULL beside a 1 would make the condition NULL and the row would be passed
    // over with one mark unset.
    db.exec(QStringLiteral("UPDATE Jaargeg SET BondsspelersSorteren = 1, BondsteamsSorteren = 1 WHERE Jaar = :J "
                           "AND (ifnull(BondsspelersSorteren, 0) = 0 OR ifnull(BondsteamsSorteren, 0) = 0)"),
            {{QStringLiteral("J"), jaar}});
}

std::vector<OpenstaandeHerberekening> OpenstaandeHerberekeningen(db::Database& db)
{
    // Keyed by year, so the result comes out in year order though the first query has no ORDER BY.
    std::map<int, OpenstaandeHerberekening> seizoenen;
    std::map<int, int> aantallen;
    for (const db::Row& r : db.query(QStringLiteral("SELECT Jaar, AantalGroepen, BondsspelersSorteren, BondsteamsSorteren FROM Jaargeg")).all()) {
        OpenstaandeHerberekening& h = seizoenen[r.getInt(0)];
        h.jaar = r.getInt(0);
        h.bondsspelers = r.getBool(2);
        h.bondsteams = r.getBool(3);
        aantallen[h.jaar] = r.getInt(1);
    }
    for (const db::Row& r : db.query(QStringLiteral("SELECT Jaar, Groep FROM Groepgeg WHERE Sorteren <> 0 ORDER BY Jaar, Groep")).all()) {
        // The season's count bounds its competitions: a mark beyond it belongs to no competition of the season.
        const auto s = seizoenen.find(r.getInt(0));
        const int groep = r.getInt(1);
        // Both maps were filled from the same rows, so the lookup in `aantallen` finds its year.
        // With a count of 2 and marks on 1 and 3, only 1 is kept.
        if (s != seizoenen.end() && groep >= 1 && groep <= aantallen[s->first])
            s->second.competities.push_back(groep);
    }
    std::vector<OpenstaandeHerberekening> uit;
    for (auto& [jaar, h] : seizoenen)
        if (!h.competities.empty() || h.bondsspelers || h.bondsteams)
            uit.push_back(std::move(h));
    return uit;
}

// Teams that `nieuw` already led can't be told from the renumbered ones afterwards. `oud` must be
// a real person number, as 0 stands for no captain and would match those teams.
int HernummerTeamleider(db::Database& db, int oud, int nieuw)
{
    return db.exec(QStringLiteral("UPDATE ClubTeam SET TeamLeider = :nieuw WHERE TeamLeider = :oud"),
                   {{QStringLiteral("nieuw"), nieuw}, {QStringLiteral("oud"), oud}});
}

std::vector<std::pair<int, int>> TeamsVanTeamleider(db::Database& db, int persoon)
{
    std::vector<std::pair<int, int>> uit;
    for (const db::Row& r : db.query(QStringLiteral("SELECT Jaar, Team FROM ClubTeam WHERE TeamLeider = :persoon ORDER BY Jaar, Team"))
                                .bind(QStringLiteral("persoon"), persoon)
                                .all())
        uit.emplace_back(r.getInt(0), r.getInt(1));
    return uit;
}

// Once this has run, TeamsVanTeamleider no longer finds the teams; a caller that needs the list
// asks first.
int WisTeamleider(db::Database& db, int persoon)
{
    return db.exec(QStringLiteral("UPDATE ClubTeam SET TeamLeider = 0 WHERE TeamLeider = :persoon"), {{QStringLiteral("persoon"), persoon}});
}

// The season is part of the condition, so the same team number in another year is left alone.
int WisBondsteamVanClubteams(db::Database& db, int jaar, int team)
{
    return db.exec(QStringLiteral("UPDATE ClubTeam SET ClubTeamNummer = 0 WHERE Jaar = :jaar AND ClubTeamNummer = :team"),
                   {{QStringLiteral("jaar"), jaar}, {QStringLiteral("team"), team}});
}

bool HeeftClubRij(db::Database& db)
{
    return db.count(Clubgeg) > 0;
}

void VoegClubRijToe(db::Database& db, const QString& clubnaam)
{
    QVariantMap waarden;
    // An empty or null name is not passed on; the column then gets the empty value of its type.
    if (!clubnaam.isEmpty())
        waarden.insert(QStringLiteral("Clubnaam"), clubnaam);
    VoegVolledigeRijToe(db, Clubgeg, waarden);
}

std::optional<QString> OpgeslagenClubnaam(db::Database& db)
{
    // A stored empty name comes back as an empty text, which differs from nullopt for no row.
    if (const auto rij = db.findRow(Clubgeg, {}))
        return rij->getString(QStringLiteral("Clubnaam"));
    return std::nullopt;
}

bool HeeftAlgemeenTabel(db::Database& db)
{
    return db.hasTable(Algemeen);
}

std::optional<db::Row> AlgemeenRij(db::Database& db)
{
    return db.findRow(Algemeen, {});
}

// Only columns the table has at that moment are written, so a value for a column it still lacks is
// skipped.
void VoegAlgemeenRijToe(db::Database& db, const QVariantMap& waarden)
{
    VoegVolledigeRijToe(db, Algemeen, waarden);
}

} // namespace club::recordtabellen
