/*
 * Runs an FTP client against an FTP server started for the test and compares the bytes that arrive
 * on either side with the ones expected. The fixture gives a test its own server and local folder;
 * settings() builds a login that this server accepts, and a test then varies the mode, folder,
 * name or login. A result is judged by ok, by connected (true once the login was accepted, even if
 * the transfer then fails) and by the error text. Several tests keep one client for a series of
 * calls, so that state left by an earlier call would show in a later one. The last two tests do
 * without the fixture, since they need no working FTP server.
 */
#include "platform/net/ftpclient.h"
#include "testservers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace club::net;
using club::test::FtpTestServer;
using club::test::allBytes;
using club::test::fileBytes;
using club::test::putFile;

namespace {

// Googletest prints a std::string as readable text in a failure message, which it does not do for
// a QString by itself; the conversion gives UTF-8.
std::string str(const QString& s)
{
    return s.toStdString();
}

// Googletest builds a new fixture object for each test, so files on the server or in the work
// folder do not carry over from one test to the next.
class FtpClientTest : public ::testing::Test {
protected:
    // A skip or a failed ASSERT in here also keeps the test body from running, so the bodies may
    // count on a started server and a usable work folder.
    void SetUp() override
    {
        // A non-empty reason means that the test server cannot run on this machine; the test is
        // then reported as skipped with that reason, not as failed.
        if (const QString why = FtpTestServer::unavailable(); !why.isEmpty())
            GTEST_SKIP() << str(why);
        ASSERT_TRUE(server.start()) << str(server.error());
        ASSERT_TRUE(work.isValid());
    }

    // The user name and password must stay equal to the ones the server member is built with, or
    // the logins in these tests are refused. Without arguments the result is binary and passive;
    // settings(true) is text and passive, settings(false, false) binary and active.
    FtpSettings settings(bool ascii = false, bool passive = true) const
    {
        FtpSettings s;
        s.host = server.host();
        s.user = QStringLiteral("club");
        s.password = QStringLiteral("geheim");
        s.ascii = ascii;
        s.passive = passive;
        // Both limits are in milliseconds, and they bound how long a test waits when the server
        // stops answering.
        s.connectTimeoutMs = 5000;
        s.readTimeoutMs = 5000;
        return s;
    }

    // Puts a file in the work folder and gives its full path. A second call with the same name
    // must replace the first content: the append test uses MsgVersie.txt for both of its reports.
    QString local(const QString& name, const QByteArray& bytes) const
    {
        const QString path = work.filePath(name);
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
        // function that returns the path.
        EXPECT_TRUE(putFile(path, bytes));
        return path;
    }

    // Declared before the work folder, so it is destroyed after it; the folder removes itself and
    // its content when the test ends.
    FtpTestServer server{QStringLiteral("club"), QStringLiteral("geheim")};
    QTemporaryDir work;
};

} // namespace

// Text mode turns every line end into CR LF on the wire and the server stores its own (LF here);
// binary mode leaves every byte. Both replace a longer file of the same name, in passive and in
// active mode.
TEST_F(FtpClientTest, UploadStoresTheFileInEachModeAndTransferType)
{
    // The line ends are mixed on purpose: LF after the first line and CR LF after the second. Text
    // mode must bring both to the same line end, so "Jan;1800\r\n" is stored as "Jan;1800\n" and
    // the expected content is one byte shorter. The zero byte is added separately, because text
    // given as a plain char pointer would stop at it; "einde" behind it shows that the transfer
    // goes on past a zero.
    const QByteArray content = QByteArray("Naam;Rating\nJan;1800\r\nPiet;1750\n\xe9\xff", 31) + QByteArray(1, '\0') + "einde";
    const QByteArray asText = QByteArray("Naam;Rating\nJan;1800\nPiet;1750\n\xe9\xff", 30) + QByteArray(1, '\0') + "einde";
    const QString file = local(QStringLiteral("Leden05.exp"), content);
    struct Case {
        bool passive;
        bool ascii;
        QByteArray expected;
    };
    // All four combinations of connection mode and transfer type; the expected bytes depend on the
    // transfer type alone.
    const Case cases[] = {{true, true, asText}, {false, true, asText}, {true, false, content}, {false, false, content}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "passive " << c.passive << ", ascii " << c.ascii);
        const QString name = QStringLiteral("Leden%1.exp").arg(++n);
        // The 10000 bytes already there are far more than the upload, so a server file that was
        // overwritten from the start but not cut off would keep a tail of x and fail the
        // comparison.
        ASSERT_TRUE(server.write(name, QByteArray(10000, 'x')));
        FtpClient ftp(settings(c.ascii, c.passive));
        const Result r = ftp.upload(file, QString(), name);
        EXPECT_TRUE(r.ok) << str(r.error);
        EXPECT_TRUE(r.connected);
        EXPECT_EQ(server.read(name), c.expected);
    }
}

