// Address labels: the places of the labels on an A4 sheet for several label settings, the three
// lines of a label, and which selected rows get one.
#include "ledenfixture.h"

#include "members/labels.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace club::test {
namespace {

using namespace leden;

TEST(Etiketten, PlaatsenOpA4)
{
    struct Geval {
        int kolommen, boven, links, hoogte, letter; // settings
        int dpi;
        int index;                                  // label
        int perPagina, pagina;
        QRect rechthoek;
        int regels[3];
        int regelHoogte;
    };
    // A4 at 96 dpi is 794 x 1123 pixels.
    const Geval gevallen[] = {
        {3, 10, 5, 37, 10, 96, 0, 21, 0, QRect(19, 38, 258, 140), {17, 47, 77}, 16},
        {3, 10, 5, 37, 10, 96, 4, 21, 0, QRect(277, 178, 258, 140), {17, 47, 77}, 16},
        {3, 10, 5, 37, 10, 96, 23, 21, 1, QRect(535, 38, 258, 140), {17, 47, 77}, 16},
        {2, 0, 0, 74, 12, 96, 5, 8, 0, QRect(397, 560, 397, 280), {35, 99, 163}, 19},
        {1, 15, 10, 50, 9, 300, 9, 5, 1, QRect(118, 2541, 2362, 591), {73, 217, 360}, 45},
        // Settings never filled in still give labels: one column of labels 1 mm high.
        {0, 0, 0, 0, 0, 96, 2, 280, 0, QRect(0, 8, 794, 4), {0, 1, 1}, 1},
    };
    for (const Geval& g : gevallen) {
        TAlgemeen a;
        a.AantalKolommen = g.kolommen;
        a.AantalMMBovenmarge = g.boven;
        a.AantalMMLinkermarge = g.links;
        a.AantalMMHoogte = g.hoogte;
        a.LetterGrootteEtiket = g.letter;
        const EtiketMaten m = BerekenEtiketMaten(a, g.dpi);
        const EtiketPlek plek = PlekVanEtiket(m, g.index);
        SCOPED_TRACE(g.index);
        EXPECT_EQ(m.perPagina(), g.perPagina);
        EXPECT_EQ(plek.pagina, g.pagina);
        EXPECT_EQ(plek.rechthoek, g.rechthoek);
        EXPECT_EQ(m.regelTop[0], g.regels[0]);
        EXPECT_EQ(m.regelTop[1], g.regels[1]);
        EXPECT_EQ(m.regelTop[2], g.regels[2]);
        EXPECT_EQ(m.regelHoogte, g.regelHoogte);
        EXPECT_LE(plek.rechthoek.right(), m.paginaBreedte);
        EXPECT_LE(plek.rechthoek.bottom(), m.paginaHoogte);
    }
    TAlgemeen a;
    a.AantalKolommen = 3;
    a.AantalMMHoogte = 37;
    const EtiketMaten m = BerekenEtiketMaten(a);
    EXPECT_EQ(AantalPaginas(m, 0), 0);
    EXPECT_EQ(AantalPaginas(m, m.perPagina()), 1);
    EXPECT_EQ(AantalPaginas(m, m.perPagina() + 1), 2);
}

TEST(Etiketten, RegelsEnKeuze)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    VulRegister(p);
    // Jan van Dam; without a first name the line begins with the prefix.
    const EtiketTekst jan = TekstVanEtiket(*p.db.findRow(QStringLiteral("Spelers"), {{"Spelernummer", 1}}));
    EXPECT_EQ(jan, (EtiketTekst{"Jan van Dam", "Straat 1", "3511 AB  UTRECHT"}));
    p.db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", 1}}, {{"Voornaam", QString()}});
    EXPECT_EQ(TekstVanEtiket(*p.db.findRow(QStringLiteral("Spelers"), {{"Spelernummer", 1}})).naam, "van Dam");

    // The member list labels members of the season who did not cancel, in list order.
    const std::vector<GekozenRij> gekozen{{7, 7}, {6, 6}, {3, 10001}, {1, 1}, {99, 99}};
    std::vector<EtiketTekst> e = KiesEtiketten(RegisterVan(p), EtiketSoort::Leden, gekozen);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].naam, "Tim \u00c9\u00e9n");
    EXPECT_EQ(e[1].naam, "van Dam");
    // The tournament-player list only its tournament players, the player list every person there is.
    EXPECT_EQ(KiesEtiketten(RegisterVan(p), EtiketSoort::Toernooispelers, gekozen).size(), 1u);
    EXPECT_EQ(KiesEtiketten(RegisterVan(p), EtiketSoort::Personen, gekozen).size(), 4u);

    // Every label is painted: 25 labels of 21 a sheet make two pages, the second not empty.
    p.AlgemeneGegevens.AantalKolommen = 3;
    p.AlgemeneGegevens.AantalMMBovenmarge = 10;
    p.AlgemeneGegevens.AantalMMLinkermarge = 5;
    p.AlgemeneGegevens.AantalMMHoogte = 37;
    p.AlgemeneGegevens.LetterGrootteEtiket = 10;
    std::vector<EtiketTekst> veel(25, jan);
    const EtiketPrinter printer(veel, p.AlgemeneGegevens);
    ASSERT_EQ(printer.pageCount(), 2);
    const QImage tweede = printer.pageImage(1);
    EXPECT_EQ(tweede.size(), QSize(794, 1123));
    bool inkt = false;
    const QRect vierde = PlekVanEtiket(printer.maten(), 24).rechthoek;
    for (int y = vierde.top(); y < vierde.bottom() && !inkt; ++y)
        for (int x = vierde.left(); x < vierde.right() && !inkt; ++x)
            inkt = tweede.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(inkt);
}

} // namespace
} // namespace club::test
