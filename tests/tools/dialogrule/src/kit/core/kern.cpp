// A core file outside a ui/ folder: its SQL and its catch are its own (this file is read, never built).
#include "platform/db/database.h"

bool SlaOp(db::Database& db)
{
    try {
        db.exec(QStringLiteral("Delete From RndUitsl Where Jaar = :j"));
    } catch (const db::DbError&) {
        return false;
    }
    return true;
}
