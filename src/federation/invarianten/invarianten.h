// What the stored data of the federation competition: club teams, matches, board results may never hold.
// The team pairing: a match between two teams of the row's poule (IndelingBuitenPoule), never a team against
// itself (IndelingTegenZichzelf), one match per team per round (IndelingTweemaal), in a round the poule plays
// (IndelingBuitenRonden). The team results: the same for a result (UitslagBuitenPoule, UitslagTegenZichzelf,
// UitslagBuitenRonden); each match as two rows that name each other (UitslagZonderTegenpartij), one home and one
// away, of one poule, date and state (WedstrijdKantenOneens), whose scores mirror each other and follow from the
// board points (TeamScoreOneens: no match both teams won, none won without the most board points), and board
// points from 0 to the poule's boards times what a board gives at most (TeVeelBordpunten). The board results: one
// board per player per match (BordTweemaal), the colour white or black (BordKleur), a round the club team's poule
// plays (BordBuitenRonden). The club teams: the federation team a club team plays as is one of the season
// (ClubteamZonderBondsteam).
#pragma once

#include "app/state/invarianten.h"

namespace club::invariant {

Regels BondsRegels();

// Leaves out of season `jaar`, in an export's transaction (Invariant::uitvoer), the team pairing rows, team results
// and board results an origin names as the external competition document names them ("Teamindeling:TeamNummer=
// 21001,Ronde=2", "Teamuitslagen:...", "Borduitslagen:Team=1,Ronde=2,Bord=3"): false when it names none of them.
bool BondsBronWeg(db::Database& db, int jaar, const QString& bron);

} // namespace club::invariant
