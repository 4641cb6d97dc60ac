#include "competition/invarianten/bewijzen.h"

#include "competition/woorden/competitiecodes.h"
#include "platform/db/database.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

namespace club::invariant::bewijs {

namespace {

constexpr int Soort(WedstrijdType t) { return int(t); }
constexpr int Score(Uitslagscore s) { return int(s); }

// A number column's value as the proofs compare it: an integer that fits, else none (the row is odd).
bool Getal(const db::Query& q, int kolom, std::int32_t& uit)
{
    const std::optional<qint64> v = q.storedInteger(kolom);
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return false;
    uit = std::int32_t(*v);
    return true;
}

// The colour of a side as the rules compare it, in capitals: "W", "Z" or anything else (none, empty, longer, a
// blob: the query then decides).
enum Kleur : std::int8_t { AndereKleur = 0, Wit = 1, Zwart = 2 };

// A result row of the season, its columns as the rules read them (Score and the flags as they coalesce them).
struct Uitslag {
    std::int32_t groep, ronde, lid, soort;
    std::int32_t tegenstander; // meaningful where heeftTegenstander
    std::int32_t score;        // Coalesce(Score, 0)
    Kleur kleur;               // Upper(Kleur) as far as it is "W" or "Z"
    bool heeftTegenstander;    // LidnummerTegenstander is not NULL
    bool geenUitslag, afgebroken; // Coalesce(..., 0) <> 0

    auto Sleutel() const { return std::tie(groep, ronde, lid, soort); }
};

// Rows in the order of competition and round, and within one round by member: the rows of a competition's round.
struct Ronde {
    std::int32_t groep, ronde;
    std::size_t begin, einde;
};

template <class Rij>
std::vector<Ronde> RondenVan(const std::vector<Rij>& rijen)
{
    std::vector<Ronde> ronden;
    for (std::size_t i = 0; i < rijen.size(); ++i)
        if (ronden.empty() || ronden.back().groep != rijen[i].groep || ronden.back().ronde != rijen[i].ronde)
            ronden.push_back({rijen[i].groep, rijen[i].ronde, i, i + 1});
        else
            ronden.back().einde = i + 1;
    return ronden;
}

// The season's result rows in the order of competition, round, member and kind; `gaaf` false where a row holds
// what the proofs do not compare (a number column holding no integer, or one beyond 32 bits).
struct SeizoensUitslagen {
    bool gaaf = true;
    std::vector<Uitslag> rijen;
    std::vector<Ronde> ronden;

