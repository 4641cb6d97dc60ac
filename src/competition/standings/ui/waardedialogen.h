// The competition value dialogs: start values, barrier points, sub-groups and sequence numbers
// (one competition chosen in the dialog, an order, a confirmation, the operation, the
// recalculation), and the new highest value of a Keizer competition whose highest value is too
// low for its playing members.
#pragma once

#include "app/ui/kit/competitiekeuze.h"

#include "competition/standings/herberekening.h"

#include "app/state/rijsessie.h"
#include "app/texts/tekstsleutel.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/navigatietoetsen.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "platform/userinterface.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TMyComboBox;

// Where the texts of one of the four menu dialogs are: its place and the messages every one of them
// has (the confirmation and the refusal of a competition number out of range).
struct WaardeTeksten {
    tekst::Plaats plaats;
    tekst::Bericht vraag;
    tekst::Bericht buitenBereik;
};

// The shape the four menu dialogs share: the competition list with previous and next, the order
// list, confirm, close and help. The dialog works on its own competition and never changes
// HuidigeGroep.
class TCompetitieWaardeForm : public QDialog {
    Q_OBJECT
public:
    // The controls, named for what they do; each keeps the form's component name as its object name.
    QGroupBox* CompetitieKader = nullptr;    // GroupBox1
    TCompetitieKeuze* Competities = nullptr; // MyComboBox1
    QPushButton* VorigeKnop = nullptr;       // BitBtn4: previous competition
    QPushButton* VolgendeKnop = nullptr;     // BitBtn5: next competition
    QLabel* VolgordeLabel = nullptr;         // Label1
    TMyComboBox* Volgorden = nullptr;        // MyComboBox2: the orders; the index is the code
    QPushButton* VoerUitKnop = nullptr;      // BitBtn1: confirm, run and close
    QPushButton* SluitKnop = nullptr;        // BitBtn3
    QPushButton* HelpKnop = nullptr;         // BitBtn2
    CompetitieStap competitieStap;           // VorigeKnop, VolgendeKnop, F5 and F6

    int Groep() const { return groep_; }
    // Asks, runs the operation for the dialog's competition after Yes, and closes either way.
    void VoerUit();
    void ToonHelp();
    void CompetitieGekozen(int index);

protected:
    TCompetitieWaardeForm(Programma& p, Diensten& d, const WaardeTeksten& teksten, HelpOnderwerp helpOnderwerp, QWidget* parent);
    bool eventFilter(QObject* o, QEvent* e) override;

    // Shows competition groep_: which orders it offers and which is chosen. `eerste` on opening.
    virtual void ToonCompetitie(bool eerste) = 0;
    // Checks before the confirmation; false stops (after telling the user why).
    virtual bool MagUitvoeren() { return true; }
    // Runs the operation for groep_ with order `code` after the Yes.
    virtual void Voer(int code) = 0;

    // Offers the first `aantal` orders (all when negative) and selects `code`, or the first.
    void BiedVolgordenAan(int aantal, int code);
    void ToonVolgorde(bool zichtbaar);

    Programma& p_;
    Diensten& d_;
    WaardeTeksten teksten_;
    int groep_;

private:
    void KiesCompetitie(int groep);
    HelpOnderwerp helpOnderwerp_;
    QStringList volgorden_; // every order the text table names
};

class TWaardepuntenForm : public TCompetitieWaardeForm {
    Q_OBJECT
public:
    TWaardepuntenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    void ToonCompetitie(bool eerste) override;
    void Voer(int code) override;
};

class TBarrierepuntenForm : public TCompetitieWaardeForm {
    Q_OBJECT
public:
    TBarrierepuntenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    void ToonCompetitie(bool eerste) override;
    void Voer(int code) override;
};

class TSubgroepenForm : public TCompetitieWaardeForm {
    Q_OBJECT
public:
    TSubgroepenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    void ToonCompetitie(bool eerste) override;
    bool MagUitvoeren() override;
    void Voer(int code) override;
};

class TVolgnrVolgordeForm : public TCompetitieWaardeForm {
    Q_OBJECT
public:
    TVolgnrVolgordeForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    void ToonCompetitie(bool eerste) override;
    void Voer(int code) override;
};

// What the highest-value dialog does with a value the user gave: stores it, or only gives it back
// (Waarde) to a job that stores it in its own transaction.
enum class HoogsteWaardeOpslag { Opslaan, Teruggeven };

// The new highest value of competition `groep` (0: HuidigeGroep), which has `aantalSpelers` playing
// members. Its one box edits the competition's HoogsteWaarde by the field's description, in a one-row
// session the standings' core stores (or, with HoogsteWaardeOpslag::Teruggeven, checks and keeps);
// closing it otherwise than by its confirm button asks before a typed value goes.
class TTestHoogsteWaardeForm : public TSessieDialoog {
    Q_OBJECT
public:
    TTestHoogsteWaardeForm(Programma& p, Diensten& d, int aantalSpelers, QWidget* parent = nullptr, int groep = 0,
                           HoogsteWaardeOpslag opslag = HoogsteWaardeOpslag::Opslaan);
    ~TTestHoogsteWaardeForm() override;

    // The controls, named for what they do; each keeps the form's component name as its object name.
    QLabel* Competitie = nullptr;      // Label1
    QLabel* HuidigeWaarde = nullptr;   // Label2: the highest value now and the playing members
    QGroupBox* WaardeKader = nullptr;  // GroupBox1
    QLineEdit* NieuweWaarde = nullptr; // Edit1
    QPushButton* KenToeKnop = nullptr; // BitBtn1: store the new value and close
    QPushButton* SluitKnop = nullptr;  // BitBtn3
    QPushButton* HelpKnop = nullptr;   // BitBtn2

    // Stores the new value and closes: Yes when it was stored, No otherwise (the user was told why).
    void KenToe();
    // Stores the value in the box when it gives every playing member a value above 0.
    bool BepaalWaardePunten();
    // Yes: stored (kept); No: not stored; Cancel: closed.
    Answer Antwoord() const { return antwoord_; }
    // The value stored or kept; none before the answer Yes.
    std::optional<int> Waarde() const { return waarde_; }
    // Which control edits which field.
    const Veldbesturing<TGroepgegRij>& Velden() const { return *velden_; }

    // Escape, the close box and the close button: a typed value is asked about first.
    SessieSluiter Sluiter() override;

private:
    Programma& p_;
    Diensten& d_;
    int groep_;
    int aantal_;
    HoogsteWaardeOpslag opslag_;
    Answer antwoord_ = Answer::Cancel;
    std::optional<int> waarde_;
    RijSessie<TGroepgegRij> sessie_; // opened with the proposal
    SessieSluiter sluiter_;
    std::unique_ptr<Veldbesturing<TGroepgegRij>> velden_;
};

} // namespace club
