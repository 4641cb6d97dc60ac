// Transactions as savepoints, so that they nest.
#include "connection.h"
#include "database.h"

namespace club::db {

namespace {

// The name of the savepoint of a transaction at depth `diepte` (1: the outermost).
QString SavepointNaam(int diepte)
{
    return QStringLiteral("tm_sp_%1").arg(diepte);
}

} // namespace

Transaction::Transaction(Database& db) : db_(db), name_(db.enterSavepoint()), begint_(!db.inTransaction())
{
    try {
        db_.exec(QStringLiteral("SAVEPOINT ") + name_);
    } catch (...) {
        db_.leaveSavepoint();
        throw;
    }
}

Transaction::~Transaction()
{
    if (done_)
        return;
    if (db_.isOpen()) {
        try {
            // Undone to the savepoint and released, the outermost one would end its transaction with a commit
            // of nothing, which still counts as a change of the file.
            if (begint_ && db_.inTransaction()) {
                db_.exec(QStringLiteral("ROLLBACK"));
            } else {
                db_.exec(QStringLiteral("ROLLBACK TO ") + name_);
                db_.exec(QStringLiteral("RELEASE ") + name_);
            }
        } catch (const DbError&) {
            // Nothing more can be undone; the caller is already leaving through an error.
        }
    }
    db_.leaveSavepoint();
}

void Transaction::commit()
{
    db_.exec(QStringLiteral("RELEASE ") + name_);
    done_ = true;
    db_.leaveSavepoint();
}

// Savepoints are named by their depth, so the few names recur and their statements stay prepared.
QString Database::enterSavepoint()
{
    return SavepointNaam(++savepointDepth_);
}

bool Database::inTransaction() const
{
    return conn_ && conn_->handle && sqlite3_get_autocommit(conn_->handle) == 0;
}

void Database::leaveSavepoint()
{
    if (savepointDepth_ > 0)
        --savepointDepth_;
}

} // namespace club::db
