// Row backgrounds of lists on screen.
#include "rowcolours.h"

#include "platform/format.h"

namespace club::listkit {

namespace {

// With factors below 1 a channel of 0 to 255 stays in that range: 212 times 0.95 is 201.4 and
// becomes 201.
int times(int channel, double factor)
{
    return int(RoundHalfEven(channel * factor));
}

} // namespace

RowColours rowColours(const QColor& buttonFace, int colourDepth)
{
    RowColours c{buttonFace, buttonFace};
    if (colourDepth < 16)
        return c;
    const int r = buttonFace.red(), g = buttonFace.green(), b = buttonFace.blue();
    // A grey of 240, 240, 240 gives 228, 228, 240; the colour 200, 180, 160 gives 180, 162, 144.
    if (r == g && g == b)
        c.odd = QColor(times(r, 0.95), times(g, 0.95), b);
    else
        c.odd = QColor(times(r, 0.9), times(g, 0.9), times(b, 0.9));
    return c;
}

QColor rowBackground(const RowColours& colours, const RowSource& rows, int row)
{
    const QColor own = rows.rowColour(row);
    if (own.isValid())
        return own;
    return row % 2 == 0 ? colours.even : colours.odd;
}

} // namespace club::listkit
