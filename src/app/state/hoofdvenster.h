// What the main window shows of the program's state, as plain values the window applies: the
// caption, the status-bar texts and widths, the menu items that follow from the settings, and the
// file of the main picture. Nothing here touches the database, so the timer can ask three times a
// second.
#pragma once

#include "diensten.h"
#include "programma.h"

#include <QDateTime>
#include <array>
#include <optional>

namespace club {

// The caption: club name (the edition's name when empty), four blanks, the season word (text
// (0,0,0,1) 5, first letter upper case), a blank and the season ("2024", or "2024/2025" when the
// season starts after January), two blanks, the word for version (text (0,0,0,1) 6), a blank and
// the program version ("5.56").
QString TitelTekst(const Programma& p);

// The program version as the caption shows it: ProgrammaTekstVersie / 1000 with two decimals.
QString ProgrammaVersieTekst();

// The menu items the timer shows or hides from the season and the current competition. An
// empty optional leaves the item as it is (a scoring system the program does not know).
struct TimerMenus {
    bool Afgebrokenpartijen2 = false;   // adjourned federation games
    bool Subgroepentoekennen1 = false;  // assign sub-groups
    bool CopyRating1 = false;           // copy ratings between competitions
    std::optional<bool> Startwaardetoekennen1;  // assign start values (Keizer, Alkmaar)
    std::optional<bool> Kenbarrierepuntentoe1;  // assign barrier points (Swiss, Alkmaar)
    std::optional<bool> Afgebrokenpartijen1;    // adjourned internal games (not Beunder)
    bool KNSBBestanden = false;         // KNSBRatingbestand1, KNSBRatingbestand2, KNSBLeden1

    friend bool operator==(const TimerMenus&, const TimerMenus&) = default;
};
TimerMenus BepaalTimerMenus(const Programma& p);

// The menu states of the database check and the season load (import items, promotion, the
// pairing-program export, the change of the standard competition).
MenuToestand BepaalMenuToestand(const Programma& p);
// The same from the records it reads.
MenuToestand BepaalMenuToestand(const TAlgemeen& a, const TJaargeg& jaar, const TCompetitiegeg& competities);

// The texts of the status bar's panels 1 and 5; panel 0 is written by long actions through
// UserInterface::status, panels 2 to 4 (keyboard locks) are the window's own.
struct StatusPanelen {
    QString Competitie; // name of the current competition; empty when there is none
    QString DatumTijd;  // "dd-mm-yyyy", three blanks, "hh:mm:ss"
};
StatusPanelen BepaalStatusPanelen(const Programma& p, const QDateTime& nu);

// The widths of the six panels for a window `breedte` pixels wide at `ppi` pixels per inch.
std::array<int, 6> PanelBreedtes(int breedte, int ppi);

// The name of the current competition, empty when HuidigeGroep is none of the season's; while the season
// settings are open, from the competitions as they hold them (CompetitiesInBewerking).
QString HuidigeCompetitieNaam(const Programma& p);

// The edition's own main picture in the program folder: "tesmar.jpg" or "dorvalen.jpg".
QString EigenVoorplaat(TProgramma editie);

// The file the main picture shows for the picture setting `naam`: a name without folder lies in the
// program folder; the edition's own picture (EigenVoorplaat, any letter case) gives way to its wide
// variant ("TesmarW.jpg", "DorvalenW.jpg", beside it) on a screen wider than 0.95 times its height.
// Empty when `naam` is empty or the file is no regular file that can be read (a named pipe or a device is
// never waited for). Reads no database and stores nothing.
QString VoorplaatBestand(const Programma& p, const QString& naam);

} // namespace club
