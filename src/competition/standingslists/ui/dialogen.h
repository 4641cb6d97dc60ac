// The dialogs of the standings lists, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerRanglijstDialogen(DialoogRegister& r);

} // namespace club
