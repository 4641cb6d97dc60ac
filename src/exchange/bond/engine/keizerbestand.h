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

} // namespace club::bondsbestand
