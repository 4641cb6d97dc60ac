// Drawing printed lists: page pictures, JPG pages, PDF and the page header.
#include "listkittest.h"

#include "app/lists/paginakop.h"
#include "app/state/programma.h"
#include "app/texts/teksten.h"
#include "platform/format.h"
#include "proefsleutels.h"
#include "tekstenhulp.h"
#include "testsupport.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

using namespace club;
using namespace club::listkit;
using namespace club::listkit::test;

namespace {

PageHeader testHeader()
{
    PageHeader h;
    h.clubName = "SC Noord";
    h.date = "31-12-2024";
    return h;
}

// A JPEG decoded by libjpeg itself, independent of Qt's image plugins.
struct Decoded {
    bool ok = false;
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    QRgb pixel(int x, int y) const
    {
        const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3;
        return qRgb(rgb[i], rgb[i + 1], rgb[i + 2]);
    }
};

struct DecodeError {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

Decoded decodeJpeg(const QByteArray& bytes)
{
    auto result = std::make_unique<Decoded>();
    auto cinfo = std::make_unique<jpeg_decompress_struct>();
    auto err = std::make_unique<DecodeError>();
    cinfo->err = jpeg_std_error(&err->pub);
    err->pub.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<DecodeError*>(c->err)->jump, 1); };
    if (setjmp(err->jump)) {
        jpeg_destroy_decompress(cinfo.get());
        return Decoded{};
    }
    jpeg_create_decompress(cinfo.get());
    jpeg_mem_src(cinfo.get(), reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    jpeg_read_header(cinfo.get(), TRUE);
    cinfo->out_color_space = JCS_RGB;
    jpeg_start_decompress(cinfo.get());
    result->width = int(cinfo->output_width);
    result->height = int(cinfo->output_height);
    result->rgb.resize(size_t(result->width) * size_t(result->height) * 3);
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = result->rgb.data() + size_t(cinfo->output_scanline) * size_t(result->width) * 3;
        jpeg_read_scanlines(cinfo.get(), &row, 1);
    }
    jpeg_finish_decompress(cinfo.get());
    jpeg_destroy_decompress(cinfo.get());
    result->ok = true;
    return *result;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

bool printerAnyDark(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

const Band& firstBand(const Page& page, BandKind kind, bool shaded = false)
{
    for (const Band& b : page.bands)
        if (b.kind == kind && (kind != BandKind::Row || b.shaded == shaded))
            return b;
    static Band none;
    return none;
}

TEST(ListkitListPrinter, PageImageIsTheSheetWithRowShadesAndTheLastLine)
{
    ListDescription list = generatedList(7, {4, 12});
    const ListPrinter printer(list, printSettings(), testHeader());
    ASSERT_EQ(printer.pageCount(), 1);
    const QImage image = printer.pageImage(0);
    EXPECT_EQ(image.size(), QSize(794, 1123));
    const PrintLayout& L = printer.layout();
    const int m = L.margin;
    const Page& page = L.pages[0];

    // A point of each row band left of the first column, where no text is drawn.
    const Band& white = firstBand(page, BandKind::Row, false);
    const Band& grey = firstBand(page, BandKind::Row, true);
    EXPECT_EQ(image.pixel(m + 2, m + white.top + white.height / 2), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(m + 2, m + grey.top + grey.height / 2), qRgb(0xEF, 0xEF, 0xEF));

    // The line under the last row spans the columns.
    const Band& last = page.bands.back();
    const int y = m + last.top + last.height - 1;
    EXPECT_LT(qGray(image.pixel(m + 10, y)), 64);
    EXPECT_LT(qGray(image.pixel(m + L.columnsRight() - 2, y)), 64);
    EXPECT_EQ(image.pixel(m + L.columnsRight() + 20, y), qRgb(255, 255, 255));

    // Cell texts are drawn in their columns; the page number sits at the right edge.
    const PrintedColumn& second = L.columns[1];
    EXPECT_TRUE(printerAnyDark(image, QRect(m + second.left, m + white.top, second.width, white.height)));
    const Band& header = page.bands.front();
    EXPECT_TRUE(printerAnyDark(image, QRect(m + L.usableWidth - 60, m + header.top, 60, L.heights.row)));
}

// The cross table's title ran into "Page: 1": a title or subtitle stands between what is printed
// beside it (logo and page number, club name and date), centred on the page where that leaves it room.
TEST(ListkitListPrinter, TitleAndSubtitleKeepClearOfPageNumberAndDate)
{
    struct Geval {
        const char* title;
        const char* subtitle;
        bool logo;
        bool centred; // the title fits centred on the page
    };
    const Geval gevallen[] = {
        {"Kruistabel Interne competitie", "Na ronde 9  Seizoen 2024/2025", false, true},
        {"Kruistabel Interne competitie Clubkampioenschap na ronde 9 seizoen 2024/2025", "Cyclus 2  Na ronde 9  Seizoen 2024/2025",
         false, false},
        {"Cross table Internal competition Club championship after round 9 season 2024/2025", "", true, false},
        {"Standings", "After round 12  Season 2024/2025", true, true},
    };
    const TAlgemeen s = printSettings();
    QImage sheet(1, 1, QImage::Format_RGB32);
    sheet.setDotsPerMeterX(3780);
    sheet.setDotsPerMeterY(3780);
    const QFontMetricsF lijst(printFont(s.PrintLijstFontName, s.LetterGrootte, s.PrintLijstFontStyle), &sheet);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.title);
        ListDescription list = generatedList(3, {4, 12});
        list.title = QString::fromUtf8(g.title);
        list.subtitle = QString::fromUtf8(g.subtitle);
        list.labels.page = QStringLiteral("Page:");
        list.labels.date = QStringLiteral("Date:");
        PageHeader header = testHeader();
        if (g.logo) {
            header.logo = QImage(60, 30, QImage::Format_RGB32);
            header.logo.fill(Qt::blue);
        }
        const ListPrinter printer(list, s, header);
        const PrintLayout& L = printer.layout();
        const int W = L.usableWidth;
        const auto element = [&](const QString& text) {
            for (const PrintElement& e : printer.document().pages[0].elements)
                if (e.kind == PrintElement::Kind::Text && e.text == text)
                    return e;
            ADD_FAILURE() << "no element " << text.toStdString();
            return PrintElement{};
        };
        const PrintElement title = element(list.title);
        const double page = lijst.horizontalAdvance(QStringLiteral("Page: 1"));
        EXPECT_LE(title.box.left() + title.box.width(), W - page) << "into the page number";
        EXPECT_TRUE(title.whole);
        if (g.logo) {
            const PrintElement logo = [&] {
                for (const PrintElement& e : printer.document().pages[0].elements)
                    if (e.kind == PrintElement::Kind::Picture)
                        return e;
                return PrintElement{};
            }();
            EXPECT_GE(title.box.left(), logo.box.left() + logo.box.width()) << "over the logo";
        }
        EXPECT_EQ(title.box.left() == W - title.box.left() - title.box.width(), g.centred) << title.box.left();
        if (!list.subtitle.isEmpty()) {
            const PrintElement sub = element(list.subtitle);
            EXPECT_GE(sub.box.left(), 7 + lijst.horizontalAdvance(header.clubName)) << "into the club name";
            EXPECT_LE(sub.box.left() + sub.box.width(), W - lijst.horizontalAdvance(QStringLiteral("Date: 31-12-2024")))
                << "into the date";
        }

        // On the page: where the page number and the date stand, the title and subtitle leave no mark.
        ListDescription zonder = list;
        zonder.title.clear();
        zonder.subtitle.clear();
        const QImage met = printer.pageImage(0), kaal = ListPrinter(zonder, s, header).pageImage(0);
        const int m = L.margin;
        const Band& kop = printer.layout().pages[0].bands.front();
        const QRect paginanummer(m + W - int(page) - 2, m + kop.top, int(page) + 2, L.heights.titleLine);
        const QRect datum(m + W - int(lijst.horizontalAdvance(QStringLiteral("Date: 31-12-2024"))) - 2, m + kop.top + L.heights.titleLine,
                          int(lijst.horizontalAdvance(QStringLiteral("Date: 31-12-2024"))) + 2, kop.height - L.heights.titleLine);
        for (const QRect& r : {paginanummer, datum})
            EXPECT_EQ(met.copy(r), kaal.copy(r)) << r.left() << "," << r.top();
    }
}

