// Saving the club data dialog: the edits the user changed are taken over into the club record
// and written once.
#pragma once

#include "app/state/programma.h"
#include "app/state/veldinvoer.h"
#include "platform/bewerksessie.h"
#include "platform/db/foutmelding.h"

namespace club {

// The edit of every field of the club record; only a modified one is taken.
using ClubgegevensInvoer = VeldInvoer<TClubgeg>;

// The edits as the dialog opens: every field of the stored record, nothing modified.
ClubgegevensInvoer VulClubgegevensInvoer(const Programma& p);

struct ClubgegevensOpslag {
    bool Sluiten = true;          // the dialog closes; false when the input was refused
    bool Geschreven = false;      // the record was written
    bool TitelVernieuwen = false; // the club name changed: the main window's caption follows
    // After a refusal: the field refused and its stored value, to show in its edit again.
    const Field<TClubgeg>* Veld = nullptr;
    QString Herstel;
};

// Takes the modified edits over in the order of the record's description (full name, short name,
// federation number, hall, address, postcode, town, telephone). A number loses its blanks and is
// read by the number rule of the settings dialogs (LeesGeheelGetal): a value outside the field's
// range (the federation number: 0 up to what its column holds) is refused with the field's message
// (1,2,1,0) N: nothing is taken over, nothing is written and the dialog stays open; a text that is
// no whole number but whose leading digits lie inside the range leaves the stored number (the
// dialog's validator lets no such text be typed). When any edit was modified the record is written
// once; a database error propagates and leaves the record in memory as it was.
ClubgegevensOpslag SlaClubgegevensOp(Programma& p, const ClubgegevensInvoer& invoer);

// The club data as its dialog edits them: the edits read from the club record once, changed as the
// user types, and written by Opslaan (SlaClubgegevensOp) once. A refusal or a database failure is
// told and leaves the record and the edits as they were.
class ClubgegevensSessie : public BewerkSessie {
public:
    explicit ClubgegevensSessie(Programma& p);

    // The edits as typed.
    ClubgegevensInvoer invoer;

    bool Gewijzigd() const override { return invoer.Gewijzigd(bijOpenen_); }
    bool Opslaan() override;
    // How the last store ended; nothing after a database failure.
    const std::optional<ClubgegevensOpslag>& Afloop() const { return afloop_; }
    // The edits as read, or as the last store left them.
    void Annuleer() override { invoer = bijOpenen_; }

private:
    Programma& p_;
    ClubgegevensInvoer bijOpenen_;
    std::optional<ClubgegevensOpslag> afloop_;
};

// ---- At the edge of a dialog ----------------------------------------------------------------------
// The same operations for the dialog that starts them: a database failure is told through `m`
// and gives nothing back (false for an operation without a result); nothing was then written.
template <typename... A>
std::optional<ClubgegevensOpslag> SlaClubgegevensOp(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { return SlaClubgegevensOp(std::forward<A>(a)...); });
}

} // namespace club
