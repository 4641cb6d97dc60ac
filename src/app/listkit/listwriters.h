// The file forms of a list: the fixed-width text file, the HTML 4.01 page styled from the general
// settings, and the CSV file of the rows. Each returns the bytes to write; the caller writes them
// to the scratch file (filenames.h) and hands that to the save-and-send dialog.
#pragma once

#include "htmlpage.h"
#include "listdescription.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace club {
class TAlgemeen;
}

namespace club::listkit {

// A text cut to `width` characters and then filled with blanks to exactly `width`: right-aligned
// text gets the blanks in front, left-aligned behind, centred on both sides (the odd blank behind).
// Characters are counted as code points, so a character outside the basic plane is never split.
// A width below 1 gives an empty text.
QString fitCell(QStringView text, int width, Alignment align);

// The text file as lines: the heading lines, an empty line, the column heading line, one line per
// row, an empty line. Every column is followed by one blank. U+00A0 (a blank the list keeps for
// HTML) is written as a blank; a control character (platform/controlchars.h) is left out of a cell
// before the cell is padded to its width.
QStringList textLines(const ListDescription& list);
// The same as textBytes writes them.
QByteArray textList(const ListDescription& list);
// The bytes of a text file: each line without its control characters (platform/controlchars.h),
// ended by "\n", in UTF-8. Every text file of a list is written through this, also the files a list
// writes itself.
QByteArray textBytes(const QStringList& lines);

// The HTML page, written by the kit's HTML writer (htmlpage.h): document type, head with the charset
// and the style sheet, one table with the title rows, the column heading row and the rows, in the
// columns the page writes (Column::inHtml), with the spans and heading rows the rows ask for. Every
// text is escaped. The bytes are UTF-8 when HTMLCharsetUTF8 is set, otherwise ISO-8859-1 with every
// character outside it as "&#n;", so the file always is what its head declares. With GeenKopInHTML
// only the rows are written, to be pasted into another page.
QByteArray htmlList(const ListDescription& list, const TAlgemeen& settings);

// The printed rows as CSV: a line of the column headings, then one line per row (the printed cell texts),
// fields separated by ";", a field quoted (with inner quotes doubled) when it holds ";", a quote, a
// line break or a leading or trailing blank; U+00A0 as a blank; control characters
// (platform/controlchars.h) left out; lines ended by CR LF, UTF-8. A text a spreadsheet would take for a
// formula ("=", "+", "-" or "@" first, or a tab or line break before it) gets an apostrophe before it and is
// quoted, so it is read as text; a number ("-12", "+3", "-1,5") stays as it is.
QByteArray csvList(const ListDescription& list);

} // namespace club::listkit
