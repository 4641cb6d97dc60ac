// The competition documents' dialogs, registered under their class names: the exports made for each
// use, the imports made once and shown again (the command-line import uses the same ones).
#include "dialogen.h"

#include "exchange/competitie/ui/competitiedialogen.h"

#include "app/ui/kit/dialoogregister.h"

namespace club {

void RegistreerCompetitieDocumentDialogen(DialoogRegister& r)
{
    r.Registreer(QString::fromLatin1(uitwisselingsdialogen::ExportIntern.klasse), StandaardFabriek<TExportInternForm>());
    r.Registreer(QString::fromLatin1(uitwisselingsdialogen::ExportExtern.klasse), StandaardFabriek<TExportExternForm>());
    r.Registreer(QString::fromLatin1(uitwisselingsdialogen::ImportIntern.klasse), StandaardFabriek<TImportInternForm>(), true);
    r.Registreer(QString::fromLatin1(uitwisselingsdialogen::ImportExtern.klasse), StandaardFabriek<TImportExternForm>(), true);
}

} // namespace club
