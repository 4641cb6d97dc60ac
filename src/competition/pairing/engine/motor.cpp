// The pairing engine: the shared placement steps (bye, placing a member, searching an opponent,
// undoing a pair), the list-order, random, round-robin, score-group and 1-n methods, the sub-group
// pairing and the dispatch of "Maak Indeling".
//
// Every loop is bounded: a pass gives up after N x N steps, the opponent search moves in one direction
// (reversed at most once), and the group walks stop at the ends of the work list. A candidate that a
// rule refuses is taken out of the line again, and a line without its black is removed when a search
// fails, so no refused pair can survive into the result.
#include "motor.h"

#include "competition/woorden/cycli.h"
#include "regels.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <unordered_set>

namespace club::pairing {

// Draws a number from van up to and including tot. With van 1 and tot 6, bereik is 6, x % bereik
// runs from 0 to 5 and the result from 1 to 6.
int ZaadRandom::Trek(int van, int tot)
{
    // A range of one number or none gives van without asking the generator, so such a draw does
    // not shift the numbers that later draws get.
    if (tot <= van)
        return van;
    // Plain rejection sampling: the same seed gives the same numbers with every standard library.
    const std::uint64_t bereik = std::uint64_t(tot - van) + 1;
    // The largest multiple of bereik that fits. Values from there up are drawn again, because they
    // would make the low remainders more likely. If the generator ran from 0 to 9 with bereik 4,
    // the bound would be 9 - 1 = 8: 0 to 7 count, 8 and 9 are redrawn.
    const std::uint64_t grens = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bereik;
    std::uint64_t x;
    do
        x = gen_();
    while (x >= grens);
    return van + int(x % bereik);
}

namespace {

const QString MotorWit = QStringLiteral("W");
const QString MotorZwart = QStringLiteral("Z");

// The score-group pass that keeps the colour limits backtracks over the groups; when it has not found a
// pairing after this many steps per member it will not find one, and the second pass (without the
// limits) pairs the round. Every other search runs to its square bound.
constexpr long StappenPerLidEerstePas = 30;

// One key for a pair in either order: the smaller number goes to the high half, so (7, 3) and (3,
// 7) both give 3 in the high and 7 in the low 32 bits.
std::uint64_t PaarSleutel(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    // The step through 32 bits without sign keeps the low half from spilling over the high half
    // when a number is negative.
    return (std::uint64_t(std::uint32_t(a)) << 32) | std::uint32_t(b);
}

// A member without a registration counts as code 0, and ClearIndeling treats codes above 0 as a
// registration to keep.
int CodeVan(const std::unordered_map<int, Registratie>& reg, int lid)
{
    auto it = reg.find(lid);
    return it == reg.end() ? 0 : it->second.code;
}

// Clearing the mark belongs to the swap. Slotronde walks over the whole pairing after every
// sub-group that succeeds, and a mark left behind would turn the colours of an earlier sub-group
// back again.
void WisselKleuren(Regel& r)
{
    r.markering = Markering::Geen;
    std::swap(r.Witspeler, r.ZwartSpeler);
}

// One run of one method over one work list.
class Run {
public:
    // The input, the pairing, the messages and the random source are held by reference and must
    // outlive the run. The work list is taken over, and from then on members are addressed by
    // their place in it.
    Run(const Instellingen& inst, std::vector<Lid> werk, const Invoer& invoer, Indeling& ind, Melder& melder,
        RandomBron& random, bool perSubgroep, int subgroep)
        : inst_(inst), werk_(std::move(werk)), regels_(inst_, werk_), invoer_(invoer), ind_(ind), melder_(melder),
          random_(random), perSubgroep_(perSubgroep), subgroep_(subgroep)
    {
        for (const VerbodenPaar& p : invoer.verboden)
            verboden_.insert(PaarSleutel(p.Lid1, p.Lid2));
        // Clearing decides by sub-group and participant row; the members of the run know both.
        registraties_ = invoer.registraties;
        // The members come from the whole input and not from the work list, so lines of other
        // sub-groups can be judged in Clear too. The index operator makes an entry for a member
        // who had no registration.
        for (const Lid& l : invoer.leden) {
            if (!l.deelname)
                continue;
            Registratie& r = registraties_[l.Lidnummer];
            r.heeftDeelname = true;
            r.Subgroep = l.deelname->Subgroep;
        }
        pas_.ZwartVoorHoogste = HoogsteBegintMetZwart(inst_.groep.KleurHoogsteSpeler);
        // Lines that are present before the run starts belong to others, such as earlier
        // sub-groups or lines entered by hand. Clear does not take them off as lines of this run.
        eigenVanaf_ = Rijen();
        Herbouw();
        // A member's colour run does not change during a run: asked once per member.
        for (int i = 0; i < N(); ++i) {
            maxWit_.push_back(regels_.MaxAantalKeerZelfdeKleur(i, MotorWit));
            maxZwart_.push_back(regels_.MaxAantalKeerZelfdeKleur(i, MotorZwart));
        }
    }

    Uitkomst IndelenOpRanglijst();
    Uitkomst IndelenRandom();
    Uitkomst IndelenOpHelftPlus1();
    Uitkomst IndelenOpLaatste();
    Uitkomst IndelenOpStartwaarde(Resultaat& res);
    bool GeefOneven(); // the whole round's bye before the sub-groups

    // Steps taken over all passes of this run. The caller reads it after the routine has ended.
    long pogingen = 0;
    const std::vector<Lid>& werk() const { return werk_; }

private:
    int N() const { return int(werk_.size()); }
    // A place outside the list gives 0, which stands for nobody throughout the run.
    int LidNr(int i) const { return i >= 0 && i < N() ? werk_[size_t(i)].Lidnummer : 0; }
    // Who stands in the pairing is counted per work-list place as lines come and go, so that the
    // questions "is he paired" and "how many are left" cost nothing in the inner loops.
    bool Ingedeeld(int i) const { return i >= 0 && i < N() && telling_[size_t(i)] > 0; }
    int Ongeplaatst() const { return N() - geplaatst_; }
    // Adjusts the count of one member and changes geplaatst_ only when that count crosses zero:
    // from 0 to 1 adds one, from 1 to 2 adds nothing, from 1 to 0 takes one off. Number 0 and
    // members outside the work list are passed over.
    void Tel(int lid, int delta)
    {
        const int i = lid > 0 ? regels_.Index(lid) : -1;
        if (i < 0)
            return;
        int& t = telling_[size_t(i)];
        const bool voor = t > 0;
        t += delta;
        geplaatst_ += int(t > 0) - int(voor);
    }
    // Counts everything anew from the lines. Needed after ind_ was changed without Voeg, Haal or
    // ZetZwart, as ClearIndeling does.
    void Herbouw()
    {
        telling_ = regels_.Telling(ind_);
        geplaatst_ = int(std::count_if(telling_.begin(), telling_.end(), [](int t) { return t > 0; }));
    }
    // Adding, removing and filling a line go through Voeg, Haal and ZetZwart, because these keep
    // telling_ and geplaatst_ in step with the lines. A direct change of a player in a line would
    // leave Ingedeeld and Ongeplaatst with wrong answers.
    void Voeg(const Regel& r)
    {
        ind_.regels.push_back(r);
        Tel(r.Witspeler, 1);
        Tel(r.ZwartSpeler, 1);
    }
    // Needs at least one line, so the callers test the number of lines first.
    void Haal()
    {
        Tel(ind_.regels.back().Witspeler, -1);
        Tel(ind_.regels.back().ZwartSpeler, -1);
        ind_.regels.pop_back();
    }
    // Replaces the black of a line: the old one is counted out before the new one is counted in.
    // With lid 0 the line is left waiting for a black.
    void ZetZwart(Regel& r, int lid)
    {
        Tel(r.ZwartSpeler, -1);
        r.ZwartSpeler = lid;
        Tel(lid, 1);
    }
    int Rijen() const { return int(ind_.regels.size()); }
    // Lines below aantalVast_ stand outside the search, such as the bye given before the pass.
    // When nothing lies above that bound the call does nothing, so callers may ask for it without
    // a test.
    void VerwijderLaatste()
    {
        if (Rijen() > aantalVast_)
            Haal();
    }
    void Clear()
    {
        // Per sub-group the clearing goes by the members' sub-group, and a member carried over from an
        // earlier sub-group is of none that is paired now: what this run made goes first, whoever is
        // on it, so that neither a line waiting for its black nor a pair of carried-over members stays.
        if (perSubgroep_)
            while (Rijen() > eigenVanaf_)
                Haal();
        ClearIndeling(inst_, registraties_, perSubgroep_ ? subgroep_ : 0, ind_);
        // ClearIndeling removes and rewrites lines directly, so the counts are made again, and the
        // start of this run's own lines is set to the new end.
        Herbouw();
        eigenVanaf_ = Rijen();
        nieuweRegel_ = true;
    }
    void Wissel() // the colour tie-break turns after every pair when the competition asks for it
    {
        if (KleurHoogsteWisselt(inst_.groep.KleurHoogsteSpeler))
            pas_.ZwartVoorHoogste = !pas_.ZwartVoorHoogste;
    }
    // A method that ends with members unpaired, or with a line that still waits for its black, has
    // not paired the round. Per sub-group one member may stay over for the next sub-group.
    void Controleer()
    {
        if (indelingMogelijk_ && Ongeplaatst() > (perSubgroep_ ? 1 : 0))
            indelingMogelijk_ = false;
        // The bye also has no black, but its Wedstrijd is not Partij, so it does not count as a
        // line that still waits.
        for (int i = eigenVanaf_; i < Rijen() && indelingMogelijk_; ++i) {
            const Regel& r = ind_.regels[size_t(i)];
            if (r.Wedstrijd == WedstrijdType::Partij && r.ZwartSpeler == 0)
                indelingMogelijk_ = false;
        }
    }
    Uitkomst Einde()
    {
        // A failed run leaves no lines of its own behind. The closing step with the colour swaps
        // and the marks for earlier meetings is reached only by a pairing that holds.
        if (!indelingMogelijk_) {
            Clear();
            return Uitkomst::Mislukt;
        }
        Slotronde(inst_, werk_, ind_);
        return Uitkomst::Gelukt;
    }
    // One step of a pass; a pass that has taken more than `grens` steps gives up.
    void TelStap(long& teller, long grens)
    {
        // pogingen counts on over both passes while teller belongs to one pass. With a bound of
        // 100 the hundredth step is still allowed and the next one ends the pass.
        ++pogingen;
        if (++teller > grens)
            indelingMogelijk_ = false;
    }
    // The two passes of a method: the first with the restrictions (the colour and cycle limits);
    // when it leaves members unpaired the user is warned, the lines are cleared and the second pass
    // pairs without them from the first member. `pas(nummer)` runs one pass; an outcome it gives ends
    // the pairing at once.
    template <class Pas>
    Uitkomst InTweePassen(Pas pas)
    {
        pas_.MetBeperkingen = true;
        indelingMogelijk_ = true;
        spelerIndex_ = 0;
        for (int nummer = 1; nummer <= 2; ++nummer) {
            if (nummer == 2)
                melder_.Waarschuwing(Melding::TweedeRonde);
            // An outcome from the pass skips Controleer and Einde, so neither the clearing nor
            // Slotronde is done for it. The pass itself must leave the pairing in the state the
            // caller may see.
            if (const std::optional<Uitkomst> u = pas(nummer))
                return *u;
            Controleer();
            // The second pass has no successor: whether it paired everybody or not, Einde decides
            // on the outcome from indelingMogelijk_.
            if (indelingMogelijk_ || nummer == 2)
                break;
            // The state is put back before the next round of the loop: possible again, the first
            // member in turn, the lines of the first pass gone. The search distance and the score
            // groups are set by the pass itself.
            indelingMogelijk_ = true;
            spelerIndex_ = 0;
            Clear();
            pas_.MetBeperkingen = false;
        }
        pas_.MetBeperkingen = false;
        return Einde();
    }

