// The federation players' dialogs, registered under their class names.
#include "dialogen.h"

#include "federation/players/ui/borduitslagenform.h"
#include "federation/players/ui/externeteamsform.h"
#include "federation/players/ui/sorterenform.h"
#include "federation/players/ui/spelergegevensform.h"

#include "app/ui/kit/dialoogregister.h"
#include "federation/poorten.h"

namespace club {

void RegistreerBondsspelerDialogen(DialoogRegister& r)
{
    // Recalculating and ranking the federation players: the menu item, and the member list's close, the
    // member register's switch and the season settings' federation page through the port.
    r.Registreer(bond::ExterneSpelersSorteren.Klasse(), StandaardFabriek<TExtSpelersSorterenForm>());
    // The board results entry (menu and tool button); it opens the copy into an internal round itself.
    r.Registreer(QStringLiteral("TExtSpelersUitslagenForm"), StandaardFabriek<TExtSpelersUitslagenForm>());
    // The federation teams of a member (Tag: the member).
    r.Registreer(bond::WijzigExterneTeams.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TWijzigExtSpelerForm>(c.programma, c.diensten, c.eigenaar, c.Tag);
    });
    // One federation player's figures (Tag: the member), opened from the federation players' lists.
    r.Registreer(bond::ExterneSpelerGegevens.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TExtSpelergegevensForm>(c.programma, c.diensten, c.eigenaar, c.Tag);
    });
}

} // namespace club
