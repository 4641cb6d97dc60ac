// What keeps a write of the database from landing, as a user meets it: a disk that is full, and another program that
// holds the file through a second name of it (a hard link, so that the program's own lock by the file's name does
// not see it) in the middle of its write.
#pragma once

#include "platform/db/database.h"

#include <QString>

namespace club::test {

// The file system of every database opened from now on is one whose disk can fill up (VolleSchijf): the system's
// own, through which every read and write goes as it is. Call it before the database opens; once is enough.
void SchijfDieVolKan();

// While it lives, the disk of SchijfDieVolKan is full: a write that would make a file longer fails as the system
// fails it on a full disk (SQLite's SQLITE_FULL), also the first write of a new journal; a write within a file's
// length, a read, a delete pass.
class VolleSchijf {
public:
    VolleSchijf();
    ~VolleSchijf();
    VolleSchijf(const VolleSchijf&) = delete;
    VolleSchijf& operator=(const VolleSchijf&) = delete;
};

// While it lives, the process that writes through the file system of SchijfDieVolKan dies at its `bij`-th write (of
// any file, counted from the object's making; 0: never): that write and every write, truncation, sync and deletion
// after it fail without touching the file, so that the files stay as a process killed there (SIGKILL) leaves them,
// a journal beside the database included. The test then leaves the dead run as it lies and starts anew, once the
// object is gone. Counts the writes meanwhile, so that a test learns how many a job makes.
class DoodBijSchrijven {
public:
    explicit DoodBijSchrijven(int bij = 0);
    ~DoodBijSchrijven();
    DoodBijSchrijven(const DoodBijSchrijven&) = delete;
    DoodBijSchrijven& operator=(const DoodBijSchrijven&) = delete;
    int geschreven() const;
    bool dood() const;
};

// Another program in the middle of a write of the database `pad`, which it opened through a hard link beside it:
// while it lives it holds the file's write lock, so that a write of the file waits for it and fails as Busy. Readers
// still read.
class AnderProgramma {
public:
    explicit AnderProgramma(const QString& pad);
    ~AnderProgramma();
    AnderProgramma(const AnderProgramma&) = delete;
    AnderProgramma& operator=(const AnderProgramma&) = delete;

private:
    QString link_;
    db::Database db_;
};

} // namespace club::test
