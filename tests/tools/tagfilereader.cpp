/*
 * Turns a tag file into lines, and those lines into records of field values. One cursor of line,
 * position and depth runs through the whole walk: readTag and readValue each move the position on
 * from where the other stopped. Depth measured against the first matching tag decides whether a
 * value is read or a record is closed.
 */
#include "tagfilereader.h"

#include <QFile>

namespace resgen::test {

namespace {

// Positions count from 1, as the program's readers count them.
QChar at(const QString& line, int pos)
{
    // A position off the line gives a null QChar, so a look one past the end simply matches
    // nothing.
    return pos >= 1 && pos <= line.size() ? line.at(pos - 1) : QChar();
}

// Stops on the '>' and drops the slash from the name: "</Naam>" read from position 1 gives "Naam",
// position 7 and a depth one lower.
QString readTag(const QString& line, int& pos, int& depth)
{
    QString result;
    const int length = int(line.size());
    while (pos <= length && at(line, pos) != QLatin1Char('<'))
        ++pos;
    if (pos < length) {
        ++pos;
        if (at(line, pos) == QLatin1Char('/')) {
            ++pos;
            --depth;
        } else
            ++depth;
        while (pos <= length && at(line, pos) != QLatin1Char('>'))
            result += at(line, pos++);
    }
    return result;
}

QString readValue(const QString& line, int& pos)
{
    QString result;
    const int length = int(line.size());
    // Steps over the '>' on which readTag stopped.
    ++pos;
    while (pos < length && at(line, pos) != QLatin1Char('<')) {
        if (at(line, pos) == QLatin1Char('&') && at(line, pos + 1) == QLatin1Char('#')) {
            ++pos;
            QString number;
            ++pos;
            while (pos <= length && at(line, pos) != QLatin1Char(';'))
                number += at(line, pos++);
            bool ok = false;
            const int code = number.trimmed().toInt(&ok, 10);
            // "&#233;" gives code 233, an é; the position is then on the ';', which the step below
            // passes.
            if (ok)
                result += QChar(char16_t(code & 0xFFFF));
        } else
            result += at(line, pos);
        ++pos;
    }
    return result;
}

} // namespace

std::vector<ReadRecord> readRecords(const QStringList& lines, const QString& recordName)
{
    std::vector<ReadRecord> records;
    int lastNonBlank = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (!lines.at(i).trimmed().isEmpty())
            lastNonBlank = i;
    if (lines.isEmpty())
        return records;

    int i = 0;
    int pos = 1;
    int depth = 0;
    bool fileEnded = false;
    const auto nextTag = [&]() {
        const QString tag = readTag(lines.at(i), pos, depth);
        // A tag ending on the line's last character moves the cursor to the next line here, so a
        // value is read only from text behind its tag.
        if (pos >= lines.at(i).size()) {
            if (i + 1 < lines.size()) {
                ++i;
                pos = 1;
            } else
                fileEnded = true;
        }
        return tag;
    };

    QString tag;
    while (tag != recordName && i < lastNonBlank && !fileEnded)
        tag = nextTag();
    if (tag != recordName || i >= lastNonBlank)
        return records;
    const int recordDepth = depth;
    QStringList values;
    while (depth >= recordDepth && !fileEnded) {
        nextTag();
        // One level deeper means a field was just opened; one level up means the record was
        // closed. The extra tag read then either opens the next record or closes the parent, which
        // drops the depth far enough to end the loop.
        if (depth == recordDepth + 1)
            values << readValue(lines.at(i), pos);
        else if (depth == recordDepth - 1) {
            records.push_back({values});
            values.clear();
            if (!fileEnded)
                nextTag();
        }
    }
    return records;
}

QStringList readLines(const QString& path, bool* asciiOnly)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (asciiOnly) {
        *asciiOnly = true;
        for (char c : bytes)
            if (c != '\n' && (uchar(c) < 0x20 || uchar(c) > 0x7E))
                *asciiOnly = false;
    }
    QStringList lines = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
    // A final newline leaves an empty last piece: "a\nb\n" splits into three, and two lines
    // remain.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace resgen::test
