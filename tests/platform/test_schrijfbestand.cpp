// A file written for the user, and what stood in its way when it could not be: a folder that is not
// there (also one that can never be, under a file or under /proc, as the administrator too), a name that
// is a folder's, and, for a user without the administrator's rights, a folder or file he may not write.
#include "platform/schrijfbestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace club;

namespace {

QByteArray Lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(SchrijfBestand, WhatStandsInTheWayIsNamedWithItsFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString d = QDir::cleanPath(dir.path());
    {
        QFile bestand(d + QStringLiteral("/gewoon"));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(d).mkdir(QStringLiteral("map")));
    const bool beheerder = ::geteuid() == 0;
    if (!beheerder) {
        ASSERT_TRUE(QDir(d).mkdir(QStringLiteral("dicht")));
        QFile::setPermissions(d + QStringLiteral("/dicht"), QFile::ReadOwner | QFile::ExeOwner);
        QFile vast(d + QStringLiteral("/vast.pdf"));
        ASSERT_TRUE(vast.open(QIODevice::WriteOnly));
        vast.write("oud");
        vast.close();
        QFile::setPermissions(vast.fileName(), QFile::ReadOwner);
    }
    struct Geval {
        QString bestand;
        SchrijfBeletsel soort;
        QString pad;
        bool alleenGewoneGebruiker = false;
    } gevallen[] = {
        {d + QStringLiteral("/weg/sub/lijst.pdf"), SchrijfBeletsel::MapBestaatNiet, d + QStringLiteral("/weg/sub")},
        {QStringLiteral("/proc/tesmar-bestaat-niet/lijst.pdf"), SchrijfBeletsel::MapBestaatNiet, QStringLiteral("/proc/tesmar-bestaat-niet")},
        {d + QStringLiteral("/gewoon/lijst.pdf"), SchrijfBeletsel::GeenMap, d + QStringLiteral("/gewoon")},
        {d + QStringLiteral("/gewoon/dieper/lijst.pdf"), SchrijfBeletsel::GeenMap, d + QStringLiteral("/gewoon")},
        {d + QStringLiteral("/map"), SchrijfBeletsel::IsMap, d + QStringLiteral("/map")},
        {d + QStringLiteral("/dicht/lijst.pdf"), SchrijfBeletsel::GeenSchrijfrecht, d + QStringLiteral("/dicht"), true},
        {d + QStringLiteral("/vast.pdf"), SchrijfBeletsel::AlleenLezen, d + QStringLiteral("/vast.pdf"), true},
    };
    for (const Geval& g : gevallen) {
        if (g.alleenGewoneGebruiker && beheerder)
            continue; // the administrator writes there all the same
        SCOPED_TRACE(g.bestand.toStdString());
        SchrijfFout fout;
        EXPECT_FALSE(SchrijfGeheel(g.bestand, "%PDF", &fout));
        EXPECT_EQ(fout.bestand, g.bestand);
        const Beletsel b = WatBeletSchrijven(g.bestand);
        EXPECT_EQ(b.soort, g.soort);
        EXPECT_EQ(b.pad, g.pad);
        EXPECT_FALSE(QFileInfo::exists(g.bestand) && Lees(g.bestand) == "%PDF");
    }
    if (!beheerder)
        EXPECT_EQ(Lees(d + QStringLiteral("/vast.pdf")), "oud");

    // Written whole, over an existing file as well; nothing then stands in the way.
    const QString goed = d + QStringLiteral("/lijst.csv");
    ASSERT_TRUE(SchrijfGeheel(goed, "eerst"));
    ASSERT_TRUE(SchrijfGeheel(goed, "a;b\n"));
    EXPECT_EQ(Lees(goed), "a;b\n");
    EXPECT_EQ(WatBeletSchrijven(goed).soort, SchrijfBeletsel::Onbekend);
    QStringList bestanden{QStringLiteral("gewoon"), QStringLiteral("lijst.csv")};
    if (!beheerder)
        bestanden << QStringLiteral("vast.pdf");
    EXPECT_EQ(QDir(d).entryList(QDir::Files), bestanden) << "no file left beside them";
    if (!beheerder)
        QFile::setPermissions(d + QStringLiteral("/dicht"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
