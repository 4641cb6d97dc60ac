// The federation teams' dialogs, registered under their class names.
#include "dialogen.h"

#include "app/ui/kit/dialoogregister.h"

namespace club {

void RegistreerBondsteamDialogen(DialoogRegister& r)
{
    (void)r;
}

} // namespace club
