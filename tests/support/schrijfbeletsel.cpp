/*
 * Lays a thin SQLite file system over the system's default one so that tests can make its writes
 * fail. SchijfDieVolKan registers it, and files opened afterwards forward their calls to the
 * system's file. The guard objects only set the shared atomics, which the write, truncate, sync
 * and delete functions consult at each call. That state is one per process, so two guards of the
 * same kind must not overlap: the first to go ends the effect of both. AnderProgramma needs no
 * such switch, as it holds a real lock through a second connection.
 */
#include "schrijfbeletsel.h"

#include <QFile>
#include <atomic>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

namespace club::test {

namespace {

std::atomic<bool> Vol{false};
std::atomic<int> Geschreven{0}; // the writes since a DoodBijSchrijven was made
std::atomic<int> Sterft{0};     // the write at which the process dies; 0: it lives
std::atomic<bool> Dood{false};

// Whether the process died, at this write or before.
bool SterftNu()
{
    // Death latches in Dood. With Sterft at 3, writes 1 and 2 pass and the third makes 3 >= 3.
    if (!Dood.load() && Sterft.load() > 0 && Geschreven.load() >= Sterft.load())
        Dood = true;
    return Dood.load();
}
sqlite3_vfs* Systeem = nullptr; // the system's own file system, under ours

// A file of our file system: the system's file follows it in the same allocation.
struct Bestand {
    sqlite3_file basis;
    sqlite3_file* echt;
};

sqlite3_file* Echt(sqlite3_file* f) { return reinterpret_cast<Bestand*>(f)->echt; }

int Sluit(sqlite3_file* f)
{
    sqlite3_file* e = Echt(f);
    const int rc = e->pMethods ? e->pMethods->xClose(e) : SQLITE_OK;
    e->pMethods = nullptr;
    return rc;
}
int Lees(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Echt(f)->pMethods->xRead(Echt(f), b, n, o); }
int Schrijf(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    sqlite3_file* e = Echt(f);
    // Counted before the check, so the refused write that kills the process is itself in the
    // count.
    ++Geschreven;
    if (SterftNu())
        return SQLITE_IOERR_WRITE;
    if (Vol.load()) {
        sqlite3_int64 lengte = 0;
        // In a file of 4096 bytes, 4096 bytes at offset 0 pass, but at offset 4096 they end at
        // 8192 and are refused.
        if (e->pMethods->xFileSize(e, &lengte) != SQLITE_OK || o + n > lengte)
            return SQLITE_FULL;
    }
    return e->pMethods->xWrite(e, b, n, o);
}
int Kort(sqlite3_file* f, sqlite3_int64 n) { return Dood.load() ? SQLITE_IOERR_TRUNCATE : Echt(f)->pMethods->xTruncate(Echt(f), n); }
int Sync(sqlite3_file* f, int v) { return Dood.load() ? SQLITE_IOERR_FSYNC : Echt(f)->pMethods->xSync(Echt(f), v); }
int Lengte(sqlite3_file* f, sqlite3_int64* n) { return Echt(f)->pMethods->xFileSize(Echt(f), n); }
int Slot(sqlite3_file* f, int s) { return Echt(f)->pMethods->xLock(Echt(f), s); }
int Ontsluit(sqlite3_file* f, int s) { return Echt(f)->pMethods->xUnlock(Echt(f), s); }
int Gereserveerd(sqlite3_file* f, int* r) { return Echt(f)->pMethods->xCheckReservedLock(Echt(f), r); }
int Bestuur(sqlite3_file* f, int op, void* a) { return Echt(f)->pMethods->xFileControl(Echt(f), op, a); }
int Sector(sqlite3_file* f) { return Echt(f)->pMethods->xSectorSize(Echt(f)); }
int Kenmerken(sqlite3_file* f) { return Echt(f)->pMethods->xDeviceCharacteristics(Echt(f)); }

// Version 1: no shared memory and no mapping, which the program's journal (a file beside the database) needs not.
const sqlite3_io_methods Methoden = {1, Sluit, Lees, Schrijf, Kort, Sync, Lengte, Slot, Ontsluit, Gereserveerd, Bestuur, Sector, Kenmerken,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

int Open(sqlite3_vfs*, sqlite3_filename naam, sqlite3_file* f, int vlaggen, int* uit)
{
    auto* b = reinterpret_cast<Bestand*>(f);
    b->basis.pMethods = nullptr;
    b->echt = reinterpret_cast<sqlite3_file*>(b + 1);
    b->echt->pMethods = nullptr;
    const int rc = Systeem->xOpen(Systeem, naam, b->echt, vlaggen, uit);
    // SQLite closes a file whose pMethods is set, even after a failed open, so ours is set exactly
    // when the system's file has something to close.
    if (b->echt->pMethods)
        b->basis.pMethods = &Methoden;
    return rc;
}

int Wis(sqlite3_vfs*, const char* naam, int sync)
{
    return Dood.load() ? SQLITE_IOERR_DELETE : Systeem->xDelete(Systeem, naam, sync);
}

sqlite3_vfs Schijf;

} // namespace

void SchijfDieVolKan()
{
    // A second run would find our own file system as the default and make it forward to itself
    // without end.
    if (Systeem)
        return;
    Systeem = sqlite3_vfs_find(nullptr);
    ASSERT_TRUE(Systeem);
    Schijf = *Systeem;
    // SQLite allocates szOsFile bytes for a file, so this must hold our Bestand and the system's
    // file behind it.
    Schijf.szOsFile = int(sizeof(Bestand)) + Systeem->szOsFile;
    Schijf.zName = "volleschijf";
    Schijf.pNext = nullptr;
    Schijf.xOpen = Open;
    Schijf.xDelete = Wis;
    ASSERT_EQ(sqlite3_vfs_register(&Schijf, 1), SQLITE_OK);
}

VolleSchijf::VolleSchijf()
{
    EXPECT_TRUE(Systeem) << "SchijfDieVolKan() before the database opens";
    Vol = true;
}

VolleSchijf::~VolleSchijf()
{
    Vol = false;
}

DoodBijSchrijven::DoodBijSchrijven(int bij)
{
    EXPECT_TRUE(Systeem) << "SchijfDieVolKan() before the database opens";
    // The count and the dead flag are reset before the limit is set, so writes of an earlier run
    // cannot reach it.
    Geschreven = 0;
    Dood = false;
    Sterft = bij;
}

DoodBijSchrijven::~DoodBijSchrijven()
{
    Sterft = 0;
    Dood = false;
}

int DoodBijSchrijven::geschreven() const
{
    return Geschreven.load();
}

bool DoodBijSchrijven::dood() const
{
    return Dood.load();
}

AnderProgramma::AnderProgramma(const QString& pad) : link_(pad + QStringLiteral(".ander"))
{
    // A link left by an earlier run would make link() fail, as it does not replace an existing
    // name.
    QFile::remove(link_);
    EXPECT_EQ(::link(QFile::encodeName(pad).constData(), QFile::encodeName(link_).constData()), 0);
    db_.setBusyTimeout(0);
    db_.open(link_, false);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write.
    db_.exec(QStringLiteral("BEGIN IMMEDIATE"));
}

AnderProgramma::~AnderProgramma()
{
    db_.exec(QStringLiteral("ROLLBACK"));
    db_.close();
    QFile::remove(link_);
}

} // namespace club::test
