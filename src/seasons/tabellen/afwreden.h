// The absence reasons of a competition as stored (AfwReden): the own reasons numbered 1..9999 and
// the values per club team and board from 10001 on (app/records/competitiecodes.h). The rules on
// them are in seasons/afwezigheid.h.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <optional>
#include <vector>

namespace club {

struct AfwReden {
    int RedenNr = 0;
    QString Omschrijving;
    double Punten = 0; // points (Swiss) or a whole factor (Keizer, Alkmaar)
    friend bool operator==(const AfwReden&, const AfwReden&) = default;
};

// Every reason row of competition `groep` of season `jaar` (own and team/board), by number.
std::vector<AfwReden> AlleAfwRedenen(db::Database& db, int jaar, int groep);

// The reason numbered `nr`; nullopt when there is none.
std::optional<AfwReden> ZoekAfwReden(db::Database& db, int jaar, int groep, int nr);
// Reason `a` of competition `groep` of season `jaar` is stored: over the row of its number or as a new one.
void SchrijfAfwReden(db::Database& db, int jaar, int groep, const AfwReden& a);

} // namespace club
