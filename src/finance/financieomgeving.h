// What the books' operations work on: the core's context (database, user, texts, a copy of the
// selection, edition, formats, today) and the season settings they read (the currency and the
// contribution accounts). The dialogs build it from the program's state (finance/ui/financieui.h).
#pragma once

#include "app/records/jaargeg.h"
#include "app/state/omgeving.h"
#include "app/state/veldinvoer.h"
#include "platform/db/currency.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace club::financien {

struct FinancieOmgeving {
    Omgeving kern;
    const TJaargeg& jaar;

    int Jaar() const { return kern.sel.HuidigJaar; }
    QString Bericht(tekst::Bericht b) const { return kern.Bericht(b); }
    // An amount as the user types it in the program's language ("12,50" in Dutch), exact.
    std::optional<db::Currency> LeesBedrag(QStringView tekst) const;
    // An amount as the books show it: two decimals in the program's language.
    QString Bedrag(db::Currency bedrag) const;
    // The season's contribution account for a member of kind `soortLid` (senior, youth, other); 0 when
    // the kind has none or the account is not set.
    qint64 ContributieRekening(int soortLid) const;
};

// The rules by which the editor at place `dialoog` takes its boxes into the fields of a description:
// the program's formats and today, told through the core's interface. A message of the description's
// block stands at the same number in the editor's own place (the add and the change dialog of a row
// hold theirs at the same numbers), one of the shared block as it stands (IsGedeeld).
Invoerregels DialoogRegels(const Omgeving& kern, tekst::Plaats dialoog);
// The message `nr` of a description's block `blok` as DialoogRegels finds it.
tekst::Bericht DialoogBericht(const Berichtenblok& blok, int nr, tekst::Plaats dialoog);
// The block of a description whose messages are those of the editor at place `dialoog`.
constexpr Berichtenblok BlokVan(tekst::Plaats dialoog)
{
    return {dialoog.Hmnu, dialoog.Mnu, dialoog.Smnu, dialoog.Prog};
}

} // namespace club::financien
