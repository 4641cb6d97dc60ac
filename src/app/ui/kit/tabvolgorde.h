// The order Tab goes through a dialog: the order its controls stand on screen, read from its layouts
// rather than from the order the dialog made them in.
#pragma once

class QWidget;

namespace club {

// Sets the tab order of every control of `venster` that takes the focus by Tab to the order its layouts
// place them in: each layout's items as they stand (a grid by row and then column, a form by row, a box in
// its direction), a layout or group box within another where it stands, and each page of a tab widget or a
// stack with its own controls after the one before. A dialog calls it once its controls stand in their
// layouts; a control outside every layout keeps its place. Windows within it are left alone.
void ZetTabVolgorde(QWidget& venster);

} // namespace club
