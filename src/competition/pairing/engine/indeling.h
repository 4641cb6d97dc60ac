// The values the pairing engine works on: the members of a round with their standings, participant
// data and earlier results, the lines of a pairing, the forbidden pairs and the settings of a run.
// Nothing here knows the database, the settings records or a window; the session fills these values
// and stores the result.
#pragma once

#include "competition/woorden/competitiecodes.h"

#include <QString>
#include <optional>
#include <unordered_map>
#include <vector>

namespace club::pairing {

// One earlier result of a member in one round. An empty round reads as a game against member 0
// with no colour: the meeting rules then never match it, the colour rules see no colour.
struct Uitslag {
    int Tegenstander = 0; // member number of the opponent
    int Wedstrijd = 0;    // kind of the result row
    QString Kleur;        // "W", "Z" or empty
};

// The member's standings row (Afgelint) as far as the pairing reads it.
struct Stand {
    double TotaalPunten = 0;
    int AantalIntPartijen = 0;
    int AantalMetWit = 0;
    int AantalExtPartijen = 0;
    int AantalExtMetWit = 0;
    int RondeOneven = 0;
    int AantalNietGespeeld = 0;
    int Rating = 0;
    double WeerstandsPunten = 0;
    double SonnebornBergerPunten = 0;
    double Stijging = 0;
    double Percentage = 0;
    int RangNummerIntern = 0;
};

// The member's participant row (LedenGrp) as far as the pairing reads it.
struct Deelname {
    int LidVolgnummer = 0;
    bool MagNietOneven = false;
    int AantalOnevenVorigSeizoen = 0;
    int StartRating = 0;
    QString Subgroep;
};

// One member of the round, in the order the method pairs them (the work list).
struct Lid {
    int Lidnummer = 0;
    QString Voornaam; // first name with its prefix; empty for a team
    QString Naam;     // surname, or the team's name
    std::optional<Stand> stand;
    std::optional<Deelname> deelname;
    std::vector<Uitslag> uitslagen; // by round 0..IndelingsRonde
};

// How a line is marked: made, colours still to be exchanged at the end of the run, or the two met before.
enum class Markering { Geen, Wisselen, EerderGespeeld };

// One line of a pairing: a game, or one member who does not play an internal game this round.
struct Regel {
    int Witspeler = 0;   // white; the member of a non-game line; or a negated team/board reason
    int ZwartSpeler = 0; // black; 0 on a non-game line; or a negated team/board reason
    int Wedstrijd = 0;   // kind of the line
    int VorigeRonde = 0; // round of the two members' last meeting, 0 when none
    QString Vorigekleur; // white's colour in that meeting
    bool Handmatig = false;
    Markering markering = Markering::Geen;

    friend bool operator==(const Regel&, const Regel&) = default;
};

// The pairing of a round: its lines in list order. `open` is true while the last line holds its
// white only and waits for black or a reason; it replaces the list view's selected row, so a
// completion can never land on another line.
struct Indeling {
    std::vector<Regel> regels;
    bool open = false;

    bool Ingedeeld(int lidnummer) const;
    // Board numbers of the game lines, in list order; 0 for the other lines.
    std::vector<int> Bordnummers() const;
};

// A forbidden pair of one competition, held once.
struct VerbodenPaar {
    int Lid1 = 0;
    int Lid2 = 0;
};

// What a member has registered for the round: a standing reason of the participant row or a reason
// for this round; 0 when nothing.
struct Registratie {
    int code = 0;
    bool heeftDeelname = false; // the member has a participant row in the competition
    QString Subgroep;
};

// The competition's settings (its Groepgeg row) as far as the pairing reads them; the session copies
// them from the row.
struct CompetitieRegels {
    int PuntenSysteem = 0;
    int LaatstIngevoerdeRonde = 0;
    int LaatstIngedeeldeRonde = 0;
    int MaxAantalRonden = 0;
    int AantalCycli = 0;
    bool CompetitiePerCyclus = false;
    bool Wisselkleur = false;
    int SchemaNr = 0;
    int KleurHoogsteSpeler = 0; // colour of the higher player when colours are level (KleurHoogste)
    bool KleurExternMeetellen = false;
    int MaxAantalZelfdeKleur = 0;
    int MaxKleurSaldo = 0;
    int RondenTotVolgendeIndeling = 0;
    int AantPartijenTotVolgendeIndeling = 0;
    int MaxRangVerschil = 0;
    bool OnevenVorigSeizoenMeetellen = false;
    int Sorteren2Op = 0; // the sub-groups' further sort criteria (Sorteercriterium)
    int Sorteren3Op = 0;
    int Sorteren4Op = 0;
};

// The settings of a run: the competition's settings and the round being paired.
struct Instellingen {
    CompetitieRegels groep;
    int IndelingsRonde = 1;
    int Methode = 0;             // the chosen method (IndelingsMethode)
    bool PerSubgroep = false;
    std::vector<QString> Subgroepen; // codes in the order of first appearance, without the empty entry 0

    int HuidigeRonde() const { return groep.LaatstIngevoerdeRonde; }
    int HuidigeCyclus() const;
    bool MethodeHelft() const { return MethodeHelftPlus1() || MethodeLaatste(); }
    bool MethodeHelftPlus1() const { return Methode == IndelingsMethode::HelftPlus1; }
    bool MethodeLaatste() const { return Methode == IndelingsMethode::BovenTegenOnder; }
    bool RondeSchema() const { return groep.PuntenSysteem == PuntenSysteem::Zwitsers && Methode == IndelingsMethode::Meerkamp; }
};

} // namespace club::pairing
