// What the main window shows: the caption, the status-bar panels and the menu items that follow
// from the settings of the season and the current competition.
#include "app/state/hoofdvenster.h"
#include "kerntest.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace club;
using namespace club::test;

namespace {

// Everything here is worked out from the program state, without a window: each test sets the
// settings it is about and compares what the functions return. The starting state has language 1,
// season 2024 and two competitions, the first of them current. The caption, menu and
// scoring-system tables build a new state for each case, while the picture table shares one per
// edition because its files stay the same and only name and screen size vary.
struct Venster : Installatie {
    explicit Venster(TProgramma editie = TProgramma::Schaken) : Installatie(editie)
    {
        p->sel.HuidigeTaal = 1;
        p->sel.HuidigJaar = 2024;
        // The current competition must lie within this number, or it does not count as one of the
        // season's.
        p->Jaargegevens.AantalGroepen = 2;
        p->sel.HuidigeGroep = 1;
    }
};

} // namespace

TEST(Caption, ClubSeasonAndVersion)
{
    struct Geval {
        TProgramma editie;
        int taal;
        const char* club;
        int beginMaand;
        const char* titel;
    };
    // A season that begins in month 1 shows one year, 2024; the later months tried here (2, 8 and
    // 9) show 2024/2025. Without a club name the edition's program name takes its place: Tesmar
    // for Schaken, Dorvalen for Dammen.
    const Geval gevallen[] = {
        {TProgramma::Schaken, 1, "SV De Toren", 8, "SV De Toren    Seizoen 2024/2025  versie 5.56"},
        {TProgramma::Schaken, 1, "SV De Toren", 1, "SV De Toren    Seizoen 2024  versie 5.56"},
        {TProgramma::Schaken, 1, "", 9, "Tesmar    Seizoen 2024/2025  versie 5.56"},
        {TProgramma::Dammen, 2, "", 1, "Dorvalen    Season 2024  version 5.56"},
        {TProgramma::Dammen, 2, "DC Oost", 2, "DC Oost    Season 2024/2025  version 5.56"},
    };
    for (const Geval& g : gevallen) {
        Venster v(g.editie);
        v.p->sel.HuidigeTaal = g.taal;
        v.p->Clubgegevens.Clubnaam = QString::fromUtf8(g.club);
        v.p->sel.BeginMaand = g.beginMaand;
        EXPECT_EQ(TitelTekst(*v.p).toStdString(), g.titel);
    }
    EXPECT_EQ(ProgrammaVersieTekst(), QStringLiteral("5.56"));
}

TEST(Caption, ASeasonWordMissingFromTheTableLeavesTheRest)
{
    Venster v;
    // The filter names no Taal, so the word goes in every language and none can stand in for
    // another.
    v.db().deleteRows(QStringLiteral("Teksten"), {{"HoofdMenu", 0}, {"Menu", 0}, {"SubMenu", 0}, {"Prog", 1}, {"VolgNr", 5}});
    v.p->sel.BeginMaand = 1;
    // Five blanks remain: the four that separate the parts and the one that stood between the word
    // and the year.
    EXPECT_EQ(TitelTekst(*v.p).toStdString(), "Tesmar     2024  versie 5.56");
}

