// The settings file through QSettings in INI format.
#include "settingsfile.h"

#include "folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>

namespace club {

namespace {

QString key(const QString& name)
{
    return QStringLiteral("Database/") + name;
}

// The folder of the file, made for the user alone when it is missing.
bool makeFolder(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

} // namespace

SettingsFile::SettingsFile(const QString& filePath) : path_(filePath) {}

QString SettingsFile::defaultPath(const QString& edition)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + QLatin1Char('/') + edition.toLower() + QLatin1Char('/') + edition + QStringLiteral(".ini");
}

QString SettingsFile::value(const QString& name) const
{
    // A fresh reader each time: it sees the file as it is on disk, never a value of a write
    // that failed.
    QSettings s(path_, QSettings::IniFormat);
    const QVariant v = s.value(key(name));
    // An unquoted value with a comma (hand-edited) reads as a list; keep it one text.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

bool SettingsFile::setValue(const QString& name, const QString& text)
{
    // QSettings keeps the rights of the file it replaces: a private file stays private.
    if (makeFolder(QFileInfo(path_).absolutePath()) && !CreatePrivateFile(path_))
        KeepPrivate(path_);
    QSettings s(path_, QSettings::IniFormat);
    s.setValue(key(name), text);
    s.sync();
    return s.status() == QSettings::NoError;
}

bool SettingsFile::isWritable() const
{
    const QFileInfo info(path_);
    if (!makeFolder(info.absolutePath()))
        return false;
    if (info.exists()) {
        QFile f(path_);
        return f.open(QIODevice::WriteOnly | QIODevice::Append);
    }
    QTemporaryFile probe(info.absolutePath() + QStringLiteral("/.probe-XXXXXX"));
    return probe.open();
}

} // namespace club
