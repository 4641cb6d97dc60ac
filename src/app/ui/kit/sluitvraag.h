// Closing a dialog that holds unsaved changes. Every way of closing a dialog without its save button
// ends in QDialog::reject(): the close button that calls it, Escape and the close box. A dialog that
// edits overrides reject() and hands over to its session's SessieSluiter (or, for a dialog without a
// session, to SluitMetVraag), so no way of closing throws changes away without the question.
#pragma once

#include "platform/userinterface.h"

#include <QString>
#include <functional>

class QAbstractButton;
class QDialog;

namespace club {

class BewerkSessie;

enum class SluitKeuze {
    Opgeslagen,    // Yes, and the save succeeded: the dialog ends Accepted
    ZonderOpslaan, // no changes, or No: the dialog ends Rejected
    Blijven,       // Cancel, or the save failed (the save told the user why): the dialog stays open
};

// Asks `vraag` (Yes/No/Cancel) when `gewijzigd`, stores on Yes through `opslaan` and ends `dialoog` as
// answered; without changes nothing is asked. For use in the dialog's reject().
SluitKeuze SluitMetVraag(QDialog& dialoog, UserInterface& ui, bool gewijzigd, const QString& vraag,
                         const std::function<bool()>& opslaan);
// The same for a dialog whose result says more than Accepted or Rejected: unless the user stays, it ends
// with the code `uitkomst` gives for the answer (a dialog that stepped through rows and stored some of
// them ends as having stored, also on No).
SluitKeuze SluitMetVraag(QDialog& dialoog, UserInterface& ui, bool gewijzigd, const QString& vraag,
                         const std::function<bool()>& opslaan, const std::function<int(SluitKeuze)>& uitkomst);

// Before a dialog moves its session on (another row, round, match, team or competition): the question
// of SessieSluiter without the close, asked as a message of kind `soort` (a dialog whose moving on
// warns gives Warning). Yes stores (through `opslaan` when given, a wrapper round the session's
// Opslaan()), No drops the changes through Annuleer(). False when the user stays or the store failed.
// The one way a dialog asks this: the kit's rules refuse the question asked by hand.
bool MagVerder(UserInterface& ui, BewerkSessie& sessie, const QString& vraag, const std::function<bool()>& opslaan = {},
               MessageKind soort = MessageKind::Information);

// The cancel button closes as Escape and the close box do: through the dialog's reject().
void VerbindAnnuleer(QDialog& dialoog, QAbstractButton* knop);

// The close of a dialog that edits through a session, made once from the session: the dialog's
// reject() calls Sluit() (a dialog that replaces its session makes one there), and its cancel
// button is wired to that reject() by VerbindAnnuleer. When the session changed,
// the question is asked: Yes stores through the session's Opslaan() (a failed store keeps the dialog
// open and the changes in the session), No drops them through Annuleer() and closes, Cancel stays.
// Without changes the dialog closes at once.
class SessieSluiter {
public:
    SessieSluiter(QDialog& dialoog, UserInterface& ui, BewerkSessie& sessie, QString vraag);

    // What the dialog's boxes hold goes into the session before the question (for a dialog whose
    // boxes are read only when it stores).
    SessieSluiter& VoorVraag(std::function<void()> neemOver);
    // Whether a box holds typing the session takes only when the box is left (or the store reads
    // it): that counts as a change too.
    SessieSluiter& NogInVak(std::function<bool()> getypt);
    // The store on Yes, for a dialog that shows a refusal at its box: a wrapper round the session's
    // Opslaan() that returns what it returned.
    SessieSluiter& Opslag(std::function<bool()> opslaan);
    // The code the dialog ends with for the answer (by default Accepted after a store, else
    // Rejected), for a dialog whose earlier stores count too.
    SessieSluiter& Uitkomst(std::function<int(SluitKeuze)> uitkomst);
    // VerbindAnnuleer for this dialog.
    void VerbindAnnuleer(QAbstractButton* knop) { club::VerbindAnnuleer(dialoog_, knop); }

    // For the dialog's reject().
    SluitKeuze Sluit();

private:
    QDialog& dialoog_;
    UserInterface& ui_;
    BewerkSessie& sessie_;
    QString vraag_;
    std::function<void()> voorVraag_;
    std::function<bool()> nogInVak_;
    std::function<bool()> opslaan_;
    std::function<int(SluitKeuze)> uitkomst_;
};

} // namespace club
