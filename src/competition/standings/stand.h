// The standings engine's values live in engine/stand.h; the includes of the other subsystems name it here.
#pragma once

#include "competition/standings/engine/stand.h"
