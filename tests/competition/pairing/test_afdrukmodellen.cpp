// The printed pairing outputs as pages: lines and page breaks of the pairing list (one round and a date
// print), the cards four to a page, the match forms and their height by boards, the overview of
// forbidden pairings, and the pages drawn.
#include "app/records/competitiecodes.h"
#include "competition/pairing/afdrukmodellen.h"
#include "app/listkit/jpgpages.h"
#include "app/listkit/printengine.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace club;
using namespace club::pairing;
using namespace club::pairing::afdruk;

namespace {

// A shared word as its number: the lists show which word stands where.
QString Woord(tekst::Bericht b)
{
    return QStringLiteral("w%1").arg(b.VolgNr());
}
QString Label(int n)
{
    return QStringLiteral("L%1").arg(n);
}

TAlgemeen Algemeen(int regels = 60)
{
    TAlgemeen a;
    a.LetterGrootte = 10;
    a.LetterGrootteKop = 14;
    a.AantalRegels = regels;
    return a;
}

// A competition of `leden` members named "Vn Nn" (or teams "Team n") with `partijen` games and `afwezig`
// members without a game, the last two kinds a bye and an own reason.
Ronde MaakRonde(int groep, int partijen, int afwezig, bool teams = false, int eerste = 1)
{
    Ronde r;
    r.g.Groep = groep;
    r.g.CompetitieNaam = QStringLiteral("Competitie %1").arg(groep);
    r.g.IndelingsRonde = 5;
    r.g.SeizoenTekst = "24/25";
    r.g.Teams = teams;
    r.g.KolomWit = "Witspeler";
    r.g.KolomZwart = "Zwartspeler";
    r.g.Woord = Woord;
    r.g.Redenen[3] = "Vakantie";
    r.groep.PuntenSysteem = teams ? 0 : 1;
    r.groep.AantalBordenPerpartij = teams ? 4 : 1;
    const int leden = 2 * partijen + afwezig;
    for (int i = eerste; i < eerste + leden; ++i)
        r.g.Namen[i] = teams ? IndelingsLid{i, i, {}, QStringLiteral("Team %1").arg(i)}
                             : IndelingsLid{i, i, QStringLiteral("V%1").arg(i), QStringLiteral("N%1").arg(i)};
    // The absences come first in the pairing, the list prints them after the games.
    for (int i = 0; i < afwezig; ++i)
        r.regels.push_back(Regel{eerste + 2 * partijen + i, 0, i % 2 ? EigenRedenCode(3) : int(WedstrijdType::Oneven)});
    for (int i = 0; i < partijen; ++i)
        r.regels.push_back(Regel{eerste + 2 * i, eerste + 2 * i + 1});
    return r;
}

IndelingAfdrukInvoer Lijst(std::vector<Ronde> rondes, int regels = 60)
{
    IndelingAfdrukInvoer in;
    in.rondes = std::move(rondes);
    in.datum = QDate(2025, 3, 4);
    in.label = Label;
    in.a = Algemeen(regels);
    in.kop.clubnaam = "Club";
    return in;
}

std::vector<const Band*> Banden(const Afdruk& a, BandSoort soort)
{
    std::vector<const Band*> uit;
    for (const Pagina& p : a.pages)
        for (const Band& b : p.bands)
            if (b.kind == soort)
                uit.push_back(&b);
    return uit;
}

bool HeeftTekst(const Pagina& p, const QString& tekst)
{
    for (const Element& e : p.elements)
        if (e.kind == Element::Kind::Text && e.text == tekst)
            return true;
    return false;
}

} // namespace

