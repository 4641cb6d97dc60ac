/*
 * Builds the text keys under which an import notes the rows it writes, and turns the row names in
 * a breach back into a line of the file. An import stores a line per key through `Zet`, with keys
 * made by `Lid`, `Periode` or `Uitslag`. `Regel` splits a breach's names and looks each one up by
 * exact text, so a key must match the rules' spelling to be found. `OnmogelijkTekst` joins these
 * lines to the breach texts for one message.
 */
#include "exchange/bond/regelbronnen.h"

#include "app/state/omgeving.h"

#include <QStringList>
#include <algorithm>

namespace club::bondsbestand {

QString Regelbronnen::Lid(int lid)
{
    return QStringLiteral("Lid:%1").arg(lid);
}

QString Regelbronnen::Periode(int speler, const QDate& begin)
{
    return QStringLiteral("Periode:%1:%2").arg(speler).arg(begin.toString(Qt::ISODate));
}

QString Regelbronnen::Uitslag(int lid, int groep, int ronde, int soort)
{
    return QStringLiteral("Rondeuitslagen:Lidnummer=%1,Groep=%2,Ronde=%3,WedstrijdType=%4").arg(lid).arg(groep).arg(ronde).arg(soort);
}

int Regelbronnen::Regel(const QString& bron) const
{
    // Zero stands for "no line known", so a noted line has to be 1 or higher to be shown.
    int regel = 0;
    // A result's name holds its key columns after "=" and separates them with ","; the names of members
    // and periods are separated by "," themselves.
    for (const QString& deel : bron.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList namen = deel.contains(QLatin1Char('=')) ? QStringList{deel} : deel.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& naam : namen)
            regel = std::max(regel, regels_.value(naam.trimmed(), 0));
    }
    return regel;
}

QString OnmogelijkTekst(const Omgeving& o, tekst::Bericht onmogelijk, tekst::Bericht regel, const std::vector<invariant::Schending>& nieuw,
                        const Regelbronnen& bronnen)
{
    constexpr size_t Getoond = 3;
    QStringList regels;
    for (size_t i = 0; i < nieuw.size() && i < Getoond; ++i) {
        QString t = invariant::Melding(o, nieuw[i]);
        if (const int r = bronnen.Regel(nieuw[i].bron); r > 0)
            t += QLatin1Char(' ') + o.Bericht(regel).arg(r);
        regels << t;
    }
    // With 5 breaches, three are written out and "(+2)" follows.
    if (nieuw.size() > Getoond)
        regels << QStringLiteral("(+%1)").arg(nieuw.size() - Getoond);
    return o.Bericht(onmogelijk).arg(regels.join(QLatin1Char('\n')));
}

} // namespace club::bondsbestand
