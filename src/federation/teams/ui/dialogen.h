// The federation teams' dialogs, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerBondsteamDialogen(DialoogRegister& r);

} // namespace club
