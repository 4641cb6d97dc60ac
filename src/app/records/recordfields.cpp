// Helpers of the settings records' reading and writing.
#include "recordfields.h"

#include <stdexcept>

namespace club::detail {

QString cut(const QString& text, int length)
{
    if (length <= 0 || text.size() <= length)
        return text;
    const int n = text.at(length - 1).isHighSurrogate() ? length - 1 : length;
    return text.left(n);
}

QString joinLines(const QStringList& lines)
{
    QString s = QStringLiteral(""); // no lines: an empty text, not a missing value
    for (const QString& line : lines) {
        s += line;
        s += QLatin1String("\r\n");
    }
    return s;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << line;
            line.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

void replaceValue(db::Values& values, const QString& column, const QVariant& value)
{
    for (auto& [name, v] : values)
        if (name.compare(column, Qt::CaseInsensitive) == 0) {
            v = value;
            return;
        }
    throw std::logic_error("replaceValue: no column " + column.toStdString());
}

void storeRow(db::Database& db, const QString& table, const db::Values& key, const db::Values& values)
{
    // The row is nearly always there; only when the update finds none is it created.
    if (db.updateRows(table, key, values) > 0)
        return;
    db.insertRow(table, key);
    db.updateRows(table, key, values);
}

} // namespace club::detail
