// The dialogs of the member register, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerLedenDialogen(DialoogRegister& r);

} // namespace club
