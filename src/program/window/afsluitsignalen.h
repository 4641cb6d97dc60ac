// The end of a session (logging out, shutting the machine down) reaches the program as SIGTERM or
// SIGHUP, and a terminal's Ctrl+C as SIGINT. Left to their default these end the process at once,
// without the compaction and the backup copy; here they close the main window as its close box
// would, so the normal shutdown runs.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QSocketNotifier;
class QWidget;

namespace club {

class AfsluitSignalen : public QObject {
    Q_OBJECT
public:
    // Catches the signals while the object lives (one object at a time) and restores the former
    // handlers when it goes. `venster` is the window to close.
    explicit AfsluitSignalen(QWidget* venster, QObject* parent = nullptr);
    ~AfsluitSignalen() override;

    // The start-up has finished (well or not): from now on the window may be closed. Until then a
    // signal only ends the dialogs the start-up shows, so that it runs to its end first; a signal
    // that came meanwhile closes the window now.
    void Gereed();

    // Whether a signal has asked for the end.
    bool Ontvangen() const { return signaal_ != 0; }
    // The signal that asked for the end; 0 when none came.
    int Signaal() const { return signaal_; }

signals:
    // The first signal has come: what runs long (a recalculation) may stop before its next step.
    void EindeGevraagd();
    // The window has been closed on a signal (its shutdown has run).
    void Gesloten();

private:
    void LeesPijp();
    void Stap();

    QPointer<QWidget> venster_;
    QSocketNotifier* melder_ = nullptr;
    QTimer stapper_;
    int signaal_ = 0;
    bool gereed_ = false;
    bool sluitend_ = false;
};

} // namespace club
