// The tournament report's header as its dialog edits it: the six texts of the report's first records,
// each described once (its length), and the rules by which the dialog's boxes take them.
#pragma once

#include "app/records/fields.h"
#include "app/state/veldinvoer.h"
#include "exchange/bond/bondsomgeving.h"
#include "exchange/bond/toernooirapportexport.h"

namespace club {

namespace bondsbestand {

// The report header's texts hold at most this many characters each.
inline constexpr int RapportVeldLengte = 80;

// The rules of the report dialog's boxes: the program's formats, the dialog's messages, the user told.
Invoerregels RapportRegels(const BondsOmgeving& o);

} // namespace bondsbestand

template <>
const FieldTable<bondsbestand::RapportInvoer>& fieldsOf<bondsbestand::RapportInvoer>();

} // namespace club
