/*
 * Reads, writes and copies the participant rows in LedenGrp, and builds the SQL fragments with
 * which other queries join them. A row is found by member number and competition; the season is an
 * extra condition that some functions add and others leave out, which decides how far a change
 * reaches. New rows go in through one insert function, also when a whole competition is copied.
 * The reads that add person data share one row converter and then fill in what only their own
 * query knows. Values are bound as parameters, while column names and aliases are pasted in as
 * text.
 */
#include "ledengrp.h"
#include "members/tabellen/leden.h"
#include "competition/standings/tabellen/afgelint.h"

#include <QStringList>

namespace club {

QString DeelnemersTabel(const QString& alias)
{
    return QStringLiteral("LedenGrp ") + alias;
}

// All conditions stand in the ON part, so with a LEFT JOIN a member without a participant row
// stays in the result with empty columns. The column arguments are SQL text and may also be
// parameter names such as :G, which the caller then binds.
QString DeelnemerJoin(const QString& lidKolom, const QString& groepKolom, const QString& jaarKolom, bool links,
                      const QString& alias)
{
    QString s = (links ? QStringLiteral(" LEFT JOIN ") : QStringLiteral(" JOIN ")) + DeelnemersTabel(alias)
        + QStringLiteral(" ON ") + alias + QStringLiteral(".LidNummer = ") + lidKolom + QStringLiteral(" AND ") + alias
        + QStringLiteral(".Groep = ") + groepKolom;
    // Without a season column the join matches on member and competition alone.
    if (!jaarKolom.isEmpty())
        s += QStringLiteral(" AND ") + alias + QStringLiteral(".Jaar = ") + jaarKolom;
    return s + QStringLiteral(" ");
}

// The arguments are parameter names without the colon; the caller must bind both on the query that
// takes in this fragment.
QString DeelnemerNummers(const QString& jaarParameter, const QString& groepParameter)
{
    return QStringLiteral("(SELECT LidNummer FROM LedenGrp WHERE Jaar = :%1 AND Groep = :%2)").arg(jaarParameter, groepParameter);
}

void VoegDeelnemerRijToe(db::Database& db, const NieuweDeelnemerRij& rij)
{
    db::Values w{{QStringLiteral("LidNummer"), rij.LidNummer}, {QStringLiteral("Groep"), rij.Groep}, {QStringLiteral("Jaar"), rij.Jaar}};
    // The test asks whether the optional holds something, not whether its value is true. A Speelt
    // of false or a StartRating of 0 is therefore written, and only an unset field is left out of
    // the insert.
    auto zet = [&w](const char* kolom, const auto& waarde) {
        if (waarde)
            w.emplace_back(QString::fromLatin1(kolom), QVariant::fromValue(*waarde));
    };
    zet("Speelt", rij.Speelt);
    zet("Subgroep", rij.Subgroep);
    zet("BeginPunten", rij.BeginPunten);
    zet("RondeVanStartPunten", rij.RondeVanStartPunten);
    zet("BarrierePunten", rij.BarrierePunten);
    zet("StartRating", rij.StartRating);
    zet("StartWaarde", rij.StartWaarde);
    zet("BeginPuntenBeunder", rij.BeginPuntenBeunder);
    zet("LidVolgnummer", rij.LidVolgnummer);
    zet("RatingwaardeBarrierePunten", rij.RatingwaardeBarrierePunten);
    zet("AantalOnevenVorigSeizoen", rij.AantalOnevenVorigSeizoen);
    zet("SpeeltInTeam", rij.SpeeltInTeam);
    zet("BeginPuntenKeizer", rij.BeginPuntenKeizer);
    zet("MagNietOneven", rij.MagNietOneven);
    zet("StartAfzeggingen", rij.StartAfzeggingen);
    zet("StartRondeOneven", rij.StartRondeOneven);
    zet("StandaardAfwReden", rij.StandaardAfwReden);
    zet("AantalExtraBarrierepunten", rij.AantalExtraBarrierepunten);
    db.insertRow(QStringLiteral("LedenGrp"), w);
}

std::vector<db::Row> DeelnemerRijen(db::Database& db, int jaar, int groep)
{
    db::Query q = db.query(QStringLiteral("SELECT * FROM LedenGrp WHERE Jaar = :DefJaar AND Groep = :DefGroep ORDER BY LidNummer"));
    q.bind(QStringLiteral("DefJaar"), jaar).bind(QStringLiteral("DefGroep"), groep);
    return q.all();
}

// DISTINCT is needed because a member has a row for each competition he enters. With totGroep 0
// the range 1 to 0 matches nothing and the list is empty.
std::vector<int> DeelnemerNummersVanSeizoen(db::Database& db, int jaar, int totGroep)
{
    db::Query q = db.query(QStringLiteral("SELECT DISTINCT LidNummer FROM LedenGrp WHERE Jaar = :J AND Groep BETWEEN 1 AND :N "
                                          "ORDER BY LidNummer"));
    q.bind(QStringLiteral("J"), jaar).bind(QStringLiteral("N"), totGroep);
    std::vector<int> uit;
    while (q.next())
        uit.push_back(q.row().getInt(0));
    return uit;
}

// Leaving jaar out drops the season from the key, so the row is found whatever season it carries.
std::optional<db::Row> ZoekDeelnemerRij(db::Database& db, int lid, int groep, std::optional<int> jaar)
{
    db::Values sleutel{{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), groep}};
    if (jaar)
        sleutel.emplace_back(QStringLiteral("Jaar"), *jaar);
    return db.findRow(QStringLiteral("LedenGrp"), sleutel);
}

