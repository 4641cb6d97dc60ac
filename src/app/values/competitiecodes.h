// The competition's words on a competition's settings row: the predicates that read its codes. The
// codes themselves are in competition/woorden/competitiecodes.h, which the pairing engine shares
// without the records, and the member register's in members/woorden/ledencodes.h; this header brings
// them, beside the plain row they read.
#pragma once

#include "app/values/groepgegrij.h"
#include "competition/woorden/competitiecodes.h"
#include "members/woorden/ledencodes.h"

namespace club {

// ---- Predicates on a competition's settings row ----------------------------------------------------

// A Swiss competition of two or more boards per game: its participants are teams.
constexpr bool IsTeamCompetitie(const TGroepgegRij& c)
{
    return c.PuntenSysteem == PuntenSysteem::Zwitsers && c.AantalBordenPerpartij >= 2;
}

// A Swiss competition paired by a round-robin schedule.
constexpr bool IsMeerkamp(const TGroepgegRij& c)
{
    return c.PuntenSysteem == PuntenSysteem::Zwitsers && c.IndelenOp == IndelingsMethode::Meerkamp;
}

// A Swiss competition with a knock-out stage (from StartrondeKnockoutComp).
constexpr bool IsKnockout(const TGroepgegRij& c)
{
    return c.PuntenSysteem == PuntenSysteem::Zwitsers && c.KnockoutCompetitie;
}

// A Swiss competition in which a player may have an internal and a federation game in one round.
constexpr bool TweeUitslagenPerRonde(const TGroepgegRij& c)
{
    return c.PuntenSysteem == PuntenSysteem::Zwitsers && c.InterneplusExterneUislagenPerRonde;
}

// The standings, and with them the pairing, go per sub-group: a one-board Swiss competition ranked
// on sub-groups first, or an Alkmaar competition with standings per sub-group.
constexpr bool StandPerSubgroep(const TGroepgegRij& c)
{
    return (c.PuntenSysteem == PuntenSysteem::Zwitsers && c.AantalBordenPerpartij == 1 && c.SorterenOp == EersteSortering::BordpuntenOfSubgroep)
        || (c.PuntenSysteem == PuntenSysteem::Alkmaar && c.SorterenOpSubgroep);
}

// An open tournament: tournament players may take part besides club members.
constexpr bool IsOpenToernooi(const TGroepgegRij& c) { return c.Soortcompetitie == SoortCompetitie::OpenToernooi; }

// Who may take part, and is ranked, by what his member row stands for (TypeLid): a club competition
// admits club members only, an open tournament also tournament players and teams.
constexpr bool MagDeelnemen(const TGroepgegRij& c, TypeLid typeLid)
{
    return typeLid == TypeLid::Clublid || (IsOpenToernooi(c) && (typeLid == TypeLid::Toernooispeler || typeLid == TypeLid::Team));
}

// What a team competition's recalculation and lists take: its teams, as they stand in the competition,
// or its teams' players, each with standings of his own (recalculated after their boards' results, and
// shown when the standings list is turned to them). A competition of players has only the one kind.
enum class Rangschikking { Teams, TeamSpelers };

// Whether the competition's rows are its teams: a team competition ranked by its teams.
constexpr bool PerTeam(const TGroepgegRij& c, Rangschikking r) { return IsTeamCompetitie(c) && r == Rangschikking::Teams; }

} // namespace club
