// The club-team record.
#include "clubteamgeg.h"

#include "poulegeg.h"
#include "recordfields.h"

namespace club {

// A first team plays in poule 1, without a captain.
template <>
const FieldTable<TClubTeamRij>& fieldsOf<TClubTeamRij>()
{
    // A new season's copy starts the last round, the captain and the federation team at 0, while
    // the poule and the sort order carry over.
    static const FieldTable<TClubTeamRij> t{
        QStringLiteral("ClubTeam"),
        {QStringLiteral("Jaar"), QStringLiteral("Team")},
        {
            TM_FIELD(TClubTeamRij, Poule).within(0, TPoulegeg::MaxPoules).initially(1),
            TM_FIELD(TClubTeamRij, LaatstIngevoerdeBordRonde).startsAtZero().initially(0),
            TM_FIELD(TClubTeamRij, TeamLeider).startsAtZero().initially(0),
            TM_FIELD(TClubTeamRij, SorterenBordSpelers),
            TM_FIELD(TClubTeamRij, ClubTeamNummer).startsAtZero(),
        },
    };
    return t;
}

bool TClubTeamGeg::Read(db::Database& db, Selectie& sel, int AantalTeams)
{
    bool gelezen = false;
    if (AantalTeams >= 1 && AantalTeams <= MaxTeams) {
        detail::readEntries(db, sel.HuidigJaar, Gegevens, AantalTeams);
        gelezen = true;
    }
    // This follows the reading because PouleVanTeam looks in the entries just loaded. It also runs
    // for a refused count: with 21 teams IsTeam fails and the current poule becomes 0.
    sel.HuidigePoule = PouleVanTeam(sel.HuidigTeam, AantalTeams);
    return gelezen;
}

bool TClubTeamGeg::Write(db::Database& db, const Selectie& sel, int AantalTeams, int Team_nr) const
{
    return detail::writeEntries(db, sel.HuidigJaar, Gegevens, AantalTeams, Team_nr);
}

void TClubTeamGeg::LeesBovenAantal(db::Database& db, const Selectie& sel, int AantalTeams)
{
    detail::readEntriesAbove(db, sel.HuidigJaar, Gegevens, AantalTeams, &NieuwTeam);
}

TClubTeamRij TClubTeamGeg::NieuwTeam(int team)
{
    TClubTeamRij r = initialEntry<TClubTeamRij>();
    // Replaces the poule 1 of the description, so team 7 starts in poule 7.
    r.Poule = team;
    return r;
}

bool TClubTeamGeg::IsTeam(int team, int AantalTeams)
{
    return AantalTeams >= 1 && AantalTeams <= MaxTeams && team >= 1 && team <= AantalTeams;
}

int TClubTeamGeg::PouleVanTeam(int team, int AantalTeams) const
{
    // The test comes before the index, so a number outside the array is never looked up. With 8
    // teams, team 9 gives 0 even when LeesBovenAantal has filled its entry.
    return IsTeam(team, AantalTeams) ? Gegevens[team].Poule : 0;
}

} // namespace club
