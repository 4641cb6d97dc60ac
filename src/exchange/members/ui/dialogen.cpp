// The member exchange's dialogs, registered under their class names.
#include "dialogen.h"

#include "app/ui/kit/dialoogregister.h"
#include "exchange/members/ui/ledenuitwisselingforms.h"

namespace club {

void RegistreerLedenUitwisselingDialogen(DialoogRegister& r)
{
    r.Registreer(QStringLiteral("TExportLedenForm"), StandaardFabriek<TExportLedenForm>());
    // The member import is made once and shown again (its outcome serves the start-up's import too).
    r.Registreer(QStringLiteral("TImportLedenForm"), StandaardFabriek<TImportLedenForm>(), true);
}

} // namespace club