// The season plays no part in this test: a row from any season counts.
bool IsDeelnemer(db::Database& db, int lid, int groep, bool alleenSpelend)
{
    db::Values sleutel{{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), groep}};
    if (alleenSpelend)
        sleutel.emplace_back(QStringLiteral("Speelt"), true);
    return db.exists(QStringLiteral("LedenGrp"), sleutel);
}

int TelSpelendeDeelnemers(db::Database& db, int jaar, int groep)
{
    return db.count(QStringLiteral("LedenGrp"),
                    {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Speelt"), true}});
}

// Only a stored 0 counts as stopped. A row whose Speelt is empty does not match in SQL and is not
// listed.
std::vector<int> GestopteDeelnemers(db::Database& db, int jaar, int groep)
{
    db::Query q = db.query(QStringLiteral("SELECT LidNummer FROM LedenGrp WHERE Jaar = :DefJaar AND Groep = :DefGroep AND Speelt = 0"));
    q.bind(QStringLiteral("DefJaar"), jaar).bind(QStringLiteral("DefGroep"), groep);
    std::vector<int> uit;
    for (const db::Row& r : q.all())
        uit.push_back(r.getInt(u"LidNummer"));
    return uit;
}

// The query sets no order, so callers should look members up by number and not by position.
std::vector<std::pair<int, bool>> DeelnemersSpelend(db::Database& db, int jaar, int groep)
{
    db::Query q = db.query(QStringLiteral("SELECT LidNummer, Speelt FROM LedenGrp WHERE Jaar = :J AND Groep = :G"));
    q.bind(QStringLiteral("J"), jaar).bind(QStringLiteral("G"), groep);
    std::vector<std::pair<int, bool>> uit;
    for (const db::Row& r : q.all())
        uit.emplace_back(r.getInt(u"LidNummer"), r.getBool(u"Speelt"));
    return uit;
}

int ZetDeelnemerSpeelt(db::Database& db, int jaar, int groep, int lid, bool speelt)
{
    return db.updateRows(QStringLiteral("LedenGrp"),
                         {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Jaar"), jaar}},
                         {{QStringLiteral("Speelt"), speelt}});
}

int TelDeelnemers(db::Database& db, int jaar, int groep)
{
    return db.query(QStringLiteral("SELECT COUNT(*) FROM LedenGrp WHERE Jaar = :DefJaar AND Groep = :DefGroep"))
        .bind(QStringLiteral("DefJaar"), jaar)
        .bind(QStringLiteral("DefGroep"), groep)
        .scalar()
        .toInt();
}

// MAX over no rows gives NULL, which COALESCE turns into 0. A caller that adds 1 thus starts
// numbering at 1 in an empty competition.
int HoogsteVolgnummer(db::Database& db, int jaar, int groep)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(LidVolgnummer), 0) FROM LedenGrp WHERE Jaar = :j AND Groep = :g"),
                     {{QStringLiteral("j"), jaar}, {QStringLiteral("g"), groep}})
        .toInt();
}

