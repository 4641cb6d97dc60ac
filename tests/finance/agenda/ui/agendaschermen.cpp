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
        {
            agenda::TBetalingsagendaForm leeg(*o.p, o.d);
            leeg.rekeningKeuze->setCurrentIndex(1);
            leeg.KiesRekening(1);
            leeg.resize(820, 760);
            schermen.Bewaar(leeg, QStringLiteral("BetalingsagendaLeeg_") + t);
        }
        VulAgenda(*o.p);
        agenda::TBetalingsagendaForm f(*o.p, o.d);
        f.rekeningKeuze->setCurrentIndex(1);
        f.KiesRekening(1);
        f.resize(820, 760);
        schermen.Bewaar(f, QStringLiteral("Betalingsagenda_") + t);
        {
            // A bank statement of two lines: each line on a row of its own.
            AlgemeenOmgeving s(taal);
            VulAfschrift(*s.p);
            agenda::TBetalingsagendaForm a(*s.p, s.d);
            a.rekeningKeuze->setCurrentIndex(1);
            a.KiesRekening(1);
            a.resize(820, 760);
            schermen.Bewaar(a, QStringLiteral("BetalingsagendaAfschrift_") + t);
        }
        agenda::TBetalingsagendaToevoegenForm toevoegen(*o.p, o.d, AgendaBank);
        schermen.Bewaar(toevoegen, QStringLiteral("TransactieToevoegen_") + t);
        agenda::TBetalingsagendaWijzigenForm wijzigen(*o.p, o.d, 1);
        schermen.Bewaar(wijzigen, QStringLiteral("TransactieWijzigen_") + t);
    }
    return 0;
}
