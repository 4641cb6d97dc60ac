// What a dialog may do: write through the one way (never a QPdfWriter or QSaveFile of its own, as this comment
// says), read a file, draw with a painter that saves its state, copy values, and fill a buffer or a stream in memory.
#include "lijstform.h"

#include "app/state/schrijfbestand.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>

bool TLijstForm::SlaOp(const QByteArray& inhoud)
{
    return SchrijfGebruikersbestand(omgeving_, KiesBestand(), inhoud);
}

QByteArray TLijstForm::LeesTerug(const QString& bestand)
{
    QFile f(bestand);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QFile::remove(bestand + QStringLiteral(".oud"));
    return f.readAll();
}

void TLijstForm::Teken(QPainter& painter, std::vector<int>& doel)
{
    painter.save();
    std::copy(regels_.begin(), regels_.end(), doel.begin());
    painter.restore();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QByteArray bytes;
    QDataStream stroom(&bytes, QIODevice::WriteOnly);
    const QString tekst = QStringLiteral("QSaveFile in a string names no file");
}
