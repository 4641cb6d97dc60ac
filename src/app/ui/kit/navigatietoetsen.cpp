// The navigation keys of the list dialogs, and the stepping through the competitions.
#include "navigatietoetsen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>

namespace club {

// Turns a key press into a step and carries it out on a dialog's chooser. Buttons and keys both
// end in Zet, which works out the target number from the competition shown at that moment and
// hands it to the dialog's callback, so no position is kept here.
Stap NavigatieStap(const QKeyEvent* k)
{
    const bool keypad = k->modifiers() & Qt::KeypadModifier;
    // A digit counts only with the keypad modifier, so a 5 from the main row stays ordinary
    // typing.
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

CompetitieStap::CompetitieStap(const QComboBox* keuze, std::function<int()> getoond, std::function<void(int)> kies)
    : keuze_(keuze), getoond_(std::move(getoond)), kies_(std::move(kies))
{
}

void CompetitieStap::Zet(int richting) const
{
    if (!keuze_ || !getoond_ || !kies_)
        return;
    const int doel = getoond_() + richting;
    // With 3 shown and no line for 4, Volgende does nothing; a gap in the numbers is not skipped.
    if (keuze_->findData(doel) >= 0)
        kies_(doel);
}

void CompetitieStap::Verbind(QAbstractButton* vorige, QAbstractButton* volgende) const
{
    // The lambda holds a copy, so this object may go before the button, but the chooser it points
    // to must outlive the clicks.
    QObject::connect(vorige, &QAbstractButton::clicked, vorige, [stap = *this] { stap.Vorige(); });
    QObject::connect(volgende, &QAbstractButton::clicked, volgende, [stap = *this] { stap.Volgende(); });
}

bool CompetitieStap::Toets(Stap stap) const
{
    switch (stap) {
    // True even when Zet found no line: the key still counts as handled.
    case Stap::VorigeCompetitie: Vorige(); return true;
    case Stap::VolgendeCompetitie: Volgende(); return true;
    case Stap::Geen:
    case Stap::Terug:
    case Stap::Verder: break;
    }
    return false;
}

bool CompetitieStap::Toets(const QKeyEvent* k, const std::function<void()>& terug, const std::function<void()>& verder) const
{
    switch (const Stap stap = NavigatieStap(k)) {
    // Called unchecked, so both callbacks must be filled.
    case Stap::Terug: terug(); return true;
    case Stap::Verder: verder(); return true;
    default: return Toets(stap);
    }
}

} // namespace club
