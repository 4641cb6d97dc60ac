// The lock keys of the keyboard (Scroll Lock, Caps Lock, Num Lock) for the status bar. Only an X11
// display tells them to a program; elsewhere (Wayland, offscreen) there is no answer and the
// status panels stay empty.
#pragma once

#include <optional>

typedef struct _XDisplay Display;

namespace club {

struct Slotstanden {
    bool Scroll = false;
    bool Caps = false;
    bool Num = false;
};

// A lock counts as on when its light is on and its key is not held down at this moment, as the
// status bar has always shown it. No value when the display does not tell.
std::optional<Slotstanden> LeesSlotstanden();
// The same for a display of one's own; no value for none.
std::optional<Slotstanden> LeesSlotstanden(Display* display);

} // namespace club
