// The poule record.
#include "poulegeg.h"

#include "recordfields.h"

namespace club {

namespace {

const detail::EntryTable<TPoulegegRij, TPoulegeg::MaxPoules>& tabel()
{
    static const detail::EntryTable<TPoulegegRij, TPoulegeg::MaxPoules> t{
        QStringLiteral("Poulegeg"),
        QStringLiteral("Poule"),
        {
            TM_FIELD(TPoulegegRij, AantalTeamsInPoule),
            TM_FIELD(TPoulegegRij, AantalBordenPerTeam),
            TM_FIELD(TPoulegegRij, Klasse, 5),
            TM_FIELD(TPoulegegRij, LaatstIngevoerdeTeamRonde),
            TM_FIELD(TPoulegegRij, LaatstIngedeeldeTeamRonde),
            TM_FIELD(TPoulegegRij, Kleur1eBord),
        },
        {QStringLiteral("LaatstIngevoerdeTeamRonde"), QStringLiteral("LaatstIngedeeldeTeamRonde")},
    };
    return t;
}

} // namespace

bool TPoulegeg::Read(db::Database& db, const Selectie& sel, int AantalPoules)
{
    if (AantalPoules < 1 || AantalPoules > MaxPoules)
        return false;
    detail::readEntries(db, tabel(), sel.HuidigJaar, Gegevens, AantalPoules);
    return true;
}

bool TPoulegeg::Write(db::Database& db, const Selectie& sel, int AantalPoules, int Poule_nr) const
{
    return detail::writeEntries(db, tabel(), sel.HuidigJaar, Gegevens, AantalPoules, Poule_nr);
}

} // namespace club
