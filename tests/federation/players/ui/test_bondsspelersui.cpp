// The federation players' dialogs offscreen: their captions in both languages, the board results entry
// storing a match and recalculating when it closes, the federation teams of a member refusing a team
// the season does not have, and the copy into an internal round.
#include "bondsclub.h"
#include "elkvak.h"

#include "app/ui/kit/dialoogregister.h"
#include "app/ui/kit/mycontrols.h"
#include "federation/players/herberekenen.h"
#include "federation/players/ui/borduitslagenform.h"
#include "federation/players/ui/bondsui.h"
#include "federation/players/ui/dialogen.h"
#include "federation/players/ui/externeteamsform.h"
#include "federation/players/ui/kopieerform.h"
#include "federation/players/ui/sorterenform.h"
#include "federation/players/ui/spelergegevensform.h"
#include "federation/tabellen/bordresultaten.h"
#include "tekst/federationplayers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace club::test {

TEST(BondsspelersUi, TitelsInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        MaakBondsclub(p);
        auto titel = [&](tekst::Plaats t) { return p.teksten.Lees(taal, t.Hmnu(), t.Mnu(), t.Smnu(), t.Prog(), soorttekst::Form, 0).Tekst; };
        TWijzigExtSpelerForm teams(p, o.d, nullptr, 3);
        EXPECT_EQ(teams.windowTitle(), titel(tekst::WijzigExtSpeler::plaats));
        EXPECT_EQ(teams.naam->text(), QStringLiteral("Émile Ørsted & <b>Zn</b>"));
        EXPECT_EQ(teams.naam->textFormat(), Qt::PlainText);
        TExtSpelersUitslagenForm invoer(p, o.d);
        EXPECT_TRUE(invoer.windowTitle().startsWith(titel(tekst::ExtSpelersUitslagen::plaats)));
        TBord2CompetitieRondeForm kopie(p, o.d, nullptr, 1, 1);
        EXPECT_EQ(kopie.windowTitle(), titel(tekst::Bord2CompetitieRonde::plaats));
        TExtSpelersSorterenForm sorteren(p, o.d);
        EXPECT_EQ(sorteren.windowTitle(), titel(tekst::ExtSpelersSorteren::plaats));
    }
}

// A match entered through the dialog: players selected onto boards, results by the keys' buttons, stored
// by "save and close", which recalculates the federation players.
TEST(BondsspelersUi, BorduitslagenInvoerenEnOpslaan)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    MaakBondsclub(p);
    DialoogRegister r;
    RegistreerBondsspelerDialogen(r);
    for (const char* k : {"TExtSpelersUitslagenForm", "TExtSpelersSorterenForm", "TWijzigExtSpelerForm"})
        EXPECT_TRUE(r.Heeft(QString::fromLatin1(k))) << k;
    ASSERT_TRUE(bond::HerberekenBondsspelers(bond::BondsSpelersVan(p)));
    TExtSpelersUitslagenForm f(p, o.d);
    f.show();
    // Team 1: its own players and the one registered for team 2, by name.
    ASSERT_EQ(f.spelers->topLevelItemCount(), 3);
    EXPECT_EQ(f.spelers->topLevelItem(2)->text(1), QStringLiteral("Vries"));
    EXPECT_FALSE(f.nieuweRonde->isHidden());
    f.spelers->setCurrentItem(f.spelers->topLevelItem(2));
    f.Selecteer();
    f.borden->setCurrentItem(f.borden->topLevelItem(0));
    f.ZetUitslag(bond::BordResultaat::Winst);
    EXPECT_EQ(f.borden->topLevelItem(0)->text(4), QStringLiteral("1-0"));
    EXPECT_EQ(f.borden->topLevelItem(0)->text(2), QStringLiteral("Vries"));
    o.ui.answers = {Answer::Yes}; // three boards are empty: save anyway
    f.SlaOpEnSluitAf();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const auto rijen = bond::BordenVanWedstrijd(p.db, p.sel.HuidigJaar, 1, 1);
    ASSERT_EQ(rijen.size(), 4u);
    EXPECT_EQ(rijen[0].LidNummer, 2);
    EXPECT_EQ(rijen[0].Score, 2);
    EXPECT_EQ(p.ClubTeamGegevens.Gegevens[1].LaatstIngevoerdeBordRonde, 1);
}

