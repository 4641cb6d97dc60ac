#include "competition/pairing/engine/regels.h" // the pairing engine's own: found from the pairing's dialogs and tests, refused elsewhere
