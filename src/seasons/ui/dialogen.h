// The dialogs of the seasons and the competition settings, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerSeizoenDialogen(DialoogRegister& r);

} // namespace club
