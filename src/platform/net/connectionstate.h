// Whether the system has a network connection, asked before any network action.
#pragma once

#include <optional>

namespace club::net {

// False only when the system says for sure that this machine is disconnected. Where no connection
// backend loads, or it cannot tell, the answer is true and a network call then meets its time-out.
bool InternetVerbinding();

// Makes InternetVerbinding() give this answer (tests, and a setting that forces offline work);
// std::nullopt asks the system again.
void SetInternetVerbinding(std::optional<bool> answer);

} // namespace club::net
