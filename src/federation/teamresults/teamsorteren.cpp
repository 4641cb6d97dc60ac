#include "teamsorteren.h"

#include "app/records/recordtabellen.h"

#include <algorithm>

namespace club {

namespace sorteertekst {

constexpr int Hmnu = 4, Mnu = 1, Smnu = 5, Prog = 0;

} // namespace sorteertekst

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

bool SorteerTeams(Omgeving& kern, const TJaargeg& jaar, const TPoulegeg& poules, const Progress& voortgang)
{
    BusyCursor bezig(kern.ui, BusyCursor::ClearsStatus);
    kern.ui.status(kern.teksten.LeesStatusBarTekst(kern.sel.HuidigeTaal, sorteertekst::Hmnu, sorteertekst::Mnu, sorteertekst::Smnu, sorteertekst::Prog, 1));
    try {
        db::Transaction t(kern.db);
        std::vector<bond::TeamStandRij> standen = BerekenTeamStanden(
            jaar, poules, bond::BondsTeamsVanSeizoen(kern.db, kern.sel.HuidigJaar), bond::TeamUitslagenVanSeizoen(kern.db, kern.sel.HuidigJaar));
        bond::VerwijderTeamStanden(kern.db, kern.sel.HuidigJaar);
        for (size_t i = 0; i < standen.size(); ++i) {
            standen[i].Jaar = kern.sel.HuidigJaar;
            bond::SchrijfTeamStand(kern.db, standen[i]);
            if (voortgang)
                voortgang(int(i) + 1, int(standen.size()));
        }
        recordtabellen::ZetBondsMarkering(kern.db, kern.sel.HuidigJaar, recordtabellen::BondsMarkering::Teams, false);
        t.commit();
    } catch (const db::DbError& e) {
        const QString tekst = kern.Bericht(sorteertekst::Hmnu, sorteertekst::Mnu, sorteertekst::Smnu, sorteertekst::Prog, 1);
        kern.ui.message(MessageKind::Error, tekst.contains(QLatin1String("%1")) ? tekst.arg(e.message()) : tekst + QLatin1Char(' ') + e.message());
        return false;
    }
    return true;
}

} // namespace club
