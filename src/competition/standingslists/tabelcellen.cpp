/*
 * Builds the texts of two tables from result rows: a cross table with a cell per pair of players,
 * and a score table with a cell per player and round. Both first map member numbers to table rows
 * and then group the results in the round range by player. The grouped lists hold pointers into
 * the caller's results, which must stay unchanged while a table is built. The number formatting at
 * the top is shared, so equal points look the same in both tables.
 */
#include "tabelcellen.h"
#include "app/records/competitiecodes.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace club::standingslists {

using standings::Uitslag;

QString BordpuntenTekst(double b)
{
    const double heel = std::trunc(b);
    if (std::abs(b - heel) < 1e-9)
        return QString::number(qint64(heel));
    if (b > 1)
        return QString::number(qint64(heel)) + QChar(0x00BD);
    return QString(QChar(0x00BD));
}

QString PuntenTekst(double punten, const CelOpmaak& opmaak)
{
    return FloatToStrF(punten, FloatFormat::Fixed, opmaak.BreedtePunten, opmaak.CijfersPunten, opmaak.fmt);
}

QString PercentageTekst(double percentage, const CelOpmaak& opmaak)
{
    // Uses the number of decimals set for points, with a fixed width of 3 instead of the points
    // width.
    return FloatToStrF(percentage, FloatFormat::Fixed, 3, opmaak.CijfersPunten, opmaak.fmt);
}

QString TweeTekens(const QString& tekst)
{
    // Pads but does not cut: "1" becomes " 1", "10" stays, and a longer text such as "10½" keeps
    // its full length.
    return tekst.trimmed().rightJustified(2, QLatin1Char(' '));
}

namespace {

// The points texts of one table, each worked out once: a table shows a few values many times.
class PuntenTeksten {
public:
    explicit PuntenTeksten(const CelOpmaak& opmaak) : opmaak_(opmaak) {}
    const QString& tekst(double punten) { return zoek(punten).first; }
    const QString& tweeTekens(double punten) { return zoek(punten).second; }

private:
    // Formats a value only at its first use. The returned references stay valid while more values
    // are added, because an unordered_map does not move its elements when it grows. The formatting
    // settings are held by reference and must outlive this object.
    const std::pair<QString, QString>& zoek(double punten)
    {
        auto [it, nieuw] = teksten_.try_emplace(punten);
        if (nieuw) {
            it->second.first = PuntenTekst(punten, opmaak_);
            it->second.second = TweeTekens(it->second.first);
        }
        return it->second;
    }
    const CelOpmaak& opmaak_;
    std::unordered_map<double, std::pair<QString, QString>> teksten_;
};

// Result rows of the round range per table row, in key order (round, then kind).
std::vector<std::vector<const Uitslag*>> RijenPerSpeler(const std::vector<TabelSpeler>& spelers,
                                                        const std::vector<Uitslag>& uitslagen, int start, int eind,
                                                        const std::unordered_map<int, int>& positie)
{
    std::vector<std::vector<const Uitslag*>> perSpeler(spelers.size());
    for (const Uitslag& u : uitslagen) {
        if (u.Ronde < start || u.Ronde > eind)
            continue;
        const auto it = positie.find(u.Lidnummer);
        // Results of members who are not in the table are passed over; they can still show up as
        // someone's opponent.
        if (it != positie.end())
            perSpeler[size_t(it->second)].push_back(&u);
    }
    // The sort is stable, so rows equal in round and kind keep the order in which the caller gave
    // them.
    for (auto& rijen : perSpeler)
        std::stable_sort(rijen.begin(), rijen.end(), [](const Uitslag* a, const Uitslag* b) {
            return a->Ronde != b->Ronde ? a->Ronde < b->Ronde : a->WedstrijdType < b->WedstrijdType;
        });
    return perSpeler;
}

// If a member number occurs twice, emplace keeps the first position and all his results go to that
// row.
std::unordered_map<int, int> Posities(const std::vector<TabelSpeler>& spelers)
{
    std::unordered_map<int, int> positie;
    for (size_t i = 0; i < spelers.size(); ++i)
        positie.emplace(spelers[i].Lidnummer, int(i));
    return positie;
}

bool IsPaarSoort(int soort)
{
    // The kinds that belong in the cell of two opponents; a row of another kind is shown on the
    // diagonal at most.
    return soort == WedstrijdType::Partij || soort == WedstrijdType::ReglementairGewonnen || soort == WedstrijdType::ReglementairVerloren;
}

} // namespace

