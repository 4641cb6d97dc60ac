// The standings engine: loading the vakken, the rating step, the performance ratings and the order
// of the steps.
#include "app/values/competitiecodes.h"
#include "berekening.h"

#include "competition/woorden/cycli.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace club::standings {

// Works from one Berekening object: its constructor fixes the counted rounds S to T, indexes the
// participants and puts a working copy of each usable result row in a slot of vakken. A points
// system then builds the rows in a, and the ratings, performance ratings, resistance points and
// ranks follow in that order, since later steps read what earlier ones left. The input rows are
// never changed; updates() compares the working copies with them and reports the differences.
// BerekenRatings runs just the rating step on the same loaded state, while RondeStand keeps a
// finished calculation for lookup by member and by result row.
double BerekenVerwachtescore(int verschil)
{
    const double d = std::clamp(verschil, -700, 700);
    if (std::abs(d) <= 485)
        return 0.5 * d * (d * d / 6835413.0 + 1) / ((d * d / 439882.0 + 1) * 358) + 0.5;
    // This comes down to 0.5, plus or minus 0.36, plus 0.0002 per point: 600 gives 0.98, 700 gives
    // 1 and -700 gives 0. The clamp above keeps larger differences from leaving that range.
    return 0.5 * d * (0.72 / std::abs(d) + 0.0004) + 0.5;
}

// The sliding part joins the two fixed values: 2000 gives 600 / 20 = 30, 2200 gives 20 and 2400
// would give 10. A rating of 0, as for a player without one, gets 30.
int KFactorOpRating(int rating)
{
    if (rating < 2000)
        return 30;
    if (rating < 2400)
        return int(HalfNaarEven((2600 - rating) / 20.0));
    return 10;
}