// Looks across all seasons and picks by competition number, not by date. With rows in competitions
// 2 and 5 the rating from 5 is given, even when it is 0.
int LaatsteStartRating(db::Database& db, int lid)
{
    return db.scalar(QStringLiteral("SELECT StartRating FROM LedenGrp WHERE LidNummer = :l ORDER BY Groep DESC LIMIT 1"),
                     {{QStringLiteral("l"), lid}})
        .toInt();
}

// The two queries differ only in the playing condition; competitions numbered outside 1 to
// totGroep are never reported.
std::vector<int> DeelnemerGroepen(db::Database& db, int lid, int totGroep, bool alleenSpelend)
{
    db::Query q = db.query(alleenSpelend
        ? QStringLiteral("SELECT Groep FROM LedenGrp WHERE LidNummer = :L AND Groep BETWEEN 1 AND :N AND Speelt <> 0")
        : QStringLiteral("SELECT Groep FROM LedenGrp WHERE LidNummer = :L AND Groep BETWEEN 1 AND :N"));
    q.bind(QStringLiteral("L"), lid).bind(QStringLiteral("N"), totGroep);
    std::vector<int> uit;
    for (const db::Row& r : q.all())
        uit.push_back(r.getInt(u"Groep"));
    return uit;
}

// Selects a constant 1 and checks only whether a value came back, so the code being looked for may
// itself be 0.
bool StandaardRedenInGebruik(db::Database& db, int jaar, int groep, int code)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM LedenGrp WHERE Jaar = :jaar AND Groep = :groep AND StandaardAfwReden = :code LIMIT 1"),
                     {{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep}, {QStringLiteral("code"), code}})
        .isValid();
}

// An absent totGroep means no limit, which differs from 0: with 0 the range is empty and no row
// changes. The rows stay, so start values and sequence numbers are kept.
int ZetNietSpelend(db::Database& db, int lid, std::optional<int> totGroep)
{
    if (totGroep)
        return db.exec(QStringLiteral("UPDATE LedenGrp SET Speelt = 0 WHERE LidNummer = :L AND Groep BETWEEN 1 AND :N"),
                       {{QStringLiteral("L"), lid}, {QStringLiteral("N"), *totGroep}});
    return db.exec(QStringLiteral("UPDATE LedenGrp SET Speelt = 0 WHERE LidNummer = :L"), {{QStringLiteral("L"), lid}});
}

// A SpeeltInTeam of 0 stands for playing in no team. The players' own participant rows remain.
int MaakTeamspelersLos(db::Database& db, int team)
{
    return db.exec(QStringLiteral("UPDATE LedenGrp SET SpeeltInTeam = 0 WHERE SpeeltInTeam = :T"), {{QStringLiteral("T"), team}});
}

int VerwijderDeelnemerRij(db::Database& db, int lid, int groep)
{
    return db.deleteRows(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), groep}});
}

// With totGroep given, rows in competitions outside 1 to totGroep survive; without it, the member
// loses his rows in every competition and season.
int VerwijderDeelnemerRijen(db::Database& db, int lid, std::optional<int> totGroep)
{
    if (totGroep)
        return db.exec(QStringLiteral("DELETE FROM LedenGrp WHERE LidNummer = :L AND Groep BETWEEN 1 AND :N"),
                       {{QStringLiteral("L"), lid}, {QStringLiteral("N"), *totGroep}});
    return db.exec(QStringLiteral("DELETE FROM LedenGrp WHERE LidNummer = :L"), {{QStringLiteral("L"), lid}});
}

