// The season the program starts in.
#include "seizoenstart.h"

#include "seasons/poorten.h"
#include "seasons/seizoen.h"
#include "versiecontrole.h"

namespace club {

SeizoenOmgeving SeizoenOmgevingVan(Programma& p)
{
    return SeizoenOmgeving{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens,
                           p.Poulegegevens, p.ClubTeamGegevens};
}

bool InitJaar(Programma& p, Diensten& d)
{
    const SeizoenOmgeving o = SeizoenOmgevingVan(p);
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
