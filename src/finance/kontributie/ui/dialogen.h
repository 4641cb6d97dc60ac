// The contributions' dialogs, registered under their class names.
#pragma once

namespace club {
class DialoogRegister;
void RegistreerKontributieDialogen(DialoogRegister& r);
} // namespace club
