// The fixed-width text file of a list: every cell cut and filled to its column's width, so that the
// columns line up in any monospaced font. A column is at least as wide as its heading: a heading is
// never cut.
#include "listwriters.h"

#include "platform/controlchars.h"

#include <algorithm>
#include <vector>

namespace club::listkit {

Alignment alignmentFrom(int Uitlijnen)
{
    switch (Uitlijnen) {
    case 1: return Alignment::Centre;
    case 2: return Alignment::Right;
    default: return Alignment::Left;
    }
}

namespace {

// The number of UTF-16 units taken by the first `count` code points of the text (all of it when it
// has fewer), and in *points how many code points those are.
qsizetype unitsOfCodePoints(QStringView text, int count, int* points)
{
    qsizetype i = 0;
    int n = 0;
    while (i < text.size() && n < count) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            i += 2;
        else
            ++i;
        ++n;
    }
    *points = n;
    return i;
}

} // namespace

QString fitCell(QStringView text, int width, Alignment align)
{
    if (width < 1)
        return QString();
    int points = 0;
    const qsizetype units = unitsOfCodePoints(text, width, &points);
    const int blanks = width - points;
    QString out;
    out.reserve(units + blanks);
    int before = 0;
    if (align == Alignment::Right)
        before = blanks;
    else if (align == Alignment::Centre)
        before = blanks / 2;
    out.append(QString(before, QLatin1Char(' ')));
    out.append(text.left(units));
    out.append(QString(blanks - before, QLatin1Char(' ')));
    return out;
}

namespace {

// A text as the file writes it: a blank kept for HTML is a blank here, and a control character goes
// before the cell is padded, so the columns still line up.
QString asTextCell(const QString& text)
{
    return withoutControls(text).replace(QChar(0x00A0), QLatin1Char(' '));
}

// The width each column takes in the file: its own, widened to its heading's (a column of width below
// 1 stays out).
std::vector<int> textWidths(const ListDescription& list)
{
    std::vector<int> widths;
    widths.reserve(list.columns.size());
    for (const Column& col : list.columns) {
        // Blanks after the heading may be cut; what it shows may not.
        QString heading = asTextCell(col.heading);
        while (!heading.isEmpty() && heading.back().isSpace())
            heading.chop(1);
        const int needed = int(heading.toUcs4().size());
        widths.push_back(col.width < 1 ? 0 : std::max(col.width, needed));
    }
    return widths;
}

QString lineOf(const ListDescription& list, const std::vector<int>& widths, auto&& textOf)
{
    QString line;
    for (size_t k = 0; k < list.columns.size(); ++k) {
        line += fitCell(asTextCell(QString(textOf(int(k)))), widths[k], list.columns[k].align);
        line += QLatin1Char(' ');
    }
    return line;
}

} // namespace

QStringList textLines(const ListDescription& all)
{
    const ListDescription list = rowsFor(all, Output::Text);
    QStringList lines;
    if (!list.textHeading.isEmpty()) {
        lines += list.textHeading;
    } else {
        lines += list.title;
        if (!list.subtitle.isEmpty())
            lines += list.subtitle;
    }
    lines += QString();
    lines += list.textBeforeColumnHeadings;
    const int n = list.rowCount();
    const bool subgroups = !list.subgroupWord.isEmpty();
    const std::vector<int> widths = textWidths(list);
    const QString headings = lineOf(list, widths, [&](int k) { return list.columns[size_t(k)].heading; });
    auto subgroupLine = [&](int r) { return list.subgroupWord + QLatin1Char(' ') + list.rows->subgroup(r); };
    if (subgroups && n > 0)
        lines += subgroupLine(0);
    lines += headings;
    if (list.textEmptyLineAfterColumnHeadings)
        lines += QString();
    for (int r = 0; r < n; ++r) {
        if (subgroups && r > 0 && list.rows->subgroup(r) != list.rows->subgroup(r - 1)) {
            lines += QString();
            lines += subgroupLine(r);
            lines += headings;
        }
        lines += lineOf(list, widths, [&](int k) { return list.rows->cell(r, k, Output::Text); });
    }
    lines += QString();
    return lines;
}

QByteArray textList(const ListDescription& list)
{
    return textBytes(textLines(list));
}

QByteArray textBytes(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += withoutControls(line).toUtf8();
        out += '\n';
    }
    return out;
}

} // namespace club::listkit
