// The competition chooser.
#include "competitiekeuze.h"

#include "app/records/competitiegeg.h"

#include <algorithm>

namespace club {

// Fills a choice list with competitions and translates between lines and numbers through the item
// data. Groep and Kies find nothing until Vul has run; a user's choice passes through Groep before
// Gekozen is emitted.
QString CompetitieRegel(int groep, const QString& naam)
{
    return QString::number(groep).leftJustified(6, QLatin1Char(' ')) + naam;
}

TCompetitieKeuze::TCompetitieKeuze(QWidget* parent) : TMyComboBox(parent)
{
    connect(this, &TMyComboBox::AnderGekozen, this, [this](int index) {
        if (const std::optional<int> g = Groep(index))
            emit Gekozen(*g);
    });
}

void TCompetitieKeuze::Vul(const TCompetitiegeg& comps, int aantal, int groep, const QString& alle)
{
    clear();
    if (!alle.isEmpty())
        addItem(CompetitieRegel(0, alle), 0);
    for (int g = 1; g <= std::min(aantal, TCompetitiegeg::MaxGroepen); ++g)
        addItem(CompetitieRegel(g, comps.Gegevens[g].CompetitieNaam), g);
    // A `groep` without a line gives -1: no line is current and Groep() returns nullopt.
    setCurrentIndex(findData(groep));
}

std::optional<int> TCompetitieKeuze::Groep(int index) const
{
    const int i = index < 0 ? currentIndex() : index;
    if (i < 0 || i >= count())
        return std::nullopt;
    bool ok = false;
    // A failed toInt gives 0, which is also the number of the `alle` line; `ok` keeps the two
    // apart.
    const int g = itemData(i).toInt(&ok);
    return ok ? std::optional<int>(g) : std::nullopt;
}

bool TCompetitieKeuze::Kies(int groep)
{
    const int i = findData(groep);
    if (i < 0)
        return false;
    setCurrentIndex(i);
    return true;
}

} // namespace club

#include "moc_competitiekeuze.cpp"
