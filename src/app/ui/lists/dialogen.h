// The dialogs of the list layouts, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerLijstDialogen(DialoogRegister& r);

} // namespace club
