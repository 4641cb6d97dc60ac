#include "financieomgeving.h"

#include "finance/engine/bedrag.h"
#include "finance/woorden/financiecodes.h"
#include "members/tabellen/soortenlid.h"

#include <algorithm>

namespace club::financien {

std::optional<db::Currency> FinancieOmgeving::LeesBedrag(QStringView tekst) const
{
    return financien::LeesBedrag(tekst, kern.formaat.DecimalSeparator, kern.formaat.ThousandSeparator);
}

QString FinancieOmgeving::Bedrag(db::Currency bedrag) const
{
    return BedragTekst(bedrag, kern.formaat.DecimalSeparator);
}

qint64 FinancieOmgeving::KontributieRekeningVan(SoortLid soortLid) const
{
    return financien::KontributieRekeningVan(jaar, soortLid);
}

QDate SeizoenBegin(const FinancieOmgeving& om)
{
    return QDate(om.Jaar(), std::clamp(om.kern.sel.BeginMaand, 1, 12), 1);
}

QDate SeizoenEinde(const FinancieOmgeving& om)
{
    return SeizoenBegin(om).addYears(1).addDays(-1);
}

QDate DagInSeizoen(const FinancieOmgeving& om)
{
    return std::clamp(om.kern.vandaag, SeizoenBegin(om), SeizoenEinde(om));
}

qint64 KontributieRekeningVan(const TJaargeg& jaar, SoortLid soortLid)
{
    qint64 r = 0;
    switch (KontributieRekeningVan(soortLid)) {
    case KontributieRekening::Senioren: r = jaar.RekeningSenioren; break;
    case KontributieRekening::Jeugd: r = jaar.RekeningJeugd; break;
    case KontributieRekening::Overige: r = jaar.RekeningOverige; break;
    case KontributieRekening::Geen: break;
    }
    return r > 0 ? r : 0;
}

} // namespace club::financien
