// The dialogs of the general settings, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerAlgemeenDialogen(DialoogRegister& r);

} // namespace club
