// The ledger accounts of the season: the list, the add dialog (stays open for the next account) and the
// change dialog (the number shown, not changed).
#pragma once

#include "app/ui/kit/rijbewerker.h"
#include "app/ui/kit/veldbesturing.h"
#include "finance/rekeningen.h"
#include "financielijst.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

class TMyComboBox;

namespace financien {

class TRekeningenlijstForm : public FinancieLijstForm {
public:
    TRekeningenlijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    TMyComboBox* soortNamen = nullptr; // MyComboBox1: the kind names the text table gives (hidden)

protected:
    void VulRijen() override;
    bool VoegToe() override;
    bool Wijzig(int nummer) override;
    void Verwijder() override;
    listkit::ListDescription Beschrijving() const override;

private:
    std::vector<Rekening> rijen_;
};

// The boxes of both account dialogs.
class TRekeningForm : public TRijBewerker {
public:
    QLineEdit* nummerVak = nullptr;        // Edit1
    QLineEdit* omschrijvingVak = nullptr;  // Edit2
    QLineEdit* beginsaldoVak = nullptr;    // Edit3: the opening balance
    TMyComboBox* soortKeuze = nullptr;     // MyComboBox1: balance or results account
    TMyComboBox* groepKeuze = nullptr;     // MyComboBox2: the account group
    TMyComboBox* standaardKeuze = nullptr; // MyComboBox3: debit or credit by default
    QLabel* beginsaldoLabel = nullptr;     // Label6
    QLabel* kantLabel = nullptr;           // Label7: the side of the opening balance

    RekeningInvoer Invoer() const;
    // The boxes of the account's fields, limited as the description asks.
    const Veldbesturing<Rekening>& Velden() const { return *velden_; }

protected:
    TRekeningForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, int prog, HelpOnderwerp help);
    void Toon(const RekeningInvoer& in);
    void ZetFocus(RekeningVeld veld);
    // The box of the account's field M.
    template <auto M>
    QLineEdit* Vak() const { return velden_->Vak<M>(); }
    Programma& p_;
    Diensten& d_;
    std::unique_ptr<Veldbesturing<Rekening>> velden_;
    // What the boxes held when last shown: closing asks when any box differs from it.
    RekeningInvoer getoond_;

private:
    // The side on which the opening balance typed lands, beside its box.
    void ToonKant(const QString& getypt);
    // A results account has no opening balance.
    void ToonSoort(int soort);
    int prog_;
};

class TRekeningToevoegenForm : public TRekeningForm {
public:
    TRekeningToevoegenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    // Adds the account the boxes hold; true when added.
    bool VoegToe() override;

protected:
    bool Ingevuld() const override;
    QString Sluitvraag() const override;
};

class TRekeningWijzigenForm : public TRekeningForm {
public:
    TRekeningWijzigenForm(Programma& p, Diensten& d, qint64 rekening, QWidget* parent = nullptr);
    // Stores what changed; false (told) when refused.
    bool SlaOp() override;
    bool Gewijzigd() const;

protected:
    bool Ingevuld() const override { return Gewijzigd(); }
    QString Sluitvraag() const override;

private:
    qint64 rekening_;
    std::optional<Rekening> opgeslagen_;
};

} // namespace financien
} // namespace club
