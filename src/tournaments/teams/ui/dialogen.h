// The dialogs of the tournament teams, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerToernooiTeamDialogen(DialoogRegister& r);

} // namespace club