// sp, vakken, a, eindRating and totaal all get one entry per participant in loading order, so an
// index i means the same player in each of them.
Berekening::Berekening(const StandInvoer& invoer)
    : in(invoer), g(invoer.groep)
{
    // The standings never describe a round after the last entered one.
    T = invoer.HuidigeRonde;
    // A negative round is also replaced by the last entered one: -1 with five rounds entered gives
    // T = 5. With no round entered T is 0, and the later steps must cope with an empty range.
    if (T < 0 || T > g.LaatstIngevoerdeRonde)
        T = std::max(0, g.LaatstIngevoerdeRonde);

    // S is the first round that counts. With several cycles and a competition per cycle it is the
    // first round of the cycle holding T, so results of earlier cycles stay in vakken but are not
    // added up.
    if (g.AantalCycli < 2)
        S = IsKnockout(g) ? g.StartrondeKnockoutComp : 1;
    else
        S = g.CompetitiePerCyclus ? EersteRondeVanCyclus(g.MaxAantalRonden, g.AantalCycli, Cyclus(g.MaxAantalRonden, g.AantalCycli, T)) : 1;
    S = std::max(S, 1);

    tweeSlots = TweeUitslagenPerRonde(g);
    sp = invoer.deelnemers;
    const int n = int(sp.size());
    // Member numbers from 0 to 65535 are looked up directly in plaats; the limit keeps one very
    // large number from making that table huge. Negative and larger numbers go to the map
    // plaatsBuiten.
    constexpr int inLijst = 1 << 16;
    int hoogste = -1;
    for (const StandDeelnemer& d : sp)
        if (d.Lidnummer < inLijst)
            hoogste = std::max(hoogste, d.Lidnummer);
    plaats.assign(size_t(hoogste + 1), -1);
    for (int i = 0; i < n; ++i) {
        const int lid = sp[i].Lidnummer;
        // If a member number occurs twice among the participants, the first one keeps the place in
        // both containers, and results are credited to that entry.
        if (lid < 0 || lid >= inLijst)
            plaatsBuiten.emplace(lid, i);
        else if (plaats[size_t(lid)] < 0)
            plaats[size_t(lid)] = i;
    }

    const int aantal = tweeSlots ? 2 * T + 2 : T + 2;
    Slot leeg;
    // bepaalRating and bepaalTPR test only GeenUitslag and not gevuld, so an unfilled slot must
    // carry this flag or it would be rated as a real result.
    leeg.u.GeenUitslag = true;
    vakken.assign(n, std::vector<Slot>(aantal, leeg));

    // Rows of one player and round in key order (the internal game first): the first row of a
    // round takes the round's slot, in two-slot mode the second row the second slot.
    std::vector<int> volgorde;
    volgorde.reserve(invoer.uitslagen.size());
    for (int k = 0; k < int(invoer.uitslagen.size()); ++k) {
        const Uitslag& u = invoer.uitslagen[k];
        // Rows of round T + 1 are loaded too, but updates() does not report them. Rows of
        // non-participants are dropped here, so deelnemer() cannot return -1 in the fill loop
        // below.
        if (u.Ronde >= 1 && u.Ronde <= T + 1 && deelnemer(u.Lidnummer) >= 0)
            volgorde.push_back(k);
    }
    std::sort(volgorde.begin(), volgorde.end(), [&](int x, int y) {
        const Uitslag& a = invoer.uitslagen[x];
        const Uitslag& b = invoer.uitslagen[y];
        if (a.Lidnummer != b.Lidnummer)
            return a.Lidnummer < b.Lidnummer;
        if (a.Ronde != b.Ronde)
            return a.Ronde < b.Ronde;
        return a.WedstrijdType < b.WedstrijdType;
    });
    for (int k : volgorde) {
        const Uitslag& u = invoer.uitslagen[k];
        auto& rij = vakken[size_t(deelnemer(u.Lidnummer))];
        int j = eersteSlot(u.Ronde);
        // A row that finds no free slot is left out of the whole calculation, and its stored
        // points and rating stay as they were.
        if (rij[j].gevuld) {
            if (!tweeSlots)
                continue;
            ++j;
            if (rij[j].gevuld)
                continue;
        }
        rij[j].gevuld = true;
        // The position in the input is kept because updates() needs it to find the stored row
        // again after the sorting.
        rij[j].index = k;
        rij[j].u = u;
    }

    // Before the first round the existing rows are updated in place and keep their seeding rank;
    // from the first round on they are made again.
    std::map<int, const AfgelintRij*> vorige;
    for (const AfgelintRij& r : invoer.vorigeRijen)
        vorige[r.Lidnummer] = &r;
    a.resize(n);
    for (int i = 0; i < n; ++i) {
        AfgelintRij& r = a[i].r;
        auto it = vorige.find(sp[i].Lidnummer);
        if (T == 0 && it != vorige.end())
            r = *it->second;
        r.Lidnummer = sp[i].Lidnummer;
        r.Groep = invoer.Groep;
        r.Jaar = invoer.Jaar;
        r.RangNummerIndelen = (T == 0 && it != vorige.end()) ? it->second->RangNummerIndelen : 0;
        r.Rating = sp[i].StartRating;
    }
    eindRating.assign(n, 0);
    totaal.assign(n, 0);
}

// Gives the player's index, or -1 for someone who does not take part. Callers must test for -1
// before using it as an index.
int Berekening::deelnemer(int lid) const
{
    if (lid >= 0 && size_t(lid) < plaats.size())
        return plaats[size_t(lid)];
    if (plaatsBuiten.empty())
        return -1;
    const auto it = plaatsBuiten.find(lid);
    return it == plaatsBuiten.end() ? -1 : it->second;
}

// Gives the opponent's index only if he has a row in the same slot j, because bepaalRating writes
// his new rating into that row.
int Berekening::tegenstander(int j, int lid) const
{
    const int k = deelnemer(lid);
    if (k < 0 || j >= int(vakken[k].size()) || !vakken[k][j].gevuld || vakken[k][j].u.Lidnummer != lid)
        return -1;
    return k;
}

// A pointer is returned so that callers can tell an unknown reason (nullptr) from a reason worth 0
// points.
const double* Berekening::reden(int nr) const
{
    auto it = in.redenen.find(nr);
    return it == in.redenen.end() ? nullptr : &it->second;
}

// The colours W, W, Z give runs of 1, 2 and 1. The flag historie decides only whether the colour
// is added to the history; the run is updated either way.
void Berekening::kleurStap(Lopend& l, QChar kleur, bool historie)
{
    if (l.run == 0 || l.laatsteKleur != kleur) {
        l.laatsteKleur = kleur;
        l.run = 1;
    } else {
        ++l.run;
    }
    // Stored as "W" and "Z" whatever the language, so that a recalculation writes the same rows in
    // either; the lists show the reader's letters.
    if (historie)
        l.historie.voegToe(kleur);
}

