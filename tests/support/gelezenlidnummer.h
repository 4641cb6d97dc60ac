// A member number as the member document's reader gives it, for a fixture that takes a number over as the member
// import takes it (OvergenomenLidnummer): a document that holds that number alone, written and read back.
#pragma once

#include "exchange/members/engine/ledendocument.h"
#include "competition/woorden/competitiecodes.h"

namespace club::test {

inline uitwisseling::leden::GelezenLidnummer Gelezen(int nummer)
{
    using namespace uitwisseling::leden;
    LedenDocument d;
    d.Jaar = 2024;
    if (IsTeamNummer(nummer)) {
        TeamRecord team;
        team.Teamnummer = 1;
        team.Teamnaam = QStringLiteral("Gelezen");
        d.teams.push_back(team);
        TeamLidRecord t;
        t.Lidnummer = nummer;
        t.Teamnummer = team.Teamnummer;
        d.teamleden.push_back(t);
    } else {
        SpelerRecord s;
        s.Lidnummer = nummer;
        s.Spelernummer = nummer;
        s.Naam = QStringLiteral("Gelezen");
        s.TypeLid = nummer > HoogsteClubLidnummer ? TypeLid::Toernooispeler : TypeLid::Clublid;
        d.spelers.push_back(s);
    }
    return Lees(TagBestand(d)).gelezen.at(nummer);
}

} // namespace club::test
