// Taking participants out, the members who may join, copying ratings.
#include "deelnemerbeheer.h"
#include "members/tabellen/soortenlid.h"
#include "competition/standings/tabellen/afgelint.h"
#include "members/tabellen/leden.h"
#include "competition/participants/tabellen/competitieteams.h"
#include "app/records/competitiecodes.h"
#include "competition/standings/competitiewaarden.h"
#include "competition/pairing/tabellen/indeling.h"

namespace club::participants {

namespace {
// LedenGrp rows are looked up, changed and deleted here by member and competition together; the
// season is not part of that key.
const QString L = QStringLiteral("LidNummer");
const QString G = QStringLiteral("Groep");
} // namespace

// Each member is settled on its own, in a fixed order: row gone, results present, paired, then
// removed. A number listed twice is counted twice when the row stays; when the first pass deleted
// the row, the second finds none and adds to `overgeslagen`.
VerwijderUitkomst VerwijderDeelnemers(DeelnemersOmgeving& om, int groep, const std::vector<int>& leden)
{
    db::Database& db = om.kern.db;
    const int jaar = om.kern.sel.HuidigJaar;
    VerwijderUitkomst uit;
    // Made before the transaction because it has work on both sides of the commit: Markeer inside
    // it, Opgeslagen after it.
    TeSorteren sorteren(db, om.kern.sel, om.competities, om.jaar.AantalGroepen);
    db::Transaction t(db);
    for (int lid : leden) {
        if (!LidBestaat(db, lid) || !db.exists(QStringLiteral("LedenGrp"), {{L, lid}, {G, groep}})) {
            ++uit.overgeslagen;
            continue;
        }
        const bool uitslagen = HeeftUitslagen(db, lid, groep);
        // Results are tested first and rule out the pairing lookup, so a member with results
        // becomes a non-player even when he is also paired for a coming round.
        if (const int ronde = uitslagen ? 0 : EersteIngedeeldeRonde(db, jaar, groep, lid); ronde > 0) {
            // Leaving the loop here also skips the team step below, so a paired team keeps its
            // players' links.
            uit.ingedeeld.push_back({lid, ronde});
            continue;
        }
        if (uitslagen) {
            db.updateRows(QStringLiteral("LedenGrp"), {{L, lid}, {G, groep}}, {{QStringLiteral("Speelt"), false}});
            ++uit.nietSpelend;
        } else {
            // Row and standings go in the same transaction, so no standings row is left for a
            // member without a participant row.
            db.deleteRows(QStringLiteral("LedenGrp"), {{L, lid}, {G, groep}});
            standings::VerwijderStand(db, lid, groep);
            ++uit.verwijderd;
        }
        // Reached for a deleted team and for one kept as non-playing: in both cases its players
        // are released.
        if (IsTeamNummer(lid)) {
            // The team's players stay in the competition; they only no longer play for this team.
            db.exec(QStringLiteral("Update LedenGrp Set SpeeltInTeam = 0 Where Jaar = :J and Groep = :G and SpeeltInTeam = :T"),
                    {{QStringLiteral("J"), jaar}, {QStringLiteral("G"), groep}, {QStringLiteral("T"), lid}});
        }
    }
    // Skipped and paired members changed nothing. With one deleted, one made non-playing and one
    // paired, the sum is 2 and the competition is marked; with only the paired one it is 0 and it
    // is not.
    if (uit.verwijderd + uit.nietSpelend > 0)
        sorteren.Markeer(groep);
    t.commit();
    sorteren.Opgeslagen();
    return uit;
}

// `groep` indexes the competitions directly, so it must be an existing one. The two queries return
// different columns, which is why the row loop branches on `team` again.
std::vector<Kandidaat> LeesKandidaten(const DeelnemersOmgeving& om, int groep, std::optional<LedenGroep> ledenGroep)
{
    db::Database& db = om.kern.db;
    const TGroepgegRij& c = om.competities.Gegevens[groep];
    const int jaar = om.kern.sel.HuidigJaar;
    std::vector<Kandidaat> uit;
    const bool team = IsTeamCompetitie(c);
    const bool open = IsOpenToernooi(c);
    QString sql;
    if (team) {
        // The number of boards must match exactly. The Not Exists test ignores Speelt, so a team
        // kept as a non-player is not offered again.
        sql = QStringLiteral(
            "Select l.LidNummer, t.TeamNaam From CompetitieTeams t Join ") + LedenTabel() + QStringLiteral(" On l.Teamnummer = t.Teamnummer "
            "Where l.Jaar = :J and l.LidNummer >= :Team and l.TypeLid = :Type and t.AantalBorden = :Borden "
            "and Coalesce(l.Opgezegd, 0) = 0 and Coalesce(l.SpeeltIntern, 0) <> 0 "
            "and not Exists (Select 1 From LedenGrp g Where g.LidNummer = l.LidNummer and g.Groep = :G) "
            "Order by ") + OpTeamNaam() + QStringLiteral(", l.LidNummer");
    } else {
        // Missing values are decided by Coalesce: no Opgezegd counts as still a member, no
        // SpeeltIntern as not playing internally, which leaves the member out.
        sql = QStringLiteral(
            "Select l.LidNummer, l.SoortLid, s.Voornaam, s.Voorvoegsel, s.Naam, s.Adres, s.Plaats, s.Telefoon, s.MobieleTelefoonnummer "
            "From ") + SpelersTabel() + QStringLiteral(" Join ") + LedenTabel() + QStringLiteral(" On l.Spelernummer = s.Spelernummer "
            "Where l.Jaar = :J and l.LidNummer < :Grens and Coalesce(l.TypeLid, 0) in (:Type, :Toernooi) "
            "and Coalesce(l.Opgezegd, 0) = 0 and Coalesce(l.SpeeltIntern, 0) <> 0 "
            "and not Exists (Select 1 From LedenGrp g Where g.LidNummer = l.LidNummer and g.Groep = :G) "
            "Order by ") + OpNaam() + QStringLiteral(", l.LidNummer");
    }
    auto q = db.query(sql);
    q.bind(QStringLiteral("J"), jaar).bind(QStringLiteral("G"), groep);
    if (team) {
        q.bind(QStringLiteral("Team"), EersteTeamNummer).bind(QStringLiteral("Type"), int(TypeLid::Team)).bind(QStringLiteral("Borden"), c.AantalBordenPerpartij);
    } else {
        // In a club competition both type parameters hold Clublid, so the list of two narrows to
        // one kind; an open tournament raises the number limit and adds Toernooispeler.
        q.bind(QStringLiteral("Grens"), open ? EersteTeamNummer : EersteToernooiNummer)
            .bind(QStringLiteral("Type"), int(TypeLid::Clublid))
            .bind(QStringLiteral("Toernooi"), int(open ? TypeLid::Toernooispeler : TypeLid::Clublid));
    }
    // An open tournament offers every kind of member.
    const bool perGroep = ledenGroep && !team && !open;
    for (const db::Row& r : q.all()) {
        // The group is derived from SoortLid by GroepVan, so it is filtered here and not in the
        // query; the order by name is kept.
        if (perGroep && GroepVan(AlsSoortLid(r.getInt(u"SoortLid"))) != *ledenGroep)
            continue;
        Kandidaat k;
        k.LidNummer = r.getInt(u"LidNummer");
        if (team) {
            k.Naam = r.getString(u"TeamNaam");
        } else {
            k.Voornaam = r.getString(u"Voornaam");
            if (!r.getString(u"Voorvoegsel").isEmpty())
                k.Voornaam += QLatin1Char(' ') + r.getString(u"Voorvoegsel");
            k.Naam = r.getString(u"Naam");
            k.Adres = r.getString(u"Adres");
            k.Plaats = r.getString(u"Plaats");
            // The mobile number is shown only when there is no ordinary one.
            k.Telefoon = r.getString(u"Telefoon").isEmpty() ? r.getString(u"MobieleTelefoonnummer") : r.getString(u"Telefoon");
        }
        uit.push_back(k);
    }
    return uit;
}

// `van` plays no part for Bondsrating, which starts from the participants of `naar` itself.
int KopieerRatings(DeelnemersOmgeving& om, RatingBron bron, int van, int naar)
{
    db::Database& db = om.kern.db;
    const int jaar = om.kern.sel.HuidigJaar;
    QString sql;
    switch (bron) {
    case RatingBron::Startrating:
        sql = QStringLiteral("Select LidNummer, StartRating as Rating From LedenGrp Where Jaar = :J and Groep = :Van");
        break;
    case RatingBron::Actueel:
        // The alias gives the column the same name as in the other two queries, since the loop
        // below reads all three alike.
        sql = QStringLiteral("Select a.Lidnummer as LidNummer, a.Rating From ") + standings::StandTabel()
            + QStringLiteral(" Where a.Jaar = :J and a.Groep = :Van");
        break;
    case RatingBron::Bondsrating:
        // Both joins are inner, so a participant without a linked person, such as a team, yields
        // no rating.
        sql = QStringLiteral("Select g.LidNummer, s.BondsRating as Rating From LedenGrp g "
                             "Join ") + LedenTabel() + QStringLiteral(" On l.LidNummer = g.LidNummer Join ") + SpelersTabel() + QStringLiteral(" On s.Spelernummer = l.Spelernummer "
                             "Where g.Jaar = :J and g.Groep = :Naar");
        break;
    }
    auto q = db.query(sql);
    q.bind(QStringLiteral("J"), jaar);
    // Each query holds only one of the two competition parameters, so only that one is bound.
    if (bron == RatingBron::Bondsrating)
        q.bind(QStringLiteral("Naar"), naar);
    else
        q.bind(QStringLiteral("Van"), van);
    // All ratings are read before the first write, which matters because LedenGrp can be both
    // source and target.
    const std::vector<db::Row> rijen = q.all();
    int geschreven = 0;
    TeSorteren sorteren(db, om.kern.sel, om.competities, om.jaar.AantalGroepen);
    db::Transaction t(db);
    for (const db::Row& r : rijen) {
        const int rating = r.getInt(u"Rating");
        // Both bounds are included: 299 is passed over, 300 and 3000 are copied.
        if (rating < LaagsteRating || rating > HoogsteRating)
            continue;
        // The count adds up the rows updated, so a source member without a row in `naar` adds 0. A
        // rating equal to the stored one is written and counted too.
        geschreven += db.updateRows(QStringLiteral("LedenGrp"), {{L, r.getInt(u"LidNummer")}, {G, naar}},
                                    {{QStringLiteral("StartRating"), rating}});
    }
    if (geschreven > 0)
        sorteren.Markeer(naar);
    t.commit();
    sorteren.Opgeslagen();
    return geschreven;
}

void MaakStartWaarden(DeelnemersOmgeving& om, int groep, int sortering)
{
    standings::BepaalStartWaarden(om.kern.db, om.kern.sel, om.competities, om.jaar.AantalGroepen, groep, sortering);
}

// `om` supplies only the database and the competitions; the selection and season record that
// change are the caller's own, passed by reference.
CompetitieVerwijderen VerwijderLegeCompetitie(DeelnemersOmgeving& om, Selectie& huidig, TJaargeg& jaar, int groep)
{
    return VerwijderCompetitie(om.kern.db, huidig, jaar, om.competities, groep);
}

} // namespace club::participants
