#include "dialogen.h"

#include "app/ui/kit/dialoogregister.h"
#include "finance/debiteuren/ui/relatieforms.h"
#include "finance/poorten.h"

namespace club {

void RegistreerDebiteurenDialogen(DialoogRegister& r)
{
    using namespace debiteuren;
    // The debtors and the creditors of the season (main menu 5), a relation's bookings and the choice of
    // one of a debtor's documents (Tag = the relation).
    r.Registreer(QStringLiteral("TDebiteurenlijstForm"), StandaardFabriek<TDebiteurenlijstForm>());
    r.Registreer(QStringLiteral("TCrediteurenlijstForm"), StandaardFabriek<TCrediteurenlijstForm>());
    r.Registreer(financien::RelatieBoekingen.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TRelatiegegevensForm>(c.programma, c.diensten, c.Tag, c.eigenaar);
    });
    r.Registreer(financien::KiesBoekstuk.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TBoekingSelecterenForm>(c.programma, c.diensten, c.Tag, c.eigenaar);
    });
}

} // namespace club
