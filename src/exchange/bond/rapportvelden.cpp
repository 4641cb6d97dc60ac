// The tournament report's header fields.
#include "rapportvelden.h"

namespace club {

namespace bondsbestand {

Invoerregels RapportRegels(const BondsOmgeving& o)
{
    return RegelsVan(o.kern);
}

} // namespace bondsbestand

template <>
const FieldTable<bondsbestand::RapportInvoer>& fieldsOf<bondsbestand::RapportInvoer>()
{
    using bondsbestand::RapportInvoer;
    using bondsbestand::RapportVeldLengte;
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
    };
    return t;
}

} // namespace club