// Folders as a change of folder takes them: relative to the login folder or from the root, with
// names that need escaping in a URL.
TEST_F(FtpClientTest, UploadGoesIntoTheNamedFolder)
{
    const QString file = local(QStringLiteral("Asclijst"), "uitslag\n");
    struct Case {
        QString folder;
        QString name;
        QString onServer;
    };
    // An empty folder and "/" both end in the login folder here, and slashes around a folder name
    // make no difference. Names are passed as they are, unescaped: the client has to see to it
    // that "100%.txt" arrives with its percent sign and "#" or "?" does not cut the path short.
    const Case cases[] = {
        {QString(), QStringLiteral("a.txt"), QStringLiteral("a.txt")},
        {QStringLiteral("/"), QStringLiteral("b.txt"), QStringLiteral("b.txt")},
        {QStringLiteral("uitslagen"), QStringLiteral("c.txt"), QStringLiteral("uitslagen/c.txt")},
        {QStringLiteral("/uitslagen/"), QStringLiteral("d.txt"), QStringLiteral("uitslagen/d.txt")},
        {QStringLiteral("uitslagen/2024 najaar"), QStringLiteral("ronde 3.txt"), QStringLiteral("uitslagen/2024 najaar/ronde 3.txt")},
        {QStringLiteral("club %#?;één"), QStringLiteral("100%.txt"), QStringLiteral("club %#?;één/100%.txt")},
    };
    // Folders must exist before the uploads, since an upload does not create them. Making the
    // nested folder also provides "uitslagen" itself, which two of the cases use.
    ASSERT_TRUE(server.makeFolder(QStringLiteral("uitslagen/2024 najaar")));
    ASSERT_TRUE(server.makeFolder(QStringLiteral("club %#?;één")));
    // One client for all cases: a folder change that lingered would send a later file to the wrong
    // place, for example c.txt's folder being looked for inside the folder of the case before it.
    FtpClient ftp(settings(true));
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.folder + QLatin1Char('|') + c.name));
        const Result r = ftp.upload(file, c.folder, c.name);
        EXPECT_TRUE(r.ok) << str(r.error);
        EXPECT_EQ(server.read(c.onServer), QByteArray("uitslag\n"));
    }
}

