#include "platform/net/connectionstate.h"
#include "platform/net/reachability.h"

#include <gtest/gtest.h>

using namespace club::net;
using Reachability = QNetworkInformation::Reachability;

// A network action is skipped only when the system is sure that nothing can be reached: a club's
// server in the same network is still there when the internet is not.
TEST(NetConnectionState, OnlyASureDisconnectCountsAsOffline)
{
    const struct {
        Reachability staat;
        bool verbonden;
    } gevallen[] = {
        {Reachability::Unknown, true},
        {Reachability::Disconnected, false},
        {Reachability::Local, true},
        {Reachability::Site, true},
        {Reachability::Online, true},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Verbonden(g.staat), g.verbonden) << int(g.staat);
}

// Tests of network actions force the answer; it holds until cleared, and then the system answers
// again (without an application object no backend loads: online).
TEST(NetConnectionState, ForcedAnswerHoldsUntilCleared)
{
    SetInternetVerbinding(false);
    EXPECT_FALSE(InternetVerbinding());
    SetInternetVerbinding(std::nullopt);
    EXPECT_TRUE(InternetVerbinding());
}
