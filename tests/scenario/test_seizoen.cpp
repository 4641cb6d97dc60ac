// A club season end to end over a new installation, run twice: the same files both times.
#include "boekjaar.h"
#include "clubjaar.h"
#include "opzoekplannen.h"
#include "seizoen.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <iostream>

using namespace club;
using namespace club::test;

namespace {

// Every file below `map` (and its folders), by its path relative to it.
std::map<QString, QByteArray> Bestanden(const QString& map)
{
    std::map<QString, QByteArray> b;
    QDirIterator it(map, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        QFile f(pad);
        f.open(QIODevice::ReadOnly);
        b[QDir(map).relativeFilePath(pad)] = f.readAll();
    }
    return b;
}

// Valid HTML: at most the accessibility warning about a table's "summary".
void TidySchoon(const std::vector<QString>& html)
{
    const QString tidyProgramma = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    ASSERT_FALSE(tidyProgramma.isEmpty()) << "tidy checks the HTML pages (make setup installs it)";
    for (const QString& pad : html) {
        QProcess tidy;
        tidy.start(tidyProgramma, {QStringLiteral("-q"), QStringLiteral("-e"), pad});
        ASSERT_TRUE(tidy.waitForFinished(30000));
        const QString verslag = QString::fromUtf8(tidy.readAllStandardError());
        EXPECT_LT(tidy.exitCode(), 2) << pad.toStdString() << "\n" << verslag.toStdString();
        for (const QString& regel : verslag.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            EXPECT_TRUE(regel.endsWith(QLatin1String("lacks \"summary\" attribute"))) << pad.toStdString() << ": " << regel.toStdString();
    }
}

TEST(Scenario, EenClubseizoenVanBeginTotEind)
{
    QTemporaryDir een, twee;
    Seizoen eerste(een.path());
    ASSERT_NO_FATAL_FAILURE(eerste.Speel());
    ASSERT_EQ(eerste.html.size(), size_t(5 * 3 * Ronden));
    ASSERT_NO_FATAL_FAILURE(TidySchoon(eerste.html));

    Seizoen tweede(twee.path());
    ASSERT_NO_FATAL_FAILURE(tweede.Speel());
    const auto a = Bestanden(een.path() + QStringLiteral("/lijsten"));
    const auto b = Bestanden(twee.path() + QStringLiteral("/lijsten"));
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [naam, inhoud] : a)
        EXPECT_EQ(inhoud, b.at(naam)) << naam.toStdString();
}

// The season's books over a new installation with its members, run twice: the same lists both times.
TEST(Scenario, DeBoekenVanHetSeizoen)
{
    QTemporaryDir een, twee;
    std::map<QString, QByteArray> lijsten[2];
    for (int i = 0; i < 2; ++i) {
        const QString map = (i == 0 ? een : twee).path();
        Seizoen s(map);
        ASSERT_NO_FATAL_FAILURE(s.Begin());
        Boekjaar boeken(s);
        ASSERT_NO_FATAL_FAILURE(boeken.Speel());
        ASSERT_EQ(s.html.size(), 2u);
        if (i == 0)
            ASSERT_NO_FATAL_FAILURE(TidySchoon(s.html));
        lijsten[i] = Bestanden(map + QStringLiteral("/lijsten"));
    }
    ASSERT_EQ(lijsten[0].size(), 4u);
    for (const auto& [naam, inhoud] : lijsten[0])
        EXPECT_EQ(inhoud, lijsten[1].at(naam)) << naam.toStdString();
}

// The club's year over the old installation's database, converted and upgraded: three internal rounds, the open tournament's new players
// and one who joins the club, a fourth round, the books from their opening balance, the federation team
// competition with a round copied into the Keizer competition, and the next season made with the
// books carried forward; the exchange documents into a new installation, the federation files, and
// the website after every round, uploaded once; every statement its jobs and the stored data's rules prepared finds
// its rows through the index that serves it. Run twice: the same lists both times.
struct Clubjaren : ::testing::TestWithParam<TProgramma> {};

TEST_P(Clubjaren, HetClubjaar)
{
    // The chess edition twice, its files compared; the draughts edition once.
    const int runs = GetParam() == TProgramma::Schaken ? 2 : 1;
    // In memory where the machine has it: the year stores thousands of transactions.
    const QString ram = QStringLiteral("/dev/shm");
    const QString sjabloon = QFileInfo(ram).isWritable() ? ram + QStringLiteral("/tm-scenario-XXXXXX") : QDir::tempPath() + QStringLiteral("/tm-scenario-XXXXXX");
    QTemporaryDir mappen[2] = {QTemporaryDir(sjabloon), QTemporaryDir(sjabloon)};
    std::map<QString, QByteArray> lijsten[2];
    for (int i = 0; i < runs; ++i) {
        const QString map = mappen[i].path();
        // TM_SCENARIO_BEWAAR keeps the first run's folder to look at.
        if (i == 0 && qEnvironmentVariableIsSet("TM_SCENARIO_BEWAAR")) {
            mappen[i].setAutoRemove(false);
            std::cerr << map.toStdString() << "\n";
        }
        Seizoen s(map, GetParam());
        Clubjaar jaar(s);
        jaar.tidy = i == 0; // the second run's pages equal the first's
        ASSERT_NO_FATAL_FAILURE(jaar.OudeClub());
        ASSERT_NO_FATAL_FAILURE(s.Begin());
        ASSERT_NO_FATAL_FAILURE(jaar.NaConversie());
        // Every statement the year's jobs and the stored data's rules prepare, its query plan read at the end.
        db::StatementTrace spoor(s.p.db);
        for (int r = 1; r <= 3; ++r) {
            ASSERT_NO_FATAL_FAILURE(s.SpeelRonde(r));
            ASSERT_NO_FATAL_FAILURE(jaar.Website(r));
            ASSERT_NO_FATAL_FAILURE(jaar.Controleer("internal round"));
        }
        ASSERT_NO_FATAL_FAILURE(jaar.Toernooi());
        ASSERT_NO_FATAL_FAILURE(jaar.Controleer("tournament"));
        ASSERT_NO_FATAL_FAILURE(s.SpeelRonde(4));
        ASSERT_NO_FATAL_FAILURE(jaar.Website(4));
        ASSERT_NO_FATAL_FAILURE(jaar.Controleer("a round after the tournament's changes"));
        if (i == 0)
            ASSERT_NO_FATAL_FAILURE(jaar.Upload());
        ASSERT_NO_FATAL_FAILURE(jaar.Beginbalans());
        Boekjaar boeken(s);
        ASSERT_NO_FATAL_FAILURE(boeken.Speel());
        ASSERT_NO_FATAL_FAILURE(jaar.Controleer("books"));
        ASSERT_NO_FATAL_FAILURE(jaar.Bondscompetitie(5));
        if (i == 0)
            ASSERT_NO_FATAL_FAILURE(jaar.Annuleren());
        ASSERT_NO_FATAL_FAILURE(jaar.NieuwSeizoen());
        ASSERT_NO_FATAL_FAILURE(jaar.Uitwisseling());
        ASSERT_NO_FATAL_FAILURE(jaar.Controleer("exchange"));
        const Opzoekplannen plannen = LeesOpzoekplannen(s.p.db, spoor.texts());
        EXPECT_GT(plannen.bekeken, 250);
        EXPECT_TRUE(plannen.fouten.isEmpty()) << plannen.fouten.join(QLatin1Char('\n')).toStdString();
        lijsten[i] = Bestanden(map + QStringLiteral("/lijsten"));
    }
    if (runs < 2)
        return;
    ASSERT_EQ(lijsten[0].size(), lijsten[1].size());
    for (const auto& [naam, inhoud] : lijsten[0])
        EXPECT_EQ(inhoud, lijsten[1].at(naam)) << naam.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Edities, Clubjaren, ::testing::Values(TProgramma::Schaken, TProgramma::Dammen),
                         [](const ::testing::TestParamInfo<TProgramma>& i) { return EditieNaam(i.param).toStdString(); });

} // namespace
