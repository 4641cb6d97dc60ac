// Closing a dialog that holds unsaved changes. Every way of closing a dialog without its save button
// ends in QDialog::reject(): the close button that calls it, Escape and the close box. A dialog that
// edits through a session derives from TSessieDialoog, whose reject() is its session's SessieSluiter
// and cannot be overridden (a dialog without a session hands over to SluitMetVraag); its done(),
// Escape and the close box are the kit's too, so no way of closing throws changes away without the
// question.
#pragma once

#include "platform/userinterface.h"

#include <QDialog>
#include <QString>
#include <functional>

class QAbstractButton;
class QKeyEvent;

namespace club {

class BewerkSessie;
class TSessieDialoog;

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

// The close of a dialog that edits through a session (TSessieDialoog), made from the session each time
// the dialog closes (its Sluiter()); the dialog's reject() calls Sluit(), and its cancel button is
// wired to that reject() by VerbindAnnuleer. When the session changed, the question is asked: Yes
// stores through the session's Opslaan() (a failed store keeps the dialog open and the changes in the
// session), No drops them through Annuleer() and closes, Cancel stays. Without changes the dialog
// closes at once.
class SessieSluiter {
public:
    SessieSluiter(TSessieDialoog& dialoog, UserInterface& ui, BewerkSessie& sessie, QString vraag);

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
    void VerbindAnnuleer(QAbstractButton* knop);

    // For the dialog's reject().
    SluitKeuze Sluit();
    // For the dialog's done(Rejected): it ends with `uitkomst` when the session holds nothing unsaved
    // (nothing typed, or all of it stored); else the question is asked as by Sluit() and the dialog
    // ends as answered.
    SluitKeuze SluitMet(int uitkomst);
    // For a dialog that cannot store at all (the season locked), after it told why: the changes
    // dropped, it ends as on No.
    void ZonderVraag();
    // For TSessieDialoog::BreekAf(): the changes dropped, the dialog ends Rejected at once, past the
    // question and past what the dialog makes of an answer.
    void BreekAf();

private:
    // Sluit(), or SluitMet() when `zonderWijziging` holds the code the dialog asked to end with.
    SluitKeuze Beslis(const int* zonderWijziging);
    int Einde(SluitKeuze keuze) const;
    TSessieDialoog& dialoog_;
    UserInterface& ui_;
    BewerkSessie& sessie_;
    QString vraag_;
    std::function<void()> voorVraag_;
    std::function<bool()> nogInVak_;
    std::function<bool()> opslaan_;
    std::function<int(SluitKeuze)> uitkomst_;
};

// The one base of every dialog that edits through a session. Its ways out without the store (the
// cancel or close button joined by VerbindAnnuleer, Escape and the close box) all end in its
// reject(), which asks through the closer the dialog gives; a dialog can override neither reject(),
// nor done(), nor the close box, nor the handling of Escape. done(Rejected), the end without the
// store, ends the dialog at once only when the session holds nothing unsaved, else it asks as
// reject() does; another code is the dialog's own end after its store (accept(), or what its caller
// reads of it). The dialog supplies Sluiter(): the closer over its session; what it does as it ends,
// however it ends, goes in BijEinde(), and the keys it handles itself in Toetsdruk(), which never
// sees Escape.
class TSessieDialoog : public QDialog {
public:
    void reject() final;
    void done(int r) final;
    // Ends the dialog at once, Rejected, its changes dropped, without the question: for the window
    // when a failure inside the dialog ended what it was doing, and for a dialog whose row is gone,
    // so that nothing typed can be stored.
    void BreekAf();

protected:
    using QDialog::QDialog;
    // The closer over the dialog's session, with its question and what the dialog takes into the
    // session before it; made at each close (the dialog may have replaced its session, or speak
    // another language since it opened).
    virtual SessieSluiter Sluiter() = 0;
    // What the dialog does as it ends with `r`, however it ends (a recalculation owed to what it
    // stored, a language tried put back): after the question, never instead of it.
    virtual void BijEinde(int r);
    // A key pressed in the dialog, Escape excepted (the kit's: it ends in reject()); by default
    // QDialog's handling (Enter presses the default button).
    virtual void Toetsdruk(QKeyEvent* e);
    void keyPressEvent(QKeyEvent* e) final;
    void closeEvent(QCloseEvent* e) final;
    // The session of a dialog opened on nothing to edit (its row gone): never changed.
    static BewerkSessie& NietsTeBewerken();

private:
    friend class SessieSluiter;
    // The end itself, once the closer allows it.
    void Eindig(int r);
};

} // namespace club
