#include "competitieteams.h"

#include "platform/db/database.h"

namespace club {

QString TeamsTabel(const QString& alias)
{
    return QStringLiteral("CompetitieTeams ") + alias;
}

QString OpTeamNaam(const QString& alias)
{
    return db::byName(alias.isEmpty() ? QStringLiteral("TeamNaam") : alias + QStringLiteral(".TeamNaam"));
}

QString TeamJoin(const QString& teamKolom, bool links, const QString& alias)
{
    return (links ? QStringLiteral(" LEFT JOIN ") : QStringLiteral(" JOIN ")) + TeamsTabel(alias) + QStringLiteral(" ON ")
        + alias + QStringLiteral(".Teamnummer = ") + teamKolom + QStringLiteral(" ");
}

} // namespace club
