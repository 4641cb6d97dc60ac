// The fixture of the round results tests: a program state over a new database with the shipped
// texts, season 2024 with two Swiss competitions, members 1 to 8 who play in both, and helpers
// that write pairings straight into Indeling and read result rows back.
#pragma once

#include "app/state/programma.h"
#include "competition/results/uitslagomgeving.h"
#include "competition/results/uitslagrijen.h"
#include "stillediensten.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace club::test {

// The window's services as far as the results use them: recalculations are counted.
class TelDiensten : public StilleDiensten {
public:
    // The round each recalculation works up to: as the window does, the last entered round of the
    // program's current competition, as the competitions' settings hold it at that moment.
    std::vector<int> rondes;
    const Selectie* sel = nullptr;
    const TCompetitiegeg* competities = nullptr;

    void SorterenIntern(Rangschikking) override
    {
        ++herberekeningen;
        if (sel && competities)
            rondes.push_back(competities->Gegevens[sel->HuidigeGroep].LaatstIngevoerdeRonde);
    }
};

struct UitslagTest : ::testing::Test {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};
    TelDiensten diensten;

    static constexpr int Jaar = 2024;

    UitslagTest();

    // The results' context of the program state as it is now, with a fresh copy of its selection; it
    // lives until the next call.
    UitslagOmgeving& omgeving()
    {
        omgeving_.emplace(UitslagOmgeving{LijstOmgeving::Van(p), p.Competitiegegevens});
        return *omgeving_;
    }

    TGroepgegRij& competitie(int groep = 1) { return p.Competitiegegevens.Gegevens[groep]; }
    void bewaarCompetitie(int groep = 1);
    // The competition as stored.
    TGroepgegRij opgeslagen(int groep = 1);

    void lid(int lidnr, const QString& voornaam, const QString& naam);
    void deelnemer(int lidnr, int groep = 1, bool speelt = true);
    void indeling(int ronde, int nr, int wit, int zwart, int soort, int groep = 1);

    // The result rows of a round as "member:kind:score:colour:opponent:board points[:none][:adj]",
    // ordered by sequence number and colour.
    std::vector<std::string> rijen(int ronde, int groep = 1);
    int aantal(const QString& tabel, int groep = 1);
    // A trigger that makes the database refuse a result row of member `lid`.
    void weigerRijVan(int lid);

    // A line; `score` is the member's own on an external line, else it follows from the result.
    static UitslagRegel Regel(int wit, int zwart, int soort, Uitslag u = Uitslag::Geen, int score = 0, double bp = 0);

private:
    std::optional<UitslagOmgeving> omgeving_;
};

} // namespace club::test
