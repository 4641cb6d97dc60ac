// Saving the club data dialog: the edits the user changed are taken over into the club record
// and written once.
#pragma once

#include "programma.h"

#include <optional>

namespace club {

// The texts of the edits the user modified; an edit left alone is nullopt.
struct ClubgegevensInvoer {
    std::optional<QString> Clubnaam;
    std::optional<QString> ClubnaamKort;
    std::optional<QString> Bondsnummer;
    std::optional<QString> Lokaal;
    std::optional<QString> Adres;
    std::optional<QString> Postcode;
    std::optional<QString> Plaats;
    std::optional<QString> Telefoon;
};

struct ClubgegevensOpslag {
    bool Sluiten = true;          // the dialog closes; false when the input was refused
    bool Geschreven = false;      // the record was written
    bool TitelVernieuwen = false; // the club name changed: the main window's caption follows
    QString Bondsnummer;          // after a refusal: the stored number, to show in its edit again
};

// Takes the modified texts over in the dialog's order (full name, short name, federation number,
// hall, address, postcode, town, telephone). The federation number loses its blanks; a text
// that is no whole number leaves the stored number. A negative number is refused with message
// (1,2,1,0) 2: nothing is taken over, nothing is written and the dialog stays open. When any edit
// was modified the record is written once; a database error propagates and leaves the record in
// memory as it was.
ClubgegevensOpslag SlaClubgegevensOp(Programma& p, const ClubgegevensInvoer& invoer);

} // namespace club
