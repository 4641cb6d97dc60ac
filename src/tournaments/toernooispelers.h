// Tournament players: persons of the register who play in the season's open tournaments without
// being club members. Each gets a member row of the season (TypeLid::Toernooispeler) under a number of the
// tournament range (EersteToernooiNummer..LaatsteToernooiNummer), given by the member register's one
// numbering, and a participant row in each open tournament he plays in.
#pragma once

#include "toernooiomgeving.h"

#include "members/lidtoevoegen.h" // Inschrijving, Kandidaat, Leeftijdsfilter
#include "platform/db/foutmelding.h"
#include "tekst/tournaments.h"

#include <optional>
#include <vector>

namespace club::toernooien {

// The messages of adding tournament players and of the tournament player list.
namespace toevoegbericht = tekst::ToernooiSpelersToevoegen;
namespace lijstbericht = tekst::ToernooiSpelerslijst;

// The season's open tournaments, in number order.
std::vector<int> OpenToernooien(const ToernooiOmgeving& o);

// The persons who may become tournament players: not gone, without any member row in the season (a
// club member, a cancelled member or a tournament player of the season is not offered); by surname.
std::vector<Kandidaat> KandidaatToernooiSpelers(ToernooiOmgeving& o, Leeftijdsfilter filter);

struct ToernooiSpelersInvoer {
    std::vector<int> personen;    // the chosen persons, in list order
    bool SpeeltIntern = true;     // plays in the club's competitions
    std::vector<int> competities; // the ticked open tournaments
};

struct ToernooiSpelersUitkomst {
    bool gelukt = false;
    std::vector<int> nummers;                 // the new member numbers, in the order of the persons
    std::vector<Inschrijving> inschrijvingen; // for the participant editor, in order
};

// Makes the persons tournament players of the season, in one transaction: checks everything first
// (a chosen person, each in the register and not yet in the season, an open tournament, a free
// number for each), then writes the member rows and the participant rows. With one competition in
// the season the player is entered there whatever was ticked; with more, in the ticked open
// tournaments (none when he does not play internally). The start rating is the person's federation
// rating, else the edition's default. A refusal is told and writes nothing.
ToernooiSpelersUitkomst VoegToernooiSpelersToe(ToernooiOmgeving& o, const ToernooiSpelersInvoer& in);

// After the participant editors of one new tournament player: each cancelled entry stays, not
// playing; a player who then plays nowhere does not play internally.
void NaToernooiInschrijvingen(ToernooiOmgeving& o, int lid, const std::vector<std::pair<Inschrijving, bool>>& afloop);

struct VerwijderUitkomst {
    std::vector<int> verwijderd; // removed with their participant rows
    std::vector<int> behouden;   // kept: they have results
    bool nee = false;            // the question was answered No: nothing removed
};

// Removes the tournament players `leden` of the season: one with results in any competition stays
// (message 5 with his name); for the others the question is asked once, and on Yes their participant
// rows and member rows go in one transaction (the persons stay in the register), which also marks
// the competitions they left for recalculation.
VerwijderUitkomst VerwijderToernooiSpelers(ToernooiOmgeving& o, const std::vector<int>& leden);

// ---- At the edge of a dialog ----------------------------------------------------------------------
template <typename... A>
bool NaToernooiInschrijvingen(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { NaToernooiInschrijvingen(std::forward<A>(a)...); });
}

} // namespace club::toernooien
