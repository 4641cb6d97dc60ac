// The address labels of the rows selected in a list: previewed or printed as the general settings
// say, or saved as JPG pictures of the sheets. The player list, the member list and the
// tournament-player list hand over their selected rows in list order.
#pragma once

#include "members/labels.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace club {

struct Programma;

class TLabelPrintForm {
public:
    TLabelPrintForm(Programma& p, QWidget* eigenaar, leden::EtiketSoort Tag, const std::vector<leden::GekozenRij>& rijen);

    TLabelPrintForm(const TLabelPrintForm&) = delete;
    TLabelPrintForm& operator=(const TLabelPrintForm&) = delete;

    const leden::EtiketPrinter& Printer() const { return printer_; }

    // The preview when the general settings ask for it, else the print dialog and the pages.
    bool Toon();
    // The sheets as pictures, named as the user chooses (proposed "Labels.jpg", with the page number
    // when there are several); the folder chosen becomes the list folder. False when cancelled or
    // failed (told).
    bool SlaOpAlsJPG();

    // Whether a newly chosen folder is also written to the settings file (the player list), or kept
    // only while the program runs (the member list).
    bool BewaarMap = false;

    // The steps that show a window, replaceable (tests).
    std::function<void(const leden::EtiketPrinter&)> Voorbeeld;
    std::function<bool(const leden::EtiketPrinter&)> Afdrukken;
    std::function<QString(const QString& start, const QString& filter)> KiesBestand;

private:
    Programma& p_;
    QWidget* eigenaar_;
    leden::EtiketPrinter printer_;
};

} // namespace club
