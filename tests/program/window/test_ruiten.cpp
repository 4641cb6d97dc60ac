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
#include "program/window/dialoogregister.h"
#include "seasons/seizoen.h"
#include "tournaments/ui/toevoegenform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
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

// What a dialog shows beside its list `lijst`, as one text: what its boxes, labels, ticks and other lists hold.
QString Beeld(QDialog& d, const QWidget* lijst)
{
    QStringList s;
    for (const QWidget* w : d.findChildren<QWidget*>()) {
        if (!w->isVisible() || w == lijst || lijst->isAncestorOf(w))
            continue;
        if (auto* vak = qobject_cast<const QLineEdit*>(w))
            s << vak->text();
        else if (auto* label = qobject_cast<const QLabel*>(w))
            s << label->text();
        else if (auto* box = qobject_cast<const QComboBox*>(w))
            s << box->currentText();
        else if (auto* knop = qobject_cast<const QAbstractButton*>(w); knop && knop->isCheckable())
            s << (knop->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
        else if (auto* v = qobject_cast<const QAbstractItemView*>(w); v && v->model())
            for (int r = 0; r < v->model()->rowCount(); ++r)
                for (int k = 0; k < v->model()->columnCount(); ++k)
                    s << v->model()->index(r, k).data().toString();
    }
    return s.join(u'|');
}

// The kit's lists of a dialog (TMyListView, TMyListBox), in the order it made them.
QList<QAbstractItemView*> KitLijsten(QDialog& d)
{
    QList<QAbstractItemView*> lijsten;
    for (QAbstractItemView* v : d.findChildren<QAbstractItemView*>())
        if (qobject_cast<TMyListView*>(v) || qobject_cast<TMyListBox*>(v))
            lijsten << v;
    return lijsten;
}

// The rows of list `v` chosen, and its current row: "current/chosen,chosen".
QString Stand(QAbstractItemView* v)
{
    QStringList gekozen;
    for (const QModelIndex& i : v->selectionModel()->selectedRows())
        gekozen << QString::number(i.row());
    gekozen.sort();
    return QString::number(v->currentIndex().row()) + u'/' + gekozen.join(u',');
}

// The sweep over the dialogs of `bronnen` (a name, and a maker over the club): each kit list of each dialog, shown
// with two rows or more, gets each of its first rows chosen by the arrow keys in one dialog and by a click on the row
// in another. A list where that changes what the dialog shows beside it has a pane; each row clicked must leave the
// row current and alone chosen, and the dialog showing what it shows for the row reached by keys. What differs is
// wrong, as "dialog list: what"; `gevonden` the lists with a pane, as "dialog list".
QStringList RuitFouten(Ruitclub& club, const std::vector<std::pair<QString, std::function<std::unique_ptr<QDialog>()>>>& bronnen,
                       QStringList& gevonden)
{
    constexpr int MaxRijen = 6;
    QStringList fout;
    const auto open = [&club](const std::function<std::unique_ptr<QDialog>()>& maak) {
        std::unique_ptr<QDialog> d = ToonDialoog(maak());
        club.o.ui.messages.clear();
        return d;
    };
    const auto sluit = [&club](std::unique_ptr<QDialog> d) {
        if (d && d->isVisible())
            SluitZonderVraag(*d);
        club.o.ui.answers.clear();
        club.o.ui.questions.clear();
        club.o.ui.messages.clear();
    };
    for (const auto& [naam, maak] : bronnen) {
        SCOPED_TRACE(naam.toStdString());
        ModaleWachter wachter;
        std::unique_ptr<QDialog> d = open(maak);
        if (!d)
            continue;
        const qsizetype lijsten = KitLijsten(*d).size();
        sluit(std::move(d));
        for (qsizetype i = 0; i < lijsten; ++i) {
            // By keys: Home, then down row by row.
            std::vector<QString> metToetsen, metMuis;
            QString lijstnaam;
            int n = 0;
            QStringList standen;
            if (std::unique_ptr<QDialog> d = open(maak)) {
                QAbstractItemView* l = KitLijsten(*d).value(i);
                n = l && l->isVisible() && l->isEnabled() ? std::min(l->model()->rowCount(), MaxRijen) : 0;
                lijstnaam = l ? l->objectName() : QString();
                if (n >= 2) {
                    l->setFocus();
                    for (int rij = 0; rij < n; ++rij) {
                        QTest::keyClick(l, rij == 0 ? Qt::Key_Home : Qt::Key_Down);
                        metToetsen.push_back(Beeld(*d, l));
                        if (Stand(l) != QStringLiteral("%1/%1").arg(rij))
                            standen << QStringLiteral("row %1 by keys: current/chosen %2").arg(rij).arg(Stand(l));
                    }
                }
                for (const QString& v : club.o.ui.questions)
                    fout << naam + u' ' + lijstnaam + QStringLiteral(": asked ") + v;
                sluit(std::move(d));
            }
            if (n < 2)
                continue;
            // By the mouse: each row after the first, then the first.
            if (std::unique_ptr<QDialog> d = open(maak)) {
                QAbstractItemView* l = KitLijsten(*d).value(i);
                metMuis.resize(n);
                for (int k = 1; k <= n; ++k) {
                    const int rij = k % n;
                    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(rij, 0)).center());
                    metMuis[rij] = Beeld(*d, l);
                    if (Stand(l) != QStringLiteral("%1/%1").arg(rij))
                        standen << QStringLiteral("row %1 clicked: current/chosen %2").arg(rij).arg(Stand(l));
                }
                for (const QString& v : club.o.ui.questions)
                    fout << naam + u' ' + lijstnaam + QStringLiteral(": asked ") + v;
                sluit(std::move(d));
            }
            const bool ruit = std::adjacent_find(metToetsen.begin(), metToetsen.end(), std::not_equal_to<>()) != metToetsen.end()
                || std::adjacent_find(metMuis.begin(), metMuis.end(), std::not_equal_to<>()) != metMuis.end();
            if (!ruit)
                continue;
            const QString wie = naam + u' ' + lijstnaam;
            gevonden << wie;
            for (const QString& s : standen)
                fout << wie + QStringLiteral(": ") + s;
            for (int rij = 0; rij < n; ++rij)
                if (metMuis.size() == size_t(n) && metMuis[rij] != metToetsen[rij]) {
                    const auto zo = std::find(metToetsen.begin(), metToetsen.end(), metMuis[rij]);
                    fout << wie
                            + (zo == metToetsen.end() ? QStringLiteral(": row %1 clicked shows what no row shows by keys").arg(rij)
                                                      : QStringLiteral(": row %1 clicked shows row %2").arg(rij).arg(zo - metToetsen.begin()));
                }
        }
    }
    return fout;
}

