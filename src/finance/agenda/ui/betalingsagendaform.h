// The payment agenda: the planned transactions and unplanned booking lines of a cash or bank account
// in date order with the running balance, and the balance over the season as a chart. Adds, changes,
// deletes and books planned transactions through the agenda's core.
#pragma once

#include "app/ui/kit/dialooghulp.h"
#include "finance/agenda/agenda.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace club {
struct Programma;
class Diensten;
class TMyComboBox;
class TMyListView;
} // namespace club

namespace club::agenda {

class Saldografiek;

class TBetalingsagendaForm : public QDialog {
    Q_OBJECT
public:
    TBetalingsagendaForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TBetalingsagendaForm() override;

    TMyComboBox* MyComboBox1 = nullptr; // the accounts
    TMyListView* MyListView1 = nullptr;
    Saldografiek* DBChart1 = nullptr;
    QLabel* Label2 = nullptr; // begin balance
    QLabel* Label3 = nullptr; // end balance
    QPushButton* BitBtn1 = nullptr; // close
    QPushButton* BitBtn2 = nullptr; // help
    QPushButton* BitBtn3 = nullptr; // add
    QPushButton* BitBtn4 = nullptr; // change
    QPushButton* BitBtn5 = nullptr; // delete
    QPushButton* BitBtn6 = nullptr; // book

    void VulListbox();
    void MyComboBox1Change(int positie);
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    // The account shown; 0 when there is none.
    qint64 Rekening() const { return rekening_; }
    const Agenda& Getoond() const { return agenda_; }

protected:
    // The Delete key and the keypad's decimal key delete the chosen rows.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Rijsleutel Sleutel(int positie) const;
    Programma& p_;
    Diensten& d_;
    std::vector<Rekeningkeuze> rekeningen_;
    qint64 rekening_ = 0;
    Agenda agenda_;
    const Formberichten Bericht{p_, {Hmnu, Mnu, Smnu, int(Prog::Agenda)}};
    QString labelBegin_, labelEind_;
};

} // namespace club::agenda
