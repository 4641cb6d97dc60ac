// The data layer: one SQLite database file reached through SQLite's own interface, with
// named-parameter statements, rows read by field name, checked writes, transactions and schema
// changes. Statements are prepared once per text and kept; so are the checked writes of each
// table and list of fields. What it does is defined in the folder's files by part (the file, the
// statements, transactions, the checked writes, the schema, the trace hook, the collation, the private
// copy: docs/architecture.md, "The data layer"); connection.h is what they share.
#pragma once

#include "currency.h"
#include "row.h"
#include "schema.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace club::db {

class Connection;
class Statement;
struct WritePlan;

// The kinds follow SQLite's result codes (never the wording of its messages), so that a caller
// can tell the user what to do: wait for another program, fix the file's rights, pick another file.
enum class ErrorKind {
    Open,          // the file cannot be opened or created (also a disk or I/O failure)
    NotADatabase,  // the file exists but is not a database, or is damaged
    Sql,           // a statement failed
    KeyViolation,  // a unique index (the primary key) refused a row
    Value,         // a value does not fit its field: wrong type, out of range, too long
    Schema,        // unknown table or field, or a schema change that cannot be made
    Busy,          // another connection or program holds a lock on the file
    ReadOnly,      // the file, or the folder it needs for its journal, cannot be written
    Full           // the disk that holds the file (or its journal) has no room for what a write adds
};

// The kind of a failure reported with SQLite's (extended) result code.
ErrorKind errorKindOf(int sqliteCode);

class DbError : public std::runtime_error {
public:
    // `message` is what the user may read: SQLite's own description or ours, never the statement.
    // `statement` is the SQL that failed, kept for the program's own diagnostics.
    DbError(ErrorKind kind, const QString& message, const QString& statement = {})
        : std::runtime_error(message.toStdString()), kind_(kind), message_(message), statement_(statement) {}
    ErrorKind kind() const { return kind_; }
    const QString& message() const { return message_; }
    const QString& statement() const { return statement_; }

private:
    ErrorKind kind_;
    QString message_;
    QString statement_;
};

// Field values by name, in order: {{"Jaar", 2024}, {"Groep", 1}}.
using Values = std::vector<std::pair<QString, QVariant>>;

class Database;

// A statement with named parameters (":DefJaar" in the text, bound as "DefJaar"), executed once
// and walked row by row. Values bound are converted as the schema stores them: bool as 0/1,
// QDate as "yyyy-mm-dd", Currency as its units. A name the statement does not have is ignored;
// a parameter left unbound is empty (NULL).
class Query {
public:
    Query(Query&&) noexcept;
    Query& operator=(Query&&) noexcept;
    ~Query();

    Query& bind(const QString& name, const QVariant& value);
    Query& exec();           // throws DbError
    bool next();             // advances to the next row; false after the last
    Row row() const;         // the current row
    // A field of the current row by its position, without making the row: for walks over many rows.
    qint64 integer(int column) const; // 0 for NULL
    bool isNull(int column) const;
    double real(int column) const;    // 0.0 for NULL
    // The bytes of a text or blob field as stored (a text in the database's encoding), valid until the next row.
    QByteArrayView bytes(int column) const;
    // What the field holds as SQLite stores it: a number column may hold a text, and a text column a number.
    // Ask it before reading the field: reading it as another kind converts it, and the kind is then SQLite's guess.
    enum class Kind { Integer, Real, Text, Blob, Null };
    Kind kind(int column) const;
    // The field where SQLite stores it as an integer, else none: kind() and integer() in one step.
    std::optional<qint64> storedInteger(int column) const;
    // A field of the current row read as Row reads it (getInt64, getString, getDate; an empty field as 0, a null
    // text or no date), where it is stored as such a field is: a number as an integer, a text as a text, a date as a
    // text "yyyy-mm-dd". None where it is stored otherwise: the caller then reads the row, whose readers know the rest.
    std::optional<qint64> plainInteger(int column) const;
    std::optional<QString> plainText(int column) const;
    std::optional<QDate> plainDate(int column) const;
    std::vector<Row> all();  // executes when needed and returns every remaining row
    QVariant scalar();       // first field of the first row, or an invalid QVariant
    int rowsAffected() const;

private:
    friend class Database;
    Query(Database& db, const QString& sql);
    Query(Database& db, std::shared_ptr<Statement> statement);
    void bindAt(int index, const QVariant& value);
    void finish();
    std::shared_ptr<Statement> st_; // prepared once per statement text and kept by the database
    bool executed_ = false;
    bool pending_ = false; // exec() stepped onto a row that next() has not given yet
    bool done_ = false;
    int changes_ = 0;
};

// A transaction as a savepoint, so that transactions nest. Leaving the scope without commit()
// undoes every change made since it began; the outermost one ends its transaction without a commit, so
// that the file is byte for byte as before (its change counter too).
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    QString name_;
    bool begint_ = false; // this savepoint began the connection's transaction
    bool done_ = false;
};

