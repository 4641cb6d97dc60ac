// The files the program writes on the user's behalf (a list saved as PDF, CSV or JPG pages, a copy of a
// text or an export file, an invoice, the website's pages, the member file for the upload): the one way
// they are written, whole or not at all, and what stood in the way when one could not be, found on disk in
// words the user can act on, so that every writer tells a failure the same way (app/state/schrijfbestand.h
// gives the words). No other file writes a file for the user (test_broncontrole, SchrijfWeg).
#pragma once

#include <QByteArray>
#include <QString>

namespace club {

// A file that was not written, and the system's own words on why (in English; may be empty).
struct SchrijfFout {
    QString bestand;
    QString systeem;
};

// What stood in the way of writing a file, as the disk shows it after the failure.
enum class SchrijfBeletsel {
    MapBestaatNiet,   // the file's folder does not exist (`pad`: that folder)
    GeenMap,          // a part of the folder's path is a file (`pad`: that file)
    GeenSchrijfrecht, // the folder exists, but the program may not write in it (or it is read-only)
    AlleenLezen,      // the file exists and may not be written over
    IsMap,            // the name is a folder's
    Onbekend          // none of these: the system's own words tell
};
struct Beletsel {
    SchrijfBeletsel soort = SchrijfBeletsel::Onbekend;
    QString pad; // the folder or file it concerns (MapBestaatNiet, GeenMap, GeenSchrijfrecht)
};

// What stands in the way of writing `bestand` (an absolute path), found without changing anything. Asked
// after a failure: a file that could be written gives Onbekend.
Beletsel WatBeletSchrijven(const QString& bestand);

// When a file written whole is forced to the disk: before it takes its name (a file the program cannot make
// again: a list, an export, a copy), or when the system sees fit (one of the many pages of a website, which the
// program makes again from the database at any time).
enum class NaarSchijf { VoorDeNaam, Later };

// Who may read a file written whole: the user alone (a file that holds members' data: a list, an export, a
// copy, an invoice, the member file), or whoever the user's own settings let read a new file (umask: a
// website's pages, made to be published from the folder they are copied into).
enum class Lezers { Gebruiker, Iedereen };

// Writes `inhoud` as the whole file `bestand`, replacing it: through a new file beside it that then takes its
// place, so a failure leaves an existing file as it was. The new file gets a name no entry of the folder has
// and is made by this call, never opened through a link, and it takes the name by a rename, which replaces a
// link standing there instead of writing where it points: whoever may make entries in the folder cannot send
// the contents elsewhere. False with the file and the system's words in *fout.
bool SchrijfGeheel(const QString& bestand, const QByteArray& inhoud, SchrijfFout* fout = nullptr,
                   NaarSchijf schijf = NaarSchijf::VoorDeNaam, Lezers lezers = Lezers::Gebruiker);

// Copies a file, for the user alone to read. Refuses when source and destination are the same file (a copy
// onto itself would empty it). The copy is written as SchrijfGeheel writes (a new file beside the destination
// that then replaces it, a link there too), so a failed copy leaves the destination as it was. On failure
// returns false with an English description in *error (when given); the caller shows its own message.
bool DoCopyFile(const QString& source, const QString& destination, QString* error = nullptr);

} // namespace club
