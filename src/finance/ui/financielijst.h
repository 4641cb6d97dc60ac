// The books' list dialogs: the register list of the kit in the books' fixed-pitch letter, their
// outputs without an HTML page, their texts at Prog 0 and their print labels at Prog 3.
#pragma once

#include "app/ui/kit/registerlijst.h"

class QComboBox;

namespace club::financien {

class FinancieLijstForm : public TRegisterLijst {
public:
    ~FinancieLijstForm() override;

protected:
    // `koppen`: the columns' default headings and widths at 96 pixels per inch.
    FinancieLijstForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, int Hmnu, int Mnu, int Smnu,
                      const QStringList& koppen, const std::vector<int>& breedtes, HelpOnderwerp help, bool meerdere = false);
    using TRegisterLijst::LeegGemeld;
    // Whether the list is empty, told with the list's message `nr`.
    bool LeegGemeld(int nr);
    // The list description's report labels (page, date) from the list's print texts (Prog 3), and the
    // items of a hidden choice list of names (the kinds the text table gives).
    void ZetPrintLabels(listkit::ListDescription& d) const;
    static QStringList Items(const QComboBox* lijst);

    const int Hmnu_, Mnu_, Smnu_;
};

} // namespace club::financien
