// The FTP client's TLS against real servers on 127.0.0.1: one that offers TLS (explicit FTPS, with a
// certificate the test's own authority signed) and one that does not. What the server received is
// read from its own record of the commands, with whether each came over TLS.
#include "platform/net/ftpclient.h"
#include "testservers.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace club::net;
using club::test::FtpTestServer;
using club::test::fileBytes;
using club::test::putFile;

namespace {

std::string tlsStr(const QString& s)
{
    return s.toStdString();
}

std::string tlsStr(const QStringList& l)
{
    return l.join(QLatin1String(", ")).toStdString();
}

// The commands with this verb, as the server noted them ("PASS tls clear").
QStringList withVerb(const QStringList& commands, const char* verb)
{
    QStringList out;
    for (const QString& c : commands)
        if (c.section(QLatin1Char(' '), 0, 0) == QLatin1String(verb))
            out << c;
    return out;
}

class FtpTls : public ::testing::Test {
protected:
    explicit FtpTls(bool offersTls = true) : offersTls_(offersTls) {}

    void SetUp() override
    {
        if (const QString why = FtpTestServer::unavailable(); !why.isEmpty())
            GTEST_SKIP() << tlsStr(why);
        if (offersTls_) {
            if (const QString why = FtpTestServer::tlsUnavailable(); !why.isEmpty())
                GTEST_SKIP() << tlsStr(why);
            server.offerTls();
        }
        ASSERT_TRUE(server.start()) << tlsStr(server.error());
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(server.makeFolder(QStringLiteral("www")));
        ASSERT_TRUE(putFile(work.filePath(QStringLiteral("stand.txt")), "1 Jansen 4,5\n2 de Vries 4,0\n"));
    }

    FtpSettings settings(FtpSettings::Tls tls, bool passive = true) const
    {
        FtpSettings s;
        s.host = server.host();
        s.user = QStringLiteral("club");
        s.password = QStringLiteral("geheim");
        s.tls = tls;
        s.caFile = server.caFile();
        s.passive = passive;
        s.ascii = true;
        s.connectTimeoutMs = 5000;
        s.readTimeoutMs = 5000;
        return s;
    }
    QString local(const QString& name) const { return work.filePath(name); }

    FtpTestServer server{QStringLiteral("club"), QStringLiteral("geheim")};
    QTemporaryDir work;

private:
    bool offersTls_;
};

class FtpWithoutTls : public FtpTls {
protected:
    FtpWithoutTls() : FtpTls(false) {}
};

} // namespace

// A server that offers TLS gets everything over it, whether TLS is only welcome or required, in
// passive and active mode: the login after AUTH TLS, and the files on protected data connections.
// Those are passive even where active ones were asked for: an active data connection would go
// without TLS with the libcurl of this system.
TEST_F(FtpTls, WhenTheServerOffersTlsTheWholeSessionIsEncrypted)
{
    ASSERT_FALSE(server.caFile().isEmpty());
    struct Case {
        FtpSettings::Tls tls;
        bool passive;
    };
    const Case cases[] = {{FtpSettings::Tls::WhenOffered, true},
                          {FtpSettings::Tls::WhenOffered, false},
                          {FtpSettings::Tls::Required, true},
                          {FtpSettings::Tls::Required, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "required " << (c.tls == FtpSettings::Tls::Required) << ", passive " << c.passive);
        const QString name = QStringLiteral("stand%1.txt").arg(++n);
        const int before = int(server.commands().size());
        FtpClient ftp(settings(c.tls, c.passive));
        const FolderResult folder = ftp.enterFolder(QStringLiteral("www"));
        EXPECT_TRUE(folder.ok) << tlsStr(folder.error);
        EXPECT_EQ(folder.path, QStringLiteral("/www"));
        const Result up = ftp.upload(local(QStringLiteral("stand.txt")), QStringLiteral("www"), name);
        EXPECT_TRUE(up.ok) << tlsStr(up.error);
        EXPECT_TRUE(up.connected);
        EXPECT_FALSE(up.tlsRefused);
        EXPECT_EQ(server.read(QStringLiteral("www/") + name), QByteArray("1 Jansen 4,5\n2 de Vries 4,0\n"));
        const Result down = ftp.download(QStringLiteral("www"), name, local(QStringLiteral("terug.txt")));
        EXPECT_TRUE(down.ok) << tlsStr(down.error);
        EXPECT_EQ(fileBytes(local(QStringLiteral("terug.txt"))), QByteArray("1 Jansen 4,5\n2 de Vries 4,0\n"));
        ftp.disconnect();

        const QStringList seen = server.commands().mid(before);
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.first(), QStringLiteral("AUTH clear clear")) << tlsStr(seen);
        for (const QString& c : seen.mid(1))
            EXPECT_TRUE(c.contains(QLatin1String(" tls "))) << "in clear: " << tlsStr(c);
        EXPECT_EQ(withVerb(seen, "PASS"), QStringList{QStringLiteral("PASS tls clear")}) << tlsStr(seen);
        EXPECT_EQ(withVerb(seen, "STOR"), QStringList{QStringLiteral("STOR tls private")}) << tlsStr(seen);
        EXPECT_EQ(withVerb(seen, "RETR"), QStringList{QStringLiteral("RETR tls private")}) << tlsStr(seen);
        EXPECT_TRUE(withVerb(seen, "PORT").isEmpty() && withVerb(seen, "EPRT").isEmpty()) << tlsStr(seen);
    }
}

