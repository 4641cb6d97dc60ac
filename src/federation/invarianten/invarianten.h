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
// (ClubteamZonderBondsteam), and its captain a person of the register (TeamleiderZonderPersoon; deleting a person
// leaves the club teams he led without one).
#pragma once

#include "app/state/invarianten.h"

namespace club::invariant {

Regels BondsRegels();

// What the external import refuses of a season's own rows, which its export therefore reads as a breach: a poule or
// club team numbered outside a season's entries, 1 to 20 (PouleBuitenSeizoen, ClubteamBuitenSeizoen; the season reads
// them by number up to those alone); a federation team of a poule the season holds no row of (TeamZonderPoule; the
// document carries the poules' rows, and an older version's database can hold teams of a poule and no row of it; taken
// out of the season rather than deleted, so that what hung on it is still told by its name), and a club team playing
// in such a poule (ClubteamZonderPoule, written playing in none yet); board results of a club team the season holds
// no row of (BordZonderClubteam, left out), and a federation player playing for one (BondsspelerZonderClubteam,
// written playing for none there). No rule of the stored data: a season keeps a team whose poule's row a file without
// it cleared, and the program reads a poule or club team without its row as a new one's settings.
Regels BondsDocumentRegels();

// Leaves out of season `jaar`, in an export's transaction (Invariant::uitvoer), the federation teams, team pairing
// rows, team results and board results an origin names as the external competition document names them
// ("Teamgegevens:TeamNummer=21001", "Teamindeling:TeamNummer=21001,Ronde=2", "Teamuitslagen:...",
// "Borduitslagen:Team=1,Ronde=2,Bord=3"): false when it names none of them.
bool BondsBronWeg(db::Database& db, int jaar, const QString& bron);

} // namespace club::invariant
