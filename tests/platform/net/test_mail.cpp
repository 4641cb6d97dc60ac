/*
 * Sends mail through sendMail to a test SMTP server and compares what the server recorded with
 * what was put in. The SendMailTest fixture starts that server, points shared settings at it and
 * supplies sendAndReceive, which makes one successful round trip and returns both the raw message
 * with its envelope and the parsed form. Tests that expect a refusal, or that set up a server of
 * their own, call sendMail directly and look at the result and the messages on the server. The
 * address list test at the end needs no server and calls splitAddresses alone.
 */
#include "platform/net/mail.h"
#include "testservers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace club::net;
using club::test::ParsedMail;
using club::test::ReceivedMail;
using club::test::SmtpTestServer;
using club::test::allBytes;
using club::test::putFile;

namespace {

std::string mailStr(const QString& s)
{
    return s.toStdString();
}

// The header lines of a message, each folded header joined to one line.
QList<QByteArray> unfoldedHeaders(const ReceivedMail& m)
{
    // A continuation line is appended with its leading blank, so "Subject: a\r\n b" comes out as
    // the single entry "Subject: a b".
    QList<QByteArray> out;
    for (const QByteArray& line : m.headerBlock().split('\n')) {
        // Splitting at '\n' leaves the '\r' of a CRLF line end in place; it is cut off here so
        // that the blank line after the headers counts as empty.
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        if (l.isEmpty())
            continue;
        // The test on out keeps back() from being called on an empty list: a continuation line
        // with nothing before it becomes an entry of its own.
        if ((l.startsWith(' ') || l.startsWith('\t')) && !out.isEmpty())
            out.back() += l;
        else
            out << l;
    }
    return out;
}

// GoogleTest builds a new fixture for each test, so server, settings and folder start afresh and a
// test may change settings without affecting the next one.
class SendMailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp also keeps the test body from running, so a machine that cannot run
        // the test server reports a skip and not a failure.
        if (const QString why = SmtpTestServer::unavailable(); !why.isEmpty())
            GTEST_SKIP() << mailStr(why);
        ASSERT_TRUE(server.start()) << mailStr(server.error());
        ASSERT_TRUE(work.isValid());
        // Host and port are read after start() has succeeded, and everything sent with these
        // settings goes to that server.
        settings.host = server.host();
        settings.port = server.port();
    }

    QString local(const QString& name, const QByteArray& bytes) const
    {
        // The path lies in the temporary folder, which is removed with the fixture. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value.
        const QString path = work.filePath(name);
        EXPECT_TRUE(putFile(path, bytes));
        return path;
    }

    // Sends and returns what arrived, taken apart as a mail program reads it.
    std::pair<ReceivedMail, ParsedMail> sendAndReceive(const MailMessage& m)
    {
        // Messages pile up on the server during a test, so the count is taken beforehand and
        // exactly one more is expected. That allows several calls in one test.
        const size_t before = server.messages().size();
        const Result r = sendMail(settings, m);
        EXPECT_TRUE(r.ok) << mailStr(r.error);
        EXPECT_TRUE(r.connected);
        const auto all = server.messages();
        // Without this exit, all.back() could be read from an empty list or give an earlier
        // message. The caller gets an empty pair instead, so it must assert the number of
        // attachments before it indexes them.
        if (all.size() != before + 1) {
            ADD_FAILURE() << "messages on the server: " << all.size() << ", expected " << before + 1;
            return {};
        }
        // Parse errors and defects are checked here, so each mail sent through this helper must be
        // well formed as well as carry the right content.
        ParsedMail parsed = club::test::parseMail(all.back().data);
        EXPECT_TRUE(parsed.error.isEmpty()) << mailStr(parsed.error);
        EXPECT_TRUE(parsed.defects.isEmpty()) << mailStr(parsed.defects.join(QLatin1Char('\n')));
        return {all.back(), parsed};
    }

    SmtpTestServer server;
    MailSettings settings;
    QTemporaryDir work;
};

} // namespace

