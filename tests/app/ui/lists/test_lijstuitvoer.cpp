// The four commands of a list on a small list: what is handed over, what is left behind, the
// preview, the JPG pages and their names.
#include "app/listkit/listprinter.h"
#include "app/listkit/listwriters.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/lists/bestandversturen.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "app/ui/lists/opslaanform.h"
#include "listuihulp.h"
#include "proefsleutels.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>

using namespace club;
using namespace club::test;
namespace t = club::tekst::OpslaanVersturen;

namespace {

// The list's own message that it has no rows, at a place of its own.
constexpr tekst::Bericht GeenRijen = ProefBericht(9, 9, 1, 0, 1);

struct ListuiUitvoer : ::testing::Test {
    Installatie inst;
    NepDiensten d;
    QWidget venster;
    LijstUitvoer uit{inst.p, d, &venster, GeenRijen};
    std::vector<std::tuple<QString, QByteArray, QString>> overgedragen; // source, its bytes, proposed name

    void SetUp() override
    {
        TAlgemeen& a = inst.p.AlgemeneGegevens;
        a.LetterGrootte = 10;
        a.LetterGrootteKop = 14;
        a.AantalRegels = 60;
        a.AantalRegelsPerGroep = 5;
        a.PrintLijstFontName = QStringLiteral("Arial");
        a.PrintLijstKopFontName = QStringLiteral("Arial");
        a.HTMLCharsetUTF8 = true;
        const tekst::Plaats& g = GeenRijen.plaats();
        inst.p.db.insertRow(QStringLiteral("Teksten"), {{"Taal", 1}, {"Hoofdmenu", g.Hmnu()}, {"Menu", g.Mnu()}, {"Submenu", g.Smnu()},
                                                        {"Prog", g.Prog()}, {"SoortTekstItem", 11}, {"VolgNr", GeenRijen.VolgNr()},
                                                        {"Tekst", "Er staan geen spelers in de lijst."}, {"HintTekst", ""}});
        uit.Overdragen = [this](const QString& bron, const QString& doel) {
            overgedragen.emplace_back(bron, leesBestand(bron), doel);
        };
    }

    listkit::ListDescription lijst(int rijen)
    {
        auto rows = std::make_shared<listkit::TableRows>();
        for (int i = 1; i <= rijen; ++i)
            rows->add({QString::number(i), QStringLiteral("Speler %1 & co").arg(i), QStringLiteral("%1.5").arg(i)});
        listkit::ListDescription l;
        l.columns = {{QStringLiteral("Nr"), 3, listkit::Alignment::Right},
                     {QStringLiteral("Naam"), 20, listkit::Alignment::Left},
                     {QStringLiteral("Punten"), 6, listkit::Alignment::Right}};
        l.rows = rows;
        l.title = QStringLiteral("Ranglijst");
        l.subtitle = QStringLiteral("Seizoen 2025/2026");
        l.baseFileName = QStringLiteral("C1R3Ranglijst");
        return l;
    }
    QStringList lijstMap() const { return QDir(inst.p.mappen.FilePath).entryList(QDir::Files); }
};

} // namespace

TEST_F(ListuiUitvoer, TextAndHtmlAreHandedOverThroughAScratchFileThatGoesAfterwards)
{
    const listkit::ListDescription l = lijst(3);
    TMyListView weergave(&venster);
    uit.Lijstweergave = &weergave;
    EXPECT_TRUE(uit.MaakTekstbestand(l));
    EXPECT_TRUE(uit.MaakHTMLbestand(l));
    ASSERT_EQ(overgedragen.size(), 2u);
    const auto& [tekstBron, tekst, tekstNaam] = overgedragen[0];
    EXPECT_EQ(tekst, listkit::textList(l));
    EXPECT_EQ(tekstNaam, QStringLiteral("C1R3Ranglijst.txt"));
    // In a folder of its own in the temporary folder, not among the user's documents.
    EXPECT_TRUE(tekstBron.startsWith(QDir::tempPath() + QLatin1Char('/'))) << tekstBron.toStdString();
    EXPECT_FALSE(tekstBron.startsWith(inst.p.mappen.FilePath));
    const auto& [htmlBron, html, htmlNaam] = overgedragen[1];
    EXPECT_EQ(html, listkit::htmlList(l, inst.p.AlgemeneGegevens));
    EXPECT_EQ(htmlNaam, QStringLiteral("C1R3Ranglijst.htm"));
    EXPECT_TRUE(html.contains("Speler 2 &amp; co"));
    EXPECT_TRUE(lijstMap().isEmpty());
    EXPECT_FALSE(QFile::exists(tekstBron));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(tekstBron).absolutePath()));
    EXPECT_TRUE(inst.ui.messages.empty());
}

