// The pairing program's document taken into one empty competition of the season: its settings, its
// players as persons, members and participants, its team and board values and every result. The file is
// read whole first (engine/keizerbestand.h); then everything is written in one transaction, held to the
// rules of what the season may never hold before its commit, so a damaged file, a file that would bring a
// breach (a game of a player against himself, a player twice in one round, a result beyond the
// competition's rounds) or a failure changes nothing.
#pragma once

#include "exchange/bond/bondsomgeving.h"
#include "exchange/bond/engine/keizerbestand.h"
#include "exchange/invarianten/seizoensregels.h"

#include <QByteArray>
#include <optional>

namespace club::bondsbestand {

struct KeizerImportUitkomst {
    int nieuwePersonen = 0; // persons the register did not know by name
    int spelers = 0;
};

// Reads file `bestand` (its bytes) into competition `groep`. Refused (told) when the competition has
// participants, when the file cannot be read or sets a number that no dialog of the program stores (a setting
// outside its field's range or one the season settings' save would not keep, a person's rating or a
// participant's number beyond its field: the message names line and field) or when the season would
// break one of `regels` (the message names the breaches and the lines of the records that wrote them);
// nullopt then and after a database failure. A person is found by his whole name (first name, prefix and surname as the export
// writes it), by its letters as names are looked up (NameFold: capitals, accents, blanks and marks aside), and
// created only when none has it; a new person alone gets a membership period from today.
// The competition becomes a Keizer competition marked for recalculation.
std::optional<KeizerImportUitkomst> ImporteerKeizer(BondsOmgeving& o, int groep, const QByteArray& bestand,
                                                     const invariant::Regels& regels = invariant::SeizoensRegels());

} // namespace club::bondsbestand
