// A lock held in a file for as long as a process lives: the lock beside the database that keeps a
// second copy of the program off it, from any user, machine or version. The operating system holds
// the lock (flock) and drops it when the process ends in whatever way, so a copy that crashed or was
// killed leaves nothing that holds; the file itself says who holds it, for the copy that is refused.
// The database file itself holds a lock too (its inode, whatever name or folder reaches it), and one that
// every copy which has it open holds, a copy that only reads it too, so that the holder compacts it only alone.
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
    // `guarded`: the database the lock keeps, locked also in the file itself, so that a copy that reaches it by
    // another name (a hard link in another folder, a symbolic link) is kept off as well; empty: the lock file alone.
    explicit LockFile(QString path, QString guarded = {});
    ~LockFile(); // releases the lock
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    enum class Result {
        Locked,        // this object holds the lock
        HeldElsewhere, // another process (or another LockFile of this one) holds it: see holder()
        Unavailable    // the file cannot be made or locked here (a read-only folder): nobody is kept off
    };
    // Takes the lock without waiting and writes `self` into the file. The guarded file, where it exists, is locked
    // too: held by another copy under whatever name, it is HeldElsewhere (with nobody named where that copy's lock
    // file lies in another folder). Called again once the guarded file has been made, it locks that too.
    Result tryLock(const LockHolder& self);
    // For a copy that only reads the guarded file (no lock file, nobody kept off): has it seen as open, so that a
    // holder's alone() answers false while it is. Waits while a holder works on the file alone.
    Result watch();
    // Whether no other copy has the guarded file open (by tryLock or watch), under any name; when none has, none can
    // open it until unlock(), so that what the holder does last (a compaction) is done alone. True without a guarded
    // file locked: nothing can be known then.
    bool alone();
    // Removes the file and gives the lock up, the guarded file's locks too. Nothing happens when none is held.
    void unlock();

    bool isLocked() const { return fd_ >= 0; }
    const QString& path() const { return path_; }
    // After HeldElsewhere: what the holder wrote; empty when it had not written yet.
    const LockHolder& holder() const { return holder_; }

    // The lock file of a database: hidden beside it, named after the file alone (no version), so
    // that every copy of any version meets it: "/data/.Tesmar.sqlite.lock". Beside the file a symbolic link
    // points to, so that a copy that reaches it through the link meets the others' lock.
    static QString besideFile(const QString& file);

private:
    Result lockGuarded(bool alleenKijken);

    QString path_;
    QString guarded_;
    int fd_ = -1;
    int guard_ = -1;         // the guarded file, opened to hold its locks
    bool guardWritable_ = false;
    LockHolder holder_;
};

} // namespace club
