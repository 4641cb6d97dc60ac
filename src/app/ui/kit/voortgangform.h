// The progress dialog of every job that asks nothing: a line that tells the step under way and a bar.
// It shows itself, runs the job once it has been painted and closes itself: Accepted when the job was
// done, Rejected after a failure, which the job has told the user through the core's interface. The
// job is a core function that takes a Progress; the dialog's line and bar are all that is its own, so
// a test runs the job by Voer() and answers its questions as scripted.
#pragma once

#include "platform/userinterface.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace club {

class TVoortgangForm : public QDialog {
public:
    QLabel* Stap = nullptr;       // the step under way (object name "Label1")
    QProgressBar* Balk = nullptr; // how far the job is (object name "ProgressBar1")

    // Runs the job now, as showing the dialog does once, and ends the dialog by its outcome; true when
    // the job was done.
    bool Voer();
    // The bar as the job's progress: position out of maximum (a maximum of 0 shows a busy bar).
    Progress Voortgang();

protected:
    // The dialog `naam` (its object name, by which the form texts find it), `breedte` pixels wide at
    // 96 pixels per inch.
    TVoortgangForm(QWidget* parent, const QString& naam, int breedte = 220);
    // The job, reporting through `voortgang`; true when it was done.
    virtual bool Werk(const Progress& voortgang) = 0;
    void showEvent(QShowEvent* e) override;
    // The job starts `ms` milliseconds after the window is shown rather than at once: a run of such
    // dialogs (a competition each) stays on screen long enough to be read, and the program takes a
    // close request between two of them.
    void StartNa(int ms) { startNa_ = ms; }

private:
    bool begonnen_ = false;
    int startNa_ = 0;
};

} // namespace club
