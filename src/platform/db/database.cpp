// The data layer over SQLite's own interface.
#include "database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "tracehook.h"
#include "writetrace.h"

#include "platform/folders.h"
#include "platform/format.h"
#include "platform/nameorder.h"
#include "platform/utils.h"
#include <limits>

namespace club::db {

// The open file: SQLite's handle and every statement prepared on it, so that closing finalizes
// them even while a Query still holds one.
class Connection {
public:
    ~Connection() { close(); }
    void close();
    sqlite3* handle = nullptr;
    // What a write refused on a file read alone says, the file named; empty while the file may be written.
    QString readOnly;
    std::unordered_set<Statement*> statements;
    // The statement SQLite runs (in its step), for the pre-update hook; and how many write traces watch columns,
    // while which a statement that writes learns what its updates set before it runs.
    Statement* stepping = nullptr;
    int watching = 0;
    // What a checked insert binds, while a write trace lives and the insert runs (InsertKeys).
    InsertKeys inserting;
    // The tables as stored (Database::tableLayouts), and the one the pre-update hook saw last.
    std::shared_ptr<const TableLayouts> layouts;
    int layoutsSchema = -1;
    // The tables the pre-update hook was given, by the address of the name SQLite gave (its name kept beside it, as
    // another table may take an address SQLite freed): their place in `layouts`, -1 where they lack.
    std::unordered_map<const char*, std::pair<QByteArray, int>> hookTables;
    const char* hookLast = nullptr; // the table of the last write, its name and its place in `layouts`
    QByteArray hookLastName;
    int hookLastLayout = -1;
    // Where the authorizer, which SQLite asks while it prepares a statement, gathers the columns the statement
    // reads and those its updates set (none where null). It is set once, when the file opens: setting it makes
    // SQLite prepare every statement anew.
    ColumnsRead* reads = nullptr;
    ColumnsRead* updates = nullptr;
    static int authorize(void* p, int action, const char* table, const char* column, const char*, const char*);
};

int Connection::authorize(void* p, int action, const char* table, const char* column, const char*, const char*)
{
    const Connection& c = *static_cast<const Connection*>(p);
    // A table of which a statement reads no column (it counts the rows) comes with an empty column.
    if (action == SQLITE_READ && c.reads && table)
        (*c.reads)[QString::fromUtf8(table).toLower()].insert(QString::fromUtf8(column ? column : "").toLower());
    else if (action == SQLITE_UPDATE && c.updates && table && column)
        (*c.updates)[QString::fromUtf8(table).toLower()].insert(QString::fromUtf8(column).toLower());
    return SQLITE_OK;
}

// One prepared statement with its parameter names and the names of its result columns.
class Statement {
public:
    Statement(std::shared_ptr<Connection> connection, sqlite3_stmt* statement, const QString& text);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    void finalize();
    // The columns of the result; worked out again when SQLite prepared the statement anew
    // (after a change of the schema, "*" may name other columns).
    const std::shared_ptr<const Columns>& columns();
    // The parameter with this name (":" optional), from 1; 0 when the statement has none.
    int parameter(QStringView name) const;
    // Steps the statement as the one the connection runs (Connection::stepping).
    int step();
    // The columns its updates set by table (those of the triggers it fires among them), as SQLite's authorizer
    // names them when the text is prepared once more: learned while a write trace watches columns, and true while
    // SQLite runs the program they were learned from (its count of new preparations is `updatesPrepared`).
    std::shared_ptr<const ColumnsRead> updates;
    int updatesPrepared = -1;