// Every list prints its title and subtitle through this header, so none is cut: with the longest names
// the dialogs take (a competition's or a cycle's name of 60 characters, a round of two figures) and the
// heading font at any size the settings take (up to 50 points), in portrait and landscape, beside a logo
// and a long page word, the title stands whole between the logo and the page number, smaller where it
// must be, and the subtitle whole between the club's name and the date.
TEST(ListkitListPrinter, TitlesStayWholeWithTheLongestNames)
{
    const QString naam = QStringLiteral("Interne Zwitserse competitie najaar 2026 met snelschaakavond");
    ASSERT_EQ(naam.size(), 60);
    struct Geval {
        QString title, subtitle;
        int kop;
        bool logo, liggend;
    } gevallen[] = {
        {QStringLiteral("Uitslagen ") + naam + QStringLiteral(" ronde 99"), QStringLiteral("Seizoen 2026-2027"), 18, false, false},
        {QStringLiteral("Kruistabel ") + naam + QStringLiteral(" na ronde 99"),
         QStringLiteral("Cyclus 9  ") + naam + QStringLiteral("  Seizoen 2026-2027"), 50, true, false},
        {QStringLiteral("Standings after round 99 of the ") + naam, QStringLiteral("Season 2026-2027"), 50, true, true},
        {QStringLiteral("Ranglijst"), QStringLiteral("Seizoen 2026-2027"), 14, true, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.title.toStdString() + " in " + std::to_string(g.kop) + " points");
        TAlgemeen s = printSettings();
        s.LetterGrootteKop = g.kop;
        ListDescription list = generatedList(3, g.liggend ? std::vector<int>{60, 60} : std::vector<int>{4, 12});
        list.title = g.title;
        list.subtitle = g.subtitle;
        list.labels.page = QStringLiteral("Pagina:");
        list.labels.date = QStringLiteral("Datum:");
        PageHeader header = testHeader();
        header.clubName = QStringLiteral("Schaakclub Noorderlicht"); // 20 characters and more
        if (g.logo) {
            header.logo = QImage(60, 30, QImage::Format_RGB32);
            header.logo.fill(Qt::blue);
        }
        const ListPrinter printer(list, s, header);
        const PrintDocument& d = printer.document();
        ASSERT_EQ(d.landscape(), g.liggend);
        std::vector<DrawnText> getekend;
        pageImage(d, 0, &getekend);
        const auto drawn = [&](const QString& text) -> const DrawnText* {
            for (const DrawnText& t : getekend)
                if (d.pages[0].elements[size_t(t.element)].text == text)
                    return &t;
            return nullptr;
        };
        const PrintFonts fonts = printFonts(s);
        const int W = d.usableWidth;
        const DrawnText* title = drawn(g.title);
        ASSERT_TRUE(title);
        const PrintElement& te = d.pages[0].elements[size_t(title->element)];
        EXPECT_TRUE(title->wholeIn(te)) << title->text.toStdString();
        EXPECT_LE(te.box.left() + te.box.width(), W - printedWidth(QStringLiteral("Pagina: 1"), fonts.list, d.dpi));
        EXPECT_GE(te.box.left(), g.logo ? 7 + 60 : 0);
        EXPECT_EQ(title->scale < 1, printedWidth(g.title, fonts.heading, d.dpi) > te.box.width()) << title->scale;
        const DrawnText* sub = drawn(g.subtitle);
        ASSERT_TRUE(sub);
        const PrintElement& se = d.pages[0].elements[size_t(sub->element)];
        EXPECT_TRUE(sub->wholeIn(se)) << sub->text.toStdString();
        EXPECT_GE(se.box.left(), 7 + printedWidth(header.clubName, fonts.list, d.dpi));
        EXPECT_LE(se.box.left() + se.box.width(), W - printedWidth(QStringLiteral("Datum: 31-12-2024"), fonts.list, d.dpi));
    }
}

