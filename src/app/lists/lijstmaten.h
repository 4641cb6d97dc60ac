// What every list of a competition or of persons lays out the same way: the widths of the name
// columns, the texts in which results are written and the number of decimals of point and percentage
// columns. A list asks for them once, before it builds its columns or writes its file, and keeps the
// answer for as long as it shows the same competition.
#pragma once

#include "lijstomgeving.h"

#include <QString>

namespace club {

// The competition the lists show: the entry of sel.HuidigeGroep, or an empty entry (every setting 0)
// when no competition of 1..99 is selected.
const TGroepgegRij& HuidigeCompetitie(const LijstOmgeving& o);

// ---- Name widths ---------------------------------------------------------------------------------

struct NaamBreedtes {
    int LengteVoornaam = 0;     // longest first name with its prefix among the persons counted
    int LengteNaam = 0;         // longest surname counted
    int BreedteVoornaam = 0;    // characters of the first-name column
    int BreedteNaam = 0;        // characters of the surname column
    int BreedteSpelersnaam = 0; // characters of a full-name column

    friend bool operator==(const NaamBreedtes&, const NaamBreedtes&) = default;
};

// The three column widths from the longest names and the screen width in pixels:
//   below 700:   9, 9, 19;
//   700 to 849:  at most 11 for the first name and the surname, 23 for the full name; a length of 0
//                (nobody counted, or only empty names) gives 9, so that no column disappears;
//   from 850:    at least 9 for the first name and the surname, 30 for the full name.
void BepaalBreedtes(NaamBreedtes& b, int SchermBreedte);

// Which persons BepaalNaamlengte counts by age.
enum SoortSpelers { AlleSpelers = 0, Junioren = 1, Senioren = 2 };

// Name widths of the persons a list will show. Groep from 1: the members of that competition of the
// current season who play in it (LedenGrp.Speelt) and did not cancel their membership; Groep below 1:
// every person of the register. Removed persons (Spelers.Afgevoerd) never count. SoortSpelersType
// 1 counts only juniors, 2 only seniors, 0 everybody. Age is in whole years of 365.25 days up to
// the context's today; a senior is at least AlgemeneGegevens.LeeftijdSeniorenVanaf years old. A person without
// a birth date counts as a senior (as the member lists treat him), never as a junior.
NaamBreedtes BepaalNaamlengte(const LijstOmgeving& o, int Groep, int SoortSpelersType, int SchermBreedte);

// Name widths of the federation-competition players of the current season (members with a LedenExt
// row who play externally, or all of them when the season lets non-federation members play).
NaamBreedtes BepaalNaamExtlengte(const LijstOmgeving& o, int SchermBreedte);

// ---- Result texts --------------------------------------------------------------------------------

// Results seen from the player or team in the first position, for the current competition.
struct UitslagTeksten {
    QString TekstWinst, TekstRemise, TekstVerlies, TekstNulNul;
    // The same given by default: the text, a blank and the word for "by default" (0,0,0,1) 89.
    QString TekstWinstReglementair, TekstRemiseReglementair, TekstVerliesReglementair, TekstNulNulReglementair;
    // Provisional (adjourned) results: the text, a blank and the word for "adjourned" (0,0,0,1) 90.
    QString TekstWinstAfgebroken, TekstRemiseAfgebroken, TekstVerliesAfgebroken;

    friend bool operator==(const UitslagTeksten&, const UitslagTeksten&) = default;
};

// By the edition, the scoring system, the boards per game and the draw presentation of the current
// competition and by whether its teams or its teams' players are shown (LijstOmgeving::rangschikking):
//   Swiss team competition (2 or more boards, teams shown): draughts "8-0", "4-4", "0-8", "0-0";
//     chess "4.0-0.0", "2.0-2.0", "0.0-4.0", "0.0-0.0" (four boards);
//   Swiss, Alkmaar, Beunder: draughts "2-0", "1-1", "0-2"; chess "1-0", "0-1" and the draw word
//     (0,0,0,1) 11, 123 or 111 by language and RemisePresentatie; both lost "0-0";
//   Keizer: the Keizer points "W-L", "D-D" (or word 11 when RemisePresentatieKeizer is 0), "L-W",
//     "L-L", written as whole numbers, with "½", or with one decimal.
// A scoring system outside 0..3 leaves the four base texts empty.
UitslagTeksten BepaalUitslagTekst(const LijstOmgeving& o);

// ---- Decimals ------------------------------------------------------------------------------------

// The competition's default decimals and significant digits of the number columns.
struct AantalCijfers {
    int CijfersPunten = 0; // decimals of point columns: 0, 1 or 2
    int BreedtePunten = 4; // significant digits of point columns: 4, or 5 with decimals
    int BreedtePerc = 3;   // significant digits of percentage columns
    int CijfersPerc = 0;   // decimals of percentage columns
    int CijfersWP = 0;     // decimals of resistance points: as the points
    int CijfersSB = 1;     // decimals of Sonneborn-Berger points: one more than the points

    friend bool operator==(const AantalCijfers&, const AantalCijfers&) = default;
};

// Number of the competition's own absence reasons (AfwReden rows with RedenNr below 10000) of the
// current season and competition; a competition list counts them before it builds its columns.
int TelAfwRedenen(const LijstOmgeving& o);

// For the current competition: Keizer and Beunder 1 decimal, Alkmaar none; Swiss 2, or 1 when the
// nine Swiss point values are all multiples of 0.1, or 0 when they are all whole, but 1 when an own
// absence reason of the competition (RedenNr below 10000, looked at only when AantalAfwRedenen is
// above 0) earns a fractional number of points. "Whole" allows for the rounding of stored values
// (0.3 × 10 is 3).
AantalCijfers BepaalAantalCijfers(const LijstOmgeving& o, int AantalAfwRedenen);

} // namespace club