// Everything of the save-and-send dialog's e-mail at once: sender, To list as typed (";" and ","),
// blind copies, subject, body lines, one attachment under the name shown.
TEST_F(SendMailTest, DeliversTheMessageToEveryRecipient)
{
    // The bytes "\r\n.\r\n" in the middle are the end-of-message mark of SMTP. An attachment sent
    // unencoded would be cut off there; the comparison of the data below would show it.
    const QByteArray attachment = allBytes(8) + "\r\n.\r\n" + allBytes(1);
    MailMessage m;
    m.from = QStringLiteral("Schaakclub De Toren <secretaris@toren.nl>");
    m.to = QStringLiteral("jan@voorbeeld.nl; Piet Jansen <piet@voorbeeld.nl>,klaas@voorbeeld.nl;");
    m.bcc = QStringLiteral("geheim1@verborgen.nl;geheim2@verborgen.nl");
    m.subject = QStringLiteral("Uitslagen ronde 3");
    // The lone dot and the line that starts with a dot test SMTP's dot escaping: without it the
    // message would end at the first, and the second would lose its dot. The one "\r\n" among the
    // "\n" breaks reads back as "\n".
    m.body = QStringLiteral("Beste leden,\n\nDe uitslagen staan in de bijlage.\n.\n.begint met een punt\r\nGroet, het bestuur\n");
    // The file on disk has no extension; the name shown does. The text/plain expected below
    // therefore fits the name shown, not the path.
    m.attachments.push_back({local(QStringLiteral("Asclijst"), attachment), QStringLiteral("C1R3Uitslag.txt")});

    const auto [received, parsed] = sendAndReceive(m);
    EXPECT_EQ(received.mailFrom, QStringLiteral("secretaris@toren.nl"));
    // The envelope holds bare addresses, without "Piet Jansen", in the order of To and then the
    // blind copies. The ";" at the end of the To list adds no empty recipient.
    EXPECT_EQ(received.recipients,
              (QStringList{QStringLiteral("jan@voorbeeld.nl"), QStringLiteral("piet@voorbeeld.nl"), QStringLiteral("klaas@voorbeeld.nl"),
                           QStringLiteral("geheim1@verborgen.nl"), QStringLiteral("geheim2@verborgen.nl")}));

    EXPECT_EQ(parsed.header(QStringLiteral("From")), QStringLiteral("Schaakclub De Toren <secretaris@toren.nl>"));
    EXPECT_EQ(parsed.header(QStringLiteral("To")),
              QStringLiteral("jan@voorbeeld.nl, Piet Jansen <piet@voorbeeld.nl>, klaas@voorbeeld.nl"));
    EXPECT_EQ(parsed.header(QStringLiteral("Subject")), QStringLiteral("Uitslagen ronde 3"));
    EXPECT_FALSE(parsed.header(QStringLiteral("Date")).isEmpty());
    EXPECT_FALSE(parsed.header(QStringLiteral("Message-ID")).isEmpty());
    EXPECT_EQ(parsed.body, QStringLiteral("Beste leden,\n\nDe uitslagen staan in de bijlage.\n.\n.begint met een punt\nGroet, het bestuur\n"));
    ASSERT_EQ(parsed.attachments.size(), 1u);
    EXPECT_EQ(parsed.attachments[0].fileName, QStringLiteral("C1R3Uitslag.txt"));
    EXPECT_EQ(parsed.attachments[0].contentType, QStringLiteral("text/plain"));
    EXPECT_EQ(parsed.attachments[0].data, attachment);

    // Blind copies: in the envelope only, nowhere in what the recipients receive.
    for (const char* hidden : {"geheim1@verborgen.nl", "geheim2@verborgen.nl"})
        EXPECT_FALSE(received.data.contains(hidden)) << hidden;
    // Header names are case-insensitive, so they are lowered before the comparison.
    for (const auto& [name, value] : parsed.headers) {
        EXPECT_NE(name.toLower(), QStringLiteral("cc"));
        EXPECT_NE(name.toLower(), QStringLiteral("bcc"));
    }
}

