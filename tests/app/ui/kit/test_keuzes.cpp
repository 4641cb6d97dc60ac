// The kit's competition chooser and date field as a dialog uses them: the competition comes from
// the item's data whatever line it stands on, and the date field reads and writes one format and
// opens its calendar on the field's date; a dialog steps through the chooser's competitions and no further.
// Every date box shows its whole date.
#include "afgekapt.h"
#include "kithulp.h"
#include "app/records/competitiegeg.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/navigatietoetsen.h"
#include "app/ui/kit/veldbesturing.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace club;

namespace {

TCompetitiegeg Competities()
{
    TCompetitiegeg c;
    c.Gegevens[1].CompetitieNaam = QStringLiteral("Interne");
    c.Gegevens[2].CompetitieNaam = QStringLiteral("Snelschaak");
    c.Gegevens[3].CompetitieNaam = QStringLiteral("Jeugd");
    return c;
}

TEST(KitChoosers, TheCompetitionComesFromTheItemDataNeverFromTheLine)
{
    TCompetitieKeuze k;
    std::vector<int> gekozen;
    QObject::connect(&k, &TCompetitieKeuze::Gekozen, [&](int g) { gekozen.push_back(g); });

    // With a first line for every competition each competition stands one line lower.
    k.Vul(Competities(), 3, 2, QStringLiteral("Alle competities"));
    ASSERT_EQ(k.count(), 4);
    EXPECT_EQ(k.itemText(0), QStringLiteral("0     Alle competities"));
    EXPECT_EQ(k.itemText(3), QStringLiteral("3     Jeugd"));
    EXPECT_EQ(k.currentIndex(), 2);
    EXPECT_EQ(k.Groep(), 2);
    EXPECT_EQ(k.Groep(0), 0);
    EXPECT_EQ(k.Groep(4), std::nullopt);
    k.activated(3);
    EXPECT_EQ(gekozen, std::vector<int>{3});

    // A line whose text starts otherwise (a name that is a number) still gives its own number.
    TCompetitiegeg c = Competities();
    c.Gegevens[1].CompetitieNaam = QStringLiteral("2024");
    k.Vul(c, 2, 9);
    EXPECT_EQ(k.currentIndex(), -1); // no such competition: nothing chosen
    EXPECT_TRUE(k.Kies(1));
    EXPECT_EQ(k.Groep(), 1);
    EXPECT_FALSE(k.Kies(3));
    EXPECT_EQ(k.Groep(), 1);
}

// A choice box tells a choice only when the user chose another line than the one it showed, in its list, with a
// key, by typing or with the wheel; the line shown chosen once more is no choice, so that a dialog reads nothing again over
// what was typed for it (the results entry threw a round's typed results away so). The competition chooser says
// the same of its competitions.
TEST(KitChoosers, TheLineShownChosenOnceMoreIsNoChoice)
{
    using Weg = std::function<void(TCompetitieKeuze&)>;
    const auto lijst = [](std::vector<int> toetsen) {
        return [toetsen](TCompetitieKeuze& k) {
            k.showPopup();
            for (int t : toetsen)
                QTest::keyClick(k.view(), Qt::Key(t));
        };
    };
    const auto wiel = [](int stap) {
        return [stap](TCompetitieKeuze& k) {
            QWheelEvent e(QPointF(5, 5), k.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, stap), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(&k, &e);
        };
    };
    const struct {
        const char* naam;
        Weg kies;
        int gekozen; // the competition chosen; 0: none
    } gevallen[] = {
        {"list, the line shown", lijst({Qt::Key_Return}), 0},
        {"list, the next line", lijst({Qt::Key_Down, Qt::Key_Return}), 3},
        {"key, the first line", [](TCompetitieKeuze& k) { QTest::keyClick(&k, Qt::Key_Home); }, 1},
        {"key, the line below", [](TCompetitieKeuze& k) { QTest::keyClick(&k, Qt::Key_Down); }, 3},
        {"wheel, the line above", wiel(120), 1},
        {"typed, another line", [](TCompetitieKeuze& k) { test::typ(&k, QStringLiteral("3")); }, 3},
        {"typed in its list, then Enter",
         [](TCompetitieKeuze& k) {
             k.showPopup();
             test::typ(k.view(), QStringLiteral("1"));
             QTest::keyClick(k.view(), Qt::Key_Return);
         },
         1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QWidget venster;
        auto* k = new TCompetitieKeuze(&venster);
        k->Vul(Competities(), 3, 2);
        venster.show();
        std::vector<int> andere, gekozen;
        int geactiveerd = 0;
        QObject::connect(k, &QComboBox::activated, [&] { ++geactiveerd; });
        QObject::connect(k, &TMyComboBox::AnderGekozen, [&](int i) { andere.push_back(i); });
        QObject::connect(k, &TCompetitieKeuze::Gekozen, [&](int groep) { gekozen.push_back(groep); });
        g.kies(*k);
        EXPECT_EQ(geactiveerd, 1) << "the user chose a line";
        EXPECT_EQ(gekozen, g.gekozen ? std::vector<int>{g.gekozen} : std::vector<int>{});
        EXPECT_EQ(andere, g.gekozen ? std::vector<int>{g.gekozen - 1} : std::vector<int>{});
        // The line shown once more after a choice: no choice.
        if (g.gekozen) {
            lijst({Qt::Key_Return})(*k);
            EXPECT_EQ(gekozen.size(), 1u);
        }
    }
}

// The previous and next competition of a dialog: the competitions its chooser offers and no further
// ("every competition" too where the chooser has it), by the buttons and by F5 and F6 alike.
TEST(KitChoosers, CompetitionStepsStayWithinTheChooser)
{
    TCompetitieKeuze k;
    int getoond = 1;
    std::vector<int> gekozen;
    const CompetitieStap stap(&k, [&] { return getoond; }, [&](int g) {
        gekozen.push_back(g);
        getoond = g;
    });
    QPushButton vorige, volgende;
    stap.Verbind(&vorige, &volgende);

    k.Vul(Competities(), 3, getoond, QStringLiteral("Alle competities"));
    vorige.click();
    vorige.click(); // before "every competition" there is none
    volgende.click();
    volgende.click();
    volgende.click();
    volgende.click(); // after the last neither
    EXPECT_EQ(gekozen, (std::vector<int>{0, 1, 2, 3}));

    gekozen.clear();
    k.Vul(Competities(), 2, getoond);
    getoond = 1;
    stap.Vorige(); // without the line for every competition, 1 is the first
    getoond = 0;   // a dialog that shows none yet steps to the first
    stap.Volgende();
    EXPECT_EQ(gekozen, std::vector<int>{1});

    const auto toets = [&](Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) {
        const QKeyEvent e(QEvent::KeyPress, key, m);
        return stap.Toets(NavigatieStap(&e));
    };
    EXPECT_TRUE(toets(Qt::Key_F6));
    EXPECT_TRUE(toets(Qt::Key_5, Qt::KeypadModifier));
    EXPECT_FALSE(toets(Qt::Key_F7));
    EXPECT_FALSE(toets(Qt::Key_5));
    EXPECT_EQ(gekozen, (std::vector<int>{1, 2, 1}));
    // With the cycles or rounds: F7 and F8 go to them, F5 and F6 still step the competitions.
    std::string stappen;
    const auto lijstToets = [&](Qt::Key key) {
        const QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        return stap.Toets(&e, [&] { stappen += '<'; }, [&] { stappen += '>'; });
    };
    EXPECT_TRUE(lijstToets(Qt::Key_F8));
    EXPECT_TRUE(lijstToets(Qt::Key_F7));
    EXPECT_TRUE(lijstToets(Qt::Key_F6));
    EXPECT_FALSE(lijstToets(Qt::Key_F9));
    EXPECT_EQ(stappen, "><");
    EXPECT_EQ(gekozen, (std::vector<int>{1, 2, 1, 2}));

    // Not made for a dialog: nothing happens.
    CompetitieStap leeg;
    leeg.Volgende();
}

TEST(KitChoosers, TheDateFieldReadsWritesAndOpensItsCalendar)
{
    QWidget w;
    FormatSettings fmt;
    const QDate vandaag(2024, 10, 1);
    TDatumVeld d(&w, fmt, vandaag, 1, 4);
    EXPECT_EQ(d.Veld->objectName(), QStringLiteral("Edit1"));
    EXPECT_EQ(d.Knop->objectName(), QStringLiteral("BitBtn4"));
    EXPECT_EQ(d.Kalender->objectName(), QStringLiteral("MonthCalendar1"));
    EXPECT_TRUE(d.Kalender->isHidden());

    EXPECT_EQ(d.Datum(), QDate()); // empty
    d.Veld->setText(QStringLiteral("5-11-2024"));
    EXPECT_EQ(d.Datum(), QDate(2024, 11, 5));
    d.Knop->click();
    EXPECT_FALSE(d.Kalender->isHidden());
    EXPECT_EQ(d.Kalender->selectedDate(), QDate(2024, 11, 5));
    d.Knop->click();
    EXPECT_TRUE(d.Kalender->isHidden());

    d.Veld->setText(QStringLiteral("31-02-2024"));
    EXPECT_EQ(d.Datum(), std::nullopt);
    d.Knop->click();
    EXPECT_EQ(d.Kalender->selectedDate(), vandaag); // no date in the field: today

    std::vector<QDate> gekozen;
    QObject::connect(&d, &TDatumVeld::Gekozen, [&](QDate g) { gekozen.push_back(g); });
    d.Kalender->activated(QDate(2024, 12, 24));
    EXPECT_EQ(d.Veld->text(), QStringLiteral("24-12-2024"));
    EXPECT_TRUE(d.Kalender->isHidden());
    EXPECT_EQ(gekozen, std::vector<QDate>{QDate(2024, 12, 24)});
    d.ZetDatum(QDate());
    EXPECT_TRUE(d.Veld->text().isEmpty());
}

// The field's own box, a box the dialog made (given a maximum narrower than a date) and a described date
// field's box, in a row short of room: each shows its whole date, also after its font grew.
TEST(KitChoosers, EveryDateBoxShowsItsWholeDate)
{
    QWidget w;
    auto* rij = new QHBoxLayout(&w);
    FormatSettings fmt;
    TDatumVeld eigen(&w, fmt, QDate(2024, 10, 1), 1, 4);
    auto* gemaakt = new QLineEdit(&w);
    gemaakt->setMaximumWidth(30);
    TDatumVeld over(gemaakt, new QPushButton(&w), new QCalendarWidget(&w), fmt, QDate(2024, 10, 1));
    auto* beschreven = new QLineEdit(&w);
    BeperkInvoer(beschreven, FieldKind::Date, {}, 0);
    rij->addWidget(eigen.Veld);
    rij->addWidget(gemaakt);
    rij->addWidget(beschreven);
    rij->addWidget(new QLabel(QString(80, QLatin1Char('x'))), 1);
    for (QLineEdit* vak : {eigen.Veld, gemaakt, beschreven})
        vak->setText(QStringLiteral("30-12-2026"));
    w.resize(50, 40);
    w.show();
    QApplication::processEvents();
    const auto heel = [&](const char* geval) {
        for (QLineEdit* vak : {eigen.Veld, gemaakt, beschreven})
            EXPECT_EQ(test::VakTekort(*vak), 0) << geval << ": " << vak->objectName().toStdString() << " " << vak->width();
    };
    heel("as made");
    QFont groot = w.font();
    groot.setPointSize(groot.pointSize() * 2);
    w.setFont(groot);
    QApplication::processEvents();
    heel("a larger font");
}

} // namespace
