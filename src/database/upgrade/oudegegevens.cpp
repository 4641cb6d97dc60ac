// Old data that earlier versions left in a database of the current version, mended once as the start brings the
// database up to date.
#include "upgrade.h"

#include "stap.h"

#include <vector>

namespace club::upgrade {

namespace {

// What one mending changes: the rows it finds and what they get.
struct Herstel {
    const QString& tabel;
    const char* waar;  // the rows to mend
    const char* zet;   // what they get
};

// A round result without an opponent has none (0), as every reader counts it; a playing participant plays from
// round 1 at the earliest.
const Herstel Herstellingen[] = {
    {tabel::RndUitsl, "LidnummerTegenstander IS NULL", "LidnummerTegenstander = 0"},
    {tabel::LedenGrp, "Speelt <> 0 AND COALESCE(RondeVanStartPunten, 0) < 1", "RondeVanStartPunten = 1"},
};

} // namespace

int HerstelOudeGegevens(db::Database& db)
{
    std::vector<const Herstel*> nodig;
    for (const Herstel& h : Herstellingen)
        if (db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2)").arg(h.tabel, QLatin1String(h.waar))).toBool())
            nodig.push_back(&h);
    if (nodig.empty())
        return 0;
    db::Transaction t(db);
    int rijen = 0;
    for (const Herstel* h : nodig)
        rijen += db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(h->tabel, QLatin1String(h->zet), QLatin1String(h->waar)));
    t.commit();
    return rijen;
}

} // namespace club::upgrade
