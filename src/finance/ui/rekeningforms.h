// The ledger accounts of the season: the list, the add dialog (stays open for the next account) and the
// change dialog (the number shown, not changed).
#pragma once

#include "finance/rekeningen.h"
#include "financielijst.h"
#include "rijeditor.h"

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

// The boxes of both account dialogs, over the session of the account's fields.
class TRekeningForm : public TFinancieRijForm<Rekening> {
public:
    QLineEdit* nummerVak = nullptr;        // Edit1
    QLineEdit* omschrijvingVak = nullptr;  // Edit2
    QLineEdit* beginsaldoVak = nullptr;    // Edit3: the opening balance
    TMyComboBox* soortKeuze = nullptr;     // MyComboBox1: balance sheet or income statement account
    TMyComboBox* groepKeuze = nullptr;     // MyComboBox2: the account group
    TMyComboBox* standaardKeuze = nullptr; // MyComboBox3: debit or credit by default
    QLabel* beginsaldoLabel = nullptr;     // Label6
    QLabel* kantLabel = nullptr;           // Label7: the side of the opening balance

    RekeningInvoer Invoer() const;

protected:
    // `opslag`: the store of the boxes, which sets `fout_` to the box a refusal points at.
    TRekeningForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, bool wijzigen, HelpOnderwerp help,
                  RijSessie<Rekening>::Opslag opslag);
    void Toon(const RekeningInvoer& in);
    void ZetFocus(RekeningVeld veld);
    // The box of the account's field M.
    template <auto M>
    QLineEdit* Vak() const { return velden_->Vak<M>(); }
    Programma& p_;
    Diensten& d_;
    RekeningVeld fout_ = RekeningVeld::Geen; // the box the last refused store points at

private:
    // The side on which the opening balance typed lands, beside its box.
    void ToonKant(const QString& getypt);
    // An income statement account has no opening balance.
    void ToonSoort(int soort);
};

class TRekeningToevoegenForm : public TRekeningForm {
public:
    TRekeningToevoegenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    // Adds the account the boxes hold; true when added.
    bool VoegToe() override;

protected:
    QString Sluitvraag() const override;
};

class TRekeningWijzigenForm : public TRekeningForm {
public:
    TRekeningWijzigenForm(Programma& p, Diensten& d, qint64 rekening, QWidget* parent = nullptr);
    // Stores what changed; false (told) when refused.
    bool SlaOp() override;

protected:
    QString Sluitvraag() const override;

private:
    qint64 rekening_;
    std::optional<Rekening> opgeslagen_;
};

} // namespace financien
} // namespace club
