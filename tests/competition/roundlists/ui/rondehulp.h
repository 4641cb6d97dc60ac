// A started program with one competition of three cycles: games, a bye per round, an announced
// absence, a game by default and an adjourned game, recalculated.
#pragma once

#include "algemeenhulp.h"
#include "competition/standings/ui/standui.h"
#include "competition/standings/ui/sorterenform.h"

#include <tuple>

namespace club::test {

inline void VulRondeCompetitie(Programma& p)
{
    const int jaar = p.sel.HuidigJaar;
    const char* namen[] = {"Aalders & Zn", "<Bakker>", "Claassen", "Dijkstra", "Evers", "Fransen"};
    for (int lid = 1; lid <= 6; ++lid) {
        p.db.insertRow(QStringLiteral("Spelers"), {{"Spelernummer", lid}, {"Naam", namen[lid - 1]}, {"Voornaam", "V"}});
        p.db.insertRow(QStringLiteral("Leden"), {{"LidNummer", lid}, {"Spelernummer", lid}, {"Jaar", jaar}});
        p.db.insertRow(QStringLiteral("LedenGrp"), {{"LidNummer", lid}, {"Groep", 1}, {"Jaar", jaar}, {"Speelt", true},
                                                    {"LidVolgNummer", lid}, {"StartRating", 1500 + 10 * lid}});
    }
    int nr = 0;
    auto partij = [&](int ronde, int wit, int zwart, int score, int soort = 0, bool afgebroken = false) {
        ++nr;
        for (auto [lid, tegen, s, kleur] : {std::tuple{wit, zwart, score, "W"}, {zwart, wit, 2 - score, "Z"}})
            p.db.insertRow(QStringLiteral("RndUitsl"), {{"Lidnummer", lid}, {"Groep", 1}, {"Ronde", ronde}, {"Jaar", jaar},
                                                        {"LidnummerTegenstander", tegen}, {"Score", s}, {"Nr", nr},
                                                        {"Kleur", kleur}, {"Afgebroken", afgebroken},
                                                        {"WedstrijdType", soort == 5 && lid == zwart ? 6 : soort}});
    };
    auto afwezig = [&](int ronde, int lid, int soort) {
        p.db.insertRow(QStringLiteral("RndUitsl"), {{"Lidnummer", lid}, {"Groep", 1}, {"Ronde", ronde}, {"Jaar", jaar},
                                                    {"WedstrijdType", soort}, {"Nr", ++nr}});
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
