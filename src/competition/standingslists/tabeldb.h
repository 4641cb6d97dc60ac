// The rows of the cross table and the score table read from the database at once: the ranked
// participants in table order with their names and standings, and every result row of the
// competition's participants, each with one query. The cells are then worked out in memory (tabelcellen.h).
#pragma once

#include "tabelcellen.h"

#include "app/records/competitiecodes.h"
#include "app/state/omgeving.h"

namespace club::db {
class Database;
}

namespace club::standingslists {

// Most rows a table shows; a competition with more ranked participants is refused with a message.
constexpr int MaxTabelRijen = 200;

// The value column of the score table, by scoring system and settings.
enum class WaardeKolom { Geen, BarrierePunten, StartWaarde, RatingwaardeBarrierePunten };
// The value column a competition's score table shows: Swiss its barrier points when it has them,
// Keizer the start value when start points count, Alkmaar the rating-value barrier points when they
// are set; none otherwise.
WaardeKolom WaardeKolomVan(const TGroepgegRij& c);

struct TabelVraag {
    int Jaar = 0;
    int Groep = 0;
    int StartRonde = 1;
    int EindRonde = 0;
    bool team = false;        // rows are the competition's teams
    bool opNaam = false;      // name order instead of rank order
    bool perSubgroep = false; // rank order within each sub-group, sub-groups in order
    WaardeKolom waarde = WaardeKolom::Geen;
    CelOpmaak opmaak;         // for the value column's text
    // The standings of an earlier round worked out in memory (StandNaRonde), shown in place of those
    // stored; nullptr: those stored.
    const standings::RondeStand* stand = nullptr;
};

struct TabelGegevens {
    std::vector<TabelSpeler> spelers;          // ranked participants (RangNummerIntern above 0)
    std::vector<standings::Uitslag> uitslagen; // their result rows in the round range
    std::set<int> gestopt;                     // participants who stopped playing
    std::set<int> redenen;                     // the competition's own absence reasons
    std::vector<int> startWaarden;             // StartWaarde per row (for the not-played value)
    std::vector<int> rangnummers;              // RangNummerIntern per row
    bool teVeel = false;                       // more than MaxTabelRijen ranked rows: nothing loaded
};

// `rijen`, when given, are the result rows of the competition's participants read already (the
// round lines read them, ordered by Lidnummer, Ronde and WedstrijdType): the rows of the round range
// are taken from them rather than read again.
TabelGegevens LaadTabel(db::Database& db, const TabelVraag& vraag, const std::vector<standings::Uitslag>* rijen = nullptr);
// The same over a dialog's context.
inline TabelGegevens LaadTabel(const Omgeving& kern, const TabelVraag& vraag)
{
    return LaadTabel(kern.db, vraag);
}

// The rows of `g` in rank order, as a question in rank order reads them: the rows read for the score
// table per sub-group serve the cross table too, without reading them again.
void OpRangnummer(TabelGegevens& g);

} // namespace club::standingslists
