// The HTML 4.01 page of a list, styled from the general settings. The markup follows the pages the
// Windows program wrote, so club websites that style them keep working; unlike those pages every
// text is escaped (a name with "&" or "<" cannot break the page or inject markup) and the bytes
// are in the charset the head declares.
#include "app/records/algemeen.h"
#include "listwriters.h"
#include "platform/controlchars.h"

#include <algorithm>

namespace club::listkit {

QString htmlEscape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        switch (ch.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case 0x00A0: out += QLatin1String("&nbsp;"); break;
        default: out += ch;
        }
    }
    return out;
}

namespace {

constexpr int Bold = 1;
constexpr int Italic = 2;

// A setting (colour or font name) as written: trimmed and escaped.
QString setting(const QString& value)
{
    return htmlEscape(value.trimmed());
}

QString cellTag(Alignment align, int colspan)
{
    QString tag;
    switch (align) {
    case Alignment::Right: tag = QStringLiteral("<td class=\"wrap\" align=\"right\""); break;
    case Alignment::Centre: tag = QStringLiteral("<td class=\"wrap\" align=\"center\""); break;
    default: tag = QStringLiteral("<td class=\"wrap\""); break;
    }
    if (colspan > 1)
        tag += QLatin1String(" colspan=\"") + QString::number(colspan) + QLatin1Char('"');
    return tag + QLatin1Char('>');
}

// A cell: escaped text, or "&nbsp;" for an empty one, in <i> when italic.
void appendCell(QString& out, Alignment align, const QString& text, bool italic, int colspan = 1)
{
    out += cellTag(align, colspan);
    if (italic)
        out += QLatin1String("<i>");
    out += text.isEmpty() ? QStringLiteral("&nbsp;") : htmlEscape(text);
    if (italic)
        out += QLatin1String("</i>");
    out += QLatin1String("</td>");
}

// The number of columns the page writes.
int htmlColumns(const ListDescription& list)
{
    int n = 0;
    for (const Column& col : list.columns)
        n += col.inHtml() ? 1 : 0;
    return n;
}

// The cells of row `r` in the columns the page writes; a cell that spans columns joins those of
// them that are written.
void appendRowCells(QString& out, const ListDescription& list, int r, bool italic)
{
    const int n = int(list.columns.size());
    for (int k = 0; k < n;) {
        const int span = std::clamp(list.rows->htmlSpan(r, k), 1, n - k);
        const Column& col = list.columns[size_t(k)];
        if (col.inHtml()) {
            int colspan = 0;
            for (int j = k; j < k + span; ++j)
                colspan += list.columns[size_t(j)].inHtml() ? 1 : 0;
            appendCell(out, col.alignInHtml(), list.rows->cell(r, k, Output::Html), italic, colspan);
        }
        k += span;
    }
}

void appendRows(QString& out, const ListDescription& all, const TAlgemeen& s)
{
    const ListDescription list = rowsFor(all, Output::Html);
    const bool italic = s.HTMLLijstFontStyle & Italic;
    const bool headerItalic = s.HTMLHeaderFontStyle & Italic;
    const QLatin1String boldRow = (s.HTMLHeaderFontStyle & Bold) ? QLatin1String("<tr style=\"font-weight:bold\">")
                                                                  : QLatin1String("<tr>");
    const int n = list.rowCount();
    int written = 0; // rows written so far, for the alternating shading
    for (int r = 0; r < n; ++r) {
        if (!list.subgroupWord.isEmpty() && (r == 0 || list.rows->subgroup(r) != list.rows->subgroup(r - 1))) {
            out += boldRow;
            out += QLatin1String("<td class=\"wrap\" colspan=\"") + QString::number(htmlColumns(list))
                + QLatin1String("\">");
            if (headerItalic)
                out += QLatin1String("<i>");
            out += htmlEscape(list.subgroupWord + QLatin1Char(' ') + list.rows->subgroup(r));
            out += headerItalic ? QLatin1String("</i></td></tr>\n") : QLatin1String("</td></tr>\n");
        }
        if (list.rows->htmlHeading(r)) {
            out += boldRow;
            appendRowCells(out, list, r, headerItalic);
        } else {
            out += (written % 2 == 1 && !s.HTMLTransparant) ? QLatin1String("<tr class=\"even\">") : QLatin1String("<tr>");
            appendRowCells(out, list, r, italic);
            ++written;
        }
        out += QLatin1String("</tr>\n");
    }
}

// ISO-8859-1 bytes; a character outside it as a numeric reference to its code point.
QByteArray latin1WithReferences(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.unicode() < 0x100) {
            out += char(ch.unicode());
            continue;
        }
        char32_t code = ch.unicode();
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(ch, text[i + 1]);
            ++i;
        }
        out += "&#" + QByteArray::number(quint32(code)) + ';';
    }
    return out;
}

} // namespace

