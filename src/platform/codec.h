// Windows-1252, the 8-bit code page of the files exchanged with installations of the Windows
// program. Strings stay UTF-16 inside the program; only these two calls cross the boundary.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace club {

// Every byte has a character: the 27 code-page characters of 0x80..0x9F ("€" for 0x80), the five
// unassigned bytes there as the control characters of the same number, and Latin-1 elsewhere.
QString decodeCp1252(QByteArrayView bytes);

// A character outside the code page becomes "?"; *lossless (when given) tells whether every
// character was kept.
QByteArray encodeCp1252(QStringView text, bool* lossless = nullptr);

namespace detail {
// Our own table, used when the system's converter is not available; exposed so that tests hold
// it against that converter.
QString decodeCp1252Table(QByteArrayView bytes);
QByteArray encodeCp1252Table(QStringView text, bool* lossless);
} // namespace detail

} // namespace club
