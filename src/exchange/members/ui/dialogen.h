// The member exchange's dialogs, registered under their class names.
#pragma once

namespace club {
class DialoogRegister;
void RegistreerLedenUitwisselingDialogen(DialoogRegister& r);
} // namespace club
