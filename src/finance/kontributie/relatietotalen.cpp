/*
 * Has HerbouwSeizoenTotalen make the season's totals again under the books' rules, commits, and
 * then tells which relation numbers had lines but no relation.
 */
#include "relatietotalen.h"

#include "finance/kontributie/kontributie.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "finance/tabellen/kontributie.h"
#include "platform/db/foutmelding.h"

#include <QStringList>

namespace club::financien {

namespace tb = tekst::DCAdmin;

std::optional<std::vector<int>> HerbouwTotalen(const FinancieOmgeving& om)
{
    BusyCursor bezig(om.kern.ui, BusyCursor::ClearsStatus);
    om.kern.ui.status(om.kern.Statustekst(tb::StatusBezig));
    const std::optional<std::vector<int>> weg = FoutMelding{om.kern.ui, om.Bericht(tb::Mislukt)}.Voer([&] {
        BoekenTransactie t(om.kern);
        std::vector<int> v;
        SchrijfBinnenRegels(t, om.kern, om.Jaar(), [&] { v = HerbouwSeizoenTotalen(t, om.Jaar()); });
        t.commit();
        return v;
    });
    // An empty list is a run without stray lines and tells nothing; no list is a failure
    // FoutMelding has told already. Numbers 12 and 15 are shown as "12, 15".
    if (weg && !weg->empty()) {
        QStringList nummers;
        for (int n : *weg)
            nummers << QString::number(n);
        om.kern.ui.message(MessageKind::Error, om.Bericht(tb::GeenRelatie).arg(nummers.join(QStringLiteral(", "))));
    }
    return weg;
}

} // namespace club::financien
