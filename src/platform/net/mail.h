// E-mail through an SMTP server: a plain-text message with attachments, as MIME.
#pragma once

#include "platform/net/result.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace club::net {

struct MailSettings {
    // The SMTP server; ":port" in it wins over port.
    QString host;
    int port = 25;
    // Empty user: no authentication.
    QString user;
    QString password;
    // WhenOffered: the session switches to TLS (STARTTLS) whenever the server offers it, and goes in
    // clear only when the server offers no encryption. StartTls: the server must switch to TLS
    // before anything else is sent (no quiet fall-back to plain text). Implicit: TLS from the first
    // byte ("smtps", usually port 465). Whenever TLS is used the server's certificate is checked
    // against the trusted authorities and the host name; one that fails ends the call, never a
    // fall-back to clear.
    enum class Tls { WhenOffered, StartTls, Implicit };
    Tls tls = Tls::WhenOffered;
    // The trusted certificate authorities as a PEM file instead of the system's: for a test's own
    // server certificate. Empty (the program): the system's.
    QString caFile;
    int connectTimeoutMs = 5000;
    // The longest wait for each reply of the server.
    int readTimeoutMs = 5000;
};

struct MailAttachment {
    QString path; // the local file, read when the message is sent
    QString name; // the file name the recipient sees; empty: the local file's own name
};

struct MailMessage {
    QString from;
    // Addresses separated by ";" or ",", bare ("jan@club.nl") or with a name ("Jan <jan@club.nl>").
    QString to;
    // Blind copies: recipients that appear in no header, so no recipient sees them.
    QString bcc;
    QString subject;
    QString body; // plain text, sent as UTF-8 without control characters (platform/controlchars.h)
    std::vector<MailAttachment> attachments;
};

struct MailAddress {
    QString name;
    QString address;
};

// The addresses of a list as the address fields hold them: separated by ";" or ",", except inside
// a quoted name or angle brackets; empty entries are skipped.
std::vector<MailAddress> splitAddresses(const QString& list);

// A header text as it travels: plain when printable ASCII, otherwise UTF-8 encoded words
// ("=?UTF-8?B?...?=") on folded lines. Control characters (platform/controlchars.h) are left out and
// tabs and line breaks become blanks, so a text can never add a header of its own.
QByteArray encodeHeaderText(const QString& text);

// Sends the message: the To addresses in the To header and, with the blind copies, as envelope
// recipients. Checks the addresses and attachments before connecting.
Result sendMail(const MailSettings& settings, const MailMessage& message, const TransferProgress& progress = {});

} // namespace club::net
