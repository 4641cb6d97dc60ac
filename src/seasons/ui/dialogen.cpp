// The dialogs of the seasons and the competition settings, registered under their class names.
#include "dialogen.h"

#include "seasons/ui/cyclusnaamform.h"
#include "seasons/ui/jaargegdlg.h"
#include "seasons/ui/jaarnieuwform.h"
#include "seasons/ui/kopieerjaarform.h"
#include "seasons/ui/seizoenkeuze.h"

#include "app/ui/kit/dialoogregister.h"
#include "seasons/poorten.h"

namespace club {

void RegistreerSeizoenDialogen(DialoogRegister& r)
{
    // Seasons: a new season (also offered at start when the current season is missing), switching
    // the season, deleting one, the default competition.
    r.Registreer(seizoenen::NieuwSeizoen.Klasse(), StandaardFabriek<TJaarnieuwForm>());
    r.Registreer(QStringLiteral("TVeranderJaarForm"), StandaardFabriek<TVeranderJaarForm>());
    r.Registreer(QStringLiteral("TJaarVerwijderForm"), StandaardFabriek<TJaarVerwijderForm>());
    r.Registreer(QStringLiteral("TVeranderGroepForm"), StandaardFabriek<TVeranderGroepForm>());
    // The season choice of the general settings' save.
    r.Registreer(seizoenen::KopieerJaar.Klasse(), StandaardFabriek<TKopieerJaarForm>());
    // The season settings and the cycle names of the competition shown there.
    r.Registreer(QStringLiteral("TPagesJaarGegDlg"), StandaardFabriek<TPagesJaarGegDlg>());
    r.Registreer(QStringLiteral("TCyclusnaamForm"), StandaardFabriek<TCyclusnaamForm>());
}

} // namespace club
