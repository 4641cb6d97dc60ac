// Pictures of the payment agenda (with its balance chart) and its two dialogs in both languages, to
// look at (not a test).
#include "agendahulp.h"
#include "schermafdruk.h"

#include "finance/agenda/ui/betalingsagendaform.h"
#include "finance/agenda/ui/transactieform.h"
#include "app/ui/kit/mycontrols.h"

#include <QApplication>

using namespace club;
using namespace club::test;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        const QString t = taal == TaalNederlands ? QStringLiteral("nl") : QStringLiteral("en");
        // The agenda of the first bank account of `a`'s club, drawn as `naam`.
        const auto teken = [&](AlgemeenOmgeving& a, const QString& naam) {
            agenda::TBetalingsagendaForm f(*a.p, a.d);
            f.rekeningKeuze->setCurrentIndex(1);
            f.KiesRekening(1);
            f.resize(820, 760);
            schermen.Bewaar(f, naam + t);
        };
        teken(o, QStringLiteral("BetalingsagendaLeeg_"));
        VulAgenda(*o.p);
        teken(o, QStringLiteral("Betalingsagenda_"));
        {
            // A bank statement of two lines: each line on a row of its own.
            AlgemeenOmgeving s(taal);
            VulAfschrift(*s.p);
            teken(s, QStringLiteral("BetalingsagendaAfschrift_"));
        }
        agenda::TBetalingsagendaToevoegenForm toevoegen(*o.p, o.d, AgendaBank);
        schermen.Bewaar(toevoegen, QStringLiteral("TransactieToevoegen_") + t);
        agenda::TBetalingsagendaWijzigenForm wijzigen(*o.p, o.d, 1);
        schermen.Bewaar(wijzigen, QStringLiteral("TransactieWijzigen_") + t);
    }
    return 0;
}
