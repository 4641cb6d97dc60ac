// The meeting, cycle and colour rules of the pairing, over the members' values in memory.
#include "regels.h"

#include "competition/woorden/cycli.h"

#include <algorithm>
#include <cstdlib>

namespace club::pairing {

namespace {
// U returns a reference, so a place or round outside the stored results needs an object that
// outlives the call; this is it.
const Uitslag GeenUitslag{};
const QString Wit = QStringLiteral("W");
const QString Zwart = QStringLiteral("Z");
} // namespace

// The tables for places, balances and meetings are built once here, while inst and werk are kept
// by reference. Both must outlive this object, and reordering or changing werk afterwards leaves
// the tables describing the old list.
Regels::Regels(const Instellingen& inst, const std::vector<Lid>& werk) : inst_(inst), werk_(werk)
{
    const int n = int(werk.size());
    if (n == 0)
        return;
    // The index is a direct table over the range of member numbers: numbers 101, 105 and 108 give
    // eight entries with 101 at entry 0, and the gaps stay -1. Its size follows the spread of the
    // numbers, not the count of members.
    int laagste = werk[0].Lidnummer, hoogste = laagste;
    for (const Lid& l : werk) {
        laagste = std::min(laagste, l.Lidnummer);
        hoogste = std::max(hoogste, l.Lidnummer);
    }
    laagste_ = laagste;
    index_.assign(size_t(hoogste - laagste) + 1, -1);
    for (int i = n - 1; i >= 0; --i)
        index_[size_t(werk[size_t(i)].Lidnummer - laagste)] = i; // the first place wins, as a walk from the top finds it
    saldo_.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        const auto& s = werk[size_t(i)].stand;
        if (!s)
            continue;
        // Games minus twice the white games is black minus white: 7 games with 3 whites give 7 - 6
        // = 1, one black too many. A member without a stand was skipped above and keeps 0.
        saldo_[size_t(i)] = inst_.groep.KleurExternMeetellen
            ? (s->AantalIntPartijen + s->AantalExtPartijen) - 2 * (s->AantalMetWit + s->AantalExtMetWit)
            : s->AantalIntPartijen - 2 * s->AantalMetWit;
    }
    // Only the entered rounds before the round paired count as meetings: a round whose results are
    // stored, paired or printed again, is no earlier meeting of its own pairs.
    paren_.assign(size_t(n) * size_t(n), Ontmoeting{});
    for (int i = 0; i < n; ++i) {
        for (int r = 1; r <= LaatsteOntmoetingsRonde(); ++r) {
            const Uitslag& u = U(i, r);
            if (u.Wedstrijd != WedstrijdType::Partij || u.Tegenstander == 0)
                continue;
            // An opponent who is not in the work list has no column. Such meetings are left out of
            // the table, and the queries below find them by walking the rounds instead.
            const int j = Index(u.Tegenstander);
            if (j < 0)
                continue;
            // Row i is filled from member i's own results only; the mirrored cell comes from the
            // opponent's results when that row has its turn. Rounds run upwards, so the last write
            // leaves the latest round and colour.
            Ontmoeting& o = paren_[size_t(i) * size_t(n) + size_t(j)];
            ++o.aantal;
            o.laatste = short(r);
            o.kleur = u.Kleur.isEmpty() ? 0 : char(u.Kleur[0].toLatin1());
            o.saldo += u.Kleur == Wit ? 1 : -1;
        }
    }
}

// With round 7 entered and round 5 paired the limit is 4; with round 3 entered and round 9 paired
// it is 3.
int Regels::LaatsteOntmoetingsRonde() const
{
    return std::min(inst_.groep.LaatstIngevoerdeRonde, inst_.IndelingsRonde - 1);
}

// A number below the range, above it or in a gap gives -1, and so does every number when the work
// list is empty.
int Regels::Index(int lidnummer) const
{
    const long k = long(lidnummer) - laagste_;
    return k < 0 || k >= long(index_.size()) ? -1 : index_[size_t(k)];
}

