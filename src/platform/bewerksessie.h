// The shape of every editing session: what a dialog edits lives in a session without widgets, built
// from its context (the constructor reads what it edits), changed in memory, and written in one
// transaction by Opslaan(). Nothing is written before; Annuleer(), or dropping the session, drops
// the changes. A dialog closes through the kit's SessieSluiter, which asks, stores and cancels
// through these three functions alone.
#pragma once

#include <atomic>

namespace club {

class BewerkSessie {
public:
    virtual ~BewerkSessie() { --bestaand_; }

    // How many sessions exist now: a dialog that made one as it opened holds one more than before.
    static int Bestaand() { return bestaand_; }

    // Whether the session holds a change that is not stored.
    virtual bool Gewijzigd() const = 0;
    // Writes the changes in one transaction. False when nothing was stored: the session has told the
    // user why through its context's UserInterface, the data are as they were and the changes stay in
    // memory. What a store tells besides success is read afterwards from the session's own accessors.
    virtual bool Opslaan() = 0;
    // Drops the changes: afterwards Gewijzigd() is false and the session holds what was read (or what
    // its last store wrote). Nothing is written.
    virtual void Annuleer() = 0;

protected:
    BewerkSessie() { ++bestaand_; }
    BewerkSessie(const BewerkSessie&) { ++bestaand_; }
    BewerkSessie(BewerkSessie&&) noexcept { ++bestaand_; }
    BewerkSessie& operator=(const BewerkSessie&) = default;
    BewerkSessie& operator=(BewerkSessie&&) = default;

private:
    static inline std::atomic<int> bestaand_{0};
};

} // namespace club
