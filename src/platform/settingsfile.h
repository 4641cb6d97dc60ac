// The per-edition settings file that holds the folders of the program (group "Database", values
// "DBPath", "FilePath", "WebsitePath", "ExportPath", "DBBackupPath", "DBBackupNr", and "Taal", the
// language of the last start, so that start-up failures speak the user's language before any
// database is open). It lives in the user's configuration folder, so no administrator rights are
// needed, and every change is written to disk at once. It holds passwords (the update server's),
// so its folder is made for the user alone and the file is readable by the user alone.
#pragma once

#include <QLatin1String>
#include <QString>

namespace club {

class SettingsFile {
public:
    static constexpr QLatin1String DBPath{"DBPath"};
    static constexpr QLatin1String FilePath{"FilePath"};
    static constexpr QLatin1String WebsitePath{"WebsitePath"};
    static constexpr QLatin1String ExportPath{"ExportPath"};
    static constexpr QLatin1String DBBackupPath{"DBBackupPath"};
    static constexpr QLatin1String DBBackupNr{"DBBackupNr"};
    static constexpr QLatin1String Taal{"Taal"};

    explicit SettingsFile(const QString& filePath);

    // The file of an edition ("Tesmar" or "Dorvalen"): <configuration folder>/<edition in lower
    // case>/<edition>.ini, e.g. ~/.config/tesmar/Tesmar.ini.
    static QString defaultPath(const QString& edition);

    const QString& path() const { return path_; }

    // The value as it stands in the file; empty when missing.
    QString value(const QString& name) const;
    // Writes the value to disk before returning; false when the file cannot be written, and the
    // file then keeps its previous value. A new file is made readable by the user alone; an older
    // file that others could read is made so too.
    bool setValue(const QString& name, const QString& text);
    // Whether the file can be written: its folder is created when missing, then the file (or,
    // while it does not exist, a new file in that folder) is really opened for writing.
    bool isWritable() const;

private:
    QString path_;
};

} // namespace club
