// The dialogs of the general settings, registered under their class names.
#include "dialogen.h"

#include "program/shell/ui/algemeenform.h"

#include "app/ui/kit/dialoogregister.h"

namespace club {

void RegistreerAlgemeenDialogen(DialoogRegister& r)
{
    // The general settings ("&Instellingen" and tool button 14).
    r.Registreer(QStringLiteral("TAlgemeenForm"), StandaardFabriek<TAlgemeenForm>());
}

} // namespace club
