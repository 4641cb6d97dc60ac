// A started program with a team competition (competition 2, Swiss, four boards per game), three
// competition teams and eight players, for the tournament teams' dialog tests and pictures.
#pragma once

#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "app/records/competitiecodes.h"

namespace club::test {

// Teams "Ajax" (1), "Bever & Co" (2) and "l'Équipe <Noord>" (3, two boards); with `ingeschreven`
// Ajax and Bever are in the season (20001, 20002), playing in competition 2, with players 1..4 and 5..8.
inline void VulToernooiTeams(AlgemeenOmgeving& o, bool ingeschreven)
{
    Programma& p = *o.p;
    o.voegCompetitieToe(QStringLiteral("Teamcompetitie"), false);
    TGroepgegRij& c = p.Competitiegegevens.Gegevens[2];
    c.PuntenSysteem = int(PuntenSysteem::Zwitsers);
    c.AantalBordenPerpartij = 4;
    p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, 2);
    p.sel.HuidigeGroep = 2;
    p.sel.HuidigeRonde = 1;
    const int jaar = p.sel.HuidigJaar;
    ClubBouwer club(p.db, jaar);
    club.team(1, QStringLiteral("Ajax"), 0, 4).team(2, QStringLiteral("Bever & Co"), 0, 4).team(3, QString::fromUtf8("l'Équipe <Noord>"), 0, 2);
    if (!ingeschreven)
        return;
    const char* namen[] = {"Jansen", "de Vries", "Bakker", "Visser", "Smit", "Meijer", "Mulder", "Bos"};
    for (int t = 1; t <= 2; ++t)
        club.teamLid(20000 + t, t).deelnemer({.lidnr = 20000 + t, .groep = 2, .speelt = true});
    for (int l = 1; l <= 8; ++l)
        club.speler(l, QStringLiteral("Speler%1").arg(l), QString::fromLatin1(namen[l - 1]), {.speeltIntern = true})
            .deelnemer({.lidnr = l, .groep = 2, .speelt = true, .speeltInTeam = l <= 4 ? 20001 : 20002});
}

} // namespace club::test
