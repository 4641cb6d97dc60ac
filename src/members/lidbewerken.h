// Editing a club member of the season: the kinds, the date of the current membership period,
// the federation, the team competitions, cancelling and renewing. The dialog holds an edit state;
// saving carries each change through to the member's other records in one transaction.
#pragma once

#include "ledenomgeving.h"
#include "lidtoevoegen.h"

#include <QDate>
#include <optional>
#include <vector>

namespace club {

// What the dialog shows and the user changes.
struct LidBewerking {
    int SoortLid = 0;
    int Soort2Lid = 0;
    bool SpeeltIntern = false;
    bool SpeeltExtern = false;
    bool Opgezegd = false;
    std::vector<int> competities; // the ticked team competitions, in number order
    QString datum;                // the date field: the begin of a running (or no) period, else the end
    friend bool operator==(const LidBewerking&, const LidBewerking&) = default;
};

// A member as stored, with its edit state as loaded.
struct LidWeergave {
    int lidnummer = 0;
    int spelernummer = 0;
    QString naam;
    bool datumIsBegin = true;   // the date field shows the begin of the latest period (or none)
    QDate periodeBegin;         // the latest period's begin (null: no period)
    LidBewerking opgeslagen;
};

// Reads member `lidnummer`; nullopt when it has no member row.
std::optional<LidWeergave> LeesLid(LedenOmgeving& o, int lidnummer);

struct LidOpslag {
    bool gelukt = false;
    bool competitiesGewijzigd = false;
    bool externGewijzigd = false;
    bool dataGewijzigd = false;
    std::vector<Inschrijving> inschrijvingen; // for the participant editor, in order
    std::vector<int> nieuweBondsspelers;      // members whose federation row was made: their teams are chosen next
    bool kontributie = false;                 // the contribution was renewed: its editor is shown next
};

// Saves `nieuw` over the member shown in `w`. A date that does not read or that would make the
// period end before it begins or overlap another is told, and nothing is written.
LidOpslag SlaGegevensOp(LedenOmgeving& o, const LidWeergave& w, const LidBewerking& nieuw);

} // namespace club
