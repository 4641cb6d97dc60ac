// The website's dialog that others open: "Maak website" of the main window.
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::website {

inline constexpr DialoogPoort<GeenArgument, Afloop> MaakWebsite{"TWebsiteForm"};

} // namespace club::website