TEST(ListkitListPrinter, CellTextsAreClippedToTheirColumns)
{
    ListDescription list = generatedList(1, {2, 10});
    auto rows = std::make_shared<TableRows>();
    rows->add({"WWWWWWWWWWWWWWWWWWWWWWWW", ""});
    list.rows = rows;
    list.print.kind = PrintKind::Person;
    const ListPrinter printer(list, printSettings(), testHeader());
    const QImage image = printer.pageImage(0);
    const PrintLayout& L = printer.layout();
    const Band& row = firstBand(L.pages[0], BandKind::Row);
    const int m = L.margin;
    const PrintedColumn& first = L.columns[0];
    const PrintedColumn& second = L.columns[1];
    EXPECT_TRUE(printerAnyDark(image, QRect(m + first.left, m + row.top, first.width, row.height - 2)));
    EXPECT_FALSE(printerAnyDark(image, QRect(m + second.left, m + row.top, second.width, row.height - 2)));
}

// A club with long names: a name wider than its column is cut after a whole word with "…", in the list's
// one letter size, and keeps a gap to the next column ("Johanna van" never runs into "Ærøskøbing"); a
// heading does not run into the next one. Competition and fixed lists place their columns without a gap.
TEST(ListkitListPrinter, ALongNameIsCutAtAWordInTheListsOneSizeAndNeverRunsIntoTheNext)
{
    const std::pair<QString, QString> namen[] = {
        {QStringLiteral("Maximiliaan"), QStringLiteral("van der Hoeven-Bosschaert")},
        {QStringLiteral("\u00c9mile"), QStringLiteral("\u00d6l\u00e7er")},
        {QStringLiteral("Marie-Louise"), QStringLiteral("Schimmelpenninck-Iddekinge")},
        {QStringLiteral("Johanna van"), QStringLiteral("\u00c6r\u00f8sk\u00f8bing")},
        {QStringLiteral("Christiaan van de"), QStringLiteral("Vos")},
    };
    for (const PrintKind soort : {PrintKind::Competition, PrintKind::Fixed}) {
        ListDescription list = generatedList(0, {3, 9, 14, 5});
        list.print.kind = soort;
        list.columns[1].heading = QStringLiteral("Afschrift");
        list.columns[2].heading = QStringLiteral("Omschrijving");
        list.columns[3].align = Alignment::Right;
        auto rows = std::make_shared<TableRows>();
        int n = 0;
        for (const auto& [voornaam, naam] : namen)
            rows->add({QString::number(++n), voornaam, naam, QStringLiteral("4,5 ")});
        list.rows = rows;
        const ListPrinter printer(list, printSettings(), testHeader());
        const PrintLayout& L = printer.layout();
        ASSERT_EQ(L.columns.size(), 4u);
        std::vector<DrawnText> drawn;
        pageImage(printer.document(), 0, &drawn);
        const Band& koppen = firstBand(L.pages[0], BandKind::ColumnHeadings);
        int gesneden = 0;
        for (const DrawnText& t : drawn) {
            if (t.box.top() < koppen.top)
                continue;
            for (size_t k = 1; k + 1 < L.columns.size(); ++k) {
                if (t.box.left() != L.columns[k].left)
                    continue;
                const std::string wat = t.text.toStdString();
                EXPECT_LT(t.box.right(), L.columns[k + 1].left) << wat << ": a gap to the next column";
                EXPECT_LE(t.bounds.right(), t.box.right()) << wat;
                if (t.box.top() == koppen.top)
                    continue;
                EXPECT_EQ(t.scale, 1.0) << wat << ": the list's one letter size";
                if (!t.text.endsWith(QChar(0x2026)))
                    continue;
                ++gesneden;
                const QString deel = t.text.chopped(1);
                // After a whole word; within the first word only where that alone is wider than the column.
                bool woord = false;
                for (const auto& [voornaam, naam] : namen)
                    for (const QString& heel : {voornaam, naam}) {
                        const bool naWoord = deel.endsWith(QLatin1Char('-')) || (heel.size() > deel.size() && heel.at(deel.size()) == QLatin1Char(' '));
                        const bool inEersteWoord = !deel.contains(QLatin1Char(' ')) && !deel.contains(QLatin1Char('-'));
                        woord = woord || (heel.startsWith(deel) && (naWoord || inEersteWoord));
                    }
                EXPECT_TRUE(woord) << wat << ": cut after a whole word";
            }
        }
        EXPECT_GE(gesneden, 2);
    }
}

