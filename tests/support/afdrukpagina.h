// The first printed page of a list as a picture, for the programs that draw dialogs and prints for the
// eye (not tests).
#pragma once

#include "app/listkit/listprinter.h"
#include "app/lists/lijstomgeving.h"
#include "app/lists/paginakop.h"
#include "app/state/programma.h"

#include <QImage>
#include <QPainter>
#include <cstdio>

namespace club::test {

// Saves the list's first printed page under the program's settings as `pad` (PNG); says where, or
// that it failed or had no pages.
inline void BewaarEerstePagina(const listkit::ListDescription& lijst, Programma& p, const QString& pad)
{
    const listkit::ListPrinter printer(lijst, p.AlgemeneGegevens, PaginaKop(LijstOmgeving::Van(p)));
    const listkit::PrintLayout& l = printer.layout();
    if (l.pageCount() == 0) {
        std::printf("no pages %s\n", qPrintable(pad));
        return;
    }
    QImage beeld(l.paperWidth, l.paperHeight, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter painter(&beeld);
    painter.translate(l.margin, l.margin);
    printer.paintPage(painter, 0);
    painter.end();
    std::printf("%s %s\n", beeld.save(pad) ? "saved" : "FAILED", qPrintable(pad));
}

} // namespace club::test