TEST_F(FtpClientTest, UploadIntoAMissingFolderFailsAndCreatesNothing)
{
    const QString file = local(QStringLiteral("Asclijst"), "uitslag\n");
    FtpClient ftp(settings(true));
    const Result r = ftp.upload(file, QStringLiteral("bestaat/niet"), QStringLiteral("a.txt"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.connected) << "the login succeeded; the folder was refused";
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(server.path(QStringLiteral("bestaat"))));
    // The whole root must still be empty, which also rules out that the file was put in the login
    // folder after the named folder was refused.
    EXPECT_EQ(QDir(server.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(FtpClientTest, AppendAddsEachReportAtTheEnd)
{
    FtpClient ftp(settings(true));
    // Nothing called MsgVersie is on the server yet, so this first append has to create it.
    const Result first = ftp.append(local(QStringLiteral("MsgVersie.txt"), "01-02-2024 10:00:00 Versie: 5560; Versiecontrole.\n"),
                                    QString(), QStringLiteral("MsgVersie"));
    EXPECT_TRUE(first.ok) << str(first.error);
    ftp.disconnect(); // each report comes on a connection of its own
    // This report ends in CR LF where the first ended in LF; text mode makes both end in LF on the
    // server, as the expected content shows.
    const Result second = ftp.append(local(QStringLiteral("MsgVersie.txt"), "02-02-2024 11:00:00 Versie: 5560; Melding van versie: 5570.\r\n"),
                                     QString(), QStringLiteral("MsgVersie"));
    EXPECT_TRUE(second.ok) << str(second.error);
    EXPECT_EQ(server.read(QStringLiteral("MsgVersie")),
              QByteArray("01-02-2024 10:00:00 Versie: 5560; Versiecontrole.\n"
                         "02-02-2024 11:00:00 Versie: 5560; Melding van versie: 5570.\n"));
}

// Text mode gives the local line ends back; binary mode every byte. An existing local file is
// replaced by the downloaded one.
TEST_F(FtpClientTest, DownloadFetchesTheFile)
{
    ASSERT_TRUE(server.write(QStringLiteral("versie.txt"), "5570 nieuwe versie\nregel 2\n"));
    ASSERT_TRUE(server.write(QStringLiteral("data/alles.bin"), allBytes(40) + "\r\n\r"));
    // Longer than the download that replaces it, so a remainder of the old content would show.
    const QString target = local(QStringLiteral("versie.txt"), "oude inhoud die langer is dan de nieuwe, veel langer\n");

    FtpClient text(settings(true));
    Result r = text.download(QString(), QStringLiteral("versie.txt"), target);
    EXPECT_TRUE(r.ok) << str(r.error);
    EXPECT_EQ(fileBytes(target), QByteArray("5570 nieuwe versie\nregel 2\n"));

    // Binary over an active connection. The file ends in "\r\n\r", a pair and a lone CR, which any
    // conversion of line ends would change.
    FtpClient binary(settings(false, false));
    const QString binTarget = work.filePath(QStringLiteral("alles.bin"));
    r = binary.download(QStringLiteral("data"), QStringLiteral("alles.bin"), binTarget);
    EXPECT_TRUE(r.ok) << str(r.error);
    EXPECT_EQ(fileBytes(binTarget), allBytes(40) + "\r\n\r");
}

TEST_F(FtpClientTest, FailedDownloadLeavesTheLocalFolderAsItWas)
{
    const QString existing = local(QStringLiteral("versie.txt"), "5560 vorige\n");
    const QString absent = work.filePath(QStringLiteral("nieuw.txt"));
    FtpClient ftp(settings(true));
    // The server has no versie.txt, so both rounds fail after the login: once with a local file
    // that must keep its content, once with a target that must not come into being.
    for (const QString& target : {existing, absent}) {
        SCOPED_TRACE(str(target));
        const Result r = ftp.download(QString(), QStringLiteral("versie.txt"), target);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.connected);
        // 550 is the FTP reply for a file that is not available; the server's own code has to
        // reach the caller in the error text.
        EXPECT_TRUE(r.error.contains(QLatin1String("550"))) << str(r.error);
    }
    EXPECT_EQ(fileBytes(existing), QByteArray("5560 vorige\n"));
    // Hidden entries are listed too, so a temporary file left behind under a dot name would also
    // be noticed.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("versie.txt")});
}

// A bound on a download: a file of that size arrives, one byte more ends the call as too large, with nothing written
// and an earlier file as it was; in text mode (the bytes counted as they come) and in binary mode (where the server
// gives the size first), also on a client whose earlier call had no bound.
TEST_F(FtpClientTest, ADownloadLargerThanItsBoundIsRefusedAndWritesNothing)
{
    // There are no line ends in it, so text mode carries the same number of bytes as binary mode:
    // 1000 is exactly at the bound and passes, and the added "y" makes 1001, one over.
    const QByteArray grens(1000, 'x');
    ASSERT_TRUE(server.write(QStringLiteral("past.txt"), grens));
    ASSERT_TRUE(server.write(QStringLiteral("teveel.txt"), grens + "y"));
    const QString existing = local(QStringLiteral("versie.txt"), "5560 vorige\n");
    for (const bool ascii : {true, false}) {
        SCOPED_TRACE(ascii ? "text" : "binary");
        FtpClient ftp(settings(ascii));
        EXPECT_TRUE(ftp.download(QString(), QStringLiteral("teveel.txt"), existing).ok) << "no bound, no limit";
        // The download without a bound has just replaced this file with 1001 bytes; the old
        // content must be back before the refused download can be shown to leave it alone.
        ASSERT_TRUE(putFile(existing, "5560 vorige\n"));
        Result r = ftp.download(QString(), QStringLiteral("teveel.txt"), existing, grens.size());
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.tooLarge);
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_EQ(fileBytes(existing), QByteArray("5560 vorige\n"));
        const QString past = work.filePath(QStringLiteral("past.txt"));
        r = ftp.download(QString(), QStringLiteral("past.txt"), past, grens.size());
        EXPECT_TRUE(r.ok) << str(r.error);
        EXPECT_FALSE(r.tooLarge);
        EXPECT_EQ(fileBytes(past), grens);
        // Removed so that the listing below should hold versie.txt alone, and so that the second
        // round again starts without a past.txt.
        QFile::remove(past);
        EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("versie.txt")});
    }
}

