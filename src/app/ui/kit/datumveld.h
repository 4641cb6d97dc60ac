// The date field of every dialog: a line edit for a date in the program's short date format, the
// button that shows or hides a month calendar on the field's date (today while the field holds no
// date), and that calendar, hidden at first: choosing a day (double click or Enter) writes it into
// the field, hides the calendar and tells the dialog. What the user typed is read with one rule,
// LeesDatum (platform/format.h). The dialog names the three controls and places them itself.
#pragma once

#include "platform/format.h"

#include <QDate>
#include <QObject>
#include <optional>

class QCalendarWidget;
class QLineEdit;
class QPushButton;
class QWidget;

namespace club {

// The width a box needs to show a whole date written in `formaat` (the widest digit in each place), in
// the box's font and style: the text with the box's frame and margins and the pixel its cursor takes.
int DatumBreedte(const QLineEdit& vak, const FormatSettings& formaat = {});
// Keeps `vak` at least that wide, after a change of its font or style too, so that no layout short of
// room squeezes it and scrolls the date out of sight (the results list's box showed "026" of
// "30-12-2026"): a least width the dialog gave the box holds as a floor, a greatest width below the
// date is raised to it. Every date box of the kit is made so (TDatumVeld, a date field's box).
void HoudDatumHeel(QLineEdit* vak, const FormatSettings& formaat = {});

class TDatumVeld : public QObject {
    Q_OBJECT
public:
    // Makes "Edit<editNr>" (ten characters, never narrower than a whole date), the button "BitBtn<knopNr>" ("...") and the calendar
    // "MonthCalendar<kalenderNr>" in `ouder`.
    TDatumVeld(QWidget* ouder, const FormatSettings& formaat, QDate vandaag, int editNr, int knopNr, int kalenderNr = 1);
    // Over the controls a dialog made itself; the box is kept as wide as a whole date.
    TDatumVeld(QLineEdit* veld, QPushButton* knop, QCalendarWidget* kalender, const FormatSettings& formaat, QDate vandaag);

    QLineEdit* Veld = nullptr;
    QPushButton* Knop = nullptr;
    QCalendarWidget* Kalender = nullptr;

    // The field's date: an invalid date for an empty field, nullopt for text that is no date.
    std::optional<QDate> Datum() const;
    // Shows `datum` in the short date format; an invalid date empties the field.
    void ZetDatum(QDate datum);

signals:
    // A day was chosen in the calendar and written into the field.
    void Gekozen(QDate datum);

private:
    void Koppel();
    FormatSettings formaat_;
    QDate vandaag_;
};

} // namespace club
