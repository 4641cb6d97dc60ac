/*
 * Recalculates federation players from board rows without touching a database: everything goes in
 * and comes out by value. Herbereken groups the boards by member, and PartijenInVolgorde reduces
 * each group to the counted games in team and round order. PasHogerTeamRegelToe then settles the
 * team a player is fixed in; this must come before the own-team figures are counted, because it
 * can move his own team. A last pass turns the players in the ranking into keys with SleutelVan
 * and sorts them with RanktHoger.
 */
#include "herberekening.h"

#include "platform/nameorder.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace club::bond::motor {

bool TeltMee(const BordRij& b)
{
    return !b.GeenUitslag && b.WedstrijdType == int(BordWedstrijdType::BordBondswedstrijd);
}

namespace {

// The three counters (win, draw, loss) of one colour of one group of games.
struct Drietal {
    int* winst;
    int* remise;
    int* verlies;
};

// Takes pointers to the counters so that one routine serves the three groups of figures: all
// games, own team and higher team. A score that is none of the three results leaves the counters
// alone.
void TelUitslag(const Drietal& wit, const Drietal& zwart, const BordRij& b)
{
    const Drietal& d = b.Wit ? wit : zwart;
    const int score = b.Score.value_or(-1);
    if (score == Uitslagscore::Winst)
        ++*d.winst;
    else if (score == Uitslagscore::Remise)
        ++*d.remise;
    else if (score == Uitslagscore::Verlies)
        ++*d.verlies;
}

double PuntenVan(const Instellingen& s, const BordRij& b)
{
    switch (Uitslagscore(b.Score.value_or(-1))) {
    case Uitslagscore::Winst: return s.PuntenWinst;
    case Uitslagscore::Remise: return s.PuntenRemise;
    case Uitslagscore::Verlies: return s.PuntenVerlies;
    }
    return 0;
}

// Leaves LaagsteTeam untouched, so the caller can set the new team first and then restart the
// count.
void ZetHogerTeamNul(Statistiek& st)
{
    st.AantalVoorHogerTeam = st.AantalMetWitHogerTeam = 0;
    st.AantalWinstMetWitHt = st.AantalRemiseMetWitHt = st.AantalVerliesMetWitHt = 0;
    st.AantalWinstMetZwartHt = st.AantalRemiseMetZwartHt = st.AantalVerliesMetZwartHt = 0;
}

void TelHogerTeam(Statistiek& st, const BordRij& b)
{
    ++st.AantalVoorHogerTeam;
    if (b.Wit)
        ++st.AantalMetWitHogerTeam;
    TelUitslag({&st.AantalWinstMetWitHt, &st.AantalRemiseMetWitHt, &st.AantalVerliesMetWitHt},
               {&st.AantalWinstMetZwartHt, &st.AantalRemiseMetZwartHt, &st.AantalVerliesMetZwartHt}, b);
}

// The counted games of one player in the order the rule takes them: club team by club team, round by
// round, up to each team's last round with board results; one board per team and round.
std::vector<const BordRij*> PartijenInVolgorde(const Instellingen& s, const std::vector<const BordRij*>& eigen)
{
    // The map both sorts by team and then round, and keeps one board per pair; the higher-team
    // rule relies on that order.
    std::map<std::pair<int, int>, const BordRij*> perRonde;
    for (const BordRij* b : eigen) {
        // These bounds also protect later indexing: LaatsteBordRonde here and PartijenPerTeam in
        // Herbereken have no entry for a team beyond them.
        if (b->Team < 1 || b->Team > s.AantalTeams || b->Team > MaxClubTeams)
            continue;
        if (b->Ronde < 1 || b->Ronde > s.LaatsteBordRonde[size_t(b->Team)])
            continue;
        // When a member sits on two boards in one round, the lowest board number wins: boards 5
        // and 2 leave board 2, whichever is read first.
        auto [it, nieuw] = perRonde.try_emplace({b->Team, b->Ronde}, b);
        if (!nieuw && b->Bord < it->second->Bord)
            it->second = b;
    }
    std::vector<const BordRij*> uit;
    // Counting is tested after the choice of board, so a result by default on the chosen board
    // also hides a game on a higher board of that round.
    for (const auto& [sleutel, b] : perRonde)
        if (TeltMee(*b))
            uit.push_back(b);
    return uit;
}

// The higher-team rule over the games in order: the team a player is fixed in, and his higher-team
// figures. A game for a team above the lowest he may play for is a higher-team game; once he has
// played more than the maximum of those, he is fixed in the team of that game, and the higher-team
// figures start again from his games for the teams above it. Only counted games count, and only a
// higher-team game can fix him, so the rule never moves him to a lower team.
void PasHogerTeamRegelToe(const Instellingen& s, const std::vector<const BordRij*>& partijen, int teamBond,
                          Statistiek& st)
{
    st.LaagsteTeam = teamBond;
    ZetHogerTeamNul(st);
    // With a maximum of 1, federation team 4 and games for teams 2, 3 and 3: the second game makes
    // the count 2, so he is fixed in team 3. The recount finds the team 2 game, giving 1, and the
    // last game is skipped because team 3 is no longer higher. As the games ascend by team, he is
    // fixed at most once per run.
    for (size_t k = 0; k < partijen.size(); ++k) {
        const BordRij& b = *partijen[k];
        if (b.Team >= st.LaagsteTeam)
            continue;
        TelHogerTeam(st, b);
        if (st.AantalVoorHogerTeam > s.MaxAantalHogerTeam && st.LaagsteTeam > 1) {
            st.LaagsteTeam = b.Team;
            ZetHogerTeamNul(st);
            for (size_t j = 0; j < k; ++j)
                if (partijen[j]->Team < st.LaagsteTeam)
                    TelHogerTeam(st, *partijen[j]);
        }
    }
}

// Whole tenths make the ranking comparisons exact, so tiny floating-point differences in sums
// cannot separate equal players: 66.67 becomes 667.
qint64 Tienden(double v)
{
    return qint64(std::llround(v * 10));
}

} // namespace

