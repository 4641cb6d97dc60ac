/*
 * Fills the database of a started program for its selected season and then sets the season
 * settings and team data that go with those rows in the program's memory. The tests and the
 * picture program call it before they open a dialog. The row counts they expect follow from it:
 * three players, one adjourned board and three boards without result. A change here therefore has
 * to be carried through to those expectations.
 */
#include "bondsclub.h"

#include "clubbouwer.h"

#include "app/state/programma.h"

namespace club::test {

void VulBondsClub(Programma& p)
{
    ClubBouwer b(p.db, p.sel.HuidigJaar);
    b.speler(901, QStringLiteral("Anna"), QStringLiteral("Aalders"), {.speeltExtern = true});
    b.speler(902, QStringLiteral("Jan & <b>"), QStringLiteral("<Bakker>"), {.speeltExtern = true});
    b.speler(903, QStringLiteral("Cees"), QStringLiteral("Claassen"), {.speeltExtern = true});
    // Dirk has teams and a rank but does not play, so the lists of players have to leave him out.
    b.speler(904, QStringLiteral("Dirk"), QStringLiteral("Dekker"), {.speeltExtern = false});
    b.bondsLid(901, 1, 1).bondsLid(902, 2, 2).bondsLid(903, 1, 1).bondsLid(904, 1, 1);
    b.bondsStand(901, 1,
                 {{"LaagsteTeam", 1}, {"TotaalExtern", 2.5}, {"TotaalEigenTeam", 2.5}, {"ScoreMetWitEigenTeam", 3},
                  {"ScoreMetZwartEigenTeam", 2}, {"AantalPartijenExtern", 3}, {"AantalMetWitExtern", 2}, {"AantalWinstMetWitExt", 1},
                  {"AantalRemiseMetWitExt", 1}, {"AantalWinstMetZwartExt", 1}, {"AantalVoorEigenTeam", 3}, {"AantalMetWitEigenTeam", 2}});
    b.bondsStand(902, 2,
                 {{"LaagsteTeam", 2}, {"TotaalExtern", 1}, {"TotaalEigenTeam", 1}, {"ScoreMetWitEigenTeam", 2},
                  {"AantalPartijenExtern", 2}, {"AantalMetWitExtern", 1}, {"AantalWinstMetWitExt", 1}, {"AantalVerliesMetZwartExt", 1},
                  {"AantalVoorEigenTeam", 2}, {"AantalMetWitEigenTeam", 1}, {"AantalAfgebrokenExtern", 1}});
    b.bondsStand(903, 3, {{"LaagsteTeam", 1}}).bondsStand(904, 4);
    b.partijenPerTeam(901, 1, 3).partijenPerTeam(902, 2, 2);
    b.bordUitslag({.Team = 2, .Ronde = 1, .Bord = 1, .LidNummer = 902, .Score = 1, .Kleur = "W", .Afgebroken = true});
    b.bordUitslag({.Team = 1, .Ronde = 2, .Bord = 2, .LidNummer = 903, .Kleur = "Z", .GeenUitslag = true});
    // Member 0 is an empty board. Together with Cees's board this makes two rows for team 1 in
    // round 2 and one in round 1.
    b.bordUitslag({.Team = 1, .Ronde = 2, .Bord = 3, .LidNummer = 0, .Kleur = "W", .GeenUitslag = true});
    b.bordUitslag({.Team = 1, .Ronde = 1, .Bord = 1, .LidNummer = 0, .Kleur = "W", .GeenUitslag = true});
    p.Jaargegevens.AantalTeams = 2;
    // Indexed by club team number. The list of board results opens a team at this round and offers
    // no later one.
    p.ClubTeamGegevens.Gegevens[1].LaatstIngevoerdeBordRonde = 2;
    p.ClubTeamGegevens.Gegevens[2].LaatstIngevoerdeBordRonde = 1;
    p.Jaargegevens.PuntenWinstExtSpeler = 1;
    p.Jaargegevens.PuntenRemiseExtSpeler = 0.5;
    p.Jaargegevens.ExternAfbrekenToegestaan = true;
    p.Jaargegevens.MinAantalEigenTeam = 3;
}

} // namespace club::test
