// The dialogs of the competition participants and teams, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerDeelnemerDialogen(DialoogRegister& r);

} // namespace club
