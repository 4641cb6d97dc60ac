// The pairing lists: numbering, page breaks, titles, the block of members without a game, HTML escaping
// and styles, and the list for pairing by hand.
#include "app/records/competitiecodes.h"
#include "competition/pairing/lijsten.h"
#include "pairingtest.h"

using namespace club;
using namespace club::pairing;
using namespace club::pairing::test;

namespace {

// Builds list settings with members 1 to `leden`, named "V1 N1" and on. A pairing printed with
// them must stay inside that range: 2 games and 2 absences need at least 6 members.
LijstGegevens Gegevens(int leden)
{
    LijstGegevens g;
    g.BasisTitel = "Indeling";
    g.RondeOmschrijving = "Ronde 3 ";
    g.IndelingsRonde = 3;
    g.CompetitieNaam = "Interne";
    g.Groep = 1;
    g.SeizoenTekst = "24/25";
    // With widths 4 and 6, white's part of a text line takes 15 places: 4 for the number and its
    // blank, 5 for the first name and a blank, 6 for the surname.
    g.BreedteVoornaam = 4;
    g.BreedteNaam = 6;
    g.KolomWit = "Wit";
    g.KolomZwart = "Zwart";
    // Shared words come out as their number, so the expected lines below hold "w5" or "w87" and do
    // not depend on the wording.
    g.Woord = [](tekst::Bericht b) { return QStringLiteral("w%1").arg(b.VolgNr()); };
    for (int i = 1; i <= leden; ++i)
        g.Namen[i] = IndelingsLid{i, i, QStringLiteral("V%1").arg(i), QStringLiteral("N%1").arg(i)};
    // The first absence of Partijen has code 35 and is printed with the reason under this key, so
    // the two numbers must change together.
    g.Redenen[25] = "Vakantie";
    return g;
}

// Takes the members in order, games first: Partijen(2, 2) gives 1-2 and 3-4, then member 5 with
// the own reason and member 6 as Afgezegd, both with 0 for black.
Indeling Partijen(int partijen, int afwezig = 0)
{
    Indeling ind;
    for (int i = 0; i < partijen; ++i)
        ind.regels.push_back(Regel{2 * i + 1, 2 * i + 2});
    for (int i = 0; i < afwezig; ++i)
        ind.regels.push_back(Regel{2 * partijen + i + 1, 0, i == 0 ? 35 : int(WedstrijdType::Afgezegd)});
    return ind;
}

} // namespace

TEST(Lijsten, TextNumbersGamesByTheSizeOfTheList)
{
    struct Geval {
        int partijen, afwezig;
        const char* eerste;
        const char* tiende;
    } gevallen[] = {{9, 0, "  1 ", nullptr}, {10, 2, " 01 ", " 10 "}, {100, 0, "  1 ", " 10 "}};
    // Title, empty line and column heading come first, so game 1 is at index 3 and game 10 at
    // index 12. The list of 9 has no tenth game, hence its null.
    for (const Geval& c : gevallen) {
        const QStringList l = IndelingAlsTekst(Partijen(c.partijen, c.afwezig), Gegevens(300));
        EXPECT_TRUE(l[3].startsWith(c.eerste)) << c.partijen << ": " << l[3].toStdString();
        if (c.tiende)
            EXPECT_TRUE(l[12].startsWith(c.tiende)) << c.partijen << ": " << l[12].toStdString();
    }
    const QStringList l = IndelingAlsTekst(Partijen(2, 2), Gegevens(6));
    // The number, a blank and white's name fill BV + BN + 5 places, the marker BV + BN + 7.
    EXPECT_EQ(l, (QStringList{"Indeling Ronde 3 Interne w5 24/25", "", " w87 Wit              Zwart",
                              "  1 V1   N1    - V2   N2", "  2 V3   N3    - V4   N4", "", "",
                              "    w43              w44", "", "    V5   N5    - Vakantie", "    V6   N6    - w12", ""}));
}

