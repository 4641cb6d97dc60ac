#include "platform/net/ftpclient.h"

#include "platform/controlchars.h"
#include "platform/net/curlcall.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <cstring>

namespace club::net {

namespace {

struct Target {
    QByteArray url;
    QString error;
};

// The URL of a remote folder (name empty) or of a file in it. libcurl then changes to the folder
// in one command, as a client's change of folder would send it; a folder from the root is marked
// by an encoded first "/".
// A line break would end the command it is part of and start another one the server carries out:
// "jan\r\nDELE index.htm" as user name deletes a file. A NUL would cut the text short.
bool breaksTheLine(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
}

// No remote name carries a control character that no output may hold (platform/controlchars.h): the
// writers leave them out of the names they make, and the client refuses what still holds one.
bool holdsControl(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return isDroppedControl(c.unicode()); });
}

Target ftpUrl(const FtpSettings& settings, const QString& folder, const QString& name, bool needName)
{
    const QString& hostSetting = settings.host;
    QString host = hostSetting.trimmed();
    if (host.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive))
        host.remove(0, 6);
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    if (host.isEmpty())
        return {{}, QStringLiteral("No FTP host given")};
    for (const QChar c : host)
        if (c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('@') || c == QLatin1Char('?')
            || c == QLatin1Char('#') || c == QLatin1Char('\\'))
            return {{}, QStringLiteral("Not an FTP host name: \"%1\"").arg(hostSetting)};
    // The reason never repeats the password.
    if (breaksTheLine(settings.user))
        return {{}, QStringLiteral("The FTP user name contains a line break")};
    if (breaksTheLine(settings.password))
        return {{}, QStringLiteral("The FTP password contains a line break")};
    if (needName && name.isEmpty())
        return {{}, QStringLiteral("No remote file name given")};
    if (name.contains(QLatin1Char('/')) || breaksTheLine(name) || holdsControl(name))
        return {{}, QStringLiteral("Not a plain remote file name: \"%1\"").arg(withoutControls(name))};
    if (breaksTheLine(folder) || holdsControl(folder))
        return {{}, QStringLiteral("Not a remote folder name: \"%1\"").arg(withoutControls(folder))};

    QByteArray url = "ftp://" + host.toUtf8() + '/';
    if (folder.startsWith(QLatin1Char('/')))
        url += "%2F";
    const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        url += QUrl::toPercentEncoding(part) + '/';
    url += QUrl::toPercentEncoding(name);
    return {url, {}};
}

// Text mode on the way out: libcurl turns each LF into CR LF on the wire, also one that already
// follows a CR. So lines go to it with LF alone; a lone CR stays.
class UploadSource {
public:
    UploadSource(const QString& path, bool ascii)
        : file_(path)
        , ascii_(ascii)
    {
    }
    bool open() { return file_.open(QIODevice::ReadOnly); }
    QString errorString() const { return file_.errorString(); }
    qint64 size() const { return file_.size(); }
    const QString& failure() const { return failure_; }

    static size_t read(char* buffer, size_t size, size_t count, void* self)
    {
        return static_cast<UploadSource*>(self)->fill(buffer, size * count);
    }

private:
    size_t fill(char* buffer, size_t capacity)
    {
        while (pending_.size() < qsizetype(capacity) && !atEnd_) {
            const QByteArray chunk = file_.read(64 * 1024);
            if (chunk.isEmpty()) {
                if (file_.error() != QFileDevice::NoError) {
                    failure_ = QStringLiteral("Cannot read %1: %2").arg(file_.fileName(), file_.errorString());
                    return CURL_READFUNC_ABORT;
                }
                atEnd_ = true;
                break;
            }
            if (!ascii_) {
                pending_ += chunk;
                continue;
            }
            for (const char c : chunk) {
                if (heldCr_) {
                    heldCr_ = false;
                    if (c != '\n')
                        pending_ += '\r';
                }
                if (c == '\r')
                    heldCr_ = true;
                else
                    pending_ += c;
            }
        }
        if (atEnd_ && heldCr_) {
            pending_ += '\r';
            heldCr_ = false;
        }
        const size_t n = std::min(capacity, size_t(pending_.size()));
        memcpy(buffer, pending_.constData(), n);
        pending_.remove(0, qsizetype(n));
        return n;
    }

    QFile file_;
    bool ascii_;
    QByteArray pending_;
    bool heldCr_ = false;
    bool atEnd_ = false;
    QString failure_;
};

