// The federation files' dialogs, registered under their class names.
#include "dialogen.h"
#include "bondsbestandenui.h"

#include "exchange/bond/ui/keizerexportform.h"
#include "exchange/bond/ui/keizerimportform.h"
#include "exchange/bond/ui/ledenimportform.h"
#include "exchange/bond/ui/rapportform.h"
#include "exchange/bond/ui/ratingimportform.h"

#include "app/ui/kit/dialoogregister.h"

namespace club {

void RegistreerBondsbestandDialogen(DialoogRegister& r)
{
    // Each opening starts afresh: no file read, nothing chosen.
    r.Registreer(QStringLiteral("TImportKNSBLedenForm"), StandaardFabriek<TImportKNSBLedenForm>());
    r.Registreer(QStringLiteral("TImportKNSBRatingForm"), StandaardFabriek<TImportKNSBRatingForm>());
    r.Registreer(QStringLiteral("TExportKNSBRatingForm"), StandaardFabriek<TExportKNSBRatingForm>());
    r.Registreer(QStringLiteral("TExportSysteemKeizerForm"), StandaardFabriek<TExportSysteemKeizerForm>());
    r.Registreer(QStringLiteral("TImportSysteemKeizerForm"), StandaardFabriek<TImportSysteemKeizerForm>());
}

} // namespace club
