// Pictures of the register's lists for the eye (not a test): the player list, the member list and
// the member view, the first printed page of the member list and a sheet of labels, written as PNG
// files to the folder given (default /tmp/screens).
#include "../ledenfixture.h"
#include "app/lists/paginakop.h"

#include "app/listkit/listprinter.h"
#include "members/labels.h"
#include "members/ui/ledenlijstform.h"
#include "members/ui/lidgegevensform.h"
#include "members/ui/spelerlijstform.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <cstdio>

using namespace club;
using namespace club::test;

namespace {

// Shows the window, grabs it as an image and writes that to the path. A failed save is only
// printed as FAILED, so the remaining pictures are still made.
void Bewaar(QWidget& w, const QString& pad)
{
    w.show();
    // Handles the events that show() queued, so that layout and painting are done before the grab.
    QApplication::processEvents();
    std::printf("%s %s\n", w.grab().save(pad) ? "saved" : "FAILED", qPrintable(pad));
}

// The print preview as the user sees it, drawn by `teken` onto the preview's printer.
template <class Teken>
void BewaarVoorbeeld(const Teken& teken, const QString& pad)
{
    // The dialog keeps a pointer to this printer, so the printer is declared first and outlives
    // it. Its page setup is done before the dialog is made from it.
    QPrinter printer(QPrinter::HighResolution);
    teken.preparePrinter(printer);
    QPrintPreviewDialog voorbeeld(&printer);
    // The preview has no pages of its own: it asks for them through this signal, so the connection
    // must stand before the dialog is shown. Capturing by reference holds because the dialog ends
    // within this call.
    QObject::connect(&voorbeeld, &QPrintPreviewDialog::paintRequested, &voorbeeld,
                     [&teken](QPrinter* pr) { teken.print(*pr); });
    voorbeeld.resize(900, 1000);
    Bewaar(voorbeeld, pad);
}

// For pictures already painted in memory: there is no window to show and there are no events to
// wait for.
void Bewaar(const QImage& beeld, const QString& pad)
{
    std::printf("%s %s\n", beeld.save(pad) ? "saved" : "FAILED", qPrintable(pad));
}

} // namespace

int main(int argc, char** argv)
{
    // QApplication picks its platform plugin when it is constructed, so this must come first. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString map = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/screens");
    QDir().mkpath(map);
    // Each language gets its own environment and register, so settings changed in one round do not
    // reach the next.
    for (int taal : {TaalNederlands, TaalEngels}) {
        const QString t = taal == TaalNederlands ? QStringLiteral("nl") : QStringLiteral("en");
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        VulRegister(p);
        p.AlgemeneGegevens.PrintLijstFontName = QStringLiteral("DejaVu Sans");
        p.AlgemeneGegevens.PrintLijstKopFontName = QStringLiteral("DejaVu Sans");
        {
            TSpelerlijstForm f(p, o.d);
            Bewaar(f, map + QStringLiteral("/spelerlijst_%1.png").arg(t));
        }
        {
            TLedenlijstForm f(p, o.d);
            Bewaar(f, map + QStringLiteral("/ledenlijst_%1.png").arg(t));
            const listkit::ListPrinter printer(f.Lijst().Beschrijving(true), p.AlgemeneGegevens, PaginaKop(LijstOmgeving::Van(p)));
            const listkit::PrintLayout& l = printer.layout();
            // The image has the layout's full paper size, margins included. A new QImage holds
            // undefined pixels, hence the white fill, and the origin moves by the margin because
            // the page is painted from there.
            QImage beeld(l.paperWidth, l.paperHeight, QImage::Format_RGB32);
            beeld.fill(Qt::white);
            QPainter painter(&beeld);
            painter.translate(l.margin, l.margin);
            printer.paintPage(painter, 0);
            // The painter must let go of the image before it is saved.
            painter.end();
            Bewaar(beeld, map + QStringLiteral("/ledenlijst_afdruk_%1.png").arg(t));
            BewaarVoorbeeld(printer, map + QStringLiteral("/ledenlijst_voorbeeld_%1.png").arg(t));
        }
        {
            TLidgegevensForm f(p, o.d, 1);
            Bewaar(f, map + QStringLiteral("/lidgegevens_%1.png").arg(t));
        }
        // The label files carry no language in their names, so a second round would overwrite
        // them.
        if (taal == TaalNederlands) {
            // The sheet's measures are set before the label printer below is built from these
            // settings.
            p.AlgemeneGegevens.AantalKolommen = 3;
            p.AlgemeneGegevens.AantalMMBovenmarge = 10;
            p.AlgemeneGegevens.AantalMMLinkermarge = 5;
            p.AlgemeneGegevens.AantalMMHoogte = 37;
            p.AlgemeneGegevens.LetterGrootteEtiket = 10;
            std::vector<leden::GekozenRij> rijen;
            // Number 5 is left out, and -1 stands for a person with a provisional number.
            for (int nr : {1, 2, 3, 4, 6, 7, -1})
                rijen.push_back({nr, 0});
            std::vector<leden::EtiketTekst> etiketten = leden::KiesEtiketten(RegisterVan(p), leden::EtiketSoort::Personen, rijen);
            const leden::EtiketPrinter printer(etiketten, p.AlgemeneGegevens);
            Bewaar(printer.pageImage(0), map + QStringLiteral("/etiketten.png"));
            BewaarVoorbeeld(printer, map + QStringLiteral("/etiketten_voorbeeld.png"));
        }
    }
    // The exit code is 0 even after a FAILED line, so only the output tells whether every picture
    // was written.
    return 0;
}
