// The day books of the season: the list, the add dialog (stays open for the next day book) and the
// change dialog. Every stored change rebuilds the main window's booking menu.
#pragma once

#include "finance/dagboeken.h"
#include "financielijst.h"
#include "rijeditor.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;

namespace club {

class TMyComboBox;

namespace financien {

class TDagboeklijstForm : public FinancieLijstForm {
public:
    TDagboeklijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    TMyComboBox* soortNamen = nullptr; // MyComboBox1: the kind names the text table gives (hidden)

protected:
    void VulRijen() override;
    bool VoegToe() override;
    bool Wijzig(int nummer) override;
    void Verwijder() override;
    listkit::ListDescription Beschrijving() const override;

private:
    std::vector<Dagboek> rijen_;
};

// The boxes of both day book dialogs, over the session of the day book's fields.
class TDagboekForm : public TFinancieRijForm<Dagboek> {
public:
    QLineEdit* nummerVak = nullptr;         // Edit1: the day book's number (shown, not typed)
    QLineEdit* omschrijvingVak = nullptr;   // Edit2
    QLineEdit* bankrekeningVak = nullptr;   // Edit3
    TMyComboBox* soortKeuze = nullptr;      // MyComboBox1: the kind of day book
    TMyComboBox* rekeningKeuze = nullptr;   // MyComboBox2: the ledger account

    DagboekInvoer Invoer() const;

protected:
    // `geenRekening`: the message whose text is the account list's first entry (no account chosen);
    // `opslag`: the store of the boxes, which sets `fout_` to the box a refusal points at.
    TDagboekForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, bool wijzigen, tekst::Bericht geenRekening,
                 HelpOnderwerp help, RijSessie<Dagboek>::Opslag opslag);
    void Toon(const DagboekInvoer& in);
    void ZetFocus(DagboekVeld veld);
    // The control of the day book's field M.
    template <auto M>
    QWidget* Vak() const { return velden_->Besturing<M>(); }
    Programma& p_;
    Diensten& d_;
    DagboekVeld fout_ = DagboekVeld::Geen; // the box the last refused store points at
};

class TDagboekToevoegenForm : public TDagboekForm {
public:
    TDagboekToevoegenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    bool VoegToe() override;

protected:
    QString Sluitvraag() const override;
};

class TDagboekWijzigenForm : public TDagboekForm {
public:
    TDagboekWijzigenForm(Programma& p, Diensten& d, int dagboek, QWidget* parent = nullptr);
    bool SlaOp() override;

protected:
    QString Sluitvraag() const override;

private:
    int dagboek_;
    std::optional<Dagboek> opgeslagen_;
};

} // namespace financien
} // namespace club
