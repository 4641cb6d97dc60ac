// The federation files' dialogs, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerBondsbestandDialogen(DialoogRegister& r);

} // namespace club
