// The federation players' dialogs, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerBondsspelerDialogen(DialoogRegister& r);

} // namespace club
