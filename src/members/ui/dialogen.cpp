// The dialogs of the member register, registered under their class names.
#include "dialogen.h"

#include "members/ui/ledenlijstform.h"
#include "members/ui/lidbewerkenform.h"
#include "members/ui/lidgegevensform.h"
#include "members/ui/lidmaatschapform.h"
#include "members/ui/lidtoevoegenform.h"
#include "members/ui/spelerbewerkenform.h"
#include "members/ui/spelerlijstform.h"

#include "app/ui/kit/dialoogregister.h"
#include "members/poorten.h"

namespace club {

void RegistreerLedenDialogen(DialoogRegister& r)
{
    // The member register: persons (Tag: the person to edit or view) and members (Tag: the member).
    r.Registreer(QStringLiteral("TLidmaatschapForm"), StandaardFabriek<TLidmaatschapForm>());
    r.Registreer(leden::LedenToevoegen.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TLedenToevoegenForm>(c.programma, c.diensten, c.eigenaar, c.selectie);
    });
    r.Registreer(leden::SpelerToevoegen.Klasse(), StandaardFabriek<TSpelerToevoegenForm>());
    r.Registreer(leden::WijzigSpeler.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        if (!c.lijst || c.lijst->nummers.empty())
            return std::make_unique<TWijzigSpelerForm>(c.programma, c.diensten, c.Tag, c.eigenaar);
        return Stappend(std::make_unique<TWijzigSpelerForm>(c.programma, c.diensten, c.lijst->nummers, c.lijst->rij, c.eigenaar), c.lijst);
    });
    r.Registreer(leden::Spelergegevens.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TSpelergegevensForm>(c.programma, c.diensten, c.Tag, c.eigenaar);
    });
    r.Registreer(leden::WijzigLid.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        if (!c.lijst || c.lijst->nummers.empty())
            return std::make_unique<TWijzigLidForm>(c.programma, c.diensten, std::vector<int>{c.Tag}, 0, c.eigenaar);
        return Stappend(std::make_unique<TWijzigLidForm>(c.programma, c.diensten, c.lijst->nummers, c.lijst->rij, c.eigenaar), c.lijst);
    });
    // The player list and the member list; the member view (Tag: the member number) for the lists
    // of other subsystems.
    r.Registreer(QStringLiteral("TSpelerlijstForm"), StandaardFabriek<TSpelerlijstForm>());
    r.Registreer(QStringLiteral("TLedenlijstForm"), StandaardFabriek<TLedenlijstForm>());
    r.Registreer(leden::Lidgegevens.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TLidgegevensForm>(c.programma, c.diensten, c.Tag, c.eigenaar);
    });
}

} // namespace club
