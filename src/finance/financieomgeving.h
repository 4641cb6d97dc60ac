// What the books' operations work on: the core's context (database, user, texts, a copy of the
// selection, edition, formats, today) and the season settings they read (the currency and the
// contribution accounts). The dialogs build it from the program's state (finance/ui/financieui.h).
#pragma once

#include "app/records/jaargeg.h"
#include "app/state/omgeving.h"
#include "app/state/veldinvoer.h"
#include "members/woorden/ledencodes.h"
#include "platform/db/currency.h"

#include <QDate>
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
    qint64 KontributieRekeningVan(SoortLid soortLid) const;
};

// The first day of the season (the first of its start month in its year) and its last (the day before
// the next season's first).
QDate SeizoenBegin(const FinancieOmgeving& om);
QDate SeizoenEinde(const FinancieOmgeving& om);
// The date a new document proposes: today while it lies within the season, else the season's day
// nearest to it (its first day before the season has begun, its last once it is over).
QDate DagInSeizoen(const FinancieOmgeving& om);

// The contribution account of season `jaar` for a member of kind `soortLid`, as SoortLidTabel names it;
// 0 when the kind has none or the account is not set.
qint64 KontributieRekeningVan(const TJaargeg& jaar, SoortLid soortLid);

} // namespace club::financien
