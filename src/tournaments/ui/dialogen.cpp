// The tournaments' dialogs, registered under their class names.
#include "dialogen.h"

#include "tournaments/ui/lijstform.h"
#include "tournaments/ui/toevoegenform.h"

#include "app/ui/kit/dialoogregister.h"
#include "tournaments/poorten.h"

namespace club {

void RegistreerToernooiDialogen(DialoogRegister& r)
{
    // Adding tournament players, from the participants' dialogs of an open tournament (its
    // competition ticked at the start) and from the list.
    r.Registreer(toernooien::SpelersToevoegen.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TToernooiSpelersToevoegenForm>(c.programma, c.diensten, c.eigenaar, c.selectie);
    });
    // The tournament player list (menu "Spelers").
    r.Registreer(QStringLiteral("TToernooiSpelerslijstForm"), StandaardFabriek<TToernooiSpelerslijstForm>());
}

} // namespace club
