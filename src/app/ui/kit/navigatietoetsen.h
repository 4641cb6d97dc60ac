// The navigation keys of the list dialogs: F5 and F6 step through the competitions, F7 and F8 through
// the cycles or rounds; the keypad digits 5 to 8 do the same.
#pragma once

class QKeyEvent;

namespace club {

enum class Stap { Geen, VorigeCompetitie, VolgendeCompetitie, Terug, Verder };

Stap NavigatieStap(const QKeyEvent* k);

} // namespace club
