// The standings list and its relatives over a database made as a new installation makes it (the
// shipped layouts and texts): golden text and HTML files of a small Swiss competition with
// sub-groups and a small Keizer competition (names that HTML must escape), the heading words and
// file names of the selection, the rank column, the team mode and the printed pages.
#include "clubbouwer.h"
#include "lijsthulp.h"

#include "competition/standingslists/ranglijsten.h"

#include "app/listkit/listwriters.h"
#include "app/listkit/pagelayout.h"
#include "testsupport.h"
#include "qstringprint.h"
#include "tekst/listwords.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <ostream>

namespace club::test {
namespace {

using namespace standingslists;

// Compares with tests/data/standingslists/<name>; with TM_WRITE_GOLDEN set the file is written
// instead, to be looked at before it is committed.
void VergelijkGolden(const QByteArray& gemaakt, const QString& naam)
{
    const QString pad = testData(QStringLiteral("standingslists/") + naam);
    if (qEnvironmentVariableIsSet("TM_WRITE_GOLDEN")) {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(gemaakt);
        return;
    }
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pad.toStdString();
    EXPECT_EQ(QString::fromUtf8(gemaakt).toStdString(), QString::fromUtf8(f.readAll()).toStdString()) << naam.toStdString();
}

// tidy reads the page in the charset its head declares and may only miss the table's "summary".
void TidyZonderFouten(const QByteArray& html)
{
    const QString tidy = QStandardPaths::findExecutable("tidy");
    if (tidy.isEmpty())
        GTEST_SKIP() << "tidy is not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath("lijst.htm");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
    f.close();
    QProcess p;
    p.start(tidy, {"-q", "-e", html.contains("charset=UTF-8") ? "-utf8" : "-latin1", file});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString verslag = QString::fromUtf8(p.readAllStandardError());
    EXPECT_LT(p.exitCode(), 2) << verslag.toStdString();
    for (const QString& regel : verslag.split('\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(regel.endsWith("lacks \"summary\" attribute")) << regel.toStdString();
}

struct RanglijstTest : LijstTest {
    RanglijstTest()
    {
        p.AlgemeneGegevens.HTMLCharsetUTF8 = true;
        p.AlgemeneGegevens.HTMLEvenBackgrnd = QStringLiteral("EFEFEF");
        p.AlgemeneGegevens.HTMLBackgrnd = QStringLiteral("FFFFFF");
        p.AlgemeneGegevens.HTMLHeaderBackgrnd = QStringLiteral("C0C0C0");
        p.AlgemeneGegevens.HTMLWebsiteLijstFontColor = QStringLiteral("000000");
        p.AlgemeneGegevens.HTMLWebsiteHeaderFontColor = QStringLiteral("000080");
        p.AlgemeneGegevens.HTMLLijstFontName = QStringLiteral("Arial");
        p.AlgemeneGegevens.HTMLHeaderFontName = QStringLiteral("Arial");
        p.AlgemeneGegevens.HTMLHeaderFontStyle = 1;
        p.AlgemeneGegevens.LetterGrootteHTML = 10;
        p.AlgemeneGegevens.HTMLHeaderLetterGrootte = 14;
        p.AlgemeneGegevens.LetterGrootte = 10;
        p.AlgemeneGegevens.LetterGrootteKop = 14;
        p.AlgemeneGegevens.AantalRegels = 60;
        p.AlgemeneGegevens.AantalRegelsPerGroep = 100;
    }

    // Participant `lid` with standings: rank, points, games, sub-group.
    void deelnemerMetStand(int lid, const QString& voornaam, const QString& naam, int rang, double punten, int partijen,
                           const QString& subgroep = {}, double percentage = -1)
    {
        speler(lid, voornaam, QString(), naam);
        this->lid(lid, lid);
        deelnemer(lid, {{"Subgroep", subgroep}});
        db::Values v{{"RangNummerIntern", rang}, {"RatingRangNummer", rang}, {"Totaalpunten", punten},
                     {"AantalIntPartijen", partijen}, {"Percentage", percentage >= 0 ? percentage : partijen ? 100.0 * punten / partijen : 0.0},
                     {"Weerstandspunten", 2.0 * punten}, {"Waardepunten", 10.0 * punten}};
        stand(lid, v);
    }

    std::pair<QByteArray, QByteArray> Bestanden(int LijstNummer)
    {
        Ranglijst l(LijstOmgeving::Van(p), RanglijstSoortVan(LijstNummer));
        l.MaakKolommen(9, 96);
        return {listkit::textList(l.Beschrijving(listkit::Output::Text)),
                listkit::htmlList(l.Beschrijving(listkit::Output::Html), p.AlgemeneGegevens)};
    }
};

// Twelve players in sub-groups A and B after round 3 of 7, names and a competition name that HTML
// must escape.
TEST_F(RanglijstTest, GoldenSwissWithSubgroups)
{
    TGroepgegRij c = Zwitsers();
    c.CompetitieNaam = QStringLiteral("Zomer & <Winter>");
    c.AantalSubgroepen = 2;
    c.SorterenOp = 2;
    c.MaxAantalRonden = 7;
    c.LaatstIngevoerdeRonde = 3;
    competitie(c);
    p.sel.HuidigeRonde = 3;
    p.sel.StartRonde = 1;
    p.sel.EindRonde = 3;
    p.sel.HuidigeCyclus = 1;
    const char* namen[] = {"Aalders & Zn", "<Bakker>", "O\"Neil", "Dijkstra", "Evers", "Fokker",
                           "Graaf", "Hendriks", "IJzerman", "Jansen", "Kok", "Lubbers"};
    for (int i = 0; i < 12; ++i)
        deelnemerMetStand(i + 1, QStringLiteral("Jan"), QString::fromUtf8(namen[i]), i + 1, 3.0 - (i % 6) * 0.5, 3,
                          i < 6 ? QStringLiteral("A") : QStringLiteral("B"));

    const auto [tekst, html] = Bestanden(1);
    VergelijkGolden(tekst, QStringLiteral("ranglijst_zwitsers.txt"));
    VergelijkGolden(html, QStringLiteral("ranglijst_zwitsers.htm"));
    TidyZonderFouten(html);
    EXPECT_FALSE(html.contains("<Bakker>"));
    EXPECT_FALSE(html.contains("<Winter>"));
}

// Four players after the last round with every result in: the final standings title.
TEST_F(RanglijstTest, GoldenKeizerFinalStandings)
{
    TGroepgegRij c;
    c.CompetitieNaam = QStringLiteral("Keizer \"K&K\"");
    c.PuntenSysteem = 1;
    c.MaxAantalRonden = 3;
    c.LaatstIngevoerdeRonde = 3;
    competitie(c);
    p.sel.HuidigeRonde = 3;
    p.sel.StartRonde = 1;
    p.sel.EindRonde = 3;
    p.sel.HuidigeCyclus = 1;
    deelnemerMetStand(1, QStringLiteral("Éva"), QStringLiteral("Öztürk <b>"), 1, 120, 3, {}, 83.3);
    deelnemerMetStand(2, QStringLiteral("Piet"), QStringLiteral("de Wit & Co"), 2, 95.5, 3, {}, 66.7);
    deelnemerMetStand(3, QStringLiteral("Kees"), QStringLiteral("Zwart"), 3, 80, 2, {}, 50);
    deelnemerMetStand(4, QStringLiteral("An"), QStringLiteral("Groen"), 4, 0, 0);

    const auto [tekst, html] = Bestanden(1);
    VergelijkGolden(tekst, QStringLiteral("ranglijst_keizer.txt"));
    VergelijkGolden(html, QStringLiteral("ranglijst_keizer.htm"));
    TidyZonderFouten(html);
    // The rating list at the same moment keeps its own title.
    const auto [rating, ratingHtml] = Bestanden(2);
    EXPECT_TRUE(rating.startsWith("Ratinglijst Keizer \"K&K\"")) << rating.toStdString();
}

// A first name with its prefix is one name: one blank between them in HTML as in the text file and
// the other lists, where a no-break space followed by a blank showed two.
TEST_F(RanglijstTest, APrefixStandsOneBlankAfterTheFirstName)
{
    TGroepgegRij c = Zwitsers();
    c.LaatstIngevoerdeRonde = 1;
    competitie(c);
    p.sel.HuidigeRonde = p.sel.StartRonde = p.sel.EindRonde = p.sel.HuidigeCyclus = 1;
    deelnemerMetStand(1, QStringLiteral("Jan"), QStringLiteral("Dam"), 1, 1, 1);
    speler(2, QStringLiteral("Eva"), QStringLiteral("de"), QStringLiteral("Vries"));
    lid(2, 2);
    deelnemer(2);
    stand(2, {{"RangNummerIntern", 2}, {"AantalIntPartijen", 1}});

    const auto [tekst, html] = Bestanden(1);
    EXPECT_TRUE(html.contains("Eva&nbsp;de<")) << html.toStdString();
    EXPECT_FALSE(html.contains("&nbsp; ")) << html.toStdString();
    EXPECT_TRUE(tekst.contains("Eva de ")) << tekst.toStdString();
}

// The words of the headings and the proposed names for selections of a competition.
TEST_F(RanglijstTest, HeadingsAndFileNames)
{
    struct Geval {
        const char* wat;
        int cycli;
        bool perCyclus;
        int ronde, start, cyclus, max;
        bool geenUitslag; // a game without result up to the round
        const char* titelregel;
        const char* rondeTekst;
        const char* basisnaam;
    };
    const Geval gevallen[] = {
        {"round 5 of 7", 1, false, 5, 1, 1, 7, false, "Ranglijst Interne competitie", " ronde 5 seizoen 24/25",
         "C3R5Ranglijst"},
        {"before the first round", 1, false, 0, 1, 1, 7, false, "Ranglijst Interne competitie", " seizoen 24/25",
         "C3R0Ranglijst"},
        {"last round, all in", 1, false, 7, 1, 1, 7, false, "Eindstand Interne competitie", " ronde 7 seizoen 24/25",
         "C3R7Ranglijst"},
        {"last round, one without result", 1, false, 7, 1, 1, 7, true, "Ranglijst Interne competitie",
         " ronde 7 seizoen 24/25", "C3R7Ranglijst"},
        {"no number of rounds", 1, false, 7, 1, 1, 0, false, "Ranglijst Interne competitie", " ronde 7 seizoen 24/25",
         "C3R7Ranglijst"},
        {"cycle 2, third round", 3, true, 7, 5, 2, 12, false, "Ranglijst Interne competitie",
         " cyclus 2 ronde 3 seizoen 24/25", "C3-2R3Ranglijst"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        p.db.exec(QStringLiteral("Delete From RndUitsl"));
        TGroepgegRij c = Zwitsers();
        c.AantalCycli = g.cycli;
        c.CompetitiePerCyclus = g.perCyclus;
        c.MaxAantalRonden = g.max;
        p.Competitiegegevens.Gegevens[3] = c;
        p.sel.HuidigeGroep = 3;
        p.sel.HuidigeRonde = g.ronde;
        p.sel.StartRonde = g.start;
        p.sel.HuidigeCyclus = g.cyclus;
        if (g.geenUitslag)
            ClubBouwer(p.db, Jaar).uitslag({.lidnr = 1, .groep = 3, .ronde = 2, .overige = {{"GeenUitslag", true}}});
        const RanglijstKoppen k = BepaalRanglijstKoppen(LijstOmgeving::Van(p), RanglijstSoortVan(1));
        EXPECT_EQ(k.Titelregel, QString::fromUtf8(g.titelregel));
        EXPECT_EQ(k.RondeTekst, QString::fromUtf8(g.rondeTekst));
        EXPECT_EQ(k.Basisnaam, QString::fromUtf8(g.basisnaam));
        EXPECT_EQ(k.Lijsttitel, QStringLiteral("Ranglijst")) << "the page title stays the list's title";
    }
    // A competition without a name: the competition word and number.
    p.Competitiegegevens.Gegevens[3].CompetitieNaam.clear();
    p.Competitiegegevens.Gegevens[3].AantalCycli = 1;
    p.sel.HuidigeRonde = 2;
    EXPECT_EQ(BepaalRanglijstKoppen(LijstOmgeving::Van(p), RanglijstSoortVan(2)).Titelregel, QStringLiteral("Ratinglijst competitie 3"));
}

// The rank column: "01" with ten rows or more, in the text file right-aligned in four characters;
// HTML fills only up to 99 rows.
TEST_F(RanglijstTest, RankColumnZeroFill)
{
    struct Geval {
        int rijen;
        const char* tekst; // the first row's rank as the text file writes it (width 3)
        const char* html;
    };
    for (const Geval& g : {Geval{9, "   1", "1"}, Geval{12, "  01", "01"}, Geval{100, "  01", "1"}}) {
        SCOPED_TRACE(g.rijen);
        p.db.exec(QStringLiteral("Delete From Afgelint"));
        p.db.exec(QStringLiteral("Delete From Spelers"));
        p.db.exec(QStringLiteral("Delete From Leden"));
        p.db.exec(QStringLiteral("Delete From LedenGrp"));
        for (int i = 1; i <= g.rijen; ++i)
            deelnemerMetStand(i, QStringLiteral("V"), QStringLiteral("N%1").arg(i), i, 1, 1);
        Ranglijst l(LijstOmgeving::Van(p), RanglijstSoortVan(1));
        l.MaakKolommen(9, 96);
        ASSERT_EQ(l.Aantal(), g.rijen);
        const listkit::ListDescription tekst = l.Beschrijving(listkit::Output::Text);
        ASSERT_EQ(l.Kolommen().Kolommen[0].VolgNr, 50);
        EXPECT_EQ(tekst.rows->cell(0, 0, listkit::Output::Text), QString::fromUtf8(g.tekst));
        EXPECT_EQ(l.Beschrijving(listkit::Output::Html).rows->cell(0, 0, listkit::Output::Html), QString::fromUtf8(g.html));
        // The rating list fills too, but keeps the column's own alignment.
        Ranglijst r(LijstOmgeving::Van(p), RanglijstSoortVan(2));
        r.MaakKolommen(9, 96);
        EXPECT_EQ(r.Beschrijving(listkit::Output::Text).rows->cell(0, 0, listkit::Output::Text).trimmed(),
                  QString::fromUtf8(g.tekst).trimmed());
    }
}

// A Swiss team competition: the teams without the first-name column, the name column as wide as
// both; the team players of the standings list only when placed in a team.
TEST_F(RanglijstTest, TeamsAndTeamPlayers)
{
    TGroepgegRij c = Zwitsers();
    c.AantalBordenPerpartij = 4;
    competitie(c);
    ClubBouwer(p.db, Jaar).teamNaam(1, QStringLiteral("Paard & Toren"));
    lid(20001, 0, {{"Teamnummer", 1}});
    deelnemer(20001);
    stand(20001, {{"RangNummerIntern", 1}, {"RatingRangNummer", 1}, {"Totaalpunten", 4.0}});
    deelnemerMetStand(1, QStringLiteral("Jan"), QStringLiteral("Speler"), 1, 1, 1);
    deelnemerMetStand(2, QStringLiteral("Piet"), QStringLiteral("Reserve"), 2, 0, 1);
    p.db.exec(QStringLiteral("Update LedenGrp Set SpeeltInTeam = 1 Where LidNummer = 1"));

    Ranglijst teams(LijstOmgeving::Van(p), RanglijstSoortVan(1));
    teams.MaakKolommen(9, 96);
    ASSERT_EQ(teams.Aantal(), 1);
    EXPECT_TRUE(teams.VoornaamWeg());
    const listkit::ListDescription d = teams.Beschrijving(listkit::Output::Text);
    int voornaam = 0, naam = 0, naamIndex = -1;
    for (const LijstItemRec& k : teams.Kolommen().Kolommen) {
        if (k.VolgNr == 1)
            voornaam = k.AsciiLengte;
        if (k.VolgNr == 2)
            naam = k.AsciiLengte;
    }
    ASSERT_EQ(int(d.columns.size()), teams.Kolommen().AantalLijstKolommen() - 1) << "the first-name column is left out";
    for (size_t i = 0; i < d.columns.size(); ++i)
        if (d.columns[i].heading == p.Bericht(tekst::Woorden::Team))
            naamIndex = int(i);
    ASSERT_GE(naamIndex, 0);
    EXPECT_EQ(d.columns[size_t(naamIndex)].width, naam + voornaam);
    EXPECT_EQ(d.rows->cell(0, naamIndex, listkit::Output::Text), QStringLiteral("Paard & Toren"));

    LijstOmgeving metSpelers = LijstOmgeving::Van(p);
    metSpelers.rangschikking = Rangschikking::TeamSpelers;
    Ranglijst spelers(metSpelers, RanglijstSoortVan(1));
    spelers.MaakKolommen(9, 96);
    ASSERT_EQ(spelers.Aantal(), 1) << "only the player placed in a team";
    EXPECT_EQ(spelers.Lidnummer(0), 1);
    EXPECT_FALSE(spelers.VoornaamWeg());
    Ranglijst rating(metSpelers, RanglijstSoortVan(2));
    rating.MaakKolommen(9, 96);
    EXPECT_EQ(rating.Aantal(), 2) << "the rating list shows every player row";
    Ranglijst tpr(metSpelers, RanglijstSoortVan(4));
    tpr.MaakKolommen(9, 96);
    EXPECT_TRUE(tpr.VoornaamWeg()) << "the performance list hides first names for the team players too";
}

// The printed list: rows per page in portrait and in landscape (as AantalRegels allows and the page
// holds), and with sub-groups a heading band at each sub-group.
TEST_F(RanglijstTest, PrintedPages)
{
    TGroepgegRij c = Zwitsers();
    c.AantalSubgroepen = 2;
    c.SorterenOp = 2;
    competitie(c);
    for (int i = 1; i <= 80; ++i)
        deelnemerMetStand(i, QStringLiteral("V"), QStringLiteral("N%1").arg(i), i, 1, 1,
                          i <= 30 ? QStringLiteral("A") : QStringLiteral("B"));
    p.AlgemeneGegevens.AantalRegels = 100;

    Ranglijst l(LijstOmgeving::Van(p), RanglijstSoortVan(1));
    l.MaakKolommen(9, 96);
    listkit::ListDescription d = l.Beschrijving(listkit::Output::Print);
    EXPECT_TRUE(d.print.perSubgroup);
    listkit::PrintLayout staand = listkit::makePrintLayout(d, p.AlgemeneGegevens);
    EXPECT_EQ(staand.orientation, listkit::Orientation::Portrait);
    // Each page begins with its sub-group's heading; B starts with a heading band of its own.
    int koppen = 0;
    for (const listkit::Page& pagina : staand.pages) {
        ASSERT_FALSE(pagina.bands.empty());
        for (const listkit::Band& b : pagina.bands)
            if (b.kind == listkit::BandKind::SubgroupHeading)
                ++koppen;
        EXPECT_EQ(pagina.bands[1].kind, listkit::BandKind::SubgroupHeading);
    }
    EXPECT_GE(koppen, int(staand.pages.size()) + 1);
    const int perPaginaStaand = staand.pages[0].rowCount();
    EXPECT_GT(perPaginaStaand, 30);

    // A layout wider than the portrait page prints in landscape, with fewer rows to a page.
    p.db.exec(QStringLiteral("Update ItemsInLijst Set AsciiLengte = 30 Where HoofdMenu = 3 and Menu = 2 and SubMenu = 1"));
    l.MaakKolommen(9, 96);
    const listkit::PrintLayout liggend = listkit::makePrintLayout(l.Beschrijving(listkit::Output::Print), p.AlgemeneGegevens);
    EXPECT_EQ(liggend.orientation, listkit::Orientation::Landscape);
    EXPECT_LT(liggend.pages[0].rowCount(), perPaginaStaand);

    // AantalRegels limits both orientations.
    p.AlgemeneGegevens.AantalRegels = 10;
    for (const listkit::PrintLayout& lay : {listkit::makePrintLayout(d, p.AlgemeneGegevens),
                                            listkit::makePrintLayout(l.Beschrijving(listkit::Output::Print), p.AlgemeneGegevens)})
        for (const listkit::Page& pagina : lay.pages)
            EXPECT_LE(pagina.rowCount(), 10);
}

// The final check of a team competition counts the rows of what the list shows: team rows above
// 20000, player rows up to 20000 (20000 itself is a tournament player).
TEST_F(RanglijstTest, FinalCheckOfTeamsAndTeamPlayers)
{
    TGroepgegRij c = Zwitsers();
    c.AantalBordenPerpartij = 4;
    competitie(c);
    p.sel.HuidigeRonde = 3;
    struct Geval {
        int lid;
        bool teamSpelers;
        bool alles;
    };
    for (const Geval& g : {Geval{20000, false, true}, Geval{20000, true, false}, Geval{20001, false, false},
                           Geval{20001, true, true}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(g.lid).arg(g.teamSpelers).toStdString());
        p.db.exec(QStringLiteral("Delete From RndUitsl"));
        ClubBouwer(p.db, Jaar).uitslag({.lidnr = g.lid, .ronde = 3, .overige = {{"GeenUitslag", true}}});
        LijstOmgeving o = LijstOmgeving::Van(p);
        o.rangschikking = g.teamSpelers ? Rangschikking::TeamSpelers : Rangschikking::Teams;
        EXPECT_EQ(AlleUitslagenIngevoerd(o), g.alles);
    }
}

// Each list shows and prints the rows of its own order: a player without a place in the standings
// but with a rating rank is in the rating list, on paper too.
TEST_F(RanglijstTest, EachListItsOwnRowsOnScreenAndOnPaper)
{
    deelnemerMetStand(1, QStringLiteral("Jan"), QStringLiteral("Geplaatst"), 1, 2, 2);
    deelnemerMetStand(2, QStringLiteral("Piet"), QStringLiteral("Nieuw"), 0, 0, 0);
    p.db.exec(QStringLiteral("Update Afgelint Set RatingRangNummer = 2 Where Lidnummer = 2"));
    Ranglijst stand(LijstOmgeving::Van(p), RanglijstSoortVan(1));
    stand.MaakKolommen(9, 96);
    EXPECT_EQ(stand.Aantal(), 1);
    Ranglijst rating(LijstOmgeving::Van(p), RanglijstSoortVan(2));
    rating.MaakKolommen(9, 96);
    ASSERT_EQ(rating.Aantal(), 2);
    const listkit::PrintLayout l = listkit::makePrintLayout(rating.Beschrijving(listkit::Output::Print), p.AlgemeneGegevens);
    ASSERT_EQ(l.pageCount(), 1);
    EXPECT_EQ(l.pages[0].rowCount(), 2);
}

// Before the first round a competition that starts from last season's final standings shows them in
// that order, when it existed last season; otherwise in its own.
TEST_F(RanglijstTest, BeforeTheFirstRoundInLastSeasonsOrder)
{
    TGroepgegRij c = Zwitsers();
    c.StartSorterenOpEindVorigSeizoen = true;
    competitie(c);
    p.sel.HuidigeRonde = 0;
    deelnemerMetStand(1, QStringLiteral("A"), QStringLiteral("Eerste"), 1, 0, 0);
    deelnemerMetStand(2, QStringLiteral("B"), QStringLiteral("Tweede"), 2, 0, 0);
    p.db.exec(QStringLiteral("Update Afgelint Set RangNummerIndelen = 3 - Lidnummer"));
    auto volgorde = [&] {
        QList<int> leden;
        for (const db::Row& r : LeesRanglijstRijen(LijstOmgeving::Van(p), RanglijstSoortVan(1)))
            leden << r.getInt(u"Lidnummer");
        return leden;
    };
    EXPECT_EQ(volgorde(), (QList<int>{1, 2})) << "no competition last season";
    p.db.insertRow(QStringLiteral("Groepgeg"), {{"Jaar", Jaar - 1}, {"Groep", 1}});
    EXPECT_EQ(volgorde(), (QList<int>{2, 1}));
    p.sel.HuidigeRonde = 1;
    EXPECT_EQ(volgorde(), (QList<int>{1, 2})) << "after the first round the standings' own order";
}

} // namespace
} // namespace club::test
