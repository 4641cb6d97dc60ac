// The person dialogs: adding persons one after another, editing one (stepping through a list the
// caller gives), and viewing one.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "bewerkhulp.h"

#include "members/spelerbewerken.h"

#include "app/state/rijsessie.h"
#include "app/ui/kit/veldbesturing.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;

namespace club {

struct Programma;
class Diensten;

// Ends with 6 when at least one person was stored, else 7. The boxes are a session of the person's
// row, empty again (the title kept) after each person added.
class TSpelerToevoegenForm : public TSessieDialoog {
    Q_OBJECT
public:
    TSpelerToevoegenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TSpelerToevoegenForm() override;

    // The person's controls over his fields.
    const Veldbesturing<Speler>& Velden() const { return *velden_; }
    QPushButton* voegToeKnop = nullptr; // BitBtn1: add
    QPushButton* sluitKnop = nullptr; // BitBtn2: close
    QPushButton* helpKnop = nullptr; // BitBtn3: help

    // Stores the person typed; true when stored.
    bool VoegToe();
    bool Toegevoegd() const { return toegevoegd_; }
    // What the boxes hold.
    SpelerInvoer Invoer() const;
    // The person's boxes as opened (or emptied) and as typed.
    const RijSessie<Speler>& Sessie() const { return sessie_; }
    SessieSluiter Sluiter() override;

private:
    void Leeg();
    Programma& p_;
    Diensten& d_;
    std::unique_ptr<Veldbesturing<Speler>> velden_;
    RijSessie<Speler> sessie_;
    bool toegevoegd_ = false;
};

// Edits one person, or steps through `personen` (person numbers of the caller's list, starting
// at row `rij`), each in a session of the person's row. Ends with 6 when person data was written,
// else 7.
class TWijzigSpelerForm : public TSessieDialoog {
    Q_OBJECT
public:
    TWijzigSpelerForm(Programma& p, Diensten& d, int speler, QWidget* parent = nullptr);
    TWijzigSpelerForm(Programma& p, Diensten& d, std::vector<int> personen, int rij, QWidget* parent = nullptr);
    ~TWijzigSpelerForm() override;

    // The person's controls over his fields.
    const Veldbesturing<club::Speler>& Velden() const { return *velden_; }
    QPushButton* opslaanKnop = nullptr; // BitBtn1: save and close
    QPushButton* annuleerKnop = nullptr; // BitBtn2: cancel
    QPushButton* helpKnop = nullptr; // BitBtn3: help
    QPushButton* vorigeKnop = nullptr; // BitBtn4: previous person
    QPushButton* volgendeKnop = nullptr; // BitBtn5: next person

    using Antwoord = ledenui::StapAntwoord;
    // The question before a step away from a changed person; a message box unless replaced.
    std::function<Antwoord()> StapVraag;

    int Speler() const { return speler_; }
    int Rij() const { return rij_; }
    // What the boxes hold.
    SpelerInvoer Invoer() const;
    // The person's boxes as shown and as typed.
    const RijSessie<club::Speler>& Sessie() const { return sessie_; }
    bool SlaGegevensOp();
    void Stap(int richting);
    void SlaOpEnSluit();
    SessieSluiter Sluiter() override;

private:
    void Bouw();
    void ToonSpeler();
    Programma& p_;
    Diensten& d_;
    std::unique_ptr<Veldbesturing<club::Speler>> velden_;
    std::vector<int> personen_;
    int rij_ = 0;
    int speler_ = 0;
    RijSessie<club::Speler> sessie_;
    bool geschreven_ = false;
    ledenui::StapStand stap_;
};

// Shows one person's data.
class TSpelergegevensForm : public QDialog {
    Q_OBJECT
public:
    TSpelergegevensForm(Programma& p, Diensten& d, int speler, QWidget* parent = nullptr);

    std::vector<QLabel*> Waarden; // the values, in the order of their labels
    QPushButton* sluitKnop = nullptr; // BitBtn1: close
};

} // namespace club
