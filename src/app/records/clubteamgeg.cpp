// The club-team record.
#include "clubteamgeg.h"

#include "recordfields.h"

namespace club {

namespace {

const detail::EntryTable<TClubTeamRij, TClubTeamGeg::MaxTeams>& tabel()
{
    static const detail::EntryTable<TClubTeamRij, TClubTeamGeg::MaxTeams> t{
        QStringLiteral("ClubTeam"),
        QStringLiteral("Team"),
        {
            TM_FIELD(TClubTeamRij, Poule),
            TM_FIELD(TClubTeamRij, LaatstIngevoerdeBordRonde),
            TM_FIELD(TClubTeamRij, TeamLeider),
            TM_FIELD(TClubTeamRij, SorterenBordSpelers),
            TM_FIELD(TClubTeamRij, ClubTeamNummer),
        },
        {QStringLiteral("LaatstIngevoerdeBordRonde"), QStringLiteral("TeamLeider"), QStringLiteral("ClubTeamNummer")},
    };
    return t;
}

} // namespace

bool TClubTeamGeg::Read(db::Database& db, Selectie& sel, int AantalTeams)
{
    bool gelezen = false;
    if (AantalTeams >= 1 && AantalTeams <= MaxTeams) {
        detail::readEntries(db, tabel(), sel.HuidigJaar, Gegevens, AantalTeams);
        gelezen = true;
    }
    sel.HuidigePoule = PouleVanTeam(sel.HuidigTeam, AantalTeams);
    return gelezen;
}

bool TClubTeamGeg::Write(db::Database& db, const Selectie& sel, int AantalTeams, int Team_nr) const
{
    return detail::writeEntries(db, tabel(), sel.HuidigJaar, Gegevens, AantalTeams, Team_nr);
}

bool TClubTeamGeg::IsTeam(int team, int AantalTeams)
{
    return AantalTeams >= 1 && AantalTeams <= MaxTeams && team >= 1 && team <= AantalTeams;
}

int TClubTeamGeg::PouleVanTeam(int team, int AantalTeams) const
{
    return IsTeam(team, AantalTeams) ? Gegevens[team].Poule : 0;
}

} // namespace club
