// Small hand-made competitions for the cross and score table tests: players in table order and
// result rows written as one line each.
#pragma once

#include "competition/standingslists/tabelcellen.h"
#include "competition/standingslists/tabeluitvoer.h"

namespace club::standingslists::test {

inline TabelSpeler Speler(int lid, const char* voornaam, const char* naam, double punten = 0, bool speelt = true)
{
    TabelSpeler s;
    s.Lidnummer = lid;
    s.Voornaam = QString::fromUtf8(voornaam);
    s.Naam = QString::fromUtf8(naam);
    s.Speelt = speelt;
    s.HeeftStand = true;
    s.TotaalPunten = punten;
    return s;
}

// One result row. `soort` is the WedstrijdType; `kleur` "W", "Z" or "".
inline standings::Uitslag Rij(int lid, int ronde, int tegenstander, double punten, const char* kleur = "W",
                              int soort = 0, double bordpunten = -1)
{
    standings::Uitslag u;
    u.Lidnummer = lid;
    u.Ronde = ronde;
    u.LidnummerTegenstander = tegenstander;
    u.Punten = punten;
    u.Kleur = QString::fromLatin1(kleur);
    u.WedstrijdType = soort;
    u.BordPunten = bordpunten < 0 ? punten / 2 : bordpunten;
    return u;
}

// Both rows of a game between w (white) and z (black); scores in half points from white's side.
inline void Partij(std::vector<standings::Uitslag>& rijen, int ronde, int w, int z, int scoreWit,
                   double winst = 2)
{
    const double pw = winst * scoreWit / 2.0, pz = winst * (2 - scoreWit) / 2.0;
    rijen.push_back(Rij(w, ronde, z, pw, "W", 0, scoreWit / 2.0));
    rijen.push_back(Rij(z, ronde, w, pz, "Z", 0, (2 - scoreWit) / 2.0));
}

} // namespace club::standingslists::test
