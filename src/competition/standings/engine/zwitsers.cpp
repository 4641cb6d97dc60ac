// The Swiss system: points per result by kind, totals and counters, cancellation limits, the
// percentage, and the resistance and Sonneborn-Berger points.
#include "app/values/competitiecodes.h"
#include "berekening.h"

#include <algorithm>

namespace club::standings {


// Builds the Swiss standings by walking each player's slots and adding points and counters to his
// running row, then deriving the percentage, colour texts and gain from those counters. The rounds
// before T are done first so that an interim ranking can be made, after which round T is added to
// the same rows. Cancellations get their points from a separate set of limits per season, per
// cycle and for the last rounds. The resistance and Sonneborn-Berger points form a second pass,
// which reads the finished totals of all players and therefore has to wait until every row is
// complete.
void Berekening::zwitsers()
{
    if (T > 1) {
        // If T is itself the first counted round, the range S to T - 1 is empty and this call only
        // sets the starting points.
        berekenRondenZwitsers(S, T - 1, false);
        bepaalRangnummer(T - 1, true);
        // The rows are continued only if earlier rounds were counted. With S equal to T they are
        // started afresh, which gives the same starting points again.
        berekenRondenZwitsers(T, T, S < T);
    } else {
        // With T = 0 no slot is visited, but the rows still get their starting points and derived
        // fields.
        berekenRondenZwitsers(S, T, false);
    }
}

void Berekening::berekenRondenZwitsers(int vanRonde, int totRonde, bool vervolg)
{
    for (int i = 0; i < int(sp.size()); ++i) {
        Lopend& l = a[i];
        if (!vervolg) {
            const StandDeelnemer& d = sp[i];
            Lopend nieuw;
            AfgelintRij& r = nieuw.r;
            // Only these four fields survive a restart; anything else in the row, and the colour
            // run and history, is lost when nieuw replaces it.
            r.Lidnummer = l.r.Lidnummer;
            r.Groep = l.r.Groep;
            r.Jaar = l.r.Jaar;
            r.RangNummerIndelen = l.r.RangNummerIndelen;
            r.TotaalPunten = d.BarrierePunten;
            // Starting points count once their round is at most one past T and lies after S: with
            // S = 1 and T = 4 that means rounds 2 to 5. T is the final round here, also during the
            // pass up to T - 1.
            if (S < d.RondeVanStartPunten && d.RondeVanStartPunten <= T + 1)
                r.TotaalPunten += d.BeginPunten;
            r.WSTotaalPunten = r.TotaalPunten;
            r.Rating = d.StartRating;
            l = std::move(nieuw);
        }
        if (vanRonde >= 1 && vanRonde <= totRonde)
            for (int k = eersteSlot(vanRonde); k <= laatsteSlot(totRonde); ++k)
                zwitsersSlot(i, k, l);
        // This runs after both passes. It sets its fields anew from the counters and does not add
        // to them, so the second call simply replaces the interim values.
        zwitsersAfronden(i, l);
    }
}

void Berekening::zwitsersSlot(int i, int k, Lopend& l)
{
    Slot& s = vakken[i][k];
    // A round without a row adds nothing, not even the draw value that W starts with.
    if (!s.gevuld)
        return;
    Uitslag& u = s.u;
    AfgelintRij& r = l.r;
    const bool incl = g.RangNummerInclVoorlopig;
    // P holds the ordinary points, E the external ones, V the provisional ones, and W and VW the
    // shares for WSTotaalPunten. W starts at a draw, so with SoortWP 0 a bye worth 1 point adds 1
    // to the total but 0.5 to WSTotaalPunten if a draw is worth 0.5.
    double P = 0, E = 0, V = 0, VW = 0, W = g.PuntenRemise;

    // Turns match points into a board result: with 2 points for a win, 1.5 or more gives 1,
    // anything above 0.5 gives a half, and 0.5 itself gives 0.
    auto bordWaarde = [&](double punten) {
        if (punten >= 0.75 * g.PuntenWinst)
            return 1.0;
        if (punten > 0.25 * g.PuntenWinst)
            return 0.5;
        return 0.0;
    };
    auto bordpunten = [&](double punten) {
        if (g.BordpuntenInclOneven)
            r.Bordpunten += g.AantalBordenPerpartij > 1 ? u.BordPunten : bordWaarde(punten);
    };
    auto reglementair = [&]() {
        if (g.AantalInternInclReglementair) {
            ++r.AantalIntPartijen;
            (u.Kleur == QLatin1String("W") ? r.ScoreMetWit : r.ScoreMetZwart) += u.Score;
        }
    };

    switch (WedstrijdType(u.WedstrijdType)) {
    case WedstrijdType::Partij: {
        const bool wit = u.Kleur == QLatin1String("W");
        const double iw = waarde(u.Score, g.PuntenWinst, g.PuntenRemise, g.PuntenVerlies);
        // A provisional game always fills V, but it reaches the result counters and PuntenIntern
        // only if provisional results count. P stays 0, so u.Punten shows no final points yet.
        if (u.Afgebroken) {
            W = 0;
            V = VW = iw;
            ++r.AantalAfgebroken;
            if (incl) {
                telIntern(r, u.Score, wit);
                r.PuntenIntern += V;
            }
        } else {
            if (u.GeenUitslag) {
                P = W = 0;
            } else {
                P = W = iw;
                telIntern(r, u.Score, wit);
            }
            r.PuntenIntern += P;
            r.Bordpunten += g.AantalBordenPerpartij > 1 ? u.BordPunten : u.Score / 2.0;
        }
        // Colours are recorded for provisional games as well, even when their points do not count.
        if (!u.GeenUitslag) {
            telInternePartij(r, u.Score, wit);
            kleurStap(l, wit ? QLatin1Char('W') : QLatin1Char('Z'), true);
        }
        break;
    }
    case WedstrijdType::Extern: {
        const bool wit = ExternMetWit(u);
        const double ew = waarde(u.Score, g.PuntenWinstExtern, g.PuntenRemiseExtern, g.PuntenVerliesExtern);
        if (u.Afgebroken) {
            // A provisional federation result counts once, as provisional points, and only when
            // provisional results count at all.
            W = 0;
            // VW stays 0 here, so with SoortWP 0 a provisional external result adds nothing to
            // WSTotaalPunten, unlike a provisional internal game.
            V = ew;
            if (incl) {
                telExtern(r, u.Score, wit);
                r.PuntenExtern += V;
            }
        } else if (u.GeenUitslag) {
            E = W = 0;
            telExtern(r, 0, wit);
        } else {
            E = ew;
            // The total uses the external points but WSTotaalPunten the internal scale: if a win
            // is worth 2 externally and 1 internally, they grow by 2 and 1 with SoortWP 0.
            W = waarde(u.Score, g.PuntenWinst, g.PuntenRemise, g.PuntenVerlies);
            telExtern(r, u.Score, wit);
        }
        r.PuntenExtern += E;
        telExternePartij(r, u.Score, wit);
        if (g.KleurExternMeetellen)
            kleurStap(l, wit ? QLatin1Char('W') : QLatin1Char('Z'), true);
        break;
    }
    case WedstrijdType::Afgezegd:
        // The counter goes up before the call because afzegPunten compares it with the season
        // limit and expects the current cancellation to be included.
        ++r.AantalAfzeggingen;
        P = afzegPunten(i, k, l);
        break;
    case WedstrijdType::Oneven:
        P = g.PuntenOneven;
        // A later bye overwrites an earlier one, so the row keeps the most recent round.
        r.RondeOneven = rondeVanSlot(k);
        ++r.AantalOneven;
        bordpunten(g.PuntenOneven);
        break;
    case WedstrijdType::Vrijgesteld:
        P = g.PuntenVrijgesteld;
        ++r.AantalVrijstellingen;
        bordpunten(g.PuntenVrijgesteld);
        break;
    case WedstrijdType::ReglementairGewonnen:
        P = g.PuntenNGBS;
        ++r.AantalNietGespeeld;
        reglementair();
        bordpunten(g.PuntenNGBS);
        break;
    case WedstrijdType::ReglementairVerloren:
        P = g.PuntenVergetenAfzeggen;
        reglementair();
        ++r.AantalNietAfgezegd;
        break;
    default: {
        const int nr = RedenNrVanCode(u.WedstrijdType);
        // A reason that is not in the input gives no points and is not counted. Points apply to
        // any known reason number, but only 1 to 10 have a counter in the row.
        if (u.WedstrijdType >= EigenRedenBasis) {
            if (const double* p = reden(nr)) {
                P = *p;
                if (nr >= 1 && nr <= 10)
                    ++r.AantalAfwReden[nr - 1];
            }
        }
        break;
    }
    }

    // Stored in the working copy, from which updates() reports it and bepaalWPenSB later reads the
    // points of this round.
    u.Punten = P + E;
    u.VoorlopigePunten = V;

    // Provisional points always go into VoorlopigeTotaalPunten and into TotaalPunten only when
    // incl is set. A provisional win worth 1 thus leaves the total unchanged without that setting.
    r.TotaalPunten += P + E + (incl ? V : 0);
    r.VoorlopigeTotaalPunten += V;
    r.VoorlopigeWSTotaalPunten += VW;
    // For any other SoortWP, WSTotaalPunten keeps just the starting points.
    if (g.SoortWP == 0)
        r.WSTotaalPunten += W + (incl ? VW : 0);
    else if (g.SoortWP == 1)
        r.WSTotaalPunten += P + E + (incl ? V : 0);
}

// Picks one of three values: the normal one, the one for the last round of a cycle, or the one
// after a limit is passed. A passed limit goes before the last-round value. Cycle counts come from
// the slots, because the row's own counter covers all rounds since S.
double Berekening::afzegPunten(int i, int k, Lopend& l)
{
    AfgelintRij& r = l.r;
    const int ronde = rondeVanSlot(k);
    // Cancellations in rounds van..ronde of this player, by round (both vakken of a round).
    auto afzeggingen = [&](int van) {
        int n = 0;
        for (int j = eersteSlot(std::max(van, 1)); j <= k; ++j)
            if (vakken[i][j].gevuld && vakken[i][j].u.WedstrijdType == WedstrijdType::Afgezegd)
                ++n;
        return n;
    };
    // A limit of 0 means no limit. With a limit of 3 the fourth cancellation is the first to get
    // the lower-priority value PuntenNaMaxAfzeggingen.
    const bool bovenTotaal = g.MaxAantalAfzeggingen > 0 && r.AantalAfzeggingen > g.MaxAantalAfzeggingen;
    const int per = g.AantalCycli >= 2 ? int(HalfNaarEven(double(g.MaxAantalRonden) / g.AantalCycli)) : 0;
    double P;
    // This branch also catches a length of 0, which would otherwise be a divisor below.
    if (per <= 0) {
        P = bovenTotaal ? g.PuntenNaMaxAfzeggingen : g.PuntenAfgezegd;
    } else {
        // The last cycle takes the rounds left over by rounding. Ten rounds in three cycles give
        // per = 3 and laatste = 7, so the last cycle runs from 7 to 10. Round 5 belongs to the
        // cycle starting at (4 / 3) * 3 + 1 = 4, whose last round is 6.
        const int laatste = (g.AantalCycli - 1) * per + 1;
        if (ronde < laatste) {
            const int c = ((ronde - 1) / per) * per + 1;
            const int n = afzeggingen(c);
            if ((g.MaxAantalAfzPerCyclus > 0 && n > g.MaxAantalAfzPerCyclus) || bovenTotaal)
                P = g.PuntenNaMaxAfzeggingen;
            else if (ronde == c + per - 1)
                P = g.PuntenAfzLaatsteRondeCyclus;
            else
                P = g.PuntenAfgezegd;
        } else {
            r.AantalAfgezegdLaatsteCyclus = afzeggingen(laatste);
            if ((g.MaxAantalAfzLaatsteCyclus > 0 && r.AantalAfgezegdLaatsteCyclus > g.MaxAantalAfzLaatsteCyclus) || bovenTotaal)
                P = g.PuntenNaMaxAfzeggingen;
            else if (ronde == g.MaxAantalRonden)
                P = g.PuntenAfzLaatsteRondeCyclus;
            else
                P = g.PuntenAfgezegd;
        }
    }
    // This rule can override the choice made above. With nine rounds and a setting of 3 it covers
    // rounds 7 to 9. Unlike the other limits, a maximum of 0 here means that even the first
    // cancellation in those rounds gets PuntenNaMaxAfzeggingen.
    if (g.AantalLaatsteRondenMaxAfz > 0 && g.AantalLaatsteRondenMaxAfz < g.MaxAantalRonden
        && ronde > g.MaxAantalRonden - g.AantalLaatsteRondenMaxAfz) {
        ++r.AantalAfgezegdLaatsteRonden;
        if (r.AantalAfgezegdLaatsteRonden > g.MaxAantalAfzLaatsteRonden)
            P = g.PuntenNaMaxAfzeggingen;
    }
    return P;
}

void Berekening::zwitsersAfronden(int i, Lopend& l)
{
    AfgelintRij& r = l.r;
    const StandDeelnemer& d = sp[i];
    // A bye round set for the participant replaces the one found in the results.
    if (d.StartRondeOneven > 0)
        r.RondeOneven = d.StartRondeOneven;
    // Only the barrier points are taken off, so starting points from BeginPunten count as gain.
    r.Stijging = r.TotaalPunten - d.BarrierePunten;
    r.AantalLaatsteKleur = runTekst(l);
    r.KleurHistorie = l.historie.tekst();

    const int winst = r.AantalWinstMetWit + r.AantalWinstMetZwart;
    const int remise = r.AantalRemiseMetWit + r.AantalRemiseMetZwart;
    const double D = g.PuntenWinst - g.PuntenVerlies;
    int n = r.AantalIntPartijen;
    // Points are measured from the value of a loss, so a loss counts 0 and a win D on any scale.
    // Three wins, two draws and a loss at 3, 2 and 1 points give s = 8 over D * n = 12, or 66.7
    // percent, the same as at 1, 0.5 and 0.
    double s = n >= 1 ? D * winst + (g.PuntenRemise - g.PuntenVerlies) * remise : 0;
    const bool perc = g.PercAfgezegd || g.PercAfgezegdNaMax || g.PercOneven || g.PercVrijgesteld || g.PercNietGespeeld
                      || g.PercVergetenAfz || g.PercExtern;
    if (perc) {
        if (r.AantalAfzeggingen > 0) {
            // No limit (0) lets every cancellation count at the cancellation points.
            if (g.PercAfgezegd) {
                // Five cancellations with a limit of 3 are split into three at the normal value
                // here and two at the value after the limit below, each part with its own setting.
                const int m = g.MaxAantalAfzeggingen > 0 ? std::min(r.AantalAfzeggingen, g.MaxAantalAfzeggingen)
                                                         : r.AantalAfzeggingen;
                n += m;
                s += m * (g.PuntenAfgezegd - g.PuntenVerlies);
            }
            if (g.PercAfgezegdNaMax && g.MaxAantalAfzeggingen > 0 && g.MaxAantalAfzeggingen < r.AantalAfzeggingen) {
                const int x = r.AantalAfzeggingen - g.MaxAantalAfzeggingen;
                n += x;
                s += x * (g.PuntenNaMaxAfzeggingen - g.PuntenVerlies);
            }
        }
        auto tel = [&](bool aan, int aantal, double punten) {
            if (aan) {
                n += aantal;
                s += aantal * (punten - g.PuntenVerlies);
            }
        };
        tel(g.PercOneven, r.AantalOneven, g.PuntenOneven);
        tel(g.PercVrijgesteld, r.AantalVrijstellingen, g.PuntenVrijgesteld);
        tel(g.PercNietGespeeld, r.AantalNietGespeeld, g.PuntenNGBS);
        tel(g.PercVergetenAfz, r.AantalNietAfgezegd, g.PuntenVergetenAfzeggen);
        if (g.PercExtern) {
            n += r.AantalExtPartijen;
            s += (g.PuntenWinstExtern - g.PuntenVerlies) * (r.AantalExtWinstMetWit + r.AantalExtWinstMetZwart)
                 + (g.PuntenRemiseExtern - g.PuntenVerlies) * (r.AantalExtRemiseMetWit + r.AantalExtRemiseMetZwart)
                 + (g.PuntenVerliesExtern - g.PuntenVerlies) * (r.AantalExtVerliesMetWit + r.AantalExtVerliesMetZwart);
        }
    }
    // Without counted games, or when a win and a loss are worth the same, the percentage is 0,
    // which avoids dividing by zero.
    r.Percentage = (n >= 1 && D != 0) ? 100 * s / (D * n) : 0;
    r.ScoreUitAantal = scoreUitAantal(r);
    r.OnderlingResultaat = 0;
    totaal[i] = r.TotaalPunten;
}

// For a game against a participant his final total is used; for other rounds X stands in as the
// value of an imagined opponent. Every row must be complete beforehand, since a player's result
// depends on the totals of the others.
void Berekening::bepaalWPenSB()
{
    const int n = int(sp.size());
    if (T < 1) {
        for (Lopend& l : a)
            l.r.WeerstandsPunten = l.r.SonnebornBergerPunten = 0;
        return;
    }
    const bool bordModus = g.AantalBordenPerpartij >= 2 && g.SorterenOp == EersteSortering::BordpuntenOfSubgroep;
    const double bordFactor = in.Dammen ? 2 : 1;
    std::vector<double> WP(n, 0), SB(n, 0);
    for (int i = 0; i < n; ++i) {
        const AfgelintRij& eigen = a[i].r;
        double wp = 0, sb = 0, R = 0;
        double X = bordModus ? eigen.Bordpunten * bordFactor : 0;
        for (int j = eersteSlot(S); j <= laatsteSlot(T); ++j) {
            const Slot& s = vakken[i][j];
            const Uitslag& u = s.u;
            const int ronde = rondeVanSlot(j);
            bool puntloos = false;
            // This comes before the handling of games because R also has to collect the points of
            // played rounds, and those leave the loop body early through continue.
            switch (g.WPBijNietgespeeld) {
            case 0:
                if (g.SoortWP == 0)
                    X = eigen.WSTotaalPunten;
                else if (g.SoortWP == 1)
                    X = eigen.TotaalPunten;
                break;
            case 2: X = eigen.TotaalPunten; break;
            case 1: {
                double v = 0;
                if (s.gevuld) {
                    switch (WedstrijdType(u.WedstrijdType)) {
                    case WedstrijdType::Partij: R += u.Punten; break;
                    case WedstrijdType::Afgezegd:
                        v = u.Punten;
                        // Set only in this mode. It marks a cancellation that earned nothing,
                        // which is treated differently when cancellations count further down.
                        puntloos = v == 0;
                        break;
                    case WedstrijdType::Oneven: v = g.PuntenOneven; break;
                    case WedstrijdType::Vrijgesteld: v = g.PuntenVrijgesteld; break;
                    case WedstrijdType::ReglementairGewonnen: v = g.PuntenNGBS; break;
                    case WedstrijdType::ReglementairVerloren: v = g.PuntenVergetenAfzeggen; break;
                    default:
                        if (IsEigenRedenCode(u.WedstrijdType))
                            if (const double* p = reden(RedenNrVanCode(u.WedstrijdType)))
                                v = *p;
                        break;
                    }
                }
                R += v;
                // The imagined opponent has the player's own points so far and draws the remaining
                // rounds: with T = 7, round 3, R = 2 and 0.5 for a draw, X is 4 * 0.5 + 2 = 4.
                // External games add nothing to R.
                X = (T - ronde) * g.PuntenRemise + R;
                break;
            }
            default: break;
            }
            if (!s.gevuld)
                continue;

            const int soort = u.WedstrijdType;
            const bool zonder = u.GeenUitslag;
            if ((soort == WedstrijdType::Partij || soort == WedstrijdType::ReglementairGewonnen || soort == WedstrijdType::ReglementairVerloren) && u.LidnummerTegenstander != 0) {
                if (u.Afgebroken && !g.RangNummerInclVoorlopig)
                    continue;
                const int k = deelnemer(u.LidnummerTegenstander);
                // An opponent who does not take part gives no points at all; X is not used
                // instead.
                if (k < 0)
                    continue;
                const AfgelintRij& ander = a[k].r;
                double Q;
                if (bordModus)
                    Q = ander.Bordpunten * bordFactor;
                else if (soort != WedstrijdType::Partij)
                    Q = X;
                else
                    Q = g.SoortWP != 0 ? ander.TotaalPunten : ander.WSTotaalPunten;
                if (!zonder || g.WPbijGeenUitslag)
                    wp += Q;
                // A draw against an opponent with 5 adds 5 to the resistance points and 2.5 here.
                // A forfeit loss adds resistance points only.
                if (!zonder && (soort == WedstrijdType::Partij || soort == WedstrijdType::ReglementairGewonnen))
                    sb += u.Score / 2.0 * Q;
                continue;
            }
            switch (WedstrijdType(soort)) {
            // Forfeits arrive here only when no opponent is recorded.
            case WedstrijdType::ReglementairGewonnen:
                sb += X;
                wp += X;
                break;
            case WedstrijdType::Extern:
                if (!zonder)
                    sb += u.Score * X / 2;
                if (!zonder || g.WPbijGeenUitslag)
                    wp += X;
                break;
            case WedstrijdType::Oneven:
            case WedstrijdType::Vrijgesteld:
                // A bye or exemption counts as a draw against X: half for Sonneborn-Berger and the
                // full value for resistance.
                sb += X / 2;
                wp += X;
                break;
            case WedstrijdType::ReglementairVerloren: wp += X; break;
            case WedstrijdType::Afgezegd:
                if (g.WPvoorAfzeggen) {
                    // With X = 4 and 1 for a win, a cancellation marked puntloos adds 5 here and
                    // no Sonneborn-Berger points; any other adds 4 here and 2 there.
                    wp += X + (puntloos ? g.PuntenWinst : 0);
                    if (!puntloos)
                        sb += X / 2;
                } else if (zonder && g.WPbijGeenUitslag) {
                    wp += X;
                }
                break;
            default:
                if (IsEigenRedenCode(soort)) {
                    wp += X;
                    // The share follows the points: 0.5 where a win is worth 1 adds half of X. The
                    // bounds also ensure that PuntenWinst is above 0 before the division.
                    if (u.Punten > 0 && u.Punten <= g.PuntenWinst)
                        sb += X * u.Punten / g.PuntenWinst;
                } else if (zonder && g.WPbijGeenUitslag) {
                    wp += X;
                }
                break;
            }
        }
        WP[i] = wp;
        SB[i] = sb;
    }
    for (int i = 0; i < n; ++i) {
        a[i].r.WeerstandsPunten = WP[i];
        a[i].r.SonnebornBergerPunten = SB[i];
    }
}

} // namespace club::standings
