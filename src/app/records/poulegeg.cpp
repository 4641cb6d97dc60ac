// The poule record.
#include "poulegeg.h"

#include "recordfields.h"
#include "tekst/editors.h"
#include "tekst/seasons.h"

namespace club {

// A first poule holds eight teams of eight boards, the home team black on board 1. The season
// settings edit the poules' teams, boards, class and colour; a number there that does not read or
// that its column cannot hold is refused with the message of an invalid number, a class too long with
// that of a text too long.
template <>
const FieldTable<TPoulegegRij>& fieldsOf<TPoulegegRij>()
{
    static const FieldTable<TPoulegegRij> t = detail::withRefusals<TPoulegegRij>({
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
    }, tekst::JaarGeg::OngeldigGetal, tekst::JaarGeg::TeLang);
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

void TPoulegeg::LeesBovenAantal(db::Database& db, const Selectie& sel, int AantalPoules)
{
    detail::readEntriesAbove(db, sel.HuidigJaar, Gegevens, AantalPoules, [](int) { return NieuwePoule(); });
}

TPoulegegRij TPoulegeg::NieuwePoule()
{
    return initialEntry<TPoulegegRij>();
}

} // namespace club
