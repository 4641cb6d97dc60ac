// The pictures of the twenty tool buttons, drawn here so that they are sharp at any screen scale
// and need no picture files.
#include "werkbalkiconen.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <iterator>

namespace club {

namespace {

// Every picture is drawn on a 32 x 32 grid and scaled to the size asked for.
constexpr int Raster = 32;

// The shared colours of the drawings, in red, green and blue from 0 to 255. A tint that a single
// picture needs is written in that picture instead.
const QColor Inkt(40, 40, 48);
const QColor Blauw(38, 98, 180);
const QColor Groen(46, 139, 87);
const QColor Rood(196, 48, 43);
const QColor Goud(214, 160, 30);
const QColor Papier(250, 250, 244);

// Sets the pen alone; the brush keeps what the previous step left, so a drawer that needs another
// fill sets it itself. The width is in grid units: 1.8 becomes 0.9 pixel in the 16 pixel picture.
// Round caps and joins let separately drawn lines, such as those of an arrow head, meet without
// notches.
void Pen(QPainter& p, const QColor& c, double breedte = 1.8)
{
    p.setPen(QPen(c, breedte, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Here x is the middle of the figure, y the top of its head and s its size. The head is 7s across,
// and the shoulders are one curve on a base 14s wide at y + 17s. With x 16, y 8 and s 1 the head
// runs from 8 to 15 and the base lies at 25, which fits the sheet of the player list.
void Persoon(QPainter& p, double x, double y, double s, const QColor& kleur)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kleur);
    p.drawEllipse(QRectF(x - 3.5 * s, y, 7 * s, 7 * s));
    QPainterPath romp;
    romp.moveTo(x - 7 * s, y + 17 * s);
    romp.cubicTo(x - 7 * s, y + 8 * s, x + 7 * s, y + 8 * s, x + 7 * s, y + 17 * s);
    romp.closeSubpath();
    p.drawPath(romp);
}

// Leaves the ink pen and the paper brush set on the painter, so whatever is drawn next must choose
// its own colours.
void Blad(QPainter& p, const QRectF& r)
{
    Pen(p, Inkt, 1.4);
    p.setBrush(Papier);
    p.drawRect(r);
}

// Lines start 5 below the top and follow every 4.5, inset by 4 on both sides. Nothing checks n
// against the height: on the invoice, with top 2 and height 25, four lines fall at 7, 11.5, 16 and
// 20.5, above the lower edge at 27.
void Regels(QPainter& p, const QRectF& r, int n)
{
    Pen(p, QColor(120, 120, 130), 1.4);
    for (int i = 0; i < n; ++i) {
        const double y = r.top() + 5 + i * 4.5;
        p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
    }
}

void Tekst(QPainter& p, const QRectF& r, const QString& t, const QColor& kleur, double grootte, bool vet = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // A size in pixels counts in grid units here and so shrinks and grows with the painter's
    // scale; a size in points would also depend on the screen's resolution. The fraction is
    // dropped, as the font takes a whole number.
    f.setPixelSize(int(grootte));
    f.setBold(vet);
    p.setFont(f);
    p.setPen(kleur);
    p.drawText(r, Qt::AlignCenter, t);
}

// Three blocks side by side, all standing on 29. The middle one, in the given colour, rises
// highest, to 14, which leaves the space above it for the caller's figure or person.
void Podium(QPainter& p, const QColor& top)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 160));
    p.drawRect(QRectF(3, 19, 8, 10));
    p.drawRect(QRectF(21, 22, 8, 7));
    p.setBrush(top);
    p.drawRect(QRectF(11, 14, 10, 15));
}

// Here x is the middle and y the top of the head. The foot starts at y + 5s, one s inside the head
// of 6s, and is drawn later so that it covers the overlap and the two read as one piece.
void Pion(QPainter& p, double x, double y, double s, const QColor& kleur)
{
    p.setPen(QPen(Inkt, 1.0));
    p.setBrush(kleur);
    p.drawEllipse(QRectF(x - 3 * s, y, 6 * s, 6 * s));
    QPainterPath voet;
    voet.moveTo(x - 2 * s, y + 5 * s);
    voet.lineTo(x - 5 * s, y + 13 * s);
    voet.lineTo(x + 5 * s, y + 13 * s);
    voet.lineTo(x + 2 * s, y + 5 * s);
    voet.closeSubpath();
    p.drawPath(voet);
}

