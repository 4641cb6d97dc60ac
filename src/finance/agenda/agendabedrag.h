// Amounts in the agenda's boxes: read and shown by the books' rule (exact, never through floating
// point), and held to what an amount box takes.
#pragma once

#include "finance/engine/bedrag.h"

#include <optional>

namespace club::agenda {

using financien::BedragTekst;

// An amount as typed in an amount box, by the rule of every amount box (BeoordeelBedrag): the books'
// reading of it (finance/engine/bedrag.h), with at most `decimalen` decimals other than trailing zeros
// and no more integer digits than the box holds beside them (15 digits in all).
std::optional<db::Currency> LeesBedrag(QStringView tekst, QChar decimaal, QChar duizendtal, int decimalen = 2);

} // namespace club::agenda
