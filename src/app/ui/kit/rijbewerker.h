// The add and change dialogs of a register's rows (a ledger account, a day book, a team): rows of a
// label and its box, and under them the buttons. The add dialog stays open for the next row: its third
// button adds, its first closes. The change dialog stores and closes with its first button and cancels
// with its third; opened from its register list it steps to the list's previous and next row (its
// fourth and fifth buttons), asking first about what was changed. The action stands left of the way
// out, each with the picture of what it does, and every way of closing asks before typed data goes.
#pragma once

#include "platform/bewerksessie.h"
#include "sluitvraag.h"

#include <QDialog>
#include <QString>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace club {

class TRegisterLijst;
class UserInterface;

class TRijBewerker : public TSessieDialoog {
public:
    QPushButton* sluitOfOpslaanKnop = nullptr;    // BitBtn1: close (add) or store (change)
    QPushButton* helpKnop = nullptr;              // BitBtn2
    QPushButton* voegToeOfAnnuleerKnop = nullptr; // BitBtn3: add (add) or cancel (change)
    QPushButton* VorigeKnop = nullptr;   // BitBtn4: the list's previous row (a change dialog that steps)
    QPushButton* VolgendeKnop = nullptr; // BitBtn5: the list's next row

    bool IsWijziging() const { return wijzigen_; }
    // Add: the row from the boxes, the boxes ready for the next; true when added. Change: stores what
    // changed; true when the dialog may close. Each tells a refusal itself.
    virtual bool VoegToe() { return false; }
    virtual bool SlaOp() { return false; }
    int Toegevoegd() const { return toegevoegd_; }
    // The change dialog's first button: stores and closes; stays open on a refusal.
    void SlaOpEnSluit();
    // To the list's row `richting` away (-1 the previous, 1 the next); asks first about what was changed
    // and stays on a refusal.
    void Stap(int richting);

protected:
    // Closing asks over what the subclass says was typed (Ingevuld()).
    SessieSluiter Sluiter() override;
    // `stappen`: a change dialog with the buttons that step through its list (shown once it has one).
    TRijBewerker(QWidget* parent, UserInterface& ui, bool wijzigen, const QString& naam, bool stappen = false);
    QVBoxLayout* Kolom() const { return kolom_; }
    // The change dialog steps through the rows of `lijst` from its current row, showing each through
    // ToonRij; without a list it shows the one row it was opened on.
    void StapLangs(TRegisterLijst* lijst);
    TRegisterLijst* Lijst() const { return lijst_; }
    // Shows row `nummer` of the register (the number the list's rows hold).
    virtual void ToonRij(int nummer) { (void)nummer; }
    // The step buttons as far as the list goes.
    void ZetStapknoppen();
    // The next row of the dialog: the label (numbered in order: "Label1", "Label2"...) and its box.
    QLabel* Rij(const QString& tekst, QWidget* vak);
    QGridLayout* Rooster() const { return rooster_; }
    // The buttons under the rows, once the boxes are made (they follow them in the tab order), each
    // joined to what it does.
    void Knoppenbalk();
    // Whether closing now would lose what was typed (add) or changed (change), and the question then.
    virtual bool Ingevuld() const = 0;
    virtual QString Sluitvraag() const = 0;

    int toegevoegd_ = 0;  // rows the add dialog added
    bool bewaard_ = false; // something the change dialog stored

private:
    // What the dialog holds as the session the kit's close helper asks about: changed as Ingevuld()
    // says, stored by the add or the store; nothing to drop, as the dialog closes or shows another row.
    class Bewerking : public BewerkSessie {
    public:
        explicit Bewerking(TRijBewerker& b) : b_(b) {}
        bool Gewijzigd() const override { return b_.Ingevuld(); }
        bool Opslaan() override { return b_.wijzigen_ ? b_.SlaOp() : b_.VoegToe(); }
        void Annuleer() override {}

    private:
        TRijBewerker& b_;
    };

    UserInterface& ui_;
    const bool wijzigen_;
    const bool stappen_;
    TRegisterLijst* lijst_ = nullptr;
    QVBoxLayout* kolom_ = nullptr;
    QGridLayout* rooster_ = nullptr;
    int rijen_ = 0;
    Bewerking bewerking_{*this};
};

} // namespace club