TEST(Afdruk, PairingListCountsTwoLinesAGameAndOneAnAbsence)
{
    struct Geval {
        int partijen, afwezig, limiet;
        bool alleenPartijen;
        std::vector<int> regelsPerPagina;
        int afwezigenkoppen;
    } gevallen[] = {
        {12, 3, 60, false, {27}, 1},      // one page, the absence block after its heading
        {12, 3, 60, true, {24}, 0},       // games only: no absences, no heading
        {30, 0, 60, false, {60}, 0},      // a full page and no empty page after it
        {31, 4, 60, false, {60, 6}, 1},   // the rest on page 2, the absences after their heading
        {30, 4, 60, false, {60, 4}, 0},   // a page of absences only: they head its columns
        {12, 3, 20, false, {20, 7}, 1},   // a lower limit of the settings
    };
    for (const Geval& c : gevallen) {
        IndelingAfdrukInvoer in = Lijst({MaakRonde(1, c.partijen, c.afwezig)}, c.limiet);
        in.a.AlleenPartijenPrinten = c.alleenPartijen;
        const Afdruk a = IndelingAfdruk(in);
        std::vector<int> regels;
        for (const Pagina& p : a.pages)
            regels.push_back(p.lines);
        EXPECT_EQ(regels, c.regelsPerPagina) << c.partijen << "+" << c.afwezig << " limit " << c.limiet;
        EXPECT_EQ(int(Banden(a, BandSoort::Afwezigenkop).size()), c.afwezigenkoppen) << c.partijen;
        EXPECT_FALSE(a.landscape());
        // Games first, numbered on; the members without a game after them.
        const auto partijen = Banden(a, BandSoort::Partij);
        ASSERT_EQ(int(partijen.size()), c.partijen);
        EXPECT_EQ(partijen.back()->number, c.partijen);
        for (const Pagina& p : a.pages) {
            bool afwezig = false;
            for (const Band& b : p.bands) {
                afwezig = afwezig || b.kind == BandSoort::Afwezig;
                EXPECT_FALSE(afwezig && b.kind == BandSoort::Partij);
                EXPECT_LE(b.top + b.height, a.usableHeight);
            }
        }
    }
}

TEST(Afdruk, PairingListShowsNamesMarksAndReasons)
{
    Ronde r = MaakRonde(1, 2, 2);
    r.regels[3].markering = Markering::EerderGespeeld; // the second game: the two met before
    r.regels.push_back(Regel{-10003, 7, int(WedstrijdType::Extern)});
    r.g.Redenen[10003] = "Bondsteam";
    r.g.Namen[7] = IndelingsLid{7, 7, "V7", "N7"};
    r.groep.TypeZwitsers = -1;
    r.groep.IndelenOp = 7;
    IndelingAfdrukInvoer in = Lijst({r});
    in.a.SoortIndelingOpPrintout = true;
    const Afdruk a = IndelingAfdruk(in);
    ASSERT_EQ(a.pageCount(), 1);
    const Pagina& p = a.pages[0];
    EXPECT_EQ(a.title, "L4 Competitie 1 L3 5");
    for (const char* t : {"V1", "N1", "V3", "N4", "+", "Bondsteam", "V7", "w13", "Vakantie", "L5", "L6", "L7", "L8",
                          "Witspeler", "w5 24/25  l4: L16"})
        EXPECT_TRUE(HeeftTekst(p, t)) << t;
    // Two games numbered, the external game after them without a number.
    EXPECT_TRUE(HeeftTekst(p, "  2"));
    EXPECT_FALSE(HeeftTekst(p, "  3"));
}

TEST(Afdruk, DatePrintHeadsEveryCompetitionAndNumbersOn)
{
    // The first competition fills the first page exactly; the second starts the next page with its
    // heading; a team competition shows its team names; the third follows on the same page.
    const Afdruk a = IndelingAfdruk(Lijst({MaakRonde(1, 30, 0), MaakRonde(2, 3, 1, true, 101), MaakRonde(4, 2, 0, false, 201)}));
    ASSERT_EQ(a.pageCount(), 2);
    EXPECT_EQ(a.title, "L4 w127 04-03-2025");
    const auto koppen = Banden(a, BandSoort::Competitiekop);
    ASSERT_EQ(koppen.size(), 3u);
    EXPECT_EQ(a.pages[0].count(BandSoort::Competitiekop), 1);
    const Pagina& tweede = a.pages[1];
    ASSERT_GE(tweede.bands.size(), 3u);
    EXPECT_EQ(tweede.bands[1].kind, BandSoort::Kolomkoppen);
    EXPECT_EQ(tweede.bands[2].kind, BandSoort::Competitiekop);
    EXPECT_EQ(tweede.bands[2].text, "Competitie 2");
    EXPECT_TRUE(HeeftTekst(tweede, "Team 101"));
    EXPECT_TRUE(HeeftTekst(tweede, "Competitie 4"));
    std::vector<int> nummers;
    for (const Band* b : Banden(a, BandSoort::Partij))
        nummers.push_back(b->number);
    EXPECT_EQ(nummers.size(), 35u);
    EXPECT_EQ(nummers[30], 31);
    EXPECT_EQ(nummers.back(), 35);
    // Each competition's absence block has its own heading.
    EXPECT_EQ(Banden(a, BandSoort::Afwezigenkop).size(), 1u);
}

