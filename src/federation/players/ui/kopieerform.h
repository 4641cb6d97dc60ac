// Copying the stored board results of a club team's match into a round of an internal competition: the
// competition, the round (up to one after its last entered round) and the round's date are chosen here;
// the copy checks everything first and writes in one transaction; the marked competitions are
// recalculated afterwards.
#pragma once

#include <QDialog>
#include <memory>

class QComboBox;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TDatumVeld;

class TBord2CompetitieRondeForm : public QDialog {
public:
    TBord2CompetitieRondeForm(Programma& p, Diensten& d, QWidget* parent, int team, int bondsRonde);
    ~TBord2CompetitieRondeForm() override;

    QComboBox* competitieKeuze = nullptr;
    QComboBox* rondeKeuze = nullptr;
    TDatumVeld* datum = nullptr;
    QPushButton* kopieerKnop = nullptr;
    QPushButton* annuleerKnop = nullptr;

    int Groep() const { return groep_; }
    int Ronde() const { return ronde_; }
    void KiesCompetitie(int groep);
    void KiesRonde(int ronde);
    // Copies and closes (Accepted when anything was copied); a refusal is told and the dialog stays.
    void Kopieer();

private:
    void Toon();
    Programma& p_;
    Diensten& d_;
    int team_;
    int bondsRonde_;
    int groep_ = 1;
    int ronde_ = 1;
};

} // namespace club