TEST_F(FtpClientTest, WrongPasswordIsRefused)
{
    FtpSettings s = settings(true);
    s.password = QStringLiteral("fout");
    FtpClient ftp(s);
    const Result up = ftp.upload(local(QStringLiteral("a.txt"), "a\n"), QString(), QStringLiteral("a.txt"));
    EXPECT_FALSE(up.ok);
    // The server was reached, but connected stays false because the login was refused; 530 is the
    // FTP reply for not being logged in.
    EXPECT_FALSE(up.connected);
    EXPECT_TRUE(up.error.contains(QLatin1String("530"))) << str(up.error);
    EXPECT_EQ(server.read(QStringLiteral("a.txt")), std::nullopt);

    // The file is really on the server, so the download can fail on the login alone and not on a
    // missing file.
    ASSERT_TRUE(server.write(QStringLiteral("versie.txt"), "5570\n"));
    const Result down = ftp.download(QString(), QStringLiteral("versie.txt"), work.filePath(QStringLiteral("versie.txt")));
    EXPECT_FALSE(down.ok);
    EXPECT_FALSE(down.connected);
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("versie.txt"))));
}

// A line break in the user name or password would end the login command and send the rest as
// commands of its own. Each is refused before any connection, without repeating the password, and
// nothing reaches the server.
TEST_F(FtpClientTest, LineBreaksInTheLoginAreRefused)
{
    // Each of these, sent as it is, logs in and makes the folder "boos" before the client's own PASS.
    const struct {
        const char* user;
        const char* password;
        // A part of the expected error text, telling which of the two fields was refused. The
        // cases cover CR LF, a lone LF and a lone CR.
        const char* reason;
    } cases[] = {
        {"club\r\nPASS geheim\r\nMKD boos", "geheim", "user name"},
        {"club\nPASS geheim\nMKD boos", "geheim", "user name"},
        {"club", "geheim\r\nMKD boos", "password"},
        {"club", "geheim\rMKD boos", "password"},
    };
    const QString file = local(QStringLiteral("a.txt"), "a\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user + std::string(" / ") + c.password);
        FtpSettings s = settings();
        s.user = QString::fromLatin1(c.user);
        s.password = QString::fromLatin1(c.password);
        FtpClient ftp(s);
        // Upload, download and change of folder are each tried, as each one of them would log in.
        const Result up = ftp.upload(file, QString(), QStringLiteral("a.txt"));
        const Result down = ftp.download(QString(), QStringLiteral("a.txt"), work.filePath(QStringLiteral("b.txt")));
        const FolderResult folder = ftp.enterFolder(QString());
        // A FolderResult is also a Result; the cast gives the three pointers one type, which a
        // braced list in a range-for needs.
        for (const Result* r : {&up, &down, static_cast<const Result*>(&folder)}) {
            EXPECT_FALSE(r->ok);
            EXPECT_FALSE(r->connected);
            EXPECT_TRUE(r->error.contains(QLatin1String(c.reason)) && r->error.contains(QLatin1String("line break")))
                << str(r->error);
            // In the first two cases the password is also part of the user name, so the message
            // may not quote the user name either.
            EXPECT_FALSE(r->error.contains(QLatin1String("geheim"))) << str(r->error);
        }
        // This folder would exist if the text after the line break had been carried out as a
        // command.
        EXPECT_FALSE(QFileInfo::exists(server.path(QStringLiteral("boos"))));
        EXPECT_EQ(server.read(QStringLiteral("a.txt")), std::nullopt);
    }
}

