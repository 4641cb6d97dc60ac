// The imports of the shipped texts and list layouts (app/texts/importeren.h) in the context of a core
// operation: its database, its user to tell a failure, its selection's language.
#pragma once

#include "app/texts/importeren.h"
#include "omgeving.h"

namespace club {

inline bool ImporteerTeksten(const Omgeving& kern, const QString& bestand, int VorigeTekstVersie, const Progress& voortgang = {})
{
    return ImporteerTeksten(kern.db, bestand, kern.sel.HuidigeTaal, VorigeTekstVersie, kern.ui, voortgang);
}

inline bool ImporteerLijsten(const Omgeving& kern, const QString& bestand, const Progress& voortgang = {})
{
    return ImporteerLijsten(kern.db, bestand, kern.sel.HuidigeTaal, kern.ui, voortgang);
}

} // namespace club
