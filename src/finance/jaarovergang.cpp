#include "jaarovergang.h"

#include "finance/tabellen/jaarovergang.h"
#include "members/tabellen/boekenovergang.h"
#include "tekst/finance.h"

#include <QStringList>
#include <set>

namespace club::financien {

std::vector<int> DraagDoor(db::Database& db, int jaar, const QDate& vandaag)
{
    const LedenOvergang leden = BoekenLedenOvergang(db);
    std::vector<int> uit;
    std::set<int> gezien{jaar};
    std::vector<int> rij{jaar};
    while (!rij.empty()) {
        const int van = rij.front();
        rij.erase(rij.begin());
        for (const int naar : SeizoenenUit(db, van)) {
            // A season made from one made from itself (a season deleted and made again) ends the chain.
            if (!gezien.insert(naar).second)
                continue;
            if (DraagOver(db, van, naar, leden, vandaag).Gewijzigd()) {
                uit.push_back(naar);
                rij.push_back(naar);
            }
        }
    }
    return uit;
}

void MeldDoorgedragen(const Omgeving& kern, const std::vector<int>& seizoenen)
{
    if (seizoenen.empty())
        return;
    QStringList jaren;
    for (const int j : seizoenen)
        jaren << QString::number(j);
    kern.ui.message(MessageKind::Information, kern.Bericht(tekst::Woorden::Doorgedragen).arg(jaren.join(QStringLiteral(", "))));
}

} // namespace club::financien
