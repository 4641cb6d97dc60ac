// Taking participants out of a competition, finding the members who may join one, and copying
// ratings into the start ratings of a competition. Each write runs in one transaction.
#pragma once

#include "deelnemers.h"
#include "omgeving.h"

#include "app/records/jaargeg.h"
#include "app/records/selectie.h"
#include "members/woorden/ledencodes.h"
#include "platform/db/foutmelding.h"
#include "seasons/competitiebeheer.h"

#include <optional>
#include <vector>

namespace club::participants {

struct VerwijderUitkomst {
    int verwijderd = 0;     // rows deleted (members without results)
    int nietSpelend = 0;    // rows kept, marked as not playing (members with results)
    int overgeslagen = 0;   // members or rows that no longer exist
    // Members without results who stand in a paired round not yet entered: they keep their row, as a
    // result of that round would otherwise be stored for one who no longer plays. With the round.
    struct Ingedeeld {
        int lid = 0;
        int ronde = 0;
    };
    std::vector<Ingedeeld> ingedeeld;
};

// Takes `leden` out of competition `groep` of the season of `om`'s selection: a member with result
// rows stays as a non-player, any other loses his row and his standings row, unless he stands in a
// paired round (then he stays as he was, in `ingedeeld`). A team's players stay in
// the competition and only lose their place in that team; no other team's rows are touched. Marks the
// competition for recalculation, in the same transaction, when anything changed. A database error
// propagates and nothing is changed.
VerwijderUitkomst VerwijderDeelnemers(DeelnemersOmgeving& om, int groep, const std::vector<int>& leden);

// A member (or team) who may join a competition.
struct Kandidaat {
    int LidNummer = 0;
    QString Voornaam; // first name and prefix; empty for a team
    QString Naam;     // surname, or the team's name
    QString Adres, Plaats, Telefoon;
};

// The members of the season who may join competition `groep` and have no row there yet, by name: in a
// club competition club members, in an open tournament also tournament players; in a team
// competition the teams made for its number of boards. Members who gave up their membership or do
// not play internally are left out. With `ledenGroep` only the members of that group of kinds (not in
// an open tournament or a team competition, which take every kind).
std::vector<Kandidaat> LeesKandidaten(const DeelnemersOmgeving& om, int groep, std::optional<LedenGroep> ledenGroep = std::nullopt);

// Where a copied rating comes from.
enum class RatingBron : int {
    Startrating = 0, // the start rating in the source competition
    Actueel = 1,     // the current rating of the source competition's standings
    Bondsrating = 2  // the player's federation rating
};
// Ratings from 300 to 3000 are copied; others leave the start rating as it was.
constexpr int LaagsteRating = 300;
constexpr int HoogsteRating = 3000;

// Copies the chosen rating of every member into his start rating in competition `naar` (members
// without a row there are passed over) and marks `naar` for recalculation, in the same transaction,
// when a rating was copied. Returns the number of start ratings written.
int KopieerRatings(DeelnemersOmgeving& om, RatingBron bron, int van, int naar);

// The start values of competition `groep` made anew in the order `sortering` (the standings' rule,
// standings::BepaalStartWaarden), in the season of `om`'s selection.
void MaakStartWaarden(DeelnemersOmgeving& om, int groep, int sortering);

// The emptied last competition `groep` of the season taken away (the seasons' VerwijderCompetitie):
// `huidig` is the program's current selection and `jaar` the season's record, both kept in step.
CompetitieVerwijderen VerwijderLegeCompetitie(DeelnemersOmgeving& om, Selectie& huidig, TJaargeg& jaar, int groep);

// ---- At the edge of a dialog ----------------------------------------------------------------------
// The same operations for the dialog that starts them: a database failure is told through `m`
// and gives nothing back (false for an operation without a result); nothing was then written.
template <typename... A>
std::optional<VerwijderUitkomst> VerwijderDeelnemers(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { return VerwijderDeelnemers(std::forward<A>(a)...); });
}
template <typename... A>
std::optional<int> KopieerRatings(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { return KopieerRatings(std::forward<A>(a)...); });
}
template <typename... A>
bool MaakStartWaarden(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { MaakStartWaarden(std::forward<A>(a)...); });
}
template <typename... A>
std::optional<CompetitieVerwijderen> VerwijderLegeCompetitie(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { return VerwijderLegeCompetitie(std::forward<A>(a)...); });
}

} // namespace club::participants
