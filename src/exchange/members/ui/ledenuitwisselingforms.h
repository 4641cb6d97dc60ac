// The member export and import dialogs on the exchange dialogs' frame.
#pragma once

#include "exchange/members/ledenuitwisseling.h"
#include "exchange/ui/uitwisselingform.h"

namespace club {

// The member exchange's context from the program state.
uitwisseling::LedenOmgeving LedenOmgevingVan(Programma& p);

// Writes the member document of the chosen season (with the member lists' layouts) and hands it to the
// save-and-send dialog.
class TExportLedenForm : public TUitwisselingForm {
    Q_OBJECT
public:
    TExportLedenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    void Uitvoeren() override;
};

// Reads a member file into the chosen season: checked whole first, the list layouts taken over only
// after the question, then stored at once; the season's competitions are recalculated afterwards.
class TImportLedenForm : public TUitwisselingForm {
    Q_OBJECT
public:
    TImportLedenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    // Imports `bestand` into the chosen season, telling the user the outcome; true when it was stored.
    bool Importeer(const QString& bestand);
    // The last import's outcome.
    const uitwisseling::LedenImportUitkomst& Uitkomst() const { return uitkomst_; }

protected:
    void Uitvoeren() override;

private:
    uitwisseling::LedenImportUitkomst uitkomst_;
};

// The user's words for a refused member import (its messages at (1,6,1,0)), with the line and field.
QString LedenImportMelding(const Programma& p, const uitwisseling::LedenImportUitkomst& u);

} // namespace club
