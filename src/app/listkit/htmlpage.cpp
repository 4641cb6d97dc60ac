// The one HTML writer: page frame, tables, rows and cells, escaping and the bytes of the page.
#include "htmlpage.h"

#include "app/records/algemeen.h"
#include "platform/controlchars.h"

#include <algorithm>

namespace club::listkit {

namespace {

// Whether a character is written as a reference by the escaping below.
constexpr bool needsEscape(char16_t c)
{
    return c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == 0x00A0;
}

// Appends `text` escaped as htmlEscape does. A page holds thousands of cells and nearly none of
// them has anything to escape: the runs between the characters that do are appended whole.
void appendEscaped(QString& out, QStringView text)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!needsEscape(c))
            continue;
        out.append(text.sliced(from, i - from));
        switch (c) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        default: out += QLatin1String("&nbsp;"); break;
        }
        from = i + 1;
    }
    out.append(text.sliced(from));
}

} // namespace

QString htmlEscape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    appendEscaped(out, text);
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

// ISO-8859-1 bytes; a character outside it as a numeric reference to its code point. The runs
// between such characters (mostly the whole page) are converted at once.
QByteArray latin1WithReferences(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype j = i;
        while (j < text.size() && text[j].unicode() < 0x100)
            ++j;
        out += text.sliced(i, j - i).toLatin1();
        if (j == text.size())
            break;
        const QChar ch = text[j];
        char32_t code = ch.unicode();
        if (ch.isHighSurrogate() && j + 1 < text.size() && text[j + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(ch, text[j + 1]);
            ++j;
        }
        out += "&#" + QByteArray::number(quint32(code)) + ';';
        i = j + 1;
    }
    return out;
}

} // namespace

QByteArray htmlBytes(const QString& page, const TAlgemeen& s)
{
    // A page without control characters (nearly every page) is converted as it is, without a copy.
    const bool clean = std::none_of(page.begin(), page.end(), [](QChar c) { return isDroppedControl(c.unicode()); });
    const QString cleaned = clean ? QString() : withoutControls(page);
    const QString& text = clean ? page : cleaned;
    return s.HTMLCharsetUTF8 ? text.toUtf8() : latin1WithReferences(text);
}

HtmlPage::HtmlPage(const TAlgemeen& settings, HtmlMarkup markup) : s_(settings), markup_(markup) {}

bool HtmlPage::rowsOnly() const
{
    return s_.GeenKopInHTML;
}

bool HtmlPage::listItalic() const
{
    return s_.HTMLLijstFontStyle & Italic;
}

bool HtmlPage::headingItalic() const
{
    return s_.HTMLHeaderFontStyle & Italic;
}

QByteArray HtmlPage::bytes() const
{
    return htmlBytes(out_, s_);
}

