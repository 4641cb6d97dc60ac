// The checks of a list's files in the tests: a file compared with its golden copy, an HTML page read
// by tidy, and the HTML settings the golden pages are written with.
#pragma once

#include "testsupport.h"

#include "app/records/algemeen.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace club::test {

// Compares with tests/data/<pad>; with TM_WRITE_GOLDEN set the file is written instead, to be looked
// at before it is committed.
inline void VergelijkGolden(const QByteArray& gemaakt, const QString& pad)
{
    const QString bestand = testData(pad);
    QFile f(bestand);
    if (qEnvironmentVariableIsSet("TM_WRITE_GOLDEN")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(gemaakt);
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << bestand.toStdString();
    EXPECT_EQ(QString::fromUtf8(gemaakt).toStdString(), QString::fromUtf8(f.readAll()).toStdString()) << pad.toStdString();
}

// An HTML page that tidy reads without errors (warnings pass), in the charset its head declares;
// without tidy on the machine, nothing.
inline void TidyZonderFouten(const QByteArray& html)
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
    const QString charset = html.contains("charset=ISO-8859-1") ? QStringLiteral("-latin1") : QStringLiteral("-utf8");
    proc.start(tidy, {QStringLiteral("-q"), QStringLiteral("-e"), charset, f.fileName()});
    ASSERT_TRUE(proc.waitForFinished(30000));
    EXPECT_LT(proc.exitCode(), 2) << proc.readAllStandardError().toStdString();
}

// The text file a list dialog (`MaakTekstbestand`, its `Uitvoer()`) hands to the save-and-send dialog.
template <class Form>
QString Tekstbestand(Form& f)
{
    QString inhoud;
    f.Uitvoer().Overdragen = [&inhoud](const QString& bron, const QString&) {
        QFile b(bron);
        if (b.open(QIODevice::ReadOnly))
            inhoud = QString::fromUtf8(b.readAll());
    };
    EXPECT_TRUE(f.MaakTekstbestand());
    return inhoud;
}

// UTF-8 pages in Arial with grey headings and shaded even rows.
inline TAlgemeen HtmlInstellingen()
{
    TAlgemeen s;
    s.HTMLCharsetUTF8 = true;
    s.HTMLLijstFontName = QStringLiteral("Arial");
    s.HTMLHeaderFontName = QStringLiteral("Arial");
    s.HTMLEvenBackgrnd = QStringLiteral("EFEFEF");
    s.HTMLBackgrnd = QStringLiteral("FFFFFF");
    s.HTMLHeaderBackgrnd = QStringLiteral("CCCCCC");
    return s;
}

} // namespace club::test
