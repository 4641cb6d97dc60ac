// Reading a round back into lines, and the results list as text and HTML.
#include "app/records/competitiecodes.h"
#include "competition/results/rondeopslag.h"
#include "competition/results/rondeweergave.h"
#include "app/listkit/listwriters.h"
#include "uitslaghulp.h"
#include "tekst/results.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace club::test {
namespace {

// Stores and reads back rounds through the results code and renders them as lists, on the database
// that UitslagTest sets up. The constructor prepares the result texts and column widths for
// RondeWeergave and gives member 3 a name full of markup, so the list test can check both cutting
// and escaping. The first three tests check what comes back from the rows as lines and members;
// the last follows lines built in memory into a list description, which is written once as text
// and once as HTML.
struct Weergave : UitslagTest {
    UitslagTeksten teksten;
    NaamBreedtes breedtes;
    Weergave()
    {
        teksten = BepaalUitslagTekst(LijstOmgeving::Van(p));
        breedtes.BreedteVoornaam = 9;
        breedtes.BreedteNaam = 9;
        p.db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", 3}},
                        {{"Voornaam", "<b>Jan & \"Piet\""}, {"Voorvoegsel", "van"}, {"Naam", "</td><script>x</script>"}});
        p.db.updateRows(QStringLiteral("LedenGrp"), {{"Lidnummer", 1}, {"Groep", 1}}, {{"LidVolgNummer", 12}});
    }
    // An ordinary win, an adjourned draw and two default results of kind 6, so both kinds and
    // several result codes pass through storing and rendering. The tests append further lines at
    // index 4 and beyond.
    std::vector<UitslagRegel> ronde()
    {
        return {Regel(1, 2, 0, Uitslag::Winst), Regel(3, 4, 0, Uitslag::RemiseAfgebroken), Regel(5, 6, 6, Uitslag::NulNulRegl),
                Regel(7, 8, 6, Uitslag::VerliesRegl)};
    }
};

TEST_F(Weergave, OpgeslagenRondeLeestTerugZoalsHijWasIngevoerd)
{
    std::vector<UitslagRegel> regels = ronde();
    // Member 2 also plays black in the first game, so this member has two rows in the round. The
    // negative number stands on the white side, where no member is.
    UitslagRegel extern_ = Regel(-10011, 2, 1, Uitslag::Verlies, 2);
    competitie().InterneplusExterneUislagenPerRonde = true;
    bewaarCompetitie();
    regels.push_back(extern_);
    RondeInvoer i{1, 1, regels, {1, 2, 3, 4, 5, 6, 7, 8}, {}};
    ASSERT_TRUE(SlaRondeOp(omgeving(), i, nullptr));
    // Empties the opponent in the stored external row, so the readings below have to cope with a
    // Null there.
    p.db.exec(QStringLiteral("Update RndUitsl Set LidnummerTegenstander = Null Where Lidnummer = 2 and WedstrijdType = 1"));

    // Where the database may only be read, the round reads the same; neither reading writes the empty opponent.
    const QString bestand = p.db.path();
    p.db.open(bestand, false, db::Access::ReadOnly);
    const std::vector<UitslagRegel> gelezen = LeesUitslagen(omgeving().lijst, 1, 1);
    p.db.open(bestand, false);

    // Read back in the lists' order: rows without opponent, then by kind and sequence number.
    const std::vector<UitslagRegel> terug = LeesUitslagen(omgeving().lijst, 1, 1);
    ASSERT_EQ(terug.size(), regels.size());
    ASSERT_EQ(gelezen.size(), terug.size());
    // Position k in the reading maps to an index in the entered lines: the external game, entered
    // last as index 4, comes back first because its opponent is Null, and the others follow as 0,
    // 1, 2, 3.
    const size_t volgorde[] = {4, 0, 1, 2, 3};
    for (size_t k = 0; k < regels.size(); ++k) {
        const UitslagRegel& t = terug[k];
        const UitslagRegel& r = regels[volgorde[k]];
        // The external line was entered with -10011 as white, but its row now has no opponent, so
        // white reads as 0.
        EXPECT_EQ(t.Witspeler, k == 0 ? 0 : r.Witspeler) << k;
        EXPECT_EQ(t.ZwartSpeler, r.ZwartSpeler) << k;
        EXPECT_EQ(t.Wedstrijd, r.Wedstrijd) << k;
        EXPECT_EQ(int(t.uitslag), int(r.uitslag)) << k;
        EXPECT_EQ(t.Score, r.Score) << k;
        EXPECT_EQ(gelezen[k].Witspeler, t.Witspeler) << k;
        EXPECT_EQ(gelezen[k].ZwartSpeler, t.ZwartSpeler) << k;
        EXPECT_EQ(int(gelezen[k].uitslag), int(t.uitslag)) << k;
    }
    EXPECT_EQ(p.db.count(QStringLiteral("RndUitsl"), {{"LidnummerTegenstander", QVariant()}}), 1);
    // SQLite counts total_changes() per connection, so after the reopening above it covers the
    // second reading and not the storing.
    EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT total_changes()")).toInt(), 0) << "reading writes nothing";
    EXPECT_EQ(terug[0].Reden, p.Bericht(tekst::Woorden::Extern));
}

