#include "competitieteams.h"

namespace club {

QString TeamsTabel(const QString& alias)
{
    return QStringLiteral("CompetitieTeams ") + alias;
}

QString TeamJoin(const QString& teamKolom, bool links, const QString& alias)
{
    return (links ? QStringLiteral(" LEFT JOIN ") : QStringLiteral(" JOIN ")) + TeamsTabel(alias) + QStringLiteral(" ON ")
        + alias + QStringLiteral(".Teamnummer = ") + teamKolom + QStringLiteral(" ");
}

} // namespace club