TEST(Lijsten, TextBreaksThePageAtTheFiftyEighthGame)
{
    const QStringList l = IndelingAlsTekst(Partijen(60), Gegevens(120));
    // Header (3 lines), 57 games, two empty lines, the header again, then game 58 with its own number.
    EXPECT_TRUE(l[3 + 56].startsWith(" 57 "));
    // Games 1 to 57 fill indices 3 to 59. After the two empty lines the repeated header takes 62
    // to 64, which puts game 58 at 65 and game 59 at 66.
    EXPECT_EQ(l[60], "");
    EXPECT_EQ(l[61], "");
    EXPECT_EQ(l[62], l[0]);
    EXPECT_TRUE(l[65].startsWith(" 58 "));
    EXPECT_TRUE(l[66].startsWith(" 01 ")); // numbered from 1 again, with the zero of a list of 60 lines
}

TEST(Lijsten, TitlesNameTheCycleOrTheCompetitionWithItsCycleNumber)
{
    LijstGegevens g = Gegevens(2);
    g.AantalCycli = 2;
    g.CompetitiePerCyclus = true;
    g.HuidigeCyclus = 2;
    g.CyclusNaam = "Najaar";
    EXPECT_EQ(IndelingAlsTekst(Partijen(1), g).front(), "Indeling Ronde 3 Najaar w5 24/25");
    // Without a name for the cycle the title falls back on the competition's name, followed by the
    // word for cycle and the current number, 2.
    g.CyclusNaam.clear();
    EXPECT_EQ(IndelingAlsTekst(Partijen(1), g).front(), "Indeling Ronde 3 Interne w113 2 w5 24/25");
}

TEST(Lijsten, HtmlEscapesEveryTextAndFollowsTheStyleSettings)
{
    LijstGegevens g = Gegevens(26);
    // Member 1 has white in the first game, so this name is certain to be in the page.
    g.Namen[1].Naam = "<b>&Co";
    TAlgemeen a;
    a.HTMLEvenBackgrnd = "eeeeee";
    const QStringList l = IndelingAlsHtml(Partijen(12, 1), g, a);
    const QString pagina = l.join('\n');
    EXPECT_TRUE(pagina.contains(">V1 &lt;b&gt;&amp;Co</td>")); // the full name, escaped
    EXPECT_FALSE(pagina.contains("<b>&Co"));
    EXPECT_TRUE(pagina.contains("<tr class=\"even\"><td class=\"wrap\">01</td>")); // 13 lines: leading zero
    EXPECT_TRUE(pagina.contains("<td class=\"wrap\">12</td>"));
    EXPECT_TRUE(pagina.contains("Vakantie"));
    EXPECT_TRUE(l.back() == "</table></body></html>");

    // The background for even rows is still set here; transparency has to win from it.
    a.HTMLTransparant = true;
    a.AlleenPartijenInHTML = true;
    const QString t = IndelingAlsHtml(Partijen(12, 1), g, a).join('\n');
    EXPECT_FALSE(t.contains("class=\"even\""));
    EXPECT_TRUE(t.contains("background-color: transparent"));
    EXPECT_FALSE(t.contains("Vakantie"));

    // The settings add up: this third page is still transparent and holds games only.
    a.GeenKopInHTML = true;
    const QStringList k = IndelingAlsHtml(Partijen(8), g, a);
    EXPECT_FALSE(k.join('\n').contains("colspan=\"3\""));
    // Rows without a head are pasted into another page, so the closing tags must go as well.
    EXPECT_NE(k.back(), "</table></body></html>");
    EXPECT_TRUE(k.join('\n').contains("<td class=\"wrap\"> 1</td>")); // 8 lines: a leading blank
}