// Rows of one list read one height whatever their letters. A name with accents, also written with
// combining marks (drawn in part from another font), stands inside its own row; and where a list leaves
// a gap after every so many rows, a white row beside the white gap read as a row higher than the
// others: a line now closes the row before the gap. Measured on the page as the eye meets it, down a
// strip left of the texts: between two changes of shade or a line, a row's height or the gap's.
TEST(ListkitListPrinter, RowsReadOneHeightWhateverTheLetters)
{
    const QString namen[] = {QStringLiteral("Jan Jansen"), QStringLiteral("\u00c9mile \u00d6l\u00e7er"),
                             QStringLiteral("E\u0301mile O\u0308lc\u0327er"), QStringLiteral("Piet Bakker")};
    for (const char* font : {"DejaVu Sans", "Arial"})
        for (const int size : {8, 12})
            for (const int perGroep : {2, 3}) {
                const std::string geval = std::string(font) + " " + std::to_string(size) + " per " + std::to_string(perGroep);
                ListDescription list = generatedList(0, {3, 20});
                auto rows = std::make_shared<TableRows>();
                for (int i = 0; i < 9; ++i)
                    rows->add({QString::number(i + 1), namen[i % 4]});
                list.rows = rows;
                TAlgemeen s = printSettings();
                s.PrintLijstFontName = QString::fromLatin1(font);
                s.LetterGrootte = size;
                s.AantalRegelsPerGroep = perGroep;
                const ListPrinter printer(list, s, testHeader());
                const PrintLayout& L = printer.layout();
                ASSERT_EQ(L.pageCount(), 1) << geval;
                std::vector<DrawnText> drawn;
                const QImage image = pageImage(printer.document(), 0, &drawn);

                std::vector<const Band*> rijen;
                for (const Band& b : L.pages[0].bands)
                    if (b.kind == BandKind::Row)
                        rijen.push_back(&b);
                ASSERT_EQ(rijen.size(), 9u) << geval;
                for (const Band* b : rijen)
                    EXPECT_EQ(b->height, L.heights.row) << geval;
                for (const DrawnText& t : drawn)
                    if (t.box.left() == L.columns[1].left && t.box.top() >= rijen.front()->top) {
                        EXPECT_GE(t.bounds.top(), t.box.top()) << geval << " " << t.text.toStdString();
                        EXPECT_LE(t.bounds.bottom(), t.box.bottom()) << geval << " " << t.text.toStdString();
                    }

                const int m = L.margin, x = m + L.columns[0].left + 2;
                const auto soort = [&](int y) {
                    const int grijs = qGray(image.pixel(x, y));
                    return grijs < 128 ? 0 : grijs < 250 ? 1 : 2; // a line, the shade, white
                };
                std::vector<int> stukken;
                int lengte = 0;
                for (int y = m + rijen.front()->top; y < m + rijen.back()->top + rijen.back()->height; ++y) {
                    if (y > m + rijen.front()->top && soort(y) != soort(y - 1)) {
                        if (soort(y - 1) != 0)
                            stukken.push_back(lengte);
                        lengte = 0;
                    }
                    ++lengte;
                }
                const int rij = L.heights.row, gat = L.heights.spacing;
                EXPECT_EQ(int(stukken.size()), 9 + (9 - 1) / perGroep) << geval;
                for (const int stuk : stukken)
                    // A row less the lines drawn inside it, above and below, or the gap.
                    EXPECT_TRUE((stuk <= rij && stuk >= rij - 2) || stuk == gat)
                        << geval << ": a stretch of " << stuk << ", rows " << rij << ", the gap " << gat;
            }
}