    // The round of competition `groep` that holds rows, or none.
    const Ronde* RondeVan(std::int32_t groep, std::int32_t ronde) const
    {
        const auto it = std::lower_bound(ronden.begin(), ronden.end(), std::make_pair(groep, ronde), [](const Ronde& r, const auto& k) {
            return std::make_pair(r.groep, r.ronde) < k;
        });
        return it != ronden.end() && it->groep == groep && it->ronde == ronde ? &*it : nullptr;
    }
    // The rows of member `lid` in round `r`.
    std::span<const Uitslag> Van(const Ronde& r, std::int32_t lid) const
    {
        const auto b = rijen.begin() + std::ptrdiff_t(r.begin), e = rijen.begin() + std::ptrdiff_t(r.einde);
        const auto van = std::lower_bound(b, e, lid, [](const Uitslag& u, std::int32_t l) { return u.lid < l; });
        auto tot = van;
        while (tot != e && tot->lid == lid)
            ++tot;
        return {van, tot};
    }
};

// The condition on the season's rows of a competitions' table that a check reads: those of its competitions
// (Voorcontrole::competities), or all. The competition is asked first: it turns most rows of the others away
// at their first columns.
QString SeizoensRijen(const Voorcontrole& v)
{
    return v.competities ? QStringLiteral(" Where Groep In ") + db::inList(*v.competities) + QStringLiteral(" And Jaar = :Jaar")
                         : QStringLiteral(" Where Jaar = :Jaar");
}

SeizoensUitslagen LeesUitslagen(const Voorcontrole& v)
{
    SeizoensUitslagen s;
    // A colour is compared as Upper(Kleur) does for the letters it can be; a blob is left to the query. The colour
    // and both flags come in one field: its lowest two bits the colour, then the flags.
    db::Query q = v.db.query(QStringLiteral(
        "Select Groep, Ronde, Lidnummer, WedstrijdType, LidnummerTegenstander, Coalesce(Score, 0), "
        "Case Kleur When 'W' Then 1 When 'w' Then 1 When 'Z' Then 2 When 'z' Then 2 Else 0 End "
        "+ 4 * (Coalesce(GeenUitslag, 0) <> 0) + 8 * (Coalesce(Afgebroken, 0) <> 0) From RndUitsl") + SeizoensRijen(v));
    q.bind(QStringLiteral("Jaar"), v.jaar);
    q.exec();
    while (q.next()) {
        Uitslag u{};
        if (!Getal(q, 0, u.groep) || !Getal(q, 1, u.ronde) || !Getal(q, 2, u.lid) || !Getal(q, 3, u.soort) || !Getal(q, 5, u.score)) {
            s.gaaf = false;
            return s;
        }
        u.heeftTegenstander = Getal(q, 4, u.tegenstander);
        if (!u.heeftTegenstander && !q.isNull(4)) {
            s.gaaf = false;
            return s;
        }
        const qint64 rest = q.integer(6);
        u.kleur = Kleur(rest & 3);
        u.geenUitslag = (rest & 4) != 0;
        u.afgebroken = (rest & 8) != 0;
        s.rijen.push_back(u);
    }
    // The rows come as they were written, round by round: most often in the order of competition and round already,
    // and then only each round's rows are sorted.
    const auto ronde = [](const Uitslag& a, const Uitslag& b) { return std::tie(a.groep, a.ronde) < std::tie(b.groep, b.ronde); };
    const auto voor = [](const Uitslag& a, const Uitslag& b) { return a.Sleutel() < b.Sleutel(); };
    if (!std::is_sorted(s.rijen.begin(), s.rijen.end(), ronde))
        std::sort(s.rijen.begin(), s.rijen.end(), voor);
    s.ronden = RondenVan(s.rijen);
    for (const Ronde& r : s.ronden) {
        const auto b = s.rijen.begin() + std::ptrdiff_t(r.begin), e = s.rijen.begin() + std::ptrdiff_t(r.einde);
        if (!std::is_sorted(b, e, voor))
            std::sort(b, e, voor);
    }
    return s;
}

// A pairing line of the season.
struct Lijn {
    std::int32_t groep, ronde, wit, zwart, soort;
};

// The season's pairing lines in the order of competition and round.
struct SeizoensIndeling {
    bool gaaf = true;
    std::vector<Lijn> lijnen;
    std::vector<Ronde> ronden;
};

SeizoensIndeling LeesIndeling(const Voorcontrole& v)
{
    SeizoensIndeling s;
    db::Query q = v.db.query(QStringLiteral(
        "Select Groep, Ronde, LidNummerWitSpeler, LidNummerZwartSpeler, WedstrijdType From Indeling") + SeizoensRijen(v));
    q.bind(QStringLiteral("Jaar"), v.jaar);
    q.exec();
    while (q.next()) {
        Lijn l{};
        if (!Getal(q, 0, l.groep) || !Getal(q, 1, l.ronde) || !Getal(q, 2, l.wit) || !Getal(q, 3, l.zwart) || !Getal(q, 4, l.soort)) {
            s.gaaf = false;
            return s;
        }
        s.lijnen.push_back(l);
    }
    const auto voor = [](const Lijn& a, const Lijn& b) { return std::tie(a.groep, a.ronde) < std::tie(b.groep, b.ronde); };
    if (!std::is_sorted(s.lijnen.begin(), s.lijnen.end(), voor))
        std::stable_sort(s.lijnen.begin(), s.lijnen.end(), voor);
    s.ronden = RondenVan(s.lijnen);
    return s;
}

// The season's participants, competition and member, sorted; its competitions' own reasons, competition and
// number, sorted. A row whose numbers are no integers matches no row of the rules' queries and is left out.
struct Deelnemers {
    std::vector<std::pair<std::int32_t, std::int32_t>> paren;
};
struct EigenRedenen {
    std::vector<std::pair<std::int32_t, std::int32_t>> paren;
};

std::vector<std::pair<std::int32_t, std::int32_t>> LeesParen(const Voorcontrole& v, const QString& sql)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> paren;
    db::Query q = v.db.query(sql);
    q.bind(QStringLiteral("Jaar"), v.jaar);
    q.exec();
    std::int32_t a = 0, b = 0;
    while (q.next())
        if (Getal(q, 0, a) && Getal(q, 1, b))
            paren.emplace_back(a, b);
    std::sort(paren.begin(), paren.end());
    return paren;
}

Deelnemers LeesDeelnemers(const Voorcontrole& v)
{
    return {LeesParen(v, QStringLiteral("Select Groep, LidNummer From LedenGrp") + SeizoensRijen(v))};
}

EigenRedenen LeesEigenRedenen(const Voorcontrole& v)
{
    return {LeesParen(v, QStringLiteral("Select Groep, RedenNr From AfwReden") + SeizoensRijen(v))};
}

// The maximum round of each of the season's competitions (0 where it has none), sorted by competition; `gaaf` false
// where a competition or its maximum is no whole number (an empty maximum is none).
struct Maxima {
    bool gaaf = true;
    std::vector<std::pair<std::int32_t, std::int32_t>> paren;
};

Maxima LeesMaxima(const Voorcontrole& v)
{
    Maxima m;
    db::Query q = v.db.query(QStringLiteral("Select Groep, MaxAantalRonden From Groepgeg") + SeizoensRijen(v));
    q.bind(QStringLiteral("Jaar"), v.jaar);
    q.exec();
    while (q.next()) {
        std::pair<std::int32_t, std::int32_t> p(0, 0);
        if (!Getal(q, 0, p.first) || (!q.isNull(1) && !Getal(q, 1, p.second))) {
            m.gaaf = false;
            return m;
        }
        m.paren.push_back(p);
    }
    std::sort(m.paren.begin(), m.paren.end());
    return m;
}

// The competitions and rounds of the season's announced absences; `gaaf` false where one is no whole number.
struct AfwezigeRonden {
    bool gaaf = true;
    std::vector<std::pair<std::int32_t, std::int32_t>> paren;
};

AfwezigeRonden LeesAfwezigeRonden(const Voorcontrole& v)
{
    AfwezigeRonden a;
    db::Query q = v.db.query(QStringLiteral("Select Groep, Ronde From AfwRonden") + SeizoensRijen(v));
    q.bind(QStringLiteral("Jaar"), v.jaar);
    q.exec();
    std::pair<std::int32_t, std::int32_t> p;
    while (q.next()) {
        if (!Getal(q, 0, p.first) || !Getal(q, 1, p.second)) {
            a.gaaf = false;
            return a;
        }
        a.paren.push_back(p);
    }
    return a;
}

// IsLidnummer as the queries test it.
bool IsLid(std::int32_t n) { return n != 0 && n > -TeamBordRedenBasis; }
bool IsPartijsoort(std::int32_t t)
{
    return t == Soort(WedstrijdType::Partij) || t == Soort(WedstrijdType::ReglementairGewonnen) || t == Soort(WedstrijdType::ReglementairVerloren);
}

} // namespace

