// The navigation keys of the list dialogs.
#include "navigatietoetsen.h"

#include <QKeyEvent>

namespace club {

Stap NavigatieStap(const QKeyEvent* k)
{
    const bool keypad = k->modifiers() & Qt::KeypadModifier;
    const auto is = [&](Qt::Key f, Qt::Key cijfer) { return k->key() == f || (keypad && k->key() == cijfer); };
    if (is(Qt::Key_F5, Qt::Key_5))
        return Stap::VorigeCompetitie;
    if (is(Qt::Key_F6, Qt::Key_6))
        return Stap::VolgendeCompetitie;
    if (is(Qt::Key_F7, Qt::Key_7))
        return Stap::Terug;
    if (is(Qt::Key_F8, Qt::Key_8))
        return Stap::Verder;
    return Stap::Geen;
}

} // namespace club
