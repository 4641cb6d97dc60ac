// The write trace: what a connection's writes changed while it lived, the tables, the seasons and competitions of
// the rows, and of the columns its readers read whether they hold another value, told by SQLite's pre-update hook.
#pragma once

#include "database.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace club::db {

struct TableLayouts;
struct RowWrite;

// The writes made on a connection while the trace lives: every row inserted, updated or deleted (a table emptied
// whole too). It names the tables written, by their names in lower case, and the seasons of the rows written.
// Traces may nest.
//
// A trace given columns to watch (those its readers read) tells whether the writes changed what they read: a row
// of a watched table added or removed, or an update that gave a watched column another value. An update of other
// columns, or one that writes the value that stood, changes none of it; so does a write of a table no reader reads.
// Its seasons are then those of the rows of such changes alone.
class WriteTrace {
public:
    // The rows of one table the writes inserted and those whose watched columns an update may have given another
    // value, by their row ids (each once, in order).
    struct Rows {
        std::vector<long long> inserted, updated;
        // Of the columns the trace keeps (`kept`, those of them the table holds, by name): the values the rows that
        // stood before the trace held there before its first write of them, by row id (each once, in order). A row
        // the writes inserted has none.
        std::vector<QString> keptColumns;
        std::vector<std::pair<long long, std::vector<QVariant>>> before;
    };
    // Every write counts.
    explicit WriteTrace(Database& db);
    // With `kept`, columns of watched tables whose values before an update the trace keeps (Rows::before).
    WriteTrace(Database& db, const ColumnsRead& watched, const ColumnsRead& kept = {});
    ~WriteTrace();
    WriteTrace(const WriteTrace&) = delete;
    WriteTrace& operator=(const WriteTrace&) = delete;
    const QSet<QString>& tables() const { return tables_; }
    // The text of each statement that wrote a row, in the order of their first row, each once; a write the data layer
    // did not run as a statement of its own is named by its table. Every row counts here, also one written with the
    // values it held: a trace that asks whether nothing was written names what was.
    const QStringList& statements() const { return statements_; }
    // Every season the rows written can reach. Of a table with column Jaar, that value of the rows written: a row's
    // value before an update or a delete and after an insert or an update (a value that is no whole number gives
    // none). A row of a table without the column reaches the seasons of the rows that name it: the rows of the tables
    // with column Jaar that hold its key (the first column of the table's primary index) in a column of that name, as
    // they stand when the trace is asked; a row of such a table without a key, or whose key is no whole number,
    // reaches every season those tables hold.
    // A row inserted gives the values it holds when the trace is asked (those it was inserted with, where a later
    // write changed them, that write gives both).
    const std::set<int>& seasons() const
    {
        readReached();
        return seasons_;
    }
    // The same of column Groep (a competition). Where such a row held no whole number there, or the trace could not
    // read it (a schema changed under it), they do not name every competition written: `groupsWhole()` is false.
    const std::set<int>& groups() const
    {
        readInserted();
        return groups_;
    }
    bool groupsWhole() const;
    // Whether the writes changed what `columns` of `table` hold (the empty name: its rows). Of a column the trace
    // does not watch, a table it cannot tell apart by column, and in a trace where every write counts: whether
    // they wrote the table.
    bool changed(const QString& table, const QSet<QString>& columns) const;
    // The rows the writes changed of watched table `table`, where they only inserted rows or updated some: none where
    // a row went or took another row id, or the trace cannot tell the rows apart (a table it cannot tell apart by
    // column, a schema changed under it, a trace where every write counts). A row inserted and then updated is in
    // both lists; a row an update gave the values it held may be among the updated.
    std::optional<Rows> rows(const QString& table) const;

private:
    friend class Database;
    // What the trace watches of one table, and what the writes changed of it.
    struct Watch {
        bool watched = false;     // a reader reads it
        bool whole = false;       // every write of it counts
        std::vector<int> positions; // the watched columns by their position in the row
        std::vector<QString> names;
        std::vector<char> changed; // by watched column: an update gave it another value
        bool rows = false;          // a row came, went or took another row id (or any write, where every write counts)
        bool written = false;
        bool gone = false;          // a row went or took another row id
        Rows changedRows;           // the rows inserted and updated, by row id (unsorted)
        // The kept columns by their position in the row, and the values the rows updated held there before their
        // first update, by row id.
        std::vector<int> keptPositions;
        std::unordered_map<long long, std::vector<QVariant>> kept;
        // Which of the watched columns the running statement's updates set (indexes into `names`), for its list of
        // what they set (held, so that no other list takes its address).
        std::shared_ptr<const ColumnsRead> maskSet;
        bool maskKnown = false;
        std::vector<int> mask;
    };
    void begin(const ColumnsRead* watched, const ColumnsRead* kept = nullptr);
    void note(const char* table, RowWrite& row);
    // Notes the seasons and groups of a row whose write counts; whether they were all noted before.
    bool noteKeys(RowWrite& row, bool count = true);
    bool schemaKept() const;
    // Reads the seasons and groups of the rows inserted since it was last asked.
    void readInserted() const;
    // Reads the seasons that the rows of the tables without a season, written since it was last asked, reach.
    void readReached() const;
    // Notes the statement that wrote `row` of `table`.
    void noteStatement(const char* table, const RowWrite& row);
    Database& db_;
    const bool all_; // every write counts
    QSet<QString> tables_;
    QStringList statements_;
    const void* lastStatement_ = nullptr; // the statement and the text last noted, that the next row of it is
    const void* lastText_ = nullptr;      // noted at the cost of a comparison
    mutable std::set<int> seasons_, groups_;
    mutable bool groupsWhole_ = true;
    // The row ids of the rows inserted into the tables with column Jaar or Groep (by their place in `layouts_`),
    // whose values are read once the trace is asked for them: a range of rows read at once costs less than a row
    // decoded whole in the hook, as SQLite gives an inserted row's values.
    mutable std::vector<std::vector<long long>> inserted_;
    mutable bool pending_ = false;
    // The keys of the rows written in the tables without column Jaar (by their place in `layouts_`), whose seasons are
    // read once the trace is asked for them; and whether a row may reach every season.
    mutable std::vector<std::set<long long>> reached_;
    mutable bool reachPending_ = false;
    mutable bool everySeason_ = false;
    // The tables as SQLite stored them when the trace began (the watches follow their order): a write under
    // another schema makes every write count.
    std::shared_ptr<const TableLayouts> layouts_;
    std::vector<Watch> watches_;
    bool blind_ = false;
    int schema_ = 0; // SQLite's schema version when the trace began
    mutable int schemaKept_ = -1; // whether it still held when first asked
};

} // namespace club::db
