// A season that holds every kind of row this program writes, for the tests that export it: the members
// (players, a resigned member, a tournament player, two competition teams) and the competitions (a Swiss
// competition with every kind of line, a team competition and the federation competition).
#pragma once

#include "clubbouwer.h"
#include "naimport.h"

#include "competition/woorden/competitiecodes.h"

namespace club::test {

// The members of a season that holds every kind of row this program writes: eight players who play in the
// internal and the federation competition, a resigned member, a tournament player and two competition teams.
inline void RijkeLeden(ClubBouwer& b)
{
    static const char* const namen[] = {"Anna", "Bram", "Cees", "Dirk", "Eva", "Frits", "Gijs", "Hanna"};
    for (int n = 1; n <= 8; ++n)
        b.speler(n, QLatin1String(namen[n - 1]), QStringLiteral("Speler%1").arg(n), {.lidnr = n, .speeltIntern = true, .speeltExtern = true});
    b.speler(9, QStringLiteral("Ida"), QStringLiteral("Opgezegd"), {.speeltIntern = true, .opgezegd = true});
    b.toernooiSpeler(EersteToernooiNummer, QStringLiteral("Toon"), QStringLiteral("Toernooi"));
    b.team(1, QStringLiteral("Team een"), EersteTeamNummer).team(2, QStringLiteral("Team twee"), EersteTeamNummer + 1);
}

// Its competitions: a Swiss competition with games, an adjourned one and one without a result, a bye, an
// external game without an opponent, a game won by default, an own reason, the resigned member's and the
// tournament player's games; a team competition of the two teams; and the federation competition with a club
// team and a poule the season no longer counts (their rows kept), a board nobody sat at, an external game and a pairing line of a
// team/board reason and, in the draughts edition, a
// match of more board points than boards.
inline void RijkSeizoen(ClubBouwer& b, bool dammen)
{
    using W = WedstrijdType;
    TGroepgegRij z = CompetitieInstellingen(QStringLiteral("Zwitsers"));
    z.LaatstIngevoerdeRonde = 3;
    z.LaatstIngedeeldeRonde = 4;
    TGroepgegRij t = CompetitieInstellingen(QStringLiteral("Teams"));
    t.AantalBordenPerpartij = 4;
    t.LaatstIngevoerdeRonde = 1;
    b.competitie(1, z).competitie(1, z).competitie(2, t).competitie(2, t);
    b.deelnemers(1, 9).deelnemer({.lidnr = EersteToernooiNummer, .groep = 1, .speelt = true, .volgnummer = 10});
    b.deelnemer({.lidnr = EersteTeamNummer, .groep = 2, .speelt = true, .volgnummer = 1});
    b.deelnemer({.lidnr = EersteTeamNummer + 1, .groep = 2, .speelt = true, .volgnummer = 2});
    b.afwReden(1, 1, QStringLiteral("Vakantie"), {{QStringLiteral("Punten"), 0.5}});
    b.partij(1, 1, 1, 1, 2, 2).partij(1, 1, 2, 3, 9, 1).partij(1, 1, 3, 4, EersteToernooiNummer, 0);
    b.uitslag({.lidnr = 5, .ronde = 1, .soort = W::Oneven, .tegenstander = 0, .kleur = QStringLiteral("W"), .score = 0, .nr = 4});
    b.uitslag({.lidnr = 6, .ronde = 1, .soort = W::Extern, .tegenstander = 0, .kleur = QStringLiteral("Z"), .score = 1, .nr = 5});
    b.uitslag({.lidnr = 7, .ronde = 1, .soort = W::ReglementairGewonnen, .tegenstander = 8, .kleur = QStringLiteral("W"), .score = 2,
               .nr = 6});
    b.uitslag({.lidnr = 8, .ronde = 1, .soort = W::ReglementairVerloren, .tegenstander = 7, .kleur = QStringLiteral("Z"), .score = 0,
               .nr = 6});
    b.uitslag({.lidnr = 1, .ronde = 2, .soort = W::Partij, .tegenstander = 3, .kleur = QStringLiteral("W"), .score = 2, .nr = 1,
               .overige = {{QStringLiteral("Afgebroken"), true}}});
    b.uitslag({.lidnr = 3, .ronde = 2, .soort = W::Partij, .tegenstander = 1, .kleur = QStringLiteral("Z"), .score = 0, .nr = 1,
               .overige = {{QStringLiteral("Afgebroken"), true}}});
    b.uitslag({.lidnr = 2, .ronde = 2, .soort = W::Partij, .tegenstander = 9, .kleur = QStringLiteral("W"), .score = 0, .nr = 2,
               .overige = {{QStringLiteral("GeenUitslag"), true}}});
    b.uitslag({.lidnr = 9, .ronde = 2, .soort = W::Partij, .tegenstander = 2, .kleur = QStringLiteral("Z"), .score = 0, .nr = 2,
               .overige = {{QStringLiteral("GeenUitslag"), true}}});
    b.uitslag({.lidnr = 4, .ronde = 3, .soort = WedstrijdType(EigenRedenCode(1)), .tegenstander = 0, .kleur = QStringLiteral("W"),
               .score = 0, .nr = 1});
    // An external game of a team/board reason (the player played for a club team's board) and such a pairing line.
    b.uitslag({.lidnr = 6, .ronde = 2, .soort = W::Extern, .tegenstander = TegenstanderVanReden(TeamBordRedenNr(1, 2)),
               .kleur = QStringLiteral("W"), .score = 2, .nr = 3});
    b.indeling(1, 4, 1, 1, 2).indeling(1, 4, 2, 3, 0, W::Oneven).afwezig(4, 1, 5, EigenRedenCode(1));
    b.indeling(1, 4, 3, 6, TegenstanderVanReden(TeamBordRedenNr(1, 2)), W::Extern);
    b.partij(2, 1, 1, EersteTeamNummer, EersteTeamNummer + 1, 2);

    naimport::VulBondsSeizoen(b.db(), b.jaar());
    b.poule(2, 4, 8).clubTeam(2, 2);
    b.bondsLid(5, 2, 2).bondsTeam(21005, QStringLiteral("Uit poule twee"), 2);
    b.bordUitslag({b.jaar(), 2, 1, 1, 5, 2, QStringLiteral("W"), false, false, 1700, 0});
    b.bordUitslag({b.jaar(), 1, 1, 5, 0, 0, QStringLiteral("W"), false, false, 0, 0});
    if (dammen) {
        // A won game gives two points: a match of eight boards up to sixteen.
        b.db().updateRows(QStringLiteral("Jaargeg"), {{QStringLiteral("Jaar"), b.jaar()}},
                          {{QStringLiteral("PuntenWinstExternSpeler"), 2.0}, {QStringLiteral("PuntenRemiseExternSpeler"), 1.0}});
        const QDate datum(b.jaar(), 11, 2);
        b.teamWedstrijd(1, 2, 21003, 21004, datum);
        b.teamUitslag({21003, 2, b.jaar(), 1, 21004, QStringLiteral("T"), false, false, 2, 11, datum});
        b.teamUitslag({21004, 2, b.jaar(), 1, 21003, QStringLiteral("U"), false, false, 0, 5, datum});
    }
}

} // namespace club::test
