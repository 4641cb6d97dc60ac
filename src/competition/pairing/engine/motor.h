// The pairing engine: pairs every member of a round who is not yet in the pairing by one of the eight
// methods, under the competition's rules on colours, byes, repeated meetings, cycles, rank distance and
// forbidden pairs. Members, history and settings go in as values; the lines come out in the pairing.
// Messages and questions go through `Melder`; randomness through an injected, seedable source.
#pragma once

#include "indeling.h"
#include "rondeschema.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <random>
#include <unordered_map>
#include <vector>

namespace club::pairing {

// What the engine tells or asks while it pairs; the core words each in the user's language.
enum class Melding {
    GeenLeden,        // a round robin without members
    GeenOneven,       // nobody may have the bye
    TweedeRonde,      // the second pass begins without colour and cycle limits
    MethodeMislukt,   // the method could not pair the round
    IndelingNietLeeg, // a round robin needs an empty pairing
    SchemaTeLang,     // fewer rounds than a full cycle: the full schedule is made
    GeenEersteRonde,  // a round robin starts at the first round of a cycle
    SubgroepMislukt,  // the method failed in a sub-group (followed by its code)
    TweedeCyclus,     // the first cycle is paired: pair the first round of the second?
};

class Melder {
public:
    virtual ~Melder() = default;
    virtual void Waarschuwing(Melding m, const QString& toevoeging = {}) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool Vraag(Melding m) = 0;
};

// A uniform source of whole numbers; the same seed gives the same numbers.
class RandomBron {
public:
    virtual ~RandomBron() = default;
    virtual int Trek(int van, int tot) = 0; // van..tot inclusive
};

class ZaadRandom : public RandomBron {
public:
    explicit ZaadRandom(std::uint64_t zaad) : gen_(zaad) {}
    int Trek(int van, int tot) override;

private:
    std::mt19937_64 gen_;
};

enum class Uitkomst {
    Gelukt,     // every member is paired (or on a line already)
    Mislukt,    // the method could not pair the round; the pairing keeps what clearing keeps
    GeenOneven, // a bye was needed and nobody may have it; the user has been told
    Geweigerd   // nothing was tried: a round robin refused, or a method without a routine here
};

struct Resultaat {
    Uitkomst uitkomst = Uitkomst::Gelukt;
    std::optional<RondeSchema> schema; // the round robin whose first round was placed
    int IndelingsRonde = 0;            // the round paired (a round robin may move to the next cycle)
    long pogingen = 0;                 // placement steps used, over all passes
};

// The data a run needs besides the members.
struct Invoer {
    Instellingen inst;
    std::vector<Lid> leden; // the member list of the round in the method's order
    std::vector<VerbodenPaar> verboden;
    std::unordered_map<int, Registratie> registraties; // by member number
};

// "Maak Indeling": pairs the members of `invoer.leden` who are not yet in `indeling`. Lines already in
// the pairing stay; a failed method clears what it made (lines made by hand and registered absences
// stay). Never pairs a forbidden pair, never puts a member twice, gives a bye only on an odd count.
Resultaat MaakIndeling(const Invoer& invoer, Indeling& indeling, Melder& melder, RandomBron& random);

// A setting on repeated meetings that keeps a round from pairing: the rounds or the games that must
// pass before two players meet again.
enum class Blokkade { Geen, RondenTotVolgendeOntmoeting, PartijenTotVolgendeOntmoeting };
struct Blokkering {
    Blokkade instelling = Blokkade::Geen;
    int waarde = 0;  // the setting's value now
    int hoogste = 0; // the highest value under which the round pairs (0: only without the setting)
};

// After a run of MaakIndeling on `voor` that did not pair the round: the first of the two settings on
// repeated meetings that pairs the round once lowered, and the highest value that does; Geen when
// lowering neither helps. Runs the engine on copies, telling nothing, with its own seeded randomness.
Blokkering ZoekBlokkade(const Invoer& invoer, const Indeling& voor);

// "Op nieuw": removes the lines a new pairing will make again; lines made by hand and registered
// absences stay, and a line of a member registered meanwhile becomes his absence line.
// `subgroep` 0 clears the whole round; 1.. only that sub-group's games when pairing per sub-group.
void ClearIndeling(const Instellingen& inst, const std::unordered_map<int, Registratie>& registraties,
                   int subgroep, Indeling& indeling);

// The closing pass of a successful run: exchanges the colours of marked lines and marks games whose
// members met before with the round and colour of their last meeting.
void Slotronde(const Instellingen& inst, const std::vector<Lid>& leden, Indeling& indeling);

} // namespace club::pairing
