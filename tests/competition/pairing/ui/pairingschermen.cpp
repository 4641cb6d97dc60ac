// Pictures of the pairing dialog for the eye, not a test: a Keizer round of 40 members with a few
// absences and a game paired by hand, in both languages. bin/pairing_screens [folder], default /tmp/screens.
#include "app/records/competitiecodes.h"
#include "competition/pairing/ui/indelenform.h"
#include "competition/pairing/ui/indopdatumform.h"
#include "clubbouwer.h"
#include "indelinghulp.h"
#include "schermafdruk.h"

#include "app/ui/kit/mycontrols.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace club;
    club::test::Schermafdrukken schermen(argc, argv);
    club::test::IndelingTest s(40);
    club::test::ClubBouwer(s.p.db, 2024).afwReden(1, 3, QStringLiteral("Vakantie"));
    for (int taal : {TaalNederlands, TaalEngels}) {
        s.p.sel.HuidigeTaal = taal;
        s.p.sel.HuidigeGroep = 1;
        TIndelenForm f(s.p, s.diensten);
        f.ZetRandom(std::make_unique<pairing::ZaadRandom>(3));
        auto kies = [&f](int lid) {
            f.LedenLijst->clearSelection();
            for (int i = 0; i < f.LedenLijst->topLevelItemCount(); ++i)
                if (f.LedenLijst->topLevelItem(i)->data(0, Qt::UserRole).toInt() == lid) {
                    f.LedenLijst->setCurrentItem(f.LedenLijst->topLevelItem(i));
                    f.LedenLijst->topLevelItem(i)->setSelected(true);
                }
        };
        kies(7);
        f.Afwezig(int(WedstrijdType::Afgezegd));
        kies(12);
        f.OverigeReden();
        kies(3);
        f.Selecteer();
        kies(30);
        f.Selecteer();
        f.Maak();
        // One member taken off again, so the member list shows an unpaired one.
        f.Lijnen->setCurrentItem(f.Lijnen->topLevelItem(5));
        f.Verwijder();
        f.resize(1280, 820);
        schermen.Bewaar(f, taal == TaalNederlands ? QStringLiteral("indeling_nl") : QStringLiteral("indeling_en"));
        f.done(QDialog::Accepted);
        TIndOpDatumForm datum(s.p, s.diensten, {1, 2});
        schermen.Bewaar(datum, taal == TaalNederlands ? QStringLiteral("indopdatum_nl") : QStringLiteral("indopdatum_en"));
    }
    return 0;
}
