// The competition players list: its rows, and the text and HTML files the kit writes from them.
#include "app/records/competitiecodes.h"
#include "clubbouwer.h"
#include "deelnemerhulp.h"

#include "app/listkit/listwriters.h"
#include "competition/participants/spelerslijst.h"
#include "competition/standings/stand.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace club::test {
namespace {

using namespace participants;

// Follows the players list from the database rows to the finished files. LeesSpelersLijst turns
// the participants into rows of text cells, SpelersLijstBeschrijving makes a list description of
// them, and the list kit writes that as text or HTML. The fixture gives four members values that
// are awkward to show, and the tests look up cells by their column constants. What a column
// contains depends on the competition settings in memory, so a test changes those before it reads
// the list.
struct SpelerslijstTest : DeelnemerTest {
    SpelerslijstTest()
    {
        p.sel.BeginMaand = 8;
        // A name that looks like markup and already holds an entity shows whether the HTML writer
        // escapes everything; the next one adds an accented letter and an apostrophe.
        lid(1, QStringLiteral("Jan"), QStringLiteral("<b>&amp;"));
        lid(2, QStringLiteral("Élodie"), QStringLiteral("d'Ancona"));
        lid(3, QStringLiteral("Piet"), QStringLiteral("Opgezegd"));
        lid(4, QStringLiteral("Kees"), QStringLiteral("Zuiderduin"));
        for (int n = 1; n <= 4; ++n)
            deelnemer(n);
        p.db.updateRows(QStringLiteral("Leden"), {{"LidNummer", 3}}, {{"Opgezegd", true}});
        p.db.updateRows(QStringLiteral("LedenGrp"), {{"LidNummer", 1}, {"Groep", 1}},
                        {{"RondeVanStartPunten", 0}, {"StartRating", 1712}, {"BarrierePunten", -2.5}, {"LidVolgnummer", 3},
                         {"StandaardAfwReden", 2}, {"MagNietOneven", true}});
        // Code 13 has to appear as the text Vakantie that is registered below under number 3 for
        // competition 1, whereas member 1's code 2 appears as Afgezegd.
        p.db.updateRows(QStringLiteral("LedenGrp"), {{"LidNummer", 2}, {"Groep", 1}}, {{"StandaardAfwReden", 13}});
        p.db.updateRows(QStringLiteral("LedenGrp"), {{"LidNummer", 4}, {"Groep", 1}}, {{"Speelt", false}});
        ClubBouwer club(p.db, Jaar);
        club.afwReden(1, 3, QStringLiteral("Vakantie"));
        // With round 2 entered, round 3 is the next one, and that is the round for which member
        // 1's absence is recorded.
        competitie().LaatstIngevoerdeRonde = 2;
        club.afwezig(1, 1, 3, int(WedstrijdType::Extern));
    }
};

TEST_F(SpelerslijstTest, TheRowsOfTheList)
{
    const SpelersLijst l = LeesSpelersLijst(om(), 1, 9, 12);
    ASSERT_EQ(l.rijen.size(), 3u); // the member who gave up his membership is left out
    EXPECT_FALSE(l.team);
    const SpelersRij& jan = l.rijen[0];
    EXPECT_EQ(jan.LidNummer, 1);
    EXPECT_EQ(jan.cellen[KolVanafRonde], QStringLiteral("1"));
    EXPECT_EQ(LeesDeelnemer(p.db, 1, 1)->RondeVanStartPunten, 0); // shown as round 1, stored as it was
    // Stored as -2.5 and shown with a decimal comma.
    EXPECT_EQ(jan.cellen[KolWaarde], QStringLiteral("-2,5"));
    EXPECT_EQ(jan.cellen[KolStAfwReden], QStringLiteral("Afgezegd"));
    // The absence recorded for the next round goes before the standing reason, which stays visible
    // in its own column.
    EXPECT_EQ(jan.cellen[KolVolgAfwReden], QStringLiteral("Extern"));
    const SpelersRij& elodie = l.rijen[1];
    EXPECT_EQ(elodie.cellen[KolStAfwReden], QStringLiteral("Vakantie"));
    EXPECT_EQ(elodie.cellen[KolVolgAfwReden], QStringLiteral("Vakantie")); // no announcement: the standing reason
    EXPECT_EQ(l.rijen[2].cellen[KolVanafRonde], QString());                // not playing

    // In a Keizer competition the column shows start values, nothing for 0.
    competitie().PuntenSysteem = int(PuntenSysteem::Keizer);
    // The list has to be read again, because l still holds the cells made under the earlier
    // setting. The barrier points of -2,5 may not show up here.
    EXPECT_EQ(LeesSpelersLijst(om(), 1, 9, 12).rijen[0].cellen[KolWaarde], QString());
}

TEST_F(SpelerslijstTest, TheTextAndHtmlFiles)
{
    const SpelersLijst l = LeesSpelersLijst(om(), 1, 9, 12);
    const listkit::ListDescription d = SpelersLijstBeschrijving(om(), l, 9, 12, 20);
    EXPECT_EQ(d.baseFileName, QStringLiteral("C1Competitiespelers"));
    const QString tekst = QString::fromUtf8(listkit::textList(d));
    // Compared to the last space, so widths, alignment and the blank at the end of each row are
    // fixed. Padding counts characters and not bytes: Élodie plus five spaces fills the same 11
    // places as Voornaam plus three.
    const QString verwacht = QStringLiteral(
        "Competitiespelers Competitie 1\n"
        "seizoen 24/25\n"
        "\n"
        "Voornaam   Naam           Speelt  Vanaf ronde  Startrating    Barr.Ptn St.Afw.reden       Volg.Afw.reden   Volgnr  Niet oneven \n"
        "Jan        <b>&amp;           Ja            1         1712        -2,5 Afgezegd           Extern                3            J \n"
        "Élodie     d'Ancona           Ja            1                          Vakantie           Vakantie                             \n"
        "Kees       Zuiderduin        Nee                                                                                               \n"
        "\n");
    EXPECT_EQ(tekst.toStdString(), verwacht.toStdString());

    TAlgemeen s;
    s.HTMLCharsetUTF8 = true;
    s.HTMLLijstFontName = QStringLiteral("Arial");
    s.HTMLHeaderFontName = QStringLiteral("Arial");
    s.HTMLEvenBackgrnd = QStringLiteral("EFEFEF");
    s.HTMLBackgrnd = QStringLiteral("FFFFFF");
    s.HTMLHeaderBackgrnd = QStringLiteral("CCCCCC");
    const QByteArray html = listkit::htmlList(d, s);
    EXPECT_FALSE(html.contains("<b>&amp;"));
    // The ampersand of the stored &amp; is escaped once more to &amp;amp;, so a browser shows the
    // name exactly as it was typed.
    EXPECT_TRUE(html.contains("&lt;b&gt;&amp;amp;"));
    EXPECT_TRUE(html.contains("d'Ancona"));
    // The two bytes of É in UTF-8, matching the charset setting above.
    EXPECT_TRUE(html.contains("\xc3\x89lodie"));

    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    // The skip leaves the test here, so the text and escaping checks above have run on a machine
    // without tidy too.
    if (tidy.isEmpty())
        GTEST_SKIP() << "tidy is not installed";
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("lijst.htm")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
    // Closing writes out the buffered bytes; tidy, a separate process, could otherwise read an
    // incomplete page.
    f.close();
    QProcess proc;
    proc.start(tidy, {QStringLiteral("-q"), QStringLiteral("-e"), QStringLiteral("-utf8"), f.fileName()});
    ASSERT_TRUE(proc.waitForFinished(30000));
    const QString rapport = QString::fromUtf8(proc.readAllStandardError());
    // tidy ends with 1 for warnings and 2 for errors. Warnings get through here, and the loop
    // below then accepts only the one about the summary attribute.
    EXPECT_LT(proc.exitCode(), 2) << rapport.toStdString();
    for (const QString& regel : rapport.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(regel.endsWith(QLatin1String("lacks \"summary\" attribute"))) << regel.toStdString();
}

TEST_F(SpelerslijstTest, ATeamCompetitionListsItsTeams)
{
    // A number of boards makes this a team competition, and it has to be set before the list is
    // read.
    competitie().AantalBordenPerpartij = 4;
    team(20001, 1, QStringLiteral("Het Paard"), 4);
    // A team takes part under a member number of its own. The four persons of the fixture keep
    // their participant rows, yet the list contains the team alone.
    deelnemer(20001);
    const SpelersLijst l = LeesSpelersLijst(om(), 1, 9, 12);
    ASSERT_EQ(l.rijen.size(), 1u);
    EXPECT_TRUE(l.team);
    EXPECT_EQ(l.rijen[0].cellen[KolNaam], QStringLiteral("Het Paard"));
    const listkit::ListDescription d = SpelersLijstBeschrijving(om(), l, 9, 12, 20);
    // A team has no first name, so the description starts with the name column.
    EXPECT_EQ(d.columns.front().heading, l.kolomKoppen[KolNaam]);
}

} // namespace
} // namespace club::test
