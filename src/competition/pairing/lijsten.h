// The pairing lists: the pairing as a fixed-width text list and as an HTML page, and the list that helps
// the competition leader pair a round by hand. Each is a function from the pairing and its settings to
// the lines of the file; the caller writes them through the list kit's scratch file and save dialog.
#pragma once

#include "app/records/algemeen.h"
#include "indeling.h"
#include "sessie.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <unordered_map>

namespace club::pairing {

// Everything a pairing list shows besides the lines.
struct LijstGegevens {
    QString BasisTitel;          // the pairing's own title from the text table
    QString RondeOmschrijving;   // the round's description as the pairing shows it
    int IndelingsRonde = 0;
    QDate RondeDatum;            // invalid when the round has no dated row
    bool RondeRijBestaat = false;
    QString CompetitieNaam;
    int Groep = 0;
    QString CyclusNaam;          // the current cycle's name, empty when none
    int AantalCycli = 0;
    bool CompetitiePerCyclus = false;
    int HuidigeCyclus = 1;
    QString SeizoenTekst;        // "24/25"
    bool Teams = false;
    int BreedteVoornaam = 16;    // BV
    int BreedteNaam = 25;        // BN
    int BreedteSpelersnaam = 30; // BS
    QString KolomWit;            // captions of the pairing's white and black columns
    QString KolomZwart;
    std::function<QString(int)> Woord;                 // shared word n of the text table
    std::unordered_map<int, Deelnemer> Namen;          // by member number
    std::unordered_map<int, QString> Redenen;          // description by RedenNr
};

// The three shown texts of a line: white's name (or the reason white holds), the marker ("-" or "+")
// and black's name or the text of the absence.
struct RegelTekst {
    QString wit;
    QString markering;
    QString zwart;
};
RegelTekst BepaalRegelTekst(const Regel& r, const LijstGegevens& g);

// The pairing of one round as a text list: header, the games numbered, the members without a game,
// a page break every 58 lines.
QStringList IndelingAlsTekst(const Indeling& indeling, const LijstGegevens& g);

// The pairing of one round as an HTML 4.01 page (one line per element as the file holds them). Every
// name and text is escaped.
QStringList IndelingAlsHtml(const Indeling& indeling, const LijstGegevens& g, const TAlgemeen& a);

// The list for pairing by hand: per member up to twelve acceptable opponents from the members below
// (near the bottom: above), each with the colour the member would get.
struct HandLijstGegevens {
    QString Clubnaam;
    QString Label2;   // the pairing heading as the pairing shows it
    QString Label4;   // the competition label
    QString Uitleg;   // the explanation of the mark of members who had a bye or did not play
};
QStringList HandIndelingLijst(const Instellingen& inst, const std::vector<Lid>& leden, const LijstGegevens& g,
                              const HandLijstGegevens& h);

} // namespace club::pairing
