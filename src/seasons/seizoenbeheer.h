// The seasons of the database: which exist, which one a date falls in, and deleting one.
#pragma once

#include "platform/db/database.h"
#include "platform/db/foutmelding.h"
#include "seizoenomgeving.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace club {

constexpr int EersteSeizoen = 1980;
constexpr int LaatsteSeizoen = 2100;

// Every season that has a season record, newest first.
std::vector<int> Seizoenen(db::Database& db);
std::vector<int> Seizoenen(const Omgeving& kern);
std::vector<int> Seizoenen(const SeizoenOmgeving& o);
bool SeizoenBestaat(db::Database& db, int jaar);

// The season a day falls in: its calendar year, one less before the season's first month.
int SeizoenVanDatum(const QDate& dag, int beginMaand);

enum class JaarKeuze {
    Goed,
    GeenJaar,      // no year chosen
    BuitenBereik,  // a year outside 1980..2100
    Onbekend,      // no season of that year
};
// A year checked as a season to go to. The lists carry the year beside the season's caption,
// which may show it in two digits ("19/20"), so no year is ever read back from a caption.
JaarKeuze KiesJaar(db::Database& db, const std::optional<int>& jaar);
JaarKeuze KiesJaar(const SeizoenOmgeving& o, const std::optional<int>& jaar);

enum class SeizoenVerwijderen {
    Verwijderd,
    Huidig,        // the season being worked in, or the one today falls in
    GeenJaar,
    BuitenBereik,
    Onbekend,
};

// What deleting season `jaar` would meet: refused for the current season and the season of
// today, for no year or one outside 1980..2100, and for a season without a record.
SeizoenVerwijderen ControleerSeizoenVerwijderen(db::Database& db, const std::optional<int>& jaar, int huidigJaar,
                                                int vandaagSeizoen);
// The same in the context: its selection's season is the current one, and today its today.
SeizoenVerwijderen ControleerSeizoenVerwijderen(const SeizoenOmgeving& o, const std::optional<int>& jaar);

// Removes every row of season `jaar` from every table that carries a season in its Jaar column,
// the season record last; persons, competition teams and membership periods are kept (they
// belong to no single season). One transaction: a database error propagates and nothing is
// removed.
void VerwijderSeizoen(db::Database& db, int jaar);
void VerwijderSeizoen(const SeizoenOmgeving& o, int jaar);

// ---- At the edge of a dialog ----------------------------------------------------------------------
// The same operations for the dialog that starts them: a database failure is told through `m`
// and gives nothing back (false for an operation without a result); nothing was then written.
template <typename... A>
bool VerwijderSeizoen(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { VerwijderSeizoen(std::forward<A>(a)...); });
}

} // namespace club