TEST(Afdruk, PairingListTurnsWhenTheNamesDoNotFit)
{
    Ronde r = MaakRonde(1, 2, 0);
    r.g.BreedteNaam = 40;
    EXPECT_TRUE(IndelingAfdruk(Lijst({r})).landscape());
    const Afdruk a = IndelingAfdruk(Lijst({r}));
    EXPECT_EQ(a.usableWidth, PaginaHoogte);
    EXPECT_FALSE(IndelingAfdruk(Lijst({MaakRonde(1, 2, 0)})).landscape());
}

TEST(Afdruk, MethodInTheSubtitle)
{
    struct Geval {
        int TypeZwitsers, Indeling1eRonde, IndelenOp, PuntenSysteem, ronde;
        const char* tekst;
    } gevallen[] = {
        {0, 1, 0, 0, 1, " 1-(\u00bdn+1), 2-(\u00bdn+2),..."}, {1, 0, 0, 0, 2, " L10"}, {5, 0, 0, 0, 2, ""},
        {-1, 0, 2, 1, 3, " 1-n, 2-(n-1), 3-(n-2),..."},        {-1, 0, 5, 1, 3, " L13"}, {-1, 0, 7, 0, 3, " L15"},
        {-1, 0, 7, 1, 3, " L16"},                                {-1, 0, 9, 1, 3, ""},
    };
    for (const Geval& c : gevallen) {
        TGroepgegRij g;
        g.TypeZwitsers = c.TypeZwitsers;
        g.Indeling1eRonde = c.Indeling1eRonde;
        g.IndelenOp = c.IndelenOp;
        g.PuntenSysteem = c.PuntenSysteem;
        EXPECT_EQ(MethodeTekst(g, c.ronde, Label), QString::fromUtf8(c.tekst)) << c.TypeZwitsers << " " << c.IndelenOp;
    }
}

