// Every exchange document of a database read back by its import: the member, internal, external and
// financial documents of a season, in both forms, into the same database, into a new installation of that
// season and into one that is a season on (where the command line makes the season for them); in each the
// season's derived rows come out as a recalculation makes them in the database the documents came from.
// Shared by the databases of the scenarios and those the first club evenings build through the dialogs.
#pragma once

#include "app/records/editie.h"
#include "exchange/engine/conventies.h"
#include "platform/db/database.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace club::test::terug {

// A database to export: its file, the season exported, the edition and how the exports open it (a file the user may
// only read is opened to be read alone); `nauwkeuriger` when it holds what its documents write coarser or not at all
// (points and amounts finer than they write): a new installation then derives other rows
// from them than the database itself.
struct Bron {
    QString pad;
    int jaar = 0;
    TProgramma editie = TProgramma::Schaken;
    db::Access toegang = db::Access::ReadWrite;
    bool nauwkeuriger = false;
    // A value a document of kind `soort` says otherwise than the database: a text of its file, of a row of table
    // `tabel`, and the text of as many letters it says instead.
    struct Wijziging {
        uitwisseling::Soort soort;
        const char* tabel;
        QString van, naar;
    };
    std::vector<Wijziging> wijzigingen;
};

// The template of a temporary folder in memory where the machine has it: the readings store many transactions.
QString Sjabloon();

// A new installation of the scenarios' kind started in `map` on a day of season `jaar` (with an old
// installation's Paradox tables in its database folder when `oud` writes them, which the start converts and
// brings up to date): its database file.
QString Start(const QString& map, int jaar, TProgramma editie, const std::function<bool(const QString&)>& oud = {});

// The four documents of season `jaar` of the database at `pad`, as its export writes them, by kind, in the
// tag form (`tag`) or the fixed-column form. An export that fails or reports an error fails the test; what the
// exports tell otherwise (the rows they leave out) `gemeld` receives when given, and `gemeldPerSoort` by the kind
// of the export that told it.
std::map<uitwisseling::Soort, QByteArray> Exporteer(const QString& pad, int jaar, TProgramma editie, bool tag,
                                                    QStringList* gemeld = nullptr, db::Access toegang = db::Access::ReadWrite,
                                                    std::map<uitwisseling::Soort, QStringList>* gemeldPerSoort = nullptr);

// The documents read into season `jaar` of the database at `pad` by the import of the command line, each as a file of
// its name in folder `map` (the member document first), by an installation in language `taal` (1 Dutch, 2 English)
// that keeps the member register itself where `registerHier` (a file's member part is then passed over) and takes
// every other part from the files. An import that fails fails the test; what the imports told, in order.
QStringList LeesIn(const QString& pad, int jaar, TProgramma editie, const std::map<uitwisseling::Soort, QByteArray>& documenten,
                   const QString& map, bool registerHier = false, int taal = 1);

// Every document of `bron` in both forms, read back into a copy of it and into copies of the new
// installations of its season and the next, with their files in folder `map`. `bron` itself is only read. The
// copy, recalculated first, keeps every row of every table as it was, and a recalculation after the documents
// derives the same rows. Each of `bron.wijzigingen`, its document read into the copy, changes that value alone
// (beside the marks of the recalculations it makes owed, in the season's and its competitions' settings).
// A database of old data that breaks a rule (`oudeGegevens`) writes documents without what it may not hold: its
// export says what it left out, and the derived rows of the readings are not those of the source.
void LeesTerug(const Bron& bron, const QString& map, bool oudeGegevens = false);

// The rows the federation's recalculations derive from season `jaar` of the database at `pad`, recalculated on its
// records as stored (the team standings, the players' figures and games per club team, who plays for which team).
QString BondsHerberekend(const QString& pad, int jaar, TProgramma editie);

// The rows of one table a document of a club's next round brings (those it then carries otherwise, or that its
// import writes beside them by its own rule): an SQL condition over the table's columns that they meet.
struct NieuweRijen {
    const char* tabel;
    const char* voorwaarde;
};

// A club's documents round after round into another installation: those of `voor` (its season at a round) read by a
// new installation of the season, in both forms, which then recalculates (it owes nothing) and is changed by
// `ontvanger` (what the documents say the same of otherwise than the reading stored it); then those of `na` (the
// same season a round on), each database recalculated before its export. Each of the second documents writes only
// the rows the round brings: every row its import's write trace and the rows' ids tell it wrote changed or came,
// meets its table's condition in `nieuw` for its kind, and was written once; every other row keeps its row and its
// value, and none goes; and each table of its kind in `nieuw` has such rows (the round arrived). Their files go to
// folder `map`.
void LeesVolgendeRonde(const Bron& voor, const Bron& na, const QString& map,
                       const std::map<uitwisseling::Soort, std::vector<NieuweRijen>>& nieuw,
                       const std::function<void(db::Database&)>& ontvanger);

} // namespace club::test::terug
