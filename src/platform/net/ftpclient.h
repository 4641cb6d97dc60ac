// FTP transfers: the club's website upload, the reports to the maker's server and the version file.
// Each call blocks until it is done, bounded by the time-outs; none throws.
#pragma once

#include "platform/net/result.h"

#include <QString>

namespace club::net {

namespace detail {
class CurlCall;
}

struct FtpSettings {
    // Host name or address, with ":port" when not 21 ("ftp.club.nl", "ftp.club.nl:2121",
    // "[::1]:21"). A leading "ftp://" and closing "/" are taken off.
    QString host;
    // Empty user: anonymous login. A user or password with a line break (CR, LF) or NUL is refused
    // before any connection: it would smuggle extra commands to the server.
    QString user;
    QString password;
    // Passive data connections (the client connects to the server); false for active ones, where
    // the server connects back to an address of this machine. Active connections are used only on a
    // control connection known to be in clear (an earlier call of the same client opened it without
    // TLS); on a TLS connection, or before the client knows, they are passive: libcurl before 8.0
    // leaves an active data connection without TLS, so the files would travel in clear (or not at
    // all), and a router cannot follow an encrypted PORT command anyway.
    bool passive = true;
    // Text (ASCII) transfers: lines travel as CR LF and each side stores them with its own line
    // ends (here LF). Otherwise bytes go unchanged.
    bool ascii = false;
    // Encryption (explicit FTPS: the server is asked with AUTH TLS, on the usual port, before the
    // login). WhenOffered: the session, logins and files alike, goes over TLS whenever the server
    // offers it, and in clear when it does not. Required: a server that does not offer TLS ends the
    // call before the user name and password are sent (Result::tlsRefused). Either way the server's
    // certificate is checked against the trusted authorities and the host name; one that fails ends
    // the call, never a fall-back to clear.
    enum class Tls { WhenOffered, Required };
    Tls tls = Tls::WhenOffered;
    // The trusted certificate authorities as a PEM file instead of the system's: for a test's own
    // server certificate. Empty (the program): the system's.
    QString caFile;
    int connectTimeoutMs = 10000;
    // The longest wait for a reply of the server, or for data to move, before the call fails.
    int readTimeoutMs = 10000;
    TransferProgress progress;
};

// The server's path of a folder that could be entered.
struct FolderResult : Result {
    QString path;
};

// Calls on one client share one connection while the server keeps it open, as a login followed
// by a change of folder and a put would; each call opens it again when needed. Remote folders are
// taken as the server's change of folder would take them: relative to the login folder, or from
// the root when they begin with "/"; an empty folder is the login folder. Missing folders are not
// created. Remote names are plain file names; a name or folder with a control character
// (platform/controlchars.h) is refused before any connection.
class FtpClient {
public:
    explicit FtpClient(FtpSettings settings = {});
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    FtpSettings& settings() { return settings_; }
    const FtpSettings& settings() const { return settings_; }

    // Stores the local file in the remote folder under remoteName, replacing a file of that name.
    Result upload(const QString& localFile, const QString& remoteFolder, const QString& remoteName);
    // Adds the local file's content at the end of the remote file; a missing remote file is created.
    Result append(const QString& localFile, const QString& remoteFolder, const QString& remoteName);
    // Fetches the remote file into localFile. The bytes go to a temporary file beside it that takes
    // the local name only when the whole file has arrived: a failed download creates no file and
    // leaves an existing one as it was. With a bound (maxBytes >= 0), a remote file larger than it
    // ends the call as soon as that shows (the size the server gives, or the bytes as they come):
    // Result::tooLarge, and no file.
    Result download(const QString& remoteFolder, const QString& remoteName, const QString& localFile, qint64 maxBytes = -1);
    // Changes to the remote folder and gives its path as the server reports it.
    FolderResult enterFolder(const QString& remoteFolder);

    // Closes a connection kept open by an earlier call.
    void disconnect();

private:
    enum class Put { Replace, Append };
    Result put(const QString& localFile, const QString& remoteFolder, const QString& remoteName, Put how);

    // What the connection kept in handle_ is known to be: a call that opens a connection finds out
    // (the reply 234 to AUTH TLS), a failed call or a disconnect forgets it.
    enum class Session { Unknown, Clear, Encrypted };
    void note(const detail::CurlCall& call, bool ok);

    FtpSettings settings_;
    void* handle_ = nullptr; // CURL*, kept for the connection it holds
    Session session_ = Session::Unknown;
};

} // namespace club::net
