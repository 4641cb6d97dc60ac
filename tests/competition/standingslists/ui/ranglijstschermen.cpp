// Pictures of the standings list and its relatives for the eye (not a test): the four dialogs over
// a competition of 24 players in two sub-groups (the standings list after round 5 and after round 2)
// and the first printed page of each, written as PNG
// files to the folder given (default /tmp/screens).
#include "algemeenhulp.h"
#include "competition/standings/ui/standui.h"
#include "app/lists/paginakop.h"

#include "app/listkit/listprinter.h"
#include "competition/standings/ui/sorterenform.h"
#include "competition/standingslists/ui/ranglijstforms.h"

#include "schermafdruk.h"

#include <QPainter>
#include <QTimer>
#include "app/ui/lists/lijstuitvoer.h"
#include "clubbouwer.h"
#include <QRandomGenerator>
#include <cstdio>

using namespace club;
using namespace club::test;

namespace {

// Fills competition 1 from the ground up: members and participants, then the results of each
// round, then the competition's settings, and last the sort that works out the standings from
// these. The dialogs are opened after it, on the competition and round it selects.
void VulCompetitie(Programma& p, int spelers, int rondes)
{
    ClubBouwer club(p.db, p.sel.HuidigJaar);
    const char* namen[] = {"Jansen", "de Vries & Zn", "Bakker", "Visser", "Smit", "Meijer", "Mulder", "Bos", "Vos", "Peters"};
    // Surnames repeat every ten members, so the number in the first name tells them apart: member
    // 1 and member 11 are both "de Vries & Zn", member 10 is "Jansen". With 24 players, 1 to 12 go
    // to sub-group A and 13 to 24 to B, with start ratings from 1420 to 1880.
    for (int lid = 1; lid <= spelers; ++lid)
        club.speler(lid, QStringLiteral("Speler %1").arg(lid), QString::fromUtf8(namen[lid % 10]))
            .deelnemer({.lidnr = lid, .groep = 1, .speelt = true, .startRating = 1400 + 20 * lid,
                        .subgroep = QString::fromLatin1(lid <= spelers / 2 ? "A" : "B")});
    // The fixed seed gives the Dutch and the English pictures the same pairings and scores.
    QRandomGenerator rnd(3);
    std::vector<int> leden(spelers);
    std::iota(leden.begin(), leden.end(), 1);
    for (int ronde = 1; ronde <= rondes; ++ronde) {
        std::shuffle(leden.begin(), leden.end(), rnd);
        // Neighbours in the shuffled list play each other, across sub-groups too, and a pair may
        // meet again in a later round. With an odd number of players the last one gets no row for
        // that round.
        for (size_t k = 0; k + 1 < leden.size(); k += 2) {
            const int score = int(rnd.bounded(3));
            // A game is stored as two rows, one from each side, whose scores add up to 2: a 2 for
            // white gives black 0, a 1 gives both 1.
            for (auto [lid, tegen, s, kleur] :
                 {std::tuple{leden[k], leden[k + 1], score, "W"}, {leden[k + 1], leden[k], 2 - score, "Z"}})
                club.uitslag({.lidnr = lid, .groep = 1, .ronde = ronde, .soort = WedstrijdType::Partij, .tegenstander = tegen,
                              .kleur = QString::fromLatin1(kleur), .score = s});
        }
    }
    TGroepgegRij& g = p.Competitiegegevens.Gegevens[1];
    g.CompetitieNaam = QStringLiteral("Interne competitie");
    g.MaxAantalRonden = 9;
    g.PuntenWinst = 1;
    g.PuntenRemise = 0.5;
    g.AantalSubgroepen = 2;
    g.SorterenOp = 2;
    g.LaatstIngevoerdeRonde = rondes;
    g.Sorteren = true;
    p.sel.HuidigeGroep = 1;
    p.sel.HuidigeRonde = rondes;
    SorteerCompetitieKern(StandOmgevingVan(p), 1);
    p.AlgemeneGegevens.LetterGrootte = 10;
    p.AlgemeneGegevens.LetterGrootteKop = 14;
    p.AlgemeneGegevens.AantalRegels = 60;
    p.AlgemeneGegevens.AantalRegelsPerGroep = 5;
    p.AlgemeneGegevens.PrintLijstFontName = QStringLiteral("DejaVu Sans");
    p.AlgemeneGegevens.PrintLijstKopFontName = QStringLiteral("DejaVu Sans");
}

// Paints the first page on an image of the full paper size, one pixel to a layout unit. A failed
// save is only printed as FAILED; the run goes on and the exit code stays 0.
void BewaarPagina(const listkit::ListDescription& lijst, Programma& p, const QString& pad)
{
    const listkit::ListPrinter printer(lijst, p.AlgemeneGegevens, PaginaKop(LijstOmgeving::Van(p)));
    const listkit::PrintLayout& l = printer.layout();
    QImage beeld(l.paperWidth, l.paperHeight, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the paper is made white first.
    beeld.fill(Qt::white);
    QPainter painter(&beeld);
    painter.translate(l.margin, l.margin);
    printer.paintPage(painter, 0);
    painter.end();
    std::printf("%s %s\n", beeld.save(pad) ? "saved" : "FAILED", qPrintable(pad));
}

template <class Form>
void Toon(AlgemeenOmgeving& o, const Schermafdrukken& schermen, const QString& map, const QString& naam)
{
    Form f(*o.p, o.d);
    f.resize(f.width(), 560);
    schermen.Bewaar(f, naam);
    BewaarPagina(f.Lijst().Beschrijving(listkit::Output::Print), *o.p, map + QLatin1Char('/') + naam + QStringLiteral("-print.png"));
    f.reject();
}

// The list stepped back to an earlier round: its standings worked out in memory, the stored ones kept.
void ToonRonde(AlgemeenOmgeving& o, const Schermafdrukken& schermen, int ronde, const QString& naam)
{
    // The form keeps the chosen round in its own selection, so the dialogs opened after this one
    // still start at the last round.
    TRanglijstForm f(*o.p, o.d);
    f.resize(f.width(), 560);
    f.KiesRonde(ronde);
    schermen.Bewaar(f, naam);
    f.reject();
}

// The print preview as the user sees it, grabbed once it is on the screen.
template <class Form>
void ToonVoorbeeld(AlgemeenOmgeving& o, const Schermafdrukken& schermen, const QString& naam)
{
    o.p->AlgemeneGegevens.Printvoorbeeld = true;
    Form f(*o.p, o.d);
    // The timer is set before PrintLijst, which holds this function while the preview is open; the
    // preview's event loop runs the callback, and closing the window lets PrintLijst return. The
    // captured references stay valid until then.
    QTimer::singleShot(800, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            w->resize(900, 1000);
            schermen.Bewaar(*w, naam);
            w->close();
        }
    });
    f.PrintLijst();
    f.reject();
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the QApplication is made, so the default must be set before that;
    // a value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Schermafdrukken schermen(argc, argv);
    // Read after QApplication has taken its own options, such as -platform, out of argv, so that
    // the first argument left is the folder.
    const QString map = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/screens");
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        VulCompetitie(*o.p, 24, 5);
        const QString achter = taal == TaalNederlands ? QStringLiteral("-nl") : QStringLiteral("-en");
        Toon<TRanglijstForm>(o, schermen, map, QStringLiteral("ranglijst") + achter);
        ToonRonde(o, schermen, 2, QStringLiteral("ranglijst-ronde2") + achter);
        Toon<TRatinglijstForm>(o, schermen, map, QStringLiteral("ratinglijst") + achter);
        Toon<TStijgerlijstForm>(o, schermen, map, QStringLiteral("stijgerlijst") + achter);
        Toon<TTPRlijstForm>(o, schermen, map, QStringLiteral("tprlijst") + achter);
        ToonVoorbeeld<TRanglijstForm>(o, schermen, QStringLiteral("ranglijst-voorbeeld") + achter);
        // Wide columns: the list prints in landscape.
        o.p->db.exec(QStringLiteral("Update ItemsInLijst Set AsciiLengte = AsciiLengte * 3 "
                                    "Where HoofdMenu = 3 and Menu = 2 and SubMenu = 2"));
        // Comes last, because the tripled column widths stay in the database of this o and would
        // change the other pictures.
        ToonVoorbeeld<TRatinglijstForm>(o, schermen, QStringLiteral("ratinglijst-liggend") + achter);
    }
    return 0;
}
