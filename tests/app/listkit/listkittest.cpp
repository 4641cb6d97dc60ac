// Shared fixtures of the list kit tests.
#include "listkittest.h"

#include "testsupport.h"

#include <QFile>

namespace club::listkit::test {

// Builds the input of the list kit tests in memory: two lists, two sets of general settings and
// the expected bytes from disk. The small list gathers awkward characters and widths, while the
// generated one grows to the size a test asks for. Every call returns a fresh value, so a test may
// alter a setting or a title without touching another test.
ListDescription smallList()
{
    ListDescription list;
    list.columns = {
        {QStringLiteral("Nr"), 3, Alignment::Right},
        {QStringLiteral("Naam"), 8, Alignment::Left},
        {QStringLiteral("Mid"), 6, Alignment::Centre},
        {QStringLiteral("Punten"), 5, Alignment::Right},
    };
    auto rows = std::make_shared<TableRows>();
    rows->add({"1", "Jansen & Zn", "abc", "12.5"});
    rows->add({"2", "<Piet>", "", QString::fromUtf8("€3")});
    // The name has eight characters and fits its column of 8 exactly, though it takes ten bytes in
    // UTF-8; the third cell, with eight characters, is too long for its column of 6.
    rows->add({"10", QString::fromUtf8("Ångström"), "abcdefgh", "7"});
    rows->add({"11", "O'Neil \"Bob\"", QStringLiteral("\u00A0\u00A0-"), ""});
    // The list shares ownership, so the rows outlive this function.
    list.rows = rows;
    list.title = QStringLiteral("Ranglijst \"Noord\" & Zuid");
    list.subtitle = QStringLiteral("Seizoen 2024-2025");
    list.baseFileName = QStringLiteral("C1R3Ranglijst");
    return list;
}

TAlgemeen htmlSettings()
{
    TAlgemeen s;
    s.HTMLCharsetUTF8 = true;
    // The blanks around this and some other values are deliberate: they have to be trimmed before
    // they reach the page.
    s.HTMLEvenBackgrnd = QStringLiteral(" EFEFEF ");
    s.HTMLLijstFontName = QStringLiteral("Verdana ");
    s.HTMLLijstFontStyle = 0;
    s.HTMLBorder = true;
    s.RuimteTussenCellen = 2;
    s.LetterGrootteHTML = 10;
    s.HTMLWebsiteLijstFontColor = QStringLiteral("000000");
    s.HTMLTransparant = false;
    s.HTMLBackgrnd = QStringLiteral("FFFFCC ");
    s.HTMLHeaderLetterGrootte = 14;
    s.HTMLHeaderFontName = QStringLiteral(" Arial");
    s.HTMLHeaderFontStyle = 1;
    s.HTMLWebsiteHeaderFontColor = QStringLiteral("000080");
    s.HTMLHeaderBackgrnd = QStringLiteral("C0C0C0");
    s.HTMLHeaderKleurisLijstKleur = false;
    s.GeenKopInHTML = false;
    return s;
}

TAlgemeen printSettings()
{
    TAlgemeen s;
    s.LetterGrootte = 10;
    s.LetterGrootteKop = 14;
    s.AantalRegels = 60;
    s.AantalRegelsPerGroep = 5;
    s.PrintLijstFontName = QStringLiteral("DejaVu Sans");
    s.PrintLijstKopFontName = QStringLiteral("DejaVu Sans");
    s.PrintLijstKopFontStyle = 1;
    return s;
}

ListDescription generatedList(int rows, const std::vector<int>& widths)
{
    ListDescription list;
    // The first column is aligned right like a number, the others left. Widths {3, 8} give K0
    // right 3 and K1 left 8.
    for (size_t k = 0; k < widths.size(); ++k)
        list.columns.push_back({QStringLiteral("K%1").arg(k), widths[k], k == 0 ? Alignment::Right : Alignment::Left});
    auto source = std::make_shared<TableRows>();
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        // Rows and columns count from 0, so the second cell of the third row is "r2c1", and a
        // misplaced cell shows where it came from.
        for (size_t k = 0; k < widths.size(); ++k)
            cells << QStringLiteral("r%1c%2").arg(r).arg(k);
        source->add(cells);
    }
    list.rows = source;
    list.title = QStringLiteral("Lijst");
    list.subtitle = QStringLiteral("Seizoen 2024-2025");
    list.labels = {QStringLiteral("Blad:"), QStringLiteral("Datum:"), QStringLiteral("Groep")};
    return list;
}

QByteArray golden(const QString& name)
{
    QFile f(club::test::testData(QStringLiteral("listkit/") + name));
    // A file that cannot be opened gives an empty array, which differs from any page with content.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

} // namespace club::listkit::test
