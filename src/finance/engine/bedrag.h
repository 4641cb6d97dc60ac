// The books' amounts: the one reading and showing of an amount (platform/bedrag.h), by the books' names.
#pragma once

#include "platform/bedrag.h"

namespace club::financien {

using club::Absoluut;
using club::BedragTekst;
using club::BeginVanBedrag;
using club::LeesBedrag;
using club::OpCenten;
using club::ScheeltCent;

} // namespace club::financien
