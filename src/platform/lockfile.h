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

class LockFile {
public:
    explicit LockFile(QString path);
    ~LockFile(); // releases the lock
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    enum class Result {
        Locked,        // this object holds the lock
        HeldElsewhere, // another process (or another LockFile of this one) holds it: see holder()
        Unavailable    // the file cannot be made or locked here (a read-only folder): nobody is kept off
    };
    // Takes the lock without waiting and writes `self` into the file.
    Result tryLock(const LockHolder& self);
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
    int fd_ = -1;
    LockHolder holder_;
};

} // namespace club
