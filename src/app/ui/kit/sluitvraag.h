// Closing a dialog that holds unsaved changes. Every way of closing a dialog without its save button
// ends in QDialog::reject(): the close button that calls it, Escape and the close box. A dialog that
// edits overrides reject() and hands over to SluitMetVraag, so no way of closing throws changes away
// without the question.
#pragma once

#include <QString>
#include <functional>

class QDialog;

namespace club {

class UserInterface;

enum class SluitKeuze {
    Opgeslagen,    // Yes, and the save succeeded: the dialog ends Accepted
    ZonderOpslaan, // no changes, or No: the dialog ends Rejected
    Blijven,       // Cancel, or the save failed (the save told the user why): the dialog stays open
};

// Asks `vraag` (Yes/No/Cancel) when `gewijzigd` and acts on the answer; without changes nothing is
// asked.
SluitKeuze VraagOpslaan(UserInterface& ui, bool gewijzigd, const QString& vraag, const std::function<bool()>& opslaan);

// The same, and ends `dialoog` as answered. For use in the dialog's reject().
SluitKeuze SluitMetVraag(QDialog& dialoog, UserInterface& ui, bool gewijzigd, const QString& vraag,
                         const std::function<bool()>& opslaan);
// The same for a dialog whose result says more than Accepted or Rejected: unless the user stays, it ends
// with the code `uitkomst` gives for the answer (a dialog that stepped through rows and stored some of
// them ends as having stored, also on No).
SluitKeuze SluitMetVraag(QDialog& dialoog, UserInterface& ui, bool gewijzigd, const QString& vraag,
                         const std::function<bool()>& opslaan, const std::function<int(SluitKeuze)>& uitkomst);

} // namespace club
