// What the whole program shares: the edition, the folders, the one database connection, the
// current selection, the format settings and the six settings records. The main window owns one
// instance; every dialog and core operation of every subsystem receives it by reference.
#pragma once

#include "app/records/algemeen.h"
#include "app/records/clubgeg.h"
#include "app/records/clubteamgeg.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/records/poulegeg.h"
#include "app/records/selectie.h"
#include "app/texts/teksten.h"
#include "tekst/appcore.h"
#include "app/records/editie.h"
#include "mappen.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/lockfile.h"
#include "platform/settingsfile.h"
#include "platform/userinterface.h"
#include "platform/utils.h"
#include "updateserver.h"

#include <QDate>
#include <QSize>
#include <memory>

namespace club {

struct Programma {
    explicit Programma(TProgramma editie, UserInterface& gebruiker)
        : SoortApplicatie(editie), ui(gebruiker), teksten(db) {}
    Programma(const Programma&) = delete;
    Programma& operator=(const Programma&) = delete;

    TProgramma SoortApplicatie;
    UserInterface& ui;

    // The day of the start: the season year follows from it and the start month.
    QDate Vandaag = QDate::currentDate();
    int HuidigeMaand() const { return Vandaag.month(); }

    Mappen mappen;
    std::unique_ptr<SettingsFile> instellingen; // the settings file of the edition
    QString DBFile;
    // The lock beside the database file (LockFile::besideFile), held from before the database is
    // opened until after it is closed: no second copy, of any user, machine or version, works on it
    // meanwhile. Declared before the database, so that it goes after it.
    std::unique_ptr<LockFile> DatabaseSlot;
    db::Database db;
    // The database file that passed every check of OpenDataBase; empty until one did. The shutdown
    // compacts and copies only that file: a damaged one must not replace the last good backup.
    // A failed switch to another database leaves it naming the database the program returns to.
    QString GereedBestand;
    TekstTabel teksten;

    Selectie sel;
    FormatSettings Windows;              // the user's own separators and formats
    FormatSettings Formaatinstellingen;  // the program's: "dd-mm-yyyy", "hh:mm:ss"

    TAlgemeen AlgemeneGegevens;
    TClubgeg Clubgegevens;
    TJaargeg Jaargegevens;
    TCompetitiegeg Competitiegegevens;
    TPoulegeg Poulegegevens;
    TClubTeamGeg ClubTeamGegevens;

    // The season's competitions as a dialog that edits them in a session of its own holds them while it is
    // open (the season settings): the status bar names the current competition from them, also one added
    // and not stored yet. Both null when no such dialog is open; the dialog sets and clears them.
    struct Bewerking {
        const TJaargeg* jaar = nullptr;
        const TCompetitiegeg* competities = nullptr;
    } CompetitiesInBewerking;

    int SchermRegels = 20; // rows an on-screen list shows, 10..100

    // The screen the main window is on, set by the window before the start-up: a wide screen
    // shows the wide main picture. Empty (tests): the normal picture.
    QSize Schermgrootte;
    // The maker's update server from the settings file; empty: no reports, no version check.
    UpdateServer MakerServer;

    // A message or a status text by its name (tekst/<file>.h), in the current language.
    QString Bericht(tekst::Bericht b) const { return teksten.LeesMessageBoxTekst(sel.HuidigeTaal, b); }
    QString Statustekst(tekst::Status s) const { return teksten.LeesStatusBarTekst(sel.HuidigeTaal, s); }
    // The word for season and the current season ("Seizoen 2024-2025"), as titles and headings show it.
    QString Seizoen() const { return Bericht(tekst::Woorden::Seizoen) + QLatin1Char(' ') + SeizoenTekst(sel.HuidigJaar, sel.BeginMaand); }
};

} // namespace club