// Null means that one of the two has no place in the work list, not that they never met; a pair
// without meetings has an entry with aantal 0.
const Regels::Ontmoeting* Regels::Paar(int i, int j) const
{
    const int n = int(werk_.size());
    if (i < 0 || j < 0 || i >= n || j >= n)
        return nullptr;
    return &paren_[size_t(i) * size_t(n) + size_t(j)];
}

const Uitslag& Regels::U(int index, int ronde) const
{
    if (index < 0 || index >= int(werk_.size()) || ronde < 0)
        return GeenUitslag;
    const auto& u = werk_[size_t(index)].uitslagen;
    return ronde < int(u.size()) ? u[size_t(ronde)] : GeenUitslag;
}

int Regels::Kleursaldo(int lidnummer) const
{
    const int i = Index(lidnummer);
    return i < 0 ? 0 : saldo_[size_t(i)];
}

// The walk starts at the first round of the cycle that holds `ronde` and stops one round before
// it, so a result already stored for `ronde` itself does not count. The opponent is matched by
// member number and need not be in the work list.
bool Regels::GespeeldinCyclus(int witIndex, int lid2, int ronde) const
{
    const int eerste = EersteRondeVanCyclus(inst_.groep.MaxAantalRonden, inst_.groep.AantalCycli,
                                            Cyclus(inst_.groep.MaxAantalRonden, inst_.groep.AantalCycli, ronde));
    for (int r = eerste; r <= ronde - 1; ++r) {
        const Uitslag& u = U(witIndex, r);
        if (u.Wedstrijd == WedstrijdType::Partij && u.Tegenstander == lid2)
            return true;
    }
    return false;
}

int Regels::AantalRondenSindsVorigeOntmoeting(int witIndex, int lid2) const
{
    const int h = inst_.HuidigeRonde();
    // The distance includes both ends: with HuidigeRonde 10 and a last meeting in round 8 the
    // answer is 3. Zero is left free to mean that they never met, which callers must test before
    // comparing with a limit.
    if (const Ontmoeting* o = Paar(witIndex, Index(lid2)))
        return o->aantal > 0 ? h - o->laatste + 1 : 0;
    for (int r = h; r >= 1; --r) {
        const Uitslag& u = U(witIndex, r);
        if (u.Wedstrijd == WedstrijdType::Partij && u.Tegenstander == lid2)
            return h - r + 1;
    }
    return 0;
}

int Regels::AantalPartijenSindsVorigeOntmoeting(int witIndex, int lid2) const
{
    // Counts in games of this member instead of rounds. If the latest round was a game against
    // another, the one before had no game and the one before that was against lid2, the answer is
    // 2. A ReglementairGewonnen round counts as a game and as a meeting.
    int teller = 1;
    for (int r = inst_.HuidigeRonde(); r >= 1; --r) {
        const Uitslag& u = U(witIndex, r);
        if (u.Wedstrijd != WedstrijdType::Partij && u.Wedstrijd != WedstrijdType::ReglementairGewonnen)
            continue;
        if (u.Tegenstander == lid2)
            return teller;
        ++teller;
    }
    return 0;
}

Regels::Ontmoetingen Regels::EerderGespeeld(int lid1, int lid2) const
{
    Ontmoetingen o;
    const int i = Index(lid1);
    if (i < 0)
        return o;
    if (const Ontmoeting* p = Paar(i, Index(lid2))) {
        o.aantal = p->aantal;
        o.ronde = p->laatste;
        o.kleursaldo = p->saldo;
        // Without a recorded colour the string stays empty, so a caller comparing it with "W" or
        // "Z" matches neither.
        if (p->kleur)
            o.kleur = p->kleur == 'W' ? Wit : Zwart;
        return o;
    }
    for (int r = 1; r <= LaatsteOntmoetingsRonde(); ++r) {
        const Uitslag& u = U(i, r);
        // Opponent number 0 is never taken as a meeting, in line with the table built in the
        // constructor.
        if (u.Wedstrijd == WedstrijdType::Partij && u.Tegenstander == lid2 && lid2 != 0) {
            ++o.aantal;
            o.kleur = u.Kleur;
            o.kleursaldo += u.Kleur == Wit ? 1 : -1;
            o.ronde = r;
        }
    }
    return o;
}

