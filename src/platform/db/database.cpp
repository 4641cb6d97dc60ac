// The data layer over SQLite through Qt SQL.
#include "database.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

#include "platform/folders.h"
#include "platform/format.h"
#include <limits>

namespace club::db {

namespace {

QAtomicInteger<int> connectionCounter;

QString quoted(const QString& identifier)
{
    QString s = identifier;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// SQLite index names are global to a database file, while the schema names indexes per table
// ("RangNrIndex" in three tables), so each index is stored as "<table>_<name>".
QString storedIndexName(const QString& table, const QString& index)
{
    return table + QLatin1Char('_') + index;
}

ErrorKind kindOf(const QSqlError& e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    return ok ? errorKindOf(code) : ErrorKind::Sql;
}

QString errorText(const QSqlError& e)
{
    return e.databaseText().isEmpty() ? e.text() : e.databaseText();
}

[[noreturn]] void fail(const QSqlError& e, const QString& sql)
{
    throw DbError(kindOf(e), errorText(e), sql.simplified());
}

// The form in which a value is bound to a statement.
QVariant toBindable(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QVariant();
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    default: break;
    }
    if (v.canConvert<Currency>() && v.typeId() == QMetaType::fromType<Currency>().id())
        return QVariant::fromValue<qlonglong>(v.value<Currency>().units);
    return v;
}

bool isIntegral(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace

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
    case 3:  // SQLITE_PERM
    case 10: // SQLITE_IOERR
    case 13: // SQLITE_FULL
    case 14: // SQLITE_CANTOPEN
        return ErrorKind::Open;
    default:
        return ErrorKind::Sql;
    }
}

// ---------------------------------------------------------------------------------------------
// Query

Query::Query(Database& db, const QString& sql) : db_(&db), sql_(sql)
{
    db.requireOpen();
    q_ = db.prepared(sql);
}

Query::Query(Query&&) noexcept = default;
Query& Query::operator=(Query&&) noexcept = default;
Query::~Query()
{
    if (q_)
        q_->finish();
}

Query& Query::bind(const QString& name, const QVariant& value)
{
    q_->bindValue(name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name, toBindable(value));
    return *this;
}

Query& Query::exec()
{
    if (!q_->exec())
        fail(q_->lastError(), sql_);
    executed_ = true;
    cols_.reset();
    return *this;
}

bool Query::next()
{
    if (!executed_)
        exec();
    if (!q_->next())
        return false;
    if (!cols_) {
        const QSqlRecord rec = q_->record();
        QStringList names;
        for (int i = 0; i < rec.count(); ++i)
            names << rec.fieldName(i);
        cols_ = std::make_shared<const Columns>(names);
    }
    return true;
}

static Row rowFrom(const std::shared_ptr<const Columns>& cols, QSqlQuery& q)
{
    std::vector<QVariant> values;
    values.reserve(size_t(cols->count()));
    for (int i = 0; i < cols->count(); ++i)
        values.push_back(q.value(i));
    return Row(cols, std::move(values));
}

Row Query::row() const
{
    return rowFrom(cols_, *q_);
}

std::vector<Row> Query::all()
{
    std::vector<Row> rows;
    while (next())
        rows.push_back(row());
    q_->finish();
    return rows;
}

QVariant Query::scalar()
{
    QVariant v;
    if (next())
        v = q_->value(0);
    q_->finish();
    return v;
}

int Query::rowsAffected() const
{
    return q_->numRowsAffected();
}

// ---------------------------------------------------------------------------------------------
// Transaction

Transaction::Transaction(Database& db) : db_(db), name_(db.enterSavepoint())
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
            db_.exec(QStringLiteral("ROLLBACK TO ") + name_);
            db_.exec(QStringLiteral("RELEASE ") + name_);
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

// ---------------------------------------------------------------------------------------------
// Database

Database::Database() : conn_(QStringLiteral("tm_db_%1").arg(connectionCounter.fetchAndAddRelaxed(1))) {}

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
    return QSqlDatabase::contains(conn_) && QSqlDatabase::database(conn_, false).isOpen();
}