// Texts outside ASCII travel as encoded words on short lines and read back unchanged; line breaks
// in a subject or name cannot add a header.
TEST_F(SendMailTest, HeaderTextsOutsideAsciiReadBackUnchanged)
{
    struct Case {
        QString subject;
        QString expected;
    };
    // Long enough to need several encoded words, with multi-byte characters spread through it, so
    // that a character cut in two at a word boundary would read back damaged.
    const QString longSubject = QStringLiteral("Indeling van de interne competitie, ronde 12: één partij uitgesteld, "
                                               "twee reglementair, en de stand na de ronde — zie bijlage ✓");
    // The emoji lies outside the 16-bit range and takes two QChars, which must stay together. Text
    // that already looks like an encoded word must be encoded itself, or the reader would decode
    // it. In the "Bcc:" case CR and LF each become a blank, hence the two blanks in the expected
    // subject.
    const Case cases[] = {
        {QStringLiteral("Uitslag ronde 3 – één"), QStringLiteral("Uitslag ronde 3 – één")},
        {longSubject, longSubject},
        {QStringLiteral("Toernooi 🏆 ’s-Hertogenbosch"), QStringLiteral("Toernooi 🏆 ’s-Hertogenbosch")},
        {QStringLiteral("Let op: =?UTF-8?B?eA==?= is geen code"), QStringLiteral("Let op: =?UTF-8?B?eA==?= is geen code")},
        {QStringLiteral("Uitslag\r\nBcc: spion@elders.nl"), QStringLiteral("Uitslag  Bcc: spion@elders.nl")},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(mailStr(c.subject));
        MailMessage m;
        m.from = QStringLiteral("Sécretaris “De Toren” <secretaris@toren.nl>");
        // The comma stands inside quotes and must not split the list: one recipient is expected in
        // the envelope below, and the quotes stay in the header.
        m.to = QStringLiteral("\"Jan Jansen, penningmeester\" <jan@voorbeeld.nl>");
        m.subject = c.subject;
        m.body = QStringLiteral("Één regel met ë en €.");
        m.attachments.push_back({local(QStringLiteral("lijst"), "x"), QStringLiteral("Stand één – €.htm")});
        const auto [received, parsed] = sendAndReceive(m);
        EXPECT_EQ(parsed.header(QStringLiteral("Subject")), c.expected);
        EXPECT_EQ(parsed.header(QStringLiteral("From")), QStringLiteral("Sécretaris “De Toren” <secretaris@toren.nl>"));
        EXPECT_EQ(parsed.header(QStringLiteral("To")), QStringLiteral("\"Jan Jansen, penningmeester\" <jan@voorbeeld.nl>"));
        EXPECT_EQ(parsed.body, QStringLiteral("Één regel met ë en €."));
        ASSERT_EQ(parsed.attachments.size(), 1u);
        EXPECT_EQ(parsed.attachments[0].fileName, QStringLiteral("Stand één – €.htm"));
        EXPECT_EQ(parsed.attachments[0].contentType, QStringLiteral("text/html"));
        EXPECT_EQ(received.recipients, QStringList{QStringLiteral("jan@voorbeeld.nl")});

        const QByteArray head = received.headerBlock();
        // The cast matters where char is signed: a byte such as 0xC3 would be negative there and
        // pass the comparison with 0x80.
        for (const char ch : head)
            EXPECT_TRUE(uchar(ch) < 0x80) << "8-bit byte in the headers";
        // Our own headers keep to the recommended 78 characters a line (libcurl's MIME headers are its own).
        QByteArray current;
        for (QByteArray line : head.split('\n')) {
            // The '\r' goes first, so that the 78 characters are counted without the line end.
            line = line.endsWith('\r') ? line.chopped(1) : line;
            // A folded line has no name of its own, so current keeps the name of the header it
            // continues and the limit is applied to those lines too.
            if (!line.startsWith(' ') && !line.startsWith('\t'))
                current = line.left(line.indexOf(':')).toLower();
            if (current == "subject" || current == "from" || current == "to") {
                EXPECT_LE(line.size(), 78) << line.constData();
            }
        }
        // A line break that got through from the subject would show up here as a header of its
        // own; the same words within the Subject line do not match.
        for (const QByteArray& line : unfoldedHeaders(received))
            EXPECT_FALSE(line.toLower().startsWith("bcc:")) << line.constData();
    }
}