QString Berekening::runTekst(const Lopend& l)
{
    // The table holds one digit; pairing only asks whether a run reached its limit, so a run of
    // ten or more is stored as nine rather than left at an older value.
    if (l.run < 1 || l.laatsteKleur.isNull())
        return QString();
    return QString::number(std::min(l.run, 9)) + l.laatsteKleur;
}

QString Berekening::scoreUitAantal(const AfgelintRij& r) const
{
    // With a point whatever the language: the stored rows are the same in either, and the lists
    // write the reader's separator.
    const int score = r.ScoreMetWit + r.ScoreMetZwart;
    // The scores are in half points, so 7 over six games becomes "3.5/6", or "7/6" for draughts.
    // From round 10 on a single-digit count is padded, giving "3.5/06".
    const QString tekst = in.Dammen ? QString::number(score) : QString::number(score / 2.0, 'f', 1);
    QString aantal = QString::number(r.AantalIntPartijen);
    if (T > 9 && aantal.size() == 1)
        aantal.prepend(QLatin1Char('0'));
    return tekst + QLatin1Char('/') + aantal;
}

// ---------------------------------------------------------------------------------------------
// Competition rating

namespace {

// Kind 0 uses the fixed factor, kind 2 doubles the factor by rating and other kinds use it as it
// is: at 2200 that is 40 or 20.
int KFactor(int soort, int vast, int rating)
{
    if (soort == 0)
        return vast;
    const int k = KFactorOpRating(rating);
    return soort == 2 ? 2 * k : k;
}

} // namespace

// Must run after the points system, because zwitsers() rebuilds the rows and would wipe the
// ratings, and before bepaalTPR, which reads eindRating.
void Berekening::bepaalRating()
{
    const RatingInstellingen& ri = in.rating;
    const int n = int(sp.size());
    std::vector<int> start(n), comp(n);
    for (int i = 0; i < n; ++i)
        start[i] = comp[i] = sp[i].StartRating;

    if (T > 0) {
        // Slots form the outer loop so that a game is rated after the games in earlier slots, for
        // all players. Going player by player would rate games against opponents whose comp was
        // not yet up to date.
        for (int j = eersteSlot(S); j <= laatsteSlot(T); ++j) {
            for (int i = 0; i < n; ++i) {
                Slot& s = vakken[i][j];
                const Uitslag& u = s.u;
                if (u.GeenUitslag)
                    continue;
                const bool telt = !u.Afgebroken || g.RangNummerInclVoorlopig;
                // A player without a start rating plays at rating 0: his games move his opponents'
                // ratings, while his own row shows no rating.
                if (u.WedstrijdType == WedstrijdType::Partij && u.Kleur == QLatin1String("W") && telt) {
                    // An internal game is handled from White's row only and changes both players
                    // there, so it is not counted twice. If Black has no row in this slot, neither
                    // rating moves.
                    const int k = tegenstander(j, u.LidnummerTegenstander);
                    if (k < 0)
                        continue;
                    const int eigen = ri.RatingBepaling != 0 ? comp[i] : start[i];
                    const int ander = ri.RatingBepaling != 0 ? comp[k] : start[k];
                    // Black's surplus is the negative of d, hence the subtraction below. Two
                    // players at 1600 with factor 20 go to 1610 and 1590 after a win by White.
                    // Both factors come from the ratings before the game, and if they differ the
                    // gain and the loss differ too.
                    const double d = u.Score / 2.0 - BerekenVerwachtescore(eigen - ander);
                    const int kw = ri.SoortRatingFactorIntern != 0 ? KFactorOpRating(eigen) : ri.RatingFactor;
                    const int kz = ri.SoortRatingFactorIntern != 0 ? KFactorOpRating(ander) : ri.RatingFactor;
                    comp[i] += int(HalfNaarEven(kw * d));
                    s.u.Rating = comp[i];
                    comp[k] -= int(HalfNaarEven(kz * d));
                    vakken[k][j].u.Rating = comp[k];
                } else if (ri.RatingExtern && u.WedstrijdType == WedstrijdType::Extern && telt) {
                    int verandering;
                    // Without a rating for the external opponent the change is a fixed amount,
                    // whatever the score. Otherwise the running rating is used, even when
                    // RatingBepaling is 0.
                    if (u.RatingTegenstander < 1) {
                        verandering = ri.RatingWinstBijExtern;
                    } else {
                        const double e = BerekenVerwachtescore(comp[i] - u.RatingTegenstander);
                        const int k = KFactor(ri.SoortRatingFactorExtern, ri.RatingFactorExtern, comp[i]);
                        verandering = int(HalfNaarEven(k * (u.Score / 2.0 - e)));
                    }
                    comp[i] += verandering;
                    s.u.Rating = comp[i];
                } else if (ri.RatingWinstBijOneven != 0 && u.WedstrijdType == WedstrijdType::Oneven) {
                    comp[i] += ri.RatingWinstBijOneven;
                    s.u.Rating = comp[i];
                }
            }
        }
    }

    for (int i = 0; i < n; ++i) {
        int rating = comp[i];
        // Changes from other competitions go only into Rating, while CompetitieRating stays this
        // competition's own. With 1620 here and changes of 15 and -900, Rating becomes 1635,
        // because a change of 800 or more either way is ignored.
        if (ri.RatingTotaal) {
            auto it = in.andereRatingVerschillen.find(sp[i].Lidnummer);
            if (it != in.andereRatingVerschillen.end())
                for (int verschil : it->second)
                    if (std::abs(verschil) < 800)
                        rating += verschil;
        }
        AfgelintRij& r = a[i].r;
        if (start[i] < 1) {
            r.CompetitieRating = 0;
            r.Rating = 0;
        } else {
            r.CompetitieRating = comp[i];
            r.Rating = rating;
        }
        eindRating[i] = r.Rating;
    }
}