TEST_F(ListuiUitvoer, AUsersFileNamedLikeTheScratchFileIsLeftAlone)
{
    const QString eigen = schrijfBestand(inst.p.mappen.FilePath + QStringLiteral("Asclijst"), "van de gebruiker");
    EXPECT_TRUE(uit.MaakTekstbestand(lijst(2)));
    ASSERT_EQ(overgedragen.size(), 1u);
    EXPECT_NE(std::get<0>(overgedragen[0]), eigen);
    EXPECT_EQ(leesBestand(eigen), QByteArray("van de gebruiker"));
    EXPECT_EQ(lijstMap(), QStringList{QStringLiteral("Asclijst")});
}

TEST_F(ListuiUitvoer, AnEmptyListWarnsWithItsOwnMessageAndWritesNothing)
{
    int gevraagd = 0;
    uit.KiesBestand = [&](const QString&, const QString&) {
        ++gevraagd;
        return QString();
    };
    uit.Afdrukken = [&](const listkit::ListPrinter&) {
        ++gevraagd;
        return true;
    };
    const listkit::ListDescription l = lijst(0);
    EXPECT_FALSE(uit.MaakTekstbestand(l));
    EXPECT_FALSE(uit.MaakHTMLbestand(l));
    EXPECT_FALSE(uit.PrintLijst(l));
    EXPECT_FALSE(uit.SlaOpAlsJPG(l));
    const auto berichten = inst.neemBerichten();
    ASSERT_EQ(berichten.size(), 4u);
    for (const auto& [soort, tekst] : berichten) {
        EXPECT_EQ(soort, MessageKind::Warning);
        EXPECT_EQ(tekst, QStringLiteral("Er staan geen spelers in de lijst."));
    }
    EXPECT_TRUE(overgedragen.empty());
    EXPECT_EQ(gevraagd, 0);
    EXPECT_TRUE(lijstMap().isEmpty());
}

TEST_F(ListuiUitvoer, AScratchFileThatCannotBeWrittenEndsTheCommand)
{
    // The temporary folder is a file, so nothing can be made in it, not even as root.
    const QString geenMap = schrijfBestand(inst.pad(QStringLiteral("geenmap")), "een bestand");
    const QByteArray tmpdir = qgetenv("TMPDIR");
    const bool hadTmpdir = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(geenMap));
    const bool gelukt = uit.MaakTekstbestand(lijst(2));
    if (hadTmpdir)
        qputenv("TMPDIR", tmpdir);
    else
        qunsetenv("TMPDIR");
    EXPECT_FALSE(gelukt);
    EXPECT_TRUE(overgedragen.empty());
    const auto berichten = inst.neemBerichten();
    ASSERT_EQ(berichten.size(), 1u);
    EXPECT_EQ(berichten[0].first, MessageKind::Error);
    EXPECT_FALSE(berichten[0].second.isEmpty());
    EXPECT_EQ(leesBestand(inst.pad(QStringLiteral("geenmap"))), QByteArray("een bestand"));
}

