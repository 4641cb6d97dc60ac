// Planted: a season moved by a walk over the season's tables without the pen; another owner's table written is no
// breach.
#include "kopieerjaar.h"

namespace club {

bool VerplaatsSeizoen(db::Database& db, int oud, int nieuw)
{
    const db::Values w{{QStringLiteral("oud"), oud}, {QStringLiteral("nieuw"), nieuw}};
    for (const SeizoenTabel& s : SeizoenTabellen())
        db.exec(QStringLiteral("UPDATE %1 SET %2 = :nieuw WHERE %2 = :oud").arg(s.tabel, s.kolom), w); // fout: zonderpen
    return true;
}

void ZetLidOm(db::Database& db, int oud, int nieuw)
{
    db.exec(QStringLiteral("UPDATE Leden SET LidNummer = :nieuw WHERE LidNummer = :oud"), {{QStringLiteral("oud"), oud}, {QStringLiteral("nieuw"), nieuw}});
}

} // namespace club
