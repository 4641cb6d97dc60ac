// The payment agenda's dialog that another subsystem opens: planning a booking document (the documents
// of a day book open it for the chosen document; it adds one planned transaction carried out by that
// document, its repeats not).
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::agenda {

// A booking document: its day book and its number (both at most 32767), in one Tag.
struct Boekstuksleutel {
    int dagboek = 0;
    int boekstuk = 0;
};
constexpr int TagVan(Boekstuksleutel k) { return k.dagboek * 65536 + k.boekstuk; }
constexpr Boekstuksleutel BoekstukVanTag(int tag) { return {tag / 65536, tag % 65536}; }

// Ends Bevestigd when the transaction was added.
inline constexpr DialoogPoort<Boekstuksleutel, Afloop> PlanBoekstuk{"TBetalingsagendaToevoegenForm"};

} // namespace club::agenda