// Works in two passes: the first collects the games of each pair, the second writes the cells.
// Cell [i][j] is seen from player i, with his points and colour. Pairs without a counted game keep
// an empty text.
Kruistabel BouwKruistabel(const KruistabelInvoer& invoer)
{
    const int n = int(invoer.spelers.size());
    Kruistabel t;
    t.n = n;
    t.cellen.assign(size_t(n), std::vector<QString>(size_t(n)));
    t.kleur.assign(size_t(n), std::vector<QChar>(size_t(n)));

    const auto positie = Posities(invoer.spelers);
    const auto perSpeler = RijenPerSpeler(invoer.spelers, invoer.uitslagen, invoer.StartRonde, invoer.EindRonde, positie);

    std::unordered_map<int, bool> gestopt; // member -> still a row of the table
    for (const TabelSpeler& s : invoer.spelers)
        if (!s.Speelt)
            gestopt.emplace(s.Lidnummer, true);
    // Members reported as stopped may have no table row any more. The stored flag tells whether
    // their games have a pair cell to stand in or must go to the diagonal.
    for (int lid : invoer.gestopt)
        gestopt.emplace(lid, positie.count(lid) > 0);

    // The games of every pair, in round order, so that the largest number of meetings is known
    // before any cell is written.
    using Paar = std::vector<const Uitslag*>;
    const size_t grootte = static_cast<size_t>(n);
    std::vector<std::vector<Paar>> paren(grootte, std::vector<Paar>(grootte));
    int meeste = 0;
    for (int i = 0; i < n; ++i) {
        for (const Uitslag* u : perSpeler[size_t(i)]) {
            if (u->LidnummerTegenstander == 0 || !IsPaarSoort(u->WedstrijdType))
                continue;
            const auto j = positie.find(u->LidnummerTegenstander);
            if (j == positie.end() || j->second == i)
                continue;
            // Only player i's own row is added here; the opponent's row of the same game lands in
            // the mirrored cell. A game therefore counts once per cell, and the largest count is
            // the number of meetings.
            auto& paar = paren[size_t(i)][size_t(j->second)];
            paar.push_back(u);
            meeste = std::max(meeste, int(paar.size()));
        }
    }
    // With no games at all both flags stay false.
    t.EenPartijPerPaar = meeste == 1;
    t.TweePartijenPerPaar = meeste == 2 && invoer.Dammen;

    const CelOpmaak& opmaak = invoer.opmaak;
    PuntenTeksten punten(opmaak);
    for (int i = 0; i < n; ++i) {
        const TabelSpeler& speler = invoer.spelers[size_t(i)];

        // The diagonal: rows without a table opponent.
        double s = 0, b = 0;
        int geteld = 0;
        for (const Uitslag* u : perSpeler[size_t(i)]) {
            // Ordinary games are left out of the diagonal, also those against someone outside the
            // table.
            if (u->WedstrijdType <= int(WedstrijdType::Partij))
                continue;
            if (u->LidnummerTegenstander != 0) {
                const auto g = gestopt.find(u->LidnummerTegenstander);
                if (g == gestopt.end())
                    continue;
                // A forfeit against a stopped member who still has a row is already in the pair
                // cell, and adding it here would count it twice. If he has no row, the diagonal is
                // the only place for it.
                const bool inPaarcel = g->second && IsPaarSoort(u->WedstrijdType);
                if (inPaarcel)
                    continue;
            }
            s += u->Punten;
            b += u->BordPunten;
            ++geteld;
        }
        // Start points raise the sum but are not a counted row, so a diagonal without such rows
        // still shows the X.
        if (!opmaak.MetBordpunten && speler.BeginPunten > 0)
            s += speler.BeginPunten;
        t.cellen[size_t(i)][size_t(i)] = geteld == 0 ? QStringLiteral(" X")
                                         : opmaak.MetBordpunten ? BordpuntenTekst(b)
                                                                : punten.tekst(s);

        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            const auto& paar = paren[size_t(i)][size_t(j)];
            if (paar.empty())
                continue;
            QString tekst;
            double som = 0, bord = 0;
            int aantal = 0;
            for (const Uitslag* u : paar) {
                // Adjourned games are skipped unless provisional results are asked for. A pair
                // with nothing but skipped games leaves through the zero count below, with text
                // and colour untouched.
                if (u->Afgebroken && !invoer.InclVoorlopig)
                    continue;
                if (aantal == 0)
                    t.kleur[size_t(i)][size_t(j)] = u->Kleur.isEmpty() ? QChar() : u->Kleur.at(0);
                if (t.TweePartijenPerPaar) {
                    // Two results of 2 and 0 become "2|0". With one game counted the bar stays at
                    // the end, as in "2|", so the reader sees that a second is to come.
                    tekst += QString::number(qint64(std::trunc(u->Punten)));
                    if (aantal == 0)
                        tekst += QLatin1Char('|');
                } else {
                    som += u->Punten;
                    bord += u->BordPunten;
                }
                ++aantal;
            }
            if (aantal == 0)
                continue;
            const Uitslag* laatste = paar.back();
            // A single game without a result gets a dot, to keep it apart from a game that brought
            // zero points.
            if (aantal == 1 && laatste->GeenUitslag) {
                t.cellen[size_t(i)][size_t(j)] = QStringLiteral(" .");
                continue;
            }
            if (!t.TweePartijenPerPaar)
                tekst = opmaak.MetBordpunten ? BordpuntenTekst(bord) : punten.tekst(som);
            // The mark follows the last game of the pair: a forfeit worth 1 point becomes "1R".
            if (laatste->WedstrijdType > int(WedstrijdType::Partij))
                tekst += QLatin1Char('R');
            t.cellen[size_t(i)][size_t(j)] = TweeTekens(tekst);
        }
    }
    return t;
}

