// Reads the generated tag files back the way the program reads them: line by line, tags counted by
// depth, a record's fields taken by position, character references decoded. Kept apart from the
// generator so that a fault in how resgen writes shows up as a misread record here.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace resgen::test {

struct ReadRecord {
    QStringList values;
};

// Every complete record named `recordName`, in file order.
std::vector<ReadRecord> readRecords(const QStringList& lines, const QString& recordName);

// The lines of a file read as 8-bit text; `asciiOnly` is cleared when a byte is outside printable ASCII.
QStringList readLines(const QString& path, bool* asciiOnly = nullptr);

} // namespace resgen::test
