// The small dialogs of the season settings: their texts in both languages, adding and deleting a
// competition, the absence reasons and the values per team and board.
#include "algemeenhulp.h"

#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "seasons/afwezigheid.h"
#include "seasons/ui/competitiedialogen.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace club::test {

TEST(SeasonsUiCompetitieDialogen, TextsInBothLanguages)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        TCompetitieToevoegenForm toevoegen(p, o.d);
        TCompetitieVerwijderenForm verwijderen(p, o.d);
        TAfwRedenLijstForm lijst(p, o.d);
        TAfwRedenForm reden(p, o.d, 0);
        TExtKeizerForm extKeizer(p, o.d);
        const std::pair<QWidget*, int> forms[] = {{&toevoegen, 5}, {&verwijderen, 6}, {&lijst, 1}, {&reden, 2},
                                                   {&extKeizer, 4}};
        for (const auto& [f, prog] : forms) {
            EXPECT_EQ(LeesObjectTekst(p, 1, 3, 1, prog, f), 0) << prog;
            EXPECT_TRUE(f->windowTitle().startsWith(p.teksten.Lees(taal, 1, 3, 1, prog, 7, 0).Tekst));
        }
        EXPECT_EQ(toevoegen.MyComboBox1->count(), 2);
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

TEST(SeasonsUiCompetitieDialogen, ACompetitionIsAddedFromItsModelAndDeletedAgain)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    {
        TCompetitieToevoegenForm f(p, o.d);
        f.MyComboBox1->setCurrentIndex(1); // an open tournament
        o.ui.answers = {Answer::No, Answer::No}; // not the club's own; without the model's players
        f.BitBtn3Click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    ASSERT_EQ(p.Jaargegevens.AantalGroepen, 2);
    EXPECT_EQ(p.Competitiegegevens.Gegevens[2].Soortcompetitie, 1);
    EXPECT_EQ(p.Competitiegegevens.Gegevens[2].PuntenWinst, p.Competitiegegevens.Gegevens[1].PuntenWinst);
    {
        TCompetitieVerwijderenForm f(p, o.d);
        f.MyComboBox1->setCurrentIndex(1);
        o.ui.answers = {Answer::Yes};
        f.BitBtn3Click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(p.Jaargegevens.AantalGroepen, 1);
    // The last competition stays.
    TCompetitieVerwijderenForm f(p, o.d);
    f.BitBtn3Click();
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, p.Bericht(1, 3, 1, 6, 3));
    EXPECT_EQ(p.Jaargegevens.AantalGroepen, 1);
}

TEST(SeasonsUiCompetitieDialogen, AbsenceReasonsAreAddedChangedAndDeleted)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const int jaar = p.sel.HuidigJaar;
    {
        TAfwRedenForm f(p, o.d, 0);
        f.Edit1->setText(QStringLiteral("Ziek"));
        f.Edit2->setText(QStringLiteral("1"));
        EXPECT_TRUE(f.Opslaan());
        EXPECT_TRUE(f.Edit1->text().isEmpty()) << "ready for the next reason";
        EXPECT_FALSE(f.Opslaan()) << "an empty description";
        EXPECT_EQ(o.ui.messages.back().second, p.Bericht(1, 3, 1, 2, 1));
    }
    ASSERT_EQ(LeesAfwRedenen(p.db, jaar, 1).size(), 1u);
    TAfwRedenLijstForm lijst(p, o.d);
    ASSERT_EQ(lijst.MyListView1->topLevelItemCount(), 1);
    {
        TAfwRedenForm f(p, o.d, 1);
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("Ziek"));
        f.Edit2->setText(QStringLiteral("0"));
        EXPECT_TRUE(f.Opslaan());
    }
    EXPECT_EQ(LeesAfwRedenen(p.db, jaar, 1)[0].Punten, 0.0);
    // In use by a result: not deleted.
    p.db.exec(QStringLiteral("INSERT INTO RndUitsl (Lidnummer, Groep, Jaar, Ronde, WedstrijdType) VALUES (5, 1, :j, 1, 11)"),
              {{QStringLiteral("j"), jaar}});
    lijst.Verwijderen();
    EXPECT_EQ(o.ui.messages.back().second, p.Bericht(1, 3, 1, 1, 2));
    EXPECT_EQ(LeesAfwRedenen(p.db, jaar, 1).size(), 1u);
}

TEST(SeasonsUiCompetitieDialogen, TeamAndBoardValuesAreStored)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    TExtKeizerForm f(p, o.d);
    f.MyComboBox1->setCurrentIndex(0);
    f.ToonTeams(1);
    f.waarden[0]->setText(QStringLiteral("20"));
    f.verschillen[0]->setText(QString());
    f.BitBtn1Click();
    EXPECT_EQ(o.ui.messages.back().second, p.Bericht(1, 3, 1, 4, 1));
    f.verschillen[0]->setText(QStringLiteral("2"));
    f.BitBtn1Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const TeamBordStand s = LeesTeamBordWaarden(p.db, p.sel.HuidigJaar, 1);
    ASSERT_TRUE(s.teams[0].has_value());
    EXPECT_EQ(*s.teams[0], (TeamBordWaarde{20, 2}));
}

} // namespace club::test
