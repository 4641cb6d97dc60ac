// What the small dialogs of the season settings edit.
#include "deelsessies.h"

#include "tekst/seasons.h"

#include <algorithm>
#include <optional>

namespace club {

// Tells whether the value of an absence reason is handled as a factor, which is so under these two
// systems. A number out of range is brought to the nearest valid index instead of reading outside
// the records.
bool AfwRedenFactoren(const JaargegSessie& s, int groep)
{
    const int systeem = s.Competities().Gegevens[std::clamp(groep, 0, TCompetitiegeg::MaxGroepen)].PuntenSysteem;
    return systeem == int(PuntenSysteem::Keizer) || systeem == int(PuntenSysteem::Alkmaar);
}

// Number 0 adds a reason, any other changes reason nr. True comes back only when the reason was
// stored.
bool SlaAfwRedenOp(JaargegSessie& s, int groep, int nr, const VeldInvoer<AfwReden>& in)
{
    // The adding and the changing dialog tell the same refusals, each in its own words.
    const bool toevoegen = nr == 0;
    namespace toe = tekst::AfwRedenToevoegen;
    namespace wijzig = tekst::AfwRedenWijzigen;
    const tekst::Bericht onvolledig = toevoegen ? toe::Onvolledig : wijzig::Onvolledig;
    const tekst::Bericht geenGeheel = toevoegen ? toe::GeenGeheel : wijzig::GeenGeheel;
    const Omgeving& kern = s.Kern();
    // Tested before the fields are converted, so that a missing entry gets the message about
    // incompleteness.
    if (AfwRedenOnvolledig(in)) {
        kern.ui.message(MessageKind::Information, kern.Bericht(onvolledig));
        return false;
    }
    AfwReden r;
    // A result that counts as true means the input was not accepted; r is then not used.
    if (NeemOver(in, r, JaargegRegels(s.Kern()), true))
        return false;
    const bool factor = AfwRedenFactoren(s, groep);
    const std::optional<AfwRedenUitkomst> u = toevoegen ? VoegAfwRedenToe(s, groep, r.Omschrijving, r.Punten, factor)
                                                        : WijzigAfwReden(s, groep, nr, r.Omschrijving, r.Punten, factor);
    // No outcome at all, as opposed to a refusal: none of the messages below fits, so none is
    // shown here.
    if (!u)
        return false;
    switch (*u) {
    case AfwRedenUitkomst::Gelukt: return true;
    case AfwRedenUitkomst::GeenGeheel: kern.ui.message(MessageKind::Information, kern.Bericht(geenGeheel)); break;
    // This refusal has a single text, whichever dialog is open.
    case AfwRedenUitkomst::Vol: kern.ui.message(MessageKind::Information, kern.Bericht(tekst::AfwRedenToevoegen::Vol)); break;
    default: kern.ui.message(MessageKind::Information, kern.Bericht(onvolledig)); break;
    }
    return false;
}

// ---- values per team and board ----

TeamBordSessie::TeamBordSessie(JaargegSessie& s, int groep, std::function<bool()> bewaar)
    : s_(s), groep_(groep), bewaar_(std::move(bewaar))
{
    const FormatSettings& fs = s.Kern().formaat;
    // Stands in when the stored values cannot be read: no team has a value, and the count 0 lets
    // the season record decide below.
    const TeamBordStand geen{std::vector<std::optional<TeamBordWaarde>>(MaxTeamBordTeams), 0};
    const TeamBordStand stand = s.LeesSeizoen(LeesTeamBordWaarden, groep).value_or(geen);
    for (int t = 1; t <= MaxTeamBordTeams; ++t) {
        VeldInvoer<TeamBordWaarde>& in = bijOpenen_[size_t(t - 1)];
        in = LeegInvoer<TeamBordWaarde>(fs);
        // Teams count from 1 and the vector from 0. It may hold fewer teams than the page; the
        // remaining ones keep their empty input.
        if (t <= int(stand.teams.size()) && stand.teams[size_t(t - 1)])
            in.Vul(*stand.teams[size_t(t - 1)], fs);
    }
    // A stored count goes first. Otherwise the season's number of teams is used, kept within the
    // page: 0 teams still gives one line.
    aantalBijOpenen_ = stand.aantalTeams > 0 ? stand.aantalTeams : std::clamp(s.Jaar().AantalTeams, 1, MaxTeamBordTeams);
    // Fills the editable fields from the opening state, so it has to come after that state is
    // complete.
    Annuleer();
}

bool TeamBordSessie::Gewijzigd() const
{
    // Another number of teams is a change by itself. Below, only the first aantal teams are
    // compared, so input left behind in a team beyond the count does not matter.
    if (aantal != aantalBijOpenen_)
        return true;
    for (int t = 1; t <= aantal; ++t)
        if (invoer[size_t(t - 1)].Gewijzigd(bijOpenen_[size_t(t - 1)]))
            return true;
    return false;
}

bool TeamBordSessie::Opslaan()
{
    const Omgeving& k = s_.Kern();
    // Only the teams within the count are read and saved; the clamp keeps the end of the range
    // inside the array.
    const std::vector<VeldInvoer<TeamBordWaarde>> in(invoer.begin(), invoer.begin() + std::clamp(aantal, 0, MaxTeamBordTeams));
    // Cleared first, so that a field refused in an earlier attempt is not pointed out again.
    geweigerd_ = TeamBordVak{};
    const auto w = LeesTeamBordInvoer(in, JaargegRegels(k), k.Bericht(tekst::ExtKeizer::Onvolledig), &geweigerd_);
    if (!w)
        return false;
    // One place larger than the maximum, because teams and poules are numbered from 1; index 0
    // stays 0.
    std::vector<int> pouleVanTeam(TClubTeamGeg::MaxTeams + 1), bordenVanPoule(TPoulegeg::MaxPoules + 1);
    for (int t = 1; t <= TClubTeamGeg::MaxTeams; ++t)
        pouleVanTeam[t] = s_.Teams().Gegevens[t].Poule;
    for (int q = 1; q <= TPoulegeg::MaxPoules; ++q)
        bordenVanPoule[q] = s_.Poules().Gegevens[q].AantalBordenPerTeam;
    const std::vector<int> borden = BordenPerTeam(int(in.size()), s_.Jaar().AantalTeams, pouleVanTeam, bordenVanPoule);
    const QString team = k.Bericht(tekst::ExtKeizer::Team), bord = k.Bericht(tekst::ExtKeizer::Bord);
    const std::function<QString(int, int)> omschrijving = [team, bord](int t, int b) {
        return team + QLatin1Char(' ') + QString::number(t) + QLatin1Char(' ') + bord + QLatin1Char(' ') + QString::number(b);
    };
    // The callback bewaar_ may be empty and runs only after the values were stored. If either step
    // fails the opening state stays as it was, so Gewijzigd goes on comparing with it.
    if (!SlaTeamBordWaardenOp(s_, groep_, *w, borden, omschrijving) || (bewaar_ && !bewaar_()))
        return false;
    // What was just saved becomes the state that Gewijzigd compares with and Annuleer returns to.
    aantalBijOpenen_ = aantal;
    bijOpenen_ = invoer;
    return true;
}

void TeamBordSessie::Annuleer()
{
    aantal = aantalBijOpenen_;
    invoer = bijOpenen_;
}

// ---- the names of the cycles ----

CyclusnaamSessie::CyclusnaamSessie(JaargegSessie& s, int groep, int aantal, std::function<bool()> bewaar)
    : s_(s), groep_(groep), bewaar_(std::move(bewaar)),
      namen_(s.LeesSeizoen(LeesCyclusnamen, groep, aantal).value_or(QStringList{})), bijOpenen_(namen_)
{
}

void CyclusnaamSessie::ZetNaam(int cyclus, const QString& naam)
{
    // Cycles count from 1. A number outside the list read at opening is ignored; the list never
    // grows here.
    if (cyclus >= 1 && cyclus <= namen_.size())
        namen_[cyclus - 1] = naam;
}

bool CyclusnaamSessie::Opslaan()
{
    // As in TeamBordSessie, the names are stored before bewaar_ is called, and bijOpenen_ follows
    // only when both succeed.
    if (!SlaCyclusnamenOp(s_, groep_, namen_) || (bewaar_ && !bewaar_()))
        return false;
    bijOpenen_ = namen_;
    return true;
}

} // namespace club
