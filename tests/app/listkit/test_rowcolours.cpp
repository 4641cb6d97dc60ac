// Row backgrounds of lists on screen.
#include "listkittest.h"

#include <gtest/gtest.h>

using namespace club::listkit;

namespace {

struct ColourCase {
    QColor face;
    int depth;
    QColor odd;
};

TEST(ListkitRowColours, OddRowsFromTheButtonFace)
{
    const ColourCase cases[] = {
        {QColor(240, 240, 240), 32, QColor(228, 228, 240)}, // grey: red and green darker, blue kept
        {QColor(212, 208, 200), 32, QColor(191, 187, 180)}, // any other colour: all three darker
        // Products that end in a half go to the even neighbour (28.5 is 28; 4.5 is 4, 13.5 is 14,
        // 22.5 is 22), on screen as in every other rounding of the program.
        {QColor(30, 30, 30), 32, QColor(28, 28, 30)},
        {QColor(5, 15, 25), 32, QColor(4, 14, 22)},
        {QColor(212, 208, 200), 16, QColor(191, 187, 180)},
        {QColor(212, 208, 200), 8, QColor(212, 208, 200)},  // too few colours: one colour for all rows
        {QColor(240, 240, 240), 15, QColor(240, 240, 240)},
    };
    for (const ColourCase& c : cases) {
        const RowColours colours = rowColours(c.face, c.depth);
        EXPECT_EQ(colours.even, c.face);
        EXPECT_EQ(colours.odd, c.odd) << c.face.name().toStdString() << " depth " << c.depth;
    }
}

TEST(ListkitRowColours, RowOwnColourFirstThenByIndex)
{
    TableRows rows;
    rows.add({"a"});
    rows.add({"b"});
    rows.add({"c"}, {}, QColor(0xAA, 0xEB, 0xEB));
    const RowColours colours = rowColours(QColor(240, 240, 240), 32);
    EXPECT_EQ(rowBackground(colours, rows, 0), colours.even);
    EXPECT_EQ(rowBackground(colours, rows, 1), colours.odd);
    EXPECT_EQ(rowBackground(colours, rows, 2), QColor(0xAA, 0xEB, 0xEB));
}

} // namespace
