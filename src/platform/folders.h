// The program's folders and the file operations start-up, backup and settings need. Paths use "/",
// and every folder kept in a global ends in "/" when not empty.
#pragma once

#include <QString>

namespace club {

// The user's documents folder, ending in "/"; the program folder when the system gives none.
QString DocumentenMap();

// The folder of the program's resources ("Teksten.xml", "Lijsten.xml", pictures, help), ending in
// "/": <folder of the executable>/../share/tesmar/ when it exists (so in the build tree as after
// installing), else the folder of the executable.
QString ProgrammaMap();
// Makes ProgrammaMap() answer this folder (a "/" is added); an empty text restores the search.
void SetProgrammaMap(const QString& folder);

// The path with a "/" appended unless it is empty or already ends in one.
QString WithSlash(const QString& path);

// Whether a folder can be used: the path is absolute and the folder exists or can be created.
// With create, a missing folder is made with all missing parents and the answer is whether that
// succeeded; without, nothing is changed on disk.
bool DriveBestaat(const QString& folder, bool create = false);

// Whether two paths name the same file: the same file on disk (also through symbolic or hard
// links) when both exist, otherwise the same real path, where a part that does not exist yet is
// taken under the real path of the part that does.
bool SameFile(const QString& a, const QString& b);

// Creates an empty file that only its owner may read and write. False when the file exists
// already or cannot be made.
bool CreatePrivateFile(const QString& path);

// Writes a file's contents through to the disk (fsync). False when that fails.
bool SyncToDisk(const QString& path);

// Writes a folder's entries through to the disk (a name just given in it). False when that fails, as some
// network file systems do.
bool SyncFolder(const QString& folder);

// Renames `from` to `to`, replacing `to`: `from` is written through to the disk first and the
// folder afterwards, so after a power cut `to` holds either its old or its new contents, whole.
// On failure returns false with an English description in *error (when given); `from` stays.
bool ReplaceDurably(const QString& from, const QString& to, QString* error = nullptr);

// Takes the rights to read away from group and others on a file the user owns, so that files
// holding passwords made by older versions become private too. A file that group or others may
// write is shared on purpose and left as it is.
void KeepPrivate(const QString& path);

// Whether this process may write the file, or create files in the folder: the real rights,
// including a file system mounted read-only.
bool IsWritable(const QString& path);

} // namespace club
