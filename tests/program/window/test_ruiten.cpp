// Every list whose chosen row a pane or editor beside it follows, driven as the user drives it: rows
// clicked with the mouse on the list's own rows, and the arrow keys. After each the list's current row
// is the one chosen, it alone is chosen, and the pane shows that row (a click showed the row chosen
// before: Qt makes the row under the mouse current before it selects it, and the pane read the list in
// between). A date that does not read, typed for the period shown, keeps the player shown and chosen when
// another is clicked, and a date that reads lands on the player shown, not on the one clicked.
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "vensterhulp.h"

#include "app/state/programma.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/mycontrols.h"
#include "federation/teamresults/ui/teamuitslagenform.h"
#include "federation/teams/ui/teamindelingform.h"
#include "members/tabellen/lidmschp.h"
#include "members/ui/lidmaatschapform.h"
#include "members/ui/lidtoevoegenform.h"
#include "platform/format.h"
#include "seasons/seizoen.h"
#include "tournaments/ui/toevoegenform.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// Its own namespace: the test program is built in batches of sources, beside the ways-out table.
namespace club::test::ruiten {
namespace {

// Members 1 to 4, each with a membership that begins in another year (member 4 with three), persons 7 to 9
// who are no members yet, an open tournament, and the federation's poule 1 of four teams whose two
// matches of round 1 are played on different days.
struct Ruitclub {
    AlgemeenOmgeving o;
    Programma& p = *o.p;