// A draughts piece seen a little from the side: a flat disc with a ring on its top.
void Damschijf(QPainter& p, double x, double y, const QColor& kleur)
{
    // The point x, y is the middle of the top face, not of the whole piece. With y 19 the disc
    // reaches from 15.5 down to 27: the thickness of 4.5 plus half an ellipse of 3.5 below y.
    const double rx = 7.5, ry = 3.5, dikte = 4.5;
    p.setPen(QPen(Inkt, 1.0));
    p.setBrush(kleur);
    QPainterPath rand;
    rand.moveTo(x - rx, y);
    rand.lineTo(x - rx, y + dikte);
    // Qt counts angles anticlockwise from the right, so a sweep of 180 from 180 runs from the left
    // edge along the bottom to the right edge and forms the rounded front of the disc.
    rand.arcTo(QRectF(x - rx, y + dikte - ry, 2 * rx, 2 * ry), 180, 180);
    rand.lineTo(x + rx, y);
    rand.closeSubpath();
    p.drawPath(rand);
    // The top face comes after the side, as it has to cover the straight line that closes the
    // side's outline.
    p.drawEllipse(QRectF(x - rx, y - ry, 2 * rx, 2 * ry));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(x - 0.55 * rx, y - 0.55 * ry, 1.1 * rx, 1.1 * ry));
}

// The sign is drawn in white over the same square as the coin, which centres it. Tekst replaces
// the pen, so the darker edge must be drawn before it.
void Munt(QPainter& p, const QColor& kleur, const QString& teken)
{
    p.setPen(QPen(kleur.darker(140), 1.6));
    p.setBrush(kleur);
    p.drawEllipse(QRectF(4, 4, 24, 24));
    Tekst(p, QRectF(4, 4, 24, 24), teken, Qt::white, 16);
}

// Close: a door with an arrow leaving it
void IcoonSluiten(QPainter& p, TProgramma)
{
    Pen(p, Inkt, 1.6);
    p.setBrush(QColor(170, 120, 70));
    p.drawRect(QRectF(5, 4, 13, 24));
    p.setBrush(Inkt);
    p.drawEllipse(QRectF(14, 15, 2, 2));
    Pen(p, Rood, 2.6);
    p.drawLine(QPointF(16, 16), QPointF(29, 16));
    p.drawLine(QPointF(24, 11), QPointF(29, 16));
    p.drawLine(QPointF(24, 21), QPointF(29, 16));
}

// Season settings: a calendar
void IcoonSeizoen(QPainter& p, TProgramma)
{
    Pen(p, Inkt, 1.4);
    p.setBrush(Papier);
    p.drawRect(QRectF(4, 7, 24, 21));
    p.setPen(Qt::NoPen);
    p.setBrush(Rood);
    p.drawRect(QRectF(4, 7, 24, 6));
    p.setBrush(Inkt);
    // Twelve days in three rows of four, all below the red heading that ends at 13.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k)
            p.drawRect(QRectF(7 + k * 5.5, 15 + r * 4, 3, 2.5));
    Pen(p, Inkt, 2);
    p.drawLine(QPointF(10, 4), QPointF(10, 9));
    p.drawLine(QPointF(22, 4), QPointF(22, 9));
}

// Player list: one person on a sheet
void IcoonSpelerslijst(QPainter& p, TProgramma)
{
    Blad(p, QRectF(3, 3, 26, 26));
    Persoon(p, 16, 8, 1.0, Blauw);
}

// Member list: two persons
void IcoonLedenlijst(QPainter& p, TProgramma)
{
    Persoon(p, 11, 6, 1.0, QColor(90, 140, 210));
    Persoon(p, 21, 9, 1.0, Blauw);
}

// Pairing: two boards joined by arrows
void IcoonIndeling(QPainter& p, TProgramma)
{
    for (int i = 0; i < 2; ++i) {
        const double x0 = i == 0 ? 3 : 19;
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 2; ++k) {
                p.setPen(Qt::NoPen);
                // Odd sums of row and column give the dark squares, so neighbours always differ.
                p.setBrush((r + k) % 2 ? Inkt : QColor(230, 220, 190));
                p.drawRect(QRectF(x0 + k * 5, 4 + r * 5, 5, 5));
            }
    }
    Pen(p, Groen, 2.4);
    p.drawLine(QPointF(6, 22), QPointF(26, 22));
    p.drawLine(QPointF(21, 18), QPointF(26, 22));
    p.drawLine(QPointF(21, 26), QPointF(26, 22));
    p.drawLine(QPointF(6, 22), QPointF(11, 18));
    p.drawLine(QPointF(6, 22), QPointF(11, 26));
}

// Competition results: a score
void IcoonUitslagen(QPainter& p, TProgramma editie)
{
    Blad(p, QRectF(2, 6, 28, 20));
    // The edition changes the score here and the game piece in IcoonCompetitiespelers; the other
    // pictures ignore it.
    Tekst(p, QRectF(2, 6, 28, 20), editie == TProgramma::Dammen ? QStringLiteral("2-0") : QStringLiteral("1-0"), Inkt, 13);
}

