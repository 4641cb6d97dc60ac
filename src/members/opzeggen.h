// Cancelling memberships from the member list. A cancelled member keeps what depends on him: his
// competition rows while he has results (no longer playing), his federation row while he has board
// results, his relation while it has bookings or payment-agenda items. Everything else of the
// member is removed, and his running membership period ends today. The member's own row goes only
// when all of that was removed and the installation keeps all of the member's data (every module
// on and the club responsible for every competition) or none of it (every module off).
#pragma once

#include "app/state/diensten.h"
#include "ledenomgeving.h"
#include "platform/db/foutmelding.h"
#include "tekst/memberlists.h"

#include <QDate>
#include <optional>
#include <vector>

namespace club::leden {

// Recalculations a list asks for while it is open; they run once, when it closes.
struct Herberekening {
    bool intern = false;
    bool extern_ = false;
};

struct OpzegUitkomst {
    bool gevonden = false;
    bool internVerwijderd = false;    // no results: the competition rows are gone
    bool externVerwijderd = false;    // no board results: the federation row is gone
    bool financieelVerwijderd = false; // no relation, or one without bookings and agenda items: gone
    bool lidVerwijderd = false;       // the Leden row itself is gone
    std::vector<int> competities;     // competitions whose standings must be made again
    bool externHerberekenen = false;
    std::optional<tekst::Bericht> bericht; // the message shown (tekst::Ledenlijst), none: none
};

// Whether the club administers every competition of the season (at most one, or all marked).
bool VerantwoordelijkVoorAlles(const LedenOmgeving& o);

// Cancels the membership of member Lidnummer of the current season, in one transaction that also
// marks the touched competitions for recalculation, and tells the user the outcome. A failure
// of the database leaves everything as it was and is reported; the outcome then says not found.
OpzegUitkomst ZegLidmaatschapOp(const LedenOmgeving& o, int Lidnummer, const QDate& vandaag);

// Asks once (tekst::Ledenlijst::OpzegVraag) and cancels the members in list order; the recalculations they need are
// added to `herberekening`. False when the user answered No.
bool ZegLidmaatschappenOp(const LedenOmgeving& o, const std::vector<int>& lidnummers, Herberekening& herberekening);

// When the list closes: the highest-value test of every competition, then, when asked for, the
// start values of the marked competitions and their recalculation. The federation players'
// recalculation is the caller's (a dialog of that subsystem).
void SluitLedenlijst(const LedenOmgeving& o, Diensten& d, Herberekening& herberekening);

// ---- At the edge of a dialog ----------------------------------------------------------------------
// The same operations for the dialog that starts them: a database failure is told through `m`
// and gives nothing back (false for an operation without a result); nothing was then written.
template <typename... A>
bool SluitLedenlijst(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { SluitLedenlijst(std::forward<A>(a)...); });
}

} // namespace club::leden
