#include "exchange/invarianten/uitvoer.h"

#include "app/state/omgeving.h"
#include "competition/invarianten/invarianten.h"
#include "federation/invarianten/invarianten.h"
#include "finance/invarianten/invarianten.h"
#include "members/invarianten/invarianten.h"
#include "members/tabellen/uitwisseling.h"
#include "platform/db/database.h"
#include "tekst/exchange.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <optional>

namespace club::invariant {

namespace {

// A breach as the rules tell one from another: its rule and its key.
QString Sleutel(const Schending& s)
{
    return QString::fromUtf8(s.regel->naam) + QChar(0x1f) + s.sleutel.join(QChar(0x1f));
}

// Leaves out every row an origin names, by the subsystem whose rows it names.
bool LaatBronWeg(db::Database& db, int jaar, const QString& bron)
{
    for (bool (*weg)(db::Database&, int, const QString&) : {&LedenBronWeg, &CompetitieBronWeg, &BondsBronWeg, &BoekenBronWeg})
        if (weg(db, jaar, bron))
            return true;
    return false;
}

// Whether the document carries the rows of breach `s`. A rule whose query reads no season (a person's membership
// periods) finds its breaches in every season: those of the season exported are those its documents carry. The rows of
// a competition beyond the document's `groepen` it leaves out whole and names as such, so a breach among them alone is
// named once, there.
bool VanDocument(db::Database& db, int jaar, int groepen, const Schending& s)
{
    return (std::strstr(s.regel->sql, ":Jaar") || LedenBronVanSeizoen(db, jaar, s.bron)) && !CompetitieBronBovenAantal(s.bron, groepen);
}

// How often the rules are read again at most: each time finds what hung on the rows left out the time before.
constexpr int MeesteRonden = 50;

// A breach met in the export's reading, and what was done to it.
struct Behandeling {
    Schending schending;
    bool eigenWeg = false;    // its rule's own way (Invariant::uitvoer) was taken
    bool bronWeg = false;     // the rows its origin names were sought
    bool herschreven = false; // what was done last wrote its rows otherwise (rather than leaving them out)
    int ronde = 0;            // the reading it was first met in: after the first, it hung on what went before
};

// The members whose rows origin `bron` names (a member row, or a row whose member number column, of either side,
// holds one of them).
QSet<int> LedenVanBron(const QString& bron)
{
    static const QRegularExpression lid(QStringLiteral("(?:[A-Za-z]*[Ll]id[Nn]ummer[A-Za-z]*=|(?:^|,)Lid:)(\\d+)"));
    QSet<int> leden;
    for (QRegularExpressionMatchIterator i = lid.globalMatch(bron); i.hasNext();)
        leden.insert(i.next().captured(1).toInt());
    return leden;
}

// Whether origin `bron` names a row of one of the members `leden`.
bool BronVanLeden(const QString& bron, const QSet<int>& leden)
{
    return LedenVanBron(bron).intersects(leden);
}

// One step for breach `s` as the season now holds it (`b` as it was first met): its rule's own way first; met again,
// every row its origin names is left out; met after that, nothing more can be done. False when the step changed
// nothing.
bool Stap(db::Database& db, int jaar, Behandeling& b, const Schending& s)
{
    if (!b.eigenWeg && s.regel->uitvoer) {
        b.eigenWeg = true;
        b.herschreven = s.regel->uitvoer(db, jaar, s);
        return true;
    }
    if (b.bronWeg)
        return false;
    b.bronWeg = true;
    if (!LaatBronWeg(db, jaar, s.bron))
        return false;
    b.herschreven = false;
    return true;
}

} // namespace

void Weggelaten::Neem(const Weggelaten& w)
{
    QSet<QString> bekend;
    for (const std::vector<Schending>* v : {&weggelaten, &herschreven, &gebleven})
        for (const Schending& s : *v)
            bekend.insert(Sleutel(s));
    for (const auto& [van, naar] : {std::pair{&w.weggelaten, &weggelaten}, std::pair{&w.herschreven, &herschreven}, std::pair{&w.gebleven, &gebleven}})
        for (const Schending& s : *van)
            if (!bekend.contains(Sleutel(s)))
                naar->push_back(s);
    for (const RijZonderLid& r : w.zonderLid)
        if (std::find(zonderLid.begin(), zonderLid.end(), r) == zonderLid.end())
            zonderLid.push_back(r);
    for (const QString& r : w.bovenAantal)
        if (!bovenAantal.contains(r))
            bovenAantal << r;
    ledenWeg.unite(w.ledenWeg);
}

Regels DocumentRegels(uitwisseling::Soort soort)
{
    Regels r = LedenRegels();
    Regels eigen;
    switch (soort) {
    case uitwisseling::Soort::Leden: break;
    case uitwisseling::Soort::Intern: eigen = CompetitieRegels(); break;
    case uitwisseling::Soort::Extern:
        eigen = BondsRegels();
        for (const Invariant* r : BondsDocumentRegels())
            eigen.push_back(r);
        break;
    case uitwisseling::Soort::Financieel: eigen = BoekenRegels(); break;
    }
    r.insert(r.end(), eigen.begin(), eigen.end());
    return r;
}

Weggelaten LeesToegestaan(db::Database& db, int jaar, uitwisseling::Soort soort, const std::function<void()>& lees, int groepen, bool metLeden)
{
    return LeesToegestaan(db, jaar, DocumentRegels(soort), lees, groepen, metLeden ? Regels{} : LedenRegels());
}

Weggelaten LeesToegestaan(db::Database& db, int jaar, const Regels& regels, const std::function<void()>& lees, int groepen,
                          const Regels& ongenoemd)
{
    // The breaches of the season as it now stands, those the document carries.
    const auto schendingen = [&] {
        std::vector<Schending> v = Schendingen(db, regels, jaar);
        std::erase_if(v, [&](const Schending& s) { return !VanDocument(db, jaar, groepen, s); });
        return v;
    };
    std::vector<Schending> over = schendingen();
    // A database read alone is mended in a private copy, which goes once the document is read: not a byte of its file
    // changes. A season that keeps the rules is read from the file itself.
    std::optional<db::PrivateCopy> kopie;
    if (!over.empty() && db.isReadOnly())
        kopie.emplace(db);
    db::Transaction t(db); // never committed: the season stays as it is
    // Each breach met, by its key, in the order met.
    std::vector<Behandeling> behandeld;
    QHash<QString, size_t> plek;
    int ronde = 0;
    const auto behandeling = [&](const Schending& s) -> Behandeling& {
        const QString sleutel = Sleutel(s);
        if (!plek.contains(sleutel)) {
            plek.insert(sleutel, behandeld.size());
            behandeld.push_back({s});
            behandeld.back().ronde = ronde;
        }
        return behandeld[plek.value(sleutel)];
    };
    const QSet<int> leden = over.empty() ? QSet<int>() : LidnummersVanSeizoen(db, jaar);
    // The keys of the breaches of one rule the season holds now, read once a rule after a step of this reading: a step
    // for one breach may take the rows of another met in the same reading along (a club team numbered beyond the
    // season's left out, with it the poule it names, which the season lacks), and that other then names rows the
    // document does not carry. It takes no step of its own and is not told: the breach whose step left its rows out
    // names them, once.
    QHash<const Invariant*, QSet<QString>> nu;
    const auto nogGehouden = [&](const Schending& s) {
        auto regel = nu.find(s.regel);
        if (regel == nu.end()) {
            QSet<QString> sleutels;
            for (const Schending& n : Schendingen(db, {s.regel}, jaar))
                if (VanDocument(db, jaar, groepen, n))
                    sleutels.insert(Sleutel(n));
            regel = nu.insert(s.regel, sleutels);
        }
        return regel->contains(Sleutel(s));
    };
    // Rewritten or left out: a step for every breach the season holds, until none is left or no step changes anything.
    for (; ronde < MeesteRonden && !over.empty(); ++ronde) {
        bool veranderd = false;
        for (const Schending& s : over) {
            if (veranderd && !nogGehouden(s))
                continue;
            if (Stap(db, jaar, behandeling(s), s)) {
                veranderd = true;
                nu.clear();
            }
        }
        if (!veranderd)
            break;
        over = schendingen();
    }
    lees();
    // Told, every breach met: still held (in the document as the season holds it), else written otherwise or left out
    // (by its own way, its origin or with the rows it hung on).
    QSet<QString> gehouden;
    for (const Schending& s : over)
        gehouden.insert(Sleutel(s));
    // A member left out went with what hangs on him: a row of his left out after him is not told again. One a rule
    // over rows the document does not carry left out is not told: what of the document went with him is.
    const auto genoemd = [&ongenoemd](const Schending& s) { return std::find(ongenoemd.begin(), ongenoemd.end(), s.regel) == ongenoemd.end(); };
    Weggelaten w;
    if (!behandeld.empty()) {
        w.ledenWeg = leden - LidnummersVanSeizoen(db, jaar);
        for (const Behandeling& b : behandeld)
            if (!genoemd(b.schending))
                w.ledenWeg -= LedenVanBron(b.schending.bron);
    }
    for (Behandeling& b : behandeld) {
        if (!genoemd(b.schending))
            continue;
        const bool gebleven = gehouden.contains(Sleutel(b.schending));
        if (!gebleven && !b.herschreven && b.ronde > 0 && BronVanLeden(b.schending.bron, w.ledenWeg))
            continue;
        (gebleven ? w.gebleven : b.herschreven ? w.herschreven : w.weggelaten).push_back(std::move(b.schending));
    }
    return w;
}

void MeldWeggelaten(const Omgeving& o, const Weggelaten& w)
{
    if (w.Leeg())
        return;
    namespace b = tekst::ExportWeggelaten;
    constexpr qsizetype Getoond = 20;
    QStringList delen;
    const auto deel = [&](tekst::Bericht kop, const QStringList& regels) {
        if (regels.isEmpty())
            return;
        QString t = o.Bericht(kop);
        for (qsizetype i = 0; i < regels.size() && i < Getoond; ++i)
            t += QLatin1Char('\n') + regels[i];
        if (regels.size() > Getoond)
            t += QStringLiteral("\n(+%1)").arg(regels.size() - Getoond);
        delen << t;
    };
    const auto meldingen = [&o](const std::vector<Schending>& schendingen) {
        QStringList m;
        for (const Schending& s : schendingen)
            m << Melding(o, s);
        return m;
    };
    deel(b::NietToegestaan, meldingen(w.weggelaten));
    deel(b::Herschreven, meldingen(w.herschreven));
    deel(b::Gebleven, meldingen(w.gebleven));
    QStringList zonderLid;
    for (const Weggelaten::RijZonderLid& r : w.zonderLid)
        if (!w.ledenWeg.contains(r.lid))
            zonderLid << r.tekst;
    deel(b::ZonderLid, zonderLid);
    deel(b::BovenAantal, w.bovenAantal);
    // What it could not mend an import may refuse: the user is warned.
    o.ui.message(w.gebleven.empty() ? MessageKind::Information : MessageKind::Warning, delen.join(QStringLiteral("\n\n")));
}

} // namespace club::invariant