// Board results: a board with a tick
void IcoonBorduitslagen(QPainter& p, TProgramma)
{
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) {
            p.setPen(Qt::NoPen);
            p.setBrush((r + k) % 2 ? QColor(120, 80, 50) : QColor(235, 215, 175));
            p.drawRect(QRectF(3 + k * 5.5, 3 + r * 5.5, 5.5, 5.5));
        }
    // The tick comes last and runs past the board, which ends at 25, so that it stays readable
    // over the squares.
    Pen(p, Groen, 3.2);
    p.drawLine(QPointF(15, 22), QPointF(20, 28));
    p.drawLine(QPointF(20, 28), QPointF(30, 14));
}

// Team results: three persons and a score
void IcoonTeamuitslagen(QPainter& p, TProgramma)
{
    Persoon(p, 7, 4, 0.7, Blauw);
    Persoon(p, 16, 4, 0.7, Blauw);
    Persoon(p, 25, 4, 0.7, Blauw);
    Tekst(p, QRectF(0, 17, 32, 14), QStringLiteral("5-3"), Inkt, 11);
}

// Debtors: money coming in
void IcoonDebiteuren(QPainter& p, TProgramma)
{
    Munt(p, Groen, QStringLiteral("+"));
}

// Creditors: money going out
void IcoonCrediteuren(QPainter& p, TProgramma)
{
    // The true minus sign, not a hyphen, matches the width and height of the plus on the debtors'
    // coin.
    Munt(p, Rood, QStringLiteral("\u2212"));
}

// Help
void IcoonHelp(QPainter& p, TProgramma)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Blauw);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    Tekst(p, QRectF(3, 3, 26, 26), QStringLiteral("?"), Qt::white, 20);
}

// Standings
void IcoonRanglijst(QPainter& p, TProgramma)
{
    Podium(p, Goud);
    Tekst(p, QRectF(11, 2, 10, 12), QStringLiteral("1"), Inkt, 11);
}

// Internal competition teams: a pennant
void IcoonTeams(QPainter& p, TProgramma)
{
    Pen(p, Inkt, 2);
    p.drawLine(QPointF(7, 3), QPointF(7, 29));
    p.setPen(Qt::NoPen);
    p.setBrush(Rood);
    QPainterPath vlag;
    vlag.moveTo(8, 4);
    vlag.lineTo(28, 10);
    vlag.lineTo(8, 16);
    vlag.closeSubpath();
    p.drawPath(vlag);
}

// Settings: a cog wheel
void IcoonInstellingen(QPainter& p, TProgramma)
{
    // The wheel is drawn around its own middle, so the origin moves to 16, 16 and restore puts it
    // back afterwards.
    p.save();
    p.translate(16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 115, 125));
    // Eight teeth at steps of 45 degrees make the full circle. Each reaches from 8 to 14 from the
    // middle, and the disc of radius 10 drawn next hides their inner ends.
    for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(-2.5, -14, 5, 6));
        p.rotate(45);
    }
    p.drawEllipse(QRectF(-10, -10, 20, 20));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(-4, -4, 8, 8));
    p.restore();
}

// Federation players' ranking: a podium with a person
void IcoonBondsranglijst(QPainter& p, TProgramma)
{
    Podium(p, Blauw);
    // At size 0.6 the person ends at 17 * 0.6 = 10.2, just above the block that starts at 14.
    Persoon(p, 16, 0, 0.6, Inkt);
}

// Team standings: a cup
void IcoonTeamstand(QPainter& p, TProgramma)
{
    p.setPen(QPen(Goud.darker(150), 1.2));
    p.setBrush(Goud);
    QPainterPath beker;
    beker.moveTo(8, 4);
    beker.lineTo(24, 4);
    beker.cubicTo(24, 16, 20, 19, 16, 19);
    beker.cubicTo(12, 19, 8, 16, 8, 4);
    p.drawPath(beker);
    p.drawRect(QRectF(14, 19, 4, 5));
    p.drawRect(QRectF(9, 24, 14, 4));
    p.setBrush(Qt::NoBrush);
    Pen(p, Goud.darker(130), 2);
    // Qt measures arcs in sixteenths of a degree, hence the factor 16. From 90 the half circle
    // bulges to the left, from 270 to the right, which gives the two handles.
    p.drawArc(QRectF(3, 6, 8, 8), 90 * 16, 180 * 16);
    p.drawArc(QRectF(21, 6, 8, 8), 270 * 16, 180 * 16);
}

