// The main picture, stretched over the whole client area as the window has always shown it; the
// start-up picks the wide variant for a wide screen, so the stretch stays small.
#include "voorplaat.h"

#include <QImageReader>
#include <QPainter>

namespace club {

Voorplaat::Voorplaat(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Dark));
    setPalette(pal);
}

bool Voorplaat::Toon(const QString& bestand)
{
    beeld_ = QImage();
    bestand_.clear();
    if (!bestand.isEmpty()) {
        QImageReader lezer(bestand);
        lezer.setAutoTransform(true);
        beeld_ = lezer.read();
        if (!beeld_.isNull())
            bestand_ = bestand;
    }
    update();
    return !beeld_.isNull();
}

void Voorplaat::paintEvent(QPaintEvent*)
{
    if (beeld_.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), beeld_);
}

} // namespace club

#include "moc_voorplaat.cpp"
