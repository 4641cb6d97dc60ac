// Draws the pairing's printed pages (the list of a 40-member round, a date print, the cards, the match
// forms, the overview of forbidden pairings), a print preview and the three dialogs into pictures, to
// be looked at: afdrukschermen [folder].
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "app/records/competitiecodes.h"
#include "schermafdruk.h"

#include "app/texts/teksten.h"
#include "competition/pairing/ui/afdrukbron.h"
#include "app/listkit/printengine.h"
#include "competition/pairing/registraties.h"
#include "competition/pairing/ui/afdrukuitvoer.h"
#include "competition/pairing/ui/verbodenforms.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <cstdio>

using namespace club;
using namespace club::test;
namespace af = club::pairing::afdruk;

namespace {

// Makes up rounds in memory, turns them into print pages and saves those as pictures, once for
// each language. MaakRonde supplies the members and lines, the print functions lay them out, and
// BewaarPagina writes one page. The dialogs at the end work differently: they get members,
// forbidden pairings and absences stored in the database first. Both parts use the same program
// state, which is built anew for each language.
const char* const Voornamen[] = {"Anna", "Bram", "Carla", "Daan", "Eva", "Frank", "Greet", "Hugo", "Ilse", "Joost"};
const char* const Namen[] = {"Aalders", "Bakker", "Claassen", "de Vries", "Evers", "Fransen", "Groen", "Hendriks", "Jansen", "Kok"};

// Members are numbered groep * 100 + i, so rounds of different competitions on one print share no
// member as long as a round stays below 100.
af::Ronde MaakRonde(Programma& p, int groep, int leden, bool teams)
{
    af::Ronde r;
    r.g.Groep = groep;
    r.g.CompetitieNaam = p.Competitiegegevens.Gegevens[groep].CompetitieNaam;
    r.g.IndelingsRonde = 7;
    r.g.RondeDatum = QDate(2025, 2, 14);
    r.g.SeizoenTekst = "24/25";
    r.g.Teams = teams;
    r.g.KolomWit = p.sel.HuidigeTaal == TaalEngels ? "White" : "Witspeler";
    r.g.KolomZwart = p.sel.HuidigeTaal == TaalEngels ? "Black" : "Zwartspeler";
    r.g.BreedteVoornaam = 9;
    r.g.BreedteNaam = 14;
    // The lookup keeps a reference to p, so a round must not outlive the program state it was made
    // from.
    r.g.Woord = [&p](tekst::Bericht b) { return p.Bericht(b); };
    r.g.Redenen[2] = p.sel.HuidigeTaal == TaalEngels ? "Holiday" : "Vakantie";
    r.groep = p.Competitiegegevens.Gegevens[groep];
    r.groep.PuntenSysteem = teams ? 0 : 1;
    r.groep.AantalBordenPerpartij = teams ? 6 : 1;
    // The names repeat after ten members: 1 and 11 are both Bram de Vries. Teams have no first
    // name and carry their number instead, as in Bakker 1.
    for (int i = 1; i <= leden; ++i)
        r.g.Namen[groep * 100 + i] = teams ? pairing::IndelingsLid{groep * 100 + i, i, {}, QStringLiteral("%1 %2").arg(Namen[i % 10]).arg(i)}
                                           : pairing::IndelingsLid{groep * 100 + i, i, Voornamen[i % 10], QStringLiteral("%1").arg(Namen[(i * 3) % 10])};
    const int afwezig = std::max(1, leden / 8);
    // Dividing and multiplying by 2 rounds down to an even number, so each white has a black. With
    // 40 members 5 are set apart and 34 of the other 35 play, which leaves 35 to 40 without a
    // game.
    const int spelend = (leden - afwezig) / 2 * 2;
    for (int i = 1; i + 1 <= spelend; i += 2) {
        pairing::Regel regel{groep * 100 + i, groep * 100 + i + 1};
        // Here i is odd, so only odd multiples of seven get the mark: in a round of 40 the games
        // of 7 and 21.
        if (i % 7 == 0)
            regel.markering = pairing::Markering::EerderGespeeld;
        r.regels.push_back(regel);
    }
    // The last member gets the odd-one-out line; the others alternate between apologies and own
    // reason 2, whose text was set in Redenen above. This puts the kinds of line without a game on
    // one page.
    for (int i = spelend + 1; i <= leden; ++i)
        r.regels.push_back(pairing::Regel{groep * 100 + i, 0, i == leden ? int(WedstrijdType::Oneven)
                                                          : i % 2 ? int(WedstrijdType::Afgezegd) : EigenRedenCode(2)});
    return r;
}

// A picture that cannot be saved is reported as FAILED and the run goes on; the exit code stays 0.
void BewaarPagina(const QString& map, const af::Afdruk& a, int index, const QString& naam)
{
    const QString pad = map + QLatin1Char('/') + naam + QStringLiteral(".png");
    std::printf("%s %s\n", listkit::pageImage(a, index).save(pad) ? "saved" : "FAILED", qPrintable(pad));
}

} // namespace