TEST_F(SendMailTest, AnyNumberOfAttachmentsArrive)
{
    // The same message object is sent twice, first without attachments and then with three, so the
    // second mail also shows that the first left nothing behind on the connection or in the
    // settings.
    MailMessage m;
    m.from = QStringLiteral("secretaris@toren.nl");
    m.to = QStringLiteral("jan@voorbeeld.nl");
    m.subject = QStringLiteral("Zonder bijlage");
    m.body = QStringLiteral("Alleen tekst.");
    {
        const auto [received, parsed] = sendAndReceive(m);
        EXPECT_EQ(parsed.body, QStringLiteral("Alleen tekst."));
        EXPECT_TRUE(parsed.attachments.empty());
    }

    const QByteArray big = allBytes(2000); // half a megabyte
    m.subject = QStringLiteral("Drie bijlagen");
    // Three different cases: no name given, so the file name from the path is expected; an empty
    // file, which must still arrive as an attachment of zero bytes; and a large binary one of 2000
    // × 256 = 512000 bytes.
    m.attachments = {{local(QStringLiteral("Leden24.exp"), "Jan;1800\r\nPiet;1750\r\n"), QString()},
                     {local(QStringLiteral("leeg.txt"), QByteArray()), QStringLiteral("leeg.txt")},
                     {local(QStringLiteral("groot"), big), QStringLiteral("groot.bin")}};
    const auto [received, parsed] = sendAndReceive(m);
    ASSERT_EQ(parsed.attachments.size(), 3u);
    EXPECT_EQ(parsed.attachments[0].fileName, QStringLiteral("Leden24.exp"));
    EXPECT_EQ(parsed.attachments[0].data, QByteArray("Jan;1800\r\nPiet;1750\r\n"));
    EXPECT_EQ(parsed.attachments[1].fileName, QStringLiteral("leeg.txt"));
    EXPECT_EQ(parsed.attachments[1].data, QByteArray());
    EXPECT_EQ(parsed.attachments[2].fileName, QStringLiteral("groot.bin"));
    EXPECT_EQ(parsed.attachments[2].data, big);
}

// Input that cannot be sent as given fails before anything goes out.
TEST_F(SendMailTest, UnusableInputSendsNothing)
{
    // A message with nothing wrong in it. The cases below are copies with one change, so a failure
    // can be put down to that change.
    MailMessage good;
    good.from = QStringLiteral("secretaris@toren.nl");
    good.to = QStringLiteral("jan@voorbeeld.nl");
    good.subject = QStringLiteral("Test");
    struct Case {
        const char* why;
        MailMessage m;
    };
    std::vector<Case> cases;
    // Takes the change as a function, applies it to a copy and leaves good itself untouched for
    // the other cases.
    auto with = [&](const char* why, auto change) {
        MailMessage m = good;
        change(m);
        cases.push_back({why, m});
    };
    with("no sender", [](MailMessage& m) { m.from.clear(); });
    with("two senders", [](MailMessage& m) { m.from = QStringLiteral("a@toren.nl; b@toren.nl"); });
    // Separators and blanks alone yield no address, so this counts as an empty list although the
    // text is not empty.
    with("no recipient", [](MailMessage& m) { m.to = QStringLiteral(" ; , "); });
    with("no address", [](MailMessage& m) { m.to = QStringLiteral("Jan Jansen"); });
    with("blank in address", [](MailMessage& m) { m.to = QStringLiteral("jan @voorbeeld.nl"); });
    // Copied as it stands into the SMTP dialogue, the line break would end the command and make
    // the rest a second RCPT command.
    with("command in address", [](MailMessage& m) { m.bcc = QStringLiteral("<jan@voorbeeld.nl\r\nRCPT TO:spion@elders.nl>"); });
    with("missing attachment", [&](MailMessage& m) { m.attachments.push_back({work.filePath(QStringLiteral("weg.txt")), {}}); });
    // This path exists, unlike the one before, so a check on existence alone would not catch it.
    with("attachment is a folder", [&](MailMessage& m) { m.attachments.push_back({work.path(), QStringLiteral("map")}); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Result r = sendMail(settings, c.m);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.connected);
        EXPECT_FALSE(r.error.isEmpty());
    }
    MailSettings noServer = settings;
    noServer.host.clear();
    EXPECT_FALSE(sendMail(noServer, good).ok);
    // Checked once at the end, which covers all the cases above and the call without a host.
    EXPECT_TRUE(server.messages().empty());
}

