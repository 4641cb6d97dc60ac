// The club data dialog: the club's name, short name, federation number and playing hall.
#pragma once

#include "program/shell/clubgegevens.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"

#include <QDialog>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;

class TClubgegevensForm : public TSessieDialoog {
    Q_OBJECT
public:
    TClubgegevensForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TClubgegevensForm() override;

    // Edit1..Edit8 and Label1..Label8 by number (index 0 unused).
    std::array<QLineEdit*, 9> Edit{};
    std::array<QLabel*, 9> Label{};
    QPushButton* opslaanKnop = nullptr; // BitBtn1: save and close
    QPushButton* helpKnop = nullptr; // BitBtn2: help
    QPushButton* annuleerKnop = nullptr; // BitBtn3: cancel

    void SlaOpEnSluit();
    void Help();

    // Cancel, Escape and the close box: with changes, the user is asked whether to save them (Yes
    // saves and closes, No closes, Cancel stays).
    SessieSluiter Sluiter() override { return sluiter_; }

    // The edits as they stand: each text with whether the user modified it.
    ClubgegevensInvoer LeesInvoer() const;
    // Which edit edits which field of the club data.
    const Veldbesturing<TClubgeg>& Velden() const { return *velden_; }

private:
    void FormCreate();
    // The save through the core; a refusal is shown at its edit. True when the dialog may close.
    bool Opslaan();
    void Schik();

    Programma& p_;
    Diensten& d_;
    ClubgegevensSessie sessie_;
    SessieSluiter sluiter_;
    std::unique_ptr<Veldbesturing<TClubgeg>> velden_;
};

} // namespace club
