// The dialogs of the pairing, registered under their class names.
#include "dialogen.h"

#include "competition/pairing/ui/indelenform.h"
#include "competition/pairing/ui/verbodenforms.h"

#include "app/ui/kit/dialoogregister.h"
#include "competition/pairing/poorten.h"

namespace club {

void RegistreerIndelingDialogen(DialoogRegister& r)
{
    // The forbidden pairings and the absences per round of one member (Tag), and the overview of
    // forbidden pairings.
    r.Registreer(pairing::VerbodenIndelingen.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TVerbodenIndForm>(c.programma, c.diensten, c.eigenaar, c.Tag, c.selectie);
    });
    r.Registreer(pairing::AfwezigeRonden.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TAfwRondenForm>(c.programma, c.diensten, c.eigenaar, c.Tag, c.selectie);
    });
    r.Registreer(QStringLiteral("TVerbodenIndLijstForm"), StandaardFabriek<TVerbodenIndLijstForm>());
    // The pairing of a round.
    r.Registreer(QStringLiteral("TIndelenForm"), StandaardFabriek<TIndelenForm>());
}

} // namespace club