// The standings' heading "Games" is wider than its column and right-aligned before "Res": it was cut
// and ran into its neighbour, and the shade of the rows ran on past the last column.
TEST(ListkitListPrinter, ShadesEndWithTheLastColumnAndHeadingsStayWholeInTheirColumns)
{
    ListDescription list = generatedList(4, {6, 3, 4});
    list.print.kind = PrintKind::Competition; // columns without a gap
    list.columns[0].heading = QStringLiteral("Points ");
    list.columns[0].align = Alignment::Right;
    list.columns[1].heading = QStringLiteral("Games ");
    list.columns[1].align = Alignment::Right;
    list.columns[2].heading = QStringLiteral("Res");
    const ListPrinter printer(list, printSettings(), testHeader());
    const PrintLayout& L = printer.layout();
    ASSERT_EQ(L.columns.size(), 3u);
    const QRect columns(0, 0, L.columnsRight(), L.usableHeight);
    for (const PrintPage& page : printer.document().pages)
        for (const PrintElement& e : page.elements)
            if (e.kind == PrintElement::Kind::Fill)
                EXPECT_TRUE(columns.contains(e.box)) << e.box.left() << "+" << e.box.width() << " past " << L.columnsRight();

    const QImage image = printer.pageImage(0);
    const int m = L.margin;
    const Band& koppen = firstBand(L.pages[0], BandKind::ColumnHeadings);
    const PrintedColumn& games = L.columns[1];
    auto kop = [&](int left, int width) { return QRect(m + left, m + koppen.top + 1, width, koppen.height - 2); };
    // "Games" is there, smaller, inside its column; its blank keeps a gap to "Res".
    EXPECT_TRUE(printerAnyDark(image, kop(games.left, games.width)));
    const int blank = 2;
    EXPECT_FALSE(printerAnyDark(image, kop(games.right() - blank, blank)));
    EXPECT_FALSE(printerAnyDark(image, kop(L.columns[0].right() - blank, blank)));
    for (const PrintElement& e : printer.document().pages[0].elements)
        if (e.kind == PrintElement::Kind::Text && e.box.top() == koppen.top)
            EXPECT_TRUE(e.fit) << e.text.toStdString();
}

