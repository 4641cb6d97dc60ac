// Adding, deleting and choosing the competitions of a season. Competitions are numbered 1 to
// AantalGroepen without gaps; every table that carries a competition follows a deletion.
#pragma once

#include "app/records/competitiecodes.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/records/selectie.h"
#include "platform/db/database.h"
#include "platform/db/foutmelding.h"
#include "seizoenomgeving.h"

#include <QString>
#include <QStringList>

namespace club {

// Every table whose rows belong to one competition of one season, in the order they follow a
// deletion. Besides the settings these are the players, results, pairings, standings, absence
// reasons, round dates, cycle names, announced absences and forbidden pairings.
const QStringList& CompetitieTabellen();

// How a new competition is made from a model competition of the same season.
struct NieuweCompetitie {
    int model = 1;                                   // 1..AantalGroepen
    SoortCompetitie soort = SoortCompetitie::Clubcompetitie;
    bool verantwoordelijk = false;                   // the club administers it in this installation
    bool spelersOvernemen = false;                   // the model's players (and their standings) come along
    QString naam;                                    // empty: the default name
};

enum class CompetitieToevoegen {
    Toegevoegd,
    Vol,            // the season already has the most competitions a season can hold
    OngeldigModel,  // the model is none of the season's competitions
};

// The name a competition gets when it is added as number n: `woord`, a blank and n.
QString StandaardCompetitieNaam(const QString& woord, int n);

// Whether to offer taking over the model's players: always outside the Swiss system, and under
// it only when the new competition and the model are both played on one board per game (a team
// competition's players are not those of a single-board one).
bool SpelersOvernemenAanbieden(const TGroepgegRij& nieuw, const TGroepgegRij& model);

// Adds competition AantalGroepen + 1 as a copy of `n.model`: every setting except the name, the
// responsibility, the kind, the progress counters (no round entered, paired or reported) and
// the recalculation mark, which is set; boards below 1 become 1. With `spelersOvernemen` every
// player of the model gets a row in the new competition with the model's playing mark, start
// rating, sequence number and sub-group (start values 0), and their standings row where they
// have one. The season record counts the new competition. All or nothing: on a refusal or a
// database error (which propagates) neither the database nor the records change.
CompetitieToevoegen VoegCompetitieToe(db::Database& db, Selectie& sel, TJaargeg& jaar, TCompetitiegeg& comps,
                                      const NieuweCompetitie& n);

enum class CompetitieVerwijderen {
    Verwijderd,
    LaatsteCompetitie, // a season keeps at least one competition
    OngeldigNummer,
};

// Deletes competition `comp` of season sel.HuidigJaar from every table of CompetitieTabellen and
// gives every later competition the number one lower, in the tables and in `comps`; the season
// record counts one competition fewer. Its default and the current competition stay the
// competitions they were (a later one under its new number); where one of them was deleted, the
// competition now under that number (within the count) takes its place, the current one at its
// last entered round. All or nothing, as VoegCompetitieToe.
CompetitieVerwijderen VerwijderCompetitie(db::Database& db, Selectie& sel, TJaargeg& jaar, TCompetitiegeg& comps,
                                          int comp);

// Makes `groep` the season's default competition and writes the season record when it changed.
// False, changing nothing, when `groep` is none of the season's competitions.
bool ZetStandaardGroep(db::Database& db, const Selectie& sel, TJaargeg& jaar, int groep);
// The same for the context's season and its season record.
bool ZetStandaardGroep(const SeizoenOmgeving& o, int groep);

// The lines of a competition chooser: the number padded to six places and the name.
QStringList CompetitieRegels(const TCompetitiegeg& comps, int aantal);
// The competition number at the start of such a line; 0 when it holds none.
int CompetitieUitRegel(const QString& regel);

// ---- At the edge of a dialog ----------------------------------------------------------------------
// The same operations for the dialog that starts them: a database failure is told through `m`
// and gives nothing back (false for an operation without a result); nothing was then written.
template <typename... A>
std::optional<CompetitieToevoegen> VoegCompetitieToe(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { return VoegCompetitieToe(std::forward<A>(a)...); });
}
template <typename... A>
std::optional<CompetitieVerwijderen> VerwijderCompetitie(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { return VerwijderCompetitie(std::forward<A>(a)...); });
}
template <typename... A>
std::optional<bool> ZetStandaardGroep(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { return ZetStandaardGroep(std::forward<A>(a)...); });
}

} // namespace club
