// The federation players' list dialogs over a started program, in both languages: every text has its
// control, each list shows its rows and hands its files over under their names, and the change button
// opens the federation editor only when that is there.
#include "algemeenhulp.h"
#include "bondsclub.h"

#include "app/state/programma.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "federation/playerlists/ui/bondslijstforms.h"

#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace club::test {
namespace {

using namespace bondslijsten;

struct Geopend {
    QByteArray inhoud;
    QString naam;
};

// Opens the list, checks its texts and rows, writes its text file (and HTML page) and closes it.
template <class Form>
void OpenEnSchrijf(int taal, int Mnu, int Smnu, int rijen, const QString& bestand, bool html)
{
    AlgemeenOmgeving o(taal);
    Programma& p = *o.p;
    VulBondsClub(p);
    Form f(p, o.d);
    f.show();
    EXPECT_TRUE(f.windowTitle().startsWith(p.teksten.Lees(taal, Hmnu, Mnu, Smnu, 0, 7, 0).Tekst)) << f.windowTitle().toStdString();
    EXPECT_EQ(LeesObjectTekst(p, Hmnu, Mnu, Smnu, 0, &f), 0) << "every text of the dialog has its control";
    EXPECT_EQ(f.MyListView1->topLevelItemCount(), rijen);
    EXPECT_EQ(f.Html != nullptr, html);
    Geopend g;
    f.Uitvoer().Overdragen = [&](const QString& bron, const QString& doel) {
        QFile b(bron);
        EXPECT_TRUE(b.open(QIODevice::ReadOnly));
        g.inhoud = b.readAll();
        g.naam = doel;
    };
    EXPECT_TRUE(f.MaakTekstbestand());
    EXPECT_EQ(g.naam, bestand + QStringLiteral(".txt"));
    if (html) {
        EXPECT_TRUE(f.MaakHTMLbestand());
        EXPECT_EQ(g.naam, bestand + QStringLiteral(".htm"));
        EXPECT_FALSE(g.inhoud.contains("<Bakker>")) << "names are text, not markup";
    }
    if (f.Wijzig)
        EXPECT_FALSE(f.Wijzig->isEnabled()) << "no federation editor registered";
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(BondsLijstForms, ElkeLijstInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        OpenEnSchrijf<TExtSpelerWijzigenForm>(taal, MnuBestand, SmnuRegister, 3, QStringLiteral("Bondspelers"), true);
        OpenEnSchrijf<TExtSpelersRanglijstForm>(taal, MnuOverzichten, SmnuRanglijst, 3, QStringLiteral("Exrnglst"), true);
        OpenEnSchrijf<TExtSpelersRanglijstPerTeamForm>(taal, MnuOverzichten, SmnuPerTeam, 3, QStringLiteral("Exrngtm"), false);
        OpenEnSchrijf<TTeamOverzichtForm>(taal, MnuOverzichten, SmnuTeamOverzicht, 3, QStringLiteral("Splteam"), true);
        OpenEnSchrijf<TExternAfgebrokenForm>(taal, MnuOverzichten, SmnuAfgebroken, 1, QStringLiteral("Exafglst"), false);
        OpenEnSchrijf<TExternGeenUitslagForm>(taal, MnuOverzichten, SmnuGeenUitslag, 3, QStringLiteral("Exgnuits"), false);
        OpenEnSchrijf<TBordUitslagenlijstForm>(taal, MnuOverzichten, SmnuBorduitslagen, 2, QStringLiteral("T01R02Brd"), true);
    }
}

TEST(BondsLijstForms, WijzigenOpentDeEditorEnVultOpnieuw)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    VulBondsClub(p);
    TExtSpelersRanglijstForm f(p, o.d);
    std::vector<int> geopend;
    f.ZetWijzigLid([&](Lidnummer lid) {
        geopend.push_back(lid.waarde);
        // The editor moved Cees to team 2; the recalculation would rank him first.
        p.db.updateRows(QStringLiteral("Afgelext"), {{"Lidnummer", 903}}, {{"RangNummerExtern", 0}});
        return true;
    });
    ASSERT_TRUE(f.Wijzig->isEnabled());
    f.MyListView1->setCurrentItem(f.MyListView1->topLevelItem(2));
    f.Wijzig->click();
    EXPECT_EQ(geopend, std::vector<int>{903});
    EXPECT_EQ(f.MyListView1->topLevelItem(0)->text(2), "Claassen") << "the list is filled again in the new order";

    f.ZetWijzigLid([&](Lidnummer lid) {
        geopend.push_back(lid.waarde);
        return false;
    });
    f.MyListView1->setCurrentItem(f.MyListView1->topLevelItem(1));
    f.Wijzig->click();
    EXPECT_EQ(geopend, (std::vector<int>{903, 901}));
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(BondsLijstForms, BorduitslagenStappenDoorTeamsEnRonden)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    VulBondsClub(p);
    const Selectie programma = p.sel;
    TBordUitslagenlijstForm f(p, o.d);
    EXPECT_EQ(f.Team(), 1);
    EXPECT_EQ(f.Ronde(), 2) << "the team's last round with board results";
    EXPECT_EQ(f.MyComboBox2->count(), 2);
    EXPECT_EQ(f.MyListView1->topLevelItemCount(), 2);
    f.KiesRonde(1);
    EXPECT_EQ(f.MyListView1->topLevelItemCount(), 1) << "an empty board without result";
    f.KiesRonde(3);
    EXPECT_EQ(f.Ronde(), 1) << "not beyond the last round with board results";
    f.VolgendTeam->click();
    EXPECT_EQ(f.Team(), 2);
    EXPECT_EQ(f.Ronde(), 1);
    EXPECT_EQ(f.MyListView1->topLevelItemCount(), 1);
    EXPECT_EQ(f.MyListView1->topLevelItem(0)->text(4), p.Bericht(Hmnu, MnuOverzichten, SmnuBorduitslagen, 0, 22)) << "the adjourned word";
    EXPECT_FALSE(f.MyListView1->topLevelItem(0)->text(4).isEmpty());
    TExternAfgebrokenForm afgebroken(p, o.d);
    EXPECT_EQ(afgebroken.MyListView1->topLevelItem(0)->text(5), f.MyListView1->topLevelItem(0)->text(4)) << "the same word";
    f.KiesTeam(3);
    EXPECT_EQ(f.Team(), 2) << "only the season's club teams";
    EXPECT_EQ(p.sel.HuidigTeam, programma.HuidigTeam) << "the dialog moves its own team";
    EXPECT_EQ(p.sel.HuidigeRonde, programma.HuidigeRonde);
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(BondsLijstForms, LegeLijstMeldtHetBijElkeUitvoer)
{
    AlgemeenOmgeving o;
    TExternAfgebrokenForm f(*o.p, o.d);
    EXPECT_EQ(f.MyListView1->topLevelItemCount(), 0);
    EXPECT_FALSE(f.MaakTekstbestand());
    EXPECT_FALSE(f.PrintLijst());
    EXPECT_EQ(o.neemMeldingen().size(), 2) << "an empty list says so and writes nothing";
}

} // namespace
} // namespace club::test
