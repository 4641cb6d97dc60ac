// The names of a competition's cycles as stored (CyclusGeg: one row per season, competition and
// cycle). Every subsystem that shows a cycle's name reads it here.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QStringList>

namespace club {

// Cycle names of a competition: names 1..aantal ("" for a cycle without a row).
QStringList LeesCyclusnamen(db::Database& db, int jaar, int groep, int aantal);
// The name of one cycle; empty without a row.
QString LeesCyclusnaam(db::Database& db, int jaar, int groep, int cyclus);
// Writes cycles 1..namen.size() (also empty names), names cut to 60; rows of higher cycles stay.
void SlaCyclusnamenOp(db::Database& db, int jaar, int groep, const QStringList& namen);

} // namespace club
