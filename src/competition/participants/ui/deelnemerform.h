// The participant editor: one member's row in one competition. It steps to the previous and next
// member of the list it was opened from (handed over as a LijstNavigatie) and to other
// competitions, saving first when the user wants. Its result tells the caller what to recompute:
// 8 start values changed, 6 data changed, 7 saved without need to recalculate, 2 nothing saved.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/navigatietoetsen.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/state/rijsessie.h"

#include "app/state/diensten.h"
#include "competition/participants/deelnemereditor.h"
#include "competition/participants/omgeving.h"
#include "competition/participants/poorten.h"

#include <QDialog>
#include <memory>
#include <optional>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace club {

class Diensten;
class TMyComboBox;
class TMyListView;

// The list a dialog steps through: its rows and the member number of each.
class LijstNavigatie {
public:
    virtual ~LijstNavigatie() = default;
    virtual int Aantal() const = 0;
    virtual int Lidnummer(int rij) const = 0;
    virtual int Huidig() const = 0;
    // Selects row `rij` in the caller's list and scrolls it into view.
    virtual void Kies(int rij) = 0;
};

// The rows of a list view whose items hold the member number as their data (Qt::UserRole).
class LijstweergaveNavigatie : public LijstNavigatie {
public:
    explicit LijstweergaveNavigatie(TMyListView* lijst) : lijst_(lijst) {}
    int Aantal() const override;
    int Lidnummer(int rij) const override;
    int Huidig() const override;
    void Kies(int rij) override;

private:
    TMyListView* lijst_;
};

// The rows another subsystem's list hands over (previous, next), with the row the editor closed on
// handed back.
class StapLijstNavigatie : public LijstNavigatie {
public:
    explicit StapLijstNavigatie(StapLijst& lijst) : lijst_(lijst) {}
    int Aantal() const override { return int(lijst_.nummers.size()); }
    int Lidnummer(int rij) const override { return rij >= 0 && rij < Aantal() ? lijst_.nummers[size_t(rij)] : 0; }
    int Huidig() const override { return lijst_.rij; }
    void Kies(int rij) override { lijst_.rij = rij; }

private:
    StapLijst& lijst_;
};

// The dialog's modal results, as its port declares them.
constexpr int Geannuleerd = int(participants::DeelnemerAfloop::Geannuleerd);
constexpr int DataGewijzigd = int(participants::DeelnemerAfloop::DataGewijzigd);
constexpr int Opgeslagen = int(participants::DeelnemerAfloop::Opgeslagen);
constexpr int StartwaardenGewijzigd = int(participants::DeelnemerAfloop::StartwaardenGewijzigd);

class TWijzigIntSpelerForm : public TSessieDialoog {
    Q_OBJECT
public:
    // Shows member `lid` in competition HuidigeGroep of `selectie` (none: the program's current
    // selection); with `lijst` the member is the list's current row and the dialog steps through its
    // rows. The competitions it steps to are its own: the program's selection stays.
    TWijzigIntSpelerForm(Programma& p, Diensten& d, int lid, LijstNavigatie* lijst = nullptr, QWidget* parent = nullptr,
                         const Selectie* selectie = nullptr);

