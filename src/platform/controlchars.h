// The one rule for control characters in what the program writes and reads. A name or a text may hold a NUL,
// BEL or ESC (typed, pasted or imported); none of them may reach a file, an HTML page, a CSV file, a
// printed page or picture, an e-mail or the name of an uploaded file, where they would cut a text
// short, make a terminal beep or change colour, or break a line where no reader expects it. Every
// writer passes the texts it writes through withoutControls once, where it writes them; a writer
// that pads texts to a width (a fixed-width text file) passes each cell before padding it, so the
// columns still line up.
#pragma once

#include <QString>
#include <QStringView>

namespace club {

// Whether an output never carries the character: the C0 controls except tab, line feed and carriage
// return (NUL, BEL, ESC and the rest), DEL, the C1 controls U+0080..U+009F (NEL, U+0085, among them)
// and the line and paragraph separators U+2028 and U+2029, which some readers take as a line break.
constexpr bool isDroppedControl(char16_t c)
{
    if (c < 0x20)
        return c != u'\t' && c != u'\n' && c != u'\r';
    return (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// The text without those characters; everything else, tab and line breaks included, as it was.
inline QString withoutControls(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && !isDroppedControl(text[i].unicode()))
        ++i;
    if (i == text.size())
        return text.toString();
    QString out;
    out.reserve(text.size());
    out.append(text.left(i));
    for (; i < text.size(); ++i)
        if (!isDroppedControl(text[i].unicode()))
            out.append(text[i]);
    return out;
}

// Whether a field of one line (a name, an address, a description, a remark) never holds the character:
// those isDroppedControl names, and tab and the line breaks as well. A field read from a file leaves
// them out.
constexpr bool isFieldControl(char16_t c) { return isDroppedControl(c) || c == u'\t' || c == u'\n' || c == u'\r'; }

// The text without those characters.
inline QString withoutFieldControls(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!isFieldControl(c.unicode()))
            out.append(c);
    return out;
}

} // namespace club
