// The window tests need one application object for the whole run, without a display: the program's
// own, which reports the failures of event handlers through the main window.
#include "app/ui/toepassing.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    club::Toepassing app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
