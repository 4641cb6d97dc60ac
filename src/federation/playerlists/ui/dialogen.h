// Registers the federation players' list dialogs under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerBondsspelerlijstDialogen(DialoogRegister& r);

} // namespace club
