// Start values, barrier points, sub-groups and board points of a competition.
#include "competitiewaarden.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "members/tabellen/leden.h"
#include "competition/participants/tabellen/competitieteams.h"
#include "app/records/competitiecodes.h"

#include "engine/stand.h"
#include "standdb.h"

#include "competition/ronden.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/nameorder.h"

#include <QDate>
#include <QRandomGenerator>
#include <numeric>
#include <algorithm>
#include <array>
#include <cmath>

namespace club::standings {

namespace {

// The participants of a competition with their standings row, in member order.
std::vector<db::Row> deelnemersMetStand(db::Database& db, const Selectie& sel, int groep)
{
    // The join on Afgelint is an inner one: a participant without a standings row for this
    // competition and year is not in the result. Callers that must reach every participant use
    // deelnemers instead.
    auto q = db.query(QStringLiteral(
        "Select g.*, a.WaardePunten, a.RangNummerIntern, a.RatingRangNummer, a.TPRRangNummer, a.Percentage, "
        "a.TotaalPunten, a.Stijging From ") + DeelnemersTabel() + QStringLiteral(" Join Afgelint a On a.Lidnummer = g.LidNummer and a.Groep = g.Groep "
        "and a.Jaar = g.Jaar Where g.Jaar = :DefJaar and g.Groep = :DefGroep Order by g.LidNummer"));
    q.bind(QStringLiteral("DefJaar"), sel.HuidigJaar).bind(QStringLiteral("DefGroep"), groep);
    return q.all();
}

std::vector<db::Row> deelnemers(db::Database& db, const Selectie& sel, int groep)
{
    return DeelnemerRijen(db, sel.HuidigJaar, groep);
}

} // namespace

// Gives the participants their start values. Keizer ranks them by `sortering` and hands out a
// descending scale; Alkmaar derives each value from the start rating and ignores `sortering`. Any
// other system writes nothing. Markeer runs inside the transaction and Opgeslagen after the
// commit, so an exception on the way does not reach Opgeslagen.
void BepaalStartWaarden(db::Database& db, const Selectie& sel, TCompetitiegeg& comp, int aantalGroepen, int groep,
                        int sortering)
{
    if (!decltype(comp.Gegevens)::inRange(groep))
        return;
    const TGroepgegRij& g = comp.Gegevens[groep];
    TeSorteren sorteren(db, sel, comp, aantalGroepen);
    db::Transaction t(db);
    if (g.PuntenSysteem == PuntenSysteem::Keizer) {
        struct Kandidaat {
            int lid;
            double a, b;
        };
        std::vector<Kandidaat> lijst;
        for (const db::Row& r : deelnemersMetStand(db, sel, groep)) {
            const int lid = r.getInt(u"LidNummer");
            // A member who stopped keeps a value only when he played the first round.
            if (!r.getBool(u"Speelt")
                && !LidHeeftUitslagInRonde(db, lid, groep, 1))
                continue;
            const double startWaarde = r.getInt(u"StartWaarde");
            const double startRating = r.getInt(u"StartRating");
            // The first key decides and the second breaks ties: start rating falls back on the old
            // start value, the other two orders on start rating. An unknown code sorts like
            // OpStartwaarde.
            switch (sortering) {
            case OpStartrating: lijst.push_back({lid, startRating, startWaarde}); break;
            case OpWaardePunten: lijst.push_back({lid, r.getDouble(u"WaardePunten"), startRating}); break;
            default: lijst.push_back({lid, startWaarde, startRating}); break;
            }
        }
        std::stable_sort(lijst.begin(), lijst.end(), [](const Kandidaat& x, const Kandidaat& y) {
            if (x.a != y.a)
                return x.a > y.a;
            if (x.b != y.b)
                return x.b > y.b;
            // Member numbers differ, so this last step makes the order complete: with both keys
            // equal the higher number goes first and gets the higher value.
            return x.lid > y.lid;
        });
        // Position 0 gets HoogsteWaarde and each next one WaardeVerschil less: with 60 and 2 the
        // first three get 60, 58 and 56. Nothing stops the scale at zero; HoogsteWaardeTeLaag is
        // the test for that.
        for (int p = 0; p < int(lijst.size()); ++p)
            WijzigDeelnemerRij(db, lijst[p].lid, groep, {{QStringLiteral("StartWaarde"), g.HoogsteWaarde - p * g.WaardeVerschil}});
        // WaardePunten come from the standings row itself, and an order based on them does not
        // mark the competition.
        if (sortering == OpStartwaarde || sortering == OpStartrating)
            sorteren.Markeer(groep);
    } else if (g.PuntenSysteem == PuntenSysteem::Alkmaar) {
        for (const db::Row& r : deelnemers(db, sel, groep))
            WijzigDeelnemerRij(db, r.getInt(u"LidNummer"), groep,
                               {{QStringLiteral("StartWaarde"), BepaalRatingWaarde(g, r.getInt(u"StartRating"))}});
        // The start values must be written first, because this call reads them back from the
        // database to compute the barrier points. Its last three arguments have no effect for
        // Alkmaar. It opens its own transaction inside this one.
        BepaalBarrierePunten(db, sel, g, groep, VasteBarriere, false, 0);
        sorteren.Markeer(groep);
    }
    t.commit();
    sorteren.Opgeslagen();
}

// Stores a new highest value and spreads it over the participants. Sorting on the present start
// values keeps their order, so only the scale moves: from 60, 58, 56 to 80, 78, 76 for a new value
// of 80 and a difference of 2. `groep` must be a valid competition number, since the record is
// used before any range test.
void KenHoogsteWaardeToe(db::Database& db, const Selectie& sel, TCompetitiegeg& comp, int aantalGroepen, int groep, int waarde)
{
    comp.Gegevens[groep].HoogsteWaarde = waarde;
    comp.Write(db, sel, aantalGroepen, groep);
    BepaalStartWaarden(db, sel, comp, aantalGroepen, groep, OpStartwaarde);
}

int AantalSpelendeLeden(db::Database& db, const Selectie& sel, int groep)
{
    return TelSpelendeDeelnemers(db, sel.HuidigJaar, groep);
}

// Only Keizer has a lower limit. A highest value equal to the minimum is accepted.
bool HoogsteWaardeTeLaag(const TGroepgegRij& groep, int aantalSpelers)
{
    return groep.PuntenSysteem == PuntenSysteem::Keizer && groep.HoogsteWaarde < MinimaleHoogsteWaarde(groep, aantalSpelers);
}

// One and a half times the minimum, taken to the next higher multiple of ten. For 25 players and a
// difference of 1: 37.5 / 10 is cut to 3, plus 1 is 4, so 40. An exact multiple also moves up: 20
// players give 30 and so 40.
int VoorstelHoogsteWaarde(const TGroepgegRij& groep, int aantalSpelers)
{
    return (int(std::trunc(aantalSpelers * 1.5 * groep.WaardeVerschil / 10)) + 1) * 10;
}

// With this value the last player still gets one WaardeVerschil: 20 players and a difference of 2
// give 40, and the last one gets 40 - 19 * 2 = 2.
int MinimaleHoogsteWaarde(const TGroepgegRij& groep, int aantalSpelers)
{
    return groep.WaardeVerschil * aantalSpelers;
}

// Writes each participant's barrier points by the rules of the scoring system. Alkmaar and Keizer
// compute them from the start value, so that must be up to date; `barriereOp` and the round
// arguments matter for Swiss competitions only. The result tells whether a sub-group code could
// not be used; the points are written all the same.
BarriereUitkomst BepaalBarrierePunten(db::Database& db, const Selectie& sel, const TGroepgegRij& g, int groep,
                                      int barriereOp, bool metRondeNul, int huidigeRonde)
{
    BarriereUitkomst uit;
    db::Transaction t(db);
    auto zet = [&](int lid, const char* veld, const QVariant& waarde) {
        WijzigDeelnemerRij(db, lid, groep, {{QString::fromLatin1(veld), waarde}});
    };
    if (g.PuntenSysteem == PuntenSysteem::Alkmaar) {
        // A negative base switches the points off only when the other two settings are zero. With
        // a base of -1, a factor of 0 and 2 per extra point, a participant with one extra point
        // gets 0 - 1 + 2 = 1.
        if (!(g.RatingWaardeBarrierePunten < 0 && g.ExtraBarrierePunten == 0 && g.RatingWaardeBarriereFactor == 0))
            for (const db::Row& r : deelnemers(db, sel, groep))
                zet(r.getInt(u"LidNummer"), "RatingwaardeBarrierePunten",
                    r.getInt(u"StartWaarde") * g.RatingWaardeBarriereFactor + g.RatingWaardeBarrierePunten
                        + r.getInt(u"AantalExtraBarrierepunten") * g.ExtraBarrierePunten);
    } else if (g.PuntenSysteem == PuntenSysteem::Keizer) {
        // When start points do not count, the stored barrier points stay as they are. Otherwise a
        // start value of 50 with factor 2 and a setting of 10 gives 110.
        if (g.StartpuntenMeetellen && g.FactorStartwrdMeetellen != 0)
            for (const db::Row& r : deelnemers(db, sel, groep))
                zet(r.getInt(u"LidNummer"), "BarrierePunten",
                    double(r.getInt(u"StartWaarde") * g.FactorStartwrdMeetellen + g.BarrierePunten));
    } else if (g.PuntenSysteem == PuntenSysteem::Zwitsers && g.BarrierePunten >= 0) {
        // Held as a double so that the division per sub-group below keeps its fraction. A negative
        // setting does not come here and leaves the stored points untouched.
        const double instelling = g.BarrierePunten;
        switch (barriereOp) {
        case VasteBarriere:
            for (const db::Row& r : deelnemers(db, sel, groep))
                zet(r.getInt(u"LidNummer"), "BarrierePunten", instelling);
            break;
        case PerSubgroep: {
            // The first sub-group gets the whole setting and each next one an equal share less:
            // with 4 groups and a setting of 8, A to D get 8, 6, 4 and 2. Without sub-groups
            // everyone gets 0.
            const int n = g.AantalSubgroepen;
            QChar basis; // fixed by the first playing member with a sub-group
            for (const db::Row& r : deelnemers(db, sel, groep)) {
                const QString sub = r.getString(u"Subgroep").toUpper();
                double punten = 0;
                if (n >= 1) {
                    if (basis.isNull() && r.getBool(u"Speelt") && !sub.isEmpty()) {
                        const QChar c = sub.at(0);
                        // Sub-groups are named by digits or by letters, and only the first
                        // character counts. Digits stop at 9, so with 12 groups the digits 1 to 9
                        // or the letters A to L are accepted here. A code that fits neither leaves
                        // the basis open for the next playing member.
                        if (c >= QLatin1Char('1') && c.unicode() < '1' + std::min(n, 9))
                            basis = QLatin1Char('1');
                        else if (c >= QLatin1Char('A') && c.unicode() < 'A' + n)
                            basis = QLatin1Char('A');
                        else
                            uit.onbruikbareSubgroep = true;
                    }
                    const int b = basis.isNull() ? 'A' : basis.unicode();
                    // A member without a sub-group gets 0 points and does not raise the flag; a
                    // code outside the range gets 0 and does.
                    if (!sub.isEmpty()) {
                        const int c = sub.at(0).unicode();
                        if (c < b || c >= b + n)
                            uit.onbruikbareSubgroep = true;
                        else
                            punten = (n - (c - b)) * (instelling / n);
                    }
                }
                zet(r.getInt(u"LidNummer"), "BarrierePunten", punten);
            }
            break;
        }
        case PerSpeler:
        case PerPuntengroep: {
            // Before the first round there are no score groups yet, so nothing is written unless
            // the caller asks for round zero.
            if (barriereOp == PerPuntengroep && huidigeRonde <= 0 && !metRondeNul)
                break;
            std::vector<db::Row> rijen = deelnemersMetStand(db, sel, groep);
            // Only ranked playing members: an unranked row has no place to derive points from.
            std::erase_if(rijen, [](const db::Row& r) { return !r.getBool(u"Speelt") || r.getInt(u"RangNummerIntern") < 1; });
            // The score groups below are found by comparing each row with the ones before it, so
            // the rows must be in ranking order.
            std::stable_sort(rijen.begin(), rijen.end(), [](const db::Row& x, const db::Row& y) {
                return x.getInt(u"RangNummerIntern") < y.getInt(u"RangNummerIntern");
            });
            double s = instelling;
            bool eerste = true;
            double referentie = 0;
            for (const db::Row& r : rijen) {
                const int lid = r.getInt(u"LidNummer");
                if (barriereOp == PerSpeler) {
                    // Rank 1 gets the setting itself and each next rank one less: with a setting
                    // of 20, rank 5 gets 16. The result has no lower limit.
                    zet(lid, "BarrierePunten", instelling - r.getInt(u"RangNummerIntern") + 1);
                    continue;
                }
                // Percentages are grouped as whole numbers: 66.6 and 67.2 both become 67 and share
                // a group. An exact half goes to the even number, so 62.5 becomes 62.
                const double waarde = g.SorterenOp == EersteSortering::Percentage ? double(RoundHalfEven(r.getDouble(u"Percentage")))
                                                        : r.getDouble(u"TotaalPunten");
                if (eerste) {
                    referentie = waarde;
                    eerste = false;
                } else if (waarde < referentie) {
                    s -= 1;
                    referentie = waarde;
                }
                zet(lid, "BarrierePunten", s);
            }
            break;
        }
        case MinScore:
            // From the setting and the score in the standings, so that running it again changes
            // nothing until the standings change.
            for (const db::Row& r : deelnemersMetStand(db, sel, groep))
                zet(r.getInt(u"LidNummer"), "BarrierePunten", instelling - r.getDouble(u"Stijging"));
            break;
        default: break;
        }
    }
    t.commit();
    return uit;
}

// Divides the playing members over the sub-groups. OpStartWaardeAlkmaar takes the letter from the
// start value; the other codes sort the members and cut the list into nearly equal parts. Returns
// false, with nothing written, for a number out of range or a competition without sub-groups.
bool BepaalSubgroepen(db::Database& db, const Selectie& sel, TCompetitiegeg& comp, int aantalGroepen, int groep,
                      int subgroepenOp)
{
    if (!decltype(comp.Gegevens)::inRange(groep) || comp.Gegevens[groep].AantalSubgroepen < 1)
        return false;
    const TGroepgegRij& g = comp.Gegevens[groep];
    db::Transaction t(db);
    auto q = db.query(QStringLiteral(
        "Select g.LidNummer, g.StartWaarde, a.RangNummerIntern, a.RatingRangNummer, a.TPRRangNummer, s.Geboortedatum "
        "From ") + LedenTabel()
        + DeelnemerJoin(QStringLiteral("l.LidNummer"), QStringLiteral(":DefGroep"), QStringLiteral(":DefJaar"))
        + QStringLiteral("Join Afgelint a On a.Lidnummer = l.LidNummer and a.Groep = :DefGroep")
        + PersoonJoin(QStringLiteral("l.Spelernummer"), true) + QStringLiteral(
        "Where l.Jaar = :DefJaar and g.Speelt <> 0 Order by l.LidNummer"));
    q.bind(QStringLiteral("DefJaar"), sel.HuidigJaar).bind(QStringLiteral("DefGroep"), groep);
    const std::vector<db::Row> rijen = q.all();

    if (subgroepenOp == OpStartWaardeAlkmaar) {
        // One letter per value level of the Alkmaar scale, counted in steps of WaardeVerschil.
        const int stap = g.WaardeVerschil > 0 ? g.WaardeVerschil : 1;
        for (const db::Row& r : rijen) {
            const int verschil = g.HoogsteWaardeAlkmaar - r.getInt(u"StartWaarde");
            // With a highest value of 100 and steps of 5, a start value of 90 is two levels down
            // and gets C. A value between two levels, above the highest or more than seven levels
            // down gets A.
            const int d = verschil % stap == 0 ? verschil / stap : -1;
            const QChar letter = (d >= 0 && d <= 7) ? QChar(u'A' + d) : QLatin1Char('A');
            WijzigDeelnemerRij(db, r.getInt(u"LidNummer"), groep, {{QStringLiteral("Subgroep"), QString(letter)}});
        }
        // The levels run from A to H, so the record must say eight sub-groups whatever it said
        // before. It is written in the same transaction as the letters.
        comp.Gegevens[groep].AantalSubgroepen = 8;
        comp.Write(db, sel, aantalGroepen, groep);
        t.commit();
        return true;
    }

    struct Kandidaat {
        int lid;
        qint64 sleutel;
    };
    constexpr qint64 Achteraan = std::numeric_limits<qint64>::max();
    std::vector<Kandidaat> lijst;
    for (const db::Row& r : rijen) {
        qint64 k = 0;
        switch (subgroepenOp) {
        case OpRanglijst: k = r.getInt(u"RangNummerIntern"); break;
        case OpRatinglijst: k = r.getInt(u"RatingRangNummer"); break;
        case OpTPRlijst: k = r.getInt(u"TPRRangNummer"); break;
        case OpGeboortedatum: {
            const QDate datum = r.getDate(u"Geboortedatum");
            // The day number grows with the date, so the oldest members come first and land in
            // sub-group A.
            k = datum.isValid() ? datum.toJulianDay() : 0;
            break;
        }
        default: break;
        }
        // No rank or no date of birth: after the others, not before them.
        lijst.push_back({r.getInt(u"LidNummer"), k > 0 ? k : Achteraan});
    }
    std::stable_sort(lijst.begin(), lijst.end(), [](const Kandidaat& x, const Kandidaat& y) {
        return x.sleutel != y.sleutel ? x.sleutel < y.sleutel : x.lid < y.lid;
    });
    const int n = int(lijst.size());
    const int S = g.AantalSubgroepen;
    for (int i = 0; i < n; ++i) {
        // Whole division spreads the remainder over the groups: 10 members in 4 groups give sizes
        // 3, 2, 3 and 2. As i stays below n, the letter stays within the S groups. With fewer
        // members than groups letters are skipped: 2 members in 4 groups get A and C.
        const QChar letter(u'A' + (i * S) / n);
        WijzigDeelnemerRij(db, lijst[i].lid, groep, {{QStringLiteral("Subgroep"), QString(letter)}});
    }
    t.commit();
    return true;
}

// Recomputes the board points of all stored results of one competition, or of all competitions
// when `groep` is 0. Each row is written, also with 0, so points from an earlier setting do not
// stay behind.
void VulBordpuntenInclOneven(db::Database& db, const Selectie& sel, const TCompetitiegeg& comp, int aantalGroepen,
                             int groep)
{
    db::Transaction t(db);
    for (int nr = (groep == 0 ? 1 : groep); nr <= (groep == 0 ? aantalGroepen : groep); ++nr) {
        if (!decltype(comp.Gegevens)::inRange(nr))
            continue;
        const TGroepgegRij& g = comp.Gegevens[nr];
        // A team match's board points are the sum of its boards, entered with the result.
        if (IsTeamCompetitie(g))
            continue;
        auto q = db.query(QStringLiteral("Select Lidnummer, Ronde, WedstrijdType, Score From ") + UitslagTabel()
                          + QStringLiteral(" Where Jaar = :DefJaar and Groep = :DefGroep"));
        q.bind(QStringLiteral("DefJaar"), sel.HuidigJaar).bind(QStringLiteral("DefGroep"), nr);
        for (const db::Row& r : q.all()) {
            const int soort = r.getInt(u"WedstrijdType");
            // Zero is the outcome for everything not named below: all results in a Beunder
            // competition, and the kinds of result that are neither a game nor one of the three
            // that can count as one.
            double b = 0;
            if (g.PuntenSysteem != PuntenSysteem::Beunder) {
                if (soort == WedstrijdType::Partij) {
                    // The score is halved, so a Score of 2 gives 1 board point and a Score of 1
                    // gives 0.5.
                    b = r.getInt(u"Score") / 2.0;
                } else if ((soort == WedstrijdType::Oneven || soort == WedstrijdType::Vrijgesteld || soort == WedstrijdType::ReglementairGewonnen) && g.BordpuntenInclOneven) {
                    if (g.PuntenSysteem == PuntenSysteem::Zwitsers) {
                        const double x = soort == WedstrijdType::Oneven ? g.PuntenOneven : soort == WedstrijdType::Vrijgesteld ? g.PuntenVrijgesteld : g.PuntenNGBS;
                        // The points awarded are compared with those of a win: from three quarters
                        // up it counts as a win, above one quarter as a draw. With 3 points for a
                        // win, 2.25 gives 1 board point, 1.5 gives 0.5 and 0.75 gives 0.
                        b = x >= 0.75 * g.PuntenWinst ? 1 : x > 0.25 * g.PuntenWinst ? 0.5 : 0;
                    } else {
                        const int f = soort == WedstrijdType::Oneven ? g.FactorOneven : soort == WedstrijdType::Vrijgesteld ? g.FactorVrijgesteld : g.FactorNGBS;
                        // The other systems hold a whole factor instead of points: 5 or more
                        // counts as a win, 3 and 4 as a draw, less as nothing.
                        b = f >= 5 ? 1 : f >= 3 ? 0.5 : 0;
                    }
                }
            }
            ZetUitslagBordpunten(db, r.getInt(u"Lidnummer"), nr, r.getInt(u"Ronde"), soort, b);
        }
    }
    t.commit();
}

} // namespace club::standings

