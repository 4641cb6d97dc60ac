// A new entrant of a competition is made by another subsystem's dialog: a member by the member
// register, a tournament player or team by the tournaments.
#pragma once

#include <optional>

class QWidget;

namespace club {

class Diensten;
struct Selectie;

namespace participants {

// Which kind of entrant a competition takes.
enum class SoortNieuweDeelnemer { Lid, ToernooiSpeler, ToernooiTeam };

constexpr SoortNieuweDeelnemer NieuweDeelnemerVoor(bool ledencompetitie, bool team)
{
    return ledencompetitie ? SoortNieuweDeelnemer::Lid
        : team             ? SoortNieuweDeelnemer::ToernooiTeam
                           : SoortNieuweDeelnemer::ToernooiSpeler;
}

// Whether this build has the dialog that makes such an entrant.
bool KanNieuweDeelnemerMaken(const Diensten& d, SoortNieuweDeelnemer soort);

// Opens that dialog over `eigenaar` for the competition of `sel`: whether it added anyone; nothing
// when the build lacks it.
std::optional<bool> MaakNieuweDeelnemer(Diensten& d, SoortNieuweDeelnemer soort, QWidget* eigenaar, const Selectie& sel);

} // namespace participants
} // namespace club