// Both bases give a percentage of the maximum score. With 1 point for a win, 3.5 points in 5 games
// is 70; own-team scores are in half points, hence the factor 50: 7 * 50 / 5 is also 70. A win
// worth nothing or no games gives no value rather than a division by zero.
std::optional<double> Percentage(const Instellingen& s, const Statistiek& st)
{
    if (s.Basis == PartijBasis::AllePartijen) {
        if (s.PuntenWinst <= 0 || st.AantalPartijenExtern < 1)
            return std::nullopt;
        return st.TotaalExtern * 100 / (st.AantalPartijenExtern * s.PuntenWinst);
    }
    if (st.AantalVoorEigenTeam < 1)
        return std::nullopt;
    return double(st.ScoreMetWitEigenTeam + st.ScoreMetZwartEigenTeam) * 50 / st.AantalVoorEigenTeam;
}

RangSleutel SleutelVan(const Instellingen& s, const SpelerUitkomst& u, const BondsSpeler& sp)
{
    const Statistiek& st = u.stat;
    const bool alle = s.Basis == PartijBasis::AllePartijen;
    const int partijen = alle ? st.AantalPartijenExtern : st.AantalVoorEigenTeam;
    RangSleutel k;
    // With a minimum of 5 games, 0 games gives class 0, 4 gives class 1 and 5 gives class 2. Class
    // 0 keeps both criteria at 0, so the later fields decide there.
    k.Klasse = partijen < 1 ? 0 : (partijen < s.MinAantalExtRang ? 1 : 2);
    if (k.Klasse > 0) {
        const qint64 punten = Tienden(alle ? st.TotaalExtern : st.TotaalEigenTeam);
        const std::optional<double> p = Percentage(s, st);
        const qint64 perc = p ? Tienden(*p) : GeenPercentage;
        const SorteerOp op = k.Klasse == 2 ? s.Sorteren2Op : s.Sorteren1Op;
        // The criterion not chosen becomes the tie-breaker. Points and percentages never meet in
        // one comparison, because RanktHoger compares the class first and each class has one sort
        // choice.
        k.Criterium1 = op == SorteerOp::Bordpunten ? punten : perc;
        k.Criterium2 = op == SorteerOp::Bordpunten ? perc : punten;
    }
    k.Zwart = alle ? st.AantalPartijenExtern - st.AantalMetWitExtern : st.AantalVoorEigenTeam - st.AantalMetWitEigenTeam;
    k.Ander = alle ? st.AantalVoorEigenTeam : st.AantalPartijenExtern;
    if (sp.HeeftPersoon) {
        k.Naam = sp.Naam;
        k.Voornaam = sp.Voornaam;
    }
    k.Lidnummer = u.Lidnummer;
    return k;
}

// std::sort needs a strict ordering: a key must not rank above itself. The member number settles
// what is still equal after the names.
bool RanktHoger(const RangSleutel& a, const RangSleutel& b)
{
    if (a.Klasse != b.Klasse)
        return a.Klasse > b.Klasse;
    if (a.Criterium1 != b.Criterium1)
        return a.Criterium1 > b.Criterium1;
    if (a.Criterium2 != b.Criterium2)
        return a.Criterium2 > b.Criterium2;
    if (a.Zwart != b.Zwart)
        return a.Zwart > b.Zwart;
    if (a.Ander != b.Ander)
        return a.Ander > b.Ander;
    if (const int c = ComparePersons(a.Naam, a.Voornaam, b.Naam, b.Voornaam))
        return c < 0;
    return a.Lidnummer < b.Lidnummer;
}

