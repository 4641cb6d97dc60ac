// The one way a file the user names is read: a regular file whole; what is no regular file refused at
// once, without waiting for a writer or reading a byte; a line beyond the longest refused where it is met.
#include "platform/leesbestand.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace club;

namespace {

using Uitkomst = GelezenBestand::Uitkomst;

QString Schrijf(const QTemporaryDir& dir, const QString& naam, const QByteArray& inhoud)
{
    const QString pad = dir.filePath(naam);
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
    return pad;
}

} // namespace

TEST(LeesBestand, GewoonBestandEnEenLinkDaarheen)
{
    QTemporaryDir dir;
    QByteArray inhoud;
    // More than one block of the reading, every line within the limit.
    for (int i = 0; i < 20000; ++i)
        inhoud += "regel " + QByteArray::number(i) + "\r\n";
    const QString pad = Schrijf(dir, QStringLiteral("Leden25.exp"), inhoud);
    const GelezenBestand b = LeesGewoonBestand(pad);
    ASSERT_TRUE(b.Gelukt());
    EXPECT_EQ(b.inhoud, inhoud);
    ASSERT_TRUE(QFile::link(pad, dir.filePath(QStringLiteral("link.exp"))));
    EXPECT_EQ(LeesGewoonBestand(dir.filePath(QStringLiteral("link.exp"))).inhoud, inhoud);
    const GelezenBestand leeg = LeesGewoonBestand(Schrijf(dir, QStringLiteral("leeg.exp"), {}));
    EXPECT_TRUE(leeg.Gelukt());
    EXPECT_TRUE(leeg.inhoud.isEmpty());
}

// A pipe without a writer, a device that never ends and a folder: refused at once, nothing read. A file
// that is not there, or may not be read, is unreadable, with the system's reason.
TEST(LeesBestand, WatGeenGewoonBestandIsWordtMeteenGeweigerd)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("Leden25.exp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("Intern25.exp"))));
    ASSERT_TRUE(QFile::link(fifo, dir.filePath(QStringLiteral("Extern25.exp"))));
    QDir(dir.path()).mkdir(QStringLiteral("Financ25.exp"));
    for (const char* naam : {"Leden25.exp", "Intern25.exp", "Extern25.exp", "Financ25.exp"}) {
        SCOPED_TRACE(naam);
        QElapsedTimer t;
        t.start();
        const GelezenBestand b = LeesGewoonBestand(dir.filePath(QString::fromLatin1(naam)));
        EXPECT_EQ(b.uitkomst, Uitkomst::GeenBestand);
        EXPECT_TRUE(b.inhoud.isEmpty());
        EXPECT_FALSE(IsLeesbaarGewoonBestand(dir.filePath(QString::fromLatin1(naam))));
        EXPECT_LT(t.elapsed(), 1000);
    }
    const GelezenBestand weg = LeesGewoonBestand(dir.filePath(QStringLiteral("weg.exp")));
    EXPECT_EQ(weg.uitkomst, Uitkomst::Onleesbaar);
    EXPECT_FALSE(weg.reden.isEmpty());
    EXPECT_FALSE(IsLeesbaarGewoonBestand(dir.filePath(QStringLiteral("weg.exp"))));
    EXPECT_TRUE(IsLeesbaarGewoonBestand(Schrijf(dir, QStringLiteral("plaat.jpg"), "x")));
    if (::geteuid() != 0) {
        const QString dicht = Schrijf(dir, QStringLiteral("dicht.exp"), "x\r\n");
        ASSERT_TRUE(QFile::setPermissions(dicht, QFile::WriteOwner));
        EXPECT_EQ(LeesGewoonBestand(dicht).uitkomst, Uitkomst::Onleesbaar);
        EXPECT_FALSE(IsLeesbaarGewoonBestand(dicht));
    }
}

// The line that is too long, counted as the readers count lines: LF, CR LF and CR each end one.
TEST(LeesBestand, TeLangeRegelMetZijnNummer)
{
    QTemporaryDir dir;
    const struct {
        const char* naam;
        QByteArray inhoud;
        qsizetype langste;
        int regel; // 0: read whole
    } gevallen[] = {
        {"every line at the limit", "abc\r\ndef\nghi\rjkl", 3, 0},
        {"line 2 of LF lines", "abc\ndefg\nhi\n", 3, 2},
        {"line 3 of CR LF lines", "a\r\nbb\r\nccc\r\n", 2, 3},
        {"line 3 of CR lines", "a\rbb\rccc", 2, 3},
        {"LF then CR: two line ends", "a\n\rccc", 2, 3},
        {"the last line, without a line end", "a\r\nbbbb", 3, 2},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const GelezenBestand b = LeesGewoonBestand(Schrijf(dir, QStringLiteral("f.exp"), g.inhoud), g.langste);
        if (g.regel == 0) {
            EXPECT_EQ(b.uitkomst, Uitkomst::Gelezen);
            EXPECT_EQ(b.inhoud, g.inhoud);
        } else {
            EXPECT_EQ(b.uitkomst, Uitkomst::RegelTeLang);
            EXPECT_EQ(b.regel, g.regel);
            EXPECT_TRUE(b.inhoud.isEmpty());
        }
    }
}

// A file of 8 GB without a line end (sparse: it takes no room) is refused after its first line's limit,
// not read whole.
TEST(LeesBestand, GrootBestandZonderRegeleindeWordtNietHeelGelezen)
{
    QTemporaryDir dir;
    const QString pad = Schrijf(dir, QStringLiteral("Leden25.exp"), "<Tesmar Leden>");
    ASSERT_EQ(::truncate(QFile::encodeName(pad).constData(), off_t(8) << 30), 0);
    QElapsedTimer t;
    t.start();
    const GelezenBestand b = LeesGewoonBestand(pad);
    EXPECT_EQ(b.uitkomst, Uitkomst::RegelTeLang);
    EXPECT_EQ(b.regel, 1);
    EXPECT_LT(t.elapsed(), 2000);
}
