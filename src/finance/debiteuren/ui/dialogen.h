// The debtors' and creditors' dialogs, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerDebiteurenDialogen(DialoogRegister& r);

} // namespace club