    Ruitclub()
    {
        o.bondsPoule();
        ClubBouwer(p.db, p.sel.HuidigJaar).samen([](ClubBouwer& c) {
            c.competities(2).competitie(1, CompetitieInstellingen(QStringLiteral("Interne")));
            c.competitie(2, CompetitieInstellingen(QStringLiteral("Open"), PuntenSysteem::Zwitsers, IndelingsMethode::Ranglijst,
                                                   SoortCompetitie::OpenToernooi));
            for (int n = 1; n <= 4; ++n)
                c.speler(n, QStringLiteral("Voornaam%1").arg(n), QStringLiteral("Speler%1").arg(n), {.speeltIntern = true})
                    .lidmaatschap(n, QDate(2016 + n, 1, 1), QDate(2016 + n, 12, 31));
            c.lidmaatschap(4, QDate(2021, 6, 1), QDate(2022, 5, 31)).lidmaatschap(4, QDate(2023, 1, 1));
            for (int n = 7; n <= 9; ++n)
                c.persoon({.nummer = n, .voornaam = QStringLiteral("Nieuw%1").arg(n), .naam = QStringLiteral("Persoon%1").arg(n)});
            for (int t = 1; t <= 4; ++t)
                c.bondsTeam(10 + t, QStringLiteral("Team %1").arg(t), 1);
            c.teamWedstrijd(1, 1, 11, 12, QDate(2024, 9, 1)).teamWedstrijd(1, 1, 13, 14, QDate(2024, 9, 15));
        });
        o.leesSeizoen();
    }
};

template <class D>
D& Als(QDialog& d)
{
    return static_cast<D&>(d);
}

// A list whose chosen row a pane follows: what the pane shows, and what it shows for row `rij`.
struct Ruit {
    const char* naam;
    std::function<std::unique_ptr<QDialog>(Ruitclub&)> maak;
    std::function<TMyListView*(QDialog&)> lijst;
    std::function<QString(QDialog&)> toont;
    std::function<QString(QDialog&, int)> hoort;
};

QString Tekst(QTreeWidget* l, int rij, int kolom)
{
    return l->topLevelItem(rij)->text(kolom);
}

// The membership periods of the player of row `rij`, as the periods list shows them.
QString PeriodenVan(Ruitclub& c, TMyListView* spelers, int rij)
{
    QStringList s;
    for (const Periode& per : LeesPerioden(c.p.db, spelers->topLevelItem(rij)->data(0, Qt::UserRole).toInt()))
        s << FormatDate(per.begin, c.p.Formaatinstellingen);
    return s.join(u',');
}

QString PeriodenGetoond(TLidmaatschapForm& f)
{
    QStringList s;
    for (int i = 0; i < f.periodeLijst->topLevelItemCount(); ++i)
        s << Tekst(f.periodeLijst, i, 0);
    return s.join(u',');
}

std::vector<Ruit> Ruiten(Ruitclub& c)
{
    return {
        {"membership periods: the players",
         [](Ruitclub& c) { return std::make_unique<TLidmaatschapForm>(c.p, c.o.d); },
         [](QDialog& d) { return Als<TLidmaatschapForm>(d).spelerLijst; },
         [](QDialog& d) { return PeriodenGetoond(Als<TLidmaatschapForm>(d)) + u'|' + Als<TLidmaatschapForm>(d).beginVak->text(); },
         [&c](QDialog& d, int rij) {
             const QString perioden = PeriodenVan(c, Als<TLidmaatschapForm>(d).spelerLijst, rij);
             return perioden + u'|' + perioden.section(u',', -1);
         }},
        {"membership periods: the periods of a player",
         [](Ruitclub& c) {
             auto f = std::make_unique<TLidmaatschapForm>(c.p, c.o.d);
             // Member 4, the one with three periods.
             for (int i = 0; i < f->spelerLijst->topLevelItemCount(); ++i)
                 if (f->spelerLijst->topLevelItem(i)->data(0, Qt::UserRole).toInt() == 4)
                     f->spelerLijst->setCurrentItem(f->spelerLijst->topLevelItem(i));
             return f;
         },
         [](QDialog& d) { return Als<TLidmaatschapForm>(d).periodeLijst; },
         [](QDialog& d) { return Als<TLidmaatschapForm>(d).beginVak->text() + u'|' + Als<TLidmaatschapForm>(d).eindVak->text(); },
         [](QDialog& d, int rij) {
             auto& f = Als<TLidmaatschapForm>(d);
             return Tekst(f.periodeLijst, rij, 0) + u'|' + Tekst(f.periodeLijst, rij, 1);
         }},
        {"member add: the persons",
         [](Ruitclub& c) { return std::make_unique<TLedenToevoegenForm>(c.p, c.o.d); },
         [](QDialog& d) { return Als<TLedenToevoegenForm>(d).personenLijst; },
         [](QDialog& d) { return Als<TLedenToevoegenForm>(d).naamLabel->text(); },
         [](QDialog& d, int rij) {
             auto* l = Als<TLedenToevoegenForm>(d).personenLijst;
             return Tekst(l, rij, 0) + u' ' + Tekst(l, rij, 1);
         }},
        {"tournament players add: the persons",
         [](Ruitclub& c) {
             c.p.sel.HuidigeGroep = 2;
             return std::make_unique<TToernooiSpelersToevoegenForm>(c.p, c.o.d);
         },
         [](QDialog& d) { return Als<TToernooiSpelersToevoegenForm>(d).personenLijst; },
         [](QDialog& d) { return Als<TToernooiSpelersToevoegenForm>(d).naamLabel->text(); },
         [](QDialog& d, int rij) {
             auto* l = Als<TToernooiSpelersToevoegenForm>(d).personenLijst;
             return Tekst(l, rij, 0) + u' ' + Tekst(l, rij, 1);
         }},
        {"team pairing: the matches",
         [](Ruitclub& c) { return std::make_unique<TTeamIndelingForm>(c.p, c.o.d); },
         [](QDialog& d) { return Als<TTeamIndelingForm>(d).wedstrijden; },
         [](QDialog& d) { return Als<TTeamIndelingForm>(d).Datum->Veld->text(); },
         [](QDialog& d, int rij) { return Tekst(Als<TTeamIndelingForm>(d).wedstrijden, rij, 0); }},
        {"team results: the matches",
         [](Ruitclub& c) { return std::make_unique<TTeamuitslagenForm>(c.p, c.o.d, nullptr); },
         [](QDialog& d) { return Als<TTeamuitslagenForm>(d).Wedstrijden; },
         [](QDialog& d) { return Als<TTeamuitslagenForm>(d).Datum->Veld->text(); },
         [](QDialog& d, int rij) { return Tekst(Als<TTeamuitslagenForm>(d).Wedstrijden, rij, 0); }},
    };
}

void Klik(QTreeWidget* l, int rij, Qt::KeyboardModifiers toetsen = {})
{
    QTest::mouseClick(l->viewport(), Qt::LeftButton, toetsen, l->visualItemRect(l->topLevelItem(rij)).center());
}

std::vector<int> Gekozen(QTreeWidget* l)
{
    std::vector<int> rijen;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->isSelected())
            rijen.push_back(i);
    return rijen;
}

TEST(Ruiten, APaneShowsTheRowChosenByMouseAndByKeys)
{
    Ruitclub club;
    for (const Ruit& r : Ruiten(club)) {
        SCOPED_TRACE(r.naam);
        std::unique_ptr<QDialog> d = r.maak(club);
        d->show();
        TMyListView* l = r.lijst(*d);
        const int n = l->topLevelItemCount();
        ASSERT_GE(n, 2) << "rows to choose from";
        const auto kijk = [&](int rij, const char* hoe) {
            SCOPED_TRACE(std::string(hoe) + " row " + std::to_string(rij));
            EXPECT_EQ(l->indexOfTopLevelItem(l->currentItem()), rij);
            EXPECT_EQ(Gekozen(l), std::vector<int>{rij});
            EXPECT_EQ(r.toont(*d), r.hoort(*d, rij));
        };
        // By mouse: each row away from the one shown, and back.
        const int begin = l->indexOfTopLevelItem(l->currentItem());
        std::vector<int> rijen;
        for (int i = 0; i < n; ++i)
            if (i != begin)
                rijen.push_back(i);
        rijen.push_back(begin);
        for (int rij : rijen) {
            Klik(l, rij);
            kijk(rij, "clicked");
        }
        // By keys: down to the last row and up to the first.
        l->setFocus();
        for (int rij = begin + 1; rij < n; ++rij) {
            QTest::keyClick(l, Qt::Key_Down);
            kijk(rij, "down to");
        }
        for (int rij = n - 2; rij >= 0; --rij) {
            QTest::keyClick(l, Qt::Key_Up);
            kijk(rij, "up to");
        }
        EXPECT_TRUE(club.o.ui.messages.empty());
        EXPECT_TRUE(club.o.ui.questions.empty());
        d->done(QDialog::Rejected);
    }
}

TEST(Ruiten, ADateTypedForThePeriodShownStaysWithThePlayerShown)
{
    Ruitclub club;
    TLidmaatschapForm f(club.p, club.o.d);
    f.show();
    TMyListView* spelers = f.spelerLijst;
    KiesRij(spelers, 0);
    const int eerste = f.Speler();
    const QString perioden = PeriodenGetoond(f);

    // An end date that does not read: told once, and the player, his periods and the date stay.
    f.eindVak->setFocus();
    f.eindVak->selectAll();
    QTest::keyClicks(f.eindVak, QStringLiteral("31-13-2019"));
    Klik(spelers, 1);
    EXPECT_EQ(club.o.ui.messages.size(), 1u);
    EXPECT_EQ(f.Speler(), eerste);
    EXPECT_EQ(spelers->indexOfTopLevelItem(spelers->currentItem()), 0);
    EXPECT_EQ(Gekozen(spelers), std::vector<int>{0});
    EXPECT_EQ(PeriodenGetoond(f), perioden);
    EXPECT_EQ(f.eindVak->text(), QStringLiteral("31-13-2019"));
    // Nor by keys.
    spelers->setFocus();
    QTest::keyClick(spelers, Qt::Key_Down);
    EXPECT_EQ(f.Speler(), eerste);
    EXPECT_EQ(Gekozen(spelers), std::vector<int>{0});
    EXPECT_EQ(f.eindVak->text(), QStringLiteral("31-13-2019"));
    EXPECT_EQ(club.o.ui.messages.size(), 1u) << "told once";

    // Put right, it goes to the player shown; then the one clicked is shown.
    f.eindVak->setFocus();
    f.eindVak->selectAll();
    QTest::keyClicks(f.eindVak, QStringLiteral("30-06-2019"));
    Klik(spelers, 1);
    EXPECT_EQ(club.o.ui.messages.size(), 1u);
    EXPECT_EQ(spelers->indexOfTopLevelItem(spelers->currentItem()), 1);
    EXPECT_NE(f.Speler(), eerste);
    EXPECT_EQ(PeriodenGetoond(f), PeriodenVan(club, spelers, 1));
    const auto laatsteEinde = [&] { return Tekst(f.periodeLijst, f.periodeLijst->topLevelItemCount() - 1, 1); };
    EXPECT_NE(laatsteEinde(), QStringLiteral("30-06-2019"));
    Klik(spelers, 0);
    EXPECT_EQ(f.Speler(), eerste);
    EXPECT_EQ(laatsteEinde(), QStringLiteral("30-06-2019"));
    EXPECT_EQ(club.o.ui.messages.size(), 1u);
    SluitZonderVraag(f);
}

} // namespace
} // namespace club::test::ruiten
