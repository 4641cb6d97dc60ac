// The day books of the season for the booking menu.
#include "boekingsitems.h"

#include "finance/tabellen/boeken.h"

namespace club {

QString BoekingsCaption(int nummer, const QString& omschrijving)
{
    return QStringLiteral("%1 &%2").arg(nummer, 2).arg(omschrijving);
}

std::vector<BoekingsItem> BoekingsItems(db::Database& db, int jaar)
{
    std::vector<BoekingsItem> items;
    for (const auto& [nummer, omschrijving] : financien::DagboekNamen(db, jaar))
        items.push_back({nummer, BoekingsCaption(nummer, omschrijving)});
    return items;
}

} // namespace club
