/*
 * Sets up a libcurl easy handle and records what happens during one transfer on it. The CurlCall
 * constructor hooks its callbacks into the handle, and perform() runs the transfer and unhooks
 * them. In between, onDebug gathers replies and verbs while onProgress passes on progress and a
 * cancel. The queries and errorText() read those records, so they mean something only after
 * perform().
 */
#include "platform/net/curlcall.h"

#include <QFile>

#include <mutex>

namespace club::net::detail {

void globalInit()
{
    static std::once_flag once;
    // Threads that arrive together wait here until the first has finished the initialisation.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void verifyCertificates(CURL* handle, const QString& caFile)
{
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, QFile::encodeName(caFile).constData());
}

void setTimeouts(CURL* handle, int connectMs, int readMs)
{
    if (connectMs > 0) {
        // curl_easy_setopt is variadic and reads a long here, so the cast is needed where long is
        // wider than int.
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(connectMs));
        curl_easy_setopt(handle, CURLOPT_ACCEPTTIMEOUT_MS, long(connectMs));
    }
    if (readMs > 0) {
        // libcurl counts these two in whole seconds; round up so a short time-out never becomes none.
        const long seconds = (long(readMs) + 999) / 1000;
        // 1500 ms gives 2499 / 1000 = 2 seconds, and 1 ms gives 1.
        curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
        // Together with the next option this ends a transfer that stays below one byte per second
        // for that long; a slow one that keeps moving goes on.
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, seconds);
    }
}

CurlCall::CurlCall(CURL* handle, TransferProgress progress)
    : handle_(handle)
    , progress_(std::move(progress))
{
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorBuffer_);
    // The protocol exchange arrives through the debug callback, which libcurl calls only when verbose.
    curl_easy_setopt(handle_, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(handle_, CURLOPT_DEBUGFUNCTION, &CurlCall::onDebug);
    // libcurl keeps this bare pointer, so the object must stay in place until perform() has
    // returned; that is also why it cannot be copied.
    curl_easy_setopt(handle_, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(handle_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle_, CURLOPT_XFERINFOFUNCTION, &CurlCall::onProgress);
    curl_easy_setopt(handle_, CURLOPT_XFERINFODATA, this);
}

CURLcode CurlCall::perform()
{
    const CURLcode code = curl_easy_perform(handle_);
    // The handle may be used again after this object is gone.
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(handle_, CURLOPT_DEBUGDATA, nullptr);
    curl_easy_setopt(handle_, CURLOPT_XFERINFODATA, nullptr);
    curl_easy_setopt(handle_, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(handle_, CURLOPT_NOPROGRESS, 1L);
    return code;
}

int CurlCall::onDebug(CURL*, curl_infotype type, char* data, size_t size, void* self)
{
    auto* call = static_cast<CurlCall*>(self);
    if (!call)
        return 0;
    if (type == CURLINFO_HEADER_IN) {
        call->pendingIn_.append(data, qsizetype(size));
        qsizetype end;
        // A piece of data need not end at a line end. After "220 Hi\r\n23" the line "220 Hi" is
        // stored and "23" waits for the rest.
        while ((end = call->pendingIn_.indexOf('\n')) >= 0) {
            QByteArray line = call->pendingIn_.left(end);
            call->pendingIn_.remove(0, end + 1);
            if (line.endsWith('\r'))
                line.chop(1);
            call->replies_.push_back(line);
        }
    } else if (type == CURLINFO_HEADER_OUT) {
        // Trimming first lets a command without arguments lose its line end too: "PWD\r\n" becomes
        // "PWD".
        QByteArray verb = QByteArray(data, qsizetype(size)).trimmed();
        const qsizetype cut = verb.indexOf(' ');
        if (cut >= 0)
            verb.truncate(cut);
        call->verbs_.push_back(verb.toUpper());
    }
    return 0;
}

int CurlCall::onProgress(void* self, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    auto* call = static_cast<CurlCall*>(self);
    if (!call || !call->progress_)
        return 0;
    if (!call->progress_(qint64(dlnow + ulnow), qint64(dltotal + ultotal))) {
        // The non-zero return makes libcurl abort; the flag lets errorText() tell this from other
        // failures.
        call->cancelled_ = true;
        return 1;
    }
    return 0;
}

bool CurlCall::sawReply(const char* code) const
{
    // The code must have three characters: "220" matches "220 Hello", "220-Hello" and a bare
    // "220", but not "2201".
    for (const QByteArray& line : replies_)
        if (line.startsWith(code) && (line.size() == 3 || line.at(3) == ' ' || line.at(3) == '-'))
            return true;
    return false;
}

bool CurlCall::sentCommand(const QByteArray& verb) const
{
    // Verbs are stored in capitals and compared exactly, so the caller must pass capitals.
    for (const QByteArray& v : verbs_)
        if (v == verb)
            return true;
    return false;
}

QString CurlCall::errorText(CURLcode code) const
{
    if (code == CURLE_OK)
        return {};
    if (cancelled_)
        return QStringLiteral("Cancelled");
    QString text = errorBuffer_[0] ? QString::fromLocal8Bit(errorBuffer_).trimmed()
                                   : QString::fromLatin1(curl_easy_strerror(code));
    // A refusal in the server's own words says more than libcurl's summary of it. Only the very last
    // reply counts: an earlier refusal (of EPSV, say) may have been met by a fallback.
    if (!replies_.empty()) {
        const QByteArray& last = replies_.back();
        if (last.size() >= 3 && (last.at(0) == '4' || last.at(0) == '5'))
            text += QStringLiteral(" (server: ") + QString::fromUtf8(last).trimmed() + QLatin1Char(')');
    }
    return text;
}

} // namespace club::net::detail
