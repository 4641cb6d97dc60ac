/*
 * Reads tab-separated text into numbered rows of cells and turns single cells into numbers or
 * yes/no values. readTsv passes over a bad line after reporting it, so one run can gather several
 * errors in the Diagnostics object its caller supplies. The cell parsers report nothing
 * themselves; an empty optional leaves the message to their caller.
 */
#include "tsv.h"

#include <QFile>
#include <QStringDecoder>

namespace resgen {

void Diagnostics::error(const QString& file, int line, const QString& reason)
{
    errors << QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(reason);
}

void Diagnostics::warning(const QString& file, int line, const QString& reason)
{
    warnings << QStringLiteral("%1:%2: warning: %3").arg(file).arg(line).arg(reason);
}

namespace {

// Why a line cannot go into the files, or an empty text when it can. Tabs separate the cells and are
// checked by the caller's column count.
QString unusableCharacter(const QString& line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('\t'))
            continue;
        // A character beyond U+FFFF takes two QChars, so both halves are joined for the message:
        // D83D followed by DE00 is shown as U+1F600.
        if (c.isSurrogate())
            return QStringLiteral("character U+%1 lies outside the 16-bit range the program's files can carry")
                .arg(QString::number(QChar::surrogateToUcs4(c, i + 1 < line.size() ? line.at(i + 1) : QChar()), 16)
                         .toUpper());
        const ushort u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            return QStringLiteral("control character U+%1 in the line")
                .arg(QStringLiteral("%1").arg(u, 4, 16, QLatin1Char('0')).toUpper());
    }
    return {};
}

} // namespace

std::vector<TsvLine> readTsv(const QString& path, Diagnostics& diag, std::vector<TsvLine>* aanwijzingen)
{
    std::vector<TsvLine> result;
    QFile file(path);
    // The result is empty here just as for a file without records; only the error in `diag` tells
    // them apart.
    if (!file.open(QIODevice::ReadOnly)) {
        diag.error(path, 0, QStringLiteral("cannot be read: %1").arg(file.errorString()));
        return result;
    }
    const QByteArray bytes = file.readAll();
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Counted before any line is skipped, so numbers match the file as an editor shows it.
        const int number = int(i) + 1;
        QByteArray raw = lines.at(i);
        if (raw.endsWith('\r'))
            raw.chop(1); // a file saved with Windows line ends
        if (i == 0 && raw.startsWith("\xEF\xBB\xBF"))
            raw.remove(0, 3);
        // Stateless makes a sequence cut off at the line's end an error instead of holding it back
        // for more input.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder(raw);
        if (decoder.hasError()) {
            diag.error(path, number, QStringLiteral("the line is not valid UTF-8"));
            continue;
        }
        const QString trimmed = line.trimmed();
        // Must precede the comment test below, which would drop these lines because they also
        // start with "#".
        if (aanwijzingen && (trimmed.startsWith(QLatin1String("#plaats ")) || trimmed.startsWith(QLatin1String("#reeks ")))) {
            aanwijzingen->push_back({number, trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts)});
            continue;
        }
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (const QString why = unusableCharacter(line); !why.isEmpty()) {
            diag.error(path, number, why);
            continue;
        }
        // Splits the untrimmed line, so empty outer cells keep their columns: "\tA\t" gives three
        // cells.
        result.push_back({number, line.split(QLatin1Char('\t'))});
    }
    return result;
}

std::optional<int> parseNumber(const QString& cell, int min, int max)
{
    // Six digits at most, so toInt below cannot overflow.
    if (cell.isEmpty() || cell.size() > 6)
        return std::nullopt;
    // toInt alone would also take a sign or surrounding blanks. "007" passes and gives 7.
    for (QChar c : cell)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int value = cell.toInt();
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<bool> parseYesNo(const QString& cell)
{
    if (cell.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (cell.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Distinct from false: callers must test for a value before reading it.
    return std::nullopt;
}

} // namespace resgen
