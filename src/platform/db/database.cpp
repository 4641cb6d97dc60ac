// The database file: opened to be written or read alone, closed, compacted and copied; and SQLite's failures in the
// data layer's words.
#include "connection.h"
#include "database.h"

#include "platform/folders.h"
#include "platform/utils.h"

#include <QFile>
#include <QFileInfo>

namespace club::db {

ErrorKind errorKindOf(int sqliteCode)
{
    // Extended codes carry the primary code in their low byte.
    switch (sqliteCode) {
    case 1555: // SQLITE_CONSTRAINT_PRIMARYKEY
    case 2067: // SQLITE_CONSTRAINT_UNIQUE
        return ErrorKind::KeyViolation;
    default:
        break;
    }
    switch (sqliteCode & 0xff) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return ErrorKind::Busy;
    case 8:  // SQLITE_READONLY (also a folder that refuses the journal)
        return ErrorKind::ReadOnly;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return ErrorKind::NotADatabase;
    case 13: // SQLITE_FULL (also the journal that finds no room)
        return ErrorKind::Full;
    case 3:  // SQLITE_PERM
    case 10: // SQLITE_IOERR
    case 14: // SQLITE_CANTOPEN
        return ErrorKind::Open;
    default:
        return ErrorKind::Sql;
    }
}

QString errorText(sqlite3* h)
{
    return h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("out of memory");
}

QString errorText(const Connection& c, int code)
{
    if ((code & 0xff) == SQLITE_READONLY && !c.readOnly.isEmpty())
        return c.readOnly;
    if ((code & 0xff) == SQLITE_FULL && !c.full.isEmpty())
        return c.full;
    // SQLITE_LOCKED is a conflict inside this connection (a table dropped while it is read), no other program.
    if ((code & 0xff) == SQLITE_BUSY && !c.busy.isEmpty())
        return c.busy;
    return errorText(c.handle);
}

[[noreturn]] void fail(const Connection& c, int code, const QString& sql)
{
    throw DbError(errorKindOf(code), errorText(c, code), sql.simplified());
}

// ---------------------------------------------------------------------------------------------
// The connection

void Connection::close()
{
    for (Statement* s : statements)
        s->finalize();
    statements.clear();
    if (handle)
        sqlite3_close_v2(handle);
    handle = nullptr;
}

