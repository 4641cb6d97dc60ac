// The payment agenda's dialogs, registered under their class names.
#include "dialogen.h"

#include "finance/agenda/poorten.h"
#include "finance/agenda/ui/betalingsagendaform.h"
#include "finance/agenda/ui/transactieform.h"

#include "app/ui/kit/dialoogregister.h"

namespace club {

void RegistreerAgendaDialogen(DialoogRegister& r)
{
    // The agenda of the main menu; a planned transaction changed (Tag: its sequence number); a booking
    // document planned (Tag: the document, agenda::TagVan).
    r.Registreer(QStringLiteral("TBetalingsagendaForm"), StandaardFabriek<agenda::TBetalingsagendaForm>());
    r.Registreer(QStringLiteral("TBetalingsagendaWijzigenForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<agenda::TBetalingsagendaWijzigenForm>(c.programma, c.diensten, c.Tag, c.eigenaar);
    });
    r.Registreer(agenda::PlanBoekstuk.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        const agenda::Boekstuksleutel k = agenda::BoekstukVanTag(c.Tag);
        return std::make_unique<agenda::TBetalingsagendaToevoegenForm>(c.programma, c.diensten, k.dagboek, k.boekstuk, c.eigenaar);
    });
}

} // namespace club
