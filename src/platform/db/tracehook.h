// What the data layer's pre-update hook tells the write traces (writetrace.h): how SQLite stores each table's rows,
// and one row written. Shared by the data layer and the traces alone.
#pragma once

#include <QHash>
#include <QString>
#include <vector>
// Debian's SQLite has the pre-update hook, which the write traces use; its declaration asks for the switch.
#ifndef SQLITE_ENABLE_PREUPDATE_HOOK
#define SQLITE_ENABLE_PREUPDATE_HOOK
#endif
#include <sqlite3.h>

#include "database.h"

namespace club::db {

class Statement;

// The season and group the row of a checked insert (Database::run) holds, while a write trace lives and the insert
// runs: the hook takes them for that statement's own row without decoding it.
struct InsertKeys {
    const Statement* statement = nullptr;
    int season = 0, group = 0;
    bool setsSeason = false, setsGroup = false; // the insert names the column, as a whole number or empty
    bool seasonEmpty = false, groupEmpty = false;
};

// How SQLite stores a table's rows, for the pre-update hook, which gives a row's values by their position and may
// not query the connection it runs on.
struct TableLayout {
    QString name;                 // in lower case
    std::vector<QString> columns; // in lower case, by their position in the row
    int season = -1;              // the position of column Jaar
    int group = -1;               // and of column Groep
    // Of a table without column Jaar: the position of its key's first column (of the program's primary index, else of
    // the table's own primary key), by whose name the rows of the tables with a season name its rows; -1: none.
    int key = -1;
    bool plain = true;            // no hidden or generated columns, whose positions the hook counts otherwise
};

struct TableLayouts {
    std::vector<TableLayout> tables;
    QHash<QString, int> index; // by name in lower case
    int find(const QString& lower) const { return index.value(lower, -1); }
};

// One row written, as the pre-update hook tells it to the write traces.
struct RowWrite {
    sqlite3* handle;
    int op;
    sqlite3_int64 before, after; // its row id
    const TableLayouts* layouts;
    int table;                   // in `layouts`, -1 for a table they lack
    // What the running statement's updates set (Statement::updates), where that is known.
    const std::shared_ptr<const ColumnsRead>* set;
    // The values a checked insert bound, where this is the row of that insert (not one of a trigger's).
    const InsertKeys* bound = nullptr;
    // The statement the connection runs (a trigger's rows are those of the statement that fired it); none where the
    // data layer did not step it.
    const Statement* running = nullptr;
    // The row's values of columns Jaar and Groep before and after the write, read at the first need: whole numbers
    // alone (`odd`: a group that is none, or a table the layouts lack).
    int seasons[2] = {0, 0}, groups[2] = {0, 0};
    int seasonCount = -1, groupCount = 0;
    bool odd = false;
    // A row of a table without column Jaar reaches the seasons of the rows that name its key: its key before and after
    // the write, whole numbers alone (`unreached`: a table without a key, a key that is no whole number, or a table
    // the layouts lack; the row may reach every season).
    long long keys[2] = {0, 0};
    int keyCount = 0;
    bool unreached = false;

    // Whether the insert's bound values give every key the row holds: the columns Jaar and Groep it has are named
    // by the insert, and it has no key of a table without a season to read.
    bool keysBound() const
    {
        if (!bound || table < 0)
            return false;
        const TableLayout& t = layouts->tables[size_t(table)];
        return (t.season < 0 ? t.key < 0 : bound->setsSeason) && (t.group < 0 || bound->setsGroup);
    }

    void readKeys()
    {
        if (seasonCount >= 0)
            return;
        seasonCount = 0;
        if (table < 0) {
            odd = unreached = true;
            return;
        }
        const TableLayout& t = layouts->tables[size_t(table)];
        if (t.season < 0 && t.key < 0)
            unreached = true;
        if (keysBound()) {
            if (t.season >= 0 && !bound->seasonEmpty)
                seasons[seasonCount++] = bound->season;
            if (t.group >= 0) {
                if (bound->groupEmpty)
                    odd = true;
                else
                    groups[groupCount++] = bound->group;
            }
            return;
        }
        sqlite3_value* v = nullptr;
        const auto key = [&](int rc) {
            if (rc == SQLITE_OK && sqlite3_value_type(v) == SQLITE_INTEGER)
                keys[keyCount++] = sqlite3_value_int64(v);
            else
                unreached = true;
        };
        // An insert has no values before it, a delete none after it.
        if (t.season < 0 && t.key >= 0) {
            if (op != SQLITE_INSERT)
                key(sqlite3_preupdate_old(handle, t.key, &v));
            if (op != SQLITE_DELETE)
                key(sqlite3_preupdate_new(handle, t.key, &v));
        }
        if (op != SQLITE_INSERT) {
            if (t.season >= 0 && sqlite3_preupdate_old(handle, t.season, &v) == SQLITE_OK && sqlite3_value_type(v) == SQLITE_INTEGER)
                seasons[seasonCount++] = sqlite3_value_int(v);
            if (t.group >= 0) {
                if (sqlite3_preupdate_old(handle, t.group, &v) == SQLITE_OK && sqlite3_value_type(v) == SQLITE_INTEGER)
                    groups[groupCount++] = sqlite3_value_int(v);
                else
                    odd = true;
            }
        }
        if (op != SQLITE_DELETE) {
            if (t.season >= 0 && sqlite3_preupdate_new(handle, t.season, &v) == SQLITE_OK && sqlite3_value_type(v) == SQLITE_INTEGER)
                seasons[seasonCount++] = sqlite3_value_int(v);
            if (t.group >= 0) {
                if (sqlite3_preupdate_new(handle, t.group, &v) == SQLITE_OK && sqlite3_value_type(v) == SQLITE_INTEGER)
                    groups[groupCount++] = sqlite3_value_int(v);
                else
                    odd = true;
            }
        }
    }
};

} // namespace club::db
