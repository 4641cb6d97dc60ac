#include "exchange/invarianten/uitvoer.h"

#include "app/state/omgeving.h"
#include "competition/invarianten/invarianten.h"
#include "federation/invarianten/invarianten.h"
#include "finance/invarianten/invarianten.h"
#include "members/invarianten/invarianten.h"
#include "platform/db/database.h"
#include "tekst/exchange.h"

#include <QHash>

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

// How often the rules are read again at most: each time finds what hung on the rows left out the time before.
constexpr int MeesteRonden = 50;

} // namespace

void Weggelaten::Neem(const Weggelaten& w)
{
    QSet<QString> bekend;
    for (const std::vector<Schending>* v : {&weggelaten, &herschreven})
        for (const Schending& s : *v)
            bekend.insert(Sleutel(s));
    for (const auto& [van, naar] : {std::pair{&w.weggelaten, &weggelaten}, std::pair{&w.herschreven, &herschreven}})
        for (const Schending& s : *van)
            if (!bekend.contains(Sleutel(s)))
                naar->push_back(s);
    for (const QString& r : w.zonderLid)
        if (!zonderLid.contains(r))
            zonderLid << r;
}

Regels DocumentRegels(uitwisseling::Soort soort)
{
    Regels r = LedenRegels();
    Regels eigen;
    switch (soort) {
    case uitwisseling::Soort::Leden: break;
    case uitwisseling::Soort::Intern: eigen = CompetitieRegels(); break;
    case uitwisseling::Soort::Extern: eigen = BondsRegels(); break;
    case uitwisseling::Soort::Financieel: eigen = BoekenRegels(); break;
    }
    r.insert(r.end(), eigen.begin(), eigen.end());
    return r;
}

Weggelaten LeesToegestaan(db::Database& db, int jaar, uitwisseling::Soort soort, const std::function<void()>& lees)
{
    const Regels regels = DocumentRegels(soort);
    db::Transaction t(db); // never committed: the season stays as it is
    // Each breach met, by its key: how often it was treated and where it stands in the outcome. A breach met again
    // after its rule's own way is left out by its origin; one met again after that stays (nothing more to do).
    struct Behandeld {
        int keer = 0;
        bool genoemd = false;
        bool herschreven = false;
        size_t plek = 0;
    };
    QHash<QString, Behandeld> behandeld;
    std::vector<Schending> weggelaten, herschreven;
    for (int ronde = 0; ronde < MeesteRonden; ++ronde) {
        bool gedaan = false;
        for (const Schending& s : Schendingen(db, regels, jaar)) {
            Behandeld& b = behandeld[Sleutel(s)];
            if (b.keer >= 2)
                continue;
            const bool eigen = b.keer == 0 && s.regel->uitvoer;
            b.keer = eigen ? 1 : 2;
            bool anders = false;
            if (eigen)
                anders = s.regel->uitvoer(db, jaar, s);
            else if (!LaatBronWeg(db, jaar, s.bron))
                continue; // its origin names no row: it stays as it is
            gedaan = true;
            if (b.genoemd && !b.herschreven)
                continue;
            if (b.genoemd) // its rule's way did not hold: it was left out after all
                herschreven[b.plek].regel = nullptr;
            b.genoemd = true;
            b.herschreven = anders;
            b.plek = anders ? herschreven.size() : weggelaten.size();
            (anders ? herschreven : weggelaten).push_back(s);
        }
        if (!gedaan)
            break;
    }
    lees();
    Weggelaten w;
    w.weggelaten = std::move(weggelaten);
    for (Schending& s : herschreven)
        if (s.regel)
            w.herschreven.push_back(std::move(s));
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
    deel(b::ZonderLid, w.zonderLid);
    o.ui.message(MessageKind::Information, delen.join(QStringLiteral("\n\n")));
}

} // namespace club::invariant
