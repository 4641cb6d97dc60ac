// The statements' dialogs, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerRapportenDialogen(DialoogRegister& r);

} // namespace club
