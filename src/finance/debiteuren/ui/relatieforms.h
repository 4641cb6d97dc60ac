// The debtors' and creditors' dialogs: the two lists, the add and change dialog of a creditor or other
// debtor, a relation's bookings, the choice of one of a debtor's documents, and the invoices and
// acceptgiro forms printed from the debtors list.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "app/state/rijsessie.h"
#include "app/ui/kit/veldbesturing.h"
#include "finance/debiteuren/facturen.h"
#include "finance/debiteuren/relatiebeheer.h"
#include "finance/ui/financielijst.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

class TMyComboBox;
class TMyListView;

namespace debiteuren {

// The add (`relatie` 0) or change dialog of a creditor or an other debtor, over the session of the
// relation's boxes: closing asks when any box differs from what the dialog last showed.
class TRelatieForm : public TSessieDialoog {
public:
    TRelatieForm(Programma& p, Diensten& d, Smnu smnu, int relatie, QWidget* parent = nullptr);

    QLineEdit* naamVak = nullptr; // Edit1
    QLineEdit* voornaamVak = nullptr; // Edit2
    QLineEdit* adresVak = nullptr; // Edit3
    QLineEdit* postcodeVak = nullptr; // Edit4
    QLineEdit* plaatsVak = nullptr; // Edit5
    QLineEdit* telefoonVak = nullptr; // Edit6
    QLineEdit* telefoonPriveVak = nullptr; // Edit7
    QLineEdit* emailVak = nullptr; // Edit8
    QLineEdit* voorvoegselVak = nullptr; // Edit9
    QLineEdit* faxVak = nullptr; // Edit10
    QLineEdit* voorlettersVak = nullptr; // Edit11
    QLineEdit* contactVoorlettersVak = nullptr; // Edit12
    QLineEdit* contactNaamVak = nullptr; // Edit13
    QLineEdit* contactVoorvoegselVak = nullptr; // Edit14
    QLineEdit* contactVoornaamVak = nullptr; // Edit15
    TMyComboBox* rekeningKeuze = nullptr; // MyComboBox1
    TMyComboBox* geslachtKeuze = nullptr; // MyComboBox2
    QPushButton* sluitOfOpslaanKnop = nullptr; // BitBtn1
    QPushButton* helpKnop = nullptr; // BitBtn2
    QPushButton* voegToeOfAnnuleerKnop = nullptr; // BitBtn3

    // Add: the relation from the boxes; the boxes empty again for the next. Change: stored, true when it
    // may close.
    bool VoegToe();
    bool SlaOp();
    SessieSluiter Sluiter() override;
    const Veldbesturing<financien::Relatiegegevens>& Velden() const { return *velden_; }

private:
    // The boxes show `in` (the account box its first account when it has not the relation's); what they
    // show is the relation as opened.
    void Toon(VeldInvoer<financien::Relatiegegevens> in);
    void Leeg();
    // What the boxes hold goes into the session.
    void NeemVakkenOver();
    // The texts of this dialog.
    const RelatiedialoogTeksten& Teksten() const;

    Programma& p_;
    Diensten& d_;
    Smnu smnu_;
    int relatie_;
    std::unique_ptr<Veldbesturing<financien::Relatiegegevens>> velden_;
    RijSessie<financien::Relatiegegevens> sessie_;
    int toegevoegd_ = 0;
    bool bewaard_ = false;
};

// The lists of the creditors and of the debtors.
class TRelatielijstForm : public financien::FinancieLijstForm {
public:
    QPushButton* Overzicht = nullptr; // the relation's bookings
    void ToonBoekingen();

protected:
    TRelatielijstForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, Smnu smnu, HelpOnderwerp help);
    void VulMet(const std::vector<RelatieRij>& rijen);
    bool VoegToe() override;
    bool Wijzig(int nummer) override;
    void Verwijder() override;
    listkit::ListDescription Beschrijving() const override;
    listkit::ListDescription TekstBeschrijving() const override;
    FinancieOmgeving Om() const;

    Smnu smnu_;
    std::vector<RelatieRij> rijen_;
};

class TCrediteurenlijstForm : public TRelatielijstForm {
public:
    TCrediteurenlijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    void VulRijen() override;
};

// Which form the debtors list prints.
enum class Formulier { Factuur, Acceptgiro, Combi };

class TDebiteurenlijstForm : public TRelatielijstForm {
public:
    TDebiteurenlijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    TMyComboBox* soortKeuze = nullptr; // MyComboBox1: the kind of debtors
    QLabel* aantalLabel = nullptr; // Label2: the number of debtors
    QPushButton* acceptgiroKnop = nullptr; // BitBtn9
    QPushButton* combiKnop = nullptr; // BitBtn10
    QPushButton* factuurKnop = nullptr; // BitBtn12

    // The forms of the chosen debtors' documents: each debtor's one document in the sales day book, or
    // the one chosen when he has several. Nothing printed (told) when none has one.
    bool Print(Formulier f);
    // The print itself, replaceable in tests: by default the preview (with saving as PDF) or the printer.
    std::function<void(const listkit::PrintDocument&)> Toon;
    // The preview's PDF action: the forms as a PDF file the user chooses (KiesBestand, the lists' folder
    // proposed), told as every file the program saves. False when cancelled or not written.
    bool SlaOpAlsPDF(const listkit::PrintDocument& a);
    // The save dialog (start file, filter), replaceable in tests; empty: cancelled.
    std::function<QString(const QString& start, const QString& filter)> KiesBestand;

protected:
    void VulRijen() override;
    bool Wijzig(int nummer) override;
};

// The booking lines of one relation in the season, with what it still owes.
class TRelatiegegevensForm : public QDialog {
public:
    TRelatiegegevensForm(Programma& p, Diensten& d, int relatie, QWidget* parent = nullptr);
    TMyListView* boekingen = nullptr; // MyListView1
    QLabel* openstaandLabel = nullptr; // Label2: the balance still open
    QPushButton* sluitKnop = nullptr; // BitBtn1
};

// The choice of one of a relation's documents in the sales day book; it ends with the chosen
// document's code (financien::KeuzeVan) or Rejected.
class TBoekingSelecterenForm : public QDialog {
public:
    TBoekingSelecterenForm(Programma& p, Diensten& d, int relatie, QWidget* parent = nullptr);
    TMyListView* boekstukken = nullptr; // MyListView1
    QPushButton* kiesKnop = nullptr; // BitBtn1
    QPushButton* helpKnop = nullptr; // BitBtn2
    void Kies();
};

} // namespace debiteuren
} // namespace club
