// The result rows of each kind of result and the board-point rule.
#include "uitslagrijen.h"
#include "app/records/competitiecodes.h"

#include <algorithm>

namespace club {

// Turns a line of the round into the rows to store, without any state of its own. WordtOpgeslagen
// decides whether a line yields rows at all, and both RijenVanRegel and OpslagVolgorde rely on it.
// RijenVanRegel makes two mirrored rows for a pair and one for an external game, bye or absence,
// with scores in half points (2, 1, 0). The board points of a bye, exemption or default win come
// from BordpuntenZonderPartij, which depends on the competition's points system and settings.
int AantalBorden(const TGroepgegRij& c)
{
    return IsTeamCompetitie(c) ? c.AantalBordenPerpartij : 1;
}

bool IsAfgebroken(Uitslag u)
{
    return u == Uitslag::WinstAfgebroken || u == Uitslag::RemiseAfgebroken || u == Uitslag::VerliesAfgebroken;
}

bool IsReglementair(Uitslag u)
{
    return u == Uitslag::WinstRegl || u == Uitslag::VerliesRegl || u == Uitslag::NulNulRegl;
}

// White's score in half points. A missing result gives 0 just like a loss, so a caller has to test
// for Geen first, as RijenVanRegel does. `score` counts only for Bordpunten, where it is kept
// within 0 to 2.
int ScoreVan(Uitslag u, int score)
{
    switch (u) {
    case Uitslag::Winst:
    case Uitslag::WinstAfgebroken:
    case Uitslag::WinstRegl:
        return 2;
    case Uitslag::Remise:
    case Uitslag::RemiseAfgebroken:
        return 1;
    case Uitslag::Bordpunten:
        return std::clamp(score, 0, 2);
    default:
        return 0;
    }
}

// The result seen from the other side. Draws, a double default loss, board points and a missing
// result stay as they are, so mirroring twice gives the original.
Uitslag Gespiegeld(Uitslag u)
{
    switch (u) {
    case Uitslag::Winst: return Uitslag::Verlies;
    case Uitslag::Verlies: return Uitslag::Winst;
    case Uitslag::WinstAfgebroken: return Uitslag::VerliesAfgebroken;
    case Uitslag::VerliesAfgebroken: return Uitslag::WinstAfgebroken;
    case Uitslag::WinstRegl: return Uitslag::VerliesRegl;
    case Uitslag::VerliesRegl: return Uitslag::WinstRegl;
    default: return u;
    }
}

namespace {

// The kinds that can earn board points without a game. A default loss is not among them and so
// gets 0 in both functions below.
bool IsVrijeRonde(int soort)
{
    return soort == WedstrijdType::Oneven || soort == WedstrijdType::Vrijgesteld || soort == WedstrijdType::ReglementairGewonnen;
}

// The Swiss threshold form: how the kind's points compare with those of a win.
double ZwitsersDrempel(const TGroepgegRij& c, int soort)
{
    const double P = soort == WedstrijdType::Oneven ? c.PuntenOneven
                     : soort == WedstrijdType::Vrijgesteld ? c.PuntenVrijgesteld
                                                     : c.PuntenNGBS;
    const double W = c.PuntenWinst;
    // The upper bound is included and the lower one is not. With 2 points for a win, 1.5 or more
    // gives a full board point, 1 gives a half, and 0.5 gives nothing.
    if (P >= 0.75 * W)
        return 1;
    if (P > 0.25 * W)
        return 0.5;
    return 0;
}

double FactorDrempel(const TGroepgegRij& c, int soort)
{
    const int F = soort == WedstrijdType::Oneven ? c.FactorOneven
                  : soort == WedstrijdType::Vrijgesteld ? c.FactorVrijgesteld
                                                  : c.FactorNGBS;
    // Fixed steps on the factor itself, not compared with a win: 5 and up gives 1, 3 and 4 give
    // 0.5, and 2 or less gives 0.
    if (F >= 5)
        return 1;
    if (F >= 3)
        return 0.5;
    return 0;
}

} // namespace

double BordpuntenZonderPartij(const TGroepgegRij& c, int soort, double opRegel)
{
    if (!c.BordpuntenInclOneven || !IsVrijeRonde(soort))
        return 0;
    switch (PuntenSysteem(c.PuntenSysteem)) {
    case PuntenSysteem::Zwitsers:
        // In a Swiss team match a default win takes all boards, 8 out of 8, while a bye or
        // exemption takes the number on the line, limited to 0 to 8. Elsewhere the threshold gives
        // at most 1.
        if (IsTeamCompetitie(c))
            return soort == WedstrijdType::ReglementairGewonnen ? double(c.AantalBordenPerpartij)
                                               : std::clamp(opRegel, 0.0, double(c.AantalBordenPerpartij));
        return ZwitsersDrempel(c, soort);
    case PuntenSysteem::Keizer:
    case PuntenSysteem::Alkmaar:
        return FactorDrempel(c, soort);
    default:
        return 0;
    }
}

double BordpuntenStartwaarde(const TGroepgegRij& c, int soort)
{
    if (!c.BordpuntenInclOneven || !IsVrijeRonde(soort))
        return 0;
    // A Swiss team bye normally takes its number from the line, so the starting number is worked
    // out here: worth half a win with 8 boards, it is 0.5 * 8 = 4. Without teams the factor is 1.
    if (c.PuntenSysteem == PuntenSysteem::Zwitsers)
        return ZwitsersDrempel(c, soort) * AantalBorden(c);
    return BordpuntenZonderPartij(c, soort);
}

bool WordtOpgeslagen(const UitslagRegel& r)
{
    // Kinds below a game, and those between the last fixed reason and the first own reason, have
    // no stored form.
    if (r.Wedstrijd < int(WedstrijdType::Partij) || (r.Wedstrijd > int(WedstrijdType::OverigeReden) && r.Wedstrijd < EigenRedenBasis))
        return false;
    if (r.Wedstrijd == WedstrijdType::Extern)
        return IsLidnummer(r.ExternLid());
    // A game needs both sides; without its black player there is nothing to store.
    if (r.Wedstrijd == WedstrijdType::Partij)
        return IsLidnummer(r.Witspeler) && r.HeeftZwart();
    return IsLidnummer(r.Witspeler);
}

std::vector<RndUitslRij> RijenVanRegel(const TGroepgegRij& c, const UitslagRegel& r, int nr)
{
    std::vector<RndUitslRij> rijen;
    if (!WordtOpgeslagen(r))
        return rijen;
    const int T = r.Wedstrijd;
    RndUitslRij wit;
    wit.Lidnummer = r.Witspeler;
    wit.WedstrijdType = T;
    wit.Nr = nr;

    // A default result counts as a pair only when there is an opponent. Without one it goes on to
    // the single row at the end.
    const bool partij = (T == WedstrijdType::Partij || T == WedstrijdType::ReglementairGewonnen || T == WedstrijdType::ReglementairVerloren) && r.HeeftZwart();
    if (partij) {
        RndUitslRij zwart;
        zwart.Lidnummer = r.ZwartSpeler;
        zwart.LidnummerTegenstander = r.Witspeler;
        zwart.Kleur = QStringLiteral("Z");
        zwart.Nr = nr;
        wit.LidnummerTegenstander = r.ZwartSpeler;
        // The result decides the kind stored, not the kind of the line. A game line with a default
        // result gets default kinds on both rows, and a default line given an ordinary result is
        // stored as a game. With NulNulRegl both rows become a default loss with score 0.
        if (r.uitslag == Uitslag::WinstRegl || r.uitslag == Uitslag::VerliesRegl || r.uitslag == Uitslag::NulNulRegl) {
            const bool witWint = r.uitslag == Uitslag::WinstRegl;
            const bool zwartWint = r.uitslag == Uitslag::VerliesRegl;
            wit.WedstrijdType = witWint ? int(WedstrijdType::ReglementairGewonnen) : int(WedstrijdType::ReglementairVerloren);
            zwart.WedstrijdType = zwartWint ? int(WedstrijdType::ReglementairGewonnen) : int(WedstrijdType::ReglementairVerloren);
            wit.Score = witWint ? 2 : 0;
            zwart.Score = zwartWint ? 2 : 0;
            wit.BordPunten = witWint ? BordpuntenZonderPartij(c, int(WedstrijdType::ReglementairGewonnen)) : 0;
            zwart.BordPunten = zwartWint ? BordpuntenZonderPartij(c, int(WedstrijdType::ReglementairGewonnen)) : 0;
        } else {
            wit.WedstrijdType = zwart.WedstrijdType = int(WedstrijdType::Partij);
            if (r.uitslag == Uitslag::Geen) {
                wit.GeenUitslag = zwart.GeenUitslag = true;
            } else {
                // The two scores add up to 2: a win gives 2 and 0, a draw 1 and 1.
                const int s = ScoreVan(r.uitslag, r.Score);
                wit.Score = s;
                zwart.Score = 2 - s;
                wit.Afgebroken = zwart.Afgebroken = IsAfgebroken(r.uitslag);
                // Team board points are shared out over the boards: with 8 boards and 5.5 for
                // White, Black gets 2.5. An individual game divides one point, where the 2.0 keeps
                // a draw at 0.5 instead of rounding it down to 0. Under Beunder the individual
                // rows keep their initial board points.
                if (IsTeamCompetitie(c)) {
                    const double n = c.AantalBordenPerpartij;
                    wit.BordPunten = std::clamp(r.Bordpunten, 0.0, n);
                    zwart.BordPunten = n - wit.BordPunten;
                } else if (c.PuntenSysteem != PuntenSysteem::Beunder) {
                    wit.BordPunten = s / 2.0;
                    zwart.BordPunten = 1 - wit.BordPunten;
                }
            }
        }
        rijen.push_back(wit);
        rijen.push_back(zwart);
        return rijen;
    }

    if (T == WedstrijdType::Extern) {
        RndUitslRij lid;
        // The member may be on either side of an external game. Only the member's row is made,
        // with the colour of that side, and the other side goes in as the opponent.
        const bool opWit = IsLidnummer(r.Witspeler);
        lid.Lidnummer = opWit ? r.Witspeler : r.ZwartSpeler;
        lid.LidnummerTegenstander = opWit ? r.ZwartSpeler : r.Witspeler;
        lid.Kleur = opWit ? QStringLiteral("W") : QStringLiteral("Z");
        lid.WedstrijdType = int(WedstrijdType::Extern);
        lid.Nr = nr;
        lid.RatingTegenstander = r.RatingTegenstander;
        if (r.uitslag == Uitslag::Geen) {
            lid.GeenUitslag = true;
        } else {
            // The score comes from the line itself and is limited to 0 to 2; the result kind only
            // tells whether the game is missing or was broken off.
            lid.Score = std::clamp(r.Score, 0, 2);
            lid.Afgebroken = IsAfgebroken(r.uitslag);
        }
        rijen.push_back(lid);
        return rijen;
    }

    // Absences, byes, exemptions and default results without opponent: one row of the member.
    if (T == WedstrijdType::Oneven || T == WedstrijdType::Vrijgesteld) {
        wit.BordPunten = BordpuntenZonderPartij(c, T, r.Bordpunten);
    } else if (T == WedstrijdType::ReglementairGewonnen) {
        wit.Score = 2;
        wit.BordPunten = BordpuntenZonderPartij(c, T);
    } else if (T == WedstrijdType::ReglementairVerloren) {
        // a loss by default earns nothing
    } else {
        // Other absences keep the board points entered on the line, with negative values raised to
        // 0 and no upper limit.
        wit.BordPunten = std::max(0.0, r.Bordpunten);
    }
    rijen.push_back(wit);
    return rijen;
}

// Returns positions in `regels`, not lines. Within a group the order of the lines is kept. For an
// own reason, a game and a default result between two members, in that order, the outcome is 1, 2,
// 0.
std::vector<int> OpslagVolgorde(const std::vector<UitslagRegel>& regels)
{
    std::vector<int> volgorde;
    std::vector<bool> gedaan(regels.size(), false);
    // Each pass takes the lines that fit and are not yet taken. `gedaan` keeps a line that also
    // fits a later pass, such as a default result with an opponent, from being listed twice.
    auto neem = [&](auto past) {
        for (size_t i = 0; i < regels.size(); ++i)
            if (!gedaan[i] && WordtOpgeslagen(regels[i]) && past(regels[i])) {
                gedaan[i] = true;
                volgorde.push_back(int(i));
            }
    };
    neem([](const UitslagRegel& r) { return r.Wedstrijd == WedstrijdType::Partij && r.HeeftZwart(); });
    neem([](const UitslagRegel& r) {
        return (r.Wedstrijd == WedstrijdType::ReglementairGewonnen || r.Wedstrijd == WedstrijdType::ReglementairVerloren) && r.HeeftZwart();
    });
    for (int soort = int(WedstrijdType::Extern); soort <= int(WedstrijdType::OverigeReden); ++soort)
        neem([soort](const UitslagRegel& r) { return r.Wedstrijd == soort; });
    neem([](const UitslagRegel& r) { return r.Wedstrijd >= EigenRedenBasis; });
    return volgorde;
}

} // namespace club