// Measures each score against the final ratings of both players, not those at the time of the
// game, so eindRating must be complete for everyone first.
void Berekening::bepaalTPR()
{
    const int n = int(sp.size());
    for (int i = 0; i < n; ++i) {
        AfgelintRij& r = a[i].r;
        const int R = r.Rating;
        double som = 0, somI = 0, somE = 0;
        int aantal = 0, aantalI = 0, aantalE = 0;
        if (T > 0) {
            for (int j = eersteSlot(S); j <= laatsteSlot(T); ++j) {
                const Uitslag& u = vakken[i][j].u;
                if (u.GeenUitslag)
                    continue;
                const int k = deelnemer(u.LidnummerTegenstander);
                // An opponent outside the participants counts only for a final external game with
                // a known rating; provisional external results are left out whatever
                // RangNummerInclVoorlopig says.
                if (k < 0) {
                    if (u.WedstrijdType == WedstrijdType::Extern && in.rating.RatingExtern && u.RatingTegenstander > 0 && !u.Afgebroken) {
                        const double d = u.Score / 2.0 - BerekenVerwachtescore(R - u.RatingTegenstander);
                        som += d, somE += d, ++aantal, ++aantalE;
                    }
                } else if (u.WedstrijdType == WedstrijdType::Partij && sp[k].Speelt && (!u.Afgebroken || g.RangNummerInclVoorlopig)) {
                    const double d = u.Score / 2.0 - BerekenVerwachtescore(R - eindRating[k]);
                    som += d, somI += d, ++aantal, ++aantalI;
                }
            }
        }
        // The average surplus per game is scaled by 750. One win and four draws against equals at
        // 1600 give 0.5 / 5 * 750 = 75, so 1675. Without counted games the result is the player's
        // own rating, which also avoids a division by zero.
        auto tpr = [R](double s, int m) { return m == 0 ? R : R + int(HalfNaarEven(750 * s / m)); };
        r.Toernooiprestatie = tpr(som, aantal);
        r.ToernooiprestatieIntern = tpr(somI, aantalI);
        r.ToernooiprestatieExtern = tpr(somE, aantalE);
    }
}

