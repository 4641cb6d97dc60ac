// The competition documents' dialogs, registered under their class names.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerCompetitieDocumentDialogen(DialoogRegister& r);

} // namespace club
