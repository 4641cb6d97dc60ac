// Pictures of the member and financial exchange dialogs in both languages, to look at (not a test).
#include "algemeenhulp.h"

#include "exchange/financieel/ui/financieeldialogen.h"
#include "clubbouwer.h"
#include "exchange/members/ui/koppelledenform.h"
#include "exchange/members/ui/ledenuitwisselingforms.h"
#include "schermafdruk.h"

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
        TExportLedenForm uit(*o.p, o.d);
        schermen.Bewaar(uit, QStringLiteral("ExportLeden_") + t);
        TImportLedenForm in(*o.p, o.d);
        schermen.Bewaar(in, QStringLiteral("ImportLeden_") + t);
        TExportFinancieelForm finUit(*o.p, o.d);
        schermen.Bewaar(finUit, QStringLiteral("ExportFinancieel_") + t);
        TImportFinancieelForm finIn(*o.p, o.d);
        schermen.Bewaar(finIn, QStringLiteral("ImportFinancieel_") + t);
        ClubBouwer b(o.p->db, o.p->sel.HuidigJaar);
        NieuwePersoon karel{-5, QStringLiteral("Karel-Jan"), QStringLiteral("Voorlopig")};
        karel.voorvoegsel = QStringLiteral("van der");
        b.persoon(karel).lid(NieuwLid{-1, -5});
        b.persoon({-6, QStringLiteral("\u00c9mile"), QStringLiteral("\u00d6zt\u00fcrk")}).lid(NieuwLid{-2, -6});
        b.speler(10, QStringLiteral("Eva"), QStringLiteral("Eerste")).speler(11, QStringLiteral("Tom"), QStringLiteral("Tweede"));
        TKoppelLedenForm koppel(*o.p, o.d, o.p->sel.HuidigJaar, {10, 11});
        schermen.Bewaar(koppel, QStringLiteral("KoppelLeden_") + t);
    }
    return 0;
}
