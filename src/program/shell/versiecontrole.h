// The maker's update server: the status and error reports appended there, the version check at
// start-up and the check of the version dialog. Nothing here ever stops the program: without an
// internet connection, without an update server in the settings, or when the server does not
// answer, the reports are dropped and the start-up check says nothing.
#pragma once

#include "app/state/programma.h"

#include <QDateTime>
#include <optional>

namespace club {

// The operating system as the reports name it.
QString OSNaam();
// Whether the program runs with the rights of the system's administrator (effective user id 0).
bool IsWindowsAdmin();

// The report lines, without line end. `nu` in the program's format ("dd-mm-yyyy hh:mm:ss"):
//   <nu> Versie: 5560; DBversie: <v>; Clubnaam: <n>; OS: <os>;Admin; Database map: <map>; <tekst>
// ("Geen Admin; " for other users), and for errors the same without the administrator part:
//   <nu> Versie: 5560; DBversie: <v>; Clubnaam: <n>; OS: <os>; Database map: <map>; <tekst>
// Line breaks inside the texts become blanks, so that a report stays one line.
struct RapportGegevens {
    QDateTime nu;
    QString DataBaseVersie;
    QString Clubnaam;
    QString OS;
    bool Admin = false;
    QString DBPath;
};
QString VersieMsgRegel(const RapportGegevens& g, const FormatSettings& fs, const QString& MsgTxt);
QString ErrorMsgRegel(const RapportGegevens& g, const FormatSettings& fs, const QString& ErrorTxt);
// The facts of this moment: now, the stored database version, the club name straight from table
// Clubgeg (empty while no database is open), this system and the database folder.
RapportGegevens HuidigeRapportGegevens(Programma& p);

// Append a status report to "MsgVersie" or an error report to "MsgError" on the maker's server,
// with the busy cursor. Silent: no connection, no server or a failed upload drop the report.
void SaveVersieMsg(Programma& p, const QString& MsgTxt);
void SaveErrorMsg(Programma& p, const QString& ErrorTxt);

// The version announced: V is newer than the program and its number divided by 10 (truncated)
// exceeds that of the version last shown.
bool NieuweVersieMelden(int V, int LaatstGetoondeVersie);
// V / 1000 with "." as decimal separator: three decimals when V mod 10 is not 0, else two
// (5570 gives "5.57", 5571 gives "5.571").
QString VersieTekst(int V);
// The version of a version file: the first four characters of its first line, trimmed, as a
// whole number; nullopt when they are not one.
std::optional<int> LeesVersieBestand(const QByteArray& inhoud);

// The version check of the start-up: reads "versie.txt" from the maker's server and announces a
// newer version once (information message with texts (7,3,1,0) 6 and 7 and the product page),
// storing it as LaatstGetoondeVersie and reporting it. Silent on every failure.
void CheckVersie(Programma& p);

// The version dialog's check ("Controleer uw versienummer"). It shows the status texts Verbinden,
// Ophalen and Gecontroleerd (tekst::Versiecontrole) while it works and sends the status report
// "Versiecontrole.".
struct VersieControleUitkomst {
    std::optional<tekst::Bericht> Melding; // the message for an error box; none when all went well
    QString Resultaat;         // the dialog's result text
    bool DownloadTonen = false; // a newer version exists: show the download button
    int Versie = 0;            // the version the server announced, 0 when none was read
};
// Messages: GeenInternet, ServerOnbereikbaar, VersiebestandNietOpgehaald, VersiebestandTeGroot (larger
// than 64 KiB, not read), GeenVersienummer, GeenServer (no update server is set up).
VersieControleUitkomst ControleerVersie(Programma& p);
// The download page of the edition in the current language (empty when not set up).
QString DownloadPagina(const Programma& p);

} // namespace club
