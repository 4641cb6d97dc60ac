// The caption walk over a menu bar built as the main window builds it, and the menu pass of a program.
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/texts/teksten.h"
#include "app/ui/kit/helpvenster.h"
#include "app/ui/kit/menuteksten.h"
#include "database/schema.h"
#include "kithulp.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace club;

namespace {

// Main menus 1, 2 and 7 (the help menu); item captions in the design are "d<h>.<m>[.<s>]".
struct Menu {
    QMenuBar bar;
    QMenu* m1;
    QMenu* m2;
    QMenu* m7;
    QMenu* sub13;
    QMenu* sub71;

    Menu()
    {
        m1 = bar.addMenu(QStringLiteral("d1"));
        m1->addAction(QStringLiteral("d1.1"));
        m1->addAction(QStringLiteral("d1.2"));
        m1->addSeparator(); // position 3
        sub13 = m1->addMenu(QStringLiteral("d1.4"));
        sub13->addAction(QStringLiteral("d1.4.1"));
        m1->addAction(QStringLiteral("d1.5"));

        m2 = bar.addMenu(QStringLiteral("d2"));
        m2->addAction(QStringLiteral("d2.1"));
        m2->addAction(QStringLiteral("d2.2"));

        m7 = bar.addMenu(QStringLiteral("d7"));
        sub71 = m7->addMenu(QStringLiteral("d7.1"));
        for (const char* s : {"d7.1.1", "d7.1.2", "d7.1.3", "d7.1.4"})
            sub71->addAction(QLatin1String(s));
        m7->addAction(QStringLiteral("d7.2"));
    }

    QStringList captions() const
    {
        QStringList uit;
        for (QAction* a : bar.actions()) {
            uit << a->text();
            for (QAction* i : a->menu()->actions()) {
                uit << (i->isSeparator() ? QStringLiteral("-") : i->text());
                if (i->menu())
                    for (QAction* s : i->menu()->actions())
                        uit << s->text();
            }
        }
        return uit;
    }
};

MenuTekstRegel r(int h, int m, int s, const char* tekst)
{
    return {h, m, s, QString::fromLatin1(tekst)};
}

} // namespace

TEST(KitMenuWalk, PositionsCountSeparators)
{
    Menu menu;
    const std::vector<MenuPositie> pos = MenuPosities(menu.bar, {1, 2, 7});
    ASSERT_EQ(pos.size(), 3u);
    EXPECT_EQ(pos[2].HoofdMenu, 7);
    ASSERT_EQ(pos[0].items.size(), 5u);
    EXPECT_TRUE(pos[0].items[2].actie->isSeparator());
    EXPECT_EQ(pos[0].items[3].subitems.size(), 1u);
    EXPECT_EQ(pos[2].items[0].subitems.size(), 4u);
    EXPECT_EQ(MenuPosities(menu.bar, {1}).size(), 1u);
}

TEST(KitMenuWalk, GapsStopALevelAndUnknownPositionsArePassedOver)
{
    Menu menu;
    // Entry 1: items 1, 2 and 4, no row for 3 (the separator): items 3 and later keep their captions.
    // Entry 2: a sub-item for an item without a sub-menu and an item the menu lacks are passed over.
    // Entry 6 does not exist. Entry 7: sub-items 1, 2 and 4 of item 1; item 2 continues.
    const std::vector<MenuTekstRegel> regels = {
        r(1, 0, 0, "&Bestand"), r(1, 1, 0, "&Instellingen"), r(1, 2, 0, "&Club"), r(1, 4, 0, "NIET 1.4"),
        r(1, 4, 1, "NIET 1.4.1"), r(1, 5, 0, "NIET 1.5"),
        r(2, 0, 0, "&Spelers"), r(2, 1, 0, "Lijst"), r(2, 1, 3, "NIET 2.1.3"), r(2, 2, 0, "Leden"), r(2, 9, 0, "NIET 2.9"),
        r(6, 0, 0, "NIET 6"), r(6, 1, 0, "NIET 6.1"),
        r(7, 0, 0, "&Help"), r(7, 1, 0, "Inhoud"), r(7, 1, 1, "Een"), r(7, 1, 2, "Twee"), r(7, 1, 4, "NIET 7.1.4"),
        r(7, 2, 0, "Versie"),
    };
    std::vector<MenuTekstRegel> geschud(regels.rbegin(), regels.rend());
    const int gezet = ZetMenuTeksten(geschud, MenuPosities(menu.bar, {1, 2, 7}));
    EXPECT_EQ(menu.captions(), (QStringList{"&Bestand", "&Instellingen", "&Club", "-", "d1.4", "d1.4.1", "d1.5",
                                            "&Spelers", "Lijst", "Leden",
                                            "&Help", "Inhoud", "Een", "Twee", "d7.1.3", "d7.1.4", "Versie"}));
    EXPECT_EQ(gezet, 11);
}

