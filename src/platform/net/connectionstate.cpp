/*
 * Answers from a forced value when one is set and otherwise from Qt's network information, with
 * every doubtful case counted as connected.
 */
#include "platform/net/connectionstate.h"
#include "platform/net/reachability.h"

#include <QCoreApplication>
#include <QNetworkInformation>
#include <atomic>

namespace club::net {

namespace {
// -1: ask the system; 0 or 1: the forced answer.
std::atomic<int> forced{-1};
} // namespace

bool InternetVerbinding()
{
    const int f = forced.load();
    if (f >= 0)
        return f == 1;
    // The backends are plug-ins, found through the application object.
    if (!QCoreApplication::instance())
        return true;
    // Runs once and keeps its outcome, so it must stay below the application check: a call made
    // too early would otherwise fix a failed load for good.
    static const bool loaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    QNetworkInformation* info = loaded ? QNetworkInformation::instance() : nullptr;
    if (!info || !info->supports(QNetworkInformation::Feature::Reachability))
        return true;
    return Verbonden(info->reachability());
}

bool Verbonden(QNetworkInformation::Reachability bereikbaarheid)
{
    return bereikbaarheid != QNetworkInformation::Reachability::Disconnected;
}

void SetInternetVerbinding(std::optional<bool> answer)
{
    forced.store(answer ? (*answer ? 1 : 0) : -1);
}

} // namespace club::net
