// The import dialogs on a real database and the shipped files, the message boxes and the help window.
#include "app/state/programma.h"
#include "app/texts/teksten.h"
#include "app/ui/kit/helpvenster.h"
#include "app/ui/kit/importdialogen.h"
#include "app/ui/kit/messageboxui.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/rijbewerker.h"
#include "app/ui/kit/sluitvraag.h"
#include "platform/bewerksessie.h"
#include "app/ui/kit/voortgangform.h"
#include "app/ui/kit/knopiconen.h"
#include "database/schema.h"
#include "tekst/uikit.h"
#include "knopbeelden.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

using namespace club;

namespace {

// A user who also counts the busy cursor.
struct Gebruiker : test::ScriptedUi {
    int bezig = 0;
    void busy(bool on) override { bezig += on ? 1 : -1; }
};

struct KitImportDialog : ::testing::Test {
    Gebruiker ui;
    QTemporaryDir dir;
    QTemporaryDir leeg;
    Programma p{TProgramma::Schaken, ui};

    void SetUp() override
    {
        p.db.open(dir.filePath(QStringLiteral("t.sqlite")));
        CreateDataBase(p.db, QStringLiteral(TM_DATA_DIR "/"));
        p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
        p.sel.HuidigeTaal = TaalEngels;
    }
    int teksten(int taal)
    {
        return p.db.count(QStringLiteral("Teksten"), {{"Taal", taal}});
    }
};

} // namespace

TEST_F(KitImportDialog, TextsAreImportedAndTheDialogClosesWithYes)
{
    // A text the import must bring back, and the other language that it must leave alone.
    p.db.deleteRows(QStringLiteral("Teksten"), {{"Taal", TaalEngels}, {"SoortTekstItem", soorttekst::MessageBox}});
    const int engels = teksten(TaalEngels);
    p.db.exec(QStringLiteral("UPDATE Teksten SET Tekst = 'van de gebruiker' WHERE Taal = 1 AND SoortTekstItem = 11"));
    const int nederlands = teksten(TaalNederlands);

    TImportTekstenForm f(p, 0);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f.close()) << "the dialog cannot be closed before the work has run";
    EXPECT_EQ(f.exec(), QDialog::Accepted);

    EXPECT_TRUE(f.Klaar());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Importing texts"));
    EXPECT_EQ(f.Stap->text(), QStringLiteral("The texts are being imported..."));
    EXPECT_GT(f.Balk->value(), 0);
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.bezig, 0);
    EXPECT_GT(teksten(TaalEngels), engels);
    EXPECT_EQ(teksten(TaalNederlands), nederlands);
    EXPECT_EQ(p.db.count(QStringLiteral("Teksten"), {{"Taal", TaalNederlands}, {"Tekst", "van de gebruiker"}}),
              p.db.count(QStringLiteral("Teksten"), {{"Taal", TaalNederlands}, {"SoortTekstItem", soorttekst::MessageBox}}));
}

TEST_F(KitImportDialog, AMissingFileClosesWithNoAndTellsTheUser)
{
    p.mappen.ProgrammaMap = leeg.path() + QLatin1Char('/');
    const int engels = teksten(TaalEngels);
    TImportTekstenForm f(p, 5560);
    EXPECT_EQ(f.exec(), QDialog::Rejected);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
    EXPECT_TRUE(ui.messages[0].second.contains(QStringLiteral("Teksten.xml"))) << qPrintable(ui.messages[0].second);
    EXPECT_EQ(teksten(TaalEngels), engels);
    EXPECT_EQ(ui.bezig, 0);

    TImportLijstenForm l(p);
    EXPECT_EQ(l.exec(), QDialog::Rejected);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_TRUE(ui.messages[1].second.contains(QStringLiteral("Lijsten.xml"))) << qPrintable(ui.messages[1].second);
}

TEST_F(KitImportDialog, ListLayoutsAreImported)
{
    p.db.exec(QStringLiteral("DELETE FROM Lijsten"));
    p.db.exec(QStringLiteral("DELETE FROM ItemsInLijst"));
    TImportLijstenForm f(p);
    EXPECT_EQ(f.exec(), QDialog::Accepted);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Importing list layouts"));
    EXPECT_GT(p.db.count(QStringLiteral("Lijsten")), 0);
    EXPECT_GT(p.db.count(QStringLiteral("ItemsInLijst")), 0);
    EXPECT_EQ(f.Balk->value(), f.Balk->maximum());
    EXPECT_TRUE(ui.messages.empty());
}

namespace {

// Answers the next message box by pressing `knop` (or Escape when it is NoButton) and remembers it.
struct Beantwoorder {
    explicit Beantwoorder(QMessageBox::StandardButton k) : knop(k) {}
    QMessageBox::StandardButton knop;
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
    QString tekst;
    Qt::TextFormat formaat = Qt::AutoText;
    QMessageBox::StandardButtons knoppen;
    Qt::CursorShape cursor = Qt::BitmapCursor;

    void straks()
    {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            icoon = box->icon();
            tekst = box->text();
            formaat = box->textFormat();
            knoppen = box->standardButtons();
            if (const QCursor* c = QApplication::overrideCursor())
                cursor = c->shape();
            if (knop == QMessageBox::NoButton) {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(box, &esc);
            } else {
                box->button(knop)->click();
            }
        });
    }
};

} // namespace