TEST(Afdruk, CardsFourToAPageForTheGamesOnly)
{
    KaartenInvoer in;
    in.ronde = MaakRonde(1, 9, 2);
    in.label = Label;
    in.a = Algemeen();
    const Afdruk a = KaartenAfdruk(in);
    ASSERT_EQ(a.pageCount(), 3);
    std::vector<int> perPagina, borden;
    for (const Pagina& p : a.pages) {
        perPagina.push_back(p.count(BandSoort::Kaart));
        for (const Band& b : p.bands) {
            borden.push_back(b.number);
            EXPECT_EQ(b.height, 261);
            EXPECT_LE(b.top + b.height, PaginaHoogte);
        }
    }
    EXPECT_EQ(perPagina, (std::vector<int>{4, 4, 1}));
    EXPECT_EQ(borden, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(HeeftTekst(a.pages[0], "L5 1"));
    EXPECT_TRUE(HeeftTekst(a.pages[0], "V1 N1"));
    EXPECT_TRUE(HeeftTekst(a.pages[0], "L2  24/25")); // no round date: the season
    in.ronde.g.RondeDatum = QDate(2025, 1, 9);
    EXPECT_TRUE(HeeftTekst(KaartenAfdruk(in).pages[0], "L2  09-01-2025"));
    in.ronde.regels.resize(2); // absences only
    EXPECT_EQ(KaartenAfdruk(in).pageCount(), 0);
}

TEST(Afdruk, MatchFormsGrowWithTheBoards)
{
    struct Geval {
        int borden, hoogte;
        const char* laatsteBord;
        int paginas;
    } gevallen[] = {
        {4, 390, "L8 4:", 2},   // two forms of 390 below the header
        {10, 570, "L8 10:", 3}, // one a page
        {14, 690, "L8 14:", 3}, // every board has its row
        {1, 330, "L8 2:", 1},   // at least two boards; three forms a page
    };
    for (const Geval& c : gevallen) {
        EXPECT_EQ(FormulierHoogte(c.borden), c.hoogte) << c.borden;
        FormulierenInvoer in;
        in.ronde = MaakRonde(1, 3, 1, true);
        in.ronde.groep.AantalBordenPerpartij = c.borden;
        in.label = Label;
        in.a = Algemeen();
        const Afdruk a = FormulierenAfdruk(in);
        EXPECT_EQ(a.pageCount(), c.paginas) << c.borden;
        EXPECT_EQ(Banden(a, BandSoort::Formulier).size(), 3u) << c.borden; // the bye gets none
        bool gevonden = false;
        for (const Pagina& p : a.pages) {
            gevonden = gevonden || HeeftTekst(p, c.laatsteBord);
            for (const Band& b : p.bands) {
                EXPECT_LE(b.top + b.height, PaginaHoogte) << c.borden;
                if (b.kind == BandSoort::Formulier)
                    EXPECT_EQ(b.height, c.hoogte);
            }
        }
        EXPECT_TRUE(gevonden) << c.laatsteBord;
        EXPECT_TRUE(HeeftTekst(a.pages[0], "Team 1"));
    }
    // Far more boards than a page holds at 30 pixels still fit one form on a page.
    EXPECT_LE(FormulierHoogte(99) + 80, PaginaHoogte);
}

TEST(Afdruk, ForbiddenPairsBreakAfterThirtyAndHeadEveryCompetition)
{
    VerbodenAfdrukInvoer in;
    in.a = Algemeen();
    for (int i = 0; i < 40; ++i)
        in.rijen.push_back({1, QStringLiteral("S%1").arg(i), QStringLiteral("N%1").arg(i), QStringLiteral("T%1").arg(i), "M"});
    Afdruk a = VerbodenAfdruk(in);
    ASSERT_EQ(a.pageCount(), 2);
    EXPECT_EQ(a.pages[0].count(BandSoort::Rij), 30);
    EXPECT_EQ(a.pages[1].count(BandSoort::Rij), 10);
    EXPECT_EQ(Banden(a, BandSoort::Competitiekop).size(), 0u);

    // All competitions: the second competition starts right after the break and still gets its heading.
    in.alleCompetities = true;
    in.competitieNaam = [](int g) { return QStringLiteral("Groep %1").arg(g); };
    for (int i = 30; i < 40; ++i)
        in.rijen[size_t(i)].groep = 2;
    a = VerbodenAfdruk(in);
    ASSERT_EQ(a.pageCount(), 2);
    ASSERT_GE(a.pages[1].bands.size(), 3u);
    EXPECT_EQ(a.pages[1].bands[2].kind, BandSoort::Competitiekop);
    EXPECT_EQ(a.pages[1].bands[2].text, "Groep 2");
    EXPECT_EQ(a.pages[0].count(BandSoort::Competitiekop), 1);
}

// Every pairing print keeps its headings whole with the longest names the dialogs take: a competition's
// and a cycle's name of 60 characters, the club's short name of 20 and full name of 50, team names of
// 30, round 99 and long report words, in portrait and landscape. Each text on the first page that
// names one of them (the page header's title and subtitle, a card's title, a form's heading lines) is
// drawn whole inside its box, and its box inside the page. The pairing list's title was centred in a
// fixed box and cut at both ends.
TEST(Afdruk, HeadingsStayWholeWithTheLongestNames)
{
    const QString competitie = QStringLiteral("Interne Zwitserse competitie najaar 2026 met snelschaakavond");
    const QString cyclus = QStringLiteral("Tweede cyclus van de interne competitie: de winteravonden 26");
    const QString club = QStringLiteral("Schaakclub Noordpool");
    const QString clubVol = QStringLiteral("Schaak- en Damvereniging Noorderlicht Groningen 19");
    const QString team = QStringLiteral("Schaakclub Noorderlicht team 1");
    ASSERT_EQ(competitie.size(), 60);
    ASSERT_EQ(cyclus.size(), 60);
    ASSERT_EQ(club.size(), 20);
    ASSERT_EQ(clubVol.size(), 50);
    ASSERT_EQ(team.size(), 30);
    const Labels lang = [](int) { return QStringLiteral("Wedstrijdformulier"); };
    const Kop kop{club, QStringLiteral("31-12-2026"), QStringLiteral("Pagina:"), QStringLiteral("Afdrukdatum:"), {}};
    const auto ronde = [&](bool teams) {
        Ronde r = MaakRonde(1, 3, 1, teams);
        r.g.CompetitieNaam = competitie;
        r.g.IndelingsRonde = 99;
        if (teams)
            r.g.Namen[1].Naam = team;
        return r;
    };
    const auto lijst = [&](std::vector<Ronde> rondes) {
        IndelingAfdrukInvoer in = Lijst(std::move(rondes));
        in.label = lang;
        in.kop = kop;
        in.a.LetterGrootteKop = 18;
        in.a.SoortIndelingOpPrintout = true;
        return in;
    };

    std::vector<std::pair<const char*, Afdruk>> afdrukken;
    afdrukken.emplace_back("pairing list", IndelingAfdruk(lijst({ronde(false)})));
    Ronde breed = ronde(false);
    breed.g.BreedteNaam = 40;
    afdrukken.emplace_back("pairing list, landscape", IndelingAfdruk(lijst({breed})));
    Ronde cycli = ronde(false);
    cycli.g.AantalCycli = 2;
    cycli.g.CompetitiePerCyclus = true;
    cycli.g.CyclusNaam = cyclus;
    afdrukken.emplace_back("pairing list of a cycle", IndelingAfdruk(lijst({cycli})));
    IndelingAfdrukInvoer groot = lijst({ronde(false)});
    groot.a.LetterGrootteKop = 50;
    afdrukken.emplace_back("pairing list, heading font of 50 points", IndelingAfdruk(groot));
    afdrukken.emplace_back("date print", IndelingAfdruk(lijst({ronde(false), ronde(false)})));
    KaartenInvoer kaarten;
    kaarten.ronde = ronde(false);
    kaarten.label = lang;
    kaarten.a = Algemeen();
    kaarten.a.LetterGrootteKop = 18;
    kaarten.kop = kop;
    afdrukken.emplace_back("cards", KaartenAfdruk(kaarten));
    FormulierenInvoer formulieren;
    formulieren.ronde = ronde(true);
    formulieren.clubnaam = clubVol;
    formulieren.label = lang;
    formulieren.a = Algemeen();
    formulieren.a.LetterGrootteKop = 18;
    formulieren.kop = kop;
    afdrukken.emplace_back("match forms", FormulierenAfdruk(formulieren));
    VerbodenAfdrukInvoer verboden;
    verboden.a = Algemeen();
    verboden.kop = kop;
    verboden.titel = lang(0) + QLatin1Char(' ') + competitie;
    verboden.subtitel = lang(0) + QLatin1Char(' ') + competitie;
    verboden.rijen.push_back({1, QStringLiteral("Jan"), QStringLiteral("Jansen"), QStringLiteral("Piet"), QStringLiteral("Pietersen")});
    afdrukken.emplace_back("forbidden pairings", VerbodenAfdruk(verboden));

    for (const auto& [soort, a] : afdrukken) {
        SCOPED_TRACE(soort);
        ASSERT_GE(a.pageCount(), 1);
        std::vector<listkit::DrawnText> getekend;
        listkit::pageImage(a, 0, &getekend);
        int koppen = 0;
        for (const listkit::DrawnText& t : getekend) {
            const Element& e = a.pages[0].elements[size_t(t.element)];
            bool kop = false;
            for (const QString& n : {competitie, cyclus, club, clubVol, team})
                kop = kop || e.text.contains(n);
            if (!kop)
                continue;
            ++koppen;
            EXPECT_TRUE(t.wholeIn(e)) << e.text.toStdString() << " drawn as " << t.text.toStdString();
            EXPECT_GE(e.box.left(), 0) << e.text.toStdString();
            EXPECT_LE(e.box.left() + e.box.width(), a.usableWidth) << e.text.toStdString();
        }
        EXPECT_GE(koppen, 2);
    }
}

TEST(Afdruk, PagesAreDrawnToPicturesPdfAndJpg)
{
    const Afdruk a = IndelingAfdruk(Lijst({MaakRonde(1, 12, 3)}));
    const QImage beeld = listkit::pageImage(a, 0);
    ASSERT_EQ(beeld.size(), QSize(794, 1123));
    int donker = 0;
    for (int y = 0; y < beeld.height(); y += 2)
        for (int x = 0; x < beeld.width(); x += 2)
            donker += qGray(beeld.pixel(x, y)) < 128;
    EXPECT_GT(donker, 500);
    EXPECT_TRUE(listkit::pageImage(a, 1).isNull());

    QTemporaryDir map;
    const QString pdf = map.filePath("lijst.pdf");
    EXPECT_TRUE(listkit::writePdf(a, pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_TRUE(listkit::saveJpgPages(a, {map.filePath("p1.jpg")}));
    EXPECT_TRUE(QFileInfo::exists(map.filePath("p1.jpg")));
    SchrijfFout fout;
    EXPECT_FALSE(listkit::saveJpgPages(a, {map.filePath("geen/map/p1.jpg")}, &fout));
    EXPECT_EQ(fout.bestand, map.filePath("geen/map/p1.jpg"));
}