// Text mode on the way in: CR LF becomes LF. Some libcurl versions do that themselves; doing it
// here too changes nothing the second time and keeps the result the same with any version. Writes
// to a save file, so nothing takes the local name before the download is complete.
class DownloadSink {
public:
    DownloadSink(const QString& path, bool ascii, qint64 maxBytes)
        : file_(path)
        , ascii_(ascii)
        , maxBytes_(maxBytes)
    {
    }
    bool open() { return file_.open(QIODevice::WriteOnly); }
    QString errorString() const { return file_.errorString(); }
    const QString& failure() const { return failure_; }
    bool tooLarge() const { return tooLarge_; }

    static size_t write(char* data, size_t size, size_t count, void* self)
    {
        auto* sink = static_cast<DownloadSink*>(self);
        return sink->take(data, size * count) ? size * count : 0;
    }

    bool commit()
    {
        if (heldCr_ && !putRaw("\r", 1))
            return false;
        heldCr_ = false;
        if (!file_.commit()) {
            failure_ = QStringLiteral("Cannot write %1: %2").arg(file_.fileName(), file_.errorString());
            return false;
        }
        return true;
    }
    void discard() { file_.cancelWriting(); }

private:
    // What arrives counts against the bound before anything of it is kept.
    bool take(const char* data, size_t n)
    {
        received_ += qint64(n);
        if (maxBytes_ >= 0 && received_ > maxBytes_) {
            tooLarge_ = true;
            failure_ = QStringLiteral("The file on the server is larger than %1 bytes").arg(maxBytes_);
            return false;
        }
        return put(data, n);
    }
    bool put(const char* data, size_t n)
    {
        if (!ascii_)
            return putRaw(data, n);
        QByteArray out;
        out.reserve(qsizetype(n) + 1);
        for (size_t i = 0; i < n; ++i) {
            const char c = data[i];
            if (heldCr_) {
                heldCr_ = false;
                if (c != '\n')
                    out += '\r';
            }
            if (c == '\r')
                heldCr_ = true;
            else
                out += c;
        }
        return putRaw(out.constData(), size_t(out.size()));
    }
    bool putRaw(const char* data, size_t n)
    {
        if (n == 0 || file_.write(data, qint64(n)) == qint64(n))
            return true;
        failure_ = QStringLiteral("Cannot write %1: %2").arg(file_.fileName(), file_.errorString());
        return false;
    }

    QSaveFile file_;
    bool ascii_;
    qint64 maxBytes_;
    qint64 received_ = 0;
    bool tooLarge_ = false;
    bool heldCr_ = false;
    QString failure_;
};

Result failure(const QString& text)
{
    Result r;
    r.error = text;
    return r;
}

// The folder path of a "257" reply: the text between the first quote and its closing quote, where
// a doubled quote stands for one.
QString pathOf257(const QByteArray& reply)
{
    const QString text = QString::fromUtf8(reply);
    const qsizetype open = text.indexOf(QLatin1Char('"'));
    if (open < 0)
        return {};
    QString path;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('"')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                path += QLatin1Char('"');
                ++i;
                continue;
            }
            return path;
        }
        path += text.at(i);
    }
    return {};
}

} // namespace

FtpClient::FtpClient(FtpSettings settings)
    : settings_(std::move(settings))
{
}

FtpClient::~FtpClient()
{
    disconnect();
}

void FtpClient::disconnect()
{
    if (handle_)
        curl_easy_cleanup(static_cast<CURL*>(handle_));
    handle_ = nullptr;
    session_ = Session::Unknown;
}

void FtpClient::note(const detail::CurlCall& call, bool ok)
{
    if (!ok)
        session_ = Session::Unknown; // libcurl may have closed the connection
    else if (call.sawReply("220"))   // the greeting: this call opened the connection
        session_ = call.sawReply("234") ? Session::Encrypted : Session::Clear;
}