TEST(KitMenuWalk, AMissingEntryCaptionStillLetsItsItemsThrough)
{
    Menu menu;
    ZetMenuTeksten({r(2, 1, 0, "Lijst"), r(2, 2, 0, "Leden")}, MenuPosities(menu.bar, {1, 2, 7}));
    const QStringList c = menu.captions();
    EXPECT_EQ(c[7], QStringLiteral("d2"));
    EXPECT_EQ(c[8], QStringLiteral("Lijst"));
    EXPECT_EQ(c[9], QStringLiteral("Leden"));
}

TEST(KitHelpPages, FolderByEditionAndLanguage)
{
    QString help = QStringLiteral("ongewijzigd");
    EXPECT_TRUE(KiesHelpBestand(QStringLiteral("/p/"), TProgramma::Schaken, 1, help));
    EXPECT_EQ(help, QStringLiteral("/p/help/tesmar/nl/"));
    EXPECT_TRUE(KiesHelpBestand(QStringLiteral("/p/"), TProgramma::Dammen, 2, help));
    EXPECT_EQ(help, QStringLiteral("/p/help/dorvalen/en/"));
    EXPECT_FALSE(KiesHelpBestand(QStringLiteral("/p/"), TProgramma::Schaken, 3, help));
    EXPECT_EQ(help, QStringLiteral("/p/help/dorvalen/en/"));
}

