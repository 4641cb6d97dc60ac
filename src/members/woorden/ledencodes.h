// The member register's words: the codes a member row stores (Leden), by name. Every subsystem that
// reads or writes a member row says them in these words, and only here are they numbers; the stored
// numbers never change. Plain values only (no Qt, no database), so that the engines share them.
//
// Every record holds a code as its type, never as an int, so the compiler refuses a number where a name
// belongs (`l.TypeLid == 2`, `l.SoortLid = 1`): a stored number becomes a name through its one function
// below (AlsTypeLid, AlsSoortLid, AlsSoort2Lid), a write stores `int(name)`, and a query writes the name's
// number into its SQL. In the choice list of the second kind the list position is the stored code; that
// of the kind of member holds each kind's code with its words (SoortLidTabel).
#pragma once

namespace club {

// What a member row stands for (TypeLid): a club member, a tournament player of the open tournaments
// or a team of the internal team competitions. Each kind has its range of member numbers (see
// HoogsteClubLidnummer and EersteTeamNummer in competition/woorden/competitiecodes.h).
enum class TypeLid : int { Clublid = 0, Toernooispeler = 1, Team = 2 };
constexpr bool IsBekendeTypeLid(TypeLid code) { return code >= TypeLid::Clublid && code <= TypeLid::Team; }

// The kind of a member (SoortLid). Which codes are kinds, and what each kind means (its words, its group,
// its contribution and its contribution account), stands in the one table of the kinds (SoortLidTabel,
// members/tabellen/soortenlid.h).
enum class SoortLid : int { Senior = 0, Jeugd = 1, Aspirant = 2, Pupil = 3, Overig = 4 };

// The groups of members the lists and the debtors list choose by: the seniors, the youth, and the
// others, which are every member who is neither (GroepVan).
enum class LedenGroep : int { Senioren = 0, Jeugd = 1, Overige = 2 };

// The second kind of a member (Soort2Lid): a main member, a dual member (his main membership is with
// another club) or a family member.
enum class Soort2Lid : int { Hoofdlid = 0, Dubbellid = 1, Gezinslid = 2 };
constexpr bool IsBekendeSoort2Lid(Soort2Lid code) { return code >= Soort2Lid::Hoofdlid && code <= Soort2Lid::Gezinslid; }

// ---- A stored code and its name -------------------------------------------------------------------

// The one way from a stored number to a code, one function per code (the way back is `int(code)`); no
// number compares with a name. The number is taken as it is, also one that no name has (the members'
// rule reports those), so that what was read is written back the same.
constexpr TypeLid AlsTypeLid(int opgeslagen) { return static_cast<TypeLid>(opgeslagen); }
constexpr SoortLid AlsSoortLid(int opgeslagen) { return static_cast<SoortLid>(opgeslagen); }
constexpr Soort2Lid AlsSoort2Lid(int opgeslagen) { return static_cast<Soort2Lid>(opgeslagen); }

} // namespace club
