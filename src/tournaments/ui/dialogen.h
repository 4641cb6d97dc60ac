// The tournaments' dialogs, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerToernooiDialogen(DialoogRegister& r);

} // namespace club