void HtmlPage::documentHead(const QString& documentTitle)
{
    out_ += QLatin1String("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                          "\"http://www.w3.org/TR/html4/loose.dtd\">\n");
    out_ += QLatin1String("<html><head><title>") + htmlEscape(documentTitle) + QLatin1String("</title>\n");
    out_ += s_.HTMLCharsetUTF8
        ? QLatin1String("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n")
        : QLatin1String("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">\n");
}

void HtmlPage::begin(const QString& documentTitle)
{
    if (rowsOnly())
        return;
    documentHead(documentTitle);
    out_ += QLatin1String("<style type=\"text/css\">\n<!--\n.wrap {white-space:nowrap;}\n");
    out_ += QLatin1String(".even {background-color:#") + setting(s_.HTMLEvenBackgrnd) + QLatin1String("}\n");
    out_ += QLatin1String("td {padding: 2px}\n");
    if (links_) {
        out_ += QLatin1String("a.ex1:visited, a.ex1:link {text-decoration: none; color: #")
            + setting(s_.HTMLWebsiteLijstFontColor) + QLatin1String("}\n");
        out_ += QLatin1String("a.ex1:hover, a.ex1:active {text-decoration: underline; color: #")
            + setting(s_.HTMLWebsiteHeaderFontColor) + QLatin1String("}\n");
    }
    out_ += QLatin1String("-->\n</style>\n");
    out_ += QLatin1String("</head><body style=\"font-family:") + setting(s_.HTMLLijstFontName) + QLatin1String("\">\n");
}

void HtmlPage::framesPage(const QString& documentTitle, const std::vector<HtmlFrame>& frames)
{
    documentHead(documentTitle);
    out_ += QLatin1String("</head>\n<body style=\"margin:0\">\n");
    for (const HtmlFrame& f : frames) {
        out_ += QLatin1String("<div><iframe name=\"") + htmlEscape(f.name) + QLatin1String("\" src=\"")
            + htmlEscape(f.source)
            + QLatin1String("\" marginwidth=\"10\" marginheight=\"0\" scrolling=\"auto\" frameborder=\"0\" height=\"")
            + QString::number(f.height) + QLatin1String("pt\" width=\"100%\"></iframe></div>\n");
    }
    out_ += QLatin1String("</body></html>\n");
}

void HtmlPage::beginTable(bool listColours)
{
    if (rowsOnly())
        return;
    out_ += QLatin1String("<table border");
    out_ += s_.HTMLBorder ? QLatin1String("=\"1\" cellspacing=\"") : QLatin1String("=\"0\" cellspacing=\"");
    out_ += QString::number(s_.RuimteTussenCellen) + QLatin1Char('"');
    out_ += QLatin1String(" style=\"font-size:") + QString::number(s_.LetterGrootteHTML) + QLatin1String("pt;");
    if (listColours) {
        out_ += QLatin1String(" color: #") + setting(s_.HTMLWebsiteLijstFontColor) + QLatin1Char(';');
        if (s_.HTMLLijstFontStyle & Bold)
            out_ += QLatin1String(" font-weight:bold;");
    }
    if (s_.HTMLTransparant)
        out_ += markup_ == HtmlMarkup::Pairing ? QLatin1String(" background-color: transparent\">\n")
                                               : QLatin1String(" background-color: transparent;\">\n");
    else
        out_ += QLatin1String(" background-color: #") + setting(s_.HTMLBackgrnd) + QLatin1String(";\">\n");
}

void HtmlPage::titleRow(const QString& text, int columns)
{
    if (rowsOnly())
        return;
    const bool italic = headingItalic();
    out_ += QLatin1String("<tr><td class=\"wrap\" align=\"center\" colspan=\"") + QString::number(columns)
        + QLatin1Char('"');
    out_ += QLatin1String(" style=\"font-size:") + QString::number(s_.HTMLHeaderLetterGrootte)
        + QLatin1String("pt; font-family:") + setting(s_.HTMLHeaderFontName) + QLatin1Char(';');
    out_ += QLatin1String(" color: #") + setting(s_.HTMLWebsiteHeaderFontColor) + QLatin1Char(';');
    if (s_.HTMLHeaderFontStyle & Bold)
        out_ += QLatin1String(" font-weight:bold;");
    if (!s_.HTMLHeaderKleurisLijstKleur && !s_.HTMLTransparant)
        out_ += QLatin1String(" background-color: #") + setting(s_.HTMLHeaderBackgrnd) + QLatin1Char(';');
    out_ += italic ? QLatin1String("\"><i>") : QLatin1String("\">");
    out_ += htmlEscape(text);
    out_ += italic ? QLatin1String("</i></td></tr>\n") : QLatin1String("</td></tr>\n");
}

void HtmlPage::subtitleRow(const QString& text, int columns)
{
    if (rowsOnly())
        return;
    const bool italic = headingItalic();
    const bool pairing = markup_ == HtmlMarkup::Pairing;
    if (s_.HTMLHeaderFontStyle & Bold)
        out_ += QLatin1String("<tr style=\"font-weight:bold; ");
    else
        out_ += pairing ? QLatin1String("<tr style=\"") : QLatin1String("<tr style=\" ");
    out_ += QLatin1String("color: #") + setting(s_.HTMLWebsiteHeaderFontColor) + QLatin1Char(';');
    if (!s_.HTMLHeaderKleurisLijstKleur && !s_.HTMLTransparant)
        out_ += QLatin1String(" background-color: #") + setting(s_.HTMLHeaderBackgrnd) + QLatin1Char(';');
    out_ += QLatin1String("\">");
    out_ += pairing ? QLatin1String("<td class=\"wrap\" colspan=\"") + QString::number(columns) + QLatin1String("\" align=\"center\">")
                    : QLatin1String("<td class=\"wrap\" align=\"center\" colspan=\"") + QString::number(columns) + QLatin1String("\">");
    if (italic)
        out_ += QLatin1String("<i>");
    out_ += htmlEscape(text);
    out_ += italic ? QLatin1String("</i></td></tr>\n") : QLatin1String("</td></tr>\n");
}

void HtmlPage::columnHeadings(const std::vector<HtmlCell>& cells)
{
    if (rowsOnly())
        return;
    row(HtmlRow::ColumnHeadings, cells, headingItalic());
}

void HtmlPage::endTable()
{
    if (!rowsOnly())
        out_ += QLatin1String("</table>");
}

void HtmlPage::lineBreak()
{
    if (!rowsOnly())
        out_ += QLatin1String("<br>\n");
}

void HtmlPage::footer(const QString& text)
{
    if (rowsOnly() || text.isEmpty())
        return;
    out_ += QLatin1String("<p class=\"wrap\" style=\"font-size:7pt\"><i>") + htmlEscape(text)
        + QLatin1String("</i></p>\n");
}

void HtmlPage::end()
{
    if (!rowsOnly())
        out_ += QLatin1String("</body></html>\n");
}

void HtmlPage::row(HtmlRow start, const std::vector<HtmlCell>& cells, bool italic)
{
    const bool headingBackground = !s_.HTMLHeaderKleurisLijstKleur && !s_.HTMLTransparant;
    switch (start) {
    case HtmlRow::Plain: out_ += QLatin1String("<tr>"); break;
    case HtmlRow::Shaded:
        out_ += s_.HTMLTransparant ? QLatin1String("<tr>") : QLatin1String("<tr class=\"even\">");
        break;
    case HtmlRow::ColumnHeadings:
        if (s_.HTMLHeaderFontStyle & Bold) {
            out_ += QLatin1String("<tr style=\"font-weight:bold");
            if (headingBackground)
                out_ += QLatin1String("; background-color: #") + setting(s_.HTMLHeaderBackgrnd);
            out_ += QLatin1String("\">");
        } else if (markup_ != HtmlMarkup::List) {
            out_ += headingBackground ? QLatin1String("<tr style=\"background-color: #") + setting(s_.HTMLHeaderBackgrnd)
                    + QLatin1String("\">")
                                      : QStringLiteral("<tr>");
        } else {
            out_ += QLatin1String("<tr ");
            if (headingBackground)
                out_ += QLatin1String(" style= \"background-color: #") + setting(s_.HTMLHeaderBackgrnd) + QLatin1Char('"');
            out_ += QLatin1String(">");
        }
        break;
    case HtmlRow::Heading:
        out_ += (s_.HTMLHeaderFontStyle & Bold) ? QLatin1String("<tr style=\"font-weight:bold\">") : QLatin1String("<tr>");
        break;
    case HtmlRow::Bold: out_ += QLatin1String("<tr style=\"font-weight:bold\">"); break;
    }
    for (const HtmlCell& c : cells)
        cell(c, italic);
    out_ += QLatin1String("</tr>\n");
}

void HtmlPage::dataRow(const std::vector<HtmlCell>& cells, bool shaded)
{
    row(shaded ? HtmlRow::Shaded : HtmlRow::Plain, cells, listItalic());
}

void HtmlPage::headingRow(const std::vector<HtmlCell>& cells)
{
    row(HtmlRow::Heading, cells, headingItalic());
}

void HtmlPage::cell(const HtmlCell& c, bool italic)
{
    out_ += QLatin1String("<td");
    if (c.wrap)
        out_ += QLatin1String(" class=\"wrap\"");
    switch (c.align) {
    case Alignment::Right: out_ += QLatin1String(" align=\"right\""); break;
    case Alignment::Centre: out_ += QLatin1String(" align=\"center\""); break;
    case Alignment::Left: break;
    }
    if (c.span > 1)
        out_ += QLatin1String(" colspan=\"") + QString::number(c.span) + QLatin1Char('"');
    if (!c.background.isEmpty()) {
        out_ += QLatin1String(" style=\"background-color: ");
        appendEscaped(out_, c.background);
        if (c.colour.isEmpty()) {
            out_ += QLatin1String(";\"");
        } else {
            out_ += QLatin1String("; color: ");
            appendEscaped(out_, c.colour);
            out_ += QLatin1Char('"');
        }
    }
    if (c.width > 0) {
        out_ += QLatin1String(" width=\"");
        out_ += QString::number(c.width);
        out_ += QLatin1Char('"');
    }
    out_ += QLatin1Char('>');
    const bool i = italic && !c.upright;
    const bool link = !c.link.isEmpty() && !c.text.isEmpty();
    if (link) {
        out_ += QLatin1String("<a class=\"ex1\" href=\"");
        appendEscaped(out_, c.link);
        if (!c.target.isEmpty()) {
            out_ += QLatin1String("\" target=\"");
            appendEscaped(out_, c.target);
        }
        out_ += QLatin1String("\">");
    }
    if (i)
        out_ += QLatin1String("<i>");
    if (c.text.isEmpty())
        out_ += QLatin1String("&nbsp;");
    else
        appendEscaped(out_, c.text);
    if (i)
        out_ += QLatin1String("</i>");
    if (link)
        out_ += QLatin1String("</a>");
    out_ += QLatin1String("</td>");
}

} // namespace club::listkit
