// The season the program starts in: today's season, offered from the previous one or made anew.
#pragma once

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "seasons/seizoenomgeving.h"

namespace club {

// Loads the current season at start. When it does not exist but the one before does, the user is
// told (message (0,0,0,0) 21) and offered the new-season dialog; when the season still does not
// exist (no previous season, or the dialog was cancelled), a first season is written with the
// default rows of StandaardJaargeg, StandaardGroepgeg, StandaardClubTeam and StandaardPoulegeg.
// sel.HuidigJaar is the same year afterwards. False, after message (0,0,0,0) 22 with the year
// (shown and reported to the maker's server), when the season can be neither found nor made.
// A database the program may only read gets nothing made: the current season when it is stored, else
// the newest stored before it (else the newest of all) is loaded without a word, as the start's notice of
// the read-only database said; without any season the start-up's words say it cannot be used so.
bool InitJaar(Programma& p, Diensten& d);

// The season operations' context on the program's records, with a copy of its current selection.
SeizoenOmgeving SeizoenOmgevingVan(Programma& p);

} // namespace club
