// Controls of the edit dialogs named as the form texts know them (BitBtnN, LabelN, EditN). The
// buttons never take Enter for themselves.
#pragma once

#include <QStyle>

class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace club::benoemd {

QPushButton* Knop(QWidget* ouder, int nr, QStyle::StandardPixmap icoon);
QPushButton* Knop(QWidget* ouder, int nr, const QString& tekst);
QLabel* Label(QWidget* ouder, int nr, const QString& tekst, QWidget* buddy = nullptr);
QLineEdit* Edit(QWidget* ouder, int nr);

} // namespace club::benoemd
