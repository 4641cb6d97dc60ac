// The dialogs that add and change a planned transaction: views over the agenda's TransactieSessie.
// The add dialog stays open for the next transaction when the agenda opened it, and closes after one
// when a booking document is planned; the change dialog stores once and closes. Every way of closing
// asks before what was typed goes.
#pragma once

#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "finance/agenda/transactie.h"

#include <QDialog>
#include <memory>
#include <optional>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

namespace club {
struct Programma;
class Diensten;
class TDatumVeld;
class TMyComboBox;
} // namespace club

namespace club::agenda {

class TTransactieForm : public TSessieDialoog {
    Q_OBJECT
public:
    ~TTransactieForm() override;

    QLineEdit* datumVak = nullptr; // Edit1: date
    QLineEdit* bedragVak = nullptr; // Edit2: amount
    QLineEdit* omschrijvingVak = nullptr; // Edit3: description
    QLineEdit* dagboekVak = nullptr; // Edit4: day book of the document (change)
    QLineEdit* dagboekNaamVak = nullptr; // Edit5: its description
    QLineEdit* boekstukVak = nullptr; // Edit6: document
    TMyComboBox* debetCreditKeuze = nullptr; // MyComboBox1: side
    TMyComboBox* soortKeuze = nullptr; // MyComboBox2: kind of booking
    TMyComboBox* rekeningKeuze = nullptr; // MyComboBox3: account or relation
    TMyComboBox* frequentieKeuze = nullptr; // MyComboBox4: frequency
    QLabel* rekeningLabel = nullptr; // Label6: the label of rekeningKeuze
    QLabel* dagboekLabel = nullptr; // Label8: the labels of the document's day book and number (change)
    QLabel* boekstukLabel = nullptr; // Label9
    QLabel* richtingLabel = nullptr; // Label10: beside the side, whether the money comes in or goes out
    QPushButton* sluitOfOpslaanKnop = nullptr; // BitBtn1: close (add) or OK (change)
    QPushButton* helpKnop = nullptr; // BitBtn2: help
    QPushButton* voegToeOfAnnuleerKnop = nullptr; // BitBtn3: add (add) or cancel (change)
    QPushButton* kalenderKnop = nullptr; // BitBtn4: calendar
    QCalendarWidget* kalender = nullptr; // MonthCalendar1

    // The boxes and boxes of choice over the transaction's fields.
    const Veldbesturing<financien::AgendaRij>& Velden() const { return *velden_; }
    // Whether the dialog has something to show (the change dialog's row exists).
    bool Geopend() const { return sessie_.has_value(); }
    TransactieSessie& Sessie() { return *sessie_; }
    // The session takes what the controls show.
    void LeesInvoer();
    void KiesSoort(int soort);
    SessieSluiter Sluiter() override;

protected:
    TTransactieForm(Programma& p, Diensten& d, Prog prog, std::optional<TransactieSessie> sessie, QWidget* parent);
    // What the close question's Yes does: add or store; true when done.
    virtual bool Bewaar() = 0;
    void ToonInvoer();
    // After a refused add or store: the focus in the box the refusal points at.
    void NaarGeweigerdVak();
    Programma& p_;
    Diensten& d_;
    const Prog prog_;
    std::optional<TransactieSessie> sessie_;
    TDatumVeld* datum_ = nullptr;
    std::unique_ptr<Veldbesturing<financien::AgendaRij>> velden_;

private:
    void VulKeuzes();
    // The kind of booking the user chose: its entries and its side.
    void SoortGekozen();
    // A date chosen on the calendar counts as typed.
    void DatumGekozen();
    // The side chosen, in words beside its box.
    void ToonRichting();
};

class TBetalingsagendaToevoegenForm : public TTransactieForm {
public:
    // A planned transaction of the agenda's account `rekening`.
    TBetalingsagendaToevoegenForm(Programma& p, Diensten& d, qint64 rekening, QWidget* parent = nullptr);
    // One planned transaction carried out by document (`dagboek`, `boekstuk`).
    TBetalingsagendaToevoegenForm(Programma& p, Diensten& d, int dagboek, int boekstuk, QWidget* parent = nullptr);
    void VoegToe();

protected:
    bool Bewaar() override;

private:
    void Bouw();
};

class TBetalingsagendaWijzigenForm : public TTransactieForm {
public:
    TBetalingsagendaWijzigenForm(Programma& p, Diensten& d, int volgnummer, QWidget* parent = nullptr);
    void SlaOpEnSluit();

protected:
    bool Bewaar() override;
};

} // namespace club::agenda