    bool BepaalOneven(int& pos, bool melden);
    bool PlaatsSpeler(int index);
    bool MagOntmoeten(int witIndex, int index) const;
    bool KleurToets(int p, int t, Kleurkeuze& k, bool groepen);
    bool EenLidZonderTegenstander();
    bool ZoekTegenstander();
    void HerstelVorigeIndeling();
    int WitIndexVorigeRegel() const;
    int ZwartIndexVorigeRegel() const;
    void VerwijderOnvolledigeRegel();

    // Score groups.
    PuntenGroep& G() { return groepen_[size_t(g_)]; }
    // Needs g_ above 0, so every use stands behind a test of g_ or inside a walk that starts above
    // it.
    PuntenGroep& Vorige() { return groepen_[size_t(g_ - 1)]; }
    bool BepaalPuntengroep(int r);
    bool BouwGroep(int r); // builds group g_ from r; false clears indelingMogelijk_
    // The first opponent to try, moved up by half of the members in the groups combined with this
    // one. With HelftPlus1 at place 10 and 4 members in the combined groups the search begins at
    // place 8.
    int EersteKandidaat() { return G().HelftPlus1 - DeelHalfNaarEven(G().AantalInGecombineerdeGroepen, 2); }
    void HerstelPuntengroep();
    bool ZoekAndereWachtkamerSpeler();
    int Herteld(); // the group's members paired since it was built, over the chain of combined groups
    void Ladder();
    void StartGroepen();

    void PlaatsOpIndex(int index);

    // The 1-n method with waiting room, step by step. A remedy for a white who found nobody ends open
    // (the next remedy is tried), done, or without any member who may have the bye.
    enum class Afloop { Open, Klaar, GeenOneven };
    // What the 1-n method remembers within one pass, also when that pass starts again with the bye
    // first. A new pass begins with a fresh one.
    struct LaatstePas {
        int misluktGroep = 0;  // the group whose waiting room was searched in vain last
        int onevenPositie = 0; // where the next search for the bye starts
    };
    void ResetAfstand();
    void BouwEnMeet(int r);                       // BouwGroep, then the opponent search's distance
    bool HerstartMetOneven(LaatstePas& stand);    // the pass again with the bye first; false: nobody may have it
    bool GeefLaatsteOneven(LaatstePas& stand);    // the one member left over gets the bye
    bool PaarVolgendeOpLaatste();                 // false when the white found no opponent
    int WachtkamersVanVorige();                   // the previous group's waiting-room members not in this group's
    bool VierdeTrede(int K);                      // whether taking back the previous pair may help
    Afloop HerstelOpLaatste(LaatstePas& stand);   // the remedies in their order
    void NeemWachtkamerVanVorige(int n);         // n: the group's size when its pair failed
    void GeefWachtkamerTerugAanVorige();
    Afloop HerstelOverGroepen(LaatstePas& stand, int K, int omvang); // omvang: n + K + combined
    Afloop AndereWachtkamerInEerdereGroep(LaatstePas& stand);
    void CombineerMetVolgendeGroep();
    void CombineerMetEerdereGroep();
    // Back over the group and the groups combined with it, each restored, to the group before them:
    // the group it started from, or none (the pairing impossible, the group kept) when there is none before.
    std::optional<int> NaarGroepVoorCombinatie();
    void NaarVolgendeGroepOpLaatste();

    // regels_ is built from inst_ and werk_, and members are initialised in the order in which
    // they are declared. Both must therefore stay above regels_.
    Instellingen inst_;
    std::vector<Lid> werk_;
    Regels regels_;
    const Invoer& invoer_;
    Indeling& ind_;
    Melder& melder_;
    RandomBron& random_;
    bool perSubgroep_;
    int subgroep_;
    std::unordered_set<std::uint64_t> verboden_;
    std::unordered_map<int, Registratie> registraties_;
    // For each work-list place the number of times the member stands in a line. geplaatst_ is the
    // number of places with a count above zero, and the two may only change together.
    std::vector<int> telling_;
    int geplaatst_ = 0;
    // Per work-list place: whether the member has reached the longest allowed run of white or of
    // black. Filled once by the constructor and read by KleurToets.
    std::vector<bool> maxWit_, maxZwart_;

    Passtand pas_;
    bool indelingMogelijk_ = true;
    // Decides what placing a member means: true opens a new line with him as white, false makes
    // him the black of the last line. The loops put it back to true at the end of a step.
    bool nieuweRegel_ = true;
    int spelerIndex_ = 0;
    // The place the opponent search will look at next. It has already moved on when a candidate is
    // tried, so after a success it does not point at the opponent that was found.
    int tegenstander_ = 0;
    // The search starts at spelerIndex_ + afstand_. The remedies steer the search by setting this
    // distance, so it must be right before the next ZoekTegenstander.
    int afstand_ = 1;
    // The number of lines that stood when the pass began, the early bye included. Stepping back
    // stops at this bound, so it has to be set after the bye is given and before the first member
    // is placed.
    int aantalVast_ = 0;
    int eigenVanaf_ = 0; // the lines from here on are this run's, made since it began or last cleared