// Compares with the untouched input and returns only rows up to round T in which one of the four
// calculated values changed.
std::vector<UitslagUpdate> Berekening::updates() const
{
    std::vector<UitslagUpdate> uit;
    for (const auto& rij : vakken) {
        for (int j = 1; j < int(rij.size()); ++j) {
            const Slot& s = rij[j];
            if (!s.gevuld || s.u.Ronde > T)
                continue;
            const Uitslag& oud = in.uitslagen[s.index];
            if (oud.Punten == s.u.Punten && oud.VoorlopigePunten == s.u.VoorlopigePunten
                && oud.BordPunten == s.u.BordPunten && oud.Rating == s.u.Rating)
                continue;
            uit.push_back({s.index, s.u.Punten, s.u.VoorlopigePunten, s.u.BordPunten, s.u.Rating});
        }
    }
    return uit;
}

StandUitvoer BerekenStand(const StandInvoer& invoer)
{
    Berekening b(invoer);
    switch (PuntenSysteem(invoer.groep.PuntenSysteem)) {
    case PuntenSysteem::Zwitsers: b.zwitsers(); break;
    case PuntenSysteem::Keizer: b.keizer(); break;
    case PuntenSysteem::Alkmaar: b.alkmaar(); break;
    case PuntenSysteem::Beunder: b.beunder(); break;
    // With another points system no points are calculated, but the ratings and ranks below still
    // run on the rows the constructor made.
    default: break;
    }
    b.bepaalRating();
    b.bepaalTPR();
    if (invoer.groep.PuntenSysteem == PuntenSysteem::Zwitsers)
        b.bepaalWPenSB();
    b.bepaalRangnummers();

    StandUitvoer uit;
    uit.HuidigeRonde = b.T;
    uit.rijen.reserve(b.a.size());
    // Moving the rows out of b.a is possible here because updates() reads only vakken and the
    // input.
    for (Lopend& l : b.a)
        uit.rijen.push_back(std::move(l.r));
    uit.uitslagen = b.updates();
    return uit;
}

RondeStand::RondeStand(const StandInvoer& invoer, const StandUitvoer& uit)
    : groep_(invoer.Groep), jaar_(invoer.Jaar), ronde_(invoer.HuidigeRonde), teamCompetitie_(IsTeamCompetitie(invoer.groep)),
      teamSpelers_(invoer.TeamSpelersSorteren)
{
    for (const AfgelintRij& r : uit.rijen)
        rijen_[r.Lidnummer] = r;
    for (const Uitslag& u : invoer.uitslagen)
        uitslagen_[{u.Lidnummer, u.Ronde, u.WedstrijdType}] = u;
    // The updates hold only changed rows, so they are laid over the stored rows; a row without an
    // update already has the right values.
    for (const UitslagUpdate& w : uit.uitslagen) {
        const Uitslag& u = invoer.uitslagen[size_t(w.index)];
        Uitslag& rij = uitslagen_[{u.Lidnummer, u.Ronde, u.WedstrijdType}];
        rij.Punten = w.Punten;
        rij.VoorlopigePunten = w.VoorlopigePunten;
        rij.BordPunten = w.BordPunten;
        rij.Rating = w.Rating;
    }
}

// Up to LaatsteToernooiNummer a member number is a player's, above it a team's; outside team
// competitions the number does not matter.
bool RondeStand::Dekt(int lid) const
{
    return !teamCompetitie_ || (teamSpelers_ ? lid <= LaatsteToernooiNummer : lid > LaatsteToernooiNummer);
}

const AfgelintRij* RondeStand::Rij(int lid) const
{
    const auto it = rijen_.find(lid);
    return it == rijen_.end() ? nullptr : &it->second;
}

void RondeStand::Werk(Uitslag& u) const
{
    const auto it = uitslagen_.find({u.Lidnummer, u.Ronde, u.WedstrijdType});
    if (it == uitslagen_.end())
        return;
    u.Punten = it->second.Punten;
    u.VoorlopigePunten = it->second.VoorlopigePunten;
    u.BordPunten = it->second.BordPunten;
    u.Rating = it->second.Rating;
}

// No points step runs, so the working copies keep their stored points and a row is reported only
// when its rating changed.
RatingUitvoer BerekenRatings(const StandInvoer& invoer)
{
    Berekening b(invoer);
    b.bepaalRating();
    RatingUitvoer uit;
    for (size_t i = 0; i < b.sp.size(); ++i)
        uit.ratings[b.sp[i].Lidnummer] = {b.a[i].r.CompetitieRating, b.a[i].r.Rating};
    uit.uitslagen = b.updates();
    return uit;
}

} // namespace club::standings
