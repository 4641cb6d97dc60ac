// Amounts as the user types and reads them, converted without floating point: a typed text becomes
// ten-thousandths directly, and an amount is shown with two decimals. In the formats (Qt Core only), so
// that the books' engine and every editor's amount box read an amount by this one rule.
#pragma once

#include "platform/db/currency.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

namespace club {

// An amount as typed: blanks, an optional "+" or "-", the integer digits (plain, or grouped in threes
// by `duizendtal` after a first group of one to three), optionally `decimaal` and decimals, blanks.
// A decimal beyond the fourth that is not 0 cannot be stored as typed and is refused, as is an empty
// text, any other text and an amount beyond a hundred thousand billion.
std::optional<db::Currency> LeesBedrag(QStringView tekst, QChar decimaal, QChar duizendtal);

// Whether `tekst` can still become an amount by typing on (an empty text, "-", "12," ...).
bool BeginVanBedrag(QStringView tekst, QChar decimaal, QChar duizendtal);

// The amount with two decimals (rounded a half away from zero), `decimaal` as separator, no thousands
// separators and no minus sign before a value that rounds to zero: "1234,50", "-0,25".
// With `exact` an amount that has decimals beyond the cents shows them (up to four): "0,1234".
QString BedragTekst(db::Currency bedrag, QChar decimaal, bool exact = false);

// The amount rounded to whole cents, a half away from zero.
db::Currency OpCenten(db::Currency bedrag);

// Whether two amounts differ by a cent or more (the books' own rule: |A - B| >= 0.01).
constexpr bool ScheeltCent(db::Currency a, db::Currency b)
{
    const auto d = a.units - b.units;
    return (d < 0 ? -d : d) >= db::Currency::Scale / 100;
}

// The amount without its sign.
constexpr db::Currency Absoluut(db::Currency a) { return a.units < 0 ? db::Currency::fromUnits(-a.units) : a; }

} // namespace club
