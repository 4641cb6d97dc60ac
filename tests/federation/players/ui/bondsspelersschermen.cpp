// Pictures of the federation players' dialogs in both languages, to look at (not a test).
#include "bondsclub.h"

#include "federation/players/ui/borduitslagenform.h"
#include "federation/players/ui/externeteamsform.h"
#include "federation/players/ui/kopieerform.h"
#include "federation/players/ui/spelergegevensform.h"
#include "federation/players/herberekenen.h"
#include "federation/players/ui/bondsui.h"
#include "app/ui/kit/mycontrols.h"
#include "schermafdruk.h"

#include <QLineEdit>

#include <QApplication>

using namespace club;
using namespace club::test;

// Builds a fresh program with the sample federation season for each language, recalculates its
// players, then sets up the dialogs and saves them one by one. The dialogs of one language share
// one Programma, so a setting changed for one picture must be put back before the next. Nothing is
// compared: it returns 0 whatever the pictures look like.
int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin on construction; a platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        MaakBondsclub(p);
        bond::HerberekenBondsspelers(bond::BondsSpelersVan(p));
        const QString t = taal == TaalNederlands ? QStringLiteral("nl") : QStringLiteral("en");
        TExtSpelersUitslagenForm invoer(p, o.d);
        invoer.Selecteer();
        invoer.ZetUitslag(bond::BordResultaat::Remise);
        // A rating of four digits on board 2; board 3 is chosen with three digits typed.
        invoer.borden->setCurrentItem(invoer.borden->topLevelItem(1));
        invoer.rating->setText(QStringLiteral("1750"));
        // setText does not emit textEdited, as typing would, so the signal is sent by hand to let
        // the dialog handle the rating.
        emit invoer.rating->textEdited(invoer.rating->text());
        invoer.rating->setText(QStringLiteral("180"));
        emit invoer.rating->textEdited(invoer.rating->text());
        schermen.Bewaar(invoer, QStringLiteral("Borduitslagen_") + t);
        {
            // The draughts edition with half points: the results in the program's decimal separator.
            p.SoortApplicatie = TProgramma::Dammen;
            TExtSpelersUitslagenForm dam(p, o.d);
            dam.ZetUitslag(bond::BordResultaat::Remise);
            dam.ZetUitslag(bond::BordResultaat::Winst);
            schermen.Bewaar(dam, QStringLiteral("Borduitslagen_dammen_") + t);
            dam.done(QDialog::Rejected);
            // Back to chess, or the dialogs below would be pictured in the draughts edition.
            p.SoortApplicatie = TProgramma::Schaken;
        }
        // Member 3 has the name with markup characters and is the one registered for team 2.
        TWijzigExtSpelerForm teams(p, o.d, nullptr, 3);
        schermen.Bewaar(teams, QStringLiteral("ExterneTeams_") + t);
        TBord2CompetitieRondeForm kopie(p, o.d, nullptr, 1, 1);
        schermen.Bewaar(kopie, QStringLiteral("BordNaarRonde_") + t);
        TExtSpelergegevensForm gegevens(p, o.d, nullptr, 3);
        schermen.Bewaar(gegevens, QStringLiteral("Spelergegevens_") + t);
    }
    return 0;
}