// The source rows are fetched before the first insert, so the new rows cannot turn up in the read.
// The member number breaks ties between equal sequence numbers, which keeps the returned order
// fixed. The new competition should not hold these members yet, since each one is inserted without
// looking for an existing row.
std::vector<int> KopieerDeelnemers(db::Database& db, int jaar, int van, int naar)
{
    std::vector<int> uit;
    db::Query spelers = db.query(QStringLiteral("SELECT LidNummer, Speelt, StartRating, LidVolgnummer, Subgroep FROM LedenGrp "
                                                "WHERE Jaar = :jaar AND Groep = :model ORDER BY LidVolgnummer, LidNummer"));
    spelers.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("model"), van);
    for (const db::Row& s : spelers.all()) {
        NieuweDeelnemerRij rij;
        rij.LidNummer = s.getInt(u"LidNummer");
        rij.Groep = naar;
        rij.Jaar = jaar;
        rij.Speelt = s.getBool(u"Speelt");
        rij.StartRating = s.getInt(u"StartRating");
        rij.LidVolgnummer = s.getInt(u"LidVolgnummer");
        rij.Subgroep = s.getString(u"Subgroep");
        // The start values begin at 0 in the new competition, as an entry's do: one value for none.
        rij.BeginPunten = 0.0;
        // These zeros are stored as values. The fields not set here, such as SpeeltInTeam and
        // MagNietOneven, are left out of the insert, so a team assignment or a ban on byes is not
        // carried over.
        rij.RondeVanStartPunten = 0;
        rij.BarrierePunten = 0.0;
        rij.StartAfzeggingen = 0;
        rij.StartRondeOneven = 0;
        rij.StartWaarde = 0;
        rij.BeginPuntenBeunder = 0;
        rij.StandaardAfwReden = 0;
        rij.RatingwaardeBarrierePunten = 0;
        VoegDeelnemerRijToe(db, rij);
        uit.push_back(rij.LidNummer);
    }
    return uit;
}

// Updates rows that lid already has and never creates or moves one. If voorlopig is in
// competitions 1 and 3 and lid in 1 and 2, only lid's row in competition 1 takes over the values;
// his row in 2 and the provisional row in 3 keep their start values.
void NeemDeelnamesOver(db::Database& db, int voorlopig, int lid)
{
    // The columns copied into an entry that `lid` has already.
    static const char* const overgenomen[] = {
        "Jaar", "Speelt", "Subgroep", "BeginPunten", "RondeVanStartPunten", "BarrierePunten", "StartAfzeggingen",
        "StartRating", "StartRondeOneven", "StartWaarde", "BeginPuntenBeunder", "StandaardAfwReden", "LidVolgnummer",
        "RatingwaardeBarrierePunten", "AantalOnevenVorigSeizoen", "SpeeltInTeam"};
    const db::Values paar{{QStringLiteral("oud"), voorlopig}, {QStringLiteral("nieuw"), lid}};
    QStringList zet;
    // Each column gets its own subquery, tied to the updated row by its competition. The single
    // arg call fills both places of %1 with the same column name. The names come from the fixed
    // list above, so no outside text enters the SQL.
    for (const char* k : overgenomen)
        zet << QStringLiteral("%1 = (SELECT v.%1 FROM LedenGrp v WHERE v.LidNummer = :oud AND v.Groep = LedenGrp.Groep)")
                   .arg(QLatin1String(k));
    zet << QStringLiteral("BeginPuntenKeizer = 0") << QStringLiteral("MagNietOneven = 0");
    // The IN condition limits the update to shared competitions. Without it the subqueries would
    // find no provisional row elsewhere and would overwrite lid's values there with NULL.
    db.exec(QStringLiteral("UPDATE LedenGrp SET %1 WHERE LidNummer = :nieuw AND Groep IN "
                           "(SELECT Groep FROM LedenGrp WHERE LidNummer = :oud)")
                .arg(zet.join(QLatin1String(", "))),
            paar);
    // This reaches all rows of the provisional member, also in competitions that lid is not in.
    db.exec(QStringLiteral("UPDATE LedenGrp SET BeginPuntenKeizer = 0, MagNietOneven = 0 WHERE LidNummer = :oud"), paar);
}