namespace {

// The pages the help of an edition and language leaves out, as resources/help/<edition>/weggelaten.txt
// and resources/help/<nl|en>/weggelaten.txt name them: of dialogs that edition's or language's menus
// never open.
QStringList WeggelatenPaginas(TProgramma editie, int taal)
{
    QStringList namen;
    for (const QString& deel : {EditieNaam(editie).toLower(), QString::fromLatin1(taal == TaalEngels ? "en" : "nl")}) {
        QFile f(QStringLiteral(TM_RESOURCES "/help/") + deel + QStringLiteral("/weggelaten.txt"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& regel : f.readAll().split('\n'))
                if (!regel.trimmed().isEmpty() && !regel.startsWith('#'))
                    namen << QString::fromUtf8(regel.trimmed());
    }
    return namen;
}

} // namespace

// The help as built, in the folders the program reads: every topic the program opens has its page in
// both languages of both editions (unless the edition leaves it out: then it has none), the edition's
// words are filled in, no page links to a page that is not there, and a reader finds every page from
// the contents and from the index.
TEST(KitHelpPages, EveryTopicHasItsPagesAndEveryLinkLeadsToAPage)
{
    const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    const QRegularExpression plaatshouder(QStringLiteral("@[A-Z]+@"));
    for (const TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen})
        for (const int taal : {1, 2}) {
            QString map;
            ASSERT_TRUE(KiesHelpBestand(QStringLiteral(TM_DATA_DIR "/"), editie, taal, map));
            SCOPED_TRACE(map.toStdString());
            const QStringList weggelaten = WeggelatenPaginas(editie, taal);
            for (int i = 0; i <= int(LaatsteHelpOnderwerp); ++i) {
                const QString naam = HelpBestandsnaam(HelpOnderwerp(i));
                ASSERT_FALSE(naam.isEmpty()) << "topic " << i;
                EXPECT_EQ(QFileInfo(HelpPagina(map, naam)).isFile(), !weggelaten.contains(naam)) << naam.toStdString();
            }
            QStringList paginas, inhoud;
            for (const QFileInfo& pagina : QDir(map).entryInfoList({QStringLiteral("*.htm")}, QDir::Files)) {
                const bool isInhoud = pagina.fileName() == HelpBestandsnaam(HelpOnderwerp::Inhoud);
                if (!isInhoud)
                    paginas << pagina.fileName();
                QFile f(pagina.filePath());
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                const QString html = QString::fromUtf8(f.readAll());
                EXPECT_FALSE(html.contains(plaatshouder)) << pagina.fileName().toStdString();
                EXPECT_TRUE(html.contains(EditieNaam(editie))) << pagina.fileName().toStdString();
                for (auto m = link.globalMatch(html); m.hasNext();) {
                    const QString doel = m.next().captured(1).section(QLatin1Char('#'), 0, 0);
                    if (doel.isEmpty() || doel.contains(QLatin1Char(':')))
                        continue; // within the page, or a web address
                    EXPECT_TRUE(QFileInfo(map + doel).isFile()) << pagina.fileName().toStdString() << " -> " << doel.toStdString();
                    if (isInhoud)
                        inhoud << doel;
                }
            }
            QStringList index;
            QStringList woorden;
            for (const HelpIndexRegel& r : LeesHelpIndex(map)) {
                index << r.pagina;
                EXPECT_FALSE(r.woord.isEmpty() || r.woord.contains(EditieNaam(editie))) << r.pagina.toStdString();
                // Each entry whole and once: no list of keywords as one entry, no word twice.
                EXPECT_FALSE(r.woord.contains(QLatin1Char(',')) || r.woord.contains(QLatin1Char(';'))) << r.woord.toStdString();
                EXPECT_TRUE(r.woord.at(0).isUpper() || !r.woord.at(0).isLetter()) << r.woord.toStdString();
                EXPECT_FALSE(woorden.contains(r.woord, Qt::CaseInsensitive)) << r.woord.toStdString() << " stands twice";
                woorden << r.woord;
                // A word that is a page's title leads to that page ("Betalingsagenda", which the pages of
                // its transactions name too).
                if (r.woord == QLatin1String(taal == 1 ? "Betalingsagenda" : "Payment agenda"))
                    EXPECT_EQ(r.pagina, HelpBestandsnaam(HelpOnderwerp::Betalingsagenda));
            }
            EXPECT_TRUE(woorden.contains(QLatin1String(taal == 1 ? "Clubteam" : "Club team"))) << "a keyword of a comma-separated line";
            for (const QString& pagina : paginas) {
                EXPECT_TRUE(inhoud.contains(pagina)) << pagina.toStdString() << " not in the contents";
                EXPECT_TRUE(index.contains(pagina)) << pagina.toStdString() << " not in the index";
            }
        }
}

// The federation's member and rating files and the tournament report are offered by the chess
// edition's menus alone, and only in Dutch: the help of the draughts edition and the English help have
// no page of them and their contents no heading for them, while the pairing program's file, which
// every menu offers, keeps its pages.
TEST(KitHelpPages, OnlyTheDutchChessHelpHasPagesOfTheFederationsFiles)
{
    const HelpOnderwerp bond[] = {HelpOnderwerp::BondsLedenImport, HelpOnderwerp::BondsRatingImport,
                                  HelpOnderwerp::BondsRatingExport};
    for (const TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen})
        for (const int taal : {1, 2}) {
            QString map;
            ASSERT_TRUE(KiesHelpBestand(QStringLiteral(TM_DATA_DIR "/"), editie, taal, map));
            SCOPED_TRACE(map.toStdString());
            for (const HelpOnderwerp o : bond)
                EXPECT_EQ(QFileInfo(HelpPagina(map, HelpBestandsnaam(o))).isFile(), editie == TProgramma::Schaken && taal == 1)
                    << HelpBestandsnaam(o).toStdString();
            for (const HelpOnderwerp o : {HelpOnderwerp::SysteemKeizerExport, HelpOnderwerp::SysteemKeizerImport})
                EXPECT_TRUE(QFileInfo(HelpPagina(map, HelpBestandsnaam(o))).isFile()) << HelpBestandsnaam(o).toStdString();
            QFile inhoud(HelpPagina(map, HelpBestandsnaam(HelpOnderwerp::Inhoud)));
            ASSERT_TRUE(inhoud.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(inhoud.readAll());
            const QString kop = taal == 1 ? QStringLiteral("Bestanden van de bond") : QStringLiteral("The federation's files");
            EXPECT_EQ(html.contains(kop), editie == TProgramma::Schaken && taal == 1);
            EXPECT_EQ(html.contains(QStringLiteral("KNSB")), editie == TProgramma::Schaken && taal == 1);
            EXPECT_FALSE(html.contains(QStringLiteral("<ul>\n</ul>"))) << "a heading without topics";
        }
}

