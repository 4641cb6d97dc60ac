// Widgets need a QApplication. Whoever makes the application object first decides its kind; the benchmarks
// that make widgets make it here, offscreen unless told otherwise, and learn when a plain one came first.
#pragma once

#include <QApplication>

namespace club::bench {

inline bool WidgetToepassing()
{
    static int argc = 1;
    static char naam[] = "tm_bench";
    static char* argv[] = {naam, nullptr};
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Made once and never destroyed: destroyed at exit, after Qt's own statics made since, it would fault.
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace club::bench