std::vector<SpelerUitkomst> Herbereken(const Instellingen& s, const std::vector<BondsSpeler>& spelers,
                                       const std::vector<BordRij>& borden)
{
    const int teams = std::clamp(s.AantalTeams, 0, MaxClubTeams);
    // Holds pointers into `borden`, so that vector must stay unchanged during the run. Member
    // number 0 is an empty board and is left out.
    std::map<int, std::vector<const BordRij*>> perLid;
    for (const BordRij& b : borden)
        if (b.LidNummer != 0)
            perLid[b.LidNummer].push_back(&b);

    std::vector<SpelerUitkomst> uit;
    uit.reserve(spelers.size());
    for (const BondsSpeler& sp : spelers) {
        SpelerUitkomst u;
        u.Lidnummer = sp.Lidnummer;
        // A federation team out of range becomes the last team: with 6 teams, both 0 and 9 become
        // 6. Without teams the value stays as it was.
        u.TeamBond = (teams >= 1 && (sp.TeamBond < 1 || sp.TeamBond > teams)) ? teams : sp.TeamBond;
        u.TeamClub = sp.TeamClub;
        u.PartijenPerTeam.assign(size_t(teams) + 1, 0);
        const auto gevonden = perLid.find(sp.Lidnummer);
        const std::vector<const BordRij*> partijen =
            gevonden == perLid.end() ? std::vector<const BordRij*>{} : PartijenInVolgorde(s, gevonden->second);

        Statistiek& st = u.stat;
        PasHogerTeamRegelToe(s, partijen, u.TeamBond, st);
        // A differing LaagsteTeam means the rule has fixed him. Fixed in team 3, an own team 5
        // becomes 3, while an own team 2 stays.
        if (st.LaagsteTeam != u.TeamBond && u.TeamClub > st.LaagsteTeam)
            u.TeamClub = st.LaagsteTeam;

        for (const BordRij* pb : partijen) {
            const BordRij& b = *pb;
            const double punten = PuntenVan(s, b);
            st.TotaalExtern += punten;
            TelUitslag({&st.AantalWinstMetWitExt, &st.AantalRemiseMetWitExt, &st.AantalVerliesMetWitExt},
                       {&st.AantalWinstMetZwartExt, &st.AantalRemiseMetZwartExt, &st.AantalVerliesMetZwartExt}, b);
            // Compares with u.TeamClub, which may just have been moved, and not with sp.TeamClub;
            // otherwise a second run on the stored output could give other figures.
            if (b.Team == u.TeamClub) {
                st.TotaalEigenTeam += punten;
                ++st.AantalVoorEigenTeam;
                const int score = std::max(0, b.Score.value_or(0));
                if (b.Wit) {
                    ++st.AantalMetWitEigenTeam;
                    st.ScoreMetWitEigenTeam += score;
                } else {
                    st.ScoreMetZwartEigenTeam += score;
                }
                TelUitslag({&st.AantalWinstMetWitEt, &st.AantalRemiseMetWitEt, &st.AantalVerliesMetWitEt},
                           {&st.AantalWinstMetZwartEt, &st.AantalRemiseMetZwartEt, &st.AantalVerliesMetZwartEt}, b);
            }
            ++st.AantalPartijenExtern;
            if (b.Wit)
                ++st.AantalMetWitExtern;
            if (b.Afgebroken)
                ++st.AantalAfgebrokenExtern;
            ++u.PartijenPerTeam[size_t(b.Team)];
        }
        uit.push_back(std::move(u));
    }

    // The ranking: the players in it, best first.
    std::vector<std::pair<RangSleutel, size_t>> sleutels;
    // `uit` and `spelers` run in step, so one index serves both. Only the keys are sorted, which
    // keeps the result in the order of the input.
    for (size_t i = 0; i < spelers.size(); ++i)
        if (spelers[i].InRanglijst)
            sleutels.emplace_back(SleutelVan(s, uit[i], spelers[i]), i);
    std::sort(sleutels.begin(), sleutels.end(),
              [](const auto& a, const auto& b) { return RanktHoger(a.first, b.first); });
    // Ranks run on without shared places, as the key leaves no ties between different member
    // numbers.
    for (size_t k = 0; k < sleutels.size(); ++k)
        uit[sleutels[k].second].RangNummer = int(k) + 1;
    return uit;
}

std::optional<int> EigenTeamProcent(int halvePunten, int partijen)
{
    if (partijen < 1)
        return std::nullopt;
    // 100 * halvePunten / (2 * partijen) in whole numbers; the remainder decides, a half to the even side.
    const qint64 n = 50LL * halvePunten, d = partijen;
    qint64 q = n / d, r = n % d;
    // Division in C++ truncates toward zero; this makes the remainder non-negative so the rounding
    // below also holds for a negative quotient.
    if (r < 0) {
        --q;
        r += d;
    }
    // 1 half point in 4 games is 12.5: q is 12 and r is 2, a tie on an even q, so 12. With 3 half
    // points it is 37.5, and the odd 37 goes up to 38.
    if (2 * r > d || (2 * r == d && q % 2 != 0))
        ++q;
    return int(q);
}

} // namespace club::bond::motor