// Open items: an invoice with a clock
void IcoonOpenPosten(QPainter& p, TProgramma)
{
    Blad(p, QRectF(3, 2, 19, 25));
    Regels(p, QRectF(3, 2, 19, 25), 4);
    p.setPen(QPen(Inkt, 1.4));
    p.setBrush(QColor(255, 236, 160));
    // Drawn over the sheet's lower right corner, so it must follow the lines of the invoice. Both
    // hands start from its middle, 22.5, 22.5.
    p.drawEllipse(QRectF(15, 15, 15, 15));
    Pen(p, Inkt, 1.6);
    p.drawLine(QPointF(22.5, 22.5), QPointF(22.5, 17.5));
    p.drawLine(QPointF(22.5, 22.5), QPointF(26, 24));
}

// Income statement: a bar chart
void IcoonResultatenrekening(QPainter& p, TProgramma)
{
    Pen(p, Inkt, 1.6);
    p.drawLine(QPointF(3, 29), QPointF(29, 29));
    p.setPen(Qt::NoPen);
    p.setBrush(Groen);
    p.drawRect(QRectF(5, 17, 5, 12));
    p.setBrush(Rood);
    p.drawRect(QRectF(13, 22, 5, 7));
    p.setBrush(Blauw);
    p.drawRect(QRectF(21, 8, 5, 21));
}

// Version check: a circular arrow
void IcoonVersie(QPainter& p, TProgramma)
{
    Pen(p, Groen, 3);
    p.setBrush(Qt::NoBrush);
    // The arc starts at 60 degrees and turns 280 anticlockwise to 340, which leaves a gap of 80
    // degrees at the upper right for the arrow head.
    p.drawArc(QRectF(5, 5, 22, 22), 60 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Groen);
    const double a = 60 * M_PI / 180;
    // The arc's starting point, on its radius of 11: about 21.5, 6.5. The sine is subtracted
    // because y grows downwards on the screen. The head is placed around this point, so a change
    // to the arc's start angle or radius must be made here too.
    const QPointF punt(16 + 11 * std::cos(a), 16 - 11 * std::sin(a));
    QPainterPath pijl;
    pijl.moveTo(punt + QPointF(5, -3));
    pijl.lineTo(punt + QPointF(-1, 6));
    pijl.lineTo(punt + QPointF(-5, -4));
    pijl.closeSubpath();
    p.drawPath(pijl);
}

// Competition players: persons with a piece of the edition's game
void IcoonCompetitiespelers(QPainter& p, TProgramma editie)
{
    Persoon(p, 11, 5, 1.0, Blauw);
    if (editie == TProgramma::Dammen)
        Damschijf(p, 23.5, 19, Papier);
    else
        Pion(p, 24, 14, 1.0, Papier);
}

// The pictures by button number, from 1.
using Tekenaar = void (*)(QPainter&, TProgramma);
// The place in this list is the button number less one. All drawers have the same signature, so
// the compiler does not notice two entries that are swapped; a new picture belongs at the end, or
// every later button gets another one.
const Tekenaar Tekenaars[] = {
    IcoonSluiten,
    IcoonSeizoen,
    IcoonSpelerslijst,
    IcoonLedenlijst,
    IcoonIndeling,
    IcoonUitslagen,
    IcoonBorduitslagen,
    IcoonTeamuitslagen,
    IcoonDebiteuren,
    IcoonCrediteuren,
    IcoonHelp,
    IcoonRanglijst,
    IcoonTeams,
    IcoonInstellingen,
    IcoonBondsranglijst,
    IcoonTeamstand,
    IcoonOpenPosten,
    IcoonResultatenrekening,
    IcoonVersie,
    IcoonCompetitiespelers,
};

void Teken(QPainter& p, int nummer, TProgramma editie)
{
    // A number outside the list draws nothing and leaves the pixmap transparent. The bound follows
    // the list's own length, so it needs no change when a picture is added.
    if (nummer >= 1 && nummer <= int(std::size(Tekenaars)))
        Tekenaars[nummer - 1](p, editie);
}

} // namespace

// Draws the picture anew for each size instead of shrinking one bitmap, so lines and text stay
// sharp. For an unknown number the result is an icon with transparent pictures, not a null icon.
QIcon WerkbalkIcoon(int nummer, TProgramma editie)
{
    QIcon icoon;
    for (int maat : {16, 24, 32, 48, 64}) {
        QPixmap pm(maat, maat);
        // A new pixmap has undefined contents, so it has to be cleared before the drawing starts.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // From here the drawers work in grid units: for 48 pixels the factor is 1.5, for 16 it is
        // 0.5.
        p.scale(double(maat) / Raster, double(maat) / Raster);
        Teken(p, nummer, editie);
        // The painter must let go of the pixmap before the icon takes it.
        p.end();
        icoon.addPixmap(pm);
    }
    return icoon;
}

} // namespace club
