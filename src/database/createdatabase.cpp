// Creating the schema of a new database and filling it.
#include "schema.h"

#include "app/texts/tekstbestanden.h"

namespace club {

void CreateDataBase(db::Database& db, const QString& programmaMap)
{
    db::Transaction t(db);
    schema::CreateSchema(db);
    VulTekstTabel(db, programmaMap + QStringLiteral("Teksten.xml"), true);
    VulLijstTabellen(db, programmaMap + QStringLiteral("Lijsten.xml"), true);
    t.commit();
}

} // namespace club
