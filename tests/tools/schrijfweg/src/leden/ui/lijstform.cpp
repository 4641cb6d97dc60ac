// A dialog that saves its list as PDF with a writer of its own, and the other ways a dialog could write past the
// one way.
#include "lijstform.h"

#include <QImage>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocumentWriter>

void TLijstForm::SlaPdfOp()
{
    const QString bestand = KiesBestand();
    if (bestand.isEmpty())
        return;
    QPdfWriter writer(bestand);
    QPainter painter(&writer);
    TekenLijst(painter);
}

void TLijstForm::SlaPlaatjeOp()
{
    QImage plaatje(800, 600, QImage::Format_RGB32);
    TekenLijst(plaatje);
    plaatje.save(KiesBestand(), "PNG");
}

void TLijstForm::DrukAfInBestand(QPrinter& printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(KiesBestand());
}

void TLijstForm::SlaTekstOp()
{
    QTextDocumentWriter schrijver(KiesBestand());
    schrijver.write(&document_);
}

void TLijstForm::DrukAfMetEigenDialoog(QPrinter& printer)
{
    // its "print to file" writes the file past the one way
    QPrintDialog dialoog(&printer, this);
    if (dialoog.exec() == QDialog::Accepted)
        TekenLijst(printer);
}