// Asking for TLS means TLS or nothing: a server without STARTTLS gets no message in plain text.
TEST_F(SendMailTest, RequiredTlsIsNeverDropped)
{
    // The fixture does not call offerTls(), so the server has no STARTTLS to offer and the demand
    // cannot be met.
    settings.tls = MailSettings::Tls::StartTls;
    MailMessage m;
    m.from = QStringLiteral("secretaris@toren.nl");
    m.to = QStringLiteral("jan@voorbeeld.nl");
    m.subject = QStringLiteral("Geheim");
    const Result r = sendMail(settings, m);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.connected);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(server.messages().empty());
}

// Mail goes encrypted whenever the server offers STARTTLS, the server's certificate checked against the trusted
// authorities: one the client does not trust ends the call before the message, never a fall-back to clear. Only a
// server that offers no encryption gets the message in clear, and only when TLS is not required.
TEST(SendMailTls, EncryptedWheneverTheServerOffersItWithItsCertificateChecked)
{
    if (const QString why = SmtpTestServer::unavailable(); !why.isEmpty())
        GTEST_SKIP() << mailStr(why);
    if (const QString why = SmtpTestServer::tlsUnavailable(); !why.isEmpty())
        GTEST_SKIP() << mailStr(why);
    // The fields aangeboden, vertrouwd and tls set up the server and the client; verstuurd and
    // versleuteld are the outcome expected. Where verstuurd is false, versleuteld is not looked
    // at.
    const struct Geval {
        const char* naam;
        bool aangeboden;
        bool vertrouwd;
        MailSettings::Tls tls;
        bool verstuurd;
        bool versleuteld;
    } gevallen[] = {
        {"offered, trusted", true, true, MailSettings::Tls::WhenOffered, true, true},
        {"offered, trusted, required", true, true, MailSettings::Tls::StartTls, true, true},
        {"offered, not trusted", true, false, MailSettings::Tls::WhenOffered, false, false},
        {"not offered", false, false, MailSettings::Tls::WhenOffered, true, false},
        {"not offered, required", false, false, MailSettings::Tls::StartTls, false, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A new server for each case starts with an empty message list, so the count below is
        // exactly 1 or 0.
        SmtpTestServer server;
        if (g.aangeboden)
            server.offerTls();
        ASSERT_TRUE(server.start()) << mailStr(server.error());
        MailSettings settings;
        settings.host = server.host();
        settings.port = server.port();
        settings.tls = g.tls;
        if (g.vertrouwd)
            settings.caFile = server.caFile();
        // Guards the set-up: if the server gave no authority file, a trusted case would run as an
        // untrusted one and test something else.
        ASSERT_EQ(settings.caFile.isEmpty(), !g.vertrouwd);
        MailMessage m;
        m.from = QStringLiteral("secretaris@toren.nl");
        m.to = QStringLiteral("jan@voorbeeld.nl");
        m.subject = QStringLiteral("Ledenlijst");
        m.body = QStringLiteral("Jan Jansen, Dorpsstraat 1");
        const Result r = sendMail(settings, m);
        EXPECT_EQ(r.ok, g.verstuurd) << mailStr(r.error);
        const std::vector<ReceivedMail> ontvangen = server.messages();
        // Has to be an ASSERT, since the next check reads ontvangen[0].
        ASSERT_EQ(ontvangen.size(), g.verstuurd ? 1u : 0u);
        if (g.verstuurd)
            EXPECT_EQ(ontvangen[0].tls, g.versleuteld);
        else
            EXPECT_FALSE(r.error.isEmpty());
    }
}

// A server that refuses the connection, and one that takes it but never greets: both fail, the
// second within the time-out (the bound is generous; it only shows the call does not hang).
TEST(SendMailNoServer, UnreachableServerIsAFailureWithinTheTimeOut)
{
    club::test::SilentServer silent;
    ASSERT_NE(silent.port(), 0);
    MailMessage m;
    m.from = QStringLiteral("secretaris@toren.nl");
    m.to = QStringLiteral("jan@voorbeeld.nl");
    // Nothing is expected to listen on the free port, so that connection is refused at once; the
    // silent server makes the client wait for its greeting until a time-out ends the call.
    for (const quint16 port : {club::test::freePort(), silent.port()}) {
        SCOPED_TRACE(port);
        MailSettings s;
        // Here the port travels inside the host text, where the fixture sets host and port
        // separately.
        s.host = QStringLiteral("127.0.0.1:%1").arg(port);
        s.connectTimeoutMs = 1000;
        s.readTimeoutMs = 1000;
        QElapsedTimer clock;
        clock.start();
        const Result r = sendMail(s, m);
        // The two time-outs add up to 2000 ms, which leaves 6000 ms to spare for a slow machine.
        EXPECT_LT(clock.elapsed(), 8000);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.connected);
        EXPECT_FALSE(r.error.isEmpty());
    }
}