void Database::open(const QString& path, bool create)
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
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout_));
        if (!db.open()) {
            const QSqlError err = db.lastError();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(conn_);
            const ErrorKind kind = kindOf(err);
            throw DbError(kind == ErrorKind::Sql ? ErrorKind::Open : kind,
                          QStringLiteral("Cannot open %1: %2").arg(path, errorText(err)));
        }
    }
    path_ = path;
    // Reading the schema is the first access to the file: a file that is not a database, and one
    // that another program holds locked, fail here.
    QSqlQuery q(QSqlDatabase::database(conn_, false));
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QSqlError err = q.lastError();
        q = QSqlQuery();
        close();
        const ErrorKind kind = kindOf(err);
        if (kind == ErrorKind::Busy)
            throw DbError(kind, QStringLiteral("%1 is locked by another program: %2").arg(path, errorText(err)));
        if (kind == ErrorKind::Open || kind == ErrorKind::ReadOnly)
            throw DbError(kind, QStringLiteral("Cannot read %1: %2").arg(path, errorText(err)));
        throw DbError(ErrorKind::NotADatabase, QStringLiteral("%1 is not a database: %2").arg(path, errorText(err)));
    }
    q.finish();
    q.exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
}

void Database::close()
{
    defs_.clear();
    statements_.clear();
    if (QSqlDatabase::contains(conn_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(conn_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(conn_);
    }
    path_.clear();
    savepointDepth_ = 0;
}

std::shared_ptr<QSqlQuery> Database::prepared(const QString& sql)
{
    auto make = [&] {
        auto q = std::make_shared<QSqlQuery>(QSqlDatabase::database(conn_, false));
        q->setForwardOnly(true);
        if (!q->prepare(sql))
            fail(q->lastError(), sql);
        return q;
    };
    // Statements built from changing texts would make the cache grow without end.
    if (statements_.size() > 1000)
        statements_.clear();
    auto it = statements_.find(sql);
    if (it == statements_.end())
        it = statements_.insert(sql, make());
    // A statement still walked by another Query (a nested use of the same text) is not shared.
    if (it->use_count() > 1)
        return make();
    return *it;
}

// Savepoints are named by their depth, so the few names recur and their statements stay prepared.
QString Database::enterSavepoint()
{
    return QStringLiteral("tm_sp_%1").arg(++savepointDepth_);
}

void Database::leaveSavepoint()
{
    if (savepointDepth_ > 0)
        --savepointDepth_;
}

Query Database::query(const QString& sql)
{
    return Query(*this, sql);
}

int Database::exec(const QString& sql, const Values& params)
{
    Query q(*this, sql);
    for (const auto& [n, v] : params)
        q.bind(n, v);
    q.exec();
    return q.rowsAffected();
}

QVariant Database::scalar(const QString& sql, const Values& params)
{
    Query q(*this, sql);
    for (const auto& [n, v] : params)
        q.bind(n, v);
    return q.scalar();
}

const TableDef& Database::cachedDef(const QString& table) const
{
    const QString key = table.toLower();
    auto it = defs_.find(key);
    if (it == defs_.end())
        it = defs_.insert(key, describe(table));
    return *it;
}

QVariant Database::checkValue(const QString& table, const FieldDef& f, const QVariant& value) const
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    auto bad = [&](const QString& why) -> DbError {
        return DbError(ErrorKind::Value, QStringLiteral("Field %1.%2 (%3): %4")
                                             .arg(table, f.name, QLatin1String(fieldTypeName(f.type)), why));
    };
    auto integer = [&](qint64 lo, qint64 hi) -> QVariant {
        qint64 n = 0;
        if (isIntegral(value) || value.typeId() == QMetaType::Bool) {
            n = value.toLongLong();
        } else if (value.typeId() == QMetaType::Double) {
            const double d = value.toDouble();
            if (d != std::floor(d) || !std::isfinite(d))
                throw bad(QStringLiteral("%1 is not a whole number").arg(d));
            n = qint64(d);
        } else if (value.typeId() == QMetaType::QString) {
            bool ok = false;
            n = value.toString().trimmed().toLongLong(&ok);
            if (!ok)
                throw bad(QStringLiteral("\"%1\" is not a whole number").arg(value.toString()));
        } else {
            throw bad(QStringLiteral("a %1 is not a whole number").arg(QLatin1String(value.typeName())));
        }
        if (n < lo || n > hi)
            throw bad(QStringLiteral("%1 lies outside %2..%3").arg(n).arg(lo).arg(hi));
        return QVariant::fromValue<qlonglong>(n);
    };
    switch (f.type) {
    case FieldType::Short: return integer(-32768, 32767);
    case FieldType::Long: return integer(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    case FieldType::Byte: return integer(0, 255);
    case FieldType::YesNo:
        if (value.typeId() == QMetaType::Bool)
            return value.toBool() ? 1 : 0;
        if (isIntegral(value) && (value.toLongLong() == 0 || value.toLongLong() == 1))
            return value.toLongLong() ? 1 : 0;
        throw bad(QStringLiteral("\"%1\" is not a yes/no value").arg(value.toString()));
    case FieldType::Float: {
        bool ok = false;
        const double d = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
        if (!ok || !std::isfinite(d) || value.typeId() == QMetaType::QDate)
            throw bad(QStringLiteral("\"%1\" is not a number").arg(value.toString()));
        return RoundTo15Significant(d);
    }
    case FieldType::Currency:
        if (value.typeId() == QMetaType::fromType<Currency>().id())
            return QVariant::fromValue<qlonglong>(value.value<Currency>().units);
        if (isIntegral(value))
            return QVariant::fromValue<qlonglong>(value.toLongLong() * Currency::Scale);
        throw bad(QStringLiteral("an amount must be a Currency or a whole number, not %1").arg(QLatin1String(value.typeName())));
    case FieldType::Date:
        if (value.typeId() == QMetaType::QDate) {
            if (!value.toDate().isValid())
                return QVariant();
            return value.toDate().toString(Qt::ISODate);
        }
        if (value.typeId() == QMetaType::QString) {
            const QString s = value.toString();
            if (s.isEmpty())
                return QVariant();
            if (QDate::fromString(s, Qt::ISODate).isValid() && s.size() == 10)
                return s;
        }
        throw bad(QStringLiteral("\"%1\" is not a date").arg(value.toString()));
    case FieldType::Text: {
        if (value.typeId() != QMetaType::QString && !isIntegral(value))
            throw bad(QStringLiteral("a %1 is not a text").arg(QLatin1String(value.typeName())));
        const QString s = value.toString();
        if (s.size() > f.size)
            throw bad(QStringLiteral("\"%1\" is longer than %2 characters").arg(s).arg(f.size));
        return s;
    }
    case FieldType::Memo:
        if (value.typeId() != QMetaType::QString)
            throw bad(QStringLiteral("a %1 is not a text").arg(QLatin1String(value.typeName())));
        return value.toString();
    }
    return value;
}

namespace {
struct Bound {
    QStringList names;          // stored field names
    std::vector<QVariant> vals; // converted values
};
} // namespace

static Bound checked(const Database& db, const QString& table, const TableDef& def, const Values& values, bool check)
{
    Bound b;
    for (const auto& [name, v] : values) {
        const FieldDef* f = def.field(name);
        if (!f)
            throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 has no field %2").arg(def.name, name));
        b.names << f->name;
        b.vals.push_back(check ? db.checkValue(def.name, *f, v) : toBindable(v));
    }
    return b;
}

static QString whereClause(const Bound& w, int offset)
{
    if (w.names.isEmpty())
        return {};
    QStringList parts;
    for (int i = 0; i < w.names.size(); ++i)
        parts << (w.vals[size_t(i)].isNull() ? quoted(w.names[i]) + QStringLiteral(" IS NULL")
                                               : quoted(w.names[i]) + QStringLiteral(" = :p%1").arg(offset + i));
    return QStringLiteral(" WHERE ") + parts.join(QLatin1String(" AND "));
}

// Binds the values of a SET or VALUES list (every value) or of a WHERE clause (whose empty
// values were written as IS NULL and have no parameter).
static void bindAll(Query& q, const Bound& b, int offset, bool isWhere)
{
    for (int i = 0; i < b.names.size(); ++i)
        if (!isWhere || !b.vals[size_t(i)].isNull())
            q.bind(QStringLiteral("p%1").arg(offset + i), b.vals[size_t(i)]);
}

void Database::insertRow(const QString& table, const Values& values)
{
    const TableDef& def = cachedDef(table);
    const Bound b = checked(*this, table, def, values, true);
    QStringList params;
    for (int i = 0; i < b.names.size(); ++i)
        params << QStringLiteral(":p%1").arg(i);
    QStringList cols;
    for (const auto& n : b.names)
        cols << quoted(n);
    Query q(*this, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoted(def.name), cols.join(QLatin1Char(',')), params.join(QLatin1Char(','))));
    bindAll(q, b, 0, false);
    q.exec();
}

int Database::updateRows(const QString& table, const Values& where, const Values& values)
{
    if (values.empty())
        return 0;
    const TableDef& def = cachedDef(table);
    const Bound set = checked(*this, table, def, values, true);
    const Bound w = checked(*this, table, def, where, false);
    QStringList parts;
    for (int i = 0; i < set.names.size(); ++i)
        parts << quoted(set.names[i]) + QStringLiteral(" = :p%1").arg(i);
    const int off = int(set.names.size());
    Query q(*this, QStringLiteral("UPDATE %1 SET %2%3").arg(quoted(def.name), parts.join(QLatin1Char(',')), whereClause(w, off)));
    bindAll(q, set, 0, false);
    bindAll(q, w, off, true);
    q.exec();
    return q.rowsAffected();
}

int Database::deleteRows(const QString& table, const Values& where)
{
    const TableDef& def = cachedDef(table);
    const Bound w = checked(*this, table, def, where, false);
    Query q(*this, QStringLiteral("DELETE FROM %1%2").arg(quoted(def.name), whereClause(w, 0)));
    bindAll(q, w, 0, true);
    q.exec();
    return q.rowsAffected();
}

std::optional<Row> Database::findRow(const QString& table, const Values& where)
{
    const TableDef& def = cachedDef(table);
    const Bound w = checked(*this, table, def, where, false);
    Query q(*this, QStringLiteral("SELECT * FROM %1%2 LIMIT 1").arg(quoted(def.name), whereClause(w, 0)));
    bindAll(q, w, 0, true);
    if (q.next())
        return q.row();
    return std::nullopt;
}

bool Database::exists(const QString& table, const Values& where)
{
    return findRow(table, where).has_value();
}

int Database::count(const QString& table, const Values& where)
{
    const TableDef& def = cachedDef(table);
    const Bound w = checked(*this, table, def, where, false);
    Query q(*this, QStringLiteral("SELECT count(*) FROM %1%2").arg(quoted(def.name), whereClause(w, 0)));
    bindAll(q, w, 0, true);
    return q.scalar().toInt();
}

QStringList Database::tables() const
{
    requireOpen();
    QStringList names;
    QSqlQuery q(QSqlDatabase::database(conn_, false));
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid")))
        fail(q.lastError(), QStringLiteral("list tables"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QString Database::tableName(const QString& name) const
{
    requireOpen();
    QSqlQuery q(QSqlDatabase::database(conn_, false));
    q.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    q.addBindValue(name);
    if (!q.exec())
        fail(q.lastError(), QStringLiteral("find table"));
    return q.next() ? q.value(0).toString() : QString();
}

bool Database::hasTable(const QString& name) const
{
    return !tableName(name).isEmpty();
}

TableDef Database::describe(const QString& table) const
{
    const QString stored = tableName(table);
    if (stored.isEmpty())
        throw DbError(ErrorKind::Schema, QStringLiteral("There is no table %1").arg(table));
    TableDef def;
    def.name = stored;
    QSqlDatabase db = QSqlDatabase::database(conn_, false);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(stored))))
        fail(q.lastError(), QStringLiteral("describe ") + stored);
    while (q.next()) {
        FieldDef f;
        f.name = q.value(1).toString();
        if (!parseSqlType(q.value(2).toString(), f.type, f.size))
            throw DbError(ErrorKind::Schema, QStringLiteral("Field %1.%2 has an unknown type %3").arg(stored, f.name, q.value(2).toString()));
        def.fields.push_back(f);
    }
    QSqlQuery qi(db);
    if (!qi.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = '%1' AND sql IS NOT NULL ORDER BY rowid").arg(QString(stored).replace(QLatin1Char('\''), QLatin1String("''")))))
        fail(qi.lastError(), QStringLiteral("list indexes of ") + stored);
    const QString prefix = stored + QLatin1Char('_');
    while (qi.next()) {
        const QString name = qi.value(0).toString();
        IndexDef idx;
        idx.name = name.startsWith(prefix, Qt::CaseInsensitive) ? name.mid(prefix.size()) : name;
        QSqlQuery ql(db);
        ql.exec(QStringLiteral("PRAGMA index_list(%1)").arg(quoted(stored)));
        while (ql.next())
            if (ql.value(1).toString() == name)
                idx.unique = ql.value(2).toInt() != 0;
        QSqlQuery qx(db);
        if (!qx.exec(QStringLiteral("PRAGMA index_xinfo(%1)").arg(quoted(name))))
            fail(qx.lastError(), QStringLiteral("describe index ") + name);
        while (qx.next()) {
            if (qx.value(5).toInt() == 0) // not a key column
                continue;
            idx.fields << qx.value(2).toString();
            if (qx.value(3).toInt() != 0)
                idx.descending = true;
        }
        if (idx.name.compare(QLatin1String("Primary"), Qt::CaseInsensitive) == 0)
            def.indexes.insert(def.indexes.begin(), idx);
        else
            def.indexes.push_back(idx);
    }
    return def;
}

QStringList Database::indexes(const QString& table) const
{
    QStringList names;
    for (const auto& i : describe(table).indexes)
        names << i.name;
    return names;
}

QString createTableSql(const TableDef& def)
{
    QStringList cols;
    for (const auto& f : def.fields)
        cols << quoted(f.name) + QLatin1Char(' ') + sqlType(f);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(def.name), cols.join(QLatin1String(", ")));
}

QString createIndexSql(const QString& table, const IndexDef& index)
{
    const bool primary = index.name.compare(QLatin1String("Primary"), Qt::CaseInsensitive) == 0;
    QStringList cols;
    for (const auto& f : index.fields)
        cols << quoted(f) + (primary ? QString() : QStringLiteral(" COLLATE NOCASE"))
                    + (index.descending ? QStringLiteral(" DESC") : QString());
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), quoted(storedIndexName(table, index.name)),
             quoted(table), cols.join(QLatin1String(", ")));
}

