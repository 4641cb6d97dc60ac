// The lists of the federation team competition without their windows: a poule's standings (with the
// poule's cross table in the text file), a poule's results round by round, the matches without result
// of every poule, and the club teams' dated home matches. Each reads its rows once and describes itself
// to the list kit, which writes the text file, HTML page, print, CSV and pictures.
#pragma once

#include "teamomgeving.h"

#include "app/listkit/listdescription.h"
#include "federation/tabellen/teamuitslagen.h"

#include <QDate>
#include <QStringList>
#include <vector>

namespace club::teamlijsten {

// What the dialog gives a list: its title lines, column headings, report labels and file name.
struct Kop {
    QString titel;
    QString subtitel;
    QStringList koppen;
    listkit::ReportLabels labels;
    QString basisnaam;
};

// A value with the program's decimal separator: one decimal, or none.
QString Getal(double v, bool decimaal, QChar scheiding);
// Whether the match points of the season carry a decimal.
bool PuntenDecimaal(const TJaargeg& j);
// A poule as its lists name it: its number and its class in brackets ("2 (1A)"); a poule without a
// class has no brackets.
QString PouleAanduiding(int poule, const QString& klasse);
// The title of a poule's list: the list's own words, the word for poule and its number, and the poule's
// class in brackets ("Team standings Pool 2 (1A)").
QString PouleTitel(const QString& basis, const QString& pouleWoord, int poule, const QString& klasse);

// ---- Standings ----------------------------------------------------------------------------------

// Whether the season lets a federation match be adjourned (`ExternAfbrekenToegestaan`).
enum class Afbreken { NietToegestaan, Toegestaan };
Afbreken AfbrekenVan(const TJaargeg& j);

// The standings of poule `poule`, by rank; of every poule of the season, poule by poule, when it is 0.
std::vector<bond::TeamStandMetNaam> LeesRanglijst(const TeamUitslagOmgeving& o, int poule);
// Rank, team, matches, points, board points and, where the season allows adjourning, the matches
// adjourned: empty when none, "-" in HTML. Where it does not, that column is hidden on screen and left
// out of every file and the print. With `perPoule` (the season's poules): each poule a sub-group of its
// own, printed under its own heading with its number and class ("1 (2A)", "2").
listkit::ListDescription RanglijstLijst(const std::vector<bond::TeamStandMetNaam>& standen, bool puntenDecimaal,
                                        bool bordDecimaal, QChar scheiding, Afbreken afbreken, const Kop& kop,
                                        const TPoulegeg* perPoule = nullptr);
// The cross table of a poule in the order of its standings: each team's board points against each
// other, one column per opponent ("X" on the diagonal). Matches without result or after the last
// entered round are left empty; two meetings show both, the home match first.
QStringList KruisTabel(const std::vector<bond::TeamStandMetNaam>& standen, const std::vector<bond::TeamUitslag>& uitslagen,
                       int laatsteRonde, bool bordDecimaal, QChar scheiding);
// The same over the stored results of poule `poule` up to its last entered round.
QStringList KruisTabelVanPoule(const TeamUitslagOmgeving& o, const std::vector<bond::TeamStandMetNaam>& standen, int poule,
                               bool bordDecimaal);

// ---- Matches ------------------------------------------------------------------------------------

// A match as the lists show it, read through its home row.
struct MatchRij {
    int Poule = 0;
    int Ronde = 0;
    QDate Speeldatum;
    QString Klasse;
    QString Thuis, Uit;
    QString Uitslag; // board points "5 - 3", the adjourned word, or empty without result
};

// The matches of poule `poule` round by round (rounds up to its last entered one).
std::vector<MatchRij> LeesPouleUitslagen(const TeamUitslagOmgeving& o, int poule, bool decimaal);
// Round, date, home, "-", away, result; a round's first match shows its round and date.
listkit::ListDescription UitslagenLijst(const std::vector<MatchRij>& rijen, const Kop& kop);

// The matches of every poule that have no result yet, by poule and round.
std::vector<MatchRij> LeesZonderUitslag(const TeamUitslagOmgeving& o);
// Poule, round, home, "-", away and the word for "no result".
listkit::ListDescription ZonderUitslagLijst(const std::vector<MatchRij>& rijen, const QString& geenUitslag, const Kop& kop);

// The dated home matches of club team `team` (0: of every club team), by date and poule.
std::vector<MatchRij> LeesClubteamWedstrijden(const TeamUitslagOmgeving& o, int team, bool decimaal);
// Date, class, round, home team, away team, result.
listkit::ListDescription ClubteamLijst(const std::vector<MatchRij>& rijen, const Kop& kop);

} // namespace club::teamlijsten
