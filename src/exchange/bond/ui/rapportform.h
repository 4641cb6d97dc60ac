// The tournament report for the federation's rating office: a competition, its range of rounds and the
// report's header fields; the file leaves through the save-and-send dialog, and only then are the
// sequence numbers and the last round reported stored.
#pragma once

#include "bondsbestandenui.h"
#include "exchange/bond/rapportvelden.h"

#include "app/ui/kit/veldbesturing.h"

#include <memory>

namespace club {

class TCompetitieKeuze;
class TMyComboBox;

class TExportKNSBRatingForm : public TUitwisselingForm {
public:
    TExportKNSBRatingForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TExportKNSBRatingForm() override;

    TCompetitieKeuze* competitieKeuze = nullptr; // MyComboBox1
    TMyComboBox* vanRondeKeuze = nullptr;        // MyComboBox2: the first round
    TMyComboBox* totRondeKeuze = nullptr;        // MyComboBox3: the last round

    // The report as the dialog holds it, and the dialog from a report: the competition, its rounds and
    // the header's boxes, each box through its field.
    bondsbestand::RapportInvoer Invoer() const;
    void Toon(const bondsbestand::RapportInvoer& in);
    const Veldbesturing<bondsbestand::RapportInvoer>& Velden() const { return *velden_; }

    // Chooses competition `groep`: its rounds to report and its name.
    void KiesCompetitie(int groep);
    // Makes the report and hands it over; true when it left the program and was recorded.
    bool Verstuur();

protected:
    void Uitvoeren() override;

private:
    void VulRonden(int van, int tm, int laatste);

    std::unique_ptr<Veldbesturing<bondsbestand::RapportInvoer>> velden_;
};

} // namespace club
