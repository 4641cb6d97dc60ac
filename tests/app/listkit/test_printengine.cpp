// The one print engine: a document's elements drawn into a picture of the sheet, the sheet of A4 at
// any resolution, band kinds of any layout, fonts for the device, and a printed list as a document.
#include "listkittest.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace club;
using namespace club::listkit;
using namespace club::listkit::test;

namespace {

enum class Kind { A, B };
enum class Other { X, Y };

bool anyDark(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

PrintElement element(PrintElement::Kind kind, QRect box)
{
    PrintElement e;
    e.kind = kind;
    e.box = box;
    return e;
}

TEST(ListkitPrintEngine, ElementsAreDrawnWhereTheLayoutPlacedThem)
{
    PrintDocument d;
    setA4(d, Orientation::Portrait);
    PrintPage& page = d.pages.emplace_back();
    PrintElement fill = element(PrintElement::Kind::Fill, QRect(10, 10, 40, 20));
    fill.colour = QColor(0, 128, 128);
    page.elements.push_back(fill);
    page.elements.push_back(element(PrintElement::Kind::Frame, QRect(100, 10, 40, 20)));
    page.elements.push_back(element(PrintElement::Kind::Line, QRect(QPoint(200, 10), QPoint(260, 10))));
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    PrintElement picture = element(PrintElement::Kind::Picture, QRect(300, 10, 30, 30));
    picture.picture = red;
    page.elements.push_back(picture);
    PrintElement text = element(PrintElement::Kind::Text, QRect(10, 100, 200, 20));
    text.text = QStringLiteral("Tekst") + QChar(7); // the control character is left out
    text.font = PrintFont{QStringLiteral("DejaVu Sans"), 10};
    page.elements.push_back(text);

    const QImage image = pageImage(d, 0);
    ASSERT_EQ(image.size(), QSize(794, 1123));
    const int m = d.margin;
    EXPECT_EQ(image.pixel(m + 30, m + 20), QColor(0, 128, 128).rgb());
    EXPECT_LT(qGray(image.pixel(m + 100, m + 20)), 64) << "the frame's left line, inside its box";
    EXPECT_LT(qGray(image.pixel(m + 139, m + 20)), 64) << "its right line, inside its box";
    EXPECT_EQ(image.pixel(m + 140, m + 20), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(m + 120, m + 20), qRgb(255, 255, 255)) << "a frame is not filled";
    EXPECT_LT(qGray(image.pixel(m + 230, m + 10)), 64);
    EXPECT_EQ(image.pixel(m + 315, m + 25), qRgb(255, 0, 0)) << "the picture scaled into its box";
    EXPECT_TRUE(anyDark(image, QRect(m + 10, m + 100, 200, 20)));
    EXPECT_FALSE(anyDark(image, QRect(m + 10, m + 125, 200, 20)));
    EXPECT_TRUE(pageImage(d, 1).isNull());
    EXPECT_TRUE(pageImage(d, -1).isNull());

    // A document without margins is placed from the sheet's corner.
    d.margin = 0;
    d.marginMm = 0;
    EXPECT_EQ(pageImage(d, 0).pixel(30, 20), QColor(0, 128, 128).rgb());
}

// How a text wider than its box is drawn: a plain text is cut at the box, a fitted one is set smaller down
// to 0.7 of its size and then cut, one that must stay whole is set as small as it must be and never cut,
// on a picture as on a printer of 1200 dots per inch. A text that fits is drawn as it is.
TEST(ListkitPrintEngine, AWholeTextIsSetSmallerWhereAFittedOneIsCut)
{
    const QString lang = QStringLiteral("Indeling Interne Zwitserse competitie najaar 2026 met snelschaakavond ronde 12");
    struct Geval {
        const char* naam;
        bool fit, whole;
        int breedte;
        bool heel; // drawn whole in its box
        bool kleiner;
    } gevallen[] = {
        {"plain", false, false, 300, false, false},
        {"fitted", true, false, 300, false, true},
        {"whole", false, true, 300, true, true},
        {"whole, very narrow", false, true, 60, true, true},
        {"whole, wide enough", false, true, 1040, true, false},
    };
    for (const int dpi : {96, 1200}) {
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(std::string(g.naam) + " at " + std::to_string(dpi));
            PrintDocument d;
            setA4(d, Orientation::Landscape);
            PrintElement e = element(PrintElement::Kind::Text, QRect(20, 20, g.breedte, 40));
            e.text = lang;
            e.flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;
            e.font = PrintFont{QStringLiteral("Arial"), 18, 1};
            e.fit = g.fit;
            e.whole = g.whole;
            e.elide = true; // a whole text ignores it
            d.pages.emplace_back().elements.push_back(e);
            std::vector<DrawnText> getekend;
            if (dpi == 96) {
                pageImage(d, 0, &getekend);
            } else {
                QImage printer(10, 10, QImage::Format_RGB32);
                printer.setDotsPerMeterX(int(dpi / 0.0254));
                printer.setDotsPerMeterY(int(dpi / 0.0254));
                QPainter painter(&printer);
                painter.scale(dpi / 96.0, dpi / 96.0);
                paintPage(painter, d, 0, &getekend);
            }
            ASSERT_EQ(getekend.size(), 1u);
            const DrawnText& t = getekend[0];
            EXPECT_EQ(t.wholeIn(e), g.heel) << t.text.toStdString() << " in " << t.bounds.left() << "+" << t.bounds.width();
            EXPECT_EQ(t.scale < 1, g.kleiner) << t.scale;
            if (g.fit)
                EXPECT_GE(t.scale, PrintElement::FitSmallest - 1e-9);
            if (g.whole)
                EXPECT_EQ(t.text, lang);
        }
    }
}

TEST(ListkitPrintEngine, TheSheetOfA4AtAnyResolution)
{
    struct Case {
        Orientation orientation;
        int dpi;
        QSize usable, paper;
        int margin;
    } cases[] = {
        {Orientation::Portrait, 96, {718, 1047}, {794, 1123}, 38},
        {Orientation::Landscape, 96, {1047, 718}, {1123, 794}, 38},
        {Orientation::Portrait, 150, {1122, 1636}, {1241, 1755}, 59},
    };
    for (const Case& c : cases) {
        PrintDocument d;
        setA4(d, c.orientation, c.dpi);
        EXPECT_EQ(QSize(d.usableWidth, d.usableHeight), c.usable) << c.dpi;
        EXPECT_EQ(QSize(d.paperWidth, d.paperHeight), c.paper) << c.dpi;
        EXPECT_EQ(d.margin, c.margin) << c.dpi;
        EXPECT_EQ(d.landscape(), c.orientation == Orientation::Landscape);
        d.pages.emplace_back();
        EXPECT_EQ(pageImage(d, 0).size(), c.paper);
    }
}

TEST(ListkitPrintEngine, BandsOfAnyLayoutAndFontsForTheDevice)
{
    PrintPage page;
    page.bands = {{Kind::A}, {Kind::B}, {Kind::A}};
    EXPECT_EQ(page.count(Kind::A), 2);
    EXPECT_EQ(page.count(Kind::B), 1);
    EXPECT_TRUE(page.bands[1].kind == Kind::B);
    EXPECT_FALSE(page.bands[1].kind == Kind::A);
    EXPECT_TRUE(BandTag(Kind::A) == BandTag(Kind::A));

    TAlgemeen s = printSettings();
    s.PrintLijstFontName = QStringLiteral(" Arial ");
    s.LetterGrootte = 0;
    s.LetterGrootteKop = 14;
    const PrintFonts f = printFonts(s);
    EXPECT_EQ(f.list.name, "Arial");
    EXPECT_EQ(f.list.points, 1) << "a size below 1 counts as 1";
    EXPECT_EQ(f.heading.style, 1);
    EXPECT_EQ(f.name.points, 6); // between the two sizes: 2 x ((14 + 0) / 4)
    EXPECT_EQ(f.small.points, 8);

    // On a device of 192 pixels per inch the points are halved: the painter's scale doubles them.
    QImage device(10, 10, QImage::Format_RGB32);
    device.setDotsPerMeterX(int(192 / 0.0254));
    device.setDotsPerMeterY(int(192 / 0.0254));
    QPainter painter(&device);
    EXPECT_DOUBLE_EQ(deviceFont(PrintFont{QStringLiteral("Arial"), 10}, painter, 96).pointSizeF(), 5.0);
    EXPECT_EQ(deviceFont(PrintFont{QStringLiteral("Arial"), 10, 0, 13}, painter, 96).pixelSize(), 13);
}

TEST(ListkitPrintEngine, APrintedListIsADocumentOfItsLayoutsBands)
{
    TAlgemeen s = printSettings();
    s.AantalRegels = 4;
    const ListPrinter printer(generatedList(10, {6, 20}), s, PageHeader{});
    const PrintLayout& L = printer.layout();
    const PrintDocument& d = printer.document();
    ASSERT_EQ(d.pageCount(), L.pageCount());
    EXPECT_EQ(d.title, "Lijst");
    EXPECT_EQ(QSize(d.paperWidth, d.paperHeight), QSize(L.paperWidth, L.paperHeight));
    for (int p = 0; p < d.pageCount(); ++p) {
        const std::vector<Band>& bands = L.pages[size_t(p)].bands;
        ASSERT_EQ(d.pages[size_t(p)].bands.size(), bands.size());
        for (size_t i = 0; i < bands.size(); ++i) {
            const PrintBand& b = d.pages[size_t(p)].bands[i];
            EXPECT_TRUE(b.kind == bands[i].kind);
            EXPECT_EQ(b.top, bands[i].top);
            EXPECT_EQ(b.height, bands[i].height);
            EXPECT_EQ(b.row, bands[i].row);
        }
        EXPECT_EQ(d.pages[size_t(p)].count(BandKind::Row), L.pages[size_t(p)].rowCount());
    }
    // Every cell text of a page is one of its elements.
    bool found = false;
    for (const PrintElement& e : d.pages[1].elements)
        found = found || (e.kind == PrintElement::Kind::Text && e.text == "r5c1");
    EXPECT_TRUE(found);
}

} // namespace
