// Pictures of the federation players' list dialogs for the eye (not a test): each dialog and the first
// printed page of each list, in both languages, written as PNG files to the folder given (default
// /tmp/screens).
#include "algemeenhulp.h"
#include "bondsclub.h"

#include "afdrukpagina.h"
#include "federation/playerlists/ui/bondslijstforms.h"

#include "schermafdruk.h"

#include <QApplication>

using namespace club;
using namespace club::test;

namespace {

// Takes two pictures of one dialog: the window itself and the first page of its list on paper.
// Form needs a constructor from the program and the environment's d, and a Beschrijving() that
// describes the list. The page gets -print in its name, so it does not overwrite the picture of
// the window.
template <class Form>
void Bewaar(AlgemeenOmgeving& o, const Schermafdrukken& schermen, const QString& map, const QString& naam, const QString& achter)
{
    Form f(*o.p, o.d);
    schermen.Bewaar(f, naam + achter);
    BewaarEerstePagina(f.Beschrijving(), *o.p, map + QLatin1Char('/') + naam + QStringLiteral("-print") + achter + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform when the application object is made, so this has to come first. A
    // platform that is already set is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Schermafdrukken schermen(argc, argv);
    const QString map = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/screens");
    for (int taal : {TaalNederlands, TaalEngels}) {
        // A new environment per language, so each round fills its own program and the member
        // numbers cannot collide.
        AlgemeenOmgeving o(taal);
        VulBondsClub(*o.p);
        // Has to be set before the first Bewaar, which already prints a page.
        o.p->AlgemeneGegevens.PrintLijstFontName = QStringLiteral("DejaVu Sans");
        o.p->AlgemeneGegevens.PrintLijstKopFontName = QStringLiteral("DejaVu Sans");
        const QString achter = taal == TaalNederlands ? QStringLiteral("-nl") : QStringLiteral("-en");
        Bewaar<TExtSpelerWijzigenForm>(o, schermen, map, QStringLiteral("bondspelers"), achter);
        Bewaar<TExtSpelersRanglijstForm>(o, schermen, map, QStringLiteral("bondsranglijst"), achter);
        Bewaar<TExtSpelersRanglijstPerTeamForm>(o, schermen, map, QStringLiteral("bondsperteam"), achter);
        Bewaar<TTeamOverzichtForm>(o, schermen, map, QStringLiteral("bondsteamoverzicht"), achter);
        Bewaar<TExternAfgebrokenForm>(o, schermen, map, QStringLiteral("bondsafgebroken"), achter);
        Bewaar<TExternGeenUitslagForm>(o, schermen, map, QStringLiteral("bondsgeenuitslag"), achter);
        Bewaar<TBordUitslagenlijstForm>(o, schermen, map, QStringLiteral("borduitslagen"), achter);
        Bewaar<TExterneRondegegevensForm>(o, schermen, map, QStringLiteral("bondsrondeoverzicht"), achter);
        // This dialog gets a picture of its window only. It needs two callbacks to be made; these
        // report that nothing was stored.
        TBondspelersToevoegenForm toevoegen(*o.p, o.d, [](Lidnummer) { return false; }, [](const std::vector<int>&, Lidnummer) { return false; });
        schermen.Bewaar(toevoegen, QStringLiteral("bondspelerstoevoegen") + achter);
    }
    return 0;
}
