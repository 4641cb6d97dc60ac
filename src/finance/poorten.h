// The club's books' dialogs that the main window opens.
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::financien {

// The booking documents of one day book (an item of the booking menu).
inline constexpr DialoogPoort<Dagboeknummer, Afloop> Boekstukken{"TBoekstuklijstForm"};

// A relation of the books (Relatienummer), as a dialog is opened with it.
struct RelatieArgument {
    int waarde = 0;
};
constexpr int TagVan(RelatieArgument r) { return r.waarde; }

// The booking lines of a relation in the season (read only).
inline constexpr DialoogPoort<RelatieArgument, Afloop> RelatieBoekingen{"TRelatiegegevensForm"};

// The choice of one of a relation's documents in the sales day book. It ends with the chosen document's
// day book and number in one code (document numbers repeat over the day books), or Geen.
enum class GekozenBoekstuk : int { Geen = 0 };
constexpr GekozenBoekstuk KeuzeVan(int dagboek, int boekstuk) { return GekozenBoekstuk(dagboek * 65536 + boekstuk); }
constexpr int DagboekVan(GekozenBoekstuk k) { return int(k) / 65536; }
constexpr int BoekstukVan(GekozenBoekstuk k) { return int(k) % 65536; }
inline constexpr DialoogPoort<RelatieArgument, GekozenBoekstuk> KiesBoekstuk{"TBoekingSelecterenForm"};

// A member's contribution (Bevestigd when it was stored).
inline constexpr DialoogPoort<Lidnummer, Afloop> WijzigFinSpeler{"TWijzigFinSpelerForm"};

} // namespace club::financien
