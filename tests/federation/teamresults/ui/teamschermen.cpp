// Pictures of the team results dialogs for the eye (not a test), in both languages, written as PNG
// files to the folder given (default /tmp/screens).
#include "../teamseizoen.h"
#include "algemeenhulp.h"

#include "app/ui/kit/mycontrols.h"
#include "federation/teamresults/ui/teamlijstforms.h"
#include "federation/teamresults/ui/teamsorterenform.h"
#include "federation/teamresults/ui/teamuitslagenform.h"

#include "app/listkit/listprinter.h"
#include "app/lists/paginakop.h"
#include "schermafdruk.h"

#include <QPainter>

using namespace club;
using namespace club::test;

namespace {

// The first printed page of a list.
void BewaarPagina(const listkit::ListDescription& lijst, Programma& p, const QString& pad)
{
    const listkit::ListPrinter printer(lijst, p.AlgemeneGegevens, PaginaKop(LijstOmgeving::Van(p)));
    const listkit::PrintLayout& l = printer.layout();
    // Without pages there is no page 0 to paint, so the path is reported and no file is written.
    if (l.pageCount() == 0) {
        std::printf("no pages %s\n", qPrintable(pad));
        return;
    }
    // One pixel for each layout unit, paper edge included. A new QImage holds undefined pixels,
    // hence the white fill before painting.
    QImage beeld(l.paperWidth, l.paperHeight, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter painter(&beeld);
    // Moves the origin inside the paper edge: what is painted at 0,0 lands at margin,margin.
    painter.translate(l.margin, l.margin);
    printer.paintPage(painter, 0);
    // The painter must let go of the image before it is saved.
    painter.end();
    std::printf("%s %s\n", beeld.save(pad) ? "saved" : "FAILED", qPrintable(pad));
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform when constructed. A platform already
    // set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        // A new environment per language, so nothing stored in the Dutch round shows up in the
        // English pictures.
        AlgemeenOmgeving o(taal);
        VulTeamSeizoen(*o.p);
        const QString achter = taal == TaalNederlands ? QStringLiteral("-nl") : QStringLiteral("-en");
        {
            TTeamuitslagenForm f(*o.p, o.d, nullptr);
            f.Wedstrijden->setCurrentItem(f.Wedstrijden->topLevelItem(0));
            f.Toets(teamuitslag::Toets::ThuisOmhoog);
            schermen.Bewaar(f, QStringLiteral("teamuitslagen") + achter);
            // Stored after the picture is taken; the forms below open on the same program and
            // database.
            f.Sessie().Opslaan();
        }
        // Set before sorting, so that poule 1 has round 1 as its last entered round when the lists
        // open.
        o.p->Poulegegevens.Gegevens[1].LaatstIngevoerdeTeamRonde = 1;
        {
            TTeamsSorterenForm f(*o.p, o.d, nullptr);
            f.Voer();
            schermen.Bewaar(f, QStringLiteral("teamssorteren") + achter);
        }
        {
            TTeamRanglijstForm f(*o.p, o.d, nullptr);
            schermen.Bewaar(f, QStringLiteral("teamranglijst") + achter);
            // Same folder as the window pictures. Without an argument the Dutch page becomes
            // /tmp/screens/teamranglijst-print-nl.png.
            const QString map = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/screens");
            BewaarPagina(f.AfdrukBeschrijving(), *o.p, map + QStringLiteral("/teamranglijst-print") + achter + QStringLiteral(".png"));
        }
        {
            TTeamUitslagenlijstForm f(*o.p, o.d, nullptr);
            schermen.Bewaar(f, QStringLiteral("teamuitslagenlijst") + achter);
        }
        {
            TTeamGeenUitslagForm f(*o.p, o.d, nullptr);
            schermen.Bewaar(f, QStringLiteral("teamgeenuitslag") + achter);
        }
        {
            TClubteamLijstForm f(*o.p, o.d, nullptr);
            schermen.Bewaar(f, QStringLiteral("clubteamlijst") + achter);
        }
    }
    return 0;
}