// Fills the bye count in two steps: first every participant of the competition goes to 0, then
// those with a standing in the season before get their count. For jaar 2024 the standings of 2023
// are read. If the person had two member rows then, with 1 and 3 byes, the result is 3.
void ZetOnevenVorigSeizoen(db::Database& db, int jaar, int groep)
{
    // The path goes from this season's member to the person, from there to his member rows of
    // another season, and on to their standings. It runs through Spelernummer because the member
    // number need not be the same in both seasons. The text is used twice below, so the value and
    // the EXISTS test follow the same joins.
    const QString personen = QStringLiteral("FROM ") + LedenTabel(QStringLiteral("nu")) + QStringLiteral(" JOIN ")
        + LedenTabel(QStringLiteral("toen")) + QStringLiteral(" ON toen.Spelernummer = nu.Spelernummer JOIN ")
        + standings::StandTabel() + QStringLiteral(" ON a.Lidnummer = toen.Lidnummer AND a.Jaar = toen.Jaar ");
    // Must come before the second update, which skips participants without an earlier standing;
    // they keep this 0 instead of an old count.
    db.exec(QStringLiteral("UPDATE LedenGrp SET AantalOnevenVorigSeizoen = 0 WHERE Jaar = :DefJaar AND Groep = :DefGroep"),
            {{QStringLiteral("DefJaar"), jaar}, {QStringLiteral("DefGroep"), groep}});
    // MAX over no rows gives NULL, so the EXISTS test repeats the same conditions to leave such
    // participants alone. The numbered parameter names carry the same season and competition into
    // each part of the statement and must be bound with equal values.
    db.exec(QStringLiteral("UPDATE LedenGrp SET AantalOnevenVorigSeizoen = (SELECT MAX(a.AantalOneven) ") + personen
                + QStringLiteral("WHERE nu.Lidnummer = LedenGrp.Lidnummer AND nu.Jaar = :DefJaar "
                                 "AND toen.Jaar = :Vorig AND a.Groep = :DefGroep) "
                                 "WHERE Jaar = :DefJaar2 AND Groep = :DefGroep2 AND EXISTS (SELECT 1 ")
                + personen
                + QStringLiteral("WHERE nu.Lidnummer = LedenGrp.Lidnummer AND nu.Jaar = :DefJaar3 "
                                 "AND toen.Jaar = :Vorig2 AND a.Groep = :DefGroep3)"),
            {{QStringLiteral("DefJaar"), jaar}, {QStringLiteral("Vorig"), jaar - 1}, {QStringLiteral("DefGroep"), groep},
             {QStringLiteral("DefJaar2"), jaar}, {QStringLiteral("DefGroep2"), groep}, {QStringLiteral("DefJaar3"), jaar},
             {QStringLiteral("Vorig2"), jaar - 1}, {QStringLiteral("DefGroep3"), groep}});
}

// The season is not part of the key. When the member has no row in this competition nothing is
// added and the result is 0.
int WijzigDeelnemerRij(db::Database& db, int lid, int groep, const db::Values& waarden)
{
    return db.updateRows(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), groep}},
                         waarden);
}

int VerwijderDeelnemersVanSeizoen(db::Database& db, int jaar)
{
    return db.deleteRows(QStringLiteral("LedenGrp"), {{QStringLiteral("Jaar"), jaar}});
}

namespace {

// The columns both participant reads with their persons select.
DeelnemerMetPersoon DeelnemerMetPersoonUitRij(const db::Row& r)
{
    DeelnemerMetPersoon d;
    d.LidNummer = r.getInt(u"LidNummer");
    d.Speelt = r.getBool(u"Speelt");
    d.StartWaarde = r.getInt(u"StartWaarde");
    d.LidVolgnummer = r.getInt(u"LidVolgnummer");
    d.StartRating = r.getInt(u"StartRating");
    d.Voornaam = r.getString(u"Voornaam");
    d.Voorvoegsel = r.getString(u"Voorvoegsel");
    d.Naam = r.getString(u"Naam");
    d.Bondsnummer = r.getString(u"Bondsnummer");
    // An empty rating stays an empty optional, so that it can be told apart from a stored 0.
    if (!r.isNull(u"BondsRating"))
        d.BondsRating = r.getInt(u"BondsRating");
    d.Geslacht = r.getInt(u"Geslacht");
    d.Geboortedatum = r.getDate(u"Geboortedatum");
    return d;
}

} // namespace

