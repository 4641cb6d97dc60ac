// How the system's word on the network is read. Apart from connectionstate.h, so that only the
// network layer itself sees Qt Network.
#pragma once

#include <QNetworkInformation>

namespace club::net {

// Whether a state the system reports counts as connected: only Disconnected is sure to reach
// nothing. Local and Site still reach a club server in the same network; Unknown proves nothing.
bool Verbonden(QNetworkInformation::Reachability bereikbaarheid);

} // namespace club::net
