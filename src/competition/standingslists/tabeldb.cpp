/*
 * Gathers in one go what the cross table and the score table are built from: ranked participants,
 * stopped players, own absence reasons and result rows. In the result, spelers, startWaarden and
 * rangnummers run parallel, so index i means the same row in each and a reordering has to go
 * through Sorteer and Herschik. Stored standings are filtered and ordered by the query itself; the
 * standings of an earlier round are laid over the rows in memory, after which the loop filters
 * them and Orden puts them in order. OpRangnummer reorders rows that are already loaded.
 */
#include "tabeldb.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/standings/tabellen/afgelint.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "members/tabellen/leden.h"
#include "competition/participants/tabellen/competitieteams.h"
#include "seasons/tabellen/afwreden.h"
#include "app/records/competitiecodes.h"

#include "competition/standings/standdb.h"
#include "platform/db/database.h"
#include "platform/nameorder.h"

#include <algorithm>
#include <optional>

namespace club::standingslists {

namespace {

// The rows of `g` in the order `volgorde` gives their indexes.
void Herschik(TabelGegevens& g, const std::vector<size_t>& volgorde)
{
    // The order must name every row index exactly once: a player is moved out of his old place, so
    // a second mention would give an emptied row and a missing index would drop one. With {2, 0,
    // 1} the old third row comes first.
    std::vector<TabelSpeler> spelers;
    std::vector<int> startWaarden, rangnummers;
    spelers.reserve(volgorde.size());
    for (const size_t i : volgorde) {
        spelers.push_back(std::move(g.spelers[i]));
        startWaarden.push_back(g.startWaarden[i]);
        rangnummers.push_back(g.rangnummers[i]);
    }
    g.spelers = std::move(spelers);
    g.startWaarden = std::move(startWaarden);
    g.rangnummers = std::move(rangnummers);
}

// The rows of `g` sorted by `voor` (whether the row of the first index comes first), stably.
template <class Voor>
void Sorteer(TabelGegevens& g, Voor voor)
{
    // Indexes are sorted instead of rows, because the comparison needs the rank and the player of
    // one row together. The rows stay where they are until the sort has finished, so the
    // comparison reads unchanged data.
    std::vector<size_t> volgorde(g.spelers.size());
    for (size_t i = 0; i < volgorde.size(); ++i)
        volgorde[i] = i;
    std::stable_sort(volgorde.begin(), volgorde.end(), voor);
    Herschik(g, volgorde);
}

// The rows of an earlier round in the order the question asks, as the query orders the stored ones:
// by name, by sub-group or by rank, then by rank and member.
void Orden(TabelGegevens& g, const TabelVraag& v)
{
    Sorteer(g, [&g, &v](size_t a, size_t b) {
        const TabelSpeler& x = g.spelers[a];
        const TabelSpeler& y = g.spelers[b];
        if (v.opNaam) {
            // Namesakes are not settled here: a comparison of 0 falls through to rank and member
            // number.
            if (const int c = v.team ? CompareNames(x.Naam, y.Naam) : ComparePersons(x.Naam, x.Voornaam, y.Naam, y.Voornaam))
                return c < 0;
        } else if (v.perSubgroep && x.Subgroep != y.Subgroep)
            return x.Subgroep < y.Subgroep;
        // The member number settles equal ranks, so the outcome does not depend on the order in
        // which the unsorted query returned the rows.
        return std::pair(g.rangnummers[a], x.Lidnummer) < std::pair(g.rangnummers[b], y.Lidnummer);
    });
}

} // namespace

TabelGegevens LaadTabel(db::Database& db, const TabelVraag& v, const std::vector<standings::Uitslag>* gelezen)
{
    TabelGegevens g;
    // Standings worked out for another competition or season are ignored, and the stored ones are
    // shown instead.
    const standings::RondeStand* stand = v.stand && v.stand->Groep() == v.Groep && v.stand->Jaar() == v.Jaar ? v.stand : nullptr;

    // Teams are members above 20000 with their name in CompetitieTeams; players have theirs in Spelers.
    const QString namen = v.team
        ? TeamJoin(QStringLiteral("l.Teamnummer"), true)
        : PersoonJoin(QStringLiteral("l.Spelernummer"), true);
    // Teams get an empty first name and prefix as columns, so that the loop below reads the same
    // field names for both.
    const QString naamVelden = v.team ? QStringLiteral("t.TeamNaam as Naam, '' as Voornaam, '' as Voorvoegsel ")
                                      : QStringLiteral("s.Naam, s.Voornaam, s.Voorvoegsel ");
    // Goes into the query only with stored standings. Otherwise the ranks are not known until the
    // loop has run, and Orden applies the same choice of order.
    const QString volgorde = v.opNaam ? (v.team ? QStringLiteral("Order by ") + db::byName(QStringLiteral("Naam")) + QStringLiteral(", a.RangNummerIntern")
                                                 : QStringLiteral("Order by ") + OpNaam(QString()) + QStringLiteral(", a.RangNummerIntern"))
                             : v.perSubgroep ? QStringLiteral("Order by g.Subgroep, a.RangNummerIntern")
                                             : QStringLiteral("Order by a.RangNummerIntern");
    // An earlier round's standings come from memory: every participant is read, with his stored row
    // where he has one, and ranked by the round's rows.
    auto rijen = db.query(
        QStringLiteral("Select g.Lidnummer, a.Lidnummer as Gelezen, a.TotaalPunten, a.Percentage, g.Subgroep, g.Speelt, g.BeginPunten, "
                       "g.BarrierePunten, g.StartWaarde, g.RatingwaardeBarrierePunten, a.RangNummerIntern, ")
        + naamVelden + QStringLiteral("From ") + DeelnemersTabel()
        + (stand ? QStringLiteral(" Left Join ") : QStringLiteral(" Join ")) + standings::StandTabel()
        + QStringLiteral(" On a.Lidnummer = g.Lidnummer and a.Groep = g.Groep and a.Jaar = g.Jaar ") + LidJoin(QStringLiteral("g.Lidnummer"))
        + namen
        + QStringLiteral("Where g.Jaar = :DefJaar and g.Groep = :DefGroep ") + (stand ? QString() : QStringLiteral("and a.RangNummerIntern > 0 "))
        + (v.team ? QStringLiteral("and g.Lidnummer > %1 ").arg(LaatsteToernooiNummer) : QString()) + (stand ? QString() : volgorde));
    rijen.bind(QStringLiteral("DefJaar"), v.Jaar).bind(QStringLiteral("DefGroep"), v.Groep);
    for (const db::Row& r : rijen.all()) {
        TabelSpeler s;
        s.Lidnummer = r.getInt(u"Lidnummer");
        int rang = r.getInt(u"RangNummerIntern");
        s.TotaalPunten = r.getDouble(u"TotaalPunten");
        s.Percentage = r.getDouble(u"Percentage");
        // For an earlier round a covered member takes rank and totals from that round's row, or
        // zeros without one, which drops him below. A member not covered keeps his stored values;
        // if the Left Join found no stored row either, Gelezen is null and he is skipped.
        if (stand && stand->Dekt(s.Lidnummer)) {
            const standings::AfgelintRij* a = stand->Rij(s.Lidnummer);
            rang = a ? a->RangNummerIntern : 0;
            s.TotaalPunten = a ? a->TotaalPunten : 0;
            s.Percentage = a ? a->Percentage : 0;
        } else if (stand && r.isNull(u"Gelezen"))
            continue;
        if (rang <= 0)
            continue;
        // Tested before a row is added: 200 ranked rows still load, and the 201st empties the
        // result and returns with only teVeel set, before any result row is read.
        if (int(g.spelers.size()) == MaxTabelRijen) {
            g = {};
            g.teVeel = true;
            return g;
        }
        s.Naam = r.getString(u"Naam");
        s.Voornaam = r.getString(u"Voornaam");
        const QString voorvoegsel = r.getString(u"Voorvoegsel");
        if (!voorvoegsel.isEmpty())
            s.Voornaam += QLatin1Char(' ') + voorvoegsel;
        s.Subgroep = r.getString(u"Subgroep");
        s.Speelt = r.getBool(u"Speelt");
        s.BeginPunten = r.getDouble(u"BeginPunten");
        // A row that gets this far has a rank above 0, so it has standings, stored or from memory.
        s.HeeftStand = true;
        switch (v.waarde) {
        case WaardeKolom::BarrierePunten: s.Waarde = PuntenTekst(r.getDouble(u"BarrierePunten"), v.opmaak); break;
        case WaardeKolom::StartWaarde: s.Waarde = PuntenTekst(r.getInt(u"StartWaarde"), v.opmaak); break;
        case WaardeKolom::RatingwaardeBarrierePunten:
            s.Waarde = PuntenTekst(r.getInt(u"RatingwaardeBarrierePunten"), v.opmaak);
            break;
        case WaardeKolom::Geen: break;
        }
        // The three parallel lists grow only here, after the last test that can skip a row, which
        // keeps their indexes equal.
        g.startWaarden.push_back(r.getInt(u"StartWaarde"));
        g.rangnummers.push_back(rang);
        g.spelers.push_back(std::move(s));
    }
    if (stand)
        Orden(g, v);

    for (const int lid : GestopteDeelnemers(db, v.Jaar, v.Groep))
        g.gestopt.insert(lid);

    for (const AfwReden& r : AlleAfwRedenen(db, v.Jaar, v.Groep))
        g.redenen.insert(r.RedenNr);

    // Of the rows handed in only the round range is tested, so they must already belong to this
    // competition. Werk gets the copy in g, and the caller's list stays as it was.
    if (gelezen) {
        for (const standings::Uitslag& u : *gelezen)
            if (u.Ronde >= v.StartRonde && u.Ronde <= v.EindRonde) {
                g.uitslagen.push_back(u);
                if (stand)
                    stand->Werk(g.uitslagen.back());
            }
        return g;
    }
    // Member numbers belong to one season; the tables show the participants alone, so their rows
    // are taken by participant (the key's first column) and no other season's rows are read.
    auto uitslagen = db.query(
        QStringLiteral("Select Lidnummer, Ronde, LidnummerTegenstander, Score, Kleur, Afgebroken, WedstrijdType, "
                       "GeenUitslag, Punten, VoorlopigePunten, BordPunten, Rating, RatingTegenstander From ")
        + UitslagTabel()
        + QStringLiteral(" Where Groep = :DefGroep and Ronde >= :DefStart and Ronde <= :DefEind "
                       "and Lidnummer in ") + DeelnemerNummers() + QStringLiteral(" "
                       "Order by Lidnummer, Ronde, WedstrijdType"));
    uitslagen.bind(QStringLiteral("DefJaar"), v.Jaar)
        .bind(QStringLiteral("DefGroep"), v.Groep)
        .bind(QStringLiteral("DefStart"), v.StartRonde)
        .bind(QStringLiteral("DefEind"), v.EindRonde);
    g.uitslagen = standings::LeesUitslagen(uitslagen);
    if (stand)
        for (standings::Uitslag& u : g.uitslagen)
            stand->Werk(u);
    return g;
}

// Rows of equal rank keep the order they had, since the sort is stable, and their start values
// move along with them.
void OpRangnummer(TabelGegevens& g)
{
    Sorteer(g, [&g](size_t a, size_t b) { return g.rangnummers[a] < g.rangnummers[b]; });
}

WaardeKolom WaardeKolomVan(const TGroepgegRij& c)
{
    // The stored number is cast to the enum, and a system without a case of its own ends at the
    // default: no value column.
    switch (PuntenSysteem(c.PuntenSysteem)) {
    case PuntenSysteem::Zwitsers: return c.BarrierePunten != 0 ? WaardeKolom::BarrierePunten : WaardeKolom::Geen;
    case PuntenSysteem::Keizer:
        return c.StartpuntenMeetellen && c.FactorStartwrdMeetellen != 0 ? WaardeKolom::StartWaarde : WaardeKolom::Geen;
    case PuntenSysteem::Alkmaar:
        // One of the three settings is enough: a factor of 0.5 with the other two at 0 still shows
        // the column.
        return c.RatingWaardeBarrierePunten != 0 || c.ExtraBarrierePunten != 0 || c.RatingWaardeBarriereFactor != 0
            ? WaardeKolom::RatingwaardeBarrierePunten
            : WaardeKolom::Geen;
    default: return WaardeKolom::Geen;
    }
}

} // namespace club::standingslists
