// The one progress dialog of the program, and its bar.
//
// TVoortgangForm is the dialog of every job that asks nothing while it runs: a core function taking a
// Progress. A panel ("Panel1") holds the line that tells the step under way ("Label1"), the bar
// ("ProgressBar1") below it follows the job. The dialog is a small fixed box in the middle of the screen
// without a close box; once it has been painted it runs the job, once, and closes itself: Accepted when
// the job was done, Rejected after a failure, which the job has told the user through the core's
// interface. Until then neither Escape nor a close request ends it. A failure that escapes the job
// ends the dialog Rejected and goes on to the program's handler of failures, which tells it. A test runs
// the job by Voer() and answers its questions as scripted.
//
// TVoortgangsBalk is the bar itself, for a dialog with options of its own that runs a job from one of
// its buttons (the website's pages): it shows while the job runs and has the window painted as it
// moves.
#pragma once

#include "platform/userinterface.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QProgressBar>

class QFrame;
class QLabel;
class QPushButton;

namespace club {

class TVoortgangsBalk : public QProgressBar {
    Q_OBJECT
public:
    // The bar under its form name "ProgressBar1", empty.
    explicit TVoortgangsBalk(QWidget* parent);

    // Position `positie` out of `maximum` (a maximum of 0 shows a busy bar); the bar shows itself. While
    // its window is on screen the window is painted a few times a second; the user's keys and clicks
    // wait until the job is over, so nothing else starts inside it.
    void Zet(int positie, int maximum);
    // Zet as a job's progress.
    Progress Voortgang();

private:
    QElapsedTimer geschilderd_;
};

// The window of a job that reports its progress through the core's interface (ProgressScope), as
// MessageBoxUi opens it: the step under way above the kit's bar and, for a job that may be stopped, a
// button that stops it (Escape and the close box do the same). It is modal, so that nothing else starts
// while the job runs; the job runs on, and the window only tells it a stop was asked.
class TVoortgangVenster : public QDialog {
    Q_OBJECT
public:
    QLabel* Stap = nullptr;          // the step under way ("Label1")
    TVoortgangsBalk* Balk = nullptr; // ("ProgressBar1")
    QPushButton* StopKnop = nullptr; // ("StopKnop"), shown for a job that may be stopped

    TVoortgangVenster(QWidget* parent, const QString& titel, const QString& stap, bool stoppable, const QString& stopTekst);
    // The bar at `positie` out of `maximum`, the window painted and, for a job that may be stopped, the
    // stop button heard; false once a stop was asked.
    bool Zet(int positie, int maximum);
    void ZetStap(const QString& stap);
    bool StopGevraagd() const { return stop_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool stoppable_ = false;
    bool stop_ = false;
    QElapsedTimer gehoord_;
};

// While it lives, the bars of the jobs that report through `ui` (the program's boxes) move `balk`, a
// dialog's own bar, rather than a window of their own; without a bar, or on another interface (a test's),
// it changes nothing. A job shown on a dialog's bar cannot be stopped.
class BalkVoorTaken {
public:
    BalkVoorTaken(UserInterface& ui, TVoortgangsBalk* balk);
    ~BalkVoorTaken();
    BalkVoorTaken(const BalkVoorTaken&) = delete;
    BalkVoorTaken& operator=(const BalkVoorTaken&) = delete;

private:
    class MessageBoxUi* ui_ = nullptr;
    TVoortgangsBalk* vorige_ = nullptr;
};

class TVoortgangForm : public QDialog {
    Q_OBJECT
public:
    QLabel* Stap = nullptr;          // the step under way (object name "Label1", in the panel "Panel1")
    TVoortgangsBalk* Balk = nullptr; // how far the job is (object name "ProgressBar1")

    // Runs the job now, as showing the dialog does once, and ends the dialog by its outcome; true when
    // the job was done.
    bool Voer();
    // The bar as the job's progress.
    Progress Voortgang() { return Balk->Voortgang(); }
    // Whether the job has run (the dialog may then be closed).
    bool Klaar() const { return klaar_; }

protected:
    // The dialog `naam` (its object name, by which the form texts find it) with the Dutch title and
    // step line the form texts replace.
    TVoortgangForm(QWidget* parent, const QString& naam, const QString& titel = QString(), const QString& stap = QString());
    // The job, reporting through `voortgang`; true when it was done.
    virtual bool Werk(const Progress& voortgang) = 0;
    // The job starts `ms` milliseconds after the window is shown rather than at once: a run of such
    // dialogs (a competition each) stays on screen long enough to be read, and the program takes a
    // request to end between two of them.
    void StartNa(int ms) { startNa_ = ms; }

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QFrame* paneel_ = nullptr; // Panel1
    bool begonnen_ = false;
    bool klaar_ = false;
    int startNa_ = 0;
};

} // namespace club
