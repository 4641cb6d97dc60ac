// The main of the main window's test programs: the program's own application object for the whole run,
// which reports the failures of event handlers through the main window; without a display.
#include "program/window/toepassing.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    club::Toepassing app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
