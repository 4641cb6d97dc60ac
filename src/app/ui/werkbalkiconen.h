// The pictures of the main window's tool buttons.
#pragma once

class QIcon;

namespace club {

// The picture of tool button `nummer` (1..20); an empty picture for another number.
QIcon WerkbalkIcoon(int nummer);

} // namespace club
