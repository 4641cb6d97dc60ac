// Rank numbers: the standings, rating, risers and performance orders.
//
// Every order compares structured keys: the criteria as numbers, the larger first; then the
// persons in the program's one order of names (ComparePersons: surname, then first name; capitals and
// accents do not move a name, a name before any longer name it begins); a player without a person row
// after those with one; then the larger member number first. Ranks are never shared.
#include "app/values/competitiecodes.h"
#include "berekening.h"
#include "platform/nameorder.h"

#include <algorithm>
#include <cmath>

namespace club::standings {

namespace {

// A sub-group letter as a criterion: A highest; no sub-group below every letter.
double subgroepCriterium(const QString& subgroep)
{
    // The letters run from A = -65 down to Z = -90, with lower case taken as upper, so -1000 lies
    // below them.
    if (subgroep.isEmpty())
        return -1000;
    return -double(subgroep.at(0).toUpper().unicode());
}

// An earlier rank as a criterion: rank 1 highest; no rank below every rank.
double rangCriterium(int rang)
{
    return rang > 0 ? -double(rang) : -1e9;
}

} // namespace

// Returns player indices, best first. Criteria that differ by no more than Epsilon count as equal
// and pass the decision to the next one, so rounding noise in a sum does not settle a place.
std::vector<int> Berekening::sorteer(std::vector<Sleutel> sleutels) const
{
    std::stable_sort(sleutels.begin(), sleutels.end(), [&](const Sleutel& x, const Sleutel& y) {
        const size_t n = std::min(x.criteria.size(), y.criteria.size());
        for (size_t c = 0; c < n; ++c) {
            const double dx = x.criteria[c], dy = y.criteria[c];
            if (std::abs(dx - dy) > Epsilon)
                return dx > dy;
        }
        // Reached when the shared criteria are equal; the key with more criteria then goes first.
        if (x.criteria.size() != y.criteria.size())
            return x.criteria.size() > y.criteria.size();
        // In this lambda a is a person and hides the member a with the running rows.
        const StandDeelnemer& a = sp[x.speler];
        const StandDeelnemer& b = sp[y.speler];
        if (a.HeeftNaam != b.HeeftNaam)
            return a.HeeftNaam;
        if (a.HeeftNaam)
            if (const int c = ComparePersons(a.Naam, a.Voornaam, b.Naam, b.Voornaam))
                return c < 0;
        return a.Lidnummer > b.Lidnummer;
    });
    std::vector<int> volgorde;
    volgorde.reserve(sleutels.size());
    for (const Sleutel& k : sleutels)
        volgorde.push_back(k.speler);
    return volgorde;
}

// A round can span several slots, and one filled slot with a result is enough. The bounds let
// callers ask about round 0 or about a round past the last slot, which simply has no result.
bool Berekening::heeftUitslag(int i, int ronde) const
{
    if (ronde < 1)
        return false;
    for (int j = eersteSlot(ronde); j <= laatsteSlot(ronde) && j < aantalSlots(); ++j)
        if (vakken[i][j].gevuld && !vakken[i][j].u.GeenUitslag)
            return true;
    return false;
}

// Decides who appears in the standings after round s, where s = 0 is the starting list. Someone
// who no longer plays stays in through one of the exceptions below, such as a result in this round
// or, in a knockout, in the next.
bool Berekening::isGerangschikt(int i, int s) const
{
    const StandDeelnemer& d = sp[i];
    if (!MagDeelnemen(g, d.TypeLid))
        return false;
    if (!d.Speelt) {
        auto gewonnen = [&]() {
            return s >= 1 && s < aantalSlots() && vakken[i][eersteSlot(s)].gevuld && vakken[i][eersteSlot(s)].u.Score == Uitslagscore::Winst;
        };
        const bool uitzondering = (g.RangNummerInclAfgevoerden && heeftUitslag(i, s))
                                  || (g.KnockoutCompetitie && heeftUitslag(i, s + 1))
                                  || (g.KnockoutCompetitie && g.RangNummerInclAfgevoerden && s == g.LaatstIngevoerdeRonde && gewonnen())
                                  || (s == 0 && g.LaatstIngevoerdeRonde > 0);
        if (!uitzondering)
            return false;
    }
    // A player whose RondeVanStartPunten is 4 appears from the standings after round 3 onward.
    return s + 1 >= d.RondeVanStartPunten;
}

// Sums the player's results against those level on points: a win and a draw within the group give
// 1.5. It reads totaal, which must be filled before the ranking starts, and also stores a computed
// sum in the row.
double Berekening::onderlingResultaat(int i, int totRonde)
{
    // The players tied exactly on points (the same sums in the same order give equal doubles).
    std::vector<char> gelijk(sp.size(), 0);
    int aantal = 0;
    for (int j = 0; j < int(sp.size()); ++j)
        if (sp[j].Speelt && totaal[j] == totaal[i])
            gelijk[j] = 1, ++aantal;
    // A player who still plays is level with himself, so a count of one means that nobody else is.
    if (aantal < 2)
        return 0;
    double som = 0;
    for (int j = eersteSlot(S); j <= laatsteSlot(totRonde) && j < aantalSlots(); ++j) {
        const Slot& s = vakken[i][j];
        if (!s.gevuld || s.u.GeenUitslag)
            continue;
        const int k = deelnemer(s.u.LidnummerTegenstander);
        if (k >= 0 && k != i && gelijk[k])
            som += s.u.Score / 2.0;
    }
    a[i].r.OnderlingResultaat = som;
    return som;
}

// Appends the criteria chosen in the settings to the key, in order of weight. With minimum set,
// the separate settings for players with too few games are used; unknown codes add nothing.
void Berekening::voegZwitsersCriteriaToe(int i, Sleutel& k, int totRonde, bool minimum)
{
    const AfgelintRij& r = a[i].r;
    const StandDeelnemer& d = sp[i];
    const bool meerBorden = g.AantalBordenPerpartij > 1;
    const int eerste = minimum ? g.SorterenMinOp : g.SorterenOp;
    const int verder[3] = {minimum ? g.SorterenMin2Op : g.Sorteren2Op, minimum ? g.SorterenMin3Op : g.Sorteren3Op,
                           minimum ? g.SorterenMin4Op : g.Sorteren4Op};
    auto& c = k.criteria;
    using enum EersteSortering;
    switch (EersteSortering(eerste)) {
    case Punten: c.push_back(r.TotaalPunten); break;
    case Percentage: c.push_back(r.Percentage); break;
    case BordpuntenOfSubgroep:
        // The same code means board points when a pairing has several boards and the sub-group
        // otherwise; the points follow in both cases.
        c.push_back(meerBorden ? r.Bordpunten : subgroepCriterium(d.Subgroep));
        c.push_back(r.TotaalPunten);
        break;
    case SubgroepEnPercentage:
        c.push_back(subgroepCriterium(d.Subgroep));
        c.push_back(r.Percentage);
        break;
    default: break;
    }
    const int n = int(sp.size());
    for (int code : verder) {
        switch (Sorteercriterium(code)) {
        case Sorteercriterium::Weerstandspunten: c.push_back(r.WeerstandsPunten); break;
        case Sorteercriterium::SonnebornBerger: c.push_back(r.SonnebornBergerPunten); break;
        case Sorteercriterium::Rating: c.push_back(r.Rating); break;
        case Sorteercriterium::Stijging: c.push_back(r.Stijging); break;
        // Adds whichever of percentage and points the first criterion did not use.
        case Sorteercriterium::PercentageOfPunten:
            if (eerste == Punten || eerste == BordpuntenOfSubgroep)
                c.push_back(r.Percentage);
            else if (eerste == Percentage || eerste == SubgroepEnPercentage)
                c.push_back(r.TotaalPunten);
            break;
        // From round 2 on the previous rank decides. Before that it is the RangNummerIntern still
        // in the row, which bepaalRangnummer clears after the keys are built.
        case Sorteercriterium::Rangnummer: c.push_back(rangCriterium(totRonde > 1 ? r.VorigRangNummer : r.RangNummerIntern)); break;
        // Negated, so fewer internal games rank higher.
        case Sorteercriterium::AantalPartijen: c.push_back(-r.AantalIntPartijen); break;
        // Turns a low number into a high criterion: with 20 players, number 3 gives 197 and number
        // 4 gives 196.
        case Sorteercriterium::Volgnummer: c.push_back(double(n) * 10 - d.LidVolgnummer); break;
        case Sorteercriterium::StartRating: c.push_back(d.StartRating); break;
        // One code with three meanings: board points with several boards, else the sub-group if
        // there is more than one, else the mutual result, which applies when points are the first
        // criterion.
        case Sorteercriterium::BordpuntenSubgroepOfOnderling:
            if (meerBorden)
                c.push_back(r.Bordpunten);
            else if (g.AantalSubgroepen > 1)
                c.push_back(subgroepCriterium(d.Subgroep));
            else if (eerste == Punten)
                c.push_back(onderlingResultaat(i, totRonde));
            break;
        default: break;
        }
    }
}

// Builds a key per ranked player, sorts them and writes the places. With alleenVorig the place
// goes into VorigRangNummer and the steps that set values, teams and sub-group marks are skipped,
// so keizer() and alkmaar() can rank an earlier round in the middle of their work.
void Berekening::bepaalRangnummer(int totRonde, bool alleenVorig)
{
    // bepaalRangnummers passes round 1 when no round has been counted; together with T == 0 that
    // means the starting list.
    const int s = (totRonde == 1 && T == 0) ? 0 : totRonde;
    const bool seeding = s == 0 && g.StartSorterenOpEindVorigSeizoen && in.VorigSeizoenBestaat;
    const PuntenSysteem systeem = PuntenSysteem(g.PuntenSysteem);

    std::vector<Sleutel> sleutels;
    for (int i = 0; i < int(sp.size()); ++i) {
        if (!isGerangschikt(i, s))
            continue;
        const AfgelintRij& r = a[i].r;
        const StandDeelnemer& d = sp[i];
        Sleutel k{i, {}};
        auto& c = k.criteria;
        if (seeding) {
            // Seeded players by their seeding rank; newcomers (no seeding rank) after them.
            c.push_back(r.RangNummerIndelen > 0 ? 0 : -1);
            c.push_back(rangCriterium(r.RangNummerIndelen));
        } else if (systeem == PuntenSysteem::Zwitsers) {
            if (g.MinAantalVoorRanglijst > 0) {
                // When both sets of settings begin with the sub-group, it has to come before the
                // test on enough games. Otherwise a player of group A with too few games would
                // drop below group B.
                const bool subEerst = SubgroepEerst(g.SorterenOp) && SubgroepEerst(g.SorterenMinOp)
                                      && g.AantalBordenPerpartij <= 1;
                if (subEerst)
                    c.push_back(subgroepCriterium(d.Subgroep));
                const int partijen = r.AantalIntPartijen + (g.MinAantInclExternePartijen ? r.AantalExtPartijen : 0);
                const bool genoeg = partijen >= g.MinAantalVoorRanglijst;
                // Puts players with enough games ahead of the rest, so that keys built from the
                // two different sets of settings are not weighed against each other.
                c.push_back(genoeg ? 1 : 0);
                voegZwitsersCriteriaToe(i, k, totRonde, !genoeg);
            } else {
                voegZwitsersCriteriaToe(i, k, totRonde, false);
            }
        } else if (systeem == PuntenSysteem::Keizer) {
            // In the starting list no points have been earned yet, so the value takes the place of
            // the total.
            if (s > 0) {
                c.push_back(r.TotaalPunten);
                c.push_back(d.StartWaarde);
            } else {
                c.push_back(r.WaardePunten);
            }
            c.push_back(r.Rating);
        } else if (systeem == PuntenSysteem::Alkmaar) {
            if (s > 0) {
                if (g.SorterenOpSubgroep)
                    c.push_back(subgroepCriterium(d.Subgroep));
                c.push_back(r.TotaalPunten);
            } else {
                c.push_back(subgroepCriterium(d.Subgroep));
                c.push_back(r.WaardePunten);
            }
            c.push_back(r.Toernooiprestatie);
            c.push_back(double(HalfNaarEven(r.Percentage)));
        } else if (systeem == PuntenSysteem::Beunder) {
            if (s > 0) {
                c.push_back(r.TotaalPunten);
                c.push_back(d.BeginPuntenBeunder);
            } else {
                c.push_back(d.BeginPuntenBeunder);
            }
            c.push_back(r.Rating);
        }
        sleutels.push_back(std::move(k));
    }
    // With nobody to rank, the existing rank numbers stay as they are.
    if (sleutels.empty())
        return;
    const std::vector<int> volgorde = sorteer(std::move(sleutels));

    // Clears the rank of players who drop out of the order. It must come after the keys, which may
    // read the old number.
    for (Lopend& l : a)
        l.r.RangNummerIntern = 0;

    if (seeding) {
        int hoogste = 0;
        // The highest seeding rank is needed before numbering: if it is 12, the newcomers get 13,
        // 14 and so on, in the order of the list.
        for (int i : volgorde)
            hoogste = std::max(hoogste, a[i].r.RangNummerIndelen);
        int nieuw = 0;
        for (int p = 0; p < int(volgorde.size()); ++p) {
            AfgelintRij& r = a[volgorde[p]].r;
            if (alleenVorig) {
                r.VorigRangNummer = p + 1;
                continue;
            }
            r.RangNummerIntern = p + 1;
            if (r.RangNummerIndelen == 0)
                r.RangNummerIndelen = hoogste + ++nieuw;
        }
        return;
    }

    std::vector<char> gezien(128, 0);
    int bondsteamTeller = 0;
    for (int p = 0; p < int(volgorde.size()); ++p) {
        const int i = volgorde[p];
        AfgelintRij& r = a[i].r;
        const int rang = p + 1;
        if (alleenVorig) {
            r.VorigRangNummer = rang;
            continue;
        }
        r.RangNummerIntern = rang;
        r.HoogsteBondsteam = 0;
        // Players with too many cancellations are passed over without using up a team place, so
        // those behind them move up. The counter gives places 1-5 team 1, 6-10 team 2, 11-16 team
        // 3 and 17-22 team 4; a maximum of 0 switches the exclusion off.
        if (systeem == PuntenSysteem::Alkmaar && !(g.MaxAantAfzVoorTeam > 0 && r.AantalAfzeggingen > g.MaxAantAfzVoorTeam)) {
            const int nr = ++bondsteamTeller;
            r.HoogsteBondsteam = nr <= 5 ? 1 : nr <= 10 ? 2 : nr <= 16 ? 3 : nr <= 22 ? 4 : 0;
        }
        // The same scale as in bepaalWaarden, with the rank counted from 1: highest value 60 and
        // step 2 give rank 3 the value 56. The totals are not touched.
        if (systeem == PuntenSysteem::Keizer)
            r.WaardePunten = g.HoogsteWaarde - double(g.WaardeVerschil) * (rang - 1);
        if (g.AantalSubgroepen > 1) {
            const QString& sub = sp[i].Subgroep;
            const int code = sub.isEmpty() ? 0 : sub.at(0).toUpper().unicode();
            // The list runs from best to worst, so the first player met with a letter leads that
            // sub-group. The flags cover codes 1 to 127; other letters get no mark.
            if (code > 0 && code < 128 && !gezien[code]) {
                gezien[code] = 1;
                r.SubgroepsEerste = QStringLiteral("J");
            }
        }
    }
}

// Makes the main ranking first and then the lists by rating, gain and performance. The order
// matters: without counted rounds the risers list copies the RangNummerIntern just written.
void Berekening::bepaalRangnummers()
{
    const int totRonde = T > 0 ? T : 1;
    bepaalRangnummer(totRonde, false);

    const int n = int(sp.size());
    // The side lists have their own test, apart from isGerangschikt: it does not look at the
    // member type, and in a knockout a win in the last entered round is enough for someone who no
    // longer plays.
    auto meegeteld = [&](int i) {
        const StandDeelnemer& d = sp[i];
        const bool gewonnen = totRonde == g.LaatstIngevoerdeRonde && totRonde < aantalSlots()
                              && vakken[i][eersteSlot(totRonde)].gevuld && vakken[i][eersteSlot(totRonde)].u.Score == Uitslagscore::Winst;
        const bool speelt = d.Speelt || (g.RangNummerInclAfgevoerden && heeftUitslag(i, totRonde))
                            || (g.KnockoutCompetitie && (heeftUitslag(i, totRonde + 1) || gewonnen));
        return speelt && totRonde + 1 >= d.RondeVanStartPunten;
    };
    // waarden makes the criteria from a row and zet stores the place in it. Players who do not
    // count are not written to and keep the number already in their row.
    auto nummer = [&](auto waarden, auto zet) {
        std::vector<Sleutel> sleutels;
        for (int i = 0; i < n; ++i)
            if (meegeteld(i))
                sleutels.push_back({i, waarden(a[i].r)});
        // These lists order on their values and then the member number only.
        std::stable_sort(sleutels.begin(), sleutels.end(), [&](const Sleutel& x, const Sleutel& y) {
            for (size_t c = 0; c < x.criteria.size(); ++c)
                if (std::abs(x.criteria[c] - y.criteria[c]) > Epsilon)
                    return x.criteria[c] > y.criteria[c];
            return sp[x.speler].Lidnummer > sp[y.speler].Lidnummer;
        });
        for (int p = 0; p < int(sleutels.size()); ++p)
            zet(a[sleutels[p].speler].r, p + 1);
    };

    nummer([](const AfgelintRij& r) { return std::vector<double>{double(r.Rating)}; },
           [](AfgelintRij& r, int rang) { r.RatingRangNummer = rang; });
    if (T < 1) {
        for (Lopend& l : a)
            l.r.StijgerRangNummer = l.r.RangNummerIntern;
    } else {
        nummer([](const AfgelintRij& r) { return std::vector<double>{r.Stijging, r.TotaalPunten}; },
               [](AfgelintRij& r, int rang) { r.StijgerRangNummer = rang; });
    }
    // A performance below 1 counts as absent, and the rating stands in for it.
    nummer([](const AfgelintRij& r) {
               return std::vector<double>{double(r.Toernooiprestatie >= 1 ? r.Toernooiprestatie : r.Rating)};
           },
           [](AfgelintRij& r, int rang) { r.TPRRangNummer = rang; });
}

} // namespace club::standings
