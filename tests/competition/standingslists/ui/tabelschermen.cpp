// Pictures of the cross table and score table for the eye (not a test): both dialogs over a
// competition of 30 players and their first printed pages (the cross table in landscape), written
// as PNG files to the folder given (default /tmp/screens).
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "competition/standings/ui/standui.h"
#include "app/lists/paginakop.h"

#include "app/listkit/listprinter.h"
#include "competition/standings/ui/sorterenform.h"
#include "competition/standingslists/ui/tabelforms.h"

#include "schermafdruk.h"

#include <QPainter>
#include <QRandomGenerator>
#include <cstdio>

using namespace club;
using namespace club::test;

namespace {

void VulCompetitie(Programma& p, int spelers, int rondes)
{
    ClubBouwer club(p.db, p.sel.HuidigJaar);
    const char* namen[] = {"Jansen", "de Vries", "Bakker", "Visser", "Smit", "Meijer", "Mulder", "Bos", "Vos", "Peters"};
    // A club with long names as well: each must stand cut at a word with a mark, never into the next column.
    const std::pair<const char*, const char*> lang[] = {{"Maximiliaan", "van der Hoeven-Bosschaert"},
                                                        {"Émile", "Ölçer"},
                                                        {"Marie-Louise", "Schimmelpenninck-Rutgers"},
                                                        {"Johanna van", "Ærøskøbing"},
                                                        {"Christiaan", "van de Vos"}};
    for (int lid = 1; lid <= spelers; ++lid) {
        const bool lange = lid <= int(std::size(lang));
        club.speler(lid, lange ? QString::fromUtf8(lang[lid - 1].first) : QStringLiteral("Speler %1").arg(lid),
                    QString::fromUtf8(lange ? lang[lid - 1].second : namen[lid % 10]))
            .deelnemer({.lidnr = lid, .groep = 1, .speelt = true, .startRating = 1400 + 20 * lid});
    }
    // Rounds of a round robin (each pair meets once, so the printed cross table shows the colour of
    // each first game); in the last round eight players do not play, each for another reason, and one
    // game has no result yet; the last player has no row in round 2.
    club.afwReden(1, 1, QStringLiteral("Ziek"));
    QRandomGenerator rnd(3);
    std::vector<int> leden(spelers);
    std::iota(leden.begin(), leden.end(), 1);
    for (int ronde = 1; ronde <= rondes; ++ronde) {
        std::rotate(leden.begin() + 1, leden.end() - 1, leden.end());
        for (size_t k = 0; k < leden.size() / 2; ++k) {
            const int wit = leden[k], zwart = leden[leden.size() - 1 - k];
            if (ronde == rondes && wit <= 8) {
                const int soort[] = {1, 2, 3, 4, 5, 6, EigenRedenCode(1), 2};
                for (int lid : {wit, zwart})
                    club.uitslag({.lidnr = lid, .ronde = ronde, .soort = WedstrijdType(lid == wit ? soort[wit - 1] : 2)});
                continue;
            }
            if (ronde == 2 && (wit == spelers || zwart == spelers))
                continue;
            const int score = int(rnd.bounded(3));
            const bool open = ronde == rondes && k == leden.size() / 2 - 1;
            for (auto [lid, tegen, s, kleur] : {std::tuple{wit, zwart, score, "W"}, {zwart, wit, 2 - score, "Z"}})
                club.uitslag({.lidnr = lid, .ronde = ronde, .soort = WedstrijdType::Partij, .tegenstander = tegen,
                              .kleur = QString::fromLatin1(kleur), .score = s, .overige = {{"GeenUitslag", open}}});
        }
    }
    TGroepgegRij& g = p.Competitiegegevens.Gegevens[1];
    g.CompetitieNaam = QStringLiteral("Interne competitie");
    g.MaxAantalRonden = 9;
    // The points of a new competition (2 for a win, 1 for a draw): the pictures show the cells as a
    // club meets them, and docs/images/cross-table.png is the English cross table.
    g.LaatstIngevoerdeRonde = rondes;
    g.Sorteren = true;
    p.sel.HuidigeGroep = 1;
    p.sel.HuidigeRonde = rondes;
    SorteerCompetitieKern(StandOmgevingVan(p), 1);
    p.AlgemeneGegevens.LetterGrootte = 8; // 30 opponents of 4 characters fit in landscape
    p.AlgemeneGegevens.LetterGrootteKop = 14;
    p.AlgemeneGegevens.AantalRegels = 60;
    p.AlgemeneGegevens.PrintLijstFontName = QStringLiteral("DejaVu Sans");
    p.AlgemeneGegevens.PrintLijstKopFontName = QStringLiteral("DejaVu Sans");
}

void BewaarPagina(const listkit::ListDescription& lijst, Programma& p, const QString& pad)
{
    const listkit::ListPrinter printer(lijst, p.AlgemeneGegevens, PaginaKop(LijstOmgeving::Van(p)));
    const listkit::PrintLayout& l = printer.layout();
    QImage beeld(l.paperWidth, l.paperHeight, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter painter(&beeld);
    painter.translate(l.margin, l.margin);
    printer.paintPage(painter, 0);
    painter.end();
    std::printf("%s %s\n", beeld.save(pad) ? "saved" : "FAILED", qPrintable(pad));
    // The same pages as the preview saves them, as PDF beside the picture.
    QString pdf = pad;
    pdf.replace(QStringLiteral(".png"), QStringLiteral(".pdf"));
    std::printf("%s %s\n", printer.writePdf(pdf) ? "saved" : "FAILED", qPrintable(pdf));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Schermafdrukken schermen(argc, argv);
    const QString map = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/screens");
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        VulCompetitie(*o.p, 30, 7);
        const QString achter = taal == TaalNederlands ? QStringLiteral("-nl") : QStringLiteral("-en");
        {
            TCrossTableForm f(*o.p, o.d);
            f.resize(1400, 800);
            schermen.Bewaar(f, QStringLiteral("kruistabel") + achter);
            BewaarPagina(f.Beschrijving(), *o.p, map + QStringLiteral("/kruistabel-print") + achter + QStringLiteral(".png"));
        }
        {
            TScoreTableForm f(*o.p, o.d);
            f.resize(1000, 800);
            schermen.Bewaar(f, QStringLiteral("scoretabel") + achter);
            BewaarPagina(f.Beschrijving(), *o.p, map + QStringLiteral("/scoretabel-print") + achter + QStringLiteral(".png"));
        }
    }
    return 0;
}
