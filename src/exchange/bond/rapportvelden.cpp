// The tournament report's header fields.
#include "rapportvelden.h"

namespace club {

namespace bondsbestand {

Invoerregels RapportRegels(const BondsOmgeving& o)
{
    return Invoerregels{o.kern.formaat, o.kern.vandaag,
                        [kern = o.kern](const Berichtenblok& b, int nr) {
                            return kern.Bericht(tekst::Bericht{{b.hmnu, b.mnu, b.smnu, b.prog}, nr});
                        },
                        &o.kern.ui};
}

} // namespace bondsbestand

template <>
const FieldTable<bondsbestand::RapportInvoer>& fieldsOf<bondsbestand::RapportInvoer>()
{
    using bondsbestand::RapportInvoer;
    using bondsbestand::RapportVeldLengte;
    // The messages are the report dialog's.
    constexpr tekst::Plaats dialoog = tekst::ExportKNSBRating::plaats;
    // No table: the header goes into the report file, not into the database.
    static const FieldTable<RapportInvoer> t{
        QString(),
        {},
        {
            TM_FIELD(RapportInvoer, toernooi).text(RapportVeldLengte),
            TM_FIELD(RapportInvoer, vereniging).text(RapportVeldLengte),
            TM_FIELD(RapportInvoer, plaats).text(RapportVeldLengte),
            TM_FIELD(RapportInvoer, tempo).text(RapportVeldLengte),
            TM_FIELD(RapportInvoer, inzender).text(RapportVeldLengte),
            TM_FIELD(RapportInvoer, email).text(RapportVeldLengte),
        },
        {dialoog.Hmnu, dialoog.Mnu, dialoog.Smnu, dialoog.Prog},
    };
    return t;
}

} // namespace club
