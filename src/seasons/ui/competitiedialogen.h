// The small dialogs of the season settings: adding and deleting a competition, the competition's
// own absence reasons (list, add, change) and its values per club team and board. Each ends
// Accepted when it changed what the season settings show, Rejected otherwise. Opened by the season
// settings, each works in their session (`sessie`: its change is written when the settings are
// stored); opened on its own, in a session of its own that it stores when its change is made.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/state/rijsessie.h"
#include "app/ui/kit/veldbesturing.h"
#include "seasons/afwezigheid.h"
#include "seasons/deelsessies.h"
#include "seasons/ui/seizoenui.h"

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TMyComboBox;
class TMyListView;

// "Toevoegen van een competitie": a new competition at the end, a copy of a model.
class TCompetitieToevoegenForm : public QDialog {
    Q_OBJECT
public:
    TCompetitieToevoegenForm(Programma& p, Diensten& d, QWidget* parent = nullptr, JaargegSessie* sessie = nullptr);
    TMyComboBox* soortKeuze = nullptr; // MyComboBox1: kind of the new competition
    TCompetitieKeuze* modelKeuze = nullptr; // MyComboBox2: the model
    QPushButton* voegToeKnop = nullptr; // BitBtn3: add
    void VoegToe();

private:
    Programma& p_;
    Diensten& d_;
    SessieVanDialoog s_;
    const Formberichten bericht_{s_->Kern()};
};

// "Verwijderen van een competitie": every table follows, later competitions move down one.
class TCompetitieVerwijderenForm : public QDialog {
    Q_OBJECT
public:
    TCompetitieVerwijderenForm(Programma& p, Diensten& d, QWidget* parent = nullptr, JaargegSessie* sessie = nullptr);
    TCompetitieKeuze* competitieKeuze = nullptr; // MyComboBox1
    QPushButton* verwijderKnop = nullptr; // BitBtn3: delete
    void Verwijder();

private:
    Programma& p_;
    Diensten& d_;
    SessieVanDialoog s_;
    const Formberichten bericht_{s_->Kern()};
};

// The competition's own absence reasons. Accepted when a reason was changed (the competition
// must then be recalculated).
class TAfwRedenLijstForm : public QDialog {
    Q_OBJECT
public:
    TAfwRedenLijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr, JaargegSessie* sessie = nullptr);
    TMyListView* redenLijst = nullptr; // MyListView1
    void Vul();
    void Toevoegen();
    void Wijzigen();
    void Verwijderen();
    void reject() override;

private:
    Programma& p_;
    Diensten& d_;
    SessieVanDialoog s_;
    const Formberichten bericht_{s_->Kern()};
    bool gewijzigd_ = false;
};

// Adds (nr 0) or changes one absence reason. Its two boxes are the fields of the reason's row; they
// are edited in a session of the row (adding: opened empty, and empty again after each reason added).
class TAfwRedenForm : public TSessieDialoog {
    Q_OBJECT
public:
    TAfwRedenForm(Programma& p, Diensten& d, int nr, QWidget* parent = nullptr, JaargegSessie* sessie = nullptr);
    QLineEdit* omschrijving = nullptr; // description
    QLineEdit* punten = nullptr; // points or factor
    QPushButton* opslaanKnop = nullptr; // add or save
    // Which box edits which field of the reason.
    const Veldbesturing<AfwReden>& Velden() const { return *velden_; }
    // Takes the boxes into the season session (and stores a session of its own); false when refused
    // (told).
    bool Opslaan();
    // Closing with changes asks whether to save them first.
    SessieSluiter Sluiter() override;

private:
    Programma& p_;
    Diensten& d_;
    SessieVanDialoog s_;
    int nr_;
    std::unique_ptr<Veldbesturing<AfwReden>> velden_;
    RijSessie<AfwReden> sessie_;
};

// "Waarden per team en bord": the value of board 1 and the step down per board, per club team. Each
// team's two boxes are the fields of its values, edited in a session of their own (TeamBordSessie).
class TExtKeizerForm : public TSessieDialoog {
    Q_OBJECT
public:
    TExtKeizerForm(Programma& p, Diensten& d, QWidget* parent = nullptr, JaargegSessie* sessie = nullptr);
    TMyComboBox* teamKeuze = nullptr; // number of teams
    std::vector<QLineEdit*> waarden, verschillen; // team t at [t - 1]
    std::vector<QLabel*> teamKoppen; // the team numbers above the boxes
    QPushButton* opslaanKnop = nullptr; // save and close
    void ToonTeams(int aantal);
    // Saves and closes; a box refused is told and gets the focus.
    void SlaOpEnSluitAf();
    // Which box edits which field of team t's values.
    const Veldbesturing<TeamBordWaarde>& Velden(int team) const { return *velden_.at(size_t(team - 1)); }
    // Closing with changes asks whether to save them first.
    SessieSluiter Sluiter() override;

private:
    // What the dialog shows goes into the session.
    void NeemOver();
    bool Opslaan();
    Programma& p_;
    Diensten& d_;
    SessieVanDialoog s_;
    std::array<std::unique_ptr<Veldbesturing<TeamBordWaarde>>, MaxTeamBordTeams> velden_;
    TeamBordSessie sessie_;
};

} // namespace club