bool UitslagPastNiet(Voorcontrole& v)
{
    const SeizoensUitslagen& s = v.Gedeeld(&LeesUitslagen);
    if (!s.gaaf)
        return false;
    const EigenRedenen* eigen = nullptr;
    for (const Uitslag& u : s.rijen) {
        const std::int32_t t = u.soort, score = u.score;
        bool past = false;
        if (t == Soort(WedstrijdType::Partij) || t == Soort(WedstrijdType::Extern))
            past = score >= Score(Uitslagscore::Verlies) && score <= Score(Uitslagscore::Winst);
        else if (t == Soort(WedstrijdType::ReglementairGewonnen))
            past = score == Score(Uitslagscore::Winst);
        else if (t == Soort(WedstrijdType::Afgezegd) || t == Soort(WedstrijdType::Oneven) || t == Soort(WedstrijdType::Vrijgesteld)
                 || t == Soort(WedstrijdType::ReglementairVerloren) || t == Soort(WedstrijdType::OverigeReden))
            past = score == Score(Uitslagscore::Verlies);
        else if (t > EigenRedenBasis && t <= EigenRedenCode(LaatsteEigenReden) && score == Score(Uitslagscore::Verlies)) {
            if (!eigen)
                eigen = &v.Gedeeld(&LeesEigenRedenen);
            past = std::binary_search(eigen->paren.begin(), eigen->paren.end(), std::make_pair(u.groep, RedenNrVanCode(t)));
        }
        if (!past)
            return false;
    }
    return true;
}

