// Entering a club team's board results of one federation round: a view over the session of the match
// shown. Moving to another team or round settles the match first; closing after a store recalculates
// the federation players; the copy button stores and copies the match into a round of an internal
// competition.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "federation/players/bordinvoer.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace club {

struct Programma;
class Diensten;
class TMyListView;

class TExtSpelersUitslagenForm : public TSessieDialoog {
public:
    TExtSpelersUitslagenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TExtSpelersUitslagenForm() override;

    QComboBox* teamKeuze = nullptr;
    QLineEdit* klasse = nullptr;
    QComboBox* rondeKeuze = nullptr;
    QComboBox* sorteerKeuze = nullptr;
    QLabel* nieuweRonde = nullptr;
    TMyListView* spelers = nullptr; // the members who may play
    TMyListView* borden = nullptr;  // board, first name, surname, colour, result, rating
    QRadioButton* thuis = nullptr;
    QRadioButton* uit = nullptr;
    QLineEdit* rating = nullptr;   // the opponent's rating of the chosen board
    QLineEdit* gemiddelde = nullptr;
    QPushButton* selecteerKnop = nullptr;
    QPushButton* wisKnop = nullptr;
    QPushButton* kopieerKnop = nullptr;
    QPushButton* opslaanKnop = nullptr;
    QPushButton* annuleerKnop = nullptr;

    bond::BordInvoerSessie& Sessie() { return *sessie_; }
    // Puts the chosen player on the next free board.
    void Selecteer();
    // The result on the chosen board; the next board is chosen.
    void ZetUitslag(bond::BordResultaat r);
    // Checks and stores the match; false when the user or the store refused.
    bool Bewaar();
    // Stores, recalculates the federation players and closes.
    void SlaOpEnSluitAf();
    SessieSluiter Sluiter() override;

protected:
    void BijEinde(int code) override;
    void Toetsdruk(QKeyEvent* e) override;

private:
    // The dialog built step by step.
    QLayout* BouwKop();
    QLayout* BouwSpelerslijst();
    QLayout* BouwBordenkant();
    QWidget* BouwUitslagknoppen();
    QLayout* BouwKnoppenbalk();
    void LaadEersteTeam();
    void Verbind();
    void Toon();
    void ToonBorden();
    void ToonRating();
    void RatingGetypt(const QString& tekst);
    void NeemRatingOver();
    void WisBord();
    void ToonSpelers();
    bool Verlaat();
    void NaarTeam(int team);
    void NaarRonde(int ronde);
    void Kopieer();
    int GekozenBord() const;
    Programma& p_;
    Diensten& d_;
    bond::BordInvoerOmgeving o_;
    bond::BordTeksten teksten_;
    std::unique_ptr<bond::BordInvoerSessie> sessie_;
    bool bezig_ = false;
    int ratingBord_ = -1; // the board whose rating the rating box shows
};

} // namespace club
