// The dialogs of the standings lists, registered under their class names.
#include "dialogen.h"

#include "competition/standingslists/ui/ranglijstforms.h"
#include "competition/standingslists/ui/tabelforms.h"

#include "app/ui/kit/dialoogregister.h"

namespace club {

void RegistreerRanglijstDialogen(DialoogRegister& r)
{
    // The cross table and the score table.
    r.Registreer(QStringLiteral("TCrossTableForm"), StandaardFabriek<TCrossTableForm>());
    r.Registreer(QStringLiteral("TScoreTableForm"), StandaardFabriek<TScoreTableForm>());
    // The standings, rating, risers and performance-rating lists.
    r.Registreer(QStringLiteral("TRanglijstForm"), StandaardFabriek<TRanglijstForm>());
    r.Registreer(QStringLiteral("TRatinglijstForm"), StandaardFabriek<TRatinglijstForm>());
    r.Registreer(QStringLiteral("TStijgerlijstForm"), StandaardFabriek<TStijgerlijstForm>());
    r.Registreer(QStringLiteral("TTPRlijstForm"), StandaardFabriek<TTPRlijstForm>());
}

} // namespace club
