// The day books of the season for the booking menu.
#include "boekingsitems.h"

#include "platform/db/database.h"

namespace club {

QString BoekingsCaption(int nummer, const QString& omschrijving)
{
    return QStringLiteral("%1 &%2").arg(nummer, 2).arg(omschrijving);
}

std::vector<BoekingsItem> BoekingsItems(db::Database& db, int jaar)
{
    std::vector<BoekingsItem> items;
    // The number as second key keeps the order fixed when two day books share a kind.
    db::Query q = db.query(QStringLiteral("Select Dagboeknummer, Omschrijving From Dagboek d "
                                          "Where d.Jaar = :DefJaar Order by d.Soort, d.Dagboeknummer"));
    q.bind(QStringLiteral("DefJaar"), jaar).exec();
    while (q.next()) {
        const db::Row r = q.row();
        const int nummer = r.getInt(QStringLiteral("Dagboeknummer"));
        items.push_back({nummer, BoekingsCaption(nummer, r.getString(QStringLiteral("Omschrijving")))});
    }
    return items;
}

} // namespace club
