// The pairing program's document (".kzr") of one Keizer competition, written line by line as that
// program reads it: its element names, their order and the blanks inside some lines are the program's
// own. Values in, lines out; text values are encoded as every tag document encodes them, so a name
// with "<" or "&" reads back whole.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace club::bondsbestand {

struct KeizerSpeler {
    QString naam; // first name, prefix and surname in one text
    QString bondsnummer;
    int waarde = 0, nummer = 0, startElo = 0;
    std::optional<int> rating;
    int geslacht = 0; // 1 "M", 2 "V"
    QDate geboortedatum;
};

// Codes of the black player's field for what is no game against a player of the file.
enum class KeizerCode : int { Oneven = 2001, Afgezegd = 2002, ReglementairGewonnen = 2003, ReglementairVerloren = 2004,
                              OverigeReden = 2005, Extern = 2006 };

struct KeizerUitslag {
    int wit = 0;   // the player's file number
    int zwart = 0; // the opponent's file number (0: not in the file), or a KeizerCode
    int code = 0;  // 1 won, 2 draw, 0 lost, 3 no result; 4 bye, 5 apologies, 6 and 7 by default, 8 another reason
    int team = 0, bord = 0;
    bool kleurExtern = false; // an external game played with black
    int regel = 0;            // read: the line of its record
};

struct KeizerRonde {
    std::vector<KeizerUitslag> uitslagen;
    QDate datum; // null: the round has no date
};

struct KeizerDocument {
    QString clubnaam, clubplaats;
    bool dammen = false;
    int aantalRonden = 0; // the rounds entered
    int hoogsteWaarde = 0, waardeVerschil = 0;
    bool startpuntenMeetellen = false, kleurExternMeetellen = false;
    int extKeizer = 0;
    int aantalExterneTeams = 0;
    std::array<int, 50> bordwaarden{}; // team 1 board 1 .. team 5 board 10
    std::array<int, 12> factoren{};    // the Keizer factors in sixths, Waarde01..Waarde12
    int aantalCycli = 0, rondenTotVolgendeIndeling = 0, maxAantalRonden = 0;
    bool kleurHoogsteSpeler = false, opRating = false;
    int maxAantalZelfdeKleur = 0;
    int ratingFactor = 0, ratingBepaling = 0;
    int aantalSpelers = 0;                           // positions, written records or not
    std::vector<std::optional<KeizerSpeler>> spelers; // by position; none: no record for that position
    std::vector<KeizerRonde> ronden;                  // rounds 1 .. aantalRonden
};

// A factor in sixths as the document writes it: its value divided by 6 as "0.000000000E+00".
QString KeizerFactor(int zesden);

QStringList SchrijfKeizerbestand(const KeizerDocument& d);

// ---- Reading ----------------------------------------------------------------------------------

// A whole number the document gives, with where it stands: the line and the element of its value, and
// the value as written, so that a caller that holds it to what the program stores can refuse it there.
struct KeizerWaarde {
    qint64 waarde = 0;
    int regel = 0;
    QString veld, tekst;
};

// A team and board value (element Bordwaardering01..50) as the document gives it.
struct KeizerBordwaarde {
    int nummer = 0; // 1..50: team 1 board 1 .. team 5 board 10
    double waarde = 0;
    int regel = 0;
    QString veld, tekst;
};

// A player as the document gives him; a value the document leaves blank is none.
struct GelezenKeizerSpeler {
    int regel = 0; // the line of his record
    QString naam;
    std::optional<QString> bondsnummer;
    std::optional<KeizerWaarde> waarde, nummer, startElo, rating;
    int geslacht = 0;     // 0: not given
    QDate geboortedatum;  // null: not given
};

// What a document sets; a setting it does not hold is none and stays as it is. The reader takes every
// number the document gives; what the program may store of it is the caller's to hold it to.
struct GelezenKeizer {
    std::optional<KeizerWaarde> aantalRonden;
    std::optional<KeizerWaarde> hoogsteWaarde, waardeVerschil;
    std::optional<bool> startpuntenMeetellen, kleurExternMeetellen;
    std::optional<KeizerWaarde> extKeizer;
    int aantalExterneTeams = 0;
    std::vector<KeizerBordwaarde> bordwaarden;
    std::vector<std::pair<int, KeizerWaarde>> factoren; // (Waarde number 1..12, sixths)
    std::optional<KeizerWaarde> rondenTotVolgendeIndeling, aantalCycli;
    // With cycles: the rounds per cycle as read when the number of cycles was (none: not read by then);
    // the maximum number of rounds is the cycles times these.
    std::optional<KeizerWaarde> rondenPerCyclus;
    std::optional<bool> kleurHoogsteSpeler, opRating;
    std::optional<KeizerWaarde> maxAantalZelfdeKleur, ratingFactor;
    std::optional<KeizerWaarde> ratingBepaling; // the file's method less one: 0 individual, 1 cumulative
    int aantalSpelers = 0;
    std::vector<GelezenKeizerSpeler> spelers;       // file number i + 1
    std::vector<std::vector<KeizerUitslag>> ronden; // round i + 1
};

// The longest name a person's surname column holds.
inline constexpr int KeizerNaamLengte = 25;

// Reads a document whole. Throws uitwisseling::LeesFout (line and field) for a file without the root,
// one that ends before the root's closing tag, a value that must be a number and is none (or a factor
// that no whole number of sixths holds), a player or result that names a file number outside the
// players read, a black player's code other than 2001 to 2006, a result code outside 0 to 3 for a game,
// a name longer than the surname column, a federation number longer than its column, or a player whose
// first field is not his name. What it does not use (a section or field of a later version of the pairing
// program, at any depth) is passed over: the document is that program's own.
GelezenKeizer LeesKeizerbestand(const QString& tekst);

} // namespace club::bondsbestand
