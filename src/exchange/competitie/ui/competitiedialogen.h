// The export and import dialogs of the internal and the external competition documents, each on the
// exchange dialogs' frame (season, file, progress): the export hands the chosen season's document to the
// save-and-send dialog; the import reads the chosen file whole into the chosen season, which it changes
// only when the whole file reads.
#pragma once

#include "exchange/competitie/competitiedocumenten.h"
#include "exchange/ui/uitwisselingform.h"

#include <optional>

namespace club {

// The drivers' context for season `jaar`: the program's records when it is the current season (an import
// changes them with the database), else the records of that season loaded into `eigen`; nothing when the
// season has no row.
std::optional<CompetitieDocumentOmgeving> DocumentOmgevingVan(Programma& p, int jaar, DocumentSeizoen& eigen);

// What the four dialogs share: the chosen season's context, an export handed to the save-and-send
// dialog, and an import with what follows it.
class TCompetitieDocumentForm : public TUitwisselingForm {
protected:
    using TUitwisselingForm::TUitwisselingForm;
    using Maak = std::optional<QByteArray> (*)(const CompetitieDocumentOmgeving&, const QStringList&);
    using Lees = ImportUitkomst (*)(CompetitieDocumentOmgeving&, const QString&);
    void Exporteer(Maak maak);
    // `federatie`: the federation players and teams are ranked again after the import.
    void Importeer(Lees lees, bool federatie);

private:
    // The chosen season's context (in `eigen` when it is not the current season); nothing, after the
    // dialog's message, when the season has no data.
    std::optional<CompetitieDocumentOmgeving> GekozenSeizoen(DocumentSeizoen& eigen);
};

class TExportInternForm : public TCompetitieDocumentForm {
    Q_OBJECT
public:
    TExportInternForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    void Uitvoeren() override;
};

class TExportExternForm : public TCompetitieDocumentForm {
    Q_OBJECT
public:
    TExportExternForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    void Uitvoeren() override;
};

class TImportInternForm : public TCompetitieDocumentForm {
    Q_OBJECT
public:
    TImportInternForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    void Uitvoeren() override;
};

class TImportExternForm : public TCompetitieDocumentForm {
    Q_OBJECT
public:
    TImportExternForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    void Uitvoeren() override;
};

} // namespace club