// Columns by table, their names in lower case: those a statement reads (Database::columnsRead), or those a write
// trace watches. A table of which a statement reads no column (it counts the rows) has the empty name.
using ColumnsRead = QHash<QString, QSet<QString>>;

struct TableLayouts;
class WriteTrace;

// A column in the program's order of names (platform/nameorder.h), for an "Order by": every connection
// knows the collation NAMES, so "Order by " + byName("s.Naam") sorts "Ölçer" among the O's, as the lists
// that sort in memory do.
QString byName(const QString& column);

// How a database file is opened: to read and write it, or to read it alone.
enum class Access { ReadWrite, ReadOnly };

class PrivateCopy;

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the file, creating an empty database when it does not exist and `create` is true; a
    // file made here is readable and writable by its owner alone (SQLite gives its journal the same
    // rights). Throws DbError (Open, NotADatabase, Busy).
    // A file opened ReadOnly, and one this process may not write (isWritable), is opened for reading
    // alone: SQLite then changes no byte of it, and every write is refused with DbError ReadOnly, whose
    // message names the file (setMessage).
    void open(const QString& path, bool create = true, Access access = Access::ReadWrite);
    // Whether this process may write the database file `path`, and make the journal SQLite writes
    // beside it in its folder: the real rights, including a file system mounted read-only.
    static bool isWritable(const QString& path);
    // Whether the open file is read alone: every write is refused.
    bool isReadOnly() const;
    // Throws the DbError ReadOnly a write meets on a file read alone, for a job of many writes that refuses
    // once, before it begins; on a file that may be written, nothing.
    void requireWritable() const;
    // The program's words for a failure of kind ReadOnly (a write refused on a file read alone), Full (the disk
    // is full) or Busy (another program holds the file), "%1" for the file, in the user's language: the message
    // of every such DbError, in place of SQLite's English words; until it is set, English words. Kept across
    // opens; another kind is ignored.
    void setMessage(ErrorKind kind, const QString& message);
    // How long a statement waits for a lock that another connection holds before it fails with
    // Busy; for the open file and every file opened after.
    void setBusyTimeout(int milliseconds);
    void close();
    bool isOpen() const;
    QString path() const { return path_; }

    // Statements.
    Query query(const QString& sql);
    int exec(const QString& sql, const Values& params = {}); // returns the rows changed
    QVariant scalar(const QString& sql, const Values& params = {});
    // The texts of the statements this connection prepared and keeps (the query plans of the program's
    // statements are looked at through them; a job's, all of them, through a StatementTrace).
    QStringList preparedStatements() const { return statements_.keys(); }
    // The tables a statement reads, by their names in lower case, as SQLite names them when it prepares it
    // (those its subqueries read too). Throws DbError where the statement does not prepare.
    QSet<QString> tablesRead(const QString& sql);
    // The same with the columns it reads of each (ColumnsRead).
    ColumnsRead columnsRead(const QString& sql);

    // Checked row operations: table and field names without regard to case; every value is
    // checked against its field (type, range, length) before anything is written.
    void insertRow(const QString& table, const Values& values);
    int updateRows(const QString& table, const Values& where, const Values& values);
    int deleteRows(const QString& table, const Values& where);
    // Inserts the row; where a row of the same key stands, that row (found by `key`) goes first and is given
    // back. For writers that mostly fill what they emptied: the common case costs one insert.
    std::optional<Row> replaceRow(const QString& table, const Values& key, const Values& values);
    std::optional<Row> findRow(const QString& table, const Values& where);
    bool exists(const QString& table, const Values& where);
    int count(const QString& table, const Values& where = {});
    // Converts a value for a field as it is stored; throws DbError(Value) when it does not fit.
    QVariant checkValue(const QString& table, const FieldDef& f, const QVariant& value) const;

    // Schema.
    QStringList tables() const;                       // in creation order
    bool hasTable(const QString& name) const;          // without regard to case
    QString tableName(const QString& name) const;      // stored spelling, "" when absent
    TableDef describe(const QString& table) const;     // fields in order and indexes
    QStringList indexes(const QString& table) const;   // index names as defined ("Primary", ...)
    void createTable(const TableDef& def);
    void dropTable(const QString& table);
    void createIndex(const QString& table, const IndexDef& index);
    void dropIndex(const QString& table, const QString& indexName);
    // Makes secondary index `index` of `table` (as its definition types the fields) as createIndex makes it
    // when the file holds it otherwise (other fields, another collation) or not at all, in one transaction;
    // true when it was made.
    bool remakeIndex(const TableDef& table, const IndexDef& index);
    void addColumn(const QString& table, const FieldDef& field);
    void dropColumn(const QString& table, const QString& field);
    // Changes the type or length of a column by rebuilding the table; rows and indexes are kept.
    void alterColumn(const QString& table, const FieldDef& field);

    // Maintenance.
    void vacuum();
    // Writes a consistent copy of the database to `file`, replacing it. The copy is made as a
    // hidden ".<name>.part" file beside the target, readable by its owner alone, flushed to disk
    // and only then renamed, so a failure or a crash never leaves a half copy under the target's
    // name; a failed copy removes its part file. Refuses a target that is the database file itself.
    void backupTo(const QString& file);
    // The part file backupTo writes before it renames it to `file`.
    static QString backupPartFile(const QString& file);

    // Internal, for Transaction.
    QString enterSavepoint();
    void leaveSavepoint();
    // Whether a transaction is open on the connection.
    bool inTransaction() const;

