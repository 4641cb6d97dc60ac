#include "teamsorteren.h"

#include "app/records/recordtabellen.h"
#include "tekst/federationresults.h"
#include "platform/utils.h"

#include <algorithm>
#include <map>
#include <set>

namespace club {

namespace sorteertekst = tekst::BondsTeamsSorteren;

std::vector<bond::TeamStandRij> BerekenTeamStanden(const TJaargeg& jaar, const TPoulegeg& poules,
                                                   const std::vector<bond::BondsTeam>& teams,
                                                   const std::vector<bond::TeamUitslag>& uitslagen)
{
    std::vector<bond::TeamStandRij> uit;
    const teamstand::Matchpunten punten{jaar.PuntenWinstTeams, jaar.PuntenRemiseTeams, jaar.PuntenVerliesTeams};
    const int aantalPoules = std::clamp(jaar.AantalPoules, 0, TPoulegeg::MaxPoules);
    for (int p = 1; p <= aantalPoules; ++p) {
        std::vector<teamstand::Team> inPoule;
        for (const bond::BondsTeam& t : teams)
            if (t.Poule == p)
                inPoule.push_back({t.TeamNummer, t.Teamnaam, t.AantalStrafpunten});
        std::vector<teamstand::Wedstrijd> wedstrijden;
        for (const bond::TeamUitslag& u : uitslagen)
            if (u.Poule == p)
                wedstrijden.push_back({u.TeamNummer, u.Ronde, u.Tegenstander, u.GeenUitslag, u.Afgebroken, u.Score, u.BordPunten});
        for (const teamstand::Stand& s :
             teamstand::BerekenPoule(inPoule, wedstrijden, poules.Gegevens[p].LaatstIngevoerdeTeamRonde, punten))
            uit.push_back({s.TeamNummer, 0, s.AantalPunten, s.AantalBordPunten, s.AantalGespeeld,
                           s.AantalAfgebroken, s.RangNummer});
    }
    return uit;
}

namespace {

bool ZelfdeTeamStand(const bond::TeamStandRij& a, const bond::TeamStandRij& b)
{
    return a.TeamNummer == b.TeamNummer && a.Jaar == b.Jaar && a.AantalPunten == b.AantalPunten && a.AantalBordPunten == b.AantalBordPunten
        && a.AantalGespeeld == b.AantalGespeeld && a.AantalAfgebroken == b.AantalAfgebroken && a.RangNummer == b.RangNummer;
}

// How a line of the standings is written: not at all (stored as it is), added, or written in place of
// the team's earlier line.
enum class TeamStandSchrijven { Niet, Toevoegen, Vervangen };

// Leaves the stored standings as though every line of season `seizoen` had been deleted and each line of
// `standen` written in place of its team's earlier ones, but writes only what differs: a match changes
// a few lines, the others stay as they are stored. Deletes the lines that go and tells how each line of
// `standen` is to be written.
std::vector<TeamStandSchrijven> TeSchrijvenTeamStanden(db::Database& db, int seizoen, const std::vector<bond::TeamStandRij>& standen)
{
    std::vector<int> teams;
    for (const bond::TeamStandRij& s : standen)
        teams.push_back(s.TeamNummer);
    std::map<int, std::vector<bond::OpgeslagenTeamStand>> opgeslagen;
    for (const bond::OpgeslagenTeamStand& o : bond::OpgeslagenTeamStanden(db, seizoen, teams))
        opgeslagen[o.stand.TeamNummer].push_back(o);
    std::map<int, int> keren;
    for (const int t : teams)
        ++keren[t];
    std::vector<TeamStandSchrijven> schrijven(standen.size(), TeamStandSchrijven::Toevoegen);
    std::set<int> behouden, vervangen;
    for (size_t i = 0; i < standen.size(); ++i) {
        const int t = standen[i].TeamNummer;
        const auto o = opgeslagen.find(t);
        if (keren[t] > 1) {
            // A team twice keeps its last line, as replacing writes leave it.
            schrijven[i] = TeamStandSchrijven::Vervangen;
        } else if (o != opgeslagen.end() && o->second.size() == 1 && o->second.front().volledig
                   && ZelfdeTeamStand(o->second.front().stand, standen[i])) {
            schrijven[i] = TeamStandSchrijven::Niet;
            behouden.insert(t);
        } else if (o != opgeslagen.end())
            vervangen.insert(t);
    }
    // Lines of the season for a team it no longer ranks.
    const bool overig = std::any_of(opgeslagen.begin(), opgeslagen.end(), [&](const auto& o) {
        return !behouden.contains(o.first) && !vervangen.contains(o.first) && !keren.contains(o.first)
            && std::any_of(o.second.begin(), o.second.end(), [&](const bond::OpgeslagenTeamStand& s) { return s.stand.Jaar == seizoen; });
    });
    if (overig)
        bond::VerwijderTeamStandenBehalve(db, seizoen, std::vector<int>(behouden.begin(), behouden.end()));
    bond::VerwijderTeamStanden(db, std::vector<int>(vervangen.begin(), vervangen.end()));
    return schrijven;
}

} // namespace

bool SorteerTeams(Omgeving& kern, const TJaargeg& jaar, const TPoulegeg& poules, const Progress& voortgang)
{
    BusyCursor bezig(kern.ui, BusyCursor::ClearsStatus);
    kern.ui.status(kern.Statustekst(sorteertekst::Sorteren));
    try {
        db::Transaction t(kern.db);
        const int seizoen = kern.sel.HuidigJaar;
        std::vector<bond::TeamStandRij> standen = BerekenTeamStanden(
            jaar, poules, bond::BondsTeamsVanSeizoen(kern.db, seizoen), bond::TeamUitslagenVanSeizoen(kern.db, seizoen));
        for (bond::TeamStandRij& s : standen)
            s.Jaar = seizoen;
        const std::vector<TeamStandSchrijven> schrijven = TeSchrijvenTeamStanden(kern.db, seizoen, standen);
        for (size_t i = 0; i < standen.size(); ++i) {
            if (schrijven[i] == TeamStandSchrijven::Toevoegen)
                bond::VoegTeamStandToe(kern.db, standen[i]);
            else if (schrijven[i] == TeamStandSchrijven::Vervangen)
                bond::SchrijfTeamStand(kern.db, standen[i]);
            if (voortgang)
                voortgang(int(i) + 1, int(standen.size()));
        }
        recordtabellen::ZetBondsMarkering(kern.db, kern.sel.HuidigJaar, recordtabellen::BondsMarkering::Teams, false);
        t.commit();
    } catch (const db::DbError& e) {
        const QString tekst = kern.Bericht(sorteertekst::NietGesorteerd);
        kern.ui.message(MessageKind::Error, MetWaarde(tekst, e.message()));
        return false;
    }
    return true;
}

} // namespace club
