// Pictures of the results entry for the eye, not a test: a round of 20 games, some with results,
// an absence and an external game, and the first printed page of its results list.
// bin/results_screens [folder], default /tmp/screens.
#include "uitslaghulp.h"
#include "app/lists/paginakop.h"
#include "app/listkit/listprinter.h"
#include "competition/results/ui/rondedialogen.h"
#include "competition/results/ui/uitslagenform.h"
#include "schermafdruk.h"

#include "app/ui/kit/mycontrols.h"

#include <QApplication>
#include <QLineEdit>

namespace club::test {
namespace {

// The fixture's database without a test around it.
struct Scherm : UitslagTest {
    void TestBody() override {}
};

} // namespace
} // namespace club::test

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace club;
    club::test::Schermafdrukken schermen(argc, argv);
    club::test::Scherm s;
    for (int n = 9; n <= 44; ++n) {
        s.lid(n, QStringLiteral("Voornaam%1").arg(n), QStringLiteral("Achternaam%1").arg(n));
        s.deelnemer(n, 1);
    }
    // A long Black name on the first board, so that the picture shows it beside its result.
    s.p.db.updateRows(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 2}},
                      {{QStringLiteral("Voornaam"), QStringLiteral("Maximiliaan-Jans")}, {QStringLiteral("Voorvoegsel"), QStringLiteral("van der")},
                       {QStringLiteral("Naam"), QStringLiteral("Westerbroek-Hoogeveen-Bos")}});
    for (int g = 0; g < 20; ++g)
        s.indeling(1, g + 1, 2 * g + 1, 2 * g + 2, 0);
    s.indeling(1, 21, 41, 0, 2);
    s.indeling(1, 22, 42, -10011, 1);
    s.competitie().LaatstIngedeeldeRonde = 1;
    // Played in two cycles, so the cycle controls show.
    s.competitie().AantalCycli = 2;
    s.competitie().CompetitiePerCyclus = true;
    s.competitie().MaxAantalRonden = 10;
    s.bewaarCompetitie();
    // The print settings of a new installation.
    s.p.AlgemeneGegevens.LetterGrootte = 10;
    s.p.AlgemeneGegevens.LetterGrootteKop = 14;
    s.p.AlgemeneGegevens.AantalRegels = 60;
    s.p.AlgemeneGegevens.PrintLijstFontName = QStringLiteral("Courier New");
    s.p.AlgemeneGegevens.PrintLijstKopFontName = QStringLiteral("Arial");
    for (int taal : {TaalNederlands, TaalEngels}) {
        s.p.sel.HuidigeTaal = taal;
        TUitslagenForm f(s.p, s.diensten);
        for (int i = 0; i < 12; ++i) {
            f.RegelLijst->setCurrentItem(f.RegelLijst->topLevelItem(i));
            f.Resultaat(i % 4 == 0 ? Uitslag::Remise : i % 5 == 0 ? Uitslag::WinstRegl : Uitslag::Winst);
        }
        f.resize(1280, 800);
        const QString taalNaam = taal == TaalNederlands ? QStringLiteral("nl") : QStringLiteral("en");
        schermen.Bewaar(f, QStringLiteral("uitslagen_") + taalNaam);
        const listkit::ListDescription lijst =
            UitslagenLijst(LijstOmgeving::Van(s.p), *std::make_unique<RondeWeergave>(LijstOmgeving::Van(s.p), 1, BepaalUitslagTekst(LijstOmgeving::Van(s.p)), BepaalNaamlengte(LijstOmgeving::Van(s.p), 1, 0, 1280)),
                           f.Model().Regels(), f.OmschrijvingVak->text());
        listkit::ListPrinter printer(lijst, s.p.AlgemeneGegevens, PaginaKop(LijstOmgeving::Van(s.p)));
        const QString pad = QStringLiteral("%1/uitslagenlijst_%2.png").arg(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/screens"), taalNaam);
        std::printf("%s %s\n", printer.pageImage(0).save(pad) ? "saved" : "FAILED", qPrintable(pad));
        f.done(QDialog::Accepted);
        TWyzigRondeGegForm rondegegevens(s.p, s.diensten);
        schermen.Bewaar(rondegegevens, QStringLiteral("rondegegevens_") + taalNaam);
        TVerwijderRondenForm verwijder(s.p, s.diensten);
        schermen.Bewaar(verwijder, QStringLiteral("verwijderronden_") + taalNaam);
    }
    return 0;
}
