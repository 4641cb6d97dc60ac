/*
 * Reads from the database what the dialogs for forbidden pairings and announced absences show;
 * nothing is written here. The list for one member starts from the other players of a competition
 * and then ticks those with a stored ban, while the season list starts from the stored bans and
 * looks up the names. For absences, the open rounds follow from the round numbers of the
 * competition row, with dates and stored codes laid over them, and the reasons to choose from are
 * built separately.
 */
#include "verboden.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "members/tabellen/leden.h"
#include "competition/results/tabellen/rondedat.h"
#include "competition/participants/tabellen/competitieteams.h"
#include "seasons/tabellen/afwreden.h"
#include "seasons/tabellen/cyclusgeg.h"
#include "app/records/competitiecodes.h"
#include "platform/nameorder.h"

#include "engine/indeling.h"

#include <algorithm>
#include <unordered_map>

namespace club::pairing {

namespace {

// A naamLengte of 0 keeps the whole surname. Otherwise only the surname is cut; first name and
// prefix stay whole, so the result can be longer than naamLengte.
QString Persoon(const db::Row& r, int naamLengte)
{
    QString s = r.getString(u"Voornaam").trimmed();
    const QString voorvoegsel = r.getString(u"Voorvoegsel").trimmed();
    if (!voorvoegsel.isEmpty())
        s += QLatin1Char(' ') + voorvoegsel;
    const QString naam = r.getString(u"Naam").trimmed();
    return s + QLatin1Char(' ') + (naamLengte > 0 ? naam.left(naamLengte) : naam);
}

} // namespace

QString LidNaam(db::Database& db, int lid, bool teams)
{
    auto q = db.query(teams ? QStringLiteral("SELECT t.TeamNaam FROM ") + LedenTabel()
                                  + TeamJoin() + QStringLiteral("WHERE l.LidNummer = :L")
                            : QStringLiteral("SELECT s.Voornaam, s.Voorvoegsel, s.Naam FROM ") + LedenTabel() + PersoonJoin()
                                  + QStringLiteral("WHERE l.LidNummer = :L"));
    q.bind(QStringLiteral("L"), lid);
    // The first row decides, and a number without a row gives an empty string.
    for (const db::Row& r : q.all())
        return teams ? r.getString(u"TeamNaam") : Persoon(r, 0);
    return {};
}

std::vector<Kandidaat> LeesVerbodenKandidaten(db::Database& db, int jaar, int groep, const TGroepgegRij& comp, int lid)
{
    const bool teams = IsTeamCompetitie(comp);
    QString sql = teams
        ? QStringLiteral("SELECT l.LidNummer, t.TeamNaam FROM ") + LedenTabel()
              + TeamJoin()
        : QStringLiteral("SELECT l.LidNummer, s.Voornaam, s.Voorvoegsel, s.Naam FROM ") + LedenTabel() + PersoonJoin();
    // The join text brings in the :G placeholder that is bound below, so the two must stay
    // together. A null SpeeltIntern counts as not playing, and the member himself is left out.
    sql += DeelnemerJoin(QStringLiteral("l.LidNummer"), QStringLiteral(":G"))
        + QStringLiteral("WHERE l.Jaar = :J AND COALESCE(l.SpeeltIntern, 0) <> 0 AND l.LidNummer <> :L ");
    // Teams are restricted to type Team. Of the individual competitions only a club competition
    // filters on type; the others take whoever the join and the conditions above let through.
    if (teams)
        sql += QStringLiteral("AND COALESCE(l.TypeLid, 0) = %1 ORDER BY ").arg(int(TypeLid::Team)) + OpTeamNaam();
    else
        sql += (comp.Soortcompetitie == SoortCompetitie::Clubcompetitie ? QStringLiteral("AND COALESCE(l.TypeLid, 0) = %1 ").arg(int(TypeLid::Clublid)) : QString())
            + QStringLiteral("ORDER BY ") + OpNaam();
    auto q = db.query(sql);
    q.bind(QStringLiteral("G"), groep).bind(QStringLiteral("J"), jaar).bind(QStringLiteral("L"), lid);
    std::vector<Kandidaat> uit;
    for (const db::Row& r : q.all()) {
        Kandidaat k;
        k.lid = r.getInt(u"LidNummer");
        k.tekst = teams ? r.getString(u"TeamNaam") : Persoon(r, 16);
        uit.push_back(k);
    }
    // Only rows with the member as LidNr are read; a ban stored solely with him as
    // LidNrTegenstander gives no tick.
    auto v = db.query(QStringLiteral("SELECT LidNrTegenstander FROM VerbodenInd WHERE Jaar = :J AND Groep = :G AND LidNr = :L"));
    v.bind(QStringLiteral("J"), jaar).bind(QStringLiteral("G"), groep).bind(QStringLiteral("L"), lid);
    for (const db::Row& r : v.all()) {
        const int t = r.getInt(u"LidNrTegenstander");
        // A banned opponent who is not among the candidates is passed over, so his ban does not
        // show in the list.
        for (Kandidaat& k : uit)
            if (k.lid == t)
                k.aangevinkt = true;
    }
    return uit;
}

std::vector<VerbodenPaarRij> LeesVerbodenOverzicht(const Omgeving& kern, int groep, bool teams, int BreedteVoornaam)
{
    db::Database& db = kern.db;
    const int jaar = kern.sel.HuidigJaar;
    struct Naam {
        QString cel, voornaam, naam;
    };
    // The names of the whole year are loaded once, so both sides of a pair are found without a
    // query per row.
    std::unordered_map<int, Naam> namen;
    auto q = db.query(teams ? QStringLiteral("SELECT l.LidNummer, t.TeamNaam FROM ") + LedenTabel()
                                  + TeamJoin() + QStringLiteral("WHERE l.Jaar = :J")
                            : QStringLiteral("SELECT l.LidNummer, s.Voornaam, s.Voorvoegsel, s.Naam FROM ") + LedenTabel()
                                  + PersoonJoin() + QStringLiteral("WHERE l.Jaar = :J"));
    q.bind(QStringLiteral("J"), jaar);
    for (const db::Row& r : q.all()) {
        if (teams) {
            namen[r.getInt(u"LidNummer")] = {r.getString(u"TeamNaam"), QString(), r.getString(u"TeamNaam")};
            continue;
        }
        QString voor = r.getString(u"Voornaam").trimmed();
        if (!r.getString(u"Voorvoegsel").trimmed().isEmpty())
            voor += QLatin1Char(' ') + r.getString(u"Voorvoegsel").trimmed();
        // One extra position separates first name and surname: with a width of 5, "Jan" is padded
        // to 6 characters before the surname. A longer first name with prefix is cut to those 6,
        // which keeps the surnames aligned in a fixed-width font.
        const int b = std::max(0, BreedteVoornaam) + 1;
        namen[r.getInt(u"LidNummer")] = {voor.left(b).leftJustified(b) + r.getString(u"Naam"), voor, r.getString(u"Naam")};
    }
    // The condition on Eerste leaves out the rows where it is null or 0. A groep of 0 means all
    // competitions; then :G is absent from the text and must not be bound either.
    auto p = db.query(QStringLiteral("SELECT Groep, LidNr, LidNrTegenstander FROM VerbodenInd WHERE Jaar = :J AND COALESCE(Eerste, 0) <> 0")
                      + (groep > 0 ? QStringLiteral(" AND Groep = :G") : QString()));
    p.bind(QStringLiteral("J"), jaar);
    if (groep > 0)
        p.bind(QStringLiteral("G"), groep);
    std::vector<VerbodenPaarRij> uit;
    for (const db::Row& r : p.all()) {
        VerbodenPaarRij v;
        v.groep = r.getInt(u"Groep");
        v.lid = r.getInt(u"LidNr");
        v.tegenstander = r.getInt(u"LidNrTegenstander");
        // A pair is dropped when its first member has no name in this year. When only the opponent
        // is unknown the row stays, with his name fields empty.
        const auto speler = namen.find(v.lid);
        if (speler == namen.end())
            continue;
        v.speler = speler->second.cel;
        v.spelerVoornaam = speler->second.voornaam;
        v.spelerNaam = speler->second.naam;
        if (const auto t = namen.find(v.tegenstander); t != namen.end()) {
            v.tegenspeler = t->second.cel;
            v.tegenVoornaam = t->second.voornaam;
            v.tegenNaam = t->second.naam;
        }
        uit.push_back(std::move(v));
    }
    // Sorting uses the separate name fields, because the padded cell begins with the first name.
    // The query sets no order, so pairs of the same player within a competition stay in the order
    // the database gave.
    std::stable_sort(uit.begin(), uit.end(), [](const VerbodenPaarRij& a, const VerbodenPaarRij& b) {
        if (a.groep != b.groep)
            return a.groep < b.groep;
        return ComparePersons(a.spelerNaam, a.spelerVoornaam, b.spelerNaam, b.spelerVoornaam) < 0;
    });
    return uit;
}

QString CyclusNaam(const Omgeving& kern, int groep, int cyclus)
{
    return LeesCyclusnaam(kern.db, kern.sel.HuidigJaar, groep, cyclus);
}

// Gives one row for every round still to be entered, with or without an absence: after round 5 of
// 9 these are rounds 6 to 9. When the last round has been entered the result is empty and no query
// runs.
std::vector<AfwRonde> LeesAfwRondenScherm(db::Database& db, int jaar, int groep, const TGroepgegRij& comp, int lid)
{
    std::vector<AfwRonde> uit;
    const int van = comp.LaatstIngevoerdeRonde + 1, tot = comp.MaxAantalRonden;
    if (tot < van)
        return uit;
    std::unordered_map<int, int> codes;
    auto a = db.query(QStringLiteral("SELECT Ronde, Reden FROM AfwRonden WHERE Lidnummer = :L AND Groep = :G "
                                     "AND Ronde BETWEEN :V AND :T"));
    a.bind(QStringLiteral("L"), lid).bind(QStringLiteral("G"), groep).bind(QStringLiteral("V"), van).bind(QStringLiteral("T"), tot);
    for (const db::Row& r : a.all())
        codes[r.getInt(u"Ronde")] = r.getInt(u"Reden");
    const std::map<int, QDate> data = RondeDatumsTussen(db, jaar, groep, van, tot);
    // A round without a date or a stored reason keeps the defaults of AfwRonde for that field.
    for (int r = van; r <= tot; ++r) {
        AfwRonde ar;
        ar.ronde = r;
        if (const auto it = data.find(r); it != data.end())
            ar.datum = it->second;
        if (const auto it = codes.find(r); it != codes.end())
            ar.code = it->second;
        uit.push_back(ar);
    }
    return uit;
}

std::vector<AfwRedenKeuze> AfwRedenKeuzes(db::Database& db, int jaar, int groep, const TGroepgegRij& comp,
                                          const std::vector<QString>& standaard)
{
    std::vector<AfwRedenKeuze> uit;
    // The texts in standaard are matched to these codes by position, so the caller must pass them
    // in this order. Fewer texts give fewer choices, and a fifth or later one is ignored.
    const int codes[] = {int(WedstrijdType::Extern), int(WedstrijdType::Afgezegd), int(WedstrijdType::Oneven), int(WedstrijdType::Vrijgesteld)};
    for (size_t i = 0; i < standaard.size() && i < 4; ++i)
        uit.push_back({codes[i], standaard[i]});
    // Only these two systems add the reasons stored for the competition. Numbers from
    // TeamBordRedenBasis upward are left out, and the others go through EigenRedenCode to get the
    // code that is offered.
    if (comp.PuntenSysteem == PuntenSysteem::Zwitsers || comp.PuntenSysteem == PuntenSysteem::Alkmaar) {
        for (const AfwReden& r : AlleAfwRedenen(db, jaar, groep))
            if (r.RedenNr < TeamBordRedenBasis)
                uit.push_back({EigenRedenCode(r.RedenNr), r.Omschrijving.trimmed()});
    }
    return uit;
}

} // namespace club::pairing
