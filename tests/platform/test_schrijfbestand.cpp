// A file written for the user, and what stood in its way when it could not be: a folder that is not
// there (also one that can never be, under a file or under /proc, as the administrator too), a name that
// is a folder's, and, for a user without the administrator's rights, a folder or file he may not write.
#include "platform/schrijfbestand.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace club;

namespace {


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
    // Forced to the disk before it takes its name or not (a website's pages), the file is refused alike.
    for (const NaarSchijf schijf : {NaarSchijf::VoorDeNaam, NaarSchijf::Later}) {
        for (const Geval& g : gevallen) {
            if (g.alleenGewoneGebruiker && beheerder)
                continue; // the administrator writes there all the same
            SCOPED_TRACE(g.bestand.toStdString() + (schijf == NaarSchijf::Later ? " later" : ""));
            SchrijfFout fout;
            EXPECT_FALSE(SchrijfGeheel(g.bestand, "%PDF", &fout, schijf));
            EXPECT_EQ(fout.bestand, g.bestand);
            const Beletsel b = WatBeletSchrijven(g.bestand);
            EXPECT_EQ(b.soort, g.soort);
            EXPECT_EQ(b.pad, g.pad);
            EXPECT_FALSE(QFileInfo::exists(g.bestand) && test::FileBytes(g.bestand) == "%PDF");
        }
    }
    if (!beheerder)
        EXPECT_EQ(test::FileBytes(d + QStringLiteral("/vast.pdf")), "oud");

    // Written whole, over an existing file as well, either way; nothing then stands in the way.
    const QString goed = d + QStringLiteral("/lijst.csv"), pagina = d + QStringLiteral("/index.htm");
    ASSERT_TRUE(SchrijfGeheel(goed, "eerst"));
    ASSERT_TRUE(SchrijfGeheel(goed, "a;b\n"));
    EXPECT_EQ(test::FileBytes(goed), "a;b\n");
    ASSERT_TRUE(SchrijfGeheel(pagina, "<html>eerst, en langer</html>", nullptr, NaarSchijf::Later));
    ASSERT_TRUE(SchrijfGeheel(pagina, "<html></html>", nullptr, NaarSchijf::Later));
    EXPECT_EQ(test::FileBytes(pagina), "<html></html>");
    EXPECT_EQ(WatBeletSchrijven(goed).soort, SchrijfBeletsel::Onbekend);
    QStringList bestanden{QStringLiteral("gewoon"), QStringLiteral("index.htm"), QStringLiteral("lijst.csv")};
    if (!beheerder)
        bestanden << QStringLiteral("vast.pdf");
    EXPECT_EQ(QDir(d).entryList(QDir::Files), bestanden) << "no file left beside them";
    if (!beheerder)
        QFile::setPermissions(d + QStringLiteral("/dicht"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