namespace {

RondeSoort SoortVan(const Uitslag& u, const ScoretabelInvoer& invoer)
{
    // The missing result is tested first, so it wins over the kind of the row.
    if (u.GeenUitslag)
        return RondeSoort::GeenUitslag;
    switch (WedstrijdType(u.WedstrijdType)) {
    case WedstrijdType::Partij:
        return u.Kleur == QLatin1String("Z") && (!u.Afgebroken || invoer.InclVoorlopig) ? RondeSoort::Zwart
                                                                                         : RondeSoort::Wit;
    case WedstrijdType::Extern: return RondeSoort::Extern;
    case WedstrijdType::Afgezegd: return RondeSoort::Afgezegd;
    case WedstrijdType::Oneven: return RondeSoort::Oneven;
    case WedstrijdType::Vrijgesteld: return RondeSoort::Vrijgesteld;
    case WedstrijdType::ReglementairGewonnen: return RondeSoort::ReglementairGewonnen;
    case WedstrijdType::ReglementairVerloren: return RondeSoort::ReglementairVerloren;
    default:
        // A code for one of the club's own reasons counts as such only when that reason is known
        // in the input; other codes end up as Overig.
        return IsEigenRedenCode(u.WedstrijdType) && invoer.redenen.count(RedenNrVanCode(u.WedstrijdType))
            ? RondeSoort::EigenReden
            : RondeSoort::Overig;
    }
}

} // namespace

Scoretabel BouwScoretabel(const ScoretabelInvoer& invoer)
{
    Scoretabel t;
    // The range includes both ends: rounds 4 to 6 give three columns. An end before the start
    // gives a table without columns.
    t.rondes = std::max(0, invoer.EindRonde - invoer.StartRonde + 1);
    const auto positie = Posities(invoer.spelers);
    const auto perSpeler = RijenPerSpeler(invoer.spelers, invoer.uitslagen, invoer.StartRonde, invoer.EindRonde, positie);

    t.cellen.assign(invoer.spelers.size(), std::vector<ScoreCel>(size_t(t.rondes)));
    PuntenTeksten punten(invoer.opmaak);
    for (size_t i = 0; i < invoer.spelers.size(); ++i) {
        // Starts at -1 so that a row of round 0 is not taken for a repetition.
        int vorigeRonde = -1;
        for (const Uitslag* u : perSpeler[i]) {
            if (u->Ronde == vorigeRonde)
                continue; // the round's first row in key order stands for it
            vorigeRonde = u->Ronde;
            // Round 5 in a table from round 4 goes to column 1. The index stays in range because
            // RijenPerSpeler let through only rounds between start and end.
            ScoreCel& cel = t.cellen[i][size_t(u->Ronde - invoer.StartRonde)];
            cel.soort = SoortVan(*u, invoer);
            cel.punten = u->Punten;
            // Kind and points are already set at this point; only the text stays empty for a game
            // without a result.
            if (u->GeenUitslag)
                continue;
            cel.tekst = invoer.opmaak.MetBordpunten ? TweeTekens(BordpuntenTekst(u->BordPunten))
                                                    : punten.tweeTekens(u->Punten);
        }
    }
    return t;
}

} // namespace club::standingslists