namespace {

CURL* prepared(void*& kept, const FtpSettings& s, const QByteArray& url, bool active)
{
    detail::globalInit();
    if (!kept)
        kept = curl_easy_init();
    CURL* h = static_cast<CURL*>(kept);
    if (!h)
        return nullptr;
    // A reset keeps the open connection; the options of the previous call go.
    curl_easy_reset(h);
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    if (!s.user.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, s.user.toUtf8().constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, s.password.toUtf8().constData());
    }
    // TLS is asked for with AUTH TLS (RFC 4217) before anything else; the files travel protected too.
    // Certificates are always verified: peer and host name.
    curl_easy_setopt(h, CURLOPT_USE_SSL, long(s.tls == FtpSettings::Tls::Required ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(h, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    detail::verifyCertificates(h, s.caFile);
    curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    if (active)
        curl_easy_setopt(h, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, s.ascii ? 1L : 0L);
    detail::setTimeouts(h, s.connectTimeoutMs, s.readTimeoutMs);
    return h;
}

// Whether the server accepted the login in this call, or the call ran on a connection that was
// already logged in: a new connection begins with the greeting (220), a kept one answers at once.
bool loggedIn(const detail::CurlCall& call)
{
    return call.sawReply("230") || (!call.sawReply("220") && !call.replies().empty());
}

} // namespace

Result FtpClient::upload(const QString& localFile, const QString& remoteFolder, const QString& remoteName)
{
    return put(localFile, remoteFolder, remoteName, Put::Replace);
}

Result FtpClient::append(const QString& localFile, const QString& remoteFolder, const QString& remoteName)
{
    return put(localFile, remoteFolder, remoteName, Put::Append);
}

Result FtpClient::put(const QString& localFile, const QString& remoteFolder, const QString& remoteName, Put how)
{
    const Target target = ftpUrl(settings_, remoteFolder, remoteName, true);
    if (!target.error.isEmpty())
        return failure(target.error);
    UploadSource source(localFile, settings_.ascii);
    if (!source.open())
        return failure(QStringLiteral("Cannot read %1: %2").arg(localFile, source.errorString()));

    CURL* h = prepared(handle_, settings_, target.url, !settings_.passive && session_ == Session::Clear);
    if (!h)
        return failure(QStringLiteral("Cannot start a network call"));
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_APPEND, how == Put::Append ? 1L : 0L);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, &UploadSource::read);
    curl_easy_setopt(h, CURLOPT_READDATA, &source);
    // In text mode the size on the wire differs from the file's.
    if (!settings_.ascii)
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(source.size()));

    detail::CurlCall call(h, settings_.progress);
    const CURLcode code = call.perform();
    note(call, code == CURLE_OK);
    Result r;
    r.ok = code == CURLE_OK;
    r.connected = loggedIn(call);
    r.tlsRefused = code == CURLE_USE_SSL_FAILED;
    if (!r.ok)
        r.error = source.failure().isEmpty() ? call.errorText(code) : source.failure();
    return r;
}

Result FtpClient::download(const QString& remoteFolder, const QString& remoteName, const QString& localFile, qint64 maxBytes)
{
    const Target target = ftpUrl(settings_, remoteFolder, remoteName, true);
    if (!target.error.isEmpty())
        return failure(target.error);
    DownloadSink sink(localFile, settings_.ascii, maxBytes);
    if (!sink.open())
        return failure(QStringLiteral("Cannot write %1: %2").arg(localFile, sink.errorString()));

    CURL* h = prepared(handle_, settings_, target.url, !settings_.passive && session_ == Session::Clear);
    if (!h)
        return failure(QStringLiteral("Cannot start a network call"));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &DownloadSink::write);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    // A size the server gives ends the call before the transfer; the sink counts what comes all the same.
    if (maxBytes > 0)
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));

    detail::CurlCall call(h, settings_.progress);
    const CURLcode code = call.perform();
    note(call, code == CURLE_OK);
    Result r;
    r.connected = loggedIn(call);
    r.tlsRefused = code == CURLE_USE_SSL_FAILED;
    r.tooLarge = sink.tooLarge() || code == CURLE_FILESIZE_EXCEEDED;
    if (code == CURLE_OK && sink.commit()) {
        r.ok = true;
        return r;
    }
    sink.discard();
    r.error = !sink.failure().isEmpty() ? sink.failure() : call.errorText(code);
    return r;
}

FolderResult FtpClient::enterFolder(const QString& remoteFolder)
{
    FolderResult r;
    const Target target = ftpUrl(settings_, remoteFolder, {}, false);
    if (!target.error.isEmpty()) {
        r.error = target.error;
        return r;
    }
    CURL* h = prepared(handle_, settings_, target.url, !settings_.passive && session_ == Session::Clear);
    if (!h) {
        r.error = QStringLiteral("Cannot start a network call");
        return r;
    }
    // No transfer: the change of folder alone, then the server's own name for where we are.
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    curl_slist* after = curl_slist_append(nullptr, "PWD");
    curl_easy_setopt(h, CURLOPT_POSTQUOTE, after);

    detail::CurlCall call(h, settings_.progress);
    const CURLcode code = call.perform();
    note(call, code == CURLE_OK);
    curl_easy_setopt(h, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(after);
    r.ok = code == CURLE_OK;
    r.connected = loggedIn(call);
    r.tlsRefused = code == CURLE_USE_SSL_FAILED;
    if (!r.ok) {
        r.error = call.errorText(code);
        return r;
    }
    const auto& replies = call.replies();
    for (auto it = replies.rbegin(); it != replies.rend(); ++it)
        if (it->startsWith("257")) {
            r.path = pathOf257(*it);
            break;
        }
    return r;
}

} // namespace club::net
