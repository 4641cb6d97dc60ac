// What the register's dialogs share: the core's environment from the program state.
#pragma once

#include "app/state/programma.h"
#include "members/ledenomgeving.h"

namespace club {

inline LedenOmgeving Omgeving(Programma& p)
{
    return LedenOmgeving{p.db,
                         p.sel,
                         p.AlgemeneGegevens,
                         p.Jaargegevens,
                         p.Competitiegegevens,
                         p.SoortApplicatie == TProgramma::Dammen,
                         p.ui,
                         [&p](int h, int m, int s, int pr, int nr) { return p.Bericht(h, m, s, pr, nr); },
                         p.Formaatinstellingen,
                         p.Vandaag};
}

} // namespace club