TEST_F(ListuiUitvoer, JpgPagesAreNamedByTheChoiceAndTheFolderIsRemembered)
{
    const QString elders = inst.pad(QStringLiteral("plaatjes/"));
    QDir().mkpath(elders);
    QString voorstel, filter;
    uit.KiesBestand = [&](const QString& start, const QString& f) {
        voorstel = start;
        filter = f;
        return elders + QStringLiteral("stand.jpeg");
    };

    // One page: the name as chosen, without its extension, then ".jpg".
    const QString lijstenMap = inst.p.mappen.FilePath;
    EXPECT_TRUE(uit.SlaOpAlsJPG(lijst(3)));
    EXPECT_EQ(voorstel, lijstenMap + QStringLiteral("C1R3Ranglijst.jpg"));
    EXPECT_EQ(filter, inst.opslaanBericht(t::FilterJPG) + QStringLiteral(";;") + inst.opslaanBericht(t::FilterAlles));
    EXPECT_EQ(QDir(elders).entryList(QDir::Files), QStringList{QStringLiteral("stand.jpg")});
    EXPECT_EQ(QImageReader(elders + QStringLiteral("stand.jpg")).format(), QByteArray("jpeg"));
    EXPECT_EQ(inst.p.mappen.FilePath, elders);
    EXPECT_EQ(inst.p.instellingen->value(SettingsFile::FilePath), elders);
    auto berichten = inst.neemBerichten();
    ASSERT_EQ(berichten.size(), 1u);
    EXPECT_EQ(berichten[0].second, inst.opslaanBericht(t::Opgeslagen));

    // Three pages (20 rows a page): the proposal and the files carry the page numbers.
    inst.p.AlgemeneGegevens.AantalRegels = 20;
    uit.KiesBestand = [&](const QString& start, const QString&) {
        voorstel = start;
        return elders + QStringLiteral("lang1.jpg");
    };
    EXPECT_TRUE(uit.SlaOpAlsJPG(lijst(55)));
    EXPECT_EQ(voorstel, elders + QStringLiteral("C1R3Ranglijst1.jpg"));
    QStringList bestanden = QDir(elders).entryList(QDir::Files);
    bestanden.sort();
    EXPECT_EQ(bestanden, (QStringList{"lang1.jpg", "lang2.jpg", "lang3.jpg", "stand.jpg"}));

    // Cancelled: no page.
    uit.KiesBestand = [](const QString&, const QString&) { return QString(); };
    EXPECT_FALSE(uit.SlaOpAlsJPG(lijst(3)));
    EXPECT_EQ(QDir(elders).entryList(QDir::Files).size(), 4);
}

TEST_F(ListuiUitvoer, PrintingPreviewsWhenTheSettingsSaySoAndThePreviewSavesPdfAndCsv)
{
    bool afgedrukt = false;
    uit.Afdrukken = [&](const listkit::ListPrinter& lp) {
        afgedrukt = lp.pageCount() == 1;
        return true;
    };
    inst.p.AlgemeneGegevens.Printvoorbeeld = false;
    EXPECT_TRUE(uit.PrintLijst(lijst(3)));
    EXPECT_TRUE(afgedrukt);

    // With the preview: the real dialog shows; its own actions save the pages and the rows. Every button
    // of its bar shows a picture, its own two theirs.
    inst.p.AlgemeneGegevens.Printvoorbeeld = true;
    afgedrukt = false;
    const QString pdf = inst.pad(QStringLiteral("lijst.pdf"));
    const QString csv = inst.pad(QStringLiteral("lijst.csv"));
    uit.KiesBestand = [&](const QString& start, const QString&) {
        return start.endsWith(QStringLiteral(".pdf")) ? pdf : csv;
    };
    bool getoond = false;
    QTimer::singleShot(0, [&] {
        auto* v = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!v)
            return;
        getoond = true;
        int knoppen = 0;
        for (const QToolBar* balk : v->findChildren<QToolBar*>())
            for (QAction* a : balk->actions())
                if (qobject_cast<QToolButton*>(balk->widgetForAction(a))) {
                    ++knoppen;
                    EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString() << " shows its word alone";
                }
        EXPECT_GT(knoppen, 10);
        const auto beeld = [](const QIcon& i) { return i.pixmap(16, 16).toImage(); };
        for (const auto& [naam, eigen] : {std::pair{"OpslaanAlsPDF", PdfIcoon()}, std::pair{"OpslaanAlsCSV", CsvIcoon()}}) {
            const QAction* a = v->findChild<QAction*>(QString::fromLatin1(naam));
            EXPECT_TRUE(a && beeld(a->icon()) == beeld(eigen)) << naam;
        }
        // By the keyboard alone: Tab reaches both saving buttons, and their Alt+letters save.
        QApplication::setActiveWindow(v);
        static_cast<void>(QTest::qWaitForWindowActive(v));
        QStringList bereikt;
        QWidget* w = v;
        do {
            w = w->nextInFocusChain();
            if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
                if (auto* knop = qobject_cast<QToolButton*>(w); knop && knop->defaultAction())
                    bereikt << knop->defaultAction()->objectName();
        } while (w != v);
        EXPECT_TRUE(bereikt.contains(QStringLiteral("OpslaanAlsPDF")) && bereikt.contains(QStringLiteral("OpslaanAlsCSV")))
            << bereikt.join(u',').toStdString();
        QTest::keyClick(v, Qt::Key_P, Qt::AltModifier);
        QTest::keyClick(v, Qt::Key_C, Qt::AltModifier);
        v->reject();
    });
    EXPECT_TRUE(uit.PrintLijst(lijst(3)));
    EXPECT_TRUE(getoond);
    EXPECT_FALSE(afgedrukt);
    EXPECT_TRUE(leesBestand(pdf).startsWith("%PDF"));
    EXPECT_EQ(leesBestand(csv), listkit::csvList(lijst(3)));
    const auto berichten = inst.neemBerichten();
    ASSERT_EQ(berichten.size(), 2u);
    EXPECT_EQ(berichten[0].second, inst.opslaanBericht(t::Opgeslagen));
}

