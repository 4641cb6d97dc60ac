// The day books of the season for the booking menu.
#include "boekingsitems.h"

#include "app/state/programma.h"
#include "finance/tabellen/boeken.h"

namespace club {

QString BoekingsCaption(int nummer, const QString& omschrijving)
{
    return QStringLiteral("%1 &%2").arg(nummer, 2).arg(omschrijving);
}

std::vector<BoekingsItem> BoekingsItems(Programma& p)
{
    std::vector<BoekingsItem> items;
    for (const auto& [nummer, omschrijving] : financien::DagboekNamen(p.db, p.sel.HuidigJaar))
        items.push_back({nummer, BoekingsCaption(nummer, omschrijving)});
    return items;
}

} // namespace club
