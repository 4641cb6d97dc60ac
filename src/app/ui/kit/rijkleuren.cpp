/*
 * Derives the two row colours from the application's button colour and the primary screen's depth,
 * taking 32 without a screen, and sets them as the palette's Base and AlternateBase, between which
 * Qt alternates the rows.
 */
#include "rijkleuren.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScreen>

namespace club {

listkit::RowColours RijKleuren()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return listkit::rowColours(QApplication::palette().color(QPalette::Button), s ? s->depth() : 32);
}

void ZetRijKleuren(QAbstractItemView* view)
{
    const listkit::RowColours kleuren = RijKleuren();
    QPalette pal = view->palette();
    pal.setColor(QPalette::Base, kleuren.even);
    pal.setColor(QPalette::AlternateBase, kleuren.odd);
    view->setPalette(pal);
    view->setAlternatingRowColors(true);
}

} // namespace club
