// What a network call reports back. Calls never throw: every failure comes back as a result.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace club::net {

struct Result {
    bool ok = false;
    // The server was reached and accepted us (FTP: the login; SMTP: the greeting, up to the sender),
    // so a failure lies in the transfer itself. Callers that report "connection failed" and
    // "transfer failed" differently tell the two apart with it.
    bool connected = false;
    // FTP with TLS required: the server does not offer it (or refused to protect the files), so the
    // call ended; the password was not sent in clear.
    bool tlsRefused = false;
    // A download larger than the bound its caller set: the call ended before more arrived, and no
    // file was written.
    bool tooLarge = false;
    // Why the call failed, in libcurl's words, with the server's own reply when it gave one.
    // Empty when ok.
    QString error;

    explicit operator bool() const { return ok; }
};

// Called while a call runs, at least about once a second, also while waiting for the server:
// bytes done and expected in total (0 while unknown). Returning false cancels the call. A dialog
// can keep its window painted from here.
using TransferProgress = std::function<bool(qint64 done, qint64 total)>;

} // namespace club::net
