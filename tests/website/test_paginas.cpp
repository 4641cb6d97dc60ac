// The pure pieces of the website's frame: safe file names, the menu's rows, the frames' heights.
#include "website/paginas.h"

#include "app/records/algemeen.h"

#include <gtest/gtest.h>

namespace club::website {
namespace {

TEST(WebsitePaginas, EveryWordMakesASafeFileNameAndNoTwoPagesShareOne)
{
    const struct {
        const char* woord;
        const char* naam;
    } gevallen[] = {
        {"Ranglijst", "Ranglijst"},
        {"Cross table", "Cross-table"},
        {"../../etc/passwd", "etcpasswd"},
        {"C:\\Win dows\\", "CWin-dows"},
        {"<script>\"&'", "script"},
        {"Überstand ½", "berstand"},
        {"", "Standaard"},
        {"  / : * ? ", "Standaard"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(VeiligWoord(QString::fromUtf8(g.woord), QStringLiteral("Standaard")), QString::fromUtf8(g.naam)) << g.woord;

    // Words the text table lacks fall back to different names.
    PaginaWoorden w;
    QStringList namen;
    for (PaginaSoort s : {PaginaSoort::Speler, PaginaSoort::Uitslagen, PaginaSoort::Indeling, PaginaSoort::Kruistabel,
                          PaginaSoort::Scoretabel, PaginaSoort::Ranglijst, PaginaSoort::RanglijstRonde, PaginaSoort::Menu,
                          PaginaSoort::Index})
        namen << Bestandsnaam(QStringLiteral("C2-3"), s, 1, w);
    namen.removeDuplicates();
    EXPECT_EQ(namen.size(), 9);
    EXPECT_EQ(Bestandsnaam(QStringLiteral("C1"), PaginaSoort::Speler, 12, w), QStringLiteral("C1P12.htm"));
    EXPECT_EQ(Bestandsnaam(QStringLiteral("C3-2"), PaginaSoort::Uitslagen, 1, w), QStringLiteral("C3-2R1Uitslagen.htm"));
}

TEST(WebsitePaginas, MenuRowsAndFrameHeights)
{
    EXPECT_EQ(MenuRegels(12, 5), 3);
    EXPECT_EQ(MenuRegels(10, 5), 2);
    EXPECT_EQ(MenuRegels(0, 5), 0);
    // A setting of 0 or less (the settings store it as typed) gives one link a row, never a division by 0.
    EXPECT_EQ(MenuRegels(4, 0), 4);
    EXPECT_EQ(MenuRegels(4, -3), 4);

    // 20 ranked players, 7 rounds, heading font 10, list font 9, no standings per round.
    TAlgemeen s;
    s.HTMLHeaderLetterGrootte = 10;
    s.LetterGrootteHTML = 9;
    IndexInhoud i;
    i.menuRegels = MenuRegels(7, 5);
    i.ranglijst = 20;
    i.rondes = 7;
    EXPECT_EQ(MenuHoogte(i, s), 137);
    EXPECT_EQ(LijstHoogte(i, s), 652);
    i.standPerRonde = true;
    EXPECT_EQ(MenuHoogte(i, s), 137 + 44);
}

TEST(WebsitePaginas, MenuLinksRoundsThatHaveAPageIntoTheListFrame)
{
    TAlgemeen s;
    s.HTMLCharsetUTF8 = true;
    MenuInhoud m;
    m.prefix = QStringLiteral("C1");
    m.titel = QStringLiteral("<Zomer> & Winter");
    m.rondes = 12;
    m.rondeMetPagina.assign(12, true);
    m.rondeMetPagina[10] = false; // round 11 has no results
    m.perRegel = 5;
    m.rondeLabel = QStringLiteral("Uitslagen ronde:");
    m.lijsten = {{QStringLiteral("Ranglijst"), QStringLiteral("C1Ranglijst.htm")}};
    const QString html = QString::fromUtf8(MenuPagina(m, s));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;Zomer&gt; &amp; Winter")));
    EXPECT_FALSE(html.contains(QStringLiteral("<Zomer>")));
    EXPECT_EQ(html.count(QStringLiteral("Uitslagen ronde:")), 1) << "the label in the first row only";
    EXPECT_EQ(html.count(QStringLiteral("target=\"C1Lijst\"")), 12);
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"C1R12Uitslagen.htm\" target=\"C1Lijst\">12</a>")));
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"C1R1Uitslagen.htm\" target=\"C1Lijst\">&nbsp;1&nbsp;</a>")));
    EXPECT_FALSE(html.contains(QStringLiteral("C1R11Uitslagen.htm")));
}

} // namespace
} // namespace club::website
