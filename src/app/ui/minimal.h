// The program's start until the main window exists: folders, database, and a word to the user.
#pragma once

#include "app/core/editie.h"

namespace club {

// Runs the start of the given edition and returns the process exit code.
int StartProgramma(TProgramma editie, int argc, char** argv);

} // namespace club
