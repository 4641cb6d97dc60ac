// The dialogs of the standings calculation, registered under their class names.
#include "dialogen.h"

#include "competition/standings/ui/sorterenform.h"
#include "competition/standings/ui/waardedialogen.h"

#include "app/ui/kit/dialoogregister.h"
#include "competition/standings/poorten.h"

namespace club {

void RegistreerStandDialogen(DialoogRegister& r)
{
    // The recalculation of one competition (Tag) up to the round of the selection it is opened with, of
    // the teams or the players the context names.
    r.Registreer(standings::Sorteren.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TSorterenForm>(c.programma, c.Tag, c.eigenaar, c.selectie, c.rangschikking);
    });
    // The competition value dialogs of the standings calculation.
    r.Registreer(QStringLiteral("TWaardepuntenForm"), StandaardFabriek<TWaardepuntenForm>());
    r.Registreer(QStringLiteral("TBarrierepuntenForm"), StandaardFabriek<TBarrierepuntenForm>());
    r.Registreer(QStringLiteral("TSubgroepenForm"), StandaardFabriek<TSubgroepenForm>());
    r.Registreer(QStringLiteral("TVolgnrVolgordeForm"), StandaardFabriek<TVolgnrVolgordeForm>());
}

} // namespace club
