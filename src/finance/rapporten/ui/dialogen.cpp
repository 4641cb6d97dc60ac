// The statements' dialogs, registered under their class names.
#include "dialogen.h"

#include "overzichtforms.h"

#include "app/ui/kit/dialoogregister.h"

namespace club {

void RegistreerRapportenDialogen(DialoogRegister& r)
{
    r.Registreer(QStringLiteral("TBalansLijstForm"), StandaardFabriek<financien::rapporten::TBalansLijstForm>());
    r.Registreer(QStringLiteral("TResultatenLijstForm"), StandaardFabriek<financien::rapporten::TResultatenLijstForm>());
    r.Registreer(QStringLiteral("TOpensaldolijstForm"), StandaardFabriek<financien::rapporten::TOpensaldolijstForm>());
    // From the main menu every account (Tag 0); the other lists open it themselves for one account.
    r.Registreer(QStringLiteral("TRekeningBoekingsLijstForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<financien::rapporten::TRekeningBoekingsLijstForm>(c.programma, c.diensten, qint64(c.Tag), c.eigenaar);
    });
}

} // namespace club
