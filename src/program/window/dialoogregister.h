// Every dialog of the program, from the registrations of each subsystem's dialog library.
#pragma once

#include "app/ui/kit/dialoogregister.h"

namespace club {

DialoogRegister ProgrammaDialogen();

} // namespace club
