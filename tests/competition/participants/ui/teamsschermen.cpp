// Pictures of the teams, team players and promotion dialogs for the eye (not a test): each dialog in
// both languages and the first printed page of the two lists, written as PNG files to the folder given
// (default /tmp/screens).
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "app/lists/paginakop.h"
#include "app/records/competitiecodes.h"

#include "app/listkit/listprinter.h"
#include "competition/participants/ui/promotieform.h"
#include "competition/participants/ui/teamsform.h"
#include "competition/participants/ui/teamspelersform.h"
#include "competition/standings/stand.h"

#include "schermafdruk.h"

#include <QPainter>
#include <cstdio>

using namespace club;
using namespace club::test;

namespace {

// Fills a fresh environment with a team competition of five teams and eight players and makes it
// the current one, so that the dialogs opened afterwards have rows to show.
void Vul(AlgemeenOmgeving& o)
{
    Programma& p = *o.p;
    // Everything below counts on this competition having number 2: the participant rows, the index
    // in Gegevens and HuidigeGroep.
    o.voegCompetitieToe(QStringLiteral("Teamcompetitie"), false);
    const int jaar = p.sel.HuidigJaar;
    const char* teams[] = {"De Paarden", "Dames/Heren: A", "Zwart & Wit", "l'Échiquier <Noord>", "Torens"};
    ClubBouwer club(p.db, jaar);
    // Each team also takes part as a member numbered 20000 + t, so team 2 is participant 20002.
    // The last argument of team varies with t % 3: teams 1 to 5 get jaar - 1, jaar - 2, jaar, jaar
    // - 1 and jaar - 2.
    for (int t = 1; t <= 5; ++t)
        club.team(t, QString::fromUtf8(teams[t - 1]), 0, 4, jaar - (t % 3))
            .teamLid(20000 + t, t, false)
            .deelnemer({.lidnr = 20000 + t, .groep = 2, .speelt = true});
    const char* namen[] = {"Jansen", "de Vries", "Bakker", "Visser", "Smit", "Meijer", "Mulder", "Bos"};
    // Players 1 to 4 are linked to team 20002; players 5 to 8 get 0, which is no team.
    for (int l = 1; l <= 8; ++l)
        club.speler(l, QStringLiteral("Speler %1").arg(l), QString::fromLatin1(namen[l - 1]))
            .deelnemer({.lidnr = l, .groep = 2, .speelt = true, .speeltInTeam = l <= 4 ? 20002 : 0});
    p.Competitiegegevens.Gegevens[2].AantalBordenPerpartij = 4;
    p.Competitiegegevens.Gegevens[2].PuntenSysteem = int(PuntenSysteem::Zwitsers);
    p.sel.HuidigeGroep = 2;
    p.AlgemeneGegevens.LetterGrootte = 10;
    p.AlgemeneGegevens.LetterGrootteKop = 14;
    p.AlgemeneGegevens.AantalRegels = 60;
}

// Draws only the first page of the list, at one pixel per layout unit, and writes it to pad. The
// print settings that Vul puts in p must be in place by then.
void BewaarPagina(const listkit::ListDescription& lijst, Programma& p, const QString& pad)
{
    const listkit::ListPrinter printer(lijst, p.AlgemeneGegevens, PaginaKop(LijstOmgeving::Van(p)));
    const listkit::PrintLayout& l = printer.layout();
    QImage beeld(l.paperWidth, l.paperHeight, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter painter(&beeld);
    // Moves the origin inside the margins, so page position 0,0 falls at the corner of the
    // printable area.
    painter.translate(l.margin, l.margin);
    printer.paintPage(painter, 0);
    painter.end();
    std::printf("%s %s\n", beeld.save(pad) ? "saved" : "FAILED", qPrintable(pad));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Schermafdrukken schermen(argc, argv);
    const QString map = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/screens");
    // Each language gets its own environment, filled again, so nothing done in the Dutch pass
    // shows in the English pictures.
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Vul(o);
        Programma& p = *o.p;
        // Keeps the two languages from overwriting each other's files, as in teams-print-nl.png
        // and teams-print-en.png.
        const QString achter = taal == TaalNederlands ? QStringLiteral("-nl") : QStringLiteral("-en");
        {
            // The blocks end the life of each group of dialogs before the next is built, and
            // before the environment they refer to goes.
            TCompetitieTeamsForm f(p, o.d);
            schermen.Bewaar(f, QStringLiteral("teams") + achter);
            BewaarPagina(f.Beschrijving(), p, map + QStringLiteral("/teams-print") + achter + QStringLiteral(".png"));
            // The change dialog is handed this list, so the current row is chosen before that
            // dialog is built.
            f.ZetHuidigeRij(1);
            TCompTeamWijzigenForm w(p, o.d, -1, &f);
            schermen.Bewaar(w, QStringLiteral("teamwijzigen") + achter);
            TCompTeamtoevoegenForm t(p, o.d);
            schermen.Bewaar(t, QStringLiteral("teamtoevoegen") + achter);
        }
        {
            // 20002 is the team to which Vul linked four players, so the list and its print are
            // not empty.
            TCompetitieTeamSpelersForm f(p, o.d, 20002);
            schermen.Bewaar(f, QStringLiteral("teamspelers") + achter);
            BewaarPagina(f.Beschrijving(), p, map + QStringLiteral("/teamspelers-print") + achter + QStringLiteral(".png"));
            TTeamSpelersToevoegenForm t(p, o.d, 20002);
            schermen.Bewaar(t, QStringLiteral("teamspelerstoevoegen") + achter);
        }
        {
            TPromotieForm f(p, o.d);
            schermen.Bewaar(f, QStringLiteral("promotie") + achter);
        }
    }
    return 0;
}