TEST(MailAddresses, SplitOnSemicolonsAndCommasOutsideNames)
{
    struct Case {
        QString list;
        std::vector<std::pair<QString, QString>> expected;
    };
    // Empty parts between separators are dropped. Within quotes, ";" and "," belong to the name:
    // the text with "Jansen, Jan" gives two entries, not four. The outer quotes are removed and \"
    // becomes a plain quote in the name.
    const Case cases[] = {
        {QString(), {}},
        {QStringLiteral(" ;; , "), {}},
        {QStringLiteral("a@x.nl"), {{QString(), QStringLiteral("a@x.nl")}}},
        {QStringLiteral("a@x.nl;b@x.nl, c@x.nl ;"),
         {{QString(), QStringLiteral("a@x.nl")}, {QString(), QStringLiteral("b@x.nl")}, {QString(), QStringLiteral("c@x.nl")}}},
        {QStringLiteral("Jan Jansen <jan@x.nl>; <piet@x.nl>"),
         {{QStringLiteral("Jan Jansen"), QStringLiteral("jan@x.nl")}, {QString(), QStringLiteral("piet@x.nl")}}},
        {QStringLiteral("\"Jansen, Jan\" <jan@x.nl>,\"Club \\\"De Toren\\\"; bestuur\" <b@x.nl>"),
         {{QStringLiteral("Jansen, Jan"), QStringLiteral("jan@x.nl")}, {QStringLiteral("Club \"De Toren\"; bestuur"), QStringLiteral("b@x.nl")}}},
        {QStringLiteral("Één <een@x.nl>"), {{QStringLiteral("Één"), QStringLiteral("een@x.nl")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(mailStr(c.list));
        // Pairs of name and address let one EXPECT_EQ compare the whole list, its length and order
        // included.
        std::vector<std::pair<QString, QString>> got;
        for (const MailAddress& a : splitAddresses(c.list))
            got.emplace_back(a.name, a.address);
        EXPECT_EQ(got, c.expected);
    }
}