    std::shared_ptr<Connection> connection;
    sqlite3_stmt* stmt = nullptr;
    QString sql;

private:
    std::vector<QString> parameters_; // without their ":"
    std::shared_ptr<const Columns> columns_;
    int prepared_ = -1; // SQLite's count of new preparations when the columns were read
};

// A checked write, or a read by key, of one table: its statement and the fields it names, found
// once for a list of field names.
struct WritePlan {
    int soort = 0;
    QString table;                 // as asked
    std::vector<QString> setNames; // as asked
    std::vector<QString> whereNames;
    std::vector<bool> whereNull;   // an empty condition value is written IS NULL, without a parameter
    QString storedTable;
    std::vector<FieldDef> setFields;
    int missing = -1;              // the first name the table lacks (where names after the set names)
    int seasonAt = -1, groupAt = -1; // the set names that are the columns Jaar and Groep
    QString missingName;
    QString sql;
    std::shared_ptr<Statement> statement;
};

QString quoted(const QString& identifier)
{
    QString s = identifier;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

namespace {

// SQLite index names are global to a database file, while the schema names indexes per table
// ("RangNrIndex" in three tables), so each index is stored as "<table>_<name>".
QString storedIndexName(const QString& table, const QString& index)
{
    return table + QLatin1Char('_') + index;
}

QString errorText(sqlite3* h)
{
    return h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("out of memory");
}

// The words of a failure on the connection: a write refused on a file read alone in the program's words, which
// name the file, rather than SQLite's ("attempt to write a readonly database").
QString errorText(const Connection& c, int code)
{
    if ((code & 0xff) == SQLITE_READONLY && !c.readOnly.isEmpty())
        return c.readOnly;
    return errorText(c.handle);
}

[[noreturn]] void fail(const Connection& c, int code, const QString& sql)
{
    throw DbError(errorKindOf(code), errorText(c, code), sql.simplified());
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
    if (v.typeId() == QMetaType::fromType<Currency>().id())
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

// A value that binds as empty (NULL): also a null text, date or time.
bool bindsAsNull(const QVariant& v)
{
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString: return static_cast<const QString*>(v.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray*>(v.constData())->isNull();
    case QMetaType::QDateTime: return !static_cast<const QDateTime*>(v.constData())->isValid();
    case QMetaType::QDate: return static_cast<const QDate*>(v.constData())->isNull();
    case QMetaType::QTime: return !static_cast<const QTime*>(v.constData())->isValid();
    case QMetaType::QUuid: return static_cast<const QUuid*>(v.constData())->isNull();
    default: return false;
    }
}

int bindText(sqlite3_stmt* s, int i, const QString& text)
{
    return sqlite3_bind_text16(s, i, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
}

// Binds a value as Qt's SQLite driver did: whole numbers and yes/no as integers, reals, texts
// and blobs as themselves, a date and time in ISO form, anything else as its text.
int bindVariant(sqlite3_stmt* s, int i, const QVariant& v)
{
    if (bindsAsNull(v))
        return sqlite3_bind_null(s, i);
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray* b = static_cast<const QByteArray*>(v.constData());
        return sqlite3_bind_blob(s, i, b->constData(), int(b->size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool: return sqlite3_bind_int(s, i, v.toInt());
    case QMetaType::Double: return sqlite3_bind_double(s, i, v.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(s, i, v.toLongLong());
    case QMetaType::QDateTime: return bindText(s, i, v.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime: return bindText(s, i, v.toTime().toString(u"hh:mm:ss.zzz"));
    case QMetaType::QString: return bindText(s, i, *static_cast<const QString*>(v.constData()));
    default: return bindText(s, i, v.toString());
    }
}

// A value as a field stores it, after the checks on write.
struct Checked {
    enum Kind { Null, Integer, Real, Text } kind = Null;
    qint64 integer = 0;
    double real = 0;
    QString text;

    static Checked of(qint64 n) { Checked c; c.kind = Integer; c.integer = n; return c; }
    static Checked of(double d) { Checked c; c.kind = Real; c.real = d; return c; }
    static Checked of(const QString& s) { Checked c; c.kind = Text; c.text = s; return c; }

    QVariant variant() const
    {
        switch (kind) {
        case Integer: return QVariant::fromValue<qlonglong>(integer);
        case Real: return QVariant(real);
        case Text: return QVariant(text);
        default: return QVariant();
        }
    }
    int bind(sqlite3_stmt* s, int i) const
    {
        switch (kind) {
        case Integer: return sqlite3_bind_int64(s, i, integer);
        case Real: return sqlite3_bind_double(s, i, real);
        case Text: return text.isNull() ? sqlite3_bind_null(s, i) : bindText(s, i, text);
        default: return sqlite3_bind_null(s, i);
        }
    }
};

// A real as a Float field keeps it: rounded to 15 significant digits. A whole number, or one of
// a few sixteenths, below 10^11 has at most 15 digits already and is kept as it is, without the
// detour through its decimal digits (the points of a standings row mostly are such numbers).
double storedReal(double d)
{
    if (d == 0.0)
        return 0.0;
    const double zestienden = d * 16.0;
    if (std::fabs(d) < 1e11 && zestienden == std::floor(zestienden))
        return d;
    return RoundTo15Significant(d);
}

Checked checkedValue(const QString& table, const FieldDef& f, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    auto bad = [&](const QString& why) -> DbError {
        return DbError(ErrorKind::Value, QStringLiteral("Field %1.%2 (%3): %4")
                                             .arg(table, f.name, QLatin1String(fieldTypeName(f.type)), why));
    };
    auto integer = [&](qint64 lo, qint64 hi) -> Checked {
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
        return Checked::of(n);
    };
    switch (f.type) {
    case FieldType::Short: return integer(-32768, 32767);
    case FieldType::Long: return integer(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    case FieldType::Byte: return integer(0, 255);
    case FieldType::YesNo:
        if (value.typeId() == QMetaType::Bool)
            return Checked::of(qint64(value.toBool() ? 1 : 0));
        if (isIntegral(value) && (value.toLongLong() == 0 || value.toLongLong() == 1))
            return Checked::of(qint64(value.toLongLong() ? 1 : 0));
        throw bad(QStringLiteral("\"%1\" is not a yes/no value").arg(value.toString()));
    case FieldType::Float: {
        bool ok = false;
        const double d = value.typeId() == QMetaType::Double ? (ok = true, value.toDouble())
            : value.typeId() == QMetaType::QString           ? value.toString().trimmed().toDouble(&ok)
                                                             : value.toDouble(&ok);
        if (!ok || !std::isfinite(d) || value.typeId() == QMetaType::QDate)
            throw bad(QStringLiteral("\"%1\" is not a number").arg(value.toString()));
        return Checked::of(storedReal(d));
    }
    case FieldType::Currency:
        if (value.typeId() == QMetaType::fromType<Currency>().id())
            return Checked::of(qint64(value.value<Currency>().units));
        if (isIntegral(value))
            return Checked::of(qint64(value.toLongLong() * Currency::Scale));
        throw bad(QStringLiteral("an amount must be a Currency or a whole number, not %1").arg(QLatin1String(value.typeName())));
    case FieldType::Date:
        if (value.typeId() == QMetaType::QDate) {
            if (!value.toDate().isValid())
                return {};
            return Checked::of(value.toDate().toString(Qt::ISODate));
        }
        if (value.typeId() == QMetaType::QString) {
            const QString s = value.toString();
            if (s.isEmpty())
                return {};
            if (QDate::fromString(s, Qt::ISODate).isValid() && s.size() == 10)
                return Checked::of(s);
        }
        throw bad(QStringLiteral("\"%1\" is not a date").arg(value.toString()));
    case FieldType::Text: {
        if (value.typeId() != QMetaType::QString && !isIntegral(value))
            throw bad(QStringLiteral("a %1 is not a text").arg(QLatin1String(value.typeName())));
        const QString s = value.typeId() == QMetaType::QString ? *static_cast<const QString*>(value.constData())
                                                              : value.toString();
        if (s.size() > f.size)
            throw bad(QStringLiteral("\"%1\" is longer than %2 characters").arg(s).arg(f.size));
        return Checked::of(s);
    }
    case FieldType::Memo:
        if (value.typeId() != QMetaType::QString)
            throw bad(QStringLiteral("a %1 is not a text").arg(QLatin1String(value.typeName())));
        return Checked::of(value.toString());
    }
    return {};
}

// Adds field i of the statement's current row to `cells`, made in its place.
void addCell(std::vector<Cell>& cells, sqlite3_stmt* s, int i)
{
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER: cells.emplace_back(std::in_place_index<1>, qint64(sqlite3_column_int64(s, i))); break;
    case SQLITE_FLOAT: cells.emplace_back(std::in_place_index<2>, sqlite3_column_double(s, i)); break;
    case SQLITE_TEXT: {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        cells.emplace_back(std::in_place_index<3>, QString::fromUtf8(t ? t : "", sqlite3_column_bytes(s, i)));
        break;
    }
    case SQLITE_BLOB: {
        const char* b = static_cast<const char*>(sqlite3_column_blob(s, i));
        cells.emplace_back(std::in_place_index<4>, QByteArray(b, sqlite3_column_bytes(s, i)));
        break;
    }
    default: cells.emplace_back(); break;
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
// Connection and Statement

void Connection::close()
{
    for (Statement* s : statements)
        s->finalize();
    statements.clear();
    if (handle)
        sqlite3_close_v2(handle);
    handle = nullptr;
}

Statement::Statement(std::shared_ptr<Connection> c, sqlite3_stmt* s, const QString& text)
    : connection(std::move(c)), stmt(s), sql(text)
{
    connection->statements.insert(this);
    const int n = sqlite3_bind_parameter_count(stmt);
    parameters_.reserve(size_t(n));
    for (int i = 1; i <= n; ++i) {
        const char* name = sqlite3_bind_parameter_name(stmt, i);
        parameters_.push_back(name && *name ? QString::fromUtf8(name + 1) : QString());
    }
}

Statement::~Statement()
{
    if (stmt) {
        connection->statements.erase(this);
        finalize();
    }
}

void Statement::finalize()
{
    if (stmt)
        sqlite3_finalize(stmt);
    stmt = nullptr;
}

int Statement::step()
{
    // Prepared anew (after a change of the schema), the statement learns again what its updates set.
    if (connection->watching && (!updates || sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0) != updatesPrepared)) {
        auto set = std::make_shared<ColumnsRead>();
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* s = nullptr;
        connection->updates = set.get();
        const int rc = sqlite3_prepare_v3(connection->handle, text.constData(), int(text.size()) + 1, 0, &s, nullptr);
        connection->updates = nullptr;
        sqlite3_finalize(s);
        // A text that does not prepare again teaches nothing: the hook then compares every watched column.
        updates = rc == SQLITE_OK ? std::move(set) : nullptr;
        updatesPrepared = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    }
    Statement* was = connection->stepping;
    connection->stepping = this;
    const int rc = sqlite3_step(stmt);
    connection->stepping = was;
    return rc;
}

const std::shared_ptr<const Columns>& Statement::columns()
{
    const int prepared = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (!columns_ || prepared != prepared_) {
        QStringList names;
        const int n = sqlite3_column_count(stmt);
        for (int i = 0; i < n; ++i)
            names << QString::fromUtf8(sqlite3_column_name(stmt, i)).remove(QLatin1Char('"'));
        columns_ = std::make_shared<const Columns>(names);
        prepared_ = prepared;
    }
    return columns_;
}

int Statement::parameter(QStringView name) const
{
    if (name.startsWith(QLatin1Char(':')))
        name = name.mid(1);
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i] == name)
            return int(i) + 1;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Query

Query::Query(Database& db, const QString& sql)
{
    db.requireOpen();
    st_ = db.prepared(sql);
    sqlite3_reset(st_->stmt);
    sqlite3_clear_bindings(st_->stmt);
}

Query::Query(Database& db, std::shared_ptr<Statement> statement) : st_(std::move(statement))
{
    db.requireOpen();
    sqlite3_reset(st_->stmt);
    sqlite3_clear_bindings(st_->stmt);
}

Query::Query(Query&& o) noexcept
    : st_(std::move(o.st_)), executed_(o.executed_), pending_(o.pending_), done_(o.done_), changes_(o.changes_)
{
}

Query& Query::operator=(Query&& o) noexcept
{
    if (this != &o) {
        finish();
        st_ = std::move(o.st_);
        executed_ = o.executed_;
        pending_ = o.pending_;
        done_ = o.done_;
        changes_ = o.changes_;
    }
    return *this;
}

Query::~Query()
{
    finish();
}

void Query::finish()
{
    if (st_ && st_->stmt)
        sqlite3_reset(st_->stmt);
    pending_ = false;
}

static void requireStatement(const std::shared_ptr<Statement>& st)
{
    if (!st || !st->stmt)
        throw DbError(ErrorKind::Open, QStringLiteral("No database is open"));
}

void Query::bindAt(int index, const QVariant& value)
{
    const int rc = bindVariant(st_->stmt, index, value);
    if (rc != SQLITE_OK)
        fail(*st_->connection, rc, st_->sql);
}

Query& Query::bind(const QString& name, const QVariant& value)
{
    requireStatement(st_);
    // Binding again after running starts the statement afresh, as the next exec() will.
    if (executed_) {
        finish();
        executed_ = false;
        done_ = false;
    }
    if (const int i = st_->parameter(name))
        bindAt(i, toBindable(value));
    return *this;
}

Query& Query::exec()
{
    requireStatement(st_);
    sqlite3_stmt* s = st_->stmt;
    sqlite3_reset(s);
    pending_ = done_ = false;
    const int rc = st_->step();
    if (rc == SQLITE_ROW) {
        pending_ = true;
    } else if (rc == SQLITE_DONE) {
        done_ = true;
        sqlite3_reset(s);
    } else {
        const QString message = errorText(*st_->connection, rc);
        sqlite3_reset(s);
        throw DbError(errorKindOf(rc), message, st_->sql.simplified());
    }
    executed_ = true;
    changes_ = sqlite3_changes(st_->connection->handle);
    return *this;
}

bool Query::next()
{
    if (!executed_)
        exec();
    if (pending_) {
        pending_ = false;
        return true;
    }
    if (done_ || !st_->stmt)
        return false;
    const int rc = st_->step();
    if (rc == SQLITE_ROW)
        return true;
    done_ = true;
    if (rc == SQLITE_DONE) {
        sqlite3_reset(st_->stmt);
        return false;
    }
    const QString message = errorText(*st_->connection, rc);
    sqlite3_reset(st_->stmt);
    throw DbError(errorKindOf(rc), message, st_->sql.simplified());
}

Row Query::row() const
{
    requireStatement(st_);
    const std::shared_ptr<const Columns>& cols = st_->columns();
    std::vector<Cell> cells;
    cells.reserve(size_t(cols->count()));
    for (int i = 0; i < cols->count(); ++i)
        addCell(cells, st_->stmt, i);
    return Row(cols, std::move(cells));
}

qint64 Query::integer(int column) const
{
    return sqlite3_column_int64(st_->stmt, column);
}

bool Query::isNull(int column) const
{
    return sqlite3_column_type(st_->stmt, column) == SQLITE_NULL;
}

Query::Kind Query::kind(int column) const
{
    switch (sqlite3_column_type(st_->stmt, column)) {
    case SQLITE_INTEGER: return Kind::Integer;
    case SQLITE_FLOAT: return Kind::Real;
    case SQLITE_TEXT: return Kind::Text;
    case SQLITE_BLOB: return Kind::Blob;
    default: return Kind::Null;
    }
}

std::optional<qint64> Query::storedInteger(int column) const
{
    // The field as the statement holds it, its kind and value read in one call: the connection is used from one
    // thread at a time, so the value needs no lock of its own.
    sqlite3_value* v = sqlite3_column_value(st_->stmt, column);
    if (sqlite3_value_type(v) != SQLITE_INTEGER)
        return std::nullopt;
    return sqlite3_value_int64(v);
}

QByteArrayView Query::bytes(int column) const
{
    const char* b = static_cast<const char*>(sqlite3_column_blob(st_->stmt, column));
    return b ? QByteArrayView(b, sqlite3_column_bytes(st_->stmt, column)) : QByteArrayView();
}

double Query::real(int column) const
{
    return sqlite3_column_double(st_->stmt, column);
}

std::vector<Row> Query::all()
{
    std::vector<Row> rows;
    while (next())
        rows.push_back(row());
    finish();
    return rows;
}

QVariant Query::scalar()
{
    QVariant v;
    if (next() && sqlite3_column_count(st_->stmt) > 0) {
        std::vector<Cell> cell;
        addCell(cell, st_->stmt, 0);
        v = Row({}, std::move(cell)).value(0);
    }
    finish();
    return v;
}

int Query::rowsAffected() const
{
    return changes_;
}

// ---------------------------------------------------------------------------------------------
// Transaction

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

// ---------------------------------------------------------------------------------------------
// Database

namespace {

// The collation NAMES: the program's order of names (platform/nameorder.h) for the queries.
int compareNamesCollation(void*, int na, const void* a, int nb, const void* b)
{
    return CompareNamesUtf8(std::string_view(static_cast<const char*>(a), size_t(na)),
                            std::string_view(static_cast<const char*>(b), size_t(nb)));
}

} // namespace

QString byName(const QString& column)
{
    return column + QStringLiteral(" Collate Names");
}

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

void Database::setReadOnlyMessage(const QString& message)
{
    readOnlyMessage_ = message;
    if (isReadOnly())
        conn_->readOnly = MetWaarde(message, path_);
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
    sqlite3_busy_timeout(h, busyTimeout_);
    sqlite3_extended_result_codes(h, 1);
    sqlite3_create_collation_v2(h, "NAMES", SQLITE_UTF8, nullptr, compareNamesCollation, nullptr);
    conn_ = std::make_shared<Connection>();
    conn_->handle = h;
    if (readOnly)
        conn_->readOnly = MetWaarde(readOnlyMessage_.isEmpty()
                                        ? QStringLiteral("The database file %1 is read-only: no change can be saved.")
                                        : readOnlyMessage_,
                                    path);
    sqlite3_set_authorizer(h, &Connection::authorize, conn_.get());
    path_ = path;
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
    statements_.clear();
    plans_.clear();
}

std::shared_ptr<Statement> Database::prepare(const QString& sql, bool kept)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* s = nullptr;
    const char* tail = nullptr;
    auto updates = std::make_shared<ColumnsRead>();
    conn_->updates = updates.get();
    const int rc = sqlite3_prepare_v3(conn_->handle, text.constData(), int(text.size()) + 1,
                                      kept ? SQLITE_PREPARE_PERSISTENT : 0, &s, &tail);
    conn_->updates = nullptr;
    if (rc != SQLITE_OK) {
        sqlite3_finalize(s);
        fail(*conn_, rc, sql);
    }
    if (tail && !QByteArrayView(tail).trimmed().isEmpty()) {
        sqlite3_finalize(s);
        throw DbError(ErrorKind::Sql, QStringLiteral("Unable to execute multiple statements at a time"), sql.simplified());
    }
    if (!s)
        throw DbError(ErrorKind::Sql, QStringLiteral("No query"), sql.simplified());
    auto statement = std::make_shared<Statement>(conn_, s, sql);
    statement->updates = std::move(updates);
    statement->updatesPrepared = 0;
    return statement;
}

QSet<QString> Database::tablesRead(const QString& sql)
{
    const ColumnsRead columns = columnsRead(sql);
    return QSet<QString>(columns.keyBegin(), columns.keyEnd());
}

ColumnsRead Database::columnsRead(const QString& sql)
{
    requireOpen();
    ColumnsRead columns;
    conn_->reads = &columns;
    try {
        prepare(sql, false);
    } catch (...) {
        conn_->reads = nullptr;
        throw;
    }
    conn_->reads = nullptr;
    return columns;
}

// The pre-update hook sees every row change, a table emptied whole included (SQLite then deletes row by row).
void Database::traceWrites(bool on)
{
    if (!on) {
        sqlite3_preupdate_hook(conn_->handle, nullptr, nullptr);
        return;
    }
    const auto hook = [](void* p, sqlite3* h, int op, const char*, const char* table, sqlite3_int64 before, sqlite3_int64 after) {
        if (!table)
            return;
        Database& db = *static_cast<Database*>(p);
        Connection& c = *db.conn_;
        // Most writes are of the table written last.
        if (table != c.hookLast || c.hookLastName != table) {
            auto it = c.hookTables.find(table);
            if (it == c.hookTables.end() || it->second.first != table) {
                const int layout = c.layouts ? c.layouts->find(QString::fromUtf8(table).toLower()) : -1;
                it = c.hookTables.insert_or_assign(table, std::make_pair(QByteArray(table), layout)).first;
            }
            c.hookLast = table;
            c.hookLastName = it->second.first;
            c.hookLastLayout = it->second.second;
        }
        // What the running statement's updates set matters to an update alone.
        const Statement* s = op == SQLITE_UPDATE ? c.stepping : nullptr;
        const bool known = s && s->updates && sqlite3_stmt_status(s->stmt, SQLITE_STMTSTATUS_REPREPARE, 0) == s->updatesPrepared;
        RowWrite row{h, op, before, after, c.layouts.get(), c.hookLastLayout, known ? &s->updates : nullptr};
        if (op == SQLITE_INSERT && c.inserting.statement && c.inserting.statement == c.stepping && sqlite3_preupdate_depth(h) == 0)
            row.bound = &c.inserting;
        for (WriteTrace* t : db.traces_)
            t->note(table, row);
    };
    sqlite3_preupdate_hook(conn_->handle, hook, this);
}

void Database::countWatching(int by)
{
    if (conn_)
        conn_->watching += by;
}

std::shared_ptr<const TableLayouts> Database::tableLayouts(int& schema)
{
    schema = scalar(QStringLiteral("PRAGMA schema_version")).toInt();
    Connection& c = *conn_;
    if (c.layouts && c.layoutsSchema == schema)
        return c.layouts;
    auto layouts = std::make_shared<TableLayouts>();
    Query q = query(QStringLiteral("SELECT m.name, p.cid, p.name, p.hidden, p.pk FROM sqlite_master m JOIN pragma_table_xinfo(m.name) p "
                                   "WHERE m.type = 'table' ORDER BY m.name, p.cid"));
    while (q.next()) {
        const QString table = q.row().getString(0).toLower();
        if (layouts->tables.empty() || layouts->tables.back().name != table) {
            layouts->index.insert(table, int(layouts->tables.size()));
            layouts->tables.push_back({table, {}, -1, -1, -1, true});
        }
        TableLayout& t = layouts->tables.back();
        const QString column = QString::fromUtf8(q.bytes(2)).toLower();
        if (q.integer(1) != qint64(t.columns.size()) || q.integer(3) != 0)
            t.plain = false;
        if (column == QLatin1String("jaar"))
            t.season = int(t.columns.size());
        else if (column == QLatin1String("groep"))
            t.group = int(t.columns.size());
        if (q.integer(4) == 1)
            t.key = int(t.columns.size());
        t.columns.push_back(column);
    }
    // The program keys its tables by a unique index of its own ("<table>_Primary", createIndexSql).
    Query k = query(QStringLiteral("SELECT m.tbl_name, i.name FROM sqlite_master m JOIN pragma_index_info(m.name) i "
                                   "WHERE m.type = 'index' AND lower(m.name) = lower(m.tbl_name) || '_primary' AND i.seqno = 0"));
    while (k.next()) {
        const int at = layouts->find(k.row().getString(0).toLower());
        if (at < 0)
            continue;
        TableLayout& t = layouts->tables[size_t(at)];
        const auto kolom = std::find(t.columns.begin(), t.columns.end(), QString::fromUtf8(k.bytes(1)).toLower());
        if (kolom != t.columns.end())
            t.key = int(kolom - t.columns.begin());
    }
    c.layouts = layouts;
    c.layoutsSchema = schema;
    c.hookTables.clear();
    c.hookLast = nullptr;
    return c.layouts;
}

std::shared_ptr<Statement> Database::prepared(const QString& sql)
{
    // Statements built from changing texts would make the cache grow without end.
    if (statements_.size() > 1000)
        statements_.clear();
    auto it = statements_.find(sql);
    if (it == statements_.end())
        it = statements_.insert(sql, prepare(sql, true));
    // A statement still walked by another Query (a nested use of the same text) is not shared.
    if (it->use_count() > 1)
        return prepare(sql, false);
    return *it;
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

namespace {
TableDef beschrijfTabel(Database& db, const QString& table, bool metIndexes);
}

const TableDef& Database::cachedDef(const QString& table) const
{
    // The checked writes need the stored name and the fields; the indexes are left unread.
    const QString key = table.toLower();
    auto it = defs_.find(key);
    if (it == defs_.end())
        it = defs_.insert(key, beschrijfTabel(const_cast<Database&>(*this), table, false));
    return *it;
}

QVariant Database::checkValue(const QString& table, const FieldDef& f, const QVariant& value) const
{
    return checkedValue(table, f, value).variant();
}

namespace {

// A hash of a plan's kind, table and field names: their lengths and outer letters suffice to
// tell the plans of a program apart, and a hit is compared in full.
size_t planHash(int soort, const QString& table, const Values& set, const Values& where, std::vector<bool>& whereNull)
{
    size_t h = size_t(soort) * 0x9E3779B97F4A7C15ull;
    auto mix = [&h](size_t v) { h = (h ^ v) * 1099511628211ull; };
    auto naam = [&](const QString& n) {
        mix(size_t(n.size()));
        if (!n.isEmpty())
            mix(size_t(n.front().unicode()) << 16 | n.back().unicode());
    };
    naam(table);
    for (const auto& [n, v] : set)
        naam(n);
    mix(0xFFFF);
    whereNull.resize(where.size());
    for (size_t i = 0; i < where.size(); ++i) {
        naam(where[i].first);
        // An empty value is matched with IS NULL, so it asks for another statement.
        whereNull[i] = toBindable(where[i].second).isNull();
        mix(whereNull[i] ? 2 : 1);
    }
    return h;
}

bool sameNames(const std::vector<QString>& a, const Values& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const QString& x = a[i];
        const QString& y = b[i].first;
        if (x.size() != y.size() || (x.constData() != y.constData() && x != y))
            return false;
    }
    return true;
}

} // namespace

WritePlan& Database::plan(Soort soort, const QString& table, const Values& set, const Values& where)
{
    std::vector<bool> whereNull;
    const size_t h = planHash(int(soort), table, set, where, whereNull);
    const auto [van, tot] = plans_.equal_range(h);
    for (auto it = van; it != tot; ++it) {
        WritePlan& p = *it->second;
        if (p.soort == int(soort) && p.table == table && p.whereNull == whereNull && sameNames(p.setNames, set)
            && sameNames(p.whereNames, where))
            return p;
    }
    // Plans for changing lists of fields (a row copied field by field) would grow without end.
    if (plans_.size() > 500)
        plans_.clear();

    auto p = std::make_unique<WritePlan>();
    p->soort = int(soort);
    p->table = table;
    p->whereNull = whereNull;
    const TableDef& def = cachedDef(table);
    p->storedTable = def.name;
    // Most writers name the fields in the table's order: each is looked for first where the one
    // before it was found, then by name.
    size_t volgend = 0;
    auto vind = [&](const QString& name, int plaats) -> const FieldDef* {
        const FieldDef* f = volgend < def.fields.size() && def.fields[volgend].name.compare(name, Qt::CaseInsensitive) == 0
            ? &def.fields[volgend]
            : def.field(name);
        if (f)
            volgend = size_t(f - def.fields.data()) + 1;
        else if (p->missing < 0) {
            p->missing = plaats;
            p->missingName = name;
        }
        return f;
    };
    std::vector<const FieldDef*> whereFields;
    for (size_t i = 0; i < set.size(); ++i) {
        p->setNames.push_back(set[i].first);
        const FieldDef* f = vind(set[i].first, int(i));
        p->setFields.push_back(f ? *f : FieldDef{});
        if (f && f->name.compare(QLatin1String("Jaar"), Qt::CaseInsensitive) == 0)
            p->seasonAt = int(i);
        else if (f && f->name.compare(QLatin1String("Groep"), Qt::CaseInsensitive) == 0)
            p->groupAt = int(i);
    }
    const int off = int(set.size());
    for (size_t i = 0; i < where.size(); ++i) {
        p->whereNames.push_back(where[i].first);
        whereFields.push_back(vind(where[i].first, off + int(i)));
    }
    if (p->missing < 0) {
        // The statement's text in one string: names quoted, the set values :p0.. and the condition's
        // after them, an empty condition value as IS NULL.
        QString& sql = p->sql;
        sql.reserve(48 + 32 * (off + int(where.size())));
        auto naam = [&sql](const QString& n) {
            sql += u'"';
            sql += n.contains(u'"') ? QString(n).replace(QLatin1Char('"'), QLatin1String("\"\"")) : n;
            sql += u'"';
        };
        auto parameter = [&sql](int i) {
            sql += QLatin1String(":p");
            sql += QString::number(i);
        };
        auto voorwaarde = [&] {
            for (size_t i = 0; i < where.size(); ++i) {
                sql += i == 0 ? QLatin1String(" WHERE ") : QLatin1String(" AND ");
                naam(whereFields[i]->name);
                if (whereNull[i]) {
                    sql += QLatin1String(" IS NULL");
                } else {
                    sql += QLatin1String(" = ");
                    parameter(off + int(i));
                }
            }
        };
        switch (soort) {
        case Soort::Insert:
            sql += QLatin1String("INSERT INTO ");
            naam(def.name);
            sql += QLatin1String(" (");
            for (int i = 0; i < off; ++i) {
                if (i)
                    sql += u',';
                naam(p->setFields[size_t(i)].name);
            }
            sql += QLatin1String(") VALUES (");
            for (int i = 0; i < off; ++i) {
                if (i)
                    sql += u',';
                parameter(i);
            }
            sql += u')';
            break;
        case Soort::Update:
            sql += QLatin1String("UPDATE ");
            naam(def.name);
            sql += QLatin1String(" SET ");
            for (int i = 0; i < off; ++i) {
                if (i)
                    sql += u',';
                naam(p->setFields[size_t(i)].name);
                sql += QLatin1String(" = ");
                parameter(i);
            }
            voorwaarde();
            break;
        case Soort::Delete:
            sql += QLatin1String("DELETE FROM ");
            naam(def.name);
            voorwaarde();
            break;
        case Soort::Select:
            sql += QLatin1String("SELECT * FROM ");
            naam(def.name);
            voorwaarde();
            sql += QLatin1String(" LIMIT 1");
            break;
        case Soort::Count:
            sql += QLatin1String("SELECT count(*) FROM ");
            naam(def.name);
            voorwaarde();
            break;
        }
    }
    return *plans_.emplace(h, std::move(p))->second;
}

Query Database::run(WritePlan& p, const Values& set, const Values& where)
{
    // Every value is checked before anything is written, and an unknown field is refused where
    // it stands among them.
    const size_t off = set.size();
    std::vector<Checked> values;
    values.reserve(off);
    for (size_t i = 0; i < off; ++i) {
        if (int(i) == p.missing)
            throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 has no field %2").arg(p.storedTable, p.missingName));
        values.push_back(checkedValue(p.storedTable, p.setFields[i], set[i].second));
    }
    if (p.missing >= 0)
        throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 has no field %2").arg(p.storedTable, p.missingName));
    requireOpen();
    if (!p.statement || !p.statement->stmt)
        p.statement = prepare(p.sql, true);
    // The plan keeps its statement; a nested use of the same plan gets one of its own.
    Query q(*this, p.statement.use_count() > 1 ? prepare(p.sql, false) : p.statement);
    sqlite3_stmt* s = q.st_->stmt;
    int n = 0;
    for (const Checked& c : values)
        if (const int rc = c.bind(s, ++n); rc != SQLITE_OK)
            fail(*conn_, rc, p.sql);
    for (size_t i = 0; i < where.size(); ++i)
        if (!p.whereNull[i])
            q.bindAt(++n, toBindable(where[i].second));
    if (traces_.empty() || p.soort != int(Soort::Insert)) {
        q.exec();
        return q;
    }
    // A whole number or an empty value is stored as it is bound: the traces take the row's season and group from
    // here. Another kind the column's type may turn into a number: the hook reads the row.
    InsertKeys& k = conn_->inserting;
    k = {};
    const auto neem = [&](int at, int& waarde, bool& gezet, bool& leeg) {
        if (at < 0)
            return;
        const Checked& c = values[size_t(at)];
        gezet = c.kind == Checked::Integer || c.kind == Checked::Null || (c.kind == Checked::Text && c.text.isNull());
        leeg = gezet && c.kind != Checked::Integer;
        waarde = gezet && !leeg ? int(c.integer) : 0;
    };
    neem(p.seasonAt, k.season, k.setsSeason, k.seasonEmpty);
    neem(p.groupAt, k.group, k.setsGroup, k.groupEmpty);
    k.statement = q.st_.get();
    try {
        q.exec();
    } catch (...) {
        k = {};
        throw;
    }
    k = {};
    return q;
}

void Database::insertRow(const QString& table, const Values& values)
{
    run(plan(Soort::Insert, table, values, {}), values, {});
}

int Database::updateRows(const QString& table, const Values& where, const Values& values)
{
    if (values.empty())
        return 0;
    return run(plan(Soort::Update, table, values, where), values, where).rowsAffected();
}

int Database::deleteRows(const QString& table, const Values& where)
{
    return run(plan(Soort::Delete, table, {}, where), {}, where).rowsAffected();
}

std::optional<Row> Database::replaceRow(const QString& table, const Values& key, const Values& values)
{
    try {
        insertRow(table, values);
        return std::nullopt;
    } catch (const DbError& e) {
        if (e.kind() != ErrorKind::KeyViolation)
            throw;
    }
    std::optional<Row> was = findRow(table, key);
    deleteRows(table, key);
    insertRow(table, values);
    return was;
}

std::optional<Row> Database::findRow(const QString& table, const Values& where)
{
    Query q = run(plan(Soort::Select, table, {}, where), {}, where);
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
    return run(plan(Soort::Count, table, {}, where), {}, where).scalar().toInt();
}

QStringList Database::tables() const
{
    requireOpen();
    QStringList names;
    Query q = const_cast<Database*>(this)->query(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
    while (q.next())
        names << q.row().getString(0);
    return names;
}

QString Database::tableName(const QString& name) const
{
    requireOpen();
    Query q = const_cast<Database*>(this)->query(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = :naam COLLATE NOCASE"));
    q.bind(QStringLiteral("naam"), name);
    return q.next() ? q.row().getString(0) : QString();
}

bool Database::hasTable(const QString& name) const
{
    return !tableName(name).isEmpty();
}

namespace {

// The stored spelling of `table` and its fields, with its indexes when `metIndexes`. The statements
// share one read transaction: outside a transaction each would lock the file and look for its
// journal anew.
TableDef beschrijfTabel(Database& db, const QString& table, bool metIndexes)
{
    Transaction lezen(db);
    TableDef def;
    def.name = db.tableName(table);
    if (def.name.isEmpty()) {
        lezen.commit();
        throw DbError(ErrorKind::Schema, QStringLiteral("There is no table %1").arg(table));
    }
    const QString& stored = def.name;
    Query q = db.query(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(stored)));
    while (q.next()) {
        const Row r = q.row();
        FieldDef f;
        f.name = r.getString(1);
        if (!parseSqlType(r.getString(2), f.type, f.size))
            throw DbError(ErrorKind::Schema, QStringLiteral("Field %1.%2 has an unknown type %3").arg(stored, f.name, r.getString(2)));
        def.fields.push_back(f);
    }
    if (!metIndexes) {
        lezen.commit();
        return def;
    }
    // Which indexes are unique, read once for all of them.
    QHash<QString, bool> uniek;
    for (const Row& rl : db.query(QStringLiteral("PRAGMA index_list(%1)").arg(quoted(stored))).all())
        uniek.insert(rl.getString(1), rl.getInt(2) != 0);
    Query qi = db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = :tabel AND sql IS NOT NULL ORDER BY rowid"));
    qi.bind(QStringLiteral("tabel"), stored);
    const QString prefix = stored + QLatin1Char('_');
    for (const Row& ri : qi.all()) {
        const QString name = ri.getString(0);
        IndexDef idx;
        idx.name = name.startsWith(prefix, Qt::CaseInsensitive) ? name.mid(prefix.size()) : name;
        idx.unique = uniek.value(name, false);
        for (const Row& rx : db.query(QStringLiteral("PRAGMA index_xinfo(%1)").arg(quoted(name))).all()) {
            if (rx.getInt(5) == 0) // not a key column
                continue;
            idx.fields << rx.getString(2);
            if (rx.getInt(3) != 0)
                idx.descending = true;
        }
        if (idx.name.compare(QLatin1String("Primary"), Qt::CaseInsensitive) == 0)
            def.indexes.insert(def.indexes.begin(), idx);
        else
            def.indexes.push_back(idx);
    }
    lezen.commit();
    return def;
}

} // namespace

TableDef Database::describe(const QString& table) const
{
    return beschrijfTabel(const_cast<Database&>(*this), table, true);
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

QString inList(const std::vector<int>& numbers)
{
    if (numbers.empty())
        return QStringLiteral("(NULL)");
    QString s(u'(');
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i)
            s += QStringLiteral(", ");
        s += QString::number(numbers[i]);
    }
    return s + u')';
}

} // namespace club::db
