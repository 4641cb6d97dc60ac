#include "dialogen.h"

#include "app/ui/kit/dialoogregister.h"
#include "finance/kontributie/ui/kontributieform.h"
#include "finance/kontributie/ui/voortgangforms.h"
#include "finance/poorten.h"

namespace club {

void RegistreerKontributieDialogen(DialoogRegister& r)
{
    using namespace financien;
    // A member's contribution (Tag = the member number); the contribution run and the relations' totals
    // of main menu 5.
    r.Registreer(WijzigFinSpeler.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TWijzigFinSpelerForm>(c.programma, c.diensten, c.Tag, c.eigenaar);
    });
    r.Registreer(QStringLiteral("TProlongerenForm"), StandaardFabriek<TProlongerenForm>());
    r.Registreer(QStringLiteral("TDCAdminForm"), StandaardFabriek<TDCAdminForm>());
}

} // namespace club
