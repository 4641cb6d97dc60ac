#include "teamronden.h"

namespace club::bond {

namespace teamrondensql {

int HoogsteRondeVanPoule(db::Database& db, const QString& sql, int jaar, int poule)
{
    const QVariant v = db.scalar(sql, {{QStringLiteral("DefJaar"), jaar}, {QStringLiteral("DefPoule"), poule}});
    return v.isNull() ? 0 : v.toInt();
}

} // namespace teamrondensql

int HoogsteIngedeeldeTeamRonde(db::Database& db, int jaar, int poule)
{
    return teamrondensql::HoogsteRondeVanPoule(
        db, QStringLiteral("SELECT MAX(Ronde) FROM TeamIndg WHERE Jaar = :DefJaar AND Poule = :DefPoule"), jaar, poule);
}

int HoogsteIngevoerdeTeamRonde(db::Database& db, int jaar, int poule)
{
    return teamrondensql::HoogsteRondeVanPoule(db,
                                               QStringLiteral("SELECT MAX(Ronde) FROM TmUitsl WHERE Jaar = :DefJaar AND Poule = :DefPoule "
                                                              "AND COALESCE(GeenUitslag, 0) = 0"),
                                               jaar, poule);
}

} // namespace club::bond
