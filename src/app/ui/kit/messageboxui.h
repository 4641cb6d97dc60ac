// The program's way to reach the user: message boxes for messages and questions, the main window's
// first status panel for status texts, the busy cursor for long actions.
#pragma once

#include "platform/userinterface.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace club {
class TVoortgangVenster;
class TVoortgangsBalk;
}

namespace club {

class MessageBoxUi : public UserInterface {
public:
    // `venster`: the window the boxes belong to (the active window when none is given or it has gone).
    explicit MessageBoxUi(QWidget* venster = nullptr);
    ~MessageBoxUi() override;

    void message(MessageKind kind, const QString& text) override;
    Answer question(MessageKind kind, const QString& text, Buttons buttons) override;
    void status(const QString& text) override;
    void busy(bool on) override;
    // A job's bar: the kit's progress window (TVoortgangVenster) over the window of the boxes, shown once the
    // job has run `toonNa` milliseconds (a short job only shows the busy cursor).
    void progressBegin(const QString& step, Stoppable stoppable) override;
    bool progress(int position, int maximum) override;
    void progressEnd() override;

    void setVenster(QWidget* venster) { venster_ = venster; }
    // The caption of every box; the application's display name when empty.
    void setTitel(const QString& titel) { titel_ = titel; }
    // Where status texts go (the main window's first status panel).
    void setStatusDoel(std::function<void(const QString&)> doel) { statusDoel_ = std::move(doel); }
    bool isBezig() const { return bezig_ > 0; }
    // The caption of the stop button of a job's bar, in the language of the moment.
    void setStopTekst(std::function<QString()> tekst) { stopTekst_ = std::move(tekst); }
    void setToonNa(int ms) { toonNa_ = ms; }
    // A dialog's own bar that the jobs' bars move instead of a window of their own (BalkVoorTaken); none: null.
    void setEigenBalk(TVoortgangsBalk* balk) { eigenBalk_ = balk; }
    TVoortgangsBalk* EigenBalk() const { return eigenBalk_.data(); }
    // The progress window while a job's bar shows; null otherwise.
    TVoortgangVenster* Voortgangsvenster() const { return venster2_.data(); }

    // The icon and the buttons of a box.
    static QMessageBox::Icon Icoon(MessageKind kind, bool vraag);
    static QMessageBox::StandardButtons Knoppen(Buttons buttons);
    static Answer Antwoord(QMessageBox::StandardButton knop, Buttons buttons);

private:
    int toon(QMessageBox::Icon icoon, const QString& text, QMessageBox::StandardButtons knoppen,
             QMessageBox::StandardButton standaard);
    QPointer<QWidget> venster_;
    QString titel_;
    std::function<void(const QString&)> statusDoel_;
    int bezig_ = 0;
    // Where the bars open now put the window's bar (Getoond), position out of maximum.
    std::pair<int, int> Getoond() const;

    // The job's bar: how many are open (they nest), each one's last move (none yet: nothing), the outermost
    // one's step and stop, its window.
    int balken_ = 0;
    std::vector<std::optional<std::pair<int, int>>> standen_;
    QString stap_;
    Stoppable stoppable_ = Stoppable::No;
    QElapsedTimer begonnen_;
    QPointer<TVoortgangVenster> venster2_;
    QPointer<TVoortgangsBalk> eigenBalk_;
    std::function<QString()> stopTekst_;
    int toonNa_ = 400;
};

} // namespace club
