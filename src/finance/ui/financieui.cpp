#include "financieui.h"

#include "finance/engine/bedrag.h"
#include "platform/utils.h"

#include <QLineEdit>

namespace club::financien {

QValidator::State BedragValidator::validate(QString& tekst, int&) const
{
    if (LeesBedrag(tekst, decimaal_, duizendtal_))
        return Acceptable;
    return BeginVanBedrag(tekst, decimaal_, duizendtal_) ? Intermediate : Invalid;
}

void BeperkTotBedrag(QLineEdit* vak, const Programma& p)
{
    vak->setValidator(new BedragValidator(p.Formaatinstellingen.DecimalSeparator, p.Formaatinstellingen.ThousandSeparator, vak));
}

QString TitelMetSeizoen(Programma& p, const QString& titel)
{
    return titel + QLatin1Char(' ') + p.Woord(5) + QLatin1Char(' ') + SeizoenTekst(p.sel.HuidigJaar, p.sel.BeginMaand);
}

} // namespace club::financien
