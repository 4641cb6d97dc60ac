// The seasons of the database.
#include "seizoenbeheer.h"

#include "kopieerjaar.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/nummering.h"

namespace club {

std::vector<int> Seizoenen(db::Database& db)
{
    std::vector<int> jaren;
    db::Query q = db.query(QStringLiteral("SELECT Jaar FROM Jaargeg ORDER BY Jaar DESC"));
    for (const db::Row& r : q.all())
        jaren.push_back(r.getInt(QStringLiteral("Jaar")));
    return jaren;
}

std::vector<int> Seizoenen(const Omgeving& kern)
{
    return Seizoenen(kern.db);
}

std::vector<int> Seizoenen(const SeizoenOmgeving& o)
{
    return Seizoenen(o.kern);
}

bool SeizoenBestaat(db::Database& db, int jaar)
{
    return db.exists(QStringLiteral("Jaargeg"), {{QStringLiteral("Jaar"), jaar}});
}

// The month alone decides: with beginMaand 9, 15 March 2022 gives 2021 (3 < 9) and 1 September
// 2022 gives 2022. With beginMaand 1 no month is lower, so the season is the calendar year.
int SeizoenVanDatum(const QDate& dag, int beginMaand)
{
    return dag.month() < beginMaand ? dag.year() - 1 : dag.year();
}

JaarKeuze KiesJaar(db::Database& db, const std::optional<int>& jaar)
{
    if (!jaar)
        return JaarKeuze::GeenJaar;
    // Both bounds are themselves accepted. A year outside them is refused before the database is
    // asked.
    if (*jaar < EersteSeizoen || *jaar > LaatsteSeizoen)
        return JaarKeuze::BuitenBereik;
    return SeizoenBestaat(db, *jaar) ? JaarKeuze::Goed : JaarKeuze::Onbekend;
}

JaarKeuze KiesJaar(const SeizoenOmgeving& o, const std::optional<int>& jaar)
{
    return KiesJaar(o.kern.db, jaar);
}

SeizoenVerwijderen ControleerSeizoenVerwijderen(const SeizoenOmgeving& o, const std::optional<int>& jaar)
{
    const Selectie& sel = o.kern.sel;
    return ControleerSeizoenVerwijderen(o.kern.db, jaar, sel.HuidigJaar, SeizoenVanDatum(o.kern.vandaag, sel.BeginMaand));
}

SeizoenVerwijderen ControleerSeizoenVerwijderen(db::Database& db, const std::optional<int>& jaar, int huidigJaar,
                                                int vandaagSeizoen)
{
    const JaarKeuze k = KiesJaar(db, jaar);
    switch (k) {
    case JaarKeuze::GeenJaar: return SeizoenVerwijderen::GeenJaar;
    case JaarKeuze::BuitenBereik: return SeizoenVerwijderen::BuitenBereik;
    default: break;
    }
    // GeenJaar has returned above, so `jaar` holds a value here. This test comes before the one
    // for Onbekend: today's season is reported as Huidig even when it has no Jaargeg row yet.
    if (*jaar == huidigJaar || *jaar == vandaagSeizoen)
        return SeizoenVerwijderen::Huidig;
    if (k == JaarKeuze::Onbekend)
        return SeizoenVerwijderen::Onbekend;
    // Nothing has been deleted at this point: the value only says that no objection was found, and
    // VerwijderSeizoen does the work.
    return SeizoenVerwijderen::Verwijderd;
}

void VerwijderSeizoen(const SeizoenOmgeving& o, int jaar)
{
    VerwijderSeizoen(o.kern.db, jaar);
}

void VerwijderSeizoen(db::Database& db, int jaar)
{
    db::Transaction t(db);
    // Its member numbers stay handed out: another installation may hold the season still.
    NoteerLidnummersVanSeizoen(db, jaar);
    for (const SeizoenTabel& s : SeizoenTabellen()) {
        // Three kinds of table are passed over: those that keep their season in a column other
        // than Jaar, Jaargeg, which goes last, and the contributions, which have their own delete
        // below.
        if (s.kolom != QLatin1String("Jaar") || s.tabel == QLatin1String("Jaargeg") || s.tabel == KontributieTabel())
            continue;
        // A table name cannot be a bound parameter, so it is put into the text; the year is bound.
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Jaar = :jaar").arg(s.tabel), {{QStringLiteral("jaar"), jaar}});
    }
    VerwijderKontributiesVanSeizoen(db, jaar);
    db.exec(QStringLiteral("DELETE FROM Jaargeg WHERE Jaar = :jaar"), {{QStringLiteral("jaar"), jaar}});
    t.commit();
}

} // namespace club
