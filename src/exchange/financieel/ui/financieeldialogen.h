// The export and import dialogs of the financial document, on the exchange dialogs' frame (season, file,
// progress): the export hands the chosen season's file to the save-and-send dialog; the import reads the
// chosen file whole into the chosen season, which it changes only when the whole file reads.
#pragma once

#include "exchange/financieel/financieeluitwisseling.h"
#include "exchange/ui/uitwisselingform.h"

#include <optional>

namespace club {

// The season `jaar` of the program: its records when it is the current season (an import changes them
// with the database), else that season's record loaded into `eigen`; nothing when the season has no row.
std::optional<FinancieleUitwisselingOmgeving> FinancieleOmgevingVan(Programma& p, int jaar, TJaargeg& eigen);

class TExportFinancieelForm : public TUitwisselingForm {
    Q_OBJECT
public:
    TExportFinancieelForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    void Uitvoeren() override;
};

class TImportFinancieelForm : public TUitwisselingForm {
    Q_OBJECT
public:
    TImportFinancieelForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    // Imports `bestand` into the chosen season; true when it was applied (the user has been told why not).
    bool Importeer(const QString& bestand);

protected:
    void Uitvoeren() override;
};

} // namespace club
