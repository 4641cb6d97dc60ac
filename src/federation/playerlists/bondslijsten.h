// The lists of the club's federation players, read from what the recalculation stored: the register of
// federation players, the ranking list, the ranking per club team, the team overview and the adjourned
// boards and boards without result. Each reads its rows once and describes itself to the list kit,
// which writes the text file, the HTML page, the print and the pictures.
#pragma once

#include "federation/tabellen/bondsspelerlijsten.h"

#include "app/listkit/listdescription.h"
#include "app/records/jaargeg.h"
#include "app/state/omgeving.h"
#include "platform/format.h"

#include <QStringList>
#include <map>
#include <vector>

namespace club::bondslijsten {

// ---- What the lists read of the context's season -------------------------------------------------

// The season's federation players (with the members who play but have no federation row yet, when
// `ookZonderBondsrij`).
std::vector<bond::BondsSpelerRij> SeizoensSpelers(const Omgeving& kern, bool ookZonderBondsrij = false);
// The games of each member per club team: member, club team, games.
std::map<int, std::map<int, int>> PartijenPerTeam(const Omgeving& kern);
// The adjourned boards or the boards without result.
std::vector<bond::BordMetNaam> BordRijen(const Omgeving& kern, bond::BordKeuze keuze);
// The boards of club team `team` in round `ronde`.
std::vector<bond::BordMetNaam> TeamBorden(const Omgeving& kern, int team, int ronde);
// The boards member `lid` played.
std::vector<bond::BordMetNaam> LidBorden(const Omgeving& kern, int lid);

// What the season's settings switch on in the ranking lists.
struct Schakelaars {
    bool teamKolommen = false;  // the club team, federation team and all-games columns
    bool eigenTeamPerc = false; // percentages from the own-team games, else from all games
    bool afgebroken = false;    // the adjourned games column
    int cijfersPunten = 0;      // decimals of the points: 1 when a point value has a fraction
};
Schakelaars SchakelaarsVan(const TJaargeg& j);

// Whether a member takes part in the federation lists: marked as playing, or the season lets members
// play who are not marked.
bool SpeeltBondscompetitie(const bond::BondsSpelerRij& r, const TJaargeg& j);

// The three percentages of a player (with white, with black, in total) as the ranking lists write
// them: from the own-team games, whole numbers in 3 characters ("  -" without games of that colour),
// or from all games, one decimal in 5 characters with "." (" -" without games or win points).
struct Percentages {
    QString wit, zwart, totaal;
};
Percentages EigenTeamPercentages(const bond::BondsSpelerRij& r);
Percentages AllePartijenPercentages(const bond::BondsSpelerRij& r, const TJaargeg& j);

// What a list's dialog gives it: title lines, headings (empty: the Dutch ones), name widths, the
// proposed file name and the print labels.
struct LijstKop {
    QString titel;
    QString subtitel; // the season
    QStringList koppen;
    QString eigenTeamLabel; // "Resultaten voor eigen team:" over the own-team columns
    QString teamWoord;      // "Team" before each team of the ranking per team
    int BreedteVoornaam = 9, BreedteNaam = 9;
    QString basisnaam;
    listkit::ReportLabels labels;
};

// ---- The register --------------------------------------------------------------------------------

// The members of the register: members of the club (no tournament entries) who play in the federation
// competition, by surname and first name.
std::vector<bond::BondsSpelerRij> RegisterSpelers(const std::vector<bond::BondsSpelerRij>& alle, const TJaargeg& j);
// The members the register can take in: marked as playing, not cancelled, without federation teams.
std::vector<bond::BondsSpelerRij> ToeTeVoegen(const std::vector<bond::BondsSpelerRij>& alleOokZonderBondsrij);
// First name (with prefix), surname, address, city, federation number, federation team, club team.
listkit::ListDescription RegisterLijst(const std::vector<bond::BondsSpelerRij>& rijen, const LijstKop& kop);

// ---- The ranking list ----------------------------------------------------------------------------

// The ranked members: those with a stored standing who play in the federation competition, by rank.
std::vector<bond::BondsSpelerRij> RanglijstSpelers(const std::vector<bond::BondsSpelerRij>& alle, const TJaargeg& j);
// Rank, first name, surname, club team, federation team, all games and points, own-team games and
// points, the three percentages, adjourned games. The text and HTML files leave out the players
// without games; screen and print show them.
listkit::ListDescription Ranglijst(const std::vector<bond::BondsSpelerRij>& rijen, const TJaargeg& j, const FormatSettings& fmt,
                                   const LijstKop& kop);

// ---- The ranking per team ------------------------------------------------------------------------

// The ranked members with a club team, by club team, rank and surname.
std::vector<bond::BondsSpelerRij> PerTeamSpelers(const std::vector<bond::BondsSpelerRij>& alle, const TJaargeg& j);
// As the ranking list without the club team column and always with the own-team percentages; each
// club team a sub-group. On paper the players are numbered within their team.
listkit::ListDescription RanglijstPerTeam(const std::vector<bond::BondsSpelerRij>& rijen, const TJaargeg& j,
                                          const FormatSettings& fmt, const LijstKop& kop);

// ---- The team overview ---------------------------------------------------------------------------

// The mark behind a player's surname: "-" when he played fewer federation games than the season asks
// for his own team, "!" when he is fixed in a higher team (lowest team 2 or more and as many games
// for a higher team as allowed), else nothing.
QString TeamMarkering(const bond::BondsSpelerRij& r, const TJaargeg& j);
// First name, surname with its mark, club team, federation team, lowest team, then the games per club
// team 1..AantalTeams ("." for none).
listkit::ListDescription TeamOverzicht(const std::vector<bond::BondsSpelerRij>& rijen,
                                       const std::map<int, std::map<int, int>>& partijen, const TJaargeg& j, const LijstKop& kop);

// ---- Adjourned boards and boards without result ----------------------------------------------------

// Team, round, board, first name (with prefix), surname, and `uitslag` (the adjourned or the no-result
// word) for a board with a member; a board without a member found has empty names and result.
listkit::ListDescription BordLijst(const std::vector<bond::BordMetNaam>& rijen, const QString& uitslag, const LijstKop& kop);

// ---- The board results of a match ----------------------------------------------------------------

// The result texts of a board from the club player's side: in chess "1-0", the draw word, "0-1"; in
// draughts the federation points of both sides ("2-0", "1.5-1.5"), with one decimal when a point value
// has a fraction; and the adjourned word.
struct BordTeksten {
    QString winst, remise, verlies, afgebroken;
};
BordTeksten BordUitslagTeksten(const TJaargeg& j, bool dammen, const QString& remiseWoord, const QString& afgebrokenWoord,
                               const FormatSettings& fmt);
// The result of a board: empty without result, the adjourned word, else by its score (a default win
// or loss shows as a win or loss).
QString BordUitslag(const bond::BordUitslag& b, const BordTeksten& t);
// The proposed name of a match's files: "T" team "R" round "Brd", each number in two digits.
QString BordBestandsnaam(int team, int ronde);

// Board, first name (with prefix), surname, colour, result and, when the season keeps them, the
// opponent's rating; the boards up to `borden` (every stored board when the poule has no number).
listkit::ListDescription BordUitslagenLijst(const std::vector<bond::BordMetNaam>& rijen, int borden, const BordTeksten& t,
                                            bool ratingExtern, const LijstKop& kop);

// ---- The round overview of a player --------------------------------------------------------------

// The members whose boards the overview shows: members of the club who play in the federation
// competition, with or without federation teams.
std::vector<bond::BondsSpelerRij> RondeSpelers(const std::vector<bond::BondsSpelerRij>& alle, const TJaargeg& j);
// The federation points of a game by its score (2 won, 1 draw, 0 lost; any other score none).
double SpelerPunten(int score, const TJaargeg& j);
// Team, round, board, colour, score (half points halved, `afgebroken` for an adjourned game), the
// player's points and the points for his own club team; a board without result shows only where it
// was played. On paper an adjourned game counts as a draw.
listkit::ListDescription RondeOverzicht(const std::vector<bond::BordMetNaam>& borden, const bond::BondsSpelerRij& speler, const TJaargeg& j,
                                        const FormatSettings& fmt, const QString& afgebroken, const LijstKop& kop);
// The player's figures under his boards in the text file: the totals line (`totaal` over all games,
// then for the own team), then one line per label of `labels` (12 labels: games, with white, points,
// own-team games, with white, points, percentages with white and black, games for a higher team,
// club team, federation team, lowest team; a 13th, adjourned games, only when the season allows them).
QStringList RondeStatistiek(const bond::BondsSpelerRij& r, const TJaargeg& j, const FormatSettings& fmt, const QString& totaal,
                            const QStringList& labels);
// The heading of the player in the text file: `woord`, his first name and as much of his surname as
// keeps both within 20 characters.
QString RondeKopNaam(const QString& woord, const bond::BondsSpelerRij& r);
// The proposed file name of a player's overview: the first 3 characters of his first name and the
// first 5 of his surname, without what a file name cannot hold; "Speler" when nothing is left.
QString RondeBestandsnaam(const bond::BondsSpelerRij& r);

} // namespace club::bondslijsten
