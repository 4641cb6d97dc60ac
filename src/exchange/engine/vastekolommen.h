// The fixed-column form of the exchange documents: the header line, records of values at fixed
// positions (counted from 1), the "//" lines between the parts of a document.
#pragma once

#include "conventies.h"

#include <QString>
#include <QStringView>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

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

// A field or column of a document added after its fixed-column form's first layout (its description's `later`): a line
// an earlier version wrote may end before it, and does not carry it. Every document marks it so, around the field.
template <class V>
constexpr V Later(V v)
{
    v.later = true;
    return v;
}

// The last position of the fields `velden`, each of whose `kolom` is its column: a line of them is that long.
template <class Velden>
constexpr int Regellengte(const Velden& velden)
{
    int eind = 0;
    for (const auto& v : velden)
        eind = std::max(eind, v.kolom.eind());
    return eind;
}

// Whether `waarde` fits its column (a writer checks numbers with it: a number is never cut).
constexpr bool Past(Kolom kolom, qsizetype lengte) { return lengte <= kolom.breedte; }

// A value the fixed-column form does not hold as it stands, which the export names (the tag form carries every
// value whole): written rounded to the positions of its column (points with more decimals than fit), or left out
// where its column cannot hold it at all (a field added to its record later, which the other installation then keeps
// as it holds it). The section's comment line, the column, the record's key (its key columns with their values), the
// value as held and as written (empty: left out).
struct NietHeel {
    QString sectie;
    QString kolom;
    QString sleutel;
    QString waarde;
    QString geschreven;
    friend bool operator==(const NietHeel&, const NietHeel&) = default;
};

// The text that names them, as every list of an export: `kop`, then a line per value (`regel` makes it in the
// export's words), the first twenty, then how many more. Empty when there are none.
QString NoemNietHeel(const QString& kop, const std::vector<NietHeel>& waarden, const std::function<QString(const NietHeel&)>& regel);

// The value of a column, blanks removed at both ends and control characters (line breaks too) left
// out, a tab read as a blank; empty when the line is shorter.
QString LeesKolom(QStringView regel, Kolom kolom);

// A line between the parts of a document: it begins with "//".
bool IsScheiding(QStringView regel);

// A line of the fixed-column form is exactly its fields. Throws LeesFout(TekstNaVelden) with line `nummer`, the
// position and what stands there for anything but blanks past position `eind`, the last of the line's last field
// (two lines run together: the second record would be passed over unseen); throws LeesFout(RegelTeKort) with
// `veld` for a line that ends before position `nodig`, the last of the last field every line of its kind holds
// (a line broken off, whose rest would be read as a record of its own). A field an older writer's shorter line
// leaves out lies past `nodig`.
void ControleerVasteRegel(QStringView regel, int nummer, int nodig, int eind, const QString& veld);

// A part's line between its records names its part in words: one that holds a digit has a record run into it
// (the line end between them lost), which would be passed over unseen. Throws LeesFout(TekstNaVelden) with line
// `nummer` and the digit's position.
void ControleerScheiding(QStringView regel, int nummer);

// The header: the season in positions 1 to 5, the kind's code in 6 to 8, the version from 11; with a
// language (members and financial data) the version filled to position 15 and the language from 16.
QString VasteKop(Soort soort, int jaar, std::optional<int> taal);

struct GelezenKop {
    QString jaar;  // positions 1 to 5, blanks removed
    QString code;  // positions 6 to 8
    int versie = VroegeVasteVersie; // positions 11 to 15 (an earlier layout when the line is shorter)
    QString taal;  // from position 16
};
// The header on line `nummer`, with a language (`metTaal`) or without. Throws LeesFout(OngeldigGetal, "Versie") for
// a version that is no whole number, and LeesFout(TekstNaVelden) for text past the header's last field (the
// version, or the language): a line run into the header.
GelezenKop LeesVasteKop(QStringView regel, bool metTaal, int nummer = 1);

} // namespace club::uitwisseling
