/*
 * Ties each kind of entrant to the dialog that makes it, once to ask whether that dialog is there
 * and once to open it. Both switches must name the same dialog for a kind, as a button enabled on
 * the first answer relies on the second. The dialogs end with different outcome types, which are
 * brought down to one optional yes or no.
 */
#include "nieuwedeelnemer.h"

#include "members/poorten.h"
#include "tournaments/poorten.h"

namespace club::participants {

bool KanNieuweDeelnemerMaken(const Diensten& d, SoortNieuweDeelnemer soort)
{
    switch (soort) {
    case SoortNieuweDeelnemer::Lid:
        return Heeft(d, leden::LedenToevoegen);
    case SoortNieuweDeelnemer::ToernooiSpeler:
        return Heeft(d, toernooien::SpelersToevoegen);
    case SoortNieuweDeelnemer::ToernooiTeam:
        return Heeft(d, toernooien::TeamsToevoegen);
    }
    return false;
}

std::optional<bool> MaakNieuweDeelnemer(Diensten& d, SoortNieuweDeelnemer soort, QWidget* eigenaar, const Selectie& sel)
{
    // Whatever the dialog stored (other data included) may have entered someone: the caller lists again.
    auto toegevoegd = [](auto afloop, auto niets) -> std::optional<bool> {
        // Empty means that no dialog ran, which stays apart from false: it ran and ended without a
        // result.
        if (!afloop)
            return std::nullopt;
        return *afloop != niets;
    };
    switch (soort) {
    case SoortNieuweDeelnemer::Lid:
        return toegevoegd(Open(d, leden::LedenToevoegen, eigenaar, GeenArgument{}, sel), leden::LedenAfloop::Niets);
    case SoortNieuweDeelnemer::ToernooiSpeler:
        return toegevoegd(Open(d, toernooien::SpelersToevoegen, eigenaar, GeenArgument{}, sel), toernooien::ToevoegAfloop::Geannuleerd);
    case SoortNieuweDeelnemer::ToernooiTeam:
        return toegevoegd(Open(d, toernooien::TeamsToevoegen, eigenaar, GeenArgument{}, sel), toernooien::ToevoegAfloop::Geannuleerd);
    }
    return std::nullopt;
}

} // namespace club::participants
