// The statements' dialogs: the balance, the income statement, the open items and the bookings per
// ledger account. Each shows its statement as the core describes it for the list kit, so the screen,
// the text file, the print and the pictures show the same rows; the buttons close, help, text file,
// print and pictures; an empty list refuses the outputs with the dialog's message that says so.
#pragma once

#include "app/state/helponderwerpen.h"
#include "finance/rapporten/overzichten.h"
#include "finance/ui/financielijst.h"

#include <QDate>
#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QHBoxLayout;

namespace club {

struct Programma;
class Diensten;
class LijstUitvoer;
class TDatumVeld;
class TMyComboBox;
class TMyListView;

namespace financien::rapporten {

class OverzichtForm : public QDialog {
public:
    ~OverzichtForm() override;

    TMyListView* lijstweergave = nullptr; // MyListView1
    QPushButton* sluitKnop = nullptr; // BitBtn1
    QPushButton* helpKnop = nullptr;  // BitBtn2
    QPushButton* tekstKnop = nullptr; // BitBtn3: the statement as a text file
    QPushButton* printKnop = nullptr; // BitBtn4
    QPushButton* jpgKnop = nullptr;   // BitBtn5: the statement as JPG pictures

    // The commands of the buttons (the tests call them too).
    bool MaakTekstbestand();
    bool PrintLijst();
    bool SlaOpAlsJPG();
    // The statement as shown: its description and the account or relation of each row.
    const Lijst& Getoond() const { return lijst_; }
    // The outputs, whose windows the tests replace.
    LijstUitvoer& Uitvoer() { return *uitvoer_; }
    // Computes the statement again and shows it, the first row chosen.
    void VulLijst();

protected:
    // `teksten`: the statement's place, its message of an empty list and its print labels.
    OverzichtForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, const FinancieLijstTeksten& teksten,
                  const QStringList& koppen, HelpOnderwerp help);
    // Reads the texts (after the subclass made its own controls) and fills the list.
    void Begin();
    // The statement as it stands now.
    virtual Lijst Maak() = 0;
    // A double click on a row about account or relation `sleutel` (not 0).
    virtual void Open(qint64 sleutel) { (void)sleutel; }
    // The list's words: its title, its column headings and its print labels.
    LijstWoorden Woorden(const QString& titel) const;
    FinancieOmgeving Om() const;
    // The bookings of account `rekening`, modal.
    void OpenBoekingen(qint64 rekening);
    // An empty statement is told (true), for a command that needs a row.
    bool LeegGemeld();

    Programma& p_;
    Diensten& d_;
    QHBoxLayout* boven_ = nullptr; // the row above the list, for the statement's own controls
    const FinancieLijstTeksten teksten_;
    QString titel_; // the dialog's caption as the text table gives it

private:
    std::unique_ptr<LijstUitvoer> uitvoer_;
    Lijst lijst_;
};

// The balance (main menu 5, "Balans"); a double click on an account opens its bookings.
class TBalansLijstForm : public OverzichtForm {
public:
    TBalansLijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    Lijst Maak() override;
    void Open(qint64 rekening) override;
};

// The income statement over a period, from the first day of the season up to today at first; a
// double click on an account opens its bookings.
class TResultatenLijstForm : public OverzichtForm {
public:
    TResultatenLijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TResultatenLijstForm() override;

    QLabel* vanLabel = nullptr; // Label1
    QLabel* totLabel = nullptr; // Label2
    std::unique_ptr<TDatumVeld> Van, Tot;

    // Takes the dates typed (Edit1, Edit2): a date before the season's first day becomes that day; a
    // text that is no date (message 2) or a start after the end (message 3) is refused and the period
    // stays as it was. The list is computed again when the period changed.
    void NeemDatumsOver();
    QDate VanDatum() const { return van_; }
    QDate TotDatum() const { return tot_; }

protected:
    Lijst Maak() override;
    void Open(qint64 rekening) override;

private:
    QDate van_, tot_;
};

// The open items of the relations of one kind (all, debtors, creditors, member debtors, other
// debtors). Opening it brings the names of the members' debtor relations in line with the member
// register.
class TOpensaldolijstForm : public OverzichtForm {
public:
    TOpensaldolijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    QLabel* soortLabel = nullptr; // Label1
    TMyComboBox* soortKeuze = nullptr; // MyComboBox1
    QPushButton* boekingenKnop = nullptr; // BitBtn6: the chosen relation's bookings (financien::RelatieBoekingen)

    // The bookings of the chosen row's relation (else the focused row's); an empty list is told.
    void OverzichtBoekingen();

protected:
    Lijst Maak() override;
    // A relation's bookings, through the books' port.
    void Open(qint64 relatie) override;

private:
    // Opens as high as its rows need, so that the totals at their end show.
    void OpenHoogGenoeg();
};

// The bookings of one ledger account (`rekening`) or of every account (0), by account, date and
// document.
class TRekeningBoekingsLijstForm : public OverzichtForm {
public:
    TRekeningBoekingsLijstForm(Programma& p, Diensten& d, qint64 rekening, QWidget* parent = nullptr);

    QLabel* rekeningLabel = nullptr; // Label1
    TMyComboBox* rekeningKeuze = nullptr; // MyComboBox1: every account first, then the season's accounts

    qint64 GekozenRekening() const;

protected:
    Lijst Maak() override;
};

} // namespace financien::rapporten
} // namespace club
