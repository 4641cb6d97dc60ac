// The two small dialogs that bring a database up to the shipped texts and list layouts: the kit's
// progress dialog over the import, which runs once the dialog is on screen and closes it by itself
// with Accepted (the import succeeded) or Rejected (it did not; the user has been told why).
#pragma once

#include "voortgangform.h"

namespace club {

struct Programma;

// Imports the texts of the current language from "Teksten.xml" in the program folder, keeping the
// user's headings and adding those new since `VorigeTekstVersie` (0 when no version is stored).
// The caller applies the menu texts again and records the text version after Accepted.
class TImportTekstenForm : public TVoortgangForm {
public:
    TImportTekstenForm(Programma& p, int VorigeTekstVersie, QWidget* parent = nullptr);

protected:
    bool Werk(const Progress& voortgang) override;

private:
    Programma& p_;
    int V_;
};

// Imports the list layouts from "Lijsten.xml" in the program folder, keeping the user's layouts.
class TImportLijstenForm : public TVoortgangForm {
public:
    explicit TImportLijstenForm(Programma& p, QWidget* parent = nullptr);

protected:
    bool Werk(const Progress& voortgang) override;

private:
    Programma& p_;
};

// The texts of an import-like dialog of the start-up (the texts, the list layouts, the upgrade, the
// conversion): its coordinates are (1,6,7,Prog), the bar runs to `maximum`.
void LeesImportTeksten(Programma& p, TVoortgangForm& f, int Prog, int maximum);

} // namespace club
