// Small hand-made competitions for the standings tests.
#pragma once

#include "competition/standings/engine/stand.h"

#include <gtest/gtest.h>

namespace club::standings::test {

using enum PuntenSysteem;
using enum WedstrijdType;

struct Competitie {
    StandInvoer in;

    explicit Competitie(PuntenSysteem systeem, int rondes = 0)
    {
        in.Groep = 1;
        in.Jaar = 2026;
        in.groep.PuntenSysteem = int(systeem);
        in.groep.MaxAantalRonden = 10;
        in.groep.PuntenWinst = 1;
        in.groep.PuntenRemise = 0.5;
        in.groep.PuntenVerlies = 0;
        in.groep.LaatstIngevoerdeRonde = rondes;
        in.HuidigeRonde = rondes;
    }

    Competitie& rondes(int n)
    {
        in.groep.LaatstIngevoerdeRonde = n;
        in.HuidigeRonde = n;
        return *this;
    }

    StandDeelnemer& speler(int lid, const QString& naam = QString(), int rating = 0, const QString& voornaam = QString())
    {
        StandDeelnemer d;
        d.Lidnummer = lid;
        d.Spelernummer = lid;
        d.StartRating = rating;
        d.HeeftNaam = !naam.isEmpty();
        d.Naam = naam;
        d.Voornaam = voornaam;
        in.deelnemers.push_back(d);
        return in.deelnemers.back();
    }

    // One result row; returns its index.
    int rij(int lid, int ronde, int soort, int tegen = 0, int score = 0, const char* kleur = "W")
    {
        Uitslag u;
        u.Lidnummer = lid;
        u.Ronde = ronde;
        u.WedstrijdType = soort;
        u.LidnummerTegenstander = tegen;
        u.Score = score;
        u.Kleur = QString::fromLatin1(kleur);
        in.uitslagen.push_back(u);
        return int(in.uitslagen.size()) - 1;
    }
    int rij(int lid, int ronde, WedstrijdType soort, int tegen = 0, int score = 0, const char* kleur = "W")
    {
        return rij(lid, ronde, int(soort), tegen, score, kleur);
    }

    // An internal game: white's score in half points (2, 1, 0).
    std::pair<int, int> partij(int ronde, int wit, int zwart, int scoreWit)
    {
        const int w = rij(wit, ronde, Partij, zwart, scoreWit, "W");
        const int z = rij(zwart, ronde, Partij, wit, 2 - scoreWit, "Z");
        return {w, z};
    }

    StandUitvoer bereken() const { return BerekenStand(in); }
};

// A Keizer competition of six rounds in two cycles of three, each cycle a competition of its own:
// values 50 down by 1, a win worth the opponent's value, a draw half of it, a loss a sixth.
inline void KeizerPerCyclus(TGroepgegRij& g)
{
    g.PuntenSysteem = int(Keizer);
    g.MaxAantalRonden = 6;
    g.AantalCycli = 2;
    g.CompetitiePerCyclus = true;
    g.HoogsteWaarde = 50;
    g.WaardeVerschil = 1;
    g.FactorWinst = 6;
    g.FactorRemise = 3;
    g.FactorVerlies = 1;
}

// Its games for members 1 to 6 (start values 50 down to 45): round, white, black, white's score.
// The first cycle is played out; round 4 opens the second.
inline constexpr int KeizerPerCyclusPartijen[12][4] = {{1, 1, 6, 0}, {1, 2, 5, 1}, {1, 3, 4, 2}, {2, 6, 2, 2},
                                                       {2, 5, 3, 2}, {2, 4, 1, 1}, {3, 6, 3, 1}, {3, 1, 5, 2},
                                                       {3, 2, 4, 0}, {4, 1, 2, 2}, {4, 3, 4, 1}, {4, 5, 6, 0}};

inline const AfgelintRij& rijVan(const StandUitvoer& uit, int lid)
{
    for (const AfgelintRij& r : uit.rijen)
        if (r.Lidnummer == lid)
            return r;
    ADD_FAILURE() << "no standings row for member " << lid;
    static AfgelintRij leeg;
    return leeg;
}
// The row of a result that is gone at the end of the statement is a copy: a reference into it would be
// read after it was freed.
inline AfgelintRij rijVan(StandUitvoer&& uit, int lid)
{
    return rijVan(uit, lid);
}

// The points a result row holds after the recalculation (its own when unchanged).
inline double puntenVan(const StandInvoer& in, const StandUitvoer& uit, int index)
{
    for (const UitslagUpdate& u : uit.uitslagen)
        if (u.index == index)
            return u.Punten;
    return in.uitslagen[index].Punten;
}

inline const UitslagUpdate* updateVan(const StandUitvoer& uit, int index)
{
    for (const UitslagUpdate& u : uit.uitslagen)
        if (u.index == index)
            return &u;
    return nullptr;
}

// Members in standings order.
inline std::vector<int> volgorde(const StandUitvoer& uit)
{
    std::vector<std::pair<int, int>> r;
    for (const AfgelintRij& rij : uit.rijen)
        if (rij.RangNummerIntern > 0)
            r.emplace_back(rij.RangNummerIntern, rij.Lidnummer);
    std::sort(r.begin(), r.end());
    std::vector<int> leden;
    for (auto [rang, lid] : r)
        leden.push_back(lid);
    return leden;
}

} // namespace club::standings::test
