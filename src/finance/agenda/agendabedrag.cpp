#include "agendabedrag.h"

#include "app/state/veldinvoer.h"

namespace club::agenda {

std::optional<db::Currency> LeesBedrag(QStringView tekst, QChar decimaal, QChar duizendtal, int decimalen)
{
    const QStringView t = tekst.trimmed();
    const qsizetype komma = t.indexOf(decimaal);
    if (komma >= 0 && t.size() - komma - 1 > decimalen)
        return std::nullopt;
    int geheel = 0;
    for (QChar c : komma < 0 ? t : t.left(komma))
        if (c.isDigit() && (geheel > 0 || c != QLatin1Char('0')))
            ++geheel;
    if (geheel > Decimaalveld{decimalen, true}.geheleCijfers())
        return std::nullopt;
    return financien::LeesBedrag(t, decimaal, duizendtal);
}

} // namespace club::agenda
