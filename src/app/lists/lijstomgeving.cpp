// The lists' context from the program state: the one place where the lists meet it.
#include "lijstomgeving.h"

#include "app/state/programma.h"

namespace club {

LijstOmgeving LijstOmgeving::Van(Programma& p)
{
    return LijstOmgeving{Omgeving::Van(p),     p.AlgemeneGegevens, p.Jaargegevens,
                         p.Competitiegegevens, p.Clubgegevens,     p.mappen.ProgrammaMap};
}

} // namespace club
