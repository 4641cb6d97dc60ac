// The booking documents of a day book: the list (opened by an item of the booking menu, Tag = the day
// book), and the one form that enters documents (one after another) or changes one, a view over the
// core's BoekstukSessie: the dialog holds the controls, the session the document.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "finance/boekstukken.h"
#include "financielijst.h"

#include <QDialog>
#include <memory>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

class TDatumVeld;
class TMyComboBox;
template <class R>
class Veldbesturing;

namespace financien {

class TBoekstuklijstForm : public FinancieLijstForm {
public:
    TBoekstuklijstForm(Programma& p, Diensten& d, int dagboek, QWidget* parent = nullptr);

    // A bank/giro day book's: plans the chosen document in the payment agenda (enabled when this build
    // has the agenda's dialog).
    QPushButton* planKnop = nullptr; // BitBtn9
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

class TBoekstukForm : public TSessieDialoog {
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
    SessieSluiter Sluiter() override;

    // The buttons at the top: store or close, help, and add the document or cancel the change.
    QPushButton* sluitOfOpslaanKnop = nullptr;    // BitBtn1: close (entry) or store (change)
    QPushButton* helpKnop = nullptr;              // BitBtn2
    QPushButton* voegToeOfAnnuleerKnop = nullptr; // BitBtn3: store the document (entry) or cancel (change)
    QLabel* statusLabel = nullptr;                // Label11: the document's state

    // The head.
    TDatumVeld* Datum = nullptr;
    QLineEdit* omschrijvingVak = nullptr;         // Edit2
    QLabel* beginLabel = nullptr;                 // Label3
    QLineEdit* beginbedragVak = nullptr;          // Edit3: the begin amount (bank) or the total (purchase, sales)
    QLabel* eindLabel = nullptr;                  // Label4
    QLineEdit* eindbedragVak = nullptr;           // Edit4: the end amount (bank)
    QLabel* relatieLabel = nullptr;               // Label5: creditor, debtor or statement
    QLineEdit* afschriftVak = nullptr;            // Edit5: the statement number (bank)
    TMyComboBox* relatieKeuze = nullptr;          // MyComboBox1: the creditor or debtor (purchase, sales)

    // The lines.
    QGroupBox* regelsKader = nullptr;             // GroupBox2
    QLineEdit* regelOmschrijvingVak = nullptr;    // Edit6
    QLineEdit* regelBedragVak = nullptr;          // Edit7
    TMyComboBox* kantKeuze = nullptr;             // MyComboBox2: debit or credit
    TMyComboBox* regelRekeningKeuze = nullptr;    // MyComboBox3: the account, or the relation of a payment
    QLabel* regelRekeningLabel = nullptr;         // Label10
    TMyComboBox* boekingKeuze = nullptr;          // MyComboBox4: standard, a debtor's or a creditor's payment
    TMyComboBox* rekeningVanKeuze = nullptr;      // MyComboBox5: the payment's account from the day book or the relation
    QLabel* saldoLabel = nullptr;                 // Label12: the balance of the lines
    QPushButton* nieuweRegelKnop = nullptr;       // BitBtn4
    QPushButton* verwijderRegelKnop = nullptr;    // BitBtn5
    TMyListView* regellijst = nullptr;            // MyListView1

private:
    // The controls: the buttons at the top, the head, the lines; what of the head the kind of day book
    // shows; every box limited by its field's description.
    QHBoxLayout* MaakKnoppen();
    QGroupBox* MaakKop();
    QGroupBox* MaakRegels();
    void ToonSoort();
    void Beperk();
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
    QLabel* boekingLabel_ = nullptr;     // Label9: the kind of booking
    QLabel* rekeningVanLabel_ = nullptr; // Label13: where a payment's account comes from
    std::unique_ptr<Veldbesturing<Boekstukkop>> kopVelden_;
    std::unique_ptr<Veldbesturing<Boekingsregel>> omschrijvingVeld_;
    std::unique_ptr<Veldbesturing<Boekingsregel>> regelVelden_;
    int huidig_ = 0;
    bool vullen_ = false;
    bool opgeslagen_ = false;
};

} // namespace financien
} // namespace club
