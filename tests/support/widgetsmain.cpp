// The main of the test programs that show widgets: one application object for the whole run, in the
// program's style, without a display (also when the test list is read, which runs without one).
#include "app/ui/kit/programmastijl.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    club::ZetProgrammaStijl();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
