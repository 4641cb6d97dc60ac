// For the programs that draw the dialogs into pictures: a folder for them and a shot of a widget, in the
// program's style.
#pragma once

#include "app/ui/kit/programmastijl.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

namespace club::test {

class Schermafdrukken {
public:
    // Pictures go to the folder named as the first argument, else /tmp/screens.
    Schermafdrukken(int argc, char** argv)
        : map_(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/screens"))
    {
        QDir().mkpath(map_);
        ZetProgrammaStijl();
    }
    explicit Schermafdrukken(const QString& map) : map_(map)
    {
        QDir().mkpath(map_);
        ZetProgrammaStijl();
    }

    // Shows the widget and saves what it draws as <naam>.png; says where, or that it failed.
    void Bewaar(QWidget& w, const QString& naam) const
    {
        w.show();
        QApplication::processEvents();
        const QString pad = map_ + QLatin1Char('/') + naam + QStringLiteral(".png");
        std::printf("%s %s\n", Beeld(w).save(pad) ? "saved" : "FAILED", qPrintable(pad));
    }

    // What the widget draws, with a refusal note that floats beside it as a balloon drawn where it
    // stands (the screen around the window grey).
    static QPixmap Beeld(QWidget& w)
    {
        QPixmap beeld = w.grab();
        for (QWidget* ballon : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!ballon->isWindow() || !ballon->isVisible() || ballon->objectName() != QStringLiteral("Weigering"))
                continue;
            const QRect plek = ballon->geometry().translated(-w.mapToGlobal(QPoint(0, 0)));
            const QRect alles = QRect(QPoint(0, 0), beeld.size()).united(plek);
            QPixmap samen(alles.size());
            samen.fill(QColor(200, 200, 200));
            QPainter pen(&samen);
            pen.drawPixmap(-alles.topLeft(), beeld);
            pen.drawPixmap(plek.topLeft() - alles.topLeft(), ballon->grab());
            pen.end();
            beeld = samen;
        }
        return beeld;
    }

private:
    QString map_;
};

} // namespace club::test