// A PDF or CSV file of the preview saved in another folder leaves the lists folder where it was: the next
// HTML list is offered there, not where the PDF went.
TEST_F(ListuiUitvoer, APdfSavedElsewhereLeavesTheListsFolder)
{
    const QString lijstenMap = inst.p.mappen.FilePath;
    const QString elders = inst.pad(QStringLiteral("elders/"));
    QDir().mkpath(elders);
    uit.KiesBestand = [&](const QString& start, const QString&) {
        return elders + QFileInfo(start).fileName();
    };
    const listkit::ListPrinter lp(lijst(3), inst.p.AlgemeneGegevens, listkit::PageHeader{});
    ASSERT_TRUE(uit.SlaOpAlsPDF(lp));
    ASSERT_TRUE(uit.SlaOpAlsCSV(lijst(3)));
    EXPECT_EQ(QDir(elders).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(inst.p.mappen.FilePath, lijstenMap);
    EXPECT_NE(inst.p.instellingen->value(SettingsFile::FilePath), elders);
    inst.neemBerichten();

    QString voorstel;
    uit.Overdragen = [&](const QString&, const QString& doel) { voorstel = doel; };
    ASSERT_TRUE(uit.MaakHTMLbestand(lijst(3)));
    EXPECT_EQ(OpslaanMap(inst.p, SoortBestand::Html), lijstenMap);
}

// A list saved where no file can be made, not even by the administrator: in a "folder" that is a file, and
// in a folder of /proc that does not exist. The preview's PDF and CSV, the JPG pages and a print into a
// file (the print dialog's "print to file", of which Qt itself says nothing) each tell the file and what
// stood in its way, in either language, as an error and with no word of success; nothing is written.
TEST_F(ListuiUitvoer, EveryWayOutTellsAFileItCouldNotWrite)
{
    const QString gewoon = schrijfBestand(inst.pad(QStringLiteral("gewoon")), "een bestand");
    const QString proc = QStringLiteral("/proc/tesmar-bestaat-niet");
    for (const int taal : {TaalNederlands, TaalEngels}) {
        inst.p.sel.HuidigeTaal = taal;
        const std::pair<QString, QString> plekken[] = {
            {gewoon, MetWaarde(inst.p.Bericht(tekst::Woorden::GeenMap), gewoon)},
            {proc, MetWaarde(inst.p.Bericht(tekst::Woorden::MapBestaatNiet), proc)},
        };
        for (const auto& [map, reden] : plekken) {
            SCOPED_TRACE(map.toStdString() + (taal == TaalEngels ? " in English" : " in Dutch"));
            uit.KiesBestand = [&](const QString& start, const QString&) { return map + QLatin1Char('/') + QFileInfo(start).fileName(); };
            const auto verwacht = [&](const QString& naam) {
                const auto berichten = inst.neemBerichten();
                ASSERT_EQ(berichten.size(), 1u);
                EXPECT_EQ(berichten[0].first, MessageKind::Error);
                EXPECT_EQ(berichten[0].second, MetWaarde(inst.p.Bericht(tekst::Woorden::NietGeschreven), map + QLatin1Char('/') + naam)
                                                   + QLatin1Char('\n') + reden);
            };
            const listkit::ListPrinter lp(lijst(3), inst.p.AlgemeneGegevens, listkit::PageHeader{});
            EXPECT_FALSE(uit.SlaOpAlsPDF(lp));
            verwacht(QStringLiteral("C1R3Ranglijst.pdf"));
            EXPECT_FALSE(uit.SlaOpAlsCSV(lijst(3)));
            verwacht(QStringLiteral("C1R3Ranglijst.csv"));
            EXPECT_FALSE(uit.SlaOpAlsJPG(lijst(3)));
            verwacht(QStringLiteral("C1R3Ranglijst.jpg"));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(map + QStringLiteral("/afdruk.pdf"));
            lp.preparePrinter(printer);
            EXPECT_FALSE(DrukAfEnMeld(inst.p, lp.document(), printer));
            verwacht(QStringLiteral("afdruk.pdf"));
        }
    }
    EXPECT_EQ(leesBestand(gewoon), QByteArray("een bestand"));

    // Where the file can be written, the print into it says nothing: printing is no saving.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(inst.pad(QStringLiteral("afdruk.pdf")));
    const listkit::ListPrinter lp(lijst(3), inst.p.AlgemeneGegevens, listkit::PageHeader{});
    lp.preparePrinter(printer);
    EXPECT_TRUE(DrukAfEnMeld(inst.p, lp.document(), printer));
    EXPECT_TRUE(inst.neemBerichten().empty());
    EXPECT_TRUE(leesBestand(inst.pad(QStringLiteral("afdruk.pdf"))).startsWith("%PDF"));
}

// A print into a file, chosen as the user does: the preview's print button, then in the print dialog "Print to File
// (PDF)" with a file name. The PDF holds the pages on the paper chosen (here in the page setup: letter, landscape)
// and is written as every file for the user: through a file beside it that then takes its place, so a file that
// stood there is replaced whole, never emptied and written over (its second name keeps what it held), and nothing
// is said, as printing says nothing.
TEST_F(ListuiUitvoer, APrintIntoAFileIsWrittenWholeThroughTheOneWay)
{
    inst.p.AlgemeneGegevens.AantalRegels = 20;
    inst.p.AlgemeneGegevens.Printvoorbeeld = true;
    const QString pdf = schrijfBestand(inst.pad(QStringLiteral("afdruk.pdf")), "de vorige afdruk");
    const QString tweedeNaam = inst.pad(QStringLiteral("tweede naam.pdf"));
    std::filesystem::create_hard_link(pdf.toStdString(), tweedeNaam.toStdString());
    bool gekozen = false;
    QTimer::singleShot(0, [&] {
        auto* v = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!v)
            return;
        v->printer()->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                                QPageLayout::Millimeter));
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            auto* printers = d ? d->findChild<QComboBox*>(QStringLiteral("printers")) : nullptr;
            auto* naam = d ? d->findChild<QLineEdit*>(QStringLiteral("filename")) : nullptr;
            if (!printers || !naam) {
                if (d)
                    d->reject();
                return;
            }
            printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)"
            naam->setText(pdf);
            gekozen = true;
            d->accept();
        });
        for (QAction* a : v->findChildren<QAction*>())
            if (a->text() == QStringLiteral("Print")) {
                a->trigger();
                return;
            }
        v->reject();
    });
    EXPECT_TRUE(uit.PrintLijst(lijst(55)));
    ASSERT_TRUE(gekozen) << "the print dialog's printer and file boxes were not found";
    const QByteArray inhoud = leesBestand(pdf);
    EXPECT_TRUE(inhoud.startsWith("%PDF"));
    EXPECT_EQ(inhoud.count("/Type /Page\n") + inhoud.count("/Type /Page ") + inhoud.count("/Type /Page/"), 3);
    EXPECT_TRUE(QString::fromLatin1(inhoud).contains(QRegularExpression(QStringLiteral(R"(/MediaBox \[0 0 792(\.0+)? 612(\.0+)?\])"))))
        << "not on letter paper, landscape";
    EXPECT_EQ(leesBestand(tweedeNaam), QByteArray("de vorige afdruk"));
    EXPECT_TRUE(inst.neemBerichten().empty());
}

TEST_F(ListuiUitvoer, ThePagesChosenInThePrintersDialogArePrinted)
{
    inst.p.AlgemeneGegevens.AantalRegels = 20;
    const listkit::ListPrinter lp(lijst(55), inst.p.AlgemeneGegevens, listkit::PageHeader{});
    ASSERT_EQ(lp.pageCount(), 3);
    auto paginas = [&](int van, int tot) {
        const QString pdf = inst.pad(QStringLiteral("bereik%1-%2.pdf").arg(van).arg(tot));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        lp.preparePrinter(printer);
        if (van > 0)
            printer.setFromTo(van, tot);
        if (!DrukAf(lp, printer))
            return -1;
        const QByteArray inhoud = leesBestand(pdf);
        return int(inhoud.count("/Type /Page\n") + inhoud.count("/Type /Page ") + inhoud.count("/Type /Page/"));
    };
    EXPECT_EQ(paginas(0, 0), 3);
    EXPECT_EQ(paginas(2, 3), 2);
    EXPECT_EQ(paginas(3, 3), 1);
}
