// The poule record.
#include "poulegeg.h"

#include "recordfields.h"

namespace club {

// A first poule holds eight teams of eight boards, the home team black on board 1.
template <>
const FieldTable<TPoulegegRij>& fieldsOf<TPoulegegRij>()
{
    static const FieldTable<TPoulegegRij> t{
        QStringLiteral("Poulegeg"),
        {QStringLiteral("Jaar"), QStringLiteral("Poule")},
        {
            TM_FIELD(TPoulegegRij, AantalTeamsInPoule).initially(8),
            TM_FIELD(TPoulegegRij, AantalBordenPerTeam).initially(8),
            TM_FIELD(TPoulegegRij, Klasse).text(5).initially(QStringLiteral("")),
            TM_FIELD(TPoulegegRij, LaatstIngevoerdeTeamRonde).startsAtZero().initially(0),
            TM_FIELD(TPoulegegRij, LaatstIngedeeldeTeamRonde).startsAtZero().initially(0),
            TM_FIELD(TPoulegegRij, Kleur1eBord).choice().within(0, 1).initially(1),
        },
    };
    return t;
}

bool TPoulegeg::Read(db::Database& db, const Selectie& sel, int AantalPoules)
{
    if (AantalPoules < 1 || AantalPoules > MaxPoules)
        return false;
    detail::readEntries(db, sel.HuidigJaar, Gegevens, AantalPoules);
    return true;
}

bool TPoulegeg::Write(db::Database& db, const Selectie& sel, int AantalPoules, int Poule_nr) const
{
    return detail::writeEntries(db, sel.HuidigJaar, Gegevens, AantalPoules, Poule_nr);
}

} // namespace club
