// Each edition's windows carry its own icon, built into the program.
#include "program/window/programmaicoon.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace club;

TEST(ProgrammaIcoon, EigenIcoonPerEditie)
{
    const QIcon schaken = ProgrammaIcoon(TProgramma::Schaken);
    const QIcon dammen = ProgrammaIcoon(TProgramma::Dammen);
    for (const QIcon* icoon : {&schaken, &dammen}) {
        ASSERT_FALSE(icoon->isNull());
        // Sharp in a task bar as well as in a title bar.
        EXPECT_GE(icoon->availableSizes().value(0).width(), 128);
        EXPECT_FALSE(icoon->pixmap(16, 16).isNull());
    }
    EXPECT_NE(schaken.pixmap(64, 64).toImage(), dammen.pixmap(64, 64).toImage());
}
