// A federation season for the team results' tests: two poules, four teams in poule 1 (one named as
// markup) with round 1 paired, two in poule 2, club team 1 playing in poule 1; the program's records
// hold what the database holds.
#pragma once

#include "app/state/programma.h"
#include "clubbouwer.h"

namespace club::test {

inline void VulTeamSeizoen(Programma& p)
{
    p.Jaargegevens.AantalPoules = 2;
    p.Jaargegevens.AantalTeams = 1;
    p.Jaargegevens.PuntenWinstTeams = 2;
    p.Jaargegevens.PuntenRemiseTeams = 1;
    p.Jaargegevens.PuntenVerliesTeams = 0;
    p.Jaargegevens.PuntenWinstExtSpeler = 1;
    p.Jaargegevens.PuntenRemiseExtSpeler = 0.5;
    p.Jaargegevens.PuntenVerliesExtSpeler = 0;
    p.Jaargegevens.ExternAfbrekenToegestaan = true;
    p.Jaargegevens.Write(p.db, p.sel);
    for (int poule : {1, 2}) {
        p.Poulegegevens.Gegevens[poule].AantalTeamsInPoule = poule == 1 ? 4 : 2;
        p.Poulegegevens.Gegevens[poule].AantalBordenPerTeam = 8;
        p.Poulegegevens.Gegevens[poule].Klasse = poule == 1 ? QStringLiteral("1A") : QStringLiteral("2B");
    }
    p.Poulegegevens.Write(p.db, p.sel, 2, 0);
    p.ClubTeamGegevens.Gegevens[1].Poule = 1;
    p.ClubTeamGegevens.Gegevens[1].ClubTeamNummer = 11;
    p.ClubTeamGegevens.Write(p.db, p.sel, 1, 0);
    p.sel.HuidigePoule = 1;
    ClubBouwer(p.db, p.sel.HuidigJaar)
        .bondsTeam(11, QStringLiteral("<b>Bos & \"Zonen\"</b>"), 1)
        .bondsTeam(12, QStringLiteral("Delft"), 1)
        .bondsTeam(13, QStringLiteral("Amersfoort"), 1)
        .bondsTeam(14, QStringLiteral("Castricum"), 1)
        .bondsTeam(21, QStringLiteral("Zwolle"), 2)
        .bondsTeam(22, QStringLiteral("Assen"), 2)
        .teamWedstrijd(1, 1, 11, 12, QDate(2024, 10, 5))
        .teamWedstrijd(1, 1, 13, 14, QDate(2024, 10, 5));
}

} // namespace club::test