// The opponent's rating: fewer than four digits wait, the fourth puts the rating on the board and
// chooses the next board, a fifth digit does not fit; another round shows its own (empty) rating.
TEST(BondsspelersUi, RatingBijVierCijfers)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        MaakBondsclub(p);
        ASSERT_TRUE(bond::HerberekenBondsspelers(bond::BondsSpelersVan(p)));
        p.ClubTeamGegevens.Gegevens[1].LaatstIngevoerdeBordRonde = 1;
        bond::VoegBordUitslagToe(p.db, {p.sel.HuidigJaar, 1, 1, 1, 1, 2, QStringLiteral("W"), false, false, 1600, 0});
        TExtSpelersUitslagenForm f(p, o.d);
        f.show();
        EXPECT_EQ(f.rating->text(), QStringLiteral("1600"));
        EXPECT_EQ(f.rating->maxLength(), 4);
        f.borden->setCurrentItem(f.borden->topLevelItem(1));
        EXPECT_EQ(f.rating->text(), QString());
        QTest::keyClicks(f.rating, QStringLiteral("175"));
        EXPECT_FALSE(f.Sessie().Borden()[1].rating);
        EXPECT_EQ(f.borden->topLevelItem(1)->text(5), QString());
        QTest::keyClicks(f.rating, QStringLiteral("0"));
        EXPECT_EQ(f.Sessie().Borden()[1].rating, 1750);
        EXPECT_EQ(f.borden->indexOfTopLevelItem(f.borden->currentItem()), 2);
        EXPECT_EQ(f.rating->text(), QString());
        QTest::keyClicks(f.rating, QStringLiteral("18001"));
        EXPECT_EQ(f.Sessie().Borden()[2].rating, 1800);
        EXPECT_EQ(f.Sessie().Borden()[3].rating, std::nullopt);
        EXPECT_EQ(f.rating->text(), QStringLiteral("1")); // board 4 waits for its other digits
        EXPECT_EQ(f.gemiddelde->text(), QStringLiteral("1717"));
        // Emptied: the board loses its rating.
        f.borden->setCurrentItem(f.borden->topLevelItem(2));
        EXPECT_EQ(f.rating->text(), QStringLiteral("1800"));
        EXPECT_EQ(f.rating->selectedText(), QStringLiteral("1800"));
        QTest::keyClick(f.rating, Qt::Key_Backspace);
        EXPECT_FALSE(f.Sessie().Borden()[2].rating);
        // The next round (the changes dropped) starts with an empty box.
        f.borden->setCurrentItem(f.borden->topLevelItem(0));
        EXPECT_EQ(f.rating->text(), QStringLiteral("1600"));
        o.ui.answers = {Answer::No};
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_EQ(f.Sessie().Ronde(), 2);
        EXPECT_EQ(f.rating->text(), QString());
        f.done(QDialog::Rejected);
    }
}

// A rating typed on a stored round's board and not yet on it (three digits) counts as a change: closing
// the dialog asks, and Yes stores it; leaving the match for another round asks too, and No drops it.
TEST(BondsspelersUi, GetypteRatingGaatNietVerloren)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    MaakBondsclub(p);
    ASSERT_TRUE(bond::HerberekenBondsspelers(bond::BondsSpelersVan(p)));
    p.ClubTeamGegevens.Gegevens[1].LaatstIngevoerdeBordRonde = 1;
    bond::VoegBordUitslagToe(p.db, {p.sel.HuidigJaar, 1, 1, 1, 1, 2, QStringLiteral("W"), false, false, 1600, 0});
    {
        TExtSpelersUitslagenForm f(p, o.d);
        f.show();
        f.borden->setCurrentItem(f.borden->topLevelItem(1));
        QTest::keyClicks(f.rating, QStringLiteral("950"));
        o.ui.answers = {Answer::No}; // another round: the typing dropped
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_EQ(f.Sessie().Ronde(), 2);
        EXPECT_TRUE(o.ui.answers.empty()) << "leaving the match asked";
        EXPECT_EQ(o.ui.questionKinds.back(), MessageKind::Warning) << "a warning";
        o.ui.answers = {Answer::No};
        QTest::keyClick(&f, Qt::Key_F7);
        ASSERT_EQ(f.Sessie().Ronde(), 1);
        EXPECT_FALSE(f.Sessie().Borden()[1].rating);

        f.borden->setCurrentItem(f.borden->topLevelItem(1));
        QTest::keyClicks(f.rating, QStringLiteral("950"));
        o.ui.answers = {Answer::Yes, Answer::Yes}; // store; three boards are empty: store anyway
        EXPECT_TRUE(f.close());
        EXPECT_TRUE(o.ui.answers.empty()) << "closing asked";
    }
    const auto rijen = bond::BordenVanWedstrijd(p.db, p.sel.HuidigJaar, 1, 1);
    ASSERT_GE(rijen.size(), 2u);
    EXPECT_EQ(rijen[0].RatingTegenstander, 1600);
    EXPECT_EQ(rijen[1].RatingTegenstander, 950);
}