TEST_F(FtpClientTest, EnterFolderGivesTheServersPath)
{
    ASSERT_TRUE(server.makeFolder(QStringLiteral("www/uitslagen")));
    FtpClient ftp(settings());
    struct Case {
        QString folder;
        QString path;
    };
    // The order matters: "www/uitslagen" comes after a change to "/www/uitslagen", so it is found
    // only if a relative folder starts from the login folder again. The path comes back absolute
    // and without a slash at the end, except for the root itself.
    for (const Case& c : {Case{QString(), QStringLiteral("/")}, Case{QStringLiteral("www"), QStringLiteral("/www")},
                          Case{QStringLiteral("/www/uitslagen/"), QStringLiteral("/www/uitslagen")},
                          Case{QStringLiteral("www/uitslagen"), QStringLiteral("/www/uitslagen")}}) {
        SCOPED_TRACE(str(c.folder));
        const FolderResult r = ftp.enterFolder(c.folder);
        EXPECT_TRUE(r.ok) << str(r.error);
        EXPECT_EQ(r.path, c.path);
    }
    // "www" exists and "weg" does not: one missing part is enough to fail, while connected still
    // tells that the login went well.
    const FolderResult missing = ftp.enterFolder(QStringLiteral("www/weg"));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.connected);
    EXPECT_FALSE(missing.error.isEmpty());
}

// The upload dialog's order on one connection: change of folder, put, and after a refused folder
// the next call still lands where it should (relative folders start from the login folder again).
TEST_F(FtpClientTest, OneClientServesSeveralCallsInTurn)
{
    ASSERT_TRUE(server.makeFolder(QStringLiteral("www/lijsten")));
    FtpSettings s = settings(true, false);
    s.host = QStringLiteral("ftp://") + server.host() + QStringLiteral("/");
    FtpClient ftp(s);
    const QString file = local(QStringLiteral("Asclijst"), "stand\n");

    EXPECT_EQ(ftp.enterFolder(QStringLiteral("www")).path, QStringLiteral("/www"));
    // The client has just entered "www". Taken from there, this folder would be www/www; it has to
    // be taken from the login folder.
    EXPECT_TRUE(ftp.upload(file, QStringLiteral("www"), QStringLiteral("stand.txt")).ok);
    EXPECT_FALSE(ftp.upload(file, QStringLiteral("ontbreekt"), QStringLiteral("stand.txt")).ok);
    EXPECT_TRUE(ftp.upload(file, QStringLiteral("www/lijsten"), QStringLiteral("stand.txt")).ok);
    EXPECT_TRUE(ftp.append(file, QStringLiteral("www"), QStringLiteral("stand.txt")).ok);

    // Two lines: one from the upload and one from the append, which came after a refused folder
    // and an upload to another folder.
    EXPECT_EQ(server.read(QStringLiteral("www/stand.txt")), QByteArray("stand\nstand\n"));
    EXPECT_EQ(server.read(QStringLiteral("www/lijsten/stand.txt")), QByteArray("stand\n"));
    EXPECT_EQ(server.read(QStringLiteral("www/www/stand.txt")), std::nullopt);
    // The upload to the refused folder must not have fallen back to the login folder.
    EXPECT_EQ(server.read(QStringLiteral("stand.txt")), std::nullopt);
}

TEST_F(FtpClientTest, ProgressCountsTheBytesAndCanCancel)
{
    // allBytes(4096) is 4096 times 256 bytes, 1048576 in all. Binary mode keeps that number, so
    // the highest progress count can be compared with it.
    const QByteArray big = allBytes(4096); // 1 MiB
    ASSERT_TRUE(server.write(QStringLiteral("groot.bin"), big));
    FtpSettings s = settings();
    qint64 seen = 0;
    // Returning true lets the transfer go on. The highest count is kept, so the check does not
    // depend on the order or number of the reports.
    s.progress = [&](qint64 done, qint64) {
        seen = std::max(seen, done);
        return true;
    };
    FtpClient ftp(s);
    const QString target = work.filePath(QStringLiteral("groot.bin"));
    const Result r = ftp.download(QString(), QStringLiteral("groot.bin"), target);
    EXPECT_TRUE(r.ok) << str(r.error);
    EXPECT_EQ(seen, big.size());
    EXPECT_EQ(fileBytes(target), big);

    // The settings of an existing client can be changed between calls. This callback agrees while
    // nothing has arrived and returns false at the first count above zero, so the transfer is
    // broken off after it has begun.
    ftp.settings().progress = [](qint64 done, qint64) { return done == 0; };
    const QString cancelled = work.filePath(QStringLiteral("afgebroken.bin"));
    const Result c = ftp.download(QString(), QStringLiteral("groot.bin"), cancelled);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.error, QStringLiteral("Cancelled"));
    // The part that had already arrived must not be left under the target name.
    EXPECT_FALSE(QFileInfo::exists(cancelled));
}

