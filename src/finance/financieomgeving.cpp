#include "financieomgeving.h"

#include "finance/engine/bedrag.h"
#include "finance/woorden/financiecodes.h"
#include "tekst/plaatsen.h"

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

tekst::Bericht DialoogBericht(const Berichtenblok& blok, int nr, tekst::Plaats dialoog)
{
    return {IsGedeeld(blok) ? tekst::Woorden::plaats : dialoog, nr};
}

Invoerregels DialoogRegels(const Omgeving& kern, tekst::Plaats dialoog)
{
    return Invoerregels{kern.formaat, kern.vandaag,
                        [kern, dialoog](const Berichtenblok& b, int nr) { return kern.Bericht(DialoogBericht(b, nr, dialoog)); },
                        &kern.ui};
}

} // namespace club::financien
