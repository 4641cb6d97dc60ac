// The competition and cycle choice of the list dialogs.
#include "competitiekeuze.h"

#include "app/state/programma.h"
#include "competition/ronden.h"

#include <QComboBox>
#include <algorithm>

namespace club {

void VulCompetitieKeuze(QComboBox* keuze, const Programma& p)
{
    keuze->clear();
    for (int g = 1; g <= p.Jaargegevens.AantalGroepen && decltype(p.Competitiegegevens.Gegevens)::inRange(g); ++g)
        keuze->addItem(QString::number(g).leftJustified(6) + p.Competitiegegevens.Gegevens[g].CompetitieNaam);
    keuze->setCurrentIndex(p.sel.HuidigeGroep - 1);
}

void VulCyclusKeuze(QComboBox* keuze, const TGroepgegRij& groep)
{
    keuze->clear();
    for (int cyclus = 1; cyclus <= std::max(1, groep.AantalCycli); ++cyclus)
        if (CyclusBegonnen(groep, cyclus))
            keuze->addItem(QString::number(cyclus));
}

std::optional<int> GekozenNummer(const QComboBox* keuze, int index, int tekens)
{
    bool ok = false;
    const int nummer = keuze->itemText(index).left(tekens).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return nummer;
}

bool GeldigeCompetitie(Programma& p, int groep, QComboBox* keuze, const QString& bereik)
{
    const int n = p.Jaargegevens.AantalGroepen;
    if (groep >= 1 && groep <= n)
        return true;
    p.ui.message(MessageKind::Warning, bereik + QLatin1Char(' ') + QString::number(n));
    keuze->setCurrentIndex(p.sel.HuidigeGroep - 1);
    return false;
}

QString LijstNaam(Programma& p, const TGroepgegRij& groep, bool* cyclusGenoemd)
{
    if (cyclusGenoemd)
        *cyclusGenoemd = false;
    if (groep.AantalCycli > 1 && groep.CompetitiePerCyclus) {
        const auto r = p.db.findRow(QStringLiteral("CyclusGeg"), {{QStringLiteral("Jaar"), p.sel.HuidigJaar},
                                                                  {QStringLiteral("Groep"), p.sel.HuidigeGroep},
                                                                  {QStringLiteral("Cyclus"), p.sel.HuidigeCyclus}});
        if (r && !r->getString(u"CyclusNaam").trimmed().isEmpty()) {
            if (cyclusGenoemd)
                *cyclusGenoemd = true;
            return r->getString(u"CyclusNaam");
        }
    }
    if (!groep.CompetitieNaam.isEmpty())
        return groep.CompetitieNaam;
    return p.Woord(7) + QLatin1Char(' ') + QString::number(p.sel.HuidigeGroep);
}

} // namespace club
