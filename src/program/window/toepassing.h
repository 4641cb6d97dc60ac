// The application object of the programs. An exception that an event handler lets through (a slot of a
// dialog that reads a damaged table, a timer of a list) would end the program on its way through Qt's
// event loop; here it ends in the handler the main window sets, which reports it and ends the dialog
// it happened in, and the program runs on. It draws in the program's style (app/ui/kit/programmastijl.h).
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace club {

class Toepassing : public QApplication {
public:
    Toepassing(int& argc, char** argv);
    ~Toepassing() override;

    bool notify(QObject* ontvanger, QEvent* gebeurtenis) override;

    // What becomes of a failure of an event handler: `ontvanger` is the object the event was for.
    // Without a handler the failure passes on as it would without this class. A failure during the
    // handler itself (of the message box it shows) is logged, not handled again.
    using Afhandeling = std::function<void(QObject* ontvanger, const std::exception& fout)>;
    static void ZetAfhandeling(Afhandeling afhandeling);
};

} // namespace club
