// The books' list dialogs: the register list of the kit in the books' fixed-pitch letter, their
// outputs without an HTML page, their texts at their own place and their print labels at another.
#pragma once

#include "app/texts/tekstsleutel.h"
#include "app/ui/kit/registerlijst.h"

class QComboBox;

namespace club::financien {

// The texts of a list: its place (its form's texts and messages), its message of an empty list and the
// print labels of page and date.
struct FinancieLijstTeksten {
    tekst::Plaats plaats;
    tekst::Bericht leeg;
    tekst::Bericht blad, datum;
};

class FinancieLijstForm : public TRegisterLijst {
public:
    ~FinancieLijstForm() override;

protected:
    // `koppen`: the columns' default headings and widths at 96 pixels per inch.
    FinancieLijstForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, const FinancieLijstTeksten& teksten,
                      const QStringList& koppen, const std::vector<int>& breedtes, HelpOnderwerp help, bool meerdere = false);
    using TRegisterLijst::LeegGemeld;
    // Whether the list is empty, told with message `b`.
    bool LeegGemeld(tekst::Bericht b);
    // The list description's report labels (page, date), and the items of a hidden choice list of names
    // (the kinds the text table gives).
    void ZetPrintLabels(listkit::ListDescription& d) const;
    static QStringList Items(const QComboBox* lijst);

    const FinancieLijstTeksten teksten_;
};

} // namespace club::financien
