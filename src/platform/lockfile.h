// A lock held in a file for as long as a process lives: the lock beside the database that keeps a
// second copy of the program off it, from any user, machine or version. The operating system holds
// the lock (flock) and drops it when the process ends in whatever way, so a copy that crashed or was
// killed leaves nothing that holds; the file itself says who holds it, for the copy that is refused.
#pragma once

#include <QString>

namespace club {

// Who holds a lock: written by the holder into the file, read by the copy that is refused.
struct LockHolder {
    QString user;
    QString host;
    qint64 pid = 0;
    QString program;

    bool known() const { return !user.isEmpty() || !host.isEmpty(); }
    // This process, running `program` ("Tesmar 5.5").
    static LockHolder self(const QString& program);
};

// Beside the lock by name, the lock holds the database file itself (`guarded`), whatever name or folder reaches it
// (a hard link in another folder meets no lock beside it): a lock of the open file, on a byte of it past every byte
// SQLite locks, so that it meets none of SQLite's own locks and no close of SQLite's descriptors drops it. A copy that
// may write takes the writers' byte alone; a copy that only reads the file takes the readers' byte with the others
// that read, so that a writer can tell that another program has the file open.
class LockFile {
public:
    explicit LockFile(QString path, QString guarded = {});
    ~LockFile(); // releases the lock
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    enum class Result {
        Locked,        // this object holds the lock
        HeldElsewhere, // another process (or another LockFile of this one) holds it: see holder()
        Unavailable    // the file cannot be made or locked here (a read-only folder): nobody is kept off
    };
    // Takes the lock without waiting and writes `self` into the file; and the guarded file's, where it exists, which
    // another copy may hold through another name (HeldElsewhere, the holder not known).
    Result tryLock(const LockHolder& self);
    // For a copy that only reads the guarded file: shares the readers' lock of it (no file is made beside it). Locked,
    // or Unavailable where the file cannot be locked; readers never keep one another off.
    Result tryLockReader();
    // The guarded file's lock taken again where the file under its name is another than the one held (made since, or
    // put in place of it): false when another copy holds that one.
    bool guardFile();
    // Whether this lock holds the file under the guarded name, and no other program has that file open to read it
    // (false where it cannot tell): what compacting the file on close needs.
    bool aloneWithFile();
    // Removes the file and gives the lock up. Nothing happens when it is not held.
    void unlock();

    bool isLocked() const { return fd_ >= 0; }
    const QString& path() const { return path_; }
    // After HeldElsewhere: what the holder wrote; empty when it had not written yet.
    const LockHolder& holder() const { return holder_; }

    // The lock file of a database: hidden beside it, named after the file alone (no version), so
    // that every copy of any version meets it: "/data/.Tesmar.sqlite.lock".
    static QString besideFile(const QString& file);

private:
    QString path_;
    QString guarded_;
    int fd_ = -1;
    int guardedFd_ = -1;
    bool reader_ = false;
    // Takes the guarded file's lock (the writers' byte, or the readers' with `reader`) on the file under its name now;
    // true where it holds or the file cannot be locked (no file yet, a system without such locks).
    bool lockGuarded(bool reader);
    void releaseGuarded();
    LockHolder holder_;
};

} // namespace club
