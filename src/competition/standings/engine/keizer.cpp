// The Keizer system: a value per place in the standings, points as a factor (in sixths) of the
// opponent's or the own value, and values recomputed from the ranking round by round.
#include "app/values/competitiecodes.h"
#include "berekening.h"

#include "competition/woorden/cycli.h"

#include <cmath>

namespace club::standings {

namespace {

// Score counts half points, so 2, 1 and 0 select the win, draw and loss factor. Another score
// gives factor 0: no points in Keizer, but in Alkmaar still a shift of 4 * (0 - 3) = -12 on the
// value.
int factorOpScore(int score, int winst, int remise, int verlies)
{
    switch (score) {
    case 2: return winst;
    case 1: return remise;
    case 0: return verlies;
    default: return 0;
    }
}

// Board point of a bye, an exemption or a default win by its factor (Keizer and Alkmaar).
double bordpuntOpFactor(int factor)
{
    // A factor of 5 or more is a full point and 3 or 4 a half, so a bye at factor 4 gives 0.5
    // board point and one at factor 2 gives nothing.
    if (factor >= 5)
        return 1;
    if (factor >= 3)
        return 0.5;
    return 0;
}

} // namespace

// Gives each player a fresh running row and copies by hand the four fields that a later pass
// builds on: both values, the rating and the mutual result. With startWaarden the values and the
// rating go back to the player's start figures; without it a pass can count the rounds again while
// keeping the values found so far.
void Berekening::initKeizer(bool startWaarden)
{
    for (int i = 0; i < int(sp.size()); ++i) {
        // This refers to the row inside a[i] itself, so a[i] may not be assigned before the last
        // read of oud; hence the move at the end of the loop body.
        const AfgelintRij& oud = a[i].r;
        Lopend l = NieuwLopend(oud);
        AfgelintRij& r = l.r;
        r.WaardePunten = oud.WaardePunten;
        r.VorigeWaardePunten = oud.VorigeWaardePunten;
        r.Rating = oud.Rating;
        r.OnderlingResultaat = oud.OnderlingResultaat;
        // The total restarts here, so counting the same rounds again does not add their points
        // twice.
        r.TotaalPunten = sp[i].BeginPuntenKeizer;
        if (startWaarden) {
            r.WaardePunten = r.VorigeWaardePunten = sp[i].StartWaarde;
            r.Rating = sp[i].StartRating;
        }
        a[i] = std::move(l);
    }
}

// Adds the rounds eerste to laatste to the running rows and writes the points into the results.
// WaardePunten is read but not changed here, so the games of one call are weighed with the values
// on entry and the order of the players does not matter. startpuntRonde is the last round of the
// whole calculation, not of this call: a caller that goes round by round passes the same number
// each time, so that the start points are added once.
void Berekening::berekenRondenKeizer(int eerste, int laatste, int startpuntRonde)
{
    const bool incl = g.RangNummerInclVoorlopig;
    for (int ronde = eerste; ronde <= laatste; ++ronde) {
        if (ronde < 1 || ronde >= aantalSlots())
            continue;
        for (int i = 0; i < int(sp.size()); ++i) {
            Lopend& l = a[i];
            AfgelintRij& r = l.r;
            Slot& s = vakken[i][ronde];
            Uitslag& u = s.u;
            const double eigen = r.WaardePunten;
            // P collects definite points and V provisional ones, both in sixths until the division
            // after the switch: an own value of 60 with factor 4 gives P = 240, so 40 points. A
            // case that sets neither yields 0.
            double P = 0, V = 0;
            auto bordpunt = [&](int factor) {
                if (g.BordpuntenInclOneven) {
                    const double b = bordpuntOpFactor(factor);
                    r.Bordpunten += b;
                    u.BordPunten = b;
                }
            };
            auto reglementair = [&]() {
                if (g.AantalInternInclReglementair) {
                    ++r.AantalIntPartijen;
                    (u.Kleur == QLatin1String("W") ? r.ScoreMetWit : r.ScoreMetZwart) += u.Score;
                }
            };
            // A filled slot without a result pays the draw factor over the own value, which moves
            // with the ranking. An empty slot falls to the next branch, which uses the start value
            // and so pays the same whatever the ranking does.
            if (u.GeenUitslag && s.gevuld) {
                P = g.FactorRemise * eigen;
            } else if (u.GeenUitslag) {
                P = g.FactorNietGespRonden * double(sp[i].StartWaarde);
            } else {
                switch (WedstrijdType(u.WedstrijdType)) {
                case WedstrijdType::Partij: {
                    // A colour other than "W" is booked as black.
                    const bool wit = u.Kleur == QLatin1String("W");
                    const int k = tegenstander(ronde, u.LidnummerTegenstander);
                    // An opponent who cannot be found has value 0: the game then earns no points,
                    // though it still goes through the counters and the colour history below.
                    const double ander = k >= 0 ? a[k].r.WaardePunten : 0;
                    const int F = factorOpScore(u.Score, g.FactorWinst, g.FactorRemise, g.FactorVerlies);
                    // An adjourned game puts its points in V and leaves P at 0. The score counters
                    // follow the same switch as the total, incl, so that both include the game or
                    // both leave it out.
                    if (u.Afgebroken) {
                        V = F * ander;
                        if (incl)
                            telIntern(r, u.Score, wit);
                        ++r.AantalAfgebroken;
                    } else {
                        P = F * ander;
                        telIntern(r, u.Score, wit);
                        r.Bordpunten += u.Score / 2.0;
                        u.BordPunten = u.Score / 2.0;
                    }
                    // Placed after the branch on purpose: adjourned games pass through this and
                    // the colour step too, whatever the setting for provisional results.
                    telInternePartij(r, u.Score, wit);
                    kleurStap(l, wit ? QLatin1Char('W') : QLatin1Char('Z'), true);
                    break;
                }
                case WedstrijdType::Extern: {
                    const bool wit = ExternMetWit(u);
                    double waarde = eigen;
                    // For a team board as opponent the value can come from reden, looked up under
                    // the negated member number. Without an entry there the own value stays in
                    // use.
                    if (g.ExtKeizer == 1 && IsTeamBordTegenstander(u.LidnummerTegenstander))
                        if (const double* p = reden(-u.LidnummerTegenstander))
                            waarde = *p;
                    if (u.Afgebroken) {
                        V = factorOpScore(u.Score, g.FactorWinst, g.FactorRemise, g.FactorVerlies) * waarde;
                        if (incl)
                            telExtern(r, u.Score, wit);
                        ++r.AantalAfgebroken;
                    } else {
                        P = factorOpScore(u.Score, g.FactorWinstExtern, g.FactorRemiseExtern, g.FactorVerliesExtern) * waarde;
                        telExtern(r, u.Score, wit);
                    }
                    telExternePartij(r, u.Score, wit);
                    if (g.KleurExternMeetellen)
                        kleurStap(l, wit ? QLatin1Char('W') : QLatin1Char('Z'), true);
                    break;
                }
                case WedstrijdType::Afgezegd: {
                    int F;
                    // The count is tested before it is raised: with a maximum of 2 the first two
                    // cancellations use the factors here and the third gets
                    // FactorNaMaxAfzeggingen. Within the maximum, a threshold above 300 that the
                    // start rating reaches selects FactorBovenStartrating; a threshold of 300 or
                    // lower switches that choice off.
                    if (r.AantalAfzeggingen < g.MaxAantalAfzKeizer)
                        F = (g.StartratingAfzeggen > 300 && g.StartratingAfzeggen <= sp[i].StartRating)
                                ? g.FactorBovenStartrating
                                : g.FactorAfgezegd;
                    else
                        F = g.FactorNaMaxAfzeggingen;
                    P = F * eigen;
                    ++r.AantalAfzeggingen;
                    break;
                }
                case WedstrijdType::Oneven:
                    P = g.FactorOneven * eigen;
                    r.RondeOneven = ronde;
                    ++r.AantalOneven;
                    bordpunt(g.FactorOneven);
                    break;
                case WedstrijdType::Vrijgesteld:
                    P = g.FactorVrijgesteld * eigen;
                    ++r.AantalVrijstellingen;
                    bordpunt(g.FactorVrijgesteld);
                    break;
                case WedstrijdType::ReglementairGewonnen:
                    P = g.FactorNGBS * eigen;
                    ++r.AantalNietGespeeld;
                    reglementair();
                    bordpunt(g.FactorNGBS);
                    break;
                case WedstrijdType::ReglementairVerloren:
                    P = g.FactorVergetenAfzeggen * eigen;
                    ++r.AantalNietAfgezegd;
                    reglementair();
                    break;
                default:
                    if (u.WedstrijdType >= EigenRedenBasis) {
                        // Without an entry for this number the round yields 0 points and is not
                        // counted. A number above 10 does yield points but has no counter: reasons
                        // 1 to 10 use index 0 to 9.
                        const int nr = RedenNrVanCode(u.WedstrijdType);
                        if (const double* p = reden(nr)) {
                            // An own reason's points are a factor in sixths, like the others.
                            P = std::trunc(*p) * eigen;
                            if (nr >= 1 && nr <= 10)
                                ++r.AantalAfwReden[nr - 1];
                        }
                    }
                    break;
                }
            }
            u.Punten = P / 6;
            u.VoorlopigePunten = V / 6;
            // Provisional points go into VoorlopigeTotaalPunten in either case, and into
            // TotaalPunten when incl is set. An adjourned game with V = 180 thus adds 30 to the
            // first and 30 or 0 to the second.
            r.TotaalPunten += P / 6 + (incl ? V / 6 : 0);
            r.VoorlopigeTotaalPunten += V / 6;

            if (g.StartpuntenMeetellen && ronde == startpuntRonde) {
                const int startpunten = g.FactorStartwrdMeetellen * sp[i].StartWaarde;
                if (g.AantalRondenAfbStartptn <= 0) {
                    r.TotaalPunten += startpunten;
                } else {
                    // q is the round within its cycle when a cycle is a competition of its own:
                    // with cycles of 7 rounds, round 9 lies in cycle 2 and gives 9 - 7 * 1 = 2.
                    int q = ronde;
                    if (g.AantalCycli > 0 && g.MaxAantalRonden > 0 && g.CompetitiePerCyclus)
                        q = ronde - CyclusLengte(g.MaxAantalRonden, g.AantalCycli) * (Cyclus(g.MaxAantalRonden, g.AantalCycli, ronde) - 1);
                    // Start points fade in equal steps: 60 points over 10 rounds leave 60 * (10 -
                    // 4) / 10 = 36 at q = 4, and nothing from q = 10 on. The cast comes before the
                    // division, so the fraction is kept.
                    if (q <= startpuntRonde && g.AantalRondenAfbStartptn > q)
                        r.TotaalPunten += double(startpunten * (g.AantalRondenAfbStartptn - q)) / g.AantalRondenAfbStartptn;
                }
            }
            r.WSTotaalPunten = r.TotaalPunten;
        }
    }
}

// Hands out the values anew in the order of total, start value and rating, and reports whether one
// of them changed, which keizer() uses to decide on further passes. Players left out of the order
// keep the value they had.
bool Berekening::bepaalWaarden(int ronde)
{
    std::vector<Sleutel> sleutels;
    for (int i = 0; i < int(sp.size()); ++i) {
        // Taking part needs a filled slot in this round; in the last entered round, still being a
        // player is enough.
        const bool heeftRij = ronde >= 1 && ronde < aantalSlots() && vakken[i][ronde].gevuld;
        if (!heeftRij && !(sp[i].Speelt && ronde == g.LaatstIngevoerdeRonde))
            continue;
        const AfgelintRij& r = a[i].r;
        sleutels.push_back({i, {r.TotaalPunten, double(sp[i].StartWaarde), double(r.Rating)}});
    }
    const std::vector<int> volgorde = sorteer(std::move(sleutels));
    bool veranderd = false;
    for (int p = 0; p < int(volgorde.size()); ++p) {
        // With a highest value of 60 and a step of 2, the first three places get 60, 58 and 56.
        const double waarde = g.HoogsteWaarde - double(g.WaardeVerschil) * p;
        double& huidig = a[volgorde[p]].r.WaardePunten;
        // An unchanged place gives exactly the same double from this formula, so the comparison
        // needs no tolerance.
        if (huidig != waarde)
            veranderd = true;
        huidig = waarde;
    }
    return veranderd;
}

// Replaces the own value contained in the total: the value recorded by the previous call goes out
// and the current one comes in. A total of 140 that holds an old 50 becomes 148 when the value is
// now 58. Because the current value is then recorded, a second call without bepaalWaarden in
// between changes nothing.
void Berekening::rolOver()
{
    for (Lopend& l : a) {
        l.r.TotaalPunten = l.r.TotaalPunten - l.r.VorigeWaardePunten + l.r.WaardePunten;
        l.r.VorigeWaardePunten = l.r.WaardePunten;
    }
}

// Counts the rounds once more with the values that the last rolOver recorded, dropping those that
// bepaalWaarden set after it. The values stay fixed during the loop, so the points in the results
// and the totals belong to one and the same set of values.
void Berekening::slotPassage(int van, int tot)
{
    initKeizer(false);
    // This has to follow initKeizer, which puts the total on BeginPuntenKeizer; here it starts
    // from the own value instead.
    for (Lopend& l : a)
        l.r.TotaalPunten = l.r.WaardePunten = l.r.VorigeWaardePunten;
    for (int r = van; r <= tot; ++r)
        berekenRondenKeizer(r, r, tot);
}

// Calculates twice: first up to round T - 1 for the previous rank, then again from the start
// values up to T for the current standings. Points depend on values and values on the ranking, so
// counting and re-ranking alternate. VorigeRondenHerberekenen decides whether each step goes back
// to round S or adds just the next round.
void Berekening::keizer()
{
    const bool herberekenen = g.VorigeRondenHerberekenen;
    const bool vorigeWaarde = g.VorigeWaardePuntenMeetellen;
    const int P = T - 1;

    if (T > 1) {
        initKeizer(true);
        initKeizer(false);
        if (herberekenen) {
            berekenRondenKeizer(S, P, P);
        } else {
            // rolOver subtracts the previous value from the total, so that value has to be in the
            // total before the first round.
            if (vorigeWaarde)
                for (Lopend& l : a)
                    l.r.TotaalPunten = l.r.VorigeWaardePunten;
            for (int r = S; r <= P; ++r) {
                berekenRondenKeizer(r, r, P);
                if (vorigeWaarde) {
                    rolOver();
                    bepaalWaarden(r);
                }
            }
        }
        if (vorigeWaarde)
            slotPassage(S, P);
        // With true this writes VorigRangNummer and leaves the values alone.
        bepaalRangnummer(P, true);
    }

    // Without this reset the second calculation would begin with the values that the first one
    // ended on.
    initKeizer(true);
    if (T > 0) {
        bool veranderd = false;
        if (herberekenen) {
            // For each r the totals restart and the rounds S to r are counted again, so a win in
            // round 1 is weighed anew with the opponent's latest value. The start points come in
            // at r = T, the one pass in which the round counter reaches T.
            for (int r = S; r <= T; ++r) {
                initKeizer(false);
                berekenRondenKeizer(S, r, T);
                if (vorigeWaarde)
                    rolOver();
                veranderd = bepaalWaarden(r);
            }
        } else {
            initKeizer(false);
            if (vorigeWaarde)
                for (Lopend& l : a)
                    l.r.TotaalPunten = l.r.VorigeWaardePunten;
            for (int r = S; r <= T; ++r) {
                // Earlier rounds are not counted again here: round r is added with the values from
                // the re-ranking after round r - 1.
                berekenRondenKeizer(r, r, T);
                if (vorigeWaarde)
                    rolOver();
                veranderd = bepaalWaarden(r);
            }
        }
        if (vorigeWaarde)
            slotPassage(S, T);
        if (herberekenen) {
            // veranderd still holds the outcome of the last re-ranking above. The passes end when
            // a re-ranking leaves the values as they were; the limit is needed because two players
            // can keep trading places, each change of value undoing the previous one.
            for (int extra = 0; veranderd && extra < g.AantalHerberekeningen; ++extra) {
                initKeizer(false);
                berekenRondenKeizer(S, T, T);
                if (vorigeWaarde)
                    rolOver();
                veranderd = bepaalWaarden(T);
            }
            // The extra passes may have overwritten totals and results, so the closing pass has to
            // run again.
            if (vorigeWaarde)
                slotPassage(S, T);
        }
    }
    schrijfKeizer();
}

void Berekening::schrijfKeizer()
{
    for (int i = 0; i < int(sp.size()); ++i) {
        Lopend& l = a[i];
        AfgelintRij& r = l.r;
        r.ScoreUitAantal = scoreUitAantal(r);
        r.AantalLaatsteKleur = runTekst(l);
        r.KleurHistorie = l.historie.tekst();
        // A start round that is set replaces the bye round found in the results, even a later one.
        if (sp[i].StartRondeOneven > 0)
            r.RondeOneven = sp[i].StartRondeOneven;
        // The gain leaves out the whole part of the own value when start points are in the total:
        // 130.5 with a value of 58 gives 72.5.
        r.Stijging = r.TotaalPunten - (g.StartpuntenMeetellen ? std::trunc(r.WaardePunten) : 0);
        const bool metExtern = g.PercKeizerInclExt;
        if (r.AantalIntPartijen > 0 || (r.AantalExtPartijen > 0 && metExtern)) {
            // Wins count 2 and draws 1, against 2 per game: three wins and a draw in five games
            // give 100 * 7 / 10 = 70 percent. The condition above guarantees n > 0 for the
            // division.
            int w = 2 * (r.AantalWinstMetWit + r.AantalWinstMetZwart) + r.AantalRemiseMetWit + r.AantalRemiseMetZwart;
            int n = r.AantalIntPartijen;
            if (metExtern) {
                w += 2 * (r.AantalExtWinstMetWit + r.AantalExtWinstMetZwart) + r.AantalExtRemiseMetWit
                     + r.AantalExtRemiseMetZwart;
                n += r.AantalExtPartijen;
            }
            r.Percentage = 100.0 * w / (2.0 * n);
        } else {
            r.Percentage = 0;
        }
        totaal[i] = r.TotaalPunten;
    }
}

// ---------------------------------------------------------------------------------------------
// Alkmaar: fixed values from the start rating; a factor shifts the value by 4 points per step.

void Berekening::initAlkmaar()
{
    for (int i = 0; i < int(sp.size()); ++i) {
        const AfgelintRij& oud = a[i].r;
        Lopend l = NieuwLopend(oud);
        AfgelintRij& r = l.r;
        // The total starts from the barrier points, which is why schrijfAlkmaar subtracts the same
        // amount to find the gain.
        r.TotaalPunten = sp[i].RatingwaardeBarrierePunten;
        r.WSTotaalPunten = r.TotaalPunten;
        r.WaardePunten = sp[i].StartWaarde;
        r.Rating = sp[i].StartRating;
        a[i] = std::move(l);
    }
}

void Berekening::berekenRondenAlkmaar(int eerste, int laatste)
{
    const bool incl = g.RangNummerInclVoorlopig;
    // Factor 3 is neutral: a value of 100 gives 112 with factor 6, 100 with factor 3 and 88 with
    // factor 0. Factor 0 therefore still pays points; to give none, P has to stay 0.
    auto punten = [](double waarde, int factor) { return waarde + 4 * (factor - 3); };
    for (int ronde = eerste; ronde <= laatste; ++ronde) {
        if (ronde < 1 || ronde >= aantalSlots())
            continue;
        for (int i = 0; i < int(sp.size()); ++i) {
            Lopend& l = a[i];
            AfgelintRij& r = l.r;
            Slot& s = vakken[i][ronde];
            Uitslag& u = s.u;
            const double eigen = r.WaardePunten;
            double P = 0, V = 0;
            auto bordpunt = [&](int factor) {
                if (g.BordpuntenInclOneven)
                    r.Bordpunten += bordpuntOpFactor(factor);
            };
            auto reglementair = [&]() {
                if (g.AantalInternInclReglementair) {
                    ++r.AantalIntPartijen;
                    (u.Kleur == QLatin1String("W") ? r.ScoreMetWit : r.ScoreMetZwart) += u.Score;
                }
            };
            // A default result is weighed with the opponent's value if an opponent is known, and
            // otherwise with the own value. Member number 0 means no opponent and is not looked
            // up.
            auto tegenWaarde = [&]() {
                const int k = u.LidnummerTegenstander != 0 ? tegenstander(ronde, u.LidnummerTegenstander) : -1;
                return k >= 0 ? a[k].r.WaardePunten : eigen;
            };
            if (u.GeenUitslag && s.gevuld) {
                P = punten(eigen, g.FactorRemise);
            } else if (u.GeenUitslag) {
                P = punten(eigen, g.FactorNietGespRonden);
            } else {
                switch (WedstrijdType(u.WedstrijdType)) {
                case WedstrijdType::Partij: {
                    const bool wit = u.Kleur == QLatin1String("W");
                    const int k = tegenstander(ronde, u.LidnummerTegenstander);
                    const int F = factorOpScore(u.Score, g.FactorWinst, g.FactorRemise, g.FactorVerlies);
                    if (u.Afgebroken) {
                        // The formula may not run with a missing opponent: a value of 0 would give
                        // 12 points at factor 6 and -12 at factor 0, where no points are meant.
                        if (k >= 0)
                            V = punten(a[k].r.WaardePunten, F);
                        if (incl)
                            telIntern(r, u.Score, wit);
                        ++r.AantalAfgebroken;
                    } else {
                        if (k >= 0)
                            P = punten(a[k].r.WaardePunten, F);
                        telIntern(r, u.Score, wit);
                        r.Bordpunten += u.Score / 2.0;
                    }
                    telInternePartij(r, u.Score, wit);
                    kleurStap(l, wit ? QLatin1Char('W') : QLatin1Char('Z'), true);
                    break;
                }
                case WedstrijdType::Extern: {
                    const bool wit = ExternMetWit(u);
                    if (u.Afgebroken) {
                        V = punten(eigen, factorOpScore(u.Score, g.FactorWinst, g.FactorRemise, g.FactorVerlies));
                        if (incl)
                            telExtern(r, u.Score, wit);
                        ++r.AantalAfgebroken;
                    } else {
                        P = punten(eigen, factorOpScore(u.Score, g.FactorWinstExtern, g.FactorRemiseExtern,
                                                        g.FactorVerliesExtern));
                        telExtern(r, u.Score, wit);
                    }
                    telExternePartij(r, u.Score, wit);
                    if (g.KleurExternMeetellen)
                        kleurStap(l, wit ? QLatin1Char('W') : QLatin1Char('Z'), true);
                    break;
                }
                case WedstrijdType::Afgezegd:
                    P = punten(eigen, r.AantalAfzeggingen < g.MaxAantalAfzKeizer ? g.FactorAfgezegd
                                                                                  : g.FactorNaMaxAfzeggingen);
                    ++r.AantalAfzeggingen;
                    break;
                case WedstrijdType::Oneven:
                    P = punten(eigen, g.FactorOneven);
                    r.RondeOneven = ronde;
                    ++r.AantalOneven;
                    bordpunt(g.FactorOneven);
                    break;
                case WedstrijdType::Vrijgesteld:
                    P = punten(eigen, g.FactorVrijgesteld);
                    ++r.AantalVrijstellingen;
                    bordpunt(g.FactorVrijgesteld);
                    break;
                case WedstrijdType::ReglementairGewonnen:
                    P = punten(tegenWaarde(), g.FactorNGBS);
                    reglementair();
                    bordpunt(g.FactorNGBS);
                    ++r.AantalNietGespeeld;
                    break;
                case WedstrijdType::ReglementairVerloren:
                    P = punten(tegenWaarde(), g.FactorVergetenAfzeggen);
                    reglementair();
                    ++r.AantalNietAfgezegd;
                    break;
                default:
                    if (u.WedstrijdType >= EigenRedenBasis) {
                        const int nr = RedenNrVanCode(u.WedstrijdType);
                        if (const double* p = reden(nr)) {
                            P = punten(eigen, int(std::trunc(*p)));
                            if (nr >= 1 && nr <= 10)
                                ++r.AantalAfwReden[nr - 1];
                        }
                    }
                    break;
                }
            }
            u.Punten = P;
            u.VoorlopigePunten = V;
            r.TotaalPunten += P + (incl ? V : 0);
            r.VoorlopigeTotaalPunten += V;
            r.WSTotaalPunten = r.TotaalPunten;
        }
    }
}

// Runs up to T - 1 for the previous rank and then afresh up to T. The values do not depend on the
// ranking here, so one pass over the rounds is enough each time, without the re-ranking that
// Keizer needs.
void Berekening::alkmaar()
{
    if (T > 1) {
        initAlkmaar();
        berekenRondenAlkmaar(S, T - 1);
        bepaalRangnummer(T - 1, true);
    }
    initAlkmaar();
    if (T > 0)
        berekenRondenAlkmaar(S, T);
    schrijfAlkmaar();
}

void Berekening::schrijfAlkmaar()
{
    for (int i = 0; i < int(sp.size()); ++i) {
        Lopend& l = a[i];
        AfgelintRij& r = l.r;
        r.ScoreUitAantal = scoreUitAantal(r);
        r.AantalLaatsteKleur = runTekst(l);
        r.KleurHistorie = l.historie.tekst();
        r.HoogsteBondsteam = 0;
        if (sp[i].StartRondeOneven > 0)
            r.RondeOneven = sp[i].StartRondeOneven;
        r.Stijging = r.TotaalPunten - sp[i].RatingwaardeBarrierePunten;
        // The differences measure a win and a draw from the loss factor, so a lost game counts as
        // 0 percent even if it earns points.
        const int d = g.FactorWinst - g.FactorVerlies;
        const int dr = g.FactorRemise - g.FactorVerlies;
        const int e = g.FactorWinstExtern - g.FactorVerliesExtern;
        const int er = g.FactorRemiseExtern - g.FactorVerliesExtern;
        const int Y = d * (r.AantalWinstMetWit + r.AantalWinstMetZwart) + e * (r.AantalExtWinstMetWit + r.AantalExtWinstMetZwart)
                      + dr * (r.AantalRemiseMetWit + r.AantalRemiseMetZwart)
                      + er * (r.AantalExtRemiseMetWit + r.AantalExtRemiseMetZwart);
        // G is what winning every counted game would give. With factors 5, 3 and 1 for win, draw
        // and loss, d = 4 and dr = 2: two wins and a draw in four internal games give Y = 10 and G
        // = 16, so 62.5 percent.
        const int G = d * r.AantalIntPartijen + e * r.AantalExtPartijen;
        // Factors where a win is not worth more than a loss give no meaningful percentage.
        r.Percentage = G > 0 ? 100.0 * Y / G : 0;
        totaal[i] = r.TotaalPunten;
    }
}

} // namespace club::standings
