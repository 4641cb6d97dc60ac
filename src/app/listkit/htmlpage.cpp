// The one HTML writer: page frame, tables, rows and cells, escaping and the bytes of the page.
#include "htmlpage.h"

#include "app/records/algemeen.h"
#include "platform/controlchars.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace club::listkit {

namespace {

// Whether a character is written as a reference by the escaping below.
constexpr bool needsEscape(char16_t c)
{
    // A character added here needs its own case in the switch of appendEscaped, whose default
    // writes a no-break space.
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
        // With "a<b" the loop stops at index 1, appends the run "a" and then the reference, and
        // sets from to 2; the append after the loop adds "b". Two such characters in a row give an
        // empty run between them.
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

// For callers that need escaped text as a string. Text put on an HtmlPage must not pass through
// here first: putText escapes it itself, and an ampersand would be escaped twice.
QString htmlEscape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

namespace {

// Bits of the font style settings, tested one by one with "&", so a value of 3 is both bold and
// italic.
constexpr int Bold = 1;
constexpr int Italic = 2;

// What the page's bytes make of an ASCII character: written as it is, left out (a control character,
// platform/controlchars.h) or, in an escaped text, written as a character reference.
enum HtmlAsciiKind : unsigned char { HtmlAsciiPlain, HtmlAsciiDropped, HtmlAsciiReference };

constexpr auto htmlAsciiKinds = [] {
    std::array<unsigned char, 128> kinds{};
    for (int c = 0; c < 128; ++c)
        kinds[size_t(c)] = isDroppedControl(char16_t(c)) ? HtmlAsciiDropped : HtmlAsciiPlain;
    // Set after the loop, so that these four replace the kind they were given there. The no-break
    // space lies outside ASCII and is handled in htmlEncode itself.
    for (char c : {'&', '<', '>', '"'})
        kinds[size_t(c)] = HtmlAsciiReference;
    return kinds;
}();

// The most bytes one UTF-16 unit becomes: "&#65535;" (a reference to a character of the basic
// plane in ISO-8859-1); a pair of surrogates takes at most "&#1114111;" for two units.
constexpr qsizetype htmlMostBytesPerUnit = 8;

char* htmlPutReference(char* p, char16_t c)
{
    switch (c) {
    case u'&': return std::copy_n("&amp;", 5, p);
    case u'<': return std::copy_n("&lt;", 4, p);
    case u'>': return std::copy_n("&gt;", 4, p);
    case u'"': return std::copy_n("&quot;", 6, p);
    default: return std::copy_n("&nbsp;", 6, p);
    }
}

// The highest code, 1114111, has seven digits, so the eight bytes offered to to_chars are enough
// and its error result needs no check. With "&#" and ";" that makes ten bytes, within the sixteen
// that htmlEncode keeps free.
char* htmlPutNumericReference(char* p, char32_t code)
{
    *p++ = '&';
    *p++ = '#';
    p = std::to_chars(p, p + 8, quint32(code)).ptr;
    *p++ = ';';
    return p;
}

// The first byte tells how many follow, and each following byte carries six bits. U+20AC takes the
// three-byte branch and becomes E2 82 AC. Half a surrogate pair must not come here, as it has no
// valid UTF-8 form; htmlEncode writes "?" for it instead.
char* htmlPutUtf8(char* p, char32_t code)
{
    if (code < 0x80) {
        *p++ = char(code);
    } else if (code < 0x800) {
        *p++ = char(0xC0 | (code >> 6));
        *p++ = char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *p++ = char(0xE0 | (code >> 12));
        *p++ = char(0x80 | ((code >> 6) & 0x3F));
        *p++ = char(0x80 | (code & 0x3F));
    } else {
        *p++ = char(0xF0 | (code >> 18));
        *p++ = char(0x80 | ((code >> 12) & 0x3F));
        *p++ = char(0x80 | ((code >> 6) & 0x3F));
        *p++ = char(0x80 | (code & 0x3F));
    }
    return p;
}

// Writes `text` from `p` as the page's bytes: control characters left out; in UTF-8, or in
// ISO-8859-1 with every character outside it as "&#n;"; escaped as htmlEscape does when `escape`.
// The two halves of a character beyond the basic plane make one character also when control
// characters stand between them (they are left out first); a half without its other half is "?" in
// UTF-8 (as QString::toUtf8 writes it) and a reference to itself in ISO-8859-1. Before each character
// `room(p, units left)` makes sure of htmlMostBytesPerUnit * 2 bytes at p when p has reached `limit`
// and returns the new p (and moves limit). Returns the end of what was written.
template<class Room>
char* htmlEncode(char* p, char*& limit, QStringView text, bool utf8, bool escape, Room room)
{
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // One check for each character is enough, because at least sixteen bytes lie beyond limit
        // and one character takes ten at most. The room asked for covers eight bytes for each unit
        // left, so a text makes the buffer grow once at most.
        if (p >= limit)
            p = room(p, n - i);
        const char16_t c = s[i];
        if (c < 0x80) {
            switch (htmlAsciiKinds[c]) {
            case HtmlAsciiPlain: *p++ = char(c); break;
            case HtmlAsciiDropped: break;
            default:
                if (escape)
                    p = htmlPutReference(p, c);
                else
                    *p++ = char(c);
                break;
            }
            continue;
        }
        // The table covers ASCII only, so control characters above it are asked for here, before
        // anything is written.
        if (isDroppedControl(c))
            continue;
        // Only an escaped text gets the reference. In a finished page the character goes on as any
        // other: two bytes in UTF-8, the single byte A0 in ISO-8859-1.
        if (c == 0x00A0 && escape) {
            p = htmlPutReference(p, c);
            continue;
        }
        char32_t code = c;
        bool lone = false;
        if (QChar::isHighSurrogate(c)) {
            // Looks ahead past dropped characters for the second half. D83D, a control character
            // and DE00 make U+1F600, and i jumps to the low half so that it is not written again.
            // When no low half is found i stays put, and the loop goes over the skipped characters
            // itself.
            qsizetype j = i + 1;
            while (j < n && isDroppedControl(s[j]))
                ++j;
            if (j < n && QChar::isLowSurrogate(s[j])) {
                code = QChar::surrogateToUcs4(c, s[j]);
                i = j;
            } else {
                lone = true;
            }
        } else if (QChar::isLowSurrogate(c)) {
            lone = true;
        }
        if (utf8 && lone)
            *p++ = '?';
        else if (utf8)
            p = htmlPutUtf8(p, code);
        else if (code < 0x100)
            *p++ = char(code);
        else
            p = htmlPutNumericReference(p, code);
    }
    return p;
}

} // namespace

// Converts a page that is already markup, so escape is false: escaping again would turn its tags
// into visible text. The character set comes from the same setting that an HtmlPage reads when it
// is made.
QByteArray htmlBytes(const QString& page, const TAlgemeen& s)
{
    if (page.isEmpty())
        return QByteArray();
    // Room for a text that is all ASCII (nearly every page), grown when a character needs more.
    constexpr qsizetype slack = 2 * htmlMostBytesPerUnit;
    QByteArray out(page.size() + slack, Qt::Uninitialized);
    // For a pure ASCII page p stays below this limit for every unit, so the buffer never grows.
    // One "é" in a UTF-8 page puts p a byte ahead and can bring it to the limit before the last
    // units are written.
    char* limit = out.data() + page.size();
    char* end = htmlEncode(out.data(), limit, page, s.HTMLCharsetUTF8, false, [&](char* p, qsizetype left) {
        // The position is kept as an offset, because resize may move the bytes and leave p
        // pointing into the old buffer. Both limit and the returned pointer are then taken from
        // the new one.
        const qsizetype at = p - out.constData();
        out.resize(std::max(at + left * htmlMostBytesPerUnit, 2 * out.size()) + slack);
        limit = out.data() + out.size() - slack;
        return out.data() + at;
    });
    out.resize(end - out.constData());
    return out;
}

namespace {

// The buffer of the last page written on this thread, kept for the next: a site is many pages
// written one after the other, and each would otherwise grow a buffer of its own from nothing.
// A page written while another is open grows its own. A buffer beyond htmlSpareMost is let go.
struct HtmlSpare {
    std::unique_ptr<char[]> data;
    qsizetype capacity = 0;
};
thread_local HtmlSpare htmlSpare;
constexpr qsizetype htmlSpareMost = qsizetype(4) << 20;

} // namespace

// Takes over the thread's spare buffer, if there is one, but starts with no content of its own.
// The character set is read once here, so the encoding of the texts and the charset named in the
// head agree.
HtmlPage::HtmlPage(const TAlgemeen& settings, HtmlMarkup markup)
    : s_(settings), markup_(markup), utf8_(settings.HTMLCharsetUTF8)
{
    data_ = std::move(htmlSpare.data);
    // The capacity must go to 0 together with the pointer: a second page opened meanwhile would
    // otherwise believe it had room behind a null pointer.
    capacity_ = std::exchange(htmlSpare.capacity, 0);
}

HtmlPage::~HtmlPage()
{
    // When several pages end on one thread the largest buffer within the limit of 4194304 bytes
    // stays; a smaller or larger one is freed with its page.
    if (capacity_ > htmlSpare.capacity && capacity_ <= htmlSpareMost) {
        htmlSpare.data = std::move(data_);
        htmlSpare.capacity = capacity_;
    }
}

// Makes room for at least `more` bytes after size_. Doubling keeps the number of copies low over a
// long page: with 4000 bytes in a buffer of 4096, asking for 200 gives 8192. Pointers into the old
// buffer are invalid afterwards.
void HtmlPage::grow(qsizetype more)
{
    const qsizetype capacity = std::max({size_ + more, 2 * capacity_, qsizetype(4096)});
    std::unique_ptr<char[]> data(new char[size_t(capacity)]);
    if (size_ > 0)
        std::memcpy(data.get(), data_.get(), size_t(size_));
    data_ = std::move(data);
    capacity_ = capacity;
}

bool HtmlPage::rowsOnly() const
{
    // When this holds, the page consists of its data and heading rows alone: the methods for the
    // frame, the table, titles, column headings, line breaks and footer return without writing.
    // framesPage does not ask.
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

// Reads the written bytes back as a string of markup; the named references of escaped characters
// stay as they are. In ISO-8859-1 the numeric references become characters again, so "&#8364;" is
// read as the euro sign.
QString HtmlPage::text() const
{
    if (utf8_)
        return QString::fromUtf8(data_.get(), size_);
    // In ISO-8859-1 every "&#" starts a reference the page wrote for a character outside it: a "&"
    // of a text is always written "&amp;", and the markup has none.
    QString t = QString::fromLatin1(data_.get(), size_);
    qsizetype from = t.indexOf(QLatin1String("&#"));
    if (from < 0)
        return t;
    QString read;
    read.reserve(t.size());
    qsizetype done = 0;
    for (; from >= 0; from = t.indexOf(QLatin1String("&#"), done)) {
        const qsizetype end = t.indexOf(QLatin1Char(';'), from);
        read += QStringView(t).sliced(done, from - done);
        const uint code = QStringView(t).sliced(from + 2, end - from - 2).toUInt();
        // A code from 65536 up needs two UTF-16 units. Below that one unit holds it, and half a
        // pair that htmlEncode wrote as a reference to itself comes back unchanged.
        if (QChar::requiresSurrogates(code)) {
            read += QChar(QChar::highSurrogate(code));
            read += QChar(QChar::lowSurrogate(code));
        } else {
            read += QChar(char16_t(code));
        }
        done = end + 1;
    }
    read += QStringView(t).sliced(done);
    return read;
}

QByteArray HtmlPage::bytes() const
{
    // The array gets its own copy, so it stays valid when the page writes on or hands its buffer
    // to the next one.
    return QByteArray(data_.get(), size_);
}

void HtmlPage::putNumber(int n)
{
    // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room.
    char buf[16];
    put(std::string_view(buf, size_t(std::to_chars(buf, buf + sizeof buf, n).ptr - buf)));
}

// Escapes and encodes straight into the page's buffer. Use it for each text that comes from data,
// in attributes too: a quotation mark in it is written as a reference and cannot end the
// attribute.
void HtmlPage::putText(QStringView text)
{
    constexpr qsizetype slack = 2 * htmlMostBytesPerUnit;
    // Reserves one byte for each unit plus the slack, which is enough for ASCII without escapes;
    // the lambda below grows the buffer for texts that need more.
    if (capacity_ - size_ < text.size() + slack)
        grow(text.size() + slack);
    char* limit = data_.get() + capacity_ - slack;
    char* end = htmlEncode(data_.get() + size_, limit, text, utf8_, true, [&](char* p, qsizetype left) {
        // size_ must be brought up to date before growing, because grow copies only size_ bytes;
        // what this text has written so far would be lost.
        size_ = p - data_.get();
        grow(left * htmlMostBytesPerUnit + slack);
        limit = data_.get() + capacity_ - slack;
        return data_.get() + size_;
    });
    size_ = end - data_.get();
}

void HtmlPage::putSetting(const QString& value)
{
    // Colours are written directly behind a "#", where a leading blank in the setting would spoil
    // the value.
    putText(QStringView(value).trimmed());
}

// Leaves the head element open, so that begin can add its styles and framesPage can close it at
// once.
void HtmlPage::documentHead(const QString& documentTitle)
{
    put("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
        "\"http://www.w3.org/TR/html4/loose.dtd\">\n");
    put("<html><head><title>");
    putText(documentTitle);
    put("</title>\n");
    put(utf8_ ? "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n"
              : "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">\n");
}

// Opens the page; end closes it, and the tables come between the two. With rowsOnly() both write
// nothing.
void HtmlPage::begin(const QString& documentTitle)
{
    if (rowsOnly())
        return;
    documentHead(documentTitle);
    put("<style type=\"text/css\">\n<!--\n.wrap {white-space:nowrap;}\n");
    put(".even {background-color:#");
    putSetting(s_.HTMLEvenBackgrnd);
    put("}\n");
    put("td {padding: 2px}\n");
    // links_ is read only here, so it has to be set before begin for the page to have the ex1
    // styles. The cell method gives links that class without looking at links_.
    if (links_) {
        put("a.ex1:visited, a.ex1:link {text-decoration: none; color: #");
        putSetting(s_.HTMLWebsiteLijstFontColor);
        put("}\n");
        put("a.ex1:hover, a.ex1:active {text-decoration: underline; color: #");
        putSetting(s_.HTMLWebsiteHeaderFontColor);
        put("}\n");
    }
    put("-->\n</style>\n");
    put("</head><body style=\"font-family:");
    putSetting(s_.HTMLLijstFontName);
    put("\">\n");
}

// Writes a whole document by itself, so neither begin nor end belongs around it. A frame's name is
// what the target of a link on another page can refer to.
void HtmlPage::framesPage(const QString& documentTitle, const std::vector<HtmlFrame>& frames)
{
    documentHead(documentTitle);
    put("</head>\n<body style=\"margin:0\">\n");
    for (const HtmlFrame& f : frames) {
        put("<div><iframe name=\"");
        putText(f.name);
        put("\" src=\"");
        putText(f.source);
        put("\" marginwidth=\"10\" marginheight=\"0\" scrolling=\"auto\" frameborder=\"0\" height=\"");
        putNumber(f.height);
        put("pt\" width=\"100%\"></iframe></div>\n");
    }
    put("</body></html>\n");
}

// Opens the table, which endTable must close. The style attribute opened with the font size stays
// open through the optional parts and ends with the background, so only style declarations may be
// added in between.
void HtmlPage::beginTable(bool listColours)
{
    if (rowsOnly())
        return;
    put("<table border");
    put(s_.HTMLBorder ? "=\"1\" cellspacing=\"" : "=\"0\" cellspacing=\"");
    putNumber(s_.RuimteTussenCellen);
    put('"');
    put(" style=\"font-size:");
    putNumber(s_.LetterGrootteHTML);
    put("pt;");
    if (listColours) {
        put(" color: #");
        putSetting(s_.HTMLWebsiteLijstFontColor);
        put(';');
        if (s_.HTMLLijstFontStyle & Bold)
            put(" font-weight:bold;");
    }
    if (s_.HTMLTransparant) {
        // The two forms differ only in the last semicolon, which means the same to a browser but
        // keeps the bytes of each kind of markup as they are.
        put(markup_ == HtmlMarkup::Pairing ? " background-color: transparent\">\n"
                                           : " background-color: transparent;\">\n");
    } else {
        put(" background-color: #");
        putSetting(s_.HTMLBackgrnd);
        put(";\">\n");
    }
}

// One cell across all columns; `columns` must match the cells of the rows below it. Size and font
// stand on the cell itself, since the table's style carries the size of the list.
void HtmlPage::titleRow(const QString& text, int columns)
{
    if (rowsOnly())
        return;
    const bool italic = headingItalic();
    put("<tr><td class=\"wrap\" align=\"center\" colspan=\"");
    putNumber(columns);
    put('"');
    put(" style=\"font-size:");
    putNumber(s_.HTMLHeaderLetterGrootte);
    put("pt; font-family:");
    putSetting(s_.HTMLHeaderFontName);
    put(';');
    put(" color: #");
    putSetting(s_.HTMLWebsiteHeaderFontColor);
    put(';');
    if (s_.HTMLHeaderFontStyle & Bold)
        put(" font-weight:bold;");
    // The heading gets a background of its own only if it does not share the list's colour and the
    // table is not transparent. subtitleRow and beginRow use the same condition, so change them
    // together.
    if (!s_.HTMLHeaderKleurisLijstKleur && !s_.HTMLTransparant) {
        put(" background-color: #");
        putSetting(s_.HTMLHeaderBackgrnd);
        put(';');
    }
    put(italic ? "\"><i>" : "\">");
    putText(text);
    put(italic ? "</i></td></tr>\n" : "</td></tr>\n");
}

void HtmlPage::subtitleRow(const QString& text, int columns)
{
    if (rowsOnly())
        return;
    const bool italic = headingItalic();
    const bool pairing = markup_ == HtmlMarkup::Pairing;
    // Both branches leave the style attribute open for the colour that follows. They differ in the
    // blank before it: a pairing page without bold has none.
    if (s_.HTMLHeaderFontStyle & Bold)
        put("<tr style=\"font-weight:bold; ");
    else
        put(pairing ? "<tr style=\"" : "<tr style=\" ");
    put("color: #");
    putSetting(s_.HTMLWebsiteHeaderFontColor);
    put(';');
    if (!s_.HTMLHeaderKleurisLijstKleur && !s_.HTMLTransparant) {
        put(" background-color: #");
        putSetting(s_.HTMLHeaderBackgrnd);
        put(';');
    }
    put("\">");
    if (pairing) {
        put("<td class=\"wrap\" colspan=\"");
        putNumber(columns);
        put("\" align=\"center\">");
    } else {
        put("<td class=\"wrap\" align=\"center\" colspan=\"");
        putNumber(columns);
        put("\">");
    }
    if (italic)
        put("<i>");
    putText(text);
    put(italic ? "</i></td></tr>\n" : "</td></tr>\n");
}

// Tested here because row itself writes in every mode; without the test, column headings would
// appear among the bare rows.
void HtmlPage::columnHeadings(const std::vector<HtmlCell>& cells)
{
    if (rowsOnly())
        return;
    row(HtmlRow::ColumnHeadings, cells, headingItalic());
}

void HtmlPage::columnHeadings(std::initializer_list<HtmlCell> cells)
{
    if (rowsOnly())
        return;
    row(HtmlRow::ColumnHeadings, cells, headingItalic());
}

void HtmlPage::endTable()
{
    if (!rowsOnly())
        put("</table>");
}

void HtmlPage::lineBreak()
{
    if (!rowsOnly())
        put("<br>\n");
}

void HtmlPage::footer(const QString& text)
{
    if (rowsOnly() || text.isEmpty())
        return;
    put("<p class=\"wrap\" style=\"font-size:7pt\"><i>");
    putText(text);
    put("</i></p>\n");
}

void HtmlPage::end()
{
    if (!rowsOnly())
        put("</body></html>\n");
}

// Writes only the opening tag, chosen from the kind of row, the settings and the markup; endRow
// closes it.
void HtmlPage::beginRow(HtmlRow start)
{
    const bool headingBackground = !s_.HTMLHeaderKleurisLijstKleur && !s_.HTMLTransparant;
    switch (start) {
    case HtmlRow::Plain: put("<tr>"); break;
    // The class "even" does nothing but set a background, so a transparent table leaves it out and
    // shaded rows look like the others.
    case HtmlRow::Shaded: put(s_.HTMLTransparant ? "<tr>" : "<tr class=\"even\">"); break;
    case HtmlRow::ColumnHeadings:
        if (s_.HTMLHeaderFontStyle & Bold) {
            put("<tr style=\"font-weight:bold");
            if (headingBackground) {
                put("; background-color: #");
                putSetting(s_.HTMLHeaderBackgrnd);
            }
            put("\">");
        } else if (markup_ != HtmlMarkup::List) {
            if (headingBackground) {
                put("<tr style=\"background-color: #");
                putSetting(s_.HTMLHeaderBackgrnd);
                put("\">");
            } else {
                put("<tr>");
            }
        } else {
            // List markup has its own spacing: a blank after the tag name even without a
            // background, and extra blanks around the style attribute with one. Browsers ignore
            // the difference, but the bytes change if this is merged with the branch above.
            put("<tr ");
            if (headingBackground) {
                put(" style= \"background-color: #");
                putSetting(s_.HTMLHeaderBackgrnd);
                put('"');
            }
            put(">");
        }
        break;
    // Follows the heading font setting, whereas the Bold kind below is bold whatever the settings
    // say.
    case HtmlRow::Heading: put((s_.HTMLHeaderFontStyle & Bold) ? "<tr style=\"font-weight:bold\">" : "<tr>"); break;
    case HtmlRow::Bold: put("<tr style=\"font-weight:bold\">"); break;
    }
}

void HtmlPage::endRow()
{
    put("</tr>\n");
}

// Taking two pointers lets vectors and initializer lists share one loop. With no cells it still
// writes an empty row.
void HtmlPage::cells(HtmlRow start, const HtmlCell* first, const HtmlCell* last, bool italic)
{
    beginRow(start);
    for (; first != last; ++first)
        cell(*first, italic);
    endRow();
}

void HtmlPage::row(HtmlRow start, const std::vector<HtmlCell>& cells, bool italic)
{
    // The parameter hides the method of the same name, so "this->" is needed to reach it.
    this->cells(start, cells.data(), cells.data() + cells.size(), italic);
}

void HtmlPage::row(HtmlRow start, std::initializer_list<HtmlCell> cells, bool italic)
{
    this->cells(start, cells.begin(), cells.end(), italic);
}

// The caller decides which rows are shaded; no count is kept here. Italics follow the list's font,
// while heading rows follow the heading's.
void HtmlPage::dataRow(const std::vector<HtmlCell>& cells, bool shaded)
{
    row(shaded ? HtmlRow::Shaded : HtmlRow::Plain, cells, listItalic());
}

void HtmlPage::dataRow(std::initializer_list<HtmlCell> cells, bool shaded)
{
    row(shaded ? HtmlRow::Shaded : HtmlRow::Plain, cells, listItalic());
}

void HtmlPage::headingRow(const std::vector<HtmlCell>& cells)
{
    row(HtmlRow::Heading, cells, headingItalic());
}

void HtmlPage::headingRow(std::initializer_list<HtmlCell> cells)
{
    row(HtmlRow::Heading, cells, headingItalic());
}

void HtmlPage::cell(const HtmlCell& c, bool italic)
{
    put(c.wrap ? "<td class=\"wrap\"" : "<td");
    switch (c.align) {
    case Alignment::Right: put(" align=\"right\""); break;
    case Alignment::Centre: put(" align=\"center\""); break;
    case Alignment::Left: break;
    }
    // A span of 0 or 1 is an ordinary cell and gets no attribute.
    if (c.span > 1) {
        put(" colspan=\"");
        putNumber(c.span);
        put('"');
    }
    if (!c.background.isEmpty()) {
        // The background is written as given, without a "#" in front as the settings get, so the
        // caller supplies the complete value. The text colour is used only together with a
        // background.
        put(" style=\"background-color: ");
        putText(c.background);
        if (c.colour.isEmpty()) {
            put(";\"");
        } else {
            put("; color: ");
            putText(c.colour);
            put('"');
        }
    }
    if (c.width > 0) {
        put(" width=\"");
        putNumber(c.width);
        put('"');
    }
    put('>');
    const bool i = italic && !c.upright;
    // A link without text would leave nothing to click, so such a cell is written as a plain empty
    // one.
    const bool link = !c.link.isEmpty() && !c.text.isEmpty();
    if (link) {
        put("<a class=\"ex1\" href=\"");
        putText(c.link);
        if (!c.target.isEmpty()) {
            put("\" target=\"");
            putText(c.target);
        }
        put("\">");
    }
    // Opened inside the link and closed before it, so that the elements nest properly.
    if (i)
        put("<i>");
    // Gives an empty cell some content, since browsers may otherwise leave out its border or let a
    // row of empty cells collapse.
    if (c.text.isEmpty())
        put("&nbsp;");
    else
        putText(c.text);
    if (i)
        put("</i>");
    if (link)
        put("</a>");
    put("</td>");
}

} // namespace club::listkit