TEST(KitMessageBoxes, KindsButtonsAndAnswers)
{
    MessageBoxUi ui;
    struct Geval {
        MessageKind soort;
        Buttons knoppen;
        QMessageBox::StandardButton druk;
        QMessageBox::Icon icoon;
        QMessageBox::StandardButtons verwacht;
        Answer antwoord;
    };
    const Geval gevallen[] = {
        {MessageKind::Information, Buttons::YesNo, QMessageBox::No, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, Answer::No},
        {MessageKind::Warning, Buttons::YesNo, QMessageBox::Yes, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, Answer::Yes},
        {MessageKind::Error, Buttons::OkCancel, QMessageBox::Cancel, QMessageBox::Critical, QMessageBox::Ok | QMessageBox::Cancel, Answer::Cancel},
        {MessageKind::Information, Buttons::YesNoCancel, QMessageBox::NoButton, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Answer::Cancel},
        {MessageKind::Warning, Buttons::YesNo, QMessageBox::NoButton, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, Answer::No},
    };
    for (const Geval& g : gevallen) {
        Beantwoorder b(g.druk);
        b.straks();
        EXPECT_EQ(ui.question(g.soort, QStringLiteral("Doorgaan?\n<b>Jan & Piet</b>"), g.knoppen), g.antwoord);
        EXPECT_EQ(b.icoon, g.icoon);
        EXPECT_EQ(b.knoppen, g.verwacht);
        EXPECT_EQ(b.tekst, QStringLiteral("Doorgaan?\n<b>Jan & Piet</b>"));
        EXPECT_EQ(b.formaat, Qt::PlainText);
    }

    Beantwoorder fout(QMessageBox::Ok);
    fout.straks();
    ui.message(MessageKind::Error, QStringLiteral("Mislukt"));
    EXPECT_EQ(fout.icoon, QMessageBox::Critical);
    EXPECT_EQ(fout.knoppen, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST(KitMessageBoxes, BusyCursorAndStatusText)
{
    MessageBoxUi ui;
    std::vector<QString> status;
    ui.setStatusDoel([&](const QString& s) { status.push_back(s); });
    ui.status(QStringLiteral("Bezig met opslaan"));
    ui.status(QString());
    EXPECT_EQ(status, (std::vector<QString>{"Bezig met opslaan", ""}));

    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    ui.busy(true);
    ui.busy(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // A message while busy gets the normal pointer, and the busy cursor comes back after it.
    Beantwoorder b(QMessageBox::Ok);
    b.straks();
    ui.message(MessageKind::Information, QStringLiteral("Klaar"));
    EXPECT_EQ(b.cursor, Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    ui.busy(false);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    ui.busy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ui.busy(false); // one too many changes nothing
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The guard keeps the busy cursor for its scope however the scope ends, nested or left by an exception.
TEST(KitMessageBoxes, BusyCursorGuard)
{
    MessageBoxUi ui;
    std::vector<QString> status;
    ui.setStatusDoel([&](const QString& s) { status.push_back(s); });
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    try {
        const BusyCursor buiten(ui, BusyCursor::ClearsStatus);
        ui.status(QStringLiteral("Bezig"));
        {
            const BusyCursor binnen(ui);
            ASSERT_NE(QApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        EXPECT_NE(QApplication::overrideCursor(), nullptr) << "the outer guard still holds";
        throw std::runtime_error("mislukt");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(status, (std::vector<QString>{"Bezig", ""}));
}

// The question before a dialog with changes closes, and what each answer does to the dialog.
TEST(KitSluitvraag, EachAnswerClosesOrKeepsTheDialog)
{
    struct Geval {
        bool gewijzigd;
        std::optional<Answer> antwoord; // none: nothing may be asked
        bool opslaanLukt;
        SluitKeuze keuze;
        int opgeslagen;
        bool open;
        int uitslag;
    };
    const Geval gevallen[] = {
        {false, std::nullopt, true, SluitKeuze::ZonderOpslaan, 0, false, QDialog::Rejected},
        {true, Answer::No, true, SluitKeuze::ZonderOpslaan, 0, false, QDialog::Rejected},
        {true, Answer::Yes, true, SluitKeuze::Opgeslagen, 1, false, QDialog::Accepted},
        // A save that fails has told the user why; the changes stay in the open dialog.
        {true, Answer::Yes, false, SluitKeuze::Blijven, 1, true, -1},
        {true, Answer::Cancel, true, SluitKeuze::Blijven, 0, true, -1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(int(g.keuze));
        test::ScriptedUi ui;
        if (g.antwoord)
            ui.answers = {*g.antwoord};
        QDialog d;
        int uitslag = -1;
        QObject::connect(&d, &QDialog::finished, [&](int r) { uitslag = r; });
        d.show();
        int opgeslagen = 0;
        EXPECT_EQ(SluitMetVraag(d, ui, g.gewijzigd, QStringLiteral("Opslaan?"), [&] {
                      ++opgeslagen;
                      return g.opslaanLukt;
                  }),
                  g.keuze);
        EXPECT_EQ(ui.questions, g.antwoord ? std::vector<QString>{"Opslaan?"} : std::vector<QString>{});
        EXPECT_EQ(opgeslagen, g.opgeslagen);
        EXPECT_EQ(d.isVisible(), g.open);
        EXPECT_EQ(uitslag, g.uitslag);
    }
}

// The question before a dialog moves on: asked only over changes, in the kind the dialog gives (an
// information by default); Yes stores, No drops the changes, Cancel and a failed store stay.
TEST(KitSluitvraag, MovingOnAsksInItsKindAndActsOnTheAnswer)
{
    struct Bewerking : BewerkSessie {
        bool gewijzigd = true;
        bool lukt = true;
        int opgeslagen = 0, geannuleerd = 0;
        bool Gewijzigd() const override { return gewijzigd; }
        bool Opslaan() override { return ++opgeslagen, lukt; }
        void Annuleer() override { ++geannuleerd; }
    };
    struct Geval {
        bool gewijzigd;
        std::optional<MessageKind> soort; // none: the default
        std::optional<Answer> antwoord;   // none: nothing may be asked
        bool lukt;
        bool verder;
        int opgeslagen, geannuleerd;
    };
    const Geval gevallen[] = {
        {false, std::nullopt, std::nullopt, true, true, 0, 1}, // nothing to drop
        {true, std::nullopt, Answer::Yes, true, true, 1, 0},
        {true, MessageKind::Warning, Answer::Yes, true, true, 1, 0},
        {true, MessageKind::Warning, Answer::Yes, false, false, 1, 0},
        {true, MessageKind::Warning, Answer::No, true, true, 0, 1},
        {true, MessageKind::Warning, Answer::Cancel, true, false, 0, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.gewijzigd << " " << (g.antwoord ? int(*g.antwoord) : -1) << " " << g.lukt);
        test::ScriptedUi ui;
        if (g.antwoord)
            ui.answers = {*g.antwoord};
        Bewerking b;
        b.gewijzigd = g.gewijzigd;
        b.lukt = g.lukt;
        const QString vraag = QStringLiteral("Opslaan?");
        const bool verder = g.soort ? MagVerder(ui, b, vraag, {}, *g.soort) : MagVerder(ui, b, vraag);
        EXPECT_EQ(verder, g.verder);
        EXPECT_EQ(b.opgeslagen, g.opgeslagen);
        EXPECT_EQ(b.geannuleerd, g.geannuleerd);
        EXPECT_EQ(ui.questionKinds, g.antwoord ? std::vector<MessageKind>{g.soort.value_or(MessageKind::Information)}
                                               : std::vector<MessageKind>{});
    }
}

namespace {

struct KitHelp : ::testing::Test {
    test::ScriptedUi ui;
    QTemporaryDir dir;
    Programma p{TProgramma::Dammen, ui};
    QMainWindow hoofd;
    QString map;

    void SetUp() override
    {
        p.db.open(dir.filePath(QStringLiteral("t.sqlite")));
        schema::CreateSchema(p.db);
        p.sel.HuidigeTaal = TaalNederlands;
        tekst(soorttekst::MessageBox, 1, "Pagina %1 ontbreekt.");
        tekst(soorttekst::SpeedButton, 3, "", "Inhoud");
        map = dir.filePath(QStringLiteral("help/dorvalen/nl/"));
        QDir().mkpath(map);
        schrijf("Helpcontent.htm", "<html><head><title>Inhoud van de help</title></head><body>Inhoud</body></html>");
        schrijf("BestAlgemeen.htm", "<html><head><title>Instellingen</title></head><body><a href=\"Helpcontent.htm\">terug</a></body></html>");
    }
    void tekst(int soort, int nr, const QString& tekst, const QString& hint = {}, int taal = TaalNederlands)
    {
        const tekst::Plaats& h = tekst::Helpvenster::plaats;
        p.db.insertRow(QStringLiteral("Teksten"), {{"Taal", taal}, {"Hoofdmenu", h.Hmnu()}, {"Menu", h.Mnu()}, {"Submenu", h.Smnu()},
                                                   {"Prog", h.Prog()}, {"SoortTekstItem", soort}, {"VolgNr", nr},
                                                   {"Tekst", tekst}, {"HintTekst", hint}});
    }
    void schrijf(const char* naam, const char* inhoud, const QString& waar = {})
    {
        QFile f((waar.isEmpty() ? map : waar) + QLatin1String(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }
};

} // namespace

TEST_F(KitHelp, OneWindowShowsTheTopicAskedAndClosesAtShutdown)
{
    HelpVenster* h = HelpVenster::Toon(p, &hoofd, map, QStringLiteral("::/BestAlgemeen.htm"));
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(h->isWindow());
    EXPECT_TRUE(h->Pagina().endsWith(QStringLiteral("/BestAlgemeen.htm"))) << qPrintable(h->Pagina());
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Instellingen"));
    EXPECT_TRUE(ui.messages.empty()) << "every text of the window has its control";

    // Asked again: the same window, another topic, the name given without extension.
    EXPECT_EQ(HelpVenster::Toon(p, &hoofd, map, QStringLiteral("Helpcontent")), h);
    EXPECT_EQ(hoofd.findChildren<HelpVenster*>().size(), 1);
    EXPECT_TRUE(h->Pagina().endsWith(QStringLiteral("/Helpcontent.htm")));
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Inhoud van de help"));

    // The contents button, with its hint from the texts.
    HelpVenster::Toon(p, &hoofd, map, QStringLiteral("BestAlgemeen.htm"));
    auto* inhoud = h->findChild<QToolButton*>(QStringLiteral("SpeedButton3"));
    ASSERT_NE(inhoud, nullptr);
    EXPECT_EQ(inhoud->toolTip(), QStringLiteral("Inhoud"));
    inhoud->click();
    EXPECT_TRUE(h->Pagina().endsWith(QStringLiteral("/Helpcontent.htm")));

    HelpVenster::Sluit(&hoofd);
    EXPECT_FALSE(h->isVisible());
}

TEST_F(KitHelp, AMissingPageIsNamedByItsTopicOnly)
{
    HelpVenster* h = HelpVenster::Van(p, &hoofd);
    EXPECT_FALSE(h->ToonOnderwerp(map, QStringLiteral("::/BestaatNiet")));
    EXPECT_EQ(h->browser()->toPlainText(), QStringLiteral("Pagina BestaatNiet.htm ontbreekt."));
    EXPECT_EQ(HelpPagina(QStringLiteral("/h"), QStringLiteral("  ::/Topic ")), QStringLiteral("/h/Topic.htm"));
}

// The index beside the page: every page under its title and its keywords, the contents under neither;
// a typed word narrows it and Enter opens the first topic that holds the word.
TEST_F(KitHelp, TheIndexFindsATopicByAWordOfItsTitleOrItsKeywords)
{
    schrijf("Ledenwijz.htm", "<html><head><title>Dorvalen - Lid wijzigen</title>"
                             "<meta name=\"keywords\" content=\"Opzeggen; Lid&amp;maatschap\"></head><body>Lid</body></html>");
    HelpVenster* h = HelpVenster::Toon(p, &hoofd, map, QStringLiteral("Helpcontent.htm"));
    auto zichtbaar = [h] {
        QStringList uit;
        for (int i = 0; i < h->index()->count(); ++i)
            if (!h->index()->item(i)->isHidden())
                uit << h->index()->item(i)->text();
        return uit;
    };
    EXPECT_EQ(zichtbaar(), QStringList({"Instellingen", "Lid wijzigen", "Lid&maatschap", "Opzeggen"}));

    h->zoekveld()->setText(QStringLiteral("LID "));
    EXPECT_EQ(zichtbaar(), QStringList({"Lid wijzigen", "Lid&maatschap"}));
    QTest::keyClick(h->zoekveld(), Qt::Key_Return);
    EXPECT_TRUE(h->Pagina().endsWith(QStringLiteral("/Ledenwijz.htm"))) << qPrintable(h->Pagina());

    h->zoekveld()->setText(QStringLiteral("instel"));
    ASSERT_NE(h->index()->currentItem(), nullptr);
    QTest::mouseClick(h->index()->viewport(), Qt::LeftButton, {}, h->index()->visualItemRect(h->index()->currentItem()).center());
    EXPECT_TRUE(h->Pagina().endsWith(QStringLiteral("/BestAlgemeen.htm"))) << qPrintable(h->Pagina());

    // A word no topic holds leaves the page as it is.
    h->zoekveld()->setText(QStringLiteral("bestaat niet"));
    EXPECT_TRUE(zichtbaar().isEmpty());
    QTest::keyClick(h->zoekveld(), Qt::Key_Return);
    EXPECT_TRUE(h->Pagina().endsWith(QStringLiteral("/BestAlgemeen.htm")));
    EXPECT_TRUE(ui.messages.empty());
}

// Where the window goes: its frame wholly on the free area of the screen, as large as asked where the
// screen allows, moved no further than it must.
TEST(KitHelpPlek, TheFrameLiesWhollyOnTheFreeArea)
{
    struct Geval {
        QRect kader, vrij, verwacht;
    };
    const Geval gevallen[] = {
        // Fits: where it is.
        {{100, 100, 960, 630}, {0, 0, 1920, 1000}, {100, 100, 960, 630}},
        // Centred over a window low on a screen 1000 high: its frame's bottom 15 below the screen goes up.
        {{480, 385, 960, 630}, {0, 0, 1920, 1000}, {480, 370, 960, 630}},
        // Past the right and above a panel at the top.
        {{1500, 10, 960, 630}, {0, 40, 1920, 960}, {960, 40, 960, 630}},
        // Larger than the screen: as large as the free area, on it.
        {{-100, -50, 1240, 830}, {0, 0, 1024, 768}, {0, 0, 1024, 768}},
        // A second screen to the right of the first.
        {{1900, 200, 960, 630}, {1920, 0, 1280, 1024}, {1920, 200, 960, 630}},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(OpScherm(g.kader, g.vrij), g.verwacht) << g.kader.x() << "," << g.kader.y();
}

// On a screen smaller than the window asks (the offscreen screen is 800 x 600) the window opens wholly
// on it; its index shows every entry whole, also when the window is made as narrow as it goes.
TEST_F(KitHelp, OpensOnTheScreenWithEveryIndexEntryWhole)
{
    schrijf("Kopieren.htm", "<html><head><title>Borduitslagen naar competitie kopi&euml;ren</title></head><body>K</body></html>");
    schrijf("Teams.htm", "<html><head><title>Teams</title>"
                         "<meta name=\"keywords\" content=\"Bondscompetitie, teamuitslagen invoeren en wijzigen\"></head><body>T</body></html>");
    hoofd.resize(400, 300);
    hoofd.show();
    HelpVenster* h = HelpVenster::Toon(p, &hoofd, map, HelpInhoud);
    QCoreApplication::processEvents();
    const QRect vrij = h->screen()->availableGeometry();
    EXPECT_TRUE(vrij.contains(h->frameGeometry())) << h->frameGeometry().width() << "x" << h->frameGeometry().height();

    for (const int breedte : {h->width(), 1}) {
        SCOPED_TRACE(breedte);
        h->resize(breedte, h->height());
        QCoreApplication::processEvents();
        QListWidget* index = h->index();
        ASSERT_GE(index->count(), 4);
        for (int i = 0; i < index->count(); ++i) {
            const QString woord = index->item(i)->text();
            EXPECT_GE(index->visualItemRect(index->item(i)).width(), index->fontMetrics().horizontalAdvance(woord)) << woord.toStdString();
            EXPECT_LE(index->visualItemRect(index->item(i)).right(), index->viewport()->width()) << woord.toStdString();
        }
        EXPECT_TRUE(vrij.contains(h->frameGeometry()));
    }
    HelpVenster::Sluit(&hoofd);
}

// A change of language: the window's words, its index and its page in the new language at once,
// without the window coming forward; a closed window is ready in the new language when opened.
TEST_F(KitHelp, FollowsAChangeOfLanguageAtOnce)
{
    tekst(soorttekst::Label, 1, "Trefwoord:");
    tekst(soorttekst::Label, 1, "Keyword:", {}, TaalEngels);
    tekst(soorttekst::SpeedButton, 3, "", "Contents", TaalEngels);
    tekst(soorttekst::MessageBox, 1, "Page %1 is missing.", {}, TaalEngels);
    const QString en = dir.filePath(QStringLiteral("help/dorvalen/en/"));
    QDir().mkpath(en);
    schrijf("Helpcontent.htm", "<html><head><title>Help contents</title></head><body>Contents</body></html>", en);
    schrijf("BestAlgemeen.htm", "<html><head><title>Settings</title></head><body>Settings</body></html>", en);

    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        p.sel.HuidigeTaal = TaalNederlands;
        HelpVenster* h = HelpVenster::Toon(p, &hoofd, map, QStringLiteral("BestAlgemeen"));
        h->LeesTeksten(map);
        ASSERT_EQ(h->windowTitle(), QStringLiteral("Instellingen"));
        QTest::keyClicks(h->zoekveld(), QStringLiteral("Instellingen"));
        if (!open)
            h->close();

        p.sel.HuidigeTaal = TaalEngels;
        HelpVenster::LeesTeksten(&hoofd, en);
        EXPECT_EQ(h->isVisible(), open) << "neither opened nor closed by the change";
        EXPECT_EQ(ZonderAmpersand(h->findChild<QLabel*>(QStringLiteral("Label1"))->text()), QStringLiteral("Keyword:"));
        EXPECT_EQ(h->findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->toolTip(), QStringLiteral("Contents"));
        EXPECT_EQ(h->Pagina(), QFileInfo(en + QStringLiteral("BestAlgemeen.htm")).absoluteFilePath());
        EXPECT_EQ(h->windowTitle(), QStringLiteral("Settings"));
        ASSERT_EQ(h->index()->count(), 1);
        EXPECT_EQ(h->index()->item(0)->text(), QStringLiteral("Settings"));
        // The Dutch keyword is gone: what is typed next is a keyword of its own, and the index shows
        // every topic until then.
        EXPECT_TRUE(h->zoekveld()->text().isEmpty());
        EXPECT_FALSE(h->index()->item(0)->isHidden());
        QTest::keyClicks(h->zoekveld(), QStringLiteral("Sett"));
        EXPECT_EQ(h->zoekveld()->text(), QStringLiteral("Sett"));
        EXPECT_EQ(h->index()->currentItem(), h->index()->item(0));
        EXPECT_FALSE(h->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->isEnabled()) << "no way back into Dutch";

        // The contents button and a topic not there in English speak English too.
        h->findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
        EXPECT_EQ(h->windowTitle(), QStringLiteral("Help contents"));
        EXPECT_FALSE(h->ToonOnderwerp(en, QStringLiteral("Ledenwijz")));
        EXPECT_EQ(h->browser()->toPlainText(), QStringLiteral("Page Ledenwijz.htm is missing."));
        HelpVenster::Sluit(&hoofd);
        delete h;
    }
    EXPECT_TRUE(ui.messages.empty());
}

// Help is asked for from modal dialogs: there it must scroll, take clicks and close while the dialog
// stays open, also from a dialog opened by a dialog and after that one has closed.
TEST_F(KitHelp, UsableAndClosableWhileModalDialogsAreOpen)
{
    QString lang = QStringLiteral("<html><head><title>Lang</title></head><body>");
    for (int i = 0; i < 300; ++i)
        lang += QStringLiteral("<p>Regel %1</p>").arg(i);
    schrijf("Lang.htm", (lang + QStringLiteral("</body></html>")).toUtf8().constData());
    hoofd.resize(400, 300);
    hoofd.show();

    QDialog dialoog(&hoofd);
    auto* helpKnop = new QPushButton(QStringLiteral("Help"), &dialoog);
    QObject::connect(helpKnop, &QPushButton::clicked, [&] { HelpVenster::Toon(p, &hoofd, map, QStringLiteral("Lang.htm")); });
    QDialog tweede(&dialoog);

    HelpVenster* h = nullptr;
    // Page Down on the long page, sent as the window system sends it (a blocked window never sees it).
    auto scrollt = [&] {
        h->browser()->setSource(QUrl::fromLocalFile(map + QStringLiteral("Lang.htm")));
        QScrollBar* balk = h->browser()->verticalScrollBar();
        balk->setValue(0);
        QTest::keyClick(h->windowHandle(), Qt::Key_PageDown);
        return balk->value() > 0;
    };
    auto klikInhoud = [&] {
        auto* inhoud = h->findChild<QToolButton*>(QStringLiteral("SpeedButton3"));
        QTest::mouseClick(h->windowHandle(), Qt::LeftButton, {}, inhoud->mapTo(h, inhoud->rect().center()));
        return h->Pagina().endsWith(QStringLiteral("/Helpcontent.htm"));
    };

    bool klaar = false;
    QTimer::singleShot(0, &dialoog, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), &dialoog);
        helpKnop->click();
        h = hoofd.findChild<HelpVenster*>();
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(scrollt());
        EXPECT_TRUE(klikInhoud());

        // A dialog of the dialog: the help window, already open, follows it.
        QTimer::singleShot(0, &tweede, [&] {
            EXPECT_TRUE(scrollt());
            EXPECT_TRUE(klikInhoud());
            tweede.accept();
        });
        tweede.exec();
        QCoreApplication::processEvents();
        EXPECT_TRUE(scrollt()) << "the first dialog is still open";

        QTest::keyClick(h->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(h->isVisible());
        EXPECT_TRUE(dialoog.isVisible());

        // Opened again in the open dialog: the same window, usable at once.
        helpKnop->click();
        EXPECT_EQ(hoofd.findChildren<HelpVenster*>().size(), 1);
        EXPECT_TRUE(h->isVisible());
        EXPECT_TRUE(scrollt());
        klaar = true;
        dialoog.accept();
    });
    EXPECT_EQ(dialoog.exec(), QDialog::Accepted);
    EXPECT_TRUE(klaar);

    // Without a dialog the window is the main window's again, and closes with it.
    QCoreApplication::processEvents();
    EXPECT_EQ(h->windowHandle()->transientParent(), hoofd.windowHandle());
    EXPECT_TRUE(scrollt());
    HelpVenster::Sluit(&hoofd);
    EXPECT_FALSE(h->isVisible());
}

namespace {

// A register row of one description: the add dialog takes what is not empty, the change dialog refuses
// an empty one and stores only what differs.
class ProefRij : public TRijBewerker {
public:
    ProefRij(UserInterface& ui, bool wijzigen) : TRijBewerker(nullptr, ui, wijzigen, QStringLiteral("ProefForm"))
    {
        Edit1 = new QLineEdit(this);
        Edit2 = new QLineEdit(this);
        Rij(QStringLiteral("Nummer:"), Edit1);
        Rij(QStringLiteral("Omschrijving:"), Edit2);
        Knoppenbalk();
        if (wijzigen)
            Edit2->setText(opgeslagen);
    }
    bool VoegToe() override
    {
        if (Edit2->text().isEmpty())
            return false;
        toegevoegd.push_back(Edit2->text());
        ++toegevoegd_;
        Edit2->clear();
        return true;
    }
    bool SlaOp() override
    {
        if (Edit2->text().isEmpty())
            return false;
        bewaard_ = bewaard_ || Edit2->text() != opgeslagen;
        opgeslagen = Edit2->text();
        return true;
    }
    QLineEdit *Edit1, *Edit2;
    QStringList toegevoegd;
    QString opgeslagen = QStringLiteral("Kas");

protected:
    bool Ingevuld() const override { return IsWijziging() ? Edit2->text() != opgeslagen : !Edit2->text().isEmpty(); }
    QString Sluitvraag() const override { return QStringLiteral("Opslaan?"); }
};

} // namespace

// The add dialog of a register row: its third button adds and it stays open for the next; closing asks
// only over what was typed, and ends Accepted once a row was added.
TEST(KitRijBewerker, AddDialogStaysOpenAndAsksOverWhatWasTyped)
{
    test::ScriptedUi ui;
    ProefRij d(ui, false);
    d.show();
    EXPECT_TRUE(d.voegToeOfAnnuleerKnop->isDefault());
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("Label2"))->buddy(), d.Edit2) << "labels numbered in the order of the rows";
    d.Edit2->setText(QStringLiteral("Bank"));
    d.voegToeOfAnnuleerKnop->click();
    d.Edit2->setText(QStringLiteral("Giro"));
    d.voegToeOfAnnuleerKnop->click();
    EXPECT_EQ(d.toegevoegd, (QStringList{QStringLiteral("Bank"), QStringLiteral("Giro")}));
    EXPECT_TRUE(d.isVisible());
    // Typed, then closed: Cancel keeps it, Yes adds the row and ends.
    d.Edit2->setText(QStringLiteral("Kas"));
    ui.answers = {Answer::Cancel};
    d.sluitOfOpslaanKnop->click();
    EXPECT_TRUE(d.isVisible());
    ui.answers = {Answer::Yes};
    d.sluitOfOpslaanKnop->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Toegevoegd(), 3);
    EXPECT_EQ(ui.questions.size(), 2u);
    // Nothing typed, nothing added: closed without a word.
    test::ScriptedUi stil;
    ProefRij leeg(stil, false);
    leeg.show();
    leeg.reject();
    EXPECT_EQ(leeg.result(), QDialog::Rejected);
    EXPECT_TRUE(stil.questions.empty());
}

// The change dialog: its first button stores and closes (Accepted only when something was stored), a
// refusal keeps it open; cancel over a change asks, No drops it.
TEST(KitRijBewerker, ChangeDialogStoresAndClosesOrStays)
{
    test::ScriptedUi ui;
    {
        ProefRij d(ui, true);
        d.show();
        EXPECT_TRUE(d.sluitOfOpslaanKnop->isDefault());
        d.Edit2->clear();
        d.sluitOfOpslaanKnop->click();
        EXPECT_TRUE(d.isVisible()) << "a refused store keeps the dialog";
        d.Edit2->setText(QStringLiteral("Kas"));
        d.sluitOfOpslaanKnop->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected) << "nothing changed, nothing stored";
    }
    {
        ProefRij d(ui, true);
        d.show();
        d.Edit2->setText(QStringLiteral("Kas 2"));
        d.sluitOfOpslaanKnop->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.opgeslagen, QStringLiteral("Kas 2"));
    }
    {
        ProefRij d(ui, true);
        d.show();
        d.Edit2->setText(QStringLiteral("Kas 3"));
        ui.answers = {Answer::No};
        d.voegToeOfAnnuleerKnop->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(d.opgeslagen, QStringLiteral("Kas"));
    }
    EXPECT_EQ(ui.questions.size(), 1u);
}

// Leaving without storing is one picture in every editor: the add dialog's way out ("Sluit af") and the
// change dialog's cancel ("Annuleer") show the same cross, and the button check refuses either on the
// style's red cancel sign, a second picture for the same meaning.
TEST(KitRijBewerker, LeavingWithoutStoringIsOnePicture)
{
    test::ScriptedUi ui;
    ProefRij toevoegen(ui, false), wijzigen(ui, true);
    const auto beeld = [](const QPushButton* k) { return k->icon().pixmap(16, 16).toImage(); };
    EXPECT_EQ(beeld(toevoegen.sluitOfOpslaanKnop), beeld(wijzigen.voegToeOfAnnuleerKnop));
    EXPECT_EQ(test::BeeldNaam(wijzigen, wijzigen.voegToeOfAnnuleerKnop->icon()), QStringLiteral("cross"));
    QDialog d;
    auto* annuleer = new QPushButton(QStringLiteral("&Annuleer"), &d);
    auto* sluit = new QPushButton(QStringLiteral("&Sluit af"), &d);
    for (QPushButton* k : {annuleer, sluit})
        k->setIcon(d.style()->standardIcon(QStyle::SP_DialogCancelButton));
    EXPECT_EQ(test::KnopBeeldFouten(d).size(), 2u);
    annuleer->setIcon(StandaardIcoon(&d, QStyle::SP_DialogCancelButton));
    sluit->setIcon(StandaardIcoon(&d, QStyle::SP_DialogCloseButton));
    EXPECT_TRUE(test::KnopBeeldFouten(d).empty());
}

// A command said in words alone is caught as well: a print, JPG, save, cancel, close or help button
// shows its picture beside its caption, in either language. A button whose words say another command
// (printing cards, copying) is left to its words.
TEST(KitKnopbeelden, ACommandInWordsAloneIsCaught)
{
    QDialog d;
    struct Geval {
        const char* tekst;
        const char* hint;
        QIcon beeld;
    };
    const Geval gevallen[] = {
        {"Print", "Print lijst", PrintIcoon()},
        {"Print list", "", PrintIcoon()},
        {"JPG", "Save printed list as JPG", JpgIcoon()},
        {"Sla printlijst op als JPG", "", JpgIcoon()},
        {"Sla op en sluit af", "", StandaardIcoon(&d, QStyle::SP_DialogSaveButton)},
        {"Cancel", "Close without saving; a new round is withdrawn", StandaardIcoon(&d, QStyle::SP_DialogCancelButton)},
        {"Sluit af", "", StandaardIcoon(&d, QStyle::SP_DialogCloseButton)},
        {"Help", "", StandaardIcoon(&d, QStyle::SP_DialogHelpButton)},
    };
    std::vector<QPushButton*> knoppen;
    for (const Geval& g : gevallen) {
        auto* k = new QPushButton(QString::fromUtf8(g.tekst), &d);
        k->setObjectName(QString::fromUtf8(g.tekst));
        k->setToolTip(QString::fromUtf8(g.hint));
        knoppen.push_back(k);
    }
    for (const char* anders : {"Kaarten|Print indelingskaarten of wedstrijdformulieren", "To competition|Copy the board results; changes are saved first"}) {
        const QStringList delen = QString::fromUtf8(anders).split(QLatin1Char('|'));
        (new QPushButton(delen[0], &d))->setToolTip(delen[1]);
    }
    QStringList gevonden;
    for (const test::KnopFout& f : test::KnopBeeldFouten(d))
        gevonden << f.knop;
    QStringList verwacht;
    for (const Geval& g : gevallen)
        verwacht << QString::fromUtf8(g.tekst);
    EXPECT_EQ(gevonden, verwacht);
    for (size_t i = 0; i < knoppen.size(); ++i)
        knoppen[i]->setIcon(gevallen[i].beeld);
    EXPECT_TRUE(test::KnopBeeldFouten(d).empty());
}

namespace {

// What a test job does at its end.
enum class Afloop { Gedaan, Mislukt, Gegooid };

// A job of three steps, remembering what the bar showed at each step and whether the dialog could be
// closed meanwhile.
class Stappenwerk : public TVoortgangForm {
public:
    explicit Stappenwerk(Afloop afloop = Afloop::Gedaan)
        : TVoortgangForm(nullptr, QStringLiteral("StappenForm"), QStringLiteral("Stappen"), QStringLiteral("Stap 1")), afloop_(afloop)
    {
    }
    int keren = 0;
    std::vector<std::pair<int, int>> gezien;
    bool sloot = false;

protected:
    bool Werk(const Progress& voortgang) override
    {
        ++keren;
        for (int stap = 1; stap <= 3; ++stap) {
            voortgang(stap, 3);
            gezien.push_back({Balk->value(), Balk->maximum()});
        }
        // Neither the close box nor Escape ends the dialog while its job runs.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &escape);
        sloot = close() || !isVisible();
        if (afloop_ == Afloop::Gegooid)
            throw std::runtime_error("stuk");
        return afloop_ == Afloop::Gedaan;
    }

private:
    Afloop afloop_;
};

} // namespace

// The progress dialog runs its job once after it is shown, its bar following the job, cannot be closed
// before the job has run, and closes by the job's outcome.
TEST(VoortgangForm, LooptEenKeerEnSluitNaarUitkomst)
{
    for (const bool mislukt : {false, true}) {
        Stappenwerk f(mislukt ? Afloop::Mislukt : Afloop::Gedaan);
        EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "a box of a fixed size";
        EXPECT_EQ(f.Stap->parentWidget()->objectName(), QStringLiteral("Panel1"));
        EXPECT_EQ(f.Stap->objectName(), QStringLiteral("Label1"));
        EXPECT_EQ(f.Balk->objectName(), QStringLiteral("ProgressBar1"));
        EXPECT_FALSE(f.close()) << "not before the job has run";
        EXPECT_EQ(f.exec(), mislukt ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(f.keren, 1);
        EXPECT_FALSE(f.sloot);
        EXPECT_TRUE(f.Klaar());
        EXPECT_EQ(f.gezien, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
        EXPECT_FALSE(f.isVisible());
        f.show(); // shown again: the job does not run twice, and the dialog closes as any other now
        QCoreApplication::processEvents();
        EXPECT_EQ(f.keren, 1);
        EXPECT_TRUE(f.close());
    }
    Stappenwerk direct;
    EXPECT_TRUE(direct.Voer());
    EXPECT_EQ(direct.result(), QDialog::Accepted);
    // A position past the end or a job without steps keeps the bar sound.
    direct.Voortgang()(9, 3);
    EXPECT_EQ(direct.Balk->value(), 3);
    direct.Voortgang()(0, 0);
    EXPECT_EQ(direct.Balk->maximum(), 0);
}

// A failure that escapes the job ends the dialog as a failure and goes on to the program's handler;
// a dialog ended before its job started (the end of the program) does not start it.
TEST(VoortgangForm, OntsnapteFoutEnEerderEinde)
{
    Stappenwerk gooit(Afloop::Gegooid);
    gooit.show();
    EXPECT_THROW(gooit.Voer(), std::runtime_error);
    EXPECT_TRUE(gooit.Klaar());
    EXPECT_FALSE(gooit.isVisible());
    EXPECT_EQ(gooit.result(), QDialog::Rejected);

    Stappenwerk beeindigd;
    beeindigd.show();
    beeindigd.QDialog::done(QDialog::Rejected);
    QTest::qWait(20);
    EXPECT_EQ(beeindigd.keren, 0);
}

// The kit's bar shows itself when a job moves it, and a dialog with options of its own hides it again.
TEST(VoortgangForm, BalkToontZichBijHetWerk)
{
    QWidget venster;
    auto* balk = new TVoortgangsBalk(&venster);
    EXPECT_EQ(balk->objectName(), QStringLiteral("ProgressBar1"));
    balk->hide();
    venster.show();
    const Progress voortgang = balk->Voortgang();
    voortgang(2, 5);
    EXPECT_TRUE(balk->isVisible());
    EXPECT_EQ(std::pair(balk->value(), balk->maximum()), std::pair(2, 5));
    voortgang(-1, 5);
    EXPECT_EQ(balk->value(), 0);
}

// A core's job reports through the interface: the program's boxes open the kit's progress window over it,
// the step and the bar as the job moves them and, for a job that may be stopped, a stop button whose click
// stops the job at its next move; the window goes when the job ends, whichever way.
TEST(VoortgangVenster, DeBalkVanEenTaakEnZijnStopKnop)
{
    for (const Stoppable stoppable : {Stoppable::No, Stoppable::Yes}) {
        SCOPED_TRACE(stoppable == Stoppable::Yes ? "may be stopped" : "runs to its end");
        QWidget venster;
        venster.show();
        MessageBoxUi ui(&venster);
        ui.setToonNa(0);
        ui.setStopTekst([] { return QStringLiteral("&Stoppen"); });
        int gedaan = 0;
        bool gestopt = false;
        try {
            ProgressScope voortgang(ui, QStringLiteral("Leden kiezen"), stoppable);
            for (; gedaan < 10; ++gedaan) {
                voortgang(gedaan, 10);
                if (gedaan != 3)
                    continue;
                TVoortgangVenster* w = ui.Voortgangsvenster();
                ASSERT_TRUE(w);
                EXPECT_TRUE(w->isVisible());
                EXPECT_TRUE(w->isModal());
                EXPECT_EQ(w->parentWidget(), &venster);
                EXPECT_EQ(w->Stap->text(), QStringLiteral("Leden kiezen"));
                EXPECT_EQ(std::pair(w->Balk->value(), w->Balk->maximum()), std::pair(3, 10));
                EXPECT_EQ(w->StopKnop->isVisible(), stoppable == Stoppable::Yes);
                EXPECT_EQ(w->StopKnop->text(), QStringLiteral("&Stoppen"));
                {
                    // An inner bar gives the window its step and fills the outer one's step: a quarter of the
                    // fourth tenth, and in a bar of its own within that, half of the next quarter. The bar
                    // never goes back.
                    ProgressScope binnen(ui, QStringLiteral("Toevoegen"));
                    binnen(1, 4);
                    EXPECT_EQ(w->Stap->text(), QStringLiteral("Toevoegen"));
                    EXPECT_EQ(std::pair(w->Balk->value(), w->Balk->maximum()), std::pair(325, 1000));
                    {
                        ProgressScope dieper(ui, QString());
                        dieper(1, 2);
                        EXPECT_EQ(w->Stap->text(), QStringLiteral("Toevoegen"));
                        EXPECT_EQ(w->Balk->value(), 337);
                    }
                    binnen(4, 4);
                    EXPECT_EQ(w->Balk->value(), 400);
                }
                EXPECT_EQ(std::pair(w->Balk->value(), w->Balk->maximum()), std::pair(400, 1000));
                EXPECT_EQ(ui.Voortgangsvenster(), w) << "the window stays until the outermost bar ends";
                // Escape and the close box end no window; they stop a job that may be stopped, as the button.
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(w, &escape);
                EXPECT_FALSE(w->close());
                EXPECT_EQ(w->StopGevraagd(), stoppable == Stoppable::Yes);
                if (stoppable == Stoppable::Yes)
                    QTest::mouseClick(w->StopKnop, Qt::LeftButton);
            }
        } catch (const JobStopped&) {
            gestopt = true;
        }
        EXPECT_EQ(gestopt, stoppable == Stoppable::Yes);
        EXPECT_EQ(gedaan, stoppable == Stoppable::Yes ? 4 : 10);
        EXPECT_FALSE(ui.Voortgangsvenster());
    }
    // A short job shows only the busy cursor: no window before it has run a while.
    MessageBoxUi ui;
    ProgressScope kort(ui, QStringLiteral("Kort"));
    kort(1, 2);
    EXPECT_FALSE(ui.Voortgangsvenster());
}

// After a dialog the window that opened it has the keyboard again, with the focus in the box that had it:
// also when the dialog ends right after a dialog it opened (an add dialog closing itself after its last
// editor), and when the dialog's owner is a dialog that has ended already (then the window below it). The test
// platform gives the keyboard to no window by itself, as a window manager does that reads both endings at once.
TEST(KitDialoogTerugkeer, TheWindowThatOpenedADialogHasTheKeyboardAgain)
{
    for (const bool eigenaarWeg : {false, true}) {
        SCOPED_TRACE(eigenaarWeg ? "owner ended" : "closes after its editor");
        QWidget venster;
        auto* eerste = new QLineEdit(&venster);
        auto* tweede = new QLineEdit(&venster);
        tweede->move(0, 40);
        venster.show();
        venster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
        tweede->setFocus();
        auto* toevoegen = new QDialog(&venster);
        new QLineEdit(toevoegen);
        bool editorGezien = false;
        QTimer::singleShot(0, toevoegen, [&] {
            if (eigenaarWeg)
                toevoegen->hide();
            QDialog editor(toevoegen);
            auto* vak = new QLineEdit(&editor);
            QTimer::singleShot(0, &editor, [&] {
                editorGezien = vak->hasFocus() || QApplication::activeModalWidget() == &editor;
                editor.accept();
            });
            editor.exec();
            toevoegen->done(QDialog::Accepted);
        });
        toevoegen->exec();
        EXPECT_TRUE(editorGezien);
        QTest::qWait(20);
        EXPECT_EQ(QApplication::activeWindow(), &venster);
        EXPECT_EQ(QApplication::focusWidget(), tweede) << "the focus where it was";
        EXPECT_FALSE(eerste->hasFocus());
        delete toevoegen;
    }
}

// An Alt+letter that no control of the dialog answers to changes nothing: it typed its letter into a text box
// and moved a choice box to the first line beginning with it (a club team's captain changed so). The Alt+letter
// of a button still presses it, and Ctrl+Alt, AltGr on some keyboards, still types what it makes.
TEST(KitAltLetters, AnAltLetterNoControlAnswersToTypesNothing)
{
    QDialog d;
    auto* naam = new QLineEdit(QStringLiteral("Bos"), &d);
    auto* keuze = new TMyComboBox(&d);
    keuze->addItems({QStringLiteral("Aarts"), QStringLiteral("Smit"), QStringLiteral("Visser")});
    auto* knop = new QPushButton(QStringLiteral("&Opslaan"), &d);
    int gedrukt = 0;
    QObject::connect(knop, &QPushButton::clicked, [&gedrukt] { ++gedrukt; });
    auto* kolom = new QVBoxLayout(&d);
    kolom->addWidget(naam);
    kolom->addWidget(keuze);
    kolom->addWidget(knop);
    d.show();
    QApplication::setActiveWindow(&d);
    static_cast<void>(QTest::qWaitForWindowActive(&d));
    for (QWidget* vak : {static_cast<QWidget*>(naam), static_cast<QWidget*>(keuze)}) {
        vak->setFocus();
        for (const char c : {'s', 'v', '1'})
            QTest::keyClick(vak, c, Qt::AltModifier);
        QTest::keyClick(vak, 's', Qt::AltModifier | Qt::ShiftModifier);
    }
    EXPECT_EQ(naam->text(), QStringLiteral("Bos"));
    EXPECT_EQ(keuze->currentIndex(), 0);
    EXPECT_EQ(gedrukt, 0);
    QTest::keyClick(keuze, 'o', Qt::AltModifier);
    QTest::qWait(150); // a button pressed by its letter shows the press first
    EXPECT_EQ(gedrukt, 1);
    naam->setFocus();
    naam->end(false);
    QTest::keyClick(naam, 'e', Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(naam->text(), QStringLiteral("Bose"));
}
