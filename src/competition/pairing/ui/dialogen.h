// The dialogs of the pairing, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerIndelingDialogen(DialoogRegister& r);

} // namespace club
