// Pictures of the debtors' and creditors' dialogs for the eye (not a test), in both languages, written as
// PNG files to the folder given (default /tmp/screens); and the pages of an invoice, an acceptgiro sheet
// and a combined form as PDF files beside them.
#include "boekenpen.h"
#include "algemeenhulp.h"
#include "clubbouwer.h"

#include "app/ui/kit/mycontrols.h"
#include "finance/debiteuren/ui/relatieforms.h"
#include "finance/tabellen/boeken.h"

#include "schermafdruk.h"

#include <QAbstractItemView>
#include <QDir>
#include <QPainter>

using namespace club;
using namespace club::test;
using namespace club::debiteuren;

// Each language gets a round of its own: the club's details, two relations and one sales document
// are put in first, then three blocks draw the debtors' side, the creditors' side and the other
// members' debtors. The members come last on purpose, so that the debtors' list of the first block
// is drawn without them.
int main(int argc, char** argv)
{
    // This has to come before the QApplication, which picks its platform plugin when it is built;
    // a platform already set from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        // Relation numbers 1, 2 and 40 to 43 are used again in the second round, so each round
        // relies on an environment of its own.
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        // Ends every file name, so that the English round does not overwrite the Dutch pictures.
        const QString achter = taal == TaalNederlands ? QStringLiteral("-nl") : QStringLiteral("-en");
        p.AlgemeneGegevens.AcceptGiroTekst = {QStringLiteral("Geachte heer, mevrouw,"), QString(),
                                              QStringLiteral("Hierbij ontvangt u de rekening voor het seizoen."), QString(), QString()};
        p.AlgemeneGegevens.LetterGrootte = 10;
        p.Clubgegevens.Clubnaam = QStringLiteral("Schaakclub De Toren");
        p.Clubgegevens.Adres = QStringLiteral("Markt 1");
        p.Clubgegevens.Postcode = QStringLiteral("3511 AA");
        p.Clubgegevens.Plaats = QStringLiteral("Utrecht");
        ClubBouwer c(p.db, p.sel.HuidigJaar);
        c.relatie({.Relatienummer = 1, .SoortRelatie = int(financien::SoortRelatie::Debiteur),
                   .SoortDebiteur = int(financien::SoortDebiteur::Overig), .Naam = QStringLiteral("Gemeente Utrecht"),
                   .Voornaam = QStringLiteral("Jan"), .Voorvoegsel = QStringLiteral("van")});
        c.relatie({.Relatienummer = 2, .SoortRelatie = int(financien::SoortRelatie::Crediteur), .Naam = QStringLiteral("Drukkerij Jansen")});
        const std::optional<financien::Dagboek> d = financien::DagboekVanSoort(p.db, p.sel.HuidigJaar, int(financien::SoortDagboek::Verkoop));
        financien::Boekstuk b;
        b.Soort = financien::SoortDagboek::Verkoop;
        b.Dagboeknummer = d->Dagboeknummer;
        b.Boekstuknummer = 1;
        b.Tegenrekening = d->GrootboekRekening;
        b.Invoerdatum = p.Vandaag;
        b.Omschrijving = QStringLiteral("Zaalhuur toernooi");
        b.Relatienummer = 1;
        // The amounts are in cents and a currency unit is a ten-thousandth, hence the factor 100:
        // 25000 cents become 2500000 units (250.00) and 7450 become 745000 (74.50).
        for (const auto& [wat, centen] : {std::pair{"Zaalhuur", 25000}, std::pair{"Consumpties", 7450}}) {
            financien::Boekingsregel r;
            // Both lines go on the same account, the last one the chart returns.
            r.Rekeningnummer = financien::Rekeningen(p.db, p.sel.HuidigJaar).back().Rekeningnummer;
            r.Omschrijving = QString::fromLatin1(wat);
            r.Credit = db::Currency::fromUnits(qint64(centen) * 100);
            // The document's total is built up from its lines, here to 3245000 units or 324.50, so
            // a line added above counts by itself.
            b.Bedrag.units += r.Credit.units;
            b.Regels.push_back(r);
        }
        // Written before any dialog opens, as those below are opened on relation 1 and its
        // bookings.
        financien::SchrijfBoekstuk(test::Pen(p.db), p.sel.HuidigJaar, b);
        {
            TDebiteurenlijstForm f(p, o.d);
            schermen.Bewaar(f, QStringLiteral("debiteuren") + achter);
            TRelatieForm w(p, o.d, Smnu::Debiteuren, 1, &f);
            schermen.Bewaar(w, QStringLiteral("debiteurwijzigen") + achter);
            TRelatiegegevensForm r(p, o.d, 1, &f);
            schermen.Bewaar(r, QStringLiteral("relatieboekingen") + achter);
            TBoekingSelecterenForm k(p, o.d, 1, &f);
            schermen.Bewaar(k, QStringLiteral("boekstukkiezen") + achter);
            const QString map = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/screens");
            // The PDF files are written straight to this folder, so it must exist by now; the
            // picture of the account list further down uses it too.
            QDir().mkpath(map);
            const char* namen[] = {"factuur", "acceptgiro", "combiformulier"};
            // Walks the names beside the forms, so both lists must keep the same order.
            int i = 0;
            for (Formulier soort : {Formulier::Factuur, Formulier::Acceptgiro, Formulier::Combi}) {
                const QString naam = QString::fromLatin1(namen[i++]);
                // The lambda holds this round's name by reference, so it is set anew before each
                // print and must not be called after the round ends.
                f.Toon = [&](const listkit::PrintDocument& doc) { listkit::writePdf(doc, map + QLatin1Char('/') + naam + achter + QStringLiteral(".pdf")); };
                f.lijstweergave->selectAll();
                f.Print(soort);
            }
        }
        {
            TCrediteurenlijstForm f(p, o.d);
            schermen.Bewaar(f, QStringLiteral("crediteuren") + achter);
            TRelatieForm t(p, o.d, Smnu::Crediteuren, 0, &f);
            schermen.Bewaar(t, QStringLiteral("crediteurtoevoegen") + achter);
            // The account list dropped down over the dialog: every account's name whole.
            t.rekeningKeuze->showPopup();
            // Lets the popup be shown and laid out before its geometry is read.
            QApplication::processEvents();
            // The dropped-down list is a top-level window of its own, which a grab of the dialog
            // leaves out; hence two grabs joined into one picture.
            QWidget* lijst = t.rekeningKeuze->view()->window();
            // From screen to dialog coordinates: with the dialog at (100, 50), a list at (120,
            // 300) lands on (20, 250).
            const QRect plek = lijst->geometry().translated(-t.mapToGlobal(QPoint(0, 0)));
            // The list may stick out on any side. If it starts at x = -10, the union does too, and
            // the dialog is drawn 10 pixels to the right.
            const QRect alles = t.rect().united(plek);
            QPixmap samen(alles.size());
            // A new pixmap has undefined contents; the grey shows where neither window reaches.
            samen.fill(QColor(200, 200, 200));
            QPainter pen(&samen);
            pen.drawPixmap(-alles.topLeft(), t.grab());
            pen.drawPixmap(plek.topLeft() - alles.topLeft(), lijst->grab());
            // The painter must let go of the pixmap before it is saved.
            pen.end();
            const QString map = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/screens");
            samen.save(map + QStringLiteral("/crediteurrekeningen") + achter + QStringLiteral(".png"));
            t.rekeningKeuze->hidePopup();
        }
        {
            // The other members' debtors: a cadet, a pupil and an other member, by name ("de Wit" after
            // Dekker); the senior is not among them.
            const std::pair<const char*, SoortLid> leden[] = {
                {"de Wit", SoortLid::Pupil}, {"Dekker", SoortLid::Overig}, {"Bos", SoortLid::Aspirant}, {"Aalders", SoortLid::Senior}};
            // One number serves as person, member and relation alike, from 40 for de Wit to 43 for
            // Aalders, clear of relations 1 and 2.
            int nummer = 40;
            for (const auto& [naam, soort] : leden) {
                c.persoon({.nummer = nummer, .voornaam = QStringLiteral("Anna"), .naam = QString::fromUtf8(naam)});
                c.lid({.lidnr = nummer, .soortLid = int(soort)});
                c.relatie({.Relatienummer = nummer, .SoortRelatie = int(financien::SoortRelatie::Debiteur),
                           .SoortDebiteur = int(financien::SoortDebiteur::Lid), .Lidnummer = nummer});
                ++nummer;
            }
            TDebiteurenlijstForm f(p, o.d);
            // The enum value is used as the index, so the box's entries must stand in the enum's
            // order.
            f.soortKeuze->setCurrentIndex(int(DebiteurSoort::OverigeLeden));
            schermen.Bewaar(f, QStringLiteral("overigeledendebiteuren") + achter);
        }
    }
    return 0;
}