// The certificate is checked, never waved through: one from an authority the client does not trust
// (the system's store, as the program uses it), or one for another name than the host, ends the
// call after AUTH TLS, before the user name and password. Also when TLS is only welcome: a
// certificate that fails is no reason to fall back to clear.
TEST_F(FtpTls, ACertificateThatDoesNotCheckOutEndsTheCallBeforeTheLogin)
{
    struct Case {
        const char* what;
        bool trusted;
        QString host;
        FtpSettings::Tls tls;
    };
    const QString byName = QStringLiteral("localhost:%1").arg(server.port());
    const Case cases[] = {
        {"unknown authority", false, server.host(), FtpSettings::Tls::WhenOffered},
        {"unknown authority", false, server.host(), FtpSettings::Tls::Required},
        {"other host name", true, byName, FtpSettings::Tls::WhenOffered},
        {"other host name", true, byName, FtpSettings::Tls::Required},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ", required " << (c.tls == FtpSettings::Tls::Required));
        const int before = int(server.commands().size());
        FtpSettings s = settings(c.tls);
        s.host = c.host;
        if (!c.trusted)
            s.caFile.clear();
        FtpClient ftp(s);
        const Result up = ftp.upload(local(QStringLiteral("stand.txt")), QString(), QStringLiteral("stand.txt"));
        EXPECT_FALSE(up.ok);
        EXPECT_FALSE(up.connected);
        EXPECT_FALSE(up.tlsRefused);
        EXPECT_FALSE(up.error.isEmpty());
        EXPECT_EQ(server.read(QStringLiteral("stand.txt")), std::nullopt);
        const QStringList seen = server.commands().mid(before);
        EXPECT_FALSE(withVerb(seen, "AUTH").isEmpty()) << tlsStr(seen);
        EXPECT_TRUE(withVerb(seen, "USER").isEmpty()) << tlsStr(seen);
        EXPECT_TRUE(withVerb(seen, "PASS").isEmpty()) << tlsStr(seen);
    }
}

// A server without TLS: where TLS is only welcome the upload goes in clear as before; where it is
// required every call ends before the login, says so, and the server never sees the user name or
// the password.
TEST_F(FtpWithoutTls, TlsRequiredSendsNoPasswordToAServerWithoutIt)
{
    // As the upload dialog does it: the folder first, then the file over an active connection, which
    // a connection known to be in clear still uses.
    FtpClient welcome(settings(FtpSettings::Tls::WhenOffered, false));
    EXPECT_TRUE(welcome.enterFolder(QStringLiteral("www")).ok);
    const Result clear = welcome.upload(local(QStringLiteral("stand.txt")), QStringLiteral("www"), QStringLiteral("stand.txt"));
    EXPECT_TRUE(clear.ok) << tlsStr(clear.error);
    EXPECT_FALSE(clear.tlsRefused);
    EXPECT_EQ(server.read(QStringLiteral("www/stand.txt")), QByteArray("1 Jansen 4,5\n2 de Vries 4,0\n"));
    welcome.disconnect();
    QStringList seen = server.commands();
    EXPECT_EQ(withVerb(seen, "AUTH").value(0), QStringLiteral("AUTH clear clear")) << tlsStr(seen);
    EXPECT_EQ(withVerb(seen, "PASS"), QStringList{QStringLiteral("PASS clear clear")}) << tlsStr(seen);
    EXPECT_EQ(withVerb(seen, "EPRT").size() + withVerb(seen, "PORT").size(), 1) << tlsStr(seen);

    const int before = int(seen.size());
    ASSERT_TRUE(server.write(QStringLiteral("versie.txt"), "5570\n"));
    FtpClient required(settings(FtpSettings::Tls::Required));
    const Result up = required.upload(local(QStringLiteral("stand.txt")), QString(), QStringLiteral("stand.txt"));
    const Result down = required.download(QString(), QStringLiteral("versie.txt"), local(QStringLiteral("versie.txt")));
    const FolderResult folder = required.enterFolder(QStringLiteral("www"));
    for (const Result* r : {&up, &down, static_cast<const Result*>(&folder)}) {
        EXPECT_FALSE(r->ok);
        EXPECT_FALSE(r->connected);
        EXPECT_TRUE(r->tlsRefused);
        EXPECT_FALSE(r->error.isEmpty());
    }
    EXPECT_EQ(server.read(QStringLiteral("stand.txt")), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(local(QStringLiteral("versie.txt"))));
    // Each call asked for TLS, and heard nothing but the request (and a goodbye).
    seen = server.commands().mid(before);
    EXPECT_GE(withVerb(seen, "AUTH").size(), 3) << tlsStr(seen);
    for (const QString& c : seen) {
        const QString verb = c.section(QLatin1Char(' '), 0, 0);
        EXPECT_TRUE(verb == QLatin1String("AUTH") || verb == QLatin1String("QUIT")) << tlsStr(seen);
    }
}