TEST(MenuStates, FollowTheModulesAndTheSeasonsCompetitions)
{
    struct Geval {
        const char* naam;
        int groepen;
        int systeem2;          // scoring system of competition 2
        bool verantwoordelijk2; // competition 2 is the club's own
        bool leden, intern, extern_, financieel;
        MenuToestand verwacht;
    };
    // An import item is on while its module is off, so with only the books kept the financial
    // import alone is off. The internal import is also on, in spite of its module, when a
    // competition of the season is not the club's. In the first case competition 2 has system 1
    // and is not the club's, yet neither counts, since the season has one competition.
    const Geval gevallen[] = {
        {"one Swiss competition, every module", 1, 1, false, true, true, true, true,
         {false, false, false, false, false, false, false}},
        {"two competitions, the second Keizer", 2, 1, true, true, true, true, true,
         {true, true, false, false, false, false, true}},
        {"two, the second not the club's", 2, 0, false, true, true, true, true,
         {false, true, false, true, false, false, true}},
        {"no modules", 1, 0, true, false, false, false, false, {false, false, true, true, true, true, false}},
        {"only the books", 2, 3, true, false, false, false, true, {false, true, true, true, true, false, true}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Venster v;
        v.p->Jaargegevens.AantalGroepen = g.groepen;
        // Competition 1 is the club's own in every case, which leaves competition 2 to decide. The
        // index is the competition number, so it starts at 1.
        v.p->Competitiegegevens.Gegevens[1].VerantwoordelijkVoorGroep = true;
        v.p->Competitiegegevens.Gegevens[2].PuntenSysteem = g.systeem2;
        v.p->Competitiegegevens.Gegevens[2].VerantwoordelijkVoorGroep = g.verantwoordelijk2;
        v.p->AlgemeneGegevens.Ledenregistratie = g.leden;
        v.p->AlgemeneGegevens.Internecompetitie = g.intern;
        v.p->AlgemeneGegevens.Externecompetitie = g.extern_;
        v.p->AlgemeneGegevens.Financieleregistratie = g.financieel;
        const MenuToestand t = BepaalMenuToestand(*v.p);
        EXPECT_EQ(t.SysteemKeizer, g.verwacht.SysteemKeizer);
        EXPECT_EQ(t.Promoveerspelers, g.verwacht.Promoveerspelers);
        EXPECT_EQ(t.ImportLeden, g.verwacht.ImportLeden);
        EXPECT_EQ(t.ImportIntern, g.verwacht.ImportIntern);
        EXPECT_EQ(t.ImportExtern, g.verwacht.ImportExtern);
        EXPECT_EQ(t.ImportFinancieel, g.verwacht.ImportFinancieel);
        EXPECT_EQ(t.Veranderenvangroep, g.verwacht.Veranderenvangroep);
    }
}

TEST(TimerMenus, FollowTheCurrentCompetitionsScoringSystem)
{
    struct Geval {
        int systeem;
        // Empty is a third answer beside on and off, and the comparison below does not accept
        // false for it.
        std::optional<bool> startwaarde, barriere, afgebroken;
    };
    // Systems 0 to 3 each give a definite answer for all three items; 4 and -1 lie outside that
    // range and give none. System 1, for example, has the starting value on and the barrier points
    // off.
    const Geval gevallen[] = {
        {0, false, true, true}, {1, true, false, true}, {2, true, true, true}, {3, false, false, false},
        {4, std::nullopt, std::nullopt, std::nullopt}, {-1, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.systeem);
        Venster v;
        // Competition 2 is made current and is the only one given the case's system, so the answer
        // must come from the current competition and not from the first.
        v.p->sel.HuidigeGroep = 2;
        v.p->Competitiegegevens.Gegevens[2].PuntenSysteem = g.systeem;
        const TimerMenus m = BepaalTimerMenus(*v.p);
        EXPECT_EQ(m.Startwaardetoekennen1, g.startwaarde);
        EXPECT_EQ(m.Kenbarrierepuntentoe1, g.barriere);
        EXPECT_EQ(m.Afgebrokenpartijen1, g.afgebroken);
    }
}

TEST(TimerMenus, SeasonLanguageAndEdition)
{
    Venster v;
    v.p->Competitiegegevens.Gegevens[1].AantalSubgroepen = 1;
    v.p->Jaargegevens.ExternAfbrekenToegestaan = true;
    TimerMenus m = BepaalTimerMenus(*v.p);
    EXPECT_TRUE(m.Subgroepentoekennen1);
    EXPECT_TRUE(m.Afgebrokenpartijen2);
    EXPECT_TRUE(m.CopyRating1);
    EXPECT_TRUE(m.KNSBBestanden);

    v.p->Competitiegegevens.Gegevens[1].AantalSubgroepen = 0;
    v.p->Jaargegevens.ExternAfbrekenToegestaan = false;
    v.p->Jaargegevens.AantalGroepen = 1;
    v.p->sel.HuidigeTaal = 2;
    // The result is a snapshot, so it has to be worked out again after the settings change.
    m = BepaalTimerMenus(*v.p);
    EXPECT_FALSE(m.Subgroepentoekennen1);
    EXPECT_FALSE(m.Afgebrokenpartijen2);
    EXPECT_FALSE(m.CopyRating1);
    EXPECT_FALSE(m.KNSBBestanden);

    // Language and number of competitions are as in the first state above, so here it is the
    // edition that turns the item off.
    Venster dammen(TProgramma::Dammen);
    EXPECT_FALSE(BepaalTimerMenus(*dammen.p).KNSBBestanden);

    // A current competition that is none of the season's (no season loaded) shows nothing of it.
    Venster leeg;
    leeg.p->Jaargegevens.AantalGroepen = 0;
    // Competition 1 is still current and has subgroups, so reading its record without looking at
    // the season's count would give true.
    leeg.p->Competitiegegevens.Gegevens[1].AantalSubgroepen = 3;
    EXPECT_FALSE(BepaalTimerMenus(*leeg.p).Subgroepentoekennen1);
    EXPECT_EQ(BepaalTimerMenus(*leeg.p).Startwaardetoekennen1, std::nullopt);
}

TEST(StatusBar, CompetitionNameDateAndTimeAndPanelWidths)
{
    Venster v;
    // Default-constructed format settings are put in place, so that the expected date and time do
    // not depend on the machine's own.
    v.p->Formaatinstellingen = ProgramFormatSettings(FormatSettings{});
    v.p->Competitiegegevens.Gegevens[2].CompetitieNaam = QStringLiteral("Snelschaak");
    v.p->sel.HuidigeGroep = 2;
    // The moment is passed in, and its day, month and time parts are all below 10, so the leading
    // zeros are tested as well.
    const StatusPanelen s = BepaalStatusPanelen(*v.p, QDateTime(QDate(2025, 3, 7), QTime(9, 5, 4)));
    EXPECT_EQ(s.Competitie, QStringLiteral("Snelschaak"));
    EXPECT_EQ(s.DatumTijd, QStringLiteral("07-03-2025   09:05:04"));
    // The season has two competitions, so number 3 has no name to show and the panel stays empty.
    v.p->sel.HuidigeGroep = 3;
    EXPECT_EQ(BepaalStatusPanelen(*v.p, QDateTime::currentDateTime()).Competitie, QString());

    // The last four panels are fixed at 3 x 45 + 165 = 300. The first takes a third, 400, and the
    // second the remaining 500.
    EXPECT_EQ(PanelBreedtes(1200, 96), (std::array<int, 6>{400, 500, 45, 45, 45, 165}));
    // Only 300 is left beside the fixed panels. It goes to the first panel whole and the second
    // gets 0.
    EXPECT_EQ(PanelBreedtes(600, 96), (std::array<int, 6>{300, 0, 45, 45, 45, 165}));
    // The scale is 144 / 96 = 1.5. The second panel is 1920 - 640 - 450 = 830, where 450 is the
    // fixed 300 scaled before the single widths are rounded.
    EXPECT_EQ(PanelBreedtes(1920, 144), (std::array<int, 6>{640, 830, 68, 68, 68, 248})); // 67.5 and 247.5 to even
}

// The picture of a setting as the general settings show it at once: the program folder for a bare
// name, the edition's wide picture on a wide screen (for its own picture only), nothing for an empty
// name or a file that is not there.
TEST(MainPicture, FileOfASetting)
{
    for (const TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen}) {
        const bool dammen = editie == TProgramma::Dammen;
        Venster v(editie);
        const QString prog = v.pad(QStringLiteral("prog/"));
        QDir().mkpath(prog);
        const QString eigen = dammen ? QStringLiteral("dorvalen.jpg") : QStringLiteral("tesmar.jpg");
        const QString breed = dammen ? QStringLiteral("DorvalenW.jpg") : QStringLiteral("TesmarW.jpg");
        // The cases below are built on this name, so the test stops here if the program uses
        // another.
        ASSERT_EQ(EigenVoorplaat(editie), eigen);
        for (const QString& naam : {eigen, breed, QStringLiteral("club.jpg")}) {
            // Opening for writing is enough to create the file; the pictures can stay empty
            // because only the chosen path is compared.
            QFile f(prog + naam);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const QString elders = v.pad(QStringLiteral("elders.jpg"));
        QFile(prog + eigen).copy(elders);
        // A named pipe as the picture (or as the wide one): shown as none at once, not waited for.
        ASSERT_EQ(::mkfifo(QFile::encodeName(prog + QStringLiteral("pijp.jpg")).constData(), 0600), 0);
        const QString breedPijp = v.pad(QStringLiteral("breed/"));
        QDir().mkpath(breedPijp);
        // This folder has an ordinary own picture beside a pipe under the wide name. On a wide
        // screen the answer is then empty, with no return to the own picture; on the narrow one
        // the own picture is still found.
        QFile(prog + eigen).copy(breedPijp + eigen);
        ASSERT_EQ(::mkfifo(QFile::encodeName(breedPijp + breed).constData(), 0600), 0);

        // Blanks around a name are dropped and the own picture is recognised in capitals too. 1920
        // x 1080 counts as wide and 1000 x 1053 does not; a screen size that is not known gives
        // the ordinary picture.
        const struct {
            QString naam;
            QSize scherm;
            QString bestand;
        } gevallen[] = {
            {QString(), QSize(1920, 1080), QString()},
            {QStringLiteral("  "), QSize(1920, 1080), QString()},
            {QStringLiteral(" club.jpg "), QSize(1920, 1080), prog + QStringLiteral("club.jpg")},
            {eigen, QSize(1920, 1080), prog + breed},
            {eigen.toUpper(), QSize(1920, 1080), prog + breed},
            {eigen, QSize(1000, 1053), prog + eigen},
            {eigen, QSize(), prog + eigen},
            {elders, QSize(800, 600), elders},
            {QStringLiteral("weg.jpg"), QSize(800, 600), QString()},
            {QStringLiteral("pijp.jpg"), QSize(800, 600), QString()},
            {QStringLiteral("/dev/zero"), QSize(800, 600), QString()},
            {prog, QSize(800, 600), QString()},
            {breedPijp + eigen, QSize(1920, 1080), QString()},
            {breedPijp + eigen, QSize(1000, 1053), breedPijp + eigen},
        };
        for (const auto& g : gevallen) {
            SCOPED_TRACE(g.naam.toStdString());
            v.p->Schermgrootte = g.scherm;
            EXPECT_EQ(VoorplaatBestand(*v.p, g.naam), g.bestand);
        }
    }
}
