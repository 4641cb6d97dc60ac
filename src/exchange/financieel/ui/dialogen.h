// The financial document's dialogs, registered under their class names.
#pragma once

namespace club {
class DialoogRegister;
void RegistreerFinancieelUitwisselingDialogen(DialoogRegister& r);
} // namespace club
