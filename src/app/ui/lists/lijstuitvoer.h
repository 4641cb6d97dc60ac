// The four ways out of every list dialog: a text file, an HTML file, the printed list (previewed when
// the general settings ask for it) and the printed pages as JPG pictures. A list describes itself
// once (listkit::ListDescription: columns, rows, titles, proposed name) and calls one of these:
//
//     LijstUitvoer uit(p, d, this, tekst::Afweziglijst::Leeg);   // the list's message of no rows
//     uit.Lijstweergave = MyListView1;
//     connect(BitBtn3, &QPushButton::clicked, this, [&] { uit.MaakTekstbestand(Beschrijving()); });
//
// Text and HTML go through a scratch file to the save-and-send dialog, which the user closes before
// the scratch file is removed.
#pragma once

#include "app/listkit/listdescription.h"
#include "app/ui/kit/dialooghulp.h"
#include "platform/schrijfbestand.h"
#include "tekst/listui.h"

#include <QString>
#include <functional>
#include <vector>

class QPrinter;
class QWidget;

namespace club {

struct Programma;
class Diensten;
class TMyListView;

namespace listkit {
class ListPrinter;
struct PrintDocument;
}

// The texts of the print preview's own actions (OpslaanAlsPDF, OpslaanAlsCSV, FilterPDF, FilterCSV) stand
// beside those of the save-and-send dialog; the old name is kept for the dialogs that say it.
namespace uitvoertekst = tekst::OpslaanVersturen;

// Prints the pages of a print that the printer's dialog chose, every page when it chose no range; the
// printer is prepared with listkit::preparePrinter before its dialog shows. False as listkit::print.
// Every print of the program (lists, the pairing's prints, labels) goes to paper through this. A printer
// that prints into a file (the print dialog's "print to file") does not write it itself: the pages are drawn
// into memory as a PDF on the paper the dialog chose and written as every file for the user (SchrijfGeheel),
// whole or not at all; a file not written is false with the file and the system's words in *fout.
bool DrukAf(const listkit::PrintDocument& afdruk, QPrinter& printer, SchrijfFout* fout = nullptr);
bool DrukAf(const listkit::ListPrinter& lijst, QPrinter& printer, SchrijfFout* fout = nullptr);

// Prints as DrukAf, and tells a file not written as every file the program writes (SchrijfFoutTekst).
bool DrukAfEnMeld(Programma& p, const listkit::PrintDocument& afdruk, QPrinter& printer);

// The print dialog for a print, then the pages it chose (DrukAfEnMeld). False when cancelled or failed.
bool DrukAfMetDialoog(Programma& p, const listkit::PrintDocument& afdruk, QWidget* eigenaar);

// A print, or a file's bytes, saved as the file the user chose, and told: "The file has been saved.", or,
// as every file the program writes, which file could not be written and what stood in its way; never a
// word of success for a file not written. The print as a PDF file, or its pages as JPG pictures under the
// names listkit::jpgFileNames gives for `gekozen` (told once, after the last). False when not written.
bool SlaPdfOp(Programma& p, const listkit::PrintDocument& afdruk, const QString& bestand);
bool SlaJpgPaginasOp(Programma& p, const listkit::PrintDocument& afdruk, const QString& gekozen);
bool SlaBestandOp(Programma& p, const QString& bestand, const QByteArray& inhoud);

// An extra action of the print preview's tool bar: saving the print as a PDF file, or the list's rows as
// a CSV file, and what it does. It shows its picture (PdfIcoon, CsvIcoon) as the preview's own buttons
// do, its text (uitvoertekst::OpslaanAlsPDF, OpslaanAlsCSV) as its hint, under that text's name.
enum class VoorbeeldOpslag { PDF, CSV };
struct VoorbeeldActie {
    VoorbeeldOpslag soort = VoorbeeldOpslag::PDF;
    std::function<void()> doe;
};

// The print preview of a print, modal, named "Printvoorbeeld", with its extra actions after a
// separator; `titel`, when given, is the window's title.
void ToonAfdrukVoorbeeld(Programma& p, QWidget* eigenaar, const listkit::PrintDocument& afdruk,
                         const std::vector<VoorbeeldActie>& acties = {}, const QString& titel = {});

// Puts the rows of a list description in a list view: its headings, each row's texts as the text
// file has them, right-aligned where the column is, and every column as wide as its texts (a column
// hidden everywhere stays hidden). The sum of the column widths.
int ToonRijen(TMyListView* lijst, const listkit::ListDescription& d);

class LijstUitvoer {
public:
    // `geenRijen`: the list's own message that it has no rows.
    LijstUitvoer(Programma& p, Diensten& d, QWidget* eigenaar, tekst::Bericht geenRijen);
    LijstUitvoer(const LijstUitvoer&) = delete;
    LijstUitvoer& operator=(const LijstUitvoer&) = delete;

    // The list's view: it gets the focus with a fresh incremental search after each command.
    TMyListView* Lijstweergave = nullptr;

    // Each answers false when the list has no rows, the user cancelled or the output failed (the
    // user has then been told).
    bool MaakTekstbestand(const listkit::ListDescription& lijst);
    bool MaakHTMLbestand(const listkit::ListDescription& lijst);
    bool PrintLijst(const listkit::ListDescription& lijst);
    bool SlaOpAlsJPG(const listkit::ListDescription& lijst);
    // A file the list writes itself (a page with coloured cells), with the same check for rows and
    // the same hand-over as the text and HTML files; `extensie` as ".htm".
    bool MaakEigenBestand(const listkit::ListDescription& lijst, const QByteArray& inhoud, const QString& extensie);

    // The steps that show a window, replaceable (tests, or a list that hands its file elsewhere).
    // The hand-over of a written file; by default the save-and-send dialog, shown modally.
    std::function<void(const QString& SourceFile, const QString& DestinationFile)> Overdragen;
    // A file to save to (start file, filter); empty: cancelled. For the JPG pages and the preview's
    // PDF and CSV files.
    std::function<QString(const QString& start, const QString& filter)> KiesBestand;
    // Printing without preview: by default the print dialog, then the pages.
    std::function<bool(const listkit::ListPrinter& printer)> Afdrukken;
    // The print preview: by default QPrintPreviewDialog with the actions to save PDF and CSV.
    std::function<void(const listkit::ListPrinter& printer)> Voorbeeld;

    // The preview of `printer`, modal, with its two extra actions (what Voorbeeld does by default).
    void ToonVoorbeeld(const listkit::ListPrinter& printer);
    // The actions of the preview: the pages as a PDF file, the rows as a CSV file, asked for with
    // KiesBestand in FilePath. A file saved elsewhere leaves FilePath, the lists folder where the next
    // text or HTML list is offered, as it was. False when cancelled or failed (told).
    bool SlaOpAlsPDF(const listkit::ListPrinter& printer);
    bool SlaOpAlsCSV(const listkit::ListDescription& lijst);

private:
    bool LeegGemeld(const listkit::ListDescription& lijst);
    bool NaarBestand(const QByteArray& inhoud, const QString& voorstel);
    void Terug();
    QString Filter(tekst::Bericht filter) const;
    void OnthoudFilePath(const QString& gekozen);

    Programma& p_;
    Diensten& d_;
    QWidget* eigenaar_;
    tekst::Bericht geenRijen_;
    const Formberichten Bericht; // the messages of saving a file
};

} // namespace club
