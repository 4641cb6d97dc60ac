// The add and change dialogs of a register's rows (a ledger account, a day book): rows of a label and its
// box, and under them the buttons. The add dialog stays open for the next row: its third button adds,
// its first closes. The change dialog stores and closes with its first button and cancels with its
// third. The action stands left of the way out, each with the picture of what it does, and every way of
// closing asks before typed data goes.
#pragma once

#include <QDialog>
#include <QString>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace club {

class UserInterface;

class TRijBewerker : public QDialog {
public:
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr; // close or store, help, add or cancel

    bool IsWijziging() const { return wijzigen_; }
    // Add: the row from the boxes, the boxes ready for the next; true when added. Change: stores what
    // changed; true when the dialog may close. Each tells a refusal itself.
    virtual bool VoegToe() { return false; }
    virtual bool SlaOp() { return false; }
    int Toegevoegd() const { return toegevoegd_; }
    // The change dialog's first button: stores and closes; stays open on a refusal.
    void BitBtn1Click();
    void reject() override;

protected:
    TRijBewerker(QWidget* parent, UserInterface& ui, bool wijzigen, const QString& naam);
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
    UserInterface& ui_;
    const bool wijzigen_;
    QVBoxLayout* kolom_ = nullptr;
    QGridLayout* rooster_ = nullptr;
    int rijen_ = 0;
};

} // namespace club
