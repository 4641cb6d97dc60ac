/*
 * Rebuilds a season's federation standings from the stored board results and reads one player's
 * figures back for display. The season's records become engine settings, the federation rows are
 * read and cleaned up, the engine computes the players in one call, and a row is written only
 * where it differs from what is stored. Clean-up, writing and clearing the recalculation mark
 * share one transaction, so the mark goes only together with the new figures. The overload without
 * a database argument wraps the other one and turns a failure into a message and an empty result.
 */
#include "herberekenen.h"

#include "app/records/recordtabellen.h"
#include "federation/tabellen/bordresultaten.h"
#include "members/tabellen/leden.h"
#include "platform/db/foutmelding.h"
#include "platform/format.h"
#include "tekst/federationplayers.h"

#include <algorithm>
#include <set>

namespace club::bond {

motor::Instellingen InstellingenVan(const TJaargeg& jaar, const TClubTeamGeg& teams)
{
    motor::Instellingen s;
    // Held within the club team table, because the loop below indexes it with this count: a stored
    // -1 becomes 0 and no team is read.
    s.AantalTeams = std::clamp(jaar.AantalTeams, 0, TClubTeamGeg::MaxTeams);
    s.PuntenWinst = jaar.PuntenWinstExtSpeler;
    s.PuntenRemise = jaar.PuntenRemiseExtSpeler;
    s.PuntenVerlies = jaar.PuntenVerliesExtSpeler;
    s.MaxAantalHogerTeam = jaar.MaxAantalHogerTeam;
    s.MinAantalExtRang = jaar.MinAantalExtRang;
    // Any value other than OpBordPercentage sorts by board points.
    const auto op = [](TSorterenBondSpelers x) {
        return x == TSorterenBondSpelers::OpBordPercentage ? motor::SorteerOp::BordPercentage : motor::SorteerOp::Bordpunten;
    };
    s.Sorteren1Op = op(jaar.ExternSorteren1Op);
    s.Sorteren2Op = op(jaar.ExternSorteren2Op);
    s.Basis = jaar.SorterenBondsPartijen == TSorterenBondsPartijen::OpEigenTeamPartijen ? motor::PartijBasis::EigenTeamPartijen
                                                                                          : motor::PartijBasis::AllePartijen;
    // Teams count from 1, so slot 0 of LaatsteBordRonde is not filled here.
    for (int t = 1; t <= s.AantalTeams; ++t)
        s.LaatsteBordRonde[size_t(t)] = teams.Gegevens[t].LaatstIngevoerdeBordRonde;
    return s;
}

HerberekenVerslag HerberekenBondsspelers(db::Database& db, const BondsSpelersOmgeving& o, const Progress& voortgang)
{
    const int jaar = o.kern.sel.HuidigJaar;
    const motor::Instellingen s = InstellingenVan(o.jaar, o.teams);
    HerberekenVerslag v;
    db::Transaction tr(db);

    // Members without a member row lose their federation row; figures without a federation row go.
    std::vector<motor::BondsSpeler> spelers;
    // Holds only rows that keep their member, so the figures of a member whose federation row is
    // deleted here go in the next loop as well.
    std::set<int> bondsleden;
    for (const ExternLid& e : ExterneLeden(db, jaar)) {
        if (!e.HeeftLid) {
            VerwijderExternLid(db, e.Lidnummer);
            continue;
        }
        bondsleden.insert(e.Lidnummer);
        motor::BondsSpeler sp;
        sp.Lidnummer = e.Lidnummer;
        sp.TeamBond = e.TeamBond;
        sp.TeamClub = e.TeamClub;
        // A player outside the ranking is still handed to the engine and gets his figures.
        sp.InRanglijst = e.SpeeltExtern || o.jaar.NietBondsledenExtern;
        sp.HeeftPersoon = e.HeeftPersoon;
        sp.Naam = e.Naam;
        sp.Voornaam = e.Voornaam;
        spelers.push_back(sp);
    }
    for (int lid : LedenMetBondsStand(db, jaar))
        if (!bondsleden.count(lid)) {
            VerwijderBondsStand(db, lid);
            ++v.opgeruimd;
        }

    // The loop below pairs uit[i] with spelers[i], so the engine's results must keep the order and
    // number of spelers.
    const std::vector<motor::SpelerUitkomst> uit = motor::Herbereken(s, spelers, BordRijenVanSeizoen(db, jaar));
    // A match changes the figures of a few players: only the rows that change are written.
    std::vector<int> leden;
    for (const motor::SpelerUitkomst& u : uit)
        leden.push_back(u.Lidnummer);
    const OpgeslagenBondsrijen opgeslagen(db, leden);
    for (size_t i = 0; i < uit.size(); ++i) {
        const motor::SpelerUitkomst& u = uit[i];
        // Teams are compared with those read at the start of this run; the standing and the games
        // per team with the rows loaded in opgeslagen.
        if (u.TeamBond != spelers[i].TeamBond || u.TeamClub != spelers[i].TeamClub)
            SchrijfExterneTeams(db, u.Lidnummer, jaar, u.TeamBond, u.TeamClub);
        if (!opgeslagen.ZelfdeStand(u.Lidnummer, jaar, u.stat, u.RangNummer))
            SchrijfBondsStand(db, u.Lidnummer, jaar, u.stat, u.RangNummer);
        if (!opgeslagen.ZelfdePartijen(u.Lidnummer, u.PartijenPerTeam))
            SchrijfPartijenPerTeam(db, u.Lidnummer, u.PartijenPerTeam);
        // Rank 0 stands for unranked.
        if (u.RangNummer)
            ++v.gerangschikt;
        if (voortgang)
            voortgang(int(i) + 1, int(uit.size()));
    }
    v.spelers = int(uit.size());
    // Cleared before the commit: when a write above throws, the mark stays along with the old
    // figures.
    recordtabellen::ZetBondsMarkering(db, jaar, recordtabellen::BondsMarkering::Spelers, false);
    tr.commit();
    return v;
}

std::optional<HerberekenVerslag> HerberekenBondsspelers(const BondsSpelersOmgeving& o, const Progress& voortgang)
{
    BusyCursor bezig(o.kern.ui);
    // Passing the database picks the three-argument overload; without it the function would call
    // itself.
    return FoutMelding{o.kern.ui, o.kern.Bericht(tekst::ExtSpelersSorteren::NietHerberekend)}.Voer(
        [&] { return HerberekenBondsspelers(o.kern.db, o, voortgang); });
}

BondsSpelerGegevens LeesBondsSpelerGegevens(const BondsSpelersOmgeving& o, int lid)
{
    BondsSpelerGegevens g;
    const auto e = LeesExternLid(o.kern.db, lid);
    if (!e || !e->HeeftLid)
        return g;
    g.gevonden = true;
    if (e->HeeftPersoon)
        g.naam = e->Voornaam + QLatin1Char(' ') + e->Naam;
    g.teamClub = e->TeamClub;
    g.teamBond = e->TeamBond;
    // Without a stored standing the rank stays 0 and the percentages come from the default
    // figures.
    if (const auto s = LeesBondsStand(o.kern.db, lid)) {
        g.rang = s->RangNummerExtern;
        g.stat = s->stat;
    }
    const motor::Statistiek& st = g.stat;
    g.procentWit = motor::EigenTeamProcent(st.ScoreMetWitEigenTeam, st.AantalMetWitEigenTeam);
    // Games with black are not stored apart: 10 own-team games, 6 of them with white, leave 4 to
    // divide the black score by.
    g.procentZwart = motor::EigenTeamProcent(st.ScoreMetZwartEigenTeam, st.AantalVoorEigenTeam - st.AantalMetWitEigenTeam);
    return g;
}

} // namespace club::bond
