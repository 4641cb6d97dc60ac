// The maker's update server: where the version file is read and the status and error reports go.
// Its address, account and the web pages are settings of the installation (group "Update" of the
// settings file), empty by default; an empty host means that no report is sent and no version is
// checked.
#pragma once

#include <QString>

namespace club {

class SettingsFile;

struct UpdateServer {
    QString Host;           // FTP host, with ":port" when not 21
    QString User;           // account; empty logs in anonymously
    QString Password;
    QString ProductPageNL;  // the edition's product page, Dutch and English
    QString ProductPageEN;
    QString DownloadPageNL; // the edition's download page, Dutch and English
    QString DownloadPageEN;

    bool Ingesteld() const { return !Host.trimmed().isEmpty(); }
    // The page in language Taal (1 Dutch, otherwise English); the other language's page when
    // that one is empty.
    QString ProductPage(int Taal) const;
    QString DownloadPage(int Taal) const;
};

// Value names in the group "Update".
namespace updatesleutel {
inline constexpr const char* Host = "Host";
inline constexpr const char* User = "User";
inline constexpr const char* Password = "Password";
inline constexpr const char* ProductPageNL = "ProductPageNL";
inline constexpr const char* ProductPageEN = "ProductPageEN";
inline constexpr const char* DownloadPageNL = "DownloadPageNL";
inline constexpr const char* DownloadPageEN = "DownloadPageEN";
} // namespace updatesleutel

// Reads the group "Update" of the settings file. Values that are missing are written back empty,
// so that the administrator finds every name in the file; a file that cannot be written is only
// read.
UpdateServer LeesUpdateServer(const SettingsFile& instellingen);

} // namespace club
