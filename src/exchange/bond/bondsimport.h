// The federation's member file and rating list taken into the register and the competitions. The
// dialogs read a file whole (engine/bondsbestanden.h) before anything is written; each import then
// writes in one transaction, so a failure leaves every table as it was.
#pragma once

#include "exchange/bond/bondsomgeving.h"
#include "exchange/bond/engine/bondsbestanden.h"
#include "members/tabellen/bondspersonen.h"

#include <QByteArray>
#include <optional>
#include <set>
#include <vector>

namespace club::bondsbestand {

// The text of a federation file as it is stored (Windows-1252).
QString Tekst(const QByteArray& bestand);

// Where a file could not be read, in the dialog's words: its message for the fault, the line and the
// field.
QString Foutmelding(const BondsOmgeving& o, int menu, int sub, const Leesfout& f);

// ---- The member file -----------------------------------------------------------------------

// The members of the season (not cancelled) whose federation number is not among the file's members.
std::vector<BondsPersoon> NietAangemeld(BondsOmgeving& o, const std::vector<BondsLid>& bestand);

// Whether the import list already holds a member of the same surname, initials, first name and prefix
// (a member without surname is never a double).
bool DubbeleNaam(const std::vector<BondsLid>& lijst, const BondsLid& lid);

// The import list's members whose federation numbers the filter file names, each number its first
// member, in the filter's order, each member once.
std::vector<BondsLid> Gefilterd(const std::vector<BondsLid>& bestand, const std::vector<QString>& nummers);

struct LedenImportUitkomst {
    int toegevoegd = 0;
    std::vector<BondsLid> bekend; // left out: a person with his federation number is in the register
    std::set<int> teSorteren;     // the competitions that gained players
};

// Adds every member of `lijst` as a new person with a membership period from today; with competitions
// ticked (`competities`) also as a member of the season (a club member when any of them is no open
// tournament, else a tournament player, numbered in his kind's range) playing in each of them. A member
// whose federation number a person already has is left out: the register keeps one person per number.
// Everything in one transaction; nullopt after a failure, which the user has been told. The competitions
// that gained players are marked for recalculation in the settings.
std::optional<LedenImportUitkomst> ImporteerLeden(BondsOmgeving& o, const std::vector<BondsLid>& lijst,
                                                   const std::vector<int>& competities);

// ---- The rating list -----------------------------------------------------------------------

struct RatingKeuze {
    std::vector<int> competities; // the competitions whose start ratings follow the federation's
    bool startratingsLeeg = false; // first empty every start rating of those competitions
};

struct RatingUitkomstDb {
    int gerate = 0;           // persons whose rating was stored
    std::set<int> teSorteren; // competitions whose start ratings changed
};

// Stores the file's ratings: every person whose federation number the file names gets the rating it gives
// (none when it gives none); persons the file does not name keep theirs. A club member of the season gets
// it as his start rating in each chosen competition. One transaction; nullopt after a failure, told.
std::optional<RatingUitkomstDb> ImporteerRatings(BondsOmgeving& o, const std::vector<Rating>& ratings,
                                                 const RatingKeuze& keuze);

} // namespace club::bondsbestand
