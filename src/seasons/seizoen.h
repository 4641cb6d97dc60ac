// Loading a season with its four settings records, the rows of a first season, and writing a season's rows from the records in memory.
#pragma once

#include "app/state/diensten.h"
#include "app/records/recordtabellen.h"
#include "seasons/seizoenomgeving.h"

#include <QVariantMap>

namespace club {

// (Re)loads the season, competition, poule and club-team records of `o` for sel.HuidigJaar, and sets
// `sel` (the program's current selection: choosing a season is what changes it). False when
// that season has no Jaargeg row; nothing else changes then. Otherwise the records hold the
// season alone (entries beyond the season's counts are empty, never a previous season's), the
// current competition is the standard competition (1 when the season has one competition, or
// when the stored standard competition is none of the season's), HuidigeRonde is its last
// entered round, the menu states are handed to the window and the competitions marked for
// recalculation are recalculated (Diensten::SorterenIntern).
// The counts of the season row (competitions, club teams, poules) are first checked against the
// rows stored (ControleerSeizoenAantallen); the user is told of a count that named more than there
// is.
bool InitJaarGegevens(const SeizoenOmgeving& o, Selectie& sel, Diensten& d);

// The season row's counts of competitions, club teams and poules (o.jaar) checked against
// the entries 1, 2, ... that season `jaar` stores: a count above them is lowered to them,
// in memory only. Returns a message (0,0,0,0) 44, 45 or 46 for every count lowered.
QStringList ControleerSeizoenAantallen(const SeizoenOmgeving& o, int jaar);

// The rows of a first season `jaar` from the default rows below, in one transaction; a
// competition, team or poule 1 that exists already is kept.
void MaakEersteSeizoen(const Omgeving& o, int jaar);
// Writes the four records of `o` as the rows of season sel.HuidigJaar, all or nothing: the
// season row and every competition, poule and club team of its counts. Used after setting
// HuidigJaar to a season without rows, which then becomes a copy of the loaded season: its
// competitions, poules and club teams start without rounds, captains and federation teams (the
// fields their descriptions start at zero), the records in memory stay as they are. A database error
// propagates and nothing is written.
void CreateJaarGegevens(const SeizoenOmgeving& o, const Selectie& sel);

// The default rows of a first season, by column name: the initial values of the records'
// descriptions (initialValues) with the keys; columns a row does not name are written as 0, false
// or an empty text.
QVariantMap StandaardJaargeg(int Jaar);
// Competition 1, named after `competitiewoord` (text (0,0,0,1) 7) and " 1", first letter upper case.
QVariantMap StandaardGroepgeg(int Jaar, const QString& competitiewoord);
QVariantMap StandaardClubTeam(int Jaar);
QVariantMap StandaardPoulegeg(int Jaar);

// Inserts a row holding every column of `tabel` as the database describes it (app/records).
using recordtabellen::VoegVolledigeRijToe;

} // namespace club
