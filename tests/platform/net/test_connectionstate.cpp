#include "platform/net/connectionstate.h"

#include <gtest/gtest.h>

using namespace club::net;

// Later tests force the answer to reach both branches of every network action.
TEST(NetConnectionState, ForcedAnswerHoldsUntilCleared)
{
    SetInternetVerbinding(false);
    EXPECT_FALSE(InternetVerbinding());
    EXPECT_FALSE(InternetVerbinding());
    SetInternetVerbinding(true);
    EXPECT_TRUE(InternetVerbinding());
    SetInternetVerbinding(std::nullopt);
    // Without an application object no backend can load, and an unknown state counts as online.
    EXPECT_TRUE(InternetVerbinding());
}
