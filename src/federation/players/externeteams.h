// The federation teams of one member: the team he is registered for at the federation and the team the
// club has him play for. Read, checked both before anything is written, and stored in one transaction
// with the lowest team he may play for when his federation team changed.
#pragma once

#include "app/records/fields.h"
#include "app/state/rijsessie.h"
#include "app/state/veldinvoer.h"
#include "federation/players/bondsomgeving.h"

#include <memory>
#include <optional>
#include <vector>

namespace club::bond {

struct ExterneTeams {
    int TeamBond = 0;
    int TeamClub = 0;
    friend bool operator==(const ExterneTeams&, const ExterneTeams&) = default;
};

} // namespace club::bond

namespace club {
// Both teams are whole numbers from 1 to 20 (the most club teams a season has); the save refuses a team
// above the season's number of teams with the same message (tekst::WijzigExtSpeler::TeamBuitenBereik).
template <>
const FieldTable<bond::ExterneTeams>& fieldsOf<bond::ExterneTeams>();
} // namespace club

namespace club::bond {

// The rules of the two boxes: the season's formats, the description's messages, told to the user.
Invoerregels ExterneTeamsRegels(const BondsSpelersOmgeving& o);

// Member `lid`'s teams as stored; both 0 when he has no federation row.
ExterneTeams LeesExterneTeams(db::Database& db, int lid);

// What the federation teams' dialog shows of member `lid`: his name ("" when he has no person row) and
// his teams.
struct ExterneTeamsWeergave {
    QString naam;
    ExterneTeams teams;
};
ExterneTeamsWeergave LeesExterneTeamsWeergave(const BondsSpelersOmgeving& o, int lid);

enum class TeamsOpslag { Opgeslagen, Ongewijzigd, Geweigerd };

// Stores the boxes of `invoer` for member `lid` of the context's season: both teams read and checked
// first (a refusal is told and nothing is written); then his federation row (made when missing) and,
// when his federation team changed, the lowest team he may play for, in one transaction. A database
// failure is told (tekst::WijzigExtSpeler::NietOpgeslagen) and counts as refused.
TeamsOpslag SlaExterneTeamsOp(const BondsSpelersOmgeving& o, int lid, const VeldInvoer<ExterneTeams>& invoer);

// The editor of member `lid`'s teams: the two boxes as opened with `teams` (a team of 0, none yet, an
// empty box) and as typed; its store is SlaExterneTeamsOp, a refusal keeping what was typed.
std::unique_ptr<RijSessie<ExterneTeams>> ExterneTeamsBewerken(const BondsSpelersOmgeving& o, int lid, const ExterneTeams& teams);

// Members `leden` of the context's season become federation players with the same teams: each his
// federation row (made when missing) and the lowest team he may play for, all in one transaction. A
// database failure is told (tekst::WijzigExtSpeler::NietOpgeslagen), leaves every member as he was and
// gives false.
bool VoegBondspelersToe(const BondsSpelersOmgeving& o, const std::vector<int>& leden, const ExterneTeams& teams);

} // namespace club::bond
