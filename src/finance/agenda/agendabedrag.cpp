#include "agendabedrag.h"

#include "app/state/veldinvoer.h"

namespace club::agenda {

std::optional<db::Currency> LeesBedrag(QStringView tekst, QChar decimaal, QChar duizendtal, int decimalen)
{
    // The rule of every amount box: decimals beyond the box's are refused unless they are zeros, as the
    // box refuses them as they are typed.
    FormatSettings fs;
    fs.DecimalSeparator = decimaal;
    fs.ThousandSeparator = duizendtal;
    db::Currency bedrag;
    if (BeoordeelBedrag(tekst.trimmed(), Decimaalveld{decimalen, true}, fs, bedrag) != Decimaaloordeel::Genomen)
        return std::nullopt;
    return bedrag;
}

} // namespace club::agenda