// Arguments are round, sequence number, white, black and kind. Four pairing rows give three lines,
// and the reason text follows from the kind: 1 gives the external word, 3 the bye.
TEST_F(Weergave, IndelingWordtRegels)
{
    indeling(1, 1, 1, 2, 0);
    indeling(1, 2, 0, 3, 1);
    indeling(1, 3, 4, 0, 3);
    indeling(1, 4, -10001, 0, 1); // no member on either side: no line
    const auto regels = LeesIndeling(omgeving().lijst, 1, 1);
    ASSERT_EQ(regels.size(), 3u);
    EXPECT_EQ(regels[0].ZwartSpeler, 2);
    EXPECT_EQ(regels[1].ZwartSpeler, 3);
    EXPECT_EQ(regels[1].Reden, p.Bericht(tekst::Woorden::Extern));
    EXPECT_EQ(regels[2].Reden, p.Bericht(tekst::Woorden::Oneven));
    EXPECT_EQ(regels[2].Wedstrijd, int(WedstrijdType::Oneven));
}

// Member 2 no longer plays but has a row in round 2, so is listed there and missing from rounds 3
// and 4. Member 4 has start round 4, so is missing from 2 and 3 and appears in 4.
TEST_F(Weergave, LedenlijstVolgtSpeeltRijEnStartronde)
{
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"Lidnummer", 2}, {"Groep", 1}}, {{"Speelt", false}});
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"Lidnummer", 4}, {"Groep", 1}}, {{"RondeVanStartPunten", 4}});
    ASSERT_TRUE(SlaRondeOp(omgeving(), RondeInvoer{1, 2, {Regel(1, 2, 0, Uitslag::Winst)}, {1, 2}, {}}, nullptr));
    auto nummers = [&](int ronde) {
        std::vector<int> n;
        for (const LijstLid& l : LeesLeden(omgeving().lijst, 1, ronde))
            n.push_back(l.Lidnummer);
        // Sorted so that the test compares who is listed, not the order in which LeesLeden returns
        // them.
        std::sort(n.begin(), n.end());
        return n;
    };
    EXPECT_EQ(nummers(2), (std::vector<int>{1, 2, 3, 5, 6, 7, 8}));
    EXPECT_EQ(nummers(3), (std::vector<int>{1, 3, 5, 6, 7, 8}));
    EXPECT_EQ(nummers(4), (std::vector<int>{1, 3, 4, 5, 6, 7, 8}));
}

