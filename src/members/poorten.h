// The member register's dialogs that other dialogs open, with what they take and how they end.
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::leden {

// How adding or editing members ended: what changed, so the caller knows what to recalculate.
enum class LedenAfloop : int {
    Niets = 2,                // nothing stored
    Competities = 1,          // competitions entered or changed
    Extern = 6,               // federation data changed
    Anders = 7,               // other data only
    CompetitiesEnExtern = 8,  // both
};

// Whether the competitions (intern) or the federation players (extern) are to be recalculated.
constexpr bool InternGewijzigd(LedenAfloop a) { return a == LedenAfloop::Competities || a == LedenAfloop::CompetitiesEnExtern; }
constexpr bool ExternGewijzigd(LedenAfloop a) { return a == LedenAfloop::Extern || a == LedenAfloop::CompetitiesEnExtern; }

// How adding or editing a person ended.
enum class SpelerAfloop : int { Gewijzigd = 6, Ongewijzigd = 7 };

inline constexpr DialoogPoort<GeenArgument, LedenAfloop> LedenToevoegen{"TLedenToevoegenForm"};
inline constexpr DialoogPoort<Lidnummer, LedenAfloop> WijzigLid{"TWijzigLidForm"}; // steps through a StapLijst
inline constexpr DialoogPoort<Lidnummer, Afloop> Lidgegevens{"TLidgegevensForm"};
inline constexpr DialoogPoort<GeenArgument, SpelerAfloop> SpelerToevoegen{"TSpelerToevoegenForm"};
inline constexpr DialoogPoort<Spelernummer, SpelerAfloop> WijzigSpeler{"TWijzigSpelerForm"}; // steps through a StapLijst
inline constexpr DialoogPoort<Spelernummer, Afloop> Spelergegevens{"TSpelergegevensForm"};

} // namespace club::leden
