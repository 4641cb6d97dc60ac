// The competition and cycle choice of the list dialogs.
#include "competitiekeuze.h"

#include "app/state/programma.h"
#include "app/ui/kit/competitiekeuze.h"
#include "competition/ronden.h"
#include "competition/standings/lijstnaam.h"

#include <QComboBox>
#include <algorithm>

namespace club {

void VulCompetitieKeuze(TCompetitieKeuze* keuze, const Programma& p, const Selectie& sel)
{
    keuze->Vul(p.Competitiegegevens, p.Jaargegevens.AantalGroepen, sel.HuidigeGroep);
}

void VulCyclusKeuze(QComboBox* keuze, const TGroepgegRij& groep)
{
    keuze->clear();
    // A competition with 0 cycles set still has its first one considered. Cycles that have not
    // begun are left out, so the box can stay empty, and a chosen cycle is read from the item's
    // text, not from its index.
    for (int cyclus = 1; cyclus <= std::max(1, groep.AantalCycli); ++cyclus)
        if (CyclusBegonnen(groep, cyclus))
            keuze->addItem(QString::number(cyclus));
}

std::optional<int> GekozenNummer(const QComboBox* keuze, int index, int tekens)
{
    bool ok = false;
    // With tekens 2 the text "12 Naam" gives 12. An index without an item gives an empty text,
    // which fails to convert and yields nullopt.
    const int nummer = keuze->itemText(index).left(tekens).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return nummer;
}

bool GeldigeCompetitie(Programma& p, const Selectie& sel, int groep, TCompetitieKeuze* keuze, const QString& bereik)
{
    const int n = p.Jaargegevens.AantalGroepen;
    if (groep >= 1 && groep <= n)
        return true;
    p.ui.message(MessageKind::Warning, bereik + QLatin1Char(' ') + QString::number(n));
    keuze->Kies(sel.HuidigeGroep);
    return false;
}

QString LijstNaam(Programma& p, const Selectie& sel, const TGroepgegRij& groep, bool* cyclusGenoemd)
{
    Omgeving kern = Omgeving::Van(p);
    // The name is worked out from the given selection by changing a local context; the program's
    // own selection stays as it was.
    kern.sel = sel;
    return LijstNaam(kern, groep, cyclusGenoemd);
}

} // namespace club
