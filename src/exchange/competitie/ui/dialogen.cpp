// The competition documents' dialogs, registered under their class names: the exports made for each
// use, the imports made once and shown again (the command-line import uses the same ones).
#include "dialogen.h"

#include "exchange/competitie/ui/competitiedialogen.h"

#include "app/ui/kit/dialoogregister.h"

namespace club {

void RegistreerCompetitieDocumentDialogen(DialoogRegister& r)
{
    r.Registreer(QStringLiteral("TExportInternForm"), StandaardFabriek<TExportInternForm>());
    r.Registreer(QStringLiteral("TExportExternForm"), StandaardFabriek<TExportExternForm>());
    r.Registreer(QStringLiteral("TImportInternForm"), StandaardFabriek<TImportInternForm>(), true);
    r.Registreer(QStringLiteral("TImportExternForm"), StandaardFabriek<TImportExternForm>(), true);
}

} // namespace club