void Database::createTable(const TableDef& def)
{
    if (hasTable(def.name))
        throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 exists already").arg(def.name));
    Transaction t(*this);
    exec(createTableSql(def));
    for (const auto& idx : def.indexes)
        exec(createIndexSql(def.name, idx));
    t.commit();
    invalidate();
}

void Database::dropTable(const QString& table)
{
    const QString stored = tableName(table);
    if (stored.isEmpty())
        throw DbError(ErrorKind::Schema, QStringLiteral("There is no table %1").arg(table));
    exec(QStringLiteral("DROP TABLE %1").arg(quoted(stored)));
    invalidate();
}

void Database::createIndex(const QString& table, const IndexDef& index)
{
    const TableDef def = describe(table);
    for (const auto& f : index.fields)
        if (!def.field(f))
            throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 has no field %2").arg(def.name, f));
    exec(createIndexSql(def.name, index));
    invalidate();
}

void Database::dropIndex(const QString& table, const QString& indexName)
{
    const TableDef def = describe(table);
    const IndexDef* idx = def.index(indexName);
    if (!idx)
        throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 has no index %2").arg(def.name, indexName));
    exec(QStringLiteral("DROP INDEX %1").arg(quoted(storedIndexName(def.name, idx->name))));
    invalidate();
}

