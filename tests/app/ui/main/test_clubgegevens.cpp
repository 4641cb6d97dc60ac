// The club data dialog: what the user changed is stored, a negative federation number is refused
// with the dialog open and the record untouched.
#include "vensterhulp.h"

#include "app/core/programma.h"
#include "app/ui/clubgegevensform.h"
#include "app/ui/hoofdform.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

class Clubgegevens : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The database of a new installation, with the club's data as a user left them.
        StartVenster(TProgramma::Schaken)->close();
        p = std::make_unique<Programma>(TProgramma::Schaken, ui);
        p->db.open(installatie.databaseBestand(TProgramma::Schaken), false);
        p->sel.HuidigeTaal = 1;
        p->Clubgegevens.Read(p->db);
        p->Clubgegevens.Clubnaam = QStringLiteral("Schaakclub De Toren");
        p->Clubgegevens.ClubnaamKort = QStringLiteral("De Toren");
        p->Clubgegevens.Bondsnummer = 1234;
        p->Clubgegevens.Telefoon = QStringLiteral("0201234567");
        p->Clubgegevens.Write(p->db);
    }

    TClubgeg Opgeslagen()
    {
        TClubgeg c;
        c.Read(p->db);
        return c;
    }

    // Types over the whole edit as a user does, so that it counts as modified.
    static void Typ(QLineEdit* e, const QString& tekst)
    {
        e->selectAll();
        e->insert(tekst);
    }

    Installatie installatie;
    ScriptedUi ui;
    OpnameVenster diensten;
    std::unique_ptr<Programma> p;
};

} // namespace

TEST_F(Clubgegevens, ToontTekstenEnGegevens)
{
    TClubgegevensForm dlg(*p, diensten);
    EXPECT_EQ(dlg.windowTitle(), Verwacht({1, 2, 1, 0, 7, 0}, 1).tekst);
    EXPECT_EQ(dlg.Label[8]->text(), QStringLiteral("Bondsnummer:"));
    EXPECT_EQ(dlg.BitBtn1->toolTip(), QStringLiteral("Sla op en sluit af"));
    EXPECT_EQ(dlg.Edit[1]->text(), QStringLiteral("Schaakclub De Toren"));
    EXPECT_EQ(dlg.Edit[8]->text(), QStringLiteral("1234"));
    EXPECT_EQ(dlg.Edit[6]->text(), QStringLiteral("0201234567"));
    EXPECT_TRUE(ui.messages.empty()) << "every text of the dialog found its control";
}

// Saving takes over what was typed and writes it; a new name also refreshes the caption.
TEST_F(Clubgegevens, SlaatOpWatGewijzigdIs)
{
    TClubgegevensForm dlg(*p, diensten);
    dlg.show();
    Typ(dlg.Edit[1], QStringLiteral("Schaakvereniging Het Paard"));
    Typ(dlg.Edit[8], QStringLiteral(" 4711 "));
    Typ(dlg.Edit[5], QStringLiteral("Utrecht"));
    dlg.BitBtn1->click();

    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    const TClubgeg c = Opgeslagen();
    EXPECT_EQ(c.Clubnaam, QStringLiteral("Schaakvereniging Het Paard"));
    EXPECT_EQ(c.Bondsnummer, 4711);
    EXPECT_EQ(c.Plaats, QStringLiteral("Utrecht"));
    EXPECT_EQ(c.Telefoon, QStringLiteral("0201234567"));
    EXPECT_EQ(diensten.log.count(QStringLiteral("Titel")), 1);
}

// Only the telephone changed: stored, and the caption (which shows the club name) is left alone.
TEST_F(Clubgegevens, AlleenTelefoonLaatDeTitelStaan)
{
    TClubgegevensForm dlg(*p, diensten);
    dlg.show();
    Typ(dlg.Edit[6], QStringLiteral("0307654321"));
    dlg.BitBtn1->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Opgeslagen().Telefoon, QStringLiteral("0307654321"));
    EXPECT_EQ(diensten.log.count(QStringLiteral("Titel")), 0);
}

// A negative federation number is refused: the warning is shown, the stored number comes back in
// its edit, the dialog stays open and nothing is stored, not even the name typed beside it.
TEST_F(Clubgegevens, NegatiefBondsnummerGeweigerd)
{
    const TClubgeg voor = Opgeslagen();
    TClubgegevensForm dlg(*p, diensten);
    dlg.show();
    Typ(dlg.Edit[1], QStringLiteral("Andere naam"));
    Typ(dlg.Edit[8], QStringLiteral("-5"));
    dlg.BitBtn1->click();

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Warning);
    EXPECT_EQ(ui.messages[0].second, p->Bericht(1, 2, 1, 0, 2));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_EQ(dlg.Edit[8]->text(), QStringLiteral("1234"));
    EXPECT_EQ(Opgeslagen(), voor);
    EXPECT_EQ(p->Clubgegevens, voor);
    EXPECT_EQ(diensten.log.count(QStringLiteral("Titel")), 0);

    // The user corrects the number; the name typed before is now stored with it.
    Typ(dlg.Edit[8], QStringLiteral("99"));
    dlg.BitBtn1->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Opgeslagen().Bondsnummer, 99);
    EXPECT_EQ(Opgeslagen().Clubnaam, QStringLiteral("Andere naam"));
}

// Letters as federation number keep the stored number; the other changes are still saved.
TEST_F(Clubgegevens, LettersLatenHetBondsnummerStaan)
{
    TClubgegevensForm dlg(*p, diensten);
    dlg.show();
    Typ(dlg.Edit[8], QStringLiteral("abc"));
    Typ(dlg.Edit[2], QStringLiteral("Buurthuis"));
    dlg.BitBtn1->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Opgeslagen().Bondsnummer, 1234);
    EXPECT_EQ(Opgeslagen().Lokaal, QStringLiteral("Buurthuis"));
}

// Cancel and help.
TEST_F(Clubgegevens, AnnulerenSlaatNietsOpEnHelpToontHetOnderwerp)
{
    const TClubgeg voor = Opgeslagen();
    TClubgegevensForm dlg(*p, diensten);
    dlg.show();
    Typ(dlg.Edit[1], QStringLiteral("Niet bewaren"));
    dlg.BitBtn2->click();
    EXPECT_EQ(diensten.log.value(0), QStringLiteral("ToonHelp BestClubgegevens.htm"));
    dlg.BitBtn3->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(Opgeslagen(), voor);
}