// The federation teams of a member: a team above the season's number is refused and nothing is stored;
// closing with changes asks first. Each box counts on its own: typed into, closing asks and No stores
// nothing; nothing typed asks nothing.
TEST(BondsspelersUi, TeamsVanEenLid)
{
    AlgemeenOmgeving o(TaalEngels);
    Programma& p = *o.p;
    MaakBondsclub(p);
    const QStringList vakken =
        ElkVakVraagtBijSluiten(o.ui, [&] { return std::make_unique<TWijzigExtSpelerForm>(p, o.d, nullptr, 1); });
    EXPECT_EQ(vakken.size(), 2) << vakken.join(u' ').toStdString();
    EXPECT_EQ(bond::LeesExterneTeams(p.db, 1), (bond::ExterneTeams{1, 1}));
    {
        TWijzigExtSpelerForm niets(p, o.d, nullptr, 1);
        niets.show();
        o.ui.questions.clear();
        niets.reject();
        EXPECT_TRUE(o.ui.questions.empty()) << "nothing typed, and closing asked";
        EXPECT_EQ(niets.result(), QDialog::Rejected);
    }

    TWijzigExtSpelerForm f(p, o.d, nullptr, 1);
    f.show();
    EXPECT_EQ(f.teamBond->text(), QStringLiteral("1"));
    f.teamClub->selectAll();
    QTest::keyClicks(f.teamClub, QStringLiteral("3"));
    f.SlaOpEnSluitAf();
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::WijzigExtSpeler::TeamBuitenBereik) + QStringLiteral(" 2"));
    EXPECT_EQ(bond::LeesExterneTeams(p.db, 1), (bond::ExterneTeams{1, 1}));
    EXPECT_TRUE(f.isVisible());
    f.teamClub->selectAll();
    QTest::keyClicks(f.teamClub, QStringLiteral("2"));
    o.ui.answers = {Answer::Yes};
    f.reject();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(bond::LeesExterneTeams(p.db, 1), (bond::ExterneTeams{1, 2}));
}

// The recalculation's window does its work once shown and closes confirmed; the statistics window then
// shows the player's figures with his own-team percentages (a win with white, a draw with black: 100 and 50).
TEST(BondsspelersUi, HerberekenenEnGegevens)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    MaakBondsclub(p);
    p.ClubTeamGegevens.Gegevens[1].LaatstIngevoerdeBordRonde = 2;
    bond::VoegBordUitslagToe(p.db, {p.sel.HuidigJaar, 1, 1, 1, 1, 2, QStringLiteral("W"), false, false, 0, 0});
    bond::VoegBordUitslagToe(p.db, {p.sel.HuidigJaar, 1, 2, 1, 1, 1, QStringLiteral("Z"), false, false, 0, 0});
    TExtSpelersSorterenForm sorteren(p, o.d);
    EXPECT_EQ(sorteren.exec(), QDialog::Accepted);
    TExtSpelergegevensForm f(p, o.d, nullptr, 1);
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral(" Anna Bakker")));
    EXPECT_EQ(f.Waarde(1), QStringLiteral("1,5")); // the program's decimal comma in Dutch
    EXPECT_EQ(f.Waarde(6), QStringLiteral("1"));
    EXPECT_EQ(f.Waarde(11), QStringLiteral("100"));
    EXPECT_EQ(f.Waarde(12), QStringLiteral("50"));
    TExtSpelergegevensForm geen(p, o.d, nullptr, 2);
    EXPECT_EQ(geen.Waarde(11), QStringLiteral("-"));
}

} // namespace club::test
