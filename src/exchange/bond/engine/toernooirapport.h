// The tournament report of a range of rounds as the federation's rating office reads it: the FIDE
// tournament report file (TRF16) with the national fields the office asks for (the national number
// and rating in the id and rating columns, sex "m"/"v", the title letters, dates with dots). Values
// in, lines out; the caller writes them with CR LF in Windows-1252.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace club::bondsbestand {

struct RapportKop {
    QString toernooi, vereniging, plaats, tempo, inzender, email;
    QDate eersteRonde;             // the date of round 1; null when it has none
    QDate laatsteRonde;            // the date of the last round reported; null when it has none
    std::vector<QDate> rondeDatums; // per reported round its date (null: none)
};

// What a player's row of one reported round holds.
enum class RapportUitslag {
    Geen,                // no row
    Partij,              // a game
    ReglementairGewonnen,
    ReglementairVerloren,
    Niet,                // absent, a bye, exempt, an external game, an own reason
};

struct RapportRonde {
    RapportUitslag soort = RapportUitslag::Geen;
    int tegenstander = 0; // the opponent's starting rank in the report; 0 when he is not in it
    bool wit = false;
    int score = 0; // a game: 2 won, 1 draw, 0 lost
};

struct RapportSpeler {
    int Geslacht = 0; // 1 man, 2 woman
    int Titel = 0;    // 1 g, 2 i, 3 f, 4 c
    QString Naam, Voorvoegsel, Voornaam, Bondsnummer;
    std::optional<int> Rating;
    QDate Geboortedatum;
    std::optional<int> rang;          // the standings' rank; none: by the report's points
    std::vector<RapportRonde> ronden; // one per reported round
};

// The points a player's records hold, in halves: a won game 2, a draw 1, a won forfeit 2.
int RapportHalvePunten(const RapportSpeler& s);

// The records of the report: the header, then one player record per player, his starting rank his
// place in `spelers` (from 1). 062 counts the players, 072 the rated ones (a rating from 1 to 3000).
QStringList SchrijfToernooirapport(const RapportKop& kop, const std::vector<RapportSpeler>& spelers);

} // namespace club::bondsbestand
