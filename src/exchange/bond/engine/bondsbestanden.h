// The federation's files as plain values: its member file (kind L, fields by position) and member list
// (kind O, columns by their header names), a filter file of federation numbers and its rating list.
// Each reader takes the file's name and its whole text and gives every value it holds, or the first
// place (line and field) where the file cannot be read; nothing is half read.
#pragma once

#include "exchange/engine/leesfout.h"

#include <QString>
#include <optional>
#include <vector>

namespace club::bondsbestand {

// Where a file cannot be read is told as every exchange reader tells it (uitwisseling::LeesFout): the reason
// (the federation's own, from GeenLedenbestand on), the line (counted from 1) and the field's name as the file's
// header calls it (a member file's field by its position). The readers give it, they do not throw it.
using uitwisseling::LeesFout;
using uitwisseling::LeesReden;

// No field of the federation's files is longer (the longest, an address or a full name, is far shorter);
// a longer one is damage and refuses the file where it stands, before anything is shown or stored.
inline constexpr int MaxVeldLengte = 255;

enum class LedenSoort { Ledenbestand, Ledenlijst }; // kind L, kind O

// A federation number holds at most this many digits (the register's column).
inline constexpr int BondsnummerLengte = 8;

// One member as a data line of the file gives him.
struct BondsLid {
    int regel = 0; // the line (counted from 1)
    QString tekst; // the line, trimmed, as the member list shows it
    QString Bondsnummer, Naam, Voorvoegsel, Voornaam, Voorletters;
    int Geslacht = 0;          // 1 "M", 2 "V", 0 anything else
    std::optional<int> Rating; // none: "-" or empty
    // Kind O alone.
    QString EMail, Telefoon1, Telefoon2, Adres, Postcode, Plaats;
};

struct Ledenbestand {
    LedenSoort soort = LedenSoort::Ledenbestand;
    int zoekBegin = 0; // where the member list's search by typing starts in a line (from 0)
    std::vector<BondsLid> leden;
};

struct LedenUitkomst {
    std::optional<Ledenbestand> bestand;
    std::optional<LeesFout> fout;
};

// Whether a file name (the folder left out or not) names a member list: its base name, in capitals,
// begins or ends with "LEDENLIJST", and its extension is ".CSV". The member import and the rating import
// both recognise it so.
bool IsLedenlijst(const QString& bestandsnaam);

// Reads a member file or member list. Kind L: a ".CSV" file whose name begins with "LID"; kind O: a
// member list. The header lines (every line before the first data line: a line whose second character is
// a digit and whose first is not ";") name the columns; data lines that begin with ";" and empty lines
// are left out. A member without a surname refuses the file, and so does a field longer than MaxVeldLengte on
// any line, a header line among them; a value longer than the register's column is read as it stands (the
// import names it when it cuts it).
LedenUitkomst LeesLedenbestand(const QString& bestandsnaam, const QString& tekst);

// A kind O full name, "Surname, I.J. prefix (First)", in its parts.
struct Naamdelen {
    QString Naam, Voorletters, Voorvoegsel, Voornaam;
};
Naamdelen SplitsVolledigeNaam(const QString& volledig);

// The federation numbers of a filter file: per line the digits it begins with; lines without give none.
std::vector<QString> FilterNummers(const QString& tekst);

// One line of a rating file: a federation number and its rating, none when the file gives it none
// ("****", blank) or one outside the federation's range.
struct Rating {
    int regel = 0;
    QString Bondsnummer;
    std::optional<int> rating;
};

inline constexpr int LaagsteRating = 300;
inline constexpr int HoogsteRating = 3000;

struct RatingUitkomst {
    std::vector<Rating> ratings;
    std::optional<LeesFout> fout;
};

// Reads a rating list (a ".CSV" file with "KNSB" in characters 9 to 12 of its name: number in field 1,
// rating in field 5) or a member list (its columns "Relatienummer" and "KNSB-rating"). Lines before the
// first whose second character is a digit are skipped, but a field longer than MaxVeldLengte refuses the
// file on any line.
RatingUitkomst LeesRatingbestand(const QString& bestandsnaam, const QString& tekst);

// The lines of a text, without their line ends (CR LF, LF or CR).
std::vector<QString> Regels(const QString& tekst);
// A line's fields at ";" (the last one counts without a closing ";"), each without enclosing double
// quotes and trimmed.
std::vector<QString> Velden(const QString& regel);

} // namespace club::bondsbestand