void Database::addColumn(const QString& table, const FieldDef& field)
{
    const TableDef def = describe(table);
    if (def.field(field.name))
        throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 has a field %2 already").arg(def.name, field.name));
    exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(quoted(def.name), quoted(field.name), sqlType(field)));
    invalidate();
}

void Database::dropColumn(const QString& table, const QString& field)
{
    TableDef def = describe(table);
    if (!def.field(field))
        throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 has no field %2").arg(def.name, field));
    std::erase_if(def.fields, [&](const FieldDef& f) { return f.name.compare(field, Qt::CaseInsensitive) == 0; });
    // An index over the dropped field goes with it.
    std::erase_if(def.indexes, [&](const IndexDef& i) { return i.fields.contains(field, Qt::CaseInsensitive); });
    rebuild(def.name, def, {});
}

void Database::alterColumn(const QString& table, const FieldDef& field)
{
    TableDef def = describe(table);
    bool found = false;
    for (auto& f : def.fields)
        if (f.name.compare(field.name, Qt::CaseInsensitive) == 0) {
            f.type = field.type;
            f.size = field.size;
            found = true;
        }
    if (!found)
        throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 has no field %2").arg(def.name, field.name));
    rebuild(def.name, def, {});
}

// SQLite alters little in place: the table is copied into a new one of the wanted shape, the
// old one dropped and the new one renamed, all in one transaction.
void Database::rebuild(const QString& table, TableDef newDef, const QHash<QString, QString>&)
{
    const TableDef oldDef = describe(table);
    const QString temp = QStringLiteral("tm_rebuild_") + oldDef.name;
    Transaction t(*this);
    TableDef tmp = newDef;
    tmp.name = temp;
    exec(createTableSql(tmp));
    QStringList target, source;
    for (const auto& f : newDef.fields) {
        const FieldDef* old = oldDef.field(f.name);
        if (!old)
            continue;
        target << quoted(f.name);
        if (f.type == FieldType::Text && (old->type != FieldType::Text || old->size > f.size))
            source << QStringLiteral("substr(%1, 1, %2)").arg(quoted(old->name)).arg(f.size);
        else if ((f.type == FieldType::Short || f.type == FieldType::Long || f.type == FieldType::Byte)
                 && old->type != f.type)
            source << QStringLiteral("CAST(%1 AS INTEGER)").arg(quoted(old->name));
        else
            source << quoted(old->name);
    }
    if (!target.isEmpty())
        exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                 .arg(quoted(temp), target.join(QLatin1Char(',')), source.join(QLatin1Char(',')), quoted(oldDef.name)));
    exec(QStringLiteral("DROP TABLE %1").arg(quoted(oldDef.name)));
    exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(temp), quoted(oldDef.name)));
    for (const auto& idx : newDef.indexes)
        exec(createIndexSql(oldDef.name, idx));
    t.commit();
    invalidate();
}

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
    const QString targetReal = target.exists() ? target.canonicalFilePath() : targetDir + QLatin1Char('/') + target.fileName();
    if (targetReal == source.canonicalFilePath())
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