    // groepen_ has a slot per score group, with g_ as the current one, while voorkeuren_ goes by
    // work-list place. Stepping g_ back finds the earlier groups as they were left, waiting room
    // included.
    std::vector<PuntenGroep> groepen_;
    std::vector<KleurVoorkeur> voorkeuren_;
    int g_ = 0;
    // Starts at N(), which means not known yet, and gets its value when the group that holds the
    // last place of the list is built. Until then g_ < laatsteGroep_ holds, so the group counts as
    // one with a successor.
    int laatsteGroep_ = 0;
};

// The methods that pair by one routine, by number (method 7 depends on the scoring system).
using Routine = Uitkomst (Run::*)();
struct MethodeItem {
    IndelingsMethode methode;
    Routine routine;
};
// Methods that share a routine differ in the order of the work list or in settings the routine
// asks for, not in the way members are paired here.
const MethodeItem Methoden[] = {
    {IndelingsMethode::Ranglijst, &Run::IndelenOpRanglijst},
    {IndelingsMethode::HelftPlus1, &Run::IndelenOpHelftPlus1},
    {IndelingsMethode::BovenTegenOnder, &Run::IndelenOpLaatste},
    {IndelingsMethode::Random, &Run::IndelenRandom},
    {IndelingsMethode::Ratinglijst, &Run::IndelenOpRanglijst},
    {IndelingsMethode::RatinglijstHelftPlus1, &Run::IndelenOpHelftPlus1},
    {IndelingsMethode::Toernooiprestatie, &Run::IndelenOpRanglijst},
};

// A method that is not in the table gives a null pointer. The callers must test for it:
// MaakIndeling refuses such a method, the sub-group pairing goes on without making pairs.
Routine RoutineVan(int methode)
{
    for (const MethodeItem& m : Methoden)
        if (methode == m.methode)
            return m.routine;
    return nullptr;
}

// Gives the bye to the first member who may have it, going up the list from pos. True also means
// that no bye was needed; false means an odd number is left and nobody from pos upwards may have
// it. On success pos holds the chosen place, so a caller can go on above it.
bool Run::BepaalOneven(int& pos, bool melden)
{
    // Per sub-group the bye for the whole round was given before the first sub-group, so a
    // sub-group run must not hand out another.
    if (perSubgroep_)
        return true;
    const int rest = Ongeplaatst();
    if (rest <= 0 || rest % 2 == 0)
        return true;
    for (int i = std::min(pos, N() - 1); i >= 0; --i) {
        const Lid& l = werk_[size_t(i)];
        if (Ingedeeld(i) || !l.stand || !l.deelname)
            continue;
        // A member is passed over when he had a bye before, when he has a count in
        // AantalNietGespeeld or when he is marked as not to get one. The bye of the previous
        // season counts only when the competition asks for it.
        if (l.stand->RondeOneven != 0 || l.stand->AantalNietGespeeld != 0 || l.deelname->MagNietOneven)
            continue;
        if (l.deelname->AantalOnevenVorigSeizoen != 0 && inst_.groep.OnevenVorigSeizoenMeetellen)
            continue;
        Regel r;
        r.Witspeler = l.Lidnummer;
        r.Wedstrijd = int(WedstrijdType::Oneven);
        Voeg(r);
        pos = i;
        return true;
    }
    // The warning comes in the pass with restrictions only. Callers that pass false for melden
    // give the warning themselves when they have nothing left to try.
    if (melden && pas_.MetBeperkingen && !inst_.MethodeHelft())
        melder_.Waarschuwing(Melding::GeenOneven);
    return false;
}

// The rules about earlier meetings and distance in the list, without a look at colours or
// forbidden pairs; KleurToets does those. A setting of 0 switches its rule off.
bool Run::MagOntmoeten(int witIndex, int index) const
{
    const int wit = LidNr(witIndex), lid = LidNr(index);
    const CompetitieRegels& g = inst_.groep;
    const int rondenSinds = g.RondenTotVolgendeIndeling > 0 ? regels_.AantalRondenSindsVorigeOntmoeting(index, wit) : 0;
    int partijenWit = 0, partijenZwart = 0;
    if (g.AantPartijenTotVolgendeIndeling > 0) {
        // The games since the last meeting are asked from the side of both members, as one may
        // have played more often than the other. One count within the limit is enough to refuse
        // the pair.
        partijenWit = regels_.AantalPartijenSindsVorigeOntmoeting(witIndex, lid);
        partijenZwart = regels_.AantalPartijenSindsVorigeOntmoeting(index, wit);
    }
    if (g.AantalCycli > 0 && regels_.GespeeldinCyclus(index, wit, inst_.IndelingsRonde))
        return false;
    // The difference is taken from white down to the candidate. With a limit of 10 and white on
    // place 3, place 13 is allowed and place 14 is refused.
    if (g.MaxRangVerschil > 0 && index - witIndex > g.MaxRangVerschil)
        return false;
    // Values below 1 do not refuse. With a limit of 3 the values 1, 2 and 3 refuse the pair and 4
    // lets it through.
    if (rondenSinds >= 1 && rondenSinds <= g.RondenTotVolgendeIndeling)
        return false;
    if ((partijenWit >= 1 && partijenWit <= g.AantPartijenTotVolgendeIndeling)
        || (partijenZwart >= 1 && partijenZwart <= g.AantPartijenTotVolgendeIndeling))
        return false;
    return true;
}

// Places a member as white or as black, depending on nieuweRegel_. False means that the place is
// outside the list, that the member is already paired or, for a black, that MagOntmoeten refuses
// him. Callers take false as a reason to go on to the next place.
bool Run::PlaatsSpeler(int index)
{
    const int lid = LidNr(index);
    if (lid == 0 || Ingedeeld(index))
        return false;
    if (nieuweRegel_) {
        Regel r;
        r.Witspeler = lid;
        Voeg(r);
        return true;
    }
    if (ind_.regels.empty())
        return false;
    Regel& regel = ind_.regels.back();
    if (!MagOntmoeten(regels_.Index(regel.Witspeler), index))
        return false;
    // From here on the candidate counts as paired although his colours have not been tested. A
    // caller that refuses him afterwards must empty the black again.
    ZetZwart(regel, lid);
    regel.Wedstrijd = int(WedstrijdType::Partij);
    return true;
}

// Forbidden pairs, colours, colour runs and earlier meetings for white p and candidate t; the colour the
// pair gets goes into k. `groepsregels`: the score group's colour preferences decide the colour.
bool Run::KleurToets(int p, int t, Kleurkeuze& k, bool groepen)
{
    // The preferences of the score group are used when the caller asks for them, the method works
    // with groups and those groups have been built. Without groups G() would have nothing to point
    // at.
    const bool groepsregels = groepen && inst_.MethodeHelft() && !groepen_.empty();
    const CompetitieRegels& gg = inst_.groep;
    const int wit = LidNr(p);
    const int zwart = LidNr(t);
    bool geweigerd = verboden_.count(PaarSleutel(wit, zwart)) > 0;
    // Reset for each candidate, so a colour found for a refused one cannot reach the next. The
    // colour in k is that of p, the member who stands as white in the line.
    k = Kleurkeuze{};
    if (!geweigerd) {
        if (groepsregels)
            geweigerd = !regels_.BepaalKleurBijPuntenGroepen(p, t, pas_, voorkeuren_, G(), telling_, k);
        else
            geweigerd = !regels_.BepaalKleur(wit, zwart, pas_, k);
    }
    if (!geweigerd && pas_.MetBeperkingen) {
        const bool vastWit = k.vast && k.kleur.startsWith(QLatin1Char('W'));
        const bool vastZwart = k.vast && k.kleur.startsWith(QLatin1Char('Z'));
        // p may not have white again, so he must take black and the line will be swapped. That
        // fails when white was already fixed for him or when t has reached the same limit.
        if (maxWit_[size_t(p)]) {
            if (vastWit || maxWit_[size_t(t)])
                geweigerd = true;
            else
                k = Kleurkeuze{MotorZwart, true};
        } else if (maxZwart_[size_t(t)]) {
            // t may not have black again, which also means black for p. It is refused when p must
            // have white or can take no more black either.
            if (vastWit || maxZwart_[size_t(p)])
                geweigerd = true;
            else
                k = Kleurkeuze{MotorZwart, true};
        } else if (maxWit_[size_t(t)] || maxZwart_[size_t(p)]) {
            // In the remaining case t can take no more white or p no more black, so p keeps white
            // unless black was fixed for him.
            if (vastZwart)
                geweigerd = true;
            else
                k = Kleurkeuze{MotorWit, true};
        }
    }
    if (!geweigerd) {
        const Regels::Ontmoetingen o = regels_.EerderGespeeld(wit, zwart);
        if (o.aantal > 0) {
            // In cycle 2 one earlier meeting is allowed and a second one refuses the pair. In the
            // pass without restrictions this limit is dropped.
            if (gg.AantalCycli > 1 && o.aantal >= inst_.HuidigeCyclus() && pas_.MetBeperkingen) {
                geweigerd = true;
            } else if (gg.Wisselkleur) {
                if (k.vast) {
                    // A fixed colour that repeats the one of the last meeting refuses the pair
                    // when the number of meetings is odd. After two meetings the repeated colour
                    // is accepted. A colour that is not fixed simply becomes the opposite of last
                    // time.
                    if (k.kleur == o.kleur && pas_.MetBeperkingen && o.aantal % 2 == 1)
                        geweigerd = true;
                } else {
                    k.kleur = o.kleur == MotorWit ? MotorZwart : MotorWit;
                }
            }
        }
    }
    return !geweigerd;
}

bool Run::EenLidZonderTegenstander()
{
    // Whether an unpaired member has nobody he may meet, as white or as black, under the rules of this
    // pass: the pass cannot succeed then, and is not run to its step bound to find that out.
    if (inst_.MethodeHelft() || perSubgroep_)
        return false;
    // Only members who are still free can be a partner, so the check is made after an early bye is
    // placed. A partner for everybody does not prove that the whole list can be paired; the pass
    // still has to find that out.
    std::vector<int> vrij;
    for (int i = 0; i < N(); ++i)
        if (!Ingedeeld(i))
            vrij.push_back(i);
    for (int x : vrij) {
        bool partner = false;
        for (int y : vrij) {
            Kleurkeuze k;
            // One possible partner in either order is enough. The colour that ends up in k is
            // thrown away, as nothing is placed here.
            if (y != x && ((MagOntmoeten(x, y) && KleurToets(x, y, k, false)) || (MagOntmoeten(y, x) && KleurToets(y, x, k, false)))) {
                partner = true;
                break;
            }
        }
        if (!partner)
            return true;
    }
    return false;
}

// Looks for a black for the white at spelerIndex_, whose line must be the last one and open. The
// 1-n method walks from the far end towards white, the others walk away from him. On failure the
// line stays with an empty black, and removing it is left to the caller.
bool Run::ZoekTegenstander()
{
    const CompetitieRegels& gg = inst_.groep;
    const bool laatste = inst_.MethodeLaatste();
    tegenstander_ = spelerIndex_ + afstand_;
    // With score groups in use the search does not run past the last place of the current group,
    // so a member meets somebody from further down only after groups are combined.
    const int laatsteKandidaat = inst_.MethodeHelft() && !groepen_.empty() ? std::min(G().Einde(), N() - 1) : N() - 1;
    bool omgekeerd = false;
    bool gevonden = false;
    Kleurkeuze k;
    const int balansGrens = !inst_.MethodeHelft() && pas_.MetBeperkingen ? gg.MaxKleurSaldo : 0;
    // Each pass moves the candidate one place in the search direction, which turns at most once.
    for (int bewaking = 0; bewaking <= 2 * N() + 2; ++bewaking) {
        if (!(tegenstander_ <= laatsteKandidaat && tegenstander_ > spelerIndex_ && !gevonden))
            break;
        const int t = tegenstander_;
        // The place moves on before the candidate is judged, so the refusals that jump to the next
        // turn of the loop cannot look at the same candidate again.
        tegenstander_ += (laatste || omgekeerd) ? -1 : 1;
        // Members in the waiting room are kept free for the next group, so they are not offered as
        // opponents here.
        if (laatste && !groepen_.empty() && (t == G().SpelerNaarWachtkamer || t == G().TweedeSpelerNaarWachtkamer))
            continue;
        // Two members at the colour limit who both need the same colour are refused by the balance rule
        // whatever else holds; asked first, it spares the longer questions on most refused candidates.
        if (balansGrens > 0 && !Ingedeeld(t)) {
            const int a = regels_.KleursaldoOpPlaats(spelerIndex_), c = regels_.KleursaldoOpPlaats(t);
            // With a limit of 2, balances of +2 and +3 are refused because both need the same
            // colour. Balances of +2 and -2 go on to the other tests.
            if (std::abs(a) >= balansGrens && std::abs(c) >= balansGrens && !((a > 0 && c < 0) || (a < 0 && c > 0)))
                continue;
        }
        if (PlaatsSpeler(t)) {
            Regel& regel = ind_.regels.back();
            const bool geweigerd = !KleurToets(spelerIndex_, t, k, true);
            if (geweigerd) {
                // The refused candidate leaves the line at once: it must never stay as a pair.
                ZetZwart(regel, 0);
            } else {
                gevonden = true;
            }
        }
        if (!gevonden && inst_.Methode == IndelingsMethode::Random && !omgekeerd && tegenstander_ > laatsteKandidaat) {
            // The random method turns round at the end of the list and goes back from just before
            // its starting place. White on place 2 with distance 4 tries 6 to the end and then 5,
            // 4 and 3, so every later place gets one turn.
            tegenstander_ = spelerIndex_ + afstand_ - 1;
            omgekeerd = true;
        }
    }
    // The swap is only noted. Stepping back reads the white of a line as the member who was
    // searching, so the colours must not be turned before Slotronde.
    if (gevonden && k.kleur == MotorZwart)
        ind_.regels.back().markering = Markering::Wisselen;
    // Keeps the line open whatever the last candidate was, so that VerwijderOnvolledigeRegel can
    // recognise it and the counts leave that black free.
    if (!gevonden && !ind_.regels.empty() && !nieuweRegel_)
        ZetZwart(ind_.regels.back(), 0);
    return gevonden;
}

// The place of the white in the last line but one, as the last line is the open one of the white
// who found nobody. With 1 fixed line and 3 lines in all this is the line at index 1. With fewer
// than two lines above the fixed ones the answer is -1.
int Run::WitIndexVorigeRegel() const
{
    if (Rijen() < aantalVast_ + 2)
        return -1;
    return regels_.Index(ind_.regels[size_t(Rijen() - 2)].Witspeler);
}

int Run::ZwartIndexVorigeRegel() const
{
    if (Rijen() < aantalVast_ + 2)
        return -1;
    return regels_.Index(ind_.regels[size_t(Rijen() - 2)].ZwartSpeler);
}

// Takes the previous pair apart and lets its white search on past his old opponent. After a pair
// on places 2 and 5 the distance becomes 4, so the search resumes at place 6. The 1-n method gets
// distance 2 and resumes at place 4. Without a previous pair the pass has run out of choices.
void Run::HerstelVorigeIndeling()
{
    const int wit = WitIndexVorigeRegel();
    if (wit < 0) {
        indelingMogelijk_ = false;
        return;
    }
    const int zwart = ZwartIndexVorigeRegel();
    if (zwart < 0) {
        indelingMogelijk_ = false;
        return;
    }
    spelerIndex_ = wit;
    tegenstander_ = zwart;
    afstand_ = inst_.MethodeLaatste() ? zwart - wit - 1 : zwart - wit + 1;
    // The first call removes the open line of the white who failed, the second the pair before it.
    // Both places had to be read before this, since they are found from the end of the list.
    VerwijderLaatste();
    VerwijderLaatste();
}

// Removes the last line only when a white was placed in this step and still has no black. A remedy
// may have removed the line already; the tests then leave the complete pair or the bye at the end
// alone.
void Run::VerwijderOnvolledigeRegel()
{
    if (!nieuweRegel_ && Rijen() > aantalVast_ && ind_.regels.back().ZwartSpeler == 0
        && ind_.regels.back().Wedstrijd == WedstrijdType::Partij)
        Haal();
}

Uitkomst Run::IndelenOpRanglijst()
{
    // Each white, from the top of the list, takes the nearest later member the rules allow. When
    // one finds nobody, the previous pair is taken apart and its white searches further, so the
    // pass is a walk through the choices with a step back at each dead end.
    return InTweePassen([&](int pas) -> std::optional<Uitkomst> {
        int pos = N() - 1;
        if (!BepaalOneven(pos, true))
            return Uitkomst::GeenOneven;
        afstand_ = 1;
        long teller = 0;
        // Set after the bye, so that stepping back cannot take the bye away.
        aantalVast_ = Rijen();
        // When somebody has no partner at all the first pass is not run, and InTweePassen goes
        // straight to the pass without restrictions.
        if (pas == 1 && EenLidZonderTegenstander())
            indelingMogelijk_ = false;
        // The loop stops when at most one member is unpaired or the last place is reached, as
        // nobody stands below the last member to be his opponent. Controleer then judges who is
        // left.
        while (N() - Ongeplaatst() < N() - 1 && spelerIndex_ < N() - 1 && indelingMogelijk_) {
            // A place that is already taken, by a black of an earlier white or by the bye, is
            // skipped.
            if (!PlaatsSpeler(spelerIndex_)) {
                ++spelerIndex_;
                afstand_ = 1;
            } else {
                nieuweRegel_ = false;
                if (ZoekTegenstander()) {
                    ++spelerIndex_;
                    nieuweRegel_ = true;
                    afstand_ = 1;
                    Wissel();
                } else {
                    HerstelVorigeIndeling();
                }
            }
            nieuweRegel_ = true;
            // With 20 members the pass ends after 400 steps. Steps back count as well, and they
            // are what can make a pass long.
            TelStap(teller, long(N()) * N());
        }
        return std::nullopt;
    });
}

Uitkomst Run::IndelenRandom()
{
    // One pass only: the random method has no second try, so when it fails the lines are cleared
    // and the outcome is Mislukt.
    indelingMogelijk_ = true;
    nieuweRegel_ = true;
    spelerIndex_ = 0;
    long teller = 0;
    int pos = N() - 1;
    if (!BepaalOneven(pos, true))
        return Uitkomst::GeenOneven;
    // The distance lies between 1 and the number of places after the member in turn. For the last
    // two places it is 1 without a draw.
    auto trek = [&] { afstand_ = std::max(random_.Trek(1, std::max(N() - spelerIndex_ - 1, 1)), 1); };
    trek();
    aantalVast_ = Rijen();
    if (EenLidZonderTegenstander())
        indelingMogelijk_ = false;
    while (N() - Ongeplaatst() < N() - 1 && spelerIndex_ < N() - 1 && indelingMogelijk_) {
        if (!PlaatsSpeler(spelerIndex_)) {
            ++spelerIndex_;
        } else {
            nieuweRegel_ = false;
            if (ZoekTegenstander()) {
                ++spelerIndex_;
                nieuweRegel_ = true;
                Wissel();
            } else {
                HerstelVorigeIndeling();
            }
            // A new distance is drawn after a step back too, so it replaces the one
            // HerstelVorigeIndeling had set and the earlier white starts again at a random place.
            trek();
        }
        nieuweRegel_ = true;
        TelStap(teller, long(N()) * N());
    }
    Controleer();
    return Einde();
}

// ---- Score groups --------------------------------------------------------------------------

bool Run::BepaalPuntengroep(int r)
{
    // Builds group g_ from the score of the member on place r. The place need not be the first of
    // its group, because the members with that score are gathered from the whole list.
    if (r < 0 || r >= N())
        return false;
    auto punten = [&](int i) { return werk_[size_t(i)].stand ? werk_[size_t(i)].stand->TotaalPunten : 0.0; };
    const double p = punten(r);
    const bool alles = inst_.Methode == IndelingsMethode::RatinglijstHelftPlus1;
    // The group is put together in n and copied to G() as the last step, so a refusal leaves the
    // group that was there.
    PuntenGroep n;
    int start = -1, aantal = 0, bijStart = 0;
    for (int i = 0; i < N(); ++i) {
        // A member without a standings row counts as 0 points: a newcomer who has not played yet. The
        // rating method pairs the whole list as one group, newcomers included.
        const bool lid = alles || punten(i) == p;
        if (!lid)
            continue;
        if (start < 0) {
            start = i;
            // A group that would begin above the previous one means the walk is going back up the
            // list, so it is refused.
            if (g_ > 0 && start < Vorige().StartPuntengroep)
                return false;
        }
        if (i == N() - 1)
            laatsteGroep_ = g_;
        ++aantal;
        KleurVoorkeur& vk = voorkeuren_[size_t(i)];
        // A member who is already paired has no say in the colours of the group. He is counted
        // apart, because Herteld must later tell him from members paired after the group was
        // built.
        if (Ingedeeld(i)) {
            ++bijStart;
            vk = KleurVoorkeur{};
            continue;
        }
        const int e = regels_.Kleursaldo(LidNr(i));
        const int m = inst_.groep.MaxKleurSaldo;
        QString laatste;
        if (e > 0) {
            // The preference follows the balance: above zero white, below zero black. The last
            // value tells that the balance has reached the limit: with MaxKleurSaldo 2 it is set
            // for +2 and not for +1, and with limit 0 it stays false.
            vk = KleurVoorkeur{MotorWit, true, m > 0 && e >= m};
        } else if (e < 0) {
            vk = KleurVoorkeur{MotorZwart, true, m > 0 && e <= -m};
        } else if (regels_.BepaalLaatsteKleur(i, laatste)) {
            // With an even balance the colour opposite to the last one is preferred, but weaker:
            // both marks are false. A member who has no last colour gets no preference and is not
            // counted for either side.
            vk = KleurVoorkeur{laatste == MotorZwart ? MotorWit : MotorZwart, false, false};
        } else {
            vk.voorkeur.clear();
            continue;
        }
        if (vk.voorkeur == MotorWit) {
            ++n.AantalVoorkeurVoorWit;
            if (n.HoogsteMetVoorkeurVoorWit < 0)
                n.HoogsteMetVoorkeurVoorWit = i;
        } else {
            ++n.AantalVoorkeurVoorZwart;
            if (n.HoogsteMetVoorkeurVoorZwart < 0)
                n.HoogsteMetVoorkeurVoorZwart = i;
        }
    }
    if (start < 0)
        return false;
    n.StartPuntengroep = start;
    n.AantalInPuntengroep = aantal;
    n.AantalBijStartIngedeeldInPuntengroep = bijStart;
    // The group is taken as one unbroken stretch from start, so the work list must have members
    // with equal points next to each other.
    n.AantalIngedeeldInPuntengroep = regels_.AantalIngedeeld(telling_, start, start + aantal - 1);
    // Carries the size of the groups before it along. It works only when the earlier group was
    // marked as combined before this one is built.
    if (g_ > 0 && Vorige().GecombineerdMetVolgende)
        n.AantalInGecombineerdeGroepen = Vorige().AantalInGecombineerdeGroepen + Vorige().AantalInPuntengroep;
    n.OorspronkelijkeKleurNaarWachtkamer = true;
    int w = n.AantalVoorkeurVoorWit, z = n.AantalVoorkeurVoorZwart;
    // The surplus of the most wanted colour over half the group. Of 8 members with 5 preferring
    // black and 3 white, black is wanted longest and the surplus is 5 - 4 = 1. With equal numbers
    // white is taken.
    const int helft = DeelHalfNaarEven(aantal, 2);
    if (z > w) {
        n.KleurOnbalans = z - helft;
        n.LangsteVoorkeurKleur = MotorZwart;
    } else {
        n.KleurOnbalans = w - helft;
        n.LangsteVoorkeurKleur = MotorWit;
    }
    const int geplaatst = n.AantalIngedeeldInPuntengroep;
    int f = 0;
    // An odd number left in the previous, not combined, group means one member comes along into
    // this one, and he counts when the group is halved.
    if (g_ > 0 && n.AantalInGecombineerdeGroepen == 0
        && (Vorige().AantalInPuntengroep - Vorige().AantalIngedeeldInPuntengroep) % 2 != 0)
        f = 1;
    // The first place of the lower half. For 5 free members from place 10 it is 10 + 2 = 12, and
    // with one member coming along 10 + 3 = 13, as the fraction is cut off.
    n.HelftPlus1 = start + int((f + aantal - geplaatst) * 0.5);
    int pBoven = 0;
    for (int stap = 0; stap <= N(); ++stap) { // the count only grows and stops at the group's size
        // Members paired already in the upper half push the boundary down, and the longer stretch
        // may hold more of them, hence the repeat. If the half starts at place 3 and place 1 is
        // taken, the count is 1, stays 1 up to place 3, and the lower half starts at place 4.
        const int nieuw = regels_.AantalIngedeeld(telling_, start, n.HelftPlus1 - 1 + pBoven);
        if (nieuw == pBoven)
            break;
        pBoven = nieuw;
    }
    n.HelftPlus1 += pBoven;
    n.KleurVoorkeur = w > 0 && z > 0;
    int v = 0;
    if (g_ > 0) {
        // The waiting-room members of the previous group play along here. They count for the size
        // of the group and for its colours, but not for the surplus worked out above.
        for (int wk : {Vorige().SpelerNaarWachtkamer, Vorige().TweedeSpelerNaarWachtkamer}) {
            if (wk < 0)
                continue;
            ++v;
            if (voorkeuren_[size_t(wk)].voorkeur == MotorWit)
                ++w;
            else
                ++z;
        }
    }
    // An odd number cannot be paired within the group, so unless this is the last group one member
    // goes to the waiting room: 5 members alone send one on, 5 with one guest do not. He is the
    // highest member who prefers the most wanted colour, or nobody when there are no preferences.
    if (g_ < laatsteGroep_ && (aantal + v - geplaatst) % 2 != 0) {
        if (v == 2 && aantal == 1)
            n.SpelerNaarWachtkamer = Vorige().TweedeSpelerNaarWachtkamer;
        else if (w > z || n.HoogsteMetVoorkeurVoorZwart < 0)
            n.SpelerNaarWachtkamer = n.HoogsteMetVoorkeurVoorWit;
        else
            n.SpelerNaarWachtkamer = n.HoogsteMetVoorkeurVoorZwart;
    }
    G() = n;
    return true;
}

// The one way to build a group: it turns a refusal into indelingMogelijk_ = false, so the loop of
// the pass ends. It also guards the slots of groepen_ when g_ has gone past them.
bool Run::BouwGroep(int r)
{
    if (g_ >= int(groepen_.size()) || !BepaalPuntengroep(r)) {
        indelingMogelijk_ = false;
        return false;
    }
    return true;
}

void Run::StartGroepen()
{
    g_ = 0;
    laatsteGroep_ = N();
    // One slot more than there are members, so that every member could be a group of his own.
    // Everything known about earlier groups is wiped, waiting rooms and combinations included.
    groepen_.assign(size_t(N()) + 1, PuntenGroep{});
    voorkeuren_.assign(size_t(N()), KleurVoorkeur{});
}

void Run::HerstelPuntengroep()
{
    // At the first place there are no earlier whites to walk back over, so the last line alone
    // goes.
    if (spelerIndex_ == 0) {
        VerwijderLaatste();
    } else {
        bool gelopen = false;
        for (int bewaking = 0; bewaking <= Rijen() + 1 && indelingMogelijk_; ++bewaking) {
            const bool inGroep = G().StartPuntengroep <= spelerIndex_;
            const bool wachtkamer = g_ > 0 && spelerIndex_ >= 0 && spelerIndex_ == Vorige().SpelerNaarWachtkamer;
            if (!inGroep && !wachtkamer)
                break;
            gelopen = true;
            // The earlier white is read before the last line goes, as he is found in the last line
            // but one. The walk ends on a white who falls outside this group; his pair stays, and
            // the loop of the pass skips him because he is already paired.
            spelerIndex_ = WitIndexVorigeRegel();
            tegenstander_ = ZwartIndexVorigeRegel();
            if (Rijen() <= aantalVast_)
                break;
            VerwijderLaatste();
        }
        if (!gelopen && Rijen() > aantalVast_)
            VerwijderOnvolledigeRegel();
    }
    if (spelerIndex_ < 0)
        spelerIndex_ = 0;
    else if (g_ > 0 && Vorige().SpelerNaarWachtkamer >= 0 && Vorige().SpelerNaarWachtkamer < spelerIndex_)
        spelerIndex_ = Vorige().SpelerNaarWachtkamer;
    // Sets the distance for the member who starts again. The 1-n method aims at the last place of
    // the group: from place 4 in a group of 6 starting there, the distance is 5 and the search
    // begins at place 9. The other methods aim at the lower half.
    afstand_ = inst_.MethodeLaatste() ? std::max(G().StartPuntengroep + G().AantalInPuntengroep - spelerIndex_ - 1, 1)
                                      : std::max(G().HelftPlus1 - spelerIndex_, 1);
}

bool Run::ZoekAndereWachtkamerSpeler()
{
    // Replaces the waiting-room member, the second one when there is one, by the next member below
    // him with the same preference. When there is none, the other colour gets one chance from the
    // top of the group. False means that no other choice is left.
    PuntenGroep& g = G();
    const bool tweede = g.TweedeSpelerNaarWachtkamer > 0;
    const int w = tweede ? g.TweedeSpelerNaarWachtkamer : g.SpelerNaarWachtkamer;
    if (w < 0)
        return false;
    QString c = voorkeuren_[size_t(w)].voorkeur;
    auto neem = [&](int van) {
        for (int i = van; i <= g.Einde() && i < N(); ++i) {
            if (i != w && voorkeuren_[size_t(i)].voorkeur == c) {
                (tweede ? g.TweedeSpelerNaarWachtkamer : g.SpelerNaarWachtkamer) = i;
                return true;
            }
        }
        return false;
    };
    if (neem(w + 1))
        return true;
    // The change of colour is allowed once per group. Without this mark the search could go back
    // and forth between the colours without ever running out.
    if (g.AndereKleurNaarWachtkamer)
        return false;
    g.AndereKleurNaarWachtkamer = true;
    c = c == MotorWit ? MotorZwart : MotorWit;
    return neem(g.StartPuntengroep);
}

int Run::Herteld()
{
    auto telling = [&](const PuntenGroep& g) {
        // Members who were paired before the group was built are taken off, so the result shows
        // how much the group itself has achieved. The remedies compare it with their thresholds.
        return regels_.AantalIngedeeld(telling_, g.StartPuntengroep, g.Einde()) - g.AantalBijStartIngedeeldInPuntengroep;
    };
    int p = telling(G());
    for (int k = g_ - 1; k >= 0 && groepen_[size_t(k)].GecombineerdMetVolgende; --k)
        p += telling(groepen_[size_t(k)]);
    return p;
}

void Run::Ladder()
{
    // The remedies of the half-plus-one method when a white found nobody, from the lightest to the
    // heaviest. One call applies one remedy and returns, and the loop then tries to pair again.
    // The open line is still the last one on entry.
    const int p = Herteld();
    G().AantalIngedeeldInPuntengroep = p;
    const int n = G().AantalInPuntengroep, c = G().AantalInGecombineerdeGroepen, start = G().StartPuntengroep;
    auto tweedeTrede = [&] {
        const int a = WitIndexVorigeRegel(), b = ZwartIndexVorigeRegel();
        // Taking back the previous pair is worth a try only when its black was not on the last
        // place of the group, as the search goes on below him. Its white must belong to this group
        // or to groups combined with it.
        return b < start + n - 1 && p > 1 && n + c > 3 && (a >= start || c > 0);
    };
    if (G().KleurVoorkeur && p > 0 && n + c > 2) {
        // The first remedy lets the same white search again from the first candidate, now with the
        // colour preference of the group off. The loop puts it on again after the next pair.
        VerwijderLaatste();
        G().KleurVoorkeur = false;
        afstand_ = std::max(EersteKandidaat() - spelerIndex_, 1);
        return;
    }
    if (tweedeTrede()) {
        HerstelVorigeIndeling();
        return;
    }
    if (p > 3 && n + c > 5 && Rijen() > aantalVast_) {
        // Once the open line is gone, the last line is a complete pair, and the test looks at the
        // pair before it. When it holds, both pairs are given up and the earlier white searches
        // on.
        VerwijderLaatste();
        if (tweedeTrede()) {
            HerstelVorigeIndeling();
            return;
        }
    }
    if (g_ < laatsteGroep_) {
        if (inst_.Methode == IndelingsMethode::RatinglijstHelftPlus1) {
            // The rating method first reopens the groups combined into this one, nearest first. Its
            // one group is also the last, so this applies only should it ever hold several groups.
            const int vanaf = g_;
            while (g_ > 0 && Vorige().GecombineerdMetVolgende) {
                --g_;
                HerstelPuntengroep();
            }
            g_ = vanaf;
        }
        VerwijderOnvolledigeRegel();
        // The mark must be set before the next group is built, since BepaalPuntengroep reads it to
        // add up the members of the combined groups.
        G().GecombineerdMetVolgende = true;
        const int volgende = G().StartPuntengroep + G().AantalInPuntengroep;
        ++g_;
        if (BouwGroep(volgende))
            afstand_ = std::max(EersteKandidaat() - spelerIndex_, 1);
        return;
    }
    // The last group has no next one to join, so it is combined with the group before it, and the
    // pairs made there are opened again.
    const std::optional<int> vanaf = NaarGroepVoorCombinatie();
    if (!vanaf)
        return;
    G().GecombineerdMetVolgende = true;
    G().AantalInGecombineerdeGroepen = 0;
    HerstelPuntengroep();
    while (g_ < *vanaf) {
        ++g_;
        // The totals are carried upwards group by group: with group sizes 4, 2 and 3 the third one
        // has 4 + 2 = 6 members in the groups before it.
        G().AantalInGecombineerdeGroepen = Vorige().AantalInGecombineerdeGroepen + Vorige().AantalInPuntengroep;
    }
    afstand_ = std::max(EersteKandidaat() - spelerIndex_, 1);
}

Uitkomst Run::IndelenOpHelftPlus1()
{
    // Works down the score groups: each white meets somebody from the lower half of his group, and
    // Ladder helps when that fails. The bye is given last, to the one member left, and the pass
    // starts again with the bye first when that member may not have it.
    return InTweePassen([&](int pas) -> std::optional<Uitkomst> {
        // The second pass counts its steps from one.
        long teller = pas == 1 ? 0 : 1;
        StartGroepen();
        if (BouwGroep(spelerIndex_))
            afstand_ = std::max(G().HelftPlus1 - spelerIndex_, 1);
        aantalVast_ = Rijen();
        // The bye comes last here, so only an even count can be judged before the pass.
        if (pas == 1 && Ongeplaatst() % 2 == 0 && EenLidZonderTegenstander())
            indelingMogelijk_ = false;
        auto afstandNa = [&] {
            // A member from above the start of this group, left over from an earlier one, begins
            // with the nearest place below him. Members of the group itself begin at the lower
            // half.
            afstand_ = G().StartPuntengroep <= spelerIndex_ ? std::max(EersteKandidaat() - spelerIndex_, 1) : 1;
        };
        while (spelerIndex_ <= N() - 1 && indelingMogelijk_) {
            if (Ongeplaatst() == 1) {
                int pos = N() - 1;
                if (BepaalOneven(pos, true)) {
                    // Past the end of the list, so the loop stops.
                    spelerIndex_ = N();
                } else {
                    // Nobody in the remaining place may have the bye, so all pairs are dropped and
                    // the bye goes first. After that an even number is left, and as pairs take two
                    // at a time this branch is not reached again.
                    Clear();
                    spelerIndex_ = 0;
                    pos = N() - 1;
                    if (!BepaalOneven(pos, false)) {
                        melder_.Waarschuwing(Melding::GeenOneven);
                        return Uitkomst::GeenOneven;
                    }
                    // The groups are built again because the member with the bye now counts as
                    // placed, which shifts the halves. The bye becomes a fixed line right after.
                    StartGroepen();
                    if (BouwGroep(0))
                        afstand_ = std::max(EersteKandidaat() - spelerIndex_, 1);
                    aantalVast_ = Rijen();
                }
            } else {
                if (spelerIndex_ > 0 && spelerIndex_ == G().StartPuntengroep && G().KleurVoorkeur && g_ < laatsteGroep_) {
                    if (BouwGroep(spelerIndex_))
                        afstand_ = std::max(EersteKandidaat() - spelerIndex_, 1);
                }
                if (indelingMogelijk_) {
                    if (!PlaatsSpeler(spelerIndex_)) {
                        ++spelerIndex_;
                        afstandNa();
                    } else {
                        nieuweRegel_ = false;
                        if (ZoekTegenstander()) {
                            ++spelerIndex_;
                            // Ladder may have switched the preference off for one white. After a
                            // pair it holds again for the next.
                            G().KleurVoorkeur = true;
                            afstandNa();
                            nieuweRegel_ = true;
                            Wissel();
                        } else {
                            Ladder();
                        }
                    }
                }
            }
            // End of a step: move on to the next group when this one is done.
            if (!nieuweRegel_) {
                // Ladder may leave the line of the failed white in place. He must be free again
                // before the next step, or he would count as paired without an opponent.
                VerwijderOnvolledigeRegel();
                nieuweRegel_ = true;
            } else if (indelingMogelijk_ && G().Einde() < N() - 1 && spelerIndex_ < N()) {
                G().AantalIngedeeldInPuntengroep = regels_.AantalIngedeeld(telling_, G().StartPuntengroep, G().Einde());
                // A group is done when the walk has reached its end or at most one of its members
                // is still free. He is taken along by the next group.
                if (spelerIndex_ >= G().Einde() || G().AantalIngedeeldInPuntengroep >= G().AantalInPuntengroep - 1) {
                    // A group of one whose member waits himself has nothing to pair, so it is
                    // treated as part of the next group.
                    if (G().AantalInPuntengroep == 1 && G().SpelerNaarWachtkamer == G().StartPuntengroep) {
                        G().GecombineerdMetVolgende = true;
                        G().AantalInGecombineerdeGroepen =
                            g_ == 0 ? 0 : Vorige().AantalInGecombineerdeGroepen + Vorige().AantalInPuntengroep;
                    }
                    const int volgende = G().StartPuntengroep + G().AantalInPuntengroep;
                    ++g_;
                    if (BouwGroep(volgende))
                        afstandNa();
                }
            } else if (indelingMogelijk_ && spelerIndex_ == G().StartPuntengroep && g_ == laatsteGroep_) {
                if (BouwGroep(spelerIndex_))
                    afstandNa();
            }
            // The lower of two bounds holds in the first pass: for 20 members that is 400 steps
            // rather than 600, for 50 members 1500 rather than 2500.
            TelStap(teller, pas == 1 ? std::min(long(N()) * N(), StappenPerLidEerstePas * N()) : long(N()) * N());
        }
        return std::nullopt;
    });
}

// ---- 1-n with waiting room -------------------------------------------------------------------

Uitkomst Run::IndelenOpLaatste()
{
    // Each white meets the lowest member of his group who is free and allowed. Where a group is
    // odd, one member waits and goes along to the next group. A white without opponent calls the
    // remedies, and the member left at the end gets the bye.
    return InTweePassen([&](int) -> std::optional<Uitkomst> {
        long teller = 0;
        LaatstePas stand;
        stand.onevenPositie = N() - 1;
        StartGroepen();
        BouwEnMeet(spelerIndex_);
        aantalVast_ = Rijen();
        while (spelerIndex_ <= N() - 1 && indelingMogelijk_) {
            bool mislukt = false;
            if (Ongeplaatst() == 1) {
                if (!GeefLaatsteOneven(stand))
                    return Uitkomst::GeenOneven;
            } else {
                mislukt = !PaarVolgendeOpLaatste();
            }
            if (mislukt) {
                if (HerstelOpLaatste(stand) == Afloop::GeenOneven)
                    return Uitkomst::GeenOneven;
                // The line of the white who found nobody goes, unless a remedy took it already.
                VerwijderOnvolledigeRegel();
            } else if (indelingMogelijk_ && g_ < laatsteGroep_ && spelerIndex_ < N() && spelerIndex_ >= G().Einde()) {
                NaarVolgendeGroepOpLaatste();
            }
            // Set at the end of every step, after the open line was removed, because
            // VerwijderOnvolledigeRegel acts only while it is false.
            nieuweRegel_ = true;
            TelStap(teller, long(N()) * N());
        }
        return std::nullopt;
    });
}

void Run::ResetAfstand()
{
    // Points the search at the last place of the group. When the member in turn is at or past that
    // place the distance stays 1.
    afstand_ = std::max(G().Einde() - spelerIndex_, 1);
}

void Run::BouwEnMeet(int r)
{
    if (BouwGroep(r))
        ResetAfstand();
}

bool Run::HerstartMetOneven(LaatstePas& stand)
{
    Clear();
    spelerIndex_ = 0;
    // The position is passed by reference and comes back as the place of the chosen member. A
    // later restart lowers it first and so gives the bye to somebody higher up.
    if (!BepaalOneven(stand.onevenPositie, false)) {
        melder_.Waarschuwing(Melding::GeenOneven);
        return false;
    }
    StartGroepen();
    stand.misluktGroep = 0;
    BouwEnMeet(spelerIndex_);
    aantalVast_ = Rijen();
    return true;
}

bool Run::GeefLaatsteOneven(LaatstePas& stand)
{
    // A copy, so the remembered position stays as it was when the bye succeeds. When it fails, the
    // search for the early bye begins at the bottom of the list again.
    int pos = stand.onevenPositie;
    if (BepaalOneven(pos, true)) {
        spelerIndex_ = N();
        return true;
    }
    stand.onevenPositie = N() - 1;
    return HerstartMetOneven(stand);
}

// Skipping a member is also a success: he is already paired or he waits for the next group. In the
// last group nobody can wait, so the waiting room is ignored there.
bool Run::PaarVolgendeOpLaatste()
{
    const bool wachtkamer = (spelerIndex_ == G().SpelerNaarWachtkamer || spelerIndex_ == G().TweedeSpelerNaarWachtkamer)
        && g_ != laatsteGroep_;
    if (wachtkamer || !PlaatsSpeler(spelerIndex_)) {
        ++spelerIndex_;
        ResetAfstand();
        return true;
    }
    nieuweRegel_ = false;
    if (!ZoekTegenstander())
        return false;
    ++spelerIndex_;
    nieuweRegel_ = true;
    ResetAfstand();
    Wissel();
    return true;
}

int Run::WachtkamersVanVorige()
{
    int K = 0;
    if (g_ > 0) {
        // A guest who moves on to the next group as well is not counted, because he does not need
        // an opponent here.
        if (Vorige().SpelerNaarWachtkamer >= 0 && Vorige().SpelerNaarWachtkamer != G().SpelerNaarWachtkamer)
            ++K;
        if (Vorige().TweedeSpelerNaarWachtkamer >= 0 && Vorige().TweedeSpelerNaarWachtkamer != G().TweedeSpelerNaarWachtkamer)
            ++K;
    }
    return K;
}

bool Run::VierdeTrede(int K)
{
    const int a = WitIndexVorigeRegel(), b = ZwartIndexVorigeRegel();
    const PuntenGroep& g = G();
    // The previous black must leave a place between himself and his white, as the search runs
    // towards white: a pair on 3 and 6 can still try 5 and 4, a pair on 3 and 4 nothing. The group
    // must also be large enough, and that white must belong to it, to its combination or to its
    // waiting guests.
    return b - a > 1 && g.AantalIngedeeldInPuntengroep + K > 1 && g.AantalInPuntengroep + K + g.AantalInGecombineerdeGroepen > 3
        && ((g_ > 0 && a >= 0 && a == Vorige().SpelerNaarWachtkamer && g.StartPuntengroep < b) || g.StartPuntengroep <= a
            || g.AantalInGecombineerdeGroepen > 0);
}

Run::Afloop Run::HerstelOpLaatste(LaatstePas& stand)
{
    const int K = WachtkamersVanVorige();
    // Counted before the choice, since the conditions below and VierdeTrede read it from the
    // group. The first remedy whose condition holds is applied; a next failure comes back here
    // with the changed state and may reach a later one.
    G().AantalIngedeeldInPuntengroep = Herteld();
    const int n = G().AantalInPuntengroep, c = G().AantalInGecombineerdeGroepen;
    if (g_ > 0 && Vorige().AantalInPuntengroep == 1 && n > 1 && Vorige().SpelerNaarWachtkamer >= 0
        && G().SpelerNaarWachtkamer == -1) { // F3
        NeemWachtkamerVanVorige(n);
    } else if (VierdeTrede(K)) { // F4
        HerstelVorigeIndeling();
    } else if ((G().SpelerNaarWachtkamer >= G().StartPuntengroep || G().TweedeSpelerNaarWachtkamer >= G().StartPuntengroep)
               && ZoekAndereWachtkamerSpeler()) { // F5
        // The new waiting-room member can only have effect when the pairs of the group are made
        // again, so they are opened first.
        HerstelPuntengroep();
        ResetAfstand();
    } else if (G().KleurVoorkeur && G().AantalIngedeeldInPuntengroep > 0 && n + K + c > 2) { // F6
        HerstelPuntengroep();
        const int start = G().StartPuntengroep;
        // Building the group works out KleurVoorkeur afresh, so it can be switched off only
        // afterwards.
        if (BouwGroep(start))
            G().KleurVoorkeur = false;
    } else if (g_ > 0 && G().SpelerNaarWachtkamer >= 0 && Vorige().SpelerNaarWachtkamer >= 0
               && G().SpelerNaarWachtkamer != Vorige().SpelerNaarWachtkamer
               && G().SpelerNaarWachtkamer != Vorige().TweedeSpelerNaarWachtkamer) { // F7
        GeefWachtkamerTerugAanVorige();
    } else {
        return HerstelOverGroepen(stand, K, n + K + c);
    }
    return Afloop::Klaar;
}

void Run::NeemWachtkamerVanVorige(int n)
{
    // The guest from a group of one waits again, now for the next group. A group of 3 then still
    // has an odd number, so a second member has to wait as well, leaving 2 to pair. When nobody
    // has a preference for the colour chosen, the pass cannot go on.
    G().SpelerNaarWachtkamer = Vorige().SpelerNaarWachtkamer;
    HerstelPuntengroep();
    ResetAfstand();
    if (n % 2 == 1 && g_ < laatsteGroep_) {
        G().TweedeSpelerNaarWachtkamer = G().AantalVoorkeurVoorWit > G().AantalVoorkeurVoorZwart ? G().HoogsteMetVoorkeurVoorWit
                                                                                               : G().HoogsteMetVoorkeurVoorZwart;
        if (G().TweedeSpelerNaarWachtkamer == -1)
            indelingMogelijk_ = false;
    }
}

void Run::GeefWachtkamerTerugAanVorige()
{
    const int w = Vorige().SpelerNaarWachtkamer;
    // With another colour in the waiting room the search for a replacement may change colour once
    // more, so its mark is taken off.
    if (voorkeuren_[size_t(w)].voorkeur != voorkeuren_[size_t(G().SpelerNaarWachtkamer)].voorkeur)
        G().AndereKleurNaarWachtkamer = false;
    G().SpelerNaarWachtkamer = w;
    HerstelPuntengroep();
    // The guest stands above this group, and without this step back the walk would start below him
    // and skip him.
    if (w < spelerIndex_)
        spelerIndex_ = w;
    ResetAfstand();
}

Run::Afloop Run::HerstelOverGroepen(LaatstePas& stand, int K, int omvang)
{
    Afloop afloop = Afloop::Open;
    if (g_ > 0 && !Vorige().GecombineerdMetVolgende && Vorige().SpelerNaarWachtkamer >= 0
        && Vorige().SpelerNaarWachtkamer != G().SpelerNaarWachtkamer
        && Vorige().SpelerNaarWachtkamer < Vorige().StartPuntengroep + Vorige().AantalInPuntengroep) { // F8
        // When this ends open, g_ has already moved to an earlier group. The next remedy then
        // combines that group, not the one that failed, with its successor.
        afloop = AndereWachtkamerInEerdereGroep(stand);
        if (afloop == Afloop::GeenOneven)
            return afloop;
    }
    if (afloop == Afloop::Open && g_ < laatsteGroep_) { // F9
        CombineerMetVolgendeGroep();
        afloop = Afloop::Klaar;
    }
    if (afloop == Afloop::Open && G().AantalIngedeeldInPuntengroep + K > 3 && omvang > 5 && Rijen() > aantalVast_) { // F10
        // As in Ladder, removing the open line makes the test look one pair further back.
        VerwijderLaatste();
        if (VierdeTrede(K)) {
            HerstelVorigeIndeling();
            afloop = Afloop::Klaar;
        }
    }
    if (afloop == Afloop::Open) // F11
        CombineerMetEerdereGroep();
    return Afloop::Klaar;
}

Run::Afloop Run::AndereWachtkamerInEerdereGroep(LaatstePas& stand)
{
    const PuntenGroep& v = Vorige();
    // The guest may have been passed on through the previous group. The choice then has to be
    // changed where he came from, two groups back.
    const PuntenGroep* tweeTerugGroep = g_ > 1 ? &groepen_[size_t(g_ - 2)] : nullptr;
    const bool tweeTerug = tweeTerugGroep && tweeTerugGroep->SpelerNaarWachtkamer >= 0
        && tweeTerugGroep->SpelerNaarWachtkamer == v.SpelerNaarWachtkamer
        && (G().SpelerNaarWachtkamer == -1 || G().SpelerNaarWachtkamer != v.TweedeSpelerNaarWachtkamer)
        && tweeTerugGroep->SpelerNaarWachtkamer < tweeTerugGroep->StartPuntengroep + tweeTerugGroep->AantalInPuntengroep;
    const int terug = tweeTerug ? 2 : 1;
    for (int s = 0; s < terug; ++s) {
        // The pairs of a group are opened while it is still the current one, since
        // HerstelPuntengroep works on G() and the group before it. Only then does g_ go down.
        HerstelPuntengroep();
        --g_;
    }
    HerstelPuntengroep();
    G().OorspronkelijkeKleurNaarWachtkamer = false;
    G().GecombineerdMetVolgende = false;
    if (ZoekAndereWachtkamerSpeler())
        return Afloop::Klaar;
    // The first time a group has no other waiting-room member, its number is noted and the next
    // remedy gets a turn. When the same group is the last one noted, another member gets the bye
    // and the pass starts again. As the number starts at 0, a failure in group 0 takes that road
    // at once.
    if (stand.misluktGroep != g_) {
        stand.misluktGroep = g_;
        return Afloop::Open;
    }
    --stand.onevenPositie;
    // Above the top of the list there is nobody left to try for the bye.
    if (stand.onevenPositie < 0)
        indelingMogelijk_ = false;
    else if (!HerstartMetOneven(stand))
        return Afloop::GeenOneven;
    return Afloop::Klaar;
}

void Run::CombineerMetVolgendeGroep()
{
    HerstelPuntengroep();
    if (g_ > 0) {
        // The walk starts again at the top of the previous group and of the groups combined with
        // it. Members who are still paired are skipped on the way, and those who became free get a
        // new turn.
        spelerIndex_ = std::min(spelerIndex_, Vorige().StartPuntengroep);
        for (int k = g_ - 2; k >= 0 && groepen_[size_t(k)].GecombineerdMetVolgende; --k)
            spelerIndex_ = std::min(spelerIndex_, groepen_[size_t(k)].StartPuntengroep);
    } else {
        spelerIndex_ = G().StartPuntengroep;
    }
    G().GecombineerdMetVolgende = true;
    // Worked out while the current group is still G(), so before g_ moves on.
    const int volgende = G().Einde() + 1;
    ++g_;
    BouwEnMeet(volgende);
}

std::optional<int> Run::NaarGroepVoorCombinatie()
{
    if (g_ == 0) {
        indelingMogelijk_ = false;
        return std::nullopt;
    }
    // Kept so that the caller can walk up again and renew the totals of the groups in between, and
    // so that g_ can be put back when no group lies before the combination.
    const int vanaf = g_;
    HerstelPuntengroep();
    while (g_ > 0 && Vorige().GecombineerdMetVolgende) {
        --g_;
        HerstelPuntengroep();
    }
    // The combination reaches up to the first group, so there is nothing more to join with and the
    // pass is given up.
    if (g_ == 0) {
        g_ = vanaf;
        indelingMogelijk_ = false;
        return std::nullopt;
    }
    --g_;
    return vanaf;
}

void Run::CombineerMetEerdereGroep()
{
    const std::optional<int> vanaf = NaarGroepVoorCombinatie();
    if (!vanaf)
        return;
    HerstelPuntengroep();
    G().GecombineerdMetVolgende = true;
    while (g_ < *vanaf) {
        ++g_;
        // The groups are not built again here: their halves and waiting rooms stay, and only the
        // totals of the combined groups are renewed.
        G().AantalInGecombineerdeGroepen = Vorige().AantalInPuntengroep + Vorige().AantalInGecombineerdeGroepen;
    }
}

void Run::NaarVolgendeGroepOpLaatste()
{
    // The waiting-room member goes along into the next group.
    if (G().SpelerNaarWachtkamer >= 0 && G().SpelerNaarWachtkamer < spelerIndex_)
        spelerIndex_ = G().SpelerNaarWachtkamer;
    // A group of one whose member waits joins the next group, so its member counts in the totals
    // there.
    if (G().AantalInPuntengroep == 1 && G().SpelerNaarWachtkamer == G().StartPuntengroep) {
        G().GecombineerdMetVolgende = true;
        G().AantalInGecombineerdeGroepen = g_ == 0 ? 0 : Vorige().AantalInGecombineerdeGroepen + Vorige().AantalInPuntengroep;
    }
    const int volgende = G().Einde() + 1;
    ++g_;
    BouwEnMeet(volgende);
}

// ---- Round robin ---------------------------------------------------------------------------

void Run::PlaatsOpIndex(int index)
{
    // Numbers past the end of the list stand for the missing opponent in an odd field. With 7
    // members place 7 gives lid 0, and the line becomes a bye.
    const int lid = index < N() ? LidNr(index) : 0;
    if (nieuweRegel_) {
        Regel r;
        r.Witspeler = lid;
        Voeg(r);
        return;
    }
    Regel& r = ind_.regels.back();
    ZetZwart(r, lid);
    r.Wedstrijd = index < N() ? int(WedstrijdType::Partij) : int(WedstrijdType::Oneven);
}

Uitkomst Run::IndelenOpStartwaarde(Resultaat& res)
{
    // Makes the pairs of the first round of the schedule only and hands the whole schedule back in
    // res. Every refusal comes before the first line is made, so a refused pairing leaves ind_ as
    // it was.
    const int n = N();
    res.IndelingsRonde = inst_.IndelingsRonde;
    if (n == 0) {
        melder_.Waarschuwing(Melding::GeenLeden);
        return Uitkomst::Geweigerd;
    }
    // The field is rounded up to an even number: 7 and 8 members both use a schedule for 8, which
    // has 7 rounds.
    const int C = n + n % 2;
    const CompetitieRegels& g = inst_.groep;
    if (C >= 2 && g.LaatstIngedeeldeRonde == C - 1) {
        if (!melder_.Vraag(Melding::TweedeCyclus))
            return Uitkomst::Geweigerd;
        // All rounds of the first cycle are done, so the new pairing is for the round after them:
        // round 8 in a field of 8.
        res.IndelingsRonde = C;
        if (!ind_.regels.empty()) { // the pairing of the shown round is not the new round's
            melder_.Waarschuwing(Melding::IndelingNietLeeg);
            return Uitkomst::Geweigerd;
        }
    } else {
        if (!ind_.regels.empty()) {
            melder_.Waarschuwing(Melding::IndelingNietLeeg);
            return Uitkomst::Geweigerd;
        }
        // A schedule can start only at the first round of a cycle. For a field of 8 these are
        // rounds 1, 8 and 15, where the remainder by 7 is 0.
        if (C < 2 || (inst_.IndelingsRonde - 1) % (C - 1) > 0) {
            melder_.Waarschuwing(Melding::GeenEersteRonde);
            return Uitkomst::Geweigerd;
        }
    }
    RondeSchema schema;
    bool vast = false;
    if (g.MaxAantalRonden >= 1 && g.MaxAantalRonden <= C - 2) {
        // A shortened schedule exists here for 5 rounds and 7 to 14 members. For other lengths
        // below the full cycle a warning is given and the full schedule is used.
        if (g.MaxAantalRonden == 5 && n >= 7 && n <= 14) {
            schema = *VastSchema(C, g.SchemaNr);
            vast = true;
        } else {
            melder_.Waarschuwing(Melding::SchemaTeLang);
        }
    }
    if (!vast) {
        // The number of full cycles before this round: round 8 in a field of 8 gives 7 / 7 = 1.
        // The schedule is asked for with true in the odd ones, so every second cycle.
        const int K = (res.IndelingsRonde - 1) / (C - 1);
        schema = BergerSchema(C, K % 2 == 1);
    }
    for (const Bord& b : schema.rondes.front()) {
        nieuweRegel_ = true;
        if (n % 2 == 1 && (b.wit == C || b.zwart == C)) {
            // Schedule numbers count from 1 and work-list places from 0. The member goes in first,
            // whichever colour the schedule gave him, so that the bye line has him as white and
            // nobody as black.
            PlaatsOpIndex((b.wit == C ? b.zwart : b.wit) - 1);
            nieuweRegel_ = false;
            PlaatsOpIndex(C - 1);
        } else {
            PlaatsOpIndex(b.wit - 1);
            nieuweRegel_ = false;
            PlaatsOpIndex(b.zwart - 1);
        }
    }
    nieuweRegel_ = true;
    res.schema = std::move(schema);
    return Uitkomst::Gelukt;
}

bool Run::GeefOneven()
{
    const bool bewaar = perSubgroep_;
    // BepaalOneven does nothing in a sub-group run, so the run acts for a moment as one over the
    // whole list. The old value is put back on success and on failure.
    perSubgroep_ = false;
    int pos = N() - 1;
    const bool ok = BepaalOneven(pos, true);
    perSubgroep_ = bewaar;
    return ok;
}

// ---- Sub-groups ----------------------------------------------------------------------------

// The order of a sub-group's work list: by points and the competition's tie-breaks for the score-group
// methods, else in the member list's order. Compared as numbers, so that ranks and sequence numbers
// sort upwards whatever the size of the list.
struct Sleutel {
    // Compared from the front, so an earlier criterion outweighs all later ones. The keys of one
    // sub-group are filled with the same criteria in the same order, otherwise the comparison
    // would set unlike values against each other.
    std::vector<double> delen;
    int volgorde = 0;
    bool operator<(const Sleutel& o) const
    {
        if (delen != o.delen)
            return delen < o.delen;
        return volgorde < o.volgorde;
    }
};

// Values of which more is better are negated, so the best comes first when sorting upwards; ranks,
// sequence numbers and the number of games are used as they are. Needs a member with both stand
// and deelname. An unknown criterion gives 0 and leaves the order to the next one.
double Criterium(int criterium, const Lid& l)
{
    const Stand& s = *l.stand;
    const Deelname& d = *l.deelname;
    switch (Sorteercriterium(criterium)) {
    case Sorteercriterium::Weerstandspunten: return -s.WeerstandsPunten;
    case Sorteercriterium::SonnebornBerger: return -s.SonnebornBergerPunten;
    case Sorteercriterium::Rating: return -s.Rating;
    case Sorteercriterium::Stijging: return -s.Stijging;
    case Sorteercriterium::PercentageOfPunten: return -s.Percentage;
    case Sorteercriterium::Rangnummer: return s.RangNummerIntern;
    case Sorteercriterium::AantalPartijen: return s.AantalIntPartijen;
    case Sorteercriterium::Volgnummer: return d.LidVolgnummer;
    case Sorteercriterium::StartRating: return -d.StartRating;
    default: return 0;
    }
}

Uitkomst IndelenPerSubgroep(const Invoer& invoer, Indeling& ind, Melder& melder, RandomBron& random, long& pogingen)
{
    const Instellingen& inst = invoer.inst;
    {
        // A run over the whole list only to give the bye. It ends before the sub-groups start, and
        // its line is already in ind when their runs count who is paired.
        Run heel(inst, invoer.leden, invoer, ind, melder, random, true, 0);
        if (!heel.GeefOneven())
            return Uitkomst::GeenOneven;
    }
    Uitkomst uitkomst = Uitkomst::Gelukt;
    for (size_t s = 0; s < inst.Subgroepen.size(); ++s) {
        const QString& code = inst.Subgroepen[s];
        std::vector<std::pair<Sleutel, Lid>> rijen;
        for (size_t i = 0; i < invoer.leden.size(); ++i) {
            const Lid& l = invoer.leden[i];
            if (!l.stand || !l.deelname)
                continue;
            const QString& eigen = l.deelname->Subgroep;
            // Takes the members of this sub-group and those of earlier ones who are still
            // unpaired. Earlier is judged by comparing the codes, so the sub-groups must be listed
            // in rising order of code for members to be carried down.
            if (!(eigen == code || (eigen < code && !ind.Ingedeeld(l.Lidnummer))))
                continue;
            Sleutel k;
            k.volgorde = int(i);
            if (inst.MethodeHelft()) {
                k.delen.push_back(-l.stand->TotaalPunten);
                if (inst.groep.PuntenSysteem == PuntenSysteem::Zwitsers) {
                    for (int c : {inst.groep.Sorteren2Op, inst.groep.Sorteren3Op, inst.groep.Sorteren4Op})
                        if (IsEigenWaardeCriterium(c))
                            k.delen.push_back(Criterium(c, l));
                } else if (inst.groep.PuntenSysteem == PuntenSysteem::Alkmaar) {
                    k.delen.push_back(-l.stand->Rating);
                }
            }
            rijen.emplace_back(std::move(k), l);
        }
        std::stable_sort(rijen.begin(), rijen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Lid> werk;
        werk.reserve(rijen.size());
        for (auto& r : rijen)
            werk.push_back(std::move(r.second));
        // The number counts from 1, because 0 stands for the whole round in ClearIndeling.
        Run run(inst, std::move(werk), invoer, ind, melder, random, true, int(s) + 1);
        const Routine routine = RoutineVan(inst.Methode);
        const Uitkomst u = routine ? (run.*routine)() : Uitkomst::Gelukt;
        pogingen += run.pogingen;
        if (u == Uitkomst::Mislukt) {
            // The rating method reports the failure and still pairs the remaining sub-groups. The
            // other methods stop at the first failure, and the sub-groups paired before it keep
            // their lines.
            if (inst.Methode == IndelingsMethode::RatinglijstHelftPlus1) {
                melder.Waarschuwing(Melding::MethodeMislukt);
                uitkomst = Uitkomst::Mislukt;
                continue;
            }
            melder.Waarschuwing(Melding::SubgroepMislukt, code);
            return Uitkomst::Mislukt;
        }
    }
    return uitkomst;
}

} // namespace

void ClearIndeling(const Instellingen& inst, const std::unordered_map<int, Registratie>& registraties, int subgroep,
                   Indeling& indeling)
{
    const QString code = subgroep >= 1 && subgroep <= int(inst.Subgroepen.size()) ? inst.Subgroepen[size_t(subgroep - 1)] : QString();
    std::vector<Regel>& regels = indeling.regels;
    // An open line is never kept half made.
    if (indeling.open && !regels.empty() && !regels.back().Handmatig)
        regels.pop_back();
    indeling.open = false;
    std::vector<Regel> toegevoegd;
    // From the last line to the first, so that erasing a line does not shift the ones still to be
    // looked at.
    for (int i = int(regels.size()) - 1; i >= 0; --i) {
        Regel& r = regels[size_t(i)];
        const int cw = r.Witspeler > 0 ? CodeVan(registraties, r.Witspeler) : 0;
        const int cz = r.ZwartSpeler > 0 ? CodeVan(registraties, r.ZwartSpeler) : 0;
        if (r.Wedstrijd != WedstrijdType::Partij && !r.Handmatig && (cw > 0 || cz > 0)) {
            // Kept aside because the line may be overwritten for the black below. When both
            // players have a registration, black takes over the existing line and white gets a new
            // one, added after the walk so that it is not judged again.
            const int wit = r.Witspeler;
            bool omgezet = false;
            if (cz > 0) {
                r = Regel{r.ZwartSpeler, 0, cz, 0, {}, true, Markering::Geen};
                omgezet = true;
            }
            if (cw > 0) {
                Regel eigen{wit, 0, cw, 0, {}, true, Markering::Geen};
                if (omgezet)
                    toegevoegd.push_back(eigen);
                else
                    r = eigen;
            }
            continue;
        }
        bool houden = false;
        if (!inst.PerSubgroep || subgroep == 0) {
            houden = r.Handmatig;
        } else {
            // Per sub-group only the games made in this sub-group go: the sub-groups paired before
            // keep their lines, whichever of them fails later.
            auto inSubgroep = [&](int lid) {
                auto it = registraties.find(lid);
                return it != registraties.end() && it->second.heeftDeelname && it->second.Subgroep == code;
            };
            houden = r.Handmatig || r.Wedstrijd != WedstrijdType::Partij || !(inSubgroep(r.Witspeler) || inSubgroep(r.ZwartSpeler));
        }
        if (!houden)
            regels.erase(regels.begin() + i);
    }
    regels.insert(regels.end(), toegevoegd.begin(), toegevoegd.end());
}

void Slotronde(const Instellingen& inst, const std::vector<Lid>& leden, Indeling& indeling)
{
    Regels regels(inst, leden);
    // The swaps come first, so that the earlier meeting is looked up with the players in their
    // final colours. The mark for an earlier meeting can then also replace a swap mark that has
    // done its work.
    for (Regel& r : indeling.regels)
        if (r.markering == Markering::Wisselen)
            WisselKleuren(r);
    for (Regel& r : indeling.regels) {
        if (r.Wedstrijd != WedstrijdType::Partij || r.ZwartSpeler == 0)
            continue;
        const Regels::Ontmoetingen o = regels.EerderGespeeld(r.Witspeler, r.ZwartSpeler);
        if (o.aantal > 0) {
            r.markering = Markering::EerderGespeeld;
            r.VorigeRonde = o.ronde;
            r.Vorigekleur = o.kleur;
        }
    }
}

Resultaat MaakIndeling(const Invoer& invoer, Indeling& indeling, Melder& melder, RandomBron& random)
{
    Resultaat res;
    res.IndelingsRonde = invoer.inst.IndelingsRonde;
    // A line left open by hand is not a place for the engine's first member.
    if (indeling.open && !indeling.regels.empty() && indeling.regels.back().ZwartSpeler == 0
        && indeling.regels.back().Wedstrijd == WedstrijdType::Partij)
        indeling.regels.pop_back();
    // From here on the pairing has no open line. Other lines that are present stay, and their
    // members count as paired when the run starts.
    indeling.open = false;
    const Instellingen& inst = invoer.inst;
    if (inst.PerSubgroep) {
        // The sub-group pairing gives its own messages for a failure, so the general one below is
        // not given as well.
        res.uitkomst = IndelenPerSubgroep(invoer, indeling, melder, random, res.pogingen);
        return res;
    }
    Run run(inst, invoer.leden, invoer, indeling, melder, random, false, 0);
    // Method 7: the round robin in a Swiss competition, start-value order in a Keizer one, nothing else.
    if (inst.Methode == IndelingsMethode::Meerkamp && inst.groep.PuntenSysteem == PuntenSysteem::Zwitsers)
        res.uitkomst = run.IndelenOpStartwaarde(res);
    else if (const Routine routine
             = RoutineVan(inst.Methode == IndelingsMethode::Startwaarde && inst.groep.PuntenSysteem == PuntenSysteem::Keizer
                              ? int(IndelingsMethode::Ranglijst)
                              : inst.Methode))
        res.uitkomst = (run.*routine)();
    else
        res.uitkomst = Uitkomst::Geweigerd;
    res.pogingen = run.pogingen;
    // Told only for a search that failed. A round robin that refuses has already said why.
    if (res.uitkomst == Uitkomst::Mislukt)
        melder.Waarschuwing(Melding::MethodeMislukt);
    return res;
}

namespace {

// The engine's messages while a blocking setting is looked for: none told, every question No.
class StilleMelder : public Melder {
public:
    void Waarschuwing(Melding, const QString&) override {}
    bool Vraag(Melding) override { return false; }
};

} // namespace

Blokkering ZoekBlokkade(const Invoer& invoer, const Indeling& voor)
{
    // With a round schedule the two settings tried below are not looked into, and the answer is
    // empty.
    if (invoer.inst.RondeSchema())
        return {};
    Invoer proef = invoer;
    const auto lukt = [&invoer, &proef, &voor](int CompetitieRegels::*veld, int waarde) {
        // All settings go back to those of the input before one is changed, so each try differs
        // from the real pairing in a single value.
        proef.inst.groep = invoer.inst.groep;
        proef.inst.groep.*veld = waarde;
        // Every try works on a fresh copy, as MaakIndeling changes the pairing it is given. The
        // fixed seed gives each try the same random numbers, so a different outcome comes from the
        // setting.
        Indeling indeling = voor;
        StilleMelder stil;
        ZaadRandom random(1);
        return MaakIndeling(proef, indeling, stil, random).uitkomst == Uitkomst::Gelukt;
    };
    const std::pair<Blokkade, int CompetitieRegels::*> instellingen[] = {
        {Blokkade::RondenTotVolgendeOntmoeting, &CompetitieRegels::RondenTotVolgendeIndeling},
        {Blokkade::PartijenTotVolgendeOntmoeting, &CompetitieRegels::AantPartijenTotVolgendeIndeling},
    };
    for (const auto& [instelling, veld] : instellingen) {
        const int waarde = invoer.inst.groep.*veld;
        // A setting that is off cannot block, and one that does not help even at 0 is not the
        // cause by itself. The next one is then tried; the first that helps is the answer.
        if (waarde <= 0 || !lukt(veld, 0))
            continue;
        // Looks for the highest value that still lets the pairing succeed, going down by one. For
        // 4 it tries 3, 2 and 1, and needs no new try for 0, as that was shown to work.
        int hoogste = waarde - 1;
        while (hoogste > 0 && !lukt(veld, hoogste))
            --hoogste;
        return {instelling, waarde, hoogste};
    }
    // Neither setting unblocks the pairing on its own.
    return {};
}

} // namespace club::pairing
