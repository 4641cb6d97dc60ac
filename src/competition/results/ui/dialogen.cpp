// The dialogs of the round results, registered under their class names.
#include "dialogen.h"

#include "competition/results/ui/rondedialogen.h"
#include "competition/results/ui/uitslagenform.h"

#include "app/ui/kit/dialoogregister.h"

namespace club {

void RegistreerUitslagDialogen(DialoogRegister& r)
{
    // The round results: entering results, round dates, deleting entered rounds.
    r.Registreer(QStringLiteral("TUitslagenForm"), StandaardFabriek<TUitslagenForm>());
    r.Registreer(QStringLiteral("TWyzigRondeGegForm"), StandaardFabriek<TWyzigRondeGegForm>());
    r.Registreer(QStringLiteral("TVerwijderRondenForm"), StandaardFabriek<TVerwijderRondenForm>());
}

} // namespace club
