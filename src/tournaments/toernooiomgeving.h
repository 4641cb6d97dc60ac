// What the tournaments' operations work on: the core's context (database, user, texts, a copy of the
// selection, edition, formats, today) and the settings records they read or change. The dialogs build
// it from the program's state (tournaments/ui/toernooiui.h).
#pragma once

#include "app/records/algemeen.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/state/omgeving.h"
#include "members/ledenomgeving.h"

namespace club::toernooien {

struct ToernooiOmgeving {
    Omgeving kern;
    const TAlgemeen& algemeen;
    const TJaargeg& jaar;
    TCompetitiegeg& competities; // the recalculation marks are set here

    int AantalGroepen() const { return qBound(0, jaar.AantalGroepen, TCompetitiegeg::MaxGroepen); }
    // The member register's context over the same records: a tournament player is entered in a
    // competition by the register's rules.
    LedenOmgeving Leden() const { return LedenOmgeving{kern, algemeen, jaar, competities}; }
};

} // namespace club::toernooien
