/*
 * Takes a list to the screen, to paper, to a preview and to PDF, JPG, CSV, text or HTML files. The
 * free functions work on a finished print document or ready-made bytes. LijstUitvoer sits on top
 * of them: it refuses a list without rows, lays out the pages, asks for a file name and gives the
 * focus back to the list view. Its four callbacks, filled in the constructor, are the points where
 * it opens dialogs, and preview and print both come back to DrukAfEnMeld. Printing into a file
 * builds the whole PDF in memory before the target is touched.
 */
#include "lijstuitvoer.h"
#include "app/lists/paginakop.h"

#include "app/state/programma.h"
#include "app/listkit/filenames.h"
#include "app/listkit/jpgpages.h"
#include "app/listkit/listprinter.h"
#include "app/listkit/listwriters.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/schaal.h"
#include "app/state/schrijfbestand.h"
#include "app/lists/bestandversturen.h"
#include "opslaanform.h"

#include <QAction>
#include <QFileDialog>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QKeySequence>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

namespace club {

// Appends the rows to what `lijst` already holds and returns the summed column widths in pixels,
// so a caller can size its window by them.
int ToonRijen(TMyListView* lijst, const listkit::ListDescription& d)
{
    QStringList koppen;
    for (const listkit::Column& k : d.columns)
        koppen << k.heading;
    lijst->setColumnCount(int(koppen.size()));
    lijst->setHeaderLabels(koppen);
    for (int i = 0; i < d.rowCount(); ++i) {
        auto* item = new QTreeWidgetItem(lijst);
        for (int k = 0; k < int(koppen.size()); ++k) {
            item->setText(k, d.rows->cell(i, k, listkit::Output::Text));
            if (d.columns[size_t(k)].align == listkit::Alignment::Right)
                item->setTextAlignment(k, Qt::AlignRight);
        }
    }
    int breedte = 0;
    for (int k = 0; k < int(koppen.size()); ++k) {
        lijst->resizeColumnToContents(k);
        // A described width of 0 keeps the column but hides it; any other column gets its
        // contents' width plus 8 pixels. Contents of 52 and 30 with a hidden column between them
        // give 60, 0 and 38, so the function returns 98. The width is read back after it is set,
        // so the sum counts what the view really uses.
        lijst->setColumnWidth(k, d.columns[size_t(k)].width == 0 ? 0 : lijst->columnWidth(k) + 8);
        breedte += lijst->columnWidth(k);
    }
    return breedte;
}

namespace t = tekst::OpslaanVersturen;

namespace {

// Whether the printer prints into a file (the print dialog's "print to file"); a printer that draws the preview
// (its paint engine a picture's) writes nothing.
bool DruktInBestand(QPrinter& printer)
{
    return !printer.outputFileName().isEmpty() && printer.paintEngine()->type() != QPaintEngine::Picture;
}

} // namespace

// `fout` is filled only when writing into a file fails. A failure on a real printer returns false
// and leaves it untouched, and DrukAfEnMeld relies on that difference.
bool DrukAf(const listkit::PrintDocument& afdruk, QPrinter& printer, SchrijfFout* fout)
{
    if (!DruktInBestand(printer))
        return listkit::print(afdruk, printer, printer.fromPage(), printer.toPage());
    // Qt would write the file itself, an existing one emptied first: the pages go through the one write.
    const QPageLayout papier = printer.pageLayout();
    QByteArray pdf;
    // The file name is set beforehand, so a failure while drawing names the file just as a failure
    // while writing does. The write runs only after the drawing succeeded, so a failed drawing
    // leaves an existing file as it was.
    SchrijfFout f{printer.outputFileName(), QString()};
    if (listkit::drawPdf(afdruk, pdf, &papier, printer.fromPage(), printer.toPage(), &f.systeem)
        && SchrijfGeheel(f.bestand, pdf, &f))
        return true;
    if (fout)
        *fout = f;
    return false;
}

bool DrukAf(const listkit::ListPrinter& lijst, QPrinter& printer, SchrijfFout* fout)
{
    return DrukAf(lijst.document(), printer, fout);
}

bool DrukAfEnMeld(Programma& p, const listkit::PrintDocument& afdruk, QPrinter& printer)
{
    SchrijfFout fout;
    if (DrukAf(afdruk, printer, &fout))
        return true;
    // An empty file name means the failure came from the printer route, which supplies no text to
    // show; the caller then learns of it only through the false.
    if (!fout.bestand.isEmpty())
        p.ui.message(MessageKind::Error, SchrijfFoutTekst(Omgeving::Van(p), fout));
    return false;
}

bool DrukAfMetDialoog(Programma& p, const listkit::PrintDocument& afdruk, QWidget* eigenaar)
{
    QPrinter printer(QPrinter::HighResolution);
    // Prepared before the dialog opens, so that the choices the user makes there come last and are
    // the ones printed with.
    listkit::preparePrinter(afdruk, printer);
    QPrintDialog dialoog(&printer, eigenaar);
    if (dialoog.exec() != QDialog::Accepted)
        return false;
    return DrukAfEnMeld(p, afdruk, printer);
}

bool SlaPdfOp(Programma& p, const listkit::PrintDocument& afdruk, const QString& bestand)
{
    QString reden;
    if (!listkit::writePdf(afdruk, bestand, &reden)) {
        p.ui.message(MessageKind::Error, SchrijfFoutTekst(Omgeving::Van(p), {bestand, reden}));
        return false;
    }
    p.ui.message(MessageKind::Information, p.Bericht(t::Opgeslagen));
    return true;
}

bool SlaJpgPaginasOp(Programma& p, const listkit::PrintDocument& afdruk, const QString& gekozen)
{
    SchrijfFout fout;
    // The names are derived from the chosen one and the page count, so the document must have its
    // final pages by now.
    if (!listkit::saveJpgPages(afdruk, listkit::jpgFileNames(gekozen, afdruk.pageCount()), &fout)) {
        p.ui.message(MessageKind::Error, SchrijfFoutTekst(Omgeving::Van(p), fout));
        return false;
    }
    p.ui.message(MessageKind::Information, p.Bericht(t::Opgeslagen));
    return true;
}

bool SlaBestandOp(Programma& p, const QString& bestand, const QByteArray& inhoud)
{
    if (!SchrijfGebruikersbestand(Omgeving::Van(p), bestand, inhoud))
        return false;
    p.ui.message(MessageKind::Information, p.Bericht(t::Opgeslagen));
    return true;
}

// Returns only when the preview is closed; `afdruk` and whatever the actions refer to must live
// until then, as the handlers hold references. A preview without a tool bar of its own is still
// shown, but without the saving buttons.
void ToonAfdrukVoorbeeld(Programma& p, QWidget* eigenaar, const listkit::PrintDocument& afdruk,
                         const std::vector<VoorbeeldActie>& acties, const QString& titel)
{
    QPrinter printer(QPrinter::HighResolution);
    listkit::preparePrinter(afdruk, printer);
    QPrintPreviewDialog voorbeeld(&printer, eigenaar);
    voorbeeld.setObjectName(QStringLiteral("Printvoorbeeld"));
    if (!titel.isEmpty())
        voorbeeld.setWindowTitle(titel);
    // The preview paints here, and so does its print button on the printer its print dialog chose.
    QObject::connect(&voorbeeld, &QPrintPreviewDialog::paintRequested, &voorbeeld,
                     [&p, &afdruk](QPrinter* pr) { DrukAfEnMeld(p, afdruk, *pr); });
    QToolBar* balk = EigenWerkbalk(voorbeeld);
    if (balk && !acties.empty()) {
        balk->addSeparator();
        // A picture on the button as on the bar's own, the whole text as its hint with the Alt+letter its
        // text gives, which saves as the button does.
        for (const VoorbeeldActie& actie : acties) {
            const bool pdf = actie.soort == VoorbeeldOpslag::PDF;
            const TekstRegel r = p.teksten.LeesBerichtRegel(p.sel.HuidigeTaal, pdf ? t::OpslaanAlsPDF : t::OpslaanAlsCSV);
            QAction* a = balk->addAction(pdf ? PdfIcoon() : CsvIcoon(), ZonderAmpersand(r.Tekst));
            // Without an ampersand in the text the first letter becomes the shortcut: "PDF" is
            // read as "&PDF" and gives Alt+P. If no key results, the tool tip shows the hint
            // alone.
            const QKeySequence toets = QKeySequence::mnemonic(r.Tekst.contains(u'&') ? r.Tekst : u'&' + r.Tekst);
            a->setShortcut(toets);
            a->setToolTip(toets.isEmpty() ? r.HintTekst
                                          : QStringLiteral("%1 (%2)").arg(r.HintTekst, toets.toString(QKeySequence::NativeText)));
            a->setObjectName(pdf ? QStringLiteral("OpslaanAlsPDF") : QStringLiteral("OpslaanAlsCSV"));
            QObject::connect(a, &QAction::triggered, &voorbeeld, actie.doe);
        }
    }
    // Tab reaches every button of the bar, the saving ones among them, as it reaches the zoom and page boxes;
    // the window is as wide as the whole bar, none of its buttons hidden behind the bar's arrow.
    if (balk) {
        // Runs after the saving actions were added, so their buttons are included. Separators and
        // the boxes are no QToolButton and keep their own focus policy.
        for (QAction* a : balk->actions())
            if (auto* knop = qobject_cast<QToolButton*>(balk->widgetForAction(a)))
                knop->setFocusPolicy(Qt::TabFocus);
        // Measured last, because each added button widens the bar. The window only grows: with a
        // hint of 900 and a scaled margin of 24, a window 800 wide becomes 924 and one 1000 wide
        // stays.
        const int breed = balk->sizeHint().width() + Schaal(voorbeeld)(24);
        if (voorbeeld.width() < breed)
            voorbeeld.resize(breed, voorbeeld.height());
    }
    voorbeeld.exec();
}

// The callbacks can be replaced after construction. The default ones hold `this`, so the object
// must stay where it is for as long as they may be called.
LijstUitvoer::LijstUitvoer(Programma& p, Diensten& d, QWidget* eigenaar, tekst::Bericht geenRijen)
    : p_(p), d_(d), eigenaar_(eigenaar), geenRijen_(geenRijen), Bericht(p)
{
    // The dialog's result is not passed on, so NaarBestand cannot tell a cancelled transfer from a
    // completed one.
    Overdragen = [this](const QString& bron, const QString& doel) {
        TOpslaanForm f(p_, d_, eigenaar_);
        f.SourceFile = bron;
        f.DestinationFile = doel;
        f.exec();
    };
    KiesBestand = [this](const QString& start, const QString& filter) {
        return QFileDialog::getSaveFileName(eigenaar_, QString(), start, filter);
    };
    Afdrukken = [this](const listkit::ListPrinter& lp) { return DrukAfMetDialoog(p_, lp.document(), eigenaar_); };
    Voorbeeld = [this](const listkit::ListPrinter& lp) { ToonVoorbeeld(lp); };
}


// Two semicolons separate the filters in a Qt file dialog; the entry for all files comes second.
QString LijstUitvoer::Filter(tekst::Bericht filter) const
{
    return Bericht(filter) + QStringLiteral(";;") + Bericht(t::FilterAlles);
}

// True means that the list is empty and the user has been told, so callers stop at once without a
// message of their own.
bool LijstUitvoer::LeegGemeld(const listkit::ListDescription& lijst)
{
    if (lijst.hasRows())
        return false;
    Bericht.Meld(MessageKind::Warning, geenRijen_);
    return true;
}

// Called when an output ends, also after a failure or a cancelled choice, so the user can go on
// typing in the list. Without a list view it does nothing.
void LijstUitvoer::Terug()
{
    if (Lijstweergave) {
        Lijstweergave->setFocus();
        Lijstweergave->StartSearch();
    }
}

// The result tells whether the contents reached the transfer dialog, not whether the user saved
// them there. `voorstel` is only the name that dialog starts with.
bool LijstUitvoer::NaarBestand(const QByteArray& inhoud, const QString& voorstel)
{
    bool gelukt = false;
    {
        listkit::ScratchFile kladbestand;
        QString fout;
        if (!kladbestand.write(inhoud, &fout)) {
            p_.ui.message(MessageKind::Error, fout);
        } else {
            Overdragen(kladbestand.path(), voorstel);
            gelukt = true;
        }
    } // the scratch file goes here, after the dialog has closed
    Terug();
    return gelukt;
}

bool LijstUitvoer::MaakTekstbestand(const listkit::ListDescription& lijst)
{
    if (LeegGemeld(lijst))
        return false;
    return NaarBestand(listkit::textList(lijst), lijst.proposedFileName(QStringLiteral(".txt")));
}

// `inhoud` is made by the caller beforehand, so here the check for rows only stops the transfer,
// whereas the text and HTML versions skip building the contents too.
bool LijstUitvoer::MaakEigenBestand(const listkit::ListDescription& lijst, const QByteArray& inhoud,
                                    const QString& extensie)
{
    if (LeegGemeld(lijst))
        return false;
    return NaarBestand(inhoud, lijst.proposedFileName(extensie));
}

bool LijstUitvoer::MaakHTMLbestand(const listkit::ListDescription& lijst)
{
    if (LeegGemeld(lijst))
        return false;
    return NaarBestand(listkit::htmlList(lijst, p_.AlgemeneGegevens), lijst.proposedFileName(QStringLiteral(".htm")));
}

bool LijstUitvoer::PrintLijst(const listkit::ListDescription& lijst)
{
    // A list whose rows are all left off paper has nothing to print either.
    if (LeegGemeld(listkit::rowsFor(lijst, listkit::Output::Print)))
        return false;
    const listkit::ListPrinter printer(lijst, p_.AlgemeneGegevens, PaginaKop(LijstOmgeving::Van(p_)));
    // Stays true for a preview, whatever was printed or saved from it; only direct printing can
    // turn it false.
    bool gelukt = true;
    if (p_.AlgemeneGegevens.Printvoorbeeld)
        Voorbeeld(printer);
    else
        gelukt = Afdrukken(printer);
    Terug();
    return gelukt;
}

// Both actions keep a reference to `lp`, which holds because the preview closes before this
// returns. The PDF is made from the laid-out pages, the CSV from the list behind them.
void LijstUitvoer::ToonVoorbeeld(const listkit::ListPrinter& lp)
{
    ToonAfdrukVoorbeeld(p_, eigenaar_, lp.document(),
                        {{VoorbeeldOpslag::PDF, [this, &lp] { SlaOpAlsPDF(lp); }},
                         {VoorbeeldOpslag::CSV, [this, &lp] { SlaOpAlsCSV(lp.list()); }}});
}

// Nothing is stored when changedFilePath gives no new folder. Without a settings object the folder
// is remembered in `p_.mappen` only.
void LijstUitvoer::OnthoudFilePath(const QString& gekozen)
{
    if (const std::optional<QString> map = listkit::changedFilePath(gekozen, p_.mappen.FilePath)) {
        p_.mappen.FilePath = *map;
        if (p_.instellingen)
            p_.instellingen->setValue(SettingsFile::FilePath, *map);
    }
}

// A cancelled choice gives an empty name and returns false without a message. Terug is not called
// here or in SlaOpAlsCSV: when they run from the preview, PrintLijst does that after it closes.
bool LijstUitvoer::SlaOpAlsPDF(const listkit::ListPrinter& printer)
{
    const QString gekozen = KiesBestand(LijstMap(p_.mappen) + printer.list().proposedFileName(QStringLiteral(".pdf")),
                                        Filter(t::FilterPDF));
    return !gekozen.isEmpty() && SlaPdfOp(p_, printer.document(), gekozen);
}

bool LijstUitvoer::SlaOpAlsCSV(const listkit::ListDescription& lijst)
{
    const QString gekozen = KiesBestand(LijstMap(p_.mappen) + lijst.proposedFileName(QStringLiteral(".csv")),
                                        Filter(t::FilterCSV));
    return !gekozen.isEmpty() && SlaBestandOp(p_, gekozen, listkit::csvList(lijst));
}

bool LijstUitvoer::SlaOpAlsJPG(const listkit::ListDescription& lijst)
{
    if (LeegGemeld(listkit::rowsFor(lijst, listkit::Output::Print)))
        return false;
    // Built before the file name is asked, because the proposed name depends on the number of
    // pages.
    const listkit::ListPrinter printer(lijst, p_.AlgemeneGegevens, PaginaKop(LijstOmgeving::Van(p_)));
    const QString gekozen = KiesBestand(LijstMap(p_.mappen) + listkit::proposedJpgName(lijst.baseFileName, printer.pageCount()),
                                        Filter(t::FilterJPG));
    if (gekozen.isEmpty()) {
        Terug();
        return false;
    }
    // The folder is remembered before the pages are written, so it is kept even if the writing
    // fails.
    OnthoudFilePath(gekozen);
    const bool gelukt = SlaJpgPaginasOp(p_, printer.document(), gekozen);
    Terug();
    return gelukt;
}

} // namespace club
