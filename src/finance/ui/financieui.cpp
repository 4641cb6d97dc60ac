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
    const QChar decimaal = p.Formaatinstellingen.DecimalSeparator, duizendtal = p.Formaatinstellingen.ThousandSeparator;
    vak->setValidator(new BedragValidator(decimaal, duizendtal, vak));
    QObject::connect(vak, &QLineEdit::editingFinished, vak, [vak, decimaal, duizendtal] {
        const auto b = LeesBedrag(vak->text(), decimaal, duizendtal); // an amount, or none
        if (!b)
            return;
        const QString getoond = BedragTekst(*b, decimaal, true);
        if (getoond == vak->text())
            return;
        const bool gewijzigd = vak->isModified();
        vak->setText(getoond);
        vak->setModified(gewijzigd);
    });
}

QString TitelMetSeizoen(Programma& p, const QString& titel)
{
    return titel + QLatin1Char(' ') + p.Woord(5) + QLatin1Char(' ') + SeizoenTekst(p.sel.HuidigJaar, p.sel.BeginMaand);
}

} // namespace club::financien
