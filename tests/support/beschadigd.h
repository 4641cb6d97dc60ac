// The damage a file of lines meets on its way (a line end lost or put in the wrong place, a byte changed), made
// in a file's bytes for the readers' tests. Lines are counted from 1, positions in a line from 1; a line end is
// what the file uses (CR LF or LF).
#pragma once

#include <QByteArray>

namespace club::test::beschadigd {

// Where line `regel` begins in `bestand` (the file's size past its last line).
inline qsizetype BeginVan(const QByteArray& bestand, int regel)
{
    qsizetype begin = 0;
    for (int i = 1; i < regel && begin < bestand.size(); ++i) {
        const qsizetype einde = bestand.indexOf('\n', begin);
        begin = einde < 0 ? bestand.size() : einde + 1;
    }
    return begin;
}

// The number of the first line after line `na` that begins with `begin` (0: none).
inline int RegelMet(const QByteArray& bestand, const QByteArray& begin, int na = 0)
{
    int regel = na + 1;
    for (qsizetype b = BeginVan(bestand, regel); b < bestand.size(); ++regel) {
        if (bestand.mid(b, begin.size()) == begin)
            return regel;
        const qsizetype einde = bestand.indexOf('\n', b);
        b = einde < 0 ? bestand.size() : einde + 1;
    }
    return 0;
}

// The file with the line end of line `regel` lost: the next line runs on after it.
inline QByteArray Samengevoegd(QByteArray bestand, int regel)
{
    const qsizetype einde = bestand.indexOf('\n', BeginVan(bestand, regel));
    const bool crlf = einde > 0 && bestand[einde - 1] == '\r';
    return bestand.remove(crlf ? einde - 1 : einde, crlf ? 2 : 1);
}

// The file with a line end put into line `regel` after its first `positie` characters: its record broken over two
// lines.
inline QByteArray Gebroken(QByteArray bestand, int regel, int positie)
{
    const qsizetype begin = BeginVan(bestand, regel);
    const qsizetype einde = bestand.indexOf('\n', begin);
    return bestand.insert(begin + positie, einde > 0 && bestand[einde - 1] == '\r' ? "\r\n" : "\n");
}

// The file with `tekst` put at the end of line `regel`, before its line end: a line longer than its record.
inline QByteArray Verlengd(QByteArray bestand, int regel, const QByteArray& tekst)
{
    qsizetype einde = bestand.indexOf('\n', BeginVan(bestand, regel));
    if (einde < 0)
        einde = bestand.size();
    else if (einde > 0 && bestand[einde - 1] == '\r')
        --einde;
    return bestand.insert(einde, tekst);
}

// The file with the character at `positie` of line `regel` changed into `teken`.
inline QByteArray Veranderd(QByteArray bestand, int regel, int positie, char teken)
{
    bestand[BeginVan(bestand, regel) + positie - 1] = teken;
    return bestand;
}

} // namespace club::test::beschadigd
