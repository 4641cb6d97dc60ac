// The dialogs of the list layouts, registered under their class names.
#include "dialogen.h"

#include "app/ui/lists/lijstindelingform.h"

#include "app/ui/kit/dialoogregister.h"

namespace club {

void RegistreerLijstDialogen(DialoogRegister& r)
{
    // The application's own list-layout editor; its Tag tells the main menu whose lists it shows.
    r.Registreer(QStringLiteral("TLijstenindelingForm"), [](const DialoogContext& c) {
        return MaakLijstenindelingForm(c.programma, c.diensten, c.eigenaar, c.Tag);
    });
}

} // namespace club
