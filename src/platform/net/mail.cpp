/*
 * Turns one plain-text message with attachments into MIME and hands it to an SMTP server through
 * libcurl. sendMail first checks the server, the addresses and the attachments, so a mistake in
 * them comes back before any connection is made. Address texts are cut by splitAddresses, taken
 * apart by parseEntry and tested by isEnvelopeAddress; the same MailAddress values then feed both
 * the envelope and, for the sender and the To list, the headers. Header texts pass through oneLine
 * on their way into encodeHeaderText or phrase. What libcurl needs during the send is owned by a
 * Parts object that must outlive the call.
 */
#include "platform/net/mail.h"

#include "platform/controlchars.h"
#include "platform/leesbestand.h"
#include "platform/net/curlcall.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <cstring>

namespace club::net {

namespace {

// A header text on one line: the control characters every output leaves out are left out, and a tab
// or line break becomes a blank, so a text can never add a header of its own.
QString oneLine(const QString& text)
{
    QString out = withoutControls(text);
    for (QChar& c : out)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return out;
}

// Text that passes can go through toLatin1 without loss. An empty text passes too.
bool isPrintableAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

// Takes one entry of splitAddresses apart at the first "<" outside quotes. Without one, the whole
// entry is the address and the name stays empty; without a closing ">", the address runs to the
// end. Nothing is validated here: sendMail does that with isEnvelopeAddress.
MailAddress parseEntry(const QString& entry)
{
    bool quoted = false;
    qsizetype open = -1;
    for (qsizetype i = 0; i < entry.size(); ++i) {
        const QChar c = entry.at(i);
        // Inside quotes a backslash shields the next character, so \" does not end the quoted
        // name.
        if (c == QLatin1Char('\\') && quoted)
            ++i;
        else if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char('<') && !quoted) {
            open = i;
            break;
        }
    }
    if (open < 0)
        return {{}, entry.trimmed()};
    const qsizetype close = entry.indexOf(QLatin1Char('>'), open);
    MailAddress a;
    a.address = entry.mid(open + 1, close < 0 ? -1 : close - open - 1).trimmed();
    QString name = entry.left(open).trimmed();
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    // For "Jan \"J\" Bos" the outer quotes go first, then the loop drops each escaping backslash,
    // leaving Jan "J" Bos.
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"'))) {
        name = name.mid(1, name.size() - 2);
        QString plain;
        for (qsizetype i = 0; i < name.size(); ++i) {
            if (name.at(i) == QLatin1Char('\\') && i + 1 < name.size())
                ++i;
            plain += name.at(i);
        }
        name = plain;
    }
    a.name = name;
    return a;
}

// What an envelope address must look like: one "@" between non-empty parts, nothing that would
// break out of the SMTP command.
bool isEnvelopeAddress(const QString& a)
{
    const qsizetype at = a.lastIndexOf(QLatin1Char('@'));
    // lastIndexOf gives -1 without an "@" and 0 when nothing stands before it, so one test covers
    // both.
    if (at <= 0 || at == a.size() - 1)
        return false;
    for (const QChar c : a)
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || c == QLatin1Char('<') || c == QLatin1Char('>')
            || c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('"'))
            return false;
    return true;
}

// Writes a display name in the simplest form that reads back unchanged: encoded words, bare text
// or a quoted string. A plain name containing "=?" is encoded as well, because a mail reader could
// take it for an encoded word.
QByteArray phrase(const QString& name)
{
    const QString clean = oneLine(name).trimmed();
    if (!isPrintableAscii(clean) || clean.contains(QLatin1String("=?")))
        return encodeHeaderText(clean);
    // These characters have a meaning of their own in an address header. A name such as J. Bos
    // contains a dot and therefore goes out as "J. Bos" in quotes, while Jan Bos stays bare.
    static const QString specials = QStringLiteral("()<>[]:;@\\,.\"");
    bool needsQuotes = false;
    for (const QChar c : clean)
        needsQuotes = needsQuotes || specials.contains(c);
    if (!needsQuotes)
        return clean.toLatin1();
    QByteArray quoted = "\"";
    for (const QChar c : clean) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted += '\\';
        quoted += char(c.unicode());
    }
    return quoted + '"';
}

