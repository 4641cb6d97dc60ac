// Saving the settings of one competition: which changes need the standings recalculated or the
// sub-groups, barrier points or start values made again, which values are refused, and whether a
// change is worth asking about before leaving the page. Works on two plain records, the stored
// one and the one the page holds, so that every rule is testable without a window.
#pragma once

#include "app/records/competitiecodes.h"
#include "app/records/competitiegeg.h"
#include "app/records/selectie.h"
#include "platform/db/database.h"
#include "tekst/seasons.h"

#include <optional>

namespace club {

// What a change sets off.
struct CompetitieVlaggen {
    bool W = false; // the row is written
    bool R = false; // the standings are recalculated
    bool G = false; // the sub-groups are made again
    bool B = false; // the barrier points are made again
    bool V = false; // the start values are made again
    friend bool operator==(const CompetitieVlaggen&, const CompetitieVlaggen&) = default;
};

struct CompetitieBeoordeling {
    std::optional<tekst::Bericht> weigering; // the message of the refusal; none: accepted
    bool vragen = false;      // a change worth asking about before it is saved or dropped
    CompetitieVlaggen vlaggen;
    TGroepgegRij waarden;     // the values to store, made consistent
};

// Judges the page's values `nieuw` against the stored `oud`. Values are first made consistent:
// the name is cut to 60 characters and the sub-group letter to one; boards below 1 become 1 and
// two or more make the competition an open tournament; a negative colour balance or rank
// difference and a value step outside 0..10 keep the stored value; switching knock-out on starts
// it in the round after the last one entered, switching it off in round 1. Refused, in this
// order (messages of tekst::JaarGeg): more cycles than rounds (TeVeelCycli); pairing by halves or top
// against bottom with the percentage as first sort criterion (HelftNietMetPercentage) or with a minimum
// number of games (HelftNietMetMinimum); in the draughts edition negative points (WinstNegatief and
// the others of its kind). Before these a name that is empty once trimmed (GeenCompetitienaam).
CompetitieBeoordeling BeoordeelCompetitie(const TGroepgegRij& oud, const TGroepgegRij& nieuw, bool dammen);

// Stores competition `groep` of season sel.HuidigJaar with `w.waarden` when the flags ask for a
// write, marking it for recalculation when the standings, sub-groups, barrier points or start
// values change (the standings calculation makes those again when it recalculates). `comps`
// changes only once the row is written; a database error propagates.
void SlaCompetitieOp(db::Database& db, const Selectie& sel, TCompetitiegeg& comps, int AantalGroepen, int groep,
                     const CompetitieBeoordeling& w);

} // namespace club
