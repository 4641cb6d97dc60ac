// The two small dialogs that bring a database up to the shipped texts and list layouts: a progress
// bar while the import runs, started once the dialog is on screen, closing by itself with Accepted
// (the import succeeded) or Rejected (it did not; the user has been told why).
#pragma once

#include "platform/userinterface.h"

#include <QDialog>
#include <QElapsedTimer>

class QFrame;
class QLabel;
class QProgressBar;

namespace club {

struct Programma;

class TImportForm : public QDialog {
    Q_OBJECT
public:
    QProgressBar* Voortgangsbalk() const { return voortgangsbalk_; }
    QLabel* Uitleg() const { return uitleg_; }
    // Whether the import has run (the dialog then closes).
    bool Klaar() const { return klaar_; }

protected:
    TImportForm(Programma& p, int Prog, int maximum, const QString& titel, const QString& label, QWidget* parent);
    virtual bool Importeer(const Progress& voortgang) = 0;

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    Programma& p_;

private:
    void werk();
    void voortgang(int positie, int maximum);

    int Prog_;
    int maximum_;
    bool gestart_ = false;
    bool klaar_ = false;
    QFrame* kader_;                 // Panel1
    QLabel* uitleg_;                // Label1: what is being imported
    QProgressBar* voortgangsbalk_;  // ProgressBar1
    QElapsedTimer geschilderd_;
};

// Imports the texts of the current language from "Teksten.xml" in the program folder, keeping the
// user's headings and adding those new since `VorigeTekstVersie` (0 when no version is stored).
// The caller applies the menu texts again and records the text version after Accepted.
class TImportTekstenForm : public TImportForm {
    Q_OBJECT
public:
    TImportTekstenForm(Programma& p, int VorigeTekstVersie, QWidget* parent = nullptr);

protected:
    bool Importeer(const Progress& voortgang) override;

private:
    int V_;
};

// Imports the list layouts from "Lijsten.xml" in the program folder, keeping the user's layouts.
class TImportLijstenForm : public TImportForm {
    Q_OBJECT
public:
    explicit TImportLijstenForm(Programma& p, QWidget* parent = nullptr);

protected:
    bool Importeer(const Progress& voortgang) override;
};

} // namespace club
