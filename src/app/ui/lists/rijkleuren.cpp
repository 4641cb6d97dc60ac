/*
 * Derives both row colours from the application palette's button colour and puts them in the
 * view's own palette, where Qt's alternating rows find them.
 */
#include "rijkleuren.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScreen>

namespace club {

namespace {

int Diepte()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    // Without a screen the depth counts as 32, so the darker shade applies.
    return s ? s->depth() : 32;
}

} // namespace

QColor KleurEvenRij()
{
    return QApplication::palette().color(QPalette::Button);
}

QColor OnevenRijKleurVan(const QColor& k, int kleurDiepte)
{
    if (kleurDiepte < 16)
        return k;
    // Grey 240,240,240 becomes 228,228,240; a face of 200,180,160 becomes 180,162,144.
    if (k.red() == k.green() && k.green() == k.blue())
        return QColor(qRound(k.red() * 0.95), qRound(k.green() * 0.95), k.blue());
    return QColor(qRound(k.red() * 0.9), qRound(k.green() * 0.9), qRound(k.blue() * 0.9));
}

QColor KleurOnevenRij()
{
    return OnevenRijKleurVan(KleurEvenRij(), Diepte());
}

void ZetRijKleuren(QAbstractItemView* view)
{
    QPalette pal = view->palette();
    pal.setColor(QPalette::Base, KleurEvenRij());
    pal.setColor(QPalette::AlternateBase, KleurOnevenRij());
    view->setPalette(pal);
    view->setAlternatingRowColors(true);
}

} // namespace club
