// The pictures of the commands that buttons of many dialogs share, drawn by the program so that each
// shows its command on every desktop (the style's own pictures differ per theme and have no printer).
#pragma once

#include <QIcon>
#include <QStyle>

class QWidget;

namespace club {

// Help: a blue disc with a question mark, as the main window's help button.
QIcon HelpIcoon();
// Printing a list: a printer with a sheet.
QIcon PrintIcoon();
// Saving a printed list as JPG pictures: a picture of hills under the sun.
QIcon JpgIcoon();
// Saving a print as a PDF file: a sheet with a folded corner and a red band saying "PDF".
QIcon PdfIcoon();
// Saving a list's rows as a CSV file: a sheet with a folded corner and a green table on it.
QIcon CsvIcoon();
// The picture of a standard command on `w`: the program's own help picture for SP_DialogHelpButton,
// the style's picture otherwise. Leaving a dialog without storing shows one picture, whether the
// button says cancel or close: SP_DialogCancelButton shows the closing cross of SP_DialogCloseButton,
// as the window's own close box does the same.
QIcon StandaardIcoon(const QWidget* w, QStyle::StandardPixmap icoon);

} // namespace club
