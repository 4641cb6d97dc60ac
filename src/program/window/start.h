// The program's start: one copy per user, the main window, the start-up and the message loop.
#pragma once

#include "app/records/editie.h"

namespace club {

// Runs the program of the given edition and returns the process exit code: 0 after a normal end
// and when another copy was asked to come forward and took the file this start was opened with, 1
// when the start-up failed or the running copy did not answer or take the file (the user has been
// told why).
int StartProgramma(TProgramma editie, int argc, char** argv);

} // namespace club