// A dialog planted with a pane that follows the current row of its list's selection model and reads the row chosen:
// a click shows the row chosen before.
class GeplanteRuitDialoog : public QDialog {
public:
    GeplanteRuitDialoog()
    {
        auto* lijst = new TMyListView(this);
        lijst->setObjectName(QStringLiteral("MyListView1"));
        lijst->setColumnCount(1);
        for (const char* naam : {"Bakker", "Bos", "de Wit"})
            lijst->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(naam)}));
        auto* ruit = new QLabel(this);
        auto* v = new QVBoxLayout(this);
        v->addWidget(lijst);
        v->addWidget(ruit);
        connect(static_cast<QAbstractItemView*>(lijst)->selectionModel(), &QItemSelectionModel::currentChanged, this, [lijst, ruit] {
            const QList<QTreeWidgetItem*> gekozen = lijst->selectedItems();
            ruit->setText(gekozen.isEmpty() ? QString() : gekozen.front()->text(0));
        });
    }
};

// Every list of the registry's dialogs whose chosen row a pane follows, found without a list, shows in its pane the
// row chosen by a click as the row reached by the keys; among them the lists of the table above. A dialog planted
// with a pane that follows the selection model's current row is named.
TEST(Ruiten, EveryPaneOfTheRegistryShowsTheRowClickedAsTheRowReachedByKeys)
{
    Ruitclub club;
    const DialoogRegister dialogen = ProgrammaDialogen();
    StapLijst stappen;
    std::vector<std::pair<QString, std::function<std::unique_ptr<QDialog>()>>> bronnen;
    for (const QString& klasse : dialogen.Klassen())
        bronnen.emplace_back(klasse, [&dialogen, &stappen, &club, klasse] {
            stappen = {{1, 2, 3}, 0};
            return dialogen.Fabriek(klasse)(DialoogContext{club.p, club.o.d, nullptr, 1, &stappen, nullptr});
        });
    QStringList gevonden;
    EXPECT_EQ(RuitFouten(club, bronnen, gevonden).join(u'\n').toStdString(), "");
    for (const char* lijst : {"TLidmaatschapForm MyListView1", "TLedenToevoegenForm MyListView1", "TTeamIndelingForm MyListView2",
                              "TTeamuitslagenForm MyListView2"})
        EXPECT_TRUE(gevonden.contains(QLatin1String(lijst))) << lijst << " among: " << gevonden.join(QStringLiteral(", ")).toStdString();

    QStringList ook;
    const QStringList geplant =
        RuitFouten(club, {{QStringLiteral("TGeplantForm"), [] { return std::make_unique<GeplanteRuitDialoog>(); }}}, ook);
    EXPECT_EQ(ook, QStringList{QStringLiteral("TGeplantForm MyListView1")});
    EXPECT_FALSE(geplant.isEmpty());
    for (const QString& f : geplant)
        EXPECT_TRUE(f.startsWith(QStringLiteral("TGeplantForm MyListView1: row "))) << f.toStdString();
}

} // namespace
} // namespace club::test::ruiten
