// The recalculations a crash or a kill left undone, at start.
#include "openstaandeherberekeningen.h"

#include "app/records/recordtabellen.h"
#include "competition/standings/herberekening.h"
#include "federation/players/herberekenen.h"
#include "federation/teamresults/teamsorteren.h"

#include <algorithm>

namespace club {

namespace {

// The records of season `jaar`, read as the season load reads them.
struct SeizoenRecords {
    TJaargeg jaar;
    TCompetitiegeg competities;
    TPoulegeg poules;
    TClubTeamGeg teams;
    Selectie sel;
};

bool LeesSeizoenRecords(Programma& p, int jaar, SeizoenRecords& r)
{
    r.sel = p.sel;
    r.sel.HuidigJaar = jaar;
    if (!r.jaar.Read(p.db, r.sel, r.teams))
        return false;
    r.competities.Read(p.db, r.sel, std::min(r.jaar.AantalGroepen, TCompetitiegeg::MaxGroepen));
    r.poules.Read(p.db, r.sel, r.jaar.AantalPoules);
    if (TClubTeamGeg::IsTeam(1, r.jaar.AantalTeams))
        r.teams.Read(p.db, r.sel, r.jaar.AantalTeams);
    return true;
}

Omgeving KernVan(Programma& p, const Selectie& sel)
{
    Omgeving kern = Omgeving::Van(p);
    kern.sel = sel;
    return kern;
}

} // namespace

bool HerberekenCompetitiesVanSeizoen(Programma& p, int jaar, const std::vector<int>& groepen)
{
    SeizoenRecords r;
    if (!LeesSeizoenRecords(p, jaar, r))
        return false;
    StandOmgeving o{KernVan(p, r.sel), r.jaar, r.competities};
    bool gelukt = true;
    for (int g : groepen) {
        if (g < 1 || g > std::min(r.jaar.AantalGroepen, TCompetitiegeg::MaxGroepen))
            continue;
        r.competities.Gegevens[g].Sorteren = true;
        o.kern.sel.HuidigeGroep = g;
        gelukt = SorteerCompetitieKern(o, g) && gelukt;
    }
    return gelukt;
}

bool HerberekenBondsVanSeizoen(Programma& p, int jaar, bool spelers, bool teams)
{
    SeizoenRecords r;
    if (!LeesSeizoenRecords(p, jaar, r))
        return false;
    Omgeving kern = KernVan(p, r.sel);
    bool gelukt = true;
    if (teams)
        gelukt = SorteerTeams(kern, r.jaar, r.poules);
    if (spelers)
        gelukt = bond::HerberekenBondsspelers(bond::BondsSpelersOmgeving{kern, r.jaar, r.teams}).has_value() && gelukt;
    return gelukt;
}

int HerberekenOpenstaande(Programma& p, Diensten& d)
{
    const std::vector<recordtabellen::OpenstaandeHerberekening> open = recordtabellen::OpenstaandeHerberekeningen(p.db);
    // A database read alone (the start has said so) keeps its marks for a start that can write them.
    if (open.empty() || p.db.isReadOnly())
        return int(open.size());
    const bool anderSeizoen = std::any_of(open.begin(), open.end(), [&p](const recordtabellen::OpenstaandeHerberekening& h) {
        return h.jaar != p.sel.HuidigJaar && !h.competities.empty();
    });
    // Another season's standings take the rows of its members in the same competitions of the current
    // season: those are marked before, and made again after.
    const int aantal = std::clamp(p.Jaargegevens.AantalGroepen, 0, TCompetitiegeg::MaxGroepen);
    if (anderSeizoen && aantal > 0) {
        for (int g = 1; g <= aantal; ++g)
            p.Competitiegegevens.Gegevens[g].Sorteren = true;
        p.Competitiegegevens.Write(p.db, p.sel, aantal, 0);
    }
    for (const recordtabellen::OpenstaandeHerberekening& h : open) {
        if (h.jaar != p.sel.HuidigJaar && !h.competities.empty())
            HerberekenCompetitiesVanSeizoen(p, h.jaar, h.competities);
        if (h.bondsspelers || h.bondsteams)
            HerberekenBondsVanSeizoen(p, h.jaar, h.bondsspelers, h.bondsteams);
    }
    if (anderSeizoen && aantal > 0)
        d.SorterenIntern();
    return int(open.size());
}

} // namespace club
