// The window's services in a test that runs core operations without the main window: every service does
// nothing and says yes to the imports; a recalculation is counted and a help topic recorded. A fixture
// derives from it and overrides only what it watches.
#pragma once

#include "app/state/diensten.h"

#include <QString>
#include <vector>

namespace club::test {

class StilleDiensten : public Diensten {
public:
    int herberekeningen = 0;
    std::vector<QString> hulp;

    bool ImporteerLijstenDialoog() override { return true; }
    bool ImporteerTekstenDialoog() override { return true; }
    void LeesMenu() override {}
    void VulBoekingsItems() override {}
    void ToonMenus() override {}
    void ZetMenuToestand(const MenuToestand&) override {}
    void ToonVoorplaat(const QString&) override {}
    void Titel() override {}
    void ToonHelp(const QString& onderwerp) override { hulp.push_back(onderwerp); }
    void SorterenIntern(Rangschikking) override { ++herberekeningen; }
};

} // namespace club::test
