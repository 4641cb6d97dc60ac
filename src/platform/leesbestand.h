// The one way a file the user names is read: the exchange documents, the federation's files, the pairing
// program's file and the text and list-layout files. Only a regular file is read, and no line of it
// beyond a length none of those files holds: a named pipe without a writer would keep the program
// waiting for ever, and a device such as /dev/zero would fill its memory without a line end.
#pragma once

#include <QByteArray>
#include <QString>

namespace club {

// The longest line, in bytes, that the program reads from a file the user names. Far beyond the longest
// line any of those files holds: the longest text they carry (250 characters) written as character
// references ("&#8364;"), with its field's tags and indentation, stays under 3,000 bytes, and the lines
// of the fixed-column documents and the federation's files are shorter still.
inline constexpr qsizetype LangsteBestandsregel = 16 * 1024;

// What the reading of a file gave.
struct GelezenBestand {
    enum class Uitkomst {
        Gelezen,     // the whole file is in `inhoud`
        Onleesbaar,  // missing, not allowed, or a failure of the system while reading: `reden`
        GeenBestand, // a folder, a named pipe, a device or a socket: not opened for reading at all
        RegelTeLang  // line `regel` is longer than the longest line allowed: read no further
    };
    Uitkomst uitkomst = Uitkomst::Onleesbaar;
    QByteArray inhoud;
    int regel = 0;  // RegelTeLang: the line, counted from 1 as the readers count lines
    QString reden;  // Onleesbaar: the system's words, in English

    bool Gelukt() const { return uitkomst == Uitkomst::Gelezen; }
};

// Reads the file `pad` whole (a symbolic link is followed to what it names). What is not a regular file is
// refused before a byte is read, without waiting for a writer. Lines end in LF, CR LF or CR, as every
// reader of these files counts them; a line longer than `langsteRegel` bytes is refused as soon as the
// reading passes that length, and what came before it is dropped.
GelezenBestand LeesGewoonBestand(const QString& pad, qsizetype langsteRegel = LangsteBestandsregel);

// The same check for a file that another part reads itself (a picture): whether `pad` is a regular file
// (a symbolic link followed) that opens for reading, found without waiting for a writer. Reads nothing.
bool IsLeesbaarGewoonBestand(const QString& pad);

} // namespace club
