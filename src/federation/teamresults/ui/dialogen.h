// The dialogs of the federation team results, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerTeamuitslagDialogen(DialoogRegister& r);

} // namespace club
