// A started program with one competition of three cycles: games, a bye per round, an announced
// absence, a game by default and an adjourned game, recalculated.
#pragma once

#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "competition/standings/ui/standui.h"
#include "competition/standings/ui/sorterenform.h"

#include <tuple>

namespace club::test {

// Stores six members and three rounds of results through ClubBouwer, then sets up competition 1 in
// memory and recalculates its standings. The partij lambda writes two rows per game, one from each
// player's side, and afwezig writes one row for a member without a game; both number their entries
// from the shared counter nr. The sort comes last, once results and settings are in place.
inline void VulRondeCompetitie(Programma& p)
{
    ClubBouwer club(p.db, p.sel.HuidigJaar);
    const char* namen[] = {"Aalders & Zn", "<Bakker>", "Claassen", "Dijkstra", "Evers", "Fransen"};
    for (int lid = 1; lid <= 6; ++lid)
        club.speler(lid, QStringLiteral("V"), QString::fromUtf8(namen[lid - 1]))
            .deelnemer({.lidnr = lid, .groep = 1, .speelt = true, .volgnummer = lid, .startRating = 1500 + 10 * lid});
    int nr = 0;
    auto partij = [&](int ronde, int wit, int zwart, int score, int soort = 0, bool afgebroken = false) {
        ++nr;
        // The two scores of a game add up to 2: partij(2, 2, 3, 2, 5) gives member 2 a 2 and
        // member 3 a 0. Kind 5 becomes 6 on black's row, so a game by default must name its winner
        // as white.
        for (auto [lid, tegen, s, kleur] : {std::tuple{wit, zwart, score, "W"}, {zwart, wit, 2 - score, "Z"}})
            club.uitslag({.lidnr = lid, .ronde = ronde, .soort = WedstrijdType(soort == 5 && lid == zwart ? 6 : soort),
                          .tegenstander = tegen, .kleur = QString::fromLatin1(kleur), .score = s, .nr = nr,
                          .overige = {{"Afgebroken", afgebroken}}});
    };
    auto afwezig = [&](int ronde, int lid, int soort) {
        club.uitslag({.lidnr = lid, .ronde = ronde, .soort = WedstrijdType(soort), .nr = ++nr});
    };
    partij(1, 1, 2, 2);
    partij(1, 3, 4, 1);
    afwezig(1, 5, 3);
    afwezig(1, 6, 2);
    partij(2, 5, 1, 0);
    partij(2, 2, 3, 2, 5);
    afwezig(2, 4, 3);
    afwezig(2, 6, 2);
    partij(3, 1, 2, 0, 0, true);
    partij(3, 3, 5, 2);
    afwezig(3, 6, 3);
    afwezig(3, 4, 2);
    TGroepgegRij& g = p.Competitiegegevens.Gegevens[1];
    // Three rounds over three cycles leave one round per cycle.
    g.MaxAantalRonden = 3;
    g.AantalCycli = 3;
    g.CompetitiePerCyclus = true;
    g.PuntenWinst = 1;
    g.PuntenRemise = 0.5;
    g.PuntenOneven = 1;
    g.LaatstIngevoerdeRonde = 3;
    g.Sorteren = true;
    p.sel.HuidigeGroep = 1;
    p.sel.HuidigeRonde = 3;
    SorteerCompetitieKern(StandOmgevingVan(p), 1);
}

} // namespace club::test
