// What the dialogs of forbidden pairings and announced absences show: the candidates of a member's
// forbidden pairings, the season's forbidden pairs with their names, and a member's rounds with the
// reasons he may announce. Reading only; the stores are in registraties.h.
#pragma once

#include "app/records/competitiecodes.h"
#include "app/records/competitiegeg.h"
#include "app/state/omgeving.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <vector>

namespace club::pairing {

// The name of a member as a dialog shows it whole: first name, prefix and surname, or the team's name.
// Empty when the member, person or team is not found.
QString LidNaam(db::Database& db, int lid, bool teams);

// One member that a member may be forbidden to meet.
struct Kandidaat {
    int lid = 0;
    QString tekst; // first name, prefix and the first 16 characters of the surname; or the team's name
    bool aangevinkt = false;
};

// The other participants of the competition who play internally, by name (teams by team name), ticked
// when the pair is stored. A club competition offers club members, an open tournament every kind of
// member; a team competition its teams.
std::vector<Kandidaat> LeesVerbodenKandidaten(db::Database& db, int jaar, int groep, const TGroepgegRij& comp, int lid);

// One forbidden pair of the overview, held once (the row marked Eerste).
struct VerbodenPaarRij {
    int groep = 0;
    int lid = 0;
    int tegenstander = 0;
    QString speler;      // first name and prefix cut and padded to BreedteVoornaam + 1, then the surname
    QString tegenspeler; // alike; a team's name in a team competition
    // The parts the print sets in columns of their own: first name and prefix (empty for a team), surname
    // or team name.
    QString spelerVoornaam, spelerNaam, tegenVoornaam, tegenNaam;
};

// The forbidden pairs of the season of `kern`'s selection (groep 0: of every competition), by competition
// and then by the player's surname (or team name). Pairs whose player is not a person (or, with `teams`,
// not a team) are left out. A missing opponent leaves his cell empty.
std::vector<VerbodenPaarRij> LeesVerbodenOverzicht(const Omgeving& kern, int groep, bool teams, int BreedteVoornaam);

// The name of cycle `cyclus` of the competition in the season of `kern`'s selection; empty when it has
// none.
QString CyclusNaam(const Omgeving& kern, int groep, int cyclus);

// A round a member can announce his absence for, with the stored reason code (0: none).
struct AfwRonde {
    int ronde = 0;
    QDate datum; // invalid when the round has no dated row
    int code = 0;
};
// The rounds after the last entered one up to the competition's number of rounds.
std::vector<AfwRonde> LeesAfwRondenScherm(db::Database& db, int jaar, int groep, const TGroepgegRij& comp, int lid);

// An absence reason a member can announce: its code and description.
struct AfwRedenKeuze {
    int code = 0;
    QString tekst;
};
// The four standard reasons (their words given), then in a Swiss or Alkmaar competition the
// competition's own reasons below 10000 as 10 + their number.
std::vector<AfwRedenKeuze> AfwRedenKeuzes(db::Database& db, int jaar, int groep, const TGroepgegRij& comp,
                                          const std::vector<QString>& standaard);

} // namespace club::pairing