std::shared_ptr<Connection> Verbinding(sqlite3* h, int busyTimeout)
{
    sqlite3_busy_timeout(h, busyTimeout);
    sqlite3_extended_result_codes(h, 1);
    addNameCollation(h);
    auto c = std::make_shared<Connection>();
    c->handle = h;
    sqlite3_set_authorizer(h, &Connection::authorize, c.get());
    return c;
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

Database::Database() = default;

Database::~Database()
{
    close();
}

void Database::requireOpen() const
{
    if (!isOpen())
        throw DbError(ErrorKind::Open, QStringLiteral("No database is open"));
}

bool Database::isOpen() const
{
    return conn_ && conn_->handle;
}

bool Database::isWritable(const QString& path)
{
    const QFileInfo fi(path);
    return IsWritable(fi.absoluteFilePath()) && IsWritable(fi.absolutePath());
}

bool Database::isReadOnly() const
{
    return isOpen() && !conn_->readOnly.isEmpty();
}

void Database::requireWritable() const
{
    if (isReadOnly())
        throw DbError(ErrorKind::ReadOnly, conn_->readOnly);
}

namespace {

const QString EngelsAlleenLezen = QStringLiteral("The database file %1 is read-only: no change can be saved.");
const QString EngelsVol = QStringLiteral("The disk that holds the database %1 is full.");
const QString EngelsBezet = QStringLiteral("The database %1 is in use by another program, which keeps it locked.");

QString OfEngels(const QString& woorden, const QString& engels)
{
    return woorden.isEmpty() ? engels : woorden;
}

} // namespace

void Database::setMessage(ErrorKind kind, const QString& message)
{
    switch (kind) {
    case ErrorKind::ReadOnly:
        readOnlyMessage_ = message;
        break;
    case ErrorKind::Full:
        fullMessage_ = message;
        break;
    case ErrorKind::Busy:
        busyMessage_ = message;
        break;
    default:
        return;
    }
    if (isOpen())
        applyMessages();
}

void Database::applyMessages()
{
    if (!conn_->readOnly.isEmpty())
        conn_->readOnly = MetWaarde(OfEngels(readOnlyMessage_, EngelsAlleenLezen), path_);
    conn_->full = MetWaarde(OfEngels(fullMessage_, EngelsVol), path_);
    conn_->busy = MetWaarde(OfEngels(busyMessage_, EngelsBezet), path_);
}

void Database::setBusyTimeout(int milliseconds)
{
    busyTimeout_ = milliseconds;
    if (isOpen())
        sqlite3_busy_timeout(conn_->handle, milliseconds);
}

void Database::open(const QString& path, bool create, Access access)
{
    close();
    const QFileInfo fi(path);
    if (!fi.exists() && !create)
        throw DbError(ErrorKind::Open, QStringLiteral("The database file %1 does not exist").arg(path));
    if (fi.exists() && !fi.isFile())
        throw DbError(ErrorKind::Open, QStringLiteral("%1 is not a file").arg(path));
    // SQLite would make a new file readable by everyone; the database holds passwords. An empty
    // file is a valid empty database to SQLite.
    if (!fi.exists())
        CreatePrivateFile(path);
    // A file this process may not write is read alone from the start: a write then fails before it begins, with
    // words that say why, and SQLite keeps no journal beside a file it could not write back.
    const bool readOnly = access == Access::ReadOnly || !isWritable(path);
    sqlite3* h = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &h,
                                   (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
                                       | SQLITE_OPEN_PRIVATECACHE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        const QString why = errorText(h);
        sqlite3_close_v2(h);
        const ErrorKind kind = errorKindOf(rc);
        throw DbError(kind == ErrorKind::Sql ? ErrorKind::Open : kind, QStringLiteral("Cannot open %1: %2").arg(path, why));
    }
    conn_ = Verbinding(h, busyTimeout_);
    path_ = path;
    if (readOnly)
        conn_->readOnly = EngelsAlleenLezen;
    applyMessages();
    // Reading the schema is the first access to the file: a file that is not a database, and one
    // that another program holds locked, fail here.
    sqlite3_stmt* s = nullptr;
    int code = sqlite3_prepare_v2(h, "SELECT count(*) FROM sqlite_master", -1, &s, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(s);
        if (code == SQLITE_ROW || code == SQLITE_DONE)
            code = SQLITE_OK;
    }
    const QString why = code == SQLITE_OK ? QString() : errorText(h);
    sqlite3_finalize(s);
    if (code != SQLITE_OK) {
        close();
        const ErrorKind kind = errorKindOf(code);
        if (kind == ErrorKind::Busy)
            throw DbError(kind, QStringLiteral("%1 is locked by another program: %2").arg(path, why));
        if (kind == ErrorKind::Open || kind == ErrorKind::ReadOnly)
            throw DbError(kind, QStringLiteral("Cannot read %1: %2").arg(path, why));
        throw DbError(ErrorKind::NotADatabase, QStringLiteral("%1 is not a database: %2").arg(path, why));
    }
    sqlite3_exec(h, "PRAGMA foreign_keys=OFF", nullptr, nullptr, nullptr);
}

void Database::close()
{
    invalidate();
    if (conn_)
        conn_->close();
    conn_.reset();
    path_.clear();
    savepointDepth_ = 0;
}

void Database::invalidate()
{
    defs_.clear();
    if (conn_)
        conn_->described.clear();
    statements_.clear();
    plans_.clear();
}

// ---------------------------------------------------------------------------------------------
// Compaction and the backup copy

void Database::vacuum()
{
    exec(QStringLiteral("VACUUM"));
}

QString Database::backupPartFile(const QString& file)
{
    const QFileInfo target(file);
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".part");
}

void Database::backupTo(const QString& file)
{
    requireOpen();
    const QFileInfo target(file);
    const QFileInfo source(path_);
    // Compare real paths: another spelling or a link to the database must not be written over it.
    const QString targetDir = QFileInfo(target.absolutePath()).canonicalFilePath();
    if (targetDir.isEmpty())
        throw DbError(ErrorKind::Open, QStringLiteral("The backup folder %1 does not exist").arg(target.absolutePath()));
    // The name in its folder, never where a link under that name points: the copy replaces such a link.
    const QString targetReal = targetDir + QLatin1Char('/') + target.fileName();
    if (targetReal == source.canonicalFilePath() || (target.exists() && target.canonicalFilePath() == source.canonicalFilePath()))
        throw DbError(ErrorKind::Open, QStringLiteral("The backup %1 would overwrite the database itself").arg(file));
    const QString temp = backupPartFile(targetReal);
    QFile::remove(temp);
    // VACUUM INTO accepts an empty file: made first, so that the copy is private from its first byte.
    if (!CreatePrivateFile(temp))
        throw DbError(ErrorKind::Open, QStringLiteral("Cannot create %1").arg(temp));
    try {
        exec(QStringLiteral("VACUUM INTO :file"), {{QStringLiteral("file"), temp}});
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    QString error;
    if (!ReplaceDurably(temp, targetReal, &error)) {
        QFile::remove(temp);
        throw DbError(ErrorKind::Open, QStringLiteral("Cannot write the backup %1: %2").arg(file, error));
    }
}

} // namespace club::db
