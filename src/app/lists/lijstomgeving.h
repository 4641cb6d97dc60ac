// What the configurable lists read of the program: the core's context (database, texts, a copy of the
// selection, the edition, the formats, today) and the settings records a list looks at. Built once
// from the program state at the edge (LijstOmgeving::Van); the lists never see the state itself.
#pragma once

#include "app/records/algemeen.h"
#include "app/records/clubgeg.h"
#include "app/records/competitiecodes.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/state/omgeving.h"

#include <memory>

namespace club {

struct Programma;
namespace standings {
class RondeStand;
}

struct LijstOmgeving {
    Omgeving kern;
    const TAlgemeen& algemeen;          // the age of a senior; TLS for the upload
    const TJaargeg& jaar;               // who plays in the federation competition
    const TCompetitiegeg& competities;  // the competition a list shows (sel.HuidigeGroep)
    const TClubgeg& club;               // the club's short name in the page header
    QString programmaMap;               // the folder of the club's logo ("Clublogo.bmp"); empty: no logo
    // A team competition's lists show its teams, or its teams' players (the standings list turned to
    // them, the results of one match's boards).
    Rangschikking rangschikking = Rangschikking::Teams;
    // The standings of an earlier round or cycle, worked out in memory, that the lists of the
    // selection's round show in place of those stored; nullptr: none worked out yet (the readers work
    // them out where the round asks for them).
    std::shared_ptr<const standings::RondeStand> rondeStand;

    // The context of the program's current state, with a copy of its current selection.
    static LijstOmgeving Van(Programma& p);

    // A message or a word by its name (tekst/<file>.h), in the selection's language.
    QString Bericht(tekst::Bericht b) const { return kern.Bericht(b); }
};

} // namespace club
