// What the register's operations work on: the core's context (database, user, texts, a copy of the
// selection, edition, formats, today) and the settings records they read or change. The dialogs
// build it from the program's state (members/ui/ledenui.h).
#pragma once

#include "app/records/algemeen.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/state/omgeving.h"

namespace club {

struct LedenOmgeving {
    Omgeving kern;
    const TAlgemeen& algemeen;
    const TJaargeg& jaar;
    TCompetitiegeg& competities; // the recalculation marks are set here

    int AantalGroepen() const { return qBound(0, jaar.AantalGroepen, TCompetitiegeg::MaxGroepen); }
    // A message of the text table by its name (tekst/<file>.h), in the selection's language.
    QString Bericht(tekst::Bericht b) const { return kern.Bericht(b); }
};

} // namespace club
