// The dialogs of the round and absence lists, registered under their class names.
#include "dialogen.h"

#include "competition/roundlists/ui/rondelijstforms.h"

#include "app/ui/kit/dialoogregister.h"
#include "competition/participants/poorten.h"
#include "competition/roundlists/poorten.h"

namespace club {

void RegistreerRondelijstDialogen(DialoogRegister& r)
{
    // The round and absence lists, and the pop-up of one member's rounds (Tag: the member number).
    r.Registreer(QStringLiteral("TUitslagenLijstForm"), StandaardFabriek<TUitslagenLijstForm>());
    r.Registreer(QStringLiteral("TAfweziglijstForm"), StandaardFabriek<TAfweziglijstForm>());
    r.Registreer(QStringLiteral("TAfgebrokenForm"), StandaardFabriek<TAfgebrokenForm>());
    r.Registreer(QStringLiteral("TGeenUitslagForm"), StandaardFabriek<TGeenUitslagForm>());
    r.Registreer(QStringLiteral("TRondegegevensForm"), StandaardFabriek<TRondegegevensForm>());
    // The announced absences open the participant editor, once that is registered, on their own selection.
    r.Registreer(QStringLiteral("TAfzeggingenLijstForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        auto f = std::make_unique<TAfzeggingenLijstForm>(c.programma, c.diensten, c.eigenaar);
        if (Heeft(c.diensten, participants::WijzigDeelnemer))
            f->ZetWijzigDeelnemer([c, form = f.get()](Lidnummer lid) {
                return Open(c.diensten, participants::WijzigDeelnemer, form, lid, form->Sel());
            });
        return f;
    });
    r.Registreer(roundlists::IntRondegegevens.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TIntRondegegevensForm>(c.programma, c.diensten, c.Tag, c.eigenaar, c.selectie);
    });
}

} // namespace club
