// The round lines of one member of an internal competition: per round the date, the opponent or
// the kind of absence, colour, score, points, the Swiss tie-break values WP and SB and the ratings.
// Worked out from rows held in memory, so the round overview, its files, the pop-up of the
// standings lists and the website all show the same lines, and their totals add the numbers of a
// line (never its texts).
#pragma once

#include "app/lists/lijstomgeving.h"
#include "app/records/competitiegeg.h"
#include "app/texts/tekstsleutel.h"
#include "competition/standings/engine/stand.h"
#include "platform/format.h"

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace club::roundlists {

// What the lines need of a member's standings row.
struct StandWaarden {
    double TotaalPunten = 0;
    double WSTotaalPunten = 0;
    double BordPunten = 0;
    double WaardePunten = 0;
    double VorigeWaardePunten = 0;
    // The counts of the member's statistics.
    int AantalIntPartijen = 0, AantalMetWit = 0, ScoreMetWit = 0, ScoreMetZwart = 0;
    int AantalWinstMetWit = 0, AantalWinstMetZwart = 0, AantalRemiseMetWit = 0, AantalRemiseMetZwart = 0;
    int AantalVerliesMetWit = 0, AantalVerliesMetZwart = 0;
    int AantalAfzeggingen = 0, AantalVrijstellingen = 0, AantalAfgebroken = 0, AantalNietGespeeld = 0;
    int AantalNietAfgezegd = 0, AantalExtPartijen = 0, Rating = 0, RondeOneven = 0;
};

// A participant of the competition as the round lines read him: the start values of his LedenGrp
// row and his name.
struct LijnDeelnemer {
    int VolgNr = 0;                // LidVolgNummer; below 1: none
    int RondeVanStartpunten = 0;   // the round the member joined in
    double StartWaarde = 0;
    double BeginPunten = 0;        // Swiss start points
    double BeginpuntenKeizer = 0;
    double BeginPuntenBeunder = 0;
    double BarrierePunten = 0;
    double RatingWaardeBarrierePunten = 0;
    int StartRating = 0;
    int StartAfzeggingen = 0;
    bool HeeftNaam = false;        // its person or team was found
    bool HeeftLidRij = false;      // its member row was found
    QString Voornaam;              // first name and prefix after a blank; empty for a team
    QString Naam;                  // surname, or the team's name
};

struct AfwezigReden {
    QString Omschrijving;
    double Punten = 0;
};

struct RondeLijnInvoer {
    TGroepgegRij c;                          // the competition's settings
    int HuidigeRonde = 0;
    bool Dammen = false;                     // the draughts edition doubles board points
    bool team = false;                       // the participants are teams
    std::vector<int> leden;                  // the competition's members, in list order
    std::vector<standings::Uitslag> rijen;   // their round rows (any order)
    std::vector<int> nummers;                // the line number (Nr) of each of rijen, where read
    std::map<int, StandWaarden> stand;       // standings rows by member
    std::map<int, LijnDeelnemer> deelnemers; // participants by member (also opponents)
    std::map<int, QDate> datums;             // round dates
    std::map<int, AfwezigReden> redenen;     // AfwReden rows by RedenNr
    FormatSettings fmt;
    int CijfersPunten = 0, CijfersWP = 0, CijfersSB = 0;
    int BreedteVoornaam = 9;
    bool RatingTgstTonen = false;            // the external opponents' ratings are shown
    std::function<QString(tekst::Bericht)> woord; // a word of the shared pool (tekst::Woorden)
};

// One round line. The texts as shown; the numbers for every sum a caller makes.
struct RondeRegel {
    int Slot = 0;
    int Ronde = 0;
    bool Startwaarde = false;   // a start-value line of a round before the member joined
    bool NietIngevoerd = false; // paired, no results entered yet: only date and kind
    QString RondeDatum;
    int VolgNr = 0;             // the opponent's sequence number; 0 without opponent
    int Wedstrijd = 0;          // the kind of game of the stored row
    int LidTegenstander = 0;
    QString Tegenstander;       // name, team name, or two blanks and the kind text
    QString Kleur, Score, Punten, WP, SB, Rating, RatingTgst, BordPtn;
    double Pntn = 0;            // the points of the round
    double BordPuntenWaarde = 0;
    double WPWaarde = 0, SBWaarde = 0;
};

class RondeLijnen {
public:
    explicit RondeLijnen(RondeLijnInvoer invoer);

    // A Swiss competition with an internal and an external result per round: round R has the slots
    // 2R - 1 and 2R; otherwise slot R is round R.
    bool TweeRegelsPerRonde() const { return twee_; }
    // Slots per member (index 0 unused).
    int Slots() const { return slots_; }
    int RondeVanSlot(int slot) const;
    // The first and last slot of a round.
    int EersteSlot(int ronde) const { return twee_ ? 2 * ronde - 1 : ronde; }
    int LaatsteSlot(int ronde) const { return twee_ ? 2 * ronde : ronde; }

    // The line of slot `slot` of member `lid`; nothing when the slot yields no line, when the slot
    // lies outside the slots or the member is not one of the competition's. `startwaarde` asks for
    // the start-value line of the slot whatever it holds. `html` writes the opponent's name for a
    // page (non-breaking blanks, not cut).
    std::optional<RondeRegel> Regel(int slot, int lid, bool startwaarde = false, bool html = false) const;

    // The stored row a slot holds (its kind); nullptr when empty or out of range.
    const standings::Uitslag* SlotRij(int lid, int slot) const;

    const RondeLijnInvoer& Invoer() const { return in_; }
    bool BordpuntenTonen() const;
    // The name of a member as the pop-up's title shows it; empty when unknown.
    QString VolleNaam(int lid) const;

private:
    double EigenWaarde(int lid, int slot, bool& onbetaaldAfgezegd) const;
    QString Vast(double v, int cijfers, int precisie = 5) const;

    RondeLijnInvoer in_;
    // The numbers as written, by value (its bits), digits and precision: the lines of a competition
    // show the same few values again and again.
    struct GetalSleutel {
        quint64 waarde;
        int cijfers, precisie;
        bool operator==(const GetalSleutel&) const = default;
    };
    struct GetalHash {
        size_t operator()(const GetalSleutel& k) const noexcept
        {
            return std::hash<quint64>()(k.waarde) ^ (size_t(k.cijfers) << 7) ^ (size_t(k.precisie) << 13);
        }
    };
    mutable std::unordered_map<GetalSleutel, QString, GetalHash> getallen_;
    // The participants' names as a line shows an opponent: in the text's column, and on a page.
    struct TegenNaam {
        QString tekst, html;
    };
    std::unordered_map<int, TegenNaam> tegenNamen_;
    bool twee_ = false;
    int slots_ = 0;
    std::map<int, QString> datums_;                            // round -> its date as shown
    std::map<int, int> positie_;                               // member -> index in leden
    std::vector<std::vector<const standings::Uitslag*>> plaats_; // [member][slot]
};

// Reads everything the lines of competition `groep` need, for the context's season and round.
RondeLijnInvoer LaadRondeLijnen(const LijstOmgeving& o, int groep);

} // namespace club::roundlists