// A list says whether a rule stands under its headings (the standings) and whether its rows are
// shaded (the income statement prints every row on white); by default neither rule nor white rows.
TEST(ListkitListPrinter, ARuleUnderTheHeadingsAndRowsOnWhiteAsTheListAsks)
{
    for (const bool regel : {false, true})
        for (const bool gearceerd : {true, false}) {
            SCOPED_TRACE(std::to_string(regel) + " " + std::to_string(gearceerd));
            ListDescription list = generatedList(4, {6, 10});
            list.print.ruleUnderHeadings = regel;
            list.print.shaded = gearceerd;
            const ListPrinter printer(list, printSettings(), testHeader());
            const PrintLayout& L = printer.layout();
            const Band& koppen = firstBand(L.pages[0], BandKind::ColumnHeadings);
            const int onder = koppen.top + koppen.height - 1;
            int lijnen = 0, grijs = 0;
            for (const PrintElement& e : printer.document().pages[0].elements) {
                if (e.kind == PrintElement::Kind::Line && e.box.top() == onder && e.box.bottom() == onder)
                    ++lijnen;
                if (e.kind == PrintElement::Kind::Fill && e.box.top() > koppen.top && e.colour != QColor(Qt::white))
                    ++grijs;
            }
            EXPECT_EQ(lijnen, regel ? 1 : 0);
            EXPECT_EQ(grijs, gearceerd ? 2 : 0); // the second and fourth row
        }
}

TEST(ListkitListPrinter, CellBackgroundsSplitCellsFramesAndTheLegend)
{
    ListDescription list = generatedList(2, {4, 4, 4});
    list.print.kind = PrintKind::Fixed;
    auto rows = std::make_shared<TableRows>();
    const QColor silver(192, 192, 192), grey(128, 128, 128), teal(0, 128, 128);
    PrintCell coloured;
    coloured.background = silver;
    coloured.text = QString(); // the text file's "X" left off paper
    coloured.framed = true;
    PrintCell split;
    split.background = silver;
    split.framed = true;
    split.halves = {CellHalf{QStringLiteral("2"), QColor()}, CellHalf{QString(), QColor(Qt::white)}};
    PrintCell plain;
    plain.background = grey;
    rows->add({"1", " X", "2|"}, {}, {}, {PrintCell{}, coloured, split});
    rows->add({"2", "", ""}, {}, {}, {PrintCell{}, plain});
    list.rows = rows;
    list.legend = {{QColor(Qt::red), QStringLiteral("Rood")}, {teal, QStringLiteral("Extern")}};

    const ListPrinter printer(list, printSettings(), testHeader());
    ASSERT_EQ(printer.pageCount(), 1);
    const QImage image = printer.pageImage(0);
    const PrintLayout& L = printer.layout();
    const int m = L.margin;
    const Band& first = firstBand(L.pages[0], BandKind::Row, false);
    const Band& second = firstBand(L.pages[0], BandKind::Row, true);
    const int y = m + first.top + first.height / 2;
    const PrintedColumn& c1 = L.columns[1];
    const PrintedColumn& c2 = L.columns[2];

    // A cell's own background, framed; no text where the paper leaves it out.
    EXPECT_EQ(image.pixel(m + c1.left + c1.width / 2, y), silver.rgb());
    EXPECT_FALSE(printerAnyDark(image, QRect(m + c1.left + 2, m + first.top + 2, c1.width - 4, first.height - 4)));
    EXPECT_LT(qGray(image.pixel(m + c1.left, y)), 64) << "the frame's left line";
    EXPECT_LT(qGray(image.pixel(m + c1.left + c1.width / 2, m + first.top)), 64) << "its top line";
    // A split cell: the score on the cell's colour left, a line in the middle, the right half white.
    const int middle = c2.left + int(RoundHalfEven(c2.width / 2.0 + 0.1));
    EXPECT_EQ(image.pixel(m + c2.left + 2, y), silver.rgb());
    EXPECT_TRUE(printerAnyDark(image, QRect(m + c2.left + 2, m + first.top + 2, middle - c2.left - 4, first.height - 4)));
    EXPECT_LT(qGray(image.pixel(m + middle, y)), 64);
    EXPECT_EQ(image.pixel(m + (middle + c2.right()) / 2, y), qRgb(255, 255, 255));
    // Without a frame the grey fills the cell to its edges, the row's shading the rest of the row.
    const int y2 = m + second.top + second.height / 2;
    EXPECT_EQ(image.pixel(m + c1.left, y2), grey.rgb());
    EXPECT_EQ(image.pixel(m + c2.left + c2.width / 2, y2), qRgb(0xEF, 0xEF, 0xEF));

    // The legend: framed, each swatch in its colour with its text beside it.
    const Band& legend = L.pages[0].bands.back();
    ASSERT_EQ(legend.kind, BandKind::Legend);
    const LegendLayout& g = L.legend;
    ASSERT_EQ(g.items.size(), 2u);
    const int ly = m + legend.top + g.line / 2;
    EXPECT_EQ(image.pixel(m + g.items[0].left + g.swatch / 2, ly), QColor(Qt::red).rgb());
    EXPECT_EQ(image.pixel(m + g.items[1].left + g.swatch / 2, ly), teal.rgb());
    EXPECT_TRUE(printerAnyDark(image, QRect(m + g.items[1].left + g.swatch + g.gap, m + legend.top + 2, g.items[1].textWidth,
                                     g.line - 4)));
    EXPECT_LT(qGray(image.pixel(m + g.items[0].left + 1, m + legend.top)), 64) << "the legend's frame";
}

