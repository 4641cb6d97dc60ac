// The choice of the competitions whose pairings of one date are written together: a check list of
// the competitions paired on the date, all ticked. Closing it any other way than with its close
// button keeps every competition.
#pragma once

#include <QDialog>
#include <vector>

namespace club {

struct Programma;
class Diensten;
class TCheckListBox;

class TIndOpDatumForm : public QDialog {
    Q_OBJECT
public:
    TIndOpDatumForm(Programma& p, Diensten& d, std::vector<int> competities, QWidget* parent = nullptr);

    // The competitions ticked when the dialog was closed with its button; every one otherwise.
    std::vector<int> Gekozen() const { return gekozen_; }

    // The close button: the ticked competitions become the choice.
    void NeemKeuzeOver();

    TCheckListBox* competitieLijst = nullptr; // CheckListBox1

private:
    Programma& p_;
    Diensten& d_;
    std::vector<int> competities_;
    std::vector<int> gekozen_;
};

} // namespace club
