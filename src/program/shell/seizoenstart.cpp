// The season the program starts in.
#include "seizoenstart.h"

#include "opstartteksten.h"
#include "seasons/poorten.h"
#include "seasons/seizoen.h"
#include "seasons/seizoenbeheer.h"
#include "versiecontrole.h"

#include <algorithm>
#include <vector>

namespace club {

SeizoenOmgeving SeizoenOmgevingVan(Programma& p)
{
    return SeizoenOmgeving{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens,
                           p.Poulegegevens, p.ClubTeamGegevens};
}

namespace {

// The season of a database read alone: the current one, else the newest stored before it, else the newest of all;
// nothing is made or rolled over. A database without any season cannot be shown: the user is told so.
bool InitJaarAlleenLezen(Programma& p, Diensten& d, const SeizoenOmgeving& o)
{
    if (InitJaarGegevens(o, p.sel, d))
        return true;
    const int huidig = p.sel.HuidigJaar;
    const std::vector<int> seizoenen = Seizoenen(p.db); // newest first
    const auto eerder = std::find_if(seizoenen.begin(), seizoenen.end(), [huidig](int jaar) { return jaar < huidig; });
    if (!seizoenen.empty()) {
        p.sel.HuidigJaar = eerder != seizoenen.end() ? *eerder : seizoenen.front();
        if (InitJaarGegevens(o, p.sel, d))
            return true;
    }
    p.sel.HuidigJaar = huidig;
    p.ui.message(MessageKind::Error, AlleenLezenGeweigerd(OpstartTekst::AlleenLezenGeenSeizoen, p.db.path(), OpstartTaal(p)));
    return false;
}

} // namespace

bool InitJaar(Programma& p, Diensten& d)
{
    const SeizoenOmgeving o = SeizoenOmgevingVan(p);
    if (p.db.isReadOnly())
        return InitJaarAlleenLezen(p, d, o);
    if (!InitJaarGegevens(o, p.sel, d)) {
        --p.sel.HuidigJaar;
        if (InitJaarGegevens(o, p.sel, d)) {
            p.ui.message(MessageKind::Warning, p.Bericht(tekst::Hoofdvenster::GeenSeizoenGegevens));
            Open(d, seizoenen::NieuwSeizoen, nullptr);
        }
        ++p.sel.HuidigJaar;
        if (InitJaarGegevens(o, p.sel, d))
            return true;
        QString reden;
        try {
            MaakEersteSeizoen(o.kern, p.sel.HuidigJaar);
            if (InitJaarGegevens(o, p.sel, d))
                return true;
        } catch (const db::DbError& e) {
            reden = e.message();
        }
        QString tekst = p.Bericht(tekst::Hoofdvenster::SeizoenOnleesbaar) + QLatin1Char(' ') + QString::number(p.sel.HuidigJaar);
        SaveErrorMsg(p, tekst);
        if (!reden.isEmpty())
            tekst += QLatin1Char('\n') + reden;
        p.ui.message(MessageKind::Warning, tekst);
        return false;
    }
    return true;
}

} // namespace club
