// The list views on screen take their row colours from the list kit's rule, rounding included.
#include "app/ui/kit/rijkleuren.h"

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <gtest/gtest.h>

using namespace club;

TEST(ListuiRijKleuren, AViewAlternatesTheButtonFaceAndItsShade)
{
    ASSERT_GE(QGuiApplication::primaryScreen()->depth(), 16);
    const QPalette voorheen = QApplication::palette();
    QPalette grijs = voorheen;
    grijs.setColor(QPalette::Button, QColor(30, 30, 30));
    QApplication::setPalette(grijs);

    QListWidget view;
    ZetRijKleuren(&view);
    QApplication::setPalette(voorheen);

    EXPECT_TRUE(view.alternatingRowColors());
    EXPECT_EQ(view.palette().color(QPalette::Base), QColor(30, 30, 30));
    // 30 x 0.95 = 28.5 goes to the even neighbour, as in the list kit.
    EXPECT_EQ(view.palette().color(QPalette::AlternateBase), QColor(28, 28, 30));
}
