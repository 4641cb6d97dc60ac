// The books' dialogs, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerFinancieDialogen(DialoogRegister& r);

} // namespace club