TEST(ListkitListPrinter, LogoInTheHeader)
{
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(qRgb(255, 0, 0));
    PageHeader header = testHeader();
    header.logo = logo;
    const ListPrinter printer(generatedList(2, {10}), printSettings(), header);
    const QImage image = printer.pageImage(0);
    const int m = printer.layout().margin;
    EXPECT_EQ(image.pixel(m + 7 + 10, m + 10), qRgb(255, 0, 0));

    const ListPrinter without(generatedList(2, {10}), printSettings(), testHeader());
    EXPECT_NE(without.pageImage(0).pixel(m + 7 + 10, m + 10), qRgb(255, 0, 0));
}

TEST(ListkitListPrinter, LandscapeSheetAndOutOfRangePages)
{
    const ListPrinter printer(generatedList(3, {100}), printSettings(), testHeader());
    EXPECT_EQ(printer.layout().orientation, Orientation::Landscape);
    EXPECT_EQ(printer.pageImage(0).size(), QSize(1123, 794));
    EXPECT_TRUE(printer.pageImage(1).isNull());
    EXPECT_TRUE(printer.pageImage(-1).isNull());
}

TEST(ListkitJpeg, PageDecodesToThePageSize)
{
    TAlgemeen s = printSettings();
    s.AantalRegels = 4;
    const ListPrinter printer(generatedList(10, {6, 20}), s, testHeader());
    ASSERT_EQ(printer.pageCount(), 3);
    const QImage page = printer.pageImage(1);
    const QByteArray jpeg = encodeJpeg(page);
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8"));
    const Decoded d = decodeJpeg(jpeg);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.width, 794);
    EXPECT_EQ(d.height, 1123);
    // The grey of the second row survives the compression.
    const Band& grey = firstBand(printer.layout().pages[1], BandKind::Row, true);
    const int m = printer.layout().margin;
    EXPECT_TRUE(near(d.pixel(m + 2, m + grey.top + grey.height / 2), qRgb(0xEF, 0xEF, 0xEF), 4));

    EXPECT_TRUE(encodeJpeg(QImage()).isEmpty());
    // A higher quality gives a larger file.
    EXPECT_GT(encodeJpeg(page, 95).size(), jpeg.size());
}

TEST(ListkitJpeg, SavesEveryPageUnderItsName)
{
    QTemporaryDir dir;
    TAlgemeen s = printSettings();
    s.AantalRegels = 4;
    const ListPrinter printer(generatedList(10, {6, 20}), s, testHeader());
    const QStringList files = jpgFileNames(dir.filePath("Stand1.jpg"), printer.pageCount());
    ASSERT_EQ(files.size(), 3);
    SchrijfFout error;
    ASSERT_TRUE(saveJpgPages(printer, files, &error)) << error.systeem.toStdString();
    for (const QString& file : files) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        const Decoded d = decodeJpeg(f.readAll());
        EXPECT_TRUE(d.ok);
        EXPECT_EQ(d.width, 794);
        EXPECT_EQ(d.height, 1123);
    }

    EXPECT_FALSE(saveJpgPages(printer, files.mid(0, 2), &error));
    EXPECT_FALSE(saveJpgPages(printer, {dir.filePath("a/1.jpg"), dir.filePath("a/2.jpg"), dir.filePath("a/3.jpg")}, &error));
    EXPECT_EQ(error.bestand, dir.filePath("a/1.jpg"));
}

