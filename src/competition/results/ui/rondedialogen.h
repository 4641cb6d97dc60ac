// The smaller dialogs of the round results: round dates and descriptions, deleting entered rounds,
// and copying a round's results to another competition or round.
#pragma once

#include "app/ui/kit/competitiekeuze.h"

#include "competition/results/uitslagomgeving.h"
#include "competition/results/uitslagrijen.h"

#include <QDate>
#include <QDialog>
#include <functional>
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
// competition and round; writes only what the user confirms with "Opslaan".
class TWyzigRondeGegForm : public QDialog {
    Q_OBJECT
public:
    TWyzigRondeGegForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    TCompetitieKeuze* MyComboBox1 = nullptr; // competition
    TMyComboBox* MyComboBox2 = nullptr; // round
    QLineEdit* Edit1 = nullptr;         // date
    QLineEdit* Edit2 = nullptr;         // description
    int Groep() const { return groep_; }
    int Ronde() const { return ronde_; }
    void Kies(int groep, int ronde);
    bool Opslaan();

private:
    void Toon();
    Programma& p_;
    Diensten& d_;
    UitslagOmgeving o_;
    TDatumVeld* datum_ = nullptr;
    int groep_ = 1, ronde_ = 1;
};

// "Verwijder ingevoerde ronden": the results of a competition from a round on, with the pairings
// and the round dates when ticked.
class TVerwijderRondenForm : public QDialog {
    Q_OBJECT
public:
    TVerwijderRondenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    TCompetitieKeuze* MyComboBox1 = nullptr;
    TMyComboBox* MyComboBox2 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // the pairings too
    QCheckBox* CheckBox2 = nullptr; // the round dates too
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
    TCompetitieKeuze* MyComboBox1 = nullptr;
    TMyComboBox* MyComboBox2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    void Kies(int groep, int ronde);
    bool Kopieer();

private:
    void Toon();
    Programma& p_;
    Diensten& d_;
    UitslagOmgeving o_;
    TDatumVeld* datum_ = nullptr;
    std::vector<UitslagRegel> regels_;
    int groep_ = 1, ronde_ = 1;
};

} // namespace club
