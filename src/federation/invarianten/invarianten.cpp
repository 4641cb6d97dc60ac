#include "federation/invarianten/invarianten.h"

#include "app/records/clubteamgeg.h"
#include "app/records/poulegeg.h"
#include "competition/woorden/competitiecodes.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/spelers.h"
#include "platform/db/database.h"
#include "tekst/federationresults.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace club::invariant {

namespace {

namespace b = tekst::BondsInvarianten;

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

QString Getal(int n)
{
    return QString::number(n);
}

// The name of federation team `kolom` (TeamGeg), or its number where it has none.
QString TeamNaam(const QString& kolom)
{
    return L("coalesce(nullif(trim((Select g.Teamnaam From TeamGeg g Where g.TeamNummer = ") + kolom + L(")), ''), '' || ") + kolom + L(")");
}

// The name of member `kolom` ("first name, prefix, surname"), or his number where he has no member or person row.
QString LidNaam(const QString& kolom)
{
    return L("coalesce((Select trim(coalesce(s.Voornaam, '') || ' ' || coalesce(nullif(trim(s.Voorvoegsel), '') || ' ', '') || "
             "coalesce(s.Naam, '')) From ")
        + LedenTabel(L("l")) + PersoonJoin(L("l.Spelernummer"), false, L("s")) + L(" Where l.LidNummer = ") + kolom + L("), '' || ")
        + kolom + L(")");
}

// Whether federation team `kolom` is a team of the season in the poule of the row `rij` (its Jaar and Poule).
QString TeamVanPoule(const QString& kolom, const QString& rij)
{
    return L("Exists (Select 1 From TeamGeg g Where g.TeamNummer = ") + kolom + L(" And g.Jaar = ") + rij + L(".Jaar And g.Poule = ") + rij
        + L(".Poule)");
}

// The most rounds the poule of row `rij` plays: a double round robin of its teams (the most of its setting and
// the teams the season has in it), as the pairing and the results entry offer them.
QString RondenVanPoule(const QString& rij)
{
    const QString teams = L("max(coalesce((Select p.AantalTeamsInPoule From Poulegeg p Where p.Jaar = ") + rij + L(".Jaar And p.Poule = ") + rij
        + L(".Poule), 0), (Select count(*) From TeamGeg g Where g.Jaar = ") + rij + L(".Jaar And g.Poule = ") + rij + L(".Poule))");
    return L("2 * max(1, ") + teams + L(" - 1 + ") + teams + L(" % 2)");
}

// Whether round `ronde` of the row `rij` lies beyond the rounds of its poule (RondenVanPoule). The rounds its setting
// alone gives are never more than those of the most of its setting and its teams (more teams, never fewer rounds):
// a round within them is in range without the count of the poule's teams, which is read only for a round beyond.
QString NaRondenVanPoule(const QString& ronde, const QString& rij)
{
    const QString ingesteld = L("coalesce((Select p.AantalTeamsInPoule From Poulegeg p Where p.Jaar = ") + rij + L(".Jaar And p.Poule = ") + rij
        + L(".Poule), 0)");
    return L("(") + ronde + L(" > 2 * max(1, ") + ingesteld + L(" - 1 + ") + ingesteld + L(" % 2) And ") + ronde + L(" > ")
        + RondenVanPoule(rij) + L(")");
}

// Where a row came from (invariant::Schending::bron): the external document's section and the row's key
// columns, as the competition document names them ("Borduitslagen:Team=1,Ronde=2,Bord=3").
QString Bron(const char* sectie, std::initializer_list<std::pair<const char*, const char*>> sleutel)
{
    QString t;
    for (const auto& [kolom, waarde] : sleutel)
        t += (t.isEmpty() ? L("'") + L(sectie) + L(":") : L(" || ',")) + L(kolom) + L("=' || ") + L(waarde);
    return t + L(" As Regelbron");
}

// The two rows of one match (a team's result and its opponent's, naming each other), each match once: from
// the home team's row, or from the lower team number when the rows do not tell home from away.
QString Wedstrijden()
{
    return L("From TmUitsl u Join TmUitsl v On v.TeamNummer = u.TeamnummerTegenstander And v.Ronde = u.Ronde And v.Jaar = u.Jaar "
             "And v.TeamnummerTegenstander = u.TeamNummer "
             "Where u.Jaar = :Jaar And u.TeamNummer <> v.TeamNummer "
             "And ((coalesce(u.Lokatie, '') = 'T' And coalesce(v.Lokatie, '') <> 'T') "
             "Or ((coalesce(u.Lokatie, '') = 'T') = (coalesce(v.Lokatie, '') = 'T') And u.TeamNummer < v.TeamNummer))");
}

// ---- The quick proofs: each table of the season read once for every rule (Voorcontrole::Gedeeld), the rules'
// conditions reckoned over its rows in memory. A proof says that the season holds its rule only where it reckons
// exactly as the query: the numbers it compares are integers of a modest size, the texts and dates it compares
// are compared by SQLite itself or by their kind and bytes. Where a row holds anything else (NULL where the query
// does not coalesce, a text in a number column, a key given twice) the proof says nothing and the query decides.

// A number the proofs reckon with: far inside what SQLite and they compute without overflow.
constexpr qint64 Ruim = qint64(1) << 30;
bool Past(qint64 n)
{
    return n > -Ruim && n < Ruim;
}

// Two such numbers as one key.
quint64 Paar(qint64 a, qint64 b)
{
    return (quint64(quint32(qint32(a))) << 32) | quint32(qint32(b));
}

// The rounds of a double round robin of `teams` teams, as the queries reckon them: 2 * max(1, t - 1 + t % 2).
qint64 DubbeleRondgang(qint64 teams)
{
    return 2 * std::max<qint64>(1, teams - 1 + teams % 2);
}

// Field `kolom` of the current row as an integer the proofs reckon with: false where it holds anything else, NULL
// too unless `null` is given (it then tells whether the field is NULL, read as 0). The kind is asked before the
// value, which may convert it.
bool Geheel(const db::Query& q, int kolom, qint64& n, bool* null = nullptr)
{
    const db::Query::Kind k = q.kind(kolom);
    if (null)
        *null = k == db::Query::Kind::Null;
    if (k == db::Query::Kind::Null && null) {
        n = 0;
        return true;
    }
    if (k != db::Query::Kind::Integer)
        return false;
    n = q.integer(kolom);
    return Past(n);
}

db::Query SeizoensRijen(db::Database& db, const char* sql, int jaar)
{
    db::Query q = db.query(L(sql));
    q.bind(L("Jaar"), jaar);
    q.exec();
    return q;
}

// The season's federation teams (TeamGeg): which team is in which poule, and how many rows each poule has. A row
// whose team or poule is no such number is left out: it equals none of the numbers the proofs look up.
struct Bondsteams {
    std::unordered_set<qint64> nummers;  // every team of the season
    std::unordered_set<quint64> inPoule; // Paar(team, poule)
    std::unordered_map<qint64, qint64> perPoule;
    bool InPoule(qint64 team, qint64 poule) const { return inPoule.count(Paar(team, poule)) != 0; }
    qint64 Aantal(qint64 poule) const
    {
        const auto i = perPoule.find(poule);
        return i == perPoule.end() ? 0 : i->second;
    }
};

Bondsteams LeesBondsteams(db::Database& db, int jaar)
{
    Bondsteams uit;
    db::Query q = SeizoensRijen(db, "Select TeamNummer, Poule From TeamGeg Where Jaar = :Jaar", jaar);
    while (q.next()) {
        qint64 team = 0, poule = 0;
        const bool isTeam = Geheel(q, 0, team);
        if (isTeam)
            uit.nummers.insert(team);
        if (!Geheel(q, 1, poule))
            continue;
        ++uit.perPoule[poule];
        if (isTeam)
            uit.inPoule.insert(Paar(team, poule));
    }
    return uit;
}

// The season's poules (Poulegeg): the teams their setting gives (NULL: none given) and the most board points a
// match gives a team (NULL where the season has no settings), as the queries reckon them.
struct Poules {
    bool gaaf = true;
    struct Poule {
        bool teamsNull;
        qint64 teams;
        bool meestNull;
        double meest;
    };
    std::unordered_map<qint64, Poule> poules;
    const Poule* Van(qint64 poule) const
    {
        const auto i = poules.find(poule);
        return i == poules.end() ? nullptr : &i->second;
    }
};

Poules LeesPoules(db::Database& db, int jaar)
{
    Poules uit;
    // The season's settings joined to a poule's row give the most a board gives; of a season with two setting
    // rows the queries would take either: the proofs then say nothing.
    db::Query q = SeizoensRijen(db,
                                "Select p.Poule, p.AantalTeamsInPoule, p.AantalBordenPerTeam * (Select max(1.0, "
                                "coalesce(j.PuntenWinstExternSpeler, 0), coalesce(j.PuntenRemiseExternSpeler, 0), "
                                "coalesce(j.PuntenVerliesExternSpeler, 0)) From Jaargeg j Where j.Jaar = p.Jaar), "
                                "(Select count(*) From Jaargeg j Where j.Jaar = p.Jaar) From Poulegeg p Where p.Jaar = :Jaar",
                                jaar);
    while (q.next()) {
        qint64 poule = 0;
        Poules::Poule p{};
        const bool gelezen = Geheel(q, 0, poule) && Geheel(q, 1, p.teams, &p.teamsNull) && q.kind(2) != db::Query::Kind::Text
            && q.kind(2) != db::Query::Kind::Blob;
        p.meestNull = q.isNull(2);
        p.meest = q.real(2);
        if (!gelezen || q.integer(3) > 1 || !std::isfinite(p.meest) || std::abs(p.meest) > 1e15 || !uit.poules.emplace(poule, p).second) {
            uit.gaaf = false;
            break;
        }
    }
    return uit;
}

// Whether round `ronde` of a team pairing or result of poule `poule` lies outside the rounds its poule plays
// (NaRondenVanPoule).
bool BuitenRonden(qint64 ronde, qint64 poule, const Poules& poules, const Bondsteams& teams)
{
    if (ronde < 1)
        return true;
    const Poules::Poule* p = poules.Van(poule);
    const qint64 ingesteld = !p || p->teamsNull ? 0 : p->teams;
    return ronde > DubbeleRondgang(ingesteld) && ronde > DubbeleRondgang(std::max(ingesteld, teams.Aantal(poule)));
}

// The season's club teams (ClubTeam): the poule of each (NULL: none), and the federation teams and captains they
// name (NULL read as 0, none); `bondsteamsGaaf` and `teamleidersGaaf` false where one names anything but an integer
// or NULL. Every row is read, also after one whose team or poule is no such number (`gaaf` false).
struct ClubTeams {
    bool gaaf = true;
    std::unordered_map<qint64, std::pair<bool, qint64>> poule; // team: (poule NULL, poule)
    bool bondsteamsGaaf = true;
    std::vector<qint64> bondsteams;
    bool teamleidersGaaf = true;
    std::vector<qint64> teamleiders;
};

ClubTeams LeesClubTeams(db::Database& db, int jaar)
{
    ClubTeams uit;
    db::Query q = SeizoensRijen(db, "Select Team, Poule, ClubTeamNummer, TeamLeider From ClubTeam Where Jaar = :Jaar", jaar);
    while (q.next()) {
        qint64 team = 0, poule = 0, bondsteam = 0, teamleider = 0;
        bool pouleNull = false, bondsteamNull = false, teamleiderNull = false;
        if (Geheel(q, 2, bondsteam, &bondsteamNull))
            uit.bondsteams.push_back(bondsteam);
        else
            uit.bondsteamsGaaf = false;
        if (Geheel(q, 3, teamleider, &teamleiderNull))
            uit.teamleiders.push_back(teamleider);
        else
            uit.teamleidersGaaf = false;
        if (!Geheel(q, 0, team) || !Geheel(q, 1, poule, &pouleNull) || !uit.poule.emplace(team, std::pair(pouleNull, poule)).second)
            uit.gaaf = false;
    }
    return uit;
}

// The season's team pairing (TeamIndg).
struct Indelingen {
    bool gaaf = true;
    struct Rij {
        qint64 team, ronde, poule;
        bool tegenNull;
        qint64 tegen;
    };
    std::vector<Rij> rijen;
};

Indelingen LeesIndelingen(db::Database& db, int jaar)
{
    Indelingen uit;
    db::Query q = SeizoensRijen(db, "Select TeamNummer, Ronde, Poule, TeamnummerTegenstander From TeamIndg Where Jaar = :Jaar", jaar);
    while (q.next()) {
        Indelingen::Rij r{};
        if (!Geheel(q, 0, r.team) || !Geheel(q, 1, r.ronde) || !Geheel(q, 2, r.poule) || !Geheel(q, 3, r.tegen, &r.tegenNull)) {
            uit.gaaf = false;
            break;
        }
        uit.rijen.push_back(r);
    }
    return uit;
}

// The season's team results (TmUitsl), each found by its team and round (a season that holds one twice: not gaaf).
struct Teamuitslagen {
    bool gaaf = true;
    struct Rij {
        qint64 team, ronde, poule;
        bool tegenNull;
        qint64 tegen;
        bool thuis, uit; // Lokatie "T", "U" as the queries compare it
        qint64 afgebroken, geenUitslag; // NULL as 0
        bool scoreNull;
        qint64 score;
        bool bordpuntenNull;
        double bordpunten;
        std::pair<quint64, quint64> datum; // Datum(): equal where SQLite finds the dates equal
    };
    std::vector<Rij> rijen;
    std::unordered_map<quint64, size_t> opSleutel; // Paar(team, ronde)
    const Rij* Van(qint64 team, qint64 ronde) const
    {
        const auto i = opSleutel.find(Paar(team, ronde));
        return i == opSleutel.end() ? nullptr : &rijen[i->second];
    }
};

// A date field of kind `k` as a key: NULL, an integer, or a text or blob of at most 14 bytes, its kind, length and
// bytes; false for a fraction or a longer text, which the proofs do not compare.
bool Datum(const db::Query& q, int kolom, db::Query::Kind k, std::pair<quint64, quint64>& sleutel)
{
    using Kind = db::Query::Kind;
    if (k == Kind::Null) {
        sleutel = {0, 0};
        return true;
    }
    if (k == Kind::Integer) {
        sleutel = {1, quint64(q.integer(kolom))};
        return true;
    }
    if (k != Kind::Text && k != Kind::Blob)
        return false;
    const QByteArrayView b = q.bytes(kolom);
    if (b.size() > 14)
        return false;
    unsigned char v[16] = {};
    v[0] = k == Kind::Text ? 2 : 3;
    v[1] = static_cast<unsigned char>(b.size());
    std::memcpy(v + 2, b.data(), size_t(b.size()));
    std::memcpy(&sleutel.first, v, 8);
    std::memcpy(&sleutel.second, v + 8, 8);
    return true;
}

Teamuitslagen LeesTeamuitslagen(db::Database& db, int jaar)
{
    Teamuitslagen uit;
    db::Query q = SeizoensRijen(db,
                                "Select TeamNummer, Ronde, Poule, TeamnummerTegenstander, coalesce(Lokatie, '') = 'T', "
                                "coalesce(Lokatie, '') = 'U', Afgebroken, GeenUitslag, Score, BordPunten, Speeldatum "
                                "From TmUitsl Where Jaar = :Jaar",
                                jaar);
    using Kind = db::Query::Kind;
    while (q.next()) {
        Teamuitslagen::Rij r{};
        bool null = false;
        const Kind bordpunten = q.kind(9), datum = q.kind(10);
        const bool gelezen = Geheel(q, 0, r.team) && Geheel(q, 1, r.ronde) && Geheel(q, 2, r.poule) && Geheel(q, 3, r.tegen, &r.tegenNull)
            && Geheel(q, 6, r.afgebroken, &null) && Geheel(q, 7, r.geenUitslag, &null) && Geheel(q, 8, r.score, &r.scoreNull)
            && (bordpunten == Kind::Real || bordpunten == Kind::Integer || bordpunten == Kind::Null) && Datum(q, 10, datum, r.datum);
        if (!gelezen) {
            uit.gaaf = false;
            break;
        }
        r.thuis = q.integer(4) != 0;
        r.uit = q.integer(5) != 0;
        r.bordpuntenNull = bordpunten == Kind::Null;
        r.bordpunten = q.real(9);
        if (!std::isfinite(r.bordpunten) || !uit.opSleutel.emplace(Paar(r.team, r.ronde), uit.rijen.size()).second) {
            uit.gaaf = false;
            break;
        }
        uit.rijen.push_back(std::move(r));
    }
    return uit;
}

// Whether `goed` holds for every match as the queries take it (Wedstrijden): the two rows that name each other,
// the home team's row first, or the lower team number's where the rows do not tell home from away.
template <class F>
bool ElkeWedstrijd(const Teamuitslagen& t, F goed)
{
    for (const Teamuitslagen::Rij& u : t.rijen) {
        if (u.tegenNull)
            continue;
        const Teamuitslagen::Rij* v = t.Van(u.tegen, u.ronde);
        if (!v || v->tegenNull || v->tegen != u.team || v->team == u.team)
            continue;
        if (((u.thuis && !v->thuis) || (u.thuis == v->thuis && u.team < v->team)) && !goed(u, *v))
            return false;
    }
    return true;
}

// The season's board results (BrdUitsl).
struct Borduitslagen {
    bool gaaf = true;
    struct Rij {
        qint64 team, ronde;
        bool lidNull;
        qint64 lid;
        bool kleurGoed; // "W" or "Z", as the query compares it
    };
    std::vector<Rij> rijen;
};

Borduitslagen LeesBorduitslagen(db::Database& db, int jaar)
{
    Borduitslagen uit;
    // The colour compared as the query compares it (In ('W', 'Z') seeks in a list of its own for every row).
    db::Query q = SeizoensRijen(db,
                                "Select Team, Ronde, LidNummer, coalesce(Kleur, '') = 'W' Or coalesce(Kleur, '') = 'Z' "
                                "From BrdUitsl Where Jaar = :Jaar",
                                jaar);
    while (q.next()) {
        Borduitslagen::Rij r{};
        r.kleurGoed = q.integer(3) != 0;
        if (!Geheel(q, 0, r.team) || !Geheel(q, 1, r.ronde) || !Geheel(q, 2, r.lid, &r.lidNull)) {
            uit.gaaf = false;
            break;
        }
        uit.rijen.push_back(r);
    }
    return uit;
}

// Whether the keys hold none twice.
template <class T>
bool Verschillend(std::vector<T>& sleutels)
{
    std::sort(sleutels.begin(), sleutels.end());
    return std::adjacent_find(sleutels.begin(), sleutels.end()) == sleutels.end();
}

bool HoudtIndelingBuitenPoule(Voorcontrole& v)
{
    const Indelingen& ind = v.Gedeeld(&LeesIndelingen);
    const Bondsteams& teams = v.Gedeeld(&LeesBondsteams);
    return ind.gaaf && std::all_of(ind.rijen.begin(), ind.rijen.end(), [&](const Indelingen::Rij& i) {
        return teams.InPoule(i.team, i.poule) && (i.tegenNull || i.tegen == 0 || teams.InPoule(i.tegen, i.poule));
    });
}

bool HoudtIndelingTegenZichzelf(Voorcontrole& v)
{
    const Indelingen& ind = v.Gedeeld(&LeesIndelingen);
    return ind.gaaf && std::none_of(ind.rijen.begin(), ind.rijen.end(), [](const Indelingen::Rij& i) { return !i.tegenNull && i.tegen == i.team; });
}

bool HoudtIndelingTweemaal(Voorcontrole& v)
{
    const Indelingen& ind = v.Gedeeld(&LeesIndelingen);
    if (!ind.gaaf)
        return false;
    std::vector<quint64> teamRonde;
    teamRonde.reserve(2 * ind.rijen.size());
    for (const Indelingen::Rij& i : ind.rijen) {
        teamRonde.push_back(Paar(i.team, i.ronde));
        if (!i.tegenNull && i.tegen != 0 && i.tegen != i.team)
            teamRonde.push_back(Paar(i.tegen, i.ronde));
    }
    return Verschillend(teamRonde);
}

bool HoudtIndelingBuitenRonden(Voorcontrole& v)
{
    const Indelingen& ind = v.Gedeeld(&LeesIndelingen);
    const Poules& poules = v.Gedeeld(&LeesPoules);
    const Bondsteams& teams = v.Gedeeld(&LeesBondsteams);
    return ind.gaaf && poules.gaaf && std::none_of(ind.rijen.begin(), ind.rijen.end(), [&](const Indelingen::Rij& i) {
        return BuitenRonden(i.ronde, i.poule, poules, teams);
    });
}

bool HoudtUitslagBuitenPoule(Voorcontrole& v)
{
    const Teamuitslagen& t = v.Gedeeld(&LeesTeamuitslagen);
    const Bondsteams& teams = v.Gedeeld(&LeesBondsteams);
    return t.gaaf && std::all_of(t.rijen.begin(), t.rijen.end(), [&](const Teamuitslagen::Rij& u) {
        return teams.InPoule(u.team, u.poule) && teams.InPoule(u.tegenNull ? 0 : u.tegen, u.poule);
    });
}

bool HoudtUitslagTegenZichzelf(Voorcontrole& v)
{
    const Teamuitslagen& t = v.Gedeeld(&LeesTeamuitslagen);
    return t.gaaf && std::none_of(t.rijen.begin(), t.rijen.end(), [](const Teamuitslagen::Rij& u) { return !u.tegenNull && u.tegen == u.team; });
}

bool HoudtUitslagZonderTegenpartij(Voorcontrole& v)
{
    const Teamuitslagen& t = v.Gedeeld(&LeesTeamuitslagen);
    return t.gaaf && std::all_of(t.rijen.begin(), t.rijen.end(), [&](const Teamuitslagen::Rij& u) {
        if (u.team == (u.tegenNull ? 0 : u.tegen))
            return true;
        if (u.tegenNull)
            return false;
        const Teamuitslagen::Rij* w = t.Van(u.tegen, u.ronde);
        return w && !w->tegenNull && w->tegen == u.team;
    });
}

bool HoudtWedstrijdKantenOneens(Voorcontrole& v)
{
    const Teamuitslagen& t = v.Gedeeld(&LeesTeamuitslagen);
    return t.gaaf && ElkeWedstrijd(t, [](const Teamuitslagen::Rij& u, const Teamuitslagen::Rij& w) {
        return u.thuis && w.uit && u.poule == w.poule && u.afgebroken == w.afgebroken && u.geenUitslag == w.geenUitslag && u.datum == w.datum;
    });
}

bool HoudtTeamScoreOneens(Voorcontrole& v)
{
    const Teamuitslagen& t = v.Gedeeld(&LeesTeamuitslagen);
    const qint64 winst = int(Uitslagscore::Winst), remise = int(Uitslagscore::Remise), verlies = int(Uitslagscore::Verlies);
    return t.gaaf && ElkeWedstrijd(t, [&](const Teamuitslagen::Rij& u, const Teamuitslagen::Rij& w) {
        if (u.geenUitslag != 0 || w.geenUitslag != 0 || u.afgebroken != w.afgebroken)
            return true;
        if (u.afgebroken != 0)
            return !u.scoreNull && u.score == remise && !w.scoreNull && w.score == remise;
        if (u.scoreNull || w.scoreNull || u.score + w.score != winst)
            return false;
        // NULL board points count as 0 (an integer 0 that SQLite turns into 0.0 against a real).
        const double a = u.bordpuntenNull ? 0.0 : u.bordpunten, b = w.bordpuntenNull ? 0.0 : w.bordpunten;
        return u.score == (std::abs(a - b) < 1e-9 ? remise : a > b ? winst : verlies);
    });
}

bool HoudtTeVeelBordpunten(Voorcontrole& v)
{
    const Teamuitslagen& t = v.Gedeeld(&LeesTeamuitslagen);
    const Poules& poules = v.Gedeeld(&LeesPoules);
    return t.gaaf && poules.gaaf && std::none_of(t.rijen.begin(), t.rijen.end(), [&](const Teamuitslagen::Rij& u) {
        if (u.bordpuntenNull)
            return false;
        const Poules::Poule* p = poules.Van(u.poule);
        return u.bordpunten < 0 || (p && !p->meestNull && u.bordpunten > p->meest + 1e-9);
    });
}

bool HoudtUitslagBuitenRonden(Voorcontrole& v)
{
    const Teamuitslagen& t = v.Gedeeld(&LeesTeamuitslagen);
    const Poules& poules = v.Gedeeld(&LeesPoules);
    const Bondsteams& teams = v.Gedeeld(&LeesBondsteams);
    return t.gaaf && poules.gaaf && std::none_of(t.rijen.begin(), t.rijen.end(), [&](const Teamuitslagen::Rij& u) {
        return BuitenRonden(u.ronde, u.poule, poules, teams);
    });
}

bool HoudtBordTweemaal(Voorcontrole& v)
{
    const Borduitslagen& b = v.Gedeeld(&LeesBorduitslagen);
    if (!b.gaaf)
        return false;
    std::vector<std::array<qint64, 3>> spelers;
    spelers.reserve(b.rijen.size());
    for (const Borduitslagen::Rij& r : b.rijen)
        if (!r.lidNull && r.lid != 0 && r.lid > -TeamBordRedenBasis)
            spelers.push_back({r.team, r.ronde, r.lid});
    return Verschillend(spelers);
}

bool HoudtBordKleur(Voorcontrole& v)
{
    const Borduitslagen& b = v.Gedeeld(&LeesBorduitslagen);
    return b.gaaf && std::all_of(b.rijen.begin(), b.rijen.end(), [](const Borduitslagen::Rij& r) { return r.kleurGoed; });
}

bool HoudtBordBuitenRonden(Voorcontrole& v)
{
    const Borduitslagen& b = v.Gedeeld(&LeesBorduitslagen);
    const ClubTeams& clubteams = v.Gedeeld(&LeesClubTeams);
    const Poules& poules = v.Gedeeld(&LeesPoules);
    return b.gaaf && clubteams.gaaf && poules.gaaf && std::none_of(b.rijen.begin(), b.rijen.end(), [&](const Borduitslagen::Rij& r) {
        if (r.ronde < 1)
            return true;
        // A club team without a poule, or a poule without its teams given, has no last round.
        const auto c = clubteams.poule.find(r.team);
        const Poules::Poule* p = c == clubteams.poule.end() || c->second.first ? nullptr : poules.Van(c->second.second);
        return p && !p->teamsNull && r.ronde > DubbeleRondgang(p->teams);
    });
}

// The tables whose rows the rules' origins name, by the external document's sections.
constexpr SectieTabel Tabellen[] = {{"Teamgegevens", "TeamGeg", {"TeamNummer"}},
                                    {"Teamindeling", "TeamIndg", {"TeamNummer", "Ronde"}},
                                    {"Teamuitslagen", "TmUitsl", {"TeamNummer", "Ronde"}},
                                    {"Borduitslagen", "BrdUitsl", {"Team", "Ronde", "Bord"}},
                                    {"Poulegegevens", "Poulegeg", {"Poule"}},
                                    {"Clubteamgegevens", "ClubTeam", {"Team"}}};

// The board results of a club team's match in a round its poule does not play are left out whole: every board of
// that team and round.
bool LaatTeamRondeWeg(db::Database& db, int jaar, const Schending& s)
{
    static constexpr SectieTabel borden{"Borduitslagen", "BrdUitsl", {"Team", "Ronde"}};
    LaatSectieRijenWeg(db, jaar, s.bron, {&borden, 1});
    return false;
}

bool HoudtClubteamZonderBondsteam(Voorcontrole& v)
{
    const ClubTeams& clubteams = v.Gedeeld(&LeesClubTeams);
    const Bondsteams& teams = v.Gedeeld(&LeesBondsteams);
    return clubteams.gaaf && clubteams.bondsteamsGaaf && std::all_of(clubteams.bondsteams.begin(), clubteams.bondsteams.end(), [&](qint64 t) {
        return t < 1 || teams.nummers.count(t) != 0;
    });
}

// A season's captains are few: each is sought in the register by his key, as the query seeks him.
bool HoudtTeamleiderZonderPersoon(Voorcontrole& v)
{
    const ClubTeams& clubteams = v.Gedeeld(&LeesClubTeams);
    return clubteams.teamleidersGaaf && std::all_of(clubteams.teamleiders.begin(), clubteams.teamleiders.end(), [&](qint64 t) {
        return t < 1 || ZoekPersoon(v.db, int(t)).has_value();
    });
}

// A club team playing as a federation team the season does not have is written playing as none.
bool ClubteamAlsGeen(db::Database& db, int jaar, const Schending& s)
{
    db.exec(QStringLiteral("Update ClubTeam Set ClubTeamNummer = 0 Where Jaar = :Jaar And Team = :Team"),
            {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Team"), s.sleutel.value(0)}});
    return true;
}

// A club team whose captain is a person the register does not have is written without a captain.
bool TeamleiderAlsGeen(db::Database& db, int jaar, const Schending& s)
{
    db.exec(QStringLiteral("Update ClubTeam Set TeamLeider = 0 Where Jaar = :Jaar And Team = :Team"),
            {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Team"), s.sleutel.value(0)}});
    return true;
}

// A club team playing in a poule the season does not have is written playing in none yet.
bool ClubteamZonderPouleAlsGeen(db::Database& db, int jaar, const Schending& s)
{
    db.exec(QStringLiteral("Update ClubTeam Set Poule = 0 Where Jaar = :Jaar And Team = :Team"),
            {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Team"), s.sleutel.value(0)}});
    return true;
}

struct Regel {
    const char* naam;
    tekst::Bericht bericht;
    QString sql;
    int sleutel;
    bool (*houdt)(Voorcontrole&);
    bool (*uitvoer)(db::Database&, int, const Schending&) = nullptr;
};

std::vector<Regel> Opgesteld()
{
    const QString winst = Getal(int(Uitslagscore::Winst)), remise = Getal(int(Uitslagscore::Remise)),
                  verlies = Getal(int(Uitslagscore::Verlies));
    const QString isLid = L("b.LidNummer <> 0 And b.LidNummer > ") + Getal(-TeamBordRedenBasis);
    // The most board points a match gives a team of a poule: its boards times the most one board gives
    // (TJaargeg::Bordwaarde).
    const QString meestePunten =
        L("(Select p.AantalBordenPerTeam * max(1.0, coalesce(j.PuntenWinstExternSpeler, 0), coalesce(j.PuntenRemiseExternSpeler, 0), "
          "coalesce(j.PuntenVerliesExternSpeler, 0)) From Poulegeg p Join Jaargeg j On j.Jaar = p.Jaar "
          "Where p.Jaar = u.Jaar And p.Poule = u.Poule)");
    return {
        // ---- The team pairing: one row per match, held by its home team (an away team not yet chosen is 0).
        {"IndelingBuitenPoule", b::IndelingBuitenPoule,
         L("Select i.TeamNummer, i.Ronde, i.Ronde, i.Poule, ") + TeamNaam(L("i.TeamNummer"))
             + L(", Case When coalesce(i.TeamnummerTegenstander, 0) = 0 Then '' Else ") + TeamNaam(L("i.TeamnummerTegenstander"))
             + L(" End, ") + Bron("Teamindeling", {{"TeamNummer", "i.TeamNummer"}, {"Ronde", "i.Ronde"}})
             + L(" From TeamIndg i Where i.Jaar = :Jaar And (Not ") + TeamVanPoule(L("i.TeamNummer"), L("i"))
             + L(" Or (coalesce(i.TeamnummerTegenstander, 0) <> 0 And Not ") + TeamVanPoule(L("i.TeamnummerTegenstander"), L("i")) + L("))"),
         2, &HoudtIndelingBuitenPoule},
        {"IndelingTegenZichzelf", b::IndelingTegenZichzelf,
         L("Select i.TeamNummer, i.Ronde, i.Ronde, i.Poule, ") + TeamNaam(L("i.TeamNummer")) + L(", ")
             + Bron("Teamindeling", {{"TeamNummer", "i.TeamNummer"}, {"Ronde", "i.Ronde"}})
             + L(" From TeamIndg i Where i.Jaar = :Jaar And i.TeamNummer = i.TeamnummerTegenstander"),
         2, &HoudtIndelingTegenZichzelf},
        {"IndelingTweemaal", b::IndelingTweemaal,
         L("Select d.Team, d.Ronde, d.Ronde, Max(d.Poule), ") + TeamNaam(L("d.Team")) + L(", ")
             + Bron("Teamindeling", {{"TeamNummer", "Max(d.Thuis)"}, {"Ronde", "d.Ronde"}})
             + L(" From (Select TeamNummer As Team, Ronde, Poule, TeamNummer As Thuis From TeamIndg Where Jaar = :Jaar "
                 "Union All Select TeamnummerTegenstander, Ronde, Poule, TeamNummer From TeamIndg Where Jaar = :Jaar "
                 "And coalesce(TeamnummerTegenstander, 0) <> 0 And TeamnummerTegenstander <> TeamNummer) d "
                 "Group By d.Team, d.Ronde Having Count(*) > 1"),
         2, &HoudtIndelingTweemaal},
        {"IndelingBuitenRonden", b::IndelingBuitenRonden,
         L("Select i.TeamNummer, i.Ronde, i.Poule, ") + RondenVanPoule(L("i")) + L(", ") + TeamNaam(L("i.TeamNummer")) + L(", i.Ronde, ")
             + Bron("Teamindeling", {{"TeamNummer", "i.TeamNummer"}, {"Ronde", "i.Ronde"}}) + L(" From TeamIndg i Where i.Jaar = :Jaar And (i.Ronde < 1 Or ")
             + NaRondenVanPoule(L("i.Ronde"), L("i")) + L(")"),
         2, &HoudtIndelingBuitenRonden},
        // ---- The team results: each match as two rows, the home team's and the away team's.
        {"UitslagBuitenPoule", b::UitslagBuitenPoule,
         L("Select u.TeamNummer, u.Ronde, u.Ronde, u.Poule, ") + TeamNaam(L("u.TeamNummer")) + L(", ")
             + TeamNaam(L("coalesce(u.TeamnummerTegenstander, 0)")) + L(", ") + Bron("Teamuitslagen", {{"TeamNummer", "u.TeamNummer"}, {"Ronde", "u.Ronde"}})
             + L(" From TmUitsl u Where u.Jaar = :Jaar And (Not ") + TeamVanPoule(L("u.TeamNummer"), L("u")) + L(" Or Not ")
             + TeamVanPoule(L("coalesce(u.TeamnummerTegenstander, 0)"), L("u")) + L(")"),
         2, &HoudtUitslagBuitenPoule},
        {"UitslagTegenZichzelf", b::UitslagTegenZichzelf,
         L("Select u.TeamNummer, u.Ronde, u.Ronde, u.Poule, ") + TeamNaam(L("u.TeamNummer")) + L(", ")
             + Bron("Teamuitslagen", {{"TeamNummer", "u.TeamNummer"}, {"Ronde", "u.Ronde"}})
             + L(" From TmUitsl u Where u.Jaar = :Jaar And u.TeamNummer = u.TeamnummerTegenstander"),
         2, &HoudtUitslagTegenZichzelf},
        {"UitslagZonderTegenpartij", b::UitslagZonderTegenpartij,
         L("Select u.TeamNummer, u.Ronde, u.Ronde, ") + TeamNaam(L("u.TeamNummer")) + L(", ") + TeamNaam(L("u.TeamnummerTegenstander"))
             + L(", ") + Bron("Teamuitslagen", {{"TeamNummer", "u.TeamNummer"}, {"Ronde", "u.Ronde"}})
             + L(" From TmUitsl u Where u.Jaar = :Jaar And u.TeamNummer <> coalesce(u.TeamnummerTegenstander, 0) "
                 "And Not Exists (Select 1 From TmUitsl v Where v.TeamNummer = u.TeamnummerTegenstander And v.Ronde = u.Ronde "
                 "And v.Jaar = u.Jaar And v.TeamnummerTegenstander = u.TeamNummer)"),
         2, &HoudtUitslagZonderTegenpartij},
        {"WedstrijdKantenOneens", b::WedstrijdKantenOneens,
         L("Select u.TeamNummer, u.Ronde, u.Ronde, ") + TeamNaam(L("u.TeamNummer")) + L(", ") + TeamNaam(L("v.TeamNummer")) + L(", ")
             + Bron("Teamuitslagen", {{"TeamNummer", "v.TeamNummer"}, {"Ronde", "v.Ronde"}}) + L(" ") + Wedstrijden()
             + L(" And (Not (coalesce(u.Lokatie, '') = 'T' And coalesce(v.Lokatie, '') = 'U') Or u.Poule Is Not v.Poule "
                 "Or coalesce(u.Afgebroken, 0) <> coalesce(v.Afgebroken, 0) Or coalesce(u.GeenUitslag, 0) <> coalesce(v.GeenUitslag, 0) "
                 "Or u.Speeldatum Is Not v.Speeldatum)"),
         2, &HoudtWedstrijdKantenOneens},
        // Both sides of a played match: their scores mirror each other and follow from the board points (an
        // adjourned match counts as drawn on both).
        {"TeamScoreOneens", b::TeamScoreOneens,
         L("Select u.TeamNummer, u.Ronde, u.Ronde, ") + TeamNaam(L("u.TeamNummer")) + L(", ") + TeamNaam(L("v.TeamNummer")) + L(", ")
             + Bron("Teamuitslagen", {{"TeamNummer", "v.TeamNummer"}, {"Ronde", "v.Ronde"}}) + L(" ") + Wedstrijden()
             + L(" And coalesce(u.GeenUitslag, 0) = 0 And coalesce(v.GeenUitslag, 0) = 0 "
                 "And coalesce(u.Afgebroken, 0) = coalesce(v.Afgebroken, 0) And (Case When coalesce(u.Afgebroken, 0) <> 0 "
                 "Then u.Score Is Not ")
             + remise + L(" Or v.Score Is Not ") + remise + L(" Else u.Score Is Null Or v.Score Is Null Or u.Score + v.Score <> ") + winst
             + L(" Or u.Score <> Case When abs(coalesce(u.BordPunten, 0) - coalesce(v.BordPunten, 0)) < 1e-9 Then ") + remise
             + L(" When coalesce(u.BordPunten, 0) > coalesce(v.BordPunten, 0) Then ") + winst + L(" Else ") + verlies + L(" End End)"),
         2, &HoudtTeamScoreOneens},
        {"TeVeelBordpunten", b::TeVeelBordpunten,
         L("Select u.TeamNummer, u.Ronde, u.Ronde, ") + TeamNaam(L("u.TeamNummer")) + L(", u.BordPunten, u.Poule, coalesce(") + meestePunten
             + L(", ''), ") + Bron("Teamuitslagen", {{"TeamNummer", "u.TeamNummer"}, {"Ronde", "u.Ronde"}})
             + L(" From TmUitsl u Where u.Jaar = :Jaar And u.BordPunten Is Not Null And (u.BordPunten < 0 Or u.BordPunten > ")
             + meestePunten + L(" + 1e-9)"),
         2, &HoudtTeVeelBordpunten},
        {"UitslagBuitenRonden", b::UitslagBuitenRonden,
         L("Select u.TeamNummer, u.Ronde, u.Poule, ") + RondenVanPoule(L("u")) + L(", ") + TeamNaam(L("u.TeamNummer")) + L(", u.Ronde, ")
             + Bron("Teamuitslagen", {{"TeamNummer", "u.TeamNummer"}, {"Ronde", "u.Ronde"}}) + L(" From TmUitsl u Where u.Jaar = :Jaar And (u.Ronde < 1 Or ")
             + NaRondenVanPoule(L("u.Ronde"), L("u")) + L(")"),
         2, &HoudtUitslagBuitenRonden},
        // ---- The board results of the club's teams: one row per board of a club team's match in a round.
        {"BordTweemaal", b::BordTweemaal,
         L("Select b.Team, b.Ronde, b.LidNummer, b.Team, b.Ronde, ") + LidNaam(L("b.LidNummer"))
             + L(", group_concat(b.Bord, ', '), ") + Bron("Borduitslagen", {{"Team", "b.Team"}, {"Ronde", "b.Ronde"}, {"Bord", "Max(b.Bord)"}})
             + L(" From BrdUitsl b Where b.Jaar = :Jaar And ") + isLid + L(" Group By b.Team, b.Ronde, b.LidNummer Having Count(*) > 1"),
         3, &HoudtBordTweemaal},
        // The colour of the club's player: "W" white, "Z" black.
        {"BordKleur", b::BordKleur,
         L("Select b.Team, b.Ronde, b.Bord, b.Team, b.Ronde, b.Bord, coalesce(b.Kleur, ''), ") + Bron("Borduitslagen", {{"Team", "b.Team"}, {"Ronde", "b.Ronde"}, {"Bord", "b.Bord"}})
             + L(" From BrdUitsl b Where b.Jaar = :Jaar And coalesce(b.Kleur, '') Not In ('W', 'Z')"),
         3, &HoudtBordKleur},
        // A club team's match lies in a round its poule plays: from 1 to a double round robin of the poule's
        // teams, as the board results entry offers them.
        {"BordBuitenRonden", b::BordBuitenRonden,
         L("Select b.Team, b.Ronde, b.Team, b.Ronde, coalesce(c.Poule, ''), coalesce(2 * max(1, p.AantalTeamsInPoule - 1 + p.AantalTeamsInPoule % 2), ''), ")
             + Bron("Borduitslagen", {{"Team", "b.Team"}, {"Ronde", "b.Ronde"}, {"Bord", "Min(b.Bord)"}})
             + L(" From BrdUitsl b Left Join ClubTeam c On c.Jaar = b.Jaar And c.Team = b.Team "
                 "Left Join Poulegeg p On p.Jaar = b.Jaar And p.Poule = c.Poule Where b.Jaar = :Jaar "
                 "And (b.Ronde < 1 Or b.Ronde > 2 * max(1, p.AantalTeamsInPoule - 1 + p.AantalTeamsInPoule % 2)) Group By b.Team, b.Ronde"),
         2, &HoudtBordBuitenRonden, &LaatTeamRondeWeg},
        // ---- The club teams: the federation team a club team plays as (below 1: none chosen) is one of the season.
        {"ClubteamZonderBondsteam", b::ClubteamZonderBondsteam,
         L("Select c.Team, c.Team, ") + TeamNaam(L("c.ClubTeamNummer")) + L(", ") + Bron("Clubteamgegevens", {{"Team", "c.Team"}})
             + L(" From ClubTeam c Where c.Jaar = :Jaar And c.ClubTeamNummer >= 1 "
                 "And Not Exists (Select 1 From TeamGeg g Where g.TeamNummer = c.ClubTeamNummer And g.Jaar = c.Jaar)"),
         1, &HoudtClubteamZonderBondsteam, &ClubteamAlsGeen},
        // A club team's captain (below 1: none) is a person of the register, by his person number.
        {"TeamleiderZonderPersoon", b::TeamleiderZonderPersoon,
         L("Select c.Team, c.Team, c.TeamLeider, ") + Bron("Clubteamgegevens", {{"Team", "c.Team"}})
             + L(" From ClubTeam c Where c.Jaar = :Jaar And c.TeamLeider >= 1 And Not Exists (Select 1 From ") + SpelersTabel(L("s"))
             + L(" Where s.Spelernummer = c.TeamLeider)"),
         1, &HoudtTeamleiderZonderPersoon, &TeamleiderAlsGeen},
    };
}

// The rules with their queries.
Regelboek BondsBoek()
{
    Regelboek b;
    for (const Regel& r : Opgesteld())
        b.Voeg({r.naam, r.bericht, nullptr, r.sleutel, {}, r.houdt, r.uitvoer}, r.sql);
    return b;
}

// Whether poule `poule` of row `rij` is one the season holds a row of, within the entries a season has (the external
// document carries those rows alone).
QString SeizoensPoule(const QString& poule, const QString& rij)
{
    return L("Exists (Select 1 From Poulegeg p Where p.Jaar = ") + rij + L(".Jaar And p.Poule = ") + poule + L(" And p.Poule Between 1 And ")
        + Getal(TPoulegeg::MaxPoules) + L(")");
}

// The same of club team `team` (its ClubTeam row).
QString SeizoensClubteam(const QString& team, const QString& rij)
{
    return L("Exists (Select 1 From ClubTeam c Where c.Jaar = ") + rij + L(".Jaar And c.Team = ") + team + L(" And c.Team Between 1 And ")
        + Getal(TClubTeamGeg::MaxTeams) + L(")");
}

// Whether column `kolom` of a federation player's row `e` names a club team (0: none) the season holds no row of.
QString ZonderSeizoensClubteam(const QString& kolom)
{
    return L("(coalesce(") + kolom + L(", 0) <> 0 And Not ") + SeizoensClubteam(kolom, L("e")) + L(")");
}

// A federation team an export leaves out is taken out of its season rather than deleted: federation team numbers are
// the program's over every season, so the lines of its pairings and results, found next, still name it by its name
// (the export's transaction is undone).
bool TeamUitSeizoen(db::Database& db, int jaar, const Schending& s)
{
    db.exec(QStringLiteral("Update TeamGeg Set Jaar = 0 Where Jaar = :Jaar And TeamNummer = :Team"),
            {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Team"), s.sleutel.value(0)}});
    return false;
}

// The board results of a club team the season holds no row of are left out whole.
bool LaatClubteamBordenWeg(db::Database& db, int jaar, const Schending& s)
{
    static constexpr SectieTabel borden{"Borduitslagen", "BrdUitsl", {"Team"}};
    LaatSectieRijenWeg(db, jaar, s.bron, {&borden, 1});
    return false;
}

// A federation player of a club team the season holds no row of is written playing for none there (as a federation
// team, as a club team, or both); his other team stays.
bool BondsspelerZonderClubteamAlsGeen(db::Database& db, int jaar, const Schending& s)
{
    const std::optional<ExternLid> e = LeesExternLid(db, s.sleutel.value(0).toInt());
    if (!e)
        return false;
    // Which of his teams the season lacks, as the rule's query tells it.
    const std::vector<db::Row> zonder = db.query(L("Select ") + ZonderSeizoensClubteam(L("e.TeamBond")) + L(", ")
                                                 + ZonderSeizoensClubteam(L("e.TeamClub")) + L(" From ") + LedenExtTabel(L("e"))
                                                 + L(" Where e.LidNummer = :Lid"))
                                            .bind(L("Lid"), e->Lidnummer)
                                            .all();
    if (zonder.empty())
        return false;
    SchrijfExterneTeams(db, e->Lidnummer, jaar, zonder[0].getInt(0) ? 0 : e->TeamBond, zonder[0].getInt(1) ? 0 : e->TeamClub);
    return true;
}

Regelboek DocumentBoek()
{
    Regelboek boek;
    // The rows of a poule or club team numbered outside a season's entries: the season reads them by number up to
    // those alone, and the import refuses a record of one. What hangs on them the rules below find next.
    boek.Voeg({"PouleBuitenSeizoen", b::PouleBuitenSeizoen, nullptr, 1},
              L("Select p.Poule, p.Poule, ") + Getal(TPoulegeg::MaxPoules) + L(", ") + Bron("Poulegegevens", {{"Poule", "p.Poule"}})
                  + L(" From Poulegeg p Where p.Jaar = :Jaar And p.Poule Not Between 1 And ") + Getal(TPoulegeg::MaxPoules));
    boek.Voeg({"ClubteamBuitenSeizoen", b::ClubteamBuitenSeizoen, nullptr, 1},
              L("Select c.Team, c.Team, ") + Getal(TClubTeamGeg::MaxTeams) + L(", ") + Bron("Clubteamgegevens", {{"Team", "c.Team"}})
                  + L(" From ClubTeam c Where c.Jaar = :Jaar And c.Team Not Between 1 And ") + Getal(TClubTeamGeg::MaxTeams));
    // The board results and federation players of a club team the season holds no row of: the import knows no such
    // club team. A federation player's row is written otherwise alone, so it needs no origin.
    boek.Voeg({"BordZonderClubteam", b::BordZonderClubteam, nullptr, 1, {}, nullptr, &LaatClubteamBordenWeg},
              L("Select b.Team, b.Team, ") + Getal(TClubTeamGeg::MaxTeams) + L(", ") + Bron("Borduitslagen", {{"Team", "b.Team"}, {"Ronde", "Min(b.Ronde)"}, {"Bord", "Min(b.Bord)"}})
                  + L(" From BrdUitsl b Where b.Jaar = :Jaar And Not ") + SeizoensClubteam(L("b.Team"), L("b")) + L(" Group By b.Team"));
    boek.Voeg({"BondsspelerZonderClubteam", b::BondsspelerZonderClubteam, nullptr, 1, {}, nullptr, &BondsspelerZonderClubteamAlsGeen},
              L("Select e.LidNummer, ") + LidNaam(L("e.LidNummer")) + L(", Case When ") + ZonderSeizoensClubteam(L("e.TeamBond")) + L(" And ")
                  + ZonderSeizoensClubteam(L("e.TeamClub")) + L(" And e.TeamBond <> e.TeamClub Then e.TeamBond || ', ' || e.TeamClub When ")
                  + ZonderSeizoensClubteam(L("e.TeamBond")) + L(" Then e.TeamBond Else e.TeamClub End, ") + Getal(TClubTeamGeg::MaxTeams)
                  + L(" From ") + LedenExtTabel(L("e"))
                  + L(" Where e.Jaar = :Jaar And (")
                  + ZonderSeizoensClubteam(L("e.TeamBond")) + L(" Or ") + ZonderSeizoensClubteam(L("e.TeamClub")) + L(")"));
    boek.Voeg({"TeamZonderPoule", b::TeamZonderPoule, nullptr, 1, {}, nullptr, &TeamUitSeizoen},
              L("Select t.TeamNummer, ") + TeamNaam(L("t.TeamNummer")) + L(", coalesce(t.Poule, ''), ")
                  + Bron("Teamgegevens", {{"TeamNummer", "t.TeamNummer"}}) + L(" From TeamGeg t Where t.Jaar = :Jaar And Not ")
                  + SeizoensPoule(L("t.Poule"), L("t")));
    boek.Voeg({"ClubteamZonderPoule", b::ClubteamZonderPoule, nullptr, 1, {}, nullptr, &ClubteamZonderPouleAlsGeen},
              L("Select c.Team, c.Team, c.Poule, ") + Bron("Clubteamgegevens", {{"Team", "c.Team"}})
                  + L(" From ClubTeam c Where c.Jaar = :Jaar And coalesce(c.Poule, 0) <> 0 And Not ") + SeizoensPoule(L("c.Poule"), L("c")));
    return boek;
}

} // namespace

Regels BondsDocumentRegels()
{
    static const Regelboek boek = DocumentBoek();
    return boek.Alle();
}

bool BondsBronWeg(db::Database& db, int jaar, const QString& bron)
{
    return LaatSectieRijenWeg(db, jaar, bron, Tabellen);
}

Regels BondsRegels()
{
    static const Regelboek boek = BondsBoek();
    return boek.Alle();
}

} // namespace club::invariant
