// What a pairing list shows besides its lines: titles, names, reasons, the cycle, the round and the
// shared words, and one round of a stored schedule.
#pragma once

#include "engine/indeling.h"
#include "app/texts/tekstsleutel.h"

#include <QDate>
#include <QString>
#include <functional>
#include <unordered_map>
#include <vector>

namespace club::pairing {

// One member of the round's member list (a participant, or a team), with what the lines and lists
// show of him: number, sequence number and names.
struct IndelingsLid {
    int Lidnummer = 0;
    int LidVolgnummer = 0;
    QString Voornaam; // first name and prefix; empty for a team
    QString Naam;     // surname or team name
};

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
    std::function<QString(tekst::Bericht)> Woord;      // a shared word of the text table
    std::unordered_map<int, IndelingsLid> Namen;       // by member number
    std::unordered_map<int, QString> Redenen;          // description by RedenNr

    // Shared word `b`; empty when the list has no words.
    QString Tekst(tekst::Bericht b) const { return Woord ? Woord(b) : QString(); }
    // The shared word of an absence of kind `wedstrijd` (withdrawn, bye, exempt); empty for another kind.
    QString AfwezigWoord(int wedstrijd) const;
};

// One round of a stored round-robin schedule as the schedule lists show it.
struct SchemaBlok {
    int ronde = 0;
    int rondeInCyclus = 0;
    QString RondeOmschrijving; // of the round's dated row
    QDate datum;
    std::vector<Regel> regels; // games first, each kind in line order
};

} // namespace club::pairing