bool Regels::MaxAantalKeerZelfdeKleur(int index, const QString& kleur) const
{
    const int max = inst_.groep.MaxAantalZelfdeKleur;
    // A limit of 0 or less turns the rule off, and fewer entered rounds than the limit cannot hold
    // a run that long.
    if (max <= 0 || inst_.groep.LaatstIngevoerdeRonde < max)
        return false;
    int teller = 0;
    for (int r = inst_.groep.LaatstIngevoerdeRonde; r >= 1; --r) {
        const Uitslag& u = U(index, r);
        if (u.Kleur.isEmpty())
            continue;
        // Rounds that do not count are passed over without ending the run: with a limit of 3,
        // black, absent, black, black is still a run of three. The first counted game in the other
        // colour ends it.
        if (u.Wedstrijd == WedstrijdType::Extern) {
            if (!inst_.groep.KleurExternMeetellen)
                continue;
        } else if (u.Wedstrijd != WedstrijdType::Partij) {
            continue;
        }
        if (u.Kleur != kleur)
            return false;
        if (++teller >= max)
            return true;
    }
    return false;
}

// On false `kleur` keeps the value the caller gave it.
bool Regels::BepaalLaatsteKleur(int index, QString& kleur) const
{
    for (int r = inst_.groep.LaatstIngevoerdeRonde; r >= 1; --r) {
        const Uitslag& u = U(index, r);
        if (u.Wedstrijd == WedstrijdType::Partij) {
            kleur = u.Kleur;
            return true;
        }
    }
    return false;
}

// Finds the latest round in which both played a game with different colours and gives index1's
// colour in it. On false `kleur` may still hold a colour from an older game of index1, so it may
// be read only after true.
bool Regels::BepaalLaatsteVerschillendeKleur(int index1, int index2, QString& kleur) const
{
    kleur.clear();
    for (int r = inst_.groep.LaatstIngevoerdeRonde; r >= 1; --r) {
        const Uitslag& a = U(index1, r);
        if (a.Wedstrijd != WedstrijdType::Partij)
            continue;
        kleur = a.Kleur;
        const Uitslag& b = U(index2, r);
        if (b.Wedstrijd == WedstrijdType::Partij && b.Kleur != a.Kleur)
            return true;
    }
    return false;
}

// k.kleur is the colour of lidNr. The branches that give white leave it untouched, so the caller
// must pass a fresh Kleurkeuze, which starts at "W". False means that the balances forbid the
// pair.
bool Regels::BepaalKleur(int lidNr, int tegenSpeler, const Passtand& pas, Kleurkeuze& k) const
{
    const int a = Kleursaldo(lidNr);
    const int c = Kleursaldo(tegenSpeler);
    const int m = inst_.groep.MaxKleurSaldo;
    const bool grens = m > 0 && pas.MetBeperkingen;
    // With a limit of 2, balances 2 and -2 fix white for lidNr and -2 and 2 fix black. Balances 2
    // and 2 pass both tests and are refused.
    if (grens && std::abs(a) >= m && std::abs(c) >= m) {
        if (a > 0 && c < 0) {
            k.vast = true;
            return true;
        }
        if (a < 0 && c > 0) {
            k.kleur = Zwart;
            k.vast = true;
            return true;
        }
        return false; // both need the same colour
    }
    if (grens && std::abs(a) >= m) {
        k.kleur = a >= m ? Wit : Zwart;
        k.vast = true;
        return true;
    }
    if (grens && std::abs(c) >= m) {
        k.kleur = c >= m ? Zwart : Wit;
        k.vast = true;
        return true;
    }
    // Below the limits the one with fewer blacks gets black: -1 against 1 gives "Z". `vast` is not
    // set here, so a later rule may still turn the colours.
    if (a < c)
        k.kleur = Zwart;
    else if (a == c && pas.ZwartVoorHoogste)
        k.kleur = Zwart;
    return true;
}

int Regels::AantalIngedeeld(const std::vector<int>& telling, int van, int tot) const
{
    int n = 0;
    for (int i = std::max(van, 0); i <= tot && i < int(telling.size()); ++i)
        if (telling[size_t(i)] > 0)
            ++n;
    return n;
}

