// Bringing an existing database up to the texts and list layouts shipped with the program, keeping
// what the user made: the headings of list items (text kind 15) and the layouts of the lists. The
// dialogs that show the progress are thin views over these two operations.
#pragma once

#include "platform/db/database.h"
#include "platform/userinterface.h"

#include <QString>

namespace club {

// Progress maxima at the start: the expected texts of one language, the lists and items.
constexpr int ImportTekstenMaximum = 9100;
constexpr int ImportLijstenMaximum = 168;

// Imports the texts of language `HuidigeTaal` from the text file into table Teksten: fills empty
// item headings (kind 15) from the item names, replaces every other text of that language, keeps the
// user's headings and adds only the headings that are new since the previous text version
// `VorigeTekstVersie` (0 when none is stored). Texts of the other language are not touched.
// Everything happens in one transaction after the file has been read and checked. When the file is
// missing, unreadable, damaged or holds no texts of the language, or the database refuses a change,
// the user is told why, nothing changes and the answer is false. After true the caller applies the
// menu and main-window texts again and records the new text version.
bool ImporteerTeksten(db::Database& db, const QString& bestand, int HuidigeTaal, int VorigeTekstVersie,
                      UserInterface& ui, const Progress& voortgang = {});

// Imports the list layouts from the list-layout file: Lijsten and LijstItems become the file's; of
// ItemsInLijst a few obsolete layouts are removed and, unless the table already holds as many rows
// as the file has records, the layouts it lacks are added (all of them when it is empty). One
// transaction; on failure the user is told why (in language `HuidigeTaal`), nothing changes and the
// answer is false.
bool ImporteerLijsten(db::Database& db, const QString& bestand, int HuidigeTaal, UserInterface& ui,
                      const Progress& voortgang = {});

// Whether a kind-15 text (Prog, VolgNr) was added to the program after text version V, so that an
// import over texts of version V must add it when the user's table lacks it.
bool NieuwSindsVersie(int V, int Prog, int VolgNr);

} // namespace club
