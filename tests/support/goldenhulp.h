// Golden files of the lists' outputs and the HTML check: a written file compared with the one under
// tests/data, and an HTML page that tidy (when installed) finds no errors in.
#pragma once

#include "testsupport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace club::test {

// Compares with tests/data/<pad>; with TM_WRITE_GOLDEN set the file is written instead, to be looked
// at before it is committed.
inline void VergelijkMetGolden(const QByteArray& gemaakt, const QString& pad)
{
    QFile f(testData(pad));
    if (qEnvironmentVariableIsSet("TM_WRITE_GOLDEN")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(gemaakt);
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pad.toStdString();
    EXPECT_EQ(QString::fromUtf8(gemaakt).toStdString(), QString::fromUtf8(f.readAll()).toStdString()) << pad.toStdString();
}

// Runs tidy over the page, when tidy is installed: no errors (warnings pass).
inline void HtmlZonderFouten(const QByteArray& html)
{
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (tidy.isEmpty())
        return;
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("lijst.htm")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
    f.close();
    QProcess proc;
    proc.start(tidy, {QStringLiteral("-q"), QStringLiteral("-e"), QStringLiteral("-utf8"), f.fileName()});
    ASSERT_TRUE(proc.waitForFinished(30000));
    EXPECT_LT(proc.exitCode(), 2) << proc.readAllStandardError().toStdString();
}

} // namespace club::test
