// The general settings dialog in the main window: its menu item and tool button work, the language
// combo changes the window's menus and caption at once and cancel changes them back, and the window
// asks the season choice with its dialog.
#include "vensterhulp.h"

#include "app/state/hoofdvenster.h"
#include "app/state/programma.h"
#include "program/shell/ui/algemeenform.h"
#include "seasons/poorten.h"
#include "seasons/ui/kopieerjaarform.h"
#include "program/window/hoofdform.h"
#include "app/ui/kit/helpvenster.h"
#include "app/ui/kit/mycontrols.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace club::test {

namespace {

// The captions of the main menu's first items, in the language of `taal` as shipped.
QStringList VerwachteMenus(int taal)
{
    return {Verwacht({1, 0, 0, 0, 0, 0}, taal).tekst, Verwacht({1, 1, 0, 0, 0, 0}, taal).tekst,
            Verwacht({2, 0, 0, 0, 0, 0}, taal).tekst};
}

QStringList Menus(const THoofdform& v)
{
    return {v.MenuItem(QStringLiteral("Bestand1"))->text(), v.MenuItem(QStringLiteral("Algemeen1"))->text(),
            v.MenuItem(QStringLiteral("Leden1"))->text()};
}

// Answers No to every message box a question shows while it lives, as the user who closes without
// saving, and keeps their texts.
class NeeOpVragen {
public:
    NeeOpVragen()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->button(QMessageBox::No))
                return;
            vragen << box->text();
            box->button(QMessageBox::No)->click();
        });
        timer_.start();
    }
    QStringList vragen;

private:
    QTimer timer_;
};

} // namespace

TEST(AlgemeenuiVenster, SettingsItemAndToolButtonOpenTheDialog)
{
    Installatie installatie;
    auto venster = StartVenster(TProgramma::Schaken);
    QAction* item = venster->MenuItem(QStringLiteral("Algemeen1"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(venster->Knop(14)->isEnabled());

    ModaleWachter wachter;
    item->trigger();
    venster->Knop(14)->click();
    ASSERT_EQ(wachter.gezien.size(), 2) << wachter.gezien.join(QStringLiteral(" | ")).toStdString();
    for (const QString& gezien : wachter.gezien)
        EXPECT_TRUE(gezien.startsWith(QStringLiteral("club::TAlgemeenForm"))) << gezien.toStdString();
}

TEST(AlgemeenuiVenster, LanguageComboSwitchesTheMenusAtOnceAndCancelSwitchesBack)
{
    Installatie installatie;
    auto venster = StartVenster(TProgramma::Schaken);
    Programma& p = venster->programma();
    ASSERT_EQ(p.sel.HuidigeTaal, TaalNederlands);
    ASSERT_EQ(Menus(*venster), VerwachteMenus(TaalNederlands));
    const QString titelNl = venster->windowTitle();
    // What the status bar and the help window say follows the language as the menus do: the status
    // text left by the obligations run, with its figures, and the words and page of the help.
    const auto status = [](int taal) { return Verwacht({5, 1, 7, 0, 12, 2}, taal).tekst.arg(12).arg(9).arg(9); };
    const auto trefwoord = [](int taal) { return Verwacht({7, 1, 0, 0, 1, 1}, taal).tekst; };
    venster->resize(1024, 700);
    venster->show();
    venster->gebruiker().status(status(TaalNederlands));
    venster->ToonHelp(HelpInhoud);
    auto* help = venster->findChild<HelpVenster*>();
    ASSERT_NE(help, nullptr);
    const auto helpTaal = [help] { return help->Pagina().contains(QStringLiteral("/nl/")) ? TaalNederlands : TaalEngels; };
    const auto leest = [&](int taal) {
        QApplication::processEvents();
        EXPECT_EQ(venster->Paneel(0)->text(), status(taal));
        EXPECT_EQ(ZonderAmpersand(help->findChild<QLabel*>(QStringLiteral("Label1"))->text()), trefwoord(taal));
        EXPECT_EQ(helpTaal(), taal) << help->Pagina().toStdString();
        // Whole in its panel in either language.
        QLabel* paneel = venster->Paneel(0);
        EXPECT_GE(paneel->width(), paneel->QLabel::sizeHint().width()) << paneel->text().toStdString();
    };
    leest(TaalNederlands);

    for (bool sluitknop : {false, true}) {
        SCOPED_TRACE(sluitknop ? "close box" : "cancel");
        const DialoogFabriek maak = ProgrammaDialogen().Fabriek(QStringLiteral("TAlgemeenForm"));
        ASSERT_TRUE(maak);
        std::unique_ptr<QDialog> dlg = maak(DialoogContext{p, *venster, venster.get(), 0});
        auto* f = qobject_cast<TAlgemeenForm*>(dlg.get());
        ASSERT_NE(f, nullptr);
        f->show();
        {
            // A text import on the way closes itself; any other window would be a fault.
            ModaleWachter wachter;
            f->taalKeuze->setCurrentIndex(TaalEngels);
            EXPECT_TRUE(wachter.gezien.isEmpty()) << wachter.gezien.join(QStringLiteral(" | ")).toStdString();
        }
        EXPECT_EQ(p.sel.HuidigeTaal, TaalEngels);
        EXPECT_EQ(Menus(*venster), VerwachteMenus(TaalEngels));
        EXPECT_EQ(venster->windowTitle(), TitelTekst(p));
        EXPECT_NE(venster->windowTitle(), titelNl);
        EXPECT_EQ(venster->Knop(14)->toolTip(), Verwacht({0, 0, 0, 0, 16, 14}, TaalEngels).hint);
        leest(TaalEngels);

        {
            // The language chosen is a change the user is asked about before it is undone.
            NeeOpVragen nee;
            if (sluitknop)
                f->close();
            else
                f->annuleerKnop->click();
            EXPECT_EQ(nee.vragen.size(), 1) << nee.vragen.join(QStringLiteral(" | ")).toStdString();
        }
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(p.sel.HuidigeTaal, TaalNederlands);
        EXPECT_EQ(Menus(*venster), VerwachteMenus(TaalNederlands));
        EXPECT_EQ(venster->windowTitle(), titelNl);
        EXPECT_EQ(venster->Knop(14)->toolTip(), Verwacht({0, 0, 0, 0, 16, 14}, TaalNederlands).hint);
        leest(TaalNederlands);
    }
}

TEST(AlgemeenuiVenster, TheWindowAsksTheSeasonChoiceWithItsDialog)
{
    Installatie installatie;
    auto venster = StartVenster(TProgramma::Schaken);
    for (auto [knop, antwoord] : {std::pair{"BitBtn3", seizoenen::KopieerJaarKeuze::Verplaatsen},
                                  std::pair{"BitBtn2", seizoenen::KopieerJaarKeuze::NieuwSeizoen}}) {
        QString gezien;
        QTimer::singleShot(50, [&, knop = knop] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            gezien = QString::fromLatin1(w->metaObject()->className());
            if (auto* b = w->findChild<QPushButton*>(QString::fromLatin1(knop)))
                b->click();
        });
        EXPECT_EQ(Open(*venster, seizoenen::KopieerJaar, nullptr), antwoord) << knop;
        EXPECT_EQ(gezien, QStringLiteral("club::TKopieerJaarForm"));
    }
}

} // namespace club::test
