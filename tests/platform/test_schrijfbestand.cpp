// A file written for the user, and what stood in its way when it could not be: a folder that is not
// there (also one that can never be, under a file or under /proc, as the administrator too), a name that
// is a folder's, and, for a user without the administrator's rights, a folder or file he may not write.
#include "platform/schrijfbestand.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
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

// Whoever may make entries in a folder cannot send a file written there anywhere else: a link planted under the
// file's name (to a file outside, to a name outside that is not there, to a folder outside) is replaced by the new
// file, and what it pointed to stays as it was; a link planted under the name a file used to be written through
// first is left alone, and so is what it points to. Every way writes so, and a file for the user alone is his alone.
TEST(SchrijfBestand, ALinkPlantedInTheFolderIsReplacedNeverWrittenThrough)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString d = QDir::cleanPath(dir.path());
    ASSERT_TRUE(QDir(d).mkdir(QStringLiteral("map")));
    ASSERT_TRUE(QDir(d).mkdir(QStringLiteral("buiten")));
    const QString map = d + QStringLiteral("/map"), buiten = d + QStringLiteral("/buiten");
    const QString bron = d + QStringLiteral("/bron.exp");
    ASSERT_TRUE(SchrijfGeheel(bron, "<Leden> nieuw\n"));
    const mode_t oudMasker = ::umask(022);

    enum class Weg { Geheel, Later, Openbaar, Kopie };
    enum class Doel { Bestand, Niets, Map };
    for (const Weg weg : {Weg::Geheel, Weg::Later, Weg::Openbaar, Weg::Kopie}) {
        for (const Doel doel : {Doel::Bestand, Doel::Niets, Doel::Map}) {
            SCOPED_TRACE(int(weg) * 10 + int(doel));
            QDir(buiten).removeRecursively();
            QDir(map).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(buiten) && QDir().mkpath(map));
            const QString elders = buiten + (doel == Doel::Map ? QStringLiteral("/map") : QStringLiteral("/elders"));
            if (doel == Doel::Bestand)
                ASSERT_TRUE(SchrijfGeheel(elders, "van een ander\n"));
            if (doel == Doel::Map)
                ASSERT_TRUE(QDir().mkpath(elders));
            const QString bestand = map + QStringLiteral("/Leden26.exp");
            ASSERT_TRUE(QFile::link(elders, bestand));
            // The names a file was written through before: beside it under a fixed ending, and hidden.
            for (const QString& oud : {bestand + QStringLiteral(".nieuw"), map + QStringLiteral("/.Leden26.exp.nieuw")})
                ASSERT_TRUE(QFile::link(buiten + QStringLiteral("/kras"), oud));

            SchrijfFout fout;
            QString reden;
            bool gelukt = false;
            switch (weg) {
            case Weg::Geheel: gelukt = SchrijfGeheel(bestand, "<Leden> nieuw\n", &fout); break;
            case Weg::Later: gelukt = SchrijfGeheel(bestand, "<Leden> nieuw\n", &fout, NaarSchijf::Later); break;
            case Weg::Openbaar:
                gelukt = SchrijfGeheel(bestand, "<Leden> nieuw\n", &fout, NaarSchijf::Later, Lezers::Iedereen);
                break;
            case Weg::Kopie: gelukt = DoCopyFile(bron, bestand, &reden); break;
            }
            ASSERT_TRUE(gelukt) << fout.systeem.toStdString() << reden.toStdString();

            const QFileInfo nu(bestand);
            EXPECT_FALSE(nu.isSymLink());
            EXPECT_TRUE(nu.isFile());
            EXPECT_EQ(test::FileBytes(bestand), "<Leden> nieuw\n");
            EXPECT_EQ(nu.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                      weg == Weg::Openbaar ? (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther)
                                           : (QFile::ReadOwner | QFile::WriteOwner));
            // Outside the folder nothing was made or changed.
            QStringList buitenNu = QDir(buiten).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            EXPECT_EQ(buitenNu, doel == Doel::Niets ? QStringList() : QStringList{QFileInfo(elders).fileName()});
            if (doel == Doel::Bestand)
                EXPECT_EQ(test::FileBytes(elders), "van een ander\n");
            if (doel == Doel::Map)
                EXPECT_TRUE(QDir(elders).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
            // In it the file and the planted links, nothing else.
            EXPECT_EQ(QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
                      (QStringList{QStringLiteral(".Leden26.exp.nieuw"), QStringLiteral("Leden26.exp"), QStringLiteral("Leden26.exp.nieuw")}));
        }
    }
    ::umask(oudMasker);
}
