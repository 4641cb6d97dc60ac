/*
 * Keeps the pending changes of a season settings session as a list of replayable steps, and wraps
 * the season operations as such steps. Each wrapper hands a lambda to Voer, which replays the kept
 * steps in a trial transaction, then runs the new one on a copy of the records. Opslaan replays
 * the same list and commits it. Since a step runs again at later steps, reads and the store, the
 * lambdas capture their arguments by value.
 */
#include "jaargegsessie.h"

#include "tekst/seasons.h"

#include <algorithm>

namespace club {

JaargegSessie::JaargegSessie(const SeizoenOmgeving& s)
    : kern_(s.kern), gelezen_{s.kern.sel, s.jaar, s.competities, s.poules, s.teams}, nu_(gelezen_)
{
}

bool JaargegSessie::Voer(Werk werk)
{
    // Work without an outcome reports true and is kept, so an empty result can only mean a
    // database failure.
    return Voer([werk](db::Database& db, SeizoenRecords& r) { werk(db, r); return true; },
                [](bool) { return true; })
        .has_value();
}

void JaargegSessie::Herhaal(db::Database& db) const
{
    for (const Stap& s : stappen_) {
        // Each replay works on a fresh copy, so the step's starting records stay intact for the
        // next one. Changes to the copy are dropped; nu_ already holds them.
        SeizoenRecords r = s.voor;
        s.werk(db, r);
    }
}

bool JaargegSessie::Opslaan()
{
    if (stappen_.empty())
        return true;
    const bool gelukt = Fout().Voer([&] {
        db::Transaction tr(kern_.db);
        Herhaal(kern_.db);
        tr.commit();
    });
    // After a failure the steps stay, so storing can be tried again. The tests and recalculation
    // still waiting are left for NaOpslaanGedaan.
    if (gelukt)
        stappen_.clear();
    return gelukt;
}

void JaargegSessie::Annuleer()
{
    nu_ = gelezen_;
    stappen_.clear();
    NaOpslaanGedaan();
}

void JaargegSessie::CompetitieVerwijderd(int groep)
{
    // Deleting competition 2 turns {1, 2, 4} into {1, 3}.
    std::set<int> daarna;
    for (int g : teTesten_)
        if (g != groep)
            daarna.insert(g > groep ? g - 1 : g);
    teTesten_ = std::move(daarna);
}

void JaargegSessie::NaOpslaanGedaan()
{
    teTesten_.clear();
    herberekenen_ = false;
}

Invoerregels JaargegRegels(const Omgeving& k, bool melden)
{
    return RegelsVan(k, melden);
}

QString JaargegSessie::NietOpgeslagen() const
{
    return kern_.Bericht(tekst::JaarGeg::NietOpgeslagen);
}

std::optional<CompetitieToevoegen> VoegCompetitieToe(JaargegSessie& s, const NieuweCompetitie& n)
{
    return s.Voer([n](db::Database& db, SeizoenRecords& r) { return VoegCompetitieToe(db, r.sel, r.jaar, r.competities, n); },
                  [](CompetitieToevoegen u) { return u == CompetitieToevoegen::Toegevoegd; });
}

std::optional<CompetitieVerwijderen> VerwijderCompetitie(JaargegSessie& s, int comp)
{
    const auto u = s.Voer(
        [comp](db::Database& db, SeizoenRecords& r) { return VerwijderCompetitie(db, r.sel, r.jaar, r.competities, comp); },
        [](CompetitieVerwijderen u) { return u == CompetitieVerwijderen::Verwijderd; });
    // A refusal or database failure deleted nothing, so the waiting competitions keep their
    // numbers.
    if (u == CompetitieVerwijderen::Verwijderd)
        s.CompetitieVerwijderd(comp);
    return u;
}

namespace {
bool AfwRedenGelukt(AfwRedenUitkomst u)
{
    return u == AfwRedenUitkomst::Gelukt;
}
} // namespace

std::optional<AfwRedenUitkomst> VoegAfwRedenToe(JaargegSessie& s, int groep, const QString& omschrijving, double punten,
                                                bool factor)
{
    return s.Voer([=](db::Database& db, SeizoenRecords& r) {
        return VoegAfwRedenToe(db, r.sel.HuidigJaar, groep, omschrijving, punten, factor);
    }, AfwRedenGelukt);
}

std::optional<AfwRedenUitkomst> WijzigAfwReden(JaargegSessie& s, int groep, int nr, const QString& omschrijving,
                                               double punten, bool factor)
{
    return s.Voer([=](db::Database& db, SeizoenRecords& r) {
        return WijzigAfwReden(db, r.sel.HuidigJaar, groep, nr, omschrijving, punten, factor);
    }, AfwRedenGelukt);
}

std::optional<AfwRedenUitkomst> VerwijderAfwReden(JaargegSessie& s, int groep, int nr)
{
    return s.Voer([=](db::Database& db, SeizoenRecords& r) { return VerwijderAfwReden(db, r.sel.HuidigJaar, groep, nr); },
                  AfwRedenGelukt);
}

bool SlaTeamBordWaardenOp(JaargegSessie& s, int groep, const std::vector<TeamBordWaarde>& waarden,
                          const std::vector<int>& borden, const std::function<QString(int team, int bord)>& omschrijving)
{
    return s.Voer([=](db::Database& db, SeizoenRecords& r) {
        SlaTeamBordWaardenOp(db, r.sel.HuidigJaar, groep, waarden, borden, omschrijving);
    });
}

bool SlaCyclusnamenOp(JaargegSessie& s, int groep, const QStringList& namen)
{
    return s.Voer([=](db::Database& db, SeizoenRecords& r) { SlaCyclusnamenOp(db, r.sel.HuidigJaar, groep, namen); });
}

void NeemOver(const JaargegSessie& s, const SeizoenOmgeving& doel, Selectie& sel)
{
    doel.jaar = s.Jaar();
    doel.competities = s.Competities();
    doel.poules = s.Poules();
    doel.teams = s.Teams();
    // The inner max keeps the upper bound at 1 or more, as std::clamp requires. Group 4 with three
    // competitions becomes 3; with none it becomes 1.
    sel.HuidigeGroep = std::clamp(s.Sel().HuidigeGroep, 1, std::max(1, doel.jaar.AantalGroepen));
    sel.HuidigeRonde = s.Sel().HuidigeRonde;
    // Looks up the program's own team in the teams just taken over, so it must follow those
    // assignments.
    sel.HuidigePoule = doel.teams.PouleVanTeam(sel.HuidigTeam, doel.jaar.AantalTeams);
}

} // namespace club
