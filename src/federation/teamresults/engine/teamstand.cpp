#include "teamstand.h"

#include "platform/nameorder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace club::teamstand {

namespace {

// A total at one decimal, halves to the even neighbour: totals that differ in the second decimal only
// count as equal.
long long OpEenDecimaal(double x)
{
    return std::llrint(x * 10.0);
}

struct Regel {
    Stand stand;
    QString naam;
};

bool GelijkeTotalen(const Stand& a, const Stand& b)
{
    return a.AantalPunten == b.AantalPunten && a.AantalBordPunten == b.AantalBordPunten
        && a.AantalGespeeld == b.AantalGespeeld;
}

} // namespace

std::vector<Stand> BerekenPoule(const std::vector<Team>& teams, const std::vector<Wedstrijd>& wedstrijden,
                                int laatsteRonde, const Matchpunten& punten)
{
    std::vector<Regel> regels;
    regels.reserve(teams.size());
    std::map<int, size_t> plaats;
    for (const Team& t : teams) {
        plaats.emplace(t.TeamNummer, regels.size());
        regels.push_back({{.TeamNummer = t.TeamNummer, .AantalPunten = -double(t.Strafpunten)}, t.TeamNaam});
    }

    // Wins of one team over another in the counted rounds.
    std::map<std::pair<int, int>, int> winsten;
    for (const Wedstrijd& w : wedstrijden) {
        if (w.Ronde < 1 || w.Ronde > laatsteRonde || w.GeenUitslag)
            continue;
        const auto it = plaats.find(w.TeamNummer);
        if (it == plaats.end())
            continue;
        Stand& s = regels[it->second].stand;
        s.AantalPunten += w.Score >= 2 ? punten.winst : w.Score == 1 ? punten.remise : punten.verlies;
        if (w.Afgebroken)
            ++s.AantalAfgebroken;
        else
            s.AantalBordPunten += w.BordPunten;
        ++s.AantalGespeeld;
        if (w.Score >= 2 && !w.Afgebroken)
            ++winsten[{w.TeamNummer, w.Tegenstander}];
    }

    std::stable_sort(regels.begin(), regels.end(), [](const Regel& a, const Regel& b) {
        if (OpEenDecimaal(a.stand.AantalPunten) != OpEenDecimaal(b.stand.AantalPunten))
            return OpEenDecimaal(a.stand.AantalPunten) > OpEenDecimaal(b.stand.AantalPunten);
        if (OpEenDecimaal(a.stand.AantalBordPunten) != OpEenDecimaal(b.stand.AantalBordPunten))
            return OpEenDecimaal(a.stand.AantalBordPunten) > OpEenDecimaal(b.stand.AantalBordPunten);
        if (a.stand.AantalGespeeld != b.stand.AantalGespeeld)
            return a.stand.AantalGespeeld > b.stand.AantalGespeeld;
        return CompareNames(a.naam, b.naam) < 0;
    });

    const auto won = [&winsten](int x, int y) {
        const auto it = winsten.find({x, y});
        return it == winsten.end() ? 0 : it->second;
    };
    // Passes from the bottom pair upward until a pass exchanges nothing. A team moves above its tied
    // neighbour only when it won more of their matches than it lost; after that the neighbour never
    // moves back above it, so each pair exchanges at most once and the passes end. The bound is a guard.
    const size_t n = regels.size();
    for (size_t pas = 0; pas <= n * n; ++pas) {
        bool gewisseld = false;
        for (size_t i = n; i-- > 1;) {
            Stand& lager = regels[i].stand;
            Stand& hoger = regels[i - 1].stand;
            if (GelijkeTotalen(lager, hoger) && won(lager.TeamNummer, hoger.TeamNummer) > won(hoger.TeamNummer, lager.TeamNummer)) {
                std::swap(regels[i], regels[i - 1]);
                gewisseld = true;
            }
        }
        if (!gewisseld)
            break;
    }

    std::vector<Stand> uit;
    uit.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        uit.push_back(regels[i].stand);
        uit.back().RangNummer = int(i) + 1;
    }
    return uit;
}

} // namespace club::teamstand
