// A file with a place on the list (its PDF drawn into memory), and beside that place what the list does not name.
#include "printengine.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSaveFile>

bool drawPdf(const PrintDocument& d, QByteArray& pdf)
{
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    return print(d, writer);
}

bool SlaOp(const PrintDocument& d, const QString& bestand)
{
    QByteArray pdf;
    QSaveFile f(bestand);
    return drawPdf(d, pdf) && f.open(QIODevice::WriteOnly) && f.write(pdf) == pdf.size() && f.commit();
}

void DrukInBestand(const PrintDocument& d, const QString& bestand)
{
    QPdfWriter writer(bestand);
    print(d, writer);
}
