// A started program with a federation season: two club teams in poules of four boards, three federation
// players (one with a hostile name), for the dialogs' tests and pictures.
#pragma once

#include "algemeenhulp.h"
#include "clubbouwer.h"

#include "members/tabellen/leden.h"

namespace club::test {

inline void MaakBondsclub(Programma& p)
{
    p.Jaargegevens.AantalTeams = 2;
    p.Jaargegevens.PuntenWinstExtSpeler = 1;
    p.Jaargegevens.PuntenRemiseExtSpeler = 0.5;
    p.Jaargegevens.ExternAfbrekenToegestaan = true;
    for (int t = 1; t <= 2; ++t) {
        p.ClubTeamGegevens.Gegevens[t].Poule = t;
        p.Poulegegevens.Gegevens[t].AantalBordenPerTeam = 4;
        p.Poulegegevens.Gegevens[t].AantalTeamsInPoule = 8;
        p.Poulegegevens.Gegevens[t].Klasse = t == 1 ? QStringLiteral("1A") : QStringLiteral("3C");
    }
    p.sel.HuidigTeam = 1;
    const QString namen[][2] = {{"Anna", "Bakker"}, {"Jan", "Vries"}, {"Émile", "Ørsted & <b>Zn</b>"}};
    ClubBouwer club(p.db, p.sel.HuidigJaar);
    for (int n = 1; n <= 3; ++n) {
        club.speler(n, namen[n - 1][0], namen[n - 1][1], {.speeltExtern = true});
        SchrijfExterneTeams(p.db, n, p.sel.HuidigJaar, n == 3 ? 2 : 1, n == 3 ? 2 : 1);
    }
}

} // namespace club::test
