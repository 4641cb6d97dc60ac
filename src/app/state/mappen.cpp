// Folders from the settings file.
#include "mappen.h"

#include "platform/folders.h"

#include <QFileInfo>

namespace club {

namespace {

// Uses `stored` when it can be used as a folder, else `fallback`, else the program folder;
// writes back whatever differs from what was stored.
QString Gebruik(SettingsFile& s, const QString& name, const QString& stored, const QString& fallback,
                const QString& programmaMap)
{
    for (const QString& candidate : {stored, fallback}) {
        if (!candidate.isEmpty() && DriveBestaat(candidate, true)) {
            if (candidate != stored)
                s.setValue(name, candidate);
            return WithSlash(candidate);
        }
    }
    s.setValue(name, programmaMap);
    return WithSlash(programmaMap);
}

} // namespace

MappenFout BepaalMappen(TProgramma editie, SettingsFile& s, Mappen& m)
{
    if (!s.isWritable())
        return MappenFout::InstellingenNietSchrijfbaar;
    if (m.ProgrammaMap.isEmpty())
        m.ProgrammaMap = ProgrammaMap();
    if (m.DocumentenMap.isEmpty())
        m.DocumentenMap = DocumentenMap();
    m.ProgrammaMap = WithSlash(m.ProgrammaMap);
    m.DocumentenMap = WithSlash(m.DocumentenMap);

    const MappenFout database = BepaalDatabaseMap(editie, s, m);
    m.FilePath = Gebruik(s, SettingsFile::FilePath, s.value(SettingsFile::FilePath), m.DocumentenMap, m.ProgrammaMap);
    m.WebsitePath = Gebruik(s, SettingsFile::WebsitePath, s.value(SettingsFile::WebsitePath), m.FilePath, m.ProgrammaMap);
    m.ExportPath = Gebruik(s, SettingsFile::ExportPath, s.value(SettingsFile::ExportPath), m.FilePath, m.ProgrammaMap);

    // No test applies to the backup folder: empty means no backup.
    m.DBBackupPath = WithSlash(s.value(SettingsFile::DBBackupPath));
    if (m.DBBackupPath.isEmpty())
        s.setValue(SettingsFile::DBBackupPath, QString());

    bool ok = false;
    const int vorig = s.value(SettingsFile::DBBackupNr).trimmed().toInt(&ok);
    m.DBBackupNr = QString::number(ok && vorig > 0 ? vorig % 9 + 1 : 1);
    if (!s.setValue(SettingsFile::DBBackupNr, m.DBBackupNr))
        return MappenFout::InstellingenNietSchrijfbaar;
    return database;
}

QString StandaardDatabaseMap(TProgramma editie, const Mappen& m)
{
    return WithSlash(m.DocumentenMap) + EditieNaam(editie) + QLatin1Char('/');
}

MappenFout BepaalDatabaseMap(TProgramma editie, SettingsFile& s, Mappen& m)
{
    const QString opgeslagen = s.value(SettingsFile::DBPath);
    if (opgeslagen.isEmpty()) {
        m.DBPath = Gebruik(s, SettingsFile::DBPath, opgeslagen, StandaardDatabaseMap(editie, m), WithSlash(m.ProgrammaMap));
        return MappenFout::Geen;
    }
    m.DBPath = WithSlash(opgeslagen);
    // A new empty database in whatever folder is at hand would make the club's data seem gone.
    return DriveBestaat(opgeslagen) && QFileInfo(opgeslagen).isDir() ? MappenFout::Geen : MappenFout::DatabaseMapOntbreekt;
}

QString LijstMap(Mappen& folders)
{
    if (folders.FilePath.isEmpty() || !QFileInfo(folders.FilePath).isDir())
        folders.FilePath = folders.DocumentenMap.isEmpty() ? DocumentenMap() : folders.DocumentenMap;
    return folders.FilePath;
}

} // namespace club
