// The financial document's dialogs, registered under their class names: the export made for each use,
// the import made once and shown again (the command-line import uses the same one).
#include "dialogen.h"

#include "exchange/financieel/ui/financieeldialogen.h"

#include "app/ui/kit/dialoogregister.h"

namespace club {

void RegistreerFinancieelUitwisselingDialogen(DialoogRegister& r)
{
    r.Registreer(QStringLiteral("TExportFinancieelForm"), StandaardFabriek<TExportFinancieelForm>());
    r.Registreer(QStringLiteral("TImportFinancieelForm"), StandaardFabriek<TImportFinancieelForm>(), true);
}

} // namespace club
