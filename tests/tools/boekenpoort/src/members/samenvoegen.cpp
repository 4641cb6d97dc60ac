// Planted: functions that take the books' pen and write the bookings beside it, one through the database behind the
// pen (which does not build here: pentoegang.h is the books' module's own); a pen excuses no write outside the
// books' module.
#include "finance/tabellen/boekenpen.h"

namespace club {

void NeemBoekingenOver(financien::Boekenpen& pen, db::Database& db, int oud, int nieuw)
{
    db.exec(QStringLiteral("UPDATE Boeking SET Relatienummer = :nieuw WHERE Relatienummer = :oud"), // fout: boekennaam fout: zonderpen
            {{QStringLiteral("oud"), oud}, {QStringLiteral("nieuw"), nieuw}});
    financien::VerwijderRelatie(pen, oud);
}

void WisBoekingen(financien::Boekenpen& pen, int jaar)
{
    financien::Pentoegang::db(pen).deleteRows(QStringLiteral("Boeking"), {{QStringLiteral("Jaar"), jaar}}); // fout: boekennaam fout: zonderpen
}

} // namespace club
