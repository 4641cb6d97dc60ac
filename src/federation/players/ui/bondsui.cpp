/*
 * Bundles the program's season and club team records with its general context.
 */
#include "bondsui.h"

#include "app/state/programma.h"

namespace club::bond {

BondsSpelersOmgeving BondsSpelersVan(Programma& p)
{
    return {Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens};
}

} // namespace club::bond
