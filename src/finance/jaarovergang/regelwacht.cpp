#include "regelwacht.h"

namespace club::financien {

void SchrijfBinnenRegels(BoekenTransactie& t, const Omgeving& kern, int jaar, const std::function<void()>& schrijf)
{
    const std::vector<invariant::Schending> breuken = t.HoudRegels(jaar, schrijf);
    if (!breuken.empty())
        throw db::DbError(db::ErrorKind::Value, invariant::Melding(kern, breuken.front()));
}

} // namespace club::financien