    // The controls, each with its form name (in the comment) as its object name, by which the text
    // table knows it.
    QLineEdit* NaamVak;             // Edit1 (read only)
    QLineEdit* CompetitieVak;       // Edit2 (read only)
    QLineEdit* SubgroepVak;         // Edit3
    QLineEdit* BarriereVak;         // Edit4: barrier points with a decimal
    QLineEdit* StartratingVak;      // Edit5
    QLineEdit* StartrondeOnevenVak; // Edit6
    QLineEdit* StartafzeggingenVak; // Edit7
    QLineEdit* VanafRondeVak;       // Edit8
    QLineEdit* NietGespeeldVak;     // Edit9: points for the rounds not played
    QLineEdit* StartwaardeVak;      // Edit10
    QLineEdit* EigenWaardeVak;      // Edit11
    QLineEdit* NummerVak;           // Edit12
    QLineEdit* StartpuntenVak;      // Edit13
    QLineEdit* ExtraBarriereVak;    // Edit14
    QLineEdit* RatingBarriereVak;   // Edit15: the rating value's barrier points (Alkmaar)
    QCheckBox* SpeeltVink;          // CheckBox1
    QCheckBox* NietOnevenVink;      // CheckBox2
    TCompetitieKeuze* CompetitieKeuze; // MyComboBox1
    TMyComboBox* RedenKeuze;        // MyComboBox2: the default absence reason
    QPushButton* SlaOpKnop;         // BitBtn1
    QPushButton* HelpKnop;          // BitBtn2
    QPushButton* AnnuleerKnop;      // BitBtn3
    QPushButton* VorigeSpelerKnop;  // BitBtn4
    QPushButton* VolgendeSpelerKnop; // BitBtn5
    QPushButton* VorigeCompetitieKnop; // BitBtn6
    QPushButton* VolgendeCompetitieKnop; // BitBtn7
    QPushButton* AfwezigPerRondeKnop; // BitBtn8
    QPushButton* VerbodenKnop;      // BitBtn9: forbidden pairings
    QPushButton* MinderKnop;        // BitBtn10: one extra barrier point less
    QPushButton* MeerKnop;          // BitBtn11: one more
    CompetitieStap competitieStap;  // BitBtn6, BitBtn7, F5 and F6

    int Lid() const { return lid_; }
    // The editor's controls by the fields of the participant's row.
    const Veldbesturing<participants::Deelnemer>& Velden() const { return *velden_; }
    // The row shown: its boxes as shown and as typed, and their save.
    const RijSessie<participants::Deelnemer>& Sessie() const { return *sessie_; }
    bool SlaGegevensOp();

    void SlaOpEnSluitAf();     // SlaOpKnop
    void VorigeSpeler();       // VorigeSpelerKnop
    void VolgendeSpeler();     // VolgendeSpelerKnop
    void KiesCompetitie(int groep);
    SessieSluiter Sluiter() override;    // Annuleer, Escape and the close box

protected:
    void Toetsdruk(QKeyEvent* e) override;

private:
    // The dialog built step by step.
    QLayout* BouwCompetitiekeuze();
    void MaakVakken();
    QLayout* BouwVorm();
    QLayout* BouwKnoppen();
    void BouwVeldtabel();
    void Verbind();
    void Toon();
    void ToonVakken();
    void Zichtbaarheid();
    void VakGetypt(const Field<participants::Deelnemer>& f, QLineEdit* vak);
    void SpeeltGeklikt();
    // A member who is in the register and whom the competition admits: only his row can be stored.
    bool Bewerkbaar() const;
    // What the boxes hold goes into the session (a member who cannot be stored keeps nothing).
    void NeemVakkenOver();
    // The member gave up his membership while the plays box is ticked.
    bool OpgezegdMaarSpeelt() const;
    // The save the close question and the step question start: refused for a member who gave up his
    // membership and plays.
    bool SlaOpNaVraag();
    void ExtraBarriere(int stap);
    void AfwezigPerRonde();
    bool Stap();
    // The barrier points of an Alkmaar competition after a change, before the dialog ends with `resultaat`.
    int NaSluiten(int resultaat);
    void Sluit(int resultaat);

    Programma& p_;
    DeelnemersOmgeving om_; // with the dialog's own selection
    Formberichten bericht_{om_.kern};
    Diensten& d_;
    LijstNavigatie* lijst_;
    int lid_;
    int groepBijOpenen_;
    int rij_ = -1;
    participants::Weergave weergave_;
    std::unique_ptr<Veldbesturing<participants::Deelnemer>> velden_;
    std::unique_ptr<RijSessie<participants::Deelnemer>> sessie_;
    std::optional<participants::Deelnemer> opgeslagen_;
    participants::OpslagUitkomst laatsteOpslag_; // of the session's last save
    bool dataGewijzigd_ = false;
    bool startGewijzigd_ = false;
    bool opgeslagenBijStap_ = false;
    bool vullen_ = false;
    QFormLayout* vorm_ = nullptr;
};

} // namespace club
