// The books' dialogs, registered under their class names.
#include "dialogen.h"

#include "app/ui/kit/dialoogregister.h"

namespace club {

void RegistreerFinancieDialogen(DialoogRegister& r)
{
    (void)r;
}

} // namespace club