// A server that refuses the connection, and one that takes it but never answers: both fail, the
// second within the time-out (the bound here is generous; it only shows the call does not hang).
TEST(FtpClientNoServer, UnreachableServerFailsWithinTheTimeOut)
{
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(putFile(file, "a\n"));
    club::test::SilentServer silent;
    // Port 0 would mean that the silent server is not listening, and the second round would then
    // test nothing.
    ASSERT_NE(silent.port(), 0);
    // The free port has nobody listening, so the connection is refused; the silent one accepts it
    // and sends no greeting, so the client has to give up by itself.
    for (const quint16 port : {club::test::freePort(), silent.port()}) {
        SCOPED_TRACE(port);
        FtpSettings s;
        s.host = QStringLiteral("127.0.0.1:%1").arg(port);
        s.connectTimeoutMs = 1000;
        s.readTimeoutMs = 1000;
        FtpClient ftp(s);
        QElapsedTimer clock;
        clock.start();
        const Result r = ftp.upload(file, QString(), QStringLiteral("a.txt"));
        EXPECT_LT(clock.elapsed(), 8000);
        EXPECT_FALSE(r.ok);
        // False for the silent server as well: an accepted connection without a login does not
        // count as connected.
        EXPECT_FALSE(r.connected);
        EXPECT_FALSE(r.error.isEmpty());
    }
}

// Settings that cannot name a server or file fail before any connection, with a reason.
TEST(FtpClientNoServer, UnusableNamesAreRefused)
{
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(putFile(file, "a\n"));
    // Each is refused for its own reason before any connection: the port-1 host would refuse a
    // connection too, so the reason tells a refused name from a failed connection.
    struct Case {
        QString host;
        QString folder;
        QString name;
        const char* reason;
    };
    const Case cases[] = {
        {QString(), QString(), QStringLiteral("a.txt"), "No FTP host given"},
        {QStringLiteral("ftp://"), QString(), QStringLiteral("a.txt"), "No FTP host given"},
        {QStringLiteral("ftp.club.nl/www"), QString(), QStringLiteral("a.txt"), "Not an FTP host name"},
        {QStringLiteral("jan@ftp.club.nl"), QString(), QStringLiteral("a.txt"), "Not an FTP host name"},
        {QStringLiteral("127.0.0.1:1"), QString(), QString(), "No remote file name given"},
        {QStringLiteral("127.0.0.1:1"), QString(), QStringLiteral("www/a.txt"), "Not a plain remote file name"},
        {QStringLiteral("127.0.0.1:1"), QStringLiteral("www\r\nDELE x"), QStringLiteral("a.txt"), "Not a remote folder name"},
        {QStringLiteral("127.0.0.1:1"), QString(), QStringLiteral("stand\x1b[2J.txt"), "Not a plain remote file name"},
        {QStringLiteral("127.0.0.1:1"), QStringLiteral("www\x07"), QStringLiteral("a.txt"), "Not a remote folder name"},
        {QStringLiteral("127.0.0.1:1"), QString(), QStringLiteral("stand") + QChar(0x85) + QStringLiteral(".txt"), "Not a plain remote file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.host + QLatin1Char('|') + c.folder + QLatin1Char('|') + c.name));
        FtpSettings s;
        s.host = c.host;
        FtpClient ftp(s);
        const Result r = ftp.upload(file, c.folder, c.name);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.connected);
        // Compared from the start of the message, so more detail may follow the reason.
        EXPECT_TRUE(r.error.startsWith(QLatin1String(c.reason))) << str(r.error);
    }
    FtpSettings s;
    s.host = QStringLiteral("127.0.0.1:1");
    // Host and names are acceptable here and the local file is what is missing. The error must
    // name that file, which tells it apart from a refused connection to port 1.
    const Result missing = FtpClient(s).upload(work.filePath(QStringLiteral("weg.txt")), QString(), QStringLiteral("a.txt"));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains(QLatin1String("weg.txt"))) << str(missing.error);
}
