// The about boxes: the edition's own box, its texts in the language, and the version written with a
// point whatever the user's number format.
#include "vensterhulp.h"

#include "app/state/programma.h"
#include "program/window/aboutform.h"
#include "program/window/hoofdform.h"
#include "testsupport.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

class About : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartVenster(TProgramma::Schaken)->close();
        p = std::make_unique<Programma>(TProgramma::Schaken, ui);
        p->db.open(installatie.databaseBestand(TProgramma::Schaken), false);
        p->mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    }
    void TearDown() override { QLocale::setDefault(vorigeLocale); }

    Installatie installatie;
    ScriptedUi ui;
    std::unique_ptr<Programma> p;
    QLocale vorigeLocale;
};

} // namespace

// On a system that writes numbers with a decimal comma the box still shows 5.560, the program's own
// number format keeps its comma, and showing the box again does not repeat the version.
TEST_F(About, VersieMetPuntBijKommaInstellingen)
{
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    p->Formaatinstellingen.DecimalSeparator = QLatin1Char(',');
    p->Formaatinstellingen.ThousandSeparator = QLatin1Char('.');
    p->sel.HuidigeTaal = 1;

    TAboutTesmarForm box(*p);
    box.show();
    EXPECT_EQ(box.versieLabel->text(), QStringLiteral("Versie: 5.560"));
    box.hide();
    box.show();
    EXPECT_EQ(box.versieLabel->text(), QStringLiteral("Versie: 5.560"));
    EXPECT_EQ(p->Formaatinstellingen.DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(p->Formaatinstellingen.ThousandSeparator, QLatin1Char('.'));
    EXPECT_EQ(box.size(), QSize(292, 273));
    EXPECT_TRUE(ui.messages.empty());
}

// Each box shows its own texts in the current language.
TEST_F(About, TekstenPerEditieEnTaal)
{
    for (int taal : {1, 2}) {
        p->sel.HuidigeTaal = taal;
        TAboutTesmarForm schaak(*p);
        schaak.show();
        EXPECT_EQ(schaak.windowTitle(), Verwacht({7, 2, 1, 0, 7, 0}, taal).tekst);
        EXPECT_EQ(schaak.doelLabel->text(), Verwacht({7, 2, 1, 0, 1, 2}, taal).tekst);
        EXPECT_EQ(schaak.versieLabel->text(), Verwacht({7, 2, 1, 0, 1, 5}, taal).tekst + QStringLiteral(" 5.560"));

        TAboutDorvalenForm dam(*p);
        dam.show();
        EXPECT_EQ(dam.editieLabel->text(), QStringLiteral("Dorvalen"));
        EXPECT_EQ(dam.doelLabel->text(), Verwacht({7, 2, 1, 1, 1, 2}, taal).tekst);
    }
    EXPECT_EQ(p->sel.HuidigeTaal, 2);
    EXPECT_TRUE(ui.messages.empty());
}

// The help menu's "Info" shows the box of the program's edition.
TEST(AboutMenu, ElkeEditieZijnEigenBox)
{
    const struct {
        TProgramma editie;
        const char* box;
    } gevallen[] = {{TProgramma::Schaken, "club::TAboutTesmarForm"}, {TProgramma::Dammen, "club::TAboutDorvalenForm"}};
    for (const auto& g : gevallen) {
        Installatie installatie;
        auto venster = StartVenster(g.editie);
        ModaleWachter wachter;
        venster->MenuItem(QStringLiteral("Info1"))->trigger();
        ASSERT_EQ(wachter.gezien.size(), 1);
        EXPECT_TRUE(wachter.gezien[0].startsWith(QLatin1String(g.box))) << wachter.gezien[0].toStdString();
    }
}
