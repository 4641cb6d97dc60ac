// Shared plumbing of the network calls over libcurl (not part of the public interface).
#pragma once

#include "platform/net/result.h"

#include <QByteArray>
#include <QString>
#include <curl/curl.h>
#include <vector>

namespace club::net::detail {

// Initialises libcurl once per process, before the first handle.
void globalInit();

// Bounds every wait of a call: connectMs for making the connection (including the server's greeting
// and login, and the server's connection back in active FTP mode), readMs for each reply of the
// server and for data that stops flowing. Zero or less leaves that wait to libcurl's own limits.
void setTimeouts(CURL* handle, int connectMs, int readMs);

// Checks the certificate of every TLS connection of the call against the trusted authorities (the
// system's, or those in the PEM file caFile when given) and the host name: one that fails ends the call.
void verifyCertificates(CURL* handle, const QString& caFile);

// One perform on an easy handle. Keeps the server's replies and the verbs of the commands sent,
// libcurl's error buffer, and the caller's progress callback with its cancel.
class CurlCall {
public:
    CurlCall(CURL* handle, TransferProgress progress);
    CurlCall(const CurlCall&) = delete;
    CurlCall& operator=(const CurlCall&) = delete;

    CURLcode perform();

    // Every reply line of the server, in order, without the line end.
    const std::vector<QByteArray>& replies() const { return replies_; }
    bool sawReply(const char* code) const;
    // Whether a command with this verb ("MAIL", "STOR") was sent. Only verbs are kept, never
    // arguments, so no password stays in memory here.
    bool sentCommand(const QByteArray& verb) const;

    // The failure in words: libcurl's error buffer (or its text for the code), followed by the
    // server's last reply when that was a refusal.
    QString errorText(CURLcode code) const;

private:
    static int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* self);
    static int onProgress(void* self, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow);

    CURL* handle_;
    TransferProgress progress_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    std::vector<QByteArray> replies_;
    std::vector<QByteArray> verbs_;
    QByteArray pendingIn_;
    bool cancelled_ = false;
};

} // namespace club::net::detail
