// The fixed-column form of the exchange documents: the header line, records of values at fixed
// positions (counted from 1), the "//" lines between the parts of a document.
#pragma once

#include "conventies.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace club::uitwisseling {

// A column: its first position (from 1) and its width.
struct Kolom {
    int begin;
    int breedte;
    constexpr int eind() const { return begin + breedte - 1; }
};

// One record line of `lengte` positions, blanks where no value stands. A value is written from its
// column's first position and cut to the column's width, so that a long value never pushes the later
// columns out of place (which would make every later value of the line misread); line ends and tabs in
// a value become blanks, as a line holds one record.
class VasteRegel {
public:
    explicit VasteRegel(int lengte);
    void Zet(Kolom kolom, QStringView waarde);
    const QString& Tekst() const { return regel_; }

private:
    QString regel_;
};

// Whether `waarde` fits its column (a writer checks numbers with it: a number is never cut).
constexpr bool Past(Kolom kolom, qsizetype lengte) { return lengte <= kolom.breedte; }

// The value of a column, blanks removed at both ends and control characters (line breaks too) left
// out, a tab read as a blank; empty when the line is shorter.
QString LeesKolom(QStringView regel, Kolom kolom);

// A line between the parts of a document: it begins with "//".
bool IsScheiding(QStringView regel);

// The header: the season in positions 1 to 5, the kind's code in 6 to 8, the version from 11; with a
// language (members and financial data) the version filled to position 15 and the language from 16.
QString VasteKop(Soort soort, int jaar, std::optional<int> taal);

struct GelezenKop {
    QString jaar;  // positions 1 to 5, blanks removed
    QString code;  // positions 6 to 8
    int versie = VroegeVasteVersie; // positions 11 to 15 (an earlier layout when the line is shorter)
    QString taal;  // from position 16
};
// Throws LeesFout(OngeldigGetal, line 1, "Versie") for a version that is no whole number.
GelezenKop LeesVasteKop(QStringView regel);

} // namespace club::uitwisseling
