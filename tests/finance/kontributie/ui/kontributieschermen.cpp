// Pictures of the contributions' dialogs for the eye (not a test): a member's contribution and the two
// progress dialogs in both languages, written as PNG files to the folder given (default /tmp/screens).
#include "algemeenhulp.h"
#include "clubbouwer.h"

#include "finance/kontributie/ui/kontributieform.h"
#include "finance/kontributie/ui/voortgangforms.h"

#include "schermafdruk.h"

#include <QProgressBar>

using namespace club;
using namespace club::test;
using namespace club::financien;

// Each language gets its own program with one member, and each dialog lives in its own block, so
// it is gone before the next is built on the same data. Nothing is compared: the exit code is 0
// whatever the pictures show.
int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin while being constructed;
    // a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        p.Jaargegevens.KontributieSenioren = db::Currency::fromWhole(120);
        ClubBouwer(p.db, p.sel.HuidigJaar).speler(1, QStringLiteral("Anna"), QStringLiteral("van den Berg"), {.lidnr = 1});
        // Lidnummer 1 ties this row to the player made above and to the number the editor below is
        // opened on.
        p.db.insertRow(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), 1}, {QStringLiteral("Jaar"), p.sel.HuidigJaar},
                                                    {QStringLiteral("SoortKontributie"), 0},
                                                    {QStringLiteral("Kontributie"), QVariant::fromValue(db::Currency::fromWhole(120))}});
        // Keeps the second language from reusing the first one's picture names.
        const QString achter = taal == TaalNederlands ? QStringLiteral("-nl") : QStringLiteral("-en");
        {
            TWijzigFinSpelerForm f(p, o.d, 1);
            schermen.Bewaar(f, QStringLiteral("kontributie") + achter);
        }
        {
            TProlongerenForm f(p, o.d);
            // Progress set by hand: 4 on a range of 0 to 10 draws the bar 40% full.
            f.Balk->setRange(0, 10);
            f.Balk->setValue(4);
            schermen.Bewaar(f, QStringLiteral("prolongeren") + achter);
        }
        {
            TDCAdminForm f(p, o.d);
            schermen.Bewaar(f, QStringLiteral("dcadmin") + achter);
        }
    }
    return 0;
}
