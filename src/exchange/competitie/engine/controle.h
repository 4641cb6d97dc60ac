// The competition documents checked against themselves and against what this installation holds, before
// an import changes anything: every member, competition, round, team, poule and board a record names
// stands in the document or here, no key stands twice, and the records hold only what an entry of this
// program gives. What the internal document's records say of each other (the two sides of a game, a
// player's one game a round, the pairing against the results) is checked on the rows as the import stores
// them, the season's with the file's, against what the stored data may never hold (competition/invarianten).
// Values in, values out: the driver gathers what the database holds.
#pragma once

#include "documenten.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace club::competitiedoc {

// The rounds of a competition as its settings give them.
struct CompetitieRonden {
    int max = 0;       // MaxAantalRonden; 0: no limit
    int ingevoerd = 0; // LaatstIngevoerdeRonde
    int ingedeeld = 0; // LaatstIngedeeldeRonde
};

// What this installation holds that an internal document may name beside its own records.
struct InternHier {
    // Whether a member is one of the season's here or comes with the member document at the file's head
    // (none given: every member is).
    std::function<bool(int)> lid;
    // Whether a member is a provisional member of the member document at the file's head whom the import
    // passes over, as the season has provisional members of its own: nothing of him is stored, so a record
    // that names him is refused, also when the season has a member of his number (none given: none waits).
    std::function<bool(int)> wacht;
    // The season of another season's member here whose number is no member's of the season (0, or none given:
    // none): a record that names him is refused with that season.
    std::function<int(int)> elders;
    // Whether the import writes the rows of a competition; the rows of the others are passed over
    // unread (none given: every competition's are written).
    std::function<bool(int)> vervangen;
    // The season's competitions here: what a document without their section leaves as it is.
    std::map<int, CompetitieRonden> competities;
};

// What this installation holds that an external document may name beside its own records: the season's
// counts as the document sets them, and its rows here, which a document without their section leaves.
// A club team or poule numbered beyond the season's count whose row the season holds is one it had before
// its count was lowered: its rows stay and nothing counts them until the count is raised again, so a
// document may name it; one the season holds no row of, nor the document a record, is nobody's.
struct ExternHier {
    std::function<bool(int)> lid;    // as InternHier::lid
    std::function<bool(int)> wacht;  // as InternHier::wacht
    std::function<int(int)> elders;  // as InternHier::elders
    // The season of another season's federation team under a team number here (0: none): a club team's
    // federation team, or a pairing's or result's opponent, that names it would name that season's team.
    std::function<int(int)> teamElders;
    int aantalTeams = 0;
    int aantalPoules = 0;
    std::set<int> clubteamRijen; // every club team the season holds a row of, beyond its count too
    std::set<int> pouleRijen;    // every poule the season holds a row of, beyond its count too
    std::map<int, int> poules;    // poule: its boards per team
    std::map<int, int> clubteams; // club team: its poule
};

// The first contradiction the document holds, with its line, field and value; nothing when it holds none.
std::optional<LeesFout> ControleerIntern(const InternDocument& d, const InternHier& hier);
std::optional<LeesFout> ControleerExtern(const ExternDocument& d, const ExternHier& hier);

// Where column `k` of record `i` of `rijen` (section `s` of a document of that form and version) stands: the line of
// its field (tag form) or of its record (fixed-column form), and the field as the document names it (its tag, or the
// column's first position).
std::pair<int, QString> VeldPlaats(bool tagVorm, int versie, const Sectierijen& rijen, const Sectie& s, size_t i, size_t k);

// The refusal of record `i` of `rijen` (section `s` of a document of that form and version) whose number in column
// `kolom` a row of season `ander` holds here, told where a contradiction is: a row keyed by a member or team
// number is found without its season, so the import would take that season's row.
LeesFout NummerVanAnderSeizoen(bool tagVorm, int versie, const Sectierijen& rijen, const Sectie& s, size_t i, const char* kolom, int ander);

} // namespace club::competitiedoc
