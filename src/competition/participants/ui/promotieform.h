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

    QGroupBox* GroupBox1 = nullptr; // from
    QGroupBox* GroupBox2 = nullptr; // to
    TCompetitieKeuze* MyComboBox1 = nullptr;
    TCompetitieKeuze* MyComboBox2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // also relegate
    QCheckBox* CheckBox2 = nullptr; // the current rating becomes the start rating
    QCheckBox* CheckBox3 = nullptr; // edit each moved player's data
    QPushButton* BitBtn1 = nullptr; // carry out
    QPushButton* BitBtn2 = nullptr; // help
    QPushButton* BitBtn3 = nullptr; // cancel
    QPushButton* BitBtn4 = nullptr; // source previous (F5)
    QPushButton* BitBtn5 = nullptr; // source next (F6)
    QPushButton* BitBtn6 = nullptr; // target previous (F7)
    QPushButton* BitBtn7 = nullptr; // target next (F8)

    int Bron() const { return bron_; }
    int Doel() const { return doel_; }
    void BronVorige();
    void BronVolgende();
    void DoelVorige();
    void DoelVolgende();
    // A competition chosen in a combo box by its entry's text ("   2  Naam").
    void KiesUit(bool bron, int groep);
    void Edit1Change(const QString& tekst);
    void BitBtn1Click();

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
