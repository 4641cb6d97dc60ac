// Storing, deleting and copying the results of a round, and the round dates. Every operation
// checks its input before it writes, writes in one transaction and, when the database refuses,
// leaves the rows and the competition's settings as they were and tells the user why.
#pragma once

#include "uitslagrijen.h"

#include "competition/pairing/tabellen/indeling.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "uitslagomgeving.h"

#include "app/state/diensten.h"
#include "app/state/veldinvoer.h"

#include <QDate>
#include <optional>
#include <set>
#include <vector>

namespace club {

namespace resultaten {
constexpr int MaxOmschrijving = 30; // Rondedat.RondeOmschrijving
} // namespace resultaten

// ---- Round dates -----------------------------------------------------------------------------

struct RondeGegevens {
    QDate Datum;           // invalid: no date
    QString Omschrijving;
    bool Bestaat = false;  // a Rondedat row exists
};

// What the round dialogs edit of a round: its date and description, each box read by its field's
// rule (fieldsOf<RondeGegevens>).
using RondegegevensInvoer = VeldInvoer<RondeGegevens>;
// The boxes of `g`, the date in the program's format, nothing modified.
RondegegevensInvoer RondegegevensInvoerVan(const RondeGegevens& g, const FormatSettings& fs);

// The stored date and description of a round (Bestaat false without a row).
RondeGegevens LeesRondeGegevens(db::Database& db, int jaar, int groep, int ronde);
// The same in the season of the context's selection.
RondeGegevens LeesRondeGegevens(const Omgeving& kern, int groep, int ronde);
// What a new row of round `ronde` holds: the date of the round before plus seven days (today
// without that date), and the round word (tekst::Woorden::Ronde) with the round's number counted from
// `startRonde` (the first round of the cycle in a competition played per cycle).
RondeGegevens StandaardRondeGegevens(const UitslagOmgeving& o, int groep, int ronde, int startRonde = 1);
// Writes the date and description of a round, creating its row. False, writing nothing, with the
// user told, when the description is longer than its column.
bool SchrijfRondeGegevens(UitslagOmgeving& o, int groep, int ronde, const RondeGegevens& g);
// The rules of the round data dialog's boxes: each message its description names in the context's
// language, a refused date followed by the format it is typed in.
Invoerregels RondegegevensRegels(const Omgeving& kern);
// Stores the boxes `in` as the date and description of round `ronde` of competition `groep`: each box
// by its field's rule (RondegegevensRegels), then written as SchrijfRondeGegevens writes. False,
// writing nothing, with the user told, when a box is refused or the store failed.
bool SlaRondegegevensOp(UitslagOmgeving& o, int groep, int ronde, const RondegegevensInvoer& in);

// ---- Storing a round -----------------------------------------------------------------------------

struct RondeInvoer {
    int groep = 0;
    int ronde = 0;
    std::vector<UitslagRegel> regels;
    std::vector<int> leden;    // the members listed in the entry: their rows of the round are replaced
    RondeGegevens gegevens;    // date and description shown for the round
};

// Whether a knock-out round is complete: every game line has a result and every listed member
// stands on a line.
bool RondeCompleet(const RondeInvoer& invoer);

// Stores the round: checks every line first (every member of a line must exist in Leden, a member
// stands at most once per kind of line, the description fits), then in one transaction writes the
// no-result rows of paired rounds skipped since the last entered round, replaces the listed
// members' rows of the round by the rows of the lines, rewrites the round's pairing from the lines,
// stores the date and description, sets Speelt of a complete knock-out round, and raises the
// competition's last entered (and last paired) round. An empty list removes the listed members'
// rows and the round's pairing, and brings the last entered and last paired rounds back to the
// highest rounds that still have results and pairings.
// The competition is marked for recalculation; with `diensten` the recalculation runs.
// False, with the user told, when nothing was stored.
bool SlaRondeOp(UitslagOmgeving& o, const RondeInvoer& invoer, Diensten* diensten);

// The rounds storing `invoer` writes, first and last: the skipped paired rounds before it, when
// there are any, and the round itself.
std::pair<int, int> GeschrevenRonden(const TGroepgegRij& c, const RondeInvoer& invoer);

// The highest round of the competition with an entered result: HoogsteIngevoerdeRonde of the results' tables.
// The highest paired round of the competition: HoogsteIngedeeldeRonde of the pairing's tables.

// ---- The rows of a team's players ---------------------------------------------------------------------

// Replaces every row of members `leden` in round `ronde` of competition `groep` by `rijen`, with the
// round's date when given, in one transaction; the competition's last entered round rises to the
// round when rows were written and the competition is marked for recalculation. The teams' own rows
// are the results entry's. False, with the user told, when nothing was stored.
bool VervangSpelersRijen(UitslagOmgeving& o, int groep, int ronde, const std::vector<int>& leden,
                         const std::vector<RndUitslRij>& rijen, std::optional<QDate> datum = std::nullopt);

// ---- Deleting rounds -------------------------------------------------------------------------------

// Deletes the result rows of competition `groep` from round `vanaf` on, with `indelingen` the
// pairings and with `rondegegevens` the round dates too, in one transaction; then the last entered
// and last paired rounds follow the rows that remain (the context's round too, when `groep` is the
// context's competition) and the competition is marked for recalculation (run through `diensten`
// when given). False, with the user told, when it failed.
bool VerwijderRonden(UitslagOmgeving& o, int groep, int vanaf, bool indelingen, bool rondegegevens, Diensten* diensten);

// ---- Copying a round ---------------------------------------------------------------------------------

struct KopieerDoel {
    int groep = 0;
    int ronde = 0;
    QString datumTekst; // as typed, in the program's short date format; empty: no date
};

// Copies the stored rows of the lines of the context's round (sel.HuidigeGroep, sel.HuidigeRonde) into another
// competition or round of the season, for the members who play there: a game only with both its
// rows, never over another game; an external game or absence over anything but a game; neither a game nor
// an absence that the target round's pairing contradicts (a member paired there for another game or
// another absence, a game with its colours the other way round). Checks the
// target and the date first and writes in one transaction; tells the user how many entries were
// copied and names the first member who does not play in the target. Returns the number copied,
// or nullopt when nothing was written.
std::optional<int> KopieerRonde(UitslagOmgeving& o, const std::vector<UitslagRegel>& regels, const KopieerDoel& doel,
                                Diensten* diensten);

// The date and description of a round as its dialogs edit them; the messages are those of the
// round data dialog (tekst::WijzigRondegegevens): a date that is none, a description longer than its column.
template <>
const FieldTable<RondeGegevens>& fieldsOf<RondeGegevens>();

} // namespace club
