// The rows of a printed list as a CSV file, for spreadsheets: what the print preview offers besides
// paper and PDF.
#include "listwriters.h"

#include "platform/controlchars.h"

#include <QRegularExpression>

namespace club::listkit {

namespace {

// Whether a spreadsheet would take the text for a formula: "=", "+", "-" or "@" first (or a tab or line break
// before one), and no number ("-12", "+3", "-1,5", "-1.234,50"), which stays a number.
bool ReadAsFormula(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(?:\d+(?:[.,]\d+)*|[.,]\d+)$)"));
    return !text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front()) && !number.match(text).hasMatch();
}

QString csvField(const QString& cell)
{
    QString text = withoutControls(cell);
    // A blank kept for HTML is a blank in a spreadsheet.
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    // A text that would be a formula (a member named "=cmd|' /C calc'!A0") is read as text behind an apostrophe.
    const bool formula = ReadAsFormula(text);
    if (formula)
        text.prepend(QLatin1Char('\''));
    const bool quote = formula || text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))
        || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quote)
        return text;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void appendLine(QByteArray& out, const ListDescription& list, auto&& textOf)
{
    QString line;
    for (size_t k = 0; k < list.columns.size(); ++k) {
        if (k > 0)
            line += QLatin1Char(';');
        line += csvField(textOf(int(k)));
    }
    out += line.toUtf8();
    out += "\r\n";
}

} // namespace

QByteArray csvList(const ListDescription& all)
{
    const ListDescription list = rowsFor(all, Output::Print);
    QByteArray out;
    appendLine(out, list, [&](int k) { return list.columns[size_t(k)].heading; });
    const int n = list.rowCount();
    for (int r = 0; r < n; ++r)
        appendLine(out, list, [&](int k) { return list.rows->cell(r, k, Output::Print); });
    return out;
}

} // namespace club::listkit