int main(int argc, char** argv)
{
    // This has to come before QApplication, which chooses its platform when it is constructed. A
    // platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Schermafdrukken schermen(argc, argv);
    // Read after QApplication has taken its own options out of argv, so the folder is the first
    // argument left.
    const QString map = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/screens");
    for (int taal : {TaalNederlands, TaalEngels}) {
        const QString t = taal == TaalEngels ? QStringLiteral("-en") : QString();
        AlgemeenOmgeving o(taal);
        // The rounds below refer to these competitions by number, with 3 for the teams and 4 for
        // the long name, so keep the order.
        o.voegCompetitieToe(QStringLiteral("Snelschaak"), false);
        o.voegCompetitieToe(QStringLiteral("Teams"), false);
        // The longest name the season settings take: the list's title is printed smaller, never cut.
        o.voegCompetitieToe(QStringLiteral("Interne Zwitserse competitie najaar 2026 met snelschaakavond"), false);
        Programma& p = *o.p;
        p.AlgemeneGegevens.AantalRegels = 60;
        p.AlgemeneGegevens.SoortIndelingOpPrintout = true;
        p.Clubgegevens.ClubnaamKort = "SC De Toren";
        p.Clubgegevens.Clubnaam = "Schaakclub De Toren";

        const af::Afdruk lijst = af::IndelingAfdruk(af::IndelingInvoer(p, {MaakRonde(p, 1, 40, false)}, QDate(2025, 2, 14)));
        BewaarPagina(map, lijst, 0, "indeling-lijst" + t);
        BewaarPagina(map, af::IndelingAfdruk(af::IndelingInvoer(p, {MaakRonde(p, 4, 12, false)}, QDate(2025, 2, 14))), 0,
                     "indeling-lijst-lange-naam" + t);
        const af::Afdruk datum = af::IndelingAfdruk(
            af::IndelingInvoer(p, {MaakRonde(p, 1, 52, false), MaakRonde(p, 2, 14, false)}, QDate(2025, 2, 14)));
        // Pages count from 0 and the file names from 1, so page 0 becomes indeling-datum1.
        for (int i = 0; i < datum.pageCount(); ++i)
            BewaarPagina(map, datum, i, QStringLiteral("indeling-datum%1").arg(i + 1) + t);
        BewaarPagina(map, af::KaartenAfdruk(af::KaartenInvoerVan(p, MaakRonde(p, 1, 12, false))), 0, "indeling-kaarten" + t);
        BewaarPagina(map, af::FormulierenAfdruk(af::FormulierenInvoerVan(p, MaakRonde(p, 3, 6, true))), 0, "indeling-formulieren" + t);
        // Four teams give one match and two teams without one; the 6 boards set by MaakRonde
        // become 14 to show a long form.
        af::Ronde veel = MaakRonde(p, 3, 4, true);
        veel.groep.AantalBordenPerpartij = 14;
        BewaarPagina(map, af::FormulierenAfdruk(af::FormulierenInvoerVan(p, veel)), 0, "indeling-formulieren14" + t);

        // The preview as the user sees it.
        {
            // The dialog keeps a pointer to the printer, so the printer is declared first and
            // destroyed last.
            QPrinter printer(QPrinter::HighResolution);
            listkit::preparePrinter(lijst, printer);
            QPrintPreviewDialog voorbeeld(&printer);
            voorbeeld.resize(900, 1000);
            // The preview asks for its pages through this signal, so it is connected before the
            // picture is taken.
            QObject::connect(&voorbeeld, &QPrintPreviewDialog::paintRequested, &voorbeeld,
                             [&lijst](QPrinter* pr) { DrukAf(lijst, *pr); });
            schermen.Bewaar(voorbeeld, "indeling-voorbeeld" + t);
        }

        // The dialogs over a few members.
        const int jaar = p.sel.HuidigJaar;
        // The member number is also the index into the name tables, so it must stay below 10.
        for (int lid = 1; lid <= 8; ++lid) {
            ClubBouwer(p.db, jaar)
                .speler(lid, QString::fromUtf8(Voornamen[lid]), QString::fromUtf8(Namen[lid]), {.speeltIntern = true})
                .deelnemer({.lidnr = lid, .groep = 1, .speelt = true});
        }
        p.sel.HuidigeGroep = 1;
        pairing::SlaVerbodenIndelingenOp(p.db, jaar, {1}, 1, {2, 5}, {2, 5});
        pairing::SlaVerbodenIndelingenOp(p.db, jaar, {1}, 4, {7}, {7});
        TGroepgegRij& g = p.Competitiegegevens.Gegevens[1];
        g.PuntenSysteem = 0;
        g.MaxAantalRonden = 9;
        g.LaatstIngevoerdeRonde = 3;
        ClubBouwer(p.db, jaar).afwReden(1, 2, QStringLiteral("Vakantie")).rondeDatum(1, 5, QDate(2025, 2, 14));
        // The 4 is the round after the last entered one (3 + 1) and the 9 the maximum set above.
        // Round 5 gets code 12, own reason 2 as stored just before, and round 6 gets code 2,
        // apologies.
        pairing::SlaAfwRondenOp(p.db, jaar, 1, 1, 4, 9, {{5, 12}, {6, 2}});
        {
            TVerbodenIndForm f(p, o.d, nullptr, 1);
            schermen.Bewaar(f, "verbodenind" + t);
        }
        {
            TAfwRondenForm f(p, o.d, nullptr, 1);
            schermen.Bewaar(f, "afwronden" + t);
        }
        {
            TVerbodenIndLijstForm f(p, o.d);
            f.KiesCompetitie(0);
            schermen.Bewaar(f, "verbodenindlijst" + t);
            BewaarPagina(map, f.Afdruk(), 0, "verbodenindlijst-afdruk" + t);
        }
    }
    return 0;
}
