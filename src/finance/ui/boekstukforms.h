// The booking documents of a day book: the list (opened by an item of the booking menu, Tag = the day
// book), and the one form that enters documents (one after another) or changes one, a view over the
// core's BoekstukSessie: the dialog holds the controls, the session the document.
#pragma once

#include "finance/boekstukken.h"
#include "financielijst.h"

#include <QDialog>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

class TDatumVeld;
class TMyComboBox;

namespace financien {

class TBoekstuklijstForm : public FinancieLijstForm {
public:
    TBoekstuklijstForm(Programma& p, Diensten& d, int dagboek, QWidget* parent = nullptr);

    // A bank/giro day book's: plans the chosen document in the payment agenda (enabled when this build
    // has the agenda's dialog).
    QPushButton* BitBtn9 = nullptr;
    // Opens the agenda's add dialog for the chosen document; true when a transaction was planned. An
    // empty list or a row without a document number is told.
    bool PlanTransactie();

protected:
    void VulRijen() override;
    bool VoegToe() override;
    bool Wijzig(int nummer) override;
    void Verwijder() override;
    listkit::ListDescription Beschrijving() const override;

private:
    int dagboek_;
    Dagboek rij_;
    std::vector<BoekstukRij> rijen_;
};

class TBoekstukForm : public QDialog {
public:
    // The entry dialog (TBoekstukToevoegenForm) or, for a session on a stored document, the change
    // dialog (TBoekstukWijzigenForm).
    TBoekstukForm(Programma& p, Diensten& d, std::unique_ptr<BoekstukSessie> sessie, QWidget* parent = nullptr);
    ~TBoekstukForm() override;

    BoekstukSessie& Sessie() { return *sessie_; }
    // Stores the document (entry: then ready for the next); false (told, focus on the box) when refused.
    bool Bewaar();
    void VoegRegelToe();
    void VerwijderRegel();
    void KiesRegel(int regel);
    void reject() override;

    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr;
    TDatumVeld* Datum = nullptr;
    TMyComboBox *MyComboBox1 = nullptr, *MyComboBox2 = nullptr, *MyComboBox3 = nullptr, *MyComboBox4 = nullptr, *MyComboBox5 = nullptr;
    TMyListView* MyListView1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr;

private:
    void Toon();
    void ToonKop();
    void ToonRegels();
    void ToonRegel();
    void VulKeuzeRegel();
    void ToonStatus();
    void Koppel();
    void LeesRekeningKeuze();
    RegelInvoer* Huidig();

    Programma& p_;
    Diensten& d_;
    std::unique_ptr<BoekstukSessie> sessie_;
    int huidig_ = 0;
    bool vullen_ = false;
    bool opgeslagen_ = false;
};

} // namespace financien
} // namespace club
