// Pictures of the statements' dialogs for the eye (not a test): the four statements in both languages
// over a few bookings, written as PNG files to the folder given (default /tmp/screens).
#include "boekenpen.h"
#include "algemeenhulp.h"

#include "app/ui/kit/datumveld.h"
#include "finance/rapporten/ui/overzichtforms.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/relaties.h"

#include "schermafdruk.h"
#include "app/listkit/listprinter.h"
#include "app/lists/paginakop.h"

using namespace club;
using namespace club::test;
using namespace club::financien;
using namespace club::financien::rapporten;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        const int jaar = p.sel.HuidigJaar;
        const QDate begin(jaar, std::clamp(p.sel.BeginMaand, 1, 12), 1);
        // Contributions invoiced to three relations, the hall paid in cash.
        for (int i = 1; i <= 3; ++i) {
            Boekstuk f;
            f.Soort = SoortDagboek::Verkoop;
            f.Dagboeknummer = 2;
            f.Boekstuknummer = i;
            f.Tegenrekening = 1200;
            f.Invoerdatum = begin.addDays(i);
            f.Omschrijving = QStringLiteral("Contributie seizoen 2026-2027 jeugdleden");
            f.Relatienummer = i;
            f.Bedrag = db::Currency::fromWhole(50 * i);
            Boekingsregel r;
            r.Rekeningnummer = 8000;
            r.Credit = f.Bedrag;
            f.Regels = {r};
            SchrijfBoekstuk(test::Pen(p.db), jaar, f);
            VoegRelatieToe(test::Pen(p.db), {.Relatienummer = i, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Overig),
                                  .Jaar = jaar, .Naam = QStringLiteral("Relatie %1").arg(i)});
        }
        Boekstuk k;
        k.Soort = SoortDagboek::Kas;
        k.Dagboeknummer = 3;
        k.Boekstuknummer = 1;
        k.Tegenrekening = 1000;
        k.Invoerdatum = begin.addDays(5);
        k.Omschrijving = QStringLiteral("Zaalhuur");
        Boekingsregel r;
        r.Rekeningnummer = 4020;
        r.Debet = db::Currency::fromWhole(120);
        k.Regels = {r};
        SchrijfBoekstuk(test::Pen(p.db), jaar, k);

        const QString achter = taal == TaalNederlands ? QStringLiteral("-nl") : QStringLiteral("-en");
        TBalansLijstForm b(p, o.d);
        schermen.Bewaar(b, QStringLiteral("balans") + achter);
        TResultatenLijstForm r2(p, o.d);
        schermen.Bewaar(r2, QStringLiteral("resultaten") + achter);
        // Another period: the cash payment alone, a loss in place of the profit.
        r2.Van->ZetDatum(begin.addDays(4));
        r2.NeemDatumsOver();
        schermen.Bewaar(r2, QStringLiteral("resultaten-periode") + achter);
        TOpensaldolijstForm op(p, o.d);
        schermen.Bewaar(op, QStringLiteral("openposten") + achter);
        TRekeningBoekingsLijstForm rb(p, o.d, 0);
        schermen.Bewaar(rb, QStringLiteral("boekingen") + achter);
        // The printed first pages of the income statement (every row on white) and of the bookings per
        // account (a long description cut at a word, the headings apart).
        const QString map = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/screens");
        for (const auto& [f, naam] : {std::pair<OverzichtForm*, const char*>{&r2, "resultaten-print"}, {&rb, "boekingen-print"}}) {
            const listkit::ListPrinter printer(f->Getoond().beschrijving, p.AlgemeneGegevens, PaginaKop(LijstOmgeving::Van(p)));
            printer.pageImage(0).save(map + QLatin1Char('/') + QString::fromLatin1(naam) + achter + QStringLiteral(".png"));
        }
    }
    return 0;
}
