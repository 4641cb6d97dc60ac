// A private copy of the database file in memory, standing in for the file while a job changes what it reads.
#include "connection.h"
#include "database.h"

#include <utility>

namespace club::db {

PrivateCopy::PrivateCopy(Database& db) : db_(db)
{
    db.requireOpen();
    if (!db.traces_.empty())
        throw DbError(ErrorKind::Sql, QStringLiteral("A private copy of %1 cannot be made while its writes are traced").arg(db.path_));
    sqlite3* h = nullptr;
    int rc = sqlite3_open_v2(":memory:", &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_PRIVATECACHE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK) {
        // The backup reads the file as the connection sees it, in one read transaction of its own where none is open.
        sqlite3_backup* b = sqlite3_backup_init(h, "main", db.conn_->handle, "main");
        if (!b) {
            rc = sqlite3_errcode(h);
        } else {
            const int stap = sqlite3_backup_step(b, -1);
            rc = sqlite3_backup_finish(b); // the failure of the step, where it failed
            if (rc == SQLITE_OK && stap != SQLITE_DONE)
                rc = stap;
        }
    }
    if (rc != SQLITE_OK) {
        const QString why = errorText(h);
        sqlite3_close_v2(h);
        throw DbError(errorKindOf(rc) == ErrorKind::Sql ? ErrorKind::Open : errorKindOf(rc),
                      QStringLiteral("Cannot make a private copy of %1: %2").arg(db.path_, why));
    }
    std::shared_ptr<Connection> kopie = Verbinding(h, db.busyTimeout_);
    sqlite3_exec(h, "PRAGMA foreign_keys=OFF", nullptr, nullptr, nullptr);
    // The statements and plans of the file stay prepared on its connection, for when it comes back.
    file_ = std::exchange(db.conn_, std::move(kopie));
    statements_ = std::exchange(db.statements_, {});
    plans_ = std::exchange(db.plans_, {});
    defs_ = std::exchange(db.defs_, {});
}

PrivateCopy::~PrivateCopy()
{
    db_.invalidate();
    if (db_.conn_)
        db_.conn_->close();
    db_.conn_ = std::move(file_);
    db_.statements_ = std::move(statements_);
    db_.plans_ = std::move(plans_);
    db_.defs_ = std::move(defs_);
}

} // namespace club::db
