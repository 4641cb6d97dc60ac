// The maker's update server from the settings file.
#include "updateserver.h"

#include "platform/settingsfile.h"

#include <QSettings>

namespace club {

namespace {

// A text of blanks counts as empty, so it gives way to the second one; when both are blank the
// result is an empty string.
QString Kies(const QString& eerste, const QString& tweede)
{
    return eerste.trimmed().isEmpty() ? tweede.trimmed() : eerste.trimmed();
}

} // namespace

QString UpdateServer::ProductPage(int Taal) const
{
    // With Taal 1, an empty ProductPageNL and "x" in ProductPageEN, the result is "x". Either
    // language can thus fall back on the other.
    return Taal == 1 ? Kies(ProductPageNL, ProductPageEN) : Kies(ProductPageEN, ProductPageNL);
}

QString UpdateServer::DownloadPage(int Taal) const
{
    return Taal == 1 ? Kies(DownloadPageNL, DownloadPageEN) : Kies(DownloadPageEN, DownloadPageNL);
}

UpdateServer LeesUpdateServer(const SettingsFile& instellingen)
{
    // The shared settings file keeps its own group "Database"; this group sits beside it.
    QSettings s(instellingen.path(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Update"));
    // Set by the reader below as soon as one name is absent. A name that is present with an empty
    // value does not count, so a file that already holds all names is not written again.
    bool ontbrekend = false;
    auto lees = [&](const char* naam) {
        const QString sleutel = QString::fromLatin1(naam);
        if (!s.contains(sleutel))
            ontbrekend = true;
        const QVariant v = s.value(sleutel);
        // An unquoted value with a comma (hand-edited) reads as a list; keep it one text.
        return v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(',')) : v.toString();
    };
    UpdateServer u;
    u.Host = lees(updatesleutel::Host).trimmed();
    // Account and password are kept as the settings give them, without the trimming that the host
    // and the pages get.
    u.User = lees(updatesleutel::User);
    u.Password = lees(updatesleutel::Password);
    u.ProductPageNL = lees(updatesleutel::ProductPageNL).trimmed();
    u.ProductPageEN = lees(updatesleutel::ProductPageEN).trimmed();
    u.DownloadPageNL = lees(updatesleutel::DownloadPageNL).trimmed();
    u.DownloadPageEN = lees(updatesleutel::DownloadPageEN).trimmed();
    // The values in u have been read by now, so writing the names back does not change the result.
    // Each name is tested again before it is written, which keeps the values that the file already
    // has.
    if (ontbrekend && instellingen.isWritable()) {
        for (const char* naam : {updatesleutel::Host, updatesleutel::User, updatesleutel::Password,
                                 updatesleutel::ProductPageNL, updatesleutel::ProductPageEN,
                                 updatesleutel::DownloadPageNL, updatesleutel::DownloadPageEN}) {
            const QString sleutel = QString::fromLatin1(naam);
            if (!s.contains(sleutel))
                s.setValue(sleutel, QString());
        }
        s.sync();
    }
    s.endGroup();
    return u;
}

} // namespace club
