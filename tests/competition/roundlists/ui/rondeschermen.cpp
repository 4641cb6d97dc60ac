// Pictures of the round and absence lists for the eye (not a test): each dialog, the pop-up, and
// the first printed page of each list, written as PNG files to the folder given (default
// /tmp/screens).
#include "rondehulp.h"
#include "competition/standings/ui/standui.h"
#include "app/lists/paginakop.h"

#include "app/listkit/listprinter.h"
#include "competition/roundlists/ui/rondelijstforms.h"

#include "afdrukpagina.h"
#include "schermafdruk.h"

#include <QPainter>
#include <cstdio>

using namespace club;
using namespace club::test;

namespace {

// For Dutch and then English, builds a fresh program, recalculates it as a single cycle and opens
// the list dialogs one after another, each in its own block. The window goes to a PNG through
// schermen, and for the dialogs that are also printed, the list description goes through
// BewaarPagina. The dialogs of one language share one program, so a setting changed in one block
// is still in force in the blocks after it.
void BewaarPagina(const listkit::ListDescription& lijst, Programma& p, const QString& pad)
{
    BewaarEerstePagina(lijst, p, pad);
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which is when Qt picks its platform plugin;
    // a platform named by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Schermafdrukken schermen(argc, argv);
    const QString map = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/screens");
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        VulRondeCompetitie(*o.p);
        o.p->Competitiegegevens.Gegevens[1].AantalCycli = 1;
        o.p->Competitiegegevens.Gegevens[1].CompetitiePerCyclus = false;
        // The helper sorted the competition with three cycles of one round. Now rounds 1 to 3 form
        // one cycle, so the competition is marked and sorted again before a dialog reads its
        // standings.
        o.p->Competitiegegevens.Gegevens[1].Sorteren = true;
        SorteerCompetitieKern(StandOmgevingVan(*o.p), 1);
        o.p->AlgemeneGegevens.PrintLijstFontName = QStringLiteral("DejaVu Sans");
        o.p->AlgemeneGegevens.PrintLijstKopFontName = QStringLiteral("DejaVu Sans");
        const QString achter = taal == TaalNederlands ? QStringLiteral("-nl") : QStringLiteral("-en");
        {
            TUitslagenLijstForm f(*o.p, o.d);
            schermen.Bewaar(f, QStringLiteral("uitslagenlijst") + achter);
            BewaarPagina(f.Beschrijving(), *o.p, map + QStringLiteral("/uitslagenlijst-print") + achter + QStringLiteral(".png"));
            // The same dialog describes its list a second time under this setting, giving a second
            // page; it is switched off again because the later dialogs use the same program.
            o.p->AlgemeneGegevens.AlleenPartijenPrinten = true;
            BewaarPagina(f.Beschrijving(), *o.p, map + QStringLiteral("/uitslagenlijst-print-partijen") + achter + QStringLiteral(".png"));
            o.p->AlgemeneGegevens.AlleenPartijenPrinten = false;
        }
        {
            TAfweziglijstForm f(*o.p, o.d);
            f.KiesSoort(roundlists::Afwezigheid::Oneven);
            schermen.Bewaar(f, QStringLiteral("afwezig") + achter);
            BewaarPagina(f.Beschrijving(), *o.p, map + QStringLiteral("/afwezig-print") + achter + QStringLiteral(".png"));
        }
        {
            TAfgebrokenForm f(*o.p, o.d);
            schermen.Bewaar(f, QStringLiteral("afgebroken") + achter);
            BewaarPagina(f.Beschrijving(), *o.p, map + QStringLiteral("/afgebroken-print") + achter + QStringLiteral(".png"));
        }
        {
            TGeenUitslagForm f(*o.p, o.d);
            schermen.Bewaar(f, QStringLiteral("geenuitslag") + achter);
        }
        {
            TRondegegevensForm f(*o.p, o.d);
            // The argument is a row of the member list counted from zero, not a member number: in
            // name order, row 1 is member 2.
            f.KiesLid(1);
            schermen.Bewaar(f, QStringLiteral("rondeoverzicht") + achter);
            BewaarPagina(f.Beschrijving(), *o.p, map + QStringLiteral("/rondeoverzicht-print") + achter + QStringLiteral(".png"));
        }
        {
            // Gives the list something to show after the three played rounds: member 3 withdraws
            // from round 5, and raising the maximum to 9 makes rounds 4 to 9 still to come. All
            // this precedes the form, which is built on it.
            ClubBouwer(o.p->db, o.p->sel.HuidigJaar).afwezig(3, 1, 5, int(WedstrijdType::Afgezegd));
            o.p->db.exec(QStringLiteral("Update LedenGrp Set StandaardAfwReden = 1 Where Lidnummer = 6"));
            o.p->Competitiegegevens.Gegevens[1].MaxAantalRonden = 9;
            TAfzeggingenLijstForm f(*o.p, o.d);
            schermen.Bewaar(f, QStringLiteral("afzeggingen") + achter);
            BewaarPagina(f.Beschrijving(), *o.p, map + QStringLiteral("/afzeggingen-print") + achter + QStringLiteral(".png"));
        }
        {
            // Sets the range to rounds 1 to 3; the last argument of the form below is a member
            // number.
            o.p->sel.StartRonde = 1;
            o.p->sel.HuidigeRonde = 3;
            TIntRondegegevensForm f(*o.p, o.d, 1);
            schermen.Bewaar(f, QStringLiteral("rondegegevens") + achter);
        }
    }
    return 0;
}
