// What every exchange document shares: the four kinds with their proposed file names, their markers and
// fixed-column codes, the version this program writes and how a file's version compares with it, and
// the form of a file told from its first line.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace club::uitwisseling {

enum class Soort { Leden, Intern, Extern, Financieel };

// The version this program writes: major 55, minor 6 (fix 0).
inline constexpr int Versienummer = 55;
inline constexpr int SubVersienummer = 6;
// The tag form compares major * 100 + minor * 10 with this; the fixed-column form major * 10 + minor.
inline constexpr int TagVersie = Versienummer * 100 + SubVersienummer * 10; // 5560
inline constexpr int VasteVersie = Versienummer * 10 + SubVersienummer;     // 556
// The version of a fixed-column file whose header is shorter than 11 characters (an earlier layout).
inline constexpr int VroegeVasteVersie = 400;

// The file name the dialogs propose: "Leden" + the season's last two digits + ".exp" ("Leden09.exp").
QString BestandsNaam(Soort soort, int jaar);

// The kind and season of a file named on the command line: the start of its name, in any letter case,
// gives the kind, and the two characters before its four-character extension the season (80 to 99:
// 1980 to 1999, 00 to 79: 2000 to 2079). Nothing for a name that gives neither.
struct BestandsAanduiding {
    Soort soort;
    int jaar;
};
std::optional<BestandsAanduiding> HerkenBestandsNaam(QStringView naam);

// The tag form's marker name ("Tesmar Leden": the same in both editions) and the fixed-column code ("led").
QString Markering(Soort soort);
QString Code(Soort soort);

enum class Vorm { Tag, VasteKolommen };

// Whether a document of kind `soort` in form `vorm` carries the member register's rows: the member document, and
// every other that begins with one (all but the internal document's fixed-column form).
constexpr bool DraagtLeden(Soort soort, Vorm vorm) { return soort != Soort::Intern || vorm == Vorm::Tag; }

// A file's form by the first character of its first line: "<" is the tag form, anything else (an empty
// first line too) the fixed-column form. A UTF-8 byte-order mark before it is passed over.
Vorm VormVan(const QByteArray& bestand);

// Whether a file was written in UTF-8 rather than in the code page: it begins with UTF-8's byte-order
// mark, or it holds characters beyond ASCII and every one of them is a well-formed UTF-8 sequence.
bool IsUtf8(const QByteArray& bestand);

enum class VersieVergelijking { Gelijk, Nieuwer, Ouder };

// A tag document's version from the texts of its version block: major (empty or not a number: 53)
// * 100 + minor (empty: 0) * 10 + fix (empty: 0). `vergelijking` compares it, fix left out, with this
// program's; a minor that is not a whole number counts as 0.
struct TagVersieInfo {
    int versie = 0;
    VersieVergelijking vergelijking = VersieVergelijking::Gelijk;
};
TagVersieInfo LeesTagVersie(QStringView major, QStringView minor, QStringView fix);

// A fixed-column version (major * 10 + minor) compared with this program's.
VersieVergelijking VergelijkVasteVersie(int versie);

// The length (2 to 4) of the well-formed UTF-8 sequence that begins at byte `i`; 0 when none begins there.
int Utf8Reekslengte(QByteArrayView bestand, qsizetype i);

// The text of a document as the machine's code page holds it (Windows-1252), every line ended by
// CR LF, no byte-order mark; and back, bytes to text: a file in UTF-8 (IsUtf8) is read as UTF-8 (a byte
// that stands in no UTF-8 sequence of a file with the byte-order mark by the code page), any other in
// the code page. Control characters stay in their places; the readers leave them out of the
// values (LeesItem, DecodeerTagWaarde, LeesKolom).
// Tag lines never pass for UTF-8 (CodeerTagWaarde codes the letter that would begin a sequence). A
// fixed-column line can code nothing: one whose every byte beyond ASCII happens to stand in a well-formed
// UTF-8 sequence (the code page's "\u00c3\u00a9" is UTF-8's "\u00e9"), in a file with no other such byte,
// reads back as UTF-8, as a reader cannot tell the two apart.
QByteArray NaarBestand(const QStringList& regels);

// Whether the file's last line (the last that holds more than white space) is ended by a line end, as
// every writer ends every line: a fixed-column file without it was cut off in the middle of a line.
bool LaatsteRegelHeel(const QByteArray& bestand);
// Whether a file holds nothing but white space (blanks, tabs, line ends; a byte-order mark before them):
// an empty file, which every reader refuses as such.
bool IsLeeg(QByteArrayView bestand);
bool IsLeeg(QStringView tekst);
QString UitBestand(const QByteArray& bestand);

} // namespace club::uitwisseling
