// Each edition's windows carry its own icon, built into the program, and its tool bar the pieces of its game.
#include "program/window/programmaicoon.h"
#include "program/window/werkbalkiconen.h"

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

TEST(ProgrammaIcoon, DeCompetitiespelersknopToontEenStukVanHetSpelVanDeEditie)
{
    auto beeld = [](int knop, TProgramma editie) { return WerkbalkIcoon(knop, editie).pixmap(32, 32).toImage(); };
    EXPECT_NE(beeld(20, TProgramma::Dammen), beeld(20, TProgramma::Schaken)) << "a draughts piece, not a chess pawn";
    EXPECT_EQ(beeld(3, TProgramma::Dammen), beeld(3, TProgramma::Schaken)) << "the pictures without a game are the same";
}
