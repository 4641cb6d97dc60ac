// The dates and descriptions of a competition's rounds as stored (Rondedat: one row per season,
// competition and round). Typed reads and writes for every subsystem outside the results core.
#pragma once

#include "app/records/fields.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace club {

// ---- The owner's fragment ----------------------------------------------------------------------

// A list query of another subsystem that joins the rounds' dates takes this table for its FROM or
// JOIN clause ("Rondedat d") and never names the table.
QString RondeDatumTabel(const QString& alias = QStringLiteral("d"));

// ---- Rows --------------------------------------------------------------------------------------

// A round's date and description as an editor edits them (the pairing dialog's two boxes).
struct RondeKop {
    QDate Datum;
    QString RondeOmschrijving;
};
// Their fields: a date that does not read is refused with the pairing dialog's message of an invalid
// date, the description holds what its column holds.
template <>
const FieldTable<RondeKop>& fieldsOf<RondeKop>();

struct RondeDatumRij {
    int Ronde = 0;
    QDate Datum; // invalid when the round has no date
    QString RondeOmschrijving;
};

// The row of round `ronde`; nullopt when there is none.
std::optional<RondeDatumRij> ZoekRondeDatum(db::Database& db, int jaar, int groep, int ronde);
// Every row of the competition.
std::vector<RondeDatumRij> RondeDatums(db::Database& db, int jaar, int groep);
// The dates of rounds `van` to `tot` that have a row, by round.
std::map<int, QDate> RondeDatumsTussen(db::Database& db, int jaar, int groep, int van, int tot);
// Stores the date and description of round `ronde`, over its row or as a new one.
void SchrijfRondeDatum(db::Database& db, int jaar, int groep, int ronde, const QDate& datum, const QString& omschrijving);
// The row of round `ronde` goes.
void VerwijderRondeDatum(db::Database& db, int jaar, int groep, int ronde);

} // namespace club
