// The meeting, cycle and colour rules of the pairing, over the members' values in memory.
#include "regels.h"

#include "competition/ronden.h"

#include <cstdlib>

namespace club::pairing {

namespace {
// Answers who met whom, and which colour a member is due, by walking results held in memory by
// list position and round. Public questions by member number go through Index, and round lookups
// go through U, which hands back this empty result for a missing member or round, so the loops
// need no bounds checks. The two colour choosers build on these walks; a false return from them
// means that no acceptable colour was found, and the caller then has no colour to use.
const Uitslag GeenUitslag{};
const QString Wit = QStringLiteral("W");
const QString Zwart = QStringLiteral("Z");
} // namespace

// Positions are recorded once here, so after members are reordered or added a new object is needed
// before Index can be relied on.
Regels::Regels(const Instellingen& inst, const std::vector<Lid>& werk) : inst_(inst), werk_(werk)
{
    index_.reserve(werk.size());
    for (int i = int(werk.size()) - 1; i >= 0; --i)
        index_[werk[size_t(i)].Lidnummer] = i; // the first place wins, as a walk from the top finds it
}

int Regels::Index(int lidnummer) const
{
    auto it = index_.find(lidnummer);
    return it == index_.end() ? -1 : it->second;
}

// The result is a reference, which is why the fallback is a constant that outlives the call. A
// member's results may stop before the round asked for, and that also gives the empty result.
const Uitslag& Regels::U(int index, int ronde) const
{
    if (index < 0 || index >= int(werk_.size()) || ronde < 0)
        return GeenUitslag;
    const auto& u = werk_[size_t(index)].uitslagen;
    return ronde < int(u.size()) ? u[size_t(ronde)] : GeenUitslag;
}

// Computes black games minus white games: 7 games with 3 white gives 7 - 6 = 1, so a positive
// balance means white is due. A member without standings counts as balanced.
int Regels::Kleursaldo(int lidnummer) const
{
    const int i = Index(lidnummer);
    if (i < 0 || !werk_[size_t(i)].stand)
        return 0;
    const Stand& s = *werk_[size_t(i)].stand;
    if (inst_.groep.KleurExternMeetellen)
        return (s.AantalIntPartijen + s.AantalExtPartijen) - 2 * (s.AantalMetWit + s.AantalExtMetWit);
    return s.AantalIntPartijen - 2 * s.AantalMetWit;
}

// Looks from the first round of the cycle up to, but not including, `ronde`, so a pairing already
// stored for that round does not count.
bool Regels::GespeeldinCyclus(int witIndex, int lid2, int ronde) const
{
    const int eerste = EersteRondeVanCyclus(inst_.groep, Cyclus(inst_.groep, ronde));
    for (int r = eerste; r <= ronde - 1; ++r) {
        const Uitslag& u = U(witIndex, r);
        if (u.Wedstrijd == soort::Partij && u.Tegenstander == lid2)
            return true;
    }
    return false;
}

int Regels::AantalRondenSindsVorigeOntmoeting(int witIndex, int lid2) const
{
    const int h = inst_.HuidigeRonde();
    for (int r = h; r >= 1; --r) {
        const Uitslag& u = U(witIndex, r);
        // The current round counts as 1: with current round 10 and a meeting in round 7 the answer
        // is 4. Zero is thus free to mean that they never met.
        if (u.Wedstrijd == soort::Partij && u.Tegenstander == lid2)
            return h - r + 1;
    }
    return 0;
}

int Regels::AantalPartijenSindsVorigeOntmoeting(int witIndex, int lid2) const
{
    int teller = 1;
    for (int r = inst_.HuidigeRonde(); r >= 1; --r) {
        const Uitslag& u = U(witIndex, r);
        // Byes and absences do not add to the distance, but a win by default does, and it also
        // counts as a meeting when the opponent matches.
        if (u.Wedstrijd != soort::Partij && u.Wedstrijd != soort::ReglementairGewonnen)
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
    for (int r = 1; r <= inst_.groep.LaatstIngevoerdeRonde; ++r) {
        const Uitslag& u = U(i, r);
        // Rounds run upwards, so colour and round end up as those of the last meeting. White in
        // round 2 and black in round 5 give count 2, balance 0, black, round 5. This balance adds
        // for white, the opposite sign of Kleursaldo.
        if (u.Wedstrijd == soort::Partij && u.Tegenstander == lid2 && lid2 != 0) {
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
    if (max <= 0 || inst_.groep.LaatstIngevoerdeRonde < max)
        return false;
    int teller = 0;
    for (int r = inst_.groep.LaatstIngevoerdeRonde; r >= 1; --r) {
        const Uitslag& u = U(index, r);
        // Rounds without a colour are skipped and do not break the series: with a maximum of 3,
        // white, bye, white, white still reaches it.
        if (u.Kleur.isEmpty())
            continue;
        if (u.Wedstrijd == soort::Extern) {
            if (!inst_.groep.KleurExternMeetellen)
                continue;
        } else if (u.Wedstrijd != soort::Partij) {
            continue;
        }
        if (u.Kleur != kleur)
            return false;
        if (++teller >= max)
            return true;
    }
    return false;
}

// Only internal games count here, even when external colours are included in the balance. Without
// one, `kleur` keeps the caller's value.
bool Regels::BepaalLaatsteKleur(int index, QString& kleur) const
{
    for (int r = inst_.groep.LaatstIngevoerdeRonde; r >= 1; --r) {
        const Uitslag& u = U(index, r);
        if (u.Wedstrijd == soort::Partij) {
            kleur = u.Kleur;
            return true;
        }
    }
    return false;
}

// Finds the latest round in which both played with different colours and gives the first member's
// colour there. On false, `kleur` may still hold a colour from an unmatched round, so it is usable
// only after true.
bool Regels::BepaalLaatsteVerschillendeKleur(int index1, int index2, QString& kleur) const
{
    kleur.clear();
    for (int r = inst_.groep.LaatstIngevoerdeRonde; r >= 1; --r) {
        const Uitslag& a = U(index1, r);
        if (a.Wedstrijd != soort::Partij)
            continue;
        kleur = a.Kleur;
        const Uitslag& b = U(index2, r);
        if (b.Wedstrijd == soort::Partij && b.Kleur != a.Kleur)
            return true;
    }
    return false;
}

// The colour chosen is for `lidNr`. Where white is the outcome `k.kleur` is sometimes left
// untouched, so the caller must pass it in with its starting colour.
bool Regels::BepaalKleur(int lidNr, int tegenSpeler, const Passtand& pas, Kleurkeuze& k) const
{
    const int a = Kleursaldo(lidNr);
    const int c = Kleursaldo(tegenSpeler);
    const int m = inst_.groep.MaxKleurSaldo;
    const bool grens = m > 0 && pas.MetBeperkingen;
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
    // Only one balance at the limit decides alone: with a limit of 2, balances 2 and 1 give
    // `lidNr` white, while 1 and 2 give black.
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
    // Below the limit the member with relatively more white games gets black, and `vast` is not
    // set, so the choice stays open.
    if (a < c)
        k.kleur = Zwart;
    else if (a == c && pas.ZwartVoorHoogste)
        k.kleur = Zwart;
    return true;
}

// Both ends are included and clipped to the list.
int Regels::AantalIngedeeld(const Indeling& indeling, int van, int tot) const
{
    int n = 0;
    for (int i = std::max(van, 0); i <= tot && i < int(werk_.size()); ++i)
        if (indeling.Ingedeeld(werk_[size_t(i)].Lidnummer))
            ++n;
    return n;
}

// Works down from absolute to strong to mild preferences, so the order of the tests matters. `p`
// and `q` index both the preferences and the member list, which must therefore be in the same
// order.
bool Regels::BepaalKleurBijPuntenGroepen(int p, int q, const Passtand& pas, const std::vector<KleurVoorkeur>& vk,
                                         PuntenGroep& g, const Indeling& indeling, Kleurkeuze& k) const
{
    static const KleurVoorkeur geen;
    const KleurVoorkeur& P = p >= 0 && p < int(vk.size()) ? vk[size_t(p)] : geen;
    const KleurVoorkeur& Q = q >= 0 && q < int(vk.size()) ? vk[size_t(q)] : geen;
    const bool groepsregels = g.KleurVoorkeur && pas.MetBeperkingen;
    // Reverses p's colour from the last round in which the two differed: white then becomes black
    // now, and black leaves the starting colour.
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
    if (P.voorkeur != Q.voorkeur) {
        k.vast = true;
        if (P.voorkeur == Zwart)
            k.kleur = Zwart;
        return true;
    }
    // From here both want the same colour, so one of them must give way, and two absolute wishes
    // are refused while restrictions apply.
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
        // q gets the shared wish, so p takes the opposite: both wanting white makes p black.
        if (P.voorkeur == Wit)
            k.kleur = Zwart;
        return true;
    }
    if (P.sterk && Q.sterk) {
        // The permitted imbalance is used up in the caller's group on every such call, so trying
        // the same pair twice costs two.
        if (inst_.MethodeHelftPlus1() && g.KleurOnbalans > 0 && P.voorkeur == g.LangsteVoorkeurKleur) {
            --g.KleurOnbalans;
            return afwisselen();
        }
        g.AantalIngedeeldInPuntengroep = AantalIngedeeld(indeling, g.StartPuntengroep, g.Einde());
        // Under the group rules two strong wishes clash only acceptably in a group of at least 4
        // with members still unpaired: 4 paired out of 6 passes, a group of 3 never does.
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