std::vector<int> Regels::Telling(const Indeling& indeling) const
{
    std::vector<int> t(werk_.size(), 0);
    for (const Regel& r : indeling.regels)
        for (int lid : {r.Witspeler, r.ZwartSpeler}) {
            const int i = lid > 0 ? Index(lid) : -1;
            if (i >= 0)
                ++t[size_t(i)];
        }
    return t;
}

// k.kleur is p's colour and must come in as "W". The cases run from no preference through
// different preferences to equal ones, and those from absolute through strong to weak; each case
// relies on the earlier ones having returned.
bool Regels::BepaalKleurBijPuntenGroepen(int p, int q, const Passtand& pas, const std::vector<KleurVoorkeur>& vk,
                                         PuntenGroep& g, const std::vector<int>& telling, Kleurkeuze& k) const
{
    static const KleurVoorkeur geen;
    const KleurVoorkeur& P = p >= 0 && p < int(vk.size()) ? vk[size_t(p)] : geen;
    const KleurVoorkeur& Q = q >= 0 && q < int(vk.size()) ? vk[size_t(q)] : geen;
    const bool groepsregels = g.KleurVoorkeur && pas.MetBeperkingen;
    // Gives p the opposite of its colour in the latest round where the two had different colours.
    // Without such a round black goes to p if the highest begins with black or p prefers it.
    auto afwisselen = [&] {
        QString kleur;
        if (BepaalLaatsteVerschillendeKleur(p, q, kleur)) {
            if (kleur == Wit)
                k.kleur = Zwart;
        } else if (pas.ZwartVoorHoogste || P.voorkeur == Zwart) {
            k.kleur = Zwart;
        }
        k.vast = true;
        return true;
    };

    if (P.voorkeur.isEmpty() && Q.voorkeur.isEmpty()) {
        k.vast = true;
        if (pas.ZwartVoorHoogste)
            k.kleur = Zwart;
        return true;
    }
    if (P.voorkeur.isEmpty() && Q.voorkeur == Wit)
        return false;
    // Both get their wish here: p's black if it wants that, otherwise white for p, which also
    // leaves black for a q that wants it. Below this point both want the same colour.
    if (P.voorkeur != Q.voorkeur) {
        k.vast = true;
        if (P.voorkeur == Zwart)
            k.kleur = Zwart;
        return true;
    }
    // In the pass without limits two absolute preferences fall through to the next case, where p's
    // wish wins.
    if (P.absoluut && Q.absoluut && pas.MetBeperkingen)
        return false;
    if (P.absoluut) {
        if (groepsregels && Q.sterk)
            return false;
        k.vast = true;
        if (P.voorkeur == Zwart)
            k.kleur = Zwart;
        return true;
    }
    if (Q.absoluut) {
        if (groepsregels && P.sterk)
            return false;
        k.vast = true;
        if (P.voorkeur == Wit)
            k.kleur = Zwart;
        return true;
    }
    if (P.sterk && Q.sterk) {
        // Every call that ends here uses up one of the group's surplus, also if the caller then
        // drops the pair.
        if (inst_.MethodeHelftPlus1() && g.KleurOnbalans > 0 && P.voorkeur == g.LangsteVoorkeurKleur) {
            --g.KleurOnbalans;
            return afwisselen();
        }
        g.AantalIngedeeldInPuntengroep = AantalIngedeeld(telling, g.StartPuntengroep, g.Einde());
        // Strong against strong is refused once the whole group stands in the pairing, or when the
        // group has fewer than four members.
        if (groepsregels && (g.AantalIngedeeldInPuntengroep >= g.AantalInPuntengroep || g.AantalInPuntengroep < 4))
            return false;
        return afwisselen();
    }
    if (P.sterk) {
        k.vast = true;
        if (P.voorkeur == Zwart)
            k.kleur = Zwart;
        return true;
    }
    if (Q.sterk) {
        k.vast = true;
        if (P.voorkeur == Wit)
            k.kleur = Zwart;
        return true;
    }
    if (groepsregels)
        return false;
    return afwisselen();
}

} // namespace club::pairing
