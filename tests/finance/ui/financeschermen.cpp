// Pictures of the books' dialogs for the eye (not a test): the lists and the document dialogs in both
// languages, written as PNG files to the folder given (default /tmp/screens).
#include "algemeenhulp.h"

#include "app/ui/kit/mycontrols.h"
#include "finance/ui/boekstukforms.h"
#include "finance/ui/dagboekforms.h"
#include "finance/ui/financieui.h"
#include "finance/ui/rekeningforms.h"

#include "schermafdruk.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using namespace club;
using namespace club::test;
using namespace club::financien;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        const QString achter = taal == TaalNederlands ? QStringLiteral("-nl") : QStringLiteral("-en");
        {
            TRekeningenlijstForm f(p, o.d);
            schermen.Bewaar(f, QStringLiteral("rekeningen") + achter);
            TRekeningWijzigenForm w(p, o.d, 1100, &f);
            schermen.Bewaar(w, QStringLiteral("rekeningwijzigen") + achter);
            // A refused key in the opening balance: the note by the box, over no other box or button.
            w.beginsaldoVak->setFocus();
            QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QApplication::sendEvent(w.beginsaldoVak, &x);
            schermen.Bewaar(w, QStringLiteral("rekeningwijzigen-weigering") + achter);
            TRekeningToevoegenForm t(p, o.d, &f);
            t.beginsaldoVak->setText(taal == TaalNederlands ? QStringLiteral("-1.000,00") : QStringLiteral("-1,000.00"));
            schermen.Bewaar(t, QStringLiteral("rekeningtoevoegen") + achter);
        }
        {
            TDagboeklijstForm f(p, o.d);
            schermen.Bewaar(f, QStringLiteral("dagboeken") + achter);
            TDagboekToevoegenForm t(p, o.d, &f);
            schermen.Bewaar(t, QStringLiteral("dagboektoevoegen") + achter);
        }
        {
            TBoekstukForm t(p, o.d, BoekstukSessie::Nieuw(FinancieOmgevingVan(p), 4));
            t.omschrijvingVak->setText(QStringLiteral("Afschrift 1"));
            t.eindbedragVak->setText(taal == TaalNederlands ? QStringLiteral("1.250,00") : QStringLiteral("1,250.00"));
            t.Sessie().regels.at(0).rekening = 8000;
            schermen.Bewaar(t, QStringLiteral("boekstuktoevoegen") + achter);
            // A key the line's amount refuses, told under the box.
            QTest::keyClicks(t.regelBedragVak, QStringLiteral("x"));
            schermen.Bewaar(t, QStringLiteral("boekstukweigering") + achter);
            t.Bewaar();
            TBoekstuklijstForm f(p, o.d, 4);
            schermen.Bewaar(f, QStringLiteral("boekstukken") + achter);
            o.ui.answers = {Answer::No};
        }
        {
            // A sales document: the total typed as "57,5" and left, the line following it.
            const QString komma(p.Formaatinstellingen.DecimalSeparator);
            TBoekstukForm t(p, o.d, BoekstukSessie::Nieuw(FinancieOmgevingVan(p), 2));
            t.show();
            t.activateWindow();
            QTest::qWaitForWindowActive(&t);
            t.omschrijvingVak->setText(QStringLiteral("Zaalhuur"));
            t.beginbedragVak->setFocus();
            QTest::keyClicks(t.beginbedragVak, QStringLiteral("57") + komma + QStringLiteral("5"));
            t.omschrijvingVak->setFocus();
            schermen.Bewaar(t, QStringLiteral("verkoopboekstuk") + achter);
            if (std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Bestaand(FinancieOmgevingVan(p), 4, 1)) {
                TBoekstukForm w(p, o.d, std::move(s));
                schermen.Bewaar(w, QStringLiteral("boekstukwijzigen") + achter);
            }
            o.ui.answers = {Answer::No};
            t.reject();
        }
    }
    return 0;
}