TEST(Lijsten, HtmlPageOfSeveralRoundsHoldsEveryRoundAlsoWithoutItsHead)
{
    std::vector<std::pair<LijstGegevens, SchemaBlok>> rondes;
    for (int groep : {1, 2}) {
        LijstGegevens g = Gegevens(8);
        g.Groep = groep;
        g.CompetitieNaam = QStringLiteral("Competitie %1").arg(groep);
        SchemaBlok b;
        b.ronde = 3;
        // Group 1 gets 1-3 with 5 absent, group 2 gets 2-4 with 6 absent. No member is in both
        // rounds, so each name found below proves its own round was printed.
        b.regels = {Regel{groep, groep + 2}, Regel{groep + 4, 0, int(WedstrijdType::Afgezegd)}};
        rondes.push_back({g, b});
    }
    TAlgemeen a;
    a.HTMLLijstFontStyle = 2;
    a.HTMLHeaderFontStyle = 2;
    const QString pagina = DatumAlsHtml(rondes, a, 4).join('\n');
    // The rounds share one table, and each competition is named once.
    EXPECT_EQ(pagina.count("<table"), 1);
    EXPECT_EQ(pagina.count("Competitie"), 2);
    EXPECT_EQ(pagina.count("<i>"), pagina.count("</i>")) << "every italic cell is closed";

    // Only the rows, to paste into another page: no document head, and the rows of both rounds.
    a.GeenKopInHTML = true;
    const QString rijen = DatumAlsHtml(rondes, a, 4).join('\n');
    EXPECT_FALSE(rijen.contains("<html>"));
    EXPECT_FALSE(rijen.contains("<table"));
    for (const char* naam : {"V1 N1", "V3 N3", "V2 N2", "V4 N4", "V5 N5", "V6 N6"})
        EXPECT_TRUE(rijen.contains(naam)) << naam;
}

TEST(Lijsten, ManualListOffersOpponentsBelowThenAboveWithTheirColours)
{
    Instellingen inst;
    inst.IndelingsRonde = 2;
    // The meeting must lie in an entered round to count for the colours, so round 1 is entered and
    // round 2 is being paired.
    inst.groep.LaatstIngevoerdeRonde = 1;
    inst.groep.Wisselkleur = true;
    auto leden = Leden(5, 1);
    for (Lid& l : leden)
        l.Voornaam = QStringLiteral("V%1").arg(l.Lidnummer);
    // 1 and 2 met with 1 white: with colour exchange 1 gets black against 2.
    leden[0].uitslagen[1] = Uitslag{2, int(WedstrijdType::Partij), "W"};
    leden[1].uitslagen[1] = Uitslag{1, int(WedstrijdType::Partij), "Z"};
    // A bye in round 1 puts the asterisk behind member 5 and the explanation on the last line.
    leden[4].stand->RondeOneven = 1;
    const QStringList l = HandIndelingLijst(inst, leden, Gegevens(5), HandLijstGegevens{"Club", "Ronde 2", "Comp", "had een bye"});
    EXPECT_EQ(l[0], "Club");
    // The competition's name comes from the list settings, not from the "Comp" passed beside them.
    EXPECT_EQ(l[2], "Ronde 2 Interne");
    EXPECT_EQ(l[4], QString("  1 V1 Lid1").leftJustified(32) + "  2Z  3W  4W  5W");
    // Nobody stands below member 5, so his candidates run upwards from the nearest: 4, 3, 2, 1.
    EXPECT_EQ(l[8], QString("  5 V5 Lid5* ").leftJustified(32) + "  4W  3W  2W  1W");
    EXPECT_EQ(l.back(), "    * = had een bye");

    // A hundred members take five places per candidate.
    const QStringList groot = HandIndelingLijst(inst, Leden(100, 1), Gegevens(100), HandLijstGegevens{});
    // These are fresh members without results, so 1 has white against 2 here in spite of the
    // colour exchange.
    EXPECT_EQ(groot[4].mid(32, 10), "  2W   3W ");
}
