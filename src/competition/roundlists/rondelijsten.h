// The round and absence lists without their windows: the round results of one round with the marks
// of earlier meetings, the absences of one kind over a round range, the adjourned games and the
// games without result, and the lines of a player's round pop-up. Each reads its rows once and
// describes itself to the list kit, which writes the text file, HTML page, print, CSV and pictures.
#pragma once

#include "rondelijnen.h"

#include "app/listkit/listdescription.h"
#include "app/texts/tekstsleutel.h"
#include "competition/results/uitslagrijen.h"

#include <QStringList>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace club {
class RondeWeergave;
}

namespace club::roundlists {

// ---- Round results -------------------------------------------------------------------------------

// A row of a member in an earlier round: what the earlier-meetings test looks at.
struct EerdereRij {
    int Ronde = 0;
    int WedstrijdType = 0;
    int LidnummerTegenstander = 0;
    QString Kleur;
};

// The latest round before `ronde` in which `wit` played a game of the competition (kind 0) against
// `zwart`, with wit's colour then; 0 when they never met. Games by default do not count.
int VorigeOntmoeting(const std::vector<EerdereRij>& rijenWit, int zwart, int ronde, QString* kleur = nullptr);

// The games (kind 0) of a competition's members, by member: where the earlier meetings are found.
using PartijenPerLid = std::map<int, std::vector<EerdereRij>>;
// The games among the rows of a competition (any rounds; the meetings look before their round).
PartijenPerLid PartijenVan(const std::vector<standings::Uitslag>& rijen);

// The lines of a round (games from white's row, external games, absences), each game marked with
// its latest earlier meeting. An empty opponent reads as none; nothing is written. The earlier
// meetings are found in `partijen` (the competition's games, PartijenVan) when given, else in the
// games before the round, read in one query.
std::vector<UitslagRegel> LeesRondeUitslagen(const LijstOmgeving& o, int groep, int ronde, const PartijenPerLid* partijen = nullptr);
// The lines of rounds `van` to `tot` made from the rows the round lines read (`lijnen`, those of the
// competition's participants; a participant without a member row has none, as in the round results
// list), by round (a round without rows is not in it); the earlier meetings found in `partijen`.
// Nothing is read or written: an empty opponent counts as none, as the list's reading takes it.
std::map<int, std::vector<UitslagRegel>> RondenUitslagen(const LijstOmgeving& o, int groep, int van, int tot,
                                                         const RondeLijnInvoer& lijnen, const PartijenPerLid& partijen);

// The earlier meetings of a game line, one text per meeting ("Ronde: 2   A - B   1-0"), rounds
// before `ronde` only, games of the competition only.
QStringList EerdereOntmoetingen(const LijstOmgeving& o, RondeWeergave& w, const UitslagRegel& regel, int groep, int ronde);

// ---- Absences ------------------------------------------------------------------------------------

// The kinds of absence the list offers: one game kind each, or every own reason of the competition
// together.
enum class Afwezigheid {
    Afgezegd = int(WedstrijdType::Afgezegd),
    Oneven = int(WedstrijdType::Oneven),
    Vrijgesteld = int(WedstrijdType::Vrijgesteld),
    ReglWinst = int(WedstrijdType::ReglementairGewonnen),
    ReglVerlies = int(WedstrijdType::ReglementairVerloren),
    Extern = int(WedstrijdType::Extern),
    EigenRedenen = EigenRedenBasis,
};

struct AfwezigRij {
    int Ronde = 0;       // 0: byes carried over from the previous season
    int Lidnummer = 0;
    QString Voornaam;    // with the prefix; empty for a team
    QString Naam;
    QString Reden;
};

struct AfwezigVraag {
    int Jaar = 0;
    int Groep = 0;
    int StartRonde = 1;
    int EindRonde = 0;
    Afwezigheid soort = Afwezigheid::Afgezegd;
    bool inclVorigSeizoen = false; // only heeded for byes when the competition counts them
};

// The absences of one kind in the round range, by round and then name; the byes carried over
// first (one row per participant that has any).
std::vector<AfwezigRij> LeesAfwezigen(const LijstOmgeving& o, const AfwezigVraag& v);

// Whether the competition offers its own reasons as a kind: it has one, and is not scored by Beunder.
bool HeeftEigenRedenen(const LijstOmgeving& o, int groep);

struct LijstKop {
    QString titel;       // base caption and the name of the list
    QString subtitel;    // cycle and season
    QStringList koppen;  // the column headings
    int StartRonde = 1;
    bool team = false;
    int BreedteVoornaam = 9, BreedteNaam = 9, BreedteSpelersnaam = 19;
    QString basisnaam;   // proposed file name without extension
    listkit::ReportLabels labels;
};

// Round (counted from the range's first round; blank for a carried-over bye), first name, name, reason.
listkit::ListDescription AfwezigenLijst(const std::vector<AfwezigRij>& rijen, const LijstKop& kop);

// ---- Adjourned games and games without result ------------------------------------------------------

struct PartijRij {
    int Groep = 0;
    int Ronde = 0;       // as stored
    QString Competitie;  // the competition's name (the view of all competitions)
    QString Wit, Zwart;  // names, or the external opponent's text
    QString Uitslag;     // the provisional result from white's side; the "no result" word
};

enum class PartijSoort { Afgebroken, GeenUitslag };

// The games (white's row, or the external game's one row) of competition `groep` in its round
// range, or of every competition of the season when `groep` is 0, each named and with its result
// worked out under its own competition's rules.
std::vector<PartijRij> LeesPartijen(const LijstOmgeving& o, PartijSoort soort, int groep, int StartRonde, int EindRonde);

// Round, (competition), white, black, result; on paper the result column is left empty to write
// the result in. In the view of all competitions the rounds are the stored ones, else counted from
// the range's first round.
listkit::ListDescription PartijenLijst(const std::vector<PartijRij>& rijen, const LijstKop& kop, bool alle);

// ---- The player's round pop-up -------------------------------------------------------------------

struct PopupWoorden {
    // The words of the shared pool: Startpunten, CyclusLijst, Barrierepunten, Startwaarde, PuntenVorigeWaarde, Totaal.
    QString startpunten, cyclus, barrierepunten, startwaarde, vorigeWaarde, totaal;
};

struct PopupRegel {
    QStringList cellen; // Ronde, Datum, Volgnr, Tegenstander, Kleur, Score, Punten, BordPntn, WP, SB, Rating, Rating ext.
    bool extra = false; // start, cycle, barrier, value and total lines (shown bold)
    int tegenstander = 0; // the opponent's member number in a game of the competition; 0: none
};

struct PopupRondes {
    int EersteRonde = 1; // the knock-out stage's first round, else StartRonde
    int StartRonde = 1;
    int HuidigeRonde = 0;
};

// Every line of the pop-up of member `lid`: start points, the round lines (with cycle headings), the
// paired round not entered yet, barrier and value lines, and the total of the lines' numbers.
std::vector<PopupRegel> PopupRegels(const RondeLijnen& s, int lid, const PopupRondes& r, const PopupWoorden& w);

// The pop-up of member `lid` in the competition of the context's selection, up to its round: the
// lines (PopupRegels, with the words of the context's language), the member's full name, and whether
// the external opponents' ratings are shown. Nothing when there is no such competition or member;
// `schermBreedte` sizes the names.
struct PopupBeeld {
    bool gevonden = false; // the competition and the member exist
    std::vector<PopupRegel> regels;
    QString naam;
    bool ratingExtern = false;
};
PopupBeeld LeesPopup(const LijstOmgeving& o, int lid, int schermBreedte);

// ---- The round overview per member --------------------------------------------------------------

// A member of the overview's member list.
struct OverzichtLid {
    int Lidnummer = 0;
    int VolgNr = 0;
    QString Voornaam; // with the prefix; empty for a team
    QString Naam;
};

// The members the overview lists: those who play or have a round row in the competition, by name.
std::vector<OverzichtLid> LeesOverzichtLeden(const LijstOmgeving& o, int groep, bool team);

struct OverzichtWoorden {
    // The words of the shared pool: Speler, CyclusLijst, Barrierepunten, Startpunten, Startwaarde, Totaal.
    QString naam, cyclus, barrierepunten, startpunten, startwaarde, totaal;
    std::function<QString(tekst::Bericht)> woord; // the statistics' labels (shared pool); empty: no statistics
};

// The statistics of a member with a standings row: label and value, in their order. The
// percentage with black is 0 when the member had no game with black.
std::vector<std::pair<QString, QString>> Statistieken(const RondeLijnen& s, int lid, const std::function<QString(tekst::Bericht)>& woord);

struct OverzichtKop {
    QString titel;      // the list's name: cycle or competition, and season
    QString lijstNaam;  // the document's title
    int StartRonde = 1;
    int EindRonde = 0;
    QString basisnaam;
    listkit::ReportLabels labels;
    OverzichtWoorden woorden;
    // The column headings: Ronde, Datum, Tegenstander, Kleur, Score, Punten, WP, SB, Rating, Rating ext.
    QStringList koppen;
    // On a website: the address of a member's own page, to which the opponents on the HTML page link
    // (none without it, or where it gives an empty address), and a line below the table.
    std::function<QString(int Lidnummer)> link;
    QString voetregel;
};

// The round lines of one member from StartRonde to EindRonde and the round paired after the last
// entered one, with cycle headings where cycles are not listed apart; the sums of their numbers.
struct OverzichtBlok {
    std::vector<PopupRegel> regels; // cells: Ronde, Datum, Tegenstander, Kleur, Score, Punten, WP, SB, Rating, Rating ext.
    double punten = 0, wp = 0, sb = 0;
};
OverzichtBlok OverzichtRegels(const RondeLijnen& s, int lid, int StartRonde, int EindRonde, const QString& cyclusWoord);

// The overview of the given members (the text file: all of them; the page and print: the chosen
// one): per member a name line, its round lines, the start, barrier and total lines, an empty line.
// Round, opponent, colour, score, points, WP and SB (Swiss), rating, external rating (when shown).
listkit::ListDescription OverzichtLijst(const RondeLijnen& s, const std::vector<OverzichtLid>& leden, const OverzichtKop& kop);

// ---- Announced absences in the coming rounds ---------------------------------------------------

struct AfzeggingRij {
    int Lidnummer = 0;
    bool standaard = false; // the participant's standing reason ("B"), else announced rounds ("A")
    QString Voornaam;       // with the prefix; empty for a team
    QString Naam;
    QStringList cellen;     // one per coming round; or the one reason cell
};

struct Afzeggingen {
    int EersteRonde = 1;        // the first coming round
    int LaatsteRonde = 0;       // MaxAantalRonden
    bool perRonde = false;      // a column per coming round (more than one planned round, some to come)
    std::vector<AfzeggingRij> rijen;
};

// The playing participants with announced absences from the round after the last entered one, and
// those with a standing reason (in a team competition a team with a standing reason has no row of
// announced rounds), by name; a reason is told by the words of the shared pool, short (ExtKolom,
// AfgezegdKolom, OnevKolom, VrijKolom) and long (Extern, Afgezegd, Oneven, Vrijgesteld).
Afzeggingen LeesAfzeggingen(const LijstOmgeving& o, int groep);

// Name, then a column per coming round ("Ronde" above), or the one reason column.
listkit::ListDescription AfzeggingenLijst(const Afzeggingen& a, const LijstKop& kop, const QString& naamKop, const QString& redenKop);

} // namespace club::roundlists
