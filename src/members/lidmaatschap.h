// Membership periods (Lidmschp): per person a run of periods with a begin date and an end date,
// empty while the period runs. Periods of one person never overlap and never end before they
// begin; only the latest may be open.
#pragma once

#include "platform/db/database.h"

#include <QDate>
#include <optional>
#include <vector>

namespace club {

struct Periode {
    QDate begin;
    QDate eind; // null while the period runs
    friend bool operator==(const Periode&, const Periode&) = default;
};

enum class PeriodeUitkomst {
    Gelukt,
    BeginBestaat,  // another period of the person begins on that day
    Onbekend,      // the period is not there
    BeginsVandaag, // the latest period began on the day of the new one
    NogOpen,       // the latest period has not ended
    Overlap,       // the period would share days with another one
    EindVoorBegin, // the end lies before the begin
};

// The person's periods, by begin date.
std::vector<Periode> LeesPerioden(db::Database& db, int speler);

// Whether `p` may stand beside the person's other periods (`behalve`: the begin date of the period
// that `p` replaces, which does not count).
PeriodeUitkomst ToetsPeriode(db::Database& db, int speler, const Periode& p, std::optional<QDate> behalve = {});

// A period from `begin` on, open: refused when the latest period began that day, runs still, or
// ends on or after `begin`.
PeriodeUitkomst VoegPeriodeToe(db::Database& db, int speler, const QDate& begin);

// The period that began on `oudeBegin` becomes `p`.
PeriodeUitkomst WijzigPeriode(db::Database& db, int speler, const QDate& oudeBegin, const Periode& p);

PeriodeUitkomst VerwijderPeriode(db::Database& db, int speler, const QDate& begin);

} // namespace club
