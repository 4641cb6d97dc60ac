// The smaller dialogs of the round results: round dates and descriptions, deleting entered rounds,
// and copying a round's results to another competition or round.
#pragma once

#include "app/state/rijsessie.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"

#include "competition/results/rondeopslag.h"
#include "competition/results/uitslagomgeving.h"
#include "competition/results/uitslagrijen.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QCalendarWidget;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TDatumVeld;
class TMyComboBox;

// "Wijzig rondegegevens": the date and description of any round of any competition. Its own
// competition and round; writes only what the user stores, and every way of closing or moving to
// another round asks before changes go. The boxes are the round's fields (fieldsOf<RondeGegevens>),
// edited in a one-row session that the results' core stores.
class TWyzigRondeGegForm : public TSessieDialoog {
    Q_OBJECT
public:
    TWyzigRondeGegForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TWyzigRondeGegForm() override;
    TCompetitieKeuze* CompetitieKeuze = nullptr; // MyComboBox1
    TMyComboBox* RondeKeuze = nullptr;           // MyComboBox2
    QLineEdit* DatumVak = nullptr;               // Edit1
    QLineEdit* OmschrijvingVak = nullptr;        // Edit2
    int Groep() const { return groep_; }
    int Ronde() const { return ronde_; }
    // Shows round `ronde` of competition `groep`, after asking about changes of the round shown.
    void Kies(int groep, int ronde);
    // Stores the boxes as the round's date and description; false (told) when refused.
    bool Opslaan();
    const Veldbesturing<RondeGegevens>& Velden() const { return *velden_; }
    SessieSluiter Sluiter() override { return sluiter_; } // Annuleer, Escape and the close box

private:
    void Toon();
    // What the boxes hold goes into the session.
    void NeemVakkenOver();
    Programma& p_;
    Diensten& d_;
    UitslagOmgeving o_;
    RijSessie<RondeGegevens> sessie_;
    SessieSluiter sluiter_;
    TDatumVeld* datum_ = nullptr;
    std::unique_ptr<Veldbesturing<RondeGegevens>> velden_;
    int groep_ = 1, ronde_ = 1;
};

// "Verwijder ingevoerde ronden": the results of a competition from a round on, with the pairings
// and the round dates when ticked.
class TVerwijderRondenForm : public QDialog {
    Q_OBJECT
public:
    TVerwijderRondenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    TCompetitieKeuze* CompetitieKeuze = nullptr; // MyComboBox1
    TMyComboBox* RondeKeuze = nullptr;           // MyComboBox2: from this round on
    QCheckBox* OokIndelingen = nullptr;          // CheckBox1: the pairings too
    QCheckBox* OokRondegegevens = nullptr;       // CheckBox2: the round dates too
    void Kies(int groep);
    int Vanaf() const;
    bool Verwijder();

private:
    void VulRonden();
    Programma& p_;
    Diensten& d_;
    UitslagOmgeving o_;
    int groep_ = 1;
};

// The copy of the round on screen in the results entry to another competition or round. `selectie`:
// the results entry's own selection, whose competition and round are copied (none: the program's).
class TRonde2CompetitieRondeForm : public QDialog {
    Q_OBJECT
public:
    TRonde2CompetitieRondeForm(Programma& p, Diensten& d, std::vector<UitslagRegel> regels, QWidget* parent = nullptr,
                               const Selectie* selectie = nullptr);
    ~TRonde2CompetitieRondeForm() override;
    TCompetitieKeuze* CompetitieKeuze = nullptr; // MyComboBox1: the target competition
    TMyComboBox* RondeKeuze = nullptr;           // MyComboBox2: the target round
    QLineEdit* DatumVak = nullptr;               // Edit1: the target round's date
    void Kies(int groep, int ronde);
    bool Kopieer();

private:
    void Toon();
    Programma& p_;
    Diensten& d_;
    UitslagOmgeving o_;
    TDatumVeld* datum_ = nullptr;
    std::unique_ptr<Veldbesturing<RondeGegevens>> velden_;
    std::vector<UitslagRegel> regels_;
    int groep_ = 1, ronde_ = 1;
};

} // namespace club
