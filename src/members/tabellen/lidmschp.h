// The membership periods as stored (Lidmschp): per person a begin date and an end date, empty while
// the period runs. The rules on them are in members/lidmaatschap.h.
#pragma once

#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <map>
#include <vector>

namespace club {

struct Periode {
    QDate begin;
    QDate eind; // null while the period runs
    friend bool operator==(const Periode&, const Periode&) = default;
};

// The person's periods, by begin date.
std::vector<Periode> LeesPerioden(db::Database& db, int speler);
// Every person's periods, by person and begin date, in one query.
std::map<int, std::vector<Periode>> LeesAllePerioden(db::Database& db);

// The rows of one period: added open, changed, removed (false when there was none).
void VoegPeriodeRijToe(db::Database& db, int speler, const QDate& begin);
void WijzigPeriodeRij(db::Database& db, int speler, const QDate& oudeBegin, const Periode& p);
bool VerwijderPeriodeRij(db::Database& db, int speler, const QDate& begin);

// The person's periods become `perioden` (inside the caller's transaction).
void VervangPerioden(db::Database& db, int speler, const std::vector<Periode>& perioden);

// The earliest period of the person that has no end ends on `eind`; nothing when none is open.
void SluitOpenPeriode(db::Database& db, int speler, const QDate& eind);

} // namespace club
