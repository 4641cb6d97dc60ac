// Controls named as the form texts know them (BitBtnN, LabelN, EditN, MyListView1). The buttons of
// the edit dialogs never take Enter for themselves.
#pragma once

#include <QStringList>
#include <QStyle>

class QIcon;
class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;



namespace club {
class TMyComboBox;
class TMyListView;
}

namespace club::benoemd {

// A button with the picture of a standard command (StandaardIcoon: for help the program's own).
QPushButton* Knop(QWidget* ouder, int nr, QStyle::StandardPixmap icoon);
// The button maker of every dialog: BitBtn`nr` with the picture of a standard command (none for
// SP_CustomBase), a caption and a hint, which the form texts replace in the program's language.
QPushButton* Knop(QWidget* ouder, int nr, QStyle::StandardPixmap icoon, const QString& tekst,
                  const QString& hint = {});
// A button with a picture of the program's own (knopiconen.h: PrintIcoon ...).
QPushButton* Knop(QWidget* ouder, int nr, const QIcon& icoon);
QPushButton* Knop(QWidget* ouder, int nr, const QString& tekst);
// A label that shows its text as plain text, also a name or other data from the database.
QLabel* Label(QWidget* ouder, int nr, const QString& tekst, QWidget* buddy = nullptr);
QLineEdit* Edit(QWidget* ouder, int nr);
// A choice list MyComboBox`nr` with its items.
TMyComboBox* Keuze(QWidget* ouder, int nr, const QStringList& items);
// The list of a list dialog: whole rows, alternating colours, the fixed-width letter, no stretched
// last column.
TMyListView* VasteLijst(QWidget* ouder);

} // namespace club::benoemd