int pdfPages(const QByteArray& pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/"));
}

TEST(ListkitPdf, OnePdfPagePerPrintedPage)
{
    QTemporaryDir dir;
    TAlgemeen s = printSettings();
    s.AantalRegels = 4;
    const ListPrinter printer(generatedList(10, {6, 100}), s, testHeader());
    ASSERT_EQ(printer.pageCount(), 3);
    const QString file = dir.filePath("lijst.pdf");
    QString error;
    ASSERT_TRUE(printer.writePdf(file, &error)) << error.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdfPages(pdf), 3);
    // A4 turned: 842 x 595 points.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 842")) << pdf.left(2000).toStdString();

    EXPECT_FALSE(printer.writePdf(dir.filePath("missing/lijst.pdf"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ListkitPdf, PageRange)
{
    TAlgemeen s = printSettings();
    s.AantalRegels = 4;
    const ListPrinter printer(generatedList(10, {6, 20}), s, testHeader());
    ASSERT_EQ(printer.pageCount(), 3);
    struct RangeCase {
        int from, to;
        int pages; // 0: nothing printed
    };
    const RangeCase cases[] = {
        {0, 0, 3}, // no range chosen: every page
        {2, 3, 2},
        {2, 0, 2}, // open end: to the last page
        {3, 9, 1}, // beyond the last page: cut there
        {4, 0, 0},
        {3, 2, 0},
    };
    for (const RangeCase& c : cases) {
        QByteArray pdf;
        QBuffer out(&pdf);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        bool printed = false;
        {
            QPdfWriter writer(&out);
            printer.preparePrinter(writer);
            printed = printer.print(writer, c.from, c.to);
        }
        EXPECT_EQ(printed, c.pages > 0) << c.from << ".." << c.to;
        if (printed) {
            EXPECT_EQ(pdfPages(pdf), c.pages) << c.from << ".." << c.to;
        }
    }
}

TEST(ListkitPageHeaderOfProgram, LogoClubNameAndDate)
{
    club::test::ScriptedUi ui;
    QTemporaryDir dir;
    Programma program(TProgramma::Dammen, ui);
    program.mappen.ProgrammaMap = dir.path() + "/";
    const QDate day(2024, 12, 31);

    PageHeader h = PaginaKop(LijstOmgeving::Van(program), day);
    EXPECT_TRUE(h.logo.isNull()); // no logo file: printed without one
    EXPECT_EQ(h.clubName, "Dorvalen");
    EXPECT_EQ(h.date, "31-12-2024");

    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(dir.filePath("Clublogo.bmp"), "BMP"));
    program.Clubgegevens.ClubnaamKort = " DC Zuid ";
    h = PaginaKop(LijstOmgeving::Van(program), day);
    EXPECT_EQ(h.logo.size(), QSize(8, 8));
    EXPECT_EQ(h.clubName, "DC Zuid");
}

TEST(ListkitReportLabels, TextsOneTwoAndFourOfTheListInItsLanguage)
{
    club::test::TekstDb t;
    const int QRLabel = soorttekst::QRLabel;
    t.tekst(TaalNederlands, 3, 2, 1, 5, QRLabel, 1, "Blad:");
    t.tekst(TaalNederlands, 3, 2, 1, 5, QRLabel, 2, "Datum:");
    t.tekst(TaalNederlands, 3, 2, 1, 5, QRLabel, 3, "Ranglijst");
    t.tekst(TaalNederlands, 3, 2, 1, 5, QRLabel, 4, "Groep");
    t.tekst(TaalEngels, 3, 2, 1, 5, QRLabel, 1, "Page:");
    t.tekst(TaalNederlands, 3, 2, 1, 5, soorttekst::Label, 1, "Label");
    t.tekst(TaalNederlands, 3, 2, 1, 6, QRLabel, 1, "Ander blad:");
    const TekstTabel texts(t.db);

    const ReportLabels nl = reportLabels(texts, TaalNederlands, club::test::ProefPlaats(3, 2, 1, 5));
    EXPECT_EQ(nl.page, "Blad:");
    EXPECT_EQ(nl.date, "Datum:");
    EXPECT_EQ(nl.subgroup, "Groep");
    const ReportLabels en = reportLabels(texts, TaalEngels, club::test::ProefPlaats(3, 2, 1, 5));
    EXPECT_EQ(en.page, "Page:");
    EXPECT_EQ(en.date, "");
}

} // namespace

