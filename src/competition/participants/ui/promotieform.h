// The promotion dialog: choose the competition players leave and the one they enter, the number to
// move and the options, then carry it out. Nothing moves until every question was answered Yes.
#pragma once

#include "app/ui/kit/competitiekeuze.h"

#include "app/records/selectie.h"
#include "competition/participants/promotie.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TMyComboBox;

class TPromotieForm : public QDialog {
    Q_OBJECT
public:
    TPromotieForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    QGroupBox* bronKader = nullptr;          // GroupBox1
    QGroupBox* doelKader = nullptr;          // GroupBox2
    TCompetitieKeuze* bronKeuze = nullptr;   // MyComboBox1
    TCompetitieKeuze* doelKeuze = nullptr;   // MyComboBox2
    QLabel* aantalLabel = nullptr;           // Label1
    QLabel* spelersLabel = nullptr;          // Label2
    QLineEdit* aantalVak = nullptr;          // Edit1
    QCheckBox* degraderenVink = nullptr;     // CheckBox1: also relegate
    QCheckBox* actueleRatingVink = nullptr;  // CheckBox2: the current rating becomes the start rating
    QCheckBox* wijzigSpelersVink = nullptr;  // CheckBox3: edit each moved player's data
    QPushButton* voerUitKnop = nullptr;      // BitBtn1: carry out
    QPushButton* helpKnop = nullptr;         // BitBtn2
    QPushButton* annuleerKnop = nullptr;     // BitBtn3
    QPushButton* vorigeBronKnop = nullptr;   // BitBtn4: source previous (F5)
    QPushButton* volgendeBronKnop = nullptr; // BitBtn5: source next (F6)
    QPushButton* vorigeDoelKnop = nullptr;   // BitBtn6: target previous (F7)
    QPushButton* volgendeDoelKnop = nullptr; // BitBtn7: target next (F8)

    int Bron() const { return bron_; }
    int Doel() const { return doel_; }
    void BronVorige();
    void BronVolgende();
    void DoelVorige();
    void DoelVolgende();
    // A competition chosen in a combo box by its entry's text ("   2  Naam").
    void KiesUit(bool bron, int groep);
    void ZetAantal(const QString& tekst);
    void VoerUit();

    // The participant editor for member Tag in the competition of `sel`, returning its result
    // (DeelnemerAfloop). Empty while that editor is not there: the option is then disabled.
    std::function<int(int Tag, const Selectie& sel)> WijzigDeelnemer;
    void ZetWijzigDeelnemer(std::function<int(int Tag, const Selectie& sel)> f);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Toon();
    Programma& p_;
    Diensten& d_;
    int bron_ = 1;
    int doel_ = 1;
    bool bezig_ = false;
};

} // namespace club