QByteArray htmlList(const ListDescription& list, const TAlgemeen& s)
{
    QString out;
    out.reserve(256 + list.rowCount() * int(list.columns.size()) * 32);

    if (s.GeenKopInHTML) {
        appendRows(out, list, s);
    } else {
        const QString columns = QString::number(htmlColumns(list));
        const bool headerBackground = !s.HTMLHeaderKleurisLijstKleur && !s.HTMLTransparant;
        const bool headerBold = s.HTMLHeaderFontStyle & Bold;
        const bool headerItalic = s.HTMLHeaderFontStyle & Italic;
        const QString headerColour = setting(s.HTMLWebsiteHeaderFontColor);
        const QString headerBackgroundColour = setting(s.HTMLHeaderBackgrnd);

        out += QLatin1String("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                             "\"http://www.w3.org/TR/html4/loose.dtd\">\n");
        out += QLatin1String("<html><head><title>")
            + htmlEscape(list.documentTitle.isEmpty() ? list.title : list.documentTitle) + QLatin1String("</title>\n");
        out += s.HTMLCharsetUTF8
            ? QLatin1String("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n")
            : QLatin1String("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">\n");
        out += QLatin1String("<style type=\"text/css\">\n<!--\n.wrap {white-space:nowrap;}\n");
        out += QLatin1String(".even {background-color:#") + setting(s.HTMLEvenBackgrnd) + QLatin1String("}\n");
        out += QLatin1String("td {padding: 2px}\n-->\n</style>\n");
        out += QLatin1String("</head><body style=\"font-family:") + setting(s.HTMLLijstFontName)
            + QLatin1String("\">\n");

        out += QLatin1String("<table border");
        out += s.HTMLBorder ? QLatin1String("=\"1\" cellspacing=\"") : QLatin1String("=\"0\" cellspacing=\"");
        out += QString::number(s.RuimteTussenCellen) + QLatin1Char('"');
        out += QLatin1String(" style=\"font-size:") + QString::number(s.LetterGrootteHTML) + QLatin1String("pt;");
        out += QLatin1String(" color: #") + setting(s.HTMLWebsiteLijstFontColor) + QLatin1Char(';');
        if (s.HTMLLijstFontStyle & Bold)
            out += QLatin1String(" font-weight:bold;");
        if (s.HTMLTransparant)
            out += QLatin1String(" background-color: transparent;\">\n");
        else
            out += QLatin1String(" background-color: #") + setting(s.HTMLBackgrnd) + QLatin1String(";\">\n");

        // Title row.
        out += QLatin1String("<tr><td class=\"wrap\" align=\"center\" colspan=\"") + columns + QLatin1Char('"');
        out += QLatin1String(" style=\"font-size:") + QString::number(s.HTMLHeaderLetterGrootte)
            + QLatin1String("pt; font-family:") + setting(s.HTMLHeaderFontName) + QLatin1Char(';');
        out += QLatin1String(" color: #") + headerColour + QLatin1Char(';');
        if (headerBold)
            out += QLatin1String(" font-weight:bold;");
        if (headerBackground)
            out += QLatin1String(" background-color: #") + headerBackgroundColour + QLatin1Char(';');
        out += headerItalic ? QLatin1String("\"><i>") : QLatin1String("\">");
        out += htmlEscape(list.title);
        out += headerItalic ? QLatin1String("</i></td></tr>\n") : QLatin1String("</td></tr>\n");

        // Subtitle row.
        if (!list.subtitle.isEmpty()) {
            out += headerBold ? QLatin1String("<tr style=\"font-weight:bold;") : QLatin1String("<tr style=\"");
            out += QLatin1String(" color: #") + headerColour + QLatin1Char(';');
            if (headerBackground)
                out += QLatin1String(" background-color: #") + headerBackgroundColour + QLatin1Char(';');
            out += QLatin1String("\">");
            out += QLatin1String("<td class=\"wrap\" align=\"center\" colspan=\"") + columns + QLatin1String("\">");
            if (headerItalic)
                out += QLatin1String("<i>");
            out += htmlEscape(list.subtitle);
            out += headerItalic ? QLatin1String("</i></td></tr>\n") : QLatin1String("</td></tr>\n");
        }

        // Column heading row.
        if (headerBold) {
            out += QLatin1String("<tr style=\"font-weight:bold");
            if (headerBackground)
                out += QLatin1String("; background-color: #") + headerBackgroundColour;
            out += QLatin1String("\">");
        } else {
            out += QLatin1String("<tr ");
            if (headerBackground)
                out += QLatin1String(" style= \"background-color: #") + headerBackgroundColour + QLatin1Char('"');
            out += QLatin1String(">");
        }
        for (const Column& col : list.columns)
            if (col.inHtml())
                appendCell(out, col.alignInHtml(), col.heading, headerItalic);
        out += QLatin1String("</tr>\n");

        appendRows(out, list, s);
        out += QLatin1String("</table></body></html>\n");
    }

    return htmlBytes(out, s);
}

QByteArray htmlBytes(const QString& page, const TAlgemeen& s)
{
    const QString clean = withoutControls(page);
    return s.HTMLCharsetUTF8 ? clean.toUtf8() : latin1WithReferences(clean);
}

} // namespace club::listkit
