/*
 * Keeps one transaction open from construction until Bevestig commits it or Verwerp drops it, and
 * compares SQLite's running total of changed rows with its starting value to see whether anything
 * was written.
 */
#include "seizoenwerk.h"

#include "platform/db/database.h"
#include "platform/userinterface.h"

namespace club {

SeizoenWerk::SeizoenWerk(db::Database& db, UserInterface& ui) : db_(db), ui_(ui)
{
    try {
        wijzigingenBijBegin_ = db_.scalar(QStringLiteral("SELECT total_changes()")).toLongLong();
        werk_ = std::make_unique<db::Transaction>(db_);
    } catch (const db::DbError& e) {
        ui_.message(MessageKind::Error, e.message());
    }
}

// Defined here because the header only forward-declares Transaction, and unique_ptr needs the
// complete type to delete it.
SeizoenWerk::~SeizoenWerk() = default;

bool SeizoenWerk::Gewijzigd() const
{
    try {
        return werk_ && db_.scalar(QStringLiteral("SELECT total_changes()")).toLongLong() != wijzigingenBijBegin_;
    } catch (const db::DbError&) {
        return true; // unknown: ask rather than lose
    }
}

bool SeizoenWerk::Bevestig(const QString& melding)
{
    if (!werk_)
        return true;
    try {
        werk_->commit();
    } catch (const db::DbError& e) {
        ui_.message(MessageKind::Error, melding.arg(e.message()));
        return false;
    }
    // Reached only after a successful commit; a failed one leaves werk_ set, so Bevestig or
    // Verwerp can still follow.
    werk_.reset();
    return true;
}

void SeizoenWerk::Verwerp()
{
    werk_.reset();
}

} // namespace club
