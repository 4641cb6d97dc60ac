// The payment agenda's dialogs, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerAgendaDialogen(DialoogRegister& r);

} // namespace club
