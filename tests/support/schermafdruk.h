// For the programs that draw the dialogs into pictures: a folder for them and a shot of a widget.
#pragma once

#include <QApplication>
#include <QDir>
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
    }
    explicit Schermafdrukken(const QString& map) : map_(map) { QDir().mkpath(map_); }

    // Shows the widget and saves what it draws as <naam>.png; says where, or that it failed.
    void Bewaar(QWidget& w, const QString& naam) const
    {
        w.show();
        QApplication::processEvents();
        const QString pad = map_ + QLatin1Char('/') + naam + QStringLiteral(".png");
        std::printf("%s %s\n", w.grab().save(pad) ? "saved" : "FAILED", qPrintable(pad));
    }

private:
    QString map_;
};

} // namespace club::test
