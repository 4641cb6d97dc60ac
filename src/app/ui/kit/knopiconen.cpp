// The shared command pictures, drawn on a 32 x 32 grid at each size.
#include "knopiconen.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace club {

namespace {

QIcon Getekend(const std::function<void(QPainter&)>& teken)
{
    QIcon icoon;
    for (int maat : {16, 24, 32, 48}) {
        QPixmap pm(maat, maat);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(maat / 32.0, maat / 32.0);
        teken(p);
        p.end();
        icoon.addPixmap(pm);
    }
    return icoon;
}

} // namespace

QIcon HelpIcoon()
{
    return Getekend([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(38, 98, 180));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(20);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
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

QIcon StandaardIcoon(const QWidget* w, QStyle::StandardPixmap icoon)
{
    if (icoon == QStyle::SP_DialogHelpButton)
        return HelpIcoon();
    if (icoon == QStyle::SP_DialogCancelButton)
        icoon = QStyle::SP_DialogCloseButton;
    return w->style()->standardIcon(icoon);
}

} // namespace club
