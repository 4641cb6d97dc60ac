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

    TMyComboBox* rekeningKeuze = nullptr; // MyComboBox1: the accounts
    TMyListView* transacties = nullptr; // MyListView1
    Saldografiek* saldoGrafiek = nullptr; // DBChart1
    QLabel* beginSaldoLabel = nullptr; // Label2: begin balance
    QLabel* eindSaldoLabel = nullptr; // Label3: end balance
    QPushButton* sluitKnop = nullptr; // BitBtn1: close
    QPushButton* helpKnop = nullptr; // BitBtn2: help
    QPushButton* voegToeKnop = nullptr; // BitBtn3: add
    QPushButton* wijzigKnop = nullptr; // BitBtn4: change
    QPushButton* verwijderKnop = nullptr; // BitBtn5: delete
    QPushButton* boekInKnop = nullptr; // BitBtn6: book

    void VulListbox();
    void KiesRekening(int positie);
    void VoegTransactieToe();
    void WijzigTransactie();
    void VerwijderTransacties();
    void BoekTransactieIn();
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
    QString labelBegin_, labelEind_;
};

} // namespace club::agenda
