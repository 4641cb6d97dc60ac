// Real servers on 127.0.0.1 for tests that send e-mail or transfer files: an FTP server
// (pyftpdlib, which notes every command it receives and offers TLS on request) and an SMTP server
// (aiosmtpd) that keeps what it receives, both run by Debian's own /usr/bin/python3 and stopped
// when the object goes (or the test process dies). Link tm_testservers and start them like this:
//
//     FtpTestServer ftp;                       // or FtpTestServer ftp("club", "geheim");
//     if (const QString why = FtpTestServer::unavailable(); !why.isEmpty())
//         GTEST_SKIP() << why.toStdString();
//     ftp.offerTls();                          // optional: explicit FTPS, trusted through ftp.caFile()
//     ASSERT_TRUE(ftp.start()) << ftp.error().toStdString();
//     ... settings.host = ftp.host(); settings.caFile = ftp.caFile(); ...
//     EXPECT_EQ(ftp.read("uitslagen/lijst.txt"), ...);
//     EXPECT_TRUE(ftp.commands().contains("AUTH clear clear"));
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace club::test {

// A port on 127.0.0.1 on which nothing listens now.
quint16 freePort();

// A socket on 127.0.0.1 that lets clients connect (the system completes the handshake) but never
// says a word: a server that hangs.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    quint16 port() const { return port_; }

private:
    int fd_ = -1;
    quint16 port_ = 0;
};

class ServerProcess; // a child process with its output in a log file

class FtpTestServer {
public:
    // With a user, only that account logs in (with the password); without, anonymous users may
    // read and write.
    explicit FtpTestServer(QString user = {}, QString password = {});
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    // Why the server cannot run on this machine ("" when it can): /usr/bin/python3 or pyftpdlib
    // missing. The only reason to skip a test.
    static QString unavailable();

    // Offers TLS (explicit FTPS: AUTH TLS on the same port) with a certificate for 127.0.0.1 that
    // an authority made at the server's start has signed. Call before start. Clients still may log
    // in without TLS. The authority is trusted by a client that is given caFile(), and by no other.
    void offerTls() { tls_ = true; }
    // Why a server with TLS cannot run here ("" when it can): pyOpenSSL or cryptography missing.
    static QString tlsUnavailable();
    // The authority's certificate (PEM) once a server with TLS has started; empty otherwise.
    QString caFile() const;

    // Every command the server received so far, in order, as "<VERB> <control> <data>": the verb
    // alone (no argument, so no password is kept), "tls" or "clear" as the control connection was
    // when it came, and "private" or "clear" as the files would travel then ("PASS tls clear",
    // "STOR tls private").
    QStringList commands() const;

    // Starts the server on a free port and returns once it accepts connections.
    bool start();
    void stop();
    QString error() const { return error_; }

    quint16 port() const { return port_; }
    // "127.0.0.1:<port>", as an FTP host setting takes it.
    QString host() const;
    // The folder served as the server's "/".
    QString root() const;
    // A path under the root ("uitslagen/lijst.txt").
    QString path(const QString& relative) const;
    // The bytes of a file under the root; nullopt when it does not exist.
    std::optional<QByteArray> read(const QString& relative) const;
    // Puts a file under the root, making its folders.
    bool write(const QString& relative, const QByteArray& bytes) const;
    bool makeFolder(const QString& relative) const;

private:
    QString user_;
    QString password_;
    bool tls_ = false;
    QTemporaryDir dir_;
    std::unique_ptr<ServerProcess> process_;
    quint16 port_ = 0;
    QString error_;
};

// One message as the SMTP server received it.
struct ReceivedMail {
    QString mailFrom;        // envelope sender
    QStringList recipients;  // envelope recipients, in order
    QByteArray data;         // the message as sent after DATA (headers and body)
    bool tls = false;        // whether the session had switched to TLS (STARTTLS) when it came
    // The header block of data, up to the first empty line.
    QByteArray headerBlock() const;
};

class SmtpTestServer {
public:
    SmtpTestServer();
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    // Why the server cannot run here ("" when it can): /usr/bin/python3 or aiosmtpd missing.
    static QString unavailable();

    // Offers STARTTLS with a certificate for 127.0.0.1 that an authority made at the server's start
    // has signed, as FtpTestServer::offerTls does; clients may still send in clear. Call before start.
    void offerTls() { tls_ = true; }
    // Why a server with TLS cannot run here ("" when it can): cryptography missing.
    static QString tlsUnavailable();
    // The authority's certificate (PEM) once a server with TLS has started; empty otherwise.
    QString caFile() const;

    bool start();
    void stop();
    QString error() const { return error_; }

    quint16 port() const { return port_; }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    // The messages received so far, in order of arrival.
    std::vector<ReceivedMail> messages() const;

private:
    QTemporaryDir dir_;
    bool tls_ = false;
    std::unique_ptr<ServerProcess> process_;
    quint16 port_ = 0;
    QString error_;
};

// A message taken apart by Python's email module (policy "default"), so a test checks it as a
// mail program would read it.
struct ParsedMail {
    QString error;  // why it could not be parsed; empty when fine
    std::vector<std::pair<QString, QString>> headers; // name and decoded value, in order
    QStringList defects;  // what the parser found wrong with the message or any part
    QString body;         // the plain-text body, decoded, its lines ending in LF as a mail program shows them
    struct Attachment {
        QString fileName;
        QString contentType;
        QByteArray data;
    };
    std::vector<Attachment> attachments;

    // The decoded value of the first header of that name (case ignored); empty when absent.
    QString header(const QString& name) const;
};
ParsedMail parseMail(const QByteArray& raw);

// Local test files: the bytes of a file ("<missing>" when it cannot be read), a file written whole,
// and every byte value 0..255 repeated `repeat` times (to see that a transfer keeps each byte).
QByteArray fileBytes(const QString& path);
bool putFile(const QString& path, const QByteArray& bytes);
QByteArray allBytes(int repeat);

} // namespace club::test
