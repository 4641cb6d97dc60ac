// The books' dialogs, registered under their class names.
#include "dialogen.h"

#include "app/ui/kit/dialoogregister.h"
#include "finance/poorten.h"
#include "finance/ui/boekstukforms.h"
#include "finance/ui/dagboekforms.h"
#include "finance/ui/rekeningforms.h"

namespace club {

void RegistreerFinancieDialogen(DialoogRegister& r)
{
    using namespace financien;
    // The ledger accounts and day books of the season, and the documents of a day book (an item of the
    // booking menu, Tag = the day book).
    r.Registreer(QStringLiteral("TRekeningenlijstForm"), StandaardFabriek<TRekeningenlijstForm>());
    r.Registreer(QStringLiteral("TDagboeklijstForm"), StandaardFabriek<TDagboeklijstForm>());
    r.Registreer(Boekstukken.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TBoekstuklijstForm>(c.programma, c.diensten, c.Tag, c.eigenaar);
    });
}

} // namespace club
