// The scope of a write of the club's books: a transaction whose commit carries what the writes under it
// changed into the seasons made from the season written (and the seasons made from those), then tells the
// user which seasons followed. It is the pen (finance/tabellen/boekenpen.h) that every write of the books'
// tables takes, so a write of the books is carried, or not written.
#pragma once

#include "app/state/invarianten.h"
#include "app/state/omgeving.h"
#include "finance/tabellen/boekenpen.h"

#include <functional>
#include <vector>

namespace club::financien {

class BoekenTransactie : public Boekenpen {
public:
    // Today by the program's clock (the context's) dates what the writes make again.
    explicit BoekenTransactie(const Omgeving& kern);
    // For a run of writes, each in a scope of its own, that tells once when it ends, or for a core whose context
    // holds no user (the member document's import, which reports to its caller): the seasons that followed are
    // added to `doorgedragen` (each once), which the run or the caller tells (MeldDoorgedragen).
    BoekenTransactie(const Omgeving& kern, std::vector<int>& doorgedragen);
    BoekenTransactie(db::Database& db, const QDate& vandaag, std::vector<int>& doorgedragen);

    // Carries what the writes changed, commits, and tells the user which seasons followed (nothing when none
    // did); gives those seasons. A failure (db::DbError) leaves the transaction to roll back as the scope ends.
    std::vector<int> commit();

    // The one check of the books' rules (invariant::BoekenRegels, finance/invarianten) for a write of the books, made
    // in this scope before commit(): `schrijf` makes the write's changes, and every season they touched is held to the
    // rules (invariant::NieuweSchendingen: a breach a season held before, as old data, and that the writes left as it
    // was refuses nothing). Gives the breaches the writes brought in, the first to be told (invariant::Melding; each
    // names the row by its origin, Schending::bron, and the field by its rule, Invariant::veld); the caller then
    // refuses and lets the scope roll back. Empty: the writes are made, and commit() carries them. `schrijf` may run
    // twice (where a season held a breach before): what it noted on the pen the first time is forgotten before the
    // second, so it writes and notes as the first time. What it throws leaves through this call with its writes undone.
    std::vector<invariant::Schending> HoudRegels(int jaar, const std::function<void()>& schrijf);
    // The same against `regels`, which hold the books' among others (an import's invariant::SeizoensRegels).
    std::vector<invariant::Schending> HoudRegels(int jaar, const std::function<void()>& schrijf, const invariant::Regels& regels);

private:
    UserInterface* ui_ = nullptr;
    const TekstTabel* teksten_ = nullptr;
    int taal_ = 0;
    std::vector<int>* doorgedragen_ = nullptr;
    db::Transaction t_;
};

// Tells the user which seasons followed a change (nothing when none did).
void MeldDoorgedragen(const Omgeving& kern, const std::vector<int>& seizoenen);

} // namespace club::financien