QByteArray mailbox(const MailAddress& a)
{
    if (a.name.trimmed().isEmpty())
        return a.address.toUtf8();
    return phrase(a.name) + " <" + a.address.toUtf8() + '>';
}

// "Name: a, b, c", folded before an address that would make the line longer than 76 characters.
QByteArray addressHeader(const char* name, const std::vector<MailAddress>& list)
{
    QByteArray header = QByteArray(name) + ": ";
    qsizetype lineStart = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const QByteArray item = mailbox(list[i]);
        if (i > 0) {
            // The 2 counts the comma and blank. With 60 characters on the line and an item of 20,
            // the sum is 82 and the item moves to a new line; the first address always stays
            // beside the header name.
            if (header.size() - lineStart + 2 + item.size() > 76) {
                header += ",\r\n ";
                // The blank that opens the continuation line counts towards its length, hence the
                // 1 taken off.
                lineStart = header.size() - 1;
            } else {
                header += ", ";
            }
        }
        header += item;
    }
    return header;
}

// The name this machine gives itself in the EHLO command. A host name with anything but ASCII
// letters, digits, "-" and "." (jan_pc, for instance) is replaced by localhost, and so is an empty
// one.
QByteArray ehloName()
{
    const QString name = QSysInfo::machineHostName();
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return "localhost";
    return name.isEmpty() ? QByteArray("localhost") : name.toLatin1();
}

