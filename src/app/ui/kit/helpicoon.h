// The help picture of the program's own help buttons: a blue disc with a question mark, drawn as the
// main window draws its help button, so that every help button looks alike.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace club {

inline QIcon HelpIcoon()
{
    QIcon icoon;
    for (int maat : {16, 24, 32, 48}) {
        QPixmap pm(maat, maat);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(maat / 32.0, maat / 32.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(38, 98, 180));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(20);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
        p.end();
        icoon.addPixmap(pm);
    }
    return icoon;
}

} // namespace club