namespace club::standings {

// Numbers the participants from 1 in the chosen order, stores that order in the competition record
// and returns whether the competition was marked for sorting again. Those who play or have a
// result come first, so their numbers are consecutive from 1.
bool KenVolgnummersToe(db::Database& db, const Selectie& sel, TCompetitiegeg& comp, int aantalGroepen, int groep,
                       int volgorde, quint32 zaad)
{
    if (!decltype(comp.Gegevens)::inRange(groep))
        return false;
    TGroepgegRij& g = comp.Gegevens[groep];
    const bool teams = IsTeamCompetitie(g);
    TeSorteren sorteren(db, sel, comp, aantalGroepen);
    db::Transaction t(db);
    auto q = db.query(QStringLiteral(
        "Select a.LidNummer, a.StartRating, a.Speelt, d.Rating, d.RangNummerIntern, "
        "c.Naam, c.Voornaam, c.Geboortedatum, e.TeamNaam, "
        "Exists (Select 1 From ") + UitslagTabel(QStringLiteral("u")) + QStringLiteral(" Where u.Lidnummer = a.LidNummer and u.Groep = a.Groep) As HeeftUitslag "
        "From ") + DeelnemersTabel(QStringLiteral("a")) + LidJoin(QStringLiteral("a.LidNummer"), false, QStringLiteral("b")) + QStringLiteral(
        "Join Afgelint d On d.Lidnummer = a.LidNummer and d.Groep = a.Groep")
        + PersoonJoin(QStringLiteral("b.Spelernummer"), true, QStringLiteral("c"))
        + TeamJoin(QStringLiteral("b.Teamnummer"), true, QStringLiteral("e")) + QStringLiteral(
        "Where a.Jaar = :DefJaar and a.Groep = :DefGroep Order by a.LidNummer"));
    q.bind(QStringLiteral("DefJaar"), sel.HuidigJaar).bind(QStringLiteral("DefGroep"), groep);
    struct VolgnummerRij {
        int lid;
        bool telt;
        db::Row rij;
    };
    std::vector<VolgnummerRij> lijst;
    for (const db::Row& r : q.all())
        lijst.push_back({r.getInt(u"LidNummer"), r.getBool(u"Speelt") || r.getInt(u"HeeftUitslag") != 0, r});

    auto naamVolgorde = [&](const db::Row& x, const db::Row& y) {
        if (teams)
            return CompareNames(x.getString(u"TeamNaam"), y.getString(u"TeamNaam"));
        return ComparePersons(x.getString(u"Naam"), x.getString(u"Voornaam"), y.getString(u"Naam"), y.getString(u"Voornaam"));
    };
    // The order for the sort: first who counts, then the chosen criterion, then the name, and last
    // the member number, so that no two participants are equal.
    auto voor = [&](const VolgnummerRij& a, const VolgnummerRij& b) -> bool {
        if (a.telt != b.telt)
            return a.telt;
        const db::Row& x = a.rij;
        const db::Row& y = b.rij;
        switch (volgorde) {
        case OpBeginrating:
        case OpRating: {
            const char16_t* veld = volgorde == OpBeginrating ? u"StartRating" : u"Rating";
            // The higher rating goes first; equal ratings go on to the name.
            if (x.getInt(veld) != y.getInt(veld))
                return x.getInt(veld) > y.getInt(veld);
            break;
        }
        case OpStand: {
            // Unranked participants after the ranked ones.
            const int rx = x.getInt(u"RangNummerIntern"), ry = y.getInt(u"RangNummerIntern");
            // Rank 0 means unranked: 3 goes before 0, and 0 never goes before 3. Two unranked
            // participants are ordered by member number.
            if (rx != ry)
                return rx > 0 && (ry == 0 || rx < ry);
            return a.lid < b.lid;
        }
        case OpGeboorte: {
            // Teams have no date of birth to compare and go straight to the name. Persons go from
            // old to young, those without a valid date last.
            if (!teams) {
                const QDate dx = x.getDate(u"Geboortedatum"), dy = y.getDate(u"Geboortedatum");
                if (dx.isValid() != dy.isValid())
                    return dx.isValid();
                if (dx != dy)
                    return dx < dy;
            }
            break;
        }
        case OpNaam: break;
        // The random order also comes here: it needs a fixed starting order, so that the same seed
        // and participants give the same draw.
        default: return a.lid < b.lid;
        }
        if (const int c = naamVolgorde(x, y))
            return c < 0;
        return a.lid < b.lid;
    };
    std::stable_sort(lijst.begin(), lijst.end(), voor);

    const int geteld = int(std::count_if(lijst.begin(), lijst.end(), [](const VolgnummerRij& d) { return d.telt; }));
    std::vector<int> nummers(lijst.size());
    std::iota(nummers.begin(), nummers.end(), 1);
    if (volgorde == Willekeurig && geteld > 1) {
        QRandomGenerator rnd(zaad);
        // Only the numbers of those who count are shuffled. With 5 participants of whom 3 count, 1
        // to 3 change places and the others keep 4 and 5.
        std::shuffle(nummers.begin(), nummers.begin() + geteld, rnd);
    }
    for (size_t k = 0; k < lijst.size(); ++k)
        WijzigDeelnemerRij(db, lijst[k].lid, groep, {{QStringLiteral("LidVolgnummer"), nummers[k]}});

    // The sequence number is a tie-break of the standings when one of the criteria names it.
    const bool criterium = g.PuntenSysteem == PuntenSysteem::Zwitsers
                           && std::ranges::any_of(std::array{g.Sorteren2Op, g.Sorteren3Op, g.Sorteren4Op, g.SorterenMin2Op,
                                                             g.SorterenMin3Op, g.SorterenMin4Op},
                                                  [](int code) { return code == Sorteercriterium::Volgnummer; });
    // Before the first round is entered the competition is marked whatever its criteria are.
    const bool herberekenen = g.LaatstIngevoerdeRonde == 0 || criterium;
    // The record keeps the order only once it is stored: a store that fails leaves the one it had.
    const int vorige = g.VolgNummerOp;
    g.VolgNummerOp = volgorde;
    try {
        // The mark, when one is owed, writes the row with the order.
        if (herberekenen)
            sorteren.Markeer(groep);
        else
            comp.Write(db, sel, aantalGroepen, groep);
        // The commit is inside the try, so that a commit that fails also puts the old order back
        // in the record.
        t.commit();
    } catch (...) {
        g.VolgNummerOp = vorige;
        throw;
    }
    sorteren.Opgeslagen();
    return herberekenen;
}

} // namespace club::standings
