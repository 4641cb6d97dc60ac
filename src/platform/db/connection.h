// What the data layer's own files share and its callers never see: the open connection with its prepared
// statements, the plans of the checked writes, SQLite's failures in the data layer's words and a value bound as
// the schema stores it. Which file does what: docs/architecture.md ("The data layer").
#pragma once

#include "tracehook.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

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
    // What a write says that found the disk full, or the file held by another program, the file named.
    QString full, busy;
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
    // The tables described whole (Database::describe), by lower-case name, while SQLite's schema version is
    // `describedSchema`: any change of the schema, made by whatever connection, counts that version on.
    QHash<QString, TableDef> described;
    int describedSchema = -1;
    static int authorize(void* p, int action, const char* table, const char* column, const char*, const char*);
};

// The connection over SQLite's open handle `h`, set up as every connection of the program is: its wait for a lock,
// SQLite's extended codes, the collation NAMES and the authorizer that tells which columns a statement reads.
std::shared_ptr<Connection> Verbinding(sqlite3* h, int busyTimeout);

// Gives the connection the collation NAMES, the program's order of names (byName).
void addNameCollation(sqlite3* h);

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

// SQLite's words on the last failure of handle `h` ("out of memory" without a handle).
QString errorText(sqlite3* h);
// The words of a failure on the connection: a write refused on a file read alone, a disk full and a file another
// program holds in the program's words, which name the file, rather than SQLite's ("attempt to write a readonly
// database", "database or disk is full", "database is locked").
QString errorText(const Connection& c, int code);
// Throws the failure `code` of statement `sql` on the connection as a DbError of its kind.
[[noreturn]] void fail(const Connection& c, int code, const QString& sql);

// An identifier in double quotes, as SQL names a table or column.
QString quoted(const QString& identifier);

// The form in which a value is bound to a statement: bool as 0/1, QDate as "yyyy-mm-dd", Currency as its units.
QVariant toBindable(const QVariant& v);
// Binds a text to parameter `i`, copied.
int bindText(sqlite3_stmt* s, int i, const QString& text);

} // namespace club::db
