// The recalculation driver over the database.
#include "standdb.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "app/records/recordtabellen.h"
#include "app/records/competitiecodes.h"
#include "tabellen/afgelint.h"
#include "competition/standings/tabellen/afgelintrijen.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "members/tabellen/leden.h"
#include "seasons/tabellen/afwreden.h"

#include "platform/db/database.h"
#include "platform/db/schema.h"

#include <QVariant>
#include <algorithm>
#include <optional>

namespace club::standings {

namespace {

// The member-number condition of a competition played by teams (empty for the others).
QString teamFilter(const TGroepgegRij& groep, bool teamSpelers, const QString& kolom)
{
    // The text starts with "and", so it must follow an existing condition. The same filter serves
    // reading the participants, results and old rows and deleting the standings; that keeps a
    // recalculation of the teams away from the rows of their players, and the other way round.
    if (!IsTeamCompetitie(groep))
        return QString();
    // Tournament players run up to 20000 inclusive; the teams are numbered above.
    return (teamSpelers ? QStringLiteral(" and %1 <= %2") : QStringLiteral(" and %1 > %2")).arg(kolom).arg(LaatsteToernooiNummer);
}

// The start round of a competition's recalculation, for reading the other competitions' ratings.
std::map<int, std::vector<int>> andereVerschillen(db::Database& db, int jaar, int groep, int aantalGroepen)
{
    // Gives for each member the rating changes made in the other competitions of the season, in
    // order of competition number. A member who went from 1500 to 1530 in one and from 1500 to
    // 1480 in another gets 30 and -20. The competition being recalculated is left out.
    std::map<int, std::vector<int>> uit;
    auto q = db.query(QStringLiteral(
        "Select a.Lidnummer, a.CompetitieRating, g.StartRating From Afgelint a, ") + DeelnemersTabel() + QStringLiteral(" "
        "Where a.Jaar = :DefJaar and g.Jaar = :DefJaar and a.Groep = g.Groep and a.Lidnummer = g.LidNummer "
        "and a.Groep <> :DefGroep and a.Groep >= 1 and a.Groep <= :Aantal Order by a.Groep"));
    q.bind(QStringLiteral("DefJaar"), jaar).bind(QStringLiteral("DefGroep"), groep).bind(QStringLiteral("Aantal"), aantalGroepen);
    for (const db::Row& r : q.all())
        uit[r.getInt(u"Lidnummer")].push_back(r.getInt(u"CompetitieRating") - r.getInt(u"StartRating"));
    return uit;
}

} // namespace

UitslagKolommen::UitslagKolommen(const db::Row& r)
    : Lidnummer(r.column(u"Lidnummer")), Ronde(r.column(u"Ronde")),
      LidnummerTegenstander(r.column(u"LidnummerTegenstander")), Score(r.column(u"Score")),
      Kleur(r.column(u"Kleur")), Afgebroken(r.column(u"Afgebroken")), WedstrijdType(r.column(u"WedstrijdType")),
      GeenUitslag(r.column(u"GeenUitslag")), Punten(r.column(u"Punten")),
      VoorlopigePunten(r.column(u"VoorlopigePunten")), BordPunten(r.column(u"BordPunten")),
      Rating(r.column(u"Rating")), RatingTegenstander(r.column(u"RatingTegenstander"))
{
}

Uitslag LeesUitslag(const db::Row& r, const UitslagKolommen& k)
{
    // These getters work on the row itself and take values of whatever kind the column holds;
    // LeesUitslagen falls back on this for rows its quick path does not accept.
    Uitslag u;
    u.Lidnummer = r.getInt(k.Lidnummer);
    u.Ronde = r.getInt(k.Ronde);
    u.LidnummerTegenstander = r.getInt(k.LidnummerTegenstander);
    u.Score = r.getInt(k.Score);
    u.Kleur = r.getString(k.Kleur);
    u.Afgebroken = r.getBool(k.Afgebroken);
    u.WedstrijdType = r.getInt(k.WedstrijdType);
    u.GeenUitslag = r.getBool(k.GeenUitslag);
    u.Punten = r.getDouble(k.Punten);
    u.VoorlopigePunten = r.getDouble(k.VoorlopigePunten);
    u.BordPunten = r.getDouble(k.BordPunten);
    u.Rating = r.getInt(k.Rating);
    u.RatingTegenstander = r.getInt(k.RatingTegenstander);
    return u;
}

Uitslag LeesUitslag(const db::Row& r)
{
    // Looks up all columns by name for this single row. In a loop, make UitslagKolommen once and
    // use the other overload; its numbers hold only for rows with the same column layout.
    return LeesUitslag(r, UitslagKolommen(r));
}

std::vector<Uitslag> LeesUitslagen(db::Query& q)
{
    using Soort = db::Query::Kind;
    // Reads many rows without looking up names or building a row object for each: column numbers
    // are found once, plain values are taken straight from the query, and unusual rows go through
    // LeesUitslag. Both ways append to the same list, so the query's order is kept.
    std::vector<Uitslag> uit;
    std::optional<UitslagKolommen> k;
    // The colours read before: a competition's rows hold a few, each made once and shared.
    std::vector<std::pair<QByteArray, QString>> kleuren;
    const auto kleur = [&](int kolom) -> QString {
        // The raw bytes are compared first, so a colour seen before needs no new conversion or
        // string.
        const QByteArrayView b = q.bytes(kolom);
        for (const auto& [bytes, tekst] : kleuren)
            if (bytes == b)
                return tekst;
        // An empty value may come with a null pointer, from which fromUtf8 would make a null
        // string; the literal makes it an empty one.
        QString tekst = QString::fromUtf8(b.isNull() ? "" : b.data(), b.size());
        // The limit keeps the linear search short when a column holds many different texts; a
        // ninth one is still returned correctly but converted each time.
        if (kleuren.size() < 8)
            kleuren.emplace_back(b.toByteArray(), tekst);
        return tekst;
    };
    while (q.next()) {
        // The column numbers can only be taken once there is a row, so an empty result never looks
        // them up.
        if (!k)
            k.emplace(q.row());
        // The whole numbers and yes/no fields, then the reals, each asked its kind once.
        const int gehelen[] = {k->Lidnummer, k->Ronde, k->LidnummerTegenstander, k->Score, k->Afgebroken,
                               k->WedstrijdType, k->GeenUitslag, k->Rating, k->RatingTegenstander};
        const int reeel[] = {k->Punten, k->VoorlopigePunten, k->BordPunten};
        // A whole number stored as a real or as text fails this test and leaves the conversion to
        // LeesUitslag. Null counts as plain.
        bool gewoon = std::all_of(std::begin(gehelen), std::end(gehelen), [&](int kolom) {
            const Soort s = q.kind(kolom);
            return s == Soort::Integer || s == Soort::Null;
        });
        // Whole numbers are accepted here too, since a column of reals may hold a value such as 1
        // as an integer; only text and blobs are sent to the slower path.
        gewoon = gewoon && std::all_of(std::begin(reeel), std::end(reeel), [&](int kolom) {
            const Soort s = q.kind(kolom);
            return s != Soort::Text && s != Soort::Blob;
        });
        const Soort kleurSoort = q.kind(k->Kleur);
        // The whole row falls back when one column is unusual, so a record is never filled partly
        // by each method.
        if (!gewoon || (kleurSoort != Soort::Text && kleurSoort != Soort::Null)) {
            uit.push_back(LeesUitslag(q.row(), *k));
            continue;
        }
        Uitslag& u = uit.emplace_back();
        u.Lidnummer = int(q.integer(k->Lidnummer));
        u.Ronde = int(q.integer(k->Ronde));
        u.LidnummerTegenstander = int(q.integer(k->LidnummerTegenstander));
        u.Score = int(q.integer(k->Score));
        // A null colour leaves the field as a new Uitslag has it.
        if (kleurSoort == Soort::Text)
            u.Kleur = kleur(k->Kleur);
        u.Afgebroken = q.integer(k->Afgebroken) != 0;
        u.WedstrijdType = int(q.integer(k->WedstrijdType));
        u.GeenUitslag = q.integer(k->GeenUitslag) != 0;
        u.Punten = q.real(k->Punten);
        u.VoorlopigePunten = q.real(k->VoorlopigePunten);
        u.BordPunten = q.real(k->BordPunten);
        u.Rating = int(q.integer(k->Rating));
        u.RatingTegenstander = int(q.integer(k->RatingTegenstander));
    }
    return uit;
}

StandInvoer LaadStandInvoer(db::Database& db, const Selectie& sel, const TGroepgegRij& groep, const SorteerOpdracht& o, int gevraagd)
{
    StandInvoer in;
    in.groep = groep;
    in.Groep = o.Groep;
    in.Jaar = sel.HuidigJaar;
    // The round is passed on as asked; only the local `ronde` below is limited, and that one
    // decides which rows are read.
    in.HuidigeRonde = gevraagd;
    in.rating = o.rating;
    in.Dammen = o.Dammen;
    in.TeamSpelersSorteren = o.TeamSpelersSorteren;

    // With 7 as the last entered round, 9 becomes 7, 5 stays 5 and -1 becomes 0.
    const int ronde = std::max(0, std::min(gevraagd, groep.LaatstIngevoerdeRonde));

    // Both joined tables have a Spelernummer, so each gets its own alias: one is the number the
    // member record refers to, the other shows whether a person was found for it.
    auto deelnemers = db.query(
        QStringLiteral("Select g.*, l.Spelernummer as LidSpelernummer, l.TypeLid, s.Spelernummer as PersoonNummer, "
                       "s.Naam, s.Voornaam From ") + DeelnemersTabel()
        + LidJoin(QStringLiteral("g.LidNummer")) + PersoonJoin(QStringLiteral("l.Spelernummer"), true)
        + QStringLiteral("Where g.Jaar = :DefJaar and g.Groep = :DefGroep")
        + teamFilter(groep, o.TeamSpelersSorteren, QStringLiteral("g.LidNummer")) + QStringLiteral(" Order by g.LidNummer"));
    deelnemers.bind(QStringLiteral("DefJaar"), sel.HuidigJaar).bind(QStringLiteral("DefGroep"), o.Groep);
    for (const db::Row& r : deelnemers.all()) {
        StandDeelnemer d;
        d.Lidnummer = r.getInt(u"LidNummer");
        d.Spelernummer = r.getInt(u"LidSpelernummer");
        d.TypeLid = AlsTypeLid(r.getInt(u"TypeLid"));
        d.Speelt = r.getBool(u"Speelt");
        d.Subgroep = r.getString(u"Subgroep");
        d.BeginPunten = r.getDouble(u"BeginPunten");
        d.RondeVanStartPunten = r.getInt(u"RondeVanStartPunten");
        d.BarrierePunten = r.getDouble(u"BarrierePunten");
        d.StartRating = r.getInt(u"StartRating");
        d.StartRondeOneven = r.getInt(u"StartRondeOneven");
        d.StartWaarde = r.getInt(u"StartWaarde");
        d.BeginPuntenBeunder = r.getInt(u"BeginPuntenBeunder");
        d.LidVolgnummer = r.getInt(u"LidVolgnummer");
        d.RatingwaardeBarrierePunten = r.getInt(u"RatingwaardeBarrierePunten");
        d.BeginPuntenKeizer = r.getDouble(u"BeginPuntenKeizer");
        // A participant without a person record stays in the list and is only marked as having no
        // name.
        d.HeeftNaam = !r.isNull(u"PersoonNummer");
        d.Naam = r.getString(u"Naam");
        d.Voornaam = r.getString(u"Voornaam");
        in.deelnemers.push_back(std::move(d));
    }

    // Member numbers belong to one season; the engine reads the rows of the participants alone,
    // so the rows are taken by participant (the key's first column) and no other season's rows
    // are read.
    auto uitslagen = db.query(
        QStringLiteral("Select Lidnummer, Ronde, LidnummerTegenstander, Score, Kleur, Afgebroken, WedstrijdType, "
                       "GeenUitslag, Punten, VoorlopigePunten, BordPunten, Rating, RatingTegenstander From ") + UitslagTabel()
        + QStringLiteral(" Where Groep = :DefGroep and Ronde <= :DefRonde and Lidnummer in ")
        + DeelnemerNummers()
        + teamFilter(groep, o.TeamSpelersSorteren, QStringLiteral("Lidnummer"))
        + QStringLiteral(" Order by Lidnummer, Ronde, WedstrijdType"));
    // DefJaar does not appear in the text above: it belongs to the condition that DeelnemerNummers
    // adds. The round limit is one higher than the round calculated, so for round 7 the rows of
    // round 8 are read too.
    uitslagen.bind(QStringLiteral("DefJaar"), sel.HuidigJaar)
        .bind(QStringLiteral("DefGroep"), o.Groep)
        .bind(QStringLiteral("DefRonde"), ronde + 1);
    // The position in this list is the key by which the calculated points find their row again
    // (UitslagUpdate::index). Do not sort or filter it between loading and writing.
    in.uitslagen = LeesUitslagen(uitslagen);

    // Maps each reason number to its points for this competition.
    for (const AfwReden& r : AlleAfwRedenen(db, sel.HuidigJaar, o.Groep))
        in.redenen[r.RedenNr] = r.Punten;

    // The rows from before count only for the standings before the first round: they are kept
    // then, and made again from the first round on.
    if (ronde == 0) {
        auto vorige = db.query(QStringLiteral("Select * From Afgelint Where Jaar = :DefJaar and Groep = :DefGroep")
                               + teamFilter(groep, o.TeamSpelersSorteren, QStringLiteral("Lidnummer")));
        vorige.bind(QStringLiteral("DefJaar"), sel.HuidigJaar).bind(QStringLiteral("DefGroep"), o.Groep);
        for (const db::Row& r : vorige.all())
            in.vorigeRijen.push_back(LeesAfgelint(r));
    }

    // Looks for the competition with the same number in the season before.
    in.VorigSeizoenBestaat = recordtabellen::CompetitieBestaat(db, sel.HuidigJaar - 1, o.Groep);
    // Only a season with shared ratings and more than one competition needs these; otherwise the
    // map stays empty.
    if (o.rating.RatingTotaal && o.AantalGroepen > 1)
        in.andereRatingVerschillen = andereVerschillen(db, sel.HuidigJaar, o.Groep, o.AantalGroepen);
    return in;
}

void SchrijfStand(db::Database& db, const StandInvoer& in, const StandUitvoer& uit, const Progress& voortgang)
{
    // Standings rows and results are counted together, so the progress runs on through both parts
    // and ends at the total.
    const int totaal = int(uit.rijen.size() + uit.uitslagen.size());
    int positie = 0;
    // SorteerGroep has its own transaction open when it calls this, so the standings are then
    // written inside the larger one.
    db::Transaction t(db);
    if (uit.HuidigeRonde > 0) {
        // From the first round on the competition's rows are made again: each participant's row is
        // written over the one that stands (of any season: the key holds none) or added, and the
        // rows of members who left the competition go.
        std::vector<int> deelnemers;
        for (const AfgelintRij& r : uit.rijen)
            deelnemers.push_back(r.Lidnummer);
        QString weg = QStringLiteral("Delete From Afgelint Where Jaar = :DefJaar and Groep = :DefGroep")
            + teamFilter(in.groep, in.TeamSpelersSorteren, QStringLiteral("Lidnummer"));
        // Without participants the extra condition is left out, and all rows of this competition
        // and season that match the team filter are deleted.
        if (!deelnemers.empty())
            weg += QStringLiteral(" and Lidnummer not in ") + db::inList(deelnemers);
        db.exec(weg, {{QStringLiteral("DefJaar"), in.Jaar}, {QStringLiteral("DefGroep"), in.Groep}});
        for (const AfgelintRij& r : uit.rijen) {
            SchrijfStandRij(db, r);
            if (voortgang)
                voortgang(++positie, totaal);
        }
    } else {
        // Before it only the participants' rows are replaced.
        for (const AfgelintRij& r : uit.rijen) {
            // The old row must go before the insert, or the two would share member and competition
            // number. Rows of members who are not in the result stay, unlike in the branch above.
            VerwijderStand(db, r.Lidnummer, r.Groep);
            db.insertRow(QStringLiteral("Afgelint"), AfgelintWaarden(r));
            if (voortgang)
                voortgang(++positie, totaal);
        }
    }
    for (const UitslagUpdate& u : uit.uitslagen) {
        // The index points into the input that the calculation was given, so `in` and `uit` must
        // belong together.
        const Uitslag& rij = in.uitslagen[size_t(u.index)];
        // The engine works in full precision, the table keeps 15 digits: a row whose stored values
        // come out the same is left as it stands.
        if (db::storedReal(u.Punten) != rij.Punten || db::storedReal(u.VoorlopigePunten) != rij.VoorlopigePunten
            || db::storedReal(u.BordPunten) != rij.BordPunten || u.Rating != rij.Rating)
            ZetUitslagPunten(db, rij.Lidnummer, in.Groep, rij.Ronde, rij.WedstrijdType, u.Punten, u.VoorlopigePunten,
                             u.BordPunten, u.Rating);
        // Rows that needed no write count as well, otherwise the progress would stop short of the
        // total.
        if (voortgang)
            voortgang(++positie, totaal);
    }
    t.commit();
}

int SorteerGroep(db::Database& db, const Selectie& sel, TCompetitiegeg& competities, const SorteerOpdracht& o,
                 const Progress& voortgang)
{
    // The range is tested before the index is used. -1 tells the caller that nothing was read or
    // written, as distinct from round 0.
    if (!decltype(competities.Gegevens)::inRange(o.Groep) || !competities.Gegevens[o.Groep].Sorteren)
        return -1;
    TGroepgegRij& groep = competities.Gegevens[o.Groep];
    // Reading and calculating come before the transaction, so an error there leaves nothing to
    // undo.
    const StandInvoer in = LaadStandInvoer(db, sel, groep, o, groep.LaatstIngevoerdeRonde);
    const StandUitvoer uit = BerekenStand(in);

    // Holds the standings, the competition's settings and the ratings of the other competitions
    // together: a failure in any of them takes back all three.
    db::Transaction t(db);
    SchrijfStand(db, in, uit, voortgang);

    // The caller's settings stay untouched until the commit has succeeded; until then the cleared
    // mark exists only in this copy.
    TCompetitiegeg nieuw = competities;
    // Sorting the players of the teams leaves the mark standing, because the rows of the teams
    // themselves have not been recalculated.
    if (!o.TeamSpelersSorteren)
        nieuw.Gegevens[o.Groep].Sorteren = false;
    nieuw.Write(db, sel, o.AantalGroepen, o.Groep);

    // A season that shares ratings: every other competition's ratings take in the new changes.
    if (o.rating.RatingTotaal && o.AantalGroepen > 1) {
        // Stops at the number of competitions or at the end of the array, whichever comes first.
        for (int g = 1; g <= o.AantalGroepen && decltype(competities.Gegevens)::inRange(g); ++g) {
            if (g == o.Groep)
                continue;
            // The other competition is calculated with the same rating settings; only its number
            // differs.
            SorteerOpdracht ander = o;
            ander.Groep = g;
            // Must come after SchrijfStand: loading reads the rating changes of all other
            // competitions from Afgelint, including those just written for o.Groep. Done earlier,
            // it would pass on the old ratings.
            const StandInvoer andereInvoer = LaadStandInvoer(db, sel, nieuw.Gegevens[g], ander, nieuw.Gegevens[g].LaatstIngevoerdeRonde);
            const RatingUitvoer ratings = BerekenRatings(andereInvoer);
            // Only the two rating columns are updated; points and order in the other competitions
            // stay as stored, and their marks do not change.
            for (const auto& [lid, waarden] : ratings.ratings)
                db.updateRows(QStringLiteral("Afgelint"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Groep"), g}},
                              {{QStringLiteral("CompetitieRating"), waarden.first}, {QStringLiteral("Rating"), waarden.second}});
            for (const UitslagUpdate& u : ratings.uitslagen) {
                // This index counts in the other competition's own input, not in `in`.
                const Uitslag& rij = andereInvoer.uitslagen[size_t(u.index)];
                ZetUitslagRating(db, rij.Lidnummer, g, rij.Ronde, rij.WedstrijdType, u.Rating);
            }
        }
    }
    t.commit();
    // Follows the commit, so that memory never shows a cleared mark that the database did not
    // keep.
    competities = std::move(nieuw);
    return uit.HuidigeRonde;
}

} // namespace club::standings