TEST_F(Weergave, UitslagenlijstAlsTekstEnHtml)
{
    std::vector<UitslagRegel> regels = ronde();
    regels.push_back(Regel(-10011, 2, 1, Uitslag::Verlies, 2));
    // A line without black and with a reason lands in the separate block of absentees under the
    // games.
    UitslagRegel afwezig = Regel(8, 0, 2);
    afwezig.Reden = p.Bericht(tekst::Woorden::Afgezegd);
    regels.push_back(afwezig);
    p.sel.HuidigeRonde = 3;
    p.sel.StartRonde = 1;
    ASSERT_TRUE(SchrijfRondeGegevens(omgeving(), 1, 3, RondeGegevens{QDate(2024, 10, 17), QStringLiteral("Ronde 3")}));
    RondeWeergave w(omgeving().lijst, 1, teksten, breedtes);
    // Index 4 is the external line, after the four of ronde(). Its reason is what the list prints
    // in the white column in place of a name.
    regels[4].Reden = w.RedenTekst(int(WedstrijdType::Extern), -10011);
    const listkit::ListDescription d = UitslagenLijst(omgeving().lijst, w, regels, QStringLiteral(" Ronde 3 "));
    EXPECT_EQ(d.baseFileName, QStringLiteral("C1R3Uitslagen"));

    const QString tekst = QString::fromUtf8(listkit::textList(d));
    // Trailing blanks count, as the comparison is exact. Member 3's first name is cut to nine
    // characters, "<b>Jan & ", and the prefix "van" is dropped; plain text leaves the markup
    // characters unescaped.
    const QString verwacht = QStringLiteral(
        "Uitslagen Competitie 1 Ronde 3 d.d. 17-10-2024 seizoen 24/25\n"
        "\n"
        "Witspeler                Zwartspeler          Uitslag        \n"
        "\n"
        "Anna      Speler1     -  Bram      Speler2    1-0            \n"
        "<b>Jan &  </td><scrip -  Dirk      Speler4    rem afgebr.    \n"
        "Eva       Speler5     -  Frits     Speler6    0-0 regl.      \n"
        "Gijs      Speler7     -  Hanna     Speler8    0-1 regl.      \n"
        "Extern                -  Bram      Speler2    0-1            \n"
        "                                                             \n"
        "Afwezig                  Reden                               \n"
        "Hanna     Speler8     -  Afgezegd                            \n"
        "\n");
    // (The empty row before the absentees keeps its column blanks; the draw is the Dutch word.)
    EXPECT_EQ(tekst.toStdString(), verwacht.toStdString());

    TAlgemeen s;
    s.HTMLCharsetUTF8 = true;
    s.HTMLLijstFontName = QStringLiteral("Arial");
    s.HTMLHeaderFontName = QStringLiteral("Arial");
    s.HTMLEvenBackgrnd = QStringLiteral("EFEFEF");
    s.HTMLBackgrnd = QStringLiteral("FFFFFF");
    s.HTMLHeaderBackgrnd = QStringLiteral("CCCCCC");
    s.HTMLTransparant = true;
    const QByteArray html = listkit::htmlList(d, s);
    EXPECT_FALSE(html.contains("<script>"));
    EXPECT_FALSE(html.contains("<b>"));
    // HTML has no column widths to keep, so the name appears whole, prefix included, with its
    // markup characters escaped.
    EXPECT_TRUE(html.contains("&lt;b&gt;Jan &amp; &quot;Piet&quot; van &lt;/td&gt;&lt;script&gt;x&lt;/script&gt;"));
    EXPECT_TRUE(html.contains("Anna Speler1"));
    // The transparency setting is on, yet its Dutch spelling must not reach the page, where the
    // keyword is "transparent".
    EXPECT_FALSE(html.contains("transparant"));

    // The checks above have already run by here, so a machine without tidy skips only the
    // validation of the markup.
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (tidy.isEmpty())
        GTEST_SKIP() << "tidy is not installed";
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("lijst.htm")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
    // Closing flushes the buffered page to disk before tidy opens it by name.
    f.close();
    QProcess proc;
    proc.start(tidy, {QStringLiteral("-q"), QStringLiteral("-e"), QStringLiteral("-utf8"), f.fileName()});
    ASSERT_TRUE(proc.waitForFinished(30000));
    const QString rapport = QString::fromUtf8(proc.readAllStandardError());
    // Tidy exits with 0 for no remarks, 1 for warnings and 2 for errors, so warnings pass here and
    // are judged one by one below.
    EXPECT_LT(proc.exitCode(), 2) << rapport.toStdString();
    // The one remark accepted is a table without a summary attribute; another warning fails the
    // test and is printed.
    for (const QString& regel : rapport.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(regel.endsWith(QLatin1String("lacks \"summary\" attribute"))) << regel.toStdString();
}

} // namespace
} // namespace club::test