bool BeideKanten(Voorcontrole& v)
{
    const SeizoensUitslagen& s = v.Gedeeld(&LeesUitslagen);
    if (!s.gaaf)
        return false;
    const std::int32_t partij = Soort(WedstrijdType::Partij), gewonnen = Soort(WedstrijdType::ReglementairGewonnen);
    for (const Ronde& r : s.ronden)
        for (std::size_t i = r.begin; i < r.einde; ++i) {
            const Uitslag& u = s.rijen[i];
            if (!IsPartijsoort(u.soort) || !u.heeftTegenstander || !IsLid(u.tegenstander))
                continue;
            bool gevonden = false;
            for (const Uitslag& o : s.Van(r, u.tegenstander)) {
                if (!IsPartijsoort(o.soort) || !o.heeftTegenstander || o.tegenstander != u.lid || o.lid == u.lid)
                    continue;
                gevonden = true;
                if (u.lid >= o.lid)
                    continue; // told from the other side
                if (!((u.kleur == Wit && o.kleur == Zwart) || (u.kleur == Zwart && o.kleur == Wit)))
                    return false;
                if ((u.soort == partij) != (o.soort == partij) || (u.soort == gewonnen && o.soort == gewonnen))
                    return false;
                if (u.soort == partij
                    && (u.geenUitslag != o.geenUitslag || u.afgebroken != o.afgebroken
                        || (!u.geenUitslag && qint64(u.score) + o.score != Score(Uitslagscore::Winst))))
                    return false;
            }
            if (!gevonden)
                return false;
        }
    return true;
}

bool EenUitslagPerRonde(Voorcontrole& v)
{
    const SeizoensUitslagen& s = v.Gedeeld(&LeesUitslagen);
    if (!s.gaaf)
        return false;
    // The rows of one member, competition and round lie together.
    const Uitslag* vorige = nullptr;
    for (const Uitslag& u : s.rijen) {
        if (u.soort == Soort(WedstrijdType::Extern))
            continue;
        if (vorige && vorige->groep == u.groep && vorige->ronde == u.ronde && vorige->lid == u.lid)
            return false;
        vorige = &u;
    }
    return true;
}

bool UitslagZonderDeelnemer(Voorcontrole& v)
{
    const SeizoensUitslagen& s = v.Gedeeld(&LeesUitslagen);
    if (!s.gaaf)
        return false;
    // A participant of another season would do for the query too: only the season's are read, so that such a
    // result says false and the query decides.
    const auto& deelnemers = v.Gedeeld(&LeesDeelnemers).paren;
    for (const Ronde& r : s.ronden) {
        // The round's members and the competition's participants, both in the order of their numbers.
        auto d = std::lower_bound(deelnemers.begin(), deelnemers.end(), std::make_pair(r.groep, std::numeric_limits<std::int32_t>::min()));
        for (std::size_t i = r.begin; i < r.einde; ++i) {
            const std::pair<std::int32_t, std::int32_t> k(r.groep, s.rijen[i].lid);
            while (d != deelnemers.end() && *d < k)
                ++d;
            if (d == deelnemers.end() || *d != k)
                return false;
        }
    }
    return true;
}

bool TweemaalIngedeeld(Voorcontrole& v)
{
    const SeizoensIndeling& s = v.Gedeeld(&LeesIndeling);
    if (!s.gaaf)
        return false;
    // Each side that names a member once: a member named twice in a competition's round, on lines of the same
    // kind (external or not), is a breach.
    std::vector<std::pair<std::int32_t, bool>> plaatsen;
    for (const Ronde& r : s.ronden) {
        plaatsen.clear();
        for (std::size_t i = r.begin; i < r.einde; ++i) {
            const Lijn& l = s.lijnen[i];
            const bool extern_ = l.soort == Soort(WedstrijdType::Extern);
            if (IsLid(l.wit))
                plaatsen.emplace_back(l.wit, extern_);
            if (IsLid(l.zwart))
                plaatsen.emplace_back(l.zwart, extern_);
        }
        std::sort(plaatsen.begin(), plaatsen.end());
        if (std::adjacent_find(plaatsen.begin(), plaatsen.end()) != plaatsen.end())
            return false;
    }
    return true;
}