private:
    friend class Query;
    friend class PrivateCopy;
    enum class Soort { Insert, Update, Delete, Select, Count };
    const TableDef& cachedDef(const QString& table) const;
    void invalidate();
    void rebuild(const QString& table, TableDef newDef, const QHash<QString, QString>& renamedFrom);
    // A prepared statement for `sql`: the one prepared before when no live Query uses it, else a new one.
    std::shared_ptr<Statement> prepared(const QString& sql);
    std::shared_ptr<Statement> prepare(const QString& sql, bool kept);
    // The checked write (or keyed read) of a table with these fields set and these fields in its
    // condition, made once: the fields found in the schema and the statement's text.
    WritePlan& plan(Soort soort, const QString& table, const Values& set, const Values& where);
    // Runs a plan's statement with its values checked (set) and its condition bound (where).
    Query run(WritePlan& p, const Values& set, const Values& where);
    void requireOpen() const;
    // The open connection's words for a write refused on a file read alone, a disk full and a file held elsewhere.
    void applyMessages();
    friend class WriteTrace;
    void traceWrites(bool on);
    // The tables as SQLite stores them, read again where the schema changed since (schema: its version).
    std::shared_ptr<const TableLayouts> tableLayouts(int& schema);
    // A trace that watches columns begins (1) or ends (-1): while one lives, a statement that writes learns what its
    // updates set before it runs.
    void countWatching(int by);

    std::shared_ptr<Connection> conn_;
    std::vector<WriteTrace*> traces_; // the write traces alive, innermost last
    friend class StatementTrace;
    QSet<QString>* prepared_ = nullptr; // where a StatementTrace keeps the texts prepared
    QString path_;
    int busyTimeout_ = 5000;
    QString readOnlyMessage_, fullMessage_, busyMessage_;
    int savepointDepth_ = 0;
    mutable QHash<QString, TableDef> defs_; // by lower-case table name; the name and fields only
    // Statements prepared before, by their text: preparing costs more than running a short one.
    QHash<QString, std::shared_ptr<Statement>> statements_;
    // Checked writes and keyed reads, by a hash of their table and field names.
    std::unordered_multimap<size_t, std::unique_ptr<WritePlan>> plans_;
};

// While it lives, `db` reads and writes a private copy of its file in memory, opened to be written, and then the
// file again as it was opened: for a job on a file read alone that changes what it reads in a transaction it undoes
// (an export that reads a season as the rules allow it). No byte of the file changes, and what the job wrote goes
// with the copy. No write trace may watch `db` meanwhile. Throws DbError where no copy can be made.
class PrivateCopy {
public:
    explicit PrivateCopy(Database& db);
    ~PrivateCopy();
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;

private:
    Database& db_;
    // The file's connection and what the database kept of it, while the copy stands in its place.
    std::shared_ptr<Connection> file_;
    QHash<QString, std::shared_ptr<Statement>> statements_;
    std::unordered_multimap<size_t, std::unique_ptr<WritePlan>> plans_;
    QHash<QString, TableDef> defs_;
};

// While it lives, every text `db` prepares as a statement, kept for later or prepared once, whatever connection it
// is on: the query plans of a job's statements are looked at through it (the texts kept by the database are
// dropped where the schema changes, and where there are many).
class StatementTrace {
public:
    explicit StatementTrace(Database& db) : db_(db), outer_(std::exchange(db.prepared_, &texts_)) {}
    ~StatementTrace()
    {
        if (outer_)
            outer_->unite(texts_);
        db_.prepared_ = outer_;
    }
    StatementTrace(const StatementTrace&) = delete;
    StatementTrace& operator=(const StatementTrace&) = delete;
    QStringList texts() const { return QStringList(texts_.begin(), texts_.end()); }

private:
    Database& db_;
    QSet<QString> texts_;
    QSet<QString>* outer_;
};

// Whole numbers as the list of an IN clause ("(3, 7)"; "(NULL)" for none, which matches nothing): numbers only,
// so nothing of the caller's text reaches the SQL.
QString inList(const std::vector<int>& numbers);

// Creation SQL of a table and of its indexes, as createTable() runs them (an index of table `table`,
// whose fields say which columns hold text).
QString createTableSql(const TableDef& def);
QString createIndexSql(const TableDef& table, const IndexDef& index);

} // namespace club::db