// Gives "host:port" ready for the URL, or an empty text with *error filled in; sendMail takes the
// empty text as the failure.
QString hostAndPort(const MailSettings& s, QString* error)
{
    QString host = s.host.trimmed();
    for (const char* scheme : {"smtp://", "smtps://"})
        if (host.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            host.remove(0, qsizetype(strlen(scheme)));
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    if (host.isEmpty()) {
        *error = QStringLiteral("No SMTP server given");
        return {};
    }
    // The host becomes part of a URL, where these characters would end it or turn its first part
    // into a user name.
    for (const QChar c : host)
        if (c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('@') || c == QLatin1Char('?')
            || c == QLatin1Char('#') || c == QLatin1Char('\\')) {
            *error = QStringLiteral("Not an SMTP server name: \"%1\"").arg(s.host);
            return {};
        }
    // A port in the name: "host:587" or "[::1]:587"; a bare IPv6 address has several colons.
    const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
    const bool hasPort = colon > 0 && (host.count(QLatin1Char(':')) == 1 || host.at(colon - 1) == QLatin1Char(']'));
    if (hasPort)
        return host;
    // A bare "::1" has two colons and no "]" before the last, so it counts as having no port; it
    // gets brackets here and leaves as "[::1]:25" when the port is 25. Without the brackets the
    // port would read as part of the address.
    if (host.count(QLatin1Char(':')) > 1 && !host.startsWith(QLatin1Char('[')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return host + QLatin1Char(':') + QString::number(s.port > 0 ? s.port : 25);
}

// The name the recipient sees, with path separators made harmless to its meaning as a single name:
// "a/b.pdf" becomes "a_b.pdf". It can end up empty, for instance from blanks alone, which sendMail
// refuses before connecting.
QString attachmentName(const MailAttachment& a)
{
    QString name = a.name.isEmpty() ? QFileInfo(a.path).fileName() : a.name;
    name = oneLine(name);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name.trimmed();
}

// Frees what a send builds, whichever way it ends.
struct Parts {
    CURL* handle = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* recipients = nullptr;
    curl_slist* headers = nullptr;
    // Null members are fine here, so a return at any stage of the build frees just what exists.
    // The handle goes last, after the parts made for it.
    ~Parts()
    {
        curl_mime_free(mime);
        curl_slist_free_all(recipients);
        curl_slist_free_all(headers);
        if (handle)
            curl_easy_cleanup(handle);
    }
};

// Used for failures before the connection, so connected keeps its false.
Result mailFailure(const QString& text)
{
    Result r;
    r.error = text;
    return r;
}

} // namespace

std::vector<MailAddress> splitAddresses(const QString& list)
{
    std::vector<MailAddress> out;
    QString entry;
    bool quoted = false;
    bool angled = false;
    auto finish = [&] {
        if (!entry.trimmed().isEmpty())
            out.push_back(parseEntry(entry));
        entry.clear();
    };
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list.at(i);
        // The escaped character is copied along with its backslash and skips the tests below, so
        // \" cannot switch the quoted state.
        if (quoted && c == QLatin1Char('\\') && i + 1 < list.size()) {
            entry += c;
            entry += list.at(++i);
            continue;
        }
        if (c == QLatin1Char('"') && !angled)
            quoted = !quoted;
        else if (c == QLatin1Char('<') && !quoted)
            angled = true;
        else if (c == QLatin1Char('>') && !quoted)
            angled = false;
        else if ((c == QLatin1Char(';') || c == QLatin1Char(',')) && !quoted && !angled) {
            finish();
            continue;
        }
        entry += c;
    }
    // The last entry has no separator after it.
    finish();
    return out;
}

QByteArray encodeHeaderText(const QString& text)
{
    const QString clean = oneLine(text);
    if (isPrintableAscii(clean) && !clean.contains(QLatin1String("=?")))
        return clean.toLatin1();
    // Words of at most 39 bytes (52 base64 characters) keep each line within 76 characters, even
    // the first one after "Subject: ". A word never splits a character.
    const QByteArray utf8 = clean.toUtf8();
    QByteArray out;
    qsizetype start = 0;
    while (start < utf8.size()) {
        qsizetype end = std::min(start + 39, utf8.size());
        // Steps back while the cut would fall on a UTF-8 continuation byte (10xxxxxx). Twenty
        // times "é" is 40 bytes: the cut at 39 lands inside the last one and moves to 38, giving
        // words of 19 characters and 1.
        while (end < utf8.size() && end > start && (uchar(utf8.at(end)) & 0xC0) == 0x80)
            --end;
        // Mail readers drop the white space between two adjacent encoded words, so the fold adds
        // no blank to the text.
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + utf8.mid(start, end - start).toBase64() + "?=";
        start = end;
    }
    return out;
}

Result sendMail(const MailSettings& settings, const MailMessage& message, const TransferProgress& progress)
{
    QString error;
    const QString server = hostAndPort(settings, &error);
    if (server.isEmpty())
        return mailFailure(error);

    const std::vector<MailAddress> senders = splitAddresses(message.from);
    if (senders.size() != 1)
        return mailFailure(senders.empty() ? QStringLiteral("No sender address given")
                                       : QStringLiteral("Give one sender address, not %1").arg(senders.size()));
    const std::vector<MailAddress> to = splitAddresses(message.to);
    const std::vector<MailAddress> bcc = splitAddresses(message.bcc);
    if (to.empty() && bcc.empty())
        return mailFailure(QStringLiteral("No recipient given"));
    for (const auto* list : {&senders, &to, &bcc})
        for (const MailAddress& a : *list)
            if (!isEnvelopeAddress(a.address))
                return mailFailure(QStringLiteral("Not an e-mail address: \"%1\"").arg(a.address));

    // libcurl opens the attachments only during the transfer; checking them now keeps an
    // unreadable file from breaking off a session already under way.
    for (const MailAttachment& a : message.attachments) {
        if (!IsLeesbaarGewoonBestand(a.path))
            return mailFailure(QStringLiteral("Cannot read the attachment %1").arg(a.path));
        if (attachmentName(a).isEmpty())
            return mailFailure(QStringLiteral("No name for the attachment %1").arg(a.path));
    }

    detail::globalInit();
    Parts p;
    p.handle = curl_easy_init();
    if (!p.handle)
        return mailFailure(QStringLiteral("Cannot start a network call"));
    CURL* h = p.handle;

    // Implicit starts TLS at once through the smtps scheme. The other two start in clear and
    // differ in CURLOPT_USE_SSL below: CURLUSESSL_TRY goes on without TLS when it is not offered,
    // CURLUSESSL_ALL ends the call.
    const QByteArray scheme = settings.tls == MailSettings::Tls::Implicit ? "smtps://" : "smtp://";
    // libcurl takes the path of an SMTP URL as the name to send with EHLO.
    const QByteArray url = scheme + server.toUtf8() + '/' + QUrl::toPercentEncoding(QString::fromLatin1(ehloName()));
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // STARTTLS whenever the server offers it; the certificate is checked either way.
    curl_easy_setopt(h, CURLOPT_USE_SSL, long(settings.tls == MailSettings::Tls::WhenOffered ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    detail::verifyCertificates(h, settings.caFile);
    if (!settings.user.isEmpty()) {
        // libcurl copies string options, so these temporaries may go once the call returns. Lists
        // such as the recipients and headers are not copied and stay in p.
        curl_easy_setopt(h, CURLOPT_USERNAME, settings.user.toUtf8().constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, settings.password.toUtf8().constData());
    }
    detail::setTimeouts(h, settings.connectTimeoutMs, settings.readTimeoutMs);

    const QByteArray from = senders.front().address.toUtf8();
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, ("<" + from + ">").constData());
    // Someone in both To and the blind copies, or listed twice with different capitals, gets the
    // message once; the first spelling is kept.
    QStringList envelope;
    for (const auto* list : {&to, &bcc})
        for (const MailAddress& a : *list)
            if (!envelope.contains(a.address, Qt::CaseInsensitive))
                envelope << a.address;
    for (const QString& a : envelope)
        p.recipients = curl_slist_append(p.recipients, ("<" + a.toUtf8() + ">").constData());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, p.recipients);

    // The blind copies stay out of the headers: they are only in the envelope above.
    const QByteArray domain = from.mid(from.lastIndexOf('@') + 1);
    // With blind copies alone, To holds an empty group instead of revealing them. The Message-ID
    // joins a fresh UUID to the sender's domain, so each send has its own.
    const QList<QByteArray> headers = {
        "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
        addressHeader("From", senders),
        to.empty() ? QByteArray("To: undisclosed-recipients:;") : addressHeader("To", to),
        "Subject: " + encodeHeaderText(message.subject),
        "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + domain + '>',
    };
    for (const QByteArray& line : headers)
        p.headers = curl_slist_append(p.headers, line.constData());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, p.headers);

    p.mime = curl_mime_init(h);
    curl_mimepart* text = curl_mime_addpart(p.mime);
    QString body = withoutControls(message.body);
    // Pairs must be reduced before single CRs, or one CR LF would become two line ends.
    // "a\r\nb\rc" passes through "a\nb\nc" and ends as "a\r\nb\r\nc".
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    body.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const QByteArray bodyBytes = body.toUtf8();
    curl_mime_data(text, bodyBytes.constData(), size_t(bodyBytes.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");

    const QMimeDatabase types;
    for (const MailAttachment& a : message.attachments) {
        const QString name = attachmentName(a);
        curl_mimepart* part = curl_mime_addpart(p.mime);
        // Besides noting the path to read, this sets the part's file name to the local one; both
        // branches below override that.
        curl_mime_filedata(part, QFile::encodeName(a.path).constData());
        // The type follows from the extension of the name the recipient sees, without looking into
        // the file.
        curl_mime_type(part, types.mimeTypeForFile(name, QMimeDatabase::MatchExtension).name().toLatin1().constData());
        curl_mime_encoder(part, "base64");
        if (isPrintableAscii(name) && !name.contains(QLatin1Char('"')) && !name.contains(QLatin1Char('\\'))) {
            curl_mime_filename(part, name.toLatin1().constData());
        } else {
            // Other names travel encoded as RFC 2231 describes.
            curl_mime_filename(part, nullptr);
            // A name like "één.pdf" travels as "%C3%A9%C3%A9n.pdf". The 1 in the next call hands
            // the header list to the part, which frees it together with the MIME tree.
            const QByteArray disposition = "Content-Disposition: attachment; filename*=UTF-8''" + QUrl::toPercentEncoding(name);
            curl_mime_headers(part, curl_slist_append(nullptr, disposition.constData()), 1);
        }
    }
    curl_easy_setopt(h, CURLOPT_MIMEPOST, p.mime);

    // Declared after p, so it is destroyed before the handle it works on.
    detail::CurlCall call(h, progress);
    const CURLcode code = call.perform();
    Result r;
    r.ok = code == CURLE_OK;
    // MAIL comes after the greeting, any switch to TLS and the login, so a refusal in one of those
    // leaves connected false, while a refused recipient leaves it true.
    r.connected = call.sentCommand("MAIL");
    if (!r.ok)
        r.error = call.errorText(code);
    return r;
}

} // namespace club::net
