// The website's dialog, registered under its class name.
#include "dialogen.h"

#include "website/poorten.h"
#include "website/ui/websiteform.h"

#include "app/ui/kit/dialoogregister.h"

namespace club {

void RegistreerWebsiteDialogen(DialoogRegister& r)
{
    r.Registreer(website::MaakWebsite.Klasse(), StandaardFabriek<TWebsiteForm>());
}

} // namespace club
