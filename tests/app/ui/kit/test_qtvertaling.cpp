// Qt's own words follow the language of the program's texts.
#include "app/ui/kit/qtvertaling.h"

#include <QLibraryInfo>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace club;

TEST(KitQtVertaling, MessageBoxButtonsSpeakTheLanguage)
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_nl.qm")))
        GTEST_SKIP() << "Qt's Dutch translation (qt6-translations-l10n) is not installed";
    ASSERT_TRUE(KiesQtVertaling(1));
    {
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
        EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nee"));
    }
    ASSERT_TRUE(KiesQtVertaling(2));
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Yes"));
}