// The Beunder system is the draughts edition's own: its help names it, the chess edition's help nowhere.
TEST(KitHelpPages, OnlyTheDraughtsEditionsHelpNamesTheBeunderSystem)
{
    for (const TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen})
        for (const int taal : {1, 2}) {
            QString map;
            ASSERT_TRUE(KiesHelpBestand(QStringLiteral(TM_DATA_DIR "/"), editie, taal, map));
            SCOPED_TRACE(map.toStdString());
            for (const QFileInfo& pagina : QDir(map).entryInfoList({QStringLiteral("*.htm")}, QDir::Files)) {
                QFile f(pagina.filePath());
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                const bool beunder = QString::fromUtf8(f.readAll()).contains(QStringLiteral("Beunder"));
                if (editie == TProgramma::Schaken)
                    EXPECT_FALSE(beunder) << pagina.fileName().toStdString();
                else if (pagina.fileName() == HelpBestandsnaam(HelpOnderwerp::Jaargegevens))
                    EXPECT_TRUE(beunder) << "the season settings name every scoring system of the edition";
            }
        }
}

namespace {

struct KitMenuPass : ::testing::Test {
    test::ScriptedUi ui;
    QTemporaryDir dir;
    Programma p{TProgramma::Dammen, ui};
    Menu menu;
    QMainWindow venster;
    QToolButton* speed1 = nullptr;
    QString help = QStringLiteral("vorige");

    void SetUp() override
    {
        p.db.open(dir.filePath(QStringLiteral("t.sqlite")));
        schema::CreateSchema(p.db);
        p.mappen.ProgrammaMap = QStringLiteral("/prog/");
        speed1 = new QToolButton(&venster);
        speed1->setObjectName(QStringLiteral("SpeedButton1"));
        speed1->setToolTip(QStringLiteral("Sluit af"));
        for (int taal : {1, 2}) {
            const QString t = taal == 1 ? QStringLiteral("nl") : QStringLiteral("en");
            zet(taal, 1, 0, 0, soorttekst::Menu, 0, t + "-1");
            zet(taal, 0, 0, 0, soorttekst::SpeedButton, 1, "", t + "-sluit");
        }
    }
    void zet(int taal, int h, int m, int s, int soort, int nr, const QString& tekst, const QString& hint = {})
    {
        p.db.insertRow(QStringLiteral("Teksten"), {{"Taal", taal}, {"Hoofdmenu", h}, {"Menu", m}, {"Submenu", s}, {"Prog", 0},
                                                   {"SoortTekstItem", soort}, {"VolgNr", nr}, {"Tekst", tekst}, {"HintTekst", hint}});
    }
};

} // namespace

TEST_F(KitMenuPass, CaptionsHelpAndTheMainWindowsTextsFollowTheLanguage)
{
    p.sel.HuidigeTaal = 2;
    LeesMenu(p, MenuPosities(menu.bar, {1, 2, 7}), &venster, help);
    EXPECT_EQ(menu.m1->title(), QStringLiteral("en-1"));
    EXPECT_EQ(help, QStringLiteral("/prog/help/dorvalen/en/"));
    EXPECT_EQ(speed1->toolTip(), QStringLiteral("en-sluit"));

    p.sel.HuidigeTaal = 1;
    LeesMenu(p, MenuPosities(menu.bar, {1, 2, 7}), &venster, help);
    EXPECT_EQ(menu.m1->title(), QStringLiteral("nl-1"));
    EXPECT_EQ(help, QStringLiteral("/prog/help/dorvalen/nl/"));
    EXPECT_EQ(speed1->toolTip(), QStringLiteral("nl-sluit"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(KitMenuPass, WithoutALanguageNothingChanges)
{
    p.sel.HuidigeTaal = 0;
    LeesMenu(p, MenuPosities(menu.bar, {1, 2, 7}), &venster, help);
    EXPECT_EQ(menu.m1->title(), QStringLiteral("d1"));
    EXPECT_EQ(help, QStringLiteral("vorige"));
    EXPECT_EQ(speed1->toolTip(), QStringLiteral("Sluit af"));
}
