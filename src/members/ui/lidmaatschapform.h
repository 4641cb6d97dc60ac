// The membership periods of the players: looked through per player, added, changed and deleted.
// A view over the members core's session of periods: changes are kept in memory while the dialog
// is open; closing stores them in one transaction, cancelling drops them.
#pragma once

#include "app/ui/kit/dialooghulp.h"
#include "members/lidmaatschap.h"

#include <QDialog>
#include <memory>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TDatumVeld;
class TMyComboBox;
class TMyListView;

class TLidmaatschapForm : public QDialog {
    Q_OBJECT
public:
    TLidmaatschapForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TLidmaatschapForm() override;

    TMyComboBox* MyComboBox1 = nullptr; // kind of players
    TMyListView* MyListView1 = nullptr; // the players
    TMyListView* MyListView2 = nullptr; // the periods of the chosen player
    QLineEdit* Edit1 = nullptr;         // begin date
    QLineEdit* Edit2 = nullptr;         // end date
    QPushButton* BitBtn5 = nullptr;     // begin date calendar
    QPushButton* BitBtn6 = nullptr;     // end date calendar
    QCalendarWidget* MonthCalendar1 = nullptr;
    QCalendarWidget* MonthCalendar2 = nullptr;
    QPushButton* BitBtn1 = nullptr;     // add a period
    QPushButton* BitBtn2 = nullptr;     // delete the period
    QPushButton* BitBtn3 = nullptr;     // help
    QPushButton* BitBtn4 = nullptr;     // close, keeping the changes
    QPushButton* BitBtn7 = nullptr;     // cancel, undoing them

    void VulSpelers();
    void ToonPerioden();
    void BitBtn1Click();
    void BitBtn2Click();
    // Stores the dates of the chosen period as the fields show them; false when refused.
    bool SlaDatumsOp();
    void BitBtn4Click();
    void reject() override;
    int Speler() const;
    bool Gewijzigd() const { return sessie_.Gewijzigd(); }

protected:
    // The Delete key and the keypad's decimal key delete the chosen period, in either list.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Meld(PeriodeUitkomst u);
    void ToonPeriode();
    Programma& p_;
    Diensten& d_;
    LidmaatschapSessie sessie_;
    const Formberichten Bericht{p_, {2, 1, 1, 0}}; // the dialog's messages
    TDatumVeld* begin_ = nullptr;
    TDatumVeld* eind_ = nullptr;
};

} // namespace club
