// The dialogs of the standings calculation, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerStandDialogen(DialoogRegister& r);

} // namespace club
