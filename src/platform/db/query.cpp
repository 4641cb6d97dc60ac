// Statements and the rows they give: a text prepared once and kept, its parameters bound as the schema stores
// values, and its result walked row by row.
#include "connection.h"
#include "database.h"

#include <QDateTime>
#include <QUuid>
#include <utility>

namespace club::db {

namespace {

// A value that binds as empty (NULL): also a null text, date or time.
bool bindsAsNull(const QVariant& v)
{
    if (v.isNull())
        return true;
    // In Qt 6 the variant's own isNull() does not look inside the value, so a default-built
    // QString or QDate has to be asked itself. An empty text that is not null stays a text and is
    // not bound as NULL.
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

// Binds a value as Qt's SQLite driver did: whole numbers and yes/no as integers, reals, texts
// and blobs as themselves, a date and time in ISO form, anything else as its text.
int bindVariant(sqlite3_stmt* s, int i, const QVariant& v)
{
    if (bindsAsNull(v))
        return sqlite3_bind_null(s, i);
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray* b = static_cast<const QByteArray*>(v.constData());
        // SQLITE_TRANSIENT makes SQLite take its own copy before the call returns. That is needed
        // because Query::bind passes a temporary variant, which is gone by the time the statement
        // runs.
        return sqlite3_bind_blob(s, i, b->constData(), int(b->size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool: return sqlite3_bind_int(s, i, v.toInt());
    case QMetaType::Double: return sqlite3_bind_double(s, i, v.toDouble());
    // An unsigned int takes the 64-bit path because its upper half does not fit a signed int:
    // 3000000000 arrives unchanged.
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(s, i, v.toLongLong());
    case QMetaType::QDateTime: return bindText(s, i, v.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime: return bindText(s, i, v.toTime().toString(u"hh:mm:ss.zzz"));
    case QMetaType::QString: return bindText(s, i, *static_cast<const QString*>(v.constData()));
    default: return bindText(s, i, v.toString());
    }
}

// Adds field i of the statement's current row to `cells`, made in its place.
void addCell(std::vector<Cell>& cells, sqlite3_stmt* s, int i)
{
    // The index given to each cell is the contract with Row, whose getters switch on it: 0 empty,
    // 1 integer, 2 real, 3 text, 4 blob.
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER: cells.emplace_back(std::in_place_index<1>, qint64(sqlite3_column_int64(s, i))); break;
    case SQLITE_FLOAT: cells.emplace_back(std::in_place_index<2>, sqlite3_column_double(s, i)); break;
    case SQLITE_TEXT: {
        // The text is asked for before its size, so that sqlite3_column_bytes counts the UTF-8
        // form just made. The explicit size also keeps a text with a zero character in it whole.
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

// A query can be without a statement in two ways: it was moved from, which empties the pointer, or
// finalize() cleared the handle while the query still held the Statement object.
void requireStatement(const std::shared_ptr<Statement>& st)
{
    if (!st || !st->stmt)
        throw DbError(ErrorKind::Open, QStringLiteral("No database is open"));
}

} // namespace

// Query::bind passes each value through here before bindVariant, so the forms of the schema are
// decided in one place: true becomes 1, 5 March 2024 becomes "2024-03-05", and every null becomes
// a plain invalid variant that binds as NULL.
QVariant toBindable(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QVariant();
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    default: break;
    }
    // Currency gets its type id at run time, so it cannot be a case label above. Its bare units
    // are stored, which Row::getCurrency turns back with fromUnits.
    if (v.typeId() == QMetaType::fromType<Currency>().id())
        return QVariant::fromValue<qlonglong>(v.value<Currency>().units);
    return v;
}

int bindText(sqlite3_stmt* s, int i, const QString& text)
{
    // Most texts are plain ASCII, whose UTF-8 is its letters one byte each: bound as such, SQLite copies them once
    // rather than translating the UTF-16 into a copy of its own. Any other text goes as UTF-16, translated by SQLite.
    constexpr qsizetype Buffer = 256;
    const qsizetype n = text.size();
    // An empty text also takes this path: the loop does not run, and zero bytes from a non-null
    // buffer bind as an empty text, not as NULL.
    if (n <= Buffer) {
        char bytes[Buffer];
        const char16_t* letters = reinterpret_cast<const char16_t*>(text.constData());
        bool ascii = true;
        // The first letter from 0x80 up ends the loop, and the bytes gathered so far are dropped:
        // "café" stops at its fourth letter and goes as UTF-16.
        for (qsizetype k = 0; k < n && ascii; ++k) {
            ascii = letters[k] < 0x80;
            bytes[k] = char(letters[k]);
        }
        if (ascii)
            return sqlite3_bind_text(s, i, bytes, int(n), SQLITE_TRANSIENT);
    }
    // The size is in bytes, not letters: a text of 300 UTF-16 units passes 600.
    return sqlite3_bind_text16(s, i, text.utf16(), int(n * sizeof(QChar)), SQLITE_TRANSIENT);
}

// ---------------------------------------------------------------------------------------------
// Statements

Statement::Statement(std::shared_ptr<Connection> c, sqlite3_stmt* s, const QString& text)
    : connection(std::move(c)), stmt(s), sql(text)
{
    // The connection keeps a bare pointer to this object, so the destructor must take it out again
    // while the handle is still held.
    connection->statements.insert(this);
    const int n = sqlite3_bind_parameter_count(stmt);
    parameters_.reserve(size_t(n));
    for (int i = 1; i <= n; ++i) {
        const char* name = sqlite3_bind_parameter_name(stmt, i);
        // SQLite numbers parameters from 1 and names them with their prefix: ":id" as parameter 1
        // is kept as "id" in slot 0. A nameless one gets an empty entry, so that the later slots
        // keep matching their numbers.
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
    // The null handle makes a second call harmless, and it is what the queries test to see that
    // their statement is gone.
    stmt = nullptr;
}

const std::shared_ptr<const Columns>& Statement::columns()
{
    // SQLite prepares a statement again by itself when the schema has changed, after which a
    // SELECT * may give other columns. A changed count therefore builds a new Columns object; rows
    // already read share the old one and keep their own names.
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

// Takes ":id" and "id" alike, with letter case significant. The result counts from 1 as SQLite
// does, which leaves 0 free to mean that the text has no such parameter.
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
// Prepared once, kept by their text

std::shared_ptr<Statement> Database::prepare(const QString& sql, bool kept)
{
    // Noted before compiling, so a text that fails is included, while one served from the cache
    // does not pass here again.
    if (prepared_)
        prepared_->insert(sql);
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* s = nullptr;
    const char* tail = nullptr;
    auto updates = std::make_shared<ColumnsRead>();
    conn_->updates = updates.get();
    // The length includes the closing zero, which spares SQLite a copy of the text. The persistent
    // flag tells it that a cached statement will live long.
    const int rc = sqlite3_prepare_v3(conn_->handle, text.constData(), int(text.size()) + 1,
                                      kept ? SQLITE_PREPARE_PERSISTENT : 0, &s, &tail);
    // Cleared before any of the throws below, so that the connection does not keep a pointer to a
    // set that dies with this call.
    conn_->updates = nullptr;
    if (rc != SQLITE_OK) {
        sqlite3_finalize(s);
        fail(*conn_, rc, sql);
    }
    // SQLite compiles only the first statement and points at what follows it. "SELECT 1; " passes,
    // but "SELECT 1; SELECT 2" is refused, and so is a comment after the semicolon. No Statement
    // owns the handle yet, so it is finalized by hand.
    if (tail && !QByteArrayView(tail).trimmed().isEmpty()) {
        sqlite3_finalize(s);
        throw DbError(ErrorKind::Sql, QStringLiteral("Unable to execute multiple statements at a time"), sql.simplified());
    }
    // An empty text, or one with only a comment, compiles without an error but gives no statement.
    if (!s)
        throw DbError(ErrorKind::Sql, QStringLiteral("No query"), sql.simplified());
    auto statement = std::make_shared<Statement>(conn_, s, sql);
    statement->updates = std::move(updates);
    statement->updatesPrepared = 0;
    return statement;
}

std::shared_ptr<Statement> Database::prepared(const QString& sql)
{
    // Statements built from changing texts would make the cache grow without end.
    if (statements_.size() > 1000)
        statements_.clear();
    auto it = statements_.find(sql);
    // prepare() throws before the insert, so a text that does not compile never enters the cache.
    if (it == statements_.end())
        it = statements_.insert(sql, prepare(sql, true));
    // A statement still walked by another Query (a nested use of the same text) is not shared.
    if (it->use_count() > 1)
        return prepare(sql, false);
    // The copy handed out raises the use count to 2 for as long as a Query holds it. That is how a
    // nested call with the same text sees that it needs a statement of its own.
    return *it;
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

// ---------------------------------------------------------------------------------------------
// Query

Query::Query(Database& db, const QString& sql)
{
    db.requireOpen();
    st_ = db.prepared(sql);
    sqlite3_reset(st_->stmt);
    // A reset leaves the bindings in place, so without this a cached statement would run with
    // values from its previous use. A parameter that is not bound now reads as NULL.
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
        // The statement walked so far is reset before it is let go. It may live on in the cache,
        // where an unfinished walk would keep its read transaction open.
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
        // SQLite refuses to bind while a statement is being walked. The reset keeps the other
        // bindings, so one value can be changed and the statement run again.
        finish();
        executed_ = false;
        done_ = false;
    }
    // A name that the text does not use is passed over without an error.
    if (const int i = st_->parameter(name))
        bindAt(i, toBindable(value));
    return *this;
}

// Takes the first step at once, so a write happens here and its errors surface here. If that step
// gives a row, it is held as pending for next() to hand out.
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
        // The message is taken before the reset, since a further call on the connection may
        // replace its error text.
        const QString message = errorText(*st_->connection, rc);
        sqlite3_reset(s);
        throw DbError(errorKindOf(rc), message, st_->sql.simplified());
    }
    executed_ = true;
    // Read straight after the step, because the connection keeps only the count of its latest
    // INSERT, UPDATE or DELETE. A SELECT leaves that count as it was.
    changes_ = sqlite3_changes(st_->connection->handle);
    return *this;
}

// With two rows, exec() has stepped to the first, so the first call only clears pending_. The
// second call steps to row two, the third meets the end, and later calls return false through
// done_.
bool Query::next()
{
    if (!executed_)
        exec();
    if (pending_) {
        pending_ = false;
        return true;
    }
    // Stepping a statement that was reset at its end would run it again from the start, so done_
    // has to stop it here.
    if (done_ || !st_->stmt)
        return false;
    const int rc = st_->step();
    if (rc == SQLITE_ROW)
        return true;
    // Set for a failure too, so that a call after the exception returns false instead of running
    // the statement anew.
    done_ = true;
    if (rc == SQLITE_DONE) {
        sqlite3_reset(st_->stmt);
        return false;
    }
    const QString message = errorText(*st_->connection, rc);
    sqlite3_reset(st_->stmt);
    throw DbError(errorKindOf(rc), message, st_->sql.simplified());
}

// The cells are copies, so the row stays usable after the query moves on. Call it only while
// next() has just returned true.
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

// Looks at the stored kind only: an empty text is not null here, whereas Row::isNull counts it as
// null.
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
    // No conversion is made: a text "12" gives nothing here, while integer() would read it as 12.
    if (sqlite3_value_type(v) != SQLITE_INTEGER)
        return std::nullopt;
    return sqlite3_value_int64(v);
}

// NULL reads as 0, as in Row::getInt64. For a real, text or blob the result is empty, which leaves
// the conversion to the caller.
std::optional<qint64> Query::plainInteger(int column) const
{
    sqlite3_value* v = sqlite3_column_value(st_->stmt, column);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return sqlite3_value_int64(v);
    case SQLITE_NULL: return 0;
    default: return std::nullopt;
    }
}

// A NULL field gives a null QString inside the optional; an empty optional means that the field
// holds a number or a blob.
std::optional<QString> Query::plainText(int column) const
{
    switch (sqlite3_column_type(st_->stmt, column)) {
    case SQLITE_TEXT: {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st_->stmt, column));
        return QString::fromUtf8(t ? t : "", sqlite3_column_bytes(st_->stmt, column));
    }
    case SQLITE_NULL: return QString();
    default: return std::nullopt;
    }
}

std::optional<QDate> Query::plainDate(int column) const
{
    switch (sqlite3_column_type(st_->stmt, column)) {
    case SQLITE_TEXT: {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st_->stmt, column));
        return IsoDatum(QByteArrayView(t ? t : "", sqlite3_column_bytes(st_->stmt, column)));
    }
    case SQLITE_NULL: return QDate();
    default: return std::nullopt;
    }
}

// The view points into SQLite's own memory and holds only until the statement steps or is reset,
// or the field is converted to another type. Copy the bytes to keep them. NULL and a blob of no
// length both give an empty view.
QByteArrayView Query::bytes(int column) const
{
    const char* b = static_cast<const char*>(sqlite3_column_blob(st_->stmt, column));
    return b ? QByteArrayView(b, sqlite3_column_bytes(st_->stmt, column)) : QByteArrayView();
}

double Query::real(int column) const
{
    return sqlite3_column_double(st_->stmt, column);
}

// Gathers from where the query stands: rows already taken with next() are not in the result.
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
        // The row is made without column names, which reading by number does not need. A NULL
        // field gives a null variant of type QString, while a result without rows leaves v
        // invalid.
        v = Row({}, std::move(cell)).value(0);
    }
    finish();
    return v;
}

int Query::rowsAffected() const
{
    return changes_;
}

// The numbers 3 and 7 give "(3, 7)". An empty list gives "(NULL)", which is valid SQL and matches
// no row; NOT IN with it matches none either. Each different list makes a different text, and so
// its own entry in the statement cache.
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
