// The dialogs of the round and absence lists, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerRondelijstDialogen(DialoogRegister& r);

} // namespace club
