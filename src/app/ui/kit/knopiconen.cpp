// The shared command pictures, drawn on a 32 x 32 grid at each size.
#include "knopiconen.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QWidget>
#include <functional>

namespace club {

namespace {

// Draws the command icons in code instead of loading picture files. Getekend runs one drawing
// function four times, on pixmaps of 16 to 48 pixels, and scales the painter so that the function
// can always think in a grid of 32 by 32. Opschrift and Blad are shared parts of such drawings.
// Shapes are painted from back to front, so the order of the calls decides what covers what, and
// pen and brush stay set from one shape to the next.
QIcon Getekend(const std::function<void(QPainter&)>& teken)
{
    QIcon icoon;
    for (int maat : {16, 24, 32, 48}) {
        QPixmap pm(maat, maat);
        // A new pixmap has undefined contents, so it is cleared before anything is drawn.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Pen widths and fonts scale along: at 16 pixels the factor is 0.5 and a pen of 1.2 draws
        // 0.6 pixel wide, at 48 it is 1.5 and draws 1.8.
        p.scale(maat / 32.0, maat / 32.0);
        teken(p);
        // The painter must let go of the pixmap before the icon takes it.
        p.end();
        icoon.addPixmap(pm);
    }
    return icoon;
}

// `vlak` filled with `kleur` (a disc when `rond`), `tekst` on it in white bold letters of `pixels` high.
void Opschrift(QPainter& p, const QRectF& vlak, const QColor& kleur, bool rond, int pixels, const QString& tekst)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kleur);
    if (rond)
        p.drawEllipse(vlak);
    else
        p.drawRect(vlak);
    QFont f(QStringLiteral("DejaVu Sans"));
    // Grid units, not screen pixels: 20 gives letters of 10 pixels in the icon of 16.
    f.setPixelSize(pixels);
    f.setBold(true);
    p.setFont(f);
    // Text is drawn with the pen, which was switched off above to keep the shape without an
    // outline.
    p.setPen(Qt::white);
    p.drawText(vlak, Qt::AlignCenter, tekst);
}

// A sheet with its top right corner folded, as a file's picture.
void Blad(QPainter& p)
{
    // Pen and brush are left changed on return, so a caller sets its own before drawing on.
    p.setPen(QPen(QColor(40, 40, 48), 1.2));
    p.setBrush(QColor(250, 250, 244));
    p.drawPolygon(QPolygonF({{6, 3}, {20, 3}, {26, 9}, {26, 29}, {6, 29}}));
    p.setBrush(QColor(215, 215, 208));
    p.drawPolygon(QPolygonF({{20, 3}, {20, 9}, {26, 9}}));
}

} // namespace

QIcon HelpIcoon()
{
    return Getekend([](QPainter& p) {
        Opschrift(p, QRectF(3, 3, 26, 26), QColor(38, 98, 180), true, 20, QStringLiteral("?"));
    });
}

QIcon PrintIcoon()
{
    return Getekend([](QPainter& p) {
        const QColor inkt(40, 40, 48);
        // The sheet going in at the back.
        p.setPen(QPen(inkt, 1.2));
        p.setBrush(QColor(250, 250, 244));
        p.drawRect(QRectF(9, 3, 14, 10));
        // The printer's body with its paper slot and a light.
        p.setBrush(QColor(120, 126, 138));
        // The body starts at 11 while the sheet runs to 13, so it must come later to hide the
        // sheet's lower edge.
        p.drawRoundedRect(QRectF(3, 11, 26, 12), 2.5, 2.5);
        p.setBrush(QColor(70, 74, 84));
        p.drawRect(QRectF(7, 19, 18, 2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(46, 180, 87));
        p.drawEllipse(QRectF(23.5, 13.5, 3, 3));
        // The printed sheet coming out at the front, with lines of text.
        p.setPen(QPen(inkt, 1.2));
        p.setBrush(QColor(250, 250, 244));
        p.drawRect(QRectF(8, 20, 16, 9));
        p.setPen(QPen(QColor(120, 120, 130), 1.2));
        for (double y : {23.0, 26.0})
            p.drawLine(QPointF(10.5, y), QPointF(21.5, y));
    });
}

QIcon JpgIcoon()
{
    return Getekend([](QPainter& p) {
        const QColor inkt(40, 40, 48);
        p.setPen(QPen(inkt, 1.4));
        p.setBrush(QColor(170, 210, 240));
        p.drawRect(QRectF(3, 6, 26, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 190, 40));
        p.drawEllipse(QRectF(20, 9, 6, 6));
        QPainterPath heuvels;
        // The hills stay inside the frame's line: half the pen of 1.4 is 0.7, so the left edge 3
        // becomes 3.7, the right edge 29 becomes 28.3 and the bottom 26 becomes 25.3.
        heuvels.moveTo(3.7, 25.3);
        heuvels.lineTo(3.7, 20);
        heuvels.lineTo(11, 13);
        heuvels.lineTo(17, 19);
        heuvels.lineTo(21, 16);
        heuvels.lineTo(28.3, 23);
        heuvels.lineTo(28.3, 25.3);
        heuvels.closeSubpath();
        p.setBrush(QColor(60, 140, 80));
        p.drawPath(heuvels);
    });
}

QIcon PdfIcoon()
{
    return Getekend([](QPainter& p) {
        Blad(p);
        // The band starts at 2, left of the sheet's edge at 6, and so sticks out over it.
        Opschrift(p, QRectF(2, 14, 22, 11), QColor(200, 30, 36), false, 9, QStringLiteral("PDF"));
    });
}

QIcon CsvIcoon()
{
    return Getekend([](QPainter& p) {
        Blad(p);
        const QColor groen(40, 140, 70);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 235, 205));
        p.drawRect(QRectF(9, 12, 14, 14));
        p.setBrush(groen);
        p.drawRect(QRectF(9, 12, 14, 3.5)); // the heading row
        p.setPen(QPen(groen, 1.2));
        // Without this the outline would be filled and paint over the table and its heading row.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(9, 12, 14, 14));
        // Four rows of 3.5 fill the height of 14; the first line is the lower edge of the heading
        // row.
        for (double y : {15.5, 19.0, 22.5})
            p.drawLine(QPointF(9, y), QPointF(23, y));
        p.drawLine(QPointF(15.5, 12), QPointF(15.5, 26));
    });
}

QIcon StandaardIcoon(const QWidget* w, QStyle::StandardPixmap icoon)
{
    if (icoon == QStyle::SP_DialogHelpButton)
        return HelpIcoon();
    if (icoon == QStyle::SP_DialogCancelButton)
        icoon = QStyle::SP_DialogCloseButton;
    return w->style()->standardIcon(icoon);
}

} // namespace club
