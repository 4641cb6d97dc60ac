// The dialogs of the round results, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerUitslagDialogen(DialoogRegister& r);

} // namespace club
