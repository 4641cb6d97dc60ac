// The small helpers of every dialog: its messages by number at its place in the text table, the row a
// list command acts on, a control by its name and how a date is typed.
#include "app/state/programma.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "database/schema.h"
#include "testsupport.h"
#include "proefsleutels.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace club;

TEST(KitFormberichten, AMessageIsReadAtTheDialogsPlaceAndShownOrAsked)
{
    test::ScriptedUi ui;
    QTemporaryDir dir;
    Programma p{TProgramma::Schaken, ui};
    p.db.open(dir.filePath(QStringLiteral("t.sqlite")));
    schema::CreateSchema(p.db);
    p.sel.HuidigeTaal = 1;
    for (const auto& [prog, tekst] : {std::pair{2, "Kopiëren mislukt:"}, std::pair{3, "elders"}})
        p.db.insertRow(QStringLiteral("Teksten"), {{"Taal", 1}, {"Hoofdmenu", 1}, {"Menu", 1}, {"Submenu", 1},
                                                   {"Prog", prog}, {"SoortTekstItem", 11}, {"VolgNr", 4},
                                                   {"Tekst", QString::fromUtf8(tekst)}});
    const Formberichten bericht(p);
    const tekst::Bericht mislukt = test::ProefBericht(1, 1, 1, 2, 4);
    EXPECT_EQ(bericht(mislukt), QStringLiteral("Kopiëren mislukt:"));
    bericht.Meld(MessageKind::Error, mislukt, QStringLiteral("/tmp/a.txt"));
    bericht.Meld(MessageKind::Information, mislukt);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0], (std::pair{MessageKind::Error, QStringLiteral("Kopiëren mislukt: /tmp/a.txt")}));
    EXPECT_EQ(ui.messages[1].second, QStringLiteral("Kopiëren mislukt:"));
    ui.answers = {Answer::Yes, Answer::No};
    EXPECT_TRUE(bericht.Bevestigd(MessageKind::Warning, mislukt));
    EXPECT_FALSE(bericht.Bevestigd(MessageKind::Warning, mislukt));
    EXPECT_EQ(ui.questions, (std::vector<QString>{bericht(mislukt), bericht(mislukt)}));
}

// The row a command acts on, and the rows "delete" or "add" act on: the chosen rows in list order, the
// current row alone when none is chosen, nothing in an empty list.
TEST(KitGekozenRij, TheChosenRowsOrTheCurrentOne)
{
    QTreeWidget lijst;
    lijst.setSelectionMode(QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(GekozenRij(&lijst), nullptr);
    EXPECT_EQ(GekozenNummer(&lijst, -1), -1);
    EXPECT_EQ(GekozenPositie(&lijst), -1);
    EXPECT_TRUE(GekozenNummers(&lijst).empty());
    for (int nummer : {30, 10, 20}) {
        auto* item = new QTreeWidgetItem(&lijst, {QString::number(nummer)});
        item->setData(0, Qt::UserRole, nummer);
    }
    lijst.setCurrentItem(lijst.topLevelItem(1), 0, QItemSelectionModel::NoUpdate);
    lijst.clearSelection();
    EXPECT_EQ(GekozenNummer(&lijst), 10) << "the current row when none is chosen";
    EXPECT_EQ(GekozenNummers(&lijst), std::vector<int>{10});
    EXPECT_EQ(GekozenPositie(&lijst), 1);
    EXPECT_TRUE(GekozenPosities(&lijst).empty());

    lijst.topLevelItem(2)->setSelected(true);
    lijst.topLevelItem(0)->setSelected(true);
    EXPECT_EQ(GekozenNummer(&lijst), 30) << "the current row is not chosen: the first chosen";
    EXPECT_EQ(GekozenNummers(&lijst), (std::vector<int>{30, 20})) << "in list order";
    EXPECT_EQ(GekozenPosities(&lijst), (std::vector<int>{0, 2}));
    EXPECT_EQ(GekozenPositie(&lijst), 0);
    lijst.topLevelItem(1)->setSelected(true);
    EXPECT_EQ(GekozenNummer(&lijst), 10) << "the current row, chosen";
}

TEST(KitBenoemd, AControlByItsNameOrAFaultOfTheDialog)
{
    QWidget dialoog;
    dialoog.setObjectName(QStringLiteral("ProefForm"));
    auto* label = new QLabel(&dialoog);
    label->setObjectName(QStringLiteral("Label2"));
    EXPECT_EQ(Benoemd<QLabel>(dialoog, QStringLiteral("Label2")), label);
    EXPECT_THROW(Benoemd<QLabel>(dialoog, QStringLiteral("Label3")), std::logic_error);
    EXPECT_THROW(Benoemd<QTreeWidget>(dialoog, QStringLiteral("Label2")), std::logic_error) << "of another kind";
}

// One text for how a date is typed, in the program's language, wherever a date is refused.
TEST(KitDatumVorm, TheProgramsDateFormatInItsLanguage)
{
    FormatSettings fs;
    EXPECT_EQ(DatumVorm(fs, 1), QStringLiteral("(dd-mm-jjjj)"));
    EXPECT_EQ(DatumVorm(fs, 2), QStringLiteral("(dd-mm-yyyy)"));
}

// A small dialog keeps its title whole in the title bar, in either language and after the title changes
// (the participant editor's "Wijzig gegevens interne leden" was cut off); a fixed width stays as it is.
TEST(KitTitelPast, AWindowIsWideEnoughForItsTitle)
{
    QDialog d;
    d.setWindowTitle(QStringLiteral("Wijzig gegevens interne leden"));
    TitelPast(&d);
    TitelPast(&d); // once is enough, twice does no harm
    EXPECT_GE(d.minimumWidth(), TitelBreedte(&d, d.windowTitle()));
    EXPECT_GT(TitelBreedte(&d, d.windowTitle()), d.fontMetrics().horizontalAdvance(d.windowTitle()));
    d.setWindowTitle(QStringLiteral("Change internal member data  Season 2024-2025"));
    EXPECT_GE(d.minimumWidth(), TitelBreedte(&d, d.windowTitle()));

    QDialog vast;
    vast.setFixedSize(200, 100);
    vast.setWindowTitle(d.windowTitle());
    TitelPast(&vast);
    EXPECT_EQ(vast.minimumWidth(), 200);
}

// The title's width replaces the layout's own minimum, so it must never be less than the controls need
// (the members' add dialog opened narrower than its boxes and cut "Senior member" to "Seni").
TEST(KitTitelPast, AWindowIsNeverNarrowerThanItsControls)
{
    QDialog d;
    auto* indeling = new QHBoxLayout(&d);
    for (int i = 0; i < 6; ++i)
        indeling->addWidget(new QLabel(QStringLiteral("Senior member with a long name %1").arg(i)));
    d.setWindowTitle(QStringLiteral("Add"));
    TitelPast(&d);
    d.show();
    EXPECT_GE(d.minimumWidth(), indeling->totalMinimumSize().width());
    EXPECT_GE(d.width(), indeling->totalMinimumSize().width());
    // A control that grows once the window is shown (a list refilled with a longer name) widens the window
    // with it: nothing reaches beyond the window's edge.
    auto* lijst = new QLabel(QStringLiteral("Kort"));
    indeling->addWidget(lijst);
    QApplication::processEvents();
    lijst->setMinimumWidth(d.width() + 200);
    QApplication::processEvents();
    EXPECT_GE(d.minimumWidth(), indeling->totalMinimumSize().width());
    EXPECT_GE(d.width(), indeling->totalMinimumSize().width());
    EXPECT_LE(lijst->geometry().right(), d.width());
}
