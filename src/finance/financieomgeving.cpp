#include "financieomgeving.h"

#include "finance/engine/bedrag.h"
#include "finance/woorden/financiecodes.h"

namespace club::financien {

std::optional<db::Currency> FinancieOmgeving::LeesBedrag(QStringView tekst) const
{
    return financien::LeesBedrag(tekst, kern.formaat.DecimalSeparator, kern.formaat.ThousandSeparator);
}

QString FinancieOmgeving::Bedrag(db::Currency bedrag) const
{
    return BedragTekst(bedrag, kern.formaat.DecimalSeparator);
}

qint64 FinancieOmgeving::ContributieRekening(int soortLid) const
{
    qint64 r = 0;
    if (soortLid == int(SoortLid::Senior))
        r = jaar.RekeningSenioren;
    else if (soortLid == int(SoortLid::Jeugd))
        r = jaar.RekeningJeugd;
    else if (soortLid == int(SoortLid::Overig))
        r = jaar.RekeningOverige;
    return r > 0 ? r : 0;
}

} // namespace club::financien