bool IndelingTegenUitslag(Voorcontrole& v)
{
    const SeizoensIndeling& ind = v.Gedeeld(&LeesIndeling);
    if (!ind.gaaf)
        return false;
    const SeizoensUitslagen& s = v.Gedeeld(&LeesUitslagen);
    if (!s.gaaf)
        return false;
    const std::int32_t extern_ = Soort(WedstrijdType::Extern);
    for (const Ronde& ir : ind.ronden) {
        const Ronde* r = s.RondeVan(ir.groep, ir.ronde);
        if (!r)
            continue; // a round without results
        for (std::size_t i = ir.begin; i < ir.einde; ++i) {
            const Lijn& l = ind.lijnen[i];
            if (l.soort == extern_)
                continue;
            const bool partij = IsLid(l.wit) && IsLid(l.zwart);
            for (const std::int32_t lid : {l.wit, l.zwart}) {
                if (!IsLid(lid))
                    continue;
                for (const Uitslag& u : s.Van(*r, lid)) {
                    if (u.soort == extern_)
                        continue;
                    bool klopt;
                    if (partij) {
                        const bool alsWit = u.lid == l.wit;
                        klopt = IsPartijsoort(u.soort) && u.heeftTegenstander && u.tegenstander == (alsWit ? l.zwart : l.wit)
                            && u.kleur == (alsWit ? Wit : Zwart);
                    } else
                        klopt = u.soort == l.soort && !(IsPartijsoort(u.soort) && u.heeftTegenstander && IsLid(u.tegenstander));
                    if (!klopt)
                        return false;
                }
                if (l.wit == l.zwart)
                    break; // the member of both sides is one member of the line
            }
        }
    }
    return true;
}

bool RondeBuitenMaximum(Voorcontrole& v)
{
    const Maxima& m = v.Gedeeld(&LeesMaxima);
    if (!m.gaaf)
        return false;
    // A round of a competition the season holds lies from 1 to its maximum, where it has one.
    const auto binnen = [&m](std::int32_t groep, std::int32_t ronde) {
        const auto it = std::lower_bound(m.paren.begin(), m.paren.end(), std::make_pair(groep, std::numeric_limits<std::int32_t>::min()));
        return it == m.paren.end() || it->first != groep || (ronde >= 1 && (it->second <= 0 || ronde <= it->second));
    };
    const SeizoensUitslagen& s = v.Gedeeld(&LeesUitslagen);
    if (!s.gaaf)
        return false;
    for (const Ronde& r : s.ronden)
        if (!binnen(r.groep, r.ronde))
            return false;
    const SeizoensIndeling& ind = v.Gedeeld(&LeesIndeling);
    if (!ind.gaaf)
        return false;
    for (const Ronde& r : ind.ronden)
        if (!binnen(r.groep, r.ronde))
            return false;
    const AfwezigeRonden& a = v.Gedeeld(&LeesAfwezigeRonden);
    return a.gaaf && std::all_of(a.paren.begin(), a.paren.end(), [&](const auto& p) { return binnen(p.first, p.second); });
}

bool OnevenMetTegenstander(Voorcontrole& v)
{
    const SeizoensUitslagen& s = v.Gedeeld(&LeesUitslagen);
    if (!s.gaaf)
        return false;
    for (const Ronde& r : s.ronden)
        for (std::size_t i = r.begin; i < r.einde; ++i) {
            const Uitslag& u = s.rijen[i];
            if (u.soort != Soort(WedstrijdType::Oneven) || !u.heeftTegenstander || !IsLid(u.tegenstander))
                continue;
            for (const Uitslag& o : s.Van(r, u.tegenstander))
                if (IsPartijsoort(o.soort) && o.heeftTegenstander && IsLid(o.tegenstander) && o.tegenstander != u.lid)
                    return false;
        }
    return true;
}

} // namespace club::invariant::bewijs
