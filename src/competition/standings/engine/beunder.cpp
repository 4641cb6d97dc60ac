// The Beunder system: the opponents' average start points and the average game points, each with
// its weight, make a rating-like total.
#include "app/values/competitiecodes.h"
#include "berekening.h"

namespace club::standings {

// Starts each participant on an empty row, so no counter or total of an earlier pass remains.
// NieuwLopend carries over VorigRangNummer, which is how the rank set after the first pass in
// beunder() survives the second start.
void Berekening::initBeunder()
{
    for (int i = 0; i < int(sp.size()); ++i) {
        const AfgelintRij& oud = a[i].r;
        Lopend l = NieuwLopend(oud);
        AfgelintRij& r = l.r;
        r.Rating = sp[i].StartRating;
        a[i] = std::move(l);
    }
}

// Two passes over rounds S up to `laatste`, capped at the last slot. The rows must be fresh from
// initBeunder, because totals and counters are added to what is there.
void Berekening::berekenBeunder(int laatste)
{
    const int n = int(sp.size());
    const double perc = g.PercentageTegenstanders;
    const int tot = std::min(laatste, aantalSlots() - 1);

    // The opponents' part: only opponents of the competition count.
    std::vector<int> tegenstanders(n, 0);
    for (int q = S; q <= tot; ++q) {
        for (int i = 0; i < n; ++i) {
            const Uitslag& u = vakken[i][q].u;
            if (u.WedstrijdType != WedstrijdType::Partij || u.GeenUitslag)
                continue;
            const int k = deelnemer(u.LidnummerTegenstander);
            if (k < 0)
                continue;
            ++tegenstanders[i];
            // TotaalPunten serves as the plain sum of the opponents' start points until the next
            // loop turns it into a weighted average.
            a[i].r.TotaalPunten += sp[k].BeginPuntenBeunder;
        }
    }
    for (int i = 0; i < n; ++i) {
        AfgelintRij& r = a[i].r;
        if (tegenstanders[i] > 0) {
            // The unweighted average must be taken before the next line overwrites the sum.
            // Opponents of 1500 and 1700 with a percentage of 60 give 1600 here and 3200 * 0.6 / 2
            // = 960 as the total.
            r.WeerstandsPunten = r.TotaalPunten / tegenstanders[i];
            r.TotaalPunten = r.TotaalPunten * (perc / 100) / tegenstanders[i];
        }
        r.WSTotaalPunten = r.TotaalPunten;
    }

    // The game part. A provisional result counts as a final one.
    for (int q = S; q <= tot; ++q) {
        for (int i = 0; i < n; ++i) {
            Lopend& l = a[i];
            AfgelintRij& r = l.r;
            Slot& s = vakken[i][q];
            Uitslag& u = s.u;
            if (u.GeenUitslag)
                continue;
            double p = 0;
            const bool wit = u.Kleur == QLatin1String("W");
            auto reglementair = [&]() {
                // AantalIntPartijen is the divisor of the game average below, so this setting
                // decides whether such a result weighs in that average.
                if (g.AantalInternInclReglementair) {
                    ++r.AantalIntPartijen;
                    (wit ? r.ScoreMetWit : r.ScoreMetZwart) += u.Score;
                }
            };
            switch (WedstrijdType(u.WedstrijdType)) {
            case WedstrijdType::Partij:
                p = waarde(u.Score, g.PuntenWinstBeunder, g.PuntenRemiseBeunder, g.PuntenVerliesBeunder);
                telIntern(r, u.Score, wit);
                telInternePartij(r, u.Score, wit);
                kleurStap(l, wit ? QLatin1Char('W') : QLatin1Char('Z'), false);
                break;
            // External games fill their own counters only; `p` stays 0 and the internal divisor is
            // untouched, so they do not affect the total.
            case WedstrijdType::Extern: {
                const bool extWit = ExternMetWit(u);
                telExtern(r, u.Score, extWit);
                telExternePartij(r, u.Score, extWit);
                break;
            }
            case WedstrijdType::Afgezegd: ++r.AantalAfzeggingen; break;
            case WedstrijdType::Oneven:
                r.RondeOneven = q;
                ++r.AantalOneven;
                break;
            case WedstrijdType::Vrijgesteld: ++r.AantalVrijstellingen; break;
            case WedstrijdType::ReglementairGewonnen:
                ++r.AantalNietGespeeld;
                reglementair();
                break;
            case WedstrijdType::ReglementairVerloren:
                ++r.AantalNietAfgezegd;
                reglementair();
                break;
            default: break;
            }
            // Assigned, not added, so a second pass over the same slot simply replaces the points
            // of the first.
            u.Punten = p;
            r.WaardePunten += p;
        }
    }
    for (int i = 0; i < n; ++i) {
        Lopend& l = a[i];
        AfgelintRij& r = l.r;
        r.AantalLaatsteKleur = runTekst(l);
        // Guards the division. Without a counted internal game there was no counted opponent
        // either, and the total stays 0.
        if (r.AantalIntPartijen > 0) {
            r.SonnebornBergerPunten = r.WaardePunten * 1000 / r.AantalIntPartijen;
            // The game average is scaled to 1000 and given the remaining weight: 3 points from 4
            // games at a percentage of 60 give 3 * 400 / 4 = 300, which joins the opponents' part.
            r.WaardePunten = r.WaardePunten * ((100 - perc) * 1000 / 100) / r.AantalIntPartijen;
            r.TotaalPunten += r.WaardePunten;
        }
        r.WSTotaalPunten = r.TotaalPunten;
        totaal[i] = r.TotaalPunten;
    }
}

void Berekening::beunder()
{
    initBeunder();
    if (T > 0) {
        // The standings of the round before are computed first, solely for the previous rank; from
        // round 1 there is no such round and the old value stays.
        if (T > 1) {
            berekenBeunder(T - 1);
            bepaalRangnummer(T - 1, true);
        }
        initBeunder();
        berekenBeunder(T);
    }
    for (int i = 0; i < int(sp.size()); ++i) {
        AfgelintRij& r = a[i].r;
        // Beunder scores are the sum of half points with one decimal, stored with a point.
        const QString score = QString::number(double(r.ScoreMetWit + r.ScoreMetZwart), 'f', 1);
        QString aantal = QString::number(r.AantalIntPartijen);
        // From round 10 on the count has two digits, so 7 games are written as 07.
        if (T > 9 && aantal.size() == 1)
            aantal.prepend(QLatin1Char('0'));
        r.ScoreUitAantal = score + QLatin1Char('/') + aantal;
        // A start value above 0 replaces the round found while counting.
        if (sp[i].StartRondeOneven > 0)
            r.RondeOneven = sp[i].StartRondeOneven;
        r.Stijging = r.TotaalPunten - sp[i].BeginPuntenBeunder;
        // A win scores 2, hence the factor 50: a score of 7 from 4 games gives 87.5.
        r.Percentage = r.AantalIntPartijen < 1 ? 0 : (r.ScoreMetWit + r.ScoreMetZwart) * 50.0 / r.AantalIntPartijen;
        r.WSTotaalPunten = r.TotaalPunten;
        totaal[i] = r.TotaalPunten;
    }
}

} // namespace club::standings
