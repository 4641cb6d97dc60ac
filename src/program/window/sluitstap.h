// Ending what is open over the main window, one window per step and the newest first: a menu or a
// modal window runs an event loop of its own, and each must end, its opener having had its turn,
// before the window itself can close. The end of a session ends them at once; the close box asks, and
// waits for a job under way (closing a dialog in the middle of its work would leave that work to run on
// behind a closed window).
#pragma once

namespace club {

enum class SluitWijze {
    Vragen, // through the window's own close, as its close box: a dialog that edits asks first
    Direct, // at once, as if cancelled: nobody is there to answer a question
};

enum class SluitStap {
    Niets,     // nothing was open
    Gesloten,  // the newest menu or modal window was closed
    Geweigerd, // it stays open (its question was answered Cancel)
    Bezig,     // the program is in the middle of a job (its busy cursor stands, or the newest window is a
               // progress dialog running its job): nothing was closed; ask again once it is over
};

// `werkBezig`: the program is in the middle of a job (its busy cursor stands); asking, the step then
// leaves every window but a question open.
SluitStap SluitNieuwsteVenster(SluitWijze wijze, bool werkBezig = false);

} // namespace club
