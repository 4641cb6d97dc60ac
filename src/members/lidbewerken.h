// Editing a club member of the season: the kinds, the date of the current membership period,
// the federation, the team competitions, cancelling and renewing. The dialog holds an edit state;
// saving carries each change through to the member's other records in one transaction.
#pragma once

#include "ledenomgeving.h"
#include "lidtoevoegen.h"
#include "platform/bewerksessie.h"

#include <QDate>
#include <optional>
#include <vector>

namespace club {

// What the dialog shows and the user changes: the member's row as the member dialogs edit it (its
// fields described once, fieldsOf<LidKenmerken>), his team competitions and the date of his period.
struct LidBewerking : LidKenmerken {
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

// The member dialog's session, one member at a time: his edit state as read and as changed, stored
// by SlaGegevensOp (one transaction; a refusal is told and writes nothing).
class LidBewerkSessie : public BewerkSessie {
public:
    explicit LidBewerkSessie(const LedenOmgeving& o) : o_(o) {}

    // Reads member `lidnummer`, nothing changed; none when he has no member row.
    void Open(int lidnummer);
    const std::optional<LidWeergave>& Weergave() const { return weergave_; }
    // The edit state as changed.
    LidBewerking bewerking;

    bool Gewijzigd() const override { return weergave_ && !(bewerking == weergave_->opgeslagen); }
    // Stores the change and reads the member again; what the store did is in Uitkomst(). True without
    // a member (nothing to store).
    bool Opslaan() override;
    void Annuleer() override;
    // What the last store did.
    const LidOpslag& Uitkomst() const { return uitkomst_; }

private:
    LedenOmgeving o_;
    int lidnummer_ = 0;
    std::optional<LidWeergave> weergave_;
    LidOpslag uitkomst_;
};

} // namespace club