// Both joins are left joins, so a playing participant stays in the list even when his member or
// person row is gone. Start values 40, 40 and 10 come out in that order, with the two of 40 sorted
// by sequence number. An empty start value counts as 0 and so falls behind the positive ones.
std::vector<DeelnemerMetPersoon> SpelendeDeelnemersOpStartwaarde(db::Database& db, int jaar, int groep)
{
    db::Query q = db.query(
        QStringLiteral("SELECT g.LidNummer, g.Speelt, g.StartWaarde, g.LidVolgnummer, g.StartRating, l.LidNummer AS Lid, s.Spelernummer, "
                       "s.Voornaam, s.Voorvoegsel, s.Naam, s.Bondsnummer, s.BondsRating, s.Geslacht, s.Geboortedatum FROM LedenGrp g")
        + LidJoin(QStringLiteral("g.LidNummer"), true) + PersoonJoin(QStringLiteral("l.Spelernummer"), true)
        + QStringLiteral(" WHERE g.Jaar = :j AND g.Groep = :g AND COALESCE(g.Speelt, 0) <> 0 "
                         "ORDER BY COALESCE(g.StartWaarde, 0) DESC, COALESCE(g.LidVolgnummer, 0), g.LidNummer"));
    q.bind(QStringLiteral("j"), jaar).bind(QStringLiteral("g"), groep);
    std::vector<DeelnemerMetPersoon> uit;
    while (q.next()) {
        const db::Row r = q.row();
        DeelnemerMetPersoon d = DeelnemerMetPersoonUitRij(r);
        // The joined keys are empty exactly when the left join found no row, which tells a missing
        // person from one whose name is blank.
        d.heeftLid = !r.isNull(u"Lid");
        d.heeftPersoon = !r.isNull(u"Spelernummer");
        uit.push_back(std::move(d));
    }
    return uit;
}

namespace {

// Gives the ORDER BY part without the closing member number, which the caller adds to make ties
// come out in a fixed order. It uses the aliases g, s and a of that caller's query.
QString DeelnemerStandVolgorde(int volgorde)
{
    // The stored code is cast without a check; a value that has no case, such as 4, leaves the
    // switch and gets the order by member number.
    switch (DeelnemerVolgorde(volgorde)) {
    case DeelnemerVolgorde::StartRating: return QStringLiteral("COALESCE(g.StartRating, 0) DESC, ") + db::byName(QStringLiteral("s.Naam"));
    case DeelnemerVolgorde::StandRating: return QStringLiteral("COALESCE(a.Rating, 0) DESC, ") + db::byName(QStringLiteral("s.Naam"));
    // Participants without a rank get 32767 and so come after the ranked ones; a plain NULL would
    // sort first in SQLite.
    case DeelnemerVolgorde::Rang: return QStringLiteral("COALESCE(a.RangNummerIntern, 32767)");
    case DeelnemerVolgorde::Naam: return OpNaam();
    case DeelnemerVolgorde::Geboortedatum: return QStringLiteral("s.Geboortedatum, ") + OpNaam();
    }
    return QStringLiteral("g.LidNummer");
}

} // namespace

// The member and person joins are inner joins here, so participants lacking either row drop out,
// unlike in the start value list. The standings are joined with LEFT JOIN and their competition is
// compared in the ON part, so a participant without a standing yet is still listed. Stopped
// participants are included, with Speelt telling them apart.
std::vector<DeelnemerMetPersoon> DeelnemersMetStand(db::Database& db, int jaar, int groep, int volgorde)
{
    db::Query q = db.query(
        QStringLiteral("SELECT g.LidNummer, g.Speelt, g.StartWaarde, g.LidVolgnummer, g.StartRating, s.Naam, s.Voornaam, s.Voorvoegsel, "
                       "s.Geslacht, s.Titel, s.Bondsnummer, s.BondsRating, s.Geboortedatum, a.RangNummerIntern AS Rang FROM LedenGrp g")
        + LidJoin(QStringLiteral("g.LidNummer")) + PersoonJoin() + QStringLiteral(" LEFT JOIN ") + standings::StandTabel()
        + QStringLiteral(" ON a.Lidnummer = g.LidNummer AND a.Groep = g.Groep WHERE g.Jaar = :j AND g.Groep = :g ORDER BY ")
        + DeelnemerStandVolgorde(volgorde) + QStringLiteral(", g.LidNummer"));
    q.bind(QStringLiteral("j"), jaar).bind(QStringLiteral("g"), groep);
    std::vector<DeelnemerMetPersoon> uit;
    while (q.next()) {
        const db::Row r = q.row();
        DeelnemerMetPersoon d = DeelnemerMetPersoonUitRij(r);
        // The inner joins already guarantee both rows, so no test on empty keys is needed.
        d.heeftLid = d.heeftPersoon = true;
        d.Titel = r.getInt(u"Titel");
        // Rang stays an empty optional when there is no standing or no rank in it; the 32767 used
        // for sorting never reaches the caller.
        if (!r.isNull(u"Rang"))
            d.Rang = r.getInt(u"Rang");
        uit.push_back(std::move(d));
    }
    return uit;
}

} // namespace club
